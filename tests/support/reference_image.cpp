/*
 * Grabs widgets as RGB32 images and compares them pixel by pixel with stored PNG references. With
 * VELTRA_UPDATE_REFERENCE set to 1, the reference is rewritten and the test skipped. Otherwise a
 * missing reference or any difference fails the test, and the mismatching picture is saved under
 * actualDir.
 */
#include "tests/support/reference_image.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

QImage pictureOf(QWidget& widget)
{
    // Putting both sides in one format lets pixel() values be compared directly, whatever format
    // the grab or the file produced.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

namespace {

// "1234 pixels differ, the first at (12, 34)", or empty when the two are equal.
QString differenceOf(const QImage& actual, const QImage& reference)
{
    // A size mismatch is reported on its own, before the pixel walk, which assumes equal sizes.
    if (actual.size() != reference.size()) {
        return QStringLiteral("size %1x%2, reference %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(reference.width())
            .arg(reference.height());
    }
    int count = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // Only the first difference in row-major order sets first, since count++ == 0 holds
            // just once.
            if (actual.pixel(x, y) != reference.pixel(x, y) && count++ == 0) {
                first = QPoint(x, y);
            }
        }
    }
    if (count == 0) {
        return {};
    }
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)").arg(count).arg(first.x()).arg(first.y());
}

} // namespace

void compareWithReference(const QImage& actual, const QString& referencePath, const QString& actualDir)
{
    if (qEnvironmentVariable("VELTRA_UPDATE_REFERENCE") == QStringLiteral("1")) {
        QDir().mkpath(QFileInfo(referencePath).absolutePath());
        QVERIFY2(actual.save(referencePath, "PNG"), qPrintable(referencePath));
        QSKIP(qPrintable(QStringLiteral("reference redrawn: ") + referencePath));
    }
    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    // QVERIFY2 and QFAIL return from this function, so a failed check ends the comparison there.
    QVERIFY2(!reference.isNull(), qPrintable(QStringLiteral("no reference picture ") + referencePath));
    const QString difference = differenceOf(actual, reference);
    if (difference.isEmpty()) {
        return;
    }
    QDir().mkpath(actualDir);
    const QString actualPath = QDir(actualDir).filePath(QFileInfo(referencePath).fileName());
    actual.save(actualPath, "PNG");
    QFAIL(qPrintable(QStringLiteral("%1 against %2; actual picture: %3").arg(difference, referencePath, actualPath)));
}
