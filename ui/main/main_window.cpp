#include "ui/main/main_window.h"

#include <QLineEdit>
#include <string>

#include "calc/conversions.h"
#include "ui/app/guard.h"
#include "ui/app/regional_settings.h"
#include "ui/main/main_window_actions.h"
#include "ui/main/main_window_fonts.h"
#include "ui/widgets/actions_menu.h"

namespace {

QString captionOf(calc::ComplexOp op)
{
    switch (op) {
    case calc::ComplexOp::Difference:
        return QStringLiteral("Z  = Z1 -  Z2 =");
    case calc::ComplexOp::Product:
        return QStringLiteral("Z  = Z1 *  Z2 =");
    case calc::ComplexOp::Quotient:
        return QStringLiteral("Z  = Z1 :  Z2 =");
    case calc::ComplexOp::Sum:
        break;
    }
    return QStringLiteral("Z  = Z1 +  Z2 =");
}

std::string textOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// Of inputs and results alike.
char separator()
{
    return RegionalSettings::current().decimalSeparator();
}

QString screenText(const std::string& text)
{
    return QString::fromStdString(text);
}

// Only a real change of the text raises the field's change handler.
void setInputText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text) {
        edit->setText(text);
    }
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : TopLevelWindow(parent)
{
    setupUi(this);
    useMainWindowFonts(*this);
    setFixedClientSize(size());
    connectHandlers();
    connectKeys();
    addMainWindowActions(*this);
    installActionsMenu(*this);
    // The first tab stop takes the focus at the first activation, its text selected
    // so that typing replaces it.
    frequencyEdit->setFocus(Qt::TabFocusReason);
    frequencyEdit->selectAll();
}

void MainWindow::setHelpWindow(QWidget* help)
{
    helpWindow_ = help;
}

void MainWindow::connectHandlers()
{
    const auto onClick = [this](PictureButton* button, void (MainWindow::*slot)()) {
        connect(button, &QAbstractButton::clicked, this, Guarded([this, slot] { (this->*slot)(); }));
    };
    onClick(divideButton, &MainWindow::divideComplex);
    onClick(subtractButton, &MainWindow::subtractComplex);
    onClick(addButton, &MainWindow::addComplex);
    onClick(multiplyButton, &MainWindow::multiplyComplex);
    onClick(calculateConversion1Button, &MainWindow::calculateReactances);
    onClick(calculateConversion2Button, &MainWindow::calculateInductanceAndCapacitance);
    onClick(resetConversion1Button, &MainWindow::resetConversion1);
    onClick(resetConversion2Button, &MainWindow::resetConversion2);
    connect(exitButton, &QAbstractButton::clicked, this, Guarded([this] { close(); }));
    onClick(resetComplexButton, &MainWindow::resetComplex);
    onClick(helpButton, &MainWindow::showHelp);

    const auto onChange = [this](QLineEdit* edit, void (MainWindow::*slot)()) {
        connect(edit, &QLineEdit::textChanged, this, Guarded([this, slot] { (this->*slot)(); }));
    };
    onChange(frequencyEdit, &MainWindow::clearConversion1Results);
    onChange(inductanceEdit, &MainWindow::clearInductiveReactanceResult);
    onChange(capacitanceEdit, &MainWindow::clearCapacitiveReactanceResult);
    onChange(frequency2Edit, &MainWindow::clearConversion2Results);
    onChange(inductiveReactanceEdit, &MainWindow::clearInductanceResult);
    onChange(capacitiveReactanceEdit, &MainWindow::clearCapacitanceResult);
    onChange(a1Edit, &MainWindow::clearResultsOfZ1);
    onChange(a2Edit, &MainWindow::clearResultsOfZ2);
    onChange(b2Edit, &MainWindow::clearResultsOfZ2);
    onChange(b1Edit, &MainWindow::clearResultsOfZ1);
}

void MainWindow::connectKeys()
{
    const auto onReturn = [this](QLineEdit* edit, void (MainWindow::*slot)()) {
        connect(edit, &QLineEdit::returnPressed, this, Guarded([this, slot] { (this->*slot)(); }));
    };
    for (QLineEdit* edit : {frequencyEdit, inductanceEdit, capacitanceEdit}) {
        onReturn(edit, &MainWindow::calculateReactances);
    }
    for (QLineEdit* edit : {frequency2Edit, inductiveReactanceEdit, capacitiveReactanceEdit}) {
        onReturn(edit, &MainWindow::calculateInductanceAndCapacitance);
    }
    for (QLineEdit* edit : {a1Edit, b1Edit, a2Edit, b2Edit}) {
        onReturn(edit, &MainWindow::repeatLastOperation);
    }
}

void MainWindow::repeatLastOperation()
{
    complexOperation(lastOperation_);
}

void MainWindow::showConversion1Arrows()
{
    omegaIndicator->show();
    inductiveReactanceIndicator->show();
    capacitiveReactanceIndicator->show();
}

void MainWindow::clearConversion1Results()
{
    omegaIndicator->hide();
    inductiveReactanceIndicator->hide();
    capacitiveReactanceIndicator->hide();
    omegaResult->clear();
    inductiveReactanceResult->clear();
    capacitiveReactanceResult->clear();
    emit conversion1ResultsCleared();
}

void MainWindow::showConversion2Arrows()
{
    omega2Indicator->show();
    inductanceIndicator->show();
    capacitanceIndicator->show();
}

void MainWindow::clearConversion2Results()
{
    omega2Indicator->hide();
    inductanceIndicator->hide();
    capacitanceIndicator->hide();
    omega2Result->clear();
    inductanceResult->clear();
    capacitanceResult->clear();
}

void MainWindow::showComplexArrows()
{
    z1Indicator->show();
    z2Indicator->show();
    zIndicator->show();
}

void MainWindow::clearZ1ModulusAndAngle()
{
    z1Indicator->hide();
    modulus1Result->clear();
    angle1Result->clear();
}

void MainWindow::clearZ2ModulusAndAngle()
{
    z2Indicator->hide();
    modulus2Result->clear();
    angle2Result->clear();
}

void MainWindow::clearResultRow()
{
    zIndicator->hide();
    aResult->clear();
    bResult->clear();
    modulusResult->clear();
    angleResult->clear();
    emit complexResultsCleared();
}

void MainWindow::calculateReactances()
{
    showConversion1Arrows();
    const calc::Conversion1Result r =
        calc::CalcConversion1(textOf(frequencyEdit), textOf(inductanceEdit), textOf(capacitanceEdit), separator());
    omegaResult->setText(screenText(r.OmegaText));
    inductiveReactanceResult->setText(screenText(r.XLText));
    capacitiveReactanceResult->setText(screenText(r.XCText));
    emit conversion1ResultShown(r);
}

void MainWindow::resetConversion1()
{
    setInputText(frequencyEdit, QStringLiteral("0"));
    setInputText(inductanceEdit, QStringLiteral("0"));
    setInputText(capacitanceEdit, QStringLiteral("0"));
    clearConversion1Results();
}

void MainWindow::calculateInductanceAndCapacitance()
{
    showConversion2Arrows();
    const calc::Conversion2Result r = calc::CalcConversion2(textOf(frequency2Edit), textOf(inductiveReactanceEdit),
                                                            textOf(capacitiveReactanceEdit), separator());
    omega2Result->setText(screenText(r.OmegaText));
    inductanceResult->setText(screenText(r.LText));
    capacitanceResult->setText(screenText(r.CText));
    emit conversion2ResultShown(r);
}

void MainWindow::resetConversion2()
{
    setInputText(frequency2Edit, QStringLiteral("0"));
    setInputText(inductiveReactanceEdit, QStringLiteral("0"));
    setInputText(capacitiveReactanceEdit, QStringLiteral("0"));
    clearConversion2Results();
}

void MainWindow::complexOperation(calc::ComplexOp op)
{
    showComplexArrows();
    const calc::ComplexResult r =
        calc::CalcComplex(op, textOf(a1Edit), textOf(b1Edit), textOf(a2Edit), textOf(b2Edit), separator());
    // Only after the whole calculation: a failed click leaves the operation alone.
    lastOperation_ = op;
    operationLabel->setText(captionOf(op));
    modulus1Result->setText(screenText(r.M1Text));
    modulus2Result->setText(screenText(r.M2Text));
    modulusResult->setText(screenText(r.MText));
    aResult->setText(screenText(r.AText));
    bResult->setText(screenText(r.BText));
    angle1Result->setText(screenText(r.Angle1Text));
    angle2Result->setText(screenText(r.Angle2Text));
    angleResult->setText(screenText(r.AngleText));
    emit complexResultShown(r);
}

void MainWindow::addComplex()
{
    complexOperation(calc::ComplexOp::Sum);
}

void MainWindow::subtractComplex()
{
    complexOperation(calc::ComplexOp::Difference);
}

void MainWindow::multiplyComplex()
{
    complexOperation(calc::ComplexOp::Product);
}

void MainWindow::divideComplex()
{
    complexOperation(calc::ComplexOp::Quotient);
}

void MainWindow::resetComplex()
{
    lastOperation_ = calc::ComplexOp::Sum;
    operationLabel->setText(captionOf(calc::ComplexOp::Sum));
    // Hidden before the inputs change: their change handlers run inside this one.
    z1Indicator->hide();
    z2Indicator->hide();
    zIndicator->hide();
    setInputText(a1Edit, QStringLiteral("0"));
    setInputText(a2Edit, QStringLiteral("0"));
    setInputText(b2Edit, QStringLiteral("0"));
    setInputText(b1Edit, QStringLiteral("0"));
    clearZ1ModulusAndAngle();
    clearZ2ModulusAndAngle();
    clearResultRow();
}

void MainWindow::showHelp()
{
    if (!helpWindow_) {
        return;
    }
    helpWindow_->setWindowState(helpWindow_->windowState() & ~Qt::WindowMinimized);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void MainWindow::clearInductiveReactanceResult()
{
    inductiveReactanceIndicator->hide();
    inductiveReactanceResult->clear();
    emit conversion1ResultsCleared();
}

void MainWindow::clearCapacitiveReactanceResult()
{
    capacitiveReactanceIndicator->hide();
    capacitiveReactanceResult->clear();
    emit conversion1ResultsCleared();
}

void MainWindow::clearInductanceResult()
{
    inductanceIndicator->hide();
    inductanceResult->clear();
}

void MainWindow::clearCapacitanceResult()
{
    capacitanceIndicator->hide();
    capacitanceResult->clear();
}

// A part of Z1 changed: Z1's modulus and angle and the whole result row are stale.
void MainWindow::clearResultsOfZ1()
{
    clearZ1ModulusAndAngle();
    clearResultRow();
}

// A part of Z2 changed: Z2's modulus and angle and the whole result row are stale.
void MainWindow::clearResultsOfZ2()
{
    clearZ2ModulusAndAngle();
    clearResultRow();
}
