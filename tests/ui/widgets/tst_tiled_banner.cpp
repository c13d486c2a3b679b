/*
 * Tests TiledBanner, a widget that repeats a pixmap from its top-left corner and places itself
 * within its parent according to a placement mode. The helpers build tiles whose pixels can be
 * told apart and render onto a backdrop colour that shows any pixel left unpainted. After a widget
 * has been shown and has settled, they count its paint events. The tests check the tiling pattern,
 * the empty and null tile, the number of repaints for each setTile, that the tile is held
 * independently of the caller's pixmap, the defaults, and how FillParent, AlongTop and
 * KeepGeometry follow the parent's size.
 */
#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "tests/support/test_main.h"
#include "ui/widgets/tiled_banner.h"

namespace {

// Filled in before rendering, so any pixel the banner does not paint keeps this colour.
const QRgb kBackdrop = qRgb(255, 0, 255);

// Every pixel a different colour, so a copy in the wrong place shows.
QPixmap numberedTile(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return QPixmap::fromImage(image);
}

QPixmap plainTile(QRgb colour, QRgb bottomLeft)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    // The one differing pixel at the bottom-left shows a copy that was flipped or shifted.
    image.setPixel(0, 2, bottomLeft);
    return QPixmap::fromImage(image);
}

QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(kBackdrop);
    // Renders at the widget's own size without showing it, so the tiling checks need no window.
    widget.render(&image);
    return image;
}

// Counts the paint events a shown widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every event still reach the widget.
        return false;
    }
};

// Shown and painted once, so that later paints are the ones a change asked for.
void showSettled(QWidget& widget)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Handles the pending first paint now, so a counter installed afterwards sees only the paints
    // caused by the change under test.
    QCoreApplication::processEvents();
}

} // namespace

class TestTiledBanner : public QObject {
    Q_OBJECT
private slots:
    void tilesFromTopLeftRowByRow_data();
    void tilesFromTopLeftRowByRow();
    void emptyTilePaintsNothing();
    void nullTileEmptiesTile();
    void tileSetterRepaintsOnce_data();
    void tileSetterRepaintsOnce();
    void tileIsCopied();
    void defaultsFillTheParent();
    void alongTopFollowsParentWidth();
};

void TestTiledBanner::tilesFromTopLeftRowByRow_data()
{
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<QSize>("tileSize");
    // Copies at x = 0, 169, 338, 507; the last cut to 58 columns, the row to 129 lines.
    QTest::newRow("splash banner") << QSize(565, 129) << QSize(169, 133);
    QTest::newRow("exact multiples") << QSize(338, 266) << QSize(169, 133);
    QTest::newRow("tile larger than widget") << QSize(100, 50) << QSize(169, 133);
    QTest::newRow("several rows, both cut") << QSize(50, 47) << QSize(7, 5);
    QTest::newRow("one-pixel tile") << QSize(9, 4) << QSize(1, 1);
}

void TestTiledBanner::tilesFromTopLeftRowByRow()
{
    QFETCH(QSize, widgetSize);
    QFETCH(QSize, tileSize);
    TiledBanner banner;
    // KeepGeometry keeps resize from being overridden by placement logic.
    banner.setPlacement(TiledBanner::KeepGeometry);
    banner.resize(widgetSize);
    const QPixmap tile = numberedTile(tileSize.width(), tileSize.height());
    banner.setTile(tile);

    const QImage painted = render(banner);
    const QImage expected = tile.toImage();
    for (int y = 0; y < widgetSize.height(); ++y) {
        for (int x = 0; x < widgetSize.width(); ++x) {
            // The expected colour wraps both coordinates by the tile size. In the splash row, x =
            // 400 maps to tile column 62, and every y below 129 maps to itself.
            const QRgb want = expected.pixel(x % tileSize.width(), y % tileSize.height());
            if (painted.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(painted.pixel(x, y), 8, 16)
                                     .arg(want, 8, 16)));
        }
    }
}

void TestTiledBanner::emptyTilePaintsNothing()
{
    TiledBanner banner;
    banner.resize(30, 20);
    QVERIFY(banner.tile().isNull());
    QImage expected(banner.size(), QImage::Format_RGB32);
    expected.fill(kBackdrop);
    // An empty tile leaves the backdrop untouched, so nothing is painted even though the widget is
    // marked opaque.
    QCOMPARE(render(banner), expected);
}

void TestTiledBanner::nullTileEmptiesTile()
{
    TiledBanner banner;
    banner.resize(30, 20);
    banner.setTile(plainTile(qRgb(1, 2, 3), qRgb(192, 192, 192)));
    showSettled(banner);
    PaintCounter counter(banner);

    banner.setTile(QPixmap());
    QCoreApplication::processEvents();

    QVERIFY(banner.tile().isNull());
    // Clearing the tile must schedule exactly one repaint.
    QCOMPARE(counter.paints, 1);
    QImage expected(banner.size(), QImage::Format_RGB32);
    expected.fill(kBackdrop);
    QCOMPARE(render(banner), expected);
}

void TestTiledBanner::tileSetterRepaintsOnce_data()
{
    QTest::addColumn<QPixmap>("picture");

    QTest::newRow("colour") << plainTile(qRgb(0, 0, 0), qRgb(192, 192, 192));
    QBitmap monochrome(8, 8);
    monochrome.clear();
    // A cleared depth-1 QBitmap checks that monochrome pixmaps take the same path as colour ones.
    QTest::newRow("monochrome") << QPixmap(monochrome);
}

void TestTiledBanner::tileSetterRepaintsOnce()
{
    QFETCH(QPixmap, picture);
    TiledBanner banner;
    banner.resize(8, 8);
    showSettled(banner);
    PaintCounter counter(banner);

    banner.setTile(picture);
    QCoreApplication::processEvents();

    // One setTile must lead to exactly one paint, with no second repaint from a resize or a layout
    // pass.
    QCOMPARE(counter.paints, 1);
    QCOMPARE(banner.tile().size(), picture.size());
}

void TestTiledBanner::tileIsCopied()
{
    TiledBanner banner;
    banner.setPlacement(TiledBanner::KeepGeometry);
    banner.resize(4, 3);
    QPixmap picture = plainTile(qRgb(10, 20, 30), qRgb(10, 20, 30));
    banner.setTile(picture);

    // The banner was given this pixmap, then the pixmap was overwritten. The render must still
    // show the original colour, so the banner keeps pixels of its own.
    picture.fill(Qt::red);

    QCOMPARE(render(banner).pixel(2, 1), qRgb(10, 20, 30));
}

void TestTiledBanner::defaultsFillTheParent()
{
    TiledBanner alone;
    // With no parent, a banner keeps Qt's default 100 by 100 size but still reports FillParent.
    QCOMPARE(alone.size(), QSize(100, 100));
    QCOMPARE(alone.placement(), TiledBanner::FillParent);
    // The widget is marked opaque, so Qt skips erasing its background before each paint.
    QVERIFY(alone.testAttribute(Qt::WA_OpaquePaintEvent));

    QWidget parent;
    parent.resize(300, 200);
    auto* placed = new TiledBanner(&parent);
    // A banner created with a parent takes the parent's full rectangle at once.
    QCOMPARE(placed->geometry(), QRect(0, 0, 300, 200));
    parent.resize(250, 90); // a hidden parent reports the resize when shown
    parent.show();
    QCOMPARE(placed->geometry(), QRect(0, 0, 250, 90));

    auto* adopted = new TiledBanner;
    adopted->setParent(&parent);
    // Getting a parent later through setParent also makes the banner fill it.
    QCOMPARE(adopted->geometry(), QRect(0, 0, 250, 90));
}

void TestTiledBanner::alongTopFollowsParentWidth()
{
    QWidget parent;
    parent.resize(565, 191);
    auto* banner = new TiledBanner(&parent);
    banner->setGeometry(0, 0, 565, 129);
    banner->setPlacement(TiledBanner::AlongTop);
    // Switching to AlongTop leaves the current geometry alone until the parent resizes.
    QCOMPARE(banner->geometry(), QRect(0, 0, 565, 129));

    parent.show();
    parent.resize(600, 300);
    // AlongTop follows the parent's width but keeps its own height of 129.
    QCOMPARE(banner->geometry(), QRect(0, 0, 600, 129));

    banner->setPlacement(TiledBanner::KeepGeometry);
    parent.resize(100, 100);
    // Under KeepGeometry, shrinking the parent no longer moves or resizes the banner.
    QCOMPARE(banner->geometry(), QRect(0, 0, 600, 129));
}

VELTRA_TEST_MAIN(TestTiledBanner)
#include "tst_tiled_banner.moc"
