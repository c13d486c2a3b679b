#pragma once
// Reactance conversions: F, L, C -> omega, XL, XC and F, XL, XC -> omega, L, C.

#include <string>
#include <string_view>

namespace calc {

// Each result holds the inputs as the calculation read them, then what it computed.

struct Conversion1Result {
    double F = 0, L = 0, C = 0;
    double Omega = 0, XL = 0, XC = 0;
    std::string OmegaText, XLText, XCText;
};

struct Conversion2Result {
    double F = 0, XL = 0, XC = 0;
    double Omega = 0, L = 0, C = 0;
    std::string OmegaText, LText, CText;
};

// F in Hz, L in mH, C in uF; `separator` is the decimal separator of inputs and result texts.
// Throws EConvertError, EZeroDivide, EInvalidOp or EOverflow.
Conversion1Result CalcConversion1(std::string_view f, std::string_view l, std::string_view c, char separator);

// F in Hz, XL and XC in ohms. Throws as CalcConversion1.
Conversion2Result CalcConversion2(std::string_view f, std::string_view xl, std::string_view xc, char separator);

} // namespace calc
