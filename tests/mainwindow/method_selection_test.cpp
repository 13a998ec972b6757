// Choosing a calculation method in the main window: the method code and the window fitted
// to the method.
#include <gtest/gtest.h>

#include "mainwindow/method_caption.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/models/ui/dlogBurgeroid.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "form1_names.h"
#include "selection_fixture.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/surface_wave_menu.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/form1_controls.h"

using kinds::GraphFamily;

namespace {

// Drives the method list of the main window and checks how the window follows. A test puts the
// window into a known state, calls chooseMethod, then reads back the method code, the boxes,
// labels and menus on show, and the values written into them. Dialogs and message boxes have to be
// announced to script() before the choice that opens them. Handlers are followed by name through
// the calls record, which a test clears when only the calls of its next choice count.
class MethodSelection : public SelectionTest {
protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        keep(&selection::Services::TypeCalc);
    }
    // Offers a method that no list holds, as a result file would write it.
    void offer(const QString& text) { cboType(*window).addItem(text); }
};

// All choices are made in one window without a reset, so each method is also tested over the state
// the one before it left behind.
TEST_F(MethodSelection, EveryMethodTextGivesItsCode)
{
    Form1& f = *window;
    openExpertMode();
    for (const char* extra : {"van de Hulst", "Heiligenschein", "Inhomogeneous sphere"})
        offer(extra);
    const struct {
        const char* text;
        int method;
        int variant;  // -1: not a diffraction method
    } cases[] = {
        {"Mie", 1, -1},           {"Debye", 2, -1},          {"Rayleigh", 3, -1},    {"Airy", 5, -1},
        {"Diffraction", 4, 0},    {"Descartes", 6, -1},      {"Young", 7, -1},       {"Young mod", 8, -1},
        {"Young + Airy", 14, -1}, {"Surface wave", 11, -1},  {"Coated sphere", 13, -1}, {"Aperture", 10, -1},
        {"Huygens", 9, -1},       {"van de Hulst", 12, -1},  {"Diffraction new", 4, 1}, {"Burgeroid", 15, -1},
        {"Heiligenschein", 16, -1}, {"Inhomogeneous sphere", 17, -1},
    };
    // Two texts can share a code: "Diffraction" and "Diffraction new" both give 4, and only
    // CalcVariant, 0 or 1, tells them apart.
    for (const auto& c : cases) {
        const QString text = c.text;
        // These four methods open a dialog during the choice itself, so the answer must be in
        // place before chooseMethod is called. Hiding the dialog closes it without entering
        // anything.
        if (text == "Coated sphere")
            script().expectDialog("dlogCoatedSphere", [](QWidget& d) { d.hide(); });
        if (text == "Burgeroid")
            script().expectDialog("dlogBurgeroid", [](QWidget& d) { d.hide(); });
        if (text == "Heiligenschein")
            script().expectDialog("dlogHeiligenschein", [](QWidget& d) { d.hide(); });
        if (text == "Inhomogeneous sphere")
            script().expectDialog("dlogInhomSphere", [](QWidget& d) { d.hide(); });
        chooseMethod(text);
        EXPECT_EQ(kinds::codeOf(f.CalcMethod), c.method) << c.text;
        // Rows with -1 leave CalcVariant unchecked, so its value after such a method is not fixed
        // by this test.
        if (c.variant >= 0) {
            EXPECT_EQ(f.CalcVariant, c.variant) << c.text;
        }
    }
}

// What each method shows of the ray-order list and of the illumination menu.
TEST_F(MethodSelection, RayOrdersAndIlluminationByMethod)
{
    Form1& f = *window;
    openExpertMode();
    offer("van de Hulst");
    // Read before the first choice, so that every later comparison is with the title of the graph
    // on show and not with one a choice has written.
    const QString shownTitle = f.windowTitle();
    const struct {
        const char* text;
        bool rays;
        bool illumination;
        // Compared only in rows where illumination is true; in the others the entry's parent menu
        // is hidden and this value is not used.
        bool topHat;
    } cases[] = {
        {"Mie", false, true, false},        {"Debye", true, true, false},       {"Rayleigh", false, false, false},
        {"Diffraction", false, false, false}, {"Airy", true, false, false},      {"Descartes", true, false, false},
        {"Young", true, false, false},      {"Young mod", true, true, true},    {"Young + Airy", true, true, true},
        {"Huygens", true, false, false},    {"Aperture", true, false, false},   {"Surface wave", true, true, false},
    };
    for (const auto& c : cases) {
        chooseMethod(c.text);
        EXPECT_EQ(cboRays(f).visible(), c.rays) << c.text;
        EXPECT_EQ(mnuIllumination(f).visible(), c.illumination) << c.text;
        // With the menu hidden the user could not change the beam any more, so a method without it
        // has to leave the plane wave ticked.
        if (c.illumination) {
            EXPECT_EQ(mnuTopHat(f).visible(), c.topHat) << c.text;
        } else {
            EXPECT_TRUE(mnuPlaneWave(f).checked()) << c.text;
        }
        EXPECT_FALSE(cmdReplot(f).visible()) << c.text;
        // Airy theory, Huygens and the aperture write "2" into the ray-order box (over the order
        // the method before gave back), whose change handler captions the orders; every other
        // choice leaves the title for the next run cleared. The graph on show keeps its title.
        EXPECT_EQ(f.windowTitle(), shownTitle) << c.text;
        // Made a std::string so that the comparisons below compare the text; on the const char*
        // they would compare addresses.
        const std::string name = c.text;
        if (name != "Airy" && name != "Huygens" && name != "Aperture") {
            EXPECT_EQ(nextTitleCaption(f), "") << c.text;
        }
    }
    chooseMethod("Rayleigh");
    // The graph on show keeps its caption; the next run names the method.
    EXPECT_EQ(nextMethodCaption(f), "Rayleigh");
}

// Airy raises an order of "1" to "2", and the write runs cborays_Click. While LoadingFile is set,
// the order belongs to the file being read: "1" stays and the handler does not run.
TEST_F(MethodSelection, AiryNeedsAtLeastTheSecondOrder)
{
    Form1& f = *window;
    cboRays(f).setText("1");
    chooseMethod("Airy");
    EXPECT_EQ(cboRays(f).text(), "2");
    EXPECT_TRUE(called("cborays_Click"));

    // Going back to Mie makes the next "Airy" a real change of method. The record is cleared
    // because the cborays_Click of the first half would still be found in it.
    chooseMethod("Mie");
    cboRays(f).setText("1");
    f.LoadingFile = 1;
    calls.clear();
    chooseMethod("Airy");
    f.LoadingFile = 0;
    EXPECT_EQ(cboRays(f).text(), "1");
    EXPECT_FALSE(called("cborays_Click"));
}

// With "keep parameters" ticked the angle range is still written: 120 to 150 in steps of 0.1. For
// a wavelength graph the same choice leaves the range alone.
TEST_F(MethodSelection, HuygensWritesItsAngleRangeForAngleGraphsEvenWhenKept)
{
    Form1& f = *window;
    openExpertMode();
    mnuKeepParameters(f).setChecked(true);
    chooseMethod("Huygens");
    EXPECT_TRUE(txtAngle(f).visible());
    // The box of the number of points has its caption.
    EXPECT_TRUE(Label19(f).visible());
    EXPECT_EQ(Label19(f).caption(), "Number of points");
    EXPECT_EQ(txtAngle(f).text(), "1000");
    EXPECT_EQ(txtRadius(f).text(), "100");
    EXPECT_EQ(cboRays(f).text(), "2");
    EXPECT_EQ(txtXmin(f).text(), "120");
    EXPECT_EQ(txtXmax(f).text(), "150");
    EXPECT_EQ(cboStep(f).text(), "0.1");

    chooseMethod("Mie");
    EXPECT_FALSE(txtAngle(f).visible());
    EXPECT_FALSE(Label19(f).visible());
    // The value 400 lies far outside 120 to 150, so a range written by mistake would show up at
    // once.
    f.GraphType = GraphFamily::Wavelength;
    txtXmin(f).setText("400");
    chooseMethod("Huygens");
    EXPECT_EQ(txtXmin(f).text(), "400");
}

// The beam shape ticked before the choice decides how the shared beam dialog is set up, here as a
// top hat. Mie keeps the illumination menu but hides its top hat entry.
TEST_F(MethodSelection, YoungModWithTopHatThenMieHidesTheTopHat)
{
    Form1& f = *window;
    mnuTopHat(f).setChecked(true);
    mnuGaussian(f).setChecked(false);
    chooseMethod("Young mod");
    EXPECT_EQ(f.dialog<dlogGaussianBeam>().windowTitle(), "Top hat beam");
    EXPECT_TRUE(called("mnuTopHat_Click"));
    EXPECT_TRUE(mnuTopHat(f).visible());

    chooseMethod("Mie");
    EXPECT_FALSE(mnuTopHat(f).visible());
    EXPECT_TRUE(mnuIllumination(f).visible());
}

// For "Young + Airy" the Gaussian beam dialog loses its lock box and gets the angle 90; Debye
// brings the lock box back.
TEST_F(MethodSelection, GaussianBeamOfYoungModIsSetUpForItsDialog)
{
    Form1& f = *window;
    mnuTopHat(f).setChecked(false);
    mnuGaussian(f).setChecked(true);
    chooseMethod("Young + Airy");
    // The reference is used again after the next choice, so the test relies on the window keeping
    // one dialog of this type.
    dlogGaussianBeam& g = f.dialog<dlogGaussianBeam>();
    EXPECT_EQ(g.windowTitle(), "Gaussian beam");
    EXPECT_FALSE(g.chkLock.visible());
    EXPECT_EQ(g.txtPhi.text(), "90");
    EXPECT_TRUE(called("mnuGaussian_Click"));

    calls.clear();
    chooseMethod("Debye");
    EXPECT_TRUE(g.chkLock.visible());
    // The beam's handler must be the last call recorded, not merely one of them: a step added
    // after it would fail here.
    EXPECT_EQ(calls.back(), "mnuGaussian_Click");
}

TEST_F(MethodSelection, SurfaceWaveChecksBothPathsAndOthersResetTheFactor)
{
    Form1& f = *window;
    // Starts from the short path, so that "both" being ticked afterwards can only come from the
    // choice.
    mnuSurfaceShort(f).setChecked(true);
    calls.clear();
    chooseMethod("Surface wave");
    EXPECT_TRUE(mnuSurfaceBoth(f).checked());
    EXPECT_FALSE(mnuSurfaceShort(f).checked());
    EXPECT_FALSE(mnuSurfaceLong(f).checked());
    EXPECT_TRUE(mnuSurfaceWave(f).visible());
    EXPECT_TRUE(cboQmin(f).visible());
    EXPECT_TRUE(lblQminQmax(f).visible());
    EXPECT_TRUE(txtSWAmp(f).visible());
    // The order list is evaluated, then the plane wave set and the captions written.
    const std::vector<std::string> tail(calls.end() - 3, calls.end());
    // Compares just the last three calls, in order, so earlier steps may change freely. Taking
    // end() - 3 needs at least three recorded calls, which is why the record is cleared before the
    // choice and not after it.
    EXPECT_EQ(tail, (std::vector<std::string>{"RaysCheck", "mnuPlaneWave_Click", "DebyeLabel"}));

    // A factor other than 1 is entered first; otherwise the reset by the next method could not be
    // seen.
    txtSWAmp(f).setText("3");
    chooseMethod("Young");
    EXPECT_EQ(txtSWAmp(f).text(), "1");
    EXPECT_FALSE(txtSWAmp(f).visible());
    EXPECT_FALSE(cboQmin(f).visible());
    EXPECT_FALSE(mnuSurfaceWave(f).visible());
}

// The van de Hulst method borrows the boxes of the surface-wave orders, so it has to write its own
// captions and starting values into them.
TEST_F(MethodSelection, VanDeHulstShowsItsRangeBoxes)
{
    Form1& f = *window;
    offer("van de Hulst");
    chooseMethod("van de Hulst");
    EXPECT_TRUE(cboQmin(f).visible());
    EXPECT_TRUE(cboQmax(f).visible());
    EXPECT_TRUE(lblQminQmax(f).visible());
    EXPECT_EQ(lblQminQmax(f).caption(), "A");
    EXPECT_EQ(cboQmin(f).text(), "-0.3");
    EXPECT_EQ(cboQmax(f).text(), "1");
}

// The two boxes of the surface-wave orders (and of the van de Hulst coefficients) each carry
// their own caption just left of the box: the first caption, its box, the second caption, its
// box, in one row, no caption over or past the other box.
TEST_F(MethodSelection, EachOrderBoxHasItsOwnCaptionBesideIt)
{
    Form1& f = *window;
    offer("van de Hulst");
    // "Surface wave" comes twice: the second time shows that its captions return after "van de
    // Hulst" has put its own on the same boxes.
    const struct {
        const char* method;
        const char *first, *second;
    } cases[] = {{"Surface wave", "Jmin", "Jmax"}, {"van de Hulst", "A", "B"}, {"Surface wave", "Jmin", "Jmax"}};
    // The visible label of the window with exactly this caption.
    auto captionLabel = [&](const QString& text) -> tk::Label* {
        tk::Label* found = nullptr;
// Expanded once for each control in FORM1_CONTROLS. The dynamic_cast gives null for a control that
// is not a label, which skips it. A second match fails the test, since a caption must belong to
// one label only.
#define FIND_LABEL(name, ...)                                                                         \
    if (auto* l = dynamic_cast<tk::Label*>(static_cast<tk::Control*>(&f.controls().name));                     \
        l && l->seen() && l->caption().trimmed() == text) {                                         \
        EXPECT_EQ(found, nullptr) << "two labels say " << text.toStdString();                       \
        found = l;                                                                                  \
    }
        // With no match found stays null; the end of this test uses that to show that the captions
        // are gone.
        FORM1_CONTROLS(FIND_LABEL)
#undef FIND_LABEL
        return found;
    };
    struct Rect {
        double left, top, right, bottom;
    };
    auto rectOf = [](const tk::Control& c) { return Rect{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()}; };
    // The comparisons are strict, so rectangles that only touch do not overlap: one ending at 100
    // and one starting at 100 are apart.
    auto overlaps = [](const Rect& a, const Rect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        chooseMethod(c.method);
        ASSERT_TRUE(cboQmin(f).seen() && cboQmax(f).seen());
        tk::Label* first = captionLabel(c.first);
        tk::Label* second = captionLabel(c.second);
        // These must be ASSERTs, because both pointers are dereferenced just below.
        ASSERT_NE(first, nullptr) << c.first;
        ASSERT_NE(second, nullptr) << c.second;
        const Rect l1 = rectOf(*first), l2 = rectOf(*second);
        const Rect b1 = rectOf(cboQmin(f)), b2 = rectOf(cboQmax(f));
        // Beside: in the box's row, ending at most a small gap before the box.
        for (const auto& [label, box] : {std::pair{l1, b1}, std::pair{l2, b2}}) {
            // The first two checks make the vertical spans meet; the other two limit the gap to 0
            // to 150. A label ending at 900 before a box at 1000 passes with 100, one ending at
            // 800 fails with 200.
            EXPECT_LT(label.top, box.bottom);
            EXPECT_GT(label.bottom, box.top);
            EXPECT_LE(label.right, box.left);
            EXPECT_LE(box.left - label.right, 150);
        }
        // In order along the row, none over another box.
        EXPECT_LE(b1.right, l2.left);
        for (const Rect& label : {l1, l2})
            for (const Rect& box : {b1, b2})
                EXPECT_FALSE(overlaps(label, box));
        EXPECT_FALSE(overlaps(l1, l2));
    }
    chooseMethod("Mie");
    EXPECT_EQ(captionLabel("Jmin"), nullptr);
    EXPECT_EQ(captionLabel("Jmax"), nullptr);
}

// Chosen by hand, the method opens its layer dialog; while a file is read the boxes are hidden
// just the same, but no dialog may come.
TEST_F(MethodSelection, CoatedSphereAsksForItsLayersUnlessAFileIsRead)
{
    Form1& f = *window;
    script().expectDialog("dlogCoatedSphere", [](QWidget& d) { d.hide(); });
    chooseMethod("Coated sphere");
    for (tk::Control* c : {static_cast<tk::Control*>(&txtRadius(f)), static_cast<tk::Control*>(&Label7(f)),
                           static_cast<tk::Control*>(&cboRays(f)), static_cast<tk::Control*>(&txtRefractReal(f)),
                           static_cast<tk::Control*>(&txtRefractMedium(f)), static_cast<tk::Control*>(&Label14(f))})
        EXPECT_FALSE(c->visible());

    chooseMethod("Mie");
    // Shown by hand, so that the hidden box at the end proves that the choice made during loading
    // hid it.
    txtRadius(f).setVisible(true);
    f.LoadingFile = 1;
    chooseMethod("Coated sphere");
    f.LoadingFile = 0;
    EXPECT_FALSE(txtRadius(f).visible());  // and no dialog came
}

// Both ticks are set before Debye is chosen, so the first half shows that they survive and the
// second that Airy removes them.
TEST_F(MethodSelection, OnlyDebyeKeepsTheCombinedRuns)
{
    Form1& f = *window;
    mnuMieDebye(f).setChecked(true);
    mnuGODebye(f).setChecked(true);
    chooseMethod("Debye");
    EXPECT_TRUE(mnuMieDebye(f).checked());
    EXPECT_TRUE(mnuGODebye(f).checked());
    chooseMethod("Airy");
    EXPECT_FALSE(mnuMieDebye(f).checked());
    EXPECT_FALSE(mnuGODebye(f).checked());
}

TEST_F(MethodSelection, DiffractionTermOfTheRayMethodsInExpertModeOnly)
{
    Form1& f = *window;
    dlogP& p = f.dialog<dlogP>();
    chooseMethod("Young mod");
    EXPECT_FALSE(p.chkDiffraction.visible());
    openExpertMode();
    chooseMethod("Young mod");
    EXPECT_TRUE(p.chkDiffraction.visible());
    // Ticked on purpose: Young hides this box, and a tick left in it would be out of the user's
    // reach, so the choice must also set it back to 0.
    p.chkDiffraction.setValue(1);
    chooseMethod("Young");
    EXPECT_FALSE(p.chkDiffraction.visible());
    EXPECT_EQ(p.chkDiffraction.value(), 0);
}

// The sphere's profile is named by the run that computes it (its caption's texts:
// CalculationCaption.InhomogeneousSphere): choosing the sphere leaves the rows of the graph on show.
TEST_F(MethodSelection, InhomogeneousSphereLeavesItsRowsToItsRun)
{
    Form1& f = *window;
    offer("Inhomogeneous sphere");
    // A radius other than 1 shows that the entered 0.25 is stored as it is: scaled by the radius
    // it would be 2.5.
    f.Radius = 10;
    const QString sphere = lblSphere(f).caption(), medium = lblRI_Medium(f).caption();
    script().expectDialog("dlogInhomSphere", [](QWidget& d) {
        auto& dlg = static_cast<dlogInhomSphere&>(d);
        dlg.cboLayers.setText("64");
        dlg.optLinear.setValue(true);
        dlg.txtN2.setText("1.33");
        dlg.txtR1.setText("0.25");
        dlg.txtR2.setText("0.75");
        dlg.OKButton.userClick();
    });
    chooseMethod("Inhomogeneous sphere");
    EXPECT_EQ(f.InhomLayers, 64);
    // Exact comparison works here because 0.25 has an exact binary form.
    EXPECT_EQ(f.InhomR1, 0.25);
    EXPECT_EQ(lblSphere(f).caption(), sphere);
    EXPECT_EQ(lblRI_Medium(f).caption(), medium);
    EXPECT_FALSE(txtRefractReal(f).visible());
    EXPECT_FALSE(cboRays(f).visible());
    // The record is filtered down to these four names before comparing, so other calls may come
    // between them, but each of the four must occur exactly once and in this order.
    const std::vector<std::string> order{"mnuPlaneWave_Click", "DebyeLabel", "mnuRI_Fixed1_Click", "mnuRI_Fixed2_Click"};
    std::vector<std::string> seen;
    for (const auto& c : calls)
        for (const auto& o : order)
            if (c == o)
                seen.push_back(c);
    EXPECT_EQ(seen, order);

    // Announced before "Mie" although it is meant for the choice after it; Mie opens no dialog and
    // so does not use it up.
    script().expectDialog("dlogInhomSphere", [](QWidget& d) {
        auto& dlg = static_cast<dlogInhomSphere&>(d);
        dlg.optPolynomial.setValue(true);
        dlg.txtK1.setText("0");
        dlg.txtL1.setText("-0.2");
        dlg.txtM1.setText("0");
        dlg.OKButton.userClick();
    });
    chooseMethod("Mie");
    chooseMethod("Inhomogeneous sphere");
    EXPECT_EQ(f.dialog<dlogInhomSphere>().values().profile, settings::Profile::Polynomial);
    EXPECT_EQ(lblSphere(f).caption(), sphere);
    EXPECT_EQ(lblRI_Medium(f).caption(), medium);
}

// Unlike the coated sphere, this method asks for its shape even while LoadingFile is set, so the
// dialog must be announced here too.
TEST_F(MethodSelection, DropShapeDialogComesAlsoWhileAFileIsRead)
{
    Form1& f = *window;
    offer("Burgeroid");
    f.LoadingFile = 1;
    script().expectDialog("dlogBurgeroid", [](QWidget& d) { d.hide(); });
    chooseMethod("Burgeroid");
    f.LoadingFile = 0;
    EXPECT_TRUE(called("NonSpherical"));
    EXPECT_FALSE(cboRays(f).visible());
}

} // namespace

namespace {

// Each state checked at the end is first set the other way round: surface-wave boxes on show,
// Gaussian beam ticked, replot button visible. The choice of an unknown text has to undo them all.
TEST_F(MethodSelection, UnknownMethodGoesOnAsNoMethod)
{
    Form1& f = *window;
    chooseMethod("Surface wave");
    mnuGaussian(f).setChecked(true);
    // Guards the starting point: were the plane wave still ticked here, the check after the choice
    // would prove nothing.
    ASSERT_FALSE(mnuPlaneWave(f).checked());
    cmdReplot(f).setVisible(true);
    // Differs from "Mie" only in its first letter, which shows that the texts are matched with
    // regard to case.
    offer("mie");
    script().expectMessage("Error", "Unknown calculation method", tk::Ok);
    chooseMethod("mie");
    EXPECT_EQ(f.CalcMethod, kinds::Method::None);
    EXPECT_EQ(cboType(f).backColor(), tk::kRed);
    EXPECT_TRUE(mnuPlaneWave(f).checked());
    EXPECT_FALSE(mnuIllumination(f).visible());
    EXPECT_FALSE(cboQmin(f).visible());
    EXPECT_FALSE(mnuSurfaceWave(f).visible());
    EXPECT_FALSE(cmdReplot(f).visible());
}

} // namespace
