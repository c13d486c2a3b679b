#include "ui/shell/diagrams_link.h"

#include <QAction>

#include "ui/diagrams/diagrams_window.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_actions.h"

void LinkDiagrams(MainWindow& mainWindow, DiagramsWindow& diagrams)
{
    QObject::connect(&mainWindow, &MainWindow::ComplexResultShown, &diagrams, &DiagramsWindow::ShowComplexResult);
    QObject::connect(&mainWindow, &MainWindow::ComplexResultsCleared, &diagrams, &DiagramsWindow::ClearComplexResult);
    QObject::connect(&mainWindow, &MainWindow::Conversion1ResultShown, &diagrams,
                     &DiagramsWindow::ShowConversion1Result);
    QObject::connect(&mainWindow, &MainWindow::Conversion1ResultsCleared, &diagrams,
                     &DiagramsWindow::ClearConversion1Result);
    diagrams.SetAnchor(&mainWindow);
    QAction* open = AddMainWindowAction(mainWindow, QStringLiteral("Діаграми"), QKeySequence(Qt::Key_F2),
                                        QStringLiteral("diagramsAction"));
    QObject::connect(open, &QAction::triggered, &diagrams, &DiagramsWindow::Open);
}
