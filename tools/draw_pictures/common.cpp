/*
 * Makes solid-colour pictures and writes them to disk as uncompressed 24-bit BMP files.
 * savePicture puts each one at assetsDir/form/control.bmp, creating the folder first, and ends the
 * process with status 1 if the file cannot be opened or written.
 */
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdlib>

QImage blankPicture(int width, int height, const QColor &ground)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(ground);
    return picture;
}

namespace {

// Little-endian: the low byte goes first, as BMP headers need.
void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void put32(QByteArray &out, quint32 v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xff));
}

// Written by hand rather than through QImage::save so the format is pinned down:
// BITMAPINFOHEADER, 24 bits per pixel, no compression, rows bottom-up, padded to 4 bytes.
QByteArray encodeBmp(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    // Each row is rounded up to a multiple of 4 bytes. For example, a width of 13 gives 39 bytes,
    // padded to 40.
    const int rowBytes = (w * 3 + 3) & ~3;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(h);

    QByteArray out;
    out.reserve(54 + int(pixelBytes));
    out.append("BM", 2);
    // The header is 54 bytes: a 14-byte file header plus a 40-byte info header.
    put32(out, 54 + pixelBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, quint32(w));
    // A positive height means rows are stored bottom-up, so the loop below starts at row h-1.
    put32(out, quint32(h));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // BI_RGB: uncompressed
    put32(out, pixelBytes);
    put32(out, 3780);  // 96 dots per inch, in dots per metre
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int written = 0;
        for (int x = 0; x < w; ++x) {
            // Bytes go in blue, green, red order, and alpha is dropped.
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
            written += 3;
        }
        for (; written < rowBytes; ++written)
            out.append('\0');
    }
    return out;
}

} // namespace

void savePicture(const QImage &picture, const QString &assetsDir, const QString &form,
                 const QString &control)
{
    const QString folder = assetsDir + QLatin1Char('/') + form;
    // The result of mkpath is not checked; a folder that cannot be made shows up as the open
    // failure below.
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + control + QStringLiteral(".bmp");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeBmp(picture)) < 0) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        std::exit(1);
    }
}
