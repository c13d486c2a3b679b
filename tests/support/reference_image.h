#pragma once
// Compares a window's picture with its committed reference, pixel for pixel.
// To redraw the references on purpose: VELTRA_UPDATE_REFERENCE=1 ctest -R window_pictures

#include <QImage>
#include <QString>

class QWidget;

// The widget's client area as it paints itself, in one pixel format.
QImage pictureOf(QWidget& widget);

// `referencePath` is the PNG under the source tree. A mismatch fails the test
// and leaves the actual picture in `actualDir` (named as the reference), with
// its path in the failure message.
void compareWithReference(const QImage& actual, const QString& referencePath, const QString& actualDir);
