#include "ui/shell/diagrams_link.h"

#include <QAction>

#include "ui/diagrams/diagrams_window.h"
#include "ui/main/main_window.h"

void linkDiagrams(MainWindow& mainWindow, DiagramsWindow& diagrams)
{
    diagrams.follow(mainWindow.model(Tool::Complex), mainWindow.model(Tool::Conversion1));
    diagrams.setAnchor(&mainWindow);
    QAction* open = mainWindow.addWindowAction(QStringLiteral("Діаграми"), QKeySequence(Qt::Key_F2),
                                               QStringLiteral("diagramsAction"));
    QObject::connect(open, &QAction::triggered, &diagrams, &DiagramsWindow::open);
}
