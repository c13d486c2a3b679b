#pragma once
// Ties the window "Коло RLC" to the main window and the history: the main window's action
// "Коло RLC" (F12) opens it beside the main window, and each calculation it records adds a
// row to the history.

class MainWindow;
class RlcWindow;
class HistoryLink;

void linkRlc(MainWindow& mainWindow, RlcWindow& rlc, HistoryLink& history);
