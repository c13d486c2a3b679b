#pragma once
// Ties the history window to the main window: each calculation that succeeds
// there adds a row (a failed one adds none), and the main window's action
// "Журнал обчислень" (F9) opens it.

class MainWindow;
class HistoryWindow;

void linkHistory(MainWindow& mainWindow, HistoryWindow& history);
