// The transitions of a batch script without a window against the window's own batch: each script
// cut after each of its keywords, run through the window's Batch file from a fresh start, leaves
// the window's settings value, the materials' names, the caption and the index data that the
// transitions give for the same keywords. The window is the oracle here: it performs each keyword
// through its controls and their handlers, none of which the transitions call.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/script_state.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "files/batch_script.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/window_values.h"
#include "platform/core/text_file.h"
#include "refractive/ui/refrel.h"
#include "support/scratch.h"
#include "timedomain/ui/dlogImpulse.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "settings/kinds_rows.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/lblDebyeRays.h"

namespace {

namespace fs = std::filesystem;

const std::string kHeader = "Arcolux 4200 batch file\r\n";

files::BatchScript scriptOf(const std::string& bytes)
{
    TextFileReader in = TextFileReader::fromBytes(bytes);
    files::BatchReadResult r = files::readBatchScript(in, files::BatchHeader::Required);
    EXPECT_TRUE(std::holds_alternative<files::BatchScript>(r)) << bytes;
    return std::get<files::BatchScript>(std::move(r));
}

// The state after the script's items, each run taken as the engine takes it.
batch::ScriptState walk(const files::BatchScript& script)
{
    batch::ScriptState s;
    for (const files::BatchItem& item : script.items) {
        if (item.keyword != files::BatchKeyword::Run) {
            s.perform(item);
            continue;
        }
        const auto runOnce = [&s] {
            s.beforeRun();
            if (s.judgeEntries())
                return;
            const engine::RequestOf r = engine::requestOf(s.settings(), s.indexData());
            // A beam's run leaves its series' limits in the settings: it is computed.
            if (r.request && r.request->light.shaped() && engine::covers(*r.request))
                s.ran(engine::run(*r.request));
            else if (r.request)
                s.ran(*r.request);
        };
        if (!s.side().step) {
            runOnce();
        } else {
            files::StepValues values(*s.side().step);
            float v = 0;
            while (values.next(v)) {
                s.writeStepValue(v);
                runOnce();
            }
        }
        s.runTook();
    }
    return s;
}

// What the window and the transitions are compared by, as lines.
struct Seen {
    settings::Settings settings;
    std::vector<std::string> facts;
    layered::CoatedValues coated;
};

std::vector<std::string> factsOf(const std::string& sphere, const std::string& medium, const std::string& caption,
                                 bool sphereTyped, bool mediumTyped, double previousMedium)
{
    std::ostringstream m;
    m.precision(17);
    m << previousMedium;
    return {"sphere material: '" + sphere + "'", "medium name: '" + medium + "'", "caption: '" + caption + "'",
            std::string("sphere typed: ") + (sphereTyped ? "yes" : "no"),
            std::string("medium typed: ") + (mediumTyped ? "yes" : "no"), "medium index: " + m.str()};
}

// The coated sphere's layers as lines, for a message.
std::string linesOf(const layered::CoatedValues& v)
{
    std::ostringstream o;
    const auto layer = [&o](const char* name, const layered::CoatedLayerValues& l) {
        o << name << ": " << l.material << " " << l.real << " " << l.imag << " '" << l.file << "' "
          << l.table.lambda.size() << "\n";
    };
    o << "radii " << v.coreRadius << " " << v.overallRadius << "\n";
    layer("core", v.core);
    layer("coating", v.coating);
    o << "medium " << v.mediumMaterial << " " << v.mediumIndex << " debye " << v.debye << " way "
      << static_cast<int>(v.way) << " path " << v.path << " " << v.pathN << v.pathA << v.pathB << " degeneracy "
      << v.degeneracy << v.degeneracyTicked << " range " << v.range << v.rangeMin << v.rangeMax << " pq " << v.p
      << v.q << " rays " << v.rays << " recursion " << static_cast<int>(v.recursion) << " variation "
      << static_cast<int>(v.variation) << "\n";
    return o.str();
}

class ScriptStateAgainstWindow : public UiTest {
protected:
    void SetUp() override
    {
        dir_ = scratchPath("scriptstate");
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        UiTest::TearDown();
        fs::remove_all(dir_);
    }

    // The window after the Batch file of `bytes` from a fresh start.
    Seen window(const std::string& bytes, bool runs)
    {
        auto f = startedWindow(1024, 768);
        EXPECT_NE(f, nullptr);
        const fs::path file = dir_ / "s.min";
        std::ofstream(file, std::ios::binary) << bytes;
        fs::remove(dir_ / "s.mut");
        script().expectOpenFile(QString::fromStdString(file.string()));
        script().expectSaveFile(QString::fromStdString((dir_ / "s").string()));
        // The pulse dialog of each impulse response chosen, answered with the pulse it shows.
        for (std::size_t at = bytes.find("\nImpulse response\r"); at != std::string::npos;
             at = bytes.find("\nImpulse response\r", at + 1))
            script().expectDialog("dlogImpulse", [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
        if (!runs)
            script().expectMessage("Batch file: s.min", tk::Ok);
        mnuBatchFile(*f).userClick();
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join(", ").toStdString();
        script().clear();
        const engine::IndexData d = indexDataOf(*f);
        Seen w{settingsOf(*f), factsOf(f->SphereMaterial, f->MediumName, lblDebyeRays(*f).caption().toStdString(),
                                     d.sphereTyped, d.mediumTyped, f->RefractMedium),
                 f->dialog<dlogCoatedSphere>().values()};
        w.facts.push_back("method " + std::to_string(kinds::codeOf(f->CalcMethod)) + ", graph " +
                          std::string(kinds::rowOf(choicesOf(*f).graph).text));
        window_ = std::move(f);
        return w;
    }

    // Each cut of the script: keywords up to and with the k-th item, and "Stop".
    void compareEveryCut(const std::vector<std::string>& items)
    {
        for (std::size_t k = 0; k <= items.size(); ++k) {
            std::string bytes = kHeader;
            bool runs = false;
            for (std::size_t i = 0; i < k; ++i) {
                bytes += items[i] + "\r\n";
                runs = runs || items[i] == "run";
            }
            bytes += "Stop\r\n";
            const Seen w = window(bytes, runs);
            const batch::ScriptState s = walk(scriptOf(bytes));
            const batch::WindowSide& side = s.side();
            const engine::IndexData d = s.indexData();
            std::vector<std::string> facts =
                factsOf(side.sphereMaterial, side.mediumName, side.caption, d.sphereTyped, d.mediumTyped, side.medium);
            facts.push_back("method " + std::to_string(kinds::codeOf(side.method)) + ", graph " +
                            std::string(kinds::rowOf(side.graph).text));
            std::string where = "after";
            for (std::size_t i = 0; i < k; ++i)
                where += " [" + items[i] + "]";
            EXPECT_EQ(s.windowOnly(), "") << where;
            std::string differences;
            for (const std::string& d : settingsDifferences(*window_, w.settings, s.settings()))
                differences += "\n  window / state: " + d;
            EXPECT_TRUE(w.settings == s.settings()) << where << differences;
            EXPECT_EQ(w.facts, facts) << where;
            // The layers the keywords type (the dialog's medium is the window's, taken when it is made).
            EXPECT_TRUE(w.coated.core == side.coated.core && w.coated.coating == side.coated.coating &&
                        w.coated.coreRadius == side.coated.coreRadius &&
                        w.coated.overallRadius == side.coated.overallRadius) << where << "\nwindow:\n" << linesOf(w.coated) << "state:\n"
                                                 << linesOf(side.coated);
            if (HasFailure() && !std::getenv("ALL_CUTS"))
                return;
        }
    }

    fs::path dir_;
    std::unique_ptr<Form1> window_;
};

TEST_F(ScriptStateAgainstWindow, TheStartAndTheAngleGraphsKeywords)
{
    compareEveryCut({"Mie", "Intensity v. scattering angle", "Wavelength, 0.5", "Radius, 5", "xmin, 10",
                     "xmax, 170", "xstep, 0.5", "run", "Diameter, 12", "run"});
}

TEST_F(ScriptStateAgainstWindow, TypedIndicesAndTheDebyeSeries)
{
    compareEveryCut({"Debye", "P, 2", "RIreal, 1.5", "RIimag, 0.001", "RImedium, 1.2", "run", "P, -3",
                     "Intensity v. scattering angle", "run", "Mie", "run"});
}

TEST_F(ScriptStateAgainstWindow, SteppedParametersAndGraphsAgainstAVariable)
{
    compareEveryCut({"Step, Radius, 1, 3, 1", "run", "Step, Wavelength, 0.4, 0.6, 0.1", "run",
                     "Intensity v. radius", "run", "Intensity v. wavelength", "xmin, 500", "run",
                     "Intensity v. scattering angle", "Step, P, 0, 2, 1", "Debye", "run",
                     "Intensity v. refractive index", "Intensity v. size parameter x", "Intensity v. diameter",
                     "run"});
}

TEST_F(ScriptStateAgainstWindow, MethodsAndTheLight)
{
    compareEveryCut({"RIimag, 0", "Radius, 0.01", "Rayleigh", "run", "Radius, 100", "Airy", "P, 3", "run", "Descartes", "Young", "Young mod", "Diffraction", "Plane",
                     "Mie", "Plane", "run", "Debye", "P, 0", "run"});
}

TEST_F(ScriptStateAgainstWindow, SizesBeamAndLayers)
{
    compareEveryCut({"Normal", "SD, 20", "N, 20", "Log-normal", "Monodisperse", "Gaussian x0, 1", "Gaussian w0, 30",
                     "RIcore, 1.4", "RIcoatingImag, 0.01", "Angle, 30", "run", "Step, Gaussian y0, 1, 2, 1",
                     "Step, RIcoreImag, 0, 0.02, 0.01", "run"});
}

// The top-hat beam and the multiple beams: the tick on a plane wave, the Debye series' and Young
// mod's multiple beams, the plane wave clearing them, Young mod chosen again under the top-hat
// beam.
TEST_F(ScriptStateAgainstWindow, TopHatAndMultipleBeams)
{
    compareEveryCut({"Multiple beams", "Gaussian", "Debye", "Radius, 2", "Gaussian w0, 4", "Multiple beams", "run",
                     "Plane", "run", "RIimag, 0", "P, 2", "Radius, 100", "Young mod", "Gaussian", "Gaussian w0, 60",
                     "Multiple beams", "run", "Top hat", "run", "Young mod", "run", "Plane", "run"});
}

// The coated sphere's Debye ray paths by N, A and B: the path's count as its lists give it, the
// whole series again, the paths typed before the method and kept through another method.
TEST_F(ScriptStateAgainstWindow, CoatedDebyePaths)
{
    compareEveryCut({"Coated path N, 2", "Coated path A, 4", "Coated path B, 3", "RIcore, 1.4", "Coated sphere", "run",
                     "Coated path B, 1", "run", "Coated path N, 3", "Coated path A, 6", "Coated path B, 2", "run",
                     "Coated whole series", "run", "Mie", "run", "Coated path N, 1", "Coated sphere", "run"});
}

TEST_F(ScriptStateAgainstWindow, RangesBelongToTheGraphOfTheirRun)
{
    compareEveryCut({"xmin, 20", "xmax, 60", "xstep, 0.2", "run", "Intensity v. radius", "run",
                     "Intensity v. scattering angle", "run", "Step, RImedium, 1, 1.2, 0.1", "run",
                     "Step, RIreal, 1.3, 1.5, 0.1", "run", "Step, Angle, 10, 30, 10", "Intensity v. radius", "run",
                     "Step, Diameter, 10, 12, 1", "Intensity v. scattering angle", "run"});
}

} // namespace

namespace {

// The efficiency, asymmetry and albedo graphs write their defaults into the value as into the
// window (logarithmic steps, the step box as their number, the size unit, one wavelength), and an
// angle graph after them takes back what they hid.
TEST_F(ScriptStateAgainstWindow, EfficiencyAsymmetryAndAlbedoGraphs)
{
    compareEveryCut({"Qext/Qsca/Qabs v. radius", "xstep, 20", "run", "Qback v. size x", "run",
                     "Cext/Csca/Cabs v. wavelength", "xstep, 20", "run", "Asymmetry g v. size x", "xstep, 20", "run",
                     "Albedo v. wavelength", "xmin, 300", "xmax, 900", "xstep, 20", "run",
                     "Intensity v. scattering angle", "run"});
}

} // namespace

namespace {

// A size distribution chosen, its shape, deviation and count, stepped, and the single size again.
TEST_F(ScriptStateAgainstWindow, SizeDistributions)
{
    compareEveryCut({"Disperse", "Radius, 5", "SD, 0.5", "N, 10", "run", "Log-normal", "SD, 0.2", "run",
                     "Step, Radius, 4, 6, 1", "run", "Normal", "Monodisperse", "run"});
}

} // namespace

namespace {

// The coated sphere's radii and indices typed, the method chosen (its layers taken as typed, the
// size box left alone), run, absorbing, stepped, and left for the homogeneous sphere.
TEST_F(ScriptStateAgainstWindow, CoatedSphere)
{
    compareEveryCut({"Radius, 3", "Core radius, 0.5", "Particle radius, 1", "RIcore, 1.5", "RIcoating, 1.33",
                     "Coated sphere", "run", "RImedium, 1.2", "Particle radius, 2", "run", "Mie", "run",
                     "Core radius, 2", "Coated sphere", "Core radius, 1", "Coated sphere", "run", "RIcoatingImag, 0.01",
                     "run", "Step, RIcoreImag, 0, 0.01, 0.01", "run", "Step, Core radius, 0.2, 0.4, 0.2", "run",
                     "Step, Particle radius, 1, 1.5, 0.5", "run"});
}

} // namespace

namespace {

// The colour images' defaults written into the value as into the window, each script cut after
// every keyword.
struct Cuts {
    const char* name;
    std::vector<std::string> items;
};

class ColourImagesAgainstWindow : public ScriptStateAgainstWindow, public ::testing::WithParamInterface<Cuts> {};

TEST_P(ColourImagesAgainstWindow, EveryCutLeavesTheWindowsSettings) { compareEveryCut(GetParam().items); }

INSTANTIATE_TEST_SUITE_P(
    Images, ColourImagesAgainstWindow,
    ::testing::Values(
        // The angle maps (the second parameter, the ranges, the sources they choose, the false
        // colours, the image's size), and a graph after them that takes back what they hid.
        Cuts{"AngleMaps",
             {"Map: angle v. RI of sphere", "Angle, 10", "run", "Map: angle v. RI of medium", "Angle, 5", "run",
              "Map: angle v. imaginary RI", "run", "Map: angle v. radius", "RIreal, 1.5", "run",
              "Map: angle v. wavelength", "run", "Intensity v. scattering angle", "run"}},
        // The maps over two parameters: the Mie series chosen whatever the method was, their
        // parameters and the angle they map at, and an angle map and a curve after them.
        Cuts{"MapsOverTwoParameters",
             {"Debye", "Map: Q v. RI & size x", "xstep, 5", "run", "Map: RI v. size x", "run",
              "Map: Q v. Imag RI & size x", "run", "Map: Q v. Real RI & Imag RI", "run", "Map: real RI v. imag RI",
              "Angle, 150", "run", "Map: angle v. radius", "run", "Intensity v. radius", "run"}},
        // The Lee diagrams (their ranges, white light, the drop and its sources, true colours), a
        // run of each, the drop's radius and the index of the medium typed, and the diagram again.
        Cuts{"LeeDiagrams",
             {"Lee diagram: radius", "run", "Lee diagram: refractive index", "run", "RImedium, 1.1", "run",
              "Lee diagram: radius", "Radius, 10", "run"}},
        // The angle graph after a Lee diagram: the one wavelength the diagram hid given back
        // with the rest of the drop, in a medium and by the Debye series.
        Cuts{"AngleGraphAfterALeeDiagram",
             {"Lee diagram: radius", "run", "Intensity v. scattering angle", "run", "Radius, 2", "RImedium, 1.1",
              "run", "Debye", "P, 2", "run"}}),
    [](const ::testing::TestParamInfo<Cuts>& i) { return std::string(i.param.name); });

// The Gaussian beam chosen, run (its caption and its series' limits), moved and widened, kept
// through a change of method, put on the axis by Young mod and left for the plane wave.
TEST_F(ScriptStateAgainstWindow, GaussianBeam)
{
    compareEveryCut({"Gaussian", "Radius, 2", "xmin, 0", "xmax, 30", "run", "Gaussian y0, 0", "Gaussian w0, 3",
                     "Debye", "Mie", "run", "Step, Gaussian x0, 0, 2, 2", "run", "Young mod", "Mie", "Plane",
                     "Young mod", "Gaussian", "Mie", "Plane", "run"});
}

} // namespace

namespace {

// A size distribution in a Gaussian beam, by both series: the limits each run leaves, the caption
// naming the beam, the shape changed and the plane wave after it.
TEST_F(ScriptStateAgainstWindow, GaussianBeamOverSizes)
{
    compareEveryCut({"Gaussian", "Radius, 2", "xmin, 0", "xmax, 30", "Disperse", "SD, 0.2", "N, 5", "run",
                     "Gaussian y0, 0", "Gaussian w0, 3", "Debye", "P, 2", "run", "Log-normal", "Mie", "run",
                     "Plane", "run"});
}

// The central beam ticked by its keyword (and said again), kept through a change of method, and
// cleared by the plane wave.
TEST_F(ScriptStateAgainstWindow, CentralBeam)
{
    compareEveryCut({"Gaussian", "Debye", "Radius, 2", "Gaussian y0, 0", "Gaussian w0, 4", "P, 2", "Central beam",
                     "run", "Central beam", "Mie", "Debye", "run", "Plane", "Central beam", "Gaussian", "run"});
}

} // namespace

namespace {

// The impulse response: its defaults, its pulse dialog's step (the carrier into the wavelength box,
// the time window into the second parameter's boxes), its runs for other drops and carriers, and
// the graphs after it that take back what it hid.
TEST_F(ScriptStateAgainstWindow, ImpulseResponse)
{
    compareEveryCut({"Wavelength, 0.5", "Impulse response", "run", "Radius, 3", "RImedium, 1.2", "run",
                     "Intensity v. scattering angle", "run", "Wavelength, 0.6", "Impulse response", "run",
                     "Qext/Qsca/Qabs v. radius", "run"});
}

} // namespace

namespace {

// The inhomogeneous sphere: its dialog typed before and after it is chosen, the sources it takes
// over (a wavelength changed then looks nothing up) and gives back to the method after it, with
// a medium typed meanwhile, and with the index typed before it is chosen again.
TEST_F(ScriptStateAgainstWindow, InhomogeneousSphere)
{
    compareEveryCut({"Layers, 8", "Radius, 0.5", "Inhomogeneous sphere", "Profile 3-layer", "3-layer n2, 1.5", "run",
                     "Wavelength, 0.5", "RImedium, 1.1", "run", "Mie", "run", "RIreal, 1.4", "Inhomogeneous sphere",
                     "Profile cosine", "Profile r1, 0.2", "run", "Debye", "run"});
}

} // namespace

namespace {

// The beam's convergence maps ticked by their keywords (the sizes and the step box as their menu
// items leave them, each unticking the other), then the other entries of the graph and method
// lists chosen by theirs.
TEST_F(ScriptStateAgainstWindow, TheConvergenceMapsAndTheOtherListEntries)
{
    compareEveryCut({"Gaussian", "Gaussian w0, 6", "Radius, 2", "xmin, 10", "xmax, 20", "Disperse",
                     "Convergence (Gaussian) L v M", "run", "Convergence (Gaussian) Angle v M", "Debye", "P, 2", "run",
                     "Plane", "Phase function", "CPDF", "Differential cross-section v. angle", "Scattering matrix", "run",
                     "Scattering matrix: wavelength", "Map: Q1 v. RI and size x", "Young + Airy", "Surface wave",
                     "Intensity v. scattering angle", "Heiligenschein", "van de Hulst", "Diffraction new", "run"});
}

} // namespace
