// The impulse response by the ray and approximation methods and by the Debye series' ray orders
// driven in the real window (the method and its ray orders chosen, the index typed or water's, the
// pulse dialog's OK; the Debye series also compared with the Mie series or with geometrical optics, or
// less its rays): the request New plot hands the engine against `requestOf` of the same choices
// typed into a settings value with no window; the window's time rows against the engine's run of
// that request, bit for bit, on one thread and on eight; the window's own steps (no hook to take the
// engine's map) giving the same rows and leaving the window as the engine's road leaves it; and a
// Stop keeping no map.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mainwindow/method_caption.h"
#include "control/services.h"
#include "engine/engine.h"
#include "impulse_front_window.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "platform/keys.h"

namespace ray_impulse_front {

// An impulse response by a ray or approximation method as the user sets it up.
struct RayImpulse {
    std::string method;
    std::string rays = "2";  // typed into the ray-order box where it shows
    std::string radius = "5";
    std::string xmin = "130", xmax = "150", step = "0.5";
    bool water = false;      // the sphere water by the formula (its dispersion over the band), else 1.33 typed
    std::string angle = "";  // typed into the angle box where it shows (the aperture's points)
    bool expert = true;      // the expert mode on (off: the Debye series asks for no partial waves)
    // The Debye series compared with the Mie series ("Mie - Debye") or with geometrical optics
    // ("GO-Debye"), or less its rays ("Surface wave subtraction"), as the menus hold them.
    bool mieDebye = false, goDebye = false, lessRays = false;
    std::string what() const
    {
        return method + (mieDebye ? " - Mie" : "") + (goDebye ? " - GO" : "") + (lessRays ? " less its rays" : "") +
               " " + rays;
    }
};

class EngineFrontRayImpulse : public ImpulseFrontWindow {
protected:
    void TearDown() override
    {
        control::resetServices();
        ImpulseFrontWindow::TearDown();
    }

    void typeTheRun(const RayImpulse& c)
    {
        if (c.expert && !mnuHidden(*f).enabled())  // the expert mode offers Diffraction new and Aperture
            for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
                tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
        chooseTheImpulseResponse();
        // (Ticked before the method is chosen, which writes the method line they name.)
        mnuMieDebye(*f).setChecked(c.mieDebye);
        mnuGODebye(*f).setChecked(c.goDebye);
        mnuSWsub(*f).setChecked(c.lessRays);
        chooseMethod(QString::fromStdString(c.method));
        if (cboRays(*f).visible())
            cboRays(*f).userType(QString::fromStdString(c.rays));
        if (c.water) {
            mnuRI_Water1(*f).userClick();
        } else {
            mnuRI_Fixed1(*f).userClick();
            txtRefractReal(*f).userType("1.33");
            txtRefractImag(*f).userType("0");
        }
        txtRadius(*f).userType(QString::fromStdString(c.radius));
        typeRange(c.xmin, c.xmax, c.step);
        if (!c.angle.empty())
            txtAngle(*f).userType(QString::fromStdString(c.angle));
    }

    // The same choices typed into a settings value.
    static settings::Settings valueOf(const RayImpulse& c)
    {
        settings::Settings s;
        putThePulse(s);
        settings::WindowValues& w = s.window;
        w.method = c.method;
        if (kinds::rowOf(kinds::methodOfName(c.method)->method).rayOrders)
            w.rays = c.rays;
        w.radius = c.radius;
        if (!c.water) {
            w.sphereIndex = settings::SphereIndex::Fixed;
            w.refractReal = "1.33";
            w.refractImag = "0";
        }
        if (!c.angle.empty())
            w.angle = c.angle;
        w.mieDebye = c.mieDebye;
        w.goDebye = c.goDebye;
        w.surfaceWaveSubtraction = c.lessRays;
        putRange(s, c.xmin, c.xmax, c.step);
        return s;
    }

    // What the run leaves beside its map: the last step's drop, the captions and the amplitudes of
    // the last step's column at the window's first computed angle.
    struct Left {
        double wavelength, real, imag, medium, sizeParameter, s1Re, s2Im;
        std::string caption, title;
        bool operator==(const Left&) const = default;
    };
    Left left() const
    {
        const std::int32_t j = f->FirstCalcIndex;
        return {f->Wavelength,          f->RefractReal,           f->RefractImag,
                f->RefractMedium,       f->SizeParameter,         f->AmplitudeS1(0, j),
                f->AmplitudeS2(1, j),   nextMethodCaption(*f).toStdString(), nextTitleCaption(*f).toStdString()};
    }

    void expectSameMap(const RayImpulse& c)
    {
        const std::string what = c.what();
        typeTheRun(c);
        engine::IndexData typed;
        typed.sphereTyped = !c.water;
        const std::optional<engine::RunResult> run =
            sameRequestRun(newPlotRequestShowingNoMessage(what), valueOf(c), what, typed);
        if (!run)
            return;
        const Left byEngine = left();
        expectOnThreadsAndOwnRoad(run->impulse, what, [this, &byEngine, &what] {
            EXPECT_EQ(left(), byEngine) << what << ": the window left otherwise by its own road";
        });
        // The information frame names the method: its caption's title, or its list entry; compared,
        // the comparison (not the reference's series, whose routine runs last).
        if (c.lessRays)
            return;
        const std::string_view title = kinds::rowOf(kinds::methodOfName(c.method)->method).title;
        // (Both ticked compare with geometrical optics.)
        const std::string named = c.goDebye    ? "Debye series - GO ("
                                  : c.mieDebye ? "Mie - Debye series ("
                                  : title.empty() ? c.method
                                                  : std::string(title);
        EXPECT_EQ(byEngine.caption.rfind(named, 0), 0u) << what << ": " << byEngine.caption;
    }
};

TEST_F(EngineFrontRayImpulse, EveryMethodAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    const RayImpulse cases[] = {
        {.method = "Descartes", .water = true},
        {.method = "Rayleigh", .radius = "0.02"},
        {.method = "Diffraction", .radius = "3", .xmin = "0", .xmax = "20", .step = "0.25"},
        {.method = "Airy"},
        {.method = "Young", .xmin = "120", .xmax = "145", .step = "0.2"},
        {.method = "Young mod", .rays = "-3"},
        {.method = "Young + Airy"},
        {.method = "Surface wave", .rays = "2"},
        {.method = "Aperture", .radius = "20", .xmin = "0", .xmax = "2", .step = "0.05", .angle = "200"},
        // (Last: the window keeps the variant of diffraction it chose for the methods after it.)
        {.method = "Diffraction new", .radius = "3", .xmin = "0", .xmax = "20", .step = "0.25"},
    };
    for (const RayImpulse& c : cases)
        expectSameMap(c);
}

// The Debye series' ray orders: a range of orders of water's drop (its dispersion over the band),
// and a single order of a larger drop of the typed index.
TEST_F(EngineFrontRayImpulse, TheDebyeSeriesOrdersAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    const RayImpulse cases[] = {
        {.method = "Debye", .rays = "-2", .water = true, .expert = false},
        {.method = "Debye", .rays = "1", .radius = "10", .xmin = "20", .xmax = "40", .step = "0.25", .expert = false},
    };
    for (const RayImpulse& c : cases)
        expectSameMap(c);
}

// The Debye series compared with the Mie series or with geometrical optics, and less its rays: the
// window's map (each step's reference less the orders, or the orders less their rays) and the last
// step it leaves are the engine's.
TEST_F(EngineFrontRayImpulse, TheDebyeSeriesComparedOrLessItsRaysKeepsTheWindowsBits)
{
    const RayImpulse cases[] = {
        {.method = "Debye", .rays = "-2", .water = true, .expert = false, .mieDebye = true},
        {.method = "Debye", .rays = "2", .radius = "10", .xmin = "130", .xmax = "150", .step = "0.25",
         .water = true, .expert = false, .lessRays = true},
        {.method = "Debye", .rays = "2", .radius = "10", .xmin = "130", .xmax = "150", .step = "0.25",
         .expert = false, .goDebye = true},
        {.method = "Debye", .rays = "-2", .xmin = "0", .xmax = "180", .step = "1", .expert = false,
         .lessRays = true},
        // Both ticked (as a value set apart from the menus may hold them): geometrical optics, its
        // caption too.
        {.method = "Debye", .rays = "2", .radius = "10", .xmin = "130", .xmax = "150", .step = "0.25",
         .expert = false, .mieDebye = true, .goDebye = true},
    };
    for (const RayImpulse& c : cases)
        expectSameMap(c);
}

TEST_F(EngineFrontRayImpulse, StopKeepsNoMap)
{
    typeTheRun({.method = "Young mod"});
    expectStopKeepsNoMap();
}

TEST_F(EngineFrontRayImpulse, StopOfTheDebyeSeriesKeepsNoMap)
{
    typeTheRun({.method = "Debye", .rays = "-2", .expert = false});
    expectStopKeepsNoMap();
}

TEST_F(EngineFrontRayImpulse, StopOfTheComparedDebyeSeriesKeepsNoMap)
{
    typeTheRun({.method = "Debye", .rays = "-2", .expert = false, .goDebye = true});
    expectStopKeepsNoMap();
}

TEST_F(EngineFrontRayImpulse, StopWithBothComparisonsTickedKeepsNoMap)
{
    typeTheRun({.method = "Debye", .rays = "-2", .expert = false, .mieDebye = true, .goDebye = true});
    expectStopKeepsNoMap();
}

TEST_F(EngineFrontRayImpulse, StopOfTheDebyeSeriesLessItsRaysKeepsNoMap)
{
    typeTheRun({.method = "Debye", .rays = "-2", .expert = false, .lessRays = true});
    expectStopKeepsNoMap();
}

} // namespace ray_impulse_front
