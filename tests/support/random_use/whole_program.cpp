/*
 * Builds the main and help windows, then the diagrams, history and RLC links over the main window.
 * Each link is opened once to make its window, which is then hidden. The history, diagrams and RLC
 * windows get save answers that record failures instead of showing them.
 */
#include "tests/support/random_use/whole_program.h"

#include <QDir>

WholeProgram::WholeProgram(const QString& folder) : folder_(folder)
{
    main = std::make_unique<MainWindow>();
    help = std::make_unique<HelpWindow>();
    main->setHelpWindow(help.get());
    diagramsLink = std::make_unique<DiagramsLink>(*main);
    historyLink = std::make_unique<HistoryLink>(*main);
    // The RLC link takes the history link, so that link must be made first.
    rlcLink = std::make_unique<RlcLink>(*main, *historyLink);
    diagramsLink->open();
    historyLink->open();
    rlcLink->open();
    diagrams = diagramsLink->window();
    history = historyLink->window();
    rlc = rlcLink->window();
    diagrams->hide();
    history->hide();
    rlc->hide();
    history->setSaveAsking(answers(QStringLiteral(".csv")));
    diagrams->setSaveAsking(answers(QString()));
    rlc->setSaveAsking(answers(QString()));
}

WholeProgram::~WholeProgram()
{
    rlc->hide();
    history->hide();
    diagrams->hide();
    help->hide();
    main->hide();
}

QWidget& WholeProgram::window(int index)
{
    QWidget* const windows[] = {help.get(), diagrams, history, main.get(), rlc};
    return *windows[index];
}

QString WholeProgram::nextSavePath(const QString& suffix)
{
    // Paths count up from one in the folder: the first call with ".csv" gives save-1.csv.
    nextPath_ = QDir(folder_).filePath(QStringLiteral("save-%1%2").arg(++saves_).arg(suffix));
    return nextPath_;
}

QStringList WholeProgram::takeSaveFailures()
{
    // Hands over the failures collected so far and empties the list, so each report is returned
    // once.
    return std::exchange(saveFailures_, {});
}

SaveAsking WholeProgram::answers(const QString& suffix)
{
    SaveAsking asking;
    // The diagrams offer their own suffix; the walk decides it before the save.
    asking.choosePath = [this, suffix](QWidget*, const SaveRequest&, const QString&) {
        return suffix.isEmpty() ? nextPath_ : nextSavePath(suffix);
    };
    asking.reportFailure = [this](QWidget*, const QString&, const QString& message) { saveFailures_ << message; };
    return asking;
}
