// Every action of the main window with its key, in the order of its context menu. Each
// runs the slot its button runs, through the same guard, so it does and refuses what a
// click does. Keys: digits and function keys, which every keyboard layout has and which
// an input field never takes as text.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "ui/app/guard.h"
#include "ui/main/main_window.h"
#include "ui/tools/complex_operation.h"

namespace {

QAction* addSeparator(QWidget& window)
{
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    window.addAction(separator);
    return separator;
}

} // namespace

void MainWindow::addMenuActions()
{
    const auto add = [this](const char* name, const char* text, const QKeySequence& keys, auto handler) {
        auto* action = new QAction(QString::fromUtf8(text), this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, guarded(handler));
        addAction(action);
    };
    add("calculateConversion1Action", "Перетворення 1: обчислити ω, XL, XC", QKeySequence(Qt::Key_F3),
        [this] { calculateReactances(); });
    add("clearConversion1Action", "Перетворення 1: очистити", QKeySequence(Qt::ALT | Qt::Key_1),
        [this] { resetConversion1(); });
    add("copyConversion1Action", "Перетворення 1: копіювати дані й результати", QKeySequence(Qt::CTRL | Qt::Key_1),
        [this] { copyTool(Tool::Conversion1); });
    addSeparator(*this);
    add("calculateConversion2Action", "Перетворення 2: обчислити ω, L, C", QKeySequence(Qt::Key_F4),
        [this] { calculateInductanceAndCapacitance(); });
    add("clearConversion2Action", "Перетворення 2: очистити", QKeySequence(Qt::ALT | Qt::Key_2),
        [this] { resetConversion2(); });
    add("copyConversion2Action", "Перетворення 2: копіювати дані й результати", QKeySequence(Qt::CTRL | Qt::Key_2),
        [this] { copyTool(Tool::Conversion2); });
    addSeparator(*this);
    int key = Qt::Key_F5;
    for (calc::ComplexOp op : kComplexOps) {
        const ComplexOperationTexts& texts = textsOf(op);
        add(texts.actionName, texts.action, QKeySequence(key++), [this, op] { runComplexOperation(op); });
    }
    add("clearComplexAction", "Комплексні числа: очистити", QKeySequence(Qt::ALT | Qt::Key_3),
        [this] { resetComplex(); });
    add("copyComplexAction", "Комплексні числа: копіювати дані й результати", QKeySequence(Qt::CTRL | Qt::Key_3),
        [this] { copyTool(Tool::Complex); });
    addSeparator(*this);
    add("helpAction", "Довідка", QKeySequence(Qt::Key_F1), [this] { showHelp(); });
    exitGroup_ = addSeparator(*this);
    add("exitAction", "Вихід", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
}

QAction* MainWindow::addWindowAction(const QString& text, const QKeySequence& keys, const QString& name)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    insertAction(exitGroup_, action);
    return action;
}

void MainWindow::copyTool(Tool tool)
{
    QGuiApplication::clipboard()->setText(toolText(model(tool).record()));
}
