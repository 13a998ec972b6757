#pragma once
// The spherical Bessel function j_n(z) of whole order n and complex argument z, from Lentz's
// continued-fraction product for j_0(z)/j_n(z) and j_0(z) = sin z / z.

struct LentzOutcome {
    // false only when the pass limit was reached before the two chains agreed; the result
    // then holds the last estimate and the caller should not use it as a converged value.
    bool converged = true;
    long passes = 0;
};

// Sets result[0] and result[1] to the real and imaginary parts of j_n(z). The passes end when
// the two chains agree to the last bit (at least five passes for n >= 1); a generous limit of
// 10 max(n, |z|) + 1000 passes, never reached in normal use, ends a call that would not settle.
// z = 0 gives j_0 = 1 and j_n = 0 for n >= 1.
LentzOutcome LentzContinuedFraction(long n, double zRe, double zIm, double result[2]);

// The pass limit for order n and argument modulus |z|.
long LentzPassLimit(long n, double absZ);
