/*
 * Fills the functions and surface coefficients of a sphere once, so that the coefficients of each
 * ray order p can then be formed from them without repeating the recurrences.
 */
#include "scattering/beams/debye_coefficients.h"

#include <algorithm>

namespace beams {

BeamDebyeFunctions BeamDebyeCoefficients(double x, std::complex<double> m, std::int32_t lmax,
                                         std::int32_t termCount, bool recursion, TermHook hook)
{
    BeamDebyeFunctions f;
    f.termCount = std::max(termCount, 1);
    // With lmax 20 and termCount 30, size is 30 and an2 and bn2 later get 31 entries.
    f.size = std::max(lmax, f.termCount);
    SizeDebyeFunctions(f, f.size);
    SizeSurfaceCoefficients(f, f.size);
    if (MxBeyondDoubleRange({x * m.real(), x * m.imag()})) {
        f.status = DebyeStatus::Refused;
        return f;
    }
    DebyeFunctionsOfX(x, f.termCount, f);
    if (!DebyeFunctionsOfMx(x, m, f.termCount, recursion, hook, f)) {
        f.status = DebyeStatus::Abandoned;
        return f;
    }
    DebyeSurface(x, m, f.termCount, f, f);
    return f;
}

void RayOrderAn2Bn2(const BeamDebyeFunctions& f, std::int32_t p, std::vector<std::complex<double>>& an2,
                    std::vector<std::complex<double>>& bn2)
{
    an2.assign(static_cast<std::size_t>(f.size) + 1, std::complex<double>(0, 0));
    bn2.assign(static_cast<std::size_t>(f.size) + 1, std::complex<double>(0, 0));
    // After a refused or abandoned run the vectors are still full-length zeros, so loops over 0 ..
    // size stay in bounds.
    if (f.status != DebyeStatus::Complete || p < 0)
        return;
    RayOrderCoefficients(p, f.termCount, f, an2.data(), bn2.data());
}

} // namespace beams
