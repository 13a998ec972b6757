// Each geometrical-optics method draws "Intensity v. scattering angle" for the default drop from
// New plot on the started window, for one order, for "Multiple" and with the diffraction; the
// Debye method's comparison with geometrical optics and its surface-wave subtraction take the
// ray sums too.
#include <gtest/gtest.h>

#include <cmath>

#include "mainwindow/main_window_fixture.h"
#include "numeric/sphere_size.h"
#include "platform/keys.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/rays/debye_rays.h"
#include "scattering/rays/diffraction.h"
#include "scattering/rays/geometrical_optics.h"
#include "support/scratch.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"

namespace {

class RaySumPlots : public StartedWindow {
protected:
    void openExpertMode()
    {
        for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), k);
    }
    void openSpecialMenu()
    {
        for (int k : {Qt::Key_K, Qt::Key_W})
            tk::KeyPreview::userKey(f.get(), k, Qt::ShiftModifier);
    }
    void chooseMethod(const char* name)
    {
        const int i = cboType(*f).items().indexOf(name);
        ASSERT_GE(i, 0) << name;
        cboType(*f).userSelect(i);
        ASSERT_EQ(cboType(*f).text(), name);
    }
    void chooseOrders(std::initializer_list<std::int32_t> orders, bool diffraction = false)
    {
        auto& d = f->dialog<dlogP>();
        script().expectDialog("dlogP", [&, orders, diffraction](QWidget&) {
            d.cmdSelectNone.userClick();
            for (std::int32_t p : orders)
                d.chkp[p].userClick();
            if (diffraction && d.chkDiffraction.value() != 1)
                d.chkDiffraction.userClick();
            d.OKButton.userClick();
        });
        // The order box itself says when no order is ticked.
        if (orders.size() == 0)
            script().expectMessage("Error", "No rays selected", tk::Ok);
        if (cboRays(*f).text() == "Multiple")
            cboRays(*f).userType("2");
        cboRays(*f).userSelect(cboRays(*f).items().indexOf("Multiple"));
    }
    // The expert mode's Debye runs ask for the partial waves first.
    void expectPartialWaves()
    {
        script().expectDialog("dlogPartial", [this](QWidget&) { f->dialog<dlogPartial>().OKButton.userClick(); });
    }
    void newPlot()
    {
        cmdNewPlot(*f).userClick();
        EXPECT_FALSE(f->CalculationRunning);
        EXPECT_EQ(f->RunState, kRunNewPlot);
    }
    rays::RaySumSettings settings(rays::RaySum method) const
    {
        rays::RaySumSettings s;
        s.x = f->SizeParameter;
        s.m = {f->RelIndexRe, f->RelIndexIm};
        s.method = method;
        s.nang = f->AngleCount;
        s.radius = radiusForSizeParameter(s.x, f->Wavelength, f->RefractMedium);
        s.wavelength = f->Wavelength;
        return s;
    }
    rays::WindowAmplitudes expected(rays::RaySum method, std::initializer_list<std::int32_t> orders,
                                    bool diffraction = false) const
    {
        const rays::RaySumSettings s = settings(method);
        rays::WindowAmplitudes w = diffraction ? rays::diffractionAmplitudes(s.x, rays::DiffractionVariant::Disc,
                                                                             s.nang, f->FirstCalcIndex,
                                                                             f->LastCalcIndex)
                                               : rays::WindowAmplitudes(s.nang, f->FirstCalcIndex, f->LastCalcIndex);
        for (std::int32_t p : orders)
            rays::addRaySumAngles(s, rays::prepareRaySumOrder(s, p), w, w.first, w.last);
        return w;
    }
    // The amplitudes of S1/S2 (or the partial arrays) over the calculation window against w;
    // the last index of a graph that ends at 180 degrees holds the value of the one before.
    void expectAmplitudes(const Array2<double>& a1, const Array2<double>& a2, const rays::WindowAmplitudes& w,
                          const std::string& what)
    {
        ASSERT_LE(f->FirstCalcIndex, f->LastCalcIndex) << what;
        EXPECT_EQ(txtXmax(*f).text(), "180");
        int wrong = 0;
        for (std::int32_t j = f->FirstCalcIndex; j < f->LastCalcIndex && wrong < 5; ++j) {
            const std::complex<double> s1(a1(0, j), a1(1, j)), s2(a2(0, j), a2(1, j));
            const bool ok = std::abs(s1 - w.S1(j)) <= 1e-12 * std::abs(w.S1(j)) &&
                            std::abs(s2 - w.S2(j)) <= 1e-12 * std::abs(w.S2(j));
            wrong += !ok;
            EXPECT_TRUE(ok) << what << " at index " << j << ": " << s1 << " against " << w.S1(j);
        }
    }
    void expectPlotted(const rays::WindowAmplitudes& w, const std::string& what)
    {
        expectAmplitudes(f->AmplitudeS1, f->AmplitudeS2, w, what);
        // At 150 degrees: rays of orders 0 and 2.
        const auto j = static_cast<std::int32_t>(std::lround(150 / f->XStep)) + 1;
        EXPECT_GT(f->IntensityPerp[j], 0) << what;
        EXPECT_NEAR(f->IntensityPerp[j], std::norm(w.S1(j)) / f->MediumWaveNumberSq,
                    1e-9 * std::norm(w.S1(j)) / f->MediumWaveNumberSq + 1e-300)
            << what;
    }
};

} // namespace

TEST_F(RaySumPlots, EachMethodForOneOrderAndForSeveral)
{
    const struct {
        const char* name;
        rays::RaySum method;
    } methods[] = {{"Descartes", rays::RaySum::Descartes},
                   {"Young", rays::RaySum::Young},
                   {"Young mod", rays::RaySum::YoungMod},
                   {"Young + Airy", rays::RaySum::YoungAiry}};
    for (const auto& m : methods) {
        chooseMethod(m.name);
        cboRays(*f).userType("2");
        newPlot();
        expectPlotted(expected(m.method, {2}), std::string(m.name) + " p = 2");

        chooseOrders({0, 1, 2, 3});
        newPlot();
        expectPlotted(expected(m.method, {0, 1, 2, 3}), std::string(m.name) + " p = 0 .. 3");
        cboRays(*f).userType("2");  // so that the next method does not open the dialog
    }
    EXPECT_TRUE(f->grab().save(picturePath("ray_sums_young_airy.png")));
}

TEST_F(RaySumPlots, YoungModWithTheDiffraction)
{
    openExpertMode();
    chooseMethod("Young mod");
    chooseOrders({1, 2}, true);
    newPlot();
    expectPlotted(expected(rays::RaySum::YoungMod, {1, 2}, true), "Young mod with diffraction");
    // Only the diffraction, of a clear drop: Qext = 4/x^2 x^2/2.
    mnuRI_Fixed1(*f).userClick();
    txtRefractReal(*f).userType("1.333");
    txtRefractImag(*f).userType("0");
    chooseOrders({}, true);
    newPlot();
    expectPlotted(expected(rays::RaySum::YoungMod, {}, true), "diffraction alone");
    EXPECT_NEAR(f->Qext, 2, 1e-14);
    EXPECT_EQ(f->Qsca, f->Qext);
}

TEST_F(RaySumPlots, DebyeAgainstGeometricalOptics)
{
    // The hidden comparison: the Young-mod sum less the Debye orders.
    openExpertMode();
    chooseMethod("Debye");
    cboRays(*f).userType("1");
    mnuGODebye(*f).userClick();
    ASSERT_TRUE(mnuGODebye(*f).checked());
    expectPartialWaves();
    newPlot();
    expectAmplitudes(f->PartialS1, f->PartialS2, expected(rays::RaySum::YoungMod, {1}), "GO-Debye reference");
    const std::int32_t j = (f->FirstCalcIndex + f->LastCalcIndex) / 2;
    EXPECT_NE(f->AmplitudeS1(0, j), 0);
    EXPECT_EQ(f->CalcMethod, kinds::Method::Debye);
}

TEST_F(RaySumPlots, SurfaceWaveSubtraction)
{
    // The Debye orders less their rays (the toggle of the item belongs to the surface waves;
    // the tick is what the series reads).
    openExpertMode();
    openSpecialMenu();
    chooseMethod("Debye");
    cboRays(*f).userType("1");
    mnuSWsub(*f).setChecked(true);
    expectPartialWaves();
    newPlot();
    rays::DebyeRaySettings s;
    s.x = f->SizeParameter;
    s.m = {f->RelIndexRe, f->RelIndexIm};
    s.nang = f->AngleCount;
    rays::WindowAmplitudes rays(s.nang, f->FirstCalcIndex, f->LastCalcIndex);
    rays::addDebyeRayAngles(s, 1, rays::debyeRayTable(s.m.real(), 1), rays, rays.first, rays.last);
    expectAmplitudes(f->PartialS1, f->PartialS2, rays, "subtracted rays");
    EXPECT_EQ(f->CalcMethod, kinds::Method::Debye);
}

TEST_F(RaySumPlots, YoungModUnderAGaussianBeam)
{
    // A beam on the axis, 20 um wide, on the drop of 10 um: each ray weighted by the profile at
    // its impact parameter, the angles from the x axis.
    chooseMethod("Young mod");
    cboRays(*f).userType("2");
    script().expectDialog("dlogGaussianBeam", [this](QWidget&) {
        auto& d = f->dialog<dlogGaussianBeam>();
        d.txtBeamYF.userType("0");
        d.txtBeamWo.userType("20");
        d.OKButton.userClick();
    });
    mnuGaussian(*f).userClick();
    ASSERT_TRUE(mnuGaussian(*f).checked());
    newPlot();
    rays::RaySumSettings s = settings(rays::RaySum::YoungMod);
    s.beam = true;
    s.profile = rays::BeamProfile::Gaussian;
    s.beamHalfWidth = 20 / s.radius;
    rays::WindowAmplitudes w = rays::WindowAmplitudes::unclipped(f->FirstCalcIndex, f->LastCalcIndex);
    rays::addRaySumAngles(s, rays::prepareRaySumOrder(s, 2), w, w.first, w.last);
    expectPlotted(w, "Gaussian beam");
    EXPECT_TRUE(f->grab().save(picturePath("ray_sums_gaussian_beam.png")));
}
