// The pictures the windows show: every one present, 24-bit and uncompressed, at the pixel size its
// control was laid out for. A redrawn picture of the wrong size would shift what the box shows.
#include "support/test_main.h"

#include "ui/pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>

// Each entry of expected() names one picture under :/assets, with its size in pixels and the
// colour of its top-left pixel.
class Pictures : public QObject
{
    Q_OBJECT

    struct Expected {
        const char *path;
        int width, height;
        // Every colour in the table carries full alpha 0xff, so 0 cannot be mistaken for black
        // 0xff000000.
        QRgb ground;  // the corner pixel, where the picture must blend in; 0: not checked
    };

    // Built once as a function-local static and returned by reference. The size test and the
    // leftover check both read it, so adding a picture takes one entry here.
    static const std::vector<Expected> &expected()
    {
        constexpr QRgb black = 0xff000000, yellow = 0xffffff00, white = 0xffffffff;
        static const std::vector<Expected> all = {
            {"Form1/imgwater", 31, 36, black}, {"Form1/imgSugar", 31, 36, black},
            {"Form1/imgoxygen", 21, 12, black}, {"Form1/imgProtein", 56, 40, black},
            {"Form1/Picture20", 42, 30, black}, {"Form1/Picture15", 55, 39, yellow},
            {"Form1/Picture16", 56, 40, yellow}, {"Form1/Picture17", 28, 20, yellow},
            {"Form1/Picture18", 28, 20, yellow}, {"Form1/Picture19", 28, 20, yellow},
            {"Form1/Picture21", 42, 30, yellow}, {"Form1/Picture4", 110, 39, 0},
            {"Form1/Picture5", 110, 39, 0}, {"Form1/Picture6", 110, 39, 0},
            {"Form1/Picture12", 110, 39, 0}, {"Form1/Picture13", 110, 39, 0},
            {"Form1/Picture14", 110, 39, 0}, {"Form1/Picture1", 576, 384, black},
            {"Form1/Picture2", 108, 72, yellow}, {"Form1/Picture3", 108, 72, yellow},
            {"Form1/Picture7", 108, 48, yellow}, {"Form1/Picture8", 72, 48, yellow},
            {"Form1/Picture9", 72, 48, yellow}, {"Form1/Picture10", 81, 48, yellow},
            {"Form1/Picture11", 31, 21, yellow}, {"Form1/Image2", 200, 150, white},
            {"Form2/Picture1", 400, 356, white}, {"Form2/Picture2", 400, 356, white},
            {"Form2/Picture3", 400, 356, white}, {"Form2/Picture4", 400, 356, white},
            {"Form2/Picture5", 400, 356, white}, {"Form2/Picture6", 400, 356, white},
            {"Form2/Picture7", 400, 356, white}, {"Form2/Picture8", 400, 356, white},
            {"Form2/Picture9", 400, 356, white}, {"Form2/Image1", 258, 211, white},
            {"Form3/Picture1", 125, 438, 0}, {"Form3/Picture2", 55, 39, yellow},
            {"Form3/Picture4", 28, 20, yellow}, {"Form3/Picture5", 28, 20, yellow},
            {"Form3/Picture6", 56, 40, yellow}, {"Form3/Picture3", 66, 41, white},
            {"Form3/Picture7", 68, 48, white}, {"Form3/Picture8", 64, 36, white},
            {"Form3/Picture9", 68, 48, white},
            {"Form4/Picture10", 103, 74, white}, {"Form4/Picture12", 79, 81, white},
            {"Form4/Picture9", 86, 81, white}, {"Form4/Picture8", 103, 90, white},
            {"Form4/Picture11", 107, 87, white}, {"Form4/Picture7", 106, 81, white},
            {"icon/Orvanta1-32-mono", 32, 32, 0}, {"icon/Orvanta1-32", 32, 32, 0},
            {"icon/Orvanta1-16", 16, 16, 0},
        };
        return all;
    }

private slots:
    void init() { orvanta_test::failOnAnyWarning(); }

    // One row per picture, tagged with its path; the QRgb goes in as uint so that the column type
    // matches the QFETCH below.
    void everyPictureIsAtItsSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<uint>("ground");
        for (const Expected &e : expected())
            QTest::newRow(e.path) << QString::fromLatin1(e.path) << QSize(e.width, e.height) << uint(e.ground);
    }
    void everyPictureIsAtItsSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(uint, ground);
        // A path such as Form1/imgwater names :/assets/Form1/imgwater.bmp.
        QFile file(":/assets/" + path + ".bmp");
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        // A BMP file header is 14 bytes and is followed by a 40-byte info header, 54 bytes in all.
        // The reads at offsets 28 and 30 fall inside that info header.
        QVERIFY(bytes.size() > 54);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        // Offset 28 holds the 16-bit bits-per-pixel field and offset 30 the 32-bit compression
        // field, both little-endian; 0 in the compression field means uncompressed.
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));  // bits per pixel
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 30), quint32(0));   // uncompressed
        const QImage image = QImage::fromData(bytes, "BMP");
        QCOMPARE(image.size(), size);
        // The game reads its pictures with its own quick reader: it must see the same pixels.
        QCOMPARE(ui::decodeBitmap(bytes), image.convertToFormat(QImage::Format_RGB32));
        // A zero ground skips the corner check.
        if (ground)
            QCOMPARE(QColor(image.pixel(0, 0)), QColor(QRgb(ground)));
    }

    void theSmallIconIsRoundAndCentred()
    {
        // At 16 pixels one stray pixel shows: the cell must mirror true both ways and stay clear
        // of the edges, in the four colours of the large icon.
        const QImage icon = QImage(QStringLiteral(":/assets/icon/Orvanta1-16.bmp")).convertToFormat(QImage::Format_RGB32);
        const QSet<QRgb> colours{qRgb(0, 0, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(0, 0, 128)};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QString at = QStringLiteral("at %1, %2").arg(x).arg(y);
                QVERIFY2(colours.contains(icon.pixel(x, y)), qPrintable(at));
                // Each pixel must equal its mirror across the middle: column x against 15 - x, and
                // row y against 15 - y.
                QVERIFY2(icon.pixel(x, y) == icon.pixel(15 - x, y), qPrintable(at));
                QVERIFY2(icon.pixel(x, y) == icon.pixel(x, 15 - y), qPrintable(at));
                // Row 0 and column 0 must be black; by the mirror checks, row 15 and column 15 are
                // black too.
                if (x == 0 || y == 0)
                    QVERIFY2(icon.pixel(x, y) == qRgb(0, 0, 0), qPrintable(at));
            }
        }
        // Since 15 - 8 is 7, the mirrors make pixels (7, 7), (7, 8) and (8, 7) navy as well.
        QCOMPARE(icon.pixel(8, 8), qRgb(0, 0, 128));  // the nucleus in the middle
    }

    void noPictureIsLeftOver()
    {
        QStringList found;
        QDirIterator it(QStringLiteral(":/assets"), {QStringLiteral("*.bmp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next().mid(QStringLiteral(":/assets/").size()).chopped(4);
        QStringList wanted;
        for (const Expected &e : expected())
            wanted << QString::fromLatin1(e.path);
        // Both lists are sorted so that order does not matter. An extra file, a missing file or a
        // repeated table entry still fails the compare.
        found.sort();
        wanted.sort();
        QCOMPARE(found, wanted);
    }
};

ORVANTA_TEST_MAIN(Pictures)
#include "tst_pictures.moc"
