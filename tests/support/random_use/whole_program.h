#pragma once
// The program's windows as the start-up sequence makes and links them (main, help,
// diagrams, history, RLC), without the splash, with the save questions answered by the
// test: each save goes to a new file in `folder`, and a reported save failure is kept.
// The diagrams, history and RLC windows, which the program makes at their first opening,
// are made at once, so that the walk reaches them from its first action.

#include <QStringList>
#include <memory>

#include "ui/diagrams/diagrams_window.h"
#include "ui/history/history_window.h"
#include "ui/main/main_window.h"
#include "ui/rlc/rlc_window.h"
#include "ui/shell/diagrams_link.h"
#include "ui/shell/help_window.h"
#include "ui/shell/history_link.h"
#include "ui/shell/rlc_link.h"

class WholeProgram {
public:
    explicit WholeProgram(const QString& folder);
    ~WholeProgram();

    // 0 help, 1 diagrams, 2 history, 3 main, 4 RLC: the order of the walk's window choices.
    QWidget& window(int index);

    // The path the next save is given, and the reports of saves that failed.
    QString nextSavePath(const QString& suffix);
    QStringList takeSaveFailures();

    std::unique_ptr<MainWindow> main;
    std::unique_ptr<HelpWindow> help;
    std::unique_ptr<DiagramsLink> diagramsLink;
    std::unique_ptr<HistoryLink> historyLink;
    std::unique_ptr<RlcLink> rlcLink;
    DiagramsWindow* diagrams = nullptr;
    HistoryWindow* history = nullptr;
    RlcWindow* rlc = nullptr;

private:
    SaveAsking answers(const QString& suffix);

    QString folder_;
    QString nextPath_;
    int saves_ = 0;
    QStringList saveFailures_;
};
