#include "ui/diagrams/diagrams_window.h"

#include <QDir>
#include <QFileInfo>
#include <QShortcut>

#include "ui/kit/guard.h"

DiagramsWindow::DiagramsWindow(QWidget* parent)
    : TopLevelWindow(parent), saveChoices_(DiagramSaveDialogs()), saveFolder_(QDir::homePath())
{
    setupUi(this);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(saveAction, &QAction::triggered, this, Guarded([this] { SaveShownView(); }));
    connect(tabs, &QTabWidget::currentChanged, this, [this] { UpdateSaveAction(); });
    connect(phasorView, &DiagramView::Changed, this, [this] { UpdateSaveAction(); });
    connect(frequencyView, &DiagramView::Changed, this, [this] { UpdateSaveAction(); });
    UpdateSaveAction();
}

void DiagramsWindow::Open()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void DiagramsWindow::SetSaveChoices(SaveChoices choices)
{
    saveChoices_ = std::move(choices);
}

void DiagramsWindow::SaveShownView()
{
    const DiagramView* view = ShownView();
    if (!view || view->IsEmpty())
        return;
    const QString written = SaveDiagramAs(this, *view, saveFolder_, saveChoices_);
    if (!written.isEmpty())
        saveFolder_ = QFileInfo(written).absolutePath();
}

void DiagramsWindow::ShowComplexResult(const calc::ComplexResult& result)
{
    phasorView->SetDiagram(MakePhasorDiagram(result));
}

void DiagramsWindow::ClearComplexResult()
{
    phasorView->SetDiagram(EmptyPhasorDiagram(EmptyCause::ResultCleared));
}

void DiagramsWindow::ShowConversion1Result(const calc::Conversion1Result& result)
{
    frequencyView->SetCharacteristic(MakeFrequencyCharacteristic(result));
}

void DiagramsWindow::ClearConversion1Result()
{
    frequencyView->SetCharacteristic(EmptyFrequencyCharacteristic(EmptyCause::ResultCleared));
}

DiagramView* DiagramsWindow::ShownView() const
{
    return qobject_cast<DiagramView*>(tabs->currentWidget());
}

void DiagramsWindow::UpdateSaveAction()
{
    const DiagramView* view = ShownView();
    saveAction->setEnabled(view && !view->IsEmpty());
}
