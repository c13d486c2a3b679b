#include "ui/shell/diagrams_link.h"

#include <QAction>

#include "ui/diagrams/diagrams_form.h"
#include "ui/main/form1.h"
#include "ui/main/form1_commands.h"

void LinkDiagrams(TForm1& mainForm, TDiagramsForm& diagrams)
{
    QObject::connect(&mainForm, &TForm1::ComplexResultShown, &diagrams, &TDiagramsForm::ShowComplexResult);
    QObject::connect(&mainForm, &TForm1::ComplexResultsCleared, &diagrams, &TDiagramsForm::ClearComplexResult);
    QObject::connect(&mainForm, &TForm1::Conversion1ResultShown, &diagrams, &TDiagramsForm::ShowConversion1Result);
    QObject::connect(&mainForm, &TForm1::Conversion1ResultsCleared, &diagrams,
                     &TDiagramsForm::ClearConversion1Result);
    diagrams.SetAnchor(&mainForm);
    QAction* open = AddForm1Command(mainForm, QStringLiteral("Діаграми"), QKeySequence(Qt::Key_F2),
                                    QStringLiteral("DiagramsAction"));
    QObject::connect(open, &QAction::triggered, &diagrams, &TDiagramsForm::Open);
}
