/*
 * Builds each failure kind's fixed message; EConvertError quotes the refused text, and the three
 * math faults pass theirs up through EMathError.
 */
#include "calc/failures.h"

namespace calc {

EConvertError::EConvertError(const std::string& text) : Exception("'" + text + "' is not a valid floating point value")
{
}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation")
{
}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero")
{
}

EOverflow::EOverflow() : EMathError("Floating point overflow")
{
}

} // namespace calc
