// The angle window of the series: only the angles asked for are summed, in both halves of the
// grid, and there the values are those of a full-grid run bit for bit.
#include <gtest/gtest.h>

#include <complex>
#include <cstdint>
#include <vector>

#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"

namespace {

constexpr std::int32_t kNang = 91; // 1 degree: indices 1 .. 181, 90 degrees at 91
constexpr std::int32_t kFull = 2 * kNang - 1;

struct Window {
    std::int32_t jMin, jMax;
    const char* what;
};

const Window kWindows[] = {
    {1, 1, "forward direction alone"},
    {10, 30, "forward half"},
    {120, 150, "mirrored half (a rainbow column)"},
    {80, 100, "across 90 degrees"},
    {91, 91, "90 degrees alone"},
    {137, 137, "one fixed angle"},
    {181, 181, "backward direction alone"},
    {170, 181, "up to 180 degrees"},
    {-5, 400, "beyond both ends"},
};

bool Inside(const Window& w, std::int32_t k) { return k >= w.jMin && k <= w.jMax; }

// Exact equality of both parts; NaN would fail it, so a series that went wrong cannot pass.
void ExpectSame(const std::vector<std::complex<double>>& got, const std::vector<std::complex<double>>& want,
                std::int32_t k, const char* what)
{
    EXPECT_EQ(got[k].real(), want[k].real()) << what << " index " << k;
    EXPECT_EQ(got[k].imag(), want[k].imag()) << what << " index " << k;
}

} // namespace

TEST(AngleWindow, MieSeriesSumsTheWindowInBothHalves)
{
    for (const std::complex<double> m : {std::complex<double>(1.33, 0), std::complex<double>(1.5, 0.1)}) {
        const MieSeriesInput all = FullRangeMieInput(60, m, kNang);
        const MieSeriesResult full = SumMieSeries(all);
        for (const Window& w : kWindows) {
            MieSeriesInput in = all;
            in.jMin = w.jMin;
            in.jMax = w.jMax;
            const MieSeriesResult r = SumMieSeries(in);
            for (std::int32_t k = 1; k <= kFull; ++k) {
                if (Inside(w, k)) {
                    ExpectSame(r.s1, full.s1, k, w.what);
                    ExpectSame(r.s2, full.s2, k, w.what);
                } else if (k <= kNang && !Inside(w, 2 * kNang - k)) {
                    // A forward angle neither asked for nor mirrored into the window.
                    EXPECT_EQ(r.s1[k], std::complex<double>(0, 0)) << w.what << " index " << k;
                } else if (k > kNang && k != kFull && !Inside(w, 2 * kNang - k)) {
                    EXPECT_EQ(r.s2[k], std::complex<double>(0, 0)) << w.what << " index " << k;
                }
            }
            // 180 degrees is always summed; the extinction from the forward amplitude whatever
            // the window.
            ExpectSame(r.s1, full.s1, kFull, w.what);
            EXPECT_EQ(r.qback, full.qback) << w.what;
            EXPECT_EQ(r.qext, full.qext) << w.what;
            EXPECT_EQ(r.qsca, full.qsca) << w.what;
            EXPECT_EQ(r.g, full.g) << w.what;
        }
    }
}

TEST(AngleWindow, DebyeSeriesSumsTheWindowInBothHalves)
{
    const double x = 60;
    for (const std::complex<double> m : {std::complex<double>(1.33, 0), std::complex<double>(1.5, 0.1)}) {
        const std::int32_t terms = DebyeSeriesLength(x, std::abs(m * x), false).termCount;
        // One ray order alone, and orders 0 .. 3, which share the angular functions.
        for (const std::int32_t orders : {2, -3}) {
            const DebyeSeriesInput all = FullRangeDebyeInput(x, m, kNang, terms, orders);
            const DebyeSeriesResult full = SumDebyeSeries(all);
            for (const Window& w : kWindows) {
                DebyeSeriesInput in = all;
                in.jMin = w.jMin;
                in.jMax = w.jMax;
                const DebyeSeriesResult r = SumDebyeSeries(in);
                for (std::int32_t k = 1; k <= kFull; ++k) {
                    if (Inside(w, k)) {
                        ExpectSame(r.s1, full.s1, k, w.what);
                        ExpectSame(r.s2, full.s2, k, w.what);
                    } else {
                        EXPECT_EQ(r.s1[k], std::complex<double>(0, 0)) << w.what << " index " << k;
                    }
                }
            }
        }
    }
}
