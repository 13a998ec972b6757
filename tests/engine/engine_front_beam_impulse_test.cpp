// The impulse response in a Gaussian beam driven in the real window (the Mie series and the Debye
// series' ray orders; the beam dialog and the pulse dialog filled in as the user types them): the
// request New plot hands the engine against `requestOf` of the same choices typed into a settings
// value with no window; the window's time rows against the engine's run of that request, bit for
// bit, on one thread and on eight; the window's own steps (no hook to take the engine's map) giving the same rows and leaving
// the window as the engine's road leaves it (under the Debye series' central beam from 0 degrees;
// elsewhere its own steps laid the rays at other angles); the beam's convergence maps refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mainwindow/method_caption.h"
#include "control/services.h"
#include "engine/engine.h"
#include "impulse_front_window.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"

namespace beam_impulse_front {

// An impulse response in a beam as the user sets it up.
struct BeamImpulse {
    std::string method = "Mie", rays;
    std::string xmin = "0", xmax = "40", step = "1";
    std::string radius = "1.5", real = "1.33", imag = "0.001";
    std::string x0 = "0", y0 = "-1", z0 = "0", w0 = "4";
    bool central = false;  // the Debye series' central beam ticked
    bool termsMap = false, anglesMap = false;  // the beam's convergence maps "L v M", "Angle v M"
};

class EngineFrontBeamImpulse : public ImpulseFrontWindow {
protected:
    void TearDown() override
    {
        control::resetServices();
        ImpulseFrontWindow::TearDown();
    }

    std::optional<engine::RunRequest> runInTheWindow(const BeamImpulse& c)
    {
        typeInTheWindow(c);
        return newPlotRequestShowingNoMessage(c.method);
    }

    void typeInTheWindow(const BeamImpulse& c)
    {
        // Back to the plane wave, so that the methods are chosen without the beam's dialog.
        if (f->values().illumination != kinds::Illumination::PlaneWave)
            mnuPlaneWave(*f).userClick();
        chooseTheImpulseResponse();
        chooseMethod(QString::fromStdString(c.method));
        if (!c.rays.empty())
            cboRays(*f).userType(QString::fromStdString(c.rays));
        chooseTheBeam(c.x0, c.y0, c.z0, c.w0);
        if (mnuCentralBeam(*f).checked() != c.central)
            mnuCentralBeam(*f).click();
        for (const auto& [ticked, item] : {std::pair{c.termsMap, &mnuMieGConv(*f)}, {c.anglesMap, &mnuMieGConv2(*f)}})
            if (item->checked() != ticked)
                item->click();
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join(", ").toStdString();
        mnuRI_Fixed1(*f).userClick();
        txtRefractReal(*f).userType(QString::fromStdString(c.real));
        txtRefractImag(*f).userType(QString::fromStdString(c.imag));
        txtRadius(*f).userType(QString::fromStdString(c.radius));
        typeRange(c.xmin, c.xmax, c.step);
    }

    // The same choices typed into a settings value: the pulse dialog's values as it opens, its
    // carrier in the wavelength box.
    static settings::Settings valueOf(const BeamImpulse& c)
    {
        settings::Settings s;
        putThePulse(s);
        settings::WindowValues& w = s.window;
        w.method = c.method;
        if (!c.rays.empty())
            w.rays = c.rays;
        w.radius = c.radius;
        w.sphereIndex = settings::SphereIndex::Fixed;
        w.refractReal = c.real;
        w.refractImag = c.imag;
        w.illumination = kinds::Illumination::Gaussian;
        s.beam = {c.x0, c.y0, c.z0, c.w0, "90", 0};
        w.centralBeam = c.central;
        w.gaussianConvergenceLM = c.termsMap;
        w.gaussianConvergenceAngle = c.anglesMap;
        putRange(s, c.xmin, c.xmax, c.step);
        return s;
    }

    // What the run leaves beside its map: the last step's wavelength, size and amplitudes, and the
    // caption.
    struct Left {
        double wavelength, size, s1, s2;
        std::string caption;
        bool operator==(const Left&) const = default;
    };
    Left left() const
    {
        const std::int32_t j = f->LastCalcIndex;
        return {f->Wavelength, f->SizeParameter, f->AmplitudeS1(0, j), f->AmplitudeS2(1, j),
                nextMethodCaption(*f).toStdString()};
    }

    void expectSameMap(const BeamImpulse& c, const std::string& what)
    {
        engine::IndexData typed;
        typed.sphereTyped = true;
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, typed);
        if (!run)
            return;
        EXPECT_TRUE(run->request.light.shaped()) << what;
        const Left byEngine = left();
        expectOnThreadsAndOwnRoad(run->impulse, what, [this, &byEngine, &what] {
            EXPECT_EQ(left(), byEngine) << what << ": the window left otherwise by its own road";
        });
    }
};

TEST_F(EngineFrontBeamImpulse, TheMieSeriesInABeamAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    expectSameMap({}, "Mie, a beam off the axis");
    expectSameMap({.xmin = "120", .xmax = "170", .step = "0.5", .radius = "2", .imag = "0", .y0 = "0", .w0 = "6"},
                  "Mie, backward angles on the axis");
}

TEST_F(EngineFrontBeamImpulse, TheDebyeOrdersInABeamAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    expectSameMap({.method = "Debye", .rays = "-2", .xmin = "100", .xmax = "160", .imag = "0"},
                  "Debye orders 0 to 2");
}

// Under the Debye series' central beam each sample's rays are added where its beam's sums are, on
// the rows' grid from 0 degrees. From 0 degrees the window's own steps laid them there too and
// leave the same rows (as the Mie series' steps, which add no rays, do at any angle); about the
// rainbow they laid them along the axis from its least angle beside the beam's sums from 0 degrees
// (each row took another angle's rays), which the engine's rows no longer follow.
TEST_F(EngineFrontBeamImpulse, UnderTheCentralBeamTheRaysAreAddedAtTheRowsOwnAngles)
{
    expectSameMap({.method = "Debye", .rays = "-2", .xmin = "0", .xmax = "40", .imag = "0", .central = true},
                  "Debye orders 0 to 2 under the central beam from 0 degrees");
    // (The Mie series' sums in the beam take no rays, the central beam ticked or not.)
    expectSameMap({.xmin = "120", .xmax = "160", .central = true}, "Mie, the central beam ticked");
    const BeamImpulse rainbow{.method = "Debye", .rays = "-2", .xmin = "120", .xmax = "160", .imag = "0",
                              .central = true};
    const std::string what = "Debye orders 0 to 2 under the central beam about the rainbow";
    engine::IndexData typed;
    typed.sphereTyped = true;
    const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(rainbow), valueOf(rainbow), what, typed);
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->request.light.beam.central);
    expectTheMap(run->impulse, what);
    auto& hooks = control::services().impulseMapHooks;
    const auto take = hooks.takeEngineMap;
    hooks.takeEngineMap = {};
    EXPECT_FALSE(newPlotRequest()) << what << ": the window's own road handed the engine its run";
    hooks.takeEngineMap = take;
    EXPECT_GT(samplesThatDiffer(run->impulse, what).value_or(0), 0u) << what << ": the own steps' rays where the engine's are";
}

// Either of the beam's convergence maps ticked for the impulse response is refused at New plot in
// the engine's words, nothing handed to it and the response on show kept (the window's own steps
// once drew each sample's records over the response's rows, "L v M" summing its one angle alone).
TEST_F(EngineFrontBeamImpulse, TheBeamsConvergenceMapsAreRefused)
{
    const BeamImpulse shown{.xmin = "100", .xmax = "160", .step = "10"};
    for (const char* method : {"Mie", "Debye"})
        for (const bool terms : {false, true}) {
            BeamImpulse c = shown;
            c.method = method;
            c.rays = std::string(method) == "Debye" ? "-2" : "";
            c.termsMap = terms;
            c.anglesMap = !terms;
            const std::string what = c.method + (terms ? ", L v M" : ", Angle v M");
            engine::IndexData typed;
            typed.sphereTyped = true;
            const engine::RequestOf asked = engine::requestOf(valueOf(c), typed);
            ASSERT_TRUE(asked.request) << what;
            const engine::RunResult refused = engine::run(*asked.request);
            ASSERT_EQ(refused.outcome, engine::Outcome::Refused) << what;
            // (The response on show computed again after the ticks, which release the maps' arrays.)
            typeInTheWindow(c);
            runInTheWindow(shown);
            ASSERT_EQ(f->ImpulseState, 2) << what;
            const std::int32_t rows = f->LeeComp1Perp.upper1(), times = f->LeeComp1Perp.upper2();
            typeInTheWindow(c);
            script().expectMessage(QString::fromStdString(refused.title), QString::fromStdString(refused.reason),
                                   tk::Ok);
            auto& hooks = control::services().impulseMapHooks;
            const auto take = hooks.takeEngineMap;
            hooks.takeEngineMap = {};
            EXPECT_FALSE(newPlotRequest()) << what << ": handed to the engine";
            hooks.takeEngineMap = take;
            EXPECT_TRUE(script().pending().isEmpty()) << what << ": no refusal";
            EXPECT_EQ(f->LeeComp1Perp.upper1(), rows) << what << ": the response's rows";
            EXPECT_EQ(f->LeeComp1Perp.upper2(), times) << what << ": the response's times";
        }
}

} // namespace beam_impulse_front
