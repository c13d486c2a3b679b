#pragma once
// One reference per window, each set when its window is created and cleared
// when it is destroyed. Form2 lives only through the splash.

class TForm1;
class TForm2;
class TForm3;
class TDiagramsForm;
class THistoryForm;

extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TDiagramsForm* DiagramsForm;
extern THistoryForm* HistoryForm;
