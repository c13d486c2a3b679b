/*
 * Checks the application object's failure handling and its window rules. Guarded wraps a slot so
 * that whatever it throws goes to the report set by SetFailureReport, and the application does the
 * same for event handlers. Each test collects reports into a Reported through Capture, and cleanup
 * clears the report afterwards. Further tests cover a failure raised while a report runs, a report
 * that throws, rereading the decimal separator on a locale change, the bundled fonts, and which
 * closes quit the loop run by RunLoop.
 */
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "calc/decimal_separator.h"
#include "calc/failures.h"
#include "tests/support/test_main.h"
#include "ui/kit/bundled_fonts.h"
#include "ui/kit/guard.h"
#include "ui/kit/regional_settings.h"
#include "ui/kit/top_level_window.h"

namespace {

// Parallel lists, one entry per report in arrival order: the failure's what() text and the name
// given by KindOf.
struct Reported {
    QStringList messages;
    QStringList kinds;
};

// Tries the types in this order and the first match wins; any other std::exception is "other".
QString KindOf(const std::exception& failure)
{
    if (dynamic_cast<const calc::EZeroDivide*>(&failure))
        return QStringLiteral("EZeroDivide");
    if (dynamic_cast<const calc::EConvertError*>(&failure))
        return QStringLiteral("EConvertError");
    if (dynamic_cast<const std::runtime_error*>(&failure))
        return QStringLiteral("runtime_error");
    return QStringLiteral("other");
}

// The report captures into by reference, so the Reported must outlive it; cleanup clears the
// report after every test for this reason.
void Capture(Reported& into)
{
    Application::Instance()->SetFailureReport([&into](const std::exception& failure) {
        into.messages << QString::fromUtf8(failure.what());
        into.kinds << KindOf(failure);
    });
}

// Throws out of event() for QEvent::User only; every other event is handled as usual.
class ThrowingWidget : public QWidget {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            throw calc::EZeroDivide();
        }
        return QWidget::event(event);
    }
};

class RefusingWindow : public TopLevelWindow {
protected:
    // Ignores every close, so the window stays open.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// Runs the application's loop until it quits, or gives up after a while with 99.
int RunLoop(const std::function<void()>& first)
{
    // Queued, so first runs only once exec below has started the loop.
    QTimer::singleShot(0, first);
    // Guards against a loop nobody quits: after three seconds exec returns 99, which no test
    // expects.
    QTimer::singleShot(3000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void guardedSlotReportsFailure_data();
    void guardedSlotReportsFailure();
    void guardPassesSignalArguments();
    void notifyCatchesEventHandlerFailure();
    void failureDuringReportIsReportedToo();
    void failingReportDoesNotEscape();
    void localeChangeRereadsNumberSettings();
    void bundledFontsAreRegistered();
    void closingWindowsWithoutMainWindowDoesNotQuit();
    void refusedCloseOfMainWindowDoesNotQuit();
    void closingMainWindowQuitsAndHidesOthers();
};

void ApplicationTest::cleanup()
{
    // Clears the report so that a lambda capturing one test's locals is never called once they are
    // gone.
    Application::Instance()->SetFailureReport({});
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void ApplicationTest::guardedSlotReportsFailure_data()
{
    // which picks what the slot throws; message and kind are what the report must receive.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kind");
    QTest::newRow("division by zero") << 0 << "Floating point division by zero" << "EZeroDivide";
    QTest::newRow("not a number") << 1 << "'abc' is not a valid floating point value" << "EConvertError";
    QTest::newRow("standard exception") << 2 << "broken" << "runtime_error";
    // An int is not a std::exception, yet the report still gets one, with a fixed message and the
    // kind runtime_error.
    QTest::newRow("not an exception class") << 3 << "Exception of unknown kind" << "runtime_error";
}
// clang-format on

void ApplicationTest::guardedSlotReportsFailure()
{
    QFETCH(int, which);
    Reported reported;
    Capture(reported);
    bool fail = true;
    int completed = 0;
    QPushButton button;
    // Guarded stops the throw inside the click and routes it to the report.
    QObject::connect(&button, &QPushButton::clicked, &button, Guarded([&] {
        if (fail) {
            switch (which) {
            case 0:
                throw calc::EZeroDivide();
            case 1:
                throw calc::EConvertError("abc");
            case 2:
                throw std::runtime_error("broken");
            default:
                throw 42;
            }
        }
        ++completed;
    }));

    button.click();
    QCOMPARE(reported.messages.size(), 1);
    QTEST(reported.messages.first(), "message");
    QTEST(reported.kinds.first(), "kind");

    // The connection survives the failure: the next click runs the slot to the end and adds no
    // report.
    fail = false;
    button.click();
    QCOMPARE(completed, 1);
    QCOMPARE(reported.messages.size(), 1);
}

void ApplicationTest::guardPassesSignalArguments()
{
    Reported reported;
    Capture(reported);
    QLineEdit edit;
    // textChanged carries a QString that the lambda does not take; Guarded must still connect and
    // call it.
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, Guarded([&] {
        if (edit.text() == QLatin1String("x")) {
            throw calc::EConvertError(edit.text().toStdString());
        }
    }));
    edit.setText(QStringLiteral("1"));
    QVERIFY(reported.messages.isEmpty());
    edit.setText(QStringLiteral("x"));
    // EConvertError's message quotes the rejected text.
    QCOMPARE(reported.messages, QStringList{QStringLiteral("'x' is not a valid floating point value")});
}

void ApplicationTest::notifyCatchesEventHandlerFailure()
{
    Reported reported;
    Capture(reported);
    ThrowingWidget widget;
    QEvent event(QEvent::User);
    // sendEvent returns false when the handler threw, and the failure still reaches the report.
    QVERIFY(!QCoreApplication::sendEvent(&widget, &event));
    QCOMPARE(reported.kinds, QStringList{QStringLiteral("EZeroDivide")});
}

void ApplicationTest::failureDuringReportIsReportedToo()
{
    Reported reported;
    auto* app = Application::Instance();
    QPushButton clock;
    QObject::connect(&clock, &QPushButton::clicked, &clock, Guarded([] { throw std::runtime_error("tick"); }));
    // On its first call the report clicks another guarded button, so a second failure arrives
    // while the first report is still running. Both must be reported, in that order.
    app->SetFailureReport([&](const std::exception& failure) {
        reported.messages << QString::fromUtf8(failure.what());
        if (reported.messages.size() == 1) {
            clock.click(); // as a timer would while the first box is open
        }
    });
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, &button, Guarded([] { throw calc::EZeroDivide(); }));
    button.click();
    QCOMPARE(reported.messages,
             (QStringList{QStringLiteral("Floating point division by zero"), QStringLiteral("tick")}));
}

void ApplicationTest::failingReportDoesNotEscape()
{
    auto* app = Application::Instance();
    int calls = 0;
    app->SetFailureReport([&](const std::exception&) {
        ++calls;
        app->SetFailureReport({}); // replacing the report while it runs is harmless
        throw std::runtime_error("the box failed");
    });
    // HandleFailure returns normally even though the report throws, and the report's own failure
    // is not fed back to it: one call.
    app->HandleFailure(calc::EZeroDivide());
    QCOMPARE(calls, 1);
}

void ApplicationTest::localeChangeRereadsNumberSettings()
{
    RegionalSettings& settings = RegionalSettings::Current();
    // The settings object is a child of the application.
    QCOMPARE(settings.parent(), Application::Instance());
    // '#' is a separator no region uses, so the reread shows in the comparison.
    settings.SetDecimalSeparator('#');
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(Application::Instance(), &change);
    QCOMPARE(settings.DecimalSeparator(), calc::ReadRegionalDecimalSeparator());
}

void ApplicationTest::bundledFontsAreRegistered()
{
    QVERIFY(RegisterBundledFonts());
    const QString family = QString::fromLatin1(kFontFamily);
    QVERIFY(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic));
    // Both regular and bold must resolve to the bundled family itself rather than a substitute,
    // and must have 'Ї'.
    for (const bool bold : {false, true}) {
        QFont font(family);
        font.setPixelSize(16);
        font.setBold(bold);
        const QFontInfo drawn(font);
        QCOMPARE(drawn.family(), family);
        QCOMPARE(drawn.bold(), bold);
        QVERIFY(QFontMetrics(font).inFontUcs4(U'Ї'));
    }
}

void ApplicationTest::closingWindowsWithoutMainWindowDoesNotQuit()
{
    // No main window is set, so closing windows must not quit.
    QVERIFY(!Application::Instance()->MainWindow());
    TopLevelWindow window;
    window.show();
    const int code = RunLoop([&] {
        window.close();
        // Exits with 7 after 200 ms; a close that quit the loop would have made exec return 0
        // first.
        QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(code, 7);
    QVERIFY(window.isHidden());
}

void ApplicationTest::refusedCloseOfMainWindowDoesNotQuit()
{
    auto* app = Application::Instance();
    RefusingWindow main;
    app->SetMainWindow(&main);
    QCOMPARE(app->MainWindow(), &main);
    TopLevelWindow help;
    main.show();
    help.show();
    const int code = RunLoop([&] {
        main.close();
        QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(code, 7);
    // The refused close leaves the main window and every other window open.
    QVERIFY(main.isVisible());
    QVERIFY(help.isVisible());
}

void ApplicationTest::closingMainWindowQuitsAndHidesOthers()
{
    auto* app = Application::Instance();
    // Destroying the previous test's main window cleared the setting.
    QVERIFY(!app->MainWindow()); // the previous main window is gone
    auto main = std::make_unique<TopLevelWindow>();
    TopLevelWindow second;
    app->SetMainWindow(main.get());
    // While a main window is set, a second SetMainWindow leaves it unchanged.
    app->SetMainWindow(&second);
    QCOMPARE(app->MainWindow(), main.get());
    TopLevelWindow help;
    main->show();
    help.show();
    second.show();
    const int code = RunLoop([&] { main->close(); });
    // 0 means the main window's close quit the loop, and every other top-level window was hidden
    // with it.
    QCOMPARE(code, 0);
    QVERIFY(main->isHidden());
    QVERIFY(help.isHidden());
    QVERIFY(second.isHidden());
    // Destroying the main window clears MainWindow.
    main.reset();
    QVERIFY(!app->MainWindow());
}

VELTRA_TEST_MAIN(ApplicationTest)
#include "tst_application.moc"
