// Vocabularies of the selection lists, and the classes of ray paths through a coated
// sphere checked against a direct enumeration of the paths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "mainwindow/selection_lists.h"
#include "settings/coated_paths.h"

namespace {

TEST(SelectionLists, SizesAndEnds)
{
    struct Case {
        const lists::Entries& entries;
        std::size_t size;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {lists::graphTypes(), 49, "Intensity v. scattering angle", "Impulse response"},
        {lists::methods(), 11, "Mie", "Coated sphere"},
        {lists::rayOrders(), 33, "Multiple", "Multiple"},
        {lists::polarisations(), 5, "Perpendicular", "All 3"},
        {lists::wavelengthCounts(), 17, "1", "Low"},
        {lists::steps(), 10, "10", "0.01"},
        {lists::amplitudeLimits(), 14, "Automatic", "0.000001"},
        {lists::brightness(), 22, "100", "0.1"},
        {lists::leeNormalisation(), 2, "Normalised", "Absolute"},
        {lists::distributions(), 7, "Normal", "Special"},
        {lists::standardDeviations(), 11, "20", "0.01"},
        {lists::sampleCounts(), 4, "5", "50"},
        {lists::surfaceWaveOrders(), 9, "1", "25"},
        {lists::fftSizes(), 12, "64", "131072"},
        {lists::timePlotSteps(), 2, "0.1", "0.01"},
        {lists::coatedRayPaths(), 18, "p1", "p0r0"},
        {lists::coatedMaterials(), 4, "Fixed", "Vacuum"},
        {lists::rayPathClasses(), 259, "0-0-0", "12-26-13"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.entries.size(), c.size) << c.first;
        EXPECT_EQ(c.entries.front(), c.first);
        EXPECT_EQ(c.entries.back(), c.last);
    }
}

TEST(SelectionLists, RayOrdersAreMultipleThenZeroToThirty)
{
    const auto& e = lists::rayOrders();
    for (int p = 0; p <= 30; ++p)
        EXPECT_EQ(e[p + 1], std::to_string(p));
}

TEST(SelectionLists, AmplitudeLimitsArePowersOfTenInPlainDecimals)
{
    const auto& e = lists::amplitudeLimits();
    for (std::size_t i = 1; i < e.size(); ++i) {
        EXPECT_EQ(e[i].find('E'), std::string::npos);
        EXPECT_DOUBLE_EQ(std::stod(e[i]), std::pow(10.0, 7.0 - double(i)));
    }
}

TEST(SelectionLists, FftSizesArePowersOfTwo)
{
    long expected = 64;
    for (const auto& s : lists::fftSizes()) {
        EXPECT_EQ(std::stol(s), expected);
        expected *= 2;
    }
}

// A path enters the coating, meets the core k >= 1 times and leaves. Each meeting is a
// reflection off the core or a passage through it with j >= 0 reflections inside. Between
// two meetings it is reflected once at the outer surface. A counts the chords in the
// coating (2k), B the chords in the core, N all internal reflections.
std::map<std::tuple<int, int, int>, long> enumeratePaths(int maxN)
{
    std::map<std::tuple<int, int, int>, long> classes;
    // state: meetings so far, reflections so far, core chords so far
    std::function<void(int, int, int)> extend = [&](int k, int n, int b) {
        if (k >= 1 && n <= maxN)
            ++classes[{n, 2 * k, b}];
        if (n > maxN)
            return;
        const int outer = k >= 1 ? 1 : 0;
        extend(k + 1, n + outer + 1, b); // reflection off the core
        for (int j = 0; n + outer + j <= maxN; ++j)
            extend(k + 1, n + outer + j, b + j + 1); // passage with j inner reflections
    };
    extend(0, 0, 0);
    return classes;
}

TEST(SelectionLists, RayPathClassesAreExactlyThePathsThroughACoatedSphere)
{
    const auto paths = enumeratePaths(12);
    std::set<std::tuple<int, int, int>> fromList;
    const auto& e = lists::rayPathClasses();
    for (std::size_t i = 1; i < e.size(); ++i) {
        int n, a, b;
        ASSERT_EQ(std::sscanf(e[i].c_str(), "%d-%d-%d", &n, &a, &b), 3) << e[i];
        EXPECT_TRUE(fromList.insert({n, a, b}).second) << "twice: " << e[i];
        const auto found = paths.find({n, a, b});
        ASSERT_NE(found, paths.end()) << e[i];
        EXPECT_EQ(std::to_string(found->second),
                  layered::pathCount(std::to_string(n), std::to_string(a), std::to_string(b)))
            << e[i];
    }
    EXPECT_EQ(fromList.size(), paths.size());
}

TEST(SelectionLists, RayPathClassesBeginAsPublished)
{
    const char* head[] = {"0-0-0", "0-2-1", "1-2-0", "1-2-2", "1-4-2", "2-2-3",
                          "2-4-1", "2-4-3", "2-6-3", "3-2-4", "3-4-0"};
    for (std::size_t i = 0; i < std::size(head); ++i)
        EXPECT_EQ(lists::rayPathClasses()[i], head[i]);
}

} // namespace
