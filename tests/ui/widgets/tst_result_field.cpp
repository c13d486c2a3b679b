/*
 * Checks ResultField against a QLabel set up the same way, and then its shrinking of wide text,
 * its mouse selection, its Ctrl+C and context-menu copying, and its accessibility. Qt runs init
 * before and cleanup after every test function and every data row, so each check gets a fresh
 * shown window holding one field. Only the clipboard and the accessibility recorders outlive a
 * test, and the tests that read them reset them first. Most checks set text with setText, the
 * "text" property or clear, then compare grabbed images, drawnFont, textRect, the selection, the
 * clipboard or the accessibility events.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <type_traits>

#include "tests/support/test_main.h"
#include "ui/app/bundled_fonts.h"
#include "ui/widgets/result_field.h"

namespace {

// The window applies this sheet, so the field and any plain QLabel placed in it draw with the same
// bold 16 px bundled family. Pixel comparisons then measure only how each widget lays out its
// text, and 16 is the size that shrunk text must stay below.
const QString kSheet =
    QStringLiteral("QLabel, ResultField { font: bold 16px \"%1\"; }").arg(QString::fromLatin1(kFontFamily));

// A result field as the main window has it, and a plain QLabel set up the same way.
template <typename Label> void SetUpField(Label& field, const QString& text)
{
    // Frame, alignment and geometry match for both kinds of widget, so their grabbed images can
    // match pixel for pixel.
    field.setFrameShape(QFrame::Panel);
    field.setFrameShadow(QFrame::Sunken);
    // Only the QLabel instantiation keeps this call, because a discarded if constexpr branch is
    // never instantiated and so ResultField needs no setTextFormat. PlainText stops QLabel from
    // treating the text as rich text.
    if constexpr (std::is_same_v<Label, QLabel>) {
        field.setTextFormat(Qt::PlainText);
    }
    field.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The fitting-text rows are meant to fit this 105 by 24 box at 16 px, and the wide-text test
    // narrows it with resize.
    field.setGeometry(8, 8, 105, 24);
    field.setText(text);
}

QImage picture(QWidget& widget)
{
    // grab paints the widget with its frame, so any shift in glyph placement, size or selection
    // highlight changes the image.
    return widget.grab().toImage();
}

// Every action of the next context menu, with its text and state, as "Копіювати+ Виділити все-".
QString menuOf(QWidget& widget, const QString& trigger)
{
    // Stays empty if no popup is active when the timer fires, and the comparison against the
    // expected menu then fails.
    QString seen;
    // If the field opens its menu modally, sendEvent does not return until the menu closes, and
    // this zero-delay timer runs inside that nested loop once the popup is showing.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        for (QAction* action : menu->actions()) {
            // Each entry is the text, then '+' for enabled or '-' for disabled, then a space, for
            // example "Копіювати+ ".
            seen += action->text() + (action->isEnabled() ? u'+' : u'-') + u' ';
        }
        for (QAction* action : menu->actions()) {
            // Triggering a disabled action does nothing, so a disabled copy entry leaves the
            // clipboard as it was.
            if (action->text() == trigger) {
                action->trigger();
            }
        }
        // Closing the menu ends the nested loop, so sendEvent can return and the collected text
        // can be read.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 10), widget.mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(&widget, &event);
    // trimmed drops the space after the last entry.
    return seen.trimmed();
}

} // namespace

class ResultFieldTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fittingTextLooksAsQLabel_data();
    void fittingTextLooksAsQLabel();
    void wideTextShrinksToLargestFittingSize_data();
    void wideTextShrinksToLargestFittingSize();
    void mouseSelectsAndCtrlCCopies();
    void contextMenuCopiesInUkrainian_data();
    void contextMenuCopiesInUkrainian();
    void newTextDropsSelection();
    void accessibleValueFollowsText();
    void changeEventPerNewValue();

private:
    // Owns field_ through Qt parenting, so deleting the window in cleanup deletes the field as
    // well.
    QWidget* window_ = nullptr;
    ResultField* field_ = nullptr;
};

void ResultFieldTest::init()
{
    window_ = new QWidget;
    window_->setStyleSheet(kSheet);
    window_->resize(240, 80);
    field_ = new ResultField(window_);
    SetUpField(*field_, QString());
    window_->show();
    // Waiting for exposure means the first grab already shows painted content.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void ResultFieldTest::cleanup()
{
    delete window_;
}

void ResultFieldTest::fittingTextLooksAsQLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("314,2") << QStringLiteral("314,2");
    QTest::newRow("-0,0009877") << QStringLiteral("-0,0009877");
    QTest::newRow("1.5915E302") << QStringLiteral("1.5915E302");
}

void ResultFieldTest::fittingTextLooksAsQLabel()
{
    QFETCH(QString, text);
    // Parented to the window so that the style sheet applies to it. The stack object is destroyed
    // at the end of the function and removes itself from the window before cleanup runs.
    QLabel plain(window_);
    SetUpField(plain, text);
    plain.show();
    field_->setText(text);
    const QImage before = picture(*field_);
    QCOMPARE(before, picture(plain));
    // drawnFont equal to font shows that text which fits is never shrunk.
    QCOMPARE(field_->drawnFont(), field_->font());

    // A selection shows, and once it is gone the field looks as it did.
    if (!text.isEmpty()) {
        // Selects from index 1 for two characters, so "314,2" shows "14" as selected.
        field_->setSelection(1, 2);
        QVERIFY(picture(*field_) != before);
        field_->setSelection(0, 0);
        // Clearing the selection must restore the exact earlier image, so no trace of the
        // highlight may remain.
        QCOMPARE(picture(*field_), before);
    }
}

void ResultFieldTest::wideTextShrinksToLargestFittingSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // Each width is too narrow for its text at 16 px, so the field has to pick a smaller size.
    QTest::newRow("angle") << QStringLiteral("-5,73E-156") << 73;
    QTest::newRow("widest angle") << QStringLiteral("-8,88E-308") << 73;
    QTest::newRow("modulus, narrow field") << QStringLiteral("-5,684E-303") << 80;
    QTest::newRow("L, narrow field") << QStringLiteral("-1,5915E-302") << 90;
    QTest::newRow("one character wide") << QStringLiteral("-1E-300") << 12;
}

void ResultFieldTest::wideTextShrinksToLargestFittingSize()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    field_->resize(width, 24);
    field_->setText(text);
    // Together, these checks prove that the drawn size is the largest whole pixel size that fits.
    // For example, if 11 px is drawn, the 11 px advance fits inside textRect and the 12 px advance
    // does not.
    const QFont drawn = field_->drawnFont();
    QCOMPARE(drawn.family(), field_->font().family());
    QCOMPARE(drawn.bold(), field_->font().bold());
    QVERIFY(drawn.pixelSize() < 16);
    const int room = field_->textRect().width();
    // On failure, the message shows the pixel size that was chosen.
    QVERIFY2(QFontMetricsF(drawn).horizontalAdvance(text) <= room, qPrintable(QString::number(drawn.pixelSize())));
    QFont larger = drawn;
    larger.setPixelSize(drawn.pixelSize() + 1);
    QVERIFY(QFontMetricsF(larger).horizontalAdvance(text) > room);

    // The whole text stays selectable: a drag over the field takes all of it.
    QTest::mousePress(field_, Qt::LeftButton, {}, QPoint(1, 12));
    // A drag from x = 1 to width − 2 must select the whole text, so shrunk glyphs must stay inside
    // the range that the field hit-tests.
    QTest::mouseMove(field_, QPoint(width - 2, 12));
    QTest::mouseRelease(field_, Qt::LeftButton, {}, QPoint(width - 2, 12));
    QCOMPARE(field_->selectedText(), text);
}

void ResultFieldTest::mouseSelectsAndCtrlCCopies()
{
    // The line edit holds focus first, so the test can see the field take focus on a double click
    // and give it up when focus moves back.
    auto* edit = new QLineEdit(QStringLiteral("12,5"), window_);
    edit->move(8, 40);
    edit->show();
    edit->setFocus();
    field_->setText(QStringLiteral("314,2"));
    // Clearing the clipboard keeps the later comparisons from passing on something copied earlier.
    QGuiApplication::clipboard()->clear();

    // A double click takes the whole number and the focus, for Ctrl+C.
    QTest::mouseDClick(field_, Qt::LeftButton, {}, QPoint(20, 12));
    QCOMPARE(field_->selectedText(), QStringLiteral("314,2"));
    QVERIFY(field_->hasFocus());
    QTest::keyClick(field_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("314,2"));

    // A drag from the left edge to just after the third character takes "314".
    const QRect r = field_->textRect();
    // The right edge of the span of the first three characters, cut to an int, ends a drag that
    // selects exactly "314".
    const int afterThree = int(field_->spanRect(0, 3).right());
    QTest::mousePress(field_, Qt::LeftButton, {}, QPoint(r.left(), 12));
    QTest::mouseMove(field_, QPoint(afterThree, 12));
    QTest::mouseRelease(field_, Qt::LeftButton, {}, QPoint(afterThree, 12));
    QCOMPARE(field_->selectedText(), QStringLiteral("314"));
    QTest::keyClick(field_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("314"));

    // Tab never lands on the field, and leaving it drops the selection.
    QVERIFY(!(field_->focusPolicy() & Qt::TabFocus));
    edit->setFocus(Qt::TabFocusReason);
    // A focus move with TabFocusReason to another widget must leave the field with no selection.
    QVERIFY(!field_->hasSelectedText());
}

void ResultFieldTest::contextMenuCopiesInUkrainian_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("copied");
    // The expected menu uses the same "text+" or "text-" format that menuOf builds.
    const QString enabled = QStringLiteral("Копіювати+ Виділити все+");
    // With nothing selected, Copy takes the whole text. With 2 and 3 on "6,283E5", the selection
    // covers indices 2 to 4, which is "283".
    QTest::newRow("nothing selected: the whole text") << "6,283E5" << 0 << 0 << enabled << "6,283E5";
    QTest::newRow("a part selected") << "6,283E5" << 2 << 3 << enabled << "283";
    // On an empty field both actions are disabled, so the clipboard keeps the sentinel that the
    // test sets first.
    QTest::newRow("empty field") << "" << 0 << 0 << QStringLiteral("Копіювати- Виділити все-") << "unchanged";
}

void ResultFieldTest::contextMenuCopiesInUkrainian()
{
    QFETCH(QString, text);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, menu);
    QFETCH(QString, copied);
    // The sentinel tells "copied nothing" apart from "copied an empty string".
    QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
    field_->setText(text);
    field_->setSelection(selectFrom, selectLength);
    QCOMPARE(menuOf(*field_, QStringLiteral("Копіювати")), menu);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void ResultFieldTest::newTextDropsSelection()
{
    field_->setText(QStringLiteral("314,2"));
    field_->setSelection(0, 3);
    field_->setText(QStringLiteral("31,42"));
    QVERIFY(!field_->hasSelectedText());
    QCOMPARE(field_->selectedText(), QString());

    // The property a form sets goes the same way.
    field_->setSelection(0, 3);
    // QObject::setProperty returns true only for a declared Q_PROPERTY, so this also shows that
    // "text" is declared and that writing it drops the selection.
    QVERIFY(field_->setProperty("text", QStringLiteral("3,142")));
    QCOMPARE(field_->text(), QStringLiteral("3,142"));
    QVERIFY(!field_->hasSelectedText());
}

namespace {
// These are globals because installUpdateHandler takes a plain function pointer that cannot
// capture test state.
QList<QAccessible::Event> g_events;
QStringList g_values;
void recordEvent(QAccessibleEvent* event)
{
    g_events << event->type();
    if (event->type() == QAccessible::ValueChanged) {
        // Only ValueChanged events carry a value. The cast is valid because Qt gives that type
        // this event class.
        g_values << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    }
}
} // namespace

void ResultFieldTest::accessibleValueFollowsText()
{
    field_->setAccessibleName(QStringLiteral("Xl (Ом)"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field_);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QVERIFY(iface->textInterface());
    field_->setText(QStringLiteral("314,2"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Xl (Ом)"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("314,2"));
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), QStringLiteral("314,2"));
    // Sets selection 0 to run from offset 1 up to offset 3, exclusive, so "314,2" yields "14".
    iface->textInterface()->setSelection(0, 1, 3);
    QCOMPARE(field_->selectedText(), QStringLiteral("14"));
    // clear must empty the value and the character count but keep the accessible name.
    field_->clear();
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Xl (Ом)"));
    QCOMPARE(iface->text(QAccessible::Value), QString());
    QCOMPARE(iface->textInterface()->characterCount(), 0);
}

void ResultFieldTest::changeEventPerNewValue()
{
    // Qt passes events on only while an assistive technology listens:
    // with_accessibility_bus.sh provides one.
    if (qEnvironmentVariableIsSet("VELTRA_EXPECT_ACCESSIBILITY")) {
        // When the environment variable is set, a listener is expected, so waiting up to 5 seconds
        // and then failing replaces the skip.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 5000);
    } else if (!QAccessible::isActive()) {
        QSKIP("no assistive technology is listening");
    }
    QAccessible::installUpdateHandler(recordEvent);
    g_events.clear();
    g_values.clear();
    // The repeated identical text must produce no events. So the two values, "314,2" and then
    // empty, come from the first setText and from clear.
    field_->setText(QStringLiteral("314,2"));
    field_->setText(QStringLiteral("314,2"));
    field_->clear();
    // Removing the handler before the comparisons keeps later events out of the recorded lists.
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(g_values, QStringList({QStringLiteral("314,2"), QString()}));
    QCOMPARE(g_events.count(QAccessible::TextUpdated), 2);
}

VELTRA_TEST_MAIN(ResultFieldTest)
#include "tst_result_field.moc"
