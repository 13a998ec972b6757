// Each approximation method draws "Intensity v. scattering angle" for the default drop from New
// plot on the started window, with the amplitudes of its kernel; the input checks refuse what
// the methods cannot compute before a run.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <cmath>
#include <functional>

#include "mainwindow/main_window_fixture.h"
#include "numeric/sphere_size.h"
#include "platform/keys.h"
#include "scattering/rays/airy_theory.h"
#include "scattering/rays/aperture.h"
#include "scattering/rays/diffraction.h"
#include "scattering/rays/glory.h"
#include "scattering/rays/huygens.h"
#include "scattering/rays/rayleigh.h"
#include "support/scratch.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

// Drives the started window as a user would: open the menu a method needs, choose the method, set
// its inputs, press New plot. The amplitudes the window then holds are compared with a direct call
// of the matching kernel, fed from the window's own size parameter, index and angle count. Refused
// inputs take another path: the expected message is scripted first, then the button is clicked
// directly, since newPlot expects a run to have taken place.
class ApproximationPlots : public StartedWindow {
protected:
    void typeKeys(std::initializer_list<int> keys, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        for (int k : keys)
            tk::KeyPreview::userKey(f.get(), k, m);
    }
    void openExpertMode() { typeKeys({Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T}); }
    void openSpecialMenu() { typeKeys({Qt::Key_K, Qt::Key_W}, Qt::ShiftModifier); }
    // Looks the method up by its displayed name, so a missing entry fails here with that name. A
    // failed ASSERT leaves only this helper; the calling test carries on.
    void chooseMethod(const char* name)
    {
        const int i = cboType(*f).items().indexOf(name);
        ASSERT_GE(i, 0) << name;
        cboType(*f).userSelect(i);
        ASSERT_EQ(cboType(*f).text(), name);
    }
    void newPlot()
    {
        cmdNewPlot(*f).userClick();
        // The flag must already be down when the click returns, so the tests can read results
        // straight away without waiting.
        EXPECT_FALSE(f->CalculationRunning);
        EXPECT_EQ(f->RunState, kRunNewPlot);
    }
    // The window's amplitudes over its calculation window against the kernel's.
    void expectAmplitudes(const rays::WindowAmplitudes& w, const char* what)
    {
        // An empty window would skip the loop and compare nothing, so it counts as a failure.
        ASSERT_LE(f->FirstCalcIndex, f->LastCalcIndex) << what;
        int wrong = 0;
        // Stops after five mismatches, so that one wrong input does not print a failure for every
        // angle.
        for (std::int32_t j = f->FirstCalcIndex; j <= f->LastCalcIndex && wrong < 5; ++j) {
            // The first subscript picks the part: 0 is real, 1 is imaginary.
            const std::complex<double> s1(f->AmplitudeS1(0, j), f->AmplitudeS1(1, j));
            const std::complex<double> s2(f->AmplitudeS2(0, j), f->AmplitudeS2(1, j));
            // Equality is exact, so a caller must pass the kernel the very same values the window
            // used; even a last-digit difference in an argument can fail here.
            const bool ok = s1 == w.S1(j) && s2 == w.S2(j);
            wrong += !ok;
            EXPECT_TRUE(ok) << what << " at index " << j;
        }
        // The curve drawn is |S1|^2 over the wave number squared.
        const std::int32_t j = (f->FirstPointIndex + f->LastPointIndex) / 2;
        EXPECT_NEAR(f->IntensityPerp[j], std::norm(w.S1(j)) / f->MediumWaveNumberSq,
                    1e-12 * std::norm(w.S1(j)) / f->MediumWaveNumberSq + 1e-300)
            << what;
    }
    void picture(const char* name)
    {
        EXPECT_TRUE(f->grab().save(picturePath(QString("approximations_") + name + ".png"))) << name;
    }
    // Index of 180 degrees: 91 angles from 0 to 90 degrees give 181 in all.
    std::int32_t lastIndex() const { return 2 * f->AngleCount - 1; }
};

} // namespace

TEST_F(ApproximationPlots, RayleighDiffractionAndAiry)
{
    // A clear drop of the index of water at 0.65 um: Rayleigh scattering and Airy theory take
    // no absorption.
    mnuRI_Fixed1(*f).userClick();
    txtRefractReal(*f).userType("1.331");
    txtRefractImag(*f).userType("0");
    chooseMethod("Rayleigh");
    // Scripted before the run because the warning appears during the click; answering Ok lets the
    // calculation go on.
    script().expectMessage("Warning . . .", "Rayleigh approximation is valid only when r << wavelength", tk::Ok);
    newPlot();
    // The kernel covers the whole range here, while only the window's calculated indices are
    // compared; both use the same absolute indices.
    expectAmplitudes(rays::rayleighAmplitudes(f->SizeParameter, f->RelIndexRe, f->AngleCount, 1, lastIndex()),
                     "Rayleigh");

    chooseMethod("Diffraction");
    newPlot();
    expectAmplitudes(rays::diffractionAmplitudes(f->SizeParameter, rays::DiffractionVariant::Disc, f->AngleCount, 1,
                                                 lastIndex()),
                     "Diffraction");
    // Twice the geometric cross-section, the well-known extinction limit of a large sphere.
    EXPECT_EQ(f->Qext, 2);
    EXPECT_EQ(f->windowTitle(), QString::fromStdString("Diffraction:  " + f->SphereMaterial + " in " + f->MediumName));

    chooseMethod("Airy");
    // Choosing the method fills in order 2, the primary bow, which the kernel call below repeats
    // as its p.
    EXPECT_EQ(cboRays(*f).text(), "2");
    newPlot();
    rays::WindowAmplitudes airy(f->AngleCount, f->FirstCalcIndex, f->LastCalcIndex);
    // The radius is worked back from the size parameter, wavelength and medium index instead of
    // being read from the window.
    const double radius = radiusForSizeParameter(f->SizeParameter, f->Wavelength, f->RefractMedium);
    // The result is dereferenced unchecked: a rainbow of order 2 needs 1 < m < 2, which the typed
    // index of 1.331 meets.
    rays::addAiryOrder(*rays::airyRainbow(f->RelIndexRe, 2, radius, f->Wavelength), f->SizeParameter, airy);
    expectAmplitudes(airy, "Airy");
    picture("airy");
}

TEST_F(ApproximationPlots, ExpertMethods)
{
    openExpertMode();
    chooseMethod("Diffraction new");
    newPlot();
    expectAmplitudes(rays::diffractionAmplitudes(f->SizeParameter, rays::DiffractionVariant::PartialWaves,
                                                 f->AngleCount, f->FirstCalcIndex, f->LastCalcIndex),
                     "Diffraction new");

    // Huygens and the aperture take a drop of 100 um, 1000 rays or strips and the primary bow's
    // angles.
    chooseMethod("Huygens");
    EXPECT_EQ(txtAngle(*f).text(), "1000");
    newPlot();
    EXPECT_EQ(f->windowTitle(),
              QString::fromStdString("Ray tracing: Huygens (p = 2)  " + f->SphereMaterial + " in " + f->MediumName));
    // Pins the drop the method brings with it, since the kernel call below sees the size only
    // through the size parameter.
    EXPECT_NEAR(f->Radius, 100, 1e-12);
    rays::WindowAmplitudes huygens(f->AngleCount, f->FirstCalcIndex, f->LastCalcIndex);
    // Order 2 and 1000 rays must match the title and the ray count checked above, or the exact
    // comparison fails.
    rays::addHuygensOrder(rays::huygensWavefront(rays::traceHuygensRays(f->SizeParameter, f->RelIndexRe, 2, 1000)),
                          f->SizeParameter, huygens);
    expectAmplitudes(huygens, "Huygens");
    // The window's wavefront array ends at the number of rays, so its bound follows the typed
    // count.
    EXPECT_EQ(f->WavefrontX.upper(), 1000);
    picture("huygens");

    // The aperture sum covers 0 to 90 degrees: its own range lies there, about the forward peak;
    // a range beyond 90 degrees is refused before the run.
    chooseMethod("Aperture");
    EXPECT_EQ(txtXmin(*f).text(), "0");
    EXPECT_EQ(txtXmax(*f).text(), "2");
    EXPECT_EQ(cboStep(*f).text(), "0.01");
    // The upper limit is raised before the lower one, so the range goes 0 to 2, 0 to 150, 120 to
    // 150 and is never reversed. Going back, the lower limit moves first for the same reason.
    txtXmax(*f).userType("150");
    txtXmin(*f).userType("120");
    script().expectMessage("Input error", "The aperture sum covers the scattering angles from 0 to 90 degrees", tk::Ok);
    cmdNewPlot(*f).userClick();
    txtXmin(*f).userType("0");
    txtXmax(*f).userType("90");
    // At 0.1 degree the quarter circle takes 900 steps, against 9000 at the method's own 0.01.
    cboStep(*f).userType("0.1");
    newPlot();
    expectAmplitudes(rays::apertureAmplitudes(f->SizeParameter, 1000, f->AngleCount, f->FirstCalcIndex,
                                              f->LastCalcIndex),
                     "Aperture");
}

TEST_F(ApproximationPlots, VanDeHulstGlory)
{
    openSpecialMenu();
    chooseMethod("van de Hulst");
    EXPECT_EQ(cboQmin(*f).text(), "-0.3");
    EXPECT_EQ(cboQmax(*f).text(), "1");
    newPlot();
    // The coefficients are floats: -0.3f is not the double -0.3, and the exact comparison would
    // notice the difference.
    expectAmplitudes(rays::gloryAmplitudes(f->SizeParameter, -0.3f, 1.0f, f->AngleCount, f->FirstCalcIndex,
                                           f->LastCalcIndex),
                     "van de Hulst");
}

TEST_F(ApproximationPlots, InputsTheMethodsCannotTake)
{
    // Both menus are opened because the methods below come from both: Huygens and the aperture
    // from expert mode, van de Hulst from the special menu.
    openExpertMode();
    openSpecialMenu();
    // A sample of the curve from before the refused runs; it must still be there, bit for bit, at
    // the end.
    const double kept = f->IntensityPerp[1];
    chooseMethod("Huygens");
    // One case for each way to fail: below the range, not whole, not a number, above the limit of
    // 1000000.
    for (const char* rays : {"0", "0.4", "abc", "2000000"}) {
        txtAngle(*f).userType(rays);
        script().expectMessage("Input error", "The number of rays must be a whole number from 1 to 1000000", tk::Ok);
        cmdNewPlot(*f).userClick();
    }
    chooseMethod("Aperture");
    // The same text box holds the strip count for this method, and the message changes its wording
    // accordingly.
    txtAngle(*f).userType("0");
    script().expectMessage("Input error", "The number of strips must be a whole number from 1 to 1000000", tk::Ok);
    cmdNewPlot(*f).userClick();

    chooseMethod("van de Hulst");
    // Starts with a valid number, so reading only the leading digits would let it through; the
    // whole text has to be numeric.
    cboQmin(*f).userType("-0.3x");
    script().expectMessage("Input error", "The two van de Hulst coefficients must be numbers", tk::Ok);
    cmdNewPlot(*f).userClick();

    // Airy theory: no primary rainbow in a sphere of index 2 or more.
    mnuRI_Fixed1(*f).userClick();
    txtRefractImag(*f).userType("0");
    // Just above p = 2, so the upper bound of 1 < m < p is the one that fails.
    txtRefractReal(*f).userType("2.1");
    chooseMethod("Airy");
    script().expectMessage("Input error",
                           "No rainbow of order p = 2 for the relative refractive index 2.1: Airy theory needs 1 < m < p",
                           tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->IntensityPerp[1], kept);  // nothing was computed
}
