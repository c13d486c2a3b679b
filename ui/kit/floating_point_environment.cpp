#include "ui/kit/floating_point_environment.h"

#include <cfenv>

#if defined(__linux__) && (defined(__i386__) || defined(__x86_64__))
#include <fpu_control.h>
#define VELTRA_HAS_X87_CONTROL 1
#endif

namespace {

#ifdef VELTRA_HAS_X87_CONTROL
void SetX87ControlWord() noexcept
{
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    constexpr fpu_control_t precisionBits = 0x300;
    constexpr fpu_control_t roundingBits = 0xC00;
    word = (word & ~(precisionBits | roundingBits)) | _FPU_EXTENDED | _FPU_RC_NEAREST;
    _FPU_SETCW(word);
}
#endif

} // namespace

void EstablishFloatingPointEnvironment() noexcept
{
#ifdef VELTRA_HAS_X87_CONTROL
    SetX87ControlWord();
#endif
#ifdef __GLIBC__
    fedisableexcept(FE_ALL_EXCEPT);
#endif
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}
