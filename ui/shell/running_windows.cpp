/*
 * Definitions of the shared window references, each starting as null.
 */
#include "ui/shell/running_windows.h"

MainWindow* RunningMainWindow = nullptr;
SplashWindow* RunningSplashWindow = nullptr;
HelpWindow* RunningHelpWindow = nullptr;
DiagramsWindow* RunningDiagramsWindow = nullptr;
HistoryWindow* RunningHistoryWindow = nullptr;
