/*
 * Holds the two diagram views on tabs and keeps them in step with two tool models: each change or
 * clear of a model rebuilds the matching view's model. The Save action is enabled only while the
 * front tab holds a non-empty view; saving goes through saveShownDiagram with the stored asking
 * choices and the label under the tabs.
 */
#include "ui/diagrams/diagrams_window.h"

#include <QShortcut>

#include "ui/app/guard.h"

DiagramsWindow::DiagramsWindow(QWidget* parent) : TopLevelWindow(parent), saveAsking_(saveDialogs())
{
    setupUi(this);
    // Hidden at start; each save passes it to saveShownDiagram.
    savedLabel->hide();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(saveAction, &QAction::triggered, this, guarded([this] { saveShownView(); }));
    connect(tabs, &QTabWidget::currentChanged, this, [this] { updateSaveAction(); });
    connect(phasorView, &DiagramView::changed, this, [this] { updateSaveAction(); });
    connect(frequencyView, &DiagramView::changed, this, [this] { updateSaveAction(); });
    updateSaveAction();
}

void DiagramsWindow::setSaveAsking(SaveAsking asking)
{
    saveAsking_ = std::move(asking);
}

QString DiagramsWindow::saveShownView()
{
    return saveShownDiagram(this, shownView(), saveAsking_, *savedLabel);
}

void DiagramsWindow::follow(const ToolModel& complex, const ToolModel& conversion1)
{
    // Both signals run the same rebuild, which reads the model afresh, so a change and a clear
    // need no separate handling. The lambdas hold the models by reference; each connection ends
    // when its model, the sender, is destroyed.
    const auto complexChanged = [this, &complex] { showComplexModel(complex); };
    connect(&complex, &ToolModel::resultChanged, this, complexChanged);
    connect(&complex, &ToolModel::resultsCleared, this, complexChanged);
    const auto conversion1Changed = [this, &conversion1] { showConversion1Model(conversion1); };
    connect(&conversion1, &ToolModel::resultChanged, this, conversion1Changed);
    connect(&conversion1, &ToolModel::resultsCleared, this, conversion1Changed);
    // These first calls show what the models hold now, before any signal arrives.
    showComplexModel(complex);
    showConversion1Model(conversion1);
}

void DiagramsWindow::showComplexModel(const ToolModel& complex)
{
    // Three cases: the result does not hold a complex result, so there is none yet; every field
    // matches the inputs, so the diagram is drawn; otherwise the view says the result was cleared.
    const auto* result = std::get_if<calc::ComplexResult>(&complex.result());
    if (!result)
        phasorView->setDiagram(emptyPhasorDiagram(EmptyCause::NoResultYet));
    else if (complex.wholeResultShown())
        showComplexResult(*result, complex.separator());
    else
        clearComplexResult();
}

void DiagramsWindow::showConversion1Model(const ToolModel& conversion1)
{
    // The same three cases as showComplexModel, for Conversion 1's result and the frequency view.
    const auto* result = std::get_if<calc::Conversion1Result>(&conversion1.result());
    if (!result)
        frequencyView->setCharacteristic(emptyFrequencyCharacteristic(EmptyCause::NoResultYet));
    else if (conversion1.wholeResultShown())
        showConversion1Result(*result, conversion1.separator());
    else
        clearConversion1Result();
}

void DiagramsWindow::showComplexResult(const calc::ComplexResult& result, char separator)
{
    phasorView->setDiagram(makePhasorDiagram(result, separator));
}

void DiagramsWindow::clearComplexResult()
{
    phasorView->setDiagram(emptyPhasorDiagram(EmptyCause::ResultCleared));
}

void DiagramsWindow::showConversion1Result(const calc::Conversion1Result& result, char separator)
{
    frequencyView->setCharacteristic(makeFrequencyCharacteristic(result, separator));
}

void DiagramsWindow::clearConversion1Result()
{
    frequencyView->setCharacteristic(emptyFrequencyCharacteristic(EmptyCause::ResultCleared));
}

DiagramView* DiagramsWindow::shownView() const
{
    return qobject_cast<DiagramView*>(tabs->currentWidget());
}

void DiagramsWindow::updateSaveAction()
{
    const DiagramView* view = shownView();
    saveAction->setEnabled(view && !view->isEmpty());
}
