// A window-only result of the Mie series: the amplitudes of the window alone, bit for bit those
// of the whole grid, and the efficiencies of the same windowed run.
#include <gtest/gtest.h>

#include <complex>
#include <cstdint>
#include <utility>

#include "scattering/mie/mie_series.h"

namespace {

TEST(MieWindowOnly, HoldsTheWindowsAmplitudesAndTheRunsEfficiencies)
{
    const struct {
        std::int32_t nang, jMin, jMax;
        const char* what;
    } windows[] = {
        {91, 1, 1, "forward direction"},          {91, 120, 150, "mirrored half"},
        {91, 80, 100, "across 90 degrees"},       {91, 181, 181, "backward direction"},
        {9001, 13794, 13794, "137.93 degrees"},   {91, -5, 400, "beyond both ends"},
    };
    for (const std::complex<double> m : {std::complex<double>(1.33, 0), std::complex<double>(1.5, 0.1)}) {
        for (const bool divide : {false, true}) {
            for (const auto& w : windows) {
                SCOPED_TRACE(w.what);
                MieSeriesInput in = FullRangeMieInput(60, m, w.nang);
                in.jMin = w.jMin;
                in.jMax = w.jMax;
                in.divideBySize = divide;
                const MieSeriesResult grid = SumMieSeries(in);
                in.windowOnly = true;
                const MieSeriesResult window = SumMieSeries(in);
                const std::int32_t first = std::max(w.jMin, 1), last = std::min(w.jMax, 2 * w.nang - 1);
                EXPECT_EQ(window.firstIndex, first);
                ASSERT_EQ(window.s1.size(), static_cast<size_t>(last - first + 1));
                for (std::int32_t k = first; k <= last; ++k) {
                    const auto c = static_cast<size_t>(k - first);
                    EXPECT_EQ(window.s1[c], grid.s1[static_cast<size_t>(k)]) << k;
                    EXPECT_EQ(window.s2[c], grid.s2[static_cast<size_t>(k)]) << k;
                }
                EXPECT_EQ(window.qext, grid.qext);
                EXPECT_EQ(window.qsca, grid.qsca);
                EXPECT_EQ(window.qback, grid.qback);
                EXPECT_EQ(window.g, grid.g);
                EXPECT_TRUE(window.angleCos.empty());
            }
        }
    }
}

TEST(MieWindowOnly, StoppedSeriesHoldsThePartialSumsOfTheWindow)
{
    MieSeriesInput in = FullRangeMieInput(60, {1.33, 0}, 91);
    in.jMin = in.jMax = 137;
    int steps = 0;
    auto stopAtTen = [&](std::int32_t) { return ++steps < 10; };
    const MieSeriesResult grid = SumMieSeries(in, TermHook::Of(stopAtTen));
    in.windowOnly = true;
    steps = 0;
    const MieSeriesResult window = SumMieSeries(in, TermHook::Of(stopAtTen));
    EXPECT_FALSE(window.complete);
    EXPECT_EQ(window.lastTerm, 10);
    EXPECT_EQ(window.s1[0], grid.s1[137]);
    EXPECT_EQ(window.qsca, grid.qsca);
}

// On a large grid the terms reach the angles a few at a time, on a narrow window many at once: the
// window's amplitudes are the grid's bit for bit all the same, in both halves and across 90
// degrees, for a drop of a thousand terms.
TEST(MieWindowOnly, ALargeGridSumsItsAnglesAsANarrowWindowDoes)
{
    MieSeriesInput in = FullRangeMieInput(1000, {1.33, 0.0001}, 70001);
    const MieSeriesResult grid = SumMieSeries(in);
    for (const auto& [jMin, jMax] : {std::pair{1, 40}, {50000, 50050}, {69990, 70012}, {139960, 140001}}) {
        SCOPED_TRACE(jMin);
        in.jMin = jMin;
        in.jMax = jMax;
        in.windowOnly = true;
        const MieSeriesResult window = SumMieSeries(in);
        ASSERT_EQ(window.s1.size(), static_cast<size_t>(jMax - jMin + 1));
        for (std::int32_t k = jMin; k <= jMax; ++k) {
            EXPECT_EQ(window.s1[static_cast<size_t>(k - jMin)], grid.s1[static_cast<size_t>(k)]) << k;
            EXPECT_EQ(window.s2[static_cast<size_t>(k - jMin)], grid.s2[static_cast<size_t>(k)]) << k;
        }
    }
}

} // namespace
