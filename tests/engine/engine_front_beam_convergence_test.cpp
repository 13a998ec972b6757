// The convergence graph of a sphere in a Gaussian beam driven in the real window (the beam dialog
// filled in as the user types it): the request the window hands the engine against `requestOf` of
// the same choices typed into a settings value with no window, the terms the window keeps against
// the engine's, and the window's own beam routine over the same sphere against both, bit for bit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "convergence_terms.h"
#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "platform/keys.h"
#include "scattering/beams/ui/beam_routines.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "support/scratch.h"

namespace beam_convergence_front {

// The convergence graph in a beam as the user sets it up.
struct Terms {
    std::string x0 = "0", y0 = "-4", z0 = "0", w0 = "6";
    std::string radius = "3", n = "1.333", k = "0", medium = "1", lambda = "0.65", angle = "30";
    std::string method = "Mie", rays = "0";
};

class EngineFrontBeamConvergence : public FrontWindow {
protected:
    void SetUp() override
    {
        FrontWindow::SetUp();
        for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode offers the graph
            tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    }

    std::optional<engine::RunRequest> runInTheWindow(const Terms& t)
    {
        std::optional<engine::RunRequest> handed;
        catchRequest(handed);
        choose("Convergence");
        chooseMethod(QString::fromStdString(t.method));
        if (t.method != "Mie")
            cboRays(*f).userType(QString::fromStdString(t.rays));
        dlogGaussianBeam& d = f->dialog<dlogGaussianBeam>();
        // (Chosen again, the beam opens its dialog once more.)
        script().expectDialog("dlogGaussianBeam", [&d, t](QWidget&) {
            d.txtBeamXF.userType(QString::fromStdString(t.x0));
            d.txtBeamYF.userType(QString::fromStdString(t.y0));
            d.txtBeamZF.userType(QString::fromStdString(t.z0));
            d.txtBeamWo.userType(QString::fromStdString(t.w0));
            d.OKButton.userClick();
        });
        mnuGaussian(*f).userClick();
        txtRadius(*f).userType(QString::fromStdString(t.radius));
        txtRefractReal(*f).userType(QString::fromStdString(t.n));
        txtRefractImag(*f).userType(QString::fromStdString(t.k));
        txtRefractMedium(*f).userType(QString::fromStdString(t.medium));
        txtLambda(*f).userType(QString::fromStdString(t.lambda));
        txtXmin(*f).userType("1");
        txtXmax(*f).userType("100");
        cboStep(*f).userType("1");
        txtAngle(*f).userType(QString::fromStdString(t.angle));
        const std::size_t messages = script().shown().size();
        cmdNewPlot(*f).userClick();
        control::setEngineRequestHook({});
        EXPECT_EQ(script().shown().size(), messages) << "a message";
        return handed;
    }

    static settings::Settings valueOf(const Terms& t)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = "Convergence";
        w.method = t.method;
        if (t.method != "Mie")
            w.rays = t.rays;
        w.illumination = kinds::Illumination::Gaussian;
        s.beam = {t.x0, t.y0, t.z0, t.w0, "90", 0};
        w.radius = t.radius;
        w.refractReal = t.n;
        w.refractImag = t.k;
        w.refractMedium = t.medium;
        w.mediumIndex = settings::MediumIndex::Fixed;  // the box as typed
        w.lambda = t.lambda;
        w.xmin = "1";
        w.xmax = "100";
        w.step = "1";
        w.angle = t.angle;
        return s;
    }

    void expectSameTerms(const Terms& t, const std::string& what)
    {
        engine::IndexData data;
        data.sphereTyped = true;
        data.mediumTyped = true;
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(t), valueOf(t), what, data);
        if (!run)
            return;
        ASSERT_TRUE(run->request.light.shaped()) << what;
        const std::vector<double> window = windowKeepsTheTerms(*f, *run, what);
        ASSERT_FALSE(window.empty()) << what;
        EXPECT_EQ(f->AmplitudeS1(0, f->FixedAngleIndex), run->angles.s1[f->FixedAngleIndex].real()) << what;
        // The window's own beam routine over the same sphere, as it ran before the engine took the
        // graph: the same terms, as many.
        const double shown = f->CalcXMax;
        Array2<double> s1, s2;
        double qext = 0, qsca = 0, qback = 0, g = 0;
        std::int32_t nang = f->AngleCount, first = f->FixedAngleIndex, last = f->FixedAngleIndex;
        for (auto* a : {&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol})
            a->redim(1);
        const auto routine = t.method == "Mie" ? MIE_Gaussian : DebyeGaussian;
        routine(*f, f->SizeParameter, f->RelIndexRe, f->RelIndexIm, nang, s1, s2, qext, qsca, qback, g, first, last);
        expectTheSameTerms(*f, window, what);
        EXPECT_EQ(f->CalcXMax, shown) << what;
    }
};

TEST_F(EngineFrontBeamConvergence, MieTermsAreTheEnginesAndTheWindowsOwn)
{
    Terms offAxis;
    offAxis.x0 = "1.5";
    offAxis.y0 = "-2";
    offAxis.w0 = "4";
    offAxis.radius = "2";
    offAxis.n = "1.5";
    offAxis.k = "0.01";
    offAxis.angle = "145";
    Terms inWater;
    inWater.medium = "1.333";
    inWater.n = "1.55";
    inWater.angle = "0";  // the incident beam's own field taken off every partial sum
    for (const auto& [what, t] : {std::pair{"a water drop at 30 degrees", Terms{}}, {"off the axis, absorbing", offAxis},
                                  {"in water, forward", inWater}})
        expectSameTerms(t, what);
    f->surface().save(picturePath("beam_convergence_mie.png"));
}

TEST_F(EngineFrontBeamConvergence, DebyeTermsAreTheEnginesAndTheWindowsOwn)
{
    Terms bow;
    bow.method = "Debye";
    bow.rays = "2";
    Terms firstOrders = bow;
    firstOrders.rays = "-3";
    firstOrders.n = "1.5";
    firstOrders.k = "0.001";
    firstOrders.angle = "145";
    for (const auto& [what, t] : {std::pair{"the first rainbow's order", bow}, {"orders 0 to 3, absorbing", firstOrders}})
        expectSameTerms(t, what);
}

} // namespace beam_convergence_front
