#pragma once
// Drives the main window as a user does (keyboard into the inputs, mouse on the
// buttons) and reads back what it shows, as short texts that tables can name.

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

class MainWindow;

// The main window's controls by object name, in reading order (the inputs in tab order).
extern const QStringList kInputNames;
extern const QStringList kResultNames;
extern const QStringList kIndicatorNames;

// Replaces the whole text of an input: Ctrl+A, then the characters typed one by
// one (Delete when the new text is empty).
void replaceText(QLineEdit* edit, const QString& text);
// Types the characters at the end of the input.
void appendText(QLineEdit* edit, const QString& text);
// Types characters as key presses into whatever the widget is.
void typeCharacters(QWidget* widget, const QString& text);

// Runs a script of user steps separated by "|": "frequencyEdit=50" replaces a text,
// "inductanceEdit+7" appends, "addButton" clicks that button.
void runSteps(MainWindow& window, const QString& steps);

// "omegaIndicator capacitiveReactanceIndicator": the indicators that are not hidden, in reading order.
QString visibleIndicators(const MainWindow& window);
// "omegaResult=314,2 capacitiveReactanceResult=318,3": the non-empty result fields, in reading order.
QString resultTexts(const MainWindow& window);
