#pragma once
// The x87 state the core computes in, held for one public call: 64-bit significand, rounding to
// nearest, every exception masked (faults are found by explicit checks, see fault_checks.h).
// The caller's control word is back on every way out, failures included, so a caller at 53-bit
// precision (a new Windows thread, some DLLs) gets the same digits, and no flag of ours is left
// pending where the caller unmasked it.

#include <cstdint>

namespace calc::detail {

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__i386__) || defined(__x86_64__))

class X87Scope {
public:
    static constexpr std::uint16_t kCoreControl = 0x037F;

    X87Scope() noexcept
    {
        __asm__ volatile("fnstcw %0" : "=m"(callerControl_) : : "memory");
        if (CallerUnmasks())
            __asm__ volatile("fnstsw %0" : "=m"(callerStatus_) : : "memory");
        if (callerControl_ != kCoreControl)
            __asm__ volatile("fldcw %0" : : "m"(kCoreControl) : "memory");
    }

    ~X87Scope()
    {
        if (CallerUnmasks()) {
            std::uint16_t status;
            __asm__ volatile("fnstsw %0" : "=m"(status) : : "memory");
            if (status & ~callerStatus_ & ~callerControl_ & kFlags) {
                RestoreFlags();
                return;
            }
        }
        if (callerControl_ != kCoreControl)
            __asm__ volatile("fldcw %0" : : "m"(callerControl_) : "memory");
    }

    X87Scope(const X87Scope&) = delete;
    X87Scope& operator=(const X87Scope&) = delete;

private:
    static constexpr std::uint16_t kFlags = 0x3F; // IE DE ZE OE UE PE, and their masks
    static constexpr std::uint16_t kSummary = 0x8080; // B and ES follow the flags

    // Flags the core raises (inexact, underflow, denormal: faults are checked, never raised)
    // stay, as a library function's would, unless the caller unmasked them: then they would
    // trap at its next x87 instruction, so the caller's own flags come back instead.
    bool CallerUnmasks() const noexcept { return (callerControl_ & kFlags) != kFlags; }

    void RestoreFlags() noexcept
    {
        if ((callerStatus_ & kFlags) == 0) {
            __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(callerControl_) : "memory");
            return;
        }
        struct {
            std::uint16_t control, pad0, status, pad1;
            std::uint32_t rest[5];
        } environment;
        static_assert(sizeof environment == 28);
        __asm__ volatile("fnstenv %0" : "=m"(environment) : : "memory");
        environment.control = callerControl_;
        environment.status = static_cast<std::uint16_t>((environment.status & ~(kFlags | kSummary))
                                                        | (callerStatus_ & (kFlags | kSummary)));
        __asm__ volatile("fldenv %0" : : "m"(environment) : "memory");
    }

    std::uint16_t callerControl_;
    std::uint16_t callerStatus_ = 0;
};

// A value tied to the held state. The scope's instructions order memory only, so the compiler
// may move register arithmetic across them: an input passed through here is loaded after the
// scope took over, and a result passed through here is complete before the caller's state is back.
template <typename T> inline T Fenced(T value) noexcept
{
    __asm__ volatile("" : "+m"(value));
    return value;
}

#else

// No x87 unit: nothing to hold (extended.h refuses any other long double format anyway).
class X87Scope {
public:
    X87Scope() noexcept {}
    X87Scope(const X87Scope&) = delete;
    X87Scope& operator=(const X87Scope&) = delete;
};

template <typename T> inline T Fenced(T value) noexcept
{
    return value;
}

#endif

} // namespace calc::detail
