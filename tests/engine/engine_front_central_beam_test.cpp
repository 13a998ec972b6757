// The central beam driven in the real window: the Debye series under a Gaussian beam with its
// rays, and the surface waves added to Young mod's ray sums. The request the window hands the
// engine against `requestOf` of the same choices typed into a settings value with no window, the
// window's amplitudes against the engine's result, and the window's own routines over the same
// sphere against both, bit for bit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "platform/keys.h"
#include "scattering/beams/ui/beam_routines.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "support/scratch.h"

namespace central_beam_front {

// A sphere under the central beam as the user sets it up: the Debye series in a Gaussian beam, or
// the surface waves in a plane wave.
struct Central {
    std::string method = "Debye", rays = "0";
    std::string y0 = "-3", w0 = "20";
    bool multiple = false;
    std::string n = "1.333", k = "0";
    std::string radius = "5", lambda = "0.65", xmin = "0", xmax = "180", step = "0.5";
    int diffraction = 0;  // the ray-order dialog's diffraction term (kept ticked from another method)
    std::string before;   // a method chosen (and left) first, as "Diffraction new"
    bool beam() const { return method == "Debye"; }
};

class EngineFrontCentralBeam : public FrontWindow {
protected:
    std::optional<engine::RunRequest> runInTheWindow(const Central& c)
    {
        choose("Intensity v. scattering angle");
        if (!c.beam())
            mnuPlaneWave(*f).userClick();  // (which clears the central beam's tick)
        if (!c.before.empty()) {
            for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode offers it
                tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
            chooseMethod(QString::fromStdString(c.before));
        }
        chooseMethod(QString::fromStdString(c.method));
        cboRays(*f).userType(QString::fromStdString(c.rays));
        if (c.beam()) {
            script().expectDialog("dlogGaussianBeam", [this, c](QWidget&) {
                dlogGaussianBeam& d = f->dialog<dlogGaussianBeam>();
                d.txtBeamXF.userType("0");
                d.txtBeamYF.userType(QString::fromStdString(c.y0));
                d.txtBeamZF.userType("0");
                d.txtBeamWo.userType(QString::fromStdString(c.w0));
                d.OKButton.userClick();
            });
            mnuGaussian(*f).userClick();
            if (mnuMultBeams(*f).checked() != c.multiple)
                mnuMultBeams(*f).click();
        }
        if (!mnuCentralBeam(*f).checked())
            mnuCentralBeam(*f).click();
        f->dialog<dlogP>().chkDiffraction.setValue(c.diffraction);
        txtRadius(*f).userType(QString::fromStdString(c.radius));
        txtRefractReal(*f).userType(QString::fromStdString(c.n));
        txtRefractImag(*f).userType(QString::fromStdString(c.k));
        txtLambda(*f).userType(QString::fromStdString(c.lambda));
        typeRange(c.xmin, c.xmax, c.step);
        // (The expert's Debye runs ask for the partial waves first: the whole series.)
        if (!c.before.empty() && c.method == "Debye")
            script().expectDialog("dlogPartial", [this](QWidget&) { f->dialog<dlogPartial>().OKButton.userClick(); });
        return newPlotRequest();
    }

    // The same choices as a settings value, typed member by member.
    static settings::Settings valueOf(const Central& c)
    {
        settings::Settings s;
        s.window.graph = "Intensity v. scattering angle";
        s.window.method = c.method;
        s.window.rays = c.rays;
        if (c.beam()) {
            s.window.illumination = kinds::Illumination::Gaussian;
            s.beam = {"0", c.y0, "0", c.w0, "90", 0};
            s.window.multipleBeams = c.multiple;
        }
        s.window.centralBeam = true;
        s.rayOrders.diffraction = c.diffraction;
        if (c.before == "Diffraction new")
            s.window.diffractionVariant = 1;
        s.window.radius = c.radius;
        s.window.refractReal = c.n;
        s.window.refractImag = c.k;
        s.window.lambda = c.lambda;
        putRange(s, c.xmin, c.xmax, c.step);
        return s;
    }

    std::vector<double> steps() const
    {
        return {f->BeamX0, f->BeamY0, f->BeamW0, static_cast<double>(f->AngleCountFull), f->AngleStep,
                static_cast<double>(f->LastPointIndex)};
    }

    void expectSameRun(const Central& c, const std::string& what)
    {
        SCOPED_TRACE(what);
        engine::IndexData data;
        data.sphereTyped = true;
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, data);
        if (!run)
            return;
        const engine::RunResult& r = *run;
        expectWindowHoldsTheAngles(r, what);
        // What the window's steps of the rays leave: the beam's values, the grid's counts.
        const std::vector<double> held = steps();
        // The window's own routine over the same sphere, its rays added by the window's own sums.
        Array2<double> s1, s2;
        double qext = 0, qsca = 0, qback = 0, g = 0;
        std::int32_t nang = f->AngleCount, first = f->FirstCalcIndex, last = f->LastCalcIndex;
        if (c.beam()) {
            DebyeGaussian(*f, f->SizeParameter, f->RelIndexRe, f->RelIndexIm, nang, s1, s2, qext, qsca, qback, g, first,
                          last);
        } else {
            const double windowQext = f->Qext;
            SurfaceWave(*f, f->SizeParameter, f->Radius, f->Wavelength, f->RelIndexRe, f->RelIndexIm, nang, s1, s2, qext,
                        qsca, qback, g, first, last);
            ASSERT_TRUE(r.series.efficiencies) << what;
            EXPECT_EQ(windowQext, r.efficiencies.qext) << what;
            EXPECT_EQ(qext, r.efficiencies.qext) << what;
        }
        expectSameAmplitudes(s1, s2, r, what);
        EXPECT_EQ(held, steps()) << what;
        // Every index the rays reach (under a beam the x axis' points) holds the engine's sums.
        const auto top = static_cast<std::int32_t>(r.angles.s1.size()) - 1;
        std::int32_t compared = 0;
        for (std::int32_t j = 1; j <= std::min({top, s1.upper2(), f->AmplitudeS1.upper2()}); ++j, ++compared) {
            ASSERT_EQ(s1(0, j), r.angles.s1[j].real()) << what << " j=" << j;
            ASSERT_EQ(s2(1, j), r.angles.s2[j].imag()) << what << " j=" << j;
            ASSERT_EQ(f->AmplitudeS1(1, j), r.angles.s1[j].imag()) << what << " j=" << j;
        }
        EXPECT_GE(compared, r.angles.lastComputed) << what;
    }
};

// The Debye series' reflection and its first orders under the central beam, one beam and the
// multiple beams; the surface waves of two chord crossings under it, over the whole range and the
// glory's.
TEST_F(EngineFrontCentralBeam, TheCentralBeamAsksForTheRunOfItsValue)
{
    Central reflection;
    Central orders = reflection;
    orders.rays = "-2";
    orders.multiple = true;
    orders.xmin = "20";
    orders.xmax = "160";
    orders.step = "0.25";
    Central waves;
    waves.method = "Surface wave";
    waves.rays = "2";
    waves.radius = "20";
    Central glory = waves;
    glory.xmin = "150";
    glory.step = "0.1";
    for (const auto& [what, c] : {std::pair{"Debye's reflection", reflection}, {"Debye's orders 0 to 2, two beams", orders},
                                  {"surface waves", waves}, {"surface waves near the glory", glory}})
        expectSameRun(c, what);
}

// Debye's orders 0 and 1 with the diffraction term, one beam from 0 degrees and two from 20, the
// method chosen after `before`.
std::vector<std::pair<std::string, Central>> diffractionCases(const std::string& before)
{
    Central orders;
    orders.before = before;
    orders.rays = "-1";
    orders.diffraction = 1;
    Central narrow = orders;
    narrow.multiple = true;
    narrow.xmin = "20";
    narrow.xmax = "160";
    const std::string after = before.empty() ? "" : " after " + before;
    return {{"Debye's orders 0 and 1 with diffraction" + after, orders},
            {"two beams with diffraction, 20 to 160 degrees" + after, narrow}};
}

// The Debye series' central beam with the diffraction term ticked: the window hands the engine the
// run of its value, and the window's own routine (which adds the term onto the beam's sums, as the
// engine does) gives the same bits, from 0 degrees and from 20.
TEST_F(EngineFrontCentralBeam, TheCentralBeamsDiffractionTermAsksForTheRunOfItsValue)
{
    for (const auto& [what, c] : diffractionCases("")) {
        expectSameRun(c, what);
        if (c.multiple)
            f->surface().save(picturePath("central_beam_diffraction.png"));
    }
}

// After "Diffraction new" the Debye series' central beam adds the partial waves' diffraction term:
// the settings value holds the diffraction chosen last, the window hands the engine its run, and
// the window's own routine (its term that of the diffraction chosen last) gives the same bits.
TEST_F(EngineFrontCentralBeam, TheCentralBeamAfterDiffractionNewAsksForTheRunOfItsValue)
{
    for (const auto& [what, c] : diffractionCases("Diffraction new")) {
        expectSameRun(c, what);
        EXPECT_EQ(f->values().diffractionVariant, 1) << what;
        EXPECT_EQ(f->CalcVariant, 1) << what;
    }
    // "Diffraction" chosen afterwards is the diffraction chosen last again.
    const auto cases = diffractionCases("Diffraction");
    const auto& [what, disc] = cases.front();
    expectSameRun(disc, what);
    EXPECT_EQ(f->values().diffractionVariant, 0);
}

} // namespace central_beam_front
