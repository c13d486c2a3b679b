/*
 * Drives the whole program with simulated keys, clicks, pastes, window moves and locale changes,
 * and keeps its own model of what every window should show. step() runs one Action through
 * perform() or performRlc() and lets the event loop settle. It then updates the expected state
 * through inputsChanged(), apply() and any recorded RLC row, and runs the check functions in a
 * fixed order, returning the first failure text or an empty string. Expected results come from
 * calling the calc core directly, in coreOutcome() and rlcExpected(). History rows are mirrored in
 * rows_, capped at HistoryModel::kLimit, and compared against the model, copied text and saved
 * CSV.
 */
#include "tests/support/random_use/random_use.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <exception>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "calc/rlc_solution.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/random_use/delimited_reading.h"
#include "tests/support/test_main.h"
#include "ui/app/regional_settings.h"
#include "ui/diagrams/diagram_svg.h"
#include "ui/diagrams/frequency_view.h"
#include "ui/diagrams/phasor_view.h"
#include "ui/main/report_failure.h"
#include "ui/rlc/rlc_curve_view.h"
#include "ui/rlc/rlc_phasor_view.h"
#include "ui/tools/complex_operation.h"
#include "ui/widgets/result_field.h"

namespace {

// For one tool: the object names of its result fields, and the indicator shown beside each,
// matched by index. For each input, a bit mask in which bit f set means that input's change clears
// result field f.
struct ToolFields {
    std::vector<const char*> results;
    std::vector<const char*> arrows;
    std::vector<unsigned> stale; // per input: the result fields its change leaves without a result
};

// Row k belongs to the Tool whose value is k. For example, changing inductanceEdit (input 1 of the
// first tool) has mask 0b010, which clears only inductiveReactanceResult, while frequencyEdit
// clears all three. In the complex tool, a1Edit leaves only modulus2Result and angle2Result.
const ToolFields kFields[] = {
    {{"omegaResult", "inductiveReactanceResult", "capacitiveReactanceResult"},
     {"omegaIndicator", "inductiveReactanceIndicator", "capacitiveReactanceIndicator"},
     {0b111, 0b010, 0b100}},
    {{"omega2Result", "inductanceResult", "capacitanceResult"},
     {"omega2Indicator", "inductanceIndicator", "capacitanceIndicator"},
     {0b111, 0b010, 0b100}},
    {{"modulus1Result", "angle1Result", "modulus2Result", "angle2Result", "aResult", "bResult", "modulusResult",
      "angleResult"},
     {"z1Indicator", "z1Indicator", "z2Indicator", "z2Indicator", "zIndicator", "zIndicator", "zIndicator",
      "zIndicator"},
     {0b11110011, 0b11110011, 0b11111100, 0b11111100}},
};

// The input edits of each tool, by object name, in the order the core calculation takes them.
// nullptr pads the tools that have three inputs.
const char* const kToolInputs[3][4] = {
    {"frequencyEdit", "inductanceEdit", "capacitanceEdit", nullptr},
    {"frequency2Edit", "inductiveReactanceEdit", "capacitiveReactanceEdit", nullptr},
    {"a1Edit", "b1Edit", "a2Edit", "b2Edit"},
};

// Indexed like program_->window(i) and open_. These names appear only in failure messages. The
// main window at index 3 is never tracked in open_.
const char* const kWindowNames[] = {"help", "diagrams", "history", "main", "RLC"};
constexpr int kMainWindow = 3;
constexpr int kRlcWindow = 4;
constexpr int kWindowCount = 5;

int toolIndex(Tool tool)
{
    return static_cast<int>(tool);
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

char separatorNow()
{
    return RegionalSettings::current().decimalSeparator();
}

QString quoted(const QStringList& texts)
{
    // For example, {"1", "2"} gives "1" "2" with the quotation marks, and an empty list gives a
    // pair of quotation marks.
    return u'"' + texts.join(QStringLiteral("\" \"")) + u'"';
}

// Each text, in order, as a labelled value of `line` ("X = text", then a unit or the next value).
bool labelledInOrder(const QString& line, const QStringList& texts)
{
    // Each search starts where the last match ended, so the texts must appear in the given order.
    // Empty texts are skipped.
    qsizetype from = 0;
    for (const QString& text : texts) {
        if (text.isEmpty())
            continue;
        const QString needle = QStringLiteral(" = ") + text;
        for (;;) {
            const qsizetype at = line.indexOf(needle, from);
            if (at < 0)
                return false;
            const qsizetype end = at + needle.size();
            from = end;
            // The whole value: no further digit, separator or exponent follows.
            if (end == line.size() || !(line.at(end).isDigit() || QStringLiteral(",.Ee").contains(line.at(end))))
                break;
        }
    }
    return true;
}

// Whether `cell` holds `text`: the same, or for an RLC input typed without its unit, the
// text with the field's unit after it ("100" recorded as "100 Ом", "1,5к" as "1,5кОм").
bool cellHolds(const QString& cell, const QString& text, bool unitAdded)
{
    static const QStringList units{"Ом", "Гн", "Ф", "Гц", "В"};
    // The rest of the cell is trimmed before comparing, so "100 Ом" and "100Ом" both hold "100".
    return cell == text || (unitAdded && cell.startsWith(text) && units.contains(cell.mid(text.size()).trimmed()));
}

// Each text is one of the cells (each cell serving once). A spreadsheet's cells hold the
// numbers without the blanks typed around them, so that it reads them as numbers.
bool cellsHold(QStringList& cells, const QStringList& texts, bool unitAdded = false)
{
    // A matched cell is erased, so a value typed twice must be found in two cells. Blank texts
    // need no cell.
    for (const QString& typed : texts) {
        const QString text = typed.trimmed();
        if (text.isEmpty())
            continue;
        const auto at = std::find_if(cells.begin(), cells.end(),
                                     [&](const QString& cell) { return cellHolds(cell, text, unitAdded); });
        if (at == cells.end())
            return false;
        cells.erase(at);
    }
    return true;
}

// Ctrl+A, then Ctrl+V with `text` on the clipboard.
void pasteOver(QLineEdit* edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void pressEditKey(QLineEdit* edit, int index)
{
    const EditKey& key = editKey(index);
    // Keys without text send an empty event text, so only keys with text can insert a character.
    QTest::sendKeyEvent(QTest::Click, edit, key.keys.key(), key.text ? QString::fromLatin1(key.text) : QString(),
                        key.keys.keyboardModifiers());
}

} // namespace

RandomUse::RandomUse()
{
    // Every walk starts under the same regional settings, whatever an earlier walk changed.
    static const QByteArray startLocale = qgetenv("LC_ALL");
    qputenv("LC_ALL", startLocale);
    RegionalSettings::current().setDecimalSeparator(',');
    // This clears anything an earlier walk left, so the copy checks see only what this walk put
    // there.
    QGuiApplication::clipboard()->clear();

    program_ = std::make_unique<WholeProgram>(folder_.path());
    // Failure boxes shown over the main window are collected here, and checkBoxes() takes them
    // after each step.
    boxes_ = new FailureBoxWatcher(program_->main.get());
    for (Tool tool : kTools) {
        Expected& e = expected_[toolIndex(tool)];
        // Every tool starts with one empty expected text and one hidden indicator for each of its
        // result fields.
        const auto fields = static_cast<qsizetype>(kFields[toolIndex(tool)].results.size());
        e.texts = QStringList(fields);
        e.arrows = QList<bool>(fields, false);
    }
    program_->main->show();
    program_->main->activateWindow();
    QApplication::setActiveWindow(program_->main.get());
    // Only a warning is given, and the walk continues.
    if (!QTest::qWaitForWindowExposed(program_->main.get()))
        qWarning("the main window was not exposed");
    // checkWindows() requires the main window to keep this size.
    mainSize_ = program_->main->size();
    // This is the baseline that lets the textChanged handlers below flag only texts that really
    // differ.
    lastTexts_ = inputTexts();
    rlcSeparator_ = separatorNow();
    // The RLC window reads its inputs with the separator in force at the last edit or connection
    // change, so rlcSeparator_ follows those signals. rlcTouched_ lets refusal messages be
    // expected only after the first edit.
    const auto rlcRead = [this] {
        rlcSeparator_ = separatorNow();
        rlcTouched_ = true;
    };
    for (int i = 0; i < kRlcInputCount; ++i)
        QObject::connect(rlcInput(i), &QLineEdit::textChanged, program_->rlc, rlcRead);
    QObject::connect(named<QRadioButton>(*program_->rlc, "parallelButton"), &QRadioButton::toggled, program_->rlc,
                     [this] { rlcSeparator_ = separatorNow(); });
    for (int i = 0; i < kInputCount; ++i) {
        // An input is flagged only when its text differs from the last one seen. inputsChanged()
        // then clears the fields that this input leaves without a result.
        QObject::connect(named<QLineEdit>(*program_->main, inputName(i)), &QLineEdit::textChanged, program_->main.get(),
                         [this, i](const QString& text) {
                             if (text != lastTexts_.at(i)) {
                                 lastTexts_[i] = text;
                                 changed_[static_cast<std::size_t>(i)] = true;
                             }
                         });
    }
}

RandomUse::~RandomUse() = default;

QStringList RandomUse::inputTexts() const
{
    QStringList texts;
    for (int i = 0; i < kInputCount; ++i)
        texts << named<QLineEdit>(*program_->main, inputName(i))->text();
    return texts;
}

QStringList RandomUse::toolInputs(Tool tool) const
{
    QStringList texts;
    // Entries that are nullptr are skipped, so the conversion tools give three texts and the
    // complex tool gives four.
    for (const char* name : kToolInputs[toolIndex(tool)]) {
        if (name)
            texts << named<QLineEdit>(*program_->main, name)->text();
    }
    return texts;
}

QLineEdit* RandomUse::rlcInput(int input) const
{
    return named<QLineEdit>(*program_->rlc, rlcInputName(input));
}

void RandomUse::activate(QWidget& window)
{
    // Activation is skipped when the window is already active.
    if (QApplication::activeWindow() != &window) {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }
}

// Works out what the program should show by running the core on the tool's current inputs and the
// current separator. It must run before the key or click that starts the calculation. Repeat uses
// op_, the last operation applied, instead of the meaning's operation. A thrown failure becomes
// the expected failure box text, and the texts stay empty. Conversion2 sets no whole result, so
// after it the expected whole stays empty.
RandomUse::Outcome RandomUse::coreOutcome(const Meaning& meaning) const
{
    Outcome outcome;
    const QStringList in = toolInputs(meaning.tool);
    const auto s = [&in](int i) { return in.at(i).toStdString(); };
    const char separator = separatorNow();
    outcome.op = meaning.effect == Effect::Repeat ? op_ : meaning.op;
    try {
        switch (meaning.tool) {
        case Tool::Conversion1: {
            const auto r = calc::CalcConversion1(s(0), s(1), s(2), separator);
            outcome.texts = {q(r.OmegaText), q(r.XLText), q(r.XCText)};
            outcome.whole = r;
            break;
        }
        case Tool::Conversion2: {
            const auto r = calc::CalcConversion2(s(0), s(1), s(2), separator);
            outcome.texts = {q(r.OmegaText), q(r.LText), q(r.CText)};
            break;
        }
        case Tool::Complex: {
            const auto r = calc::CalcComplex(outcome.op, s(0), s(1), s(2), s(3), separator);
            outcome.texts = {q(r.M1Text), q(r.Angle1Text), q(r.M2Text), q(r.Angle2Text),
                             q(r.AText),  q(r.BText),      q(r.MText),  q(r.AngleText)};
            outcome.whole = r;
            break;
        }
        case Tool::Rlc: // a window of its own, not walked
            break;
        }
    } catch (const std::exception& failure) {
        outcome.failure = failureBoxText(QString::fromUtf8(failure.what()));
    }
    return outcome;
}

QString RandomUse::openMenuEntry(int index, std::optional<Meaning>& meaning, std::optional<Outcome>& outcome)
{
    MainWindow& main = *program_->main;
    activate(main);
    // Falls back to the window itself when nothing inside it has focus.
    QWidget* focus = main.focusWidget() ? main.focusWidget() : &main;
    QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return QStringLiteral("[keys] Shift+F10 opened no menu");
    QList<QAction*> entries;
    for (QAction* a : menu->actions()) {
        // The exit entry is left out, so a walk never closes the program through the menu.
        if (!a->isSeparator() && a->isVisible() && a->objectName() != QLatin1String("exitAction"))
            entries << a;
    }
    // A negative index, or a menu with no usable entries, only closes the menu. The meaning and
    // outcome then stay empty.
    if (index < 0 || entries.isEmpty()) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return {};
    }
    // The index wraps around the entries. For example, index 7 with 3 entries picks entry 1.
    QAction* entry = entries.at(index % entries.size());
    meaning = menuEntryMeaning(entry->objectName());
    // The outcome is computed before the entry is triggered, while the inputs are still the ones
    // it will read.
    if (meaning->effect == Effect::Calculate)
        outcome = coreOutcome(*meaning);
    menu->setActiveAction(entry);
    QTest::keyClick(menu, Qt::Key_Return);
    return {};
}

// Sends one action to the program, first storing the action's meaning and, for calculations, the
// core's expected outcome. It returns a failure text only for faults found at once: a missing
// menu, or a wrong copy or save.
QString RandomUse::perform(const Action& a, std::optional<Meaning>& meaning, std::optional<Outcome>& outcome)
{
    MainWindow& main = *program_->main;
    const auto edit = [&main](int input) { return named<QLineEdit>(main, inputName(input)); };
    const auto calculation = [&](Meaning m) {
        meaning = m;
        if (m.effect == Effect::Calculate || m.effect == Effect::Repeat)
            outcome = coreOutcome(m);
    };
    switch (a.act) {
    case Act::Type:
        replaceText(edit(a.index), a.text);
        break;
    case Act::Paste:
        pasteOver(edit(a.index), a.text);
        break;
    case Act::Key:
        pressEditKey(edit(a.index2), a.index);
        break;
    case Act::Return:
        // Return in a complex input repeats the last operation. In the other tools it calculates
        // that tool.
        calculation({toolOfInput(a.index) == Tool::Complex ? Effect::Repeat : Effect::Calculate, toolOfInput(a.index)});
        activate(main);
        QTest::keyClick(edit(a.index), Qt::Key_Return);
        break;
    case Act::Click:
        calculation(clickedButtonMeaning(a.index));
        QTest::mouseClick(named<QAbstractButton>(main, clickedButtonName(a.index)), Qt::LeftButton);
        break;
    case Act::Shortcut: {
        calculation(shortcutMeaning(a.index));
        activate(main);
        QWidget* focus = main.focusWidget() ? main.focusWidget() : &main;
        const QKeyCombination keys = shortcut(a.index);
        QTest::keyClick(focus, keys.key(), keys.keyboardModifiers());
        break;
    }
    case Act::MenuEntry:
        return openMenuEntry(a.index, meaning, outcome);
    case Act::CloseWindow: {
        QWidget& window = program_->window(a.index);
        if (window.isVisible()) {
            activate(window);
            QTest::keyClick(&window, Qt::Key_Escape);
            // The main window stays expected open, since open_ does not track it.
            if (a.index != kMainWindow)
                open_[static_cast<std::size_t>(a.index)] = false;
        }
        break;
    }
    case Act::DiagramsTab:
        named<QTabWidget>(*program_->diagrams, "tabs")->setCurrentIndex(a.index);
        break;
    case Act::SaveDiagram: {
        const auto* view = qobject_cast<DiagramView*>(named<QTabWidget>(*program_->diagrams, "tabs")->currentWidget());
        // A nonzero index asks for SVG, but only where SVG is available. Otherwise PNG is used.
        const QString suffix = a.index && kSvgAvailable ? QStringLiteral(".svg") : QStringLiteral(".png");
        // The path of the next save is taken before saving, so the check knows which file to look
        // for.
        const QString path = program_->nextSavePath(suffix);
        program_->diagrams->saveShownView();
        ++counts_.saves;
        // A file is expected only when a view is in front and it is not empty.
        return checkSavedDiagram(path, view && !view->isEmpty());
    }
    case Act::CopyHistory:
        // Ctrl+C goes through the visible window. A hidden history window is copied from directly.
        if (program_->history->isVisible()) {
            activate(*program_->history);
            QTest::keyClick(program_->history, Qt::Key_C, Qt::ControlModifier);
        } else {
            program_->history->copySelectedRows();
        }
        return checkHistoryCopy();
    case Act::SaveHistory: {
        const QString path = program_->history->saveCsv();
        ++counts_.saves;
        return checkSavedHistory(path);
    }
    case Act::Separator: {
        // The text "," picks the uk_UA.UTF-8 locale, and anything else picks C.UTF-8. The
        // LocaleChange event is sent so the application notices the change now.
        qputenv("LC_ALL", a.text == QLatin1String(",") ? "uk_UA.UTF-8" : "C.UTF-8");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        break;
    }
    case Act::Resize:
    case Act::Move: {
        // The index wraps around the windows. index2 and index3 are the width and height, or the x
        // and y position.
        QWidget& window = program_->window(a.index % kWindowCount);
        if (a.act == Act::Resize)
            window.resize(a.index2, a.index3);
        else
            window.move(a.index2, a.index3);
        break;
    }
    case Act::Wait:
        QTest::qWait(a.index);
        break;
    case Act::RlcType:
    case Act::RlcKey:
    case Act::RlcConnection:
    case Act::RlcRecord:
    case Act::RlcCopy:
    case Act::RlcTab:
    case Act::RlcSave:
        return performRlc(a, meaning);
    }
    return {};
}

// Reads the RLC inputs and the connection as the window has them now, and runs the core readers
// with rlcSeparator_. When the inputs do not read to a result, every value is an empty string and
// the working is empty.
RandomUse::RlcExpected RandomUse::rlcExpected() const
{
    RlcExpected e;
    std::array<std::string, kRlcInputCount> typed;
    for (int i = 0; i < kRlcInputCount; ++i) {
        e.texts << rlcInput(i)->text();
        typed[static_cast<std::size_t>(i)] = e.texts.last().toStdString();
    }
    const auto connection = named<QRadioButton>(*program_->rlc, "parallelButton")->isChecked()
        ? calc::RlcConnection::Parallel
        : calc::RlcConnection::Series;
    e.reading = calc::ReadRlcInputs(connection, {typed[0], typed[1], typed[2], typed[3], typed[4]}, rlcSeparator_);
    if (e.reading.inputs)
        e.result = calc::CalcRlc(*e.reading.inputs);
    for (std::size_t i = 0; i < calc::kRlcQuantityCount; ++i) {
        const auto quantity = static_cast<calc::RlcQuantity>(i);
        e.values << (e.result ? q(calc::RlcValueText((*e.result)[quantity], quantity, rlcSeparator_)) : QString());
    }
    if (e.result)
        e.working = q(calc::RlcSolutionText(calc::RlcSolution(*e.result, rlcSeparator_))).trimmed();
    return e;
}

QString RandomUse::performRlc(const Action& a, std::optional<Meaning>& meaning)
{
    RlcWindow& rlc = *program_->rlc;
    // F12 is pressed from the main window. The Effect::Rlc meaning makes apply() mark the RLC
    // window open.
    if (!rlc.isVisible()) {
        // Where a user is about to work in the RLC window, F12 brings it first.
        activate(*program_->main);
        QWidget* focus = program_->main->focusWidget() ? program_->main->focusWidget() : program_->main.get();
        QTest::keyClick(focus, Qt::Key_F12);
        meaning = Meaning{Effect::Rlc};
        if (!rlc.isVisible())
            return QStringLiteral("[windows] F12 did not open the RLC window");
    }
    activate(rlc);
    auto* tabs = named<QTabWidget>(rlc, "tabs");
    switch (a.act) {
    case Act::RlcType:
        // index2 equal to 1 pastes the text, and any other value types it.
        if (a.index2 == 1)
            pasteOver(rlcInput(a.index), a.text);
        else
            replaceText(rlcInput(a.index), a.text);
        break;
    case Act::RlcKey:
        pressEditKey(rlcInput(a.index2), a.index);
        break;
    case Act::RlcConnection:
        QTest::mouseClick(named<QRadioButton>(rlc, a.index ? "parallelButton" : "seriesButton"), Qt::LeftButton);
        break;
    case Act::RlcRecord: {
        // The expected row is built before Return or the button is pressed, from the inputs as
        // they stand. It is built only when they read to a result, keeping trimmed non-empty
        // inputs and non-empty values. step() appends it after the action.
        const RlcExpected e = rlcExpected();
        if (e.result) {
            Row row{Tool::Rlc, {}, {}, rlcSeparator_};
            for (const QString& text : e.texts) {
                if (!text.trimmed().isEmpty())
                    row.inputs << text.trimmed();
            }
            for (const QString& shown : e.values) {
                if (!shown.isEmpty())
                    row.results << shown;
            }
            recorded_ = row;
        }
        // An index below the input count presses Return in that input. Any other index clicks the
        // record button.
        if (a.index < kRlcInputCount)
            QTest::keyClick(rlcInput(a.index), Qt::Key_Return);
        else
            QTest::mouseClick(named<QPushButton>(rlc, "recordButton"), Qt::LeftButton);
        break;
    }
    case Act::RlcCopy: {
        // The clipboard is cleared first, so a copy that does nothing shows up as empty text
        // rather than old text.
        QGuiApplication::clipboard()->clear();
        if (a.index)
            QTest::mouseClick(named<QPushButton>(rlc, "copySolutionButton"), Qt::LeftButton);
        else
            QTest::keyClick(rlc.focusWidget() ? rlc.focusWidget() : &rlc, Qt::Key_F5);
        const QString working = rlcExpected().working;
        const QString copied = QGuiApplication::clipboard()->text();
        if (copied != working)
            return QStringLiteral("[copy] the RLC window copied \"%1\" where its working is \"%2\"")
                .arg(copied, working);
        break;
    }
    case Act::RlcTab:
        tabs->setCurrentIndex(a.index);
        break;
    case Act::RlcSave: {
        // The context menu belongs to the pictures: the picture is in front when it opens.
        tabs->setCurrentIndex(1 + a.index % 2);
        const QString suffix = a.index > 1 && kSvgAvailable ? QStringLiteral(".svg") : QStringLiteral(".png");
        const QString path = program_->nextSavePath(suffix);
        named<QAction>(rlc, "saveAction")->trigger();
        ++counts_.saves;
        const RlcExpected e = rlcExpected();
        // The picture on the chosen tab decides whether a file is expected.
        const bool drawn = e.result
            && !(a.index % 2 ? makeRlcResonanceCurve(*e.result, rlcSeparator_).empty
                             : makeRlcPhasorDiagram(*e.result, rlcSeparator_).empty);
        return checkSavedDiagram(path, drawn);
    }
    default:
        break;
    }
    return {};
}

// For each input flagged in this step, this clears the result texts and indicators in that input's
// stale mask. It also drops the tool's whole result, so its diagram is expected to be empty.
void RandomUse::inputsChanged()
{
    for (int i = 0; i < kInputCount; ++i) {
        if (!changed_[static_cast<std::size_t>(i)])
            continue;
        const int tool = toolIndex(toolOfInput(i));
        Expected& e = expected_[tool];
        const unsigned stale = kFields[tool].stale.at(static_cast<std::size_t>(indexInTool(i)));
        for (int f = 0; f < e.texts.size(); ++f) {
            if (stale & (1u << f)) {
                e.texts[f].clear();
                e.arrows[f] = false;
            }
        }
        e.whole = std::monostate{};
    }
}

// Folds one action's meaning into the expected state. A calculation shows every indicator even
// when the core failed. On failure the old texts are kept and only the failure count rises. On
// success the texts, whole result, separator, history row and diagram descriptions are updated.
// Once rows_ passes HistoryModel::kLimit, the oldest row is dropped.
void RandomUse::apply(const Meaning& meaning, const std::optional<Outcome>& outcome)
{
    Expected& e = expected_[toolIndex(meaning.tool)];
    switch (meaning.effect) {
    case Effect::Calculate:
    case Effect::Repeat:
        e.arrows.fill(true);
        if (!outcome->failure.isEmpty()) {
            ++counts_.failures;
            break;
        }
        ++counts_.calculations;
        e.texts = outcome->texts;
        e.whole = outcome->whole;
        e.separator = separatorNow();
        if (meaning.tool == Tool::Complex)
            op_ = outcome->op;
        rows_.append({meaning.tool, toolInputs(meaning.tool), outcome->texts, separatorNow()});
        if (rows_.size() > HistoryModel::kLimit)
            rows_.removeFirst();
        if (const auto* r = std::get_if<calc::ComplexResult>(&e.whole))
            phasorDescription_ = q(makePhasorDiagram(*r, e.separator).description);
        if (const auto* r = std::get_if<calc::Conversion1Result>(&e.whole)) {
            const FrequencyCharacteristic made = makeFrequencyCharacteristic(*r, e.separator);
            frequencyDescription_ = q(made.empty ? made.emptyReason : made.description);
        }
        break;
    case Effect::Clear:
        // The texts are reset to as many empty strings as before. For the complex tool the
        // operation goes back to Sum.
        e.texts = QStringList(e.texts.size());
        e.arrows.fill(false);
        e.whole = std::monostate{};
        if (meaning.tool == Tool::Complex)
            op_ = calc::ComplexOp::Sum;
        break;
    case Effect::Help:
        // The indices of open_ follow kWindowNames: 0 is help, 1 is diagrams and 2 is history.
        open_[0] = true;
        break;
    case Effect::Diagrams:
        open_[1] = true;
        break;
    case Effect::History:
        open_[2] = true;
        break;
    case Effect::Rlc:
        open_[kRlcWindow] = true;
        break;
    case Effect::Copy:
    case Effect::None:
        break;
    }
}

QString RandomUse::step(const Action& action)
{
    // These flags are reset before the action, so only this step's edits and record count.
    changed_.fill(false);
    recorded_.reset();
    const int calculationsBefore = counts_.calculations;
    std::optional<Meaning> meaning;
    std::optional<Outcome> outcome;
    QString broken = perform(action, meaning, outcome);
    // Back in the event loop, as the program is between two inputs: what was posted runs, and
    // what was handed to deleteLater() (a closed context menu) goes.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    inputsChanged();
    if (meaning)
        apply(*meaning, outcome);
    // An RLC record counts as a calculation, so checkNewRows() looks at the new row.
    if (recorded_) {
        ++counts_.calculations;
        rows_.append(*recorded_);
        if (rows_.size() > HistoryModel::kLimit)
            rows_.removeFirst();
    }
    // The checks run in a fixed order, and each runs only while no earlier one has failed, so the
    // first failure is the one returned.
    if (broken.isEmpty())
        broken = checkBoxes(outcome);
    if (broken.isEmpty() && meaning && meaning->effect == Effect::Copy)
        broken = checkCopy(meaning->tool);
    const QStringList saveFailures = program_->takeSaveFailures();
    if (broken.isEmpty() && !saveFailures.isEmpty())
        broken = QStringLiteral("[save] reported \"%1\"").arg(saveFailures.join(u'|'));
    if (broken.isEmpty())
        broken = checkFields();
    if (broken.isEmpty())
        broken = checkWindows();
    if (broken.isEmpty())
        broken = checkDiagrams();
    if (broken.isEmpty())
        broken = checkRlc();
    if (broken.isEmpty())
        broken = checkNewRows(counts_.calculations != calculationsBefore);
    // This counts steps in which at least one result field of the main window is expected to be
    // non-empty.
    for (const QString& text : expected_[0].texts + expected_[1].texts + expected_[2].texts) {
        if (!text.isEmpty()) {
            ++counts_.shownResults;
            break;
        }
    }
    return broken;
}

QString RandomUse::checkBoxes(const std::optional<Outcome>& outcome)
{
    // takeSeen() empties the watcher, so each step sees only its own boxes.
    const QList<SeenFailureBox> seen = boxes_->takeSeen();
    const QString expected = outcome ? outcome->failure : QString();
    QStringList texts;
    for (const SeenFailureBox& box : seen)
        texts << box.text;
    if (expected.isEmpty() && !seen.isEmpty())
        return QStringLiteral("[box] boxes %1 where the core succeeded or nothing was calculated").arg(quoted(texts));
    // A failed calculation must show exactly one box, whose text equals the core's failure text.
    if (!expected.isEmpty() && (seen.size() != 1 || seen.first().text != expected))
        return QStringLiteral("[box] boxes %1 where the core's failure says \"%2\"").arg(quoted(texts), expected);
    return {};
}

// Compares each tool's result texts and indicator visibility with the expected state and returns
// the first mismatch. It then checks the operation label against the caption of op_.
QString RandomUse::checkFields() const
{
    const MainWindow& main = *program_->main;
    for (Tool tool : kTools) {
        const Expected& e = expected_[toolIndex(tool)];
        const ToolFields& f = kFields[toolIndex(tool)];
        for (std::size_t i = 0; i < f.results.size(); ++i) {
            const QString shown = named<ResultField>(main, f.results[i])->text();
            const QString& want = e.texts.at(static_cast<qsizetype>(i));
            if (shown != want) {
                return QStringLiteral("[fields] %1 shows \"%2\" where \"%3\" is expected (inputs %4)")
                    .arg(QLatin1String(f.results[i]), shown, want, quoted(toolInputs(tool)));
            }
            const bool arrow = !named<QWidget>(main, f.arrows[i])->isHidden();
            if (arrow != e.arrows.at(static_cast<qsizetype>(i))) {
                return QStringLiteral("[arrows] %1 is %2 beside %3 \"%4\"")
                    .arg(QLatin1String(f.arrows[i]), arrow ? QStringLiteral("shown") : QStringLiteral("hidden"),
                         QLatin1String(f.results[i]), shown);
            }
        }
    }
    const QString caption = QString::fromUtf8(textsOf(op_).caption);
    const QString label = named<QLabel>(main, "operationLabel")->text();
    if (label != caption)
        return QStringLiteral("[operation] operationLabel reads \"%1\" where \"%2\" is expected").arg(label, caption);
    return {};
}

// Fails on a modal window or popup left open. It also fails on a window other than main whose
// visibility differs from open_, on any disabled window, and on a hidden or resized main window.
QString RandomUse::checkWindows() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return QStringLiteral("[stuck] a modal window %1 is left open").arg(modal->metaObject()->className());
    if (QWidget* popup = QApplication::activePopupWidget())
        return QStringLiteral("[stuck] a popup %1 is left open").arg(popup->metaObject()->className());
    for (int i = 0; i < kWindowCount; ++i) {
        const QWidget& window = program_->window(i);
        if (i != kMainWindow && window.isVisible() != open_[static_cast<std::size_t>(i)]) {
            return QStringLiteral("[windows] the %1 window is %2")
                .arg(QLatin1String(kWindowNames[i]),
                     window.isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
        }
    }
    for (int i = 0; i < kWindowCount; ++i) {
        if (!program_->window(i).isEnabled())
            return QStringLiteral("[stuck] the %1 window is disabled").arg(QLatin1String(kWindowNames[i]));
    }
    if (!program_->main->isVisible())
        return QStringLiteral("[windows] the main window is gone");
    if (program_->main->size() != mainSize_)
        return QStringLiteral("[windows] the main window's fixed size changed");
    return {};
}

QString RandomUse::checkDiagrams() const
{
    const auto& phasor = named<PhasorView>(*program_->diagrams, "phasorView")->diagram();
    const Expected& complex = expected_[toolIndex(Tool::Complex)];
    // Without an expected complex result, the vector diagram must be empty and give a reason. With
    // one, it must show the cached description.
    if (std::holds_alternative<std::monostate>(complex.whole)) {
        if (!phasor.empty || phasor.emptyReason.empty())
            return QStringLiteral("[diagrams] the vector diagram draws with no complex result shown");
    } else if (phasor.empty || q(phasor.description) != phasorDescription_) {
        return QStringLiteral("[diagrams] the vector diagram shows \"%1\" where the last complex result is \"%2\"")
            .arg(q(phasor.empty ? phasor.emptyReason : phasor.description), phasorDescription_);
    }
    const auto& frequency = named<FrequencyView>(*program_->diagrams, "frequencyView")->characteristic();
    const Expected& conversion1 = expected_[toolIndex(Tool::Conversion1)];
    if (std::holds_alternative<std::monostate>(conversion1.whole)) {
        if (!frequency.empty || frequency.emptyReason.empty())
            return QStringLiteral("[diagrams] the frequency characteristic draws with no result of Перетворення 1");
    } else if (q(frequency.empty ? frequency.emptyReason : frequency.description) != frequencyDescription_) {
        return QStringLiteral("[diagrams] the frequency characteristic shows \"%1\" where \"%2\" is expected")
            .arg(q(frequency.empty ? frequency.emptyReason : frequency.description), frequencyDescription_);
    }
    return {};
}

QString RandomUse::checkRlc()
{
    const RlcWindow& rlc = *program_->rlc;
    const RlcExpected e = rlcExpected();
    for (int i = 0; i < kRlcInputCount; ++i) {
        QString want;
        // When several refusals name the same field, the last one is expected. No message is
        // expected before the first RLC edit.
        for (const calc::RlcRefusal& refusal : e.reading.refusals) {
            if (rlcTouched_ && static_cast<int>(refusal.field) == i)
                want = q(refusal.message);
        }
        const auto* message = named<QLabel>(rlc, rlcMessageName(i));
        if (message->text() != want || message->isHidden() != want.isEmpty())
            return QStringLiteral("[rlc] %1 says \"%2\" (%3) where \"%4\" is expected (inputs %5)")
                .arg(QLatin1String(rlcMessageName(i)), message->text(),
                     message->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"), want, quoted(e.texts));
    }
    for (std::size_t i = 0; i < calc::kRlcQuantityCount; ++i) {
        const auto quantity = static_cast<calc::RlcQuantity>(i);
        const auto* field = named<ResultField>(rlc, rlcResultName(static_cast<int>(i)));
        const QString& want = e.values.at(static_cast<qsizetype>(i));
        if (field->text() != want)
            return QStringLiteral("[rlc] %1 shows \"%2\" where \"%3\" is expected (inputs %4)")
                .arg(QLatin1String(rlcResultName(static_cast<int>(i))), field->text(), want, quoted(e.texts));
        // Without a result the rows stay as the last one arranged them.
        if (e.result && field->isHidden() != ((*e.result)[quantity].kind == calc::RlcValue::Kind::Absent))
            return QStringLiteral("[rlc] %1 is %2 beside \"%3\"")
                .arg(QLatin1String(rlcResultName(static_cast<int>(i))),
                     field->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"), want);
    }
    const QString shownWorking = named<QPlainTextEdit>(rlc, "solutionEdit")->toPlainText();
    if (shownWorking != e.working)
        return QStringLiteral("[rlc] the working reads \"%1\" where \"%2\" is expected").arg(shownWorking, e.working);
    // The record button must be enabled when the inputs read to a result, and disabled when they
    // do not.
    if (named<QPushButton>(rlc, "recordButton")->isEnabled() != e.result.has_value())
        return QStringLiteral("[rlc] \"До журналу\" is %1 with inputs %2")
            .arg(e.result ? QStringLiteral("disabled") : QStringLiteral("enabled"), quoted(e.texts));
    const auto& phasor = named<RlcPhasorView>(rlc, "phasorView")->diagram();
    const auto& curve = named<RlcCurveView>(rlc, "curveView")->curve();
    const bool saveOffered = named<QAction>(rlc, "saveAction")->isEnabled();
    if (!e.result) {
        if (!phasor.empty || !curve.empty)
            return QStringLiteral("[rlc] a picture is drawn with inputs %1 that do not read").arg(quoted(e.texts));
        if (saveOffered)
            return QStringLiteral("[rlc] \"Зберегти як…\" is offered with inputs %1 that do not read")
                .arg(quoted(e.texts));
        return {};
    }
    // The count rises only for steps whose inputs read to a result.
    ++counts_.rlcResults;
    const RlcPhasorDiagram phasorWanted = makeRlcPhasorDiagram(*e.result, rlcSeparator_);
    if (phasor.empty != phasorWanted.empty || phasor.description != phasorWanted.description
        || phasor.emptyReason != phasorWanted.emptyReason)
        return QStringLiteral("[rlc] the vector diagram shows \"%1\" where \"%2\" is expected")
            .arg(q(phasor.empty ? phasor.emptyReason : phasor.description),
                 q(phasorWanted.empty ? phasorWanted.emptyReason : phasorWanted.description));
    const RlcResonanceCurve curveWanted = makeRlcResonanceCurve(*e.result, rlcSeparator_);
    if (curve.empty != curveWanted.empty || curve.description != curveWanted.description
        || curve.emptyReason != curveWanted.emptyReason)
        return QStringLiteral("[rlc] the resonance curve shows \"%1\" where \"%2\" is expected")
            .arg(q(curve.empty ? curve.emptyReason : curve.description),
                 q(curveWanted.empty ? curveWanted.emptyReason : curveWanted.description));
    // Saving is offered for a drawn picture in front, and only then.
    const int tab = named<QTabWidget>(rlc, "tabs")->currentIndex();
    // Only tabs 1 and 2 hold pictures. On tab 0, saving must not be offered.
    const bool drawnInFront = (tab == 1 && !phasorWanted.empty) || (tab == 2 && !curveWanted.empty);
    if (saveOffered != drawnInFront)
        return QStringLiteral("[rlc] \"Зберегти як…\" is %1 on tab %2 with inputs %3")
            .arg(saveOffered ? QStringLiteral("offered") : QStringLiteral("not offered"))
            .arg(tab)
            .arg(quoted(e.texts));
    return {};
}

// Checks parsed history rows, from firstDataRow on, against rows_. The row count must match, and
// every row needs the header's number of fields. Each recorded input and result must be found in
// its own cell, and RLC inputs may carry a unit. The header width comes from rows.first().
QString RandomUse::checkRows(const QList<QStringList>& rows, int firstDataRow, const QString& where) const
{
    if (rows.size() - firstDataRow != rows_.size())
        return QStringLiteral("[history] %1 has %2 rows where %3 calculations are kept")
            .arg(where)
            .arg(rows.size() - firstDataRow)
            .arg(rows_.size());
    const int columns = rows.isEmpty() ? 0 : int(rows.first().size());
    for (int i = 0; i < rows_.size(); ++i) {
        const QStringList& cells = rows.at(firstDataRow + i);
        if (cells.size() != columns)
            return QStringLiteral("[history] %1 row %2 has %3 fields where the header has %4")
                .arg(where)
                .arg(i)
                .arg(cells.size())
                .arg(columns);
        const Row& row = rows_.at(i);
        QStringList unused = cells;
        if (!cellsHold(unused, row.inputs, row.tool == Tool::Rlc) || !cellsHold(unused, row.results))
            return QStringLiteral("[history] %1 row %2 is %3 where the calculation had %4")
                .arg(where)
                .arg(i)
                .arg(quoted(cells), quoted(rows_.at(i).inputs + rows_.at(i).results));
    }
    return {};
}

QString RandomUse::checkNewRows(bool added) const
{
    const HistoryModel& model = program_->history->model();
    if (model.rowCount() != rows_.size())
        return QStringLiteral("[history] %1 rows where %2 calculations are kept")
            .arg(model.rowCount())
            .arg(rows_.size());
    // The two rows are compared only when this step added a calculation.
    if (!added || rows_.isEmpty())
        return {};
    // The newest row and, once the limit is reached, the oldest.
    for (const int i : {int(rows_.size()) - 1, 0}) {
        QStringList row;
        for (int column = 0; column < model.columnCount(); ++column)
            row << model.data(model.index(i, column)).toString();
        const Row& want = rows_.at(i);
        if (row.at(HistoryModel::ToolColumn) != QString::fromUtf8(descriptionOf(want.tool).caption)
            || !labelledInOrder(row.at(HistoryModel::InputsColumn), want.inputs)
            || !labelledInOrder(row.at(HistoryModel::ResultsColumn), want.results)) {
            return QStringLiteral("[history] row %1 reads %2 where the calculation had %3 giving %4")
                .arg(i)
                .arg(quoted(row), quoted(want.inputs), quoted(want.results));
        }
    }
    return {};
}

QString RandomUse::checkCopy(Tool tool) const
{
    const QString copied = QGuiApplication::clipboard()->text();
    const Expected& e = expected_[toolIndex(tool)];
    // The clipboard must hold the tool's inputs, and then its expected results, as labelled values
    // in order.
    if (!labelledInOrder(copied, toolInputs(tool)) || !labelledInOrder(copied, e.texts))
        return QStringLiteral("[copy] copied \"%1\" where the tool shows %2 from %3")
            .arg(copied, quoted(e.texts), quoted(toolInputs(tool)));
    return {};
}

QString RandomUse::checkHistoryCopy() const
{
    const QString copied = QGuiApplication::clipboard()->text();
    // With nothing recorded, the copy is not checked.
    if (rows_.isEmpty())
        return {};
    // The copy is tab separated, and its first row is the header.
    return checkRows(readDelimited(copied, u'\t'), 1, QStringLiteral("the copied history"));
}

QString RandomUse::checkSavedHistory(const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("[save] the history was not saved");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("[save] %1 cannot be read back").arg(path);
    QByteArray bytes = file.readAll();
    // The three bytes are required at the start, then removed before parsing.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("[save] %1 has no byte order mark").arg(path);
    bytes.remove(0, 3);
    // The CSV list separator is expected to follow the last row's decimal separator. For example,
    // a last row with "," gives ";", and any other, or no rows, gives ",".
    const QChar list = !rows_.isEmpty() && rows_.last().separator == ',' ? u';' : u',';
    const QString broken = checkRows(readDelimited(QString::fromUtf8(bytes), list), 1, QStringLiteral("the saved CSV"));
    // The file is removed once checked, so later saves start without it.
    QFile::remove(path);
    return broken;
}

QString RandomUse::checkSavedDiagram(const QString& path, bool expected)
{
    const bool written = QFile::exists(path);
    if (written != expected)
        return QStringLiteral("[save] a diagram %1 written where its view is %2")
            .arg(written ? QStringLiteral("was") : QStringLiteral("was not"),
                 expected ? QStringLiteral("drawn") : QStringLiteral("empty"));
    // A PNG must load as an image. An SVG is checked only for being there.
    if (written && path.endsWith(QLatin1String(".png")) && QImage(path).isNull())
        return QStringLiteral("[save] %1 is no picture").arg(path);
    QFile::remove(path);
    return {};
}

// Runs at the end of a walk. It compares the whole history sheet with rows_, then the result
// fields.
QString RandomUse::finalCheck()
{
    QString broken = checkRows(program_->history->model().sheet(), 1, QStringLiteral("the history"));
    if (broken.isEmpty())
        broken = checkFields();
    return broken;
}
