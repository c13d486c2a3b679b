#include "ui/rlc/rlc_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QShortcut>

#include "ui/app/guard.h"
#include "ui/app/regional_settings.h"
#include "ui/diagrams/diagram_export.h"

RlcWindow::RlcWindow(QWidget* parent) : TopLevelWindow(parent), saveAsking_(saveDialogs())
{
    setupUi(this);
    savedLabel->hide();
    edits_ = {resistanceEdit, inductanceEdit, capacitanceEdit, frequencyEdit, voltageEdit};
    messages_ = {resistanceMessage, inductanceMessage, capacitanceMessage, frequencyMessage, voltageMessage};
    results_ = {inductiveReactanceResult,
                capacitiveReactanceResult,
                impedanceRealResult,
                impedanceImaginaryResult,
                impedanceResult,
                phaseResult,
                powerFactorResult,
                currentResult,
                activePowerResult,
                reactivePowerResult,
                apparentPowerResult,
                resistorVoltageResult,
                inductorVoltageResult,
                capacitorVoltageResult,
                conductanceResult,
                inductiveSusceptanceResult,
                capacitiveSusceptanceResult,
                admittanceRealResult,
                admittanceImaginaryResult,
                admittanceResult,
                resistorCurrentResult,
                inductorCurrentResult,
                capacitorCurrentResult,
                resonanceFrequencyResult,
                characteristicImpedanceResult,
                qualityFactorResult,
                bandwidthResult,
                lowerCutoffResult,
                upperCutoffResult};
    for (std::size_t i = 0; i < results_.size(); ++i)
        captions_[i] = findChild<QLabel*>(results_[i]->objectName().chopped(6) + QStringLiteral("Caption"));

    for (QLineEdit* edit : edits_) {
        connect(edit, &QLineEdit::textEdited, this, [this] { touched_ = true; });
        connect(edit, &QLineEdit::textChanged, this, guarded([this] { recalculate(); }));
        connect(edit, &QLineEdit::returnPressed, this, guarded([this] { record(); }));
    }
    connect(parallelButton, &QRadioButton::toggled, this, guarded([this] { recalculate(); }));
    connect(recordButton, &QPushButton::clicked, this, guarded([this] { record(); }));
    connect(copySolutionButton, &QPushButton::clicked, this, guarded([this] { copySolution(); }));
    auto* copyKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(copyKey, &QShortcut::activated, this, guarded([this] { copySolution(); }));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    for (QWidget* view : {static_cast<QWidget*>(phasorView), static_cast<QWidget*>(curveView)}) {
        view->addAction(saveAction);
        view->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    connect(saveAction, &QAction::triggered, this, guarded([this] { saveShownPicture(); }));
    connect(tabs, &QTabWidget::currentChanged, this, [this] { updateSaveAction(); });
    connect(&model_, &RlcModel::changed, this, &RlcWindow::showModel);
    // No rows until the first result says which apply.
    for (std::size_t i = 0; i < results_.size(); ++i) {
        results_[i]->hide();
        captions_[i]->hide();
    }
    recalculate();
}

void RlcWindow::open()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void RlcWindow::recalculate()
{
    QStringList texts;
    std::array<std::string, 5> typed;
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        texts << edits_[i]->text();
        typed[i] = edits_[i]->text().toStdString();
    }
    const char separator = RegionalSettings::current().decimalSeparator();
    const auto connection = parallelButton->isChecked() ? calc::RlcConnection::Parallel : calc::RlcConnection::Series;
    calc::RlcReading reading =
        calc::ReadRlcInputs(connection, {typed[0], typed[1], typed[2], typed[3], typed[4]}, separator);
    std::optional<calc::RlcResult> result;
    if (reading.inputs)
        result = calc::CalcRlc(*reading.inputs);
    model_.store(connection, texts, separator, std::move(reading.refusals), std::move(result));
}

void RlcWindow::record()
{
    if (!model_.commit())
        QApplication::beep();
}

void RlcWindow::showModel()
{
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        const QString message = touched_ ? model_.refusal(static_cast<calc::RlcField>(i)) : QString();
        messages_[i]->setText(message);
        messages_[i]->setVisible(!message.isEmpty());
        edits_[i]->setAccessibleDescription(message);
    }
    const auto& result = model_.result();
    // Without a result the rows stay as they were, empty, so that the layout holds still while typing.
    if (result)
        arrangeResults(*result);
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const auto q = static_cast<calc::RlcQuantity>(i);
        results_[i]->setText(model_.valueText(q));
        results_[i]->setAccessibleDescription(model_.reason(q));
        results_[i]->setToolTip(model_.reason(q));
    }
    solutionEdit->setPlainText(model_.solutionText());
    recordButton->setEnabled(result.has_value());
    if (result) {
        phasorView->setDiagram(makeRlcPhasorDiagram(*result, model_.separator()));
        curveView->setCurve(makeRlcResonanceCurve(*result, model_.separator()));
    } else {
        const std::string why = "не всі дані прочитано";
        phasorView->setDiagram(emptyRlcPhasorDiagram(why));
        curveView->setCurve(emptyRlcResonanceCurve(why));
    }
    updateSaveAction();
}

// The results that apply, in the core's order, down the first column and then the second.
void RlcWindow::arrangeResults(const calc::RlcResult& result)
{
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const bool applies = result.values[i].kind != calc::RlcValue::Kind::Absent;
        results_[i]->setVisible(applies);
        captions_[i]->setVisible(applies);
        if (applies)
            shown.push_back(i);
    }
    const std::size_t half = (shown.size() + 1) / 2;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const int row = static_cast<int>(k < half ? k : k - half);
        const int column = k < half ? 0 : 2;
        resultsLayout->addWidget(captions_[shown[k]], row, column);
        resultsLayout->addWidget(results_[shown[k]], row, column + 1);
    }
}

void RlcWindow::copySolution() const
{
    auto* data = new QMimeData;
    data->setText(model_.solutionText());
    data->setHtml(model_.solutionHtml());
    QGuiApplication::clipboard()->setMimeData(data);
}

void RlcWindow::setSaveAsking(SaveAsking asking)
{
    saveAsking_ = std::move(asking);
}

DiagramView* RlcWindow::shownPicture() const
{
    return qobject_cast<DiagramView*>(tabs->currentWidget());
}

// A picture that says why it is empty has nothing to save, though the circuit has a result (a
// short circuit's resonance curve).
void RlcWindow::updateSaveAction()
{
    const DiagramView* picture = shownPicture();
    saveAction->setEnabled(picture && !picture->isEmpty());
}

QString RlcWindow::saveShownPicture()
{
    return saveShownDiagram(this, shownPicture(), saveAsking_, *savedLabel);
}
