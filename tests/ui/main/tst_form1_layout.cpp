// The main window as data: every control's place, the window's properties,
// fonts, pictures, accessible names, and that the texts fit their fields.

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include "tests/support/form_fixture.h"
#include "ui/kit/bundled_fonts.h"
#include "ui/kit/clock_label.h"
#include "ui/kit/picture_widget.h"
#include "ui/kit/auto_size_label.h"
#include "ui/kit/captioned_panel.h"
#include "ui/kit/picture_button.h"
#include "ui/main/main_window.h"

namespace {

// One row per named control: its object name, the object name of its direct parent, and its
// expected position in that parent's coordinates. Each row becomes one data row of
// everyControlInPlace.
struct Place {
    const char* name;
    const char* parent;
    int x, y, w, h; // w and h of -1: the control sizes itself to its text
};

// The window test requires this table to have as many rows as the window has named descendants, so
// a control added without a row fails there. Positions nest: Edit1 at (64, 6) lies inside Panel1,
// which lies at (8, 16) inside GroupBox1. Rows with a size of -1 have only their position checked.
const Place kPlaces[] = {
    {"Bevel2", "MainWindow", 0, 0, 789, 541},
    {"SpeedButton1", "MainWindow", 224, 480, 57, 57},
    {"SpeedButton2", "MainWindow", 80, 480, 57, 57},
    {"SpeedButton3", "MainWindow", 8, 480, 57, 57},
    {"SpeedButton4", "MainWindow", 152, 480, 57, 57},
    {"SpeedButton5", "MainWindow", 32, 192, 57, 57},
    {"SpeedButton6", "MainWindow", 424, 192, 57, 57},
    {"SpeedButton7", "MainWindow", 144, 192, 57, 57},
    {"SpeedButton8", "MainWindow", 544, 192, 57, 57},
    {"SpeedButton9", "MainWindow", 728, 480, 57, 57},
    {"SpeedButton10", "MainWindow", 328, 480, 57, 57},
    {"SpeedButton11", "MainWindow", 664, 480, 57, 57},
    {"abcClockLabel1", "MainWindow", 424, 496, -1, -1},
    {"GroupBox1", "MainWindow", 8, 16, 385, 169},
    {"GroupBox2", "MainWindow", 400, 16, 385, 169},
    {"GroupBox3", "MainWindow", 8, 256, 777, 217},
    {"Image1", "GroupBox1", 164, 20, 40, 33},
    {"Image2", "GroupBox1", 164, 72, 40, 33},
    {"Image3", "GroupBox1", 164, 124, 40, 33},
    {"Panel1", "GroupBox1", 8, 16, 153, 41},
    {"Edit1", "Panel1", 64, 6, 81, 28},
    {"Panel2", "GroupBox1", 8, 68, 153, 41},
    {"Edit2", "Panel2", 64, 6, 81, 28},
    {"Panel3", "GroupBox1", 8, 120, 153, 41},
    {"Edit3", "Panel3", 64, 6, 81, 28},
    {"Panel4", "GroupBox1", 206, 16, 171, 41},
    {"StaticText1", "Panel4", 56, 8, 105, 24},
    {"Panel5", "GroupBox1", 206, 68, 171, 41},
    {"StaticText2", "Panel5", 56, 8, 105, 24},
    {"Panel6", "GroupBox1", 206, 120, 171, 41},
    {"StaticText3", "Panel6", 56, 8, 105, 24},
    {"Image4", "GroupBox2", 164, 20, 40, 33},
    {"Image5", "GroupBox2", 164, 72, 40, 33},
    {"Image6", "GroupBox2", 164, 124, 40, 33},
    {"Panel7", "GroupBox2", 8, 16, 153, 41},
    {"Edit4", "Panel7", 64, 6, 81, 28},
    {"Panel8", "GroupBox2", 8, 68, 153, 41},
    {"Edit5", "Panel8", 64, 6, 81, 28},
    {"Panel9", "GroupBox2", 8, 120, 153, 41},
    {"Edit6", "Panel9", 64, 6, 81, 28},
    {"Panel10", "GroupBox2", 206, 16, 171, 41},
    {"StaticText4", "Panel10", 56, 8, 105, 24},
    {"Panel11", "GroupBox2", 206, 68, 171, 41},
    {"StaticText5", "Panel11", 56, 8, 105, 24},
    {"Panel12", "GroupBox2", 206, 120, 171, 41},
    {"StaticText6", "Panel12", 56, 8, 105, 24},
    {"Image7", "GroupBox3", 460, 28, 40, 33},
    {"Label1", "GroupBox3", 32, 32, -1, -1},
    {"Label2", "GroupBox3", 32, 88, -1, -1},
    {"Image8", "GroupBox3", 460, 84, 40, 33},
    {"Bevel1", "GroupBox3", 16, 136, 753, 2},
    {"Label3", "GroupBox3", 24, 168, -1, -1},
    {"Image9", "GroupBox3", 460, 164, 40, 33},
    {"Panel13", "GroupBox3", 144, 24, 145, 41},
    {"Edit7", "Panel13", 24, 6, 113, 28},
    {"Panel16", "GroupBox3", 502, 24, 147, 41},
    {"StaticText7", "Panel16", 32, 8, 105, 24},
    {"Panel19", "GroupBox3", 312, 24, 145, 41},
    {"Edit10", "Panel19", 32, 6, 105, 28},
    {"Panel14", "GroupBox3", 654, 24, 115, 41},
    {"StaticText8", "Panel14", 32, 8, 73, 24},
    {"Panel15", "GroupBox3", 144, 80, 145, 41},
    {"Edit8", "Panel15", 24, 6, 113, 28},
    {"Panel17", "GroupBox3", 312, 80, 145, 41},
    {"Edit9", "Panel17", 32, 6, 105, 28},
    {"Panel18", "GroupBox3", 502, 80, 147, 41},
    {"StaticText9", "Panel18", 32, 8, 105, 24},
    {"Panel20", "GroupBox3", 654, 80, 115, 41},
    {"StaticText10", "Panel20", 32, 8, 73, 24},
    {"Panel21", "GroupBox3", 144, 160, 153, 41},
    {"StaticText13", "Panel21", 24, 8, 121, 24},
    {"Panel22", "GroupBox3", 304, 160, 153, 41},
    {"StaticText14", "Panel22", 24, 8, 121, 24},
    {"Panel23", "GroupBox3", 502, 160, 147, 41},
    {"StaticText11", "Panel23", 32, 8, 105, 24},
    {"Panel24", "GroupBox3", 654, 160, 115, 41},
    {"StaticText12", "Panel24", 32, 8, 73, 24},
};

// Links a CaptionedPanel, by object name, to its caption text and to the accessible name expected
// on the single field inside it.
struct Caption {
    const char* panel;
    const char* text;
    const char* fieldAccessibleName;
};

// The leading spaces are part of each caption; captionsAndTexts compares them exactly, and
// captionsFitBesideTheirFields measures them. Captions repeat, but the field names must all
// differ, because accessibleNames collects them in a set. For that reason the second group's names
// carry a suffix and the three "Кут" panels each name their own Z.
const Caption kCaptions[] = {
    {"Panel1", "  F (Гц)", "F (Гц)"},
    {"Panel2", "  L (мГн)", "L (мГн)"},
    {"Panel3", "  C (мкФ)", "C (мкФ)"},
    {"Panel4", "   w (1/с)", "w (1/с)"},
    {"Panel5", "   Xl (Ом)", "Xl (Ом)"},
    {"Panel6", "   Xc (Ом)", "Xc (Ом)"},
    {"Panel7", "  F (Гц)", "F (Гц), Перетворення 2"},
    {"Panel8", "  Xl (Ом)", "Xl (Ом), Перетворення 2"},
    {"Panel9", "  Xc (Ом)", "Xc (Ом), Перетворення 2"},
    {"Panel10", "   w (1/с)", "w (1/с), Перетворення 2"},
    {"Panel11", "   L (мГн)", "L (мГн), Перетворення 2"},
    {"Panel12", "  C (мкФ)", "C (мкФ), Перетворення 2"},
    {"Panel13", "  a1", "a1"},
    {"Panel14", "  Кут", "Кут Z1"},
    {"Panel15", "  a2", "a2"},
    {"Panel16", "   M1", "M1"},
    {"Panel17", "   jb2", "jb2"},
    {"Panel18", "   M2", "M2"},
    {"Panel19", "   jb1", "jb1"},
    {"Panel20", "  Кут", "Кут Z2"},
    {"Panel21", "  a", "a"},
    {"Panel22", "  jb", "jb"},
    {"Panel23", "   M", "M"},
    {"Panel24", "  Кут", "Кут Z"},
};

// A PictureButton's object name, the pixel size its glyph must have once loaded, and the
// accessible name that stands in for its missing text and tooltip.
struct Glyph {
    const char* button;
    QSize size;
    const char* accessibleName;
};

const Glyph kGlyphs[] = {
    {"SpeedButton1", {30, 51}, "Частка Z1 : Z2"},
    {"SpeedButton2", {49, 38}, "Різниця Z1 - Z2"},
    {"SpeedButton3", {50, 50}, "Сума Z1 + Z2"},
    {"SpeedButton4", {42, 42}, "Добуток Z1 * Z2"},
    {"SpeedButton5", {47, 45}, "Обчислити перетворення 1"},
    {"SpeedButton6", {47, 45}, "Обчислити перетворення 2"},
    {"SpeedButton7", {32, 32}, "Скинути перетворення 1"},
    {"SpeedButton8", {32, 32}, "Скинути перетворення 2"},
    {"SpeedButton9", {34, 33}, "Вихід"},
    {"SpeedButton10", {32, 32}, "Скинути дії над комплексними числами"},
    {"SpeedButton11", {32, 32}, "Довідка"},
};

// Returns the window itself when its own object name matches. Otherwise it returns the first
// descendant with that name, since findChild searches recursively, or null when there is none.
// Checking the window first means the window's own name finds the window rather than nothing.
QWidget* Named(QWidget& window, const char* name)
{
    return window.objectName() == QLatin1String(name) ? &window : window.findChild<QWidget*>(QLatin1String(name));
}

} // namespace

// Each slot inspects window_, which comes from FormFixture. Apart from
// labelsAndClockStayClearOfNeighbours and widestResultsFit, which set texts, the slots only read
// the window.
class TestForm1Layout : public FormFixture {
    Q_OBJECT
private slots:
    void window();
    void everyControlInPlace_data();
    void everyControlInPlace();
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

// Equal minimum and maximum sizes fix the window at 789 × 541, the same size as Bevel2 in kPlaces.
// The flags allow minimize and close but not maximize, and the icon must render at 32 × 32.
void TestForm1Layout::window()
{
    QCOMPARE(window_->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window_->windowTitle(),
             QStringLiteral("Кафедра Зарвоні (Програма для розрахунку електричних кіл змінного струму)"));
    QCOMPARE(window_->size(), QSize(789, 541));
    QCOMPARE(window_->minimumSize(), QSize(789, 541));
    QCOMPARE(window_->maximumSize(), QSize(789, 541));
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window_->windowIcon().pixmap(32, 32).isNull());
    // 77 controls, each under its own name.
    int controls = 0;
    // findChildren is recursive, so this counts named widgets at every depth; widgets without an
    // object name are not counted.
    for (QWidget* child : window_->findChildren<QWidget*>()) {
        controls += child->objectName().isEmpty() ? 0 : 1;
    }
    // This comparison ties kPlaces to the real widget tree, and the next one pins the count
    // itself.
    QCOMPARE(controls, int(std::size(kPlaces)));
    QCOMPARE(controls, 77);
}

// Each row is tagged with the control's object name, and that tag is the only way the test
// function learns which control to look up.
void TestForm1Layout::everyControlInPlace_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    for (const Place& p : kPlaces) {
        QTest::newRow(p.name) << QString::fromLatin1(p.parent) << QRect(p.x, p.y, p.w, p.h);
    }
}

void TestForm1Layout::everyControlInPlace()
{
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    // The data tag is the control's name, as set in everyControlInPlace_data.
    const QWidget* control = Named(*window_, QTest::currentDataTag());
    QVERIFY(control);
    // parentWidget is the immediate parent, so a control nested in a panel must list the panel as
    // its parent, not the group box.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->pos(), rect.topLeft());
    // Rows whose width is -1 are self-sizing labels, and only their position is checked.
    if (rect.width() >= 0) {
        QCOMPARE(control->size(), rect.size());
    }
}

void TestForm1Layout::stackingPutsGroupBoxesAboveBevel()
{
    // Earlier controls lie beneath later ones; the group boxes come last.
    const QObjectList& children = window_->children();
    // Qt paints later siblings above earlier ones, so a sibling's index in children() gives its
    // stacking order. All four pairs are direct children of the window according to kPlaces.
    const auto indexOf = [&](const char* name) { return children.indexOf(window_->findChild<QObject*>(name)); };
    QVERIFY(indexOf("Bevel2") < indexOf("SpeedButton1"));
    QVERIFY(indexOf("abcClockLabel1") < indexOf("GroupBox1"));
    QVERIFY(indexOf("GroupBox1") < indexOf("GroupBox2"));
    QVERIFY(indexOf("GroupBox2") < indexOf("GroupBox3"));
}

// The spaces at both ends of the group titles are part of the compared text.
void TestForm1Layout::captionsAndTexts()
{
    QCOMPARE(Named<QGroupBox>(*window_, "GroupBox1")->title(), QStringLiteral(" Перетворення 1: "));
    QCOMPARE(Named<QGroupBox>(*window_, "GroupBox2")->title(), QStringLiteral(" Перетворення 2 : "));
    QCOMPARE(Named<QGroupBox>(*window_, "GroupBox3")->title(), QStringLiteral(" Дії над комплексними числами : "));
    for (const Caption& c : kCaptions) {
        const auto* panel = window_->findChild<CaptionedPanel*>(c.panel);
        QVERIFY2(panel, c.panel);
        QCOMPARE(panel->caption(), QString::fromUtf8(c.text));
    }
    QCOMPARE(Named<AutoSizeLabel>(*window_, "Label1")->text(), QStringLiteral("Z1 = a1 + jb1 ="));
    QCOMPARE(Named<AutoSizeLabel>(*window_, "Label2")->text(), QStringLiteral("Z2 = a2 + jb2 ="));
    QCOMPARE(Named<AutoSizeLabel>(*window_, "Label3")->text(), QStringLiteral("Z  = Z1 +  Z2 ="));
    QCOMPARE(Named<ClockLabel>(*window_, "abcClockLabel1")->format(), QStringLiteral("c"));
    QCOMPARE(Named<ClockLabel>(*window_, "abcClockLabel1")->interval(), 1000);
    // The clock must already show some text when this check runs.
    QVERIFY(!Named<ClockLabel>(*window_, "abcClockLabel1")->text().isEmpty());
}

void TestForm1Layout::fonts()
{
    // kFontFamily is the family every control must use. Sizes are checked in pixels, not points.
    const QString design = QString::fromLatin1(kFontFamily);
    // On failure this reports the widget's name; the family check also reports the family actually
    // set. The last check reports the family QFontInfo resolves, which shows which face was really
    // substituted.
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
    // The edits and the StaticText result fields use 16 px bold type. The group boxes and panel
    // captions use 13 px regular, the auto-size labels 16 px regular, and the clock 24 px.
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
        check(edit, 16, true);
    }
    for (int n = 1; n <= 14; ++n) {
        // This looks the fields up by type as well as by name, so StaticText1 to StaticText14 must
        // each be a QLabel; otherwise check receives null.
        check(window_->findChild<QLabel*>(QStringLiteral("StaticText%1").arg(n)), 16, true);
    }
    for (QGroupBox* group : window_->findChildren<QGroupBox*>()) {
        check(group, 13, false);
    }
    for (CaptionedPanel* panel : window_->findChildren<CaptionedPanel*>()) {
        // "   Xc (Ом)" is one pixel smaller: at 13 pixels its ")" would run under its field.
        check(panel, panel == Named<CaptionedPanel>(*window_, "Panel6") ? 12 : 13, false);
    }
    for (AutoSizeLabel* label : window_->findChildren<AutoSizeLabel*>()) {
        check(label, 16, false);
    }
    check(Named<ClockLabel>(*window_, "abcClockLabel1"), 24, false);
}

void TestForm1Layout::framesAndColours()
{
    // The result fields start empty and show a sunken panel frame, and their text is aligned left.
    for (int n = 1; n <= 14; ++n) {
        const auto* field = window_->findChild<QLabel*>(QStringLiteral("StaticText%1").arg(n));
        QCOMPARE(field->frameShape(), QFrame::Panel);
        QCOMPARE(field->frameShadow(), QFrame::Sunken);
        QVERIFY(field->text().isEmpty());
        QVERIFY(field->alignment() & Qt::AlignLeft);
        // A click gives it the focus, for Ctrl+C; Tab never does.
        QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
    }
    for (const QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
        QVERIFY(edit->hasFrame());
        QCOMPARE(edit->cursor().shape(), Qt::PointingHandCursor);
        // 32767 is QLineEdit's default maxLength, so this confirms that no length limit was set on
        // any edit.
        QCOMPARE(edit->maxLength(), 32767);
        // Every input starts at "0"; tst_main_window's changedInputs treats any other text as
        // changed.
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }
    // The picture buttons show only their glyph and cannot take focus, so their accessible names
    // are what identify them.
    for (const PictureButton* button : window_->findChildren<PictureButton*>()) {
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->toolTip().isEmpty());
    }
    // The clock: cyan on the button face, opaque.
    const QImage clock = Named<ClockLabel>(*window_, "abcClockLabel1")->grab().toImage();
    QCOMPARE(Named<ClockLabel>(*window_, "abcClockLabel1")->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    QCOMPARE(clock.pixelColor(clock.width() - 1, clock.height() - 1), window_->palette().color(QPalette::Button));
}

void TestForm1Layout::picturesLoad()
{
    // The glyph sizes differ from button to button, as kGlyphs lists them; a null glyph means the
    // picture did not load.
    for (const Glyph& g : kGlyphs) {
        const auto* button = window_->findChild<PictureButton*>(g.button);
        QVERIFY2(button, g.button);
        QVERIFY2(!button->glyph().isNull(), g.button);
        QCOMPARE(button->glyph().size(), g.size);
    }
    // All nine images load at 40 × 33 but start hidden.
    for (int n = 1; n <= 9; ++n) {
        const auto* image = window_->findChild<PictureWidget*>(QStringLiteral("Image%1").arg(n));
        QVERIFY(!image->picture().isNull());
        QCOMPARE(image->picture().size(), QSize(40, 33));
        QVERIFY(image->isHidden());
    }
}

void TestForm1Layout::accessibleNames()
{
    QSet<QString> names;
    for (const Caption& c : kCaptions) {
        const auto* panel = window_->findChild<CaptionedPanel*>(c.panel);
        // findChild with no name returns the first child widget, which is taken to be the panel's
        // only field, an edit or a result label.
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
    // With 24 captions and 11 glyphs, the set must hold 35 names; any duplicate name would shrink
    // it.
    QCOMPARE(names.size(), int(std::size(kCaptions) + std::size(kGlyphs)));
}

void TestForm1Layout::captionsFitBesideTheirFields()
{
    for (const Caption& c : kCaptions) {
        const auto* panel = window_->findChild<CaptionedPanel*>(c.panel);
        const auto* field = panel->findChild<QWidget*>();
        // The caption is treated as ending one pixel past its text width, and that end must lie
        // left of the field's x. For example, Panel1's field starts at x 64, so "  F (Гц)", spaces
        // included, must be narrower than 63 px.
        const int captionEnd = 1 + QFontMetrics(panel->font()).horizontalAdvance(panel->caption());
        QVERIFY2(captionEnd < field->x(), c.panel);
    }
    for (const QGroupBox* group : window_->findChildren<QGroupBox*>()) {
        // Each title must leave at least 16 px of the box's width unused.
        QVERIFY(QFontMetrics(group->font()).horizontalAdvance(group->title()) < group->width() - 16);
    }
}

void TestForm1Layout::widestResultsFit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // These are the widest numbers, with decimal commas, that the eleven full-width fields must
    // hold. The fields 8, 10 and 12, which are 73 px wide in kPlaces, get the shorter texts below.
    // This gives 11 × 4 + 3 × 3 = 53 rows, each tagged like "StaticText1 -1,759E308".
    const char* const wide[] = {"-1,759E308", "1,5915E302", "-0,0009877", "-8,888E-308"};
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14}) {
        for (const char* text : wide) {
            const QString field = QStringLiteral("StaticText%1").arg(n);
            QTest::addRow("%s %s", qPrintable(field), text) << field << QString::fromLatin1(text);
        }
    }
    for (int n : {8, 10, 12}) {
        for (const char* text : {"-89,9", "-0,0573", "1,23E-5"}) {
            const QString field = QStringLiteral("StaticText%1").arg(n);
            QTest::addRow("%s %s", qPrintable(field), text) << field << QString::fromLatin1(text);
        }
    }
}

void TestForm1Layout::widestResultsFit()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    auto* label = window_->findChild<QLabel*>(field);
    // The text is measured inside contentsRect, so the sunken frame's width does not count as
    // room.
    label->setText(text);
    QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px of %2").arg(QFontMetrics(label->font()).horizontalAdvance(text))
                            .arg(label->contentsRect().width())));
}

void TestForm1Layout::labelsAndClockStayClearOfNeighbours()
{
    // Label3 shows one of four operation captions. For each caption its left edge must stay at 24,
    // so it grows only to the right, and its right edge must stay left of Panel21 at x 144.
    for (const char* caption : {"Z  = Z1 +  Z2 =", "Z  = Z1 -  Z2 =", "Z  = Z1 *  Z2 =", "Z  = Z1 :  Z2 ="}) {
        Named<AutoSizeLabel>(*window_, "Label3")->setText(QString::fromLatin1(caption));
        QCOMPARE(Named<AutoSizeLabel>(*window_, "Label3")->x(), 24);
        QVERIFY(Named<AutoSizeLabel>(*window_, "Label3")->geometry().right() < Named<CaptionedPanel>(*window_, "Panel21")->x());
    }
    // Label1 and Label2 must likewise end before their first panels, which both start at x 144.
    QVERIFY(Named<AutoSizeLabel>(*window_, "Label1")->geometry().right() < Named<CaptionedPanel>(*window_, "Panel13")->x());
    QVERIFY(Named<AutoSizeLabel>(*window_, "Label2")->geometry().right() < Named<CaptionedPanel>(*window_, "Panel15")->x());

    // A long date and time in the Ukrainian forms.
    ClockForms forms;
    forms.shortDatePicture = QStringLiteral("dd.mm.yyyy");
    forms.dateSeparator = QStringLiteral(".");
    forms.leadingZeroHour = true;
    forms.twelveHour = false;
    ClockLabel* clock = Named<ClockLabel>(*window_, "abcClockLabel1");
    clock->SetClockForms(forms);
    clock->SetTimeSource([] { return QDateTime(QDate(2001, 12, 28), QTime(23, 58, 58)); });
    clock->Refresh();
    QCOMPARE(clock->text(), QStringLiteral("28.12.2001 23:58:58"));
    // The clock keeps x 424 as it grows, must end before SpeedButton11 at x 664, and must stay
    // inside the window's height of 541.
    QCOMPARE(clock->x(), 424);
    QVERIFY(clock->geometry().right() < Named<PictureButton>(*window_, "SpeedButton11")->x());
    QVERIFY(clock->geometry().bottom() < 541);
}

VELTRA_TEST_MAIN(TestForm1Layout)
#include "tst_form1_layout.moc"
