// The impulse response of the coated and the inhomogeneous sphere driven in the real window (their
// dialogs filled in as the user types them, the pulse dialog's OK): the request New plot hands the
// engine against `requestOf` of the same choices typed into a settings value with no window; the
// window's time rows against the engine's run of that request, bit for bit, on one thread and on
// eight; the window's own steps (no hook to take the engine's map) giving the same rows and
// leaving the window as the engine's road leaves it; and a Stop keeping no map.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "mainwindow/method_caption.h"
#include "control/services.h"
#include "engine/engine.h"
#include "impulse_front_window.h"
#include "platform/events.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/txtRadius.h"

namespace layered_impulse_front {

// An impulse response of a sphere of layers as the user sets it up: the angles, the radius box
// (the inhomogeneous sphere's), the coated sphere's dialog or the inhomogeneous sphere's (a linear
// profile of a layer count).
struct LayeredImpulse {
    std::string method = "Coated sphere";
    std::string xmin = "150", xmax = "180", step = "1";
    std::string radius = "1";
    std::string core = "0.4", overall = "0.9", coreN = "1.6", coreK = "0.02", coatN = "1.33";
    bool glassCore = false;
    layered::RadiusVariation variation = layered::RadiusVariation::FixedRatio;
    std::string layers = "16";
};

class EngineFrontLayeredImpulse : public ImpulseFrontWindow {
protected:
    void TearDown() override
    {
        control::resetServices();
        ImpulseFrontWindow::TearDown();
    }

    void chooseTheSphere(const LayeredImpulse& c)
    {
        chooseMethod("Mie");  // so that the sphere's dialog comes as it is chosen
        chooseTheImpulseResponse();
        chooseLayeredSphere(c);
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join(", ").toStdString();
    }

    std::optional<engine::RunRequest> runInTheWindow(const LayeredImpulse& c)
    {
        chooseTheSphere(c);
        txtRadius(*f).userType(QString::fromStdString(c.radius));
        typeRange(c.xmin, c.xmax, c.step);
        return newPlotRequestShowingNoMessage(c.method);
    }

    // The same choices typed into a settings value: the pulse dialog's values as it opens, its
    // carrier in the wavelength box.
    static settings::Settings valueOf(const LayeredImpulse& c)
    {
        settings::Settings s;
        putThePulse(s);
        s.window.radius = c.radius;
        putRange(s, c.xmin, c.xmax, c.step);
        putLayeredSphere(s, c);
        return s;
    }

    // What the run leaves beside its map: the last step's wavelength and layers, and the caption.
    struct Left {
        double wavelength, coreIndex, coreIndexImag, shellIndex, medium;
        std::string caption;
        bool operator==(const Left&) const = default;
    };
    Left left() const
    {
        return {f->Wavelength, f->CoreIndex, f->CoreIndexImag, f->ShellIndex, f->RefractMedium,
                nextMethodCaption(*f).toStdString()};
    }

    void expectSameMap(const LayeredImpulse& c, const std::string& what)
    {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, coatedDataOf(c));
        if (!run)
            return;
        const Left byEngine = left();
        expectOnThreadsAndOwnRoad(run->impulse, what, [this, &byEngine, &what] {
            EXPECT_EQ(left(), byEngine) << what << ": the window left otherwise by its own road";
        });
        EXPECT_EQ(byEngine.caption.rfind(c.method, 0), 0u) << what << ": " << byEngine.caption;
    }
};

TEST_F(EngineFrontLayeredImpulse, CoatedSphereAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    expectSameMap({}, "typed layers");
    expectSameMap({.xmin = "0", .xmax = "40", .step = "0.5", .core = "0.3", .overall = "0.5", .coatN = "1.45",
                   .glassCore = true},
                  "a glass core");
}

TEST_F(EngineFrontLayeredImpulse, InhomogeneousSphereAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    expectSameMap({.method = "Inhomogeneous sphere", .radius = "0.8"}, "16 layers");
    expectSameMap({.method = "Inhomogeneous sphere", .xmin = "90", .xmax = "120", .step = "0.25", .radius = "1.5",
                   .layers = "32"},
                  "32 layers");
}

// Stop while the engine sums the samples (at the first events after the request is handed): no
// map is kept, and the next run computes it again.
TEST_F(EngineFrontLayeredImpulse, StopKeepsNoMap)
{
    const LayeredImpulse c;
    chooseTheSphere(c);
    typeRange(c.xmin, c.xmax, c.step);
    expectStopKeepsNoMap();
}

} // namespace layered_impulse_front
