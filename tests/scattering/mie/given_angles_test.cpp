// The series at angles a caller gives instead of the grid: at the grid's own angles they give
// the grid's amplitudes bit for bit (the supplementary angles from the negated cosines of the
// forward ones, as the grid mirrors them), and the efficiencies of the grid run.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "numeric/constants.h"
#include "scattering/beams/beam_shape.h"
#include "scattering/beams/beam_sums.h"
#include "scattering/beams/mie_coefficients.h"
#include "scattering/beams/series_limits.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/inhomogeneous_sphere.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "scattering/rays/airy_theory.h"
#include "scattering/rays/geometrical_optics.h"

namespace {

using Complex = std::complex<double>;

// The cosines of the grid's indices 1 .. 2 NANG - 1 as the grid forms them: the forward half
// from its angles, the other half their negations.
std::vector<double> GridCosines(std::int32_t nang)
{
    // The grid puts nang angles on 0 to 90 degrees with both ends included, hence nang - 1 steps:
    // 46 angles lie 2 degrees apart. nang must be at least 2, or the division has no finite
    // result.
    const double step = kHalfPi / (nang - 1);
    std::vector<double> c;
    for (std::int32_t j = 1; j <= nang; ++j)
        c.push_back(std::cos((j - 1) * step));
    // Index 2 nang - k supplies the mirrored angle, and one more is taken off because c starts at
    // zero. With nang = 46, k = 47 negates c[44] (88 degrees becomes 92) and k = 91 negates c[0],
    // giving exactly -1. Taking std::cos of the supplementary angle instead could differ in the
    // last bit and break the exact comparisons.
    for (std::int32_t k = nang + 1; k <= 2 * nang - 1; ++k)
        c.push_back(-c[static_cast<size_t>(2 * nang - k - 1)]);
    return c;
}

// One input is summed twice and nothing but its cosines changes in between, so the term count and
// the division by size are the same in both runs and the results can be compared with exact
// equality.
TEST(GivenAngles, MieSeriesAtTheGridsAnglesIsTheGrid)
{
    const struct {
        double x;
        Complex m;
    } spheres[] = {{0.3, {1.5, 0}}, {60, {1.33, 0}}, {60, {1.5, 0.1}}, {1500, {1.33, 1e-8}}, {2.5, {0.75, 0.01}}};
    for (const auto& sp : spheres) {
        for (const bool divide : {false, true}) {
            SCOPED_TRACE(testing::Message() << "x " << sp.x << " m " << sp.m << " divide " << divide);
            const std::int32_t nang = 46;
            MieSeriesInput in = FullRangeMieInput(sp.x, sp.m, nang);
            in.divideBySize = divide;
            const MieSeriesResult grid = SumMieSeries(in);
            in.cosines = GridCosines(nang);
            const MieSeriesResult given = SumMieSeries(in);
            ASSERT_EQ(given.s1.size(), in.cosines.size());
            // The given amplitudes start at element 0, while the grid's are stored under their
            // one-based angle index. The loop below therefore compares given element k - 1 with
            // grid element k: the forward direction is given.s1[0] and grid.s1[1].
            EXPECT_EQ(given.firstIndex, 0);
            for (std::int32_t k = 1; k <= 2 * nang - 1; ++k) {
                const auto c = static_cast<size_t>(k - 1), g = static_cast<size_t>(k);
                ASSERT_EQ(given.s1[c], grid.s1[g]) << k;
                ASSERT_EQ(given.s2[c], grid.s2[g]) << k;
            }
            // The efficiencies belong to the sphere and not to the directions asked for, so
            // replacing the angles must leave them unchanged to the last bit.
            EXPECT_EQ(given.qext, grid.qext);
            EXPECT_EQ(given.qsca, grid.qsca);
            EXPECT_EQ(given.qback, grid.qback);
            EXPECT_EQ(given.g, grid.g);
            EXPECT_TRUE(given.complete);
        }
    }
}

TEST(GivenAngles, MieSeriesStoppedKeepsTheTermsSummed)
{
    MieSeriesInput in = FullRangeMieInput(200, {1.33, 0}, 10);
    in.cosines = {1.0, 0.3, -0.9};
    // The hook answers true up to term 149 and false from 150 on. The shorter run below has a term
    // count of 150, so the term at which the hook first refuses is expected to be in the sum
    // already.
    auto stopAt = [](std::int32_t n) { return n < 150; };
    const MieSeriesResult part = SumMieSeries(in, TermHook::Of(stopAt));
    EXPECT_FALSE(part.complete);
    in.termCount = 150;
    const MieSeriesResult shorter = SumMieSeries(in);
    ASSERT_EQ(part.s1.size(), 3u);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(part.s1[k], shorter.s1[k]) << k;
}

TEST(GivenAngles, DebyeSeriesAtTheGridsAnglesIsTheGrid)
{
    for (const std::int32_t orders : {0, 2, -3}) {
        for (const Complex m : {Complex(1.33, 0), Complex(1.5, 0.002)}) {
            SCOPED_TRACE(testing::Message() << "orders " << orders << " m " << m);
            const std::int32_t nang = 31;
            const double x = 80;
            // The length is worked out once and handed to the input, so the grid run and the run
            // at given angles sum the same number of terms; one term more or less could already
            // break the equality.
            const SeriesLength len = DebyeSeriesLength(x, std::abs(m * x), false);
            DebyeSeriesInput in = FullRangeDebyeInput(x, m, nang, len.termCount, orders);
            const DebyeSeriesResult grid = SumDebyeSeries(in);
            in.cosines = GridCosines(nang);
            const DebyeSeriesResult given = SumDebyeSeries(in);
            ASSERT_EQ(given.status, DebyeStatus::Complete);
            ASSERT_EQ(given.s1.size(), in.cosines.size());
            for (std::int32_t k = 1; k <= 2 * nang - 1; ++k) {
                const auto c = static_cast<size_t>(k - 1), g = static_cast<size_t>(k);
                ASSERT_EQ(given.s1[c], grid.s1[g]) << k;
                ASSERT_EQ(given.s2[c], grid.s2[g]) << k;
            }
        }
    }
}

TEST(GivenAngles, LayeredSpheresAtGivenAnglesAreTheirStepsAngles)
{
    const double stepDegrees = 7.5;
    std::vector<double> degrees, radians;
    // 25 angles 7.5 degrees apart reach from 0 to 180 degrees. Two lists are kept because the
    // coated sphere takes its angles in degrees and the inhomogeneous one in radians.
    for (std::int32_t j = 1; j <= 25; ++j) {
        degrees.push_back((j - 1) * stepDegrees);
        // The step is converted to radians first and then multiplied, as the angleStep of the
        // inhomogeneous sphere is formed below. Converting the finished angle instead may round
        // differently, and the amplitudes are compared exactly.
        radians.push_back((j - 1) * (stepDegrees * kPi / 180));
    }
    for (const double k : {0.0, 0.05}) {
        layered::CoatedSphereInput in;
        in.x = 6;
        in.y = 9;
        in.m1 = 1.5;
        in.k1 = k;
        in.m2 = 1.33;
        in.lastIndex = 25;
        in.first = 1;
        in.last = 25;
        in.angleStep = stepDegrees;
        const layered::CoatedSphereResult grid = layered::SumCoatedSphere(in);
        // With the step at zero the list is the one source of distinct directions. If the list
        // were ignored, all 25 angles would fall on 0 degrees and the comparison with the grid
        // would fail.
        in.angleStep = 0;
        in.angles = degrees;
        const layered::CoatedSphereResult given = layered::SumCoatedSphere(in);
        ASSERT_EQ(given.status, layered::CoatedStatus::Complete);
        EXPECT_EQ(given.s1, grid.s1);
        EXPECT_EQ(given.s2, grid.s2);
        EXPECT_EQ(given.qext, grid.qext);
    }
    layered::InhomogeneousInput in;
    in.radius = 1.2;
    in.wavelength = 0.6;
    in.layers = {1.5, 1.45, 1.4, 1.33};
    in.lastIndex = 25;
    in.first = 1;
    in.last = 25;
    in.angleStep = stepDegrees * kPi / 180;
    const layered::InhomogeneousResult grid = layered::SumInhomogeneousSphere(in);
    in.angleStep = 0;
    in.angles = radians;
    const layered::InhomogeneousResult given = layered::SumInhomogeneousSphere(in);
    ASSERT_EQ(given.status, layered::InhomStatus::Complete);
    EXPECT_EQ(given.s1, grid.s1);
    EXPECT_EQ(given.s2, grid.s2);
}

TEST(GivenAngles, RaySumsAndAiryAtAGridAngleAreTheGrids)
{
    const std::int32_t nang = 91;
    for (const rays::RaySum method : {rays::RaySum::Descartes, rays::RaySum::Young, rays::RaySum::YoungMod,
                                      rays::RaySum::YoungAiry}) {
        rays::RaySumSettings s;
        s.x = 500;
        s.m = {1.333, 1e-5};
        s.method = method;
        s.nang = nang;
        s.radius = 50;
        s.wavelength = 0.628;
        for (std::int32_t p = 0; p <= 3; ++p) {
            const rays::RaySumOrder o = rays::prepareRaySumOrder(s, p);
            // A fresh window for each order p keeps the orders apart, since addRaySumAngles adds
            // to what the window holds. It spans the indices 1 to 2 nang - 1, which for nang = 91
            // are 181 angles one degree apart.
            rays::WindowAmplitudes w(nang, 1, 2 * nang - 1);
            rays::addRaySumAngles(s, o, w, 1, 2 * nang - 1);
            for (std::int32_t j = 1; j <= 2 * nang - 1; ++j) {
                // Complex values start at zero, which addRaySumAt needs because it adds its
                // contribution. Declared outside the loop, they would gather the angles before.
                Complex s1, s2;
                rays::addRaySumAt(s, o, rays::raySumAngle(s, j), s1, s2);
                ASSERT_EQ(s1, w.S1(j)) << "p " << p << " j " << j;
                ASSERT_EQ(s2, w.S2(j)) << "p " << p << " j " << j;
            }
        }
    }
    // The rainbow may have no value, so it is checked before it is dereferenced. Radius 50 and
    // wavelength 0.628 match the size 500 passed below: 2 pi 50 / 0.628 is about 500.
    const auto bow = rays::airyRainbow(1.333, 2, 50, 0.628);
    ASSERT_TRUE(bow.has_value());
    rays::WindowAmplitudes w(nang, 1, 2 * nang - 1);
    rays::addAiryOrder(*bow, 500, w);
    const double step = kHalfPi / (nang - 1);
    for (std::int32_t j = 1; j <= 2 * nang - 1; ++j) {
        Complex s1, s2;
        rays::addAiryAt(*bow, 500, (j - 1) * step, s1, s2);
        ASSERT_EQ(s1, w.S1(j)) << j;
        ASSERT_EQ(s2, w.S2(j)) << j;
    }
}

TEST(GivenAngles, BeamSumsAtGivenAnglesAreTheRunsSteps)
{
    const double x = 30, lambda = 0.5;
    const beams::GaussianBeam beam{kTwoPi / lambda, 1.0, -2.0, 0.5, 3.0};
    const std::int32_t lmax = beams::MieBeamLmax(x);
    beams::BeamShapeInput shape;
    shape.beam = beam;
    shape.lmax = lmax;
    shape.mmax = beams::BeamMmax(beams::GaussianBeamFactors(beam, lmax).besselArg[static_cast<size_t>(lmax)], true);
    const beams::BeamShapeCoefficients g = beams::BeamShapeCoeff1(shape);
    const beams::MieCoefficients ab = beams::ChenAnBn(x, {1.33, 0.001}, lmax, lmax);
    beams::BeamAngleRun run;
    run.origin = 0.1;
    run.step = kHalfPi / 20;
    run.lmax = lmax;
    run.mmax = shape.mmax;
    run.sets.resize(1);
    beams::BeamSumSettings settings;
    settings.phi = kHalfPi;
    run.sets[0].Build(g, ab.an, ab.bn, settings);
    // The forward beam repeats the four numbers of `beam` and the azimuth of `settings` by hand,
    // so a change to one has to be made in the other as well.
    run.forward = beams::ForwardBeam{1 / (beam.waveNumber * beam.w0), 1.0, -2.0, 0.5, 3.0, kHalfPi, false};
    const std::int32_t count = 19;
    std::vector<Complex> s1(count), s2(count), t1(count), t2(count);
    beams::BeamBlockWork work;
    // The angles go in blocks of at most kBeamAngleBlock, the last block taking what remains of
    // the 19. The run counts angles from 1 and the output arrays from 0, hence j + 1 beside
    // &s1[j].
    for (std::int32_t j = 0; j < count; j += beams::kBeamAngleBlock)
        beams::AddBeamAmplitudeBlock(run, j + 1, std::min(beams::kBeamAngleBlock, count - j), work, &s1[j], &s2[j]);
    // The list is filled after the first pass, which therefore had to use origin and step. Its
    // entries are formed from the same numbers in the same order of operations, so that the second
    // pass can match bit for bit.
    for (std::int32_t j = 1; j <= count; ++j)
        run.angles.push_back(0.1 + (j - 1) * (kHalfPi / 20));
    for (std::int32_t j = 0; j < count; j += beams::kBeamAngleBlock)
        beams::AddBeamAmplitudeBlock(run, j + 1, std::min(beams::kBeamAngleBlock, count - j), work, &t1[j], &t2[j]);
    EXPECT_EQ(s1, t1);
    EXPECT_EQ(s2, t2);
    // Two runs that both left their arrays at zero would pass the comparisons above; a nonzero
    // amplitude shows that something was summed.
    EXPECT_NE(s1[3], Complex(0, 0));
}

} // namespace
