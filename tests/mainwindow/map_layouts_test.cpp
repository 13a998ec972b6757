// The layouts of the maps: each map's defaults and the boxes it shows, the conditions under
// which defaults are written (different for the particle maps), the order of the angle maps'
// steps, the logarithmic-steps item afterwards, the two-angle contour graph and the image size.
#include <gtest/gtest.h>

#include "control/dlogTwoAngle.h"
#include "graph/dlogIncident.h"
#include "mainwindow/selection_fixture.h"
#include "refractive/relative_index.h"

namespace {

const QString kRadiusCaption = "Radius (" + QString(QChar(0xB5)) + "m):";

class MapLayouts : public SelectionTest {
protected:
    void expectSecondParameter(const char* fixed, const char* minimum, const char* maximum, const char* steps,
                               const char* what)
    {
        if (fixed) {
            EXPECT_EQ(window->txtF9_fixed.text(), fixed) << what;
        }
        EXPECT_EQ(window->txtF9_min.text(), minimum) << what;
        EXPECT_EQ(window->txtF9_max.text(), maximum) << what;
        EXPECT_EQ(window->txtF9_step.text(), steps) << what;
    }
    void expectRange(const char* minimum, const char* maximum, const char* step, const char* what)
    {
        EXPECT_EQ(window->txtXmin.text(), minimum) << what;
        EXPECT_EQ(window->txtXmax.text(), maximum) << what;
        EXPECT_EQ(window->cboStep.text(), step) << what;
    }
    // What every map ends with.
    void expectMapEnding(const char* what)
    {
        Form1& f = *window;
        EXPECT_FALSE(f.cboPol.visible()) << what;
        EXPECT_TRUE(f.cboLee.visible()) << what;
        EXPECT_EQ(f.cboLee.text(), "Normalised") << what;
        EXPECT_FALSE(f.cboLee.enabled()) << what;
        EXPECT_TRUE(f.cboBright.visible()) << what;
        EXPECT_FALSE(f.chkComponents.visible()) << what;
        EXPECT_FALSE(f.lblLogo.visible()) << what;
        EXPECT_TRUE(f.mnuRadius.checked()) << what;
        EXPECT_FALSE(f.mnuDiameter.checked()) << what;
        EXPECT_FALSE(f.mnuRadiusDiameter.visible()) << what;
        EXPECT_TRUE(f.mnuFalseColours.checked() && f.mnuFalseColours.visible()) << what;
        EXPECT_TRUE(called("PlotLineColour")) << what;
        EXPECT_TRUE(called("mnuLarge_Click")) << what;
        EXPECT_TRUE(f.optMono.value()) << what;
        EXPECT_FALSE(f.Frame1.visible()) << what;
        EXPECT_EQ(f.cboWave.text(), "1") << what;
        EXPECT_FALSE(f.cboWave.enabled()) << what;
    }
};

TEST_F(MapLayouts, AngleMapsWriteTheirDefaults)
{
    Form1& f = *window;
    const struct {
        const char* graph;
        const char* frame;
        const char *minimum, *maximum;
        const char *xMin, *xMax;
        bool fixedShown, radiusBox, lambdaBox, sphereBoxes, mediumBox;
    } maps[] = {
        {"Map: angle v. RI of sphere", "Refractive index sphere", "1.1", "1.5", "178", "180", true, true, true, false,
         true},
        {"Map: angle v. RI of medium", "Refractive index medium", "1.1", "1.5", "178", "180", false, true, true, true,
         false},
        {"Map: angle v. imaginary RI", "Refractive index sphere", "0.001", "0.01", "137", "145", true, true, true,
         false, true},
        {"Map: angle v. radius", "Radius", "5", "20", "137", "145", false, false, true, true, true},
        {"Map: angle v. wavelength", "Wavelength (nm)", "400", "700", "137", "145", false, true, false, false, false},
    };
    for (const auto& m : maps) {
        calls.clear();
        chooseGraph(m.graph);
        EXPECT_EQ(f.Frame9.caption(), m.frame) << m.graph;
        EXPECT_TRUE(f.Frame9.visible()) << m.graph;
        expectSecondParameter(nullptr, m.minimum, m.maximum, "4", m.graph);
        expectRange(m.xMin, m.xMax, "0.05", m.graph);
        EXPECT_EQ(f.txtF9_fixed.visible(), m.fixedShown) << m.graph;
        EXPECT_EQ(f.txtAngle.visible(), m.radiusBox) << m.graph;
        if (m.radiusBox) {
            EXPECT_EQ(f.Label19.caption(), kRadiusCaption) << m.graph;
            EXPECT_EQ(f.txtAngle.text(), "10") << m.graph;
        }
        EXPECT_EQ(f.txtLambda.visible(), m.lambdaBox) << m.graph;
        EXPECT_EQ(f.txtRefractReal.visible(), m.sphereBoxes) << m.graph;
        EXPECT_EQ(f.txtRefractMedium.visible(), m.mediumBox) << m.graph;
        EXPECT_EQ(f.Frame2.caption(), "Angle scale") << m.graph;
        EXPECT_EQ(f.Label5.caption(), "Angular resolution") << m.graph;
        EXPECT_TRUE(f.Frame5.visible()) << m.graph;
        EXPECT_TRUE(f.mnuXStepLog.visible() && f.mnuXStepLog.enabled()) << m.graph;
        expectMapEnding(m.graph);
    }
    // The sphere's own index at 0.65 um is the fixed real part of the imaginary-index map,
    // written as the index boxes write it.
    chooseGraph("Map: angle v. imaginary RI");
    EXPECT_TRUE(called("txtLambda_change"));
    EXPECT_EQ(f.txtLambda.text(), "0.65");
    EXPECT_EQ(f.txtF9_fixed.text().toStdString(), refractive::index_box_text(f.RefractReal));
    EXPECT_EQ(f.Label30.caption(), "Real part");
    EXPECT_EQ(f.Label32.caption(), "Imaginary part");
    chooseGraph("Map: angle v. wavelength");
    EXPECT_TRUE(f.mnuSpectrum.visible());
}

TEST_F(MapLayouts, SphereOrMediumIndexMapChoosesItsSources)
{
    Form1& f = *window;
    calls.clear();
    chooseGraph("Map: angle v. RI of sphere");
    EXPECT_TRUE(called("mnuRI_Fixed1_Click"));
    EXPECT_TRUE(called("mnuRI_Fixed2_Click"));
    EXPECT_EQ(f.lblSphere.caption(), "Sphere: Variable refractive index");
    EXPECT_EQ(f.Label30.caption(), "Imaginary part");
    EXPECT_EQ(f.txtF9_fixed.text(), "0");
    calls.clear();
    chooseGraph("Map: angle v. RI of medium");
    EXPECT_TRUE(called("waterByFormula"));
    EXPECT_TRUE(called("mnuRI_Fixed2_Click"));
    EXPECT_FALSE(called("mnuRI_Fixed1_Click"));
    EXPECT_EQ(f.lblRI_Medium.caption(), "Medium: Variable refractive index");
    EXPECT_FALSE(f.Label30.visible());
}

TEST_F(MapLayouts, KeptParametersStayButForTheRadiusMap)
{
    Form1& f = *window;
    chooseGraph("Map: angle v. radius");
    f.mnuKeepParameters.setChecked(true);
    f.txtF9_min.setText("2");
    f.txtF9_max.setText("3");
    f.txtF9_step.setText("7");
    f.txtXmin.setText("130");
    f.txtAngle.setText("4");
    chooseGraph("Map: angle v. imaginary RI");
    expectSecondParameter(nullptr, "2", "3", "7", "kept");
    EXPECT_EQ(f.txtXmin.text(), "130");
    EXPECT_EQ(f.txtAngle.text(), "4");
    // The sphere-index map writes its drop radius all the same.
    chooseGraph("Map: angle v. RI of sphere");
    EXPECT_EQ(f.txtAngle.text(), "10");
    expectSecondParameter(nullptr, "2", "3", "7", "kept");
    // The radius map always starts from 5 to 20 um in 4 steps, with one wavelength.
    f.cboWave.setText("RGB");
    chooseGraph("Map: angle v. radius");
    expectSecondParameter(nullptr, "5", "20", "4", "radius map");
    EXPECT_EQ(f.cboWave.text(), "1");
    EXPECT_EQ(f.txtXmin.text(), "130");
    // While a file is read, no defaults either.
    f.mnuKeepParameters.setChecked(false);
    f.LoadingFile = 1;
    chooseGraph("Map: angle v. wavelength");
    expectSecondParameter(nullptr, "5", "20", "4", "file");
    EXPECT_EQ(f.cboLee.text(), "Absolute");
}

TEST_F(MapLayouts, ParticleMapsSkipDefaultsOnlyWhenAFileIsReadAndParametersAreKept)
{
    Form1& f = *window;
    chooseGraph("Map: Q v. RI & size x");
    expectSecondParameter("0", "1.1", "1.5", "4", "26");
    expectRange("1", "100", "10", "26");
    EXPECT_EQ(f.Frame2.caption(), "Size parameter x");
    EXPECT_EQ(f.Label5.caption(), "No. of steps");
    EXPECT_EQ(f.Label2.caption(), "Maximum value");
    EXPECT_EQ(f.Label30.caption(), "Imaginary part");
    EXPECT_EQ(f.Label32.caption(), "Real part");
    EXPECT_FALSE(f.txtLambda.visible());
    EXPECT_FALSE(f.txtAngle.visible());
    EXPECT_TRUE(f.txtRefractMedium.visible());
    EXPECT_FALSE(f.Frame5.visible());
    EXPECT_FALSE(f.Frame8.visible());
    EXPECT_EQ(f.Frame8.caption(), "Horizontal scale");
    EXPECT_FALSE(f.mnuMapNormalise.checked());
    EXPECT_EQ(f.cboType.text(), "Mie");
    expectMapEnding("26");
    // Step C afterwards: the item is hidden but stays enabled.
    EXPECT_FALSE(f.mnuXStepLog.visible());
    EXPECT_TRUE(f.mnuXStepLog.enabled());

    for (const auto& [loading, kept, written] : {std::tuple{1, false, true}, {0, true, true}, {1, true, false}}) {
        f.txtF9_min.setText("9");
        f.LoadingFile = static_cast<std::int16_t>(loading);
        f.mnuKeepParameters.setChecked(kept);
        chooseGraph("Map: Q v. Imag RI & size x");
        EXPECT_EQ(f.txtF9_min.text(), written ? "0" : "9") << loading << kept;
        if (written) {
            expectSecondParameter("1.3333", "0", "0.5", "5", "27");
        }
    }
}

TEST_F(MapLayouts, IndexVersusSizeMapShowsItsAngleAndScale)
{
    Form1& f = *window;
    // An earlier map's caption does not stay: the box holds the scattering angle.
    chooseGraph("Map: angle v. RI of sphere");
    chooseGraph("Map: RI v. size x");
    EXPECT_EQ(f.txtAngle.text(), "170");
    EXPECT_TRUE(f.txtAngle.visible());
    EXPECT_EQ(f.Label19.caption(), "Scattering angle");
    EXPECT_TRUE(f.Frame8.visible());
    EXPECT_EQ(f.Frame8.caption(), "Vertical scale");
}

TEST_F(MapLayouts, FixedSizeMaps)
{
    Form1& f = *window;
    f.mnuXStepLog.setChecked(true);
    calls.clear();
    script().expectMessage("Logarithmic steps", tk::Ok);
    chooseGraph("Map: Q v. Real RI & Imag RI");
    expectSecondParameter("100", "1.1", "1.5", "4", "28");
    expectRange("0.0001", "1", "4", "28");
    EXPECT_EQ(f.Frame9.caption(), "Particle");
    EXPECT_EQ(f.Label30.caption(), "Size parameter x");
    EXPECT_EQ(f.Label32.caption(), "Refractive index (real)");
    EXPECT_EQ(f.Frame2.caption(), "Refractive index (imag)");
    EXPECT_TRUE(f.txtLambda.visible());
    EXPECT_TRUE(called("txtLambda_change"));
    EXPECT_FALSE(f.txtAngle.visible());
    EXPECT_FALSE(f.mnuXStepLog.visible());
    EXPECT_FALSE(f.mnuXStepLog.checked());
    expectMapEnding("28");
    chooseGraph("Map: real RI v. imag RI");
    EXPECT_TRUE(f.txtAngle.visible());
    EXPECT_TRUE(f.cboType.enabled());
    // Kept parameters: nothing written.
    f.mnuKeepParameters.setChecked(true);
    f.txtF9_fixed.setText("50");
    chooseGraph("Map: Q v. Real RI & Imag RI");
    EXPECT_EQ(f.txtF9_fixed.text(), "50");
}

TEST_F(MapLayouts, ContourGraphTakesTheParticleLayoutButKeepsItsCaptions)
{
    Form1& f = *window;
    openExpertMode();
    chooseGraph("Map: Q v. Real RI & Imag RI");
    script().expectDialog("dlogIncident", [&](QWidget&) { f.dialog<dlogIncident>().OKButton.userClick(); });
    script().expectDialog("dlogTwoAngle", [&](QWidget&) { f.dialog<dlogTwoAngle>().OKButton.userClick(); });
    chooseGraph("Contour 2-angle");
    // The map steps leave both captions as a fresh choice has them, whatever map came before
    // (the second-parameter frame's own closing step has named the lower box before them).
    EXPECT_EQ(f.Label30.caption(), "Imaginary part");
    EXPECT_EQ(f.Label32.caption(), "Imaginary part");
    expectSecondParameter("1.3333", "0", "0.5", "5", "contour");
    EXPECT_EQ(f.cboType.text(), "Mie");
    EXPECT_FALSE(f.mnuXStepLog.visible());
}

TEST_F(MapLayouts, ImageSizeByTheScreenWidth)
{
    Form1& f = *window;
    f.ScreenWidthPx = 1025;
    calls.clear();
    chooseGraph("Map: angle v. radius");
    EXPECT_TRUE(called("mnuVLarge_Click"));
    EXPECT_FALSE(called("mnuLarge_Click"));
    f.ScreenWidthPx = 1024;
    calls.clear();
    chooseGraph("Map: Q v. RI & size x");
    EXPECT_TRUE(called("mnuLarge_Click"));
}

} // namespace
