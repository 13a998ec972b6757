// Replot draws the graph on show from the result it holds, with no run: new axes drawn from it are
// the drawing a New plot of those axes makes afresh, whatever the window's arrays hold since; a
// result file read back gives the same Replot as the run it was saved from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "graph/shown_curves_window.h"
#include "files/result_file.h"
#include "files/ui/result_file_window.h"
#include "front_window.h"
#include "graph/picture_commands.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdReplot.h"
#include "control/services.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "platform/core/text_file.h"
#include "replot_choices.h"
#include "support/scratch.h"

namespace {

using replotcheck::Drops;
using replotcheck::Light;
using replotcheck::Panels;

// A graph as the user sets it up: the sphere, the range New plot computes and the narrower one
// typed before Replot.
struct Replotted {
    const char* name;
    std::string graph, radius, lambda, angle;
    std::string xmin, xmax, step;         // New plot's
    std::string shownMin, shownMax;       // typed before Replot
    Drops drops = Drops::One;
    Light light = Light::PlaneWave;
    Panels panels = Panels::One;
    std::string wavelengths = "1";  // the light's wavelengths box: several are white light
    bool plain() const
    {
        return drops == Drops::One && light == Light::PlaneWave && panels == Panels::One && wavelengths == "1";
    }
};

const Replotted kGraphs[] = {
    {"intensity_v_angle", "Intensity v. scattering angle", "10", "0.65", "0", "0", "180", "0.5", "120", "160"},
    {"phase_function", "Phase function", "3", "0.55", "0", "0", "180", "0.25", "10", "90"},
    {"intensity_v_radius", "Intensity v. radius", "10", "0.65", "140", "5", "6", "0.01", "5.2", "5.6"},
    {"q_v_size", "Qext/Qsca/Qabs v. size x", "10", "0.65", "0", "1", "40", "0.1", "10", "25"},
    {"distribution_v_angle", "Intensity v. scattering angle", "10", "0.65", "0", "0", "180", "0.5", "120", "160",
     Drops::Distribution},
    {"distribution_phase_function", "Phase function", "3", "0.55", "0", "0", "180", "0.25", "10", "90",
     Drops::Distribution},
    {"distribution_v_radius", "Intensity v. radius", "10", "0.65", "140", "5", "6", "0.05", "5.2", "5.6",
     Drops::Distribution},
    {"beam_v_radius", "Intensity v. radius", "10", "0.65", "140", "2", "3", "0.05", "2.2", "2.8", Drops::One,
     Light::BeamBelow},
    {"amplitude_and_phase", "Intensity v. scattering angle", "10", "0.65", "0", "0", "180", "0.5", "120", "160",
     Drops::One, Light::PlaneWave, Panels::AmplitudeAndPhase},
    {"intensity_and_polarisation", "Intensity v. scattering angle", "10", "0.65", "0", "0", "180", "0.5", "120",
     "160", Drops::One, Light::PlaneWave, Panels::IntensityAndPolarisation},
    {"intensity_v_radius_panels", "Intensity v. radius", "10", "0.65", "140", "5", "6", "0.01", "5.2", "5.6",
     Drops::One, Light::PlaneWave, Panels::AmplitudeAndPhase},
    {"white_light_rgb", "Intensity v. scattering angle", "2", "0.65", "0", "0", "180", "0.5", "120", "160",
     Drops::One, Light::PlaneWave, Panels::One, "RGB"},
    {"white_light_12", "Intensity v. scattering angle", "2", "0.65", "0", "0", "180", "0.5", "120", "160",
     Drops::One, Light::PlaneWave, Panels::One, "12"},
};

class EngineFrontReplot : public replotcheck::ReplotWindow {
protected:
    // The range boxes typed (the step left as it is: a step typed asks for New plot).
    void typeShownRange(const std::string& xmin, const std::string& xmax)
    {
        txtXmin(*f).userType(QString::fromStdString(xmin));
        txtXmax(*f).userType(QString::fromStdString(xmax));
    }

    void setUp(const Replotted& c)
    {
        chooseGraphOf(c.graph, c.drops, c.light, c.panels);
        cboWave(*f).userType(QString::fromStdString(c.wavelengths));
        typeSphereAndRange(c.radius, c.lambda, c.xmin, c.xmax, c.step);
        txtAngle(*f).userType(QString::fromStdString(c.angle));
    }

    // The graph with its axes, titles and legends, as the window shows it (saved as a picture).
    QImage graphShown(const std::string& picture)
    {
        const QImage shown = f->surface().image().copy(graphRegion(*f));
        EXPECT_TRUE(shown.save(picturePath(QString::fromStdString(picture + ".png"))));
        return shown;
    }

    // New plot of the graph over its own range, then the narrower range typed and Replot pressed:
    // no run, and the graph as Replot draws it.
    QImage replotOfNarrowerRange(const Replotted& c, const std::string& picture)
    {
        setUp(c);
        EXPECT_TRUE(newPlotRequestShowingNoMessage(c.name)) << c.name << ": New plot handed the engine nothing";
        typeShownRange(c.shownMin, c.shownMax);
        return replotShowingNoRun(c, picture);
    }

    QImage replotShowingNoRun(const Replotted& c, const std::string& picture)
    {
        std::optional<engine::RunRequest> handed;
        catchRequest(handed);
        const std::size_t messages = script().shown().size();
        EXPECT_TRUE(cmdReplot(*f).visible() && cmdReplot(*f).enabled()) << c.name << ": Replot not offered";
        cmdReplot(*f).userClick();
        control::setEngineRequestHook({});
        EXPECT_FALSE(handed) << c.name << ": Replot ran the engine";
        EXPECT_EQ(script().shown().size(), messages) << c.name << ": a message";
        return graphShown(picture);
    }

    // The choices of a size distribution's graph typed into a settings value, with no window.
    static settings::Settings valueOf(const Replotted& c)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = c.graph;
        w.method = "Mie";
        w.sizes = settings::Sizes::Disperse;
        w.distribution = "Normal";
        w.deviation = "10";
        w.sizeCount = "5";
        putSphereAndRange(s, c.radius, c.lambda, c.xmin, c.xmax, c.step);
        w.angle = c.angle;
        w.logSteps = false;
        // "Intensity v. wavelength" ticks "Inverse Wavelength" as it is chosen.
        w.inverseWavelength = c.graph == "Intensity v. wavelength";
        return s;
    }

    // Every curve on show runs over the range typed, through the values of the engine's result
    // there: on an angle graph the means at each angle of the grid, on a scan the means at each
    // point (the second set of its columns).
    void expectCurvesShowTheResult(const Replotted& c, const engine::RunResult& r)
    {
        const double shownMin = std::stod(c.shownMin), shownMax = std::stod(c.shownMax);
        const double step = std::stod(c.step);
        const bool angles = !r.angles.perp.empty();
        ASSERT_FALSE(shownCurvesRead(*f).empty()) << c.name;
        for (const ShownCurve& k : shownCurvesRead(*f)) {
            ASSERT_FALSE(k.x.empty()) << c.name << " " << k.name;
            EXPECT_NEAR(k.x.front(), shownMin, 1e-9 * shownMax) << c.name << " " << k.name;
            EXPECT_NEAR(k.x.back(), shownMax, 1e-9 * shownMax) << c.name << " " << k.name;
            const int component = std::clamp<int>(k.component, 1, 3) - 1;
            const std::vector<double>* columns[2][3] = {{&r.scan.plotPerp, &r.scan.plotPara, &r.scan.plotUnpol},
                                                        {&r.angles.perp, &r.angles.para, &r.angles.unpol}};
            const std::vector<double>& values = *columns[angles ? 1 : 0][component];
            for (std::size_t i = 0; i < k.x.size(); ++i) {
                std::size_t at = 0;
                if (angles) {
                    at = static_cast<std::size_t>(std::lround(k.x[i] / step) + 1);
                } else {
                    const auto found = std::find_if(r.scan.x.begin(), r.scan.x.end(), [&](double x) {
                        return std::abs(x - k.x[i]) <= 1e-9 * std::abs(x);
                    });
                    ASSERT_NE(found, r.scan.x.end()) << c.name << " x=" << k.x[i];
                    at = static_cast<std::size_t>(found - r.scan.x.begin());
                }
                ASSERT_LT(at, values.size()) << c.name << " x=" << k.x[i];
                EXPECT_NEAR(k.y[i], values[at], 1e-12 * std::abs(values[at]))
                    << c.name << " " << k.name << " x=" << k.x[i];
            }
        }
    }

    // New plot of the narrower range, made afresh.
    QImage newPlotOfNarrowerRange(const Replotted& c, const std::string& picture)
    {
        setUp(c);
        typeRange(c.shownMin, c.shownMax, c.step);
        EXPECT_TRUE(newPlotRequestShowingNoMessage(c.name)) << c.name << ": New plot handed the engine nothing";
        return graphShown(picture);
    }
};

TEST_F(EngineFrontReplot, NewAxesReplottedAreTheDrawingOfANewPlotOfThem)
{
    for (const Replotted& c : kGraphs) {
        const QImage replotted = replotOfNarrowerRange(c, std::string("replot_") + c.name);
        const QImage fresh = newPlotOfNarrowerRange(c, std::string("replot_fresh_") + c.name);
        EXPECT_TRUE(replotted == fresh) << c.name << ": Replot draws another graph than New plot";
    }
}

// Whatever the window's arrays hold by the time Replot is pressed (here another run's numbers
// written over them), Replot draws the graph on show from its own run's result.
TEST_F(EngineFrontReplot, ReplotDrawsTheGraphsOwnResultWhateverTheArraysHold)
{
    for (const Replotted& c : kGraphs) {
        const QImage replotted = replotOfNarrowerRange(c, std::string("replot_own_") + c.name);
        for (auto* a : {&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol, &f->PlotPerp, &f->PlotPara,
                        &f->PlotUnpol})
            std::fill(a->begin(), a->end(), 1.0);
        // (The lower panels are formed from the amplitudes.)
        for (auto* a : {&f->AmplitudeS1, &f->AmplitudeS2, &f->StoredPairA, &f->StoredPairB, &f->WaveIntensityPerp,
                        &f->WaveIntensityPara})
            std::fill(a->data(), a->data() + a->size(), 0.5);
        // Another range typed and the same again: Replot is offered once more.
        typeShownRange(c.shownMin, c.xmax);
        typeShownRange(c.shownMin, c.shownMax);
        const QImage again = replotShowingNoRun(c, std::string("replot_own_again_") + c.name);
        EXPECT_TRUE(replotted == again) << c.name << ": Replot drew the arrays, not the graph's result";
    }
}

// A size distribution's graph replotted over a narrower range, whatever the arrays hold by then:
// its curves run through the means of the engine's run of the same choices made with no window.
TEST_F(EngineFrontReplot, ADistributionReplottedOverAnotherRangeShowsTheEnginesMeansThere)
{
    for (const Replotted& c : kGraphs) {
        if (c.drops != Drops::Distribution || c.graph == "Phase function")
            continue;
        setUp(c);
        const std::optional<engine::RunRequest> handed = newPlotRequestShowingNoMessage(c.name);
        const std::optional<engine::RunResult> r = sameRequestRun(handed, valueOf(c), c.name);
        ASSERT_TRUE(r) << c.name;
        for (auto* a : {&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol, &f->PlotPerp, &f->PlotPara,
                        &f->PlotUnpol})
            std::fill(a->begin(), a->end(), 1.0);
        typeShownRange(c.shownMin, c.shownMax);
        replotShowingNoRun(c, std::string("replot_means_") + c.name);
        expectCurvesShowTheResult(c, *r);
    }
}

// A run on the window's own road after one on the engine: Replot draws the last run, not the
// result of the one before it.
TEST_F(EngineFrontReplot, ReplotAfterARunOnTheWindowsOwnRoadDrawsThatRun)
{
    const Replotted& c = kGraphs[2];  // a scan, which a look-up of the window's own keeps on its road
    setUp(c);
    ASSERT_TRUE(newPlotRequestShowingNoMessage(c.name));
    txtLambda(*f).userType("0.5");
    auto& lookUp = control::services().RefRel;
    const auto models = lookUp;
    lookUp = [models](Form1& w, double lambda) { return models(w, lambda); };
    EXPECT_FALSE(newPlotRequest()) << "the window's own road handed the engine a run";
    lookUp = models;
    typeShownRange(c.shownMin, c.shownMax);
    const QImage replotted = replotShowingNoRun(c, "replot_own_road");
    setUp(c);
    txtLambda(*f).userType("0.5");
    typeRange(c.shownMin, c.shownMax, c.step);
    ASSERT_TRUE(newPlotRequestShowingNoMessage(c.name));
    EXPECT_TRUE(replotted == graphShown("replot_own_road_fresh")) << "Replot drew another run";
}

// The results saved to a result file and read back: Replot of the narrower range draws what it
// drew from the run's result. (The file names every angle graph by the intensity graph, whose
// intensities it keeps: a phase function comes back as that graph.)
TEST_F(EngineFrontReplot, AResultFilesRestoreGivesTheSameReplot)
{
    for (const Replotted& c : kGraphs) {
        if (c.graph == "Phase function" || !c.plain())
            continue;
        setUp(c);
        ASSERT_TRUE(newPlotRequestShowingNoMessage(c.name)) << c.name;
        const auto file = resultFileOf(*f);
        ASSERT_TRUE(file.has_value()) << c.name;
        const std::string path = scratchPath(std::string("replot_") + c.name + ".mie");
        {
            TextFileWriter out(path);
            files::writeResultFile(out, *file);
            ASSERT_TRUE(out.close()) << out.error();
        }
        typeShownRange(c.shownMin, c.shownMax);
        const QImage fromRun = replotShowingNoRun(c, std::string("replot_run_") + c.name);
        // Another graph on show, then the file read back and the same range typed.
        typeShownRange(c.xmin, c.xmax);
        txtRadius(*f).userType("2");
        ASSERT_TRUE(newPlotRequestShowingNoMessage(c.name)) << c.name;
        ASSERT_TRUE(Read_File(*f, QString::fromStdString(path))) << c.name;
        typeShownRange(c.shownMin, c.shownMax);
        const QImage fromFile = replotShowingNoRun(c, std::string("replot_file_") + c.name);
        EXPECT_TRUE(fromRun == fromFile) << c.name << ": the file's Replot draws another graph";
    }
}

} // namespace
