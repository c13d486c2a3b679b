#pragma once
// One reference per window, each set when its window is created and cleared
// when it is destroyed. RunningSplashWindow lives only through the splash.

class MainWindow;
class SplashWindow;
class HelpWindow;
class DiagramsWindow;
class HistoryWindow;

extern MainWindow* RunningMainWindow;
extern SplashWindow* RunningSplashWindow;
extern HelpWindow* RunningHelpWindow;
extern DiagramsWindow* RunningDiagramsWindow;
extern HistoryWindow* RunningHistoryWindow;
