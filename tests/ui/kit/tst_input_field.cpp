// The input field: the keypad's decimal key, pasting and dropping a text with
// line breaks, and Qt's own texts in Ukrainian.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTranslator>

#include "tests/support/test_main.h"
#include "ui/kit/input_field.h"
#include "ui/kit/qt_translations.h"
#include "ui/kit/regional_settings.h"

namespace {

// The menu the field opens on a right click, while it is open.
QMenu* OpenContextMenu(InputField& edit)
{
    // A keyboard-reason event at local point (5, 5), with the matching global point, asks the
    // field for its menu without moving the mouse pointer.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&edit, &event);
    // The menu is found only if it is still the application's active popup when sendEvent returns;
    // the cast gives null when no popup is open or it is not a QMenu, so callers must check the
    // result.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* PasteAction(QMenu* menu)
{
    // The paste entry is looked up by the object name the standard line-edit menu gives it; a null
    // menu yields a null action, so one check on the action covers both.
    return menu ? menu->findChild<QAction*>(QStringLiteral("edit-paste")) : nullptr;
}

} // namespace

// Qt Test runs init before and cleanup after every test function and every data row, so each row
// gets a new field reading "0" and the regional separator it started with.
class TestInputField : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstLine_data();
    void firstLine();
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
    void dropKeepsTheFirstLine();
    void typedTextIsUnchanged();
    void keypadDecimalKeyTypesTheSeparator_data();
    void keypadDecimalKeyTypesTheSeparator();
    void qtTextsInUkrainian();

private:
    // Created in init and deleted in cleanup, so no text, selection or caret position carries over
    // from one row to the next.
    InputField* edit_ = nullptr;
    // Holds the separator found at init so that cleanup can undo the change the keypad rows make;
    // the initial comma is overwritten before any test reads it.
    char separator_ = ',';
};

void TestInputField::init()
{
    // Read before any test changes it, so cleanup restores the separator the machine had rather
    // than one a row set.
    separator_ = RegionalSettings::Current().DecimalSeparator();
    edit_ = new InputField;
    // The paste rows rely on this "0": their expected texts are "0" followed by the pasted line.
    edit_->setText(QStringLiteral("0"));
    edit_->show();
    edit_->activateWindow();
    // Key clicks reach only a focused widget in an active window, so the test fails here rather
    // than later with keys that went nowhere.
    QVERIFY(QTest::qWaitForWindowActive(edit_));
}

void TestInputField::cleanup()
{
    delete edit_;
    edit_ = nullptr;
    // Restored after the field is gone, so a keypad row that switched the locale's separator
    // cannot affect the next test.
    RegionalSettings::Current().SetDecimalSeparator(separator_);
}

void TestInputField::firstLine_data()
{
    // The rows pin the cut at the first CR or LF, whichever comes first; everything before it is
    // kept verbatim, so "12,5\r\n" loses its CR as well and " 1\t2 " keeps its blanks and tab.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("no break") << "12,5" << "12,5";
    QTest::newRow("trailing LF") << "12,5\n" << "12,5";
    QTest::newRow("trailing CR LF") << "12,5\r\n" << "12,5";
    QTest::newRow("CR alone") << "7\r8" << "7";
    QTest::newRow("two lines") << "1\n2\n3" << "1";
    QTest::newRow("break first") << "\n5" << "";
    QTest::newRow("tab and blanks stay") << " 1\t2 \n" << " 1\t2 ";
    QTest::newRow("empty") << "" << "";
}

void TestInputField::firstLine()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    // FirstLine is called as a static function on the raw text, with no widget involved.
    QCOMPARE(InputField::FirstLine(text), line);
}

void TestInputField::pasteKeepsTheFirstLine_data()
{
    // A "how" ending in " all" means the whole text is selected before pasting, so the paste
    // replaces "0" instead of following it.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    // The field reads "0", the caret after it; "all" selects the text first.
    const QStringList ways = {"Ctrl+V", "Shift+Insert", "context menu"};
    // Five rows for each of the three ways gives fifteen rows, so every way of pasting meets the
    // same texts.
    for (const QString& how : ways) {
        QTest::addRow("%s, line from a terminal", qPrintable(how)) << how << "12,5\n" << "012,5";
        // "3\r\n4\r\n" is cut at its first CR, leaving "3" after the "0": "03".
        QTest::addRow("%s, Windows line end", qPrintable(how)) << how << "3\r\n4\r\n" << "03";
        QTest::addRow("%s, a tab still reaches the parser", qPrintable(how)) << how << "1\t2\n3" << "01\t2";
        // An empty first line inserts nothing, so the field keeps its "0".
        QTest::addRow("%s, nothing before the break", qPrintable(how)) << how << "\n9" << "0";
        // The " all" suffix selects "0" first, so "-7\r" leaves exactly "-7".
        QTest::addRow("%s, over a selection", qPrintable(how)) << how + " all" << "-7\r" << "-7";
    }
}

void TestInputField::pasteKeepsTheFirstLine()
{
    QFETCH(QString, how);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    // The clipboard is filled before the key or menu action, and checked again at the end to prove
    // the field trimmed only what it inserted.
    QGuiApplication::clipboard()->setText(clipboard);
    if (how.endsWith(QStringLiteral(" all"))) {
        edit_->selectAll();
        // Removing the four characters " all" leaves the plain way name that the dispatch below
        // compares.
        how.chop(4);
    } else {
        // end(false) puts the caret after "0" without selecting it, so the pasted line is
        // appended.
        edit_->end(false);
    }
    if (how == QStringLiteral("Ctrl+V")) {
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QStringLiteral("Shift+Insert")) {
        QTest::keyClick(edit_, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        QMenu* menu = OpenContextMenu(*edit_);
        QAction* paste = PasteAction(menu);
        QVERIFY(paste);
        // Triggering the action runs the paste as a click on the menu entry would; the menu is
        // then closed so it does not stay open as a popup.
        paste->trigger();
        menu->close();
    }
    QCOMPARE(edit_->text(), expected);
    // The clipboard itself is left as it was.
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TestInputField::dropKeepsTheFirstLine()
{
    QMimeData data;
    data.setText(QStringLiteral("25\n26"));
    // The drop point is 4 pixels from the right edge at half the height, which lands after the
    // "0"; "25\n26" is then expected to insert only "25".
    QDropEvent drop(QPointF(edit_->width() - 4, edit_->height() / 2), Qt::CopyAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    // Delivered as the drag manager would, without a drag under way.
    static_cast<QObject*>(edit_)->event(&drop);
    // "0" followed by the first line "25" of the dropped text.
    QCOMPARE(edit_->text(), QStringLiteral("025"));
}

// Typed keys are not filtered: a full stop, an exponent, a blank and a letter all stay, and Return
// does not clear or alter the text.
void TestInputField::typedTextIsUnchanged()
{
    // Selecting all first makes the typed text replace "0", so the expected value is exactly what
    // was typed.
    edit_->selectAll();
    QTest::keyClicks(edit_, QStringLiteral("1.5e3 x"));
    QTest::keyClick(edit_, Qt::Key_Return);
    QCOMPARE(edit_->text(), QStringLiteral("1.5e3 x"));
}

void TestInputField::keypadDecimalKeyTypesTheSeparator_data()
{
    // The columns are the regional separator, the key code, the character the keyboard layout
    // sends, the modifiers as an int and the text expected after "1".
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    // KeypadModifier marks the key as coming from the numeric keypad; rows with 0 come from the
    // main keyboard.
    const int keypad = Qt::KeypadModifier;
    // Under a comma locale the keypad's decimal key gives a comma whether the layout sends a full
    // stop or a comma; the full-stop rows mirror this.
    QTest::newRow("comma locale, layout sends a full stop") << ',' << int(Qt::Key_Period) << "." << keypad << "1,";
    QTest::newRow("comma locale, layout sends a comma") << ',' << int(Qt::Key_Comma) << "," << keypad << "1,";
    QTest::newRow("full-stop locale, layout sends a comma") << '.' << int(Qt::Key_Comma) << "," << keypad << "1.";
    QTest::newRow("full-stop locale, layout sends a full stop") << '.' << int(Qt::Key_Period) << "." << keypad
                                                                << "1.";
    // Without the keypad flag the character is typed as sent, so a full stop stays a full stop
    // under a comma locale.
    QTest::newRow("main keyboard full stop stays") << ',' << int(Qt::Key_Period) << "." << 0 << "1.";
    QTest::newRow("main keyboard comma stays") << '.' << int(Qt::Key_Comma) << "," << 0 << "1,";
    // With Num Lock off the same keypad key arrives as Delete with no text; it must delete, not
    // type a separator.
    QTest::newRow("Num Lock off: keypad Delete deletes") << ',' << int(Qt::Key_Delete) << "" << keypad << "";
}

void TestInputField::keypadDecimalKeyTypesTheSeparator()
{
    QFETCH(char, separator);
    QFETCH(int, key);
    QFETCH(QString, sent);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    // Changed per row; cleanup puts the saved separator back.
    RegionalSettings::Current().SetDecimalSeparator(separator);
    edit_->setText(QStringLiteral("1"));
    // setText leaves the caret at the end, so for Delete it is moved before "1", letting Delete
    // remove it and leave "".
    if (key == Qt::Key_Delete) {
        edit_->home(false);
    }
    // sendKeyEvent sends a press and a release carrying the given text, so the key code and the
    // character the layout sends can be set apart.
    QTest::sendKeyEvent(QTest::Click, edit_, Qt::Key(key), sent, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit_->text(), expected);
}

void TestInputField::qtTextsInUkrainian()
{
    // The application object loaded the user's language already where that is Ukrainian.
    const auto removeTranslators = [] {
        // Only translators that are children of the application object are found, removed and
        // deleted; each is removed before it is deleted.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    };
    // With no translators installed the menu shows Qt's untranslated English texts, which the
    // first check compares against.
    removeTranslators();
    QMenu* english = OpenContextMenu(*edit_);
    QVERIFY(PasteAction(english));
    const QString englishPaste = PasteAction(english)->text();
    english->close();

    // Fails the test if the Ukrainian Qt translations could not be loaded at all.
    QVERIFY(LoadQtTranslations(*qApp, QLocale(QLocale::Ukrainian, QLocale::Ukraine)));
    QMenu* ukrainian = OpenContextMenu(*edit_);
    QVERIFY(PasteAction(ukrainian));
    const QString paste = PasteAction(ukrainian)->text();
    ukrainian->close();
    // Removed again so that anything running after this test sees English texts.
    removeTranslators();

    // startsWith allows text after the ampersand-marked "&Paste", such as a shortcut.
    QVERIFY2(englishPaste.startsWith(QStringLiteral("&Paste")), qPrintable(englishPaste));
    // The check asks only for that Cyrillic letter in either case, so it proves the text is
    // translated without fixing the exact wording.
    QVERIFY2(paste.contains(QChar(u'В')) || paste.contains(QChar(u'в')), qPrintable(paste));
}

VELTRA_TEST_MAIN(TestInputField)
#include "tst_input_field.moc"
