// The main window's properties, fonts, pictures and accessible names, and the
// relations its layout needs: texts fit their fields, nothing overlaps, each
// arrow sits between its input and its result. The pixels themselves are
// compared in tst_window_pictures.

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QSet>
#include <QTest>

#include "tests/support/main_window_driver.h"
#include "tests/support/main_window_fixture.h"
#include "ui/app/bundled_fonts.h"
#include "ui/main/main_window.h"
#include "ui/widgets/auto_size_label.h"
#include "ui/widgets/captioned_panel.h"
#include "ui/widgets/clock_label.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/picture_widget.h"
#include "ui/widgets/result_field.h"

namespace {

// One row of a tool: the input it reads, the arrow, the result it gives.
struct Row {
    const char* input;
    // The indicator's name doubles as the data tag of each row in
    // arrowsLieBetweenInputAndResult_data, and the test body finds the arrow again through
    // QTest::currentDataTag().
    const char* indicator;
    const char* result;
};

// Nine rows. The last row starts from bResultPanel, a result panel, so the arrow to
// modulusResultPanel follows a computed value rather than an edit.
const Row kRows[] = {
    {"frequencyEditPanel", "omegaIndicator", "omegaResultPanel"},
    {"inductanceEditPanel", "inductiveReactanceIndicator", "inductiveReactanceResultPanel"},
    {"capacitanceEditPanel", "capacitiveReactanceIndicator", "capacitiveReactanceResultPanel"},
    {"frequency2EditPanel", "omega2Indicator", "omega2ResultPanel"},
    {"inductiveReactanceEditPanel", "inductanceIndicator", "inductanceResultPanel"},
    {"capacitiveReactanceEditPanel", "capacitanceIndicator", "capacitanceResultPanel"},
    {"b1EditPanel", "z1Indicator", "modulus1ResultPanel"},
    {"b2EditPanel", "z2Indicator", "modulus2ResultPanel"},
    {"bResultPanel", "zIndicator", "modulusResultPanel"},
};

// The named controls, the window's own bevel left out: it lies under all of them.
QList<QWidget*> namedControls(QWidget& window)
{
    // findChildren searches recursively, so controls inside group boxes and panels are collected
    // too. Each one is later compared with its own parent, not with the window.
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>())
        if (!child->objectName().isEmpty() && child->objectName() != QStringLiteral("windowFrame"))
            controls << child;
    // Widgets with an empty objectName are left out, so only the controls the layout names are
    // checked.
    return controls;
}

// text is the caption exactly as the panel holds it, leading spaces included. fieldAccessibleName
// is the name the field inside the panel must report.
struct Caption {
    const char* panel;
    const char* text;
    // The second conversion's fields add ", Перетворення 2" so that no two of the 24 names
    // collide. accessibleNames relies on this when it counts distinct names.
    const char* fieldAccessibleName;
};

// The leading spaces are part of each caption, so they count toward the width that
// captionsFitBesideTheirFields measures.
const Caption kCaptions[] = {
    {"frequencyEditPanel", "  F (Гц)", "F (Гц)"},
    {"inductanceEditPanel", "  L (мГн)", "L (мГн)"},
    {"capacitanceEditPanel", "  C (мкФ)", "C (мкФ)"},
    {"omegaResultPanel", "   w (1/с)", "w (1/с)"},
    {"inductiveReactanceResultPanel", "   Xl (Ом)", "Xl (Ом)"},
    {"capacitiveReactanceResultPanel", "   Xc (Ом)", "Xc (Ом)"},
    {"frequency2EditPanel", "  F (Гц)", "F (Гц), Перетворення 2"},
    {"inductiveReactanceEditPanel", "  Xl (Ом)", "Xl (Ом), Перетворення 2"},
    {"capacitiveReactanceEditPanel", "  Xc (Ом)", "Xc (Ом), Перетворення 2"},
    {"omega2ResultPanel", "   w (1/с)", "w (1/с), Перетворення 2"},
    {"inductanceResultPanel", "   L (мГн)", "L (мГн), Перетворення 2"},
    {"capacitanceResultPanel", "  C (мкФ)", "C (мкФ), Перетворення 2"},
    {"a1EditPanel", "  a1", "a1"},
    {"angle1ResultPanel", "  Кут", "Кут Z1"},
    {"a2EditPanel", "  a2", "a2"},
    {"modulus1ResultPanel", "   M1", "M1"},
    {"b2EditPanel", "   jb2", "jb2"},
    {"modulus2ResultPanel", "   M2", "M2"},
    {"b1EditPanel", "   jb1", "jb1"},
    {"angle2ResultPanel", "  Кут", "Кут Z2"},
    {"aResultPanel", "  a", "a"},
    {"bResultPanel", "  jb", "jb"},
    {"modulusResultPanel", "   M", "M"},
    {"angleResultPanel", "  Кут", "Кут Z"},
};

struct Glyph {
    const char* button;
    // The exact pixel size the loaded glyph must have, compared with QSize equality in
    // picturesLoad.
    QSize size;
    const char* accessibleName;
};

// There are eleven picture buttons. Their accessible names are distinct from each other and from
// the caption names, which accessibleNames checks.
const Glyph kGlyphs[] = {
    {"divideButton", {30, 51}, "Частка Z1 : Z2"},
    {"subtractButton", {49, 38}, "Різниця Z1 - Z2"},
    {"addButton", {50, 50}, "Сума Z1 + Z2"},
    {"multiplyButton", {42, 42}, "Добуток Z1 * Z2"},
    {"calculateConversion1Button", {47, 45}, "Обчислити перетворення 1"},
    {"calculateConversion2Button", {47, 45}, "Обчислити перетворення 2"},
    {"resetConversion1Button", {32, 32}, "Скинути перетворення 1"},
    {"resetConversion2Button", {32, 32}, "Скинути перетворення 2"},
    {"exitButton", {34, 33}, "Вихід"},
    {"resetComplexButton", {32, 32}, "Скинути дії над комплексними числами"},
    {"helpButton", {32, 32}, "Довідка"},
};

} // namespace

// Every slot works on window_, the main window that MainWindowFixture provides.
class TestMainWindowLayout : public MainWindowFixture {
    Q_OBJECT
private slots:
    void window();
    void controlsLieInsideTheirParents();
    void siblingsDoNotOverlap();
    void arrowsLieBetweenInputAndResult_data();
    void arrowsLieBetweenInputAndResult();
    void stackingPutsGroupBoxesAboveBevel();
    void captionsAndTexts();
    void fonts();
    void framesAndColours();
    void picturesLoad();
    void accessibleNames();
    void captionsFitBesideTheirFields();
    void widestResultsFit_data();
    void widestResultsFit();
    void labelsAndClockStayClearOfNeighbours();

private:
};

void TestMainWindowLayout::window()
{
    QCOMPARE(window_->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window_->windowTitle(),
             QStringLiteral("Кафедра Зарвоні (Програма для розрахунку електричних кіл змінного струму)"));
    // Size, minimum and maximum all equal 789x541, so the window cannot be resized. Without a
    // maximize hint it cannot be maximized either.
    QCOMPARE(window_->size(), QSize(789, 541));
    QCOMPARE(window_->minimumSize(), QSize(789, 541));
    QCOMPARE(window_->maximumSize(), QSize(789, 541));
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Checks that the icon yields a real 32x32 pixmap, not just that some icon object is set.
    QVERIFY(!window_->windowIcon().pixmap(32, 32).isNull());
    // The bevel frame fills the whole client rectangle. That is why namedControls drops it: every
    // control overlaps it by design.
    QCOMPARE(named<QFrame>(*window_, "windowFrame")->geometry(), window_->rect());
}

void TestMainWindowLayout::controlsLieInsideTheirParents()
{
    for (const QWidget* control : namedControls(*window_)) {
        // geometry() is in the parent's coordinates and rect() starts at 0,0, so containment means
        // the control is not clipped by its parent.
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
}

void TestMainWindowLayout::siblingsDoNotOverlap()
{
    QList<QWidget*> controls = namedControls(*window_);
    // The clock's width follows the user's date and time forms; the Ukrainian ones are checked
    // in labelsAndClockStayClearOfNeighbours.
    controls.removeIf([](const QWidget* control) { return control->objectName() == QStringLiteral("clock"); });
    // Each unordered pair is visited twice. Only siblings are compared, because geometries of
    // different parents are not in one coordinate system.
    for (const QWidget* a : controls) {
        for (const QWidget* b : controls) {
            if (a != b && a->parentWidget() == b->parentWidget()) {
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + u' ' + b->objectName()));
            }
        }
    }
}

void TestMainWindowLayout::arrowsLieBetweenInputAndResult_data()
{
    // The data tag (the indicator's name) is the third column, so only input and result are stored
    // as columns.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    for (const Row& row : kRows) {
        QTest::newRow(row.indicator) << QString::fromLatin1(row.input) << QString::fromLatin1(row.result);
    }
}

void TestMainWindowLayout::arrowsLieBetweenInputAndResult()
{
    QFETCH(QString, input);
    QFETCH(QString, result);
    const QRect from = window_->findChild<QWidget*>(input)->geometry();
    // currentDataTag returns the row name given to QTest::newRow, which is the indicator's object
    // name.
    const QRect arrow = window_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()))->geometry();
    const QRect to = window_->findChild<QWidget*>(result)->geometry();
    // QRect::right() is left + width - 1, so the strict comparison demands at least one free pixel
    // between the input and the arrow.
    QVERIFY(from.right() < arrow.left());
    QVERIFY(arrow.right() < to.left());
    // All three centred on one line.
    QCOMPARE(2 * arrow.y() + arrow.height(), 2 * from.y() + from.height());
    QCOMPARE(2 * to.y() + to.height(), 2 * from.y() + from.height());
}

void TestMainWindowLayout::stackingPutsGroupBoxesAboveBevel()
{
    // Earlier controls lie beneath later ones; the group boxes come last.
    const QObjectList& children = window_->children();
    // children() lists direct children in creation order, which is also their stacking order,
    // later ones painted on top.
    const auto indexOf = [&](const char* name) { return children.indexOf(window_->findChild<QObject*>(name)); };
    QVERIFY(indexOf("windowFrame") < indexOf("divideButton"));
    // The clock comes before the group boxes, so it lies beneath them.
    QVERIFY(indexOf("clock") < indexOf("conversion1Group"));
    QVERIFY(indexOf("conversion1Group") < indexOf("conversion2Group"));
    QVERIFY(indexOf("conversion2Group") < indexOf("complexGroup"));
}

void TestMainWindowLayout::captionsAndTexts()
{
    QCOMPARE(named<QGroupBox>(*window_, "conversion1Group")->title(), QStringLiteral(" Перетворення 1: "));
    QCOMPARE(named<QGroupBox>(*window_, "conversion2Group")->title(), QStringLiteral(" Перетворення 2 : "));
    QCOMPARE(named<QGroupBox>(*window_, "complexGroup")->title(), QStringLiteral(" Дії над комплексними числами : "));
    // Each caption is compared as UTF-8 text, so its Cyrillic units and leading spaces must match
    // exactly.
    for (const Caption& c : kCaptions) {
        const auto* panel = window_->findChild<CaptionedPanel*>(c.panel);
        QVERIFY2(panel, c.panel);
        QCOMPARE(panel->caption(), QString::fromUtf8(c.text));
    }
    QCOMPARE(named<AutoSizeLabel>(*window_, "z1Label")->text(), QStringLiteral("Z1 = a1 + jb1 ="));
    QCOMPARE(named<AutoSizeLabel>(*window_, "z2Label")->text(), QStringLiteral("Z2 = a2 + jb2 ="));
    QCOMPARE(named<AutoSizeLabel>(*window_, "operationLabel")->text(), QStringLiteral("Z  = Z1 +  Z2 ="));
    // The clock ticks every 1000 ms, and it already shows text before its first tick.
    QCOMPARE(named<ClockLabel>(*window_, "clock")->interval(), 1000);
    QVERIFY(!named<ClockLabel>(*window_, "clock")->text().isEmpty());
}

void TestMainWindowLayout::fonts()
{
    // kFontFamily names the bundled face that every text control must use.
    const QString design = QString::fromLatin1(kFontFamily);
    const auto check = [&](const QWidget* w, int pixels, bool bold) {
        const QFont f = w->font();
        QVERIFY2(f.family() == design, qPrintable(w->objectName() + u' ' + f.family()));
        QVERIFY2(f.pixelSize() == pixels, qPrintable(w->objectName()));
        QVERIFY2(f.bold() == bold, qPrintable(w->objectName()));
        // Widths that do not depend on the machine's hinting settings.
        QVERIFY2(f.hintingPreference() == QFont::PreferVerticalHinting, qPrintable(w->objectName()));
        // The face really drawn has the Cyrillic letters of the captions.
        QVERIFY2(QFontMetrics(f).inFontUcs4(U'Ї'), qPrintable(QFontInfo(f).family()));
    };
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
        check(edit, 16, true);
    }
    // Result fields are not QLineEdits, so they are reached by name through kResultNames.
    for (const QString& name : kResultNames) {
        check(window_->findChild<ResultField*>(name), 16, true);
    }
    for (QGroupBox* group : window_->findChildren<QGroupBox*>()) {
        check(group, 13, false);
    }
    for (CaptionedPanel* panel : window_->findChildren<CaptionedPanel*>()) {
        // "   Xc (Ом)" is one pixel smaller: at 13 pixels its ")" would run under its field.
        check(panel, panel == named<CaptionedPanel>(*window_, "capacitiveReactanceResultPanel") ? 12 : 13, false);
    }
    for (AutoSizeLabel* label : window_->findChildren<AutoSizeLabel*>()) {
        check(label, 16, false);
    }
    // The clock is the only control at 24 pixels.
    check(named<ClockLabel>(*window_, "clock"), 24, false);
}

void TestMainWindowLayout::framesAndColours()
{
    for (const QString& name : kResultNames) {
        const auto* field = window_->findChild<ResultField*>(name);
        QCOMPARE(field->frameShape(), QFrame::Panel);
        QCOMPARE(field->frameShadow(), QFrame::Sunken);
        // Results start empty until a calculation fills them.
        QVERIFY(field->text().isEmpty());
        QVERIFY(field->alignment() & Qt::AlignLeft);
        // A click gives it the focus, for Ctrl+C; Tab never does.
        QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
    }
    for (const QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
        QVERIFY(edit->hasFrame());
        QCOMPARE(edit->cursor().shape(), Qt::PointingHandCursor);
        // 32767 is QLineEdit's default maxLength, so no edit sets a limit of its own.
        QCOMPARE(edit->maxLength(), 32767);
        // Every edit starts with the text "0".
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }
    for (const PictureButton* button : window_->findChildren<PictureButton*>()) {
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->toolTip().isEmpty());
    }
    // The clock: cyan on the button face, opaque.
    const QImage clock = named<ClockLabel>(*window_, "clock")->grab().toImage();
    QCOMPARE(named<ClockLabel>(*window_, "clock")->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    QCOMPARE(clock.pixelColor(clock.width() - 1, clock.height() - 1), window_->palette().color(QPalette::Button));
}

void TestMainWindowLayout::picturesLoad()
{
    for (const Glyph& g : kGlyphs) {
        const auto* button = window_->findChild<PictureButton*>(g.button);
        QVERIFY2(button, g.button);
        QVERIFY2(!button->glyph().isNull(), g.button);
        QCOMPARE(button->glyph().size(), g.size);
    }
    for (const QString& name : kIndicatorNames) {
        const auto* image = window_->findChild<PictureWidget*>(name);
        QVERIFY(!image->picture().isNull());
        // Every indicator picture is 40x33 and starts hidden.
        QCOMPARE(image->picture().size(), QSize(40, 33));
        QVERIFY(image->isHidden());
    }
}

void TestMainWindowLayout::accessibleNames()
{
    QSet<QString> names;
    for (const Caption& c : kCaptions) {
        const auto* panel = window_->findChild<CaptionedPanel*>(c.panel);
        // Takes the panel's first QWidget descendant as its field. The test depends on the field
        // being that descendant.
        const auto* field = panel->findChild<QWidget*>();
        QVERIFY(field);
        QCOMPARE(field->accessibleName(), QString::fromUtf8(c.fieldAccessibleName));
        names << field->accessibleName();
    }
    for (const Glyph& g : kGlyphs) {
        const auto* button = window_->findChild<PictureButton*>(g.button);
        QCOMPARE(button->accessibleName(), QString::fromUtf8(g.accessibleName));
        names << button->accessibleName();
    }
    // The set drops duplicates, so a size of 24 + 11 = 35 shows that every caption and button name
    // is unique.
    QCOMPARE(names.size(), int(std::size(kCaptions) + std::size(kGlyphs)));
}

void TestMainWindowLayout::captionsFitBesideTheirFields()
{
    for (const Caption& c : kCaptions) {
        const auto* panel = window_->findChild<CaptionedPanel*>(c.panel);
        const auto* field = panel->findChild<QWidget*>();
        // The caption is measured from one pixel inside the panel. Its end must lie left of the
        // field's x, with at least one pixel between them.
        const int captionEnd = 1 + QFontMetrics(panel->font()).horizontalAdvance(panel->caption());
        QVERIFY2(captionEnd < field->x(), c.panel);
    }
    for (const QGroupBox* group : window_->findChildren<QGroupBox*>()) {
        // 16 pixels are kept back from the group's width for the frame and the title's margins.
        QVERIFY(QFontMetrics(group->font()).horizontalAdvance(group->title()) < group->width() - 16);
    }
}

void TestMainWindowLayout::widestResultsFit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // Comma-separated texts of 10 or 11 characters, including a three-digit exponent and a
    // negative value, for the 4-digit fields.
    const char* const wide[] = {"-1,759E308", "1,5915E302", "-0,0009877", "-8,888E-308"};
    for (const char* field :
         {"omegaResult", "inductiveReactanceResult", "capacitiveReactanceResult", "omega2Result", "inductanceResult",
          "capacitanceResult", "modulus1Result", "modulus2Result", "modulusResult", "aResult", "bResult"}) {
        for (const char* text : wide) {
            QTest::addRow("%s %s", field, text) << QString::fromLatin1(field) << QString::fromLatin1(text);
        }
    }
    // The angle fields get their own widest texts, with three significant digits.
    for (const char* field : {"angle1Result", "angle2Result", "angleResult"}) {
        for (const char* text : {"-89,9", "-0,0573", "1,23E-5"}) {
            QTest::addRow("%s %s", field, text) << QString::fromLatin1(field) << QString::fromLatin1(text);
        }
    }
}

void TestMainWindowLayout::widestResultsFit()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    auto* label = window_->findChild<ResultField*>(field);
    // The text is set on the field as well, but the check measures it with the field's font
    // against the contents width.
    label->setText(text);
    QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px of %2")
                            .arg(QFontMetrics(label->font()).horizontalAdvance(text))
                            .arg(label->contentsRect().width())));
}

void TestMainWindowLayout::labelsAndClockStayClearOfNeighbours()
{
    // Each of the four operation captions must leave operationLabel at x 24, ending left of
    // aResultPanel.
    for (const char* caption : {"Z  = Z1 +  Z2 =", "Z  = Z1 -  Z2 =", "Z  = Z1 *  Z2 =", "Z  = Z1 :  Z2 ="}) {
        named<AutoSizeLabel>(*window_, "operationLabel")->setText(QString::fromLatin1(caption));
        QCOMPARE(named<AutoSizeLabel>(*window_, "operationLabel")->x(), 24);
        QVERIFY(named<AutoSizeLabel>(*window_, "operationLabel")->geometry().right()
                < named<CaptionedPanel>(*window_, "aResultPanel")->x());
    }
    QVERIFY(named<AutoSizeLabel>(*window_, "z1Label")->geometry().right()
            < named<CaptionedPanel>(*window_, "a1EditPanel")->x());
    QVERIFY(named<AutoSizeLabel>(*window_, "z2Label")->geometry().right()
            < named<CaptionedPanel>(*window_, "a2EditPanel")->x());

    // A long date and time in the Ukrainian forms.
    ClockForms forms;
    // Two-digit day and month and a four-digit year give the longest date this picture allows.
    forms.shortDatePicture = QStringLiteral("dd.mm.yyyy");
    forms.dateSeparator = QStringLiteral(".");
    forms.leadingZeroHour = true;
    forms.twelveHour = false;
    ClockLabel* clock = named<ClockLabel>(*window_, "clock");
    clock->setClockForms(forms);
    // A fixed time makes the text predictable, with wide digits and the latest hour and minute,
    // instead of depending on the clock of the test machine.
    clock->setTimeSource([] { return QDateTime(QDate(2001, 12, 28), QTime(23, 58, 58)); });
    clock->refresh();
    QCOMPARE(clock->text(), QStringLiteral("28.12.2001 23:58:58"));
    QCOMPARE(clock->x(), 424);
    QVERIFY(clock->geometry().right() < named<PictureButton>(*window_, "helpButton")->x());
    // 541 is the window's fixed height, so the clock stays fully on screen.
    QVERIFY(clock->geometry().bottom() < 541);
}

VELTRA_TEST_MAIN(TestMainWindowLayout)
#include "tst_main_window_layout.moc"
