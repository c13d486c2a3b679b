#pragma once
// Sum, difference, product and quotient of two complex numbers, with moduli and angles.

#include <string>
#include <string_view>

namespace calc {

enum class ComplexOp { Sum, Difference, Product, Quotient };

// The operation and the inputs as the calculation read them, then what it computed.
struct ComplexResult {
    ComplexOp Op = ComplexOp::Sum;
    double A1 = 0, B1 = 0, A2 = 0, B2 = 0;
    double M1 = 0, Angle1 = 0, M2 = 0, Angle2 = 0, A = 0, B = 0, M = 0, Angle = 0;
    std::string M1Text, Angle1Text, M2Text, Angle2Text, AText, BText, MText, AngleText;
};

// Inputs in the order a1, b1, a2, b2; `separator` is the decimal separator of inputs and result
// texts. Throws EConvertError, EZeroDivide, EInvalidOp or EOverflow.
ComplexResult CalcComplex(ComplexOp op, std::string_view a1, std::string_view b1, std::string_view a2,
                          std::string_view b2, char separator);

// Modulus of re + j*im; throws EOverflow when it exceeds the double range.
double ComplexModulus(double re, double im);

// Plain arctangent of im / re in degrees (90 when re is zero). Never fails.
double ComplexAngle(double re, double im);

// The direction of re + j*im in degrees, in all four quadrants: (-180, 180] with the degree
// factor of ComplexAngle, so the negative real axis is at 180.0000031; 0 for zero, which has
// none. Never fails.
double ComplexArgument(double re, double im);

} // namespace calc
