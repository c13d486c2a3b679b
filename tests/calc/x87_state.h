#pragma once
// Reading and setting the caller's side of the x87 unit, for the tests that play a caller
// which left the unit in some other state.

#include <cstdint>

namespace calc::test {

constexpr std::uint16_t kX87Flags = 0x3F;
constexpr std::uint16_t kX87FaultFlags = 0x0D; // invalid, zero divide, overflow

inline std::uint16_t X87Control()
{
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

inline void SetX87Control(std::uint16_t word)
{
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(word) : "memory");
}

inline std::uint16_t X87StatusFlags()
{
    std::uint16_t word;
    __asm__ volatile("fnstsw %0" : "=m"(word) : : "memory");
    return word & kX87Flags;
}

// Replaces the exception flags; the summary bit follows them as the unit would set it.
inline void SetX87StatusFlags(std::uint16_t flags)
{
    struct {
        std::uint16_t control, pad0, status, pad1;
        std::uint32_t rest[5];
    } environment;
    __asm__ volatile("fnstenv %0" : "=m"(environment) : : "memory");
    const bool pending = (flags & ~environment.control & kX87Flags) != 0;
    environment.status =
        static_cast<std::uint16_t>((environment.status & ~(kX87Flags | 0x8080)) | flags | (pending ? 0x8080 : 0));
    __asm__ volatile("fldenv %0" : : "m"(environment) : "memory");
}

} // namespace calc::test
