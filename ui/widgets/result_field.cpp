/*
 * Paints a read-only one-line text in a frame and keeps a selection as an anchor offset and a
 * cursor offset into that text. drawnFont picks the pixel size at which the text fits textRect.
 * paintEvent, spanRect and cursorAt all lay the text out in that font through LineLayout, so the
 * highlight and the mouse hit tests line up with the drawn glyphs. Every selection change goes
 * through select, which repaints and notifies accessibility; setText collapses the selection and
 * reports the new text. A finished drag also fills the selection clipboard where the platform has
 * one.
 */
#include "ui/widgets/result_field.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "ui/widgets/result_field_accessible.h"

namespace {

// One line laid out as QPainter lays it out, to map between offsets and x.
struct LineLayout {
    // endLayout puts the whole text into the single line, so naturalTextWidth is the full width
    // and cursorToX and xToCursor cover every offset.
    LineLayout(const QString& text, const QFont& font, QPaintDevice* device) : layout(text, font, device)
    {
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }
    QTextLayout layout;
    QTextLine line;
};

// True when the laid-out width in pixels is at most width.
bool fits(const QString& text, const QFont& font, QPaintDevice* device, int width)
{
    return LineLayout(text, font, device).line.naturalTextWidth() <= width;
}

} // namespace

ResultField::ResultField(QWidget* parent) : QFrame(parent)
{
    installResultFieldAccessible();
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
}

QString ResultField::text() const
{
    return text_;
}

void ResultField::setText(const QString& text)
{
    // Setting the same text keeps the selection and sends no accessibility events.
    if (text == text_) {
        return;
    }
    const QString old = std::exchange(text_, text);
    // Offsets into the old text mean nothing in the new one, so the selection collapses to 0 and
    // any drag in progress ends.
    anchor_ = cursor_ = 0;
    dragging_ = false;
    update();
    // Screen readers get the replacement from offset 0 with the old and new text, then the new
    // value.
    QAccessibleTextUpdateEvent textEvent(this, 0, old, text);
    QAccessible::updateAccessibility(&textEvent);
    QAccessibleValueChangeEvent valueEvent(this, text);
    QAccessible::updateAccessibility(&valueEvent);
}

void ResultField::clear()
{
    setText({});
}

Qt::Alignment ResultField::alignment() const
{
    return alignment_;
}

void ResultField::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

bool ResultField::hasSelectedText() const
{
    return anchor_ != cursor_;
}

QString ResultField::selectedText() const
{
    // The length is |cursor - anchor|, so a selection dragged leftwards (anchor 5, cursor 2) gives
    // mid(2, 3).
    return text().mid(selectionStart(), std::abs(cursor_ - anchor_));
}

int ResultField::selectionStart() const
{
    // Returns -1 when nothing is selected, as QLineEdit does.
    return hasSelectedText() ? std::min(anchor_, cursor_) : -1;
}

void ResultField::setSelection(int start, int length)
{
    const int size = int(text().size());
    // Both ends are clamped into the text. setSelection(2, 100) on "12345" selects offsets 2 to 5.
    // setSelection(4, -2) sets anchor 4 and cursor 2, a backwards selection.
    const int from = std::clamp(start, 0, size);
    select(from, std::clamp(from + length, 0, size));
}

QRect ResultField::textRect() const
{
    QRect r = contentsRect();
    // A frameless field uses the whole contents rect. The indent is measured in the widget's font,
    // not in the drawn font.
    if (frameWidth() > 0) {
        r.setLeft(r.left() + fontMetrics().horizontalAdvance(u'x') / 2);
    }
    return r;
}

QFont ResultField::drawnFont() const
{
    const QString shown = text();
    const int width = textRect().width();
    QFont drawn = font();
    // QTextLayout takes a non-const paint device; the widget serves as the device so the layout
    // uses its resolution.
    auto* device = const_cast<ResultField*>(this);
    // Steps down one pixel at a time from the current size until the text fits. For a text 220 px
    // wide at 16 px in a 200 px rect, it tries 15, 14 and so on. If even 1 px is too wide, 1 px is
    // used.
    if (!fits(shown, drawn, device, width)) {
        for (int pixels = QFontInfo(drawn).pixelSize() - 1; pixels >= 1; --pixels) {
            drawn.setPixelSize(pixels);
            if (fits(shown, drawn, device, width)) {
                break;
            }
        }
    }
    return drawn;
}

void ResultField::paintEvent(QPaintEvent*)
{
    const QFont drawn = drawnFont();
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(drawn);
    QStyleOption option;
    option.initFrom(this);
    const QRect r = textRect();
    // The text is always laid out left to right, whatever the widget's layout direction.
    const int flags = int(alignment()) | Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, r, flags, option.palette, isEnabled(), text(), foregroundRole());
    if (!hasSelectedText()) {
        return;
    }
    // The span is filled with the highlight, then the whole text is drawn again in the
    // highlighted-text colour, clipped to that span.
    const QRectF selection = spanRect(std::min(anchor_, cursor_), std::max(anchor_, cursor_));
    painter.fillRect(selection, option.palette.brush(QPalette::Highlight));
    painter.setClipRect(selection);
    style()->drawItemText(&painter, r, flags, option.palette, isEnabled(), text(), QPalette::HighlightedText);
}

QRectF ResultField::spanRect(int from, int to) const
{
    const QFont drawn = drawnFont();
    auto* device = const_cast<ResultField*>(this);
    const LineLayout line(text(), drawn, device);
    const QRect r = textRect();
    const qreal left = line.line.cursorToX(from);
    // The box is one line of the drawn font high and is centred vertically in textRect; x is
    // measured from textRect's left edge.
    const qreal height = QFontMetricsF(drawn, device).height();
    return {r.left() + left, r.top() + (r.height() - height) / 2, line.line.cursorToX(to) - left, height};
}

int ResultField::cursorAt(int x) const
{
    const LineLayout line(text(), drawnFont(), const_cast<ResultField*>(this));
    // x is made relative to textRect's left edge, and xToCursor returns an offset between
    // characters.
    return line.line.xToCursor(x - textRect().left());
}

void ResultField::select(int anchor, int cursor)
{
    // An unchanged selection neither repaints nor sends events, which spares mouse moves that stay
    // within one character.
    if (anchor == anchor_ && cursor == cursor_) {
        return;
    }
    anchor_ = anchor;
    cursor_ = cursor;
    update();
    // The event carries the ordered ends, and the cursor separately, because the cursor may lie
    // before the anchor.
    QAccessibleTextSelectionEvent event(this, std::min(anchor, cursor), std::max(anchor, cursor));
    event.setCursorPosition(cursor);
    QAccessible::updateAccessibility(&event);
}

void ResultField::mousePressEvent(QMouseEvent* event)
{
    // A left press collapses the selection at the clicked offset and starts a drag; other buttons
    // pass straight through.
    if (event->button() == Qt::LeftButton) {
        const int at = cursorAt(event->position().toPoint().x());
        select(at, at);
        dragging_ = true;
    }
    QFrame::mousePressEvent(event);
}

void ResultField::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_) {
        // The anchor stays at the press point while the cursor follows the mouse.
        select(anchor_, cursorAt(event->position().toPoint().x()));
    }
    QFrame::mouseMoveEvent(event);
}

void ResultField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        QClipboard* clipboard = QGuiApplication::clipboard();
        // The selection clipboard is filled only when the drag left a selection and the platform
        // has such a clipboard.
        if (hasSelectedText() && clipboard->supportsSelection()) {
            clipboard->setText(selectedText(), QClipboard::Selection);
        }
    }
    QFrame::mouseReleaseEvent(event);
}

void ResultField::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A number is one word: a double click takes all of it.
    if (event->button() == Qt::LeftButton) {
        select(0, int(text().size()));
        // Clearing dragging_ means the release after the double click changes nothing and fills no
        // selection clipboard.
        dragging_ = false;
        event->accept();
        return;
    }
    QFrame::mouseDoubleClickEvent(event);
}

bool ResultField::event(QEvent* event)
{
    // Ctrl+C and Ctrl+A belong to the field that has the focus, not to a window shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver these keys to keyPressEvent instead of a
        // shortcut.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    return QFrame::event(event);
}

void ResultField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        select(0, int(text().size()));
    } else {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ResultField::copy() const
{
    // An empty text copies nothing, so the clipboard keeps what it held.
    const QString copied = hasSelectedText() ? selectedText() : text();
    if (!copied.isEmpty()) {
        QGuiApplication::clipboard()->setText(copied);
    }
}

void ResultField::contextMenuEvent(QContextMenuEvent* event)
{
    // exec() blocks until the menu closes, so a stack menu is enough. Both actions need only a
    // non-empty text, because copy() takes the whole text when nothing is selected.
    QMenu menu(this);
    QAction* copyAction = menu.addAction(QStringLiteral("Копіювати"), this, [this] { copy(); });
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(!text().isEmpty());
    QAction* all = menu.addAction(QStringLiteral("Виділити все"), this, [this] { select(0, int(text().size())); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!text().isEmpty());
    menu.exec(event->globalPos());
    event->accept();
}

void ResultField::focusOutEvent(QFocusEvent* event)
{
    // One selection in the window at a time; the context menu keeps it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        select(cursor_, cursor_);
    }
    QFrame::focusOutEvent(event);
}
