// The impulse response in a Gaussian beam driven in the real window (the Mie series and the Debye
// series' ray orders; the beam dialog and the pulse dialog filled in as the user types them): the
// request New plot hands the engine against `requestOf` of the same choices typed into a settings
// value with no window; the window's time rows against the engine's run of that request, bit for
// bit, on one thread and on eight; the window's own steps (no hook to take the engine's map) giving the same rows and leaving
// the window as the engine's road leaves it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "control/method_caption.h"
#include "control/services.h"
#include "engine/engine.h"
#include "impulse_front_window.h"
#include "mainwindow/controls/cboRays.h"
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
        // Back to the plane wave, so that the methods are chosen without the beam's dialog.
        if (f->values().illumination != kinds::Illumination::PlaneWave)
            mnuPlaneWave(*f).userClick();
        chooseTheImpulseResponse();
        chooseMethod(QString::fromStdString(c.method));
        if (!c.rays.empty())
            cboRays(*f).userType(QString::fromStdString(c.rays));
        chooseTheBeam(c.x0, c.y0, c.z0, c.w0);
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join(", ").toStdString();
        mnuRI_Fixed1(*f).userClick();
        txtRefractReal(*f).userType(QString::fromStdString(c.real));
        txtRefractImag(*f).userType(QString::fromStdString(c.imag));
        txtRadius(*f).userType(QString::fromStdString(c.radius));
        typeRange(c.xmin, c.xmax, c.step);
        return newPlotRequestShowingNoMessage(c.method);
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

} // namespace beam_impulse_front
