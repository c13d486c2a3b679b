#include "ui/main/main_window.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <string>

#include "calc/conversions.h"
#include "ui/app/guard.h"
#include "ui/app/regional_settings.h"
#include "ui/main/main_window_fonts.h"
#include "ui/tools/complex_operation.h"
#include "ui/widgets/actions_menu.h"

namespace {

std::string textOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// Of inputs and results alike.
char separator()
{
    return RegionalSettings::current().decimalSeparator();
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : TopLevelWindow(parent)
{
    setupUi(this);
    useMainWindowFonts(*this);
    setFixedClientSize(size());
    views_ = {
        ToolView{&conversion1_,
                 {frequencyEdit, inductanceEdit, capacitanceEdit},
                 {omegaResult, inductiveReactanceResult, capacitiveReactanceResult},
                 {omegaIndicator, inductiveReactanceIndicator, capacitiveReactanceIndicator}},
        ToolView{&conversion2_,
                 {frequency2Edit, inductiveReactanceEdit, capacitiveReactanceEdit},
                 {omega2Result, inductanceResult, capacitanceResult},
                 {omega2Indicator, inductanceIndicator, capacitanceIndicator}},
        ToolView{
            &complex_,
            {a1Edit, b1Edit, a2Edit, b2Edit},
            {modulus1Result, angle1Result, modulus2Result, angle2Result, aResult, bResult, modulusResult, angleResult},
            {z1Indicator, z1Indicator, z2Indicator, z2Indicator, zIndicator, zIndicator, zIndicator, zIndicator}}};
    for (ToolView& view : views_)
        bind(view);
    connectButtons();
    addMenuActions();
    installActionsMenu(*this);
    // The first tab stop takes the focus at the first activation, its text selected
    // so that typing replaces it.
    frequencyEdit->setFocus(Qt::TabFocusReason);
    frequencyEdit->selectAll();
}

void MainWindow::setHelpWindow(TopLevelWindow* help)
{
    helpWindow_ = help;
}

ToolModel& MainWindow::model(Tool tool)
{
    return *viewOf(tool).model;
}

MainWindow::ToolView& MainWindow::viewOf(Tool tool)
{
    return views_[static_cast<std::size_t>(tool)];
}

// The model follows the inputs as typed, and the fields follow the model. Return in an
// input runs the tool.
void MainWindow::bind(ToolView& view)
{
    ToolModel* model = view.model;
    for (int i = 0; i < view.inputs.size(); ++i) {
        QLineEdit* edit = view.inputs.at(i);
        model->setInput(i, edit->text());
        connect(edit, &QLineEdit::textChanged, this, guarded([model, i, edit] { model->setInput(i, edit->text()); }));
    }
    connect(model, &ToolModel::resultChanged, this, [this, &view] { showResults(view); });
    connect(model, &ToolModel::resultsCleared, this, [this, &view](unsigned fields) { clearResults(view, fields); });

    void (MainWindow::*run)() = model->tool() == Tool::Conversion1 ? &MainWindow::calculateReactances
        : model->tool() == Tool::Conversion2                       ? &MainWindow::calculateInductanceAndCapacitance
                                                                   : &MainWindow::repeatLastOperation;
    for (QLineEdit* edit : view.inputs)
        connect(edit, &QLineEdit::returnPressed, this, guarded([this, run] { (this->*run)(); }));
}

void MainWindow::connectButtons()
{
    const auto onClick = [this](QAbstractButton* button, void (MainWindow::*slot)()) {
        connect(button, &QAbstractButton::clicked, this, guarded([this, slot] { (this->*slot)(); }));
    };
    onClick(calculateConversion1Button, &MainWindow::calculateReactances);
    onClick(calculateConversion2Button, &MainWindow::calculateInductanceAndCapacitance);
    onClick(resetConversion1Button, &MainWindow::resetConversion1);
    onClick(resetConversion2Button, &MainWindow::resetConversion2);
    onClick(resetComplexButton, &MainWindow::resetComplex);
    onClick(helpButton, &MainWindow::showHelp);
    connect(exitButton, &QAbstractButton::clicked, this, guarded([this] { close(); }));

    operations_ = new QButtonGroup(this);
    operations_->setExclusive(false);
    QAbstractButton* const buttons[] = {addButton, subtractButton, multiplyButton, divideButton};
    for (std::size_t i = 0; i < std::size(kComplexOps); ++i)
        operations_->addButton(buttons[i], static_cast<int>(kComplexOps[i]));
    connect(operations_, &QButtonGroup::idClicked, this,
            guarded([this](int id) { runComplexOperation(static_cast<calc::ComplexOp>(id)); }));
}

void MainWindow::showArrows(const ToolView& view)
{
    for (QWidget* arrow : view.arrows)
        arrow->show();
}

void MainWindow::showResults(const ToolView& view)
{
    const QStringList texts = view.model->resultTexts();
    for (int i = 0; i < view.results.size(); ++i)
        view.results.at(i)->setText(texts.value(i));
    if (view.model->tool() == Tool::Complex)
        showOperation();
}

void MainWindow::clearResults(const ToolView& view, unsigned fields)
{
    for (int i = 0; i < view.results.size(); ++i) {
        if (fields & (1u << i)) {
            view.arrows.at(i)->hide();
            view.results.at(i)->clear();
        }
    }
}

void MainWindow::showOperation()
{
    operationLabel->setText(QString::fromUtf8(textsOf(complex_.operation()).caption));
}

void MainWindow::reset(ToolModel& model, const QList<QLineEdit*>& inputs)
{
    for (QLineEdit* edit : inputs) {
        // Only a real change of the text raises the field's change handler, which clears
        // what depended on that input before the next one changes.
        if (edit->text() != QStringLiteral("0"))
            edit->setText(QStringLiteral("0"));
    }
    model.clearResult();
}

void MainWindow::calculateReactances()
{
    showArrows(viewOf(Tool::Conversion1));
    conversion1_.setResult(
        calc::CalcConversion1(textOf(frequencyEdit), textOf(inductanceEdit), textOf(capacitanceEdit), separator()),
        separator());
}

void MainWindow::resetConversion1()
{
    reset(conversion1_, {frequencyEdit, inductanceEdit, capacitanceEdit});
}

void MainWindow::calculateInductanceAndCapacitance()
{
    showArrows(viewOf(Tool::Conversion2));
    conversion2_.setResult(calc::CalcConversion2(textOf(frequency2Edit), textOf(inductiveReactanceEdit),
                                                 textOf(capacitiveReactanceEdit), separator()),
                           separator());
}

void MainWindow::resetConversion2()
{
    reset(conversion2_, {frequency2Edit, inductiveReactanceEdit, capacitiveReactanceEdit});
}

void MainWindow::runComplexOperation(calc::ComplexOp op)
{
    showArrows(viewOf(Tool::Complex));
    // The model takes the operation only with its result: a failed click leaves it alone.
    complex_.setResult(
        calc::CalcComplex(op, textOf(a1Edit), textOf(b1Edit), textOf(a2Edit), textOf(b2Edit), separator()),
        separator());
}

void MainWindow::repeatLastOperation()
{
    runComplexOperation(complex_.operation());
}

void MainWindow::resetComplex()
{
    complex_.restartOperation();
    showOperation();
    // Hidden before the inputs change: their change handlers run inside this one.
    for (QWidget* arrow : viewOf(Tool::Complex).arrows)
        arrow->hide();
    reset(complex_, {a1Edit, a2Edit, b2Edit, b1Edit});
}

void MainWindow::showHelp()
{
    if (helpWindow_)
        helpWindow_->open();
}
