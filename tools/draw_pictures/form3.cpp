#include "pictures.h"

void drawForm3(const QString &)
{
}
