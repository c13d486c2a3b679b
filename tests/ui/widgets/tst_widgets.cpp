/*
 * Checks five widgets in one suite: PictureButton, CaptionedPanel, AutoSizeLabel, PictureWidget
 * and TopLevelWindow. The helpers draw a glyph of key-coloured pixels with a black square in it,
 * find the bounding box of text pixels inside a bevel, and make bundled-font fonts at exact pixel
 * sizes. Each test builds its widgets on the stack, then checks grabbed pixels, focus, geometry or
 * size hints. TopLevelWindow::centredPosition is also checked on its own against worked sizes.
 */
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "tests/support/test_main.h"
#include "ui/app/bundled_fonts.h"
#include "ui/widgets/auto_size_label.h"
#include "ui/widgets/captioned_panel.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/picture_widget.h"
#include "ui/widgets/top_level_window.h"

namespace {

// Tests expect widgets that treat this colour as see-through never to show it.
const QColor kKey(255, 0, 255);

// A glyph of the transparent colour with a black square in the middle.
QPixmap keyedGlyph(int size, int square)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kKey);
    // For a 31 px glyph with an 11 px square, from is 10, so the square covers pixels 10 to 20 and
    // the centre pixel at 15 is black.
    const int from = (size - square) / 2;
    QPainter(&image).fillRect(from, from, square, square, Qt::black);
    return QPixmap::fromImage(image);
}

bool isText(QRgb pixel, QRgb face)
{
    // A grey-level gap above 60 from the face counts as ink. This ignores faint antialiasing and
    // small shading differences.
    return qAbs(qGray(pixel) - qGray(face)) > 60;
}

// Bounding box of text-coloured pixels strictly inside the bevel.
QRect textBox(const QImage& image, int bevels)
{
    // The face colour is sampled at the first row inside the bevel in the middle column, where no
    // caption ink is expected.
    const QRgb face = image.pixel(image.width() / 2, bevels);
    QRect box;
    for (int y = bevels; y < image.height() - bevels; ++y) {
        for (int x = bevels; x < image.width() - bevels; ++x) {
            if (isText(image.pixel(x, y), face)) {
                // Each ink pixel widens the box. An empty result means that no ink was found.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QFont pixelFont(int pixels)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

class WidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void pictureButtonShowsButtonFaceForTransparentColour();
    void pictureButtonNeverTakesFocus();
    void captionedPanelDrawsBevels_data();
    void captionedPanelDrawsBevels();
    void captionedPanelCaptionLeftAlignedAndCentred();
    void autoSizeLabelKeepsLeftEdge();
    void autoSizeLabelSizesItselfOnEveryPath_data();
    void autoSizeLabelSizesItselfOnEveryPath();
    void pictureWidgetSizesToPictureAndMasksWhenTransparent();
    void topLevelWindowCentresAtFirstShowOnly();
    void topLevelWindowOpensFittedAndBesideItsAnchor();
    void centredPosition_data();
    void centredPosition();
};

void WidgetsTest::pictureButtonShowsButtonFaceForTransparentColour()
{
    PictureButton button;
    button.resize(57, 57);
    button.setGlyph(keyedGlyph(31, 11));
    // The icon size must equal the glyph's own size, so the glyph is drawn unscaled.
    QCOMPARE(button.iconSize(), QSize(31, 31));
    QVERIFY(button.text().isEmpty());

    const QImage shot = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint centre(shot.width() / 2, shot.height() / 2);
    QCOMPARE(QColor(shot.pixel(centre)), QColor(Qt::black));
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // No pixel anywhere in the button may keep the key colour.
            QVERIFY2(QColor(shot.pixel(x, y)) != kKey, qPrintable(QStringLiteral("key colour at %1,%2").arg(x).arg(y)));
        }
    }
    // Inside the glyph but outside its square, the face looks as it does beside the glyph on that row.
    const int row = centre.y();
    // At 57 px the centre is 28. So x = 18 lies inside a centred 31 px glyph but left of its black
    // square, and x = 8 lies left of the glyph.
    QCOMPARE(QColor(shot.pixel(centre.x() - 10, row)), QColor(shot.pixel(centre.x() - 20, row)));
}

void WidgetsTest::pictureButtonNeverTakesFocus()
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* button = new PictureButton(&window);
    button->setGeometry(100, 0, 57, 57);
    window.show();
    // The window has to be active for focus to sit in the line edit, so that a click on the button
    // could take it away.
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    // Besides the no-focus policy, the button must show a pointing-hand cursor and be neither
    // auto-raised nor checkable.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!button->autoRaise());
    QVERIFY(!button->isCheckable());
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void WidgetsTest::captionedPanelDrawsBevels_data()
{
    QTest::addColumn<int>("inner");
    QTest::addColumn<QPoint>("lightAt");
    QTest::addColumn<QPoint>("darkAt");
    // A raised outer bevel is light at the top-left corner and dark at the bottom-right. A lowered
    // inner ring one pixel inside reverses this, with light at (98, 38) and dark at (1, 1).
    QTest::newRow("outer raised") << int(CaptionedPanel::NoBevel) << QPoint(0, 0) << QPoint(99, 39);
    QTest::newRow("outer raised, inner lowered: inner ring") << int(CaptionedPanel::Lowered) << QPoint(98, 38) << QPoint(1, 1);
}
// clang-format on

void WidgetsTest::captionedPanelDrawsBevels()
{
    QFETCH(int, inner);
    QFETCH(QPoint, lightAt);
    QFETCH(QPoint, darkAt);
    CaptionedPanel panel;
    panel.resize(100, 40);
    panel.setBevelInner(CaptionedPanel::Bevel(inner));
    const QImage shot = panel.grab().toImage();
    QCOMPARE(shot.pixel(lightAt), panel.palette().color(QPalette::Light).rgb());
    QCOMPARE(shot.pixel(darkAt), panel.palette().color(QPalette::Dark).rgb());
    // The centre of a 100 by 40 panel must show the plain button colour.
    QCOMPARE(shot.pixel(50, 20), panel.palette().color(QPalette::Button).rgb());
}

void WidgetsTest::captionedPanelCaptionLeftAlignedAndCentred()
{
    const QFont font = pixelFont(13);
    const auto box = [&](const QString& caption) {
        CaptionedPanel panel;
        panel.setFont(font);
        panel.resize(153, 41);
        panel.setCaption(caption);
        // Only the one-pixel outer bevel is excluded before searching for caption ink.
        return textBox(panel.grab().toImage(), 1);
    };
    const QRect plain = box(QString::fromUtf8("F (Гц)"));
    const QRect indented = box(QString::fromUtf8("  F (Гц)"));
    QVERIFY(!plain.isEmpty());
    // An unindented caption must start within 4 pixels of the left edge.
    QVERIFY2(plain.left() <= 4, qPrintable(QString::number(plain.left())));
    // Blanks advance by fractions of a pixel; the ink snaps to whole ones.
    const qreal blanks = QFontMetricsF(font).horizontalAdvance(QStringLiteral("  "));
    QVERIFY2(qAbs(indented.left() - plain.left() - blanks) <= 1.0,
             qPrintable(QStringLiteral("%1 vs %2").arg(indented.left() - plain.left()).arg(blanks)));
    // Glyph ink is not symmetric in its line, so allow a little either way.
    const int middle = plain.top() + plain.height() / 2;
    QVERIFY2(qAbs(middle - 20) <= 3, qPrintable(QString::number(middle)));
}

void WidgetsTest::autoSizeLabelKeepsLeftEdge()
{
    QWidget parent;
    auto* label = new AutoSizeLabel(&parent);
    label->setFont(pixelFont(16));
    label->move(24, 168);
    label->setText(QStringLiteral("Z  = Z1 +  Z2 ="));
    const int designWidth = label->width();
    // After every change the label's size equals its sizeHint and its top-left stays fixed, so it
    // grows and shrinks only to the right.
    QCOMPARE(label->size(), label->sizeHint());

    label->setText(QStringLiteral("Z  = Z1 +  Z2 = and much more text"));
    QCOMPARE(label->pos(), QPoint(24, 168));
    QVERIFY(label->width() > designWidth);
    QCOMPARE(label->size(), label->sizeHint());

    label->setText(QStringLiteral("Z ="));
    QCOMPARE(label->pos(), QPoint(24, 168));
    QVERIFY(label->width() < designWidth);

    // A font change alone must also resize the label without moving it.
    label->setFont(pixelFont(32));
    QCOMPARE(label->pos(), QPoint(24, 168));
    QCOMPARE(label->size(), label->sizeHint());
}

void WidgetsTest::autoSizeLabelSizesItselfOnEveryPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    // atOnce marks the paths that must resize before the call returns. Calls through a QLabel
    // pointer reach QLabel's own non-virtual setText and clear, so the resize may come later, and
    // QTRY_COMPARE waits for it.
    QTest::addColumn<bool>("atOnce");
    const QString longer = QStringLiteral("Z  = Z1 +  Z2 = and much more text");
    QTest::newRow("setText") << "setText" << longer << true;
    QTest::newRow("text property") << "property" << longer << true;
    QTest::newRow("clear") << "clear" << QString() << true;
    QTest::newRow("QLabel::setText") << "QLabel" << longer << false;
    QTest::newRow("QLabel::clear") << "QLabel clear" << QString() << false;
    QTest::newRow("QLabel::setText while hidden, then shown") << "QLabel hidden" << longer << true;
}

void WidgetsTest::autoSizeLabelSizesItselfOnEveryPath()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(bool, atOnce);
    QWidget parent;
    parent.resize(600, 300);
    auto* label = new AutoSizeLabel(&parent);
    label->setFont(pixelFont(16));
    label->move(24, 168);
    label->setText(QStringLiteral("Z  = Z1 +  Z2 ="));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QSize before = label->size();

    QLabel* plain = label;
    if (path == "setText") {
        label->setText(text);
    } else if (path == "property") {
        QVERIFY(label->setProperty("text", text));
    } else if (path == "clear") {
        label->clear();
    } else if (path == "QLabel") {
        plain->setText(text);
    } else if (path == "QLabel hidden") {
        label->hide();
        plain->setText(text);
        // Text set while the label was hidden must be sized by the time show returns.
        label->show();
    } else {
        plain->clear();
    }
    QCOMPARE(label->text(), text);
    if (atOnce) {
        QCOMPARE(label->size(), label->sizeHint());
    } else {
        QTRY_COMPARE(label->size(), label->sizeHint());
    }
    // Every path must change the size, so a label that ignored the new text fails here.
    QVERIFY(label->size() != before);
    QCOMPARE(label->pos(), QPoint(24, 168));
}

void WidgetsTest::pictureWidgetSizesToPictureAndMasksWhenTransparent()
{
    QWidget parent;
    parent.setAutoFillBackground(true);
    QPalette red = parent.palette();
    red.setColor(QPalette::Window, Qt::red);
    // A red parent background shows through wherever the picture becomes masked.
    parent.setPalette(red);
    parent.resize(100, 100);
    auto* image = new PictureWidget(&parent);
    image->move(10, 20);
    image->setPicture(keyedGlyph(40, 10));
    // Setting a picture sizes the widget to the 40 by 40 picture and keeps its position.
    QCOMPARE(image->geometry(), QRect(10, 20, 40, 40));

    QImage shot = parent.grab().toImage();
    // Parent pixel (12, 22) is picture pixel (2, 2), which is key-coloured and still drawn while
    // the widget is not transparent.
    QCOMPARE(shot.pixelColor(12, 22), kKey);

    image->setTransparent(true);
    shot = parent.grab().toImage();
    QCOMPARE(shot.pixelColor(12, 22), QColor(Qt::red));
    // Parent pixel (30, 40) is picture pixel (20, 20), which lies inside the black square from 15
    // to 24 and stays visible after masking.
    QCOMPARE(shot.pixelColor(30, 40), QColor(Qt::black));
}

void WidgetsTest::topLevelWindowCentresAtFirstShowOnly()
{
    TopLevelWindow window;
    window.setFixedClientSize(QSize(600, 400));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    // The first show places the frame at the offset that centredPosition gives within the
    // available screen area.
    QCOMPARE(window.frameGeometry().topLeft(),
             screen.topLeft() + TopLevelWindow::centredPosition(screen.size(), window.frameGeometry().size()));
    QCOMPARE(window.size(), QSize(600, 400));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

    window.move(3, 7);
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // After a move, hide and show, the window stays where it was put, so centring happens only on
    // the first show.
    QCOMPARE(window.pos(), QPoint(3, 7));
}

// A window larger than the screen, beside an anchor that leaves it less than its
// width: the screen's height, the room's width; open() also restores it.
void WidgetsTest::topLevelWindowOpensFittedAndBesideItsAnchor()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TopLevelWindow anchor;
    anchor.setFixedClientSize(QSize(area.width() / 2, 100));
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    // The anchor spans half the screen width, so the room to its right is narrower than the window
    // asks for.
    anchor.move(area.topLeft() + QPoint(0, 40));
    TopLevelWindow window;
    window.setMinimumSize(area.width() / 4, 50);
    window.resize(area.width(), area.height() * 2);
    window.setAnchor(&anchor);
    window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The expected frame starts one pixel right of the anchor, reaches the area's right edge and
    // takes the full height of the area.
    QCOMPARE(window.frameGeometry(),
             QRect(anchor.frameGeometry().right() + 1, area.top(), area.right() - anchor.frameGeometry().right(),
                   area.height()));

    window.showMinimized();
    window.open();
    // open must also bring back a minimised window and keep it visible.
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
}

void WidgetsTest::centredPosition_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");
    // Even room splits evenly: (1024 − 800)/2 = 112 and (768 − 560)/2 = 104. Odd room rounds down:
    // 229/2 gives 114 and 201/2 gives 100.
    QTest::newRow("even room") << QSize(1024, 768) << QSize(800, 560) << QPoint(112, 104);
    QTest::newRow("odd room rounds down") << QSize(1024, 768) << QSize(795, 567) << QPoint(114, 100);
    // A frame larger than the screen gets 0 rather than a negative offset, and each axis is
    // handled on its own, as the "wider only" row shows.
    QTest::newRow("larger than the screen stays at 0") << QSize(640, 480) << QSize(795, 567) << QPoint(0, 0);
    QTest::newRow("wider only") << QSize(640, 768) << QSize(795, 567) << QPoint(0, 100);
}

void WidgetsTest::centredPosition()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, frame);
    QTEST(TopLevelWindow::centredPosition(screen, frame), "expected");
}

VELTRA_TEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
