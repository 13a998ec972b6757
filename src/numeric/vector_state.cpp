#include "numeric/vector_state.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

namespace {

__attribute__((target("avx"))) void ZeroUpper()
{
    __builtin_ia32_vzeroupper();
}

} // namespace

void ClearUpperVectorState()
{
    // Only processors with 256-bit registers have the state, and the instruction.
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ZeroUpper();
}

#else

void ClearUpperVectorState() {}

#endif
