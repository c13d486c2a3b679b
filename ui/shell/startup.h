#pragma once
// The life of the program: the splash window for its interval, then the main
// and help windows and the message loop until the main window is closed.

#include "ui/shell/splash_window.h"

class Application;

// Serves every event (paint and timer included) until the splash's time is up,
// sleeping while there is none.
void waitForSplash(const SplashWindow& splash);

// Returns the exit code: 0 once the main window has closed, 1 when a start-up
// step failed (shown in the "Application Error" box).
int runStartup(Application& app, int splashInterval = SplashWindow::kSplashInterval);
