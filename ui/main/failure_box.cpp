#include "ui/main/failure_box.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

// The message as the box's label shows it, but laid out by a text document
// that may break inside a word, and scrolled when it is taller than allowed.
class MessageView : public QTextEdit {
public:
    explicit MessageView(QWidget* parent) : QTextEdit(parent)
    {
        setObjectName(QStringLiteral("failureText"));
        setReadOnly(true);
        setTextInteractionFlags(Qt::NoTextInteraction);
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The box is as tall as the text unless the screen is not (then always
        // on): a bar that comes and goes would narrow the text it was sized for.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document()->setDocumentMargin(0);
        measure_.setDocumentMargin(0);
        QTextOption option = measure_.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        measure_.setDefaultTextOption(option);
        // Looks like the label it stands in for.
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void SetMessage(const QString& text, const QPalette& labelPalette)
    {
        QPalette colours = palette();
        colours.setColor(QPalette::Text, labelPalette.color(QPalette::WindowText));
        setPalette(colours);
        setPlainText(text);
        measure_.setPlainText(text);
        updateGeometry();
    }

    // The widest the text may make the box before it wraps.
    static constexpr int kWrapWidth = 420;

    QSize sizeHint() const override { return minimumSizeHint(); }

    QSize minimumSizeHint() const override
    {
        const int width = qMin(NaturalWidth(), kWrapWidth);
        return {width, heightForWidth(width)};
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override
    {
        measure_.setDefaultFont(font());
        measure_.setTextWidth(width);
        return qCeil(measure_.size().height());
    }

private:
    int NaturalWidth() const
    {
        measure_.setDefaultFont(font());
        measure_.setTextWidth(-1);
        return qCeil(measure_.idealWidth());
    }

    mutable QTextDocument measure_;
};

FailureBox::FailureBox(const QString& caption, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent), view_(new MessageView(this))
{
    setTextFormat(Qt::PlainText);
    // Not translated: the box reads as the desktop's own.
    button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    PutViewInPlaceOfLabel();
}

void FailureBox::PutViewInPlaceOfLabel()
{
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !layout() || layout()->indexOf(label) < 0) {
        return;
    }
    view_->SetMessage(text(), label->palette());
    // The layout hands back the label's item, which is then ours to delete.
    delete layout()->replaceWidget(label, view_);
    label->hide();
    view_->show();
}

void FailureBox::showEvent(QShowEvent* event)
{
    PutViewInPlaceOfLabel();
    QMessageBox::showEvent(event);
    KeepWithinScreen();
}

void FailureBox::changeEvent(QEvent* event)
{
    QMessageBox::changeEvent(event);
    PutViewInPlaceOfLabel();
}

// The box sized itself to the whole text; a text taller than the screen gives
// the box the screen's height and the text a scroll bar.
void FailureBox::KeepWithinScreen()
{
    const QScreen* where = screen();
    if (!where) {
        return;
    }
    const QRect available = where->availableGeometry();
    int frameHeight = frameGeometry().height() - height();
    if (frameHeight <= 0) {
        frameHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    }
    const int excess = height() + frameHeight - available.height();
    if (excess <= 0) {
        return;
    }
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFixedHeight(height() - excess);
    move(pos().x(), available.top());
}
