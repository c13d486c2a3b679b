#pragma once
// One thing a user does, as a small value: what kind, on which control or with which
// choice, and the text for the kinds that type. A failing walk is a list of these,
// shrunk and printed so that it can be pasted into a replay test.

#include <QList>
#include <QString>

enum class Act {
    Type, // replaces input `index`'s text by typing `text`
    Paste, // replaces input `index`'s text by pasting `text`
    Key, // key `index` of kEditKeys into input `index2`
    Return, // Return in input `index`
    Click, // main window button `index` of kClickedButtons
    Shortcut, // key `index` of kShortcuts to the main window
    MenuEntry, // the main window's context menu (Shift+F10), entry `index` chosen with the keys
    CloseWindow, // Escape in window `index` (help, diagrams, history, RLC as 4)
    DiagramsTab, // the diagrams' tab `index`
    SaveDiagram, // the diagrams' context menu "Зберегти як…", format `index`
    CopyHistory, // Ctrl+C in the history
    SaveHistory, // the history's "Зберегти як CSV…"
    Separator, // the locale's decimal separator becomes `text`, announced by a locale change
    Resize, // window `index` (help, diagrams, history, main, RLC) resized to (index2, index3)
    Move, // window `index` moved to (index2, index3)
    Wait, // the event loop runs for `index` ms
    // In the RLC window, opened with F12 first when it is closed:
    RlcType, // replaces RLC input `index`'s text by typing `text` (by pasting it when `index2` is 1)
    RlcKey, // key `index` of kEditKeys into RLC input `index2`
    RlcConnection, // clicks "Послідовне" (`index` 0) or "Паралельне" (1)
    RlcRecord, // Return in RLC input `index`, or (`index` 5) the button "До журналу"
    RlcCopy, // the working to the clipboard: F5 (`index` 0) or the button "Копіювати розв'язок" (1)
    RlcTab, // the tab `index`: the working, the vector diagram, the resonance curve
    RlcSave, // a picture's context menu "Зберегти як…": the picture `index` % 2, as SVG when `index` > 1
};

struct Action {
    Act act = Act::Wait;
    int index = 0;
    int index2 = 0;
    int index3 = 0;
    QString text;
};

// The action as a C++ initializer a replay test holds: {Act::Type, 3, 0, 0, "1,5"}.
QString replayText(const Action& action);
QString replayText(const QList<Action>& actions);
