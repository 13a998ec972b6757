// The controls of the drop-size frame, the multimodal dialog and the input checks of a
// distribution, driven as a user drives them on the started window.
#include <gtest/gtest.h>

#include "distributions/ui/distributions.h"
#include "distributions/ui/dlogMultiModal.h"
#include "mainwindow/main_window_fixture.h"
#include "support/scratch.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtRadius.h"

using kinds::GraphFamily;

namespace {

// The sample counts offered for the normal shape, which is refused for any other count. The tests
// select by position from 0, so index 2 is "20" in both lists, while index 5 exists in the long
// list alone and is "200".
const QStringList kShort = {"5", "10", "20", "50"};
const QStringList kLong = {"5", "10", "20", "50", "100", "200", "500"};

// Drives the drop-size frame and the multimodal dialog of one started window. Expected boxes and
// dialogs are queued on the script before the action that raises them, and the tests then read the
// controls, the window's fields and single pixels of its drawing.
class DistributionControls : public StartedWindow {
protected:
    // The dialog belongs to the window and keeps its values after OK, so a test can read its
    // controls once choose() has returned.
    dlogMultiModal& multi() { return f->dialog<dlogMultiModal>(); }

    // Chooses a distribution; "Multimodal" shows its dialog, where the user does `edit` and
    // closes it.
    void choose(const QString& shape, std::function<void(dlogMultiModal&)> edit = {})
    {
        // The dialog opens from inside userSelect below, so its handler must be queued first.
        // Other shapes open no dialog and queue nothing.
        if (shape == "Multimodal")
            script().expectDialog("dlogMultiModal", [this, edit](QWidget&) {
                // The default argument is an empty std::function, and calling that would throw;
                // without an edit the dialog is just closed with its current values.
                if (edit)
                    edit(multi());
                multi().OKButton.userClick();
            });
        // indexOf gives -1 for a name that is not in the list, so the shape must be spelled
        // exactly as the box shows it.
        cboDistrib(*f).userSelect(static_cast<int>(cboDistrib(*f).items().indexOf(shape)));
    }

    // Paints the picture's corner magenta: a redraw paints it back.
    void markPicture() { f->surface().fillBox(12100, 50, 12300, 90, tk::RGB(255, 0, 255)); }
    // The probe is the centre of the magenta box. It tells a redraw only if markPicture() ran
    // since the last drawing; without the mark it reads as redrawn.
    bool redrawn() const { return f->surface().point(12200, 70) != tk::RGB(255, 0, 255); }
};

TEST_F(DistributionControls, DisperseAndMonodisperseLayOutTheFrame)
{
    optDisp(*f).userClick();
    EXPECT_TRUE(cboDistrib(*f).visible());
    EXPECT_TRUE(cboDistrib(*f).enabled());
    // The casts give the initializer list one element type, as the controls are of different
    // classes.
    for (tk::Control* c : {static_cast<tk::Control*>(&cboSD(*f)), static_cast<tk::Control*>(&cboN(*f)),
                           static_cast<tk::Control*>(&Label11(*f)), static_cast<tk::Control*>(&Label13(*f)),
                           static_cast<tk::Control*>(&txtRadius(*f))})
        EXPECT_TRUE(c->visible());
    EXPECT_EQ(optDisp(*f).backColor(), tk::kYellow);
    EXPECT_EQ(f->InputsChanged, 1);
    EXPECT_TRUE(cmdNewPlot(*f).isDefault());
    EXPECT_EQ(f->surface().point(14000, 50), tk::RGB(255, 255, 224));  // the picture

    optMono(*f).userClick();
    EXPECT_FALSE(cboDistrib(*f).visible());
    EXPECT_FALSE(cboSD(*f).visible());
    EXPECT_FALSE(cboN(*f).visible());
    EXPECT_TRUE(txtRadius(*f).visible());
    EXPECT_EQ(optMono(*f).backColor(), tk::kYellow);
    EXPECT_NE(f->surface().point(14000, 50), tk::RGB(255, 255, 224));  // erased
}

TEST_F(DistributionControls, LongCountsFollowTheDistributionInBothLists)
{
    optDisp(*f).userClick();
    choose("Gamma");
    EXPECT_EQ(cboN(*f).items(), kLong);
    EXPECT_EQ(multi().cboN.items(), kLong);
    EXPECT_EQ(f->MultiModalN, 1);
    EXPECT_EQ(Label11(*f).caption(), "Gamma");
    EXPECT_EQ(cboSD(*f).text(), "2");
    // Position 5 counts from 0: 5, 10, 20, 50, 100, 200.
    cboN(*f).userSelect(5);  // "200"
    EXPECT_EQ(f->NumberSamples, 200);

    choose("Normal");
    EXPECT_EQ(cboN(*f).items(), kShort);
    EXPECT_EQ(multi().cboN.items(), kShort);
    // The 200 chosen for Gamma is not in the short list, so both boxes must fall back to an entry
    // that is.
    EXPECT_EQ(cboN(*f).text(), "50");
    EXPECT_EQ(multi().cboN.text(), "50");
    EXPECT_EQ(f->MultiModalN, 0);
    EXPECT_EQ(Label11(*f).caption(), "Std Dev %");

    // Two shapes with long lists in a row: extending the list at every choice would leave 100, 200
    // and 500 in it twice.
    choose("Haze");
    choose("Cumulus cloud");
    EXPECT_EQ(cboN(*f).items(), kLong);  // not added a second time
    EXPECT_FALSE(txtRadius(*f).visible());
    EXPECT_FALSE(cboSD(*f).visible());
}

TEST_F(DistributionControls, AChoiceOfDistributionDoesNotMarkTheInputsChanged)
{
    optDisp(*f).userClick();
    // The click on optDisp has set the flag to 1, so it is cleared here to show what the choice of
    // a shape alone does.
    f->InputsChanged = 0;
    choose("Log-normal");
    EXPECT_EQ(cboDistrib(*f).backColor(), tk::kYellow);
    EXPECT_EQ(f->InputsChanged, 0);
}

TEST_F(DistributionControls, GammaShapeOfFiftyOrMoreIsRefused)
{
    optDisp(*f).userClick();
    choose("Gamma");
    markPicture();
    script().expectMessage("Input error", "Gamma must be < 50", tk::Ok);
    // The limit itself is refused, as the shape must be below 50; 49.9 further down is accepted
    // and brings the redraw that was withheld here.
    cboSD(*f).setText("50");
    EXPECT_EQ(cboSD(*f).backColor(), tk::kRed);
    EXPECT_FALSE(redrawn());
    cboSD(*f).setText("49.9");
    EXPECT_EQ(cboSD(*f).backColor(), tk::kYellow);
    EXPECT_TRUE(redrawn());

    // The order matters: the shape becomes Normal and the count 5 before 50 is entered again. With
    // 5 samples the lowest lies about 1.463 deviations under the mean, so 50 % still leaves a
    // radius of 1 - 0.732 = 0.268 R and raises no warning.
    cboSD(*f).setText("10");
    choose("Normal");
    cboN(*f).setText("5");
    cboSD(*f).setText("50");  // a deviation, not a shape: no message
    EXPECT_NE(cboSD(*f).backColor(), tk::kRed);
}

TEST_F(DistributionControls, NormalReachingRadiiOfZeroWarns)
{
    optDisp(*f).userClick();
    // The count comes first because the smallest radius depends on it. For 5 samples it is 1 -
    // 1.463 s: 0.122 R at s = 0.60 and -0.024 R at s = 0.70, so the two entries lie on either side
    // of zero.
    cboN(*f).userType("5");
    cboSD(*f).userType("60");  // smallest radius 0.1220 R
    EXPECT_TRUE(script().shown().empty());
    EXPECT_NE(cboSD(*f).backColor(), tk::kRed);

    script().expectMessage("Input error", "Reduce standard deviation to avoid negative values of radius", tk::Ok);
    cboSD(*f).userType("70");  // smallest radius -0.0244 R
    EXPECT_EQ(cboSD(*f).backColor(), tk::kRed);
    // The bad deviation stays in the box after the first warning, so New plot has to judge it
    // again, with a message of its own.
    script().expectMessage("Normal distribution", "Reduce the standard deviation", tk::Ok);
    const double kept = f->IntensityPerp[100];
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->IntensityPerp[100], kept);  // nothing computed
}

TEST_F(DistributionControls, SpecialIsNotOfferedForLeeDiagrams)
{
    optDisp(*f).userClick();
    f->GraphType = GraphFamily::LeeDiagram;
    script().expectMessage("Input error", "Special distributions are not available for Lee diagrams", tk::Ok);
    choose("Special");
    EXPECT_EQ(cboDistrib(*f).backColor(), tk::kRed);
    EXPECT_EQ(f->InputError, 1);
    EXPECT_EQ(cboSD(*f).backColor(), tk::kWhite);
}

TEST_F(DistributionControls, LeeDiagramsKeepReplotAndHideTheCount)
{
    // The type is set before the click because the frame is laid out during the click, for the
    // type found then.
    f->GraphType = GraphFamily::LeeDiagram;
    optDisp(*f).userClick();
    EXPECT_TRUE(cmdReplot(*f).visible());
    EXPECT_TRUE(cmdReplot(*f).enabled());
    EXPECT_TRUE(cmdReplot(*f).isDefault());
    EXPECT_FALSE(cboN(*f).visible());
    optMono(*f).userClick();
    EXPECT_TRUE(cmdReplot(*f).visible());
    EXPECT_FALSE(cboN(*f).visible());
}

TEST_F(DistributionControls, GraphsAgainstSizeHideTheRadius)
{
    f->GraphType = GraphFamily::Radius;
    optDisp(*f).userClick();
    EXPECT_FALSE(txtRadius(*f).visible());
    EXPECT_FALSE(Label7(*f).visible());
}

TEST_F(DistributionControls, MultimodalDialogAtStartUp)
{
    optDisp(*f).userClick();
    // No edit is passed, so OK accepts the start-up values that the checks below read.
    choose("Multimodal");
    dlogMultiModal& d = multi();
    EXPECT_EQ(d.windowTitle(), "Multimodal distributions");
    EXPECT_EQ(d.chkMode1.value(), 1);
    EXPECT_FALSE(d.chkMode1.enabled());
    EXPECT_EQ(d.chkMode2.value(), 1);
    EXPECT_EQ(d.chkMode3.value(), 0);
    EXPECT_FALSE(d.Frame3.visible());
    EXPECT_TRUE(d.optDistribLogNormal.value());
    EXPECT_FALSE(d.optDistribGamma.enabled());
    EXPECT_TRUE(d.optBinLog.value());
    EXPECT_EQ(d.txtMinRadius.text(), "0.01");
    EXPECT_EQ(d.txtMaxRadius.text(), "10");
    EXPECT_EQ(f->NumberSamples, 50);
    // Fifty logarithmic bins from 0.01 to 10 span 3 decades, 0.06 decade a bin. The first sample
    // lies at the middle of its bin: 0.01 * 10^0.03 = 0.010715.
    EXPECT_NEAR(f->SampleRadius[1], 0.010715, 5e-7);
    EXPECT_EQ(f->Mode2Radius, 0.7);
    EXPECT_FALSE(txtRadius(*f).visible());
}

TEST_F(DistributionControls, MultimodalEditsRedrawOnlyWithUsableValues)
{
    optDisp(*f).userClick();
    choose("Multimodal", [this](dlogMultiModal& d) {
        markPicture();
        d.txtMinRadius.setText("0");  // logarithmic steps from 0: no redraw
        EXPECT_FALSE(redrawn());
        // Linear steps may start at 0, so the minimum that held back the redraw becomes usable
        // without being changed.
        d.optBinLinear.userClick();
        EXPECT_TRUE(redrawn());
        markPicture();
        // A minimum of 0 has no logarithm, so it is replaced by a thousandth of the maximum: 10 /
        // 1000 = 0.01.
        d.optBinLog.userClick();  // back to logarithmic steps: the minimum becomes a thousandth
        EXPECT_EQ(d.txtMinRadius.text(), "0.01");
        EXPECT_TRUE(redrawn());

        markPicture();
        d.txtMaxRadius.setText("0.005");  // below the minimum
        EXPECT_FALSE(redrawn());
        d.txtMaxRadius.setText("10");
        EXPECT_TRUE(redrawn());

        markPicture();
        // A log-normal mode divides by its radius inside the logarithm, so 0 gives no curve to
        // draw.
        d.txtMode2R.setText("0");
        EXPECT_FALSE(redrawn());
        d.txtMode2R.setText("0.7");
        EXPECT_TRUE(redrawn());
    });
}

TEST_F(DistributionControls, MultimodalCountAndModes)
{
    optDisp(*f).userClick();
    f->InputsChanged = 0;
    choose("Multimodal", [this](dlogMultiModal& d) {
        d.cboN.userSelect(5);  // "200"
        EXPECT_EQ(cboN(*f).text(), "200");
        EXPECT_EQ(cboN(*f).backColor(), tk::kYellow);
        EXPECT_EQ(f->InputsChanged, 1);
        // The sample arrays are resized as the count changes, while the dialog is still open, so
        // indices 100 and 150 below are valid.
        EXPECT_EQ(f->SampleRadius.upper(), 200);

        d.chkMode3.userClick();
        EXPECT_TRUE(d.Frame3.visible());
        d.chkMode2.userClick();  // unticking mode 2 takes mode 3 with it
        EXPECT_FALSE(d.Frame2.visible());
        EXPECT_FALSE(d.Frame3.visible());
        EXPECT_EQ(d.chkMode3.value(), 0);
        EXPECT_FALSE(d.chkMode3.enabled());
        // Mode 1 alone: the weights follow its log-normal curve.
        const double r1 = f->SampleRadius[100], r2 = f->SampleRadius[150];
        // Mode 1 has a median radius of 0.1 and a geometric deviation of 2, so t counts
        // deviations: r = 0.2 gives t = 1 and a density of exp(-0.5) = 0.607. There is no 1/r
        // factor, since the bins are of equal width in log r.
        const auto density = [](double r) {
            const double t = std::log(r / 0.1) / std::log(2.0);
            return std::exp(-t * t / 2);
        };
        // Comparing a ratio of two weights cancels whatever constant the weights are scaled by.
        EXPECT_NEAR(f->SampleWeight[100] / f->SampleWeight[150], density(r1) / density(r2), 1e-9);
        d.chkMode2.userClick();
        EXPECT_TRUE(d.chkMode3.enabled());
        // Ticking mode 2 again makes mode 3 available but does not bring back its earlier tick.
        EXPECT_EQ(d.chkMode3.value(), 0);
    });
}

TEST_F(DistributionControls, HistogramsOfTheSampledShapes)
{
    optDisp(*f).userClick();
    const tk::Colour paper = tk::RGB(255, 255, 224);
    for (const QString shape : {"Gamma", "Haze", "Multimodal"}) {
        choose(shape);
        if (shape == "Gamma")
            cboN(*f).userSelect(2);  // 20 samples
        // Bars stand on the axis: some of the plot area just above it is not paper.
        int bars = 0;
        // Coordinates are 15 to the pixel, so this looks at every pixel of one row, 186 in all;
        // more than 20 must differ from the paper.
        for (double x = 12510; x < 15290; x += 15)
            bars += f->surface().point(x, 2080) != paper;
        EXPECT_GT(bars, 20) << shape.toStdString();
        ASSERT_TRUE(f->grab(QRect(780, 0, 244, 200)).save(picturePath("distribution_" + shape + ".png")));
    }
}

TEST_F(DistributionControls, InputChecksRefuseDistributionsWithoutSamples)
{
    optDisp(*f).userClick();
    struct Case {
        const char* what;
        std::function<void()> set;
        QString prompt;
    };
    // The cases run in this order on one window and each inherits the state left by the last: the
    // first two rely on the normal shape of the start, and the fourth finds Haze and a count of 0.
    const Case cases[] = {
        {"normal of 7 samples", [&] { cboN(*f).userType("7"); },
         "The normal and log-normal distributions are sampled with 5, 10, 20 or 50 samples\r"
         "N (Number of samples to approximate statistical distribution): choose 5, 10, 20 or 50."},
        {"normal beyond 16 bits", [&] { cboN(*f).userType("70000"); },
         "The normal and log-normal distributions are sampled with 5, 10, 20 or 50 samples\r"
         "N (Number of samples to approximate statistical distribution): choose 5, 10, 20 or 50."},
        {"haze of no samples",
         [&] {
             choose("Haze");
             cboN(*f).userType("0");
         },
         "The number of samples must be from 1 to 32767"},
        {"multimodal with a mode of radius 0",
         [&] {
             choose("Multimodal", [](dlogMultiModal& d) { d.txtMode1R.userType("0"); });
             // Replaces the 0 typed for Haze, so that the mode's radius is the one input left to
             // refuse.
             cboN(*f).userType("50");
         },
         "Every mode needs a radius, a standard deviation and a concentration above 0"},
    };
    const double kept = f->IntensityPerp[100];
    for (const Case& c : cases) {
        c.set();
        // Queued after set(), because the multimodal case queues and uses up its own dialog there,
        // and before the click that raises the message.
        script().expectMessage("Input error", c.prompt, tk::Ok);
        cmdNewPlot(*f).userClick();
        EXPECT_EQ(f->IntensityPerp[100], kept) << c.what;  // nothing computed
        EXPECT_FALSE(f->CalculationRunning) << c.what;
    }
}

} // namespace
