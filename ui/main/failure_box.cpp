#include "ui/main/failure_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "ui/main/message_view.h"

namespace {

// Read as an alert whose value is the message, as the toolkit's message box is.
class FailureBoxAccessible : public QAccessibleWidget {
public:
    explicit FailureBoxAccessible(FailureBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* box = static_cast<const FailureBox*>(widget());
        switch (t) {
        case QAccessible::Name: {
            const QString title = QAccessibleWidget::text(t);
            return title.isEmpty() ? box->text() : title;
        }
        case QAccessible::Value:
            return box->text();
        case QAccessible::Description:
            return box->accessibleDescription();
        default:
            return {};
        }
    }
};

QAccessibleInterface* makeInterface(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<FailureBox*>(object)) {
        return new FailureBoxAccessible(box);
    }
    return nullptr;
}

} // namespace

FailureBox::FailureBox(const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint),
      text_(text), icon_(new QLabel(this)), view_(new MessageView(this)), buttons_(new QDialogButtonBox(this))
{
    static const bool installed = (QAccessible::installFactory(makeInterface), true);
    (void)installed;

    setWindowTitle(caption);
    setModal(true);
    icon_->setObjectName(QStringLiteral("failureIcon"));
    icon_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    view_->setObjectName(QStringLiteral("failureText"));
    view_->setMessage(text);
    buttons_->setObjectName(QStringLiteral("failureButtons"));
    // Not translated: the box reads as the desktop's own.
    buttons_->addButton(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    followStyle();

    // The toolkit's message box grid: the icon at the top left, a 7-pixel gap,
    // the text, and the buttons across the whole width below.
    auto* grid = new QGridLayout(this);
    grid->addWidget(icon_, 0, 0, 2, 1, Qt::AlignTop);
    grid->addItem(new QSpacerItem(7, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2, 1);
    grid->addWidget(view_, 0, 2, 1, 1);
    grid->addWidget(buttons_, grid->rowCount(), 0, 1, grid->columnCount());
    grid->setSizeConstraint(QLayout::SetNoConstraint);
}

void FailureBox::followStyle()
{
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
    icon_->setPixmap(icon.pixmap(QSize(side, side), devicePixelRatio()));
    buttons_->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
}

// As wide as the text's lines allow (capped as the toolkit caps its boxes,
// never narrower than the caption), and as tall as the text at that width.
void FailureBox::fitToText()
{
    const QScreen* where = screen();
    if (!where) {
        return;
    }
    const int screenWidth = where->availableGeometry().width();
    const int widest = screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000);
    layout()->activate();
    int width = qMin(layout()->totalMinimumSize().width(), widest);
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    width = qMax(width, qMin(title.horizontalAdvance(windowTitle()) + 50, widest));
    layout()->activate();
    setFixedSize(width, layout()->totalHeightForWidth(width));
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

void FailureBox::showEvent(QShowEvent* event)
{
    fitToText();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QDialog::showEvent(event);
    keepWithinScreen();
}

void FailureBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange) {
        followStyle();
    }
    QDialog::changeEvent(event);
}

void FailureBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        const QString rule = QStringLiteral("---------------------------\n");
        QString copy = rule + windowTitle() + u'\n' + rule + text_ + u'\n' + rule;
        for (const QAbstractButton* button : buttons_->buttons()) {
            copy += button->text() + QStringLiteral("   ");
        }
        QGuiApplication::clipboard()->setText(copy + u'\n' + rule);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The box sized itself to the whole text; a text taller than the screen gives
// the box the screen's height and the text a scroll bar.
void FailureBox::keepWithinScreen()
{
    const QScreen* where = screen();
    if (!where) {
        return;
    }
    const QRect available = where->availableGeometry();
    int frameHeight = frameGeometry().height() - height();
    if (frameHeight <= 0) {
        frameHeight =
            style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    }
    const int excess = height() + frameHeight - available.height();
    if (excess <= 0) {
        return;
    }
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFixedHeight(height() - excess);
    move(pos().x(), available.top());
}
