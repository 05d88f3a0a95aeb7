// The pictures embedded into the program, one 24-bit bitmap per control.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace ui {

// The picture of a window's control, from assets/<form>/<control>.bmp; a null image if it has none.
QImage picture(const QString &form, const QString &control);

// Reads a bitmap file's bytes.
QImage decodeBitmap(const QByteArray &bytes);

} // namespace ui
