#include "ui/main/main_window.h"

#include <QLineEdit>
#include <string>

#include "calc/conversions.h"
#include "calc/number_text.h"
#include "ui/kit/actions_menu.h"
#include "ui/kit/guard.h"
#include "ui/main/main_window_actions.h"
#include "ui/main/main_window_fonts.h"

namespace {

const QString kSumCaption = QStringLiteral("Z  = Z1 +  Z2 =");
const QString kDifferenceCaption = QStringLiteral("Z  = Z1 -  Z2 =");
const QString kProductCaption = QStringLiteral("Z  = Z1 *  Z2 =");
const QString kQuotientCaption = QStringLiteral("Z  = Z1 :  Z2 =");

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// Read as the calculation read it; only called after it succeeded, so it cannot fail.
double InputNumber(const QLineEdit* edit)
{
    return static_cast<double>(calc::ParseNumberText(TextOf(edit), calc::NumberDecimalSeparator));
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
    Edit1->setFocus(Qt::TabFocusReason);
    Edit1->selectAll();
}

void MainWindow::SetHelpWindow(QWidget* window)
{
    helpWindow_ = window;
}

void MainWindow::ConnectHandlers()
{
    const auto onClick = [this](PictureButton* button, void (MainWindow::*handler)(QObject*)) {
        connect(button, &QAbstractButton::clicked, this, Guarded([this, button, handler] { (this->*handler)(button); }));
    };
    onClick(SpeedButton1, &MainWindow::SpeedButton1Click);
    onClick(SpeedButton2, &MainWindow::SpeedButton2Click);
    onClick(SpeedButton3, &MainWindow::SpeedButton3Click);
    onClick(SpeedButton4, &MainWindow::SpeedButton4Click);
    onClick(SpeedButton5, &MainWindow::SpeedButton5Click);
    onClick(SpeedButton6, &MainWindow::SpeedButton6Click);
    onClick(SpeedButton7, &MainWindow::SpeedButton7Click);
    onClick(SpeedButton8, &MainWindow::SpeedButton8Click);
    onClick(SpeedButton9, &MainWindow::SpeedButton9Click);
    onClick(SpeedButton10, &MainWindow::SpeedButton10Click);
    onClick(SpeedButton11, &MainWindow::SpeedButton11Click);

    const auto onChange = [this](QLineEdit* edit, void (MainWindow::*handler)(QObject*)) {
        connect(edit, &QLineEdit::textChanged, this, Guarded([this, edit, handler] { (this->*handler)(edit); }));
    };
    onChange(Edit1, &MainWindow::Edit1Change);
    onChange(Edit2, &MainWindow::Edit2Change);
    onChange(Edit3, &MainWindow::Edit3Change);
    onChange(Edit4, &MainWindow::Edit4Change);
    onChange(Edit5, &MainWindow::Edit5Change);
    onChange(Edit6, &MainWindow::Edit6Change);
    onChange(Edit7, &MainWindow::Edit7Change);
    onChange(Edit8, &MainWindow::Edit8Change);
    onChange(Edit9, &MainWindow::Edit9Change);
    onChange(Edit10, &MainWindow::Edit10Change);
}

void MainWindow::ConnectKeys()
{
    const auto onReturn = [this](QLineEdit* edit, PictureButton* button, void (MainWindow::*handler)(QObject*)) {
        connect(edit, &QLineEdit::returnPressed, this, Guarded([this, button, handler] { (this->*handler)(button); }));
    };
    for (QLineEdit* edit : {Edit1, Edit2, Edit3}) {
        onReturn(edit, SpeedButton5, &MainWindow::SpeedButton5Click);
    }
    for (QLineEdit* edit : {Edit4, Edit5, Edit6}) {
        onReturn(edit, SpeedButton6, &MainWindow::SpeedButton6Click);
    }
    for (QLineEdit* edit : {Edit7, Edit10, Edit8, Edit9}) {
        connect(edit, &QLineEdit::returnPressed, this, Guarded([this] { RepeatShownOperation(); }));
    }

}

void MainWindow::RepeatShownOperation()
{
    const QString caption = Label3->text();
    if (caption == kDifferenceCaption) {
        SpeedButton2Click(SpeedButton2);
    } else if (caption == kProductCaption) {
        SpeedButton4Click(SpeedButton4);
    } else if (caption == kQuotientCaption) {
        SpeedButton1Click(SpeedButton1);
    } else {
        SpeedButton3Click(SpeedButton3);
    }
}

void MainWindow::ShowConversion1Arrows()
{
    Image1->show();
    Image2->show();
    Image3->show();
}

void MainWindow::ClearConversion1()
{
    Image1->hide();
    Image2->hide();
    Image3->hide();
    StaticText1->clear();
    StaticText2->clear();
    StaticText3->clear();
    emit Conversion1ResultsCleared();
}

void MainWindow::ShowConversion2Arrows()
{
    Image4->show();
    Image5->show();
    Image6->show();
}

void MainWindow::ClearConversion2()
{
    Image4->hide();
    Image5->hide();
    Image6->hide();
    StaticText4->clear();
    StaticText5->clear();
    StaticText6->clear();
}

void MainWindow::ShowComplexArrows()
{
    Image7->show();
    Image8->show();
    Image9->show();
}

void MainWindow::ClearZ1Results()
{
    Image7->hide();
    StaticText7->clear();
    StaticText8->clear();
}

void MainWindow::ClearZ2Results()
{
    Image8->hide();
    StaticText9->clear();
    StaticText10->clear();
}

void MainWindow::ClearResultRow()
{
    Image9->hide();
    StaticText13->clear();
    StaticText14->clear();
    StaticText11->clear();
    StaticText12->clear();
    emit ComplexResultsCleared();
}

void MainWindow::SpeedButton5Click(QObject*)
{
    ShowConversion1Arrows();
    const calc::TConversion1Result r = calc::CalcConversion1(TextOf(Edit1), TextOf(Edit2), TextOf(Edit3), calc::NumberDecimalSeparator);
    StaticText1->setText(ScreenText(r.OmegaText));
    StaticText2->setText(ScreenText(r.XLText));
    StaticText3->setText(ScreenText(r.XCText));
    emit Conversion1ResultShown(InputNumber(Edit1), InputNumber(Edit2), InputNumber(Edit3), r);
}

void MainWindow::SpeedButton7Click(QObject*)
{
    SetInputText(Edit1, QStringLiteral("0"));
    SetInputText(Edit2, QStringLiteral("0"));
    SetInputText(Edit3, QStringLiteral("0"));
    ClearConversion1();
}

void MainWindow::SpeedButton6Click(QObject*)
{
    ShowConversion2Arrows();
    const calc::TConversion2Result r = calc::CalcConversion2(TextOf(Edit4), TextOf(Edit5), TextOf(Edit6), calc::NumberDecimalSeparator);
    StaticText4->setText(ScreenText(r.OmegaText));
    StaticText5->setText(ScreenText(r.LText));
    StaticText6->setText(ScreenText(r.CText));
    emit Conversion2ResultShown();
}

void MainWindow::SpeedButton8Click(QObject*)
{
    SetInputText(Edit4, QStringLiteral("0"));
    SetInputText(Edit5, QStringLiteral("0"));
    SetInputText(Edit6, QStringLiteral("0"));
    ClearConversion2();
}

void MainWindow::ComplexOperation(calc::TComplexOp op, const QString& caption)
{
    ShowComplexArrows();
    const calc::TComplexResult r =
        calc::CalcComplex(op, TextOf(Edit7), TextOf(Edit10), TextOf(Edit8), TextOf(Edit9), calc::NumberDecimalSeparator);
    // Only after the whole calculation: a failed click leaves the caption alone.
    Label3->setText(caption);
    StaticText7->setText(ScreenText(r.M1Text));
    StaticText9->setText(ScreenText(r.M2Text));
    StaticText11->setText(ScreenText(r.MText));
    StaticText13->setText(ScreenText(r.AText));
    StaticText14->setText(ScreenText(r.BText));
    StaticText8->setText(ScreenText(r.Angle1Text));
    StaticText10->setText(ScreenText(r.Angle2Text));
    StaticText12->setText(ScreenText(r.AngleText));
    emit ComplexResultShown(op, InputNumber(Edit7), InputNumber(Edit10), InputNumber(Edit8), InputNumber(Edit9), r);
}

void MainWindow::SpeedButton3Click(QObject*)
{
    ComplexOperation(calc::coSum, kSumCaption);
}

void MainWindow::SpeedButton2Click(QObject*)
{
    ComplexOperation(calc::coDifference, kDifferenceCaption);
}

void MainWindow::SpeedButton4Click(QObject*)
{
    ComplexOperation(calc::coProduct, kProductCaption);
}

void MainWindow::SpeedButton1Click(QObject*)
{
    ComplexOperation(calc::coQuotient, kQuotientCaption);
}

void MainWindow::SpeedButton10Click(QObject*)
{
    Label3->setText(kSumCaption);
    // Hidden before the inputs change: their change handlers run inside this one.
    Image7->hide();
    Image8->hide();
    Image9->hide();
    SetInputText(Edit7, QStringLiteral("0"));
    SetInputText(Edit8, QStringLiteral("0"));
    SetInputText(Edit9, QStringLiteral("0"));
    SetInputText(Edit10, QStringLiteral("0"));
    ClearZ1Results();
    ClearZ2Results();
    ClearResultRow();
}

void MainWindow::SpeedButton11Click(QObject*)
{
    if (!helpWindow_) {
        return;
    }
    helpWindow_->setWindowState(helpWindow_->windowState() & ~Qt::WindowMinimized);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void MainWindow::SpeedButton9Click(QObject*)
{
    close();
}

void MainWindow::Edit1Change(QObject*)
{
    ClearConversion1();
}

void MainWindow::Edit2Change(QObject*)
{
    Image2->hide();
    StaticText2->clear();
    emit Conversion1ResultsCleared();
}

void MainWindow::Edit3Change(QObject*)
{
    Image3->hide();
    StaticText3->clear();
    emit Conversion1ResultsCleared();
}

void MainWindow::Edit4Change(QObject*)
{
    ClearConversion2();
}

void MainWindow::Edit5Change(QObject*)
{
    Image5->hide();
    StaticText5->clear();
}

void MainWindow::Edit6Change(QObject*)
{
    Image6->hide();
    StaticText6->clear();
}

// A part of Z1 changed: Z1's modulus and angle and the whole result row are stale.
void MainWindow::Edit7Change(QObject*)
{
    ClearZ1Results();
    ClearResultRow();
}

void MainWindow::Edit10Change(QObject*)
{
    ClearZ1Results();
    ClearResultRow();
}

// A part of Z2 changed: Z2's modulus and angle and the whole result row are stale.
void MainWindow::Edit8Change(QObject*)
{
    ClearZ2Results();
    ClearResultRow();
}

void MainWindow::Edit9Change(QObject*)
{
    ClearZ2Results();
    ClearResultRow();
}
