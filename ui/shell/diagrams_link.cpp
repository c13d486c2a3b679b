#include "ui/shell/diagrams_link.h"

#include <QShortcut>

#include "ui/diagrams/diagrams_form.h"
#include "ui/main/form1.h"

void LinkDiagrams(TForm1& mainForm, TDiagramsForm& diagrams)
{
    QObject::connect(&mainForm, &TForm1::ComplexResultShown, &diagrams, &TDiagramsForm::ShowComplexResult);
    QObject::connect(&mainForm, &TForm1::ComplexResultsCleared, &diagrams, &TDiagramsForm::ClearComplexResult);
    QObject::connect(&mainForm, &TForm1::Conversion1ResultShown, &diagrams, &TDiagramsForm::ShowConversion1Result);
    QObject::connect(&mainForm, &TForm1::Conversion1ResultsCleared, &diagrams,
                     &TDiagramsForm::ClearConversion1Result);
    auto* open = new QShortcut(QKeySequence(Qt::Key_F2), &mainForm);
    QObject::connect(open, &QShortcut::activated, &diagrams, &TDiagramsForm::Open);
}
