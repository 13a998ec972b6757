#pragma once
// One loop built for several instruction sets in one binary. A kernel writes its loop once, as a
// template over `kFused` (whether a * b + c is fused into one rounding), and hands it to
// OnActiveIsa, which runs it inside a function compiled for the active set (numeric/isa.h):
//
//     OnActiveIsa([&]<bool kFused>() ARCOLUX_ALWAYS_INLINE { Loop<kFused>(...); });
//
// The loop is inlined into each variant, so the compiler vectorises it for the width of each set
// (16-byte vectors on the baseline, 32 with AVX2, 64 with AVX-512). Functions the loop calls
// without inlining keep the baseline code: nothing compiled for a wider set can run on a
// processor without it. The files that use this are compiled with -ffp-contract=off, so that the
// only fused operations are those MulAdd<true> asks for: a vector lane and the scalar code
// that finishes a loop then give the same bits, and an angle's result does not depend on its
// place among the angles computed.

#include "numeric/isa.h"

#if defined(__GNUC__)
#define ARCOLUX_ALWAYS_INLINE __attribute__((always_inline))
#else
#define ARCOLUX_ALWAYS_INLINE
#endif

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define ARCOLUX_ISA_VARIANTS 1
#define ARCOLUX_TARGET_AVX2 __attribute__((target("avx2,fma"), noinline))
#define ARCOLUX_TARGET_AVX512 \
    __attribute__((target("avx512f,avx512dq,avx512vl,avx2,fma,prefer-vector-width=512"), noinline))
#else
#define ARCOLUX_ISA_VARIANTS 0
#endif

// a * b + c, with one rounding when kFused (the variants for sets with FMA), two otherwise.
template <bool kFused>
inline ARCOLUX_ALWAYS_INLINE double MulAdd(double a, double b, double c)
{
    if constexpr (kFused)
        return __builtin_fma(a, b, c);
    else
        return a * b + c;
}

namespace isa_detail {

template <typename F>
__attribute__((noinline)) void RunBaseline(F& f)
{
    f.template operator()<false>();
}

#if ARCOLUX_ISA_VARIANTS
template <typename F>
ARCOLUX_TARGET_AVX2 void RunAvx2(F& f)
{
    f.template operator()<true>();
}

template <typename F>
ARCOLUX_TARGET_AVX512 void RunAvx512(F& f)
{
    f.template operator()<true>();
}
#endif

} // namespace isa_detail

// Runs f.operator()<kFused>() compiled for the active instruction set.
template <typename F>
void OnActiveIsa(F&& f)
{
#if ARCOLUX_ISA_VARIANTS
    switch (ActiveIsa()) {
    case Isa::Avx512:
        isa_detail::RunAvx512(f);
        return;
    case Isa::Avx2:
        isa_detail::RunAvx2(f);
        return;
    case Isa::Baseline:
        break;
    }
#endif
    isa_detail::RunBaseline(f);
}
