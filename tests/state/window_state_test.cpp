// The window-level variables: names, widths and the array sizes the window starts with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>
#include <string>
#include <type_traits>
#include <utility>

#include "mainwindow/state/window_state.h"

namespace {

// Widths as our variables are declared: 16-bit Integer, 32-bit Long, Single
// (float) and Double. A name in two groups would make these ambiguous and fail to compile.
#define WIDTH(name, type) static_assert(std::is_same_v<decltype(WindowState::name), type>, #name)
WIDTH(RunState, std::int16_t);
WIDTH(GraphType, kinds::GraphFamily);
WIDTH(GraphSubtype, std::int16_t);
WIDTH(CalcMethod, kinds::Method);
static_assert(std::is_same_v<std::underlying_type_t<kinds::GraphFamily>, std::int16_t>);
static_assert(std::is_same_v<std::underlying_type_t<kinds::Method>, std::int16_t>);
WIDTH(SaveType, std::int16_t);
WIDTH(LoadingFile, std::int16_t);
WIDTH(InputsChanged, std::int16_t);
WIDTH(InputError, std::int16_t);
WIDTH(ExpertMode, std::int16_t);
WIDTH(NumberSamples, std::int16_t);
WIDTH(WavelengthCount, std::int16_t);
WIDTH(ScaleExponent, std::int16_t);
WIDTH(KeepYLimits, std::int16_t);
WIDTH(RIFileCount1, std::int16_t);
WIDTH(NStop, std::int32_t);
WIDTH(TermCountLimit, std::int32_t);
WIDTH(LoopIndexN, std::int32_t);
WIDTH(AngleCount, std::int32_t);
WIDTH(AngleIndex, std::int32_t);
WIDTH(RayOrderMax, std::int32_t);
WIDTH(FirstCalcIndex, std::int32_t);
WIDTH(SizeFileCount, std::int32_t);
WIDTH(FFTPoints, std::int32_t);
WIDTH(FixedAngleIndex, std::int32_t);  // widened: indices pass 32767
WIDTH(TimeIndexFirst, std::int32_t);   // widened: indices pass 32767
WIDTH(Temperature, float);
WIDTH(LookupWavelength, float);
WIDTH(PlotBottom, float);
WIDTH(LambdaMin, float);
WIDTH(MapParamSteps, float);
WIDTH(ProgressPercent, float);
WIDTH(CoreRadius, double);  // the coated sphere's radii and indices as typed
WIDTH(CurveColour, float);
WIDTH(Wavelength, double);
WIDTH(AnglePoints, double);
WIDTH(XPointIndex, double);
WIDTH(DisplayLastIndex, double);
WIDTH(SphereMaterial, std::string);
WIDTH(TempText2, std::string);
#undef WIDTH
static_assert(std::is_same_v<decltype(WindowState::RayOrderFlags), Array1<std::int16_t>>);
static_assert(std::is_same_v<decltype(WindowState::Wavelengths)::value_type, float>);
static_assert(std::tuple_size_v<decltype(WindowState::SegelsteinLambda)> == 1261);
static_assert(std::tuple_size_v<decltype(WindowState::DistSampleTable)> == 51);
static_assert(std::tuple_size_v<decltype(WindowState::SpectrumWeight)> == 2002);

TEST(WindowState, StartsWithTheStartUpArraySizesAndZeros)
{
    auto w = std::make_unique<WindowState>();
    for (const auto* v : {&w->XValues, &w->IntensityPerp, &w->IntensityPara, &w->IntensityUnpol,
                          &w->PlotPerp, &w->PlotPara, &w->PlotUnpol}) {
        ASSERT_EQ(v->upper(), 18001);
        EXPECT_EQ((*v)[18001], 0.0);
    }
    for (const auto* a : {&w->WaveIntensityPerp, &w->WaveIntensityPara, &w->WaveIntensityUnpol}) {
        EXPECT_EQ(a->upper1(), 7);
        EXPECT_EQ(a->upper2(), 18001);
    }
    for (const auto* a : {&w->AmplitudeS1, &w->AmplitudeS2, &w->PartialS1, &w->StoredPairB}) {
        EXPECT_EQ(a->upper1(), 1);  // 0 real, 1 imaginary
        EXPECT_EQ(a->upper2(), 18001);
    }
    EXPECT_EQ(w->AngleCos.upper(), 9001);
    EXPECT_EQ(w->AngularTau.upper(), 9001);
    EXPECT_EQ(w->SunDiscWeights.upper(), 25);
    EXPECT_EQ(w->RayOrderFlags.upper(), 50);
    EXPECT_EQ(w->GoldIndex.upper1(), 2);
    EXPECT_EQ(w->GoldIndex.upper2(), 49);
    EXPECT_EQ(w->LeeComp3Para.upper1(), 1);
    EXPECT_TRUE(w->Jnnx.empty());  // sized by each Debye calculation
    EXPECT_TRUE(w->FFTRealIn.empty());
    EXPECT_EQ(w->NStop, 0);
    EXPECT_EQ(w->DisplayLastIndex, 0.0);
    EXPECT_TRUE(w->MediumName.empty());
}

TEST(WindowState, ArraysAreSizedByTheirLastIndexAndClearedBySizing)
{
    Array2<double> a;
    EXPECT_TRUE(a.empty());
    a.redim(1, 3);
    a(1, 3) = 5.0;
    a.redim(2, 4);  // (0 To 2, 0 To 4)
    EXPECT_EQ(a.upper1(), 2);
    EXPECT_EQ(a.upper2(), 4);
    EXPECT_EQ(a(1, 3), 0.0);
    a.redim(0, 0);  // one element
    EXPECT_TRUE(a.contains(0, 0));
    EXPECT_FALSE(a.contains(0, 1));

    Array1<float> v;
    v.redim(2);
    v[2] = 7;
    v.redim(0);
    EXPECT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], 0.0f);
    v.redim(-1);  // below 0: empty
    EXPECT_TRUE(v.empty());
}

// Sized with a list of zeros to come, an array in kept memory leaves its clearing to the caller:
// the spans listed cover every element it had written, an array sized again drops its old span,
// and fresh memory (larger than it held) needs none.
TEST(WindowState, ZerosToComeCoverEveryKeptElement)
{
    Array2<double> a;
    Array1<float> b;
    Array1<std::int32_t> grown, regrown;
    a.redim(1, 4999);
    b.redim(2999);
    grown.redim(9);
    regrown.redim(9);
    for (std::int32_t i = 0; i <= 1; ++i)
        for (std::int32_t j = 0; j <= 4999; ++j)
            a(i, j) = 1.5;
    for (float& x : b)
        x = -2.0f;
    for (std::int32_t& x : grown)
        x = 7;

    array_detail::ZerosToCome later;
    a.redim(1, 4999, &later);
    b.redim(3999, &later);  // more than it held: fresh memory
    b.redim(1999, &later);  // sized again, smaller: kept memory, one span
    grown.redim(4, &later);
    regrown.redim(4, &later);   // kept memory: a span ...
    regrown.redim(99, &later);  // ... dropped when it takes fresh memory and frees that
    ASSERT_EQ(later.spans().size(), 3u);
    EXPECT_EQ(later.bytes(), (2 * 5000) * sizeof(double) + 2000 * sizeof(float) + 5 * sizeof(std::int32_t));
    for (const auto& span : later.spans())
        std::memset(span.data, 0, span.bytes);
    int zeros = 0;
    for (std::int32_t i = 0; i <= 1; ++i)
        for (std::int32_t j = 0; j <= 4999; ++j)
            zeros += a(i, j) == 0.0;
    EXPECT_EQ(zeros, 2 * 5000);
    EXPECT_EQ(std::count(b.begin(), b.end(), 0.0f), 2000);
    EXPECT_EQ(std::count(grown.begin(), grown.end(), 0), 5);
}

// Sizing again within the memory an array keeps clears every element it had written; a copy holds
// its own elements.
TEST(WindowState, SizingInKeptMemoryClearsAndCopiesAreTheirOwn)
{
    Array2<double> a;
    a.redim(1, 999);
    for (std::int32_t j = 0; j <= 999; ++j)
        a(0, j) = a(1, j) = j + 1.0;
    const Array2<double> copy = a;
    a.redim(1, 999);  // the same size: the same memory
    a(1, 7) = -1.0;
    a.redim(0, 1499);  // smaller than it held: the same memory
    EXPECT_EQ(a.capacity(), 2000u);
    for (std::int32_t j = 0; j <= 1499; ++j)
        ASSERT_EQ(a(0, j), 0.0) << j;
    ASSERT_EQ(copy.upper2(), 999);
    EXPECT_EQ(copy(0, 0), 1.0);
    EXPECT_EQ(copy(1, 7), 8.0);
    EXPECT_EQ(copy(1, 999), 1000.0);

    Array1<std::int16_t> v;
    v.redim(9);
    for (std::int16_t& x : v)
        x = 3;
    Array1<std::int16_t> moved = std::move(v);
    moved.redim(4);
    EXPECT_EQ(std::count(moved.begin(), moved.end(), std::int16_t{0}), 5);
}

// The arrays' memory against std::vector over random sizings, copies, moves and writes: what
// was written reads back, a copy is its own, growing keeps the elements held, and elements that
// growing put in new memory read 0 (they are not written when the memory is taken).
TEST(WindowState, ZeroedMemoryHoldsWhatAVectorHolds)
{
    using Cells = array_detail::Zeroed<std::uint32_t>;
    std::mt19937 random(20261216);
    auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    Cells a, b;
    std::vector<std::uint32_t> va, vb;
    auto same = [](const Cells& c, const std::vector<std::uint32_t>& v) {
        return c.size() == v.size() && c.capacity() >= c.size() && std::equal(v.begin(), v.end(), c.begin());
    };
    for (int step = 0; step < 4000; ++step) {
        switch (pick(7)) {
        case 0:
        case 1: {  // a resize; a growth in kept memory writes its new elements, as every user does
            const std::size_t n = pick(3000), before = a.size(), capacity = a.capacity();
            a.resize(n);
            va.resize(n);
            if (a.capacity() != capacity) {
                for (std::size_t k = before; k < n; ++k)
                    ASSERT_EQ(a[k], 0u) << "step " << step << ", element " << k;
            }
            for (std::size_t k = before; k < n; ++k)
                a[k] = va[k] = static_cast<std::uint32_t>(random());
            break;
        }
        case 2:
            a.clear();
            va.clear();
            break;
        case 3: {
            const std::size_t n = pick(2000);
            const auto x = static_cast<std::uint32_t>(random());
            a.assign(n, x);
            va.assign(n, x);
            break;
        }
        case 4:
            a.shrink_to_fit();
            EXPECT_EQ(a.capacity(), a.size());
            break;
        case 5:  // copy, then change the original: the copy keeps its own
            b = a;
            vb = va;
            if (!a.empty()) {
                a[pick(a.size() - 1)] ^= 1u;
                EXPECT_FALSE(a == b);
            }
            for (std::size_t k = 0; k < va.size(); ++k)
                va[k] = a[k];
            break;
        case 6: {  // moves and swaps carry the elements, the source is left empty
            Cells moved = std::move(a);
            EXPECT_TRUE(a.empty());
            a = std::move(b);
            b = std::move(moved);
            std::swap(va, vb);
            break;
        }
        default:
            a.swap(b);
            std::swap(va, vb);
            break;
        }
        ASSERT_TRUE(same(a, va)) << "step " << step;
        ASSERT_TRUE(same(b, vb)) << "step " << step;
        EXPECT_EQ(a == b, va == vb);
    }
}

// A fine angle grid once used is not held after a coarser one.
TEST(WindowState, SmallerArraysGiveTheirMemoryBack)
{
    Array1<double> v;
    v.redim(1000000);
    v.redim(18001);
    EXPECT_LE(v.capacity(), 18002u);
    Array2<double> a;
    a.redim(1, 1000000);
    a.redim(1, 18001);
    EXPECT_LE(a.capacity(), 2u * 18002u);
    a.redim(1, 18001);  // the same size again keeps its memory
    EXPECT_EQ(a.capacity(), 2u * 18002u);
}

}  // namespace
