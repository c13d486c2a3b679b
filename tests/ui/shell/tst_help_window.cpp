/*
 * Checks the help window as the user meets it: a fixed-size window with only a close button,
 * eleven lines of read-only help text inside a bevelled panel, and a picture button under the
 * panel. Each test builds its own HelpWindow, shows it only where exposure or focus matters, and
 * finds its widgets by object name through named<> or findChild. It then drives the window with
 * QTest key and mouse events. Hiding it by the button, by close() or by Escape must keep its
 * position, its selection and its text for the next show. Text may be selected and copied with the
 * keyboard but never changed, and a left press only shows a forbidden cursor.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "tests/support/test_main.h"
#include "ui/app/bundled_fonts.h"
#include "ui/shell/help_window.h"

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void windowIsFixedWithCloseButtonOnly();
    void controlsSitWhereDescribed_data();
    void controlsSitWhereDescribed();
    void textBoxLooksAsDescribed();
    void helpTextLineByLine_data();
    void helpTextLineByLine();
    void closingHidesAndShowingRestores();
    void escapeHidesAsClosingDoes();
    void focusGoesToTheTextWithCaretAtStart();
    void keyboardMovesSelectsAndCopiesButNeverEdits();
    void leftPressShowsNoDropAndLeavesTheCaret();
};

// The window is never shown here, so the title, size, flags and icon must already be set by the
// constructor. Equal minimum and maximum sizes leave 562×368 as the only size the user can drag
// the window to.
void TestHelpWindow::windowIsFixedWithCloseButtonOnly()
{
    HelpWindow help;
    QCOMPARE(help.windowTitle(), QStringLiteral("Довідка до програми \"VELTRA-3\""));
    QCOMPARE(help.size(), QSize(562, 368));
    QCOMPARE(help.minimumSize(), help.maximumSize());
    QVERIFY(!help.isVisible());
    const Qt::WindowFlags flags = help.windowFlags();
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // WindowMinMaxButtonsHint combines the minimize and maximize hints, so this check fails if
    // either button is present.
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    QVERIFY(!help.windowIcon().isNull());
}

// Geometry is relative to the parent widget. helpText's rectangle is measured inside textPanel,
// not the window: it is inset 8 pixels from the left, top and bottom, and 562 − 8 − 545 = 9 pixels
// from the right. The 57-pixel button leaves 10 pixels to the right edge and 8 to the bottom.
void TestHelpWindow::controlsSitWhereDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("closeButton") << "closeButton" << QRect(495, 303, 57, 57);
    QTest::newRow("textPanel") << "textPanel" << QRect(0, 0, 562, 297);
    QTest::newRow("helpText in textPanel") << "helpText" << QRect(8, 8, 545, 281);
}

void TestHelpWindow::controlsSitWhereDescribed()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    HelpWindow help;
    // findChild searches recursively, so helpText is found even though its parent is textPanel and
    // not the window.
    auto* control = help.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
}

// The window is shown and exposed first, so the scroll bar range checked at the end comes from the
// text laid out at its real width.
void TestHelpWindow::textBoxLooksAsDescribed()
{
    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->parentWidget(), named<CaptionedPanel>(help, "textPanel"));
    QCOMPARE(named<CaptionedPanel>(help, "textPanel")->bevelOuter(), CaptionedPanel::Raised);
    QCOMPARE(named<CaptionedPanel>(help, "textPanel")->bevelInner(), CaptionedPanel::Lowered);
    QVERIFY(named<CaptionedPanel>(help, "textPanel")->caption().isEmpty());
    QVERIFY(!named<PictureButton>(help, "closeButton")->glyph().isNull());
    // With NoFocus, clicking the close button does not take the focus away from the text.
    QCOMPARE(named<PictureButton>(help, "closeButton")->focusPolicy(), Qt::NoFocus);

    QVERIFY(named<QPlainTextEdit>(help, "helpText")->isReadOnly());
    // The flags must be exactly keyboard selection. Mouse selection and editing are absent, which
    // the mouse and keyboard tests below depend on.
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->textInteractionFlags(), Qt::TextSelectableByKeyboard);
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->font().family(), QString::fromLatin1(kFontFamily));
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->font().pixelSize(), 19);
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->palette().color(QPalette::Text), QColor(128, 0, 0));
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->palette().color(QPalette::Base), QColor(192, 192, 192));
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // The whole text is visible: nothing to scroll to.
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->verticalScrollBar()->maximum(), 0);
}

void TestHelpWindow::helpTextLineByLine_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    const char* const lines[] = {
        "   1. Для перетворення параметрів елементів електричних ",
        " кіл змінного струму необхідно \"ОБОВ'ЯЗКОВО\" вводити ",
        " всі параметри. Тобто параметри індуктивності і ємності. ",
        " Якщо якийсь параметр розраховувати нема потреби, то ",
        " все одно ввести його довільне значення.",
        "   2. При виконанні дій з комплексними числами, також ",
        " необхідно заносити всі значення (активну складову і ",
        " реактивну).",
        "   3. При необхідності отримати інформацію по ",
        " \"комплексному методу\", зверніться до додаткової ",
        " літератури (методичних вказівок чи підручників).",
    };
    // The bound 11 must match the number of strings above and the block count checked in
    // helpTextLineByLine.
    for (int i = 0; i < 11; ++i)
        QTest::addRow("line %d", i + 1) << i << QString::fromUtf8(lines[i]);
}

void TestHelpWindow::helpTextLineByLine()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    HelpWindow help;
    // The count is checked in every row, so an extra or merged paragraph fails even when the
    // compared block happens to match.
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->document()->blockCount(), 11);
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->document()->findBlockByNumber(line).text(), text);
}

void TestHelpWindow::closingHidesAndShowingRestores()
{
    // The window is made on the heap and watched by a QPointer. If closing deleted it, the pointer
    // would turn null and the check after close() would fail.
    QPointer<HelpWindow> help = new HelpWindow;
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // The first show centres the frame on its screen. One pixel of slack allows for halving an odd
    // size.
    const QRect screen = help->screen()->geometry();
    QVERIFY(qAbs(help->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(help->frameGeometry().center().y() - screen.center().y()) <= 1);

    help->move(31, 47);
    // The position is read back instead of assumed to be (31, 47), since the window system may
    // adjust a requested place.
    const QPoint movedTo = help->pos();
    QTest::mouseClick(named<PictureButton>(*help, "closeButton"), Qt::LeftButton);
    QVERIFY(!help->isVisible());

    // The second show must not centre the window again; it must reappear where the user left it.
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->pos(), movedTo);
    QVERIFY(help->close());
    QVERIFY(help);
    QVERIFY(!help->isVisible());
    QCOMPARE(named<QPlainTextEdit>(*help, "helpText")->document()->blockCount(), 11);
    // A top-level window has no parent to delete it, so it is deleted here.
    delete help;
}

void TestHelpWindow::escapeHidesAsClosingDoes()
{
    HelpWindow help;
    help.show();
    // The window must be active so that key clicks reach the focused text.
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    help.move(40, 30);
    const QPoint movedTo = help.pos();
    // The caret starts at 0, so Shift+Down selects the first line and gives a non-empty selection,
    // which must survive hiding and showing.
    QTest::keyClick(named<QPlainTextEdit>(help, "helpText"), Qt::Key_Down, Qt::ShiftModifier);
    const QString selected = named<QPlainTextEdit>(help, "helpText")->textCursor().selectedText();
    QVERIFY(!selected.isEmpty());

    // Escape is sent to the text widget itself and must still hide the whole window.
    QTest::keyClick(named<QPlainTextEdit>(help, "helpText"), Qt::Key_Escape);
    QVERIFY(!help.isVisible());

    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.pos(), movedTo);
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->textCursor().selectedText(), selected);
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->document()->blockCount(), 11);
}

void TestHelpWindow::focusGoesToTheTextWithCaretAtStart()
{
    HelpWindow help;
    help.show();
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QCOMPARE(QApplication::focusWidget(), named<QPlainTextEdit>(help, "helpText"));
    QCOMPARE(named<QPlainTextEdit>(help, "helpText")->textCursor().position(), 0);
    QVERIFY(!named<QPlainTextEdit>(help, "helpText")->textCursor().hasSelection());
}

// The first line begins with three spaces. Three Right presses move the caret from 0 to 3, just
// before "1", and two Shift+Right presses then select "1.".
void TestHelpWindow::keyboardMovesSelectsAndCopiesButNeverEdits()
{
    HelpWindow help;
    help.show();
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    const QString original = named<QPlainTextEdit>(help, "helpText")->toPlainText();
    QPlainTextEdit* memo = named<QPlainTextEdit>(help, "helpText");

    QTest::keyClick(memo, Qt::Key_Right);
    QTest::keyClick(memo, Qt::Key_Right);
    QTest::keyClick(memo, Qt::Key_Right);
    QCOMPARE(memo->textCursor().position(), 3);
    QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("1."));
    QTest::keySequence(memo, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1."));

    // Each of these would change an editable document. Paste and Cut would also replace or remove
    // the selected "1.". All of them must be ignored.
    QTest::keyClicks(memo, QStringLiteral("xyz"));
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keySequence(memo, QKeySequence::Paste);
    QTest::keySequence(memo, QKeySequence::Cut);
    QCOMPARE(memo->toPlainText(), original);
}

// A left press in the text shows a forbidden override cursor and neither moves the caret nor
// selects. Releasing the button removes that cursor.
void TestHelpWindow::leftPressShowsNoDropAndLeavesTheCaret()
{
    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QPlainTextEdit* memo = named<QPlainTextEdit>(help, "helpText");
    QWidget* text = memo->viewport();
    const QPoint middle = text->rect().center();

    QTest::mousePress(text, Qt::LeftButton, {}, middle);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    // Moving 60 pixels right and 20 down before the release is a drag that would select text in an
    // ordinary editor.
    QTest::mouseMove(text, middle + QPoint(60, 20));
    QTest::mouseRelease(text, Qt::LeftButton, {}, middle + QPoint(60, 20));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(memo->textCursor().position(), 0);
    QVERIFY(!memo->textCursor().hasSelection());

    // A double click ends, as on the screen, with the button coming up.
    QTest::mouseDClick(text, Qt::LeftButton, {}, middle);
    // After the double click and its release, no override cursor may linger, and the caret must
    // still be at 0.
    QTest::mouseRelease(text, Qt::LeftButton, {}, middle);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(memo->textCursor().position(), 0);
    QVERIFY(!memo->textCursor().hasSelection());

    // Hiding the window while the button is still down must clear the override cursor as well,
    // since the release never reaches the hidden window.
    QTest::mousePress(text, Qt::LeftButton, {}, middle);
    help.hide();
    QVERIFY(!QGuiApplication::overrideCursor());
}

VELTRA_TEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"
