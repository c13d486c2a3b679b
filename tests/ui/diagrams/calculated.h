#pragma once
// Results and models made from input texts the way the main window makes them.

#include <QString>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "ui/diagrams/frequency_model.h"
#include "ui/diagrams/phasor_model.h"

// The tests read and write numbers with a decimal comma.
inline constexpr char kSeparator = ',';

// "a1;b1;a2;b2" as typed.
inline calc::ComplexResult complexResultFor(calc::ComplexOp op, const QString& inputs)
{
    const QStringList t = inputs.split(u';');
    return calc::CalcComplex(op, t[0].toStdString(), t[1].toStdString(), t[2].toStdString(), t[3].toStdString(),
                             kSeparator);
}

// "F;L;C" as typed.
inline calc::Conversion1Result conversion1ResultFor(const QString& inputs)
{
    const QStringList t = inputs.split(u';');
    return calc::CalcConversion1(t[0].toStdString(), t[1].toStdString(), t[2].toStdString(), kSeparator);
}

inline PhasorDiagram phasorsFor(calc::ComplexOp op, const QString& inputs)
{
    return makePhasorDiagram(complexResultFor(op, inputs), kSeparator);
}

inline FrequencyCharacteristic characteristicFor(const QString& inputs)
{
    return makeFrequencyCharacteristic(conversion1ResultFor(inputs), kSeparator);
}
