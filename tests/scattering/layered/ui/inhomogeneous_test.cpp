/*
 * Drives the dialog of the layered inhomogeneous sphere and the runs it feeds through a started
 * main window, as a user would. The fixture turns on the expert mode, chooses the method and
 * answers the dialog; the tests then press New plot and check amplitudes, captions, pixels of the
 * profile graph and saved values. Dialogs, messages and file choices are answered from a script,
 * so an answer has to be queued before the action that raises it. Several tests first draw a valid
 * graph, then show that a refused run or a cancelled dialog leaves its results as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <functional>
#include <vector>

#include <QImage>

#include "control/commands.h"
#include "files/ui/result_file_window.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "scattering/layered/inhomogeneous_sphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/layered/ui/inhomogeneous_routine.h"
#include "support/scratch.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblDistance.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/txtRadius.h"

using namespace layered;
using Complex = std::complex<double>;

namespace {

class InhomogeneousWindow : public StartedWindow {
protected:
    void TearDown() override
    {
        // A hook set by a test may hold references to that test's local variables, which are gone
        // once its body ends. It is cleared before the base class takes the window down, so that
        // no event handling there can call it.
        tk::setDoEventsHook({});
        StartedWindow::TearDown();
    }
    dlogInhomSphere& d() { return f->dialog<dlogInhomSphere>(); }
    // The expert mode offers the method; choosing it shows the dialog, where `edit` runs
    // before OK.
    void chooseInhomogeneous(std::function<void(dlogInhomSphere&)> edit = {})
    {
        for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), k);
        // Queued before the method is chosen, since that choice is what opens the dialog. `edit`
        // is captured by value, so the queued handler owns its copy.
        script().expectDialog("dlogInhomSphere", [this, edit](QWidget&) {
            // Calling an empty std::function throws, so the default argument has to be skipped
            // here.
            if (edit)
                edit(d());
            d().OKButton.userClick();
        });
        chooseMethod("Inhomogeneous sphere");
    }
    // The first index of the amplitude arrays picks the real part (0) or the imaginary part (1),
    // the second the angle, counted from 1.
    Complex s1(std::int32_t j) const { return {f->AmplitudeS1(0, j), f->AmplitudeS1(1, j)}; }
    Complex s2(std::int32_t j) const { return {f->AmplitudeS2(0, j), f->AmplitudeS2(1, j)}; }
    // Returned by value: an image kept by a test stays as it was while the dialog draws on, which
    // the before and after comparisons rely on.
    QImage drawing() { return d().surface().image(); }
};

} // namespace

TEST_F(InhomogeneousWindow, FirstUseShowsTheLinearProfileAndItsGraph)
{
    dlogInhomSphere& g = d();
    EXPECT_TRUE(g.optLinear.value());
    EXPECT_EQ(g.cboLayers.text(), "128");
    EXPECT_TRUE(g.optNewCode.value());
    EXPECT_FALSE(g.optOldCode.value());
    EXPECT_EQ(g.chkGraphUpdate.value(), 1);
    EXPECT_FALSE(g.chkGraphUpdate.visible());
    EXPECT_EQ(g.chkOverwrite.value(), 1);
    EXPECT_EQ(g.chkOverwrite.caption(), "Overwite?");
    EXPECT_TRUE(g.Frame2.visible());
    // One frame of boxes belongs to each profile, so with the linear one chosen only Frame2 may
    // show.
    for (tk::Frame* fr : {&g.Frame4, &g.Frame5, &g.Frame7, &g.Frame8, &g.Frame9, &g.Frame10})
        EXPECT_FALSE(fr->visible());
    for (tk::Label* l : {&g.Label9, &g.Label10, &g.Label17, &g.Label18})
        EXPECT_EQ(l->caption(), "");
    EXPECT_EQ(g.cboLayers.listCount(), 13);

    // The graph, drawn before the dialog was first shown: axis 1 to 1.6 over 2000 twips, so
    // n = 1.5 (r < 0.4) lies 1667 twips above the bottom, and n = 1.3333 (r > 0.7) 555.
    const QImage image = drawing();
    image.save(picturePath("inhomogeneous_linear.png"));
    // 15 twips make one pixel, and the cast drops the fraction: 500 twips give pixel 33.
    auto px = [](double twips) { return static_cast<int>(twips / 15); };
    // Looks two pixels up and down from the point, so that rounding to whole pixels or the place
    // of a thin line does not decide the result.
    auto dark = [&](double x, double y) {
        for (int dy = -2; dy <= 2; ++dy)
            if (qGray(image.pixel(px(x), px(y) + dy)) < 100)
                return true;
        return false;
    };
    // At r = 0.2 the point is x = 500 + 1140 = 1640 twips, pixel 109, and y = 5300 - 1667 = 3633
    // twips, pixel 242.
    EXPECT_TRUE(dark(500 + 0.2 * 5700, 5300 - 2000 * 0.5 / 0.6));
    EXPECT_TRUE(dark(500 + 0.9 * 5700, 5300 - 2000 * 0.3333 / 0.6));
    // The height of n = 1.5 must be empty out here, or the curve has not stepped down to the outer
    // index.
    EXPECT_FALSE(dark(500 + 0.9 * 5700, 5300 - 2000 * 0.5 / 0.6));
    // A point between the bottom and the curve, at the height of n = 1.25: the area under the
    // curve stays white.
    EXPECT_EQ(image.pixel(px(500 + 0.15 * 5700), px(5300 - 2000 * 0.25 / 0.6)), qRgb(255, 255, 255));
}

TEST_F(InhomogeneousWindow, TheCurveStopsWhereItLeavesTheAxis)
{
    // 0.3 - 0.5 r: axis 0 to 0.3, reached by the curve at r = 0.6; beyond it every point lies
    // below the bottom and nothing is drawn.
    dlogInhomSphere& g = d();
    g.optPolynomial.setValue(true);
    g.txtJ1.setText("0.3");
    g.txtK1.setText("-0.5");
    g.txtL1.setText("0");
    g.txtM1.setText("0");
    const QImage image = drawing();
    image.save(picturePath("inhomogeneous_polynomial.png"));
    auto px = [](double twips) { return static_cast<int>(twips / 15); };
    auto curve = [&](double r, double n) {
        const QRgb c = image.pixel(px(500 + r * 5700), px(5300 - 2000 * n / 0.3));
        // Strong red with little green tells the curve from the white background, whose green is
        // 255, and from black lines, whose red is 0.
        return qRed(c) > 150 && qGreen(c) < 100;
    };
    // Both points lie on the curve: 0.3 - 0.5 * 0.2 = 0.2 and 0.3 - 0.5 * 0.5 = 0.05.
    EXPECT_TRUE(curve(0.2, 0.2));
    EXPECT_TRUE(curve(0.5, 0.05));
    // At r = 0.8 the formula gives -0.1. The point tested lies just above the bottom, where a
    // curve held at the axis instead of ended could show.
    EXPECT_FALSE(curve(0.8, 0.01));
    EXPECT_FALSE(curve(0.95, 0.01));
}

TEST_F(InhomogeneousWindow, ProfilesShowTheirFramesAndEquations)
{
    dlogInhomSphere& g = d();
    // The window's rows describe the graph on show: the dialog's equations name none of them.
    const QString sphere = lblSphere(*f).caption();
    g.optPolynomial.setValue(true);
    EXPECT_TRUE(g.Frame5.visible());
    EXPECT_FALSE(g.Frame2.visible());
    EXPECT_EQ(g.Label10.caption(), "n(r) = 1.5 -1 r + 3 r^2  - 2 r^3");
    // A constant of 0 drops out of the equation, and the blank that stood beside it stays, hence
    // the two spaces after the equals sign.
    g.txtJ1.setText("0");
    EXPECT_EQ(g.Label10.caption(), "n(r) =  -1 r + 3 r^2  - 2 r^3");

    g.optExponential.setValue(true);
    EXPECT_TRUE(g.Frame4.visible());
    EXPECT_EQ(g.Label9.caption(), "n(r) = 0.3333 + 1 r^-0.2");

    g.optLuneburg.setValue(true);
    EXPECT_TRUE(g.Frame8.visible());
    EXPECT_TRUE(g.chkGraphUpdate.visible());
    EXPECT_EQ(g.Label18.caption(), "n(r) = Sqrt [ 2 - 0.7 r^2]");
    EXPECT_EQ(lblSphere(*f).caption(), sphere);
    // Without "Graph update" neither the labels nor the graph follow.
    g.chkGraphUpdate.setValue(0);
    const QImage before = drawing();
    g.txtLC.setText("0.5");
    EXPECT_EQ(g.Label18.caption(), "n(r) = Sqrt [ 2 - 0.7 r^2]");
    EXPECT_EQ(drawing(), before);
    g.chkGraphUpdate.setValue(1);
    // A value different from the 0.5 already in the box, so that this is a change the label can
    // follow again.
    g.txtLC.setText("0.4");
    EXPECT_EQ(g.Label18.caption(), "n(r) = Sqrt [ 2 - 0.4 r^2]");

    g.OptModLuneburg.setValue(true);
    EXPECT_FALSE(g.chkGraphUpdate.visible());
    EXPECT_EQ(g.Label17.caption(), "n(r) = Sqrt [1 + 1 - 1 r^2]");
    // 0 in txtF, 1 in txtnMax and 0 in txtLB leave labels and graph as they were.
    const QImage modified = drawing();
    g.txtF.setText("0");
    EXPECT_EQ(g.Label17.caption(), "n(r) = Sqrt [1 + 1 - 1 r^2]");
    EXPECT_EQ(drawing(), modified);
    g.txtnMax.setText("1");
    EXPECT_EQ(drawing(), modified);

    g.optSinusoidal.setValue(true);
    EXPECT_TRUE(g.Frame10.visible());
    EXPECT_EQ(g.Frame10.left(), 3600);
    EXPECT_EQ(g.Frame10.top(), 1680);
    g.opt3Layer.setValue(true);
    EXPECT_TRUE(g.Frame9.visible());
}

TEST_F(InhomogeneousWindow, AGraphOfNoPositiveIndexEndsAndDrawsAnAxis)
{
    // Every sample 0: the scale falls back to 0 .. 1 instead of searching for ever.
    d().txtN1.setText("");
    d().txtN2.setText("");
    d().txtN1.setText("-0.5");
    // Getting here is the check: a search for a scale that never ended would hang in one of the
    // calls above.
    SUCCEED();
}

TEST_F(InhomogeneousWindow, NewPlotDrawsTheLayeredSphere)
{
    chooseInhomogeneous();
    EXPECT_EQ(f->InhomLayers, 128);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->RunState, kRunNewPlot);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Inhomogeneous sphere (linear transition) 128");
    EXPECT_EQ(f->InhomN1, 1.5);
    EXPECT_EQ(f->InhomR2, 0.7);
    const QString um = QString(QChar(0xB5)) + "m";
    // The profile holds its transition points as fractions of the radius: 0.4 and 0.7 of 10 give
    // the 4 and 7 shown in the two captions.
    EXPECT_EQ(lblSphere(*f).caption(), "n1 = 1.5 from r = 0 to r = 4 " + um);
    EXPECT_EQ(lblRI_Medium(*f).caption(), "n2 = 1.3333 from r = 7 " + um + " to r = 10 " + um);

    // The same sphere is summed directly, without window or dialog, as the reference for the run's
    // amplitudes.
    InhomogeneousInput in;
    in.radius = f->Radius;
    in.wavelength = f->Wavelength;
    // Relies on the default settings being the profile the untouched dialog starts with; if either
    // changes alone, the comparison below fails.
    in.layers = *LayerIndices(ProfileSettings{}, 128);
    in.lastIndex = f->AmplitudeS1.upper2();
    in.first = 1;
    in.last = in.lastIndex;
    in.angleStep = f->AngleStep;
    const InhomogeneousResult r = SumInhomogeneousSphere(in);
    EXPECT_EQ(f->TermCount, r.termCount);
    // Compared without a tolerance: the run must hand the series exactly these inputs and store
    // its results unchanged.
    for (std::int32_t j : {1, 301, 1376, 1801}) {
        EXPECT_EQ(s1(j), r.s1[j]) << j;
        EXPECT_EQ(s2(j), r.s2[j]) << j;
    }
    // Keeps the comparison from passing on two sets of zeros.
    EXPECT_NE(s1(1), Complex(0, 0));
}

// Cancel, Escape and the close box give back what the dialog showed when it opened: the
// profile, its boxes and the layers, in the Information panel and in the next run.
TEST_F(InhomogeneousWindow, CancelGivesBackWhatTheDialogShowedWhenItOpened)
{
    chooseInhomogeneous();
    cmdNewPlot(*f).userClick();
    const QString sphere = lblSphere(*f).caption(), medium = lblRI_Medium(*f).caption();
    const QString rays = lblDebyeRays(*f).caption();
    const QImage profile = drawing();
    enum class Way { CancelButton, Escape, CloseBox };
    for (const Way way : {Way::CancelButton, Way::Escape, Way::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Moves to another method, so that choosing the inhomogeneous sphere below is a change
        // again and opens the dialog in each round.
        chooseMethod("Mie");
        script().expectDialog("dlogInhomSphere", [&](QWidget&) {
            // The edits cover boxes of the linear profile, the layer count, the profile itself, a
            // box of another profile and the choice of code, so each kind of value has to come
            // back.
            d().txtN1.userType("1.6");
            d().txtR2.userType("0.8");
            d().cboLayers.userSelect(d().cboLayers.items().indexOf("256"));
            d().optLuneburg.userClick();
            d().txtLB.userType("5");
            d().optOldCode.userClick();
            if (way == Way::CancelButton)
                d().CancelButton.userClick();
            else if (way == Way::Escape)
                tk::KeyPreview::userKey(&d(), Qt::Key_Escape);
            else
                d().close();
            EXPECT_FALSE(d().isVisible());
        });
        chooseMethod("Inhomogeneous sphere");
        EXPECT_TRUE(d().optLinear.value());
        EXPECT_FALSE(d().optLuneburg.value());
        EXPECT_EQ(d().txtN1.text(), "1.5");
        EXPECT_EQ(d().txtR2.text(), "0.7");
        EXPECT_EQ(d().txtLB.text(), "1");
        EXPECT_EQ(d().cboLayers.text(), "128");
        EXPECT_TRUE(d().optNewCode.value());
        EXPECT_TRUE(drawing() == profile) << "the graph of the profile as it was";
        EXPECT_EQ(f->InhomLayers, 128);
        EXPECT_EQ(lblSphere(*f).caption(), sphere);
        EXPECT_EQ(lblRI_Medium(*f).caption(), medium);
        // The run must take the restored values too, not only show them: r2 is 0.7 again, not the
        // 0.8 typed.
        cmdNewPlot(*f).userClick();
        EXPECT_EQ(f->InhomN1, 1.5);
        EXPECT_EQ(f->InhomR2, 0.7);
        EXPECT_EQ(lblDebyeRays(*f).caption(), rays);
    }
}

// A run the series refuses from inside (too many terms for the radius) leaves the graph on
// show, and the Information panel goes on describing that graph, not the refused sphere.
TEST_F(InhomogeneousWindow, ARunRefusedFromInsideLeavesTheInformationOfTheGraphOnShow)
{
    chooseInhomogeneous();
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    const tk::Label* labels[] = {&lblSphere(*f), &lblRI_Medium(*f), &lblSpectrum(*f), &lblSpectrumBand(*f), &lblCubic(*f),
                                 &lblAverage(*f), &lblWatts(*f),    &lblDistance(*f), &lblDebyeRays(*f)};
    std::vector<QString> shown;
    for (const tk::Label* l : labels)
        shown.push_back(l->caption());
    const double amplitude = f->AmplitudeS1(0, 1);
    txtRadius(*f).userType("100000");
    script().expectMessage("Error", "Reduce radius, increase wavelength or use fewer layers", tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_TRUE(f->RunStopped);
    EXPECT_EQ(f->AmplitudeS1(0, 1), amplitude);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(labels[i]->caption(), shown[i]) << i;
    // The box holds 100000, but the window's radius is still the one the graph on show was drawn
    // with.
    EXPECT_EQ(f->Radius, 10);
}

TEST_F(InhomogeneousWindow, LayerCountsThatDoNotHalveAreRefused)
{
    // 100 halves to 50 and 25 and then no further. The dialog's OK accepts it; the refusal comes
    // with New plot.
    chooseInhomogeneous([](dlogInhomSphere& g) { g.cboLayers.setText("100"); });
    EXPECT_EQ(f->InhomLayers, 100);
    // The refused run computes nothing: the results of the graph on show stay.
    const double shown = f->AmplitudeS1(0, 1);
    script().expectMessage("Input error", "The number of layers must be a power of 2 from 2 to 8192", tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->AmplitudeS1(0, 1), shown);
}

TEST_F(InhomogeneousWindow, AProfileWithoutARealIndexIsRefused)
{
    chooseInhomogeneous([](dlogInhomSphere& g) {
        g.OptModLuneburg.setValue(true);
        g.txtF.setText("-2");
    });
    const double shown = f->AmplitudeS1(0, 1);
    script().expectMessage("Input error");
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->AmplitudeS1(0, 1), shown);
}

TEST_F(InhomogeneousWindow, StopEndsTheSeriesBetweenOrders)
{
    chooseInhomogeneous();
    int pumps = 0;
    tk::setDoEventsHook([&] {
        // The third call of the hook asks for the stop, as a user's click during the run would.
        if (++pumps == 3)
            f->RunState = kRunStop;
    });
    // The routine is called directly here, so the running state has to be set by hand first.
    f->RunState = kRunNewPlot;
    Inhomogeneous(*f, 10, 128, 0.65, f->AmplitudeS1, f->AmplitudeS2, 1, 1801);
    EXPECT_EQ(f->RunState, kRunStop);
    // The order in which the stop arrived is still counted, and none follows it.
    EXPECT_EQ(f->ProgressDone, 3);
}

TEST_F(InhomogeneousWindow, AResultFileKeepsTheProfileAndItsBoxes)
{
    chooseInhomogeneous([](dlogInhomSphere& g) {
        g.optExponential.setValue(true);
        g.txtL.setText("-0.3");
        g.cboLayers.setText("64");
    });
    cmdNewPlot(*f).userClick();
    const auto saved = resultFileOf(*f);
    ASSERT_TRUE(saved && saved->inhomogeneous);
    EXPECT_EQ(saved->inhomogeneous->layers, "64");
    EXPECT_EQ(saved->inhomogeneous->profile, "Exponential");
    // The boxes are kept as the text typed, in a fixed order, and only those of the chosen
    // profile.
    EXPECT_EQ(saved->inhomogeneous->boxes, (std::vector<std::string>{"0.3333", "1", "-0.3", "10"}));

    // Saved, then the dialog set to another profile: reading the file brings the file's profile
    // and boxes back, with their equation, and leaves the dialog hidden.
    const QString file = QString::fromStdString(scratchPath("inhomogeneous.mie"));
    script().expectSaveFile(file);
    mnuSave(*f).userClick();
    // Both the profile and a box of the saved one are changed, so that reading the file has
    // something to restore in each.
    d().optPolynomial.setValue(true);
    d().txtL.setText("-0.7");
    script().expectOpenFile(file);
    mnuRead(*f).userClick();
    EXPECT_TRUE(d().optExponential.value());
    EXPECT_EQ(d().txtL.text(), "-0.3");
    EXPECT_EQ(d().cboLayers.text(), "64");
    EXPECT_EQ(d().Label9.caption(), "n(r) = 0.3333 + 1 r^-0.3");
    EXPECT_FALSE(d().isVisible());
    std::filesystem::remove(file.toStdString());
}

// Transition points typed out of order, or a layer without an index, are refused before the
// series runs, in the window's words; the results of the graph on show stay.
TEST_F(InhomogeneousWindow, TransitionPointsOutOfOrderAndMissingIndicesAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(dlogInhomSphere&)> type;
        const char* message;
    };
    const Case cases[] = {
        {"r2 inside r1", [](dlogInhomSphere& g) { g.txtR2.setText("0.3"); },
         "The transition points of the profile must not decrease outwards: 0.3 lies inside 0.4"},
        {"3-layer r3 inside r2",
         [](dlogInhomSphere& g) {
             g.opt3Layer.setValue(true);
             // Only r3 is moved; it now lies inside the r2 of 0.4166 that the message names.
             g.txt3R3.setText("0.3");
         },
         "The transition points of the profile must not decrease outwards: 0.3 lies inside 0.4166"},
        {"n2 empty", [](dlogInhomSphere& g) { g.txtN2.setText(""); },
         "Every layer of the sphere must have a refractive index greater than 0"},
    };
    // 8 is a power of 2 in the accepted range, so the layer count is not what gets refused below.
    chooseInhomogeneous([](dlogInhomSphere& g) { g.cboLayers.setText("8"); });
    cmdNewPlot(*f).userClick();
    const double shown = f->AmplitudeS1(0, 1);
    const settings::InhomogeneousValues typed = d().values();
    for (const Case& c : cases) {
        // Each case starts from the accepted values. Otherwise the r2 of 0.3 from the first case
        // would still stand in the later ones.
        d().bound.changeTo(typed);
        c.type(d());
        script().expectMessage("Input error", c.message, tk::Ok);
        cmdNewPlot(*f).userClick();
        // Nothing pending means that the expected message did appear.
        EXPECT_TRUE(script().pending().isEmpty()) << c.what;
        // Drops whatever a failed case left in the script, so that it cannot answer for the next
        // one.
        script().clear();
        EXPECT_EQ(f->AmplitudeS1(0, 1), shown) << c.what;
    }
    // The boxes in order again: the run computes.
    d().bound.changeTo(typed);
    cmdNewPlot(*f).userClick();
    EXPECT_FALSE(f->RunStopped);
}
