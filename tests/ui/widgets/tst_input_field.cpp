// The input field: the keypad's decimal key, pasting and dropping a text with
// line breaks, its context menu against the one Qt makes for a QLineEdit, and
// Qt's own texts in Ukrainian.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "tests/support/test_main.h"
#include "ui/app/qt_translations.h"
#include "ui/app/regional_settings.h"
#include "ui/widgets/input_field.h"

namespace {

// The menu the field opens on a right click, while it is open.
QMenu* openContextMenu(InputField& edit)
{
    // sendEvent returns before the menu is looked up, so the menu has to be still open as the
    // active popup; qobject_cast yields null when none is.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&edit, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* pasteAction(QMenu* menu)
{
    // Looks the paste action up by its object name; it returns null if no menu opened.
    return menu ? menu->findChild<QAction*>(QStringLiteral("edit-paste")) : nullptr;
}

// Qt's translations, also those the application object loaded for a Ukrainian user.
void removeTranslators()
{
    // Only translators that are children of the application object are found. Each one is removed
    // before it is deleted, so none is left installed once freed.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The field reads `text` and then `typed` as typed (so undoable), perhaps
// undone again, and `length` characters from `from` are selected.
void setUp(InputField& field, const QString& text, const QString& typed, bool undone, int from, int length)
{
    // setText drops the undo history, so only the keystrokes that follow can be undone or redone.
    field.setText(text);
    QTest::keyClicks(&field, typed);
    if (undone) {
        field.undo();
    }
    // With no selection the caret stays at the end, where the typing left it.
    if (length > 0) {
        field.setSelection(from, length);
    }
}

// A menu as its user meets it: each item's caption with its key, whether it
// can be chosen, and its icon's theme name.
QStringList menuItems(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions()) {
        const QString state = action->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
        items << (action->isSeparator()
                      ? QStringLiteral("----")
                      : QStringLiteral("%1 [%2] %3").arg(action->text(), state, action->icon().name()));
    }
    return items;
}

// What the field reads after the action, a typed digit, two undos and a redo.
QStringList trace(InputField& field, QAction& action)
{
    QStringList steps;
    // Each step records the text, the selection, the caret position and the clipboard, so cut and
    // copy show up too.
    const auto note = [&] {
        steps << QStringLiteral("%1 [%2] caret %3, clipboard %4")
                     .arg(field.text(), field.selectedText(), QString::number(field.cursorPosition()),
                          QGuiApplication::clipboard()->text());
    };
    // Typing a digit and then undoing twice and redoing once shows what the action left on the
    // undo stack, not just its visible result.
    action.trigger();
    note();
    QTest::keyClicks(&field, QStringLiteral("9"));
    note();
    field.undo();
    note();
    field.undo();
    note();
    field.redo();
    note();
    return steps;
}

} // namespace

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
    void menuIsQtsOwn_data();
    void menuIsQtsOwn();
    void actionsDoWhatQtsDo_data();
    void actionsDoWhatQtsDo();
    void qtTextsInUkrainian();

private:
    // A new field is made by init and deleted by cleanup for every row.
    InputField* edit_ = nullptr;
    // The global decimal separator, saved by init and put back by cleanup, because the keypad rows
    // change it.
    char separator_ = ',';
};

void TestInputField::init()
{
    separator_ = RegionalSettings::current().decimalSeparator();
    edit_ = new InputField;
    edit_->setText(QStringLiteral("0"));
    // Keys and pastes must reach an active window; the test fails if the window never becomes
    // active.
    edit_->show();
    edit_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(edit_));
}

void TestInputField::cleanup()
{
    delete edit_;
    edit_ = nullptr;
    RegionalSettings::current().setDecimalSeparator(separator_);
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestInputField::firstLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    // A line ends at the first CR or LF, and a CR alone counts as a break.
    QTest::newRow("no break") << "12,5" << "12,5";
    QTest::newRow("trailing LF") << "12,5\n" << "12,5";
    QTest::newRow("trailing CR LF") << "12,5\r\n" << "12,5";
    QTest::newRow("CR alone") << "7\r8" << "7";
    QTest::newRow("two lines") << "1\n2\n3" << "1";
    QTest::newRow("break first") << "\n5" << "";
    // Only the line break is cut: blanks and tabs are kept.
    QTest::newRow("tab and blanks stay") << " 1\t2 \n" << " 1\t2 ";
    QTest::newRow("empty") << "" << "";
}
// clang-format on

void TestInputField::firstLine()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(InputField::firstLine(text), line);
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestInputField::pasteKeepsTheFirstLine_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    // The field reads "0", the caret after it; "all" selects the text first.
    const QStringList ways = {"Ctrl+V", "Shift+Insert", "context menu"};
    for (const QString& how : ways) {
        // With "0" in the field and the caret after it, pasting "12,5\n" gives "012,5".
        QTest::addRow("%s, line from a terminal", qPrintable(how)) << how << "12,5\n" << "012,5";
        QTest::addRow("%s, Windows line end", qPrintable(how)) << how << "3\r\n4\r\n" << "03";
        QTest::addRow("%s, a tab still reaches the parser", qPrintable(how)) << how << "1\t2\n3" << "01\t2";
        // Only an empty line is pasted, so the field keeps "0".
        QTest::addRow("%s, nothing before the break", qPrintable(how)) << how << "\n9" << "0";
        // The " all" suffix makes the test select the whole field before pasting, so the pasted
        // "-7" replaces the "0".
        QTest::addRow("%s, over a selection", qPrintable(how)) << how + " all" << "-7\r" << "-7";
    }
}
// clang-format on

void TestInputField::pasteKeepsTheFirstLine()
{
    QFETCH(QString, how);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QGuiApplication::clipboard()->setText(clipboard);
    if (how.endsWith(QStringLiteral(" all"))) {
        edit_->selectAll();
        // Removes " all", four characters, to leave the plain way of pasting.
        how.chop(4);
    } else {
        // end(false) moves the caret to the end without selecting.
        edit_->end(false);
    }
    if (how == QStringLiteral("Ctrl+V")) {
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QStringLiteral("Shift+Insert")) {
        QTest::keyClick(edit_, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        QMenu* menu = openContextMenu(*edit_);
        QAction* paste = pasteAction(menu);
        QVERIFY(paste);
        paste->trigger();
        // The menu is closed here so it does not stay open into the next row.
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
    // The drop point is 4 px inside the right edge, after the "0". It goes through QObject's
    // public, virtual event(), so the field's own handler receives it.
    QDropEvent drop(QPointF(edit_->width() - 4, edit_->height() / 2), Qt::CopyAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    // Delivered as the drag manager would, without a drag under way.
    static_cast<QObject*>(edit_)->event(&drop);
    // Only "25", the first line of "25\n26", is inserted after the "0".
    QCOMPARE(edit_->text(), QStringLiteral("025"));
}

void TestInputField::typedTextIsUnchanged()
{
    edit_->selectAll();
    // Typed text is not cut or changed: the full stop, the exponent and the letter all stay, and
    // Return changes nothing.
    QTest::keyClicks(edit_, QStringLiteral("1.5e3 x"));
    QTest::keyClick(edit_, Qt::Key_Return);
    QCOMPARE(edit_->text(), QStringLiteral("1.5e3 x"));
}

void TestInputField::keypadDecimalKeyTypesTheSeparator_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("key");
    // The text the key event carries, which is what the keyboard layout would send.
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    const int keypad = Qt::KeypadModifier;
    // With the keypad modifier, either a full stop or a comma types the regional separator.
    // Without the modifier, the key types what it sends.
    QTest::newRow("comma locale, layout sends a full stop") << ',' << int(Qt::Key_Period) << "." << keypad << "1,";
    QTest::newRow("comma locale, layout sends a comma") << ',' << int(Qt::Key_Comma) << "," << keypad << "1,";
    QTest::newRow("full-stop locale, layout sends a comma") << '.' << int(Qt::Key_Comma) << "," << keypad << "1.";
    QTest::newRow("full-stop locale, layout sends a full stop") << '.' << int(Qt::Key_Period) << "." << keypad << "1.";
    QTest::newRow("main keyboard full stop stays") << ',' << int(Qt::Key_Period) << "." << 0 << "1.";
    QTest::newRow("main keyboard comma stays") << '.' << int(Qt::Key_Comma) << "," << 0 << "1,";
    // With Num Lock off the key arrives as Delete with no text. With the caret before "1", it
    // deletes the "1".
    QTest::newRow("Num Lock off: keypad Delete deletes") << ',' << int(Qt::Key_Delete) << "" << keypad << "";
}

void TestInputField::keypadDecimalKeyTypesTheSeparator()
{
    QFETCH(char, separator);
    QFETCH(int, key);
    QFETCH(QString, sent);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    // This changes the global setting, which cleanup restores.
    RegionalSettings::current().setDecimalSeparator(separator);
    edit_->setText(QStringLiteral("1"));
    if (key == Qt::Key_Delete) {
        edit_->home(false);
    }
    QTest::sendKeyEvent(QTest::Click, edit_, Qt::Key(key), sent, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit_->text(), expected);
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestInputField::menuIsQtsOwn_data()
{
    QTest::addColumn<bool>("ukrainian");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("keysShown");
    // Every row runs twice, first in English and then with Qt's Ukrainian translations.
    for (const bool ukrainian : {false, true}) {
        // The row helper returns the row so the remaining columns can be appended, with the
        // language already in the first column.
        const auto row = [ukrainian](const char* state) -> QTestData& {
            return QTest::addRow("%s, %s", ukrainian ? "Ukrainian" : "English", state) << ukrainian;
        };
        // text, typed, undone, from, length, read-only, clipboard, keys shown
        row("empty, clipboard empty") << "" << "" << false << 0 << 0 << false << "" << true;
        row("empty, text on the clipboard") << "" << "" << false << 0 << 0 << false << "7" << true;
        row("caret in the text") << "12,5" << "" << false << 0 << 0 << false << "7" << true;
        row("part selected, clipboard empty") << "12,5" << "" << false << 1 << 2 << false << "" << true;
        row("all selected") << "12,5" << "" << false << 0 << 4 << false << "7" << true;
        row("typed, so undo") << "12" << ",5" << false << 0 << 0 << false << "7" << true;
        row("typed and undone, so redo") << "12" << ",5" << true << 0 << 0 << false << "7" << true;
        row("read-only") << "12,5" << "" << false << 0 << 0 << true << "7" << true;
        row("read-only, part selected") << "12,5" << "" << false << 1 << 2 << true << "7" << true;
        row("keys hidden") << "12" << ",5" << false << 1 << 2 << false << "7" << false;
    }
}
// clang-format on

void TestInputField::menuIsQtsOwn()
{
    QFETCH(bool, ukrainian);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(bool, undone);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(bool, readOnly);
    QFETCH(QString, clipboard);
    QFETCH(bool, keysShown);
    const bool keysHidden = QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    // The guard removes translators and restores the attribute on any exit from the function,
    // including when a QVERIFY fails.
    const auto restore = qScopeGuard([keysHidden] {
        removeTranslators();
        QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, keysHidden);
    });
    removeTranslators();
    if (ukrainian) {
        QVERIFY(loadQtTranslations(*qApp, QLocale(QLocale::Ukrainian, QLocale::Ukraine)));
        // A caption that is still English would mean the translation did not load, and the
        // Ukrainian rows would then compare English with English.
        QVERIFY(QLineEdit::tr("&Paste") != QStringLiteral("&Paste"));
    }
    // The attribute is the reverse of keysShown: when set, the keys are hidden.
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, !keysShown);
    QGuiApplication::clipboard()->setText(clipboard);
    setUp(*edit_, text, typed, undone, from, length);
    edit_->setReadOnly(readOnly);

    // Qt's own menu is built from the same field state before the field's menu opens; the
    // unique_ptr deletes it at the end.
    const std::unique_ptr<QMenu> qts(edit_->createStandardContextMenu());
    QMenu* ours = openContextMenu(*edit_);
    QVERIFY(ours);
    // The name and the items are read before the menu is closed.
    const QString name = ours->objectName();
    const QStringList items = menuItems(*ours);
    ours->close();
    QCOMPARE(name, qts->objectName());
    QCOMPARE(items, menuItems(*qts));
}

void TestInputField::actionsDoWhatQtsDo_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::newRow("undo") << "edit-undo" << false << 0 << 0;
    // Redo needs the typed ",5" undone first.
    QTest::newRow("redo") << "edit-redo" << true << 0 << 0;
    // Selecting 2 characters from index 1 of "12,5" gives "2,", the text that cut, copy and delete
    // work on.
    QTest::newRow("cut") << "edit-cut" << false << 1 << 2;
    QTest::newRow("copy") << "edit-copy" << false << 1 << 2;
    QTest::newRow("delete in the middle") << "edit-delete" << false << 1 << 2;
    QTest::newRow("delete from the start") << "edit-delete" << false << 0 << 2;
    QTest::newRow("delete everything") << "edit-delete" << false << 0 << 4;
    QTest::newRow("select all") << "select-all" << false << 0 << 0;
}

void TestInputField::actionsDoWhatQtsDo()
{
    QFETCH(QString, action);
    QFETCH(bool, undone);
    QFETCH(int, from);
    QFETCH(int, length);
    // The field reads "12,5", the ",5" typed.
    const auto prepare = [&] {
        setUp(*edit_, QStringLiteral("12"), QStringLiteral(",5"), undone, from, length);
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    };

    prepare();
    QMenu* ours = openContextMenu(*edit_);
    QVERIFY(ours);
    QAction* mine = ours->findChild<QAction*>(action);
    QVERIFY(mine);
    // Both menus hold the same items (menuIsQtsOwn), so Qt's action sits at the same place.
    const qsizetype at = ours->actions().indexOf(mine);
    // The trace runs while the menu is open, and the menu is closed afterwards.
    const QStringList steps = trace(*edit_, *mine);
    ours->close();

    prepare();
    const std::unique_ptr<QMenu> qts(edit_->createStandardContextMenu());
    // value() gives null if the index is out of range, and QVERIFY catches that.
    QAction* theirs = qts->actions().value(at);
    QVERIFY(theirs);
    // Both actions must leave the same five snapshots.
    QCOMPARE(steps, trace(*edit_, *theirs));
}

void TestInputField::qtTextsInUkrainian()
{
    // The application object loaded the user's language already where that is Ukrainian.
    removeTranslators();
    // With the translators removed, the menu comes up in English.
    QMenu* english = openContextMenu(*edit_);
    QVERIFY(pasteAction(english));
    const QString englishPaste = pasteAction(english)->text();
    english->close();

    QVERIFY(loadQtTranslations(*qApp, QLocale(QLocale::Ukrainian, QLocale::Ukraine)));
    QMenu* ukrainian = openContextMenu(*edit_);
    QVERIFY(pasteAction(ukrainian));
    const QString paste = pasteAction(ukrainian)->text();
    ukrainian->close();
    // The translators are removed again so later tests see English captions.
    removeTranslators();

    QVERIFY2(englishPaste.startsWith(QStringLiteral("&Paste")), qPrintable(englishPaste));
    // A Cyrillic В or в in the caption shows that the translation took effect.
    QVERIFY2(paste.contains(QChar(u'В')) || paste.contains(QChar(u'в')), qPrintable(paste));
}

VELTRA_TEST_MAIN(TestInputField)
#include "tst_input_field.moc"
