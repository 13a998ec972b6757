// The request the window hands the engine against the request of a settings value built here with
// no window: the user's steps in the real window and the same choices typed into a value must ask
// the engine for the same run, and the window must draw what the engine gives for that request.
// A handler that binds the wrong box, a run that reads a value from another field or unit, or a
// window that computes beside the engine fails here.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

// One run as the user sets it up: the graph, the size in its unit, the wavelength, the angle
// range and step, the light source.
struct Choice {
    std::string graph = "Intensity v. scattering angle";
    std::string method = "Mie", rays = "0";
    bool diameter = false;
    std::string size = "10", lambda = "0.65", xmin = "0", xmax = "180", step = "0.1";
    bool sun = false;
    // The incident irradiance dialog the Watts graph asks in: distance (m) and irradiance (W/m2).
    std::string distance = "1", irradiance = "1";
    bool watts() const { return graph == "Watts/sq. m. v. scattering angle"; }
};


class EngineFront : public FrontWindow {
protected:
    // The steps of the choice in the window, then New plot; the request the window handed the
    // engine (none when it handed none).
    std::optional<engine::RunRequest> runInTheWindow(const Choice& c)
    {
        std::optional<engine::RunRequest> handed;
        catchRequest(handed);
        if (c.watts())
            answerIncident(c.distance, c.irradiance);
        choose(QString::fromStdString(c.graph));
        chooseMethod(QString::fromStdString(c.method));
        if (c.method == "Debye")
            cboRays(*f).userType(QString::fromStdString(c.rays));
        if (c.diameter)
            mnuDiameter(*f).userClick();
        else
            mnuRadius(*f).userClick();
        txtRadius(*f).userType(QString::fromStdString(c.size));
        txtLambda(*f).userType(QString::fromStdString(c.lambda));
        txtXmin(*f).userType(QString::fromStdString(c.xmin));
        txtXmax(*f).userType(QString::fromStdString(c.xmax));
        cboStep(*f).userType(QString::fromStdString(c.step));
        if (c.sun)
            optSun(*f).userClick();
        else
            optPoint(*f).userClick();
        cmdNewPlot(*f).userClick();
        control::setEngineRequestHook({});
        return handed;
    }

    // The same choice as a settings value, typed member by member.
    static settings::Settings valueOf(const Choice& c)
    {
        settings::Settings s;
        s.window.graph = c.graph;
        s.window.method = c.method;
        if (c.method == "Debye")
            s.window.rays = c.rays;
        s.window.sizeUnit = c.diameter ? settings::SizeUnit::Diameter : settings::SizeUnit::Radius;
        s.window.radius = c.size;
        s.window.lambda = c.lambda;
        s.window.xmin = c.xmin;
        s.window.xmax = c.xmax;
        s.window.step = c.step;
        s.window.lightSource = c.sun ? settings::LightSource::Sun : settings::LightSource::Point;
        // The Watts graph shows the power per square metre: its intensities are over k^2.
        s.window.inverseWavelength = c.watts();
        s.incident.distance = c.distance;
        s.incident.intensity = c.irradiance;
        return s;
    }

    void expectSameRun(const Choice& c, const std::string& what)
    {
        // What the window shows is the engine's result of that request.
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what);
        if (!run)
            return;
        const engine::RunResult& r = *run;
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; j += 7) {
            ASSERT_EQ(f->IntensityPerp[j], r.angles.perp[j]) << what << " j=" << j;
            ASSERT_EQ(f->IntensityPara[j], r.angles.para[j]) << what << " j=" << j;
            ASSERT_EQ(f->PlotUnpol[j], r.angles.curveUnpol[j]) << what << " j=" << j;
        }
        if (r.series.efficiencies) {
            EXPECT_EQ(f->Qext, r.efficiencies.qext) << what;
            EXPECT_EQ(f->Qsca, r.efficiencies.qsca) << what;
        }
    }
};

TEST_F(EngineFront, NamedChoicesAskForTheRunOfTheirValue)
{
    Choice diameter;
    diameter.diameter = true;
    diameter.size = "30";
    Choice narrow;
    narrow.xmin = "130";
    narrow.xmax = "145";
    narrow.step = "0.05";
    Choice phase;
    phase.graph = "Phase function";
    phase.lambda = "0.45";
    Choice cpdf;
    cpdf.graph = "CPDF";
    cpdf.size = "2.5";
    Choice watts;
    watts.graph = "Watts/sq. m. v. scattering angle";
    watts.sun = true;
    watts.distance = "2.5";
    watts.irradiance = "1000";
    Choice rainbow;
    rainbow.method = "Debye";
    rainbow.rays = "2";
    rainbow.size = "100";
    rainbow.xmin = "130";
    rainbow.xmax = "145";
    rainbow.step = "0.02";
    Choice firstOrders = rainbow;
    firstOrders.rays = "-3";
    firstOrders.graph = "CPDF";
    // (The irradiance dialog keeps its values: the Watts graph comes last.)
    for (const auto& [what, c] : {std::pair{"start-up", Choice{}}, {"diameter", diameter}, {"narrow", narrow},
                                  {"phase function", phase}, {"cpdf", cpdf}, {"debye p = 2", rainbow},
                                  {"debye p = 0 to 3", firstOrders}, {"watts, sun", watts}})
        expectSameRun(c, what);
}

TEST_F(EngineFront, RandomChoicesAskForTheRunOfTheirValue)
{
    std::mt19937 random(20261216);
    const char* graphs[] = {"Intensity v. scattering angle", "Phase function", "Watts/sq. m. v. scattering angle",
                            "CPDF"};
    const char* steps[] = {"0.1", "0.2", "0.25", "0.5", "1"};
    for (int i = 0; i < 8; ++i) {
        Choice c;
        c.graph = graphs[random() % 4];
        c.diameter = random() % 2 == 0;
        c.size = typed(std::uniform_real_distribution<double>(0.5, 80)(random), 3);
        c.lambda = typed(std::uniform_real_distribution<double>(0.35, 0.95)(random), 4);
        const double a = std::uniform_int_distribution<int>(0, 170)(random);
        const double b = std::uniform_int_distribution<int>(static_cast<int>(a) + 5, 180)(random);
        c.xmin = typed(a, 0);
        c.xmax = typed(b, 0);
        c.step = steps[random() % 5];
        // The sun's disc needs steps finer than its radius (the window refuses it otherwise).
        c.sun = random() % 3 == 0 && std::string(c.step) < "0.25";
        if (c.watts())
            c.distance = typed(std::uniform_real_distribution<double>(0.1, 10)(random), 2);
        expectSameRun(c, "random " + std::to_string(i) + ": " + c.graph + " " + c.size + " " + c.lambda + " step " + c.step + (c.sun ? " sun" : ""));
    }
}

} // namespace
