/*
 * A diagrams window holding the phasor and frequency views on tabs. Escape closes it, and its Save
 * action is enabled only while the front tab holds a non-empty view, rechecked whenever the tab or
 * either view changes. Results arrive through the Show and Clear methods, each of which replaces
 * one view's model. Saving starts in the folder of the last file written, at first the home
 * folder.
 */
#include "ui/diagrams/diagrams_form.h"

#include <QDir>
#include <QFileInfo>
#include <QShortcut>

#include "ui/kit/guard.h"

TDiagramsForm::TDiagramsForm(QWidget* parent)
    : TopLevelWindow(parent), saveChoices_(DiagramSaveDialogs()), saveFolder_(QDir::homePath())
{
    setupUi(this);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(SaveAction, &QAction::triggered, this, Guarded([this] { SaveShownView(); }));
    connect(Tabs, &QTabWidget::currentChanged, this, [this] { UpdateSaveAction(); });
    connect(PhasorView, &TDiagramView::Changed, this, [this] { UpdateSaveAction(); });
    connect(FrequencyView, &TDiagramView::Changed, this, [this] { UpdateSaveAction(); });
    UpdateSaveAction();
}

void TDiagramsForm::Open()
{
    // Clearing the minimised flag before show, raise and activate brings back a window that was
    // minimised, not only one that was hidden.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TDiagramsForm::SetSaveChoices(SaveChoices choices)
{
    saveChoices_ = std::move(choices);
}

void TDiagramsForm::SaveShownView()
{
    const TDiagramView* view = ShownView();
    if (!view || view->IsEmpty())
        return;
    const QString written = SaveDiagramAs(this, *view, saveFolder_, saveChoices_);
    // An empty path means nothing was written, so the folder stays as it was.
    if (!written.isEmpty())
        saveFolder_ = QFileInfo(written).absolutePath();
}

void TDiagramsForm::ShowComplexResult(calc::TComplexOp op, double a1, double b1, double a2, double b2,
                                      const calc::TComplexResult& result)
{
    PhasorView->SetDiagram(MakePhasorDiagram(op, a1, b1, a2, b2, result));
}

void TDiagramsForm::ClearComplexResult()
{
    PhasorView->SetDiagram(EmptyPhasorDiagram(TEmptyCause::ResultCleared));
}

void TDiagramsForm::ShowConversion1Result(double f, double l, double c, const calc::TConversion1Result& result)
{
    FrequencyView->SetCharacteristic(MakeFrequencyCharacteristic(f, l, c, result));
}

void TDiagramsForm::ClearConversion1Result()
{
    FrequencyView->SetCharacteristic(EmptyFrequencyCharacteristic(TEmptyCause::ResultCleared));
}

TDiagramView* TDiagramsForm::ShownView() const
{
    // Null when no tab is open or the front widget is not a TDiagramView.
    return qobject_cast<TDiagramView*>(Tabs->currentWidget());
}

void TDiagramsForm::UpdateSaveAction()
{
    const TDiagramView* view = ShownView();
    SaveAction->setEnabled(view && !view->IsEmpty());
}
