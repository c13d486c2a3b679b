/*
 * Turns actions into C++ initializer text for a replay test: the act's enumerator name, the three
 * indexes, and the text as an escaped string literal, with one action per line for a list.
 */
#include "tests/support/random_use/action.h"

namespace {

// Indexed by the Act value, so the names must stay in the enum's order; there are 23 names for 23
// acts.
const char* const kActNames[] = {
    "Type",        "Paste",       "Key",           "Return",      "Click",     "Shortcut", "MenuEntry", "CloseWindow",
    "DiagramsTab", "SaveDiagram", "CopyHistory",   "SaveHistory", "Separator", "Resize",   "Move",      "Wait",
    "RlcType",     "RlcKey",      "RlcConnection", "RlcRecord",   "RlcCopy",   "RlcTab",   "RlcSave"};

// A C++ string literal: escapes for what a source line cannot hold as it is.
QString literal(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar ch : text) {
        if (ch == u'"' || ch == u'\\')
            out += u'\\' + QString(ch);
        else if (ch == u'\n')
            out += QStringLiteral("\\n");
        else if (ch == u'\r')
            out += QStringLiteral("\\r");
        else if (ch == u'\t')
            out += QStringLiteral("\\t");
        else if (ch.unicode() < 0x20 || ch.unicode() > 0x7e)
            out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    return out + u'"';
}

} // namespace

QString replayText(const Action& action)
{
    return QStringLiteral("{Act::%1, %2, %3, %4, %5}")
        .arg(QLatin1String(kActNames[static_cast<int>(action.act)]))
        .arg(action.index)
        .arg(action.index2)
        .arg(action.index3)
        .arg(literal(action.text));
}

QString replayText(const QList<Action>& actions)
{
    QString out;
    for (const Action& action : actions)
        out += QStringLiteral("    ") + replayText(action) + QStringLiteral(",\n");
    return out;
}
