#pragma once
// The one place that decides how the main window first comes up (normal,
// maximised or minimised) when the message loop starts.

class QWidget;

void showMainWindow(QWidget* window);
