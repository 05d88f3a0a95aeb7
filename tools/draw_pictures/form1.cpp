#include "pictures.h"

void drawForm1(const QString &)
{
}
