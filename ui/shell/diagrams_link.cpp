#include "ui/shell/diagrams_link.h"

#include <QAction>

#include "ui/diagrams/diagrams_window.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_actions.h"

void linkDiagrams(MainWindow& mainWindow, DiagramsWindow& diagrams)
{
    QObject::connect(&mainWindow, &MainWindow::complexResultShown, &diagrams, &DiagramsWindow::showComplexResult);
    QObject::connect(&mainWindow, &MainWindow::complexResultsCleared, &diagrams, &DiagramsWindow::clearComplexResult);
    QObject::connect(&mainWindow, &MainWindow::conversion1ResultShown, &diagrams,
                     &DiagramsWindow::showConversion1Result);
    QObject::connect(&mainWindow, &MainWindow::conversion1ResultsCleared, &diagrams,
                     &DiagramsWindow::clearConversion1Result);
    diagrams.setAnchor(&mainWindow);
    QAction* open = addMainWindowAction(mainWindow, QStringLiteral("Діаграми"), QKeySequence(Qt::Key_F2),
                                        QStringLiteral("diagramsAction"));
    QObject::connect(open, &QAction::triggered, &diagrams, &DiagramsWindow::open);
}
