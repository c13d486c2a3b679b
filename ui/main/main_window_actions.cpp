#include "ui/main/main_window_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "ui/main/main_window.h"
#include "ui/main/tool_snapshot.h"

namespace {

const QString kExitGroup = QStringLiteral("exitGroup");

struct Command {
    const char* name;
    const char* text;
    QKeySequence keys;
    const char* button; // null: copies the tool `tool`
    Tool tool;
};

// A null name is a separator.
const Command kCommands[] = {
    {"calculateConversion1Action", "Перетворення 1: обчислити ω, XL, XC", QKeySequence(Qt::Key_F3),
     "calculateConversion1Button", Tool::Conversion1},
    {"clearConversion1Action", "Перетворення 1: очистити", QKeySequence(Qt::ALT | Qt::Key_1), "resetConversion1Button",
     Tool::Conversion1},
    {"copyConversion1Action", "Перетворення 1: копіювати дані й результати", QKeySequence(Qt::CTRL | Qt::Key_1),
     nullptr, Tool::Conversion1},
    {nullptr, nullptr, {}, nullptr, Tool::Conversion1},
    {"calculateConversion2Action", "Перетворення 2: обчислити ω, L, C", QKeySequence(Qt::Key_F4),
     "calculateConversion2Button", Tool::Conversion2},
    {"clearConversion2Action", "Перетворення 2: очистити", QKeySequence(Qt::ALT | Qt::Key_2), "resetConversion2Button",
     Tool::Conversion2},
    {"copyConversion2Action", "Перетворення 2: копіювати дані й результати", QKeySequence(Qt::CTRL | Qt::Key_2),
     nullptr, Tool::Conversion2},
    {nullptr, nullptr, {}, nullptr, Tool::Conversion1},
    {"sumAction", "Сума: Z = Z1 + Z2", QKeySequence(Qt::Key_F5), "addButton", Tool::Complex},
    {"differenceAction", "Різниця: Z = Z1 - Z2", QKeySequence(Qt::Key_F6), "subtractButton", Tool::Complex},
    {"productAction", "Добуток: Z = Z1 * Z2", QKeySequence(Qt::Key_F7), "multiplyButton", Tool::Complex},
    {"quotientAction", "Частка: Z = Z1 : Z2", QKeySequence(Qt::Key_F8), "divideButton", Tool::Complex},
    {"clearComplexAction", "Комплексні числа: очистити", QKeySequence(Qt::ALT | Qt::Key_3), "resetComplexButton",
     Tool::Complex},
    {"copyComplexAction", "Комплексні числа: копіювати дані й результати", QKeySequence(Qt::CTRL | Qt::Key_3), nullptr,
     Tool::Complex},
    {nullptr, nullptr, {}, nullptr, Tool::Conversion1},
    {"helpAction", "Довідка", QKeySequence(Qt::Key_F1), "helpButton", Tool::Conversion1},
};

void addSeparator(QWidget& window, const QString& name = {})
{
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    separator->setObjectName(name);
    window.addAction(separator);
}

} // namespace

void addMainWindowActions(MainWindow& window)
{
    for (const Command& command : kCommands) {
        if (!command.name) {
            addSeparator(window);
            continue;
        }
        auto* action = new QAction(QString::fromUtf8(command.text), &window);
        action->setObjectName(QLatin1String(command.name));
        action->setShortcut(command.keys);
        if (command.button) {
            auto* button = window.findChild<QAbstractButton*>(QLatin1String(command.button));
            QObject::connect(action, &QAction::triggered, button, &QAbstractButton::click);
        } else {
            const Tool tool = command.tool;
            QObject::connect(action, &QAction::triggered, &window,
                             [&window, tool] { copyToolToClipboard(window, tool); });
        }
        window.addAction(action);
    }
    addSeparator(window, kExitGroup);
    auto* exit = new QAction(QStringLiteral("Вихід"), &window);
    exit->setObjectName(QStringLiteral("exitAction"));
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    QObject::connect(exit, &QAction::triggered, window.findChild<QAbstractButton*>(QStringLiteral("exitButton")),
                     &QAbstractButton::click);
    window.addAction(exit);
}

QAction* addMainWindowAction(QWidget& window, const QString& text, const QKeySequence& keys, const QString& name)
{
    auto* action = new QAction(text, &window);
    action->setObjectName(name);
    action->setShortcut(keys);
    window.insertAction(window.findChild<QAction*>(kExitGroup), action);
    return action;
}

void copyToolToClipboard(const QWidget& window, Tool tool)
{
    QGuiApplication::clipboard()->setText(toolText(snapshotOf(window, tool)));
}
