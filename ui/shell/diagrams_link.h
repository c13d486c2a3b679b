#pragma once
// Ties the diagrams window to the main window: each result shown or cleared there
// reaches the diagrams, and F2 in the main window opens them.

class TForm1;
class TDiagramsForm;

void LinkDiagrams(TForm1& mainForm, TDiagramsForm& diagrams);
