#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QThread>
#include <QWindow>
#include <QtTest>

#include "tests/support/test_main.h"
#include "ui/shell/splash_window.h"

namespace {

const QRgb kSilver = qRgb(192, 192, 192);

} // namespace

// What the window looks like is fixed by its reference picture (tst_window_pictures); these are what
// a picture cannot show.
class TestSplashWindow : public QObject {
    Q_OBJECT
private slots:
    void windowIsAFixedSilverDialogWithoutButtons();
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
