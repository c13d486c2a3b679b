#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QThread>
#include <QWindow>
#include <QtTest>

#include "tests/support/test_main.h"
#include "ui/app/bundled_fonts.h"
#include "ui/shell/splash_window.h"

namespace {

const QRgb kSilver = qRgb(192, 192, 192);

} // namespace

class TestSplashWindow : public QObject {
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
    void timeIsUpOnceAfterTheInterval();
    void intervalCountsFromTheFirstPainting();
    void clicksKeysAndCloseDoNotEndTheSplash();
};

void TestSplashWindow::windowIsAFixedSilverDialogWithoutButtons()
{
    SplashWindow splash;
    QCOMPARE(splash.size(), QSize(565, 191));
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QVERIFY(splash.windowTitle().isEmpty());
    QVERIFY(!splash.isVisible());
    const Qt::WindowFlags flags = splash.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(splash.palette().color(QPalette::Window), QColor(kSilver));

    // Left empty, the title bar would show the program's name instead.
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY(splash.windowTitle().isEmpty());
    QCOMPARE(splash.windowHandle()->title(), QStringLiteral(" "));
}

void TestSplashWindow::controlsSitWhereDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("textFrame") << "textFrame" << QRect(0, 129, 565, 62);
    QTest::newRow("banner") << "banner" << QRect(0, 0, 565, 129);
    QTest::newRow("productNamePicture") << "productNamePicture" << QRect(8, 8, 543, 86);
    QTest::newRow("authorLabel") << "authorLabel" << QRect(40, 168, 477, 17);
}

void TestSplashWindow::controlsSitWhereDescribed()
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

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestSplashWindow::labelsCarryTheirTextsAndFont_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("width");
    QTest::newRow("descriptionLabel") << "descriptionLabel"
                            << "Програма розрахунку параметрів електричних кіл комплексним методом"
                            << QPoint(40, 136) << 481;
    QTest::newRow("datesLabel") << "datesLabel" << "11 січня - 11 жовтня 2001 року" << QPoint(336, 152) << 189;
    QTest::newRow("authorLabel") << "authorLabel" << "Програму розробив: ЗЕЛМАРІН" << QPoint(40, 168) << 477;
}
// clang-format on

void TestSplashWindow::labelsCarryTheirTextsAndFont()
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
    QCOMPARE(label->font().pixelSize(), 13);
    QVERIFY(!label->font().bold());
    // Wrapping happens at the given width; only the height follows the text.
    QCOMPARE(label->pos(), topLeft);
    QCOMPARE(label->width(), width);
}

void TestSplashWindow::bannerAndPictureAreLoaded()
{
    SplashWindow splash;
    QCOMPARE(named<TiledBanner>(splash, "banner")->tile().size(), QSize(169, 133));
    QCOMPARE(named<TiledBanner>(splash, "banner")->placement(), TiledBanner::AlongTop);
    QCOMPARE(named<PictureWidget>(splash, "productNamePicture")->picture().size(), QSize(543, 86));
    QVERIFY(named<PictureWidget>(splash, "productNamePicture")->autoSize());
    QVERIFY(named<PictureWidget>(splash, "productNamePicture")->transparent());
}

void TestSplashWindow::productNameShowsTheStippleThroughItsSilver()
{
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture =
        named<PictureWidget>(splash, "productNamePicture")->picture().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage tile = named<TiledBanner>(splash, "banner")->tile().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = named<PictureWidget>(splash, "productNamePicture")->pos();

    int stipple = 0;
    int letters = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint onWindow = at + QPoint(x, y);
            const QRgb tilePixel = tile.pixel(onWindow.x() % tile.width(), onWindow.y() % tile.height());
            const QRgb want = picture.pixel(x, y) == kSilver ? tilePixel : picture.pixel(x, y);
            if (shown.pixel(onWindow) != want)
                QFAIL(qPrintable(QStringLiteral("window pixel (%1, %2)").arg(onWindow.x()).arg(onWindow.y())));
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

void TestSplashWindow::bevelIsALoweredBoxOnSilver_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    const QColor shadow(128, 128, 128);
    const QColor highlight(255, 255, 255);
    QTest::newRow("top edge") << QPoint(300, 129) << shadow;
    QTest::newRow("left edge") << QPoint(0, 160) << shadow;
    QTest::newRow("bottom edge") << QPoint(300, 190) << highlight;
    QTest::newRow("right edge") << QPoint(564, 160) << highlight;
    QTest::newRow("inside, between the lines") << QPoint(20, 160) << QColor(kSilver);
}

void TestSplashWindow::bevelIsALoweredBoxOnSilver()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.grab().toImage().pixelColor(at), colour);
}

void TestSplashWindow::timeIsUpOnceAfterTheInterval()
{
    QCOMPARE(SplashWindow().interval(), 5000);

    QElapsedTimer elapsed;
    elapsed.start();
    SplashWindow splash(nullptr, 300);
    QSignalSpy timeUp(&splash, &SplashWindow::timeUp);
    QVERIFY(!splash.isTimeUp());
    QVERIFY(timeUp.wait(5000));
    // A coarse timer may come up to 5 % early.
    QVERIFY2(elapsed.elapsed() >= 285, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(splash.isTimeUp());
    // Another one and a half intervals, expecting nothing: a repeating timer would fire again.
    QVERIFY(!timeUp.wait(450));
    QCOMPARE(timeUp.count(), 1);
}

void TestSplashWindow::intervalCountsFromTheFirstPainting()
{
    SplashWindow splash(nullptr, 300);
    QSignalSpy timeUp(&splash, &SplashWindow::timeUp);
    // A window system that takes two thirds of the interval to show it.
    QThread::msleep(200);
    QElapsedTimer elapsed;
    elapsed.start();
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY(timeUp.wait(5000));
    QVERIFY2(elapsed.elapsed() >= 285, qPrintable(QString::number(elapsed.elapsed())));
}

void TestSplashWindow::clicksKeysAndCloseDoNotEndTheSplash()
{
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(280, 150));
    QTest::mouseDClick(named<PictureWidget>(splash, "productNamePicture"), Qt::LeftButton);
    QTest::keyClick(&splash, Qt::Key_Escape);
    QTest::keyClick(&splash, Qt::Key_Return);
    QTest::keyClick(&splash, Qt::Key_Space);
    QVERIFY(splash.isVisible());
    QVERIFY(!splash.isTimeUp());

    QVERIFY(!splash.close());
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.isTimeUp());
}

VELTRA_TEST_MAIN(TestSplashWindow)
#include "tst_splash_window.moc"
