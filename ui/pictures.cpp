#include "pictures.h"

#include <QFile>
#include <QHash>

namespace ui {

// The pictures are 24-bit uncompressed bitmaps, read straight from the embedded bytes: a general
// image reader takes several times as long, and the main window shows twenty-six of them at
// start-up. Anything else goes to the general reader.
QImage decodeBitmap(const QByteArray &bytes)
{
    const auto u16 = [&](int at) { return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8); };
    const auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    if (bytes.size() < 54 || !bytes.startsWith("BM") || u32(14) < 40 || u16(28) != 24 || u32(30) != 0)
        return QImage::fromData(bytes, "BMP");
    const qint32 width = qint32(u32(18));
    const qint32 height = qint32(u32(22));
    const quint32 offset = u32(10);
    const qint64 rowBytes = (qint64(width) * 3 + 3) & ~qint64(3);
    const bool bottomUp = height > 0;
    const int rows = bottomUp ? height : -height;
    if (width <= 0 || rows <= 0 || offset + rowBytes * rows > quint64(bytes.size()))
        return QImage::fromData(bytes, "BMP");
    QImage image(width, rows, QImage::Format_RGB32);
    const auto *data = reinterpret_cast<const quint8 *>(bytes.constData()) + offset;
    for (int y = 0; y < rows; ++y) {
        const quint8 *in = data + rowBytes * (bottomUp ? rows - 1 - y : y);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

QImage picture(const QString &form, const QString &control)
{
    // Decoded once per run: a window opened again shares the pictures it had the first time.
    static QHash<QString, QImage> decoded;
    const QString path = QStringLiteral(":/assets/%1/%2.bmp").arg(form, control);
    auto found = decoded.constFind(path);
    if (found != decoded.constEnd())
        return *found;
    QFile file(path);
    const QImage image = file.open(QIODevice::ReadOnly) ? decodeBitmap(file.readAll()) : QImage();
    decoded.insert(path, image);
    return image;
}

} // namespace ui
