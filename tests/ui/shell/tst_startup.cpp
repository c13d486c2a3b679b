/*
 * Tests the start-up sequence that runStartup and runStartupSteps run. The main test has no hooks
 * into that sequence, so it starts a polling timer first, then makes the blocking call, and does
 * every check from inside the sequence's own event loops. It sees the splash alone and ignoring
 * input, then the main window with a hidden help window, and then closes the main window, which
 * must end with exit code 0 and every window deleted. Other tests measure the processor time
 * waitForSplash uses, the text startupFailureText builds, and what happens when a step throws.
 */
#include <QAction>
#include <QMessageBox>
#include <QtTest>
#include <ctime>
#include <functional>
#include <stdexcept>

#include "calc/failures.h"
#include "tests/support/test_main.h"
#include "ui/diagrams/diagrams_window.h"
#include "ui/history/history_window.h"
#include "ui/main/main_window.h"
#include "ui/shell/help_window.h"
#include "ui/shell/startup.h"
#include "ui/shell/startup_failure.h"

#ifdef _WIN32
#include <windows.h>
#endif

// Lets a QTest data column hold a shared_ptr to an exception, so each row keeps its own dynamic
// type, which the failure text names.
Q_DECLARE_METATYPE(std::shared_ptr<std::exception>)

namespace {

// This process's processor time; Windows' clock() counts wall time instead.
double processorMs()
{
#ifdef _WIN32
    // FILETIME values count 100 ns units, so dividing kernel plus user time by 10000 gives
    // milliseconds: 2,500,000 units is 250 ms.
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto hundredNs = [](const FILETIME& t) { return (quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return double(hundredNs(kernel) + hundredNs(user)) / 10000.0;
#else
    // clock() counts CLOCKS_PER_SEC ticks per second of processor time, scaled here to
    // milliseconds.
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
#endif
}

// Runs `step` every few milliseconds from inside whatever loop is running,
// until it returns true.
void pollWhileRunning(QObject* owner, std::function<bool()> step)
{
    // The timer is parented to owner, so it dies with the test object if step never returns true;
    // on true it is deleted after the slot returns.
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, step = std::move(step)] {
        if (step())
            timer->deleteLater();
    });
    // Fires only while some event loop runs, which is why the tests start it before the blocking
    // call they watch.
    timer->start(5);
}

// The start-up sequence owns its windows; a test finds them among the top-level ones.
template <class Window> Window* Running()
{
    // Returns the first top-level widget of that type, or nullptr; a deleted window is no longer
    // listed, so nullptr after the sequence means it was freed.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(window))
            return found;
    return nullptr;
}

// Matches by meta-object class name, so "QWidget" counts every visible top-level window.
int visibleWindowsOf(const char* className)
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits(className))
            ++count;
    return count;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void splashThenMainWindowThenExitCodeZero();
    void waitSleepsInsteadOfSpinning();
    void failureTextNamesClassModuleAndMessage_data();
    void failureTextNamesClassModuleAndMessage();
    void failedStepShowsApplicationErrorAndGivesOne();
};

void TestStartup::splashThenMainWindowThenExitCodeZero()
{
    auto* app = Application::instance();
    QVERIFY(app);
    bool splashSeenAlone = false;
    bool inputIgnored = false;
    bool mainWindowChecked = false;
    bool helpSingle = false;
    bool helpClosedWithMain = false;
    bool madeAtFirstOpening = false;
    QPointer<QWidget> mainWindow;
    QPointer<QWidget> helpWindow;

    // Flags are captured by reference because runStartup returns only the exit code; the polling
    // timer that the lambda is handed to records the outcome of each stage.
    pollWhileRunning(this, [&] {
        auto* splash = Running<SplashWindow>();
        auto* mainWin = Running<MainWindow>();
        auto* helpWin = Running<HelpWindow>();
        if (splash && !splashSeenAlone) {
            // The branch repeats on each tick until one sees the splash visible, with no main
            // window, no help window and no application MainWindow yet.
            splashSeenAlone = splash->isVisible() && !mainWin && !helpWin && !app->MainWindow();
            // Nothing the user does to the splash ends the wait early.
            QTest::keyClick(splash, Qt::Key_Escape);
            QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(100, 150));
            // close() must only hide it: the check after this requires the splash still listed,
            // not timed out, and no main window yet.
            splash->close();
            inputIgnored = Running<SplashWindow>() == splash && !splash->isVisible() && !splash->isTimeUp()
                && !Running<MainWindow>();
            return false;
        }
        if (!mainWin || !mainWin->isVisible())
            return false;
        mainWindow = mainWin;
        helpWindow = helpWin;
        // By now the splash must be deleted, the help window made but hidden, and the main window
        // the only visible top-level one.
        mainWindowChecked = !splash && visibleWindowsOf("SplashWindow") == 0 && app->MainWindow() == mainWin && helpWin
            && !helpWin->isVisible() && visibleWindowsOf("QWidget") == 1;

        QTest::mouseClick(named<PictureButton>(*mainWin, "helpButton"), Qt::LeftButton);
        // A second click must not open a second help window.
        QTest::mouseClick(named<PictureButton>(*mainWin, "helpButton"), Qt::LeftButton);
        helpSingle = helpWin->isVisible() && visibleWindowsOf("HelpWindow") == 1;

        // The diagrams and history windows come with their first opening.
        madeAtFirstOpening = !Running<DiagramsWindow>() && !Running<HistoryWindow>();
        for (const char* action : {"diagramsAction", "historyAction"})
            mainWin->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        madeAtFirstOpening = madeAtFirstOpening && Running<DiagramsWindow>() && Running<DiagramsWindow>()->isVisible()
            && Running<HistoryWindow>() && Running<HistoryWindow>()->isVisible();

        // Closing the main window must hide the help window and end the sequence; returning true
        // stops the polling.
        mainWin->close();
        helpClosedWithMain = !helpWin->isVisible();
        return true;
    });

    const int exitCode = runStartup(*app, 200);

    QCOMPARE(exitCode, 0);
    QVERIFY(splashSeenAlone);
    QVERIFY(inputIgnored);
    QVERIFY(mainWindowChecked);
    QVERIFY(helpSingle);
    QVERIFY(helpClosedWithMain);
    QVERIFY(madeAtFirstOpening);
    // A QPointer clears when its widget is deleted, so these prove the sequence destroyed both
    // windows, not just hid them.
    QVERIFY(!mainWindow);
    QVERIFY(!helpWindow);
    QVERIFY(!Running<MainWindow>() && !Running<SplashWindow>() && !Running<HelpWindow>());
    QVERIFY(!Running<DiagramsWindow>() && !Running<HistoryWindow>());
}

void TestStartup::waitSleepsInsteadOfSpinning()
{
    // Never shown, so the wait covers only the 800 ms interval.
    SplashWindow splash(nullptr, 800);
    const double start = processorMs();
    waitForSplash(splash);
    const double cpuMs = processorMs() - start;
    QVERIFY(splash.isTimeUp());
    // A spinning wait would burn most of the 800 ms.
    QVERIFY2(cpuMs < 200, qPrintable(QStringLiteral("%1 ms of processor time").arg(cpuMs)));
}

void TestStartup::failureTextNamesClassModuleAndMessage_data()
{
    QTest::addColumn<std::shared_ptr<std::exception>>("failure");
    QTest::addColumn<quintptr>("address");
    QTest::addColumn<QString>("text");
    // An all-zero address written as two hex digits per pointer byte: 16 zeros with 8-byte
    // pointers.
    const QString at0 = QString(int(sizeof(void*) * 2), QLatin1Char('0'));
    QTest::newRow("calculation failure, stop added")
        << std::shared_ptr<std::exception>(new calc::EZeroDivide) << quintptr(0)
        << QStringLiteral("Exception EZeroDivide in module veltra3 at %1.\nFloating point division by zero.").arg(at0);
    QTest::newRow("other failure, message ends with stop")
        << std::shared_ptr<std::exception>(new std::runtime_error("Not enough timers available.")) << quintptr(0)
        << QStringLiteral("Exception Exception in module veltra3 at %1.\nNot enough timers available.").arg(at0);
    // On 64-bit, 0xABCDEF pads to 16 digits with 10 leading zeros; the message keeps its "%1"
    // literally and gains a full stop.
    QTest::newRow("address in capitals, padded")
        << std::shared_ptr<std::exception>(new calc::Exception("100%1 bad")) << quintptr(0xABCDEF)
        << QString(int(sizeof(void*) * 2) - 6, QLatin1Char('0'))
               .prepend(QStringLiteral("Exception Exception in module veltra3 at "))
               .append(QStringLiteral("ABCDEF.\n100%1 bad."));
}

void TestStartup::failureTextNamesClassModuleAndMessage()
{
    QFETCH(std::shared_ptr<std::exception>, failure);
    QFETCH(quintptr, address);
    QFETCH(QString, text);
    QCOMPARE(startupFailureText(*failure, QStringLiteral("veltra3"), reinterpret_cast<const void*>(address)), text);
}

void TestStartup::failedStepShowsApplicationErrorAndGivesOne()
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    pollWhileRunning(this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return false;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
        return true;
    });

    // The step throws; runStartupSteps must catch it, show the box the poll accepts, and return 1.
    const int exitCode = runStartupSteps([]() -> int { throw calc::EOverflow(); });

    QCOMPARE(exitCode, 1);
    QCOMPARE(title, QStringLiteral("Application Error"));
    QCOMPARE(icon, QMessageBox::Critical);
#ifdef _WIN32
    // The module named is the running test executable's file name.
    const QString module = QStringLiteral("tst_startup.exe");
#else
    const QString module = QStringLiteral("tst_startup");
#endif
    QVERIFY2(text.startsWith(QStringLiteral("Exception EOverflow in module %1 at ").arg(module)), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(".\nFloating point overflow.")), qPrintable(text));
}

VELTRA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
