/*
 * Tests TTavrinWallpaper, a widget that tiles a pixmap across itself row by row from its top-left
 * corner. Each check renders into an image prefilled with a backdrop colour, so unpainted pixels
 * stand out. A subclass counts RequestRepaint calls to check that setImage copies the picture,
 * sets TransColor from the picture's bottom-left corner and repaints once. It also checks that a
 * null image paints nothing and keeps the colour, that setTransColor repaints only on a change,
 * and how alClient, alTop and alNone place it in its parent.
 */
#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "ui/shell/tavrin_wallpaper.h"

namespace {

// The TransColor expected for a silver bottom-left pixel, compared as a raw value.
constexpr quint32 kSilverColourValue = 46186688;
// Filled under every render; any pixel still this colour was not painted.
const QRgb kBackdrop = qRgb(255, 0, 255);

// Every pixel a different colour, so a copy in the wrong place shows.
QPixmap NumberedTile(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return QPixmap::fromImage(image);
}

QPixmap PlainTile(QRgb colour, QRgb bottomLeft)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    // (0, 2) is the bottom-left corner of this 4×3 tile.
    image.setPixel(0, 2, bottomLeft);
    return QPixmap::fromImage(image);
}

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(kBackdrop);
    widget.render(&image);
    return image;
}

class CountingWallpaper : public TTavrinWallpaper {
public:
    using TTavrinWallpaper::TTavrinWallpaper;
    // Counts RequestRepaint calls; the override still calls the base, so painting behaves as
    // usual.
    int repaints = 0;

protected:
    void RequestRepaint() override
    {
        ++repaints;
        TTavrinWallpaper::RequestRepaint();
    }
};

} // namespace

class TestTavrinWallpaper : public QObject {
    Q_OBJECT
private slots:
    void tilesFromTopLeftRowByRow_data();
    void tilesFromTopLeftRowByRow();
    void emptyTilePaintsNothing();
    void nullImageEmptiesTileAndKeepsTransColor();
    void imageSetterTakesTransparentColour_data();
    void imageSetterTakesTransparentColour();
    void imageIsCopied();
    void transColorRepaintsOnlyOnChange();
    void defaultsFillTheParent();
    void topAlignmentFollowsParentWidth();
};

void TestTavrinWallpaper::tilesFromTopLeftRowByRow_data()
{
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<QSize>("tileSize");
    // Copies at x = 0, 169, 338, 507; the last cut to 58 columns, the row to 129 lines.
    QTest::newRow("splash banner") << QSize(565, 129) << QSize(169, 133);
    // Two copies each way, none cut.
    QTest::newRow("exact multiples") << QSize(338, 266) << QSize(169, 133);
    QTest::newRow("tile larger than widget") << QSize(100, 50) << QSize(169, 133);
    // 50/7 gives seven whole copies plus one column; 47/5 gives nine rows plus two lines.
    QTest::newRow("several rows, both cut") << QSize(50, 47) << QSize(7, 5);
    QTest::newRow("one-pixel tile") << QSize(9, 4) << QSize(1, 1);
}

void TestTavrinWallpaper::tilesFromTopLeftRowByRow()
{
    QFETCH(QSize, widgetSize);
    QFETCH(QSize, tileSize);
    TTavrinWallpaper wallpaper;
    wallpaper.setAlign(TTavrinWallpaper::alNone);
    wallpaper.resize(widgetSize);
    const QPixmap tile = NumberedTile(tileSize.width(), tileSize.height());
    wallpaper.setImage(tile);

    const QImage painted = Render(wallpaper);
    const QImage expected = tile.toImage();
    for (int y = 0; y < widgetSize.height(); ++y) {
        for (int x = 0; x < widgetSize.width(); ++x) {
            // Widget pixel (x, y) must equal tile pixel (x mod width, y mod height): in the splash
            // row, x = 400 is tile column 62.
            const QRgb want = expected.pixel(x % tileSize.width(), y % tileSize.height());
            if (painted.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x).arg(y)
                                     .arg(painted.pixel(x, y), 8, 16)
                                     .arg(want, 8, 16)));
        }
    }
}

void TestTavrinWallpaper::emptyTilePaintsNothing()
{
    TTavrinWallpaper wallpaper;
    wallpaper.resize(30, 20);
    QVERIFY(wallpaper.Image().isNull());
    QImage expected(wallpaper.size(), QImage::Format_RGB32);
    expected.fill(kBackdrop);
    QCOMPARE(Render(wallpaper), expected);
}

void TestTavrinWallpaper::nullImageEmptiesTileAndKeepsTransColor()
{
    CountingWallpaper wallpaper;
    wallpaper.resize(30, 20);
    wallpaper.setImage(PlainTile(qRgb(1, 2, 3), qRgb(192, 192, 192)));
    // Reset so only the null setImage below is counted.
    wallpaper.repaints = 0;

    wallpaper.setImage(QPixmap());

    QVERIFY(wallpaper.Image().isNull());
    // The colour taken from the first tile's silver corner survives the empty image.
    QCOMPARE(wallpaper.TransColor(), kSilverColourValue);
    QCOMPARE(wallpaper.repaints, 1);
    QImage expected(wallpaper.size(), QImage::Format_RGB32);
    expected.fill(kBackdrop);
    QCOMPARE(Render(wallpaper), expected);
}

void TestTavrinWallpaper::imageSetterTakesTransparentColour_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<quint32>("transColor");

    QTest::newRow("silver bottom-left") << PlainTile(qRgb(0, 0, 0), qRgb(192, 192, 192))
                                        << kSilverColourValue;
    QTest::newRow("red bottom-left, red in lowest byte")
        << PlainTile(qRgb(192, 192, 192), qRgb(255, 0, 0)) << quint32(0x020000FF);
    QTest::newRow("black bottom-left") << PlainTile(qRgb(255, 255, 255), qRgb(0, 0, 0))
                                       << quint32(0x02000000);
    QBitmap monochrome(8, 8);
    monochrome.clear();
    // A cleared bitmap must still give this value.
    QTest::newRow("monochrome is white") << QPixmap(monochrome) << quint32(0x02FFFFFF);
}

void TestTavrinWallpaper::imageSetterTakesTransparentColour()
{
    QFETCH(QPixmap, picture);
    QFETCH(quint32, transColor);
    CountingWallpaper wallpaper;
    wallpaper.resize(8, 8);

    wallpaper.setImage(picture);

    QCOMPARE(wallpaper.TransColor(), transColor);
    // Exactly one repaint per setImage.
    QCOMPARE(wallpaper.repaints, 1);
    QCOMPARE(wallpaper.Image().size(), picture.size());
}

void TestTavrinWallpaper::imageIsCopied()
{
    TTavrinWallpaper wallpaper;
    wallpaper.setAlign(TTavrinWallpaper::alNone);
    wallpaper.resize(4, 3);
    QPixmap picture = PlainTile(qRgb(10, 20, 30), qRgb(10, 20, 30));
    wallpaper.setImage(picture);

    // Changing the caller's pixmap afterwards must not reach the wallpaper.
    picture.fill(Qt::red);

    QCOMPARE(Render(wallpaper).pixel(2, 1), qRgb(10, 20, 30));
}

void TestTavrinWallpaper::transColorRepaintsOnlyOnChange()
{
    CountingWallpaper wallpaper;
    wallpaper.resize(20, 20);
    wallpaper.setImage(NumberedTile(7, 5));
    const QImage before = Render(wallpaper);
    wallpaper.repaints = 0;

    // Setting the current value again must not repaint.
    wallpaper.setTransColor(wallpaper.TransColor());
    QCOMPARE(wallpaper.repaints, 0);

    wallpaper.setTransColor(kSilverColourValue + 1);
    QCOMPARE(wallpaper.repaints, 1);
    QCOMPARE(wallpaper.TransColor(), kSilverColourValue + 1);
    // The new value triggers a repaint, yet the rendered tile stays the same.
    QCOMPARE(Render(wallpaper), before);
}

void TestTavrinWallpaper::defaultsFillTheParent()
{
    TTavrinWallpaper alone;
    QCOMPARE(alone.size(), QSize(100, 100));
    QCOMPARE(alone.TransColor(), quint32(0));
    QCOMPARE(alone.Align(), TTavrinWallpaper::alClient);
    // Tells Qt not to erase the background before each paint.
    QVERIFY(alone.testAttribute(Qt::WA_OpaquePaintEvent));

    QWidget parent;
    parent.resize(300, 200);
    auto* placed = new TTavrinWallpaper(&parent);
    QCOMPARE(placed->geometry(), QRect(0, 0, 300, 200));
    parent.resize(250, 90); // a hidden parent reports the resize when shown
    parent.show();
    QCOMPARE(placed->geometry(), QRect(0, 0, 250, 90));

    auto* adopted = new TTavrinWallpaper;
    // alClient also fills a parent given after construction.
    adopted->setParent(&parent);
    QCOMPARE(adopted->geometry(), QRect(0, 0, 250, 90));
}

void TestTavrinWallpaper::topAlignmentFollowsParentWidth()
{
    QWidget parent;
    parent.resize(565, 191);
    auto* banner = new TTavrinWallpaper(&parent);
    banner->setGeometry(0, 0, 565, 129);
    banner->setAlign(TTavrinWallpaper::alTop);
    // alTop keeps the set geometry until the parent resizes; then width follows the parent while
    // height stays 129.
    QCOMPARE(banner->geometry(), QRect(0, 0, 565, 129));

    parent.show();
    parent.resize(600, 300);
    QCOMPARE(banner->geometry(), QRect(0, 0, 600, 129));

    // alNone stops following the parent.
    banner->setAlign(TTavrinWallpaper::alNone);
    parent.resize(100, 100);
    QCOMPARE(banner->geometry(), QRect(0, 0, 600, 129));
}

QTEST_MAIN(TestTavrinWallpaper)
#include "tst_tavrin_wallpaper.moc"
