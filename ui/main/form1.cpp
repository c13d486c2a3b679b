#include "ui/main/form1.h"

#include <QLineEdit>
#include <string>

#include "calc/conversions.h"
#include "calc/number_text.h"
#include "ui/kit/actions_menu.h"
#include "ui/kit/guard.h"
#include "ui/main/form1_commands.h"
#include "ui/main/form1_fonts.h"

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

TForm1::TForm1(QWidget* parent) : TopLevelWindow(parent)
{
    setupUi(this);
    UseForm1Fonts(*this);
    SetFixedClientSize(size());
    ConnectHandlers();
    ConnectKeys();
    AddForm1Commands(*this);
    InstallActionsMenu(*this);
    // The first tab stop takes the focus at the first activation, its text selected
    // so that typing replaces it.
    Edit1->setFocus(Qt::TabFocusReason);
    Edit1->selectAll();
}

void TForm1::SetHelpForm(QWidget* form)
{
    helpForm_ = form;
}

void TForm1::ConnectHandlers()
{
    const auto onClick = [this](PictureButton* button, void (TForm1::*handler)(QObject*)) {
        connect(button, &QAbstractButton::clicked, this, Guarded([this, button, handler] { (this->*handler)(button); }));
    };
    onClick(SpeedButton1, &TForm1::SpeedButton1Click);
    onClick(SpeedButton2, &TForm1::SpeedButton2Click);
    onClick(SpeedButton3, &TForm1::SpeedButton3Click);
    onClick(SpeedButton4, &TForm1::SpeedButton4Click);
    onClick(SpeedButton5, &TForm1::SpeedButton5Click);
    onClick(SpeedButton6, &TForm1::SpeedButton6Click);
    onClick(SpeedButton7, &TForm1::SpeedButton7Click);
    onClick(SpeedButton8, &TForm1::SpeedButton8Click);
    onClick(SpeedButton9, &TForm1::SpeedButton9Click);
    onClick(SpeedButton10, &TForm1::SpeedButton10Click);
    onClick(SpeedButton11, &TForm1::SpeedButton11Click);

    const auto onChange = [this](QLineEdit* edit, void (TForm1::*handler)(QObject*)) {
        connect(edit, &QLineEdit::textChanged, this, Guarded([this, edit, handler] { (this->*handler)(edit); }));
    };
    onChange(Edit1, &TForm1::Edit1Change);
    onChange(Edit2, &TForm1::Edit2Change);
    onChange(Edit3, &TForm1::Edit3Change);
    onChange(Edit4, &TForm1::Edit4Change);
    onChange(Edit5, &TForm1::Edit5Change);
    onChange(Edit6, &TForm1::Edit6Change);
    onChange(Edit7, &TForm1::Edit7Change);
    onChange(Edit8, &TForm1::Edit8Change);
    onChange(Edit9, &TForm1::Edit9Change);
    onChange(Edit10, &TForm1::Edit10Change);
}

void TForm1::ConnectKeys()
{
    const auto onReturn = [this](QLineEdit* edit, PictureButton* button, void (TForm1::*handler)(QObject*)) {
        connect(edit, &QLineEdit::returnPressed, this, Guarded([this, button, handler] { (this->*handler)(button); }));
    };
    for (QLineEdit* edit : {Edit1, Edit2, Edit3}) {
        onReturn(edit, SpeedButton5, &TForm1::SpeedButton5Click);
    }
    for (QLineEdit* edit : {Edit4, Edit5, Edit6}) {
        onReturn(edit, SpeedButton6, &TForm1::SpeedButton6Click);
    }
    for (QLineEdit* edit : {Edit7, Edit10, Edit8, Edit9}) {
        connect(edit, &QLineEdit::returnPressed, this, Guarded([this] { RepeatShownOperation(); }));
    }

}

void TForm1::RepeatShownOperation()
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

void TForm1::ShowConversion1Arrows()
{
    Image1->show();
    Image2->show();
    Image3->show();
}

void TForm1::ClearConversion1()
{
    Image1->hide();
    Image2->hide();
    Image3->hide();
    StaticText1->clear();
    StaticText2->clear();
    StaticText3->clear();
    emit Conversion1ResultsCleared();
}

void TForm1::ShowConversion2Arrows()
{
    Image4->show();
    Image5->show();
    Image6->show();
}

void TForm1::ClearConversion2()
{
    Image4->hide();
    Image5->hide();
    Image6->hide();
    StaticText4->clear();
    StaticText5->clear();
    StaticText6->clear();
}

void TForm1::ShowComplexArrows()
{
    Image7->show();
    Image8->show();
    Image9->show();
}

void TForm1::ClearZ1Results()
{
    Image7->hide();
    StaticText7->clear();
    StaticText8->clear();
}

void TForm1::ClearZ2Results()
{
    Image8->hide();
    StaticText9->clear();
    StaticText10->clear();
}

void TForm1::ClearResultRow()
{
    Image9->hide();
    StaticText13->clear();
    StaticText14->clear();
    StaticText11->clear();
    StaticText12->clear();
    emit ComplexResultsCleared();
}

void TForm1::SpeedButton5Click(QObject*)
{
    ShowConversion1Arrows();
    const calc::TConversion1Result r = calc::CalcConversion1(TextOf(Edit1), TextOf(Edit2), TextOf(Edit3), calc::NumberDecimalSeparator);
    StaticText1->setText(ScreenText(r.OmegaText));
    StaticText2->setText(ScreenText(r.XLText));
    StaticText3->setText(ScreenText(r.XCText));
    emit Conversion1ResultShown(InputNumber(Edit1), InputNumber(Edit2), InputNumber(Edit3), r);
}

void TForm1::SpeedButton7Click(QObject*)
{
    SetInputText(Edit1, QStringLiteral("0"));
    SetInputText(Edit2, QStringLiteral("0"));
    SetInputText(Edit3, QStringLiteral("0"));
    ClearConversion1();
}

void TForm1::SpeedButton6Click(QObject*)
{
    ShowConversion2Arrows();
    const calc::TConversion2Result r = calc::CalcConversion2(TextOf(Edit4), TextOf(Edit5), TextOf(Edit6), calc::NumberDecimalSeparator);
    StaticText4->setText(ScreenText(r.OmegaText));
    StaticText5->setText(ScreenText(r.LText));
    StaticText6->setText(ScreenText(r.CText));
    emit Conversion2ResultShown();
}

void TForm1::SpeedButton8Click(QObject*)
{
    SetInputText(Edit4, QStringLiteral("0"));
    SetInputText(Edit5, QStringLiteral("0"));
    SetInputText(Edit6, QStringLiteral("0"));
    ClearConversion2();
}

void TForm1::ComplexOperation(calc::TComplexOp op, const QString& caption)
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

void TForm1::SpeedButton3Click(QObject*)
{
    ComplexOperation(calc::coSum, kSumCaption);
}

void TForm1::SpeedButton2Click(QObject*)
{
    ComplexOperation(calc::coDifference, kDifferenceCaption);
}

void TForm1::SpeedButton4Click(QObject*)
{
    ComplexOperation(calc::coProduct, kProductCaption);
}

void TForm1::SpeedButton1Click(QObject*)
{
    ComplexOperation(calc::coQuotient, kQuotientCaption);
}

void TForm1::SpeedButton10Click(QObject*)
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

void TForm1::SpeedButton11Click(QObject*)
{
    if (!helpForm_) {
        return;
    }
    helpForm_->setWindowState(helpForm_->windowState() & ~Qt::WindowMinimized);
    helpForm_->show();
    helpForm_->raise();
    helpForm_->activateWindow();
}

void TForm1::SpeedButton9Click(QObject*)
{
    close();
}

void TForm1::Edit1Change(QObject*)
{
    ClearConversion1();
}

void TForm1::Edit2Change(QObject*)
{
    Image2->hide();
    StaticText2->clear();
    emit Conversion1ResultsCleared();
}

void TForm1::Edit3Change(QObject*)
{
    Image3->hide();
    StaticText3->clear();
    emit Conversion1ResultsCleared();
}

void TForm1::Edit4Change(QObject*)
{
    ClearConversion2();
}

void TForm1::Edit5Change(QObject*)
{
    Image5->hide();
    StaticText5->clear();
}

void TForm1::Edit6Change(QObject*)
{
    Image6->hide();
    StaticText6->clear();
}

// A part of Z1 changed: Z1's modulus and angle and the whole result row are stale.
void TForm1::Edit7Change(QObject*)
{
    ClearZ1Results();
    ClearResultRow();
}

void TForm1::Edit10Change(QObject*)
{
    ClearZ1Results();
    ClearResultRow();
}

// A part of Z2 changed: Z2's modulus and angle and the whole result row are stale.
void TForm1::Edit8Change(QObject*)
{
    ClearZ2Results();
    ClearResultRow();
}

void TForm1::Edit9Change(QObject*)
{
    ClearZ2Results();
    ClearResultRow();
}
