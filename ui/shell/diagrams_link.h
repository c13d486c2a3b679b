#pragma once
// Ties the diagrams window to the main window: each result shown or cleared there
// reaches the diagrams, and the main window's action "Діаграми" (F2) opens them
// beside it.

class MainWindow;
class DiagramsWindow;

void linkDiagrams(MainWindow& mainWindow, DiagramsWindow& diagrams);
