// The failure box: the whole message readable at any length, within the screen,
// laid out as Qt's own critical box for a short message, read by screen readers
// as that box is, copied as the desktop copies a box, and its own text, caption
// and "OK" under Qt's Ukrainian translations.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include "tests/support/failure_box_watcher.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/main_window_fixture.h"
#include "ui/app/qt_translations.h"
#include "ui/main/application_title.h"
#include "ui/main/failure_box.h"
#include "ui/main/main_window.h"
#include "ui/main/report_failure.h"

namespace {

// A snapshot of an open box, taken inside the watcher's open callback because the watcher closes
// the box before the test reads it.
struct BoxLook {
    QString text;
    QString shownText;
    QString caption;
    QString okText;
    QRect frame;
    QRect screen;
    bool linesFit = false;
    bool allReachable = false;
    bool scrolls = false;
};

// shownText, linesFit, scrolls and allReachable are only set when the box has a text view named
// "failureText"; otherwise they stay empty or false, and the checks on them fail.
BoxLook lookAt(FailureBox* box)
{
    BoxLook look;
    look.text = box->text();
    look.caption = box->windowTitle();
    // failureBoxOk may give null, which leaves okText empty rather than dereferencing it.
    look.okText = failureBoxOk(*box) ? failureBoxOk(*box)->text() : QString();
    look.frame = box->frameGeometry();
    // The available geometry leaves out task bars and docks, so a frame inside it is fully usable.
    look.screen = box->screen()->availableGeometry();
    if (const auto* view = box->findChild<QTextEdit*>(QStringLiteral("failureText"))) {
        // A hidden view counts as showing nothing, so shownText equals the message only when the
        // user can see it.
        look.shownText = view->isVisible() ? view->toPlainText() : QString();
        const QTextDocument* document = view->document();
        // idealWidth at or below the viewport width means no line is wider than the view, so
        // nothing needs horizontal scrolling.
        look.linesFit = document->idealWidth() <= view->viewport()->width();
        // Height the view cannot show, with the document height rounded up: a document of 812.4
        // pixels in a 600-pixel viewport hides 213, so the scroll bar's maximum must reach at
        // least 213.
        const int hidden = qCeil(document->size().height()) - view->viewport()->height();
        look.scrolls = hidden > 0;
        look.allReachable = hidden <= 0 || view->verticalScrollBar()->maximum() >= hidden;
    }
    return look;
}

} // namespace

class TestFailureBox : public MainWindowFixture {
    Q_OBJECT
public:
    // Shown::Active has the fixture open the main window active, so clicks and key events reach
    // it.
    TestFailureBox() : MainWindowFixture(Shown::Active) {}

private slots:
    void init();
    void wholeMessageReadable_data();
    void wholeMessageReadable();
    void shortMessageLooksAsAPlainBox();
    void readAsAnAlert();
    void copiedAsTheDesktopCopiesABox();
    void ownTextsUnderUkrainianTranslations();

private:
    // Created anew in init for each test; the tests that show boxes themselves delete it first.
    FailureBoxWatcher* boxes_ = nullptr;
};

void TestFailureBox::init()
{
    // The window is opened before the watcher, which is given the window.
    openWindow();
    boxes_ = new FailureBoxWatcher(window_);
}

void TestFailureBox::wholeMessageReadable_data()
{
    QTest::addColumn<QString>("input");
    // Taller than any screen the tests run on (at least 600 pixels high).
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("short") << "abc" << false;
    // One 301-character word must still be wrapped or fitted so that linesFit holds.
    QTest::newRow("one word wider than the box") << QString(300, u'7') + u'x' << false;
    QTest::newRow("many short words") << QStringLiteral("1 ").repeated(400) + u'x' << false;
    // 5001 characters without a blank must need a scroll bar on any test screen.
    QTest::newRow("a paste of thousands of characters") << QString(5000, u'9') + u'x' << true;
    QTest::newRow("a letter among three thousand digits") << QString(1500, u'7') + u'x' + QString(1500, u'7') << false;
    QTest::newRow("thousands of short words") << QStringLiteral("12 ").repeated(2000) + u'x' << true;
}

void TestFailureBox::wholeMessageReadable()
{
    QFETCH(QString, input);
    QFETCH(bool, scrolls);
    BoxLook look;
    // The lambda runs while the box is open and copies what it shows into look, captured by
    // reference.
    boxes_->setOnOpen([&](FailureBox* box) { look = lookAt(box); });
    named<QLineEdit>(*window_, "frequencyEdit")->setText(input);
    runSteps(*window_, QStringLiteral("calculateConversion1Button"));
    // Exactly one box per click; takeSeen also empties the watcher's list.
    QCOMPARE(boxes_->takeSeen().size(), 1);

    // The message quotes the input in single quotes and ends with a full stop, so "abc" gives
    // "'abc' is not a valid floating point value.".
    const QString expected = u'\'' + input + QStringLiteral("' is not a valid floating point value.");
    QCOMPARE(look.text, expected);
    QCOMPARE(look.shownText, expected);
    QVERIFY2(look.screen.contains(look.frame),
             qPrintable(QStringLiteral("box %1,%2 %3x%4 off the screen")
                            .arg(look.frame.x())
                            .arg(look.frame.y())
                            .arg(look.frame.width())
                            .arg(look.frame.height())));
    QVERIFY(look.linesFit);
    if (scrolls) {
        QVERIFY(look.scrolls);
    }
    // A scroll bar only when the box already has the screen's height.
    if (look.scrolls) {
        // A scroll bar is allowed only on a box within 40 pixels of the available height: on a
        // 1040-pixel screen the frame must be taller than 1000.
        QVERIFY(look.frame.height() > look.screen.height() - 40);
    }
    QVERIFY(look.allReachable);
}

void TestFailureBox::shortMessageLooksAsAPlainBox()
{
    // Shown by hand here: the watcher would close them.
    delete boxes_;
    boxes_ = nullptr;
    const QString text = QStringLiteral("Floating point division by zero.");
    // Qt's own critical box with the same caption, text and button is the reference for size and
    // layout.
    QMessageBox plain(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok);
    // Plain text format makes the reference label's text equal to the message, which the loop
    // below uses to find it.
    plain.setTextFormat(Qt::PlainText);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    FailureBox ours(applicationTitle(), text);
    ours.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ours));
    QCOMPARE(ours.size(), plain.size());
    const QLabel* label = nullptr;
    const QLabel* plainIcon = nullptr;
    // Of the reference box's labels, the one showing the message is the text label and one with a
    // pixmap is the icon.
    for (const QLabel* child : plain.findChildren<QLabel*>()) {
        if (child->text() == text) {
            label = child;
        } else if (!child->pixmap().isNull()) {
            plainIcon = child;
        }
    }
    const auto* view = ours.findChild<QTextEdit*>(QStringLiteral("failureText"));
    const auto* icon = ours.findChild<QLabel*>(QStringLiteral("failureIcon"));
    QVERIFY(label && plainIcon && view && icon);
    QCOMPARE(view->geometry(), label->geometry());
    QCOMPARE(icon->geometry(), plainIcon->geometry());
    // The icon is compared pixel by pixel, not only by position.
    QCOMPARE(icon->pixmap().toImage(), plainIcon->pixmap().toImage());
    QVERIFY(failureBoxOk(ours) && plain.button(QMessageBox::Ok));
    QCOMPARE(failureBoxOk(ours)->geometry(), plain.button(QMessageBox::Ok)->geometry());
}

void TestFailureBox::readAsAnAlert()
{
    delete boxes_;
    boxes_ = nullptr;
    const QString text = QStringLiteral("Floating point overflow.");
    FailureBox box(applicationTitle(), text);
    // The box is queried without being shown; its accessibility interface must still report the
    // alert role, the caption as name and the message as value.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::AlertMessage);
    QCOMPARE(read->text(QAccessible::Name), applicationTitle());
    QCOMPARE(read->text(QAccessible::Value), text);
}

void TestFailureBox::copiedAsTheDesktopCopiesABox()
{
    // Cleared first so that text left from earlier cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    // Ctrl+C is pressed in the box while it is open.
    boxes_->setOnOpen([](FailureBox* box) { QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier); });
    runSteps(*window_, QStringLiteral("frequencyEdit=abc|calculateConversion1Button"));
    QCOMPARE(boxes_->takeSeen().size(), 1);
    const QString rule = QStringLiteral("---------------------------\n");
    // Caption, message and button each sit between dashed rule lines, the button line being "OK"
    // followed by three blanks, and every line ends in a newline.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             rule + applicationTitle() + u'\n' + rule + QStringLiteral("'abc' is not a valid floating point value.\n")
                 + rule + QStringLiteral("OK   \n") + rule);
}

void TestFailureBox::ownTextsUnderUkrainianTranslations()
{
    // The translations are loaded before the failing click so that the box is built under them.
    QVERIFY(loadQtTranslations(*qApp, QLocale(QLocale::Ukrainian, QLocale::Ukraine)));
    // Qt's own button texts are Ukrainian now.
    const QString translatedCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    BoxLook look;
    boxes_->setOnOpen([&](FailureBox* box) { look = lookAt(box); });
    runSteps(*window_, QStringLiteral("frequencyEdit=abc|calculateConversion1Button"));
    // The translators are removed before any comparison, so a failing QCOMPARE, which returns at
    // once, cannot leave them installed for later tests.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QCOMPARE(boxes_->takeSeen().size(), 1);
    QCOMPARE(translatedCancel, QStringLiteral("Скасувати"));
    // Under the Ukrainian translations the box's button, text and caption stay as they are
    // untranslated.
    QCOMPARE(look.okText, QStringLiteral("OK"));
    QCOMPARE(look.text, QStringLiteral("'abc' is not a valid floating point value."));
    QCOMPARE(look.caption, applicationTitle());
}

VELTRA_TEST_MAIN(TestFailureBox)
#include "tst_failure_box.moc"
