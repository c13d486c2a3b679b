#pragma once
// Results and models made from input texts the way the main window makes them.

#include <QString>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "ui/diagrams/frequency_model.h"
#include "ui/diagrams/phasor_model.h"
#include "ui/kit/regional_settings.h"

// "a1;b1;a2;b2" as typed.
inline calc::ComplexResult ComplexResultFor(calc::ComplexOp op, const QString& inputs)
{
    const QStringList t = inputs.split(u';');
    return calc::CalcComplex(op, t[0].toStdString(), t[1].toStdString(), t[2].toStdString(), t[3].toStdString(),
                             RegionalSettings::Current().DecimalSeparator());
}

// "F;L;C" as typed.
inline calc::Conversion1Result Conversion1ResultFor(const QString& inputs)
{
    const QStringList t = inputs.split(u';');
    return calc::CalcConversion1(t[0].toStdString(), t[1].toStdString(), t[2].toStdString(),
                                 RegionalSettings::Current().DecimalSeparator());
}

inline PhasorDiagram PhasorsFor(calc::ComplexOp op, const QString& inputs)
{
    return MakePhasorDiagram(ComplexResultFor(op, inputs));
}

inline FrequencyCharacteristic CharacteristicFor(const QString& inputs)
{
    return MakeFrequencyCharacteristic(Conversion1ResultFor(inputs));
}
