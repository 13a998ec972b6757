// The batch without a window: which scripts it takes (every run one the engine computes) and why
// it leaves the others to the window, and its run in this process, which loads no Qt library.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/record_of.h"
#include "batch/run_batch.h"
#include "batch/script_state.h"
#include "files/batch_script.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "settings/kinds_rows.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

std::string scriptText(const std::vector<std::string>& items)
{
    std::string bytes = "Arcolux 4200 batch file\r\n";
    for (const std::string& i : items)
        bytes += i + "\r\n";
    return bytes + "Stop\r\n";
}

files::BatchScript scriptOf(const std::vector<std::string>& items)
{
    TextFileReader in = TextFileReader::fromBytes(scriptText(items));
    files::BatchReadResult r = files::readBatchScript(in, files::BatchHeader::Required);
    return std::get<files::BatchScript>(std::move(r));
}

// The records of a record file: its "Graph type:" lines.
std::size_t recordCount(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream records;
    records << in.rdbuf();
    std::size_t graphs = 0;
    for (std::size_t at = records.str().find("Graph type:"); at != std::string::npos;
         at = records.str().find("Graph type:", at + 1))
        ++graphs;
    return graphs;
}

// A script and why it runs in the window (nothing: without one).
struct ReasonCase {
    std::vector<std::string> items;
    std::optional<std::string> why;
};

template <std::size_t N>
void expectReasons(const ReasonCase (&cases)[N])
{
    for (const ReasonCase& c : cases) {
        std::string shown;
        for (const std::string& i : c.items)
            shown += "[" + i + "] ";
        EXPECT_EQ(batch::windowReason(scriptOf(c.items)), c.why) << shown;
    }
}

TEST(BatchWithoutWindow, TakesTheScriptsWhoseEveryRunTheEngineComputes)
{
    const ReasonCase cases[] = {
        {{"Mie", "Intensity v. scattering angle", "Step, Radius, 1, 3, 1", "run"}, std::nullopt},
        {{"Debye", "P, 2", "RIreal, 1.5", "run", "Step, P, 0, 3, 1", "run"}, std::nullopt},
        {{"Diameter, 12", "Step, Wavelength, 0.4, 0.6, 0.1", "run", "Step, Angle, 10, 30, 10", "run"}, std::nullopt},
        // A keyword after the last run changes nothing that runs.
        {{"run", "Intensity v. radius"}, std::nullopt},
        {{"run", "Intensity v. radius", "run", "Intensity v. refractive index", "run"}, std::nullopt},
        {{"run", "Intensity v. wavelength", "run"}, std::nullopt},
        // A scan by the Debye series' ray orders or by a ray method a scan takes is the engine's.
        {{"Step, Radius, 1, 3, 1", "run", "Intensity v. wavelength", "Debye", "run"}, std::nullopt},
        {{"RIimag, 0", "P, 2", "Step, Radius, 1, 3, 1", "run", "Intensity v. wavelength", "Descartes", "run"},
         std::nullopt},
        // The ray methods whose records are held against the window's run without it, and so do
        // the runs the window refuses or warns of for their method's own settings (an order
        // below 2, a diffraction index not above 1, a Rayleigh radius near the wavelength) or for
        // an index with an imaginary part, which the batch declines to drop.
        {{"RIreal, 1.333", "RIimag, 0", "P, 2", "Airy", "run", "Step, P, 2, 4, 1", "Descartes", "run", "Young mod", "run"},
         std::nullopt},
        {{"Radius, 0.01", "RIimag, 0", "Rayleigh", "run", "Diffraction", "run"}, std::nullopt},
        {{"RIimag, 0", "P, 3", "Airy", "run", "P, 1", "run"}, std::nullopt},
        {{"Radius, 0.01", "RIimag, 0", "Rayleigh", "Step, Radius, 0.01, 0.1, 0.03", "run"}, std::nullopt},
        {{"P, 2", "Airy", "run"}, std::nullopt},
        {{"RIimag, 0.01", "Rayleigh", "run"}, std::nullopt},
        {{"RIreal, 0.9", "RIimag, 0", "Diffraction", "run"}, std::nullopt},
        {{"Gaussian x0, 1", "Gaussian", "run"}, std::nullopt},
        // A size distribution of the series' spheres (Mie, the Debye series' ray orders) is the
        // engine's; of another method, the window's.
        {{"Normal", "Disperse", "run", "Log-normal", "Step, Radius, 4, 6, 1", "run"}, std::nullopt},
        {{"Disperse", "Debye", "run"}, std::nullopt},
        // The ray methods over a distribution are the engine's too.
        {{"RIimag, 0", "P, 2", "Disperse", "Descartes", "run"}, std::nullopt},
        // A box the window refuses is refused here, naming the keyword that wrote it.
        {{"Wavelength, -0.65", "run"}, std::nullopt},
        // The impulse response by a ray or approximation method, or by the Debye series' orders, is
        // the engine's.
        {{"RIimag, 0", "P, 2", "Impulse response", "Rayleigh", "run", "Diffraction", "run", "Airy", "run", "Descartes",
          "run", "Young", "run", "Young mod", "run"},
         std::nullopt},
        {{"P, 2", "Impulse response", "Debye", "run"}, std::nullopt},
        // The Lee diagrams of the inhomogeneous sphere, refused here as the window's check refuses them.
        {{"Inhomogeneous sphere", "Lee diagram: radius", "run", "Lee diagram: refractive index", "run"}, std::nullopt},
        // The convergence graph by a method without a series is refused here, as the window refuses it.
        {{"Convergence", "Diffraction", "run", "Descartes", "run", "Young", "run", "Young mod", "run", "Mie", "run"},
         std::nullopt},
        // Too many points of a graph against a variable, refused once the checks after it have
        // spoken; an index the look-up cannot give at the run's wavelength, refused in its words.
        {{"Intensity v. refractive index", "xmin, 1.1", "xmax, 1.5", "xstep, 0.00001", "run"}, std::nullopt},
        {{"Map: angle v. RI of sphere", "Wavelength, 3000", "Scattered power v. wavelength", "run"}, std::nullopt},
        // The impulse response's pulse formed about the carrier before, with none about the one
        // typed since: the window computes the pulse its dialog formed.
        {{"RIreal, 1.5", "RIimag, 0", "Impulse response", "Wavelength, 50", "run"},
         "the script's run 1 asks for an impulse response's pulse formed about another carrier, which runs in the window"},
    };
    expectReasons(cases);
}

// A graph chosen after a run that the window redraws at once (its defaults give the polarisation
// back) is checked here as the window checks it: a range beyond the one computed, the impulse
// response, a range or step box the window's entry check refuses, none of them starts a window.
TEST(BatchWithoutWindow, FollowsTheRedrawOfAGraphChosenAfterARun)
{
    const ReasonCase cases[] = {
        {{"Qext/Qsca/Qabs v. radius", "run", "Airy", "xmax, 30", "Asymmetry g v. radius", "run"}, std::nullopt},
        // A check that refuses ends the redraw before a range beyond the one computed is computed
        // anew: followed as within it.
        {{"Qext/Qsca/Qabs v. radius", "run", "Airy", "xmax, 300", "Asymmetry g v. radius", "run"}, std::nullopt},
        {{"Qext/Qsca/Qabs v. radius", "run", "Airy", "xmin, 0.005", "Asymmetry g v. radius", "run"}, std::nullopt},
        // The impulse response before any pulse is formed has nothing to redraw; once a pulse is
        // formed, it is checked as the others are.
        {{"Qext/Qsca/Qabs v. radius", "run", "Impulse response", "run"}, std::nullopt},
        {{"Impulse response", "run", "Qext/Qsca/Qabs v. radius", "run", "Impulse response", "run"}, std::nullopt},
        // A range or step box the window's entry check refuses at the redraw.
        {{"Qext/Qsca/Qabs v. radius", "run", "xstep, -1", "Asymmetry g v. radius", "xstep, 1", "run"}, std::nullopt},
        {{"Qext/Qsca/Qabs v. radius", "run", "xmin, -1", "Asymmetry g v. radius", "xmin, 1", "run"}, std::nullopt},
        // Checks that say nothing: the range computed anew is the next run's.
        {{"Qext/Qsca/Qabs v. radius", "run", "xmax, 300", "Asymmetry g v. radius", "run"}, std::nullopt},
        // An input changed since the run: no redraw.
        {{"Qext/Qsca/Qabs v. radius", "run", "Radius, 3", "xmax, 300", "Asymmetry g v. radius", "run"}, std::nullopt},
    };
    expectReasons(cases);
}

// A sphere in a Gaussian beam by the Mie or the Debye series is the engine's, whatever the window's
// steps before the sums warn of or ask; a beam of another method is the window's.
TEST(BatchWithoutWindow, TakesTheGaussianBeamsTheWindowComputesWithoutAWord)
{
    const ReasonCase cases[] = {
        {{"Gaussian", "run", "Gaussian y0, 0", "Step, Gaussian w0, 5, 15, 5", "run", "Plane", "run"}, std::nullopt},
        // The method keeps the beam: the Debye series in a beam is the engine's too.
        {{"Gaussian", "run", "Debye", "run"}, std::nullopt},
        // So are the drops of a size distribution in the beam.
        {{"Gaussian", "Disperse", "run", "Debye", "run"}, std::nullopt},
        // And its central beam, which adds the orders' rays to the beam's sums.
        {{"Gaussian", "Debye", "Central beam", "run"}, std::nullopt},
        // The intensity at the fixed angle against an x quantity in the beam is the engine's; so are
        // the efficiencies against it, which the beam's sums do not form: the engine refuses them
        // in the window's words.
        {{"Gaussian", "Intensity v. radius", "run", "Debye", "run"}, std::nullopt},
        // And over a size distribution's drops at each point.
        {{"Gaussian", "Disperse", "Intensity v. wavelength", "run", "Debye", "P, 2", "run"}, std::nullopt},
        {{"Gaussian", "Qext/Qsca/Qabs v. radius", "run"}, std::nullopt},
        // The maps over the index: those of the intensities at one angle computed, each cell's drop
        // in the beam; those of efficiencies refused by the engine in the window's words.
        {{"Gaussian", "Map: RI v. size x", "run", "Map: real RI v. imag RI", "run"}, std::nullopt},
        // By the Debye series' orders too, under the central beam as well.
        {{"Gaussian", "Map: RI v. size x", "Debye", "P, 2", "run", "Map: real RI v. imag RI", "Debye", "run",
          "Central beam", "run"},
         std::nullopt},
        {{"Debye", "Map: Q v. RI & size x", "Gaussian", "run", "Map: Q v. Imag RI & size x", "run",
          "Map: Q v. Real RI & Imag RI", "run"},
         std::nullopt},
        // The half-width against the wavelength, the drop beyond the beam's Rayleigh range (the
        // beam dialog's warnings), a half-width that is no number above 0 (its refusal), many
        // azimuthal orders (the series-limits dialog): each closed as it stands, as the window's
        // batch closes them, so the engine computes these too.
        {{"Gaussian w0, 0.5", "Gaussian", "run"}, std::nullopt},
        {{"Gaussian w0, 2", "Gaussian z0, 100", "Gaussian", "run"}, std::nullopt},
        {{"RImedium, 1.33", "Gaussian w0, 0.5", "Gaussian", "run"}, std::nullopt},
        {{"Gaussian w0, 0", "Gaussian", "run"}, std::nullopt},
        {{"Radius, 500", "Gaussian y0, -500", "Gaussian", "run"}, std::nullopt},
        {{"Radius, 500", "Gaussian y0, -500", "Gaussian", "Disperse", "SD, 1", "N, 5", "run"}, std::nullopt},
        {{"Radius, 430", "Gaussian y0, -430", "Gaussian", "Disperse", "SD, 1", "N, 5", "run"}, std::nullopt},
    };
    expectReasons(cases);
}

// The shaped beams beside the Gaussian one: Young mod under a Gaussian or a top-hat beam, and the
// multiple beams of the Debye series and of Young mod, are the engine's; a top-hat beam chosen for
// another method is refused at the run in the window's words, without the window
// (tests/batch/refused_alike_test.cpp holds its lines and records against the window's).
TEST(BatchWithoutWindow, TakesTheTopHatAndTheMultipleBeams)
{
    const ReasonCase cases[] = {
        {{"RIimag, 0", "P, 2", "Radius, 100", "Young mod", "Gaussian", "run", "Top hat", "run", "Multiple beams",
          "run", "Young mod", "run", "Plane", "run"},
         std::nullopt},
        {{"Gaussian", "Debye", "Multiple beams", "run", "Mie", "run"}, std::nullopt},
        // A method of waves after the top-hat beam takes the plane wave again, but the keywords
        // written before a method are written again after it, the top-hat beam's too.
        {{"RIimag, 0", "Young mod", "Top hat", "run", "Mie", "run"}, std::nullopt},
        {{"Top hat", "run"}, std::nullopt},
        {{"Debye", "Top hat", "run"}, std::nullopt},
    };
    expectReasons(cases);
}

// The beam's convergence maps by their keywords, against the value built here: each ticks its map
// and unticks the other, turns the sizes to one drop and ("L v M") the step box to 10, as its menu
// item does; said again while ticked, it changes nothing.
TEST(BatchWithoutWindow, TheConvergenceMapKeywordsTickTheirMapAsItsMenuItemDoes)
{
    batch::ScriptState s;
    for (const std::string& item : {"Gaussian", "Disperse", "xstep, 0.5"})
        s.perform(scriptOf({item}).items.front());
    const auto keyword = [&s](const std::string& spelling) { s.perform(scriptOf({spelling}).items.front()); };
    settings::Settings expected = s.settings();
    ASSERT_EQ(expected.window.sizes, settings::Sizes::Disperse);
    expected.window.gaussianConvergenceLM = true;
    expected.window.step = "10";
    expected.window.sizes = settings::Sizes::Monodisperse;
    keyword("Convergence (Gaussian) L v M");
    EXPECT_TRUE(s.settings() == expected);
    keyword("Convergence (Gaussian) L v M");
    EXPECT_TRUE(s.settings() == expected);
    keyword("xstep, 0.5");
    expected.window.step = "0.5";
    expected.window.gaussianConvergenceLM = false;
    expected.window.gaussianConvergenceAngle = true;
    keyword("Convergence (Gaussian) Angle v M");
    EXPECT_TRUE(s.settings() == expected);
    keyword("Convergence (Gaussian) Angle v M");
    EXPECT_TRUE(s.settings() == expected);
    EXPECT_EQ(s.windowOnly(), "");
}

// The other entries of the graph and method lists by their keywords: the entry the list shows and
// the graph or method it is, typed here by hand.
TEST(BatchWithoutWindow, TheOtherGraphAndMethodKeywordsChooseTheirEntries)
{
    using G = kinds::Graph;
    const std::pair<const char*, G> graphs[] = {
        {"Phase function", G::PhaseFunction},
        {"Watts/sq. m. v. scattering angle", G::WattsAngle},
        {"Scattering matrix", G::ScatteringMatrix},
        {"Scattering matrix: wavelength", G::ScatteringMatrixWavelength},
        {"CPDF", G::Cpdf},
        {"Differential cross-section v. angle", G::CrossSectionAngle},
        {"Contour 2-angle", G::Contour2Angle},
        {"Map: Q1 v. RI and size x", G::MapQ1IndexSize}};
    // The state after the one keyword, which the runner follows.
    const auto after = [](const char* spelling) {
        batch::ScriptState s;
        s.perform(scriptOf({spelling}).items.front());
        EXPECT_EQ(s.windowOnly(), "") << spelling;
        return s;
    };
    for (const auto& [spelling, graph] : graphs) {
        const batch::ScriptState s = after(spelling);
        EXPECT_EQ(s.side().graph, graph) << spelling;
        EXPECT_EQ(s.settings().window.graph, spelling);
    }
    using M = kinds::Method;
    const std::pair<const char*, M> methods[] = {{"Young + Airy", M::YoungAiry},    {"Surface wave", M::SurfaceWave},
                                                 {"Diffraction new", M::Diffraction}, {"Heiligenschein", M::Heiligenschein},
                                                 {"van de Hulst", M::VanDeHulst}};
    for (const auto& [spelling, method] : methods) {
        const batch::ScriptState s = after(spelling);
        EXPECT_EQ(s.side().method, method) << spelling;
        EXPECT_EQ(s.settings().window.method, spelling);
    }
}

// The batch's run in this process: its records and its part's lines, and no Qt library mapped.
// Every method a script can name has its records held against the window's (the scripts of
// tests/batch/runner_against_window_test.cpp), and no method a script cannot name is said to but
// those chosen in the window's list before its Batch file there
// (`RunnerAgainstWindow.TheListsOtherMethodsChosenBeforeTheBatch`).
TEST(BatchWithoutWindow, TakesEveryMethodAScriptCanName)
{
    const std::set<kinds::Method> chosenInTheList{kinds::Method::YoungAiry, kinds::Method::SurfaceWave};
    for (std::int16_t code = kinds::codeOf(kinds::Method::Mie); code <= kinds::codeOf(kinds::Method::Inhomogeneous); ++code) {
        const kinds::Method m = *kinds::methodOfCode(code);
        const std::string name(kinds::rowOf(m).name);
        TextFileReader in = TextFileReader::fromBytes(scriptText({name}));
        const bool named = std::holds_alternative<files::BatchScript>(files::readBatchScript(in, files::BatchHeader::Required));
        EXPECT_EQ(batch::recordHeldAgainstWindow(m), named || chosenInTheList.contains(m)) << name;
    }
}

// Whether a script of the one line `item` is read (no refusal of its keyword).
bool readAsKeyword(const std::string& item)
{
    TextFileReader in = TextFileReader::fromBytes(scriptText({item}));
    return std::holds_alternative<files::BatchScript>(files::readBatchScript(in, files::BatchHeader::Required));
}

// The methods whose number of points stands in the angle box (Huygens, Aperture) take steps of the
// window's that the runner does not follow; no keyword names one, among every entry the window's
// method list offers.
TEST(BatchWithoutWindow, NoKeywordNamesAMethodThatCountsPointsInTheAngleBox)
{
    int named = 0;
    for (const kinds::MethodEntry& e : kinds::methodEntries()) {
        const std::string name(e.name);
        if (!readAsKeyword(name))
            continue;
        ++named;
        EXPECT_FALSE(kinds::rowOf(e.kind.method).pointsInAngleBox) << name;
    }
    EXPECT_GE(named, 10);
}

// Every graph a script can name, among all the program knows, chosen after every other (and after
// a run of each, a Lee diagram's white light among them, which a graph after it gives back): the
// runner follows each choice, so no script reaches several wavelengths off a Lee diagram or a
// graph's defaults that are the window's own steps.
TEST(BatchWithoutWindow, FollowsEveryGraphChosenAfterEveryOther)
{
    std::vector<std::string> graphs;
    for (const kinds::GraphRow& row : kinds::graphRows())
        if (const std::string text(row.text); readAsKeyword(text)) {
            graphs.push_back(text);
            // (The scattering-volume graphs are read from files: no script computes one.)
            EXPECT_FALSE(kinds::isVolume(row.family)) << text;
        }
    EXPECT_GE(graphs.size(), 40u);
    for (const std::string& first : graphs)
        for (const bool ran : {false, true})
            for (const std::string& then : graphs) {
                batch::ScriptState s;
                s.perform(scriptOf({first}).items.front());
                if (ran)
                    if (const engine::RequestOf r = engine::requestOf(s.settings(), s.indexData()); r.request)
                        s.ran(*r.request);
                s.perform(scriptOf({then}).items.front());
                EXPECT_EQ(s.windowOnly(), "") << first << (ran ? ", run, " : ", ") << then;
                const bool lee = then.rfind("Lee diagram", 0) == 0;
                if (!lee)
                    EXPECT_EQ(s.settings().window.wavelengths, "1") << first << (ran ? ", run, " : ", ") << then;
            }
}

// Every family of graphs the window's lists offer has a graph a script names, the scattering-volume
// graphs apart (read from files, computed by no run).
TEST(BatchWithoutWindow, AScriptNamesAGraphOfEveryFamilyTheWindowOffers)
{
    std::map<kinds::GraphFamily, std::string> offered;  // each family's first graph in the lists
    std::set<kinds::GraphFamily> named;
    for (const auto list : {kinds::startupGraphs(), kinds::expertGraphs()})
        for (const kinds::Graph g : list)
            if (!kinds::isVolume(kinds::rowOf(g).family))
                offered.emplace(kinds::rowOf(g).family, kinds::rowOf(g).text);
    for (const kinds::GraphRow& row : kinds::graphRows())
        if (readAsKeyword(std::string(row.text)))
            named.insert(row.family);
    EXPECT_GE(offered.size(), 19u);
    for (const auto& [family, first] : offered)
        EXPECT_TRUE(named.count(family)) << "no keyword names a graph of the family of \"" << first << "\"";
}

TEST(BatchWithoutWindow, RunsInAProcessWithoutQt)
{
    const fs::path dir = scratchPath("batchnoqt");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "radii.min";
    std::ofstream(script, std::ios::binary) << scriptText({"Mie", "Intensity v. scattering angle", "xmin, 10", "xmax, 20",
                                                           "Step, Radius, 1, 3, 1", "run"});
    std::ostringstream out, err;
    EXPECT_EQ(batch::runBatchWithoutWindow({script.string(), dir.string(), 0, 0, false, false, false, "way"}, out, err), 0)
        << err.str();
    EXPECT_EQ(recordCount(dir / "radii.mut"), 3u);
    EXPECT_EQ(err.str(), "arcolux: radii.min: way\narcolux: radii.min: run 1 of 3: completed\n"
                         "arcolux: radii.min: run 2 of 3: completed\narcolux: radii.min: run 3 of 3: completed\n"
                         "arcolux: 3 records written to " + (dir / "radii.mut").string() + "\n");

    // Part 2 of 2: the runs 2-3, its lines first and last.
    std::ostringstream partErr;
    EXPECT_EQ(batch::runBatchWithoutWindow({script.string(), dir.string(), 2, 2, false, true, false, {}}, out, partErr), 0)
        << partErr.str();
    std::ifstream partIn(dir / "radii-part2of2.mut", std::ios::binary);
    std::string first;
    std::getline(partIn, first);
    EXPECT_EQ(first.substr(0, 33), "Batch part: 2 of 2\tRuns: 2-3 of 3");

    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        EXPECT_EQ(line.find("libQt"), std::string::npos) << line;
    fs::remove_all(dir);
}

} // namespace

namespace {

// A script names every graph of the list that the window offers from the start, by its entry,
// and every one of them runs without a window (the impulse response with the pulse its dialog
// shows); a graph that did not would go to the window, which says so in one line.
TEST(BatchWithoutWindow, NamesEveryGraphFamilyAndLeavesTheOthersToTheWindow)
{
    int named = 0, taken = 0;
    for (const kinds::GraphRow& row : kinds::graphRows()) {
        const std::int16_t code = kinds::codeOf(row.family);
        if (row.offered != kinds::Offered::Startup || code < 14 || code > 28)
            continue;
        const std::string text(row.text);
        TextFileReader in = TextFileReader::fromBytes(scriptText({text, "run"}));
        const files::BatchReadResult read = files::readBatchScript(in, files::BatchHeader::Required);
        ASSERT_TRUE(std::holds_alternative<files::BatchScript>(read)) << text;
        const files::BatchScript& script = std::get<files::BatchScript>(read);
        ASSERT_EQ(script.items.size(), 2u);
        EXPECT_EQ(script.items[0].keyword, files::BatchKeyword::Graph) << text;
        EXPECT_EQ(script.items[0].text, text);
        // The efficiencies, asymmetry, albedo and power graphs, the impulse response, the Lee
        // diagrams and the maps run here (their records held against the window's).
        const bool here = (code <= 18 && kinds::efficiencyOf(row.graph) != kinds::Efficiency::Impulse) ||
                          kinds::isImpulseResponse(row.family) || kinds::isMap(row.family) ||
                          kinds::isLeeDiagram(row.family);
        // (The asymmetry and the albedo over their default 10 nm to 10 um, beyond the band of the
        // water's formula, are refused here in the window's words.)
        if (here)
            EXPECT_EQ(batch::windowReason(script), std::nullopt) << text;
        else
            EXPECT_EQ(batch::windowReason(script), "the script's run 1 asks for " + text + ", which runs in the window");
        taken += here ? 1 : 0;
        ++named;
    }
    EXPECT_EQ(named, 38);
    EXPECT_EQ(taken, 38);
}

} // namespace

namespace {

// The inhomogeneous sphere's layers set badly: each run they spoil is refused with the file, the
// line and the keyword that spoilt it, computes nothing and writes no record; the runs around it
// complete and their records are written. The script runs without a window all the same.
TEST(BatchWithoutWindow, RefusesLayersSetBadlyByTheirKeywordAndRunsTheRest)
{
    const fs::path dir = scratchPath("badlayers");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "layers.min";
    // Line 1 is the header: the item i stands on line i + 2.
    const std::vector<std::string> items = {
        "Inhomogeneous sphere", "Radius, 0.5", "Layers, 8", "xstep, 10", "run",  // 2-6: completes
        "Layers, 0", "run",                                                      // 7-8: no layers
        "Layers, 3", "run",                                                      // 9-10: none pairwise
        "Layers, 8", "Profile 3-layer", "3-layer r3, 0.3", "run",                // 11-14: r3 inside r2
        "3-layer r3, 0.5", "3-layer n2,", "run",                                 // 15-17: n2 missing
        "3-layer n2, 1.4", "run",                                                // 18-19: completes
        "Profile linear", "Profile r2, 0.2", "run",                              // 20-22: r2 inside r1
        "Profile r2, 0.7", "run"};                                               // 23-24: completes
    std::ofstream(script, std::ios::binary) << scriptText(items);
    EXPECT_EQ(batch::windowReason(scriptOf(items)), std::nullopt);
    std::ostringstream out, err;
    EXPECT_EQ(batch::runBatchWithoutWindow({script.string(), dir.string(), 0, 0, false, true, false, {}}, out, err), 1);
    const std::string f = script.string();
    const std::string pow2 = "The number of layers must be a power of 2 from 2 to 8192";
    const std::string lines[] = {
        f + ":7: \"Layers\": " + pow2 + " (the run at line 8 is not computed)",
        f + ":9: \"Layers\": " + pow2 + " (the run at line 10 is not computed)",
        f + ":13: \"3-layer r3\": The transition points of the profile must not decrease outwards: 0.3 lies inside "
            "0.4166 (the run at line 14 is not computed)",
        f + ":16: \"3-layer n2\": Every layer of the sphere must have a refractive index greater than 0 (the run at "
            "line 17 is not computed)",
        f + ":21: \"Profile r2\": The transition points of the profile must not decrease outwards: 0.2 lies inside "
            "0.4 (the run at line 22 is not computed)",
        "arcolux: 5 of 8 runs did not complete: the records of those runs are missing"};
    std::string expected;
    for (const std::string& l : lines)
        expected += l + "\n";
    EXPECT_EQ(err.str(), expected);
    EXPECT_EQ(recordCount(dir / "layers.mut"), 3u);
    fs::remove_all(dir);
}

} // namespace

namespace {

// The graphs of the expert's list that a script names: the convergence graph by each series, and
// the efficiencies' impulse response for the pulse its dialog forms as the graph is chosen, or
// about a carrier written after that (the keywords before a graph are written again after it).
TEST(BatchWithoutWindow, TakesTheConvergenceGraphAndTheEfficienciesImpulseResponse)
{
    const ReasonCase cases[] = {
        {{"Convergence", "run", "Step, Angle, 0, 180, 90", "run"}, std::nullopt},
        {{"Debye", "P, 2", "Convergence", "run", "Coated sphere", "run", "Mie", "Gaussian", "run"}, std::nullopt},
        {{"Qext/Qsca/Qabs impulse response", "run", "Radius, 3", "Step, RIreal, 1.4, 1.5, 0.1", "run"}, std::nullopt},
        // By the Debye series' ray orders too.
        {{"Debye", "P, 2", "Qext/Qsca/Qabs impulse response", "run", "P, -3", "run"}, std::nullopt},
        // A carrier written after the graph chose its pulse (or before it, written again after the
        // graph's own): the pulse is formed again about it before the run, as the window forms it,
        // and its band judged against the water's formula, whose refusal (the window opens the
        // pulse dialog and refuses the run) is the runner's too.
        {{"Qext/Qsca/Qabs impulse response", "run", "Wavelength, 0.5", "run"}, std::nullopt},
        {{"Wavelength, 0.5", "Qext/Qsca/Qabs impulse response", "run"}, std::nullopt},
        {{"Qext/Qsca/Qabs impulse response", "Step, Wavelength, 0.6, 0.7, 0.1", "run"}, std::nullopt},
        {{"Qext/Qsca/Qabs impulse response", "Wavelength, 1.9", "run"}, std::nullopt},
        // The impulse response chosen with a wavelength that forms no pulse: its runs are refused.
        {{"Wavelength, 0", "Impulse response", "run", "Wavelength, 0.5", "Impulse response", "run"}, std::nullopt},
    };
    expectReasons(cases);
}

} // namespace

namespace {

// A bad value on the convergence graph or the efficiencies' impulse response is refused with the
// file, the line of the run and the window's words for the box; the runs after it go on, and the
// records are those of the runs that computed.
TEST(BatchWithoutWindow, RefusesABadValueOfTheNewGraphsAndGoesOn)
{
    const fs::path dir = scratchPath("batchexpertbad");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "terms.min";
    std::ofstream(script, std::ios::binary) << scriptText({"Convergence", "Radius, 0", "run", "Radius, 2", "run",
                                                           "Qext/Qsca/Qabs impulse response", "Step, Radius, -1, 1, 2",
                                                           "run"});
    std::ostringstream out, err;
    EXPECT_EQ(batch::runBatchWithoutWindow({script.string(), dir.string(), 0, 0, true, true, false, {}}, out, err), 1);
    const std::string file = script.string();
    EXPECT_EQ(err.str(), file + ":4: \"Radius\" at line 3 gives 0, which is refused: enter a number greater than 0\n" +
                             file + ":9: \"Step\" of Radius at line 8 gives -1, which is refused: enter a number "
                                    "greater than 0\n"
                                    "arcolux: 2 of 4 runs did not complete: the records of those runs are missing\n");
    EXPECT_EQ(recordCount(dir / "terms.mut"), 2u);
    fs::remove_all(dir);
}

// A fixed angle beyond 0 .. 180 degrees has no angle to sum: the convergence graph and the intensity
// against wavelength at 200 degrees were recorded as rows of zeros and reported complete. Young's
// ray sums at exactly 180 degrees, where the axial rays focus, have no value either. Each is
// refused by the keyword that wrote the box, as the window refuses it, and the runs at an angle
// the graph has go on.
TEST(BatchWithoutWindow, RefusesAFixedAngleWithoutAValue)
{
    const std::string young = "The ray sums of Young have no value at exactly 180 degrees: the rays along the axis "
                              "focus there. Enter an angle just below it in the box Scattering angle, such as 179.9.";
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> said;  // after "FILE:"
        std::size_t records;
    } cases[] = {
        {"beyond180",
         {"Radius, 2", "Angle, 200", "Convergence", "run", "Intensity v. wavelength", "xmin, 400", "xmax, 700", "run",
          "Angle, 140", "run", "Convergence", "run"},
         {"5: \"Angle\" at line 3 gives 200, which is refused: Scattering angle > 180",
          "9: \"Angle\" at line 3 gives 200, which is refused: Scattering angle > 180"},
         2},
        {"axis",
         {"Young", "Intensity v. radius", "xmin, 20", "xmax, 21", "Angle, 180", "run", "Angle, 179.9", "run"},
         {"7: \"Angle\" at line 6 gives 180, which is refused: " + young},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratchPath(std::string("batchfixedangle") + c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path script = dir / "angle.min";
        std::ofstream(script, std::ios::binary) << scriptText(c.lines);
        std::ostringstream out, err;
        EXPECT_EQ(batch::runBatchWithoutWindow({script.string(), dir.string(), 0, 0, true, true, false, {}}, out, err), 1);
        std::string said;
        for (const std::string& l : c.said)
            said += script.string() + ":" + l + "\n";
        const std::size_t runs = c.said.size() + c.records;
        EXPECT_EQ(err.str(), said + "arcolux: " + std::to_string(c.said.size()) + " of " + std::to_string(runs) +
                                 " runs did not complete: the records of those runs are missing\n");
        EXPECT_EQ(recordCount(dir / "angle.mut"), c.records);
        fs::remove_all(dir);
    }
}

} // namespace

#include <cmath>
#include <complex>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "files/batch_results.h"

namespace {

// The Debye analysis of an absorbing drop (x = 20, m = 1.33 + 0.05i, 140 degrees): a chord through
// the drop's middle keeps about exp(-2 x Im m) = 0.14 of an amplitude, but the partial waves near
// the edge are reflected inside almost wholly over short chords, so the orders converge slowly
// there: the sum of the orders 0 to 300 is 4e-9 from the series, 0 to 1000 below 1e-9. The record, read back by the records reader, holds the engine's entries of
// the same analysis made from a settings value written by hand; the orders' amplitudes sum to
// the Mie series' own, which its own series computes.
const std::vector<std::string> kAnalysis{"Debye analysis", "Radius, 20", "Angle, 140", "Debye RIreal, 1.33",
                                         "Debye RIimag, 0.05", "Debye wavelength, 650", "Debye N1, 0",
                                         "Debye N2, 1000", "run"};

std::vector<files::BatchResult> recordsIn(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const files::BatchResultsRead read = files::readBatchResults(bytes.str());
    if (const auto* refusal = std::get_if<files::BatchResultsRefusal>(&read)) {
        ADD_FAILURE() << "line " << refusal->line << ": " << refusal->reason;
        return {};
    }
    return std::get<std::vector<files::BatchResult>>(read);
}

// A script run without a window in a folder of its own: its status, its terminal lines (the
// script's path first in a run's), its records as the records reader reads them.
struct Ran {
    int status = 0;
    std::string err, script;
    std::vector<files::BatchResult> records;
    std::string bytes;  // the record file as written
};
Ran runScript(const std::string& folder, const std::vector<std::string>& items)
{
    const fs::path dir = scratchPath(folder);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "script.min";
    std::ofstream(script, std::ios::binary) << scriptText(items);
    std::ostringstream out, err;
    Ran ran;
    ran.status = batch::runBatchWithoutWindow({script.string(), dir.string(), 0, 0, true, true, false, {}}, out, err);
    ran.err = err.str();
    ran.script = script.string();
    if (fs::exists(dir / "script.mut")) {
        ran.records = recordsIn(dir / "script.mut");
        std::ifstream in(dir / "script.mut", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        ran.bytes = bytes.str();
    }
    fs::remove_all(dir);
    return ran;
}

void expectNear(double value, double expected, double relative, const std::string& what)
{
    EXPECT_LE(std::abs(value - expected), relative * std::max(std::abs(expected), 1e-300)) << what;
}

// The Debye analysis' settings as a user would type them, with no script: its dialog's index,
// wavelength (nm) and orders, the size box's x and the angle box's angle.
struct Analysis {
    const char *real, *imag, *nm, *x, *angle, *lowest, *highest;
};
settings::Settings analysisSettings(const Analysis& a)
{
    settings::Settings s;
    s.window.graph = "Debye analysis";
    s.window.radius = a.x;
    s.window.angle = a.angle;
    s.debyeAnalysis.indexReal = a.real;
    s.debyeAnalysis.indexImag = a.imag;
    s.debyeAnalysis.wavelength = a.nm;
    s.debyeAnalysis.lowestOrder = a.lowest;
    s.debyeAnalysis.highestOrder = a.highest;
    return s;
}

TEST(BatchWithoutWindow, RecordsTheDebyeAnalysisWhoseOrdersSumToTheMieSeries)
{
    EXPECT_EQ(batch::windowReason(scriptOf(kAnalysis)), std::nullopt);
    const Ran ran = runScript("batchanalysis", kAnalysis);
    ASSERT_EQ(ran.status, 0) << ran.err;
    const std::vector<files::BatchResult>& records = ran.records;
    ASSERT_EQ(records.size(), 1u);
    const files::BatchResult& r = records[0];
    EXPECT_EQ(r.graphName, "Debye analysis");
    EXPECT_EQ(r.fixedAngle, "140");
    EXPECT_EQ(r.wavelength, "0.65");
    EXPECT_EQ(r.refractReal, "1.33");
    EXPECT_EQ(r.refractImag, "0.05");
    ASSERT_TRUE(r.sizeParameter);
    EXPECT_EQ(*r.sizeParameter, 20);
    // r = x lambda / (2 pi).
    ASSERT_TRUE(r.radius);
    expectNear(*r.radius, 20 * 0.65 / (2 * 3.14159265358979323846), 1e-12, "radius");

    // The engine's analysis of the same settings, written without a script.
    const engine::RequestOf made = engine::requestOf(analysisSettings({"1.33", "0.05", "650", "20", "140", "0", "1000"}), {});
    ASSERT_TRUE(made.request) << made.reason;
    const engine::RunResult result = engine::run(*made.request);
    ASSERT_TRUE(result.complete() && result.debyeAnalysis) << result.reason;
    const auto& a = *result.debyeAnalysis;
    ASSERT_EQ(r.debyeEntries.size(), 1002u);
    ASSERT_EQ(a.s1.size(), 1002u);
    std::complex<double> sum1, sum2;
    for (std::size_t k = 0; k < r.debyeEntries.size(); ++k) {
        const files::BatchResult::DebyeEntry& e = r.debyeEntries[k];
        if (k == 0)
            EXPECT_FALSE(e.order);
        else
            EXPECT_EQ(e.order, static_cast<int>(k) - 1);
        // Written to 15 significant digits.
        const std::string at = "entry " + std::to_string(k);
        expectNear(e.s1Re, a.s1[k].real(), 1e-13, at + " S1 real");
        expectNear(e.s1Im, a.s1[k].imag(), 1e-13, at + " S1 imag");
        expectNear(e.s2Re, a.s2[k].real(), 1e-13, at + " S2 real");
        expectNear(e.s2Im, a.s2[k].imag(), 1e-13, at + " S2 imag");
        if (k > 0) {
            sum1 += std::complex<double>(e.s1Re, e.s1Im);
            sum2 += std::complex<double>(e.s2Re, e.s2Im);
        }
    }
    const std::complex<double> mie1(r.debyeEntries[0].s1Re, r.debyeEntries[0].s1Im);
    const std::complex<double> mie2(r.debyeEntries[0].s2Re, r.debyeEntries[0].s2Im);
    EXPECT_LE(std::abs(sum1 - mie1), 1e-9 * std::abs(mie1)) << sum1 << " " << mie1;
    EXPECT_LE(std::abs(sum2 - mie2), 1e-9 * std::abs(mie2)) << sum2 << " " << mie2;
}

// The orders shown are the dialog's lowest to highest (the Mie series always first).
TEST(BatchWithoutWindow, RecordsTheDebyeAnalysisFromItsLowestOrder)
{
    const Ran ran = runScript("batchanalysisorders", {"Debye analysis", "Radius, 10", "Debye N1, 2", "Debye N2, 4",
                                                      "run", "Debye N1, 5", "run"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const std::vector<files::BatchResult>& records = ran.records;
    ASSERT_EQ(records.size(), 2u);
    std::vector<int> orders;
    for (const auto& e : records[0].debyeEntries)
        orders.push_back(e.order.value_or(-1));
    EXPECT_EQ(orders, (std::vector<int>{-1, 2, 3, 4}));
    ASSERT_EQ(records[1].debyeEntries.size(), 1u);
    // The dialog's angle when no "Angle" is written.
    EXPECT_EQ(records[0].fixedAngle, "177");
}

// A bad value of the analysis' dialog is refused with the file, the line of the run, the keyword
// and its line; the runs after it go on.
TEST(BatchWithoutWindow, RefusesABadValueOfTheDebyeAnalysisNamingItsKeyword)
{
    struct Case {
        std::string item, said;
    };
    const Case cases[] = {
        {"Debye N2, -3", "\"Debye N2\" at line 3 gives -3, which is refused: The highest Debye order must lie between 0 "
                         "and 100000"},
        {"Debye N1, -1", "\"Debye N1\" at line 3 gives -1, which is refused: The lowest Debye order must not be negative"},
        {"Debye RIreal, 0", "\"Debye RIreal\" at line 3 gives 0, which is refused: The real part of the refractive "
                            "index must be > 0"},
        {"Debye RIimag, -0.1", "\"Debye RIimag\" at line 3 gives -0.1, which is refused: The imaginary part of the "
                               "refractive index must not be negative"},
        {"Debye wavelength, 0", "\"Debye wavelength\" at line 3 gives 0, which is refused: The wavelength must be > 0 nm"},
    };
    for (const Case& c : cases) {
        const Ran ran = runScript("batchanalysisbad", {"Debye analysis", c.item, "Radius, 5", "run", "Debye N1, 0",
                                                       "Debye N2, 10", "Debye RIreal, 1.33", "Debye RIimag, 0",
                                                       "Debye wavelength, 650", "run"});
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(ran.err, ran.script + ":5: " + c.said +
                               "\narcolux: 1 of 2 runs did not complete: the records of those runs are missing\n")
            << c.item;
        EXPECT_EQ(ran.records.size(), 1u) << c.item;
    }
}

// The analysis' record names what it computed: its dialog's index relative to the medium, and no
// sphere or medium of the window, whose materials took no part.
TEST(BatchWithoutWindow, TheDebyeAnalysisRecordNamesTheIndexItComputedAndNoMaterial)
{
    const Ran ran = runScript("batchanalysisheading", {"Debye analysis", "Radius, 5", "Debye RIreal, 1.5",
                                                       "Debye RIimag, 0.01", "Debye N2, 2", "run"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.bytes.find("Sphere: "), std::string::npos) << ran.bytes;
    EXPECT_EQ(ran.bytes.find("Medium: "), std::string::npos) << ran.bytes;
    EXPECT_NE(ran.bytes.find("\nRefractive index (relative to the medium)\tReal part: \t1.5\tImaginary part: \t0.01\r\n"),
              std::string::npos)
        << ran.bytes;
    ASSERT_EQ(ran.records.size(), 1u);
    EXPECT_EQ(ran.records[0].refractReal, "1.5");
    EXPECT_EQ(ran.records[0].refractImag, "0.01");
    EXPECT_TRUE(ran.records[0].sphere.empty());
    EXPECT_TRUE(ran.records[0].medium.empty());
}

// "Step" over the analysis' boxes, its size box (x) and its angle: each run is the engine's
// analysis of a settings value holding the stepped value, written by hand.
TEST(BatchWithoutWindow, StepsTheDebyeAnalysisBoxesItsSizeParameterAndItsAngle)
{
    const Ran ran = runScript("batchanalysissteps",
                              {"Debye analysis", "Radius, 8", "Debye N2, 2", "Step, Debye RIreal, 1.3, 1.5, 0.1", "run",
                               "Debye RIreal, 1.33", "Step, Radius, 5, 10, 5", "run", "Radius, 8",
                               "Step, Angle, 100, 140, 40", "run", "Angle, 177", "Step, Debye N2, 1, 3, 2", "run",
                               "Debye N2, 2", "Step, Debye wavelength, 500, 600, 100", "run",
                               "Debye wavelength, 650", "Step, Debye RIimag, 0, 0.1, 0.1", "run",
                               "Debye RIimag, 0", "Step, Debye N1, 1, 2, 1", "run"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    using Expected = Analysis;
    const Expected expected[] = {
        {"1.3", "0", "650", "8", "177", "0", "2"},    {"1.4", "0", "650", "8", "177", "0", "2"},
        {"1.5", "0", "650", "8", "177", "0", "2"},    {"1.33", "0", "650", "5", "177", "0", "2"},
        {"1.33", "0", "650", "10", "177", "0", "2"},  {"1.33", "0", "650", "8", "100", "0", "2"},
        {"1.33", "0", "650", "8", "140", "0", "2"},   {"1.33", "0", "650", "8", "177", "0", "1"},
        {"1.33", "0", "650", "8", "177", "0", "3"},   {"1.33", "0", "500", "8", "177", "0", "2"},
        {"1.33", "0", "600", "8", "177", "0", "2"},   {"1.33", "0", "650", "8", "177", "0", "2"},
        {"1.33", "0.1", "650", "8", "177", "0", "2"}, {"1.33", "0", "650", "8", "177", "1", "2"},
        {"1.33", "0", "650", "8", "177", "2", "2"},
    };
    ASSERT_EQ(ran.records.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const Expected& e = expected[k];
        const files::BatchResult& r = ran.records[k];
        const std::string at = "record " + std::to_string(k + 1);
        // As the boxes show them: a stepped 0.1 is ".1".
        EXPECT_EQ(textValue(r.refractReal), std::stod(e.real)) << at;
        EXPECT_EQ(textValue(r.refractImag), std::stod(e.imag)) << at;
        EXPECT_EQ(r.fixedAngle, e.angle) << at;
        ASSERT_TRUE(r.sizeParameter) << at;
        EXPECT_EQ(*r.sizeParameter, std::stod(e.x)) << at;
        EXPECT_EQ(r.wavelength, plainText(std::stod(e.nm) / 1000)) << at;
        const engine::RequestOf made = engine::requestOf(analysisSettings(e), {});
        ASSERT_TRUE(made.request) << made.reason;
        const engine::RunResult result = engine::run(*made.request);
        ASSERT_TRUE(result.complete() && result.debyeAnalysis) << result.reason;
        const auto& a = *result.debyeAnalysis;
        const int lowest = std::stoi(e.lowest), highest = std::stoi(e.highest);
        ASSERT_EQ(r.debyeEntries.size(), static_cast<std::size_t>(highest - lowest + 2)) << at;
        for (std::size_t j = 0; j < r.debyeEntries.size(); ++j) {
            const std::size_t entry = j == 0 ? 0 : static_cast<std::size_t>(lowest) + j;
            const files::BatchResult::DebyeEntry& d = r.debyeEntries[j];
            EXPECT_EQ(d.order, j == 0 ? std::nullopt : std::optional<int>(lowest + static_cast<int>(j) - 1)) << at;
            expectNear(d.s1Re, a.s1[entry].real(), 1e-13, at + " S1 real");
            expectNear(d.s1Im, a.s1[entry].imag(), 1e-13, at + " S1 imag");
            expectNear(d.s2Re, a.s2[entry].real(), 1e-13, at + " S2 real");
            expectNear(d.s2Im, a.s2[entry].imag(), 1e-13, at + " S2 imag");
        }
    }
}

// A stepped value that a box refuses names the file, the run's line, the step and its line.
TEST(BatchWithoutWindow, RefusesABadSteppedValueNamingTheStepAndItsKeyword)
{
    struct Case {
        std::vector<std::string> items;
        std::string said;
    };
    const Case cases[] = {
        {{"Debye analysis", "Radius, 5", "Debye N2, 2", "Step, Debye RIreal, 0, 1, 1", "run"},
         ":6: \"Step\" of Debye RIreal at line 5 gives 0, which is refused: The real part of the refractive index "
         "must be > 0\narcolux: 1 of 2 runs did not complete: the records of those runs are missing\n"},
        {{"Debye analysis", "Radius, 5", "Step, Debye N2, -1, 0, 1", "run"},
         ":5: \"Step\" of Debye N2 at line 4 gives -1, which is refused: The highest Debye order must lie between 0 "
         "and 100000\narcolux: 1 of 2 runs did not complete: the records of those runs are missing\n"},
        {{"Radius, 0.8", "Layers, 16", "Inhomogeneous sphere", "xmin, 0", "xmax, 180", "xstep, 10",
          "Step, Layers, 16, 24, 8", "run"},
         ":8: \"Layers\": The number of layers must be a power of 2 from 2 to 8192 (the run at line 9 is not "
         "computed)\narcolux: 1 of 2 runs did not complete: the records of those runs are missing\n"},
    };
    for (const Case& c : cases) {
        const Ran ran = runScript("batchstepbad", c.items);
        EXPECT_EQ(ran.status, 1) << c.items[2];
        EXPECT_EQ(ran.err, ran.script + c.said) << c.items[2];
        EXPECT_EQ(ran.records.size(), 1u) << c.items[2];
    }
}

} // namespace

namespace {

// A list of batch files is judged by its files in turn, each going on from the settings the file
// before left (one window runs them all): it runs without a window when the engine computes every
// run of every file, and says which file's run goes to the window otherwise. A list whose files
// cannot be read is refused alike either way, before its first run.
TEST(BatchWithoutWindow, JudgesAListByItsFilesInTurn)
{
    const fs::path dir = scratchPath("listreason");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto write = [&](const std::string& name, const std::vector<std::string>& items) {
        std::ofstream(dir / name, std::ios::binary) << scriptText(items);
    };
    const auto list = [&](const std::vector<std::string>& names) {
        std::string bytes = "Arcolux 4200 batch file\r\nFileNames\r\n";
        for (const std::string& n : names)
            bytes += n + "\r\n";
        std::ofstream(dir / "list.min", std::ios::binary) << bytes + "Stop\r\n";
        return batch::windowReasonOfFile((dir / "list.min").string());
    };
    write("a.min", {"Step, Radius, 1, 3, 1", "run"});
    write("b.min", {"Debye", "P, 2", "run"});
    // (The coated sphere over a size distribution is the window's.)
    write("window.min", {"Coated sphere", "run", "Disperse", "run"});
    // The beam chosen in one file is the next file's beam: its angle map by Young mod's ray sums
    // under the beam's profile is refused by the engine in the window's words, so the list runs
    // without the window.
    write("beam.min", {"Gaussian", "Young mod", "P, 2", "run"});
    write("map.min", {"Map: angle v. radius", "run"});
    EXPECT_EQ(list({"a.min", "b.min", "a.min"}), std::nullopt);
    // (The step of a.min steps window.min's runs too: its second is the fourth.)
    EXPECT_EQ(list({"a.min", "window.min"}),
              "the listed window.min's run 4 asks for Intensity v. scattering angle/Coated sphere, which runs in the window");
    EXPECT_EQ(list({"map.min"}), std::nullopt);
    EXPECT_EQ(list({"beam.min", "map.min"}), std::nullopt);
    EXPECT_EQ(list({"a.min", "missing.min"}), std::nullopt);
    // The list alone, without its files, is left to the window.
    TextFileReader in = TextFileReader::fromBytes("Arcolux 4200 batch file\r\nFileNames\r\na.min\r\nStop\r\n");
    const auto read = files::readBatchScript(in, files::BatchHeader::Required);
    EXPECT_EQ(batch::windowReason(std::get<files::BatchScript>(read)), "a list of batch files runs in the window");
    fs::remove_all(dir);
}

} // namespace

namespace {

// A sphere of Schott BK7 by its Sellmeier formula, with the range its data sheet gives
// (0.3 .. 2.5 µm), chosen after the keywords: a source no keyword chooses (a scan against
// wavelength chooses the water's formula), so the state is built here.
void chooseBk7Sphere(batch::ScriptState& state)
{
    settings::Settings s = state.settings();
    s.window.sphereIndex = settings::SphereIndex::Sellmeier;
    s.sellmeier.lambdaMin = "0.3";
    s.sellmeier.lambdaMax = "2.5";
    state.chooseInMenus(s);
}

// BK7's index at `lambda` (µm) from its published coefficients, written out here.
double bk7Index(double lambda)
{
    const double l2 = lambda * lambda;
    return std::sqrt(1 + 1.03961212 * l2 / (l2 - 6.00069867e-3) + 0.231792344 * l2 / (l2 - 2.00179144e-2) +
                     1.01046945 * l2 / (l2 - 103.560653));
}

const std::string kBeyondRange = "Wavelength is beyond the specified limits for the Sellmeier equation for";

// The checks of one run of a state, and what they said.
struct Checked {
    std::optional<engine::RunRequest> request;
    std::vector<std::string> said;
};
// The keywords performed, then the BK7 sphere chosen.
Checked checkRun(batch::ScriptState& s, const std::vector<std::string>& keywords)
{
    for (const files::BatchItem& item : scriptOf(keywords).items)
        s.perform(item);
    chooseBk7Sphere(s);
    Checked c;
    c.request = batch::checkedRequest(s, "s.min", 9, [&c](const std::string& line) { c.said.push_back(line); });
    return c;
}

// A run at a wavelength outside the Sellmeier material's range: the warning is said on the run's
// line and the run computed with the formula's index; inside the range nothing is said. (In the
// window the material's band check depends on the band of the run before, which a script does not
// set.)
TEST(BatchWithoutWindow, SaysASellmeierRangePassedOnTheRunsLineAndComputes)
{
    const struct {
        const char* lambda;
        bool beyond;
    } cases[] = {{"0.25", true}, {"0.5", false}, {"3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lambda);
        batch::ScriptState s;
        const Checked checked = checkRun(s, {std::string("Wavelength, ") + c.lambda});
        ASSERT_TRUE(checked.request);
        std::vector<std::string> expected;
        if (c.beyond)
            expected.push_back("s.min:9: " + kBeyondRange);
        ASSERT_EQ(checked.said.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(checked.said[i].rfind(expected[i], 0), 0u) << checked.said[i];
        ASSERT_EQ(checked.request->sphere.index.size(), 1u);
        EXPECT_NEAR(checked.request->sphere.index[0].n, bk7Index(std::stod(c.lambda)), 5e-8);
        EXPECT_EQ(checked.request->sphere.index[0].k, 0);
    }
}

// A scan against wavelength passes the range at some of its points: each such point's warning is
// met (the batch says the line once), the others' not, and the scan is computed at every point.
TEST(BatchWithoutWindow, MeetsTheSellmeierRangeAtEachPointOfAWavelengthScanBeyondIt)
{
    batch::ScriptState s;
    const Checked checked = checkRun(s, {"Intensity v. wavelength", "xmin, 255", "xmax, 345", "xstep, 10"});
    ASSERT_TRUE(checked.request);
    // 255, 265, ..., 345 nm: five points below 300 nm.
    ASSERT_EQ(checked.request->light.wavelengths.size(), 10u);
    ASSERT_EQ(checked.said.size(), 5u);
    for (const std::string& line : checked.said)
        EXPECT_EQ(line.rfind("s.min:9: " + kBeyondRange, 0), 0u) << line;
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(checked.request->sphere.index[i].n, bk7Index(checked.request->light.wavelengths[i]), 5e-8) << i;
}

// A Lee diagram of BK7 with the wavelength box at 0.25 um, below the glass's range: the light of
// the box alone ("1") passes the range and is warned on the run's line; RGB light (0.45 to 0.65
// um) and 3 wavelengths of the band (0.38 to 0.7 um) lie inside it and say nothing, whatever the
// box holds, as the run uses none of its wavelength.
TEST(BatchWithoutWindow, JudgesTheSellmeierRangeOfALeeDiagramAtTheWavelengthsOfItsLight)
{
    const struct {
        const char* wavelengths;
        std::size_t lights;
        bool warned;
    } cases[] = {{"1", 1, true}, {"RGB", 3, false}, {"3", 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wavelengths);
        batch::ScriptState s;
        for (const files::BatchItem& item :
             scriptOf({"Lee diagram: radius", "Wavelength, 0.25", "Radius, 10", "xmin, 135", "xmax, 145"}).items)
            s.perform(item);
        chooseBk7Sphere(s);
        settings::Settings v = s.settings();
        v.window.wavelengths = c.wavelengths;
        s.chooseInMenus(v);
        std::vector<std::string> said;
        const auto request = batch::checkedRequest(s, "s.min", 9, [&said](const std::string& l) { said.push_back(l); });
        ASSERT_TRUE(request);
        EXPECT_EQ(request->light.wavelengths.size(), c.lights);
        std::size_t beyond = 0;
        for (const std::string& line : said)
            beyond += line.rfind("s.min:9: " + kBeyondRange, 0) == 0;
        EXPECT_EQ(beyond, c.warned ? 1u : 0u) << ::testing::PrintToString(said);
    }
}

// The efficiencies' response in time of BK7 with the pulse about 1.6 um: the samples of its band
// past 2.5 um are beyond the glass's range. The batch says the range's warning once for each such
// sample on the run's line, each sample has the formula's index, and the engine computes the run.
TEST(BatchWithoutWindow, SaysTheSellmeierRangeAtEachSampleOfTheEfficienciesResponseBeyondItAndComputes)
{
    batch::ScriptState s;
    const Checked checked = checkRun(s, {"Wavelength, 1.6", "Radius, 1", "Qext/Qsca/Qabs impulse response"});
    ASSERT_TRUE(checked.request);
    const engine::RunRequest& r = *checked.request;
    ASSERT_EQ(r.sphere.index.size(), r.light.wavelengths.size());
    std::size_t past = 0;
    for (std::size_t i = 0; i < r.light.wavelengths.size(); ++i) {
        past += r.light.wavelengths[i] > 2.5;
        EXPECT_NEAR(r.sphere.index[i].n, bk7Index(r.light.wavelengths[i]), 5e-8) << i;
    }
    ASSERT_GT(past, 0u);
    ASSERT_LT(past, r.light.wavelengths.size());
    EXPECT_EQ(checked.said.size(), past);
    for (const std::string& line : checked.said)
        EXPECT_EQ(line.rfind("s.min:9: " + kBeyondRange, 0), 0u) << line;
    EXPECT_TRUE(engine::covers(r));
    const engine::RunResult run = engine::run(r);
    ASSERT_TRUE(run.complete()) << run.reason;
    EXPECT_FALSE(run.efficiencyImpulse.extinction.empty());
}

// A script's run lines ("FILE:LINE: ..."), the line and the words after the file's name.
std::vector<std::string> runLinesOf(const Ran& ran)
{
    std::vector<std::string> lines;
    std::istringstream in(ran.err);
    for (std::string l; std::getline(in, l);)
        if (l.rfind(ran.script + ":", 0) == 0)
            lines.push_back(l.substr(ran.script.size() + 1));
    return lines;
}

// The Debye series' orders of x = 15, m = 1.33 + 0.3i: the partial wave n = 23 reflects inside by
// |R11| = 6.37, and its coefficient |T21 T12| |R11|^(p - 1) / 2 is 7.10e2 in the order 9 and 4.53e3
// in the order 10 (the mpmath values of R11 and T21 T12 in tests/fixtures/mie/debye_absorbing.txt),
// where a whole sphere's is at most 1. Each run of such orders says so once on its line, as the
// window's message box does, and is recorded as computed; the clear drop's run says nothing.
TEST(BatchWithoutWindow, SaysOfEachRunWhoseDebyeOrdersGrowWithoutBound)
{
    const auto told = [](const std::string& line, int p, const std::string& coefficient) {
        return line + ": The ray orders of this drop have no sum: the partial wave n = 23 reflects inside by |R11| = "
                      "6.37, more than 1, so its orders grow without bound: in the order p = " +
               std::to_string(p) + " its coefficient is " + coefficient +
               ", where a whole sphere's is at most 1. The orders from p = 2 on show this growth, not the light of "
               "a ray.";
    };
    // x = 2 pi 1 / 0.418879 = 15.0000007.
    const Ran ran = runScript("debyeorders", {"Debye", "P, 10", "RImedium, 1", "RIreal, 1.33", "RIimag, 0.3",
                                              "Wavelength, 0.418879", "Radius, 1", "xmin, 130", "xmax, 150", "run",
                                              "RIimag, 0", "run", "RIimag, 0.3", "Step, P, 9, 10, 1", "run"});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(runLinesOf(ran),
              (std::vector<std::string>{told("11", 10, "4.53E+03"), told("16", 9, "7.10E+02"), told("16", 10, "4.53E+03")}))
        << ran.err;
    ASSERT_EQ(ran.records.size(), 4u);
    // Every run is recorded as computed, the warned ones too.
    for (const files::BatchResult& r : ran.records) {
        EXPECT_FALSE(r.x.empty());
        ASSERT_TRUE(r.sizeParameter);
        EXPECT_NEAR(*r.sizeParameter, 15, 1e-5);
    }
}

} // namespace

namespace {

// A method the graph's road has no routine for is refused on its run's line in the window's words
// (the window's New plot says the same: tests/engine/engine_front_white_light_method_refusal_test.cpp),
// not handed to the window; the runs after it are computed.
TEST(BatchWithoutWindow, RefusesAMethodTheGraphHasNoRoutineForInTheWindowsWords)
{
    const struct {
        std::vector<std::string> items;
        std::string said;  // the refused run's line and words
    } cases[] = {
        {{"Inhomogeneous sphere", "Intensity v. radius", "run", "Mie", "run"},
         "4: Inhomogeneous sphere calculations are not available for this graph type."},
        {{"Inhomogeneous sphere", "Intensity v. wavelength", "run", "Mie", "run"},
         "4: Inhomogeneous sphere calculations are not available for this graph type."},
        // A graph of efficiencies is judged first by the window's check of the method, which
        // sets it to Mie: the run after it is computed by Mie without a keyword.
        {{"Inhomogeneous sphere", "Qext/Qsca/Qabs v. radius", "run", "run"},
         "4: Selected graph type is available only for Mie and Debye calculations"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(batch::windowReason(scriptOf(c.items)), std::nullopt) << c.said;
        const Ran ran = runScript("routine", c.items);
        SCOPED_TRACE(c.items[1]);
        EXPECT_EQ(ran.status, 1) << ran.err;
        EXPECT_EQ(runLinesOf(ran), std::vector<std::string>{c.said}) << ran.err;
        EXPECT_EQ(ran.records.size(), 1u) << ran.err;
    }
}

} // namespace

namespace {

// A run whose sphere's index is undefined at its wavelength (the water formula's range passed) is
// refused on one line: the engine's message, whose lines break at carriage returns, joined by
// blanks, as a terminal shows a line. (An angle map: no check of the window's judges its
// wavelength box first, as it judges a curve's, tests/batch/refused_alike_test.cpp.)
TEST(BatchWithoutWindow, RefusesAnIndexUndefinedAtTheWavelengthOnOneLine)
{
    const std::string range = " um: the formula of water (IAPWS) holds from 0.2 to 2 um. Change the wavelength box, "
                              "or choose another source of the sphere's index in the menu Advanced > Refractive index > "
                              "Sphere.";
    const struct {
        const char* wavelength;
        std::string said;
    } cases[] = {
        {"50", "4: The refractive index of the sphere is undefined at the wavelength 50" + range},
        {"0.01", "4: The refractive index of the sphere is undefined at the wavelength 0.01" + range},
    };
    for (const auto& c : cases) {
        const Ran ran =
            runScript("undefined", {"Map: angle v. radius", std::string("Wavelength, ") + c.wavelength, "run"});
        EXPECT_EQ(ran.err.find('\r'), std::string::npos) << ran.err;
        EXPECT_EQ(runLinesOf(ran), std::vector<std::string>{c.said}) << ran.err;
        EXPECT_TRUE(ran.records.empty());
    }
}

} // namespace
