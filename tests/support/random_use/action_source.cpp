/*
 * Draws random user actions from the seeded generator. next() picks a kind of act by weighted
 * rolls, and the acts that type take their text from inputText(), number() or, in the RLC window,
 * quantity(). Every value comes from below(), so the sequence of draws alone fixes the actions.
 * Any change to the order or count of below() calls changes what a given seed produces.
 */
#include "tests/support/random_use/action_source.h"

#include "tests/support/random_use/controls.h"

#include <algorithm>
#include <iterator>

QString ActionSource::number()
{
    // Each below(n) gives 0 to n-1. A third of the numbers use a point and the rest a comma; one
    // in four gets a sign and one in ten has 0 as its integer part, as in "-4217,83e+308".
    const QChar separator = below(3) == 0 ? u'.' : u',';
    QString text;
    if (below(4) == 0)
        text += below(2) ? u'-' : u'+';
    text += QString::number(below(10) == 0 ? 0 : below(100000));
    if (below(2))
        text += separator + QString::number(below(1000));
    if (below(4) == 0) {
        // At, just beyond and far beyond the ends of the double and extended ranges.
        static const int kExponents[] = {0,    3,   -6,   300,  307,  308,  309,   -307,  -308, -323, -324,
                                         -330, 400, -400, 4931, 4932, 4933, -4950, -4951, 5000, -5000};
        // Two exponents in three come from the table, the rest uniformly from -350 to 349; a
        // non-negative one gets "+" half the time.
        const int exponent = below(3) ? kExponents[below(int(std::size(kExponents)))] : below(700) - 350;
        text += (below(2) ? u'E' : u'e') + (exponent >= 0 && below(2) ? QStringLiteral("+") : QString())
            + QString::number(exponent);
    }
    return text;
}

QString ActionSource::inputText()
{
    // Cases 6 to 13 fall to the default, so a plain number comes 8 times in 14.
    switch (below(14)) {
    case 0:
        return {};
    case 1: // spaces around or inside
        return QStringLiteral(" ") + number() + (below(2) ? QStringLiteral(" ") : QString());
    case 2: // letters
        return QStringList{"abc",  "x", "E",   "e5",  "1e",   "--1",   "+-2",   "1,2,3",
                           "1..2", "∞", "NaN", "inf", "0x10", "пʼять", "1 000", "٣"}[below(16)];
    case 3: { // very long
        QString digits(1 + below(400), u'9');
        // The separator goes at a position from 0 to size-1, so it can lead the digits but never
        // end them.
        if (below(2))
            digits.insert(below(int(digits.size())), below(2) ? u',' : u'.');
        return digits;
    }
    case 4: // several lines, as pasted from elsewhere
        return number() + QStringList{"\n", "\r\n", "\n\n", "\t"}[below(4)] + number();
    case 5:
        return QStringList{"0", "-0", "0,0", "0.0", "+0"}[below(5)];
    default:
        return number();
    }
}

QString ActionSource::quantity(int field)
{
    static const char* const kPrefixes[] = {"к", "М", "Г", "м", "мк", "u", "н", "п"};
    static const char* const kUnits[] = {"Ом", "Гн", "Ф", "Гц", "В", "Вт"};
    // The integer part is 1 to 999. A fraction is added one time in three and an exponent one in
    // six; a space, a prefix and a unit are each added half the time.
    QString text = QString::number(1 + below(999));
    if (below(3) == 0)
        text += (below(4) ? u',' : u'.') + QString::number(below(100));
    if (below(6) == 0)
        text += QStringList{"E-3", "e6", "E+2", "E-400"}[below(4)];
    if (below(2))
        text += u' ';
    if (below(2))
        text += QString::fromUtf8(kPrefixes[below(int(std::size(kPrefixes)))]);
    // Mostly the field's own unit or none, now and then another's.
    if (below(2))
        text += QString::fromUtf8(kUnits[below(8) ? field : below(int(std::size(kUnits)))]);
    return text;
}

Action ActionSource::rlcAction()
{
    // Out of 100, each act's share, and how many values its `index` takes.
    struct Choice {
        int upTo;
        Act act;
        int indexes;
    };
    static const Choice kChoices[] = {
        {45, Act::RlcType, kRlcInputCount},
        {55, Act::RlcKey, kEditKeyCount},
        {65, Act::RlcConnection, 2},
        {80, Act::RlcRecord, kRlcInputCount + 1},
        {85, Act::RlcCopy, 2},
        {92, Act::RlcTab, 3},
        {95, Act::RlcSave, 4},
        {100, Act::CloseWindow, 1},
    };
    const int roll = below(100);
    // Takes the first row whose upTo exceeds the roll, so roll 50 gives RlcKey (45 to 54); the
    // last upTo is 100 and the roll is at most 99, so a row is always found.
    const Choice& choice =
        *std::find_if(std::begin(kChoices), std::end(kChoices), [roll](const Choice& c) { return roll < c.upTo; });
    Action a;
    a.act = choice.act;
    // RlcRecord draws from kRlcInputCount + 1 indexes, so that 5 can stand for the button.
    a.index = below(choice.indexes);
    if (a.act == Act::RlcType) {
        a.text = below(4) ? quantity(a.index) : inputText();
        // A text with a line break or tab is always pasted; any other text is pasted one time in
        // four.
        a.index2 = below(4) == 0 || a.text.contains(u'\n') || a.text.contains(u'\t') ? 1 : 0;
    } else if (a.act == Act::RlcKey) {
        a.index2 = below(kRlcInputCount);
    } else if (a.act == Act::CloseWindow) {
        a.index = 4;
    }
    return a;
}

Action ActionSource::next()
{
    // One action in eight is in the RLC window. The rest split by a roll from 0 to 99, so 30 to 37
    // gives Key and 50 to 64 gives Click.
    if (below(8) == 0)
        return rlcAction();
    Action a;
    const int roll = below(100);
    if (roll < 30) {
        a.act = below(4) ? Act::Type : Act::Paste;
        a.index = below(kInputCount);
        a.text = inputText();
        // Line breaks and tabs come only with a paste: typed, they are keys of their own.
        if (a.text.contains(u'\n') || a.text.contains(u'\t'))
            a.act = Act::Paste;
    } else if (roll < 38) {
        a.act = Act::Key;
        a.index = below(kEditKeyCount);
        a.index2 = below(kInputCount);
    } else if (roll < 50) {
        a.act = Act::Return;
        a.index = below(kInputCount);
    } else if (roll < 65) {
        a.act = Act::Click;
        a.index = below(kClickedButtonCount);
    } else if (roll < 80) {
        a.act = Act::Shortcut;
        a.index = below(kShortcutCount);
    } else if (roll < 84) {
        a.act = Act::MenuEntry;
        a.index = below(kMenuEntryCount + 1) - 1; // -1: Escape
    } else if (roll < 87) {
        a.act = Act::CloseWindow;
        // Only help, diagrams and history come from here; rlcAction() closes the RLC window.
        a.index = below(3);
    } else if (roll < 89) {
        a.act = Act::DiagramsTab;
        a.index = below(2);
    } else if (roll < 90) {
        a.act = Act::SaveDiagram;
        a.index = below(2);
    } else if (roll < 92) {
        a.act = Act::CopyHistory;
    } else if (roll < 93) {
        a.act = below(4) ? Act::SaveHistory : Act::Wait;
        // Drawn for either act; as a Wait it lasts 0 to 29 ms.
        a.index = below(30);
    } else if (roll < 95) {
        a.act = Act::Separator;
        a.text = below(2) ? QStringLiteral(",") : QStringLiteral(".");
    } else {
        // Within what a screen of 1600 x 1000 lets a user reach, a part off the screen.
        a.act = below(2) ? Act::Resize : Act::Move;
        a.index = below(5);
        // Sizes run from 100 to 1599 by 100 to 999, and positions from -100 to 1399 by -50 to 849.
        a.index2 = a.act == Act::Resize ? 100 + below(1500) : below(1500) - 100;
        a.index3 = a.act == Act::Resize ? 100 + below(900) : below(900) - 50;
    }
    return a;
}
