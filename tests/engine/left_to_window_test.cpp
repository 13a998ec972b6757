// What the window once computed on its own roads, over random settings values built with no
// window: every request of the two-angle contour, of white light on the angle graphs, of a Lee
// diagram, of a scan against an x quantity (with a count of wavelengths left in the list, or where
// the index models warn at the points of a scan over wavelength) and of a map over two parameters by
// the series in a plane wave and of the scattering matrix against angle is the engine's, so that no
// case is lost when the window's own points are pruned.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../support/random_cases.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "platform/core/numbers.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace {

std::vector<kinds::Graph> listedGraphs(bool (*wanted)(kinds::Graph))
{
    std::vector<kinds::Graph> out;
    for (const auto& list : {kinds::startupGraphs(), kinds::expertGraphs()})
        for (const kinds::Graph g : list)
            if (wanted(g))
                out.push_back(g);
    return out;
}

template <class T> const T& pick(std::mt19937& random, const std::vector<T>& from)
{
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// A settings value of one of `graphs` with every other choice a user can leave behind at random:
// the method (the list greys it on some graphs but keeps it), the light, the sizes, the count of
// wavelengths, the Debye series' comparisons, the beam's options and the numbers the run reads.
settings::Settings randomSettings(std::mt19937& random, const std::vector<kinds::Graph>& graphs)
{
    settings::Settings s;
    settings::WindowValues& w = s.window;
    const kinds::Graph graph = pick(random, graphs);
    w.graph = std::string(kinds::rowOf(graph).text);
    std::vector<std::string> methods;
    for (const kinds::MethodEntry& e : kinds::methodEntries())
        methods.emplace_back(e.name);
    w.method = pick(random, methods);
    w.illumination = pick(random, std::vector{kinds::Illumination::PlaneWave, kinds::Illumination::Gaussian,
                                              kinds::Illumination::TopHat});
    w.sizes = pick(random, std::vector{settings::Sizes::Monodisperse, settings::Sizes::Disperse});
    w.wavelengths = pick(random, std::vector<std::string>{"1", "2", "3", "7", "RGB", "Low"});
    const int comparison = std::uniform_int_distribution<int>(0, 3)(random);
    w.mieDebye = comparison == 1;
    w.goDebye = comparison == 2;
    w.surfaceWaveSubtraction = comparison == 3;
    std::bernoulli_distribution half(0.5);
    w.centralBeam = half(random);
    w.multipleBeams = half(random);
    w.angle = pick(random, std::vector<std::string>{"0", "30", "90", "137.5", "180"});
    w.radius = typedNumber(random, 0.5, 40, 2);
    w.lambda = typedNumber(random, 0.4, 0.9, 3);
    w.sizeUnit = pick(random, std::vector{settings::SizeUnit::Radius, settings::SizeUnit::Diameter});
    // An x range the graph's quantity takes (a wavelength, an index, a size), so that the
    // indices are found at every point.
    switch (kinds::scannedOf(graph)) {
    case kinds::Scanned::Wavelength:
        // (in nm)
        w.xmin = typedNumber(random, 400, 500, 1);
        w.xmax = typedNumber(random, 600, 800, 1);
        w.step = "10";
        break;
    case kinds::Scanned::None: break;
    default:
        w.xmin = typedNumber(random, 1.01, 1.3, 2);
        w.xmax = typedNumber(random, 1.4, 20, 2);
        w.step = "0.05";
        break;
    }
    // Now and then a glass whose formula holds over part of the light alone (its model warns at the
    // wavelengths beyond), drawn last so that the draws before are those of every seed.
    if (std::uniform_int_distribution<int>(0, 5)(random) == 0) {
        w.sphereIndex = settings::SphereIndex::Sellmeier;
        w.mediumIndex = settings::MediumIndex::Vacuum;
        s.sellmeier.lambdaMin = "0.45";
        s.sellmeier.lambdaMax = "0.6";
    }
    return s;
}

constexpr unsigned kSeeds = 3000;

TEST(LeftToWindow, EveryContourIsTheEngines)
{
    const std::vector<kinds::Graph> graphs =
        listedGraphs([](kinds::Graph g) { return kinds::curvesOf(g) == kinds::Curves::Contour; });
    ASSERT_EQ(graphs.size(), 1u);
    unsigned made = 0;
    forEachSeed("ARCOLUX_LEFT_SEEDS", kSeeds, [&](std::mt19937& random) {
        const engine::RequestOf r = engine::requestOf(randomSettings(random, graphs), {});
        if (!r.request)
            return;
        ++made;
        EXPECT_TRUE(engine::covers(*r.request)) << engine::describe(*r.request);
    });
    if (!::testing::Test::HasFailure())
        EXPECT_GT(made, kSeeds / 2);
}

TEST(LeftToWindow, EveryScanIsTheEngines)
{
    const std::vector<kinds::Graph> graphs = listedGraphs([](kinds::Graph g) {
        return kinds::isXScan(kinds::rowOf(g).family) && g != kinds::Graph::DebyeAnalysis;
    });
    ASSERT_GT(graphs.size(), 20u);
    unsigned made = 0, matrix = 0, rayEfficiencies = 0, debyeResponse = 0, comparedInABeam = 0;
    unsigned severalWavelengths = 0, warnedAlongWavelength = 0;
    forEachSeed("ARCOLUX_LEFT_SEEDS", kSeeds, [&](std::mt19937& random) {
        const settings::Settings s = randomSettings(random, graphs);
        const engine::RequestOf r = engine::requestOf(s, {});
        if (!r.request)
            return;
        const engine::RunRequest& q = *r.request;
        ++made;
        EXPECT_TRUE(engine::covers(q)) << "nobody's\n" << engine::describe(q);
        // A count of wavelengths is no light of a scan's: its request is that of one wavelength.
        if (s.window.wavelengths != "1") {
            ++severalWavelengths;
            settings::Settings one = s;
            one.window.wavelengths = "1";
            const engine::RequestOf alone = engine::requestOf(one, {});
            EXPECT_TRUE(alone.request && *alone.request == q) << s.window.wavelengths << "\n" << engine::describe(q);
        }
        // The index models' warnings at the points of a scan over wavelength go with the request.
        const auto atAPoint = [](const engine::IndexWarning& w) { return w.at >= 0; };
        if (std::any_of(q.indexWarnings.begin(), q.indexWarnings.end(), atAPoint)) {
            EXPECT_EQ(kinds::scannedOf(q.graph), kinds::Scanned::Wavelength) << engine::describe(q);
            ++warnedAlongWavelength;
        }
        const kinds::GraphFamily family = kinds::rowOf(q.graph).family;
        const bool debye = q.method == kinds::Method::Debye;
        matrix += kinds::curvesOf(q.graph) == kinds::Curves::Matrix ? 1 : 0;
        rayEfficiencies += !debye && q.method != kinds::Method::Mie && !kinds::intensityAtFixedAngle(family) ? 1 : 0;
        debyeResponse += debye && kinds::efficiencyOf(q.graph) == kinds::Efficiency::Impulse ? 1 : 0;
        comparedInABeam += debye && q.debye.comparison != engine::DebyeComparison::None &&
                                   q.light.illumination == kinds::Illumination::Gaussian
                               ? 1
                               : 0;
    });
    if (!::testing::Test::HasFailure())
        EXPECT_GT(made, kSeeds / 2);
    // The cases the window's own points once computed are met, so that the walk would see one lost.
    EXPECT_GT(matrix, 0u);
    EXPECT_GT(rayEfficiencies, 0u);
    EXPECT_GT(debyeResponse, 0u);
    EXPECT_GT(comparedInABeam, 0u);
    EXPECT_GT(severalWavelengths, kSeeds / 4);
    EXPECT_GT(warnedAlongWavelength, 0u);
}

// Every request of the scattering matrix against angle is the engine's, whatever method, light,
// sizes and count of wavelengths a user leaves chosen: one drop's matrix computed from the amplitudes
// of its method, or refused in the window's words (a size distribution, white light, a method that
// forms intensities without phases, a beam the method takes no sums under). The methods and the beams
// the window's own routines once drew it by are met.
TEST(LeftToWindow, EveryScatteringMatrixAgainstAngleIsTheEngines)
{
    const std::vector<kinds::Graph> graphs{kinds::Graph::ScatteringMatrix};
    unsigned made = 0, oneDrops = 0, computed = 0, inABeam = 0;
    std::set<kinds::Method> methods;
    forEachSeed("ARCOLUX_LEFT_SEEDS", kSeeds, [&](std::mt19937& random) {
        settings::Settings s = randomSettings(random, graphs);
        s.window.xmin = "100";
        s.window.xmax = "160";
        s.window.step = "1";
        s.window.radius = typedNumber(random, 0.5, 5, 2);
        const engine::RequestOf r = engine::requestOf(s, {});
        if (!r.request)
            return;
        const engine::RunRequest& q = *r.request;
        ++made;
        EXPECT_TRUE(engine::covers(q)) << "nobody's\n" << engine::describe(q);
        const bool oneDrop = q.distribution.samples.empty() && q.light.wavelengths.size() == 1 && !q.light.white();
        if (!oneDrop || (++oneDrops % 3 != 0 && methods.count(q.method) > 0))
            return;
        // (A third of the one drop's runs, each method's first among them.)
        const engine::RunResult out = engine::run(q);
        if (out.outcome == engine::Outcome::Refused)
            return;
        EXPECT_TRUE(out.complete()) << engine::describe(q) << out.reason;
        EXPECT_EQ(out.curves.size(), 4u) << engine::describe(q);
        ++computed;
        methods.insert(q.method);
        inABeam += q.light.shaped() ? 1 : 0;
    });
    if (!::testing::Test::HasFailure())
        EXPECT_GT(made, kSeeds / 2);
    EXPECT_GT(computed, 40u);
    EXPECT_GE(methods.size(), 12u);
    EXPECT_GT(inABeam, 0u);
}

// An overplot over the axes on show, whether the graph underneath was computed or read from a result
// file, is the engine's wherever New plot of the same value is: over random settings of the graphs
// against angle and against an x quantity and random axes about the boxes' range, `requestOver`
// gives a covered request whose points run over the axes, bit for bit, at the step typed, and whose
// every other part is New plot's; over the boxes' own range it is New plot's request. A value with
// neither one size nor a distribution chosen is one drop, as "Monodisperse" is.
TEST(LeftToWindow, AnOverplotOverTheAxesOnShowIsTheEngines)
{
    const std::vector<kinds::Graph> graphs = listedGraphs([](kinds::Graph g) {
        const kinds::GraphFamily family = kinds::rowOf(g).family;
        return (kinds::isXScan(family) && g != kinds::Graph::DebyeAnalysis) ||
               (kinds::isAngleGraph(family) && kinds::curvesOf(g) != kinds::Curves::Contour);
    });
    unsigned made = 0, angles = 0, scans = 0, noSizes = 0;
    forEachSeed("ARCOLUX_LEFT_SEEDS", kSeeds / 3, [&](std::mt19937& random) {
        settings::Settings s = randomSettings(random, graphs);
        const bool scan = kinds::scannedOf(*kinds::graphOfText(s.window.graph)) != kinds::Scanned::None;
        if (!scan) {
            s.window.xmin = typedNumber(random, 0, 60, 1);
            s.window.xmax = typedNumber(random, 100, 180, 1);
            s.window.step = "0.5";
        }
        const double least = textValue(s.window.xmin), greatest = textValue(s.window.xmax);
        const engine::RequestOf boxes = engine::requestOf(s, {});
        if (!boxes.request || !engine::covers(*boxes.request))
            return;
        ++made;
        const engine::RequestOf same = engine::requestOver(s, {}, {}, {least, greatest});
        ASSERT_TRUE(same.request) << same.reason;
        EXPECT_EQ(*same.request, *boxes.request) << "over the boxes' own range\n" << engine::describe(*boxes.request);
        // Axes about the boxes' range, with limits no box was typed with.
        const double span = greatest - least;
        const engine::AxesShown axes{least + std::uniform_real_distribution<double>(-0.1, 0.4)(random) * span,
                                     greatest - std::uniform_real_distribution<double>(-0.1, 0.4)(random) * span};
        if (!scan && (axes.min < 0 || axes.max > 180))
            return;
        const engine::RequestOf over = engine::requestOver(s, {}, {}, axes);
        if (!over.request)
            return;
        EXPECT_TRUE(engine::covers(*over.request)) << "nobody's\n" << engine::describe(*over.request);
        engine::RunRequest expected = *boxes.request;
        // The points' range and step: the scan's, or the angles'.
        const auto points = [scan](engine::RunRequest& q) {
            return scan ? std::tie(q.scan.min, q.scan.max, q.scan.step) : std::tie(q.angles.min, q.angles.max, q.angles.step);
        };
        ++(scan ? scans : angles);
        engine::RunRequest got = *over.request;
        const auto [from, to, step] = points(got);
        EXPECT_EQ(from, axes.min);
        EXPECT_EQ(to, axes.max);
        EXPECT_EQ(step, std::get<2>(points(expected)));
        std::get<0>(points(expected)) = axes.min;
        std::get<1>(points(expected)) = axes.max;
        // (Against wavelength the light is the axes' first point's, against the index the sphere's.)
        const kinds::Scanned scanned = kinds::scannedOf(expected.graph);
        if (scanned != kinds::Scanned::Wavelength && scanned != kinds::Scanned::RefractiveIndex) {
            EXPECT_EQ(*over.request, expected)
                << engine::describe(*over.request) << "expected:\n" << engine::describe(expected);
        }
        if (s.window.sizes == settings::Sizes::Monodisperse) {
            settings::Settings none = s;
            none.window.sizes = settings::Sizes::None;
            const engine::RequestOf neither = engine::requestOver(none, {}, {}, axes);
            ++noSizes;
            ASSERT_TRUE(neither.request) << neither.reason;
            EXPECT_EQ(*neither.request, *over.request) << "neither size chosen";
        }
    });
    EXPECT_GT(made, kSeeds / 10);
    EXPECT_GT(angles, 0u);
    EXPECT_GT(scans, 0u);
    EXPECT_GT(noSizes, 0u);
}

// The contour's spheres are its dialog's, lit by the wavelength box's plane wave: a beam, a size
// distribution or a count of wavelengths an earlier graph left chosen (the lists grey them on the
// contour but keep them) give the powers of the settings without them, to the bit.
TEST(LeftToWindow, AContourIsTheBoxsPlaneWaveWhateverAnEarlierGraphLeft)
{
    settings::Settings plain;
    plain.window.graph = "Contour 2-angle";
    plain.twoAngle.radiusMin = "2";
    plain.twoAngle.radiusMax = "2.5";
    const engine::RequestOf asked = engine::requestOf(plain, {});
    ASSERT_TRUE(asked.request) << asked.reason;
    const engine::RunResult expected = engine::run(*asked.request);
    ASSERT_TRUE(expected.complete()) << expected.reason;
    ASSERT_GT(expected.contour.largest, 0);
    struct Left {
        const char* what;
        void (*choose)(settings::WindowValues&);
    };
    const Left cases[] = {
        {"a Gaussian beam", [](settings::WindowValues& w) { w.illumination = kinds::Illumination::Gaussian; }},
        {"a size distribution", [](settings::WindowValues& w) { w.sizes = settings::Sizes::Disperse; }},
        {"white light of 7 wavelengths", [](settings::WindowValues& w) { w.wavelengths = "7"; }},
        {"RGB", [](settings::WindowValues& w) { w.wavelengths = "RGB"; }},
        {"the Debye series in a beam over a distribution", [](settings::WindowValues& w) {
             w.method = "Debye";
             w.illumination = kinds::Illumination::Gaussian;
             w.sizes = settings::Sizes::Disperse;
         }},
    };
    for (const Left& c : cases) {
        SCOPED_TRACE(c.what);
        settings::Settings s = plain;
        c.choose(s.window);
        const engine::RequestOf r = engine::requestOf(s, {});
        ASSERT_TRUE(r.request) << r.reason;
        ASSERT_TRUE(engine::covers(*r.request));
        const engine::RunResult got = engine::run(*r.request);
        ASSERT_TRUE(got.complete()) << got.reason;
        EXPECT_EQ(got.contour, expected.contour);
    }
}

// Every request of white light on the angle graphs and of a Lee diagram is the engine's: none is
// left to a loop of the window's own. Those the window once kept are met: white light on the graphs
// against angle other than the intensity (refused, by the Mie series in a plane wave, in the
// window's words about the count of wavelengths), the Debye series' orders less their rays over a
// size distribution under white light, and a Lee diagram by the Debye series compared with another
// method or less its rays.
TEST(LeftToWindow, EveryWhiteLightAndLeeDiagramIsTheEngines)
{
    const std::vector<kinds::Graph> graphs = listedGraphs([](kinds::Graph g) {
        const kinds::GraphFamily family = kinds::rowOf(g).family;
        return (family == kinds::GraphFamily::Angle && kinds::curvesOf(g) != kinds::Curves::Contour) ||
               kinds::isLeeDiagram(family);
    });
    unsigned made = 0, otherCurves = 0, lessRaysOverSizes = 0, leeDebye = 0;
    forEachSeed("ARCOLUX_LEFT_SEEDS", kSeeds, [&](std::mt19937& random) {
        const engine::RequestOf r = engine::requestOf(randomSettings(random, graphs), {});
        if (!r.request)
            return;
        const engine::RunRequest& q = *r.request;
        const bool lee = kinds::isLeeDiagram(kinds::rowOf(q.graph).family);
        if (!q.light.white() && !lee)
            return;
        ++made;
        EXPECT_TRUE(engine::covers(q)) << "nobody's\n" << engine::describe(q);
        const bool debye = q.method == kinds::Method::Debye;
        const bool compared = debye && q.debye.comparison != engine::DebyeComparison::None;
        const bool lessRays = debye && q.debye.subtractGeometricOptics;
        lessRaysOverSizes += !lee && lessRays && !q.distribution.samples.empty() ? 1 : 0;
        leeDebye += lee && (compared || lessRays) ? 1 : 0;
        if (lee || kinds::curvesOf(q.graph) == kinds::Curves::Intensity)
            return;
        ++otherCurves;
        if (q.method != kinds::Method::Mie || q.light.illumination != kinds::Illumination::PlaneWave)
            return;
        const engine::RunResult out = engine::run(q);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << engine::describe(q);
        EXPECT_EQ(out.reason, "This graph type is available only for single wavelength calculations")
            << engine::describe(q);
        EXPECT_EQ(out.setting, "wavelengths") << engine::describe(q);
    });
    if (!::testing::Test::HasFailure())
        EXPECT_GT(made, kSeeds / 4);
    // The cases the window's own loops once computed are met, so that the walk would see one lost.
    EXPECT_GT(otherCurves, 0u);
    EXPECT_GT(lessRaysOverSizes, 0u);
    EXPECT_GT(leeDebye, 0u);
}

// Every map over two parameters by the Mie series or the Debye series in a plane wave is the engine's:
// the orders alone, compared with another method or less their rays. Those the window's own cells
// once computed are met: the maps of efficiencies by the orders less their rays, and compared with
// another method, which the engine refuses in the words of the graphs of efficiencies.
TEST(LeftToWindow, EveryMapOverTwoParametersByTheSeriesInAPlaneWaveIsTheEngines)
{
    const std::vector<kinds::Graph> graphs =
        listedGraphs([](kinds::Graph g) { return kinds::isTwoParameterMap(kinds::rowOf(g).family); });
    ASSERT_GE(graphs.size(), 5u);
    unsigned made = 0, lessRays = 0, compared = 0;
    forEachSeed("ARCOLUX_LEFT_SEEDS", kSeeds, [&](std::mt19937& random) {
        // Small maps of each kind's quantities, so that the runs below are short.
        settings::Settings s = randomSettings(random, graphs);
        settings::WindowValues& w = s.window;
        const kinds::Graph graph = *kinds::graphOfText(w.graph);
        const bool overIndices = kinds::imaginaryIndexInRows(kinds::rowOf(graph).family);
        const bool overImaginary = kinds::xAxisOf(graph) == kinds::XTitle::ImaginaryIndex;
        w.f9min = overImaginary ? "0" : typedNumber(random, 1.2, 1.4, 2);
        w.f9max = overImaginary ? typedNumber(random, 0.01, 0.1, 3) : typedNumber(random, 1.45, 1.6, 2);
        w.f9step = "2";
        w.f9fixed = overIndices ? typedNumber(random, 2, 8, 1) : (overImaginary ? "1.33" : "0.01");
        w.xmin = overIndices ? "0.001" : typedNumber(random, 1, 3, 1);
        w.xmax = overIndices ? "0.05" : typedNumber(random, 4, 8, 1);
        w.step = "3";
        const engine::RequestOf r = engine::requestOf(s, {});
        if (!r.request)
            return;
        const engine::RunRequest& q = *r.request;
        const bool series = q.method == kinds::Method::Mie || q.method == kinds::Method::Debye;
        if (!series || q.light.illumination != kinds::Illumination::PlaneWave)
            return;
        ++made;
        EXPECT_TRUE(engine::covers(q)) << "nobody's\n" << engine::describe(q);
        const kinds::GraphRow& row = kinds::rowOf(q.graph);
        const bool efficiencies = kinds::particleCellsOf(row.family, row.variant.value_or(kinds::kFirstVariant)) !=
                                  kinds::ParticleCells::FixedAngle;
        if (q.method != kinds::Method::Debye || !efficiencies)
            return;
        lessRays += q.debye.subtractGeometricOptics && q.debye.comparison == engine::DebyeComparison::None ? 1 : 0;
        const engine::RunResult out = engine::run(q);
        if (q.debye.comparison == engine::DebyeComparison::None) {
            EXPECT_TRUE(out.complete()) << engine::describe(q) << out.reason;
            return;
        }
        ++compared;
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << engine::describe(q);
        EXPECT_EQ(out.reason, "The Debye series is compared with the Mie series or with geometrical optics on the "
                              "intensity and the scattered power: untick \"Mie - Debye\" and \"GO-Debye\" for this graph")
            << engine::describe(q);
        EXPECT_TRUE(out.cellMap.values.empty()) << engine::describe(q);
    });
    if (!::testing::Test::HasFailure())
        EXPECT_GT(made, kSeeds / 40);
    EXPECT_GT(lessRays, 0u);
    EXPECT_GT(compared, 0u);
}

// Every map over two parameters by a ray or approximation method in a plane wave is the engine's,
// whatever an earlier graph left chosen: computed, or refused in the words of the rule of the
// efficiencies those methods form (or of the method's own refusal of the drop), never left to the
// window's own cells, which repeated what the run before left where the method forms none.
TEST(LeftToWindow, EveryMapOverTwoParametersByARayMethodInAPlaneWaveIsTheEngines)
{
    const std::vector<kinds::Graph> graphs =
        listedGraphs([](kinds::Graph g) { return kinds::isTwoParameterMap(kinds::rowOf(g).family); });
    std::vector<std::string> methods;
    for (const kinds::MethodEntry& e : kinds::methodEntries())
        if (engine::isRayMethod(e.kind.method))
            methods.emplace_back(e.name);
    ASSERT_GE(methods.size(), 8u);
    unsigned made = 0, complete = 0, refusedEfficiencies = 0;
    forEachSeed("ARCOLUX_LEFT_SEEDS", kSeeds, [&](std::mt19937& random) {
        settings::Settings s = randomSettings(random, graphs);
        settings::WindowValues& w = s.window;
        w.method = pick(random, methods);
        w.illumination = kinds::Illumination::PlaneWave;
        const kinds::Graph graph = *kinds::graphOfText(w.graph);
        const bool overIndices = kinds::imaginaryIndexInRows(kinds::rowOf(graph).family);
        const bool overImaginary = kinds::xAxisOf(graph) == kinds::XTitle::ImaginaryIndex;
        w.f9min = overImaginary ? "0" : typedNumber(random, 1.2, 1.4, 2);
        w.f9max = overImaginary ? pick(random, std::vector<std::string>{"0.00001", "0.01"})
                                : typedNumber(random, 1.45, 1.6, 2);
        w.f9step = "2";
        w.f9fixed = overIndices ? typedNumber(random, 2, 8, 1)
                                : (overImaginary ? "1.33" : pick(random, std::vector<std::string>{"0", "0.01"}));
        w.xmin = overIndices ? "0.000001" : typedNumber(random, 1, 3, 1);
        w.xmax = overIndices ? pick(random, std::vector<std::string>{"0.00001", "0.05"}) : typedNumber(random, 4, 8, 1);
        w.step = "3";
        const engine::RequestOf r = engine::requestOf(s, {});
        if (!r.request)
            return;
        const engine::RunRequest& q = *r.request;
        ASSERT_TRUE(engine::isRayMethod(q.method)) << engine::describe(q);
        ++made;
        EXPECT_TRUE(engine::covers(q)) << "nobody's\n" << engine::describe(q);
        const engine::RunResult out = engine::run(q);
        if (out.complete()) {
            ++complete;
            return;
        }
        ASSERT_EQ(out.outcome, engine::Outcome::Refused) << engine::describe(q);
        EXPECT_NE(out.reason, engine::kNotCoveredReason) << engine::describe(q);
        EXPECT_TRUE(out.cellMap.values.empty() || out.cellMap.complete == 0) << engine::describe(q) << out.reason;
        refusedEfficiencies += out.reason.find("calculations give no") != std::string::npos ? 1 : 0;
    });
    if (!::testing::Test::HasFailure())
        EXPECT_GT(made, kSeeds / 2);
    EXPECT_GT(complete, kSeeds / 10);
    EXPECT_GT(refusedEfficiencies, 0u);
}

// The maps over two parameters by the Mie series under any light but a Gaussian beam (whose cells
// the window once summed on the workers when the engine did not take them): every request is the
// engine's, whatever the count of wavelengths, the sizes or the comparisons a graph before left
// chosen; a top-hat beam is refused by the engine in the window's words.
TEST(LeftToWindow, EveryMieMapOverTwoParametersOffTheGaussianBeamIsTheEngines)
{
    const std::vector<kinds::Graph> graphs =
        listedGraphs([](kinds::Graph g) { return kinds::isTwoParameterMap(kinds::rowOf(g).family); });
    ASSERT_GT(graphs.size(), 3u);
    unsigned made = 0, topHat = 0, severalWavelengths = 0;
    forEachSeed("ARCOLUX_LEFT_SEEDS", kSeeds, [&](std::mt19937& random) {
        settings::Settings s = randomSettings(random, graphs);
        s.window.method = "Mie";
        s.window.illumination =
            pick(random, std::vector{kinds::Illumination::PlaneWave, kinds::Illumination::TopHat});
        const engine::RequestOf r = engine::requestOf(s, {});
        if (!r.request)
            return;
        const engine::RunRequest& q = *r.request;
        ++made;
        EXPECT_TRUE(engine::covers(q)) << "nobody's\n" << engine::describe(q);
        topHat += q.light.illumination == kinds::Illumination::TopHat ? 1 : 0;
        severalWavelengths += s.window.wavelengths != "1" ? 1 : 0;
    });
    if (!::testing::Test::HasFailure())
        EXPECT_GT(made, kSeeds / 2);
    EXPECT_GT(topHat, 0u);
    EXPECT_GT(severalWavelengths, 0u);
}

// Every request of the Debye series compared with the Mie series or with geometrical optics in a
// Gaussian beam, on the angle graphs of the intensities and the scattering matrix against angle and
// on the maps over two parameters at one angle, with every other choice left at random (the beam's
// convergence maps too), is the engine's: computed or
// refused in the window's words, none left to the window's own steps. The window's own steps once
// computed one drop's angle graphs and cells; those are met, and one drop's angle graphs with the
// maps ticked. (With the maps ticked the cells, and "GO-Debye" with "L v M", stay the window's.)
TEST(LeftToWindow, EveryComparisonInAGaussianBeamIsTheEngines)
{
    const std::vector<kinds::Graph> graphs = listedGraphs([](kinds::Graph g) {
        const kinds::GraphRow& row = kinds::rowOf(g);
        const kinds::Curves c = kinds::curvesOf(g);
        const bool intensities = c == kinds::Curves::Intensity || c == kinds::Curves::PhaseFunction ||
                                 c == kinds::Curves::Irradiance || c == kinds::Curves::CrossSection ||
                                 c == kinds::Curves::Cumulative || c == kinds::Curves::Matrix;
        return (row.family == kinds::GraphFamily::Angle && intensities) ||
               (kinds::isTwoParameterMap(row.family) &&
                kinds::particleCellsOf(row.family, row.variant.value_or(kinds::kFirstVariant)) ==
                    kinds::ParticleCells::FixedAngle);
    });
    unsigned made = 0, oneDropAngles = 0, cells = 0, mappedAngles = 0;
    forEachSeed("ARCOLUX_LEFT_SEEDS", kSeeds, [&](std::mt19937& random) {
        settings::Settings s = randomSettings(random, graphs);
        s.window.method = "Debye";
        s.window.illumination = kinds::Illumination::Gaussian;
        const bool go = std::bernoulli_distribution(0.5)(random);
        s.window.mieDebye = !go;
        s.window.goDebye = go;
        s.window.surfaceWaveSubtraction = false;
        // None, "L v M", "Angle v M" or both (as a settings file may hold them).
        const int maps = std::uniform_int_distribution<int>(0, 3)(random);
        s.window.gaussianConvergenceLM = maps == 1 || maps == 3;
        s.window.gaussianConvergenceAngle = maps >= 2;
        const engine::RequestOf r = engine::requestOf(s, {});
        if (!r.request)
            return;
        const engine::RunRequest& q = *r.request;
        const bool mapped = q.light.beam.map != engine::Light::Beam::Map::None;
        const bool cell = kinds::isTwoParameterMap(kinds::rowOf(q.graph).family);
        if (mapped && (cell || (go && q.light.beam.map == engine::Light::Beam::Map::Terms)))
            return;
        ++made;
        EXPECT_TRUE(engine::covers(q)) << "nobody's\n" << engine::describe(q);
        const bool oneDrop = q.light.wavelengths.size() == 1 && !q.light.white() && q.distribution.samples.empty();
        const bool angles = oneDrop && kinds::rowOf(q.graph).family == kinds::GraphFamily::Angle;
        oneDropAngles += angles ? 1 : 0;
        mappedAngles += angles && mapped ? 1 : 0;
        cells += cell ? 1 : 0;
    });
    if (!::testing::Test::HasFailure())
        EXPECT_GT(made, kSeeds / 2);
    EXPECT_GT(oneDropAngles, 0u);
    EXPECT_GT(mappedAngles, 0u);
    EXPECT_GT(cells, 0u);
}

} // namespace
