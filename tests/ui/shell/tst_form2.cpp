/*
 * Tests SplashWindow, a fixed 565×191 silver dialog with no buttons. It holds named child controls
 * at fixed places, three word-wrapped labels, and a tiled banner behind a picture whose silver
 * pixels let the banner show through. A lowered bevel runs along the bottom, and a one-shot timer
 * starts when the window is made. Each test builds its own window; those that check geometry or
 * pixels first show it and wait for exposure, since grab() and the laid-out positions need a shown
 * window. The last test checks that clicks, keys and close() leave the timer running.
 */
#include <QImage>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest>

#include "tests/support/test_main.h"
#include "ui/kit/bundled_fonts.h"
#include "ui/shell/splash_window.h"

namespace {

// Silver is both the window colour and the picture's see-through colour.
const QRgb kSilver = qRgb(192, 192, 192);

} // namespace

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    void windowIsAFixedSilverDialogWithoutButtons();
    void controlsSitWhereDescribed_data();
    void controlsSitWhereDescribed();
    void labelsCarryTheirTextsAndFont_data();
    void labelsCarryTheirTextsAndFont();
    void bannerAndPictureAreLoaded();
    void productNameShowsTheStippleThroughItsSilver();
    void bevelIsALoweredBoxOnSilver_data();
    void bevelIsALoweredBoxOnSilver();
    void timerRunsOnceAndStopsItself();
    void clicksKeysAndCloseDoNotEndTheSplash();
};

void TestForm2::windowIsAFixedSilverDialogWithoutButtons()
{
    SplashWindow splash;
    QCOMPARE(splash.size(), QSize(565, 191));
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QVERIFY(splash.windowTitle().isEmpty());
    QVERIFY(!splash.isVisible());
    const Qt::WindowFlags flags = splash.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::WindowTitleHint);
    // No system menu, close button or min/max buttons, so the title bar offers no way to dismiss
    // the window.
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(splash.palette().color(QPalette::Window), QColor(kSilver));

    // Left empty, the title bar would show the program's name instead.
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY(splash.windowTitle().isEmpty());
    // The native window holds a single space while the widget title still reads empty.
    QCOMPARE(splash.windowHandle()->title(), QStringLiteral(" "));
}

void TestForm2::controlsSitWhereDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // The bevel fills the bottom strip, 129 + 62 = 191, directly below the 129-pixel banner.
    QTest::newRow("Bevel1") << "Bevel1" << QRect(0, 129, 565, 62);
    QTest::newRow("TavrinWallpaper1") << "TavrinWallpaper1" << QRect(0, 0, 565, 129);
    QTest::newRow("Image1") << "Image1" << QRect(8, 8, 543, 86);
    // Label3 also appears here, so its height of 17 is checked, which the label test does not
    // check.
    QTest::newRow("Label3") << "Label3" << QRect(40, 168, 477, 17);
}

void TestForm2::controlsSitWhereDescribed()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    auto* control = splash.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
}

void TestForm2::labelsCarryTheirTextsAndFont_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("width");
    // Each row gives the label's top-left corner and fixed width; only the height follows the
    // text.
    QTest::newRow("Label1") << "Label1"
                            << "Програма розрахунку параметрів електричних кіл комплексним методом"
                            << QPoint(40, 136) << 481;
    QTest::newRow("Label2") << "Label2" << "11 січня - 11 жовтня 2001 року" << QPoint(336, 152) << 189;
    QTest::newRow("Label3") << "Label3" << "Програму розробив: ЗЕЛМАРІН" << QPoint(40, 168) << 477;
}

void TestForm2::labelsCarryTheirTextsAndFont()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, topLeft);
    QFETCH(int, width);
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    auto* label = splash.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QVERIFY(label->wordWrap());
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->font().family(), QString::fromLatin1(kFontFamily));
    // Every label uses the bundled family at 13 pixels, not bold.
    QCOMPARE(label->font().pixelSize(), 13);
    QVERIFY(!label->font().bold());
    // Wrapping happens at the given width; only the height follows the text.
    QCOMPARE(label->pos(), topLeft);
    QCOMPARE(label->width(), width);
}

void TestForm2::bannerAndPictureAreLoaded()
{
    SplashWindow splash;
    QCOMPARE(Named<TiledBanner>(splash, "TavrinWallpaper1")->tile().size(), QSize(169, 133));
    QCOMPARE(Named<TiledBanner>(splash, "TavrinWallpaper1")->transparentColor(), quint32(46186688));
    QCOMPARE(Named<TiledBanner>(splash, "TavrinWallpaper1")->placement(), TiledBanner::AlongTop);
    QCOMPARE(Named<PictureWidget>(splash, "Image1")->picture().size(), QSize(543, 86));
    QVERIFY(Named<PictureWidget>(splash, "Image1")->autoSize());
    QVERIFY(Named<PictureWidget>(splash, "Image1")->transparent());
}

void TestForm2::productNameShowsTheStippleThroughItsSilver()
{
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = Named<PictureWidget>(splash, "Image1")->picture().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage tile = Named<TiledBanner>(splash, "TavrinWallpaper1")->tile().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = Named<PictureWidget>(splash, "Image1")->pos();

    int stipple = 0;
    int letters = 0;
    // For each picture pixel, the expected window pixel is the picture's own colour, or for silver
    // pixels the banner tile's colour. The tile repeats from the window origin, so the modulo
    // picks the tile pixel: picture pixel (170, 0) lies at window (178, 8), which takes tile pixel
    // (9, 8).
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint onWindow = at + QPoint(x, y);
            const QRgb tilePixel = tile.pixel(onWindow.x() % tile.width(), onWindow.y() % tile.height());
            const QRgb want = picture.pixel(x, y) == kSilver ? tilePixel : picture.pixel(x, y);
            if (shown.pixel(onWindow) != want)
                QFAIL(qPrintable(QStringLiteral("window pixel (%1, %2)").arg(onWindow.x()).arg(onWindow.y())));
            // Stipple counts silver picture pixels over a non-silver tile pixel, and letters
            // counts picture pixels that differ from the tile; only those cases show that the
            // comparison tells the two layers apart.
            if (picture.pixel(x, y) == kSilver && tilePixel != kSilver)
                ++stipple;
            else if (picture.pixel(x, y) != kSilver && picture.pixel(x, y) != tilePixel)
                ++letters;
        }
    }
    // Both cases really occurred: the stipple shows through, the letters cover it.
    QVERIFY(stipple > 1000);
    QVERIFY(letters > 1000);
}

void TestForm2::bevelIsALoweredBoxOnSilver_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    const QColor shadow(128, 128, 128);
    const QColor highlight(255, 255, 255);
    // Shadow grey on the top and left edges and white on the bottom and right give the lowered
    // look; y = 190 and x = 564 are the last row and column of the 565×191 window.
    QTest::newRow("top edge") << QPoint(300, 129) << shadow;
    QTest::newRow("left edge") << QPoint(0, 160) << shadow;
    QTest::newRow("bottom edge") << QPoint(300, 190) << highlight;
    QTest::newRow("right edge") << QPoint(564, 160) << highlight;
    QTest::newRow("inside, between the lines") << QPoint(20, 160) << QColor(kSilver);
}

void TestForm2::bevelIsALoweredBoxOnSilver()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.grab().toImage().pixelColor(at), colour);
}

void TestForm2::timerRunsOnceAndStopsItself()
{
    // The default interval is 5000 ms; the second constructor argument overrides it.
    QCOMPARE(SplashWindow().Timer1->interval(), 5000);

    // The timer is already active after construction, without show().
    SplashWindow splash(nullptr, 30);
    QVERIFY(splash.Timer1->isActive());
    QCOMPARE(splash.Timer1->interval(), 30);
    int ticks = 0;
    connect(splash.Timer1, &QTimer::timeout, this, [&ticks] { ++ticks; });

    // Waits until the timer stops itself, then lets 150 ms, five intervals, pass to prove there is
    // no second tick.
    QTRY_VERIFY(!splash.Timer1->isActive());
    QTest::qWait(150);
    QCOMPARE(ticks, 1);
    QVERIFY(!splash.Timer1->isActive());
}

void TestForm2::clicksKeysAndCloseDoNotEndTheSplash()
{
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    // The click lands in the bevel strip, between y = 129 and y = 191.
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(280, 150));
    QTest::mouseDClick(Named<PictureWidget>(splash, "Image1"), Qt::LeftButton);
    QTest::keyClick(&splash, Qt::Key_Escape);
    QTest::keyClick(&splash, Qt::Key_Return);
    QTest::keyClick(&splash, Qt::Key_Space);
    QVERIFY(splash.isVisible());
    QVERIFY(splash.Timer1->isActive());

    // close() returns false and the window is hidden, but the timer keeps running.
    QVERIFY(!splash.close());
    QVERIFY(!splash.isVisible());
    QVERIFY(splash.Timer1->isActive());
}

VELTRA_TEST_MAIN(TestForm2)
#include "tst_form2.moc"
