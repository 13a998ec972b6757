/*
 * Turns the extinction and scattering spectra left by the scan into responses in time, or takes
 * over those the engine has already formed. Both ways end in the same three intensity arrays and
 * FFTHalfLength, so what reads them need not know which one ran.
 */
#include "timedomain/ui/efficiency_response.h"

#include <algorithm>
#include <vector>

#include "engine/result.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "timedomain/efficiency_impulse.h"
#include "timedomain/fourier_transform.h"
#include "timedomain/ui/fourier_analysis.h"

namespace {

// One spectrum of n samples from its stored column; samples the scan did not store are 0.
std::vector<float> column(const Array2<float>& a, std::int32_t n)
{
    std::vector<float> v(static_cast<std::size_t>(std::max(n, 0)), 0.0f);
    // Without a second dimension there is no column 0 to read, so the spectrum stays zero.
    if (a.upper2() < 0)
        return v;
    const std::int32_t last = std::min(n - 1, a.upper1());
    for (std::int32_t i = 0; i <= last; ++i)
        v[static_cast<std::size_t>(i)] = a(i, 0);
    return v;
}

// Grows the array when it is too short but never shrinks it, so elements past the new values keep
// their old contents.
void store(Array1<double>& a, const std::vector<double>& values)
{
    const auto upper = static_cast<std::int32_t>(values.size()) - 1;
    if (a.upper() < upper)
        a.redim(upper);
    for (std::int32_t i = 0; i <= upper; ++i)
        a[i] = values[static_cast<std::size_t>(i)];
}

} // namespace

void efficiencyImpulseResponse(Form1& f)
{
    const std::int32_t n = f.FFTPoints;
    const std::vector<float> extRe = column(f.LeeComp1Perp, n), extIm = column(f.LeeComp2Perp, n);
    const std::vector<float> scaRe = column(f.LeeComp1Para, n), scaIm = column(f.LeeComp2Para, n);
    const auto r = timedomain::efficiencyResponses(n, extRe, extIm, scaRe, scaIm);
    f.FFTHalfLength = clampedInt32(n / 2.0);
    if (!r) {
        // Each of the three transforms refuses the length; the responses are then zero.
        for (int i = 0; i < 3; ++i)
            refuseFourierLength(n);
        // One more than n, because the absorption response runs from 0 to n; a negative n still
        // gives a single zero.
        const std::vector<double> zero(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
        for (Array1<double>* a : {&f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol})
            store(*a, zero);
        return;
    }
    store(f.IntensityPerp, r->extinction);
    store(f.IntensityPara, r->scattering);
    store(f.IntensityUnpol, r->absorption);
}

void takeEfficiencyResponses(Form1& f, const engine::EfficiencyImpulse& e)
{
    f.FFTHalfLength = e.halfLength;
    store(f.IntensityPerp, e.extinction);
    store(f.IntensityPara, e.scattering);
    store(f.IntensityUnpol, e.absorption);
}
