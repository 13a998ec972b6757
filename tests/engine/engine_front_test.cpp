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
#include "platform/keys.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/source_controls.h"

namespace {

// One run as the user sets it up: the graph, the size in its unit, the wavelength, the angle
// range and step, the light source.
struct Choice {
    std::string graph = "Intensity v. scattering angle";
    std::string method = "Mie", rays = "0";
    bool diameter = false;
    std::string size = "10", lambda = "0.65", xmin = "0", xmax = "180", step = "0.1";
    bool sun = false;
    // A clear sphere's index typed into the boxes (in a vacuum), or empty: the start-up water.
    std::string typedIndex;
    // The angle box (Huygens' rays, the aperture's strips) and the two order boxes (the surface
    // waves' orders, the glory's coefficients), typed when not empty.
    std::string angle, qmin, qmax;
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
        if (c.watts())
            answerIncident(c.distance, c.irradiance);
        choose(QString::fromStdString(c.graph));
        chooseMethod(QString::fromStdString(c.method));
        if (c.method != "Mie")
            cboRays(*f).userType(QString::fromStdString(c.rays));
        if (!c.typedIndex.empty()) {
            txtRefractReal(*f).userType(QString::fromStdString(c.typedIndex));
            txtRefractImag(*f).userType("0");
            txtRefractMedium(*f).userType("1");
        }
        if (!c.angle.empty())
            txtAngle(*f).userType(QString::fromStdString(c.angle));
        if (!c.qmin.empty()) {
            cboQmin(*f).userType(QString::fromStdString(c.qmin));
            cboQmax(*f).userType(QString::fromStdString(c.qmax));
        }
        if (c.diameter)
            mnuDiameter(*f).userClick();
        else
            mnuRadius(*f).userClick();
        typeSphereAndRange(c.size, c.lambda, c.xmin, c.xmax, c.step);
        if (c.sun)
            optSun(*f).userClick();
        else
            optPoint(*f).userClick();
        return newPlotRequest();
    }

    // The same choice as a settings value, typed member by member.
    static settings::Settings valueOf(const Choice& c)
    {
        settings::Settings s;
        s.window.graph = c.graph;
        s.window.method = c.method;
        if (c.method != "Mie")
            s.window.rays = c.rays;
        if (!c.typedIndex.empty()) {
            s.window.refractReal = c.typedIndex;
            s.window.refractImag = "0";
            s.window.refractMedium = "1";
        }
        if (!c.angle.empty())
            s.window.angle = c.angle;
        if (!c.qmin.empty()) {
            s.window.qmin = c.qmin;
            s.window.qmax = c.qmax;
        }
        s.window.sizeUnit = c.diameter ? settings::SizeUnit::Diameter : settings::SizeUnit::Radius;
        putSphereAndRange(s, c.size, c.lambda, c.xmin, c.xmax, c.step);
        s.window.lightSource = c.sun ? settings::LightSource::Sun : settings::LightSource::Point;
        // The Watts graph shows the power per square metre: its intensities are over k^2.
        s.window.inverseWavelength = c.watts();
        s.incident.distance = c.distance;
        s.incident.intensity = c.irradiance;
        return s;
    }

    void expectSameRun(const Choice& c, const std::string& what)
    {
        engine::IndexData indexData;
        indexData.sphereTyped = indexData.mediumTyped = !c.typedIndex.empty();
        // What the window shows is the engine's result of that request.
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, indexData);
        if (!run)
            return;
        const engine::RunResult& r = *run;
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; j += 7) {
            ASSERT_EQ(f->IntensityPerp[j], r.angles.perp[j]) << what << " j=" << j;
            ASSERT_EQ(f->IntensityPara[j], r.angles.para[j]) << what << " j=" << j;
            ASSERT_EQ(f->PlotUnpol[j], r.angles.curveUnpol[j]) << what << " j=" << j;
        }
        // (Rayleigh's efficiencies are shown in the expert mode alone.)
        if (r.series.efficiencies && c.method != "Rayleigh") {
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

TEST_F(EngineFront, TheRayAndApproximationMethodsAskForTheRunOfTheirValue)
{
    auto method = [](const char* name, const char* rays, const char* size) {
        Choice c;
        c.method = name;
        c.rays = rays;
        c.size = size;
        c.xmin = "120";
        c.xmax = "180";
        c.step = "0.05";
        return c;
    };
    Choice rayleigh = method("Rayleigh", "0", "0.02");
    rayleigh.typedIndex = "1.5";
    rayleigh.xmin = "0";
    Choice diffraction = method("Diffraction", "0", "20");
    diffraction.xmin = "0";
    diffraction.xmax = "30";
    Choice descartes = method("Descartes", "-3", "50");
    descartes.diameter = true;
    Choice young = method("Young", "2", "200");
    young.graph = "CPDF";
    Choice youngMod = method("Young mod", "-4", "100");
    youngMod.sun = true;
    Choice youngAiry = method("Young + Airy", "2", "500");
    Choice airy = method("Airy", "2", "300");
    airy.typedIndex = "1.333";
    // (A typed index stays typed: those choices come last.)
    for (const auto& [what, c] : {std::pair{"diffraction", diffraction}, {"descartes", descartes}, {"young", young},
                                  {"young mod", youngMod}, {"young + airy", youngAiry}, {"rayleigh", rayleigh},
                                  {"airy", airy}})
        expectSameRun(c, what);
}

TEST_F(EngineFront, TheExpertsApproximationsAskForTheRunOfTheirValue)
{
    for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode
        tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    cboType(*f).addItem("van de Hulst");
    auto method = [](const char* name, const char* size, const char* from, const char* to, const char* step) {
        Choice c;
        c.method = name;
        c.size = size;
        c.xmin = from;
        c.xmax = to;
        c.step = step;
        return c;
    };
    Choice huygens = method("Huygens", "100", "120", "150", "0.1");
    huygens.rays = "2";
    huygens.angle = "2000";
    Choice aperture = method("Aperture", "30", "0", "90", "0.5");
    aperture.angle = "50";
    Choice glory = method("van de Hulst", "50", "150", "180", "0.1");
    glory.qmin = "-0.3";
    glory.qmax = "1";
    Choice surface = method("Surface wave", "100", "120", "180", "0.1");
    surface.rays = "1";
    surface.qmin = "2";
    surface.qmax = "9";
    for (const auto& [what, c] : {std::pair{"huygens", huygens}, {"aperture", aperture}, {"van de hulst", glory},
                                  {"surface wave", surface}})
        expectSameRun(c, what);
}

TEST_F(EngineFront, RandomChoicesAskForTheRunOfTheirValue)
{
    std::mt19937 random(20261216);
    const char* graphs[] = {"Intensity v. scattering angle", "Phase function", "Watts/sq. m. v. scattering angle",
                            "CPDF"};
    for (int i = 0; i < 8; ++i) {
        Choice c;
        c.graph = graphs[random() % 4];
        c.diameter = random() % 2 == 0;
        c.size = typed(std::uniform_real_distribution<double>(0.5, 80)(random), 3);
        c.lambda = typed(std::uniform_real_distribution<double>(0.35, 0.95)(random), 4);
        const TypedRange range = randomAngleRange(random, 170, 5);
        c.xmin = range.xmin;
        c.xmax = range.xmax;
        c.step = range.step;
        // The sun's disc needs steps finer than its radius (the window refuses it otherwise).
        c.sun = random() % 3 == 0 && std::string(c.step) < "0.25";
        if (c.watts())
            c.distance = typed(std::uniform_real_distribution<double>(0.1, 10)(random), 2);
        expectSameRun(c, "random " + std::to_string(i) + ": " + c.graph + " " + c.size + " " + c.lambda + " step " + c.step + (c.sun ? " sun" : ""));
    }
}

} // namespace
