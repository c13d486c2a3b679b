#pragma once
// Models made from input texts the way the main window makes them: the core's result
// and the inputs as the core read them.

#include <QString>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "calc/number_text.h"
#include "ui/diagrams/frequency_model.h"
#include "ui/diagrams/phasor_model.h"

inline double Read(const QString& text)
{
    return static_cast<double>(calc::ParseNumberText(text.toStdString(), calc::NumberDecimalSeparator));
}

// "a1;b1;a2;b2" as typed.
inline PhasorDiagram PhasorsFor(calc::TComplexOp op, const QString& inputs)
{
    const QStringList t = inputs.split(u';');
    const calc::TComplexResult r = calc::CalcComplex(op, t[0].toStdString(), t[1].toStdString(), t[2].toStdString(),
                                                     t[3].toStdString(), calc::NumberDecimalSeparator);
    return MakePhasorDiagram(op, Read(t[0]), Read(t[1]), Read(t[2]), Read(t[3]), r);
}

// "F;L;C" as typed.
inline FrequencyCharacteristic CharacteristicFor(const QString& inputs)
{
    const QStringList t = inputs.split(u';');
    const calc::TConversion1Result r =
        calc::CalcConversion1(t[0].toStdString(), t[1].toStdString(), t[2].toStdString(), calc::NumberDecimalSeparator);
    return MakeFrequencyCharacteristic(Read(t[0]), Read(t[1]), Read(t[2]), r);
}
