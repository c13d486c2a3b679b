#pragma once
// What the vector diagram draws: Z1, Z2 and Z of the last complex operation as
// arrows from the origin, on one linear scale whose unit is the largest modulus.
// Plain C++, so that tables can check it.

#include <array>
#include <string>

#include "calc/complex_ops.h"
#include "ui/diagrams/empty_cause.h"

// An arrow shorter than this share of the largest one is drawn as a dot.
inline constexpr double kShortestArrow = 0.04;

struct Phasor {
    std::string name; // "Z1", "Z2", "Z"
    double re = 0, im = 0;
    // End point with the largest modulus at length 1; y grows upwards.
    double x = 0, y = 0;
    bool dot = false;
    std::string valueText; // "3 + j4"
    std::string modulusText; // as in the modulus field
    std::string fieldAngleText; // as in the angle field: arctangent of b/a
    std::string argumentText; // the direction drawn; empty for zero, which has none
    bool angleDiffers = false; // the field's angle is not the direction drawn
};

struct PhasorDiagram {
    bool empty = true;
    std::string emptyReason;
    std::string title; // "Z = Z1 + Z2"
    std::array<Phasor, 3> phasors;
    std::string scaleText; // the modulus that length 1 stands for
    std::string angleNote; // one line, only when some field's angle differs from its arrow
    std::string description;
};

PhasorDiagram emptyPhasorDiagram(EmptyCause cause);

// Texts in the result fields' form, with the separator the result was written with.
PhasorDiagram makePhasorDiagram(const calc::ComplexResult& result, char separator);
