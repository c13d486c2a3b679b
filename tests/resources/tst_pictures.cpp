/*
 * Checks the bundled pictures and icons against a table of their expected sizes, depths and
 * colours. Each BMP is read twice: once from the source directory as raw bytes through
 * readBmpFacts, and once through Qt's resource system, first as bytes that must match the file on
 * disk and then as a QPixmap. Data functions hand each test an index into the tables, so one row
 * drives both BMP tests. The icons and program PNGs are loaded only through the resource paths and
 * checked for size and for a transparent corner.
 */
#include "resources/init_resources.h"
#include "tests/resources/bmp_header.h"
#include "tests/support/test_main.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include <vector>

namespace {

// Opaque ARGB values, so they compare directly with colours built by qRgb, which always sets alpha
// to 255.
constexpr QRgb kSilver = 0xFFC0C0C0;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kLightGrey = 0xFFCCCCCC;

// The 16-colour palette, in order, that every 4-bit picture must carry exactly.
const std::vector<QRgb> kStandard16 = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                       0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                       0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

struct PictureRow {
    const char* name;
    int width;
    int height;
    int bitsPerPixel;
    QRgb bottomLeft; // the picture's transparent colour
    int maxColours; // 0: a true-colour picture, not counted
};

// Each bottomLeft here must also be the colour Qt reports at the bottom-left pixel, and maxColours
// caps the distinct colours found by readBmpFacts.
const PictureRow kPictures[] = {
    {"plus.bmp", 50, 50, 24, kSilver, 0},          {"minus.bmp", 49, 38, 24, kSilver, 0},
    {"cross.bmp", 42, 42, 24, kSilver, 0},         {"colon.bmp", 30, 51, 24, kSilver, 0},
    {"arrows.bmp", 47, 45, 24, kSilver, 0},        {"reset.bmp", 32, 32, 4, kSilver, 3},
    {"question.bmp", 32, 32, 4, kWhite, 5},        {"door.bmp", 34, 33, 8, kLightGrey, 6},
    {"indicator.bmp", 40, 33, 8, kSilver, 3},      {"tile.bmp", 169, 133, 4, kSilver, 3},
    {"product_name.bmp", 543, 86, 24, kSilver, 0},
};

const char* const kIcons[] = {"main.ico", "help.ico", "program.ico"};
const int kProgramPngSizes[] = {32, 48, 64, 128, 256};

// An unreadable file yields an empty array, which the tests take to mean the picture is missing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the test functions, so the ':/' paths below are readable from
    // the first test on.
    void initTestCase() { InitVeltraResources(); }

    // Rows carry only an index into kPictures, and are named after the file so that a failure
    // names the picture.
    void bmpFileMatchesItsTable_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < static_cast<int>(std::size(kPictures)); ++i)
            QTest::newRow(kPictures[i].name) << i;
    }

    void bmpFileMatchesItsTable()
    {
        QFETCH(int, row);
        const PictureRow& expected = kPictures[row];
        // VELTRA_RESOURCES_DIR is a string literal that the preprocessor joins to the literal
        // after it.
        const QByteArray bytes = readAll(QStringLiteral(VELTRA_RESOURCES_DIR "/pictures/") + expected.name);
        QVERIFY2(!bytes.isEmpty(), "picture file missing");
        QString error;
        const auto facts = readBmpFacts(bytes, &error);
        QVERIFY2(facts.has_value(), qPrintable(error));
        QCOMPARE(facts->width, expected.width);
        QCOMPARE(facts->height, expected.height);
        QCOMPARE(facts->bitsPerPixel, expected.bitsPerPixel);
        QCOMPARE(facts->bottomLeft, expected.bottomLeft);
        // Vector equality compares size and order, so a palette holding the same colours in
        // another order fails.
        if (expected.bitsPerPixel == 4)
            QVERIFY(facts->palette == kStandard16);
        if (expected.maxColours > 0)
            QVERIFY2(facts->coloursUsed <= expected.maxColours, "too many colours");
        // The resource is the same file as the one on disk.
        QCOMPARE(readAll(QStringLiteral(":/pictures/") + expected.name), bytes);
    }

    // Reuses the same rows, so the two BMP tests always cover the same pictures.
    void pictureLoadsFromResources_data() { bmpFileMatchesItsTable_data(); }

    void pictureLoadsFromResources()
    {
        QFETCH(int, row);
        const PictureRow& expected = kPictures[row];
        const QPixmap pixmap(QStringLiteral(":/pictures/") + expected.name);
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), QSize(expected.width, expected.height));
        const QImage image = pixmap.toImage();
        // QImage rows run top-down, so the bottom-left pixel is in the last row; setting the alpha
        // bits makes a pixel Qt loads as transparent still equal the opaque table colour.
        QCOMPARE(image.pixel(0, expected.height - 1) | 0xFF000000u, expected.bottomLeft);
    }

    void iconLoadsWithItsMask_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : kIcons)
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void iconLoadsWithItsMask()
    {
        QFETCH(QString, name);
        const QString path = QStringLiteral(":/icons/") + name;
        const QImage image(path);
        QVERIFY2(!image.isNull(), "the ico image plugin did not read it");
        QCOMPARE(image.size(), QSize(32, 32));
        // The corner must be fully transparent and the centre fully opaque, which shows the icon's
        // mask was applied.
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(16, 16)), 255);
        const QIcon icon(path);
        QVERIFY(!icon.isNull());
        // QIcon gets its own check because it can fail to load a file that QImage reads.
        QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
    }

    void programPngHasItsSize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : kProgramPngSizes)
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void programPngHasItsSize()
    {
        QFETCH(int, size);
        // For the row 48 this loads ':/icons/program-48.png', whose width and height must both be
        // 48.
        const QImage image(QStringLiteral(":/icons/program-%1.png").arg(size));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(size, size));
    }
};

VELTRA_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
