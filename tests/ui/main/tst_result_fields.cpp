// Every result readable whole: the widest text the core can give a field is
// drawn inside the field at any scale, and screen readers get each value.

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <cmath>
#include <QLocale>
#include <QPainter>
#include <QTest>

#include "calc/number_text.h"
#include "tests/support/form_driver.h"
#include "tests/support/form_fixture.h"
#include "ui/kit/result_field.h"
#include "ui/main/main_window.h"

namespace {

// Significant digits of each result field: 4, but 5 for L of Conversion 2 and 3 for the angles.
int Precision(int field)
{
    if (field == 5) {
        return 5;
    }
    return field == 8 || field == 10 || field == 12 ? 3 : 4;
}

// The widest text the core formats at this precision: a negative value with
// all digits significant and a negative three-digit exponent, in the digits
// that are widest in the field's font.
QString WidestText(int precision, char separator, const QFont& font)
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
QImage Render(QWidget* field, qreal ratio)
{
    QImage image(field->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    field->render(&image);
    return image;
}

} // namespace

class TestResultFields : public FormFixture {
    Q_OBJECT
private slots:
    void widestTextInsideField_data();
    void widestTextInsideField();
    void accessibleValuesAfterCalculationAndReset();

private:
};

void TestResultFields::widestTextInsideField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<char>("separator");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("face");
    // The bundled face fits every text at its design size; DejaVu Sans, wider,
    // shows that a face too wide for a field still leaves every digit on screen.
    for (const QString& face : {QString(), QStringLiteral("DejaVu Sans")}) {
        for (int field = 1; field <= 14; ++field) {
            for (const char separator : {',', '.'}) {
                for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
                    QTest::addRow("StaticText%d %c x%.2f %s", field, separator, ratio, qPrintable(face))
                        << field << separator << ratio << face;
                }
            }
        }
    }
}

void TestResultFields::widestTextInsideField()
{
    QFETCH(int, field);
    QFETCH(char, separator);
    QFETCH(qreal, ratio);
    QFETCH(QString, face);
    auto* shown = window_->findChild<ResultField*>(QStringLiteral("StaticText%1").arg(field));
    QVERIFY(shown);
    if (!face.isEmpty()) {
        if (!QFontDatabase::families().contains(face)) {
            QSKIP("face not installed");
        }
        shown->setStyleSheet(QStringLiteral("font-family: \"%1\";").arg(face));
        QCOMPARE(QFontInfo(shown->font()).family(), face);
    }
    const QString text = WidestText(Precision(field), separator, shown->font());
    QCOMPARE(text.size(), Precision(field) + 7);

    // The ink is what the text adds to the empty field.
    const QImage empty = Render(shown, ratio);
    shown->setText(text);
    const QRect ink = Difference(Render(shown, ratio), empty);
    // A painter clips a text to its rectangle, so the field's own ink cannot
    // show a clipped text: the same text drawn unclipped must leave the same ink.
    QImage free(empty.size(), QImage::Format_ARGB32_Premultiplied);
    free.setDevicePixelRatio(ratio);
    free.fill(Qt::white);
    QImage blank = free;
    {
        QPainter painter(&free);
        painter.setFont(shown->DrawnFont());
        painter.drawText(shown->TextRect(), int(shown->alignment()) | Qt::TextDontClip, text);
    }
    QCOMPARE(Difference(free, blank), ink);
    // Device pixels that the contents rectangle covers, even in part.
    const QRect c = shown->contentsRect();
    const QRect inside(QPoint(int(std::floor(c.left() * ratio)), int(std::floor(c.top() * ratio))),
                       QPoint(int(std::ceil((c.left() + c.width()) * ratio)) - 1,
                              int(std::ceil((c.top() + c.height()) * ratio)) - 1));
    QVERIFY2(!ink.isEmpty(), qPrintable(text));
    QVERIFY2(inside.contains(ink), qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 outside %6,%7 %8x%9")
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
    const QFont drawn = shown->DrawnFont();
    QCOMPARE(drawn.family(), shown->font().family());
    QVERIFY(drawn.bold());
    QVERIFY(drawn.pixelSize() <= shown->font().pixelSize());
}

void TestResultFields::accessibleValuesAfterCalculationAndReset()
{
    RunSteps(*window_, QStringLiteral("Edit1=50|Edit2=100|Edit3=10|SB5|Edit4=50|Edit5=31,42|Edit6=318,3|SB6|"
                                    "Edit7=3|Edit10=4|Edit8=1|Edit9=-1|SB4"));
    for (int n = 1; n <= 14; ++n) {
        auto* field = window_->findChild<ResultField*>(QStringLiteral("StaticText%1").arg(n));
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
    const auto arrow = [&](int n) {
        return QAccessible::queryAccessibleInterface(window_->findChild<QWidget*>(QStringLiteral("Image%1").arg(n)));
    };
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(arrow(n)->role(), QAccessible::Graphic);
        QCOMPARE(arrow(n)->text(QAccessible::Name), QStringLiteral("Результати праворуч відповідають введеним даним"));
        QVERIFY(!arrow(n)->state().invisible);
    }
    RunSteps(*window_, QStringLiteral("SB7|SB8|SB10"));
    for (int n = 1; n <= 9; ++n) {
        QVERIFY(arrow(n)->state().invisible);
    }
    for (int n = 1; n <= 14; ++n) {
        auto* field = window_->findChild<ResultField*>(QStringLiteral("StaticText%1").arg(n));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(iface->text(QAccessible::Name), field->accessibleName());
        QCOMPARE(iface->text(QAccessible::Value), QString());
        QCOMPARE(iface->textInterface()->characterCount(), 0);
    }
}

VELTRA_TEST_MAIN(TestResultFields)
#include "tst_result_fields.moc"
