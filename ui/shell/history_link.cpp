#include "ui/shell/history_link.h"

#include <QAction>
#include <QTime>

#include "ui/history/history_form.h"
#include "ui/main/form1.h"
#include "ui/main/form1_commands.h"
#include "ui/main/tool_snapshot.h"

namespace {

void AddRow(const TForm1& mainForm, THistoryForm& history, TTool tool)
{
    const TToolSnapshot shown = SnapshotOf(mainForm, tool);
    history.AddRow({QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), shown.tool, shown.operation,
                    LabelledText(shown.inputs), LabelledText(shown.results)});
}

} // namespace

void LinkHistory(TForm1& mainForm, THistoryForm& history)
{
    QObject::connect(&mainForm, &TForm1::Conversion1ResultShown, &history,
                     [&mainForm, &history] { AddRow(mainForm, history, TTool::Conversion1); });
    QObject::connect(&mainForm, &TForm1::Conversion2ResultShown, &history,
                     [&mainForm, &history] { AddRow(mainForm, history, TTool::Conversion2); });
    QObject::connect(&mainForm, &TForm1::ComplexResultShown, &history,
                     [&mainForm, &history] { AddRow(mainForm, history, TTool::Complex); });
    history.SetAnchor(&mainForm);
    QAction* open = AddForm1Command(mainForm, QStringLiteral("Журнал обчислень"), QKeySequence(Qt::Key_F9),
                                    QStringLiteral("HistoryAction"));
    QObject::connect(open, &QAction::triggered, &history, &THistoryForm::Open);
}
