#pragma once
// What the program needs before its first window: the classic look the windows
// were laid out for, its pictures and bundled fonts, Qt's own texts in the
// user's language, and the regional settings the windows read numbers with.

class QApplication;

// Once, right after the application object is made.
void setUpApplication(QApplication& app);
