// The layouts of the maps: each map's defaults and the boxes it shows, the conditions under
// which defaults are written (different for the particle maps), the order of the angle maps'
// steps, the logarithmic-steps item afterwards, the two-angle contour graph and the image size.
#include <gtest/gtest.h>

#include "mainwindow/dlogTwoAngle.h"
#include "graph/dlogIncident.h"
#include "mainwindow/selection_fixture.h"
#include "refractive/relative_index.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/xscale_controls.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboLee.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuFalseColours.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_fixed.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

// Picks the map entries from the graph list and checks what each layout writes, shows and hides,
// and which handlers it calls. The angle maps run an angle range against a second parameter, while
// the particle maps run a size or an index instead; the second parameter sits in the txtF9 boxes
// and the other range in txtXmin, txtXmax and cboStep. Helpers check these two groups and the
// closing state the maps share. Tests type odd values or choose another map first, since what a
// choice leaves alone shows only against an earlier state.
const QString kRadiusCaption = "Radius (" + QString(QChar(0xB5)) + "m):";

class MapLayouts : public SelectionTest {
protected:
    // A null fixed skips the fixed box, for maps that have none or whose fixed value is not the
    // point of the check. The last argument is a number of steps, not a step width.
    void expectSecondParameter(const char* fixed, const char* minimum, const char* maximum, const char* steps,
                               const char* what)
    {
        if (fixed) {
            EXPECT_EQ(txtF9_fixed(*window).text(), fixed) << what;
        }
        EXPECT_EQ(txtF9_min(*window).text(), minimum) << what;
        EXPECT_EQ(txtF9_max(*window).text(), maximum) << what;
        EXPECT_EQ(txtF9_step(*window).text(), steps) << what;
    }
    // The step text means different things: in the angle maps it is the resolution, such as
    // "0.05", and in the particle maps a count, such as "10".
    void expectRange(const char* minimum, const char* maximum, const char* step, const char* what)
    {
        EXPECT_EQ(txtXmin(*window).text(), minimum) << what;
        EXPECT_EQ(txtXmax(*window).text(), maximum) << what;
        EXPECT_EQ(cboStep(*window).text(), step) << what;
    }
    // What every map ends with.
    void expectMapEnding(const char* what)
    {
        // Two of the checks read the record of calls, so a test that has already chosen a map
        // clears it before the choice. The check for mnuLarge_Click also needs a screen no wider
        // than 1024 pixels.
        Form1& f = *window;
        EXPECT_FALSE(cboPol(f).visible()) << what;
        EXPECT_TRUE(cboLee(f).visible()) << what;
        EXPECT_EQ(cboLee(f).text(), "Normalised") << what;
        EXPECT_FALSE(cboLee(f).enabled()) << what;
        EXPECT_TRUE(cboBright(f).visible()) << what;
        EXPECT_FALSE(chkComponents(f).visible()) << what;
        EXPECT_FALSE(lblLogo(f).visible()) << what;
        EXPECT_TRUE(mnuRadius(f).checked()) << what;
        EXPECT_FALSE(mnuDiameter(f).checked()) << what;
        EXPECT_FALSE(mnuRadiusDiameter(f).visible()) << what;
        EXPECT_TRUE(mnuFalseColours(f).checked() && mnuFalseColours(f).visible()) << what;
        EXPECT_TRUE(called("PlotLineColour")) << what;
        EXPECT_TRUE(called("mnuLarge_Click")) << what;
        EXPECT_TRUE(optMono(f).value()) << what;
        EXPECT_FALSE(Frame1(f).visible()) << what;
        // A map is held to a single wavelength and the box is locked, unlike the Lee diagrams,
        // which start with 3 and leave it open.
        EXPECT_EQ(cboWave(f).text(), "1") << what;
        EXPECT_FALSE(cboWave(f).enabled()) << what;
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
        // The flags follow one idea: the box of the varied quantity is hidden, as its range is in
        // the second-parameter frame. The radius map has no radius box, the wavelength map no
        // wavelength box and the medium map no medium box. In the imaginary-index map both sphere
        // boxes go, and the fixed real part moves to txtF9_fixed.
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
        // Cleared in each pass, so that the calls of the map before cannot satisfy
        // expectMapEnding.
        calls.clear();
        chooseGraph(m.graph);
        EXPECT_EQ(Frame9(f).caption(), m.frame) << m.graph;
        EXPECT_TRUE(Frame9(f).visible()) << m.graph;
        // The fixed values differ from map to map and are checked by themselves, so null is passed
        // here.
        expectSecondParameter(nullptr, m.minimum, m.maximum, "4", m.graph);
        expectRange(m.xMin, m.xMax, "0.05", m.graph);
        EXPECT_EQ(txtF9_fixed(f).visible(), m.fixedShown) << m.graph;
        EXPECT_EQ(txtAngle(f).visible(), m.radiusBox) << m.graph;
        // Caption and value count only where the box is shown; there it holds the drop radius, 10
        // um.
        if (m.radiusBox) {
            EXPECT_EQ(Label19(f).caption(), kRadiusCaption) << m.graph;
            EXPECT_EQ(txtAngle(f).text(), "10") << m.graph;
        }
        EXPECT_EQ(txtLambda(f).visible(), m.lambdaBox) << m.graph;
        EXPECT_EQ(txtRefractReal(f).visible(), m.sphereBoxes) << m.graph;
        EXPECT_EQ(txtRefractMedium(f).visible(), m.mediumBox) << m.graph;
        EXPECT_EQ(Frame2(f).caption(), "Angle scale") << m.graph;
        EXPECT_EQ(Label5(f).caption(), "Angular resolution") << m.graph;
        EXPECT_TRUE(Frame5(f).visible()) << m.graph;
        EXPECT_TRUE(mnuXStepLog(f).visible() && mnuXStepLog(f).enabled()) << m.graph;
        expectMapEnding(m.graph);
    }
    // The sphere's own index at 0.65 um is the fixed real part of the imaginary-index map,
    // written as the index boxes write it.
    chooseGraph("Map: angle v. imaginary RI");
    EXPECT_TRUE(called("txtLambda_change"));
    EXPECT_EQ(txtLambda(f).text(), "0.65");
    // The expected text is made from the window's own RefractReal by the same formatter, so the
    // check follows the computed index and its rounding instead of a literal.
    EXPECT_EQ(txtF9_fixed(f).text().toStdString(), refractive::index_box_text(f.RefractReal));
    EXPECT_EQ(Label30(f).caption(), "Real part");
    EXPECT_EQ(Label32(f).caption(), "Imaginary part");
    chooseGraph("Map: angle v. wavelength");
    EXPECT_TRUE(mnuSpectrum(f).visible());
}

TEST_F(MapLayouts, SphereOrMediumIndexMapChoosesItsSources)
{
    Form1& f = *window;
    calls.clear();
    chooseGraph("Map: angle v. RI of sphere");
    EXPECT_TRUE(called("mnuRI_Fixed1_Click"));
    EXPECT_TRUE(called("mnuRI_Fixed2_Click"));
    EXPECT_EQ(lblSphere(f).caption(), "Sphere: Variable refractive index");
    EXPECT_EQ(Label30(f).caption(), "Imaginary part");
    // The map varies the real part, so the fixed box holds the imaginary part, 0 for a sphere that
    // does not absorb.
    EXPECT_EQ(txtF9_fixed(f).text(), "0");
    // Without this the first map's mnuRI_Fixed1_Click would still be in the record and the
    // EXPECT_FALSE below would fail.
    calls.clear();
    chooseGraph("Map: angle v. RI of medium");
    EXPECT_TRUE(called("waterByFormula"));
    EXPECT_TRUE(called("mnuRI_Fixed2_Click"));
    EXPECT_FALSE(called("mnuRI_Fixed1_Click"));
    EXPECT_EQ(lblRI_Medium(f).caption(), "Medium: Variable refractive index");
    // This map has no fixed part to enter, so the label of the fixed box goes as well.
    EXPECT_FALSE(Label30(f).visible());
}

TEST_F(MapLayouts, KeptParametersStayButForTheRadiusMap)
{
    Form1& f = *window;
    chooseGraph("Map: angle v. radius");
    mnuKeepParameters(f).setChecked(true);
    // None of these is a default of the imaginary-index map, which would write 0.001, 0.01 and 4
    // here, 137 for the angle and 10 for the radius.
    txtF9_min(f).setText("2");
    txtF9_max(f).setText("3");
    txtF9_step(f).setText("7");
    txtXmin(f).setText("130");
    txtAngle(f).setText("4");
    chooseGraph("Map: angle v. imaginary RI");
    expectSecondParameter(nullptr, "2", "3", "7", "kept");
    EXPECT_EQ(txtXmin(f).text(), "130");
    EXPECT_EQ(txtAngle(f).text(), "4");
    // The sphere-index map writes its drop radius all the same.
    chooseGraph("Map: angle v. RI of sphere");
    EXPECT_EQ(txtAngle(f).text(), "10");
    expectSecondParameter(nullptr, "2", "3", "7", "kept");
    // The radius map always starts from 5 to 20 um in 4 steps, with one wavelength.
    cboWave(f).setText("RGB");
    chooseGraph("Map: angle v. radius");
    expectSecondParameter(nullptr, "5", "20", "4", "radius map");
    EXPECT_EQ(cboWave(f).text(), "1");
    // Only the second parameter is reset; the angle range of the same map is still the kept one.
    EXPECT_EQ(txtXmin(f).text(), "130");
    // While a file is read, no defaults either.
    mnuKeepParameters(f).setChecked(false);
    f.LoadingFile = 1;
    chooseGraph("Map: angle v. wavelength");
    // The wavelength map would write 400 to 700. The 5, 20 and 4 are what the radius map left, so
    // nothing was written.
    expectSecondParameter(nullptr, "5", "20", "4", "file");
    // After a normal choice expectMapEnding finds "Normalised" here; while a file is read the box
    // shows "Absolute" instead.
    EXPECT_EQ(cboLee(f).text(), "Absolute");
}

TEST_F(MapLayouts, ParticleMapsSkipDefaultsOnlyWhenAFileIsReadAndParametersAreKept)
{
    Form1& f = *window;
    chooseGraph("Map: Q v. RI & size x");
    // The fixed imaginary part is 0 and the real part runs from 1.1 to 1.5 in 4 steps, as the
    // captions below confirm.
    expectSecondParameter("0", "1.1", "1.5", "4", "26");
    expectRange("1", "100", "10", "26");
    EXPECT_EQ(Frame2(f).caption(), "Size parameter x");
    EXPECT_EQ(Label5(f).caption(), "No. of steps");
    EXPECT_EQ(Label2(f).caption(), "Maximum value");
    EXPECT_EQ(Label30(f).caption(), "Imaginary part");
    EXPECT_EQ(Label32(f).caption(), "Real part");
    // The size parameter x already combines radius and wavelength, so neither has a box of its
    // own.
    EXPECT_FALSE(txtLambda(f).visible());
    EXPECT_FALSE(txtAngle(f).visible());
    EXPECT_TRUE(txtRefractMedium(f).visible());
    EXPECT_FALSE(Frame5(f).visible());
    EXPECT_FALSE(Frame8(f).visible());
    // The caption is set although the frame is hidden.
    EXPECT_EQ(Frame8(f).caption(), "Horizontal scale");
    EXPECT_FALSE(mnuMapNormalise(f).checked());
    EXPECT_EQ(cboType(f).text(), "Mie");
    expectMapEnding("26");
    // Step C afterwards: the item is hidden but stays enabled.
    EXPECT_FALSE(mnuXStepLog(f).visible());
    EXPECT_TRUE(mnuXStepLog(f).enabled());

    // Each row gives loading, kept and whether defaults are written. Either condition alone still
    // writes them and only both together hold them back, whereas for the angle maps one of the two
    // is enough.
    for (const auto& [loading, kept, written] : {std::tuple{1, false, true}, {0, true, true}, {1, true, false}}) {
        // 9 marks the box: this map's default minimum is 0, so a 9 found afterwards means that
        // nothing was written.
        txtF9_min(f).setText("9");
        f.LoadingFile = static_cast<std::int16_t>(loading);
        mnuKeepParameters(f).setChecked(kept);
        chooseGraph("Map: Q v. Imag RI & size x");
        EXPECT_EQ(txtF9_min(f).text(), written ? "0" : "9") << loading << kept;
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
    // Here the box is an angle, 170 degrees, where the map chosen just before had put a drop
    // radius of 10 into it.
    EXPECT_EQ(txtAngle(f).text(), "170");
    EXPECT_TRUE(txtAngle(f).visible());
    EXPECT_EQ(Label19(f).caption(), "Scattering angle");
    EXPECT_TRUE(Frame8(f).visible());
    // The same frame is captioned "Horizontal scale" and hidden in the map of Q against index and
    // size.
    EXPECT_EQ(Frame8(f).caption(), "Vertical scale");
}

TEST_F(MapLayouts, FixedSizeMaps)
{
    Form1& f = *window;
    // Ticked beforehand to show that a map which does not offer logarithmic steps also switches
    // them off: the choice brings up a message, and the item ends unticked and hidden.
    mnuXStepLog(f).setChecked(true);
    calls.clear();
    // Set up before the choice, because the message appears while chooseGraph is still running.
    script().expectMessage("Logarithmic steps", tk::Ok);
    chooseGraph("Map: Q v. Real RI & Imag RI");
    // The size parameter is the fixed value, 100, and the real index runs from 1.1 to 1.5 in 4
    // steps; the imaginary index takes the other range, from 0.0001 to 1.
    expectSecondParameter("100", "1.1", "1.5", "4", "28");
    expectRange("0.0001", "1", "4", "28");
    EXPECT_EQ(Frame9(f).caption(), "Particle");
    EXPECT_EQ(Label30(f).caption(), "Size parameter x");
    EXPECT_EQ(Label32(f).caption(), "Refractive index (real)");
    EXPECT_EQ(Frame2(f).caption(), "Refractive index (imag)");
    EXPECT_TRUE(txtLambda(f).visible());
    EXPECT_TRUE(called("txtLambda_change"));
    EXPECT_FALSE(txtAngle(f).visible());
    EXPECT_FALSE(mnuXStepLog(f).visible());
    EXPECT_FALSE(mnuXStepLog(f).checked());
    expectMapEnding("28");
    chooseGraph("Map: real RI v. imag RI");
    EXPECT_TRUE(txtAngle(f).visible());
    EXPECT_TRUE(cboType(f).enabled());
    // Kept parameters: nothing written.
    mnuKeepParameters(f).setChecked(true);
    // "Keep parameters" alone is enough to hold back the default of 100 here, unlike in the map of
    // Q against imaginary index and size.
    txtF9_fixed(f).setText("50");
    chooseGraph("Map: Q v. Real RI & Imag RI");
    EXPECT_EQ(txtF9_fixed(f).text(), "50");
}

TEST_F(MapLayouts, ContourGraphTakesTheParticleLayoutButKeepsItsCaptions)
{
    Form1& f = *window;
    openExpertMode();
    // This map leaves "Size parameter x" and "Refractive index (real)" on the two labels, so the
    // contour graph has to replace both for the caption checks to pass.
    chooseGraph("Map: Q v. Real RI & Imag RI");
    // Choosing the contour graph opens two dialogs, the incident one and then the two-angle one.
    // Both answers are prepared before the choice, and each is given by clicking OK with the
    // dialog's values unchanged.
    script().expectDialog("dlogIncident", [&](QWidget&) { f.dialog<dlogIncident>().OKButton.userClick(); });
    script().expectDialog("dlogTwoAngle", [&](QWidget&) { f.dialog<dlogTwoAngle>().OKButton.userClick(); });
    chooseGraph("Contour 2-angle");
    // The map steps leave both captions as a fresh choice has them, whatever map came before
    // (the second-parameter frame's own closing step has named the lower box before them).
    EXPECT_EQ(Label30(f).caption(), "Imaginary part");
    EXPECT_EQ(Label32(f).caption(), "Imaginary part");
    // The same four values as the map of Q against imaginary index and size writes.
    expectSecondParameter("1.3333", "0", "0.5", "5", "contour");
    EXPECT_EQ(cboType(f).text(), "Mie");
    EXPECT_FALSE(mnuXStepLog(f).visible());
}

TEST_F(MapLayouts, ImageSizeByTheScreenWidth)
{
    Form1& f = *window;
    // 1025 is the first width that gets the very large image and 1024 the last that gets the large
    // one. An angle map is tried on one side and a particle map on the other, with the record
    // cleared before each choice.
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
