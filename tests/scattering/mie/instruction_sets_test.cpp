// The series on every instruction-set path this processor offers against the baseline path: the
// wider paths fuse multiplications and additions, so they agree to rounding, not bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "numeric/constants.h"
#include "numeric/isa.h"
#include "scattering/beams/beam_shape.h"
#include "scattering/beams/beam_sums.h"
#include "scattering/beams/debye_coefficients.h"
#include "scattering/beams/mie_coefficients.h"
#include "scattering/beams/series_limits.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/inhomogeneous_sphere.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "scattering/rays/huygens.h"
#include "scattering/layered/coated_fixtures.h"
#include "support/kernel_checks.h"

namespace {

using Complex = std::complex<double>;

// What a case yields: its efficiencies (those it forms), its amplitudes and the records of its
// convergence graph (the squared partial sums after each term, as amplitudes).
struct Outcome {
    // Values are compared by position, so a case must list the same ones in the same order on each
    // path. The list may be empty, and then the amplitudes alone are compared.
    std::vector<double> efficiencies;
    std::vector<Complex> s1, s2;
    std::vector<Complex> records;
};

// The work is kept as a function and not as a result, because the same case has to be run again
// under each instruction set.
struct Case {
    std::string name;
    std::function<Outcome()> run;
};

// The order here gives the numbers in a failure message: efficiency 0 is qext, 1 qsca, 2 qback and
// 3 g. Completeness is checked inside the helper, so it holds for the baseline and the wider paths
// alike.
Outcome OfMie(const MieSeriesResult& r)
{
    EXPECT_TRUE(r.complete);
    return {{r.qext, r.qsca, r.qback, r.g}, r.s1, r.s2, {}};
}

Case Mie(double x, Complex m, std::int32_t nang)
{
    // The parameters are captured by copy because the function runs long after Mie has returned;
    // references to them would dangle.
    return {"Mie x=" + std::to_string(x) + " m=" + std::to_string(m.real()) + "+" + std::to_string(m.imag()) + "i",
            [=] { return OfMie(SumMieSeries(FullRangeMieInput(x, m, nang))); }};
}

Case Debye(double x, Complex m, std::int32_t nang, std::int32_t orders, double partialFrom = 0, double partialTo = 0)
{
    return {"Debye x=" + std::to_string(x) + " orders " + std::to_string(orders), [=] {
                const SeriesLength len = DebyeSeriesLength(x, std::abs(m * x), false);
                DebyeSeriesInput in = FullRangeDebyeInput(x, m, nang, len.termCount, orders);
                // The bounds are given as multiples of the size, and partialTo = 0 leaves the
                // input's own range in place. With x = 1000, the factors 0.9 and 1.1 select 900 to
                // 1100.
                if (partialTo > 0) {
                    in.partialMin = static_cast<std::int32_t>(partialFrom * x);
                    in.partialMax = static_cast<std::int32_t>(partialTo * x);
                }
                const DebyeSeriesResult r = SumDebyeSeries(in);
                EXPECT_EQ(r.status, DebyeStatus::Complete);
                return Outcome{{}, r.s1, r.s2, {}};
            }};
}

Case Coated(double x, double y, double m1, double m2, std::int32_t nang)
{
    return {"coated x=" + std::to_string(x) + " y=" + std::to_string(y), [=] {
                const layered::CoatedSphereResult r = layered::SumCoatedSphere(CoatedOnGrid(x, y, m1, m2, nang));
                EXPECT_EQ(r.status, layered::CoatedStatus::Complete);
                return Outcome{{r.qext, r.qback, r.g}, r.s1, r.s2, {}};
            }};
}

// A sphere of size x in a Gaussian beam (waist 3 um, 0.5 um off the axis and 3 um below it) at
// 0 .. 180 degrees in 181 angles, summed side by side as the window sums them: the Mie
// coefficients, or those of the ray orders 0 .. 3 as one set each.
Case Beam(double x, Complex m, bool debye)
{
    return {std::string(debye ? "Debye orders 0-3" : "Mie") + " in a Gaussian beam, x=" + std::to_string(x), [=] {
                const double k = kTwoPi / 0.65;
                const std::int32_t lmax = debye ? beams::DebyeBeamLmax(x) : beams::MieBeamLmax(x), mmax = 12;
                beams::BeamShapeInput shape;
                shape.beam = {k, 0.5, -3, 1, 3};
                shape.lmax = lmax;
                shape.mmax = mmax;
                shape.mmax1 = 70;
                const beams::BeamShapeCoefficients g = beams::BeamShapeCoeff1(shape);
                beams::BeamSumSettings settings;
                settings.phi = kPi / 3;
                beams::BeamAngleRun run;
                run.step = kPi / 180;
                run.lmax = lmax;
                run.mmax = mmax;
                if (debye) {
                    settings.termScale = -0.5;
                    const beams::BeamDebyeFunctions d = beams::BeamDebyeCoefficients(x, m, lmax, lmax, false);
                    // Both vectors are refilled for the next order and are gone before the angles
                    // are summed, so a set must not depend on them once Build has returned.
                    std::vector<Complex> an2, bn2;
                    for (std::int32_t p = 0; p <= 3; ++p) {
                        beams::RayOrderAn2Bn2(d, p, an2, bn2);
                        run.sets.emplace_back().Build(g, an2, bn2, settings);
                    }
                } else {
                    const beams::MieCoefficients ab = beams::ChenAnBn(x, m, lmax, lmax);
                    run.sets.emplace_back().Build(g, ab.an, ab.bn, settings);
                    run.forward = beams::ForwardBeam{1 / (k * 3), 0.5, -3, 1, 3, settings.phi, false};
                }
                Outcome o;
                // AddBeamAmplitudeBlock adds to its output, so the amplitudes have to start at
                // zero.
                o.s1.assign(181, Complex(0, 0));
                o.s2 = o.s1;
                beams::BeamBlockWork work;
                for (std::int32_t j = 1; j <= 181; j += beams::kBeamAngleBlock) {
                    // j counts from 1, so 182 - j angles are left including j itself: at j = 181
                    // that is one. The call returns how many angles it did, and anything short of
                    // the whole block fails the case.
                    const std::int32_t count = std::min(beams::kBeamAngleBlock, 182 - j);
                    EXPECT_EQ(beams::AddBeamAmplitudeBlock(run, j, count, work, &o.s1[j - 1], &o.s2[j - 1]), count);
                }
                return o;
            }};
}

// Building the list computes no series; the work happens when the test calls run, under the
// instruction set active at that moment.
std::vector<Case> Cases()
{
    std::vector<Case> cases = {
        Mie(0.1, {1.33, 0}, 19),
        Mie(10, {1.5, 0.1}, 91),
        Mie(100, {1.33, 0}, 181),
        Mie(1000, {1.33, 0}, 901),
        Mie(1000, {0.75, 0}, 451),
        Mie(1000, {1.5, 0.01}, 451),
        Mie(10000, {1.33, 0}, 901),
        Mie(100000, {1.33, 0}, 46),
        {"Mie window 135-145 degrees at 0.05, x=5000",
         [] {
             // 1801 angles from 0 to 90 degrees lie 0.05 degrees apart. Index 2701 is then 2700
             // steps, or 135 degrees, and index 2901 is 145 degrees.
             MieSeriesInput in = FullRangeMieInput(5000, {1.33, 0}, 1801);
             in.jMin = 2701;
             in.jMax = 2901;
             in.windowOnly = true;
             return OfMie(SumMieSeries(in));
         }},
        {"Mie convergence record at 180 degrees, x=2000",
         [] {
             // With 91 angles to 90 degrees the last index is 2 * 91 - 1 = 181, the backward
             // direction whose partial sums are recorded.
             MieSeriesInput in = FullRangeMieInput(2000, {1.33, 0}, 91, true);
             in.trackIndex = 181;
             const MieSeriesResult r = SumMieSeries(in);
             Outcome o = OfMie(r);
             // The records are read from element 1 on, by term number. Each pair is packed into
             // one complex value, perpendicular as the real part and parallel as the imaginary
             // part, so that the amplitude comparison serves them too.
             for (std::size_t n = 1; n < r.trackPerp.size(); ++n)
                 o.records.emplace_back(r.trackPerp[n], r.trackPara[n]);
             return o;
         }},
        Debye(1000, {1.33, 0}, 451, -3),
        Debye(10000, {1.33, 0}, 181, 2),
        Debye(100, {1.5, 0.01}, 181, 1),
        Debye(1000, {1.33, 0}, 181, -2, 0.9, 1.1),
        Coated(750, 1000, 1.5, 1.3333, 451),
        Coated(7500, 10000, 1.5, 1.3333, 181),
        Coated(50, 100, 1.2, 1.5, 181),
        {"layered sphere of 64 layers, radius 20 um",
         [] {
             layered::InhomogeneousInput in;
             in.radius = 20;
             in.wavelength = 0.65;
             // Each layer takes the index at the middle of its step on a line from 1.45 down to
             // 1.35: the first is 1.45 - 0.1 * 0.5 / 64, about 1.4492, and the last about 1.3508.
             for (int k = 0; k < 64; ++k)
                 in.layers.push_back(1.45 - 0.1 * (k + 0.5) / 64);
             // 361 angles at half a degree cover 0 to 180 degrees.
             in.lastIndex = 2 * 181 - 1;
             in.last = in.lastIndex;
             in.angleStep = 1.570796326794895 / 180;
             const layered::InhomogeneousResult r = layered::SumInhomogeneousSphere(in);
             EXPECT_EQ(r.status, layered::InhomStatus::Complete);
             return Outcome{{}, r.s1, r.s2, {}};
         }},
        Beam(40, {1.33, 0}, false),
        Beam(30, {1.33, 0.001}, true),
        {"Huygens' sum of the rainbow ray order, x=300, 2000 rays",
         [] {
             // The rays are traced inside the case, so the tracing as well as the sum over the
             // wavefront runs on the path under test. The wavefront is then reused for all 361
             // directions.
             const rays::HuygensWavefront w = rays::huygensWavefront(rays::traceHuygensRays(300, 1.333, 2, 2000));
             Outcome o;
             for (std::int32_t j = 1; j <= 361; ++j) {
                 const rays::AmplitudePair a = rays::huygensDirection(w, 300, 181, j);
                 o.s1.push_back(a.s1);
                 o.s2.push_back(a.s2);
             }
             return o;
         }},
    };
    return cases;
}

// The largest difference of the amplitudes, relative to the largest amplitude.
double AmplitudeDifference(const std::vector<Complex>& got, const std::vector<Complex>& want)
{
    // The scale comes from the baseline amplitudes. Where these are all zero there is nothing to
    // divide by, and the plain difference is returned; two empty lists give 0.
    const double scale = Largest(want);
    double d = 0;
    for (std::size_t j = 0; j < std::min(got.size(), want.size()); ++j)
        d = std::max(d, std::abs(got[j] - want[j]));
    return scale > 0 ? d / scale : d;
}

} // namespace

TEST(InstructionSets, NamesAndChoice)
{
    for (const Isa isa : {Isa::Baseline, Isa::Avx2, Isa::Avx512})
        EXPECT_EQ(IsaOfName(IsaName(isa)), isa);
    EXPECT_FALSE(IsaOfName("native").has_value());
    EXPECT_TRUE(IsaAvailable(Isa::Baseline));
    EXPECT_EQ(AvailableIsaUpTo(Isa::Baseline), Isa::Baseline);
    for (const Isa isa : {Isa::Avx2, Isa::Avx512}) {
        const Isa got = AvailableIsaUpTo(isa);
        EXPECT_TRUE(IsaAvailable(got));
        // This comparison relies on the enumerators running from the narrowest set to the widest.
        // The request is met exactly when the processor has that set; otherwise a lower one comes
        // back.
        EXPECT_LE(static_cast<int>(got), static_cast<int>(isa));
        EXPECT_EQ(got == isa, IsaAvailable(isa));
    }
    // The path active at the start is saved and not assumed, since the check is that leaving the
    // scope restores it, whichever it was.
    const Isa before = ActiveIsa();
    {
        const ScopedIsa baseline(Isa::Baseline);
        EXPECT_EQ(ActiveIsa(), Isa::Baseline);
    }
    EXPECT_EQ(ActiveIsa(), before);
}

// Every path agrees with the baseline within 1e-13 relative on the efficiencies and 1e-12 of the
// largest amplitude on S1 and S2 (and on the convergence records, of the largest record): near a
// deep minimum an amplitude is the sum of terms of the size of the largest, and keeps that
// sum's rounding, whatever its own size.
TEST(InstructionSets, WiderPathsAgreeWithTheBaseline)
{
    std::vector<Isa> wider;
    for (const Isa isa : {Isa::Avx2, Isa::Avx512})
        if (IsaAvailable(isa))
            wider.push_back(isa);
    if (wider.empty())
        GTEST_SKIP() << "this processor offers neither AVX2 with FMA nor AVX-512: the baseline path is the only one";

    double worstEfficiency = 0, worstAmplitude = 0;
    for (const Case& c : Cases()) {
        Outcome base;
        {
            // The inner braces end the baseline choice before a wider one is made, so the scoped
            // choices do not nest; base is declared outside them to outlive the scope.
            const ScopedIsa path(Isa::Baseline);
            base = c.run();
        }
        for (const Isa isa : wider) {
            const ScopedIsa path(isa);
            const Outcome got = c.run();
            const std::string what = c.name + " on " + IsaName(isa);
            // The sizes are asserted and not just expected, because the loop below indexes both
            // lists by the baseline's length.
            ASSERT_EQ(got.efficiencies.size(), base.efficiencies.size()) << what;
            for (std::size_t k = 0; k < base.efficiencies.size(); ++k) {
                const double want = base.efficiencies[k];
                // The difference is relative to the baseline value. Where that is exactly zero the
                // divisor is 1, so the wider path must come within 1e-13 of zero itself.
                const double d = std::abs(got.efficiencies[k] - want) / (want != 0 ? std::abs(want) : 1.0);
                worstEfficiency = std::max(worstEfficiency, d);
                EXPECT_LE(d, 1e-13) << what << " efficiency " << k << ": " << got.efficiencies[k] << " against " << want;
            }
            ASSERT_EQ(got.s1.size(), base.s1.size()) << what;
            ASSERT_EQ(got.records.size(), base.records.size()) << what;
            // S1, S2 and the records are each measured against their own largest value, and the
            // worst of the three is held to the limit. A case without records contributes 0 there.
            const double d = std::max({AmplitudeDifference(got.s1, base.s1), AmplitudeDifference(got.s2, base.s2),
                                       AmplitudeDifference(got.records, base.records)});
            worstAmplitude = std::max(worstAmplitude, d);
            EXPECT_LE(d, 1e-12) << what;
        }
    }
    std::printf("largest differences from the baseline: efficiencies %.2g relative, amplitudes %.2g of the largest\n",
                worstEfficiency, worstAmplitude);
}
