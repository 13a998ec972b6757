/*
 * Supplies the texts that fill the window's and the dialogs' selection lists. Most lists are
 * function-local statics, built on the first call and handed out by const reference, so that
 * reference stays valid and later calls cost nothing. The graph types and the methods are drawn
 * from the tables in kinds, the ray-path classes from layered, and the rest are written out or
 * counted up here. The order of the entries is the order on screen.
 */
#include "mainwindow/selection_lists.h"

#include <cstdlib>

#include "scattering/layered/ray_paths.h"
#include "settings/kinds.h"
#include "settings/kinds_rows.h"

namespace lists {

const Entries& graphTypes()
{
    static const Entries e = [] {
        Entries texts;
        // emplace_back, not push_back: std::string's constructor from a string_view is explicit.
        // The list then holds its own copies of the texts.
        for (std::string_view t : kinds::textsOf(kinds::startupGraphs()))
            texts.emplace_back(t);
        return texts;
    }();
    return e;
}

const Entries& methods()
{
    static const Entries e = [] {
        Entries names;
        // Only the methods marked for start-up get in, in the order of the table in kinds, so an
        // index into this list is not an index into methodEntries().
        for (const kinds::MethodEntry& m : kinds::methodEntries())
            if (m.offeredBy(kinds::Offer::Startup))
                names.emplace_back(m.name);
        return names;
    }();
    return e;
}

// Both ends are included: counts(3, 5) gives "3", "4", "5". With first above last the result is
// empty. Unlike the fixed lists it is built anew and returned by value.
Entries counts(int first, int last)
{
    Entries e;
    for (int i = first; i <= last; ++i)
        e.push_back(std::to_string(i));
    return e;
}

const Entries& rayOrders()
{
    static const Entries e = [] {
        // "Multiple" stands at both ends, so order n sits at index n + 1: order 0 at index 1,
        // order 30 at index 31, and the second "Multiple" at index 32. Searching by text finds the
        // first one.
        Entries r{"Multiple"};
        for (const auto& s : counts(0, 30))
            r.push_back(s);
        r.push_back("Multiple");
        return r;
    }();
    return e;
}

const Entries& polarisations()
{
    static const Entries e{"Perpendicular", "Parallel", "Both", "Unpolarised", "All 3"};
    return e;
}

const Entries& wavelengthCounts()
{
    // Thirteen numbers, then four words: an entry cannot be turned into a number without looking
    // for the words first.
    static const Entries e{"1",   "3",   "7",    "10",   "15",  "30",   "60",   "100", "200",
                           "300", "500", "1000", "2000", "RGB", "High", "Med.", "Low"};
    return e;
}

const Entries& steps()
{
    static const Entries e{"10", "5", "2", "1", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"};
    return e;
}

const Entries& amplitudeLimits()
{
    // After "Automatic" the powers of ten fall from 10^6 to 10^-6, so index i holds 10^(7 - i):
    // index 7 is "1".
    static const Entries e{"Automatic", "1000000", "100000", "10000",  "1000",    "100",     "10",
                           "1",         "0.1",     "0.01",   "0.001", "0.0001", "0.00001", "0.000001"};
    return e;
}

const Entries& brightness()
{
    static const Entries e{"100", "50", "30", "20",  "18", "15",  "10",  "8",   "6",   "5",   "4",
                           "3",   "2.5", "2", "1.8", "1.5", "1.2", "1",   "0.8", "0.5", "0.2", "0.1"};
    return e;
}

const Entries& leeNormalisation()
{
    static const Entries e{"Normalised", "Absolute"};
    return e;
}

const Entries& distributions()
{
    // selection::isDistributionWithOwnSizes compares with "Special", "Cumulus cloud", "Multimodal"
    // and "Haze" letter for letter; a spelling changed here has to change there too.
    static const Entries e{"Normal", "Log-normal", "Multimodal", "Gamma", "Cumulus cloud", "Haze", "Special"};
    return e;
}

const Entries& standardDeviations()
{
    static const Entries e{"20", "10", "5", "2", "1", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"};
    return e;
}

const Entries& sampleCounts()
{
    static const Entries e{"5", "10", "20", "50"};
    return e;
}

const Entries& extraSampleCounts()
{
    static const Entries e{"100", "200", "500"};
    return e;
}

const Entries& surfaceWaveOrders()
{
    static const Entries e{"1", "2", "3", "4", "5", "10", "15", "20", "25"};
    return e;
}

const Entries& fftSizes()
{
    static const Entries e = [] {
        Entries r;
        // Doubling from 64 to 131072, both included, gives twelve powers of two.
        for (long n = 64; n <= 131072; n *= 2)
            r.push_back(std::to_string(n));
        return r;
    }();
    return e;
}

const Entries& timePlotSteps()
{
    static const Entries e{"0.1", "0.01"};
    return e;
}

const Entries& coatedRayPaths()
{
    // Ordered by the sum of the digits: three entries with 1, four with 2, ten with 3, and "p0r0"
    // last.
    static const Entries e{"p1",     "q1",     "r1",     "p1r1",   "q1r1",   "q2",
                           "r2",     "p1r1p1", "p1r1q1", "q1r1q1", "r1p1r1", "r1q1r1",
                           "r1q2",   "r2p1",   "r2q1",   "q3",     "r3",     "p0r0"};
    return e;
}

const Entries& coatedMaterials()
{
    static const Entries e{"Fixed", "Glass", "Water", "Vacuum"};
    return e;
}

const Entries& coatedLayerMaterials()
{
    // The first four entries repeat coatedMaterials() in the same order, so indices 0 to 3 mean
    // the same in both lists.
    static const Entries e{"Fixed",  "Glass", "Water",  "Vacuum", "Water (Segelstein)", "Water (Ray)",
                           "Gold",   "Silver", "Copper", "Data file..."};
    return e;
}

const Entries& rayPathClasses() { return layered::RayPathClasses(); }

} // namespace lists
