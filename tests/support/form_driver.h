#pragma once
// Drives the main window as a user does (keyboard into the inputs, mouse on the
// buttons) and reads back what it shows, as short texts that tables can name.

#include <QLineEdit>
#include <QString>
#include <QWidget>

class MainWindow;

// Replaces the whole text of an input: Ctrl+A, then the characters typed one by
// one (Delete when the new text is empty).
void ReplaceText(QLineEdit* edit, const QString& text);
// Types the characters at the end of the input.
void AppendText(QLineEdit* edit, const QString& text);
// Types characters as key presses into whatever the widget is.
void TypeCharacters(QWidget* widget, const QString& text);

// Runs a script of user steps separated by "|": "Edit1=50" replaces a text,
// "Edit2+7" appends, "SB5" clicks SpeedButton5.
void RunSteps(MainWindow& window, const QString& steps);

// "Image1 Image3": the indicators that are not hidden, in numeric order.
QString VisibleIndicators(const MainWindow& window);
// "StaticText1=314,2 StaticText3=318,3": the non-empty result fields, in numeric order.
QString ResultTexts(const MainWindow& window);
