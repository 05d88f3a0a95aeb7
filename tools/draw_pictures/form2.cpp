#include "pictures.h"

void drawForm2(const QString &)
{
}
