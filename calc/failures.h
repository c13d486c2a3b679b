#pragma once
// The failure kinds the calculations raise. Each carries its message; ClassName()
// names the kind for the start-up failure box.

#include <exception>
#include <string>

namespace calc {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }
    virtual const char* ClassName() const noexcept { return "Exception"; }

private:
    std::string message_;
};

// A text is not a number: "'<text>' is not a valid floating point value".
class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string& text);
    const char* ClassName() const noexcept override { return "EConvertError"; }
};

// Failures that come from processor faults.
class EExternal : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EExternal"; }
};

// Floating-point faults.
class EMathError : public EExternal {
public:
    using EExternal::EExternal;
    const char* ClassName() const noexcept override { return "EMathError"; }
};

// Invalid operation, such as 0 / 0: "Invalid floating point operation".
class EInvalidOp : public EMathError {
public:
    EInvalidOp();
    const char* ClassName() const noexcept override { return "EInvalidOp"; }
};

// A non-zero number divided by zero: "Floating point division by zero".
class EZeroDivide : public EMathError {
public:
    EZeroDivide();
    const char* ClassName() const noexcept override { return "EZeroDivide"; }
};

// A result beyond the range of double: "Floating point overflow".
class EOverflow : public EMathError {
public:
    EOverflow();
    const char* ClassName() const noexcept override { return "EOverflow"; }
};

} // namespace calc
