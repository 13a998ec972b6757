/*
 * Turns the sums behind a beam's scattering amplitudes into graph data by hanging callbacks on the
 * summing routines, so the series is not summed a second time. One path gathers terms by partial
 * wave and then accumulates them into intensities; another writes moduli or shares into map
 * records while a block of angles is being summed. The ray-order path just squares finished
 * coefficients.
 */
#include "scattering/beams/beam_convergence.h"

#include <algorithm>
#include <cmath>

namespace beams {

namespace {

double squaredModulus(std::complex<double> z) { return z.real() * z.real() + z.imag() * z.imag(); }

double modulus(std::complex<double> z) { return std::sqrt(squaredModulus(z)); }

} // namespace

BeamTermIntensities BeamTermIntensitiesAt(const BeamAngleRun& run, std::int32_t j)
{
    using Complex = std::complex<double>;
    const auto size = static_cast<std::size_t>(std::max(run.lmax, 0)) + 1;
    // Each partial wave's share of the sums, every order m and pass added into it.
    std::vector<Complex> share1(size), share2(size);
    auto term = [&](const BeamTerm& t) {
        if (t.n >= 0 && static_cast<std::size_t>(t.n) < size) {
            share1[static_cast<std::size_t>(t.n)] += t.s1;
            share2[static_cast<std::size_t>(t.n)] += t.s2;
        }
        return true;
    };
    BeamSumHooks hooks;
    hooks.term = StepHook<BeamTerm>::Of(term);
    BeamAngularFunctions work;
    Complex s1, s2;
    if (!AddBeamAmplitudes(run, j, work, s1, s2, hooks))
        return {};
    // The correction goes in before the first partial wave, so each running total already carries
    // it. Without one, shares of 0, 2 and i run to 0, 2 and 2 + i, giving 0, 4 and 5.
    Complex a, b;
    if (run.forward) {
        const auto [c1, c2] = ForwardCorrection(*run.forward, run.Theta(j));
        a = -c1;
        b = -c2;
    }
    BeamTermIntensities out;
    out.perp.resize(size);
    out.para.resize(size);
    for (std::size_t n = 0; n < size; ++n) {
        a += share1[n];
        b += share2[n];
        out.perp[n] = squaredModulus(a);
        out.para[n] = squaredModulus(b);
    }
    return out;
}

BeamTermIntensities RayOrderTermIntensities(const std::vector<std::complex<double>>& an2,
                                            const std::vector<std::complex<double>>& bn2, std::int32_t termCount)
{
    BeamTermIntensities out;
    // The shortest bound wins: termCount 5 with four coefficients in each vector gives 4 entries.
    const std::size_t size = std::min({an2.size(), bn2.size(), static_cast<std::size_t>(std::max(termCount, 0)) + 1});
    out.perp.resize(size);
    out.para.resize(size);
    for (std::size_t n = 0; n < size; ++n) {
        out.perp[n] = squaredModulus(an2[n]);
        out.para[n] = squaredModulus(bn2[n]);
    }
    return out;
}

std::int32_t AddRecordedBeamBlock(const BeamAngleRun& run, std::int32_t j, std::int32_t count, std::int32_t firstRow,
                                  BeamBlockWork& work, std::complex<double>* s1, std::complex<double>* s2,
                                  BeamMapRecords& records, const std::function<bool()>& stopped)
{
    // Set by the angle hook and read by the order hook, so that each angle of a block lands in its
    // own row.
    std::int32_t row = 0;
    auto order = [&](const BeamOrderSum& o) {
        if (records.ratios) {
            // A zero total would give 0/0, so the cell then keeps what it held. With 71 columns,
            // row 2 and m = 3 go to cell 2 * 71 + 3 = 145.
            const double total = modulus(records.ratioAmplitude == 1 ? o.s1 : o.s2);
            const double part = modulus(records.ratioAmplitude == 1 ? o.partialS1 : o.partialS2);
            if (total > 0 && row < records.rows)
                records.record[o.pass - 1][static_cast<std::size_t>(row) * records.columns + o.m] = part / total;
        }
        return !stopped();
    };
    auto term = [&](const BeamTerm& t) {
        if (t.n < records.rows)
            records.record[t.pass - 1][static_cast<std::size_t>(t.n) * records.columns + t.m] =
                modulus(records.termAmplitude == 1 ? t.s1 : t.s2);
        return true;
    };
    auto angle = [&](std::int32_t k) {
        row = firstRow + k;
        return true;
    };
    BeamSumHooks hooks;
    hooks.order = StepHook<BeamOrderSum>::Of(order);
    hooks.angle = StepHook<std::int32_t>::Of(angle);
    // The term hook takes S2 for anything but 1, so 0 has to be kept out here.
    if (records.terms && records.termAmplitude != 0)
        hooks.term = StepHook<BeamTerm>::Of(term);
    return AddBeamAmplitudeBlock(run, j, count, work, s1, s2, hooks);
}

} // namespace beams
