#include "tests/support/random_use/whole_program.h"

#include <QDir>

#include "ui/shell/diagrams_link.h"
#include "ui/shell/history_link.h"

WholeProgram::WholeProgram(const QString& folder) : folder_(folder)
{
    main = std::make_unique<MainWindow>();
    help = std::make_unique<HelpWindow>();
    main->setHelpWindow(help.get());
    diagrams = std::make_unique<DiagramsWindow>();
    linkDiagrams(*main, *diagrams);
    history = std::make_unique<HistoryWindow>();
    linkHistory(*main, *history);
    history->setSaveChoices(answers(QStringLiteral(".csv")));
    diagrams->setSaveChoices(answers(QString()));
}

WholeProgram::~WholeProgram()
{
    history->hide();
    diagrams->hide();
    help->hide();
    main->hide();
}

QWidget& WholeProgram::window(int index)
{
    QWidget* const windows[] = {help.get(), diagrams.get(), history.get(), main.get()};
    return *windows[index];
}

QString WholeProgram::nextSavePath(const QString& suffix)
{
    nextPath_ = QDir(folder_).filePath(QStringLiteral("save-%1%2").arg(++saves_).arg(suffix));
    return nextPath_;
}

QStringList WholeProgram::takeSaveFailures()
{
    return std::exchange(saveFailures_, {});
}

SaveChoices WholeProgram::answers(const QString& suffix)
{
    SaveChoices choices;
    // The diagrams offer their own suffix; the walk decides it before the save.
    choices.chooseFile = [this, suffix](QWidget*, const QString&) {
        return suffix.isEmpty() ? nextPath_ : nextSavePath(suffix);
    };
    choices.allowReplace = [](QWidget*, const QString&) { return true; };
    choices.reportFailure = [this](QWidget*, const QString& message) { saveFailures_ << message; };
    return choices;
}
