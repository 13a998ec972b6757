// The kinds of choice against the codes our result files carry and the texts the lists show.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "arcolux_paths.h"

#include "settings/kinds.h"
#include "settings/kinds_rows.h"

using namespace kinds;

TEST(Kinds, EveryGraphRoundTripsThroughItsTextAndCodes)
{
    std::set<std::string_view> texts;
    for (const GraphRow& r : graphRows()) {
        EXPECT_TRUE(texts.insert(r.text).second) << r.text;
        EXPECT_EQ(graphOfText(r.text), r.graph) << r.text;
        EXPECT_EQ(familyOfCode(codeOf(r.family)), r.family) << r.text;
        EXPECT_EQ(graphOfCodes(codeOf(r.family), r.variant.value_or(0)), r.graph) << r.text;
    }
    EXPECT_FALSE(graphOfText("Intensity v. scattering angle "));
    EXPECT_FALSE(graphOfCodes(21, 1));
    EXPECT_FALSE(familyOfCode(21));
}

TEST(Kinds, GraphRowsCarryTheCodesOfOurResultFiles)
{
    struct Case {
        std::string_view text;
        std::int16_t family, variant;
    };
    // Codes as result files of earlier versions of Arcolux store them.
    const Case cases[] = {{"Intensity v. scattering angle", 1, 1},   {"CPDF", 1, 7},
                          {"Debye analysis", 10, 10},                {"Qback v. wavelength", 15, 9},
                          {"Qext/Qsca/Qabs impulse response", 15, 13}, {"Impulse response", 19, 1},
                          {"Lee diagram: refractive index", 20, 2},  {"Map: RI v. size x", 26, 4},
                          {"Map: real RI v. imag RI", 28, 3}};
    for (const Case& c : cases) {
        const auto g = graphOfText(c.text);
        ASSERT_TRUE(g) << c.text;
        EXPECT_EQ(codeOf(rowOf(*g).family), c.family) << c.text;
        EXPECT_EQ(rowOf(*g).variant, c.variant) << c.text;
    }
    EXPECT_EQ(graphOfCodes(12, 5), Graph::IntensityRefractiveIndex);
}

TEST(Kinds, EveryMethodNameHasItsCode)
{
    const std::pair<const char*, int> table[] = {
        {"Mie", 1},           {"Debye", 2},           {"Rayleigh", 3},
        {"Diffraction", 4},   {"Diffraction new", 4}, {"Airy", 5},
        {"Descartes", 6},     {"Young", 7},           {"Young mod", 8},
        {"Huygens", 9},       {"Aperture", 10},       {"Surface wave", 11},
        {"van de Hulst", 12}, {"Coated sphere", 13},  {"Young + Airy", 14},
        {"Burgeroid", 15},    {"Heiligenschein", 16}, {"Inhomogeneous sphere", 17}};
    for (const auto& [name, code] : table) {
        const auto m = methodOfName(name);
        ASSERT_TRUE(m) << name;
        EXPECT_EQ(codeOf(m->method), code) << name;
    }
    for (const char* name : {"", "mie", "Mie ", " Mie", "MIE", "Young+Airy", "Diffraction New"})
        EXPECT_FALSE(methodOfName(name)) << '"' << name << '"';
}

TEST(Kinds, MethodNamesAndCodes)
{
    EXPECT_EQ(methodOfName("Coated sphere")->method, Method::CoatedSphere);
    EXPECT_EQ(codeOf(Method::CoatedSphere), 13);
    EXPECT_EQ(methodOfName("Diffraction new")->variant, 1);
    EXPECT_EQ(methodOfName("Diffraction")->variant, 0);
    EXPECT_FALSE(methodOfName("Mie")->variant);
    EXPECT_FALSE(methodOfName("mie"));
    for (std::int16_t c = 1; c <= 17; ++c)
        EXPECT_EQ(codeOf(*methodOfCode(c)), c);
    EXPECT_FALSE(methodOfCode(0));
    EXPECT_FALSE(methodOfCode(18));
}

TEST(Kinds, WavelengthCountsOfTheList)
{
    EXPECT_TRUE(wavelengthCountOfText("1")->single());
    EXPECT_EQ(wavelengthCountOfText("30")->count, 30);
    EXPECT_EQ(wavelengthCountOfText("RGB")->set, WavelengthSet::Rgb);
    EXPECT_FALSE(wavelengthCountOfText("RGB")->single());
    EXPECT_EQ(wavelengthCountOfText("Med.")->set, WavelengthSet::Medium);
    EXPECT_FALSE(wavelengthCountOfText("1expt"));
    EXPECT_FALSE(wavelengthCountOfText("4"));
}

// The graph-type list as the window shows it at start-up, and what the expert mode appends.
TEST(Kinds, TheGraphListsShowTheirCaptionsInOrder)
{
    const std::vector<std::string_view> startup{
        "Intensity v. scattering angle", "Watts/sq. m. v. scattering angle", "Phase function",
        "Scattering matrix", "Scattering matrix: wavelength", "CPDF", "Scattered power v. radius",
        "Scattered power v. diameter", "Scattered power v. wavelength", "Intensity v. wavelength",
        "Intensity v. radius", "Intensity v. diameter", "Intensity v. size parameter x",
        "Intensity v. refractive index", "Lee diagram: radius", "Lee diagram: refractive index",
        "Qext/Qsca/Qabs v. radius", "Cext/Csca/Cabs v. radius", "Qext/Qsca/Qabs v. diameter",
        "Cext/Csca/Cabs v. diameter", "Qext/Qsca/Qabs v. size x", "Cext/Csca/Cabs v. size x",
        "Qext/Qsca/Qabs v. wavelength", "Cext/Csca/Cabs v. wavelength", "Qback v. radius",
        "Qback v. diameter", "Qback v. size x", "Qback v. wavelength", "Qradar v. radius",
        "Qradar v. diameter", "Qradar v. size x", "Qradar v. wavelength", "Asymmetry g v. radius",
        "Asymmetry g v. size x", "Asymmetry g v. wavelength", "Albedo v. radius", "Albedo v. size x",
        "Albedo v. wavelength", "Map: angle v. RI of sphere", "Map: angle v. RI of medium",
        "Map: angle v. imaginary RI", "Map: angle v. radius", "Map: angle v. wavelength",
        "Map: real RI v. imag RI", "Map: RI v. size x", "Map: Q v. RI & size x",
        "Map: Q v. Imag RI & size x", "Map: Q v. Real RI & Imag RI", "Impulse response"};
    EXPECT_EQ(textsOf(startupGraphs()), startup);
    const std::vector<std::string_view> expert{"Contour 2-angle", "Differential cross-section v. angle",
                                               "Map: Q1 v. RI and size x", "Convergence",
                                               "Qext/Qsca/Qabs impulse response"};
    EXPECT_EQ(textsOf(expertGraphs()), expert);
}

// The method list at start-up, and the names the expert mode and the Special menu add.
TEST(Kinds, TheMethodListShowsItsNamesInOrder)
{
    auto offeredBy = [](Offer o) {
        std::vector<std::string_view> names;
        for (const MethodEntry& e : methodEntries())
            if (e.offeredBy(o))
                names.push_back(e.name);
        return names;
    };
    using V = std::vector<std::string_view>;
    EXPECT_EQ(offeredBy(Offer::Startup), (V{"Mie", "Debye", "Rayleigh", "Airy", "Diffraction", "Descartes", "Young",
                                           "Young mod", "Young + Airy", "Surface wave", "Coated sphere"}));
    EXPECT_EQ(offeredBy(Offer::Expert),
              (V{"Aperture", "Huygens", "Diffraction new", "Heiligenschein", "Inhomogeneous sphere", "Burgeroid"}));
    EXPECT_EQ(offeredBy(Offer::Special), (V{"Aperture", "Huygens", "van de Hulst"}));
    // Every method but None is offered under its own name.
    for (const MethodRow& r : methodRows()) {
        if (r.method == Method::None)
            continue;
        const auto m = methodOfName(r.name);
        ASSERT_TRUE(m) << r.name;
        EXPECT_EQ(m->method, r.method) << r.name;
    }
}

// The result files of tests/fixtures/files were written by an independent writer
// (tools/make_result_fixtures.py) with the method and graph codes listed here: the method line
// names the method of the code, and the graph line the family of the code.
TEST(Kinds, MethodAndGraphCodesOfStoredResultFiles)
{
    struct Case {
        const char* file;
        int method;
        int family;
    };
    const Case cases[] = {{"angle-plane-wave.mie", 1, 1},       {"angle-gaussian-beam.mie", 2, 1},
                          {"coated-sphere.mie", 13, 1},         {"inhomogeneous-sphere.mie", 17, 1},
                          {"impulse.mie", 1, 19},               {"lee-diagram.mie", 1, 20},
                          {"map.mie", 1, 24},                   {"intensity-v-wavelength.mie", 1, 10}};
    for (const Case& c : cases) {
        std::ifstream in(std::string(ARCOLUX_FIXTURES "/files/") + c.file, std::ios::binary);
        ASSERT_TRUE(in) << c.file;
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        ASSERT_GT(lines.size(), 8u) << c.file;
        const auto graph = graphOfText(lines[1]);
        ASSERT_TRUE(graph) << c.file << ": " << lines[1];
        EXPECT_EQ(codeOf(rowOf(*graph).family), c.family) << c.file;
        // The method line is the first line after the sphere's and the medium's index tables
        // that is a name of the method list.
        std::optional<MethodName> method;
        for (std::size_t i = 4; i < lines.size() && !method; ++i)
            method = methodOfName(lines[i]);
        ASSERT_TRUE(method) << c.file;
        EXPECT_EQ(codeOf(method->method), c.method) << c.file;
        EXPECT_EQ(rowOf(method->method).name, rowOf(*methodOfCode(std::int16_t(c.method))).name) << c.file;
    }
}

// What the writer of those files keys on the codes: the ray-order dialog's choice is kept for
// Debye and the methods from code 5 on, the sphere's layers for codes 13 and 17.
TEST(Kinds, MethodRowsAgreeWithTheFileLayoutsByCode)
{
    for (const MethodRow& r : methodRows()) {
        const int code = codeOf(r.method);
        if (r.method == Method::None)
            continue;
        EXPECT_EQ(r.keepsRayChoice, code == 2 || code >= 5) << r.name;
        EXPECT_EQ(r.layered, code == 13 || code == 17) << r.name;
    }
}

// Each family has one row, and its drawing sorts it into exactly one of the groups the roads
// dispatch on.
TEST(Kinds, EveryFamilyFallsIntoOneRoad)
{
    for (const FamilyRow& r : familyRows()) {
        const GraphFamily f = r.family;
        EXPECT_EQ(familyOfCode(codeOf(f)), f);
        const int groups = int(f == GraphFamily::Angle) + int(isXScan(f)) + int(f == GraphFamily::ImpulseResponse) +
                           int(f == GraphFamily::LeeDiagram) + int(isMap(f)) + int(isVolume(f));
        EXPECT_EQ(groups, 1) << codeOf(f);
        EXPECT_EQ(isColourImage(f), f == GraphFamily::LeeDiagram || isMap(f)) << codeOf(f);
        bool listed = false;
        for (const GraphRow& g : graphRows())
            listed = listed || g.family == f;
        EXPECT_TRUE(listed) << codeOf(f);
    }
    EXPECT_EQ(rowOf(GraphFamily::None).drawing, Drawing::None);
}

// The curves over the particle's size and those against wavelength, as the list's captions name
// their axes ("... v. radius", "... v. size x", "... v. wavelength").
TEST(Kinds, TheCaptionsNameTheAxisOfSizeOrWavelength)
{
    int checked = 0;
    for (const GraphRow& r : graphRows()) {
        if (!isXScan(r.family) || r.text.find(" v. ") == std::string_view::npos)
            continue;
        const std::int16_t v = r.variant.value_or(0);
        const bool size = r.text.find("v. radius") != std::string_view::npos ||
                          r.text.find("v. diameter") != std::string_view::npos ||
                          r.text.find("v. size") != std::string_view::npos;
        const bool wavelength = r.text.find("wavelength") != std::string_view::npos;
        EXPECT_EQ(isAgainstSize(r.family, v), size) << r.text;
        EXPECT_EQ(isAgainstWavelength(r.family, v), wavelength) << r.text;
        const std::string_view after = r.text.substr(r.text.find(" v. ") + 4);
        const Scanned scanned = after.starts_with("radius")             ? Scanned::Radius
                                : after.starts_with("size")             ? Scanned::SizeParameter
                                : after.starts_with("diameter")         ? Scanned::Diameter
                                : after.starts_with("wavelength")       ? Scanned::Wavelength
                                : after.starts_with("refractive index") ? Scanned::RefractiveIndex
                                                                        : Scanned::None;
        EXPECT_EQ(scannedOf(r.graph), scanned) << r.text;
        EXPECT_EQ(scannedOf(r.family, v), scanned) << r.text;
        ++checked;
    }
    EXPECT_EQ(checked, 30);
    // The scans without " v. " in their captions, and graphs that are no scan.
    EXPECT_EQ(scannedOf(Graph::ScatteringMatrixWavelength), Scanned::Wavelength);
    EXPECT_EQ(scannedOf(Graph::QImpulseResponse), Scanned::Wavelength);
    EXPECT_EQ(scannedOf(Graph::Convergence), Scanned::Terms);
    EXPECT_EQ(scannedOf(Graph::DebyeAnalysis), Scanned::None);
    EXPECT_EQ(scannedOf(Graph::IntensityAngle), Scanned::None);
    EXPECT_EQ(scannedOf(Graph::MapAngleRadius), Scanned::None);
    EXPECT_EQ(scannedOf(GraphFamily::EfficiencyRadius, 13), Scanned::None);
}

// The efficiency graphs and maps, as their captions name what they show: "Qext/Qsca/Qabs ...",
// "Cext/Csca/Cabs ...", "Qback ...", "Qradar ...", the efficiencies' impulse response, and the
// maps of "Q" and "Q1".
TEST(Kinds, TheCaptionsNameWhatAnEfficiencyGraphShows)
{
    int efficiencyGraphs = 0;
    for (const GraphRow& r : graphRows()) {
        const std::string_view t = r.text;
        Efficiency expected = Efficiency::None;
        if (t.starts_with("Qext/Qsca/Qabs"))
            expected = t.ends_with("impulse response") ? Efficiency::Impulse : Efficiency::Q;
        else if (t.starts_with("Cext/Csca/Cabs"))
            expected = Efficiency::C;
        else if (t.starts_with("Qback"))
            expected = Efficiency::Qback;
        else if (t.starts_with("Qradar"))
            expected = Efficiency::Qradar;
        else if (t.starts_with("Map: Q v.") || t.starts_with("Map: Q1 v."))
            expected = Efficiency::Q;
        EXPECT_EQ(efficiencyOf(r.graph), expected) << t;
        EXPECT_EQ(efficiencyOf(r.family, variantOf(r.graph)), expected) << t;
        efficiencyGraphs += expected != Efficiency::None;
    }
    EXPECT_EQ(efficiencyGraphs, 21);
    EXPECT_EQ(efficiencyOf(GraphFamily::EfficiencyWavelength, 3), Efficiency::None);
}

// The family and variant codes the window holds name the graph of their row; the variant that
// no list entry carries (the two-range map) and codes of no row name none, though the two-range
// map shows the efficiencies as the other maps of Q do.
TEST(Kinds, TheWindowsCodesNameTheirGraph)
{
    for (const GraphRow& r : graphRows()) {
        EXPECT_EQ(graphOf(r.family, variantOf(r.graph)), r.graph) << r.text;
        EXPECT_EQ(variantOf(r.graph), r.variant.value_or(kNoVariant)) << r.text;
    }
    EXPECT_FALSE(graphOf(GraphFamily::MapIndexSize, kTwoRangeMapVariant));
    EXPECT_FALSE(graphOf(GraphFamily::Angle, kNoVariant));
    EXPECT_FALSE(isOneOf(graphOf(GraphFamily::Angle, 8), {Graph::IntensityAngle, Graph::Cpdf}));
    EXPECT_EQ(graphOf(GraphFamily::Angle, kFirstVariant), Graph::IntensityAngle);

    struct Case {
        GraphFamily family;
        std::int16_t variant;
        bool efficiencies;
    };
    const Case cases[] = {
        {GraphFamily::MapIndexSize, 1, true},      {GraphFamily::MapIndexSize, 2, true},
        {GraphFamily::MapIndexSize, kTwoRangeMapVariant, true},
        {GraphFamily::MapIndexSize, 4, false},     {GraphFamily::MapImaginarySize, 1, true},
        {GraphFamily::MapRealImaginary, 1, true},  {GraphFamily::MapRealImaginary, 3, false},
        {GraphFamily::MapAngleIndex, 1, false},    {GraphFamily::EfficiencyRadius, 1, false},
        {GraphFamily::LeeDiagram, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapShowsEfficiencies(c.family, c.variant), c.efficiencies) << codeOf(c.family) << "/" << c.variant;
}

// A method without a list of families computes every graph; the coated sphere names its own, and
// the code pair of a graph answers as the graph does.
TEST(Kinds, WhichGraphsAMethodComputes)
{
    for (const GraphRow& r : graphRows()) {
        EXPECT_TRUE(computesGraph(Method::Mie, r.graph)) << r.text;
        EXPECT_EQ(computesGraph(Method::CoatedSphere, r.family, r.variant.value_or(1)),
                  computesGraph(Method::CoatedSphere, r.graph))
            << r.text;
    }
    const std::pair<std::string_view, bool> coated[] = {
        {"Intensity v. scattering angle", true},     {"Convergence", true},
        {"Impulse response", true},                  {"Qback v. diameter", true},
        {"Qradar v. wavelength", true},              {"Asymmetry g v. wavelength", true},
        {"Map: angle v. wavelength", true},          {"Qext/Qsca/Qabs impulse response", false},
        {"Albedo v. size x", false},                 {"Scattered power v. radius", false},
        {"Lee diagram: radius", false},              {"Debye analysis", false},
        {"Map: angle v. RI of sphere", false},       {"Intensity v. wavelength", false}};
    for (const auto& [text, computed] : coated) {
        const auto g = graphOfText(text);
        ASSERT_TRUE(g) << text;
        EXPECT_EQ(computesGraph(Method::CoatedSphere, *g), computed) << text;
    }
    EXPECT_FALSE(computesGraph(Method::CoatedSphere, GraphFamily::EfficiencyWavelength, 7));
}

// The graphs whose axis is a side's real index, by the texts the list shows (the Information
// panel names that side's index as variable on them); every other graph has none.
TEST(Kinds, TheGraphsAgainstAnIndexNameTheirSide)
{
    const std::pair<std::string_view, IndexAxis> against[] = {
        {"Intensity v. refractive index", IndexAxis::Sphere},
        {"Lee diagram: refractive index", IndexAxis::Sphere},
        {"Map: angle v. RI of sphere", IndexAxis::Sphere},
        {"Map: angle v. RI of medium", IndexAxis::Medium},
    };
    for (const GraphRow& r : graphRows()) {
        IndexAxis expected = IndexAxis::None;
        for (const auto& [text, side] : against)
            if (r.text == text)
                expected = side;
        EXPECT_EQ(indexAxisOf(r.graph), expected) << r.text;
    }
}

// What the curves of a graph are and which families share a trait, by the captions the list
// shows: the code that draws, exports and sizes a graph asks these, not the graph's name.
TEST(Kinds, TheCaptionsNameTheCurvesAndTheFamilyTraits)
{
    const std::pair<std::string_view, Curves> curves[] = {
        {"Intensity v. scattering angle", Curves::Intensity},
        {"Phase function", Curves::PhaseFunction},
        {"Watts/sq. m. v. scattering angle", Curves::Irradiance},
        {"Differential cross-section v. angle", Curves::CrossSection},
        {"Contour 2-angle", Curves::Contour},
        {"Scattering matrix", Curves::Matrix},
        {"Scattering matrix: wavelength", Curves::Matrix},
        {"CPDF", Curves::Cumulative},
    };
    int efficiencyGraphs = 0, sizeMaps = 0;
    for (const GraphRow& r : graphRows()) {
        const std::string_view t = r.text;
        Curves expected = Curves::Other;
        for (const auto& [text, c] : curves)
            if (t == text)
                expected = c;
        EXPECT_EQ(curvesOf(r.graph), expected) << t;
        const bool map = t.starts_with("Map: ");
        const bool efficiency = !map && (t.starts_with("Qext") || t.starts_with("Cext") || t.starts_with("Qback") ||
                                         t.starts_with("Qradar"));
        EXPECT_EQ(isEfficiencyFamily(r.family), efficiency) << t;
        EXPECT_EQ(isSingleQuantity(r.family), t.starts_with("Asymmetry") || t.starts_with("Albedo")) << t;
        EXPECT_EQ(isSizeParameterMap(r.family), map && t.ends_with("size x")) << t;
        EXPECT_EQ(anglesAlongX(r.family), r.family == GraphFamily::Angle || t == "Impulse response") << t;
        EXPECT_EQ(computedOnAngleGrid(r.family), r.family == GraphFamily::Angle || t.starts_with("Lee diagram")) << t;
        EXPECT_EQ(radiusInAngleBox(r.family), t.starts_with("Map: angle v.") && !t.ends_with("radius")) << t;
        EXPECT_EQ(stepsAnIndex(r.family),
                  t == "Intensity v. refractive index" || (map && t.find("RI") != std::string_view::npos))
            << t;
        efficiencyGraphs += efficiency;
        sizeMaps += isSizeParameterMap(r.family);
    }
    EXPECT_EQ(efficiencyGraphs, 17);
    EXPECT_EQ(sizeMaps, 4);
    EXPECT_EQ(curvesOf(std::optional<Graph>{}), Curves::Other);
}

// The traits the roads, the drawing and the calculation windows ask for, by the captions the list
// shows: the convergence graph, the scattered power over a range of angles, the intensity curves
// at the fixed angle (and the other graphs of their families), the one number of the whole drop,
// and what the rows and cells of a map over two particle parameters are.
TEST(Kinds, TheCaptionsNameTheTraitsTheRoadsAskFor)
{
    std::set<GraphFamily> fixedAngleFamilies;
    for (const GraphRow& r : graphRows())
        if (r.text.starts_with("Intensity v. ") && r.text != "Intensity v. scattering angle")
            fixedAngleFamilies.insert(r.family);
    EXPECT_EQ(fixedAngleFamilies.size(), 3u);
    int particleMaps = 0;
    for (const GraphRow& r : graphRows()) {
        const std::string_view t = r.text;
        EXPECT_EQ(scansSeriesTerms(r.family), t == "Convergence") << t;
        EXPECT_EQ(integratesOverAngles(r.family), t.starts_with("Scattered power")) << t;
        EXPECT_EQ(intensityAtFixedAngle(r.family), fixedAngleFamilies.contains(r.family)) << t;
        const DropQuantity q = t.starts_with("Asymmetry") ? DropQuantity::Asymmetry
                               : t.starts_with("Albedo")  ? DropQuantity::Albedo
                                                          : DropQuantity::None;
        EXPECT_EQ(dropQuantityOf(r.family), q) << t;
        const bool particleMap = t.starts_with("Map: ") && !t.starts_with("Map: angle");
        EXPECT_EQ(imaginaryIndexInRows(r.family), particleMap && t.ends_with("mag RI")) << t;
        const ParticleCells cells = !particleMap                ? ParticleCells::None
                                    : t.starts_with("Map: Q v.")  ? ParticleCells::Efficiencies
                                    : t.starts_with("Map: Q1 v.") ? ParticleCells::Reduced
                                                                  : ParticleCells::FixedAngle;
        EXPECT_EQ(particleCellsOf(r.family, variantOf(r.graph)), cells) << t;
        EXPECT_EQ(xAxisOf(r.graph), axesOf(r.graph).x) << t;
        particleMaps += particleMap;
    }
    EXPECT_EQ(particleMaps, 6);
    // The two-range map lies over the first map's axes but holds cells of its own.
    EXPECT_EQ(particleCellsOf(GraphFamily::MapIndexSize, kTwoRangeMapVariant), ParticleCells::None);
    EXPECT_EQ(xAxisOf(std::optional<Graph>{}), XTitle::None);
    EXPECT_EQ(xAxisOf(Graph::LeeRadius), XTitle::Radius);
    EXPECT_EQ(xAxisOf(Graph::LeeRefractiveIndex), XTitle::RefractiveIndex);
}
