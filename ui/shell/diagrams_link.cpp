#include "ui/shell/diagrams_link.h"

#include <QAction>

#include "ui/diagrams/diagrams_window.h"
#include "ui/main/main_window.h"

DiagramsLink::DiagramsLink(MainWindow& mainWindow) : mainWindow_(mainWindow)
{
    QAction* open = mainWindow.addWindowAction(QStringLiteral("Діаграми"), QKeySequence(Qt::Key_F2),
                                               QStringLiteral("diagramsAction"));
    connect(open, &QAction::triggered, this, &DiagramsLink::open);
}

DiagramsLink::~DiagramsLink() = default;

void DiagramsLink::open()
{
    if (!window_) {
        window_ = std::make_unique<DiagramsWindow>();
        window_->follow(mainWindow_.model(Tool::Complex), mainWindow_.model(Tool::Conversion1));
        window_->setAnchor(&mainWindow_);
    }
    window_->open();
}
