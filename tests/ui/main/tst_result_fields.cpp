// Every result readable whole: the widest text the core can give a field is
// drawn inside the field at any scale, and screen readers get each value.

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <cmath>

#include "calc/number_text.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/main_window_fixture.h"
#include "ui/main/main_window.h"
#include "ui/widgets/result_field.h"

namespace {

// Significant digits of each result field: 4, but 5 for L of Conversion 2 and 3 for the angles.
int precision(const QString& field)
{
    if (field == QStringLiteral("inductanceResult")) {
        return 5;
    }
    return field.startsWith(QStringLiteral("angle")) ? 3 : 4;
}

// The widest text the core formats at this precision: a negative value with
// all digits significant and a negative three-digit exponent, in the digits
// that are widest in the field's font.
QString widestText(int precision, char separator, const QFont& font)
{
    const QFontMetricsF metrics(font);
    QString widest;
    for (char digit = '1'; digit <= '9'; ++digit) {
        for (int exponent = 100; exponent <= 307; ++exponent) {
            const QString mantissa = QString(precision, QLatin1Char(digit)).insert(1, u'.');
            const double value = QLocale::c().toDouble(QStringLiteral("-%1E-%2").arg(mantissa).arg(exponent));
            const QString text = QString::fromStdString(calc::FormatNumberText(value, precision, separator));
            if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) {
                widest = text;
            }
        }
    }
    return widest;
}

// The bounding box of the pixels in which two images differ.
QRect Difference(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The field drawn into an image of this device pixel ratio.
QImage render(QWidget* field, qreal ratio)
{
    QImage image(field->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    field->render(&image);
    return image;
}

} // namespace

class TestResultFields : public MainWindowFixture {
    Q_OBJECT
private slots:
    void widestTextInsideField_data();
    void widestTextInsideField();
    void accessibleValuesAfterCalculationAndReset();

private:
};

void TestResultFields::widestTextInsideField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<char>("separator");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("face");
    // The bundled face fits every text at its design size; DejaVu Sans, wider,
    // shows that a face too wide for a field still leaves every digit on screen.
    for (const QString& face : {QString(), QStringLiteral("DejaVu Sans")}) {
        for (const QString& field : kResultNames) {
            for (const char separator : {',', '.'}) {
                for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
                    QTest::addRow("%s %c x%.2f %s", qPrintable(field), separator, ratio, qPrintable(face))
                        << field << separator << ratio << face;
                }
            }
        }
    }
}

void TestResultFields::widestTextInsideField()
{
    QFETCH(QString, field);
    QFETCH(char, separator);
    QFETCH(qreal, ratio);
    QFETCH(QString, face);
    auto* shown = window_->findChild<ResultField*>(field);
    QVERIFY(shown);
    if (!face.isEmpty()) {
        if (!QFontDatabase::families().contains(face)) {
            QSKIP("face not installed");
        }
        shown->setStyleSheet(QStringLiteral("font-family: \"%1\";").arg(face));
        QCOMPARE(QFontInfo(shown->font()).family(), face);
    }
    const QString text = widestText(precision(field), separator, shown->font());
    QCOMPARE(text.size(), precision(field) + 7);

    // The ink is what the text adds to the empty field.
    const QImage empty = render(shown, ratio);
    shown->setText(text);
    const QRect ink = Difference(render(shown, ratio), empty);
    // A painter clips a text to its rectangle, so the field's own ink cannot
    // show a clipped text: the same text drawn unclipped must leave the same ink.
    QImage free(empty.size(), QImage::Format_ARGB32_Premultiplied);
    free.setDevicePixelRatio(ratio);
    free.fill(Qt::white);
    QImage blank = free;
    {
        QPainter painter(&free);
        painter.setFont(shown->drawnFont());
        painter.drawText(shown->textRect(), int(shown->alignment()) | Qt::TextDontClip, text);
    }
    QCOMPARE(Difference(free, blank), ink);
    // Device pixels that the contents rectangle covers, even in part.
    const QRect c = shown->contentsRect();
    const QRect inside(
        QPoint(int(std::floor(c.left() * ratio)), int(std::floor(c.top() * ratio))),
        QPoint(int(std::ceil((c.left() + c.width()) * ratio)) - 1, int(std::ceil((c.top() + c.height()) * ratio)) - 1));
    QVERIFY2(!ink.isEmpty(), qPrintable(text));
    QVERIFY2(inside.contains(ink),
             qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 outside %6,%7 %8x%9")
                            .arg(text)
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(inside.x())
                            .arg(inside.y())
                            .arg(inside.width())
                            .arg(inside.height())));
    // Drawn in its own face, at most as large as the field's font.
    const QFont drawn = shown->drawnFont();
    QCOMPARE(drawn.family(), shown->font().family());
    QVERIFY(drawn.bold());
    QVERIFY(drawn.pixelSize() <= shown->font().pixelSize());
}

void TestResultFields::accessibleValuesAfterCalculationAndReset()
{
    runSteps(*window_,
             QStringLiteral(
                 "frequencyEdit=50|inductanceEdit=100|capacitanceEdit=10|calculateConversion1Button|frequency2Edit=50|"
                 "inductiveReactanceEdit=31,42|capacitiveReactanceEdit=318,3|calculateConversion2Button|"
                 "a1Edit=3|b1Edit=4|a2Edit=1|b2Edit=-1|multiplyButton"));
    for (const QString& name : kResultNames) {
        auto* field = window_->findChild<ResultField*>(name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        QVERIFY(iface);
        const QString caption = field->accessibleName();
        QVERIFY2(!caption.isEmpty(), qPrintable(field->objectName()));
        QVERIFY2(!field->text().isEmpty(), qPrintable(field->objectName()));
        QCOMPARE(iface->text(QAccessible::Name), caption);
        QCOMPARE(iface->text(QAccessible::Value), field->text());
        QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), field->text());
    }
    // The arrows say that the results beside them are current, and only while they are.
    const auto arrow = [&](const QString& name) {
        return QAccessible::queryAccessibleInterface(window_->findChild<QWidget*>(name));
    };
    for (const QString& name : kIndicatorNames) {
        QCOMPARE(arrow(name)->role(), QAccessible::Graphic);
        QCOMPARE(arrow(name)->text(QAccessible::Name),
                 QStringLiteral("Результати праворуч відповідають введеним даним"));
        QVERIFY(!arrow(name)->state().invisible);
    }
    runSteps(*window_, QStringLiteral("resetConversion1Button|resetConversion2Button|resetComplexButton"));
    for (const QString& name : kIndicatorNames) {
        QVERIFY(arrow(name)->state().invisible);
    }
    for (const QString& name : kResultNames) {
        auto* field = window_->findChild<ResultField*>(name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(iface->text(QAccessible::Name), field->accessibleName());
        QCOMPARE(iface->text(QAccessible::Value), QString());
        QCOMPARE(iface->textInterface()->characterCount(), 0);
    }
}

VELTRA_TEST_MAIN(TestResultFields)
#include "tst_result_fields.moc"
