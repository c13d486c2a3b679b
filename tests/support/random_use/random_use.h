#pragma once
// The whole program under a walk of user actions, with what the user may expect kept
// beside it (from the core and from a list of the calculations that succeeded), checked
// after every action. A fresh RandomUse is a freshly started program.

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <optional>
#include <variant>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "calc/rlc_circuit.h"
#include "tests/support/failure_box_watcher.h"
#include "tests/support/random_use/action.h"
#include "tests/support/random_use/controls.h"
#include "tests/support/random_use/whole_program.h"

class QLineEdit;

class RandomUse {
public:
    RandomUse();
    ~RandomUse();

    // Does the action, then checks what must hold: the first property broken, as
    // "[property] what", or empty.
    QString step(const Action& action);
    // The checks too costly for every action: the whole history against the list.
    QString finalCheck();

    struct Counts {
        int calculations = 0;
        int failures = 0;
        int saves = 0;
        int shownResults = 0;
        int rlcResults = 0; // states with a result in the RLC window
    };
    const Counts& counts() const { return counts_; }

private:
    // What one tool's fields, arrows and diagram should show.
    struct Expected {
        QStringList texts; // per result field
        QList<bool> arrows; // per result field
        std::variant<std::monostate, calc::Conversion1Result, calc::ComplexResult> whole; // while no input changed
        char separator = ',';
    };
    struct Row {
        Tool tool;
        QStringList inputs;
        QStringList results;
        char separator;
    };
    // The core's answer for the tool's inputs now, or its failure's box text.
    struct Outcome {
        QStringList texts;
        std::variant<std::monostate, calc::Conversion1Result, calc::ComplexResult> whole;
        QString failure;
        calc::ComplexOp op = calc::ComplexOp::Sum;
    };

    QString perform(const Action& action, std::optional<Meaning>& meaning, std::optional<Outcome>& outcome);
    QString openMenuEntry(int index, std::optional<Meaning>& meaning, std::optional<Outcome>& outcome);
    Outcome coreOutcome(const Meaning& meaning) const;
    void apply(const Meaning& meaning, const std::optional<Outcome>& outcome);
    void inputsChanged();

    QString checkFields() const;
    QString checkBoxes(const std::optional<Outcome>& outcome);
    QString checkWindows() const;
    QString checkDiagrams() const;
    QString checkNewRows(bool added) const;
    QString checkRows(const QList<QStringList>& rows, int firstDataRow, const QString& where) const;
    QString checkCopy(Tool tool) const;
    QString checkHistoryCopy() const;
    QString checkSavedHistory(const QString& path);
    QString checkSavedDiagram(const QString& path, bool expected);
    QString checkRlc();

    QStringList inputTexts() const;
    QStringList toolInputs(Tool tool) const;
    void activate(QWidget& window);

    // The RLC window's inputs as typed, read as it reads them, and the core's result for them with
    // its value texts (one per quantity, empty without a result) and working.
    struct RlcExpected {
        QStringList texts;
        calc::RlcReading reading;
        std::optional<calc::RlcResult> result;
        QStringList values;
        QString working;
    };
    RlcExpected rlcExpected() const;
    QString performRlc(const Action& action, std::optional<Meaning>& meaning);
    QLineEdit* rlcInput(int input) const;

    // Per input, its text after its last change, and whether it changed during this action:
    // a text typed over itself is no change, one typed back to what it was is two.
    QStringList lastTexts_;
    std::array<bool, kInputCount> changed_{};
    QTemporaryDir folder_;
    std::unique_ptr<WholeProgram> program_;
    FailureBoxWatcher* boxes_ = nullptr;
    std::array<Expected, 3> expected_;
    calc::ComplexOp op_ = calc::ComplexOp::Sum;
    QList<Row> rows_;
    std::array<bool, 5> open_{}; // by window index; main's is unused
    // The separator in force when the RLC window last read its inputs, and whether anything was
    // typed there (its refusals show only then).
    char rlcSeparator_ = ',';
    bool rlcTouched_ = false;
    std::optional<Row> recorded_; // the RLC window's calculation sent to the history by this action
    QSize mainSize_;
    QString phasorDescription_;
    QString frequencyDescription_;
    Counts counts_;
};
