#include "pictures.h"

void drawForm4(const QString &)
{
}
