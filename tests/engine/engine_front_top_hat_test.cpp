// Young mod's ray sums under a top-hat (and a Gaussian) beam driven in the real window: the request
// the window hands the engine against `requestOf` of the same choices typed into a settings value
// with no window, the window's amplitudes and curves against the engine's result, and the window's
// own ray sums over the same sphere against both, bit for bit.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/rays/ui/ray_sum_routines.h"

namespace top_hat_front {

struct Hat {
    kinds::Illumination light = kinds::Illumination::TopHat;
    std::string y0 = "0", w0 = "10", rays = "-2";
    std::string radius = "20", lambda = "0.65", xmin = "0", xmax = "180", step = "0.25";
    bool central = false;  // the central beam: the rays lit evenly, each with its conjugate
    int diffraction = 0;   // the ray-order dialog's diffraction term
};

class EngineFrontTopHat : public FrontWindow {
protected:
    std::optional<engine::RunRequest> runInTheWindow(const Hat& h)
    {
        choose("Intensity v. scattering angle");
        chooseMethod("Young mod");
        cboRays(*f).userType(QString::fromStdString(h.rays));
        script().expectDialog("dlogGaussianBeam", [this, h](QWidget&) {
            dlogGaussianBeam& d = f->dialog<dlogGaussianBeam>();
            d.txtBeamYF.userType(QString::fromStdString(h.y0));
            d.txtBeamWo.userType(QString::fromStdString(h.w0));
            d.OKButton.userClick();
        });
        if (h.light == kinds::Illumination::TopHat)
            mnuTopHat(*f).userClick();
        else
            mnuGaussian(*f).userClick();
        if (mnuCentralBeam(*f).checked() != h.central)
            mnuCentralBeam(*f).click();
        f->dialog<dlogP>().chkDiffraction.setValue(h.diffraction);
        typeSphereAndRange(h.radius, h.lambda, h.xmin, h.xmax, h.step);
        return newPlotRequest();
    }

    // The same choices as a settings value, typed member by member (the dialog's other boxes as
    // Young mod leaves them: on the axis, 90 degrees).
    static settings::Settings valueOf(const Hat& h)
    {
        settings::Settings s;
        s.window.graph = "Intensity v. scattering angle";
        s.window.method = "Young mod";
        s.window.rays = h.rays;
        s.window.illumination = h.light;
        s.window.centralBeam = h.central;
        s.rayOrders.diffraction = h.diffraction;
        s.beam = {"0", h.y0, "0", h.w0, "90", 0};
        putSphereAndRange(s, h.radius, h.lambda, h.xmin, h.xmax, h.step);
        return s;
    }

    void expectSameRun(const Hat& h, const std::string& what)
    {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(h), valueOf(h), what);
        if (!run)
            return;
        expectWindowHoldsTheAngles(*run, what);
        // The window's own ray sums over the same sphere, as they ran before the engine took them.
        Array2<double> s1, s2;
        double qext = 0, qsca = 0, qback = 0, g = 0;
        std::int32_t nang = f->AngleCount;
        GO(*f, f->SizeParameter, nang, s1, s2, qext, qsca, qback, g, f->FirstCalcIndex, f->LastCalcIndex);
        expectSameAmplitudes(s1, s2, *run, what);
    }
};

TEST_F(EngineFrontTopHat, YoungModUnderABeamAsksForTheRunOfItsValue)
{
    Hat centred;
    Hat offAxis;
    offAxis.y0 = "-6";
    offAxis.w0 = "4";
    offAxis.rays = "2";
    offAxis.xmin = "120";
    offAxis.xmax = "150";
    offAxis.step = "0.05";
    Hat gaussian = offAxis;
    gaussian.light = kinds::Illumination::Gaussian;
    gaussian.y0 = "5";
    gaussian.w0 = "12";
    for (const auto& [what, h] : {std::pair{"a centred top hat", centred}, {"a top hat off the axis, the rainbow", offAxis},
                                  {"a Gaussian beam", gaussian}})
        expectSameRun(h, what);
}

// The diffraction term at the rays' angles along the graph's axis from its least angle, and the
// central beam's rays lit evenly with their conjugates: the window hands the engine the run of its
// value, holds the engine's amplitudes, and its own ray sums (arrays that held nothing before) are
// the same bits.
TEST_F(EngineFrontTopHat, YoungModsDiffractionTermAndCentralBeamAskForTheRunOfTheirValue)
{
    const Hat term{.y0 = "-6", .w0 = "8", .rays = "-2", .xmin = "20", .xmax = "170", .step = "0.1", .diffraction = 1};
    Hat central = term;
    central.light = kinds::Illumination::Gaussian;
    central.diffraction = 0;
    central.central = true;
    Hat both = central;
    both.diffraction = 1;
    for (const auto& [what, h] : {std::pair{"the diffraction term, top hat", term}, {"the central beam", central},
                                  {"the central beam with the diffraction term", both}})
        expectSameRun(h, what);
}

// Young mod's overplot under a top hat after a New plot from 20 degrees was stopped: the engine's
// run over the axes of the graph on show (0 to 60 degrees), which the stopped run left on show,
// though the boxes hold 20 to 60; laid out from 0 degrees.
TEST_F(EngineFrontTopHat, YoungModsOverplotIsTheEnginesRunOfTheRangeHeld)
{
    Hat graph;
    graph.xmax = "60";
    graph.y0 = "-6";
    graph.w0 = "8";
    ASSERT_TRUE(runInTheWindow(graph));
    const std::optional<engine::RunRequest> handed = overplotAfterAStoppedRunFrom("20");
    const std::optional<engine::RunResult> run = sameRequestRun(handed, valueOf(graph), "Young mod's overplot");
    ASSERT_TRUE(run);
    EXPECT_EQ(f->CalcXMin, 0);
    // 0 to 60 degrees a quarter of a degree apart.
    ASSERT_EQ(run->angles.lastComputed, 241);
    expectWindowHoldsTheAngles(*run, "Young mod's overplot", 5);
}

} // namespace top_hat_front
