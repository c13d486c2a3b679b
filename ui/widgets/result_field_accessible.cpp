/*
 * Presents a ResultField to screen readers as read-only static text with a text interface.
 * installResultFieldAccessible registers a factory once, and the factory answers only for
 * ResultField objects. Every query reads the field live through its public methods, including
 * text, the selection and spanRect, so nothing is cached. Selection requests from assistive tools
 * call the field's setSelection and so reach its repaint and events.
 */
#include "ui/widgets/result_field_accessible.h"

#include <QAccessibleWidget>

#include "ui/widgets/result_field.h"

namespace {

class ResultFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultFieldAccessible(ResultField* field) : QAccessibleWidget(field, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the text interface is added; every other interface type is left to
        // QAccessibleWidget.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.readOnly = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // With no accessible name set, the text itself serves as the name.
            return Field()->accessibleName().isEmpty() ? Field()->text() : Field()->accessibleName();
        case QAccessible::Value:
            return Field()->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Only selection index 0 exists; any other index, or no selection, gives 0..0.
        if (selectionIndex == 0 && Field()->hasSelectedText()) {
            *startOffset = Field()->selectionStart();
            *endOffset = *startOffset + int(Field()->selectedText().size());
        }
    }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    // Collapses the selection at offset 0.
    void removeSelection(int) override { Field()->setSelection(0, 0); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // Start and end offsets become start and length. An end before the start gives a negative
        // length, which the field turns into a backwards selection.
        Field()->setSelection(startOffset, endOffset - startOffset);
    }
    // The caret is reported at 0 and requests to move it are ignored; the field draws no caret.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return Field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // One character's box from spanRect, rounded outwards to whole pixels and moved into
        // screen coordinates.
        const QRect local = Field()->spanRect(offset, offset + 1).toAlignedRect();
        return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // Tests each character's screen box in order and returns the first that holds the point,
        // or -1 when none does.
        for (int i = 0; i < characterCount(); ++i) {
            if (characterRect(i).contains(point)) {
                return i;
            }
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    // widget() is always a ResultField here, because the factory creates this interface only for
    // one.
    ResultField* Field() const { return static_cast<ResultField*>(widget()); }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    // The name test is cheap; qobject_cast then confirms the type before the interface is built.
    if (className == QLatin1String("ResultField")) {
        if (auto* field = qobject_cast<ResultField*>(object)) {
            return new ResultFieldAccessible(field);
        }
    }
    return nullptr;
}

} // namespace

void installResultFieldAccessible()
{
    // A function-local static is initialised once, so further calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
}
