#include "ui/main/form1_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "ui/main/form1.h"
#include "ui/main/tool_snapshot.h"

namespace {

const QString kExitGroup = QStringLiteral("ExitGroup");

struct Command {
    const char* name;
    const char* text;
    QKeySequence keys;
    const char* button;  // null: copies the tool `tool`
    TTool tool;
};

// A null name is a separator.
const Command kCommands[] = {
    {"CalculateConversion1Action", "Перетворення 1: обчислити ω, XL, XC", QKeySequence(Qt::Key_F3), "SpeedButton5", TTool::Conversion1},
    {"ClearConversion1Action", "Перетворення 1: очистити", QKeySequence(Qt::ALT | Qt::Key_1), "SpeedButton7", TTool::Conversion1},
    {"CopyConversion1Action", "Перетворення 1: копіювати дані й результати", QKeySequence(Qt::CTRL | Qt::Key_1), nullptr, TTool::Conversion1},
    {nullptr, nullptr, {}, nullptr, TTool::Conversion1},
    {"CalculateConversion2Action", "Перетворення 2: обчислити ω, L, C", QKeySequence(Qt::Key_F4), "SpeedButton6", TTool::Conversion2},
    {"ClearConversion2Action", "Перетворення 2: очистити", QKeySequence(Qt::ALT | Qt::Key_2), "SpeedButton8", TTool::Conversion2},
    {"CopyConversion2Action", "Перетворення 2: копіювати дані й результати", QKeySequence(Qt::CTRL | Qt::Key_2), nullptr, TTool::Conversion2},
    {nullptr, nullptr, {}, nullptr, TTool::Conversion1},
    {"SumAction", "Сума: Z = Z1 + Z2", QKeySequence(Qt::Key_F5), "SpeedButton3", TTool::Complex},
    {"DifferenceAction", "Різниця: Z = Z1 - Z2", QKeySequence(Qt::Key_F6), "SpeedButton2", TTool::Complex},
    {"ProductAction", "Добуток: Z = Z1 * Z2", QKeySequence(Qt::Key_F7), "SpeedButton4", TTool::Complex},
    {"QuotientAction", "Частка: Z = Z1 : Z2", QKeySequence(Qt::Key_F8), "SpeedButton1", TTool::Complex},
    {"ClearComplexAction", "Комплексні числа: очистити", QKeySequence(Qt::ALT | Qt::Key_3), "SpeedButton10", TTool::Complex},
    {"CopyComplexAction", "Комплексні числа: копіювати дані й результати", QKeySequence(Qt::CTRL | Qt::Key_3), nullptr, TTool::Complex},
    {nullptr, nullptr, {}, nullptr, TTool::Conversion1},
    {"HelpAction", "Довідка", QKeySequence(Qt::Key_F1), "SpeedButton11", TTool::Conversion1},
};

void AddSeparator(QWidget& form, const QString& name = {})
{
    auto* separator = new QAction(&form);
    separator->setSeparator(true);
    separator->setObjectName(name);
    form.addAction(separator);
}

} // namespace

void AddForm1Commands(TForm1& form)
{
    for (const Command& command : kCommands) {
        if (!command.name) {
            AddSeparator(form);
            continue;
        }
        auto* action = new QAction(QString::fromUtf8(command.text), &form);
        action->setObjectName(QLatin1String(command.name));
        action->setShortcut(command.keys);
        if (command.button) {
            auto* button = form.findChild<QAbstractButton*>(QLatin1String(command.button));
            QObject::connect(action, &QAction::triggered, button, &QAbstractButton::click);
        } else {
            const TTool tool = command.tool;
            QObject::connect(action, &QAction::triggered, &form, [&form, tool] { CopyToolToClipboard(form, tool); });
        }
        form.addAction(action);
    }
    AddSeparator(form, kExitGroup);
    auto* exit = new QAction(QStringLiteral("Вихід"), &form);
    exit->setObjectName(QStringLiteral("ExitAction"));
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    QObject::connect(exit, &QAction::triggered, form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton9")),
                     &QAbstractButton::click);
    form.addAction(exit);
}

QAction* AddForm1Command(QWidget& form, const QString& text, const QKeySequence& keys, const QString& name)
{
    auto* action = new QAction(text, &form);
    action->setObjectName(name);
    action->setShortcut(keys);
    form.insertAction(form.findChild<QAction*>(kExitGroup), action);
    return action;
}

void CopyToolToClipboard(const QWidget& form, TTool tool)
{
    QGuiApplication::clipboard()->setText(ToolText(SnapshotOf(form, tool)));
}
