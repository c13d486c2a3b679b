#include "ui/main/main_window.h"

#include <QLineEdit>
#include <string>

#include "calc/conversions.h"
#include "ui/kit/actions_menu.h"
#include "ui/kit/guard.h"
#include "ui/kit/regional_settings.h"
#include "ui/main/main_window_actions.h"
#include "ui/main/main_window_fonts.h"

namespace {

QString CaptionOf(calc::ComplexOp op)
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

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// Of inputs and results alike.
char Separator()
{
    return RegionalSettings::Current().DecimalSeparator();
}

QString ScreenText(const std::string& text)
{
    return QString::fromStdString(text);
}

// Only a real change of the text raises the field's change handler.
void SetInputText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text) {
        edit->setText(text);
    }
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : TopLevelWindow(parent)
{
    setupUi(this);
    UseMainWindowFonts(*this);
    SetFixedClientSize(size());
    ConnectHandlers();
    ConnectKeys();
    AddMainWindowActions(*this);
    InstallActionsMenu(*this);
    // The first tab stop takes the focus at the first activation, its text selected
    // so that typing replaces it.
    frequencyEdit->setFocus(Qt::TabFocusReason);
    frequencyEdit->selectAll();
}

void MainWindow::SetHelpWindow(QWidget* help)
{
    helpWindow_ = help;
}

void MainWindow::ConnectHandlers()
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

void MainWindow::ConnectKeys()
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
        onReturn(edit, &MainWindow::RepeatLastOperation);
    }
}

void MainWindow::RepeatLastOperation()
{
    ComplexOperation(lastOperation_);
}

void MainWindow::ShowConversion1Arrows()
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
    emit Conversion1ResultsCleared();
}

void MainWindow::ShowConversion2Arrows()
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

void MainWindow::ShowComplexArrows()
{
    z1Indicator->show();
    z2Indicator->show();
    zIndicator->show();
}

void MainWindow::ClearZ1ModulusAndAngle()
{
    z1Indicator->hide();
    modulus1Result->clear();
    angle1Result->clear();
}

void MainWindow::ClearZ2ModulusAndAngle()
{
    z2Indicator->hide();
    modulus2Result->clear();
    angle2Result->clear();
}

void MainWindow::ClearResultRow()
{
    zIndicator->hide();
    aResult->clear();
    bResult->clear();
    modulusResult->clear();
    angleResult->clear();
    emit ComplexResultsCleared();
}

void MainWindow::calculateReactances()
{
    ShowConversion1Arrows();
    const calc::Conversion1Result r =
        calc::CalcConversion1(TextOf(frequencyEdit), TextOf(inductanceEdit), TextOf(capacitanceEdit), Separator());
    omegaResult->setText(ScreenText(r.OmegaText));
    inductiveReactanceResult->setText(ScreenText(r.XLText));
    capacitiveReactanceResult->setText(ScreenText(r.XCText));
    emit Conversion1ResultShown(r);
}

void MainWindow::resetConversion1()
{
    SetInputText(frequencyEdit, QStringLiteral("0"));
    SetInputText(inductanceEdit, QStringLiteral("0"));
    SetInputText(capacitanceEdit, QStringLiteral("0"));
    clearConversion1Results();
}

void MainWindow::calculateInductanceAndCapacitance()
{
    ShowConversion2Arrows();
    const calc::Conversion2Result r = calc::CalcConversion2(TextOf(frequency2Edit), TextOf(inductiveReactanceEdit),
                                                            TextOf(capacitiveReactanceEdit), Separator());
    omega2Result->setText(ScreenText(r.OmegaText));
    inductanceResult->setText(ScreenText(r.LText));
    capacitanceResult->setText(ScreenText(r.CText));
    emit Conversion2ResultShown(r);
}

void MainWindow::resetConversion2()
{
    SetInputText(frequency2Edit, QStringLiteral("0"));
    SetInputText(inductiveReactanceEdit, QStringLiteral("0"));
    SetInputText(capacitiveReactanceEdit, QStringLiteral("0"));
    clearConversion2Results();
}

void MainWindow::ComplexOperation(calc::ComplexOp op)
{
    ShowComplexArrows();
    const calc::ComplexResult r =
        calc::CalcComplex(op, TextOf(a1Edit), TextOf(b1Edit), TextOf(a2Edit), TextOf(b2Edit), Separator());
    // Only after the whole calculation: a failed click leaves the operation alone.
    lastOperation_ = op;
    operationLabel->setText(CaptionOf(op));
    modulus1Result->setText(ScreenText(r.M1Text));
    modulus2Result->setText(ScreenText(r.M2Text));
    modulusResult->setText(ScreenText(r.MText));
    aResult->setText(ScreenText(r.AText));
    bResult->setText(ScreenText(r.BText));
    angle1Result->setText(ScreenText(r.Angle1Text));
    angle2Result->setText(ScreenText(r.Angle2Text));
    angleResult->setText(ScreenText(r.AngleText));
    emit ComplexResultShown(r);
}

void MainWindow::addComplex()
{
    ComplexOperation(calc::ComplexOp::Sum);
}

void MainWindow::subtractComplex()
{
    ComplexOperation(calc::ComplexOp::Difference);
}

void MainWindow::multiplyComplex()
{
    ComplexOperation(calc::ComplexOp::Product);
}

void MainWindow::divideComplex()
{
    ComplexOperation(calc::ComplexOp::Quotient);
}

void MainWindow::resetComplex()
{
    lastOperation_ = calc::ComplexOp::Sum;
    operationLabel->setText(CaptionOf(calc::ComplexOp::Sum));
    // Hidden before the inputs change: their change handlers run inside this one.
    z1Indicator->hide();
    z2Indicator->hide();
    zIndicator->hide();
    SetInputText(a1Edit, QStringLiteral("0"));
    SetInputText(a2Edit, QStringLiteral("0"));
    SetInputText(b2Edit, QStringLiteral("0"));
    SetInputText(b1Edit, QStringLiteral("0"));
    ClearZ1ModulusAndAngle();
    ClearZ2ModulusAndAngle();
    ClearResultRow();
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
    emit Conversion1ResultsCleared();
}

void MainWindow::clearCapacitiveReactanceResult()
{
    capacitiveReactanceIndicator->hide();
    capacitiveReactanceResult->clear();
    emit Conversion1ResultsCleared();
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
    ClearZ1ModulusAndAngle();
    ClearResultRow();
}

// A part of Z2 changed: Z2's modulus and angle and the whole result row are stale.
void MainWindow::clearResultsOfZ2()
{
    ClearZ2ModulusAndAngle();
    ClearResultRow();
}
