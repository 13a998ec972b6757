// The controls of the drop-size frame, the multimodal dialog and the input checks of a
// distribution, driven as a user drives them on the started window.
#include <gtest/gtest.h>

#include "distributions/ui/distributions.h"
#include "distributions/ui/dlogMultiModal.h"
#include "mainwindow/main_window_fixture.h"
#include "support/scratch.h"

using kinds::GraphFamily;

namespace {

const QStringList kShort = {"5", "10", "20", "50"};
const QStringList kLong = {"5", "10", "20", "50", "100", "200", "500"};

class DistributionControls : public StartedWindow {
protected:
    dlogMultiModal& multi() { return f->dialog<dlogMultiModal>(); }

    // Chooses a distribution; "Multimodal" shows its dialog, where the user does `edit` and
    // closes it.
    void choose(const QString& shape, std::function<void(dlogMultiModal&)> edit = {})
    {
        if (shape == "Multimodal")
            script().expectDialog("dlogMultiModal", [this, edit](QWidget&) {
                if (edit)
                    edit(multi());
                multi().OKButton.userClick();
            });
        f->cboDistrib.userSelect(static_cast<int>(f->cboDistrib.items().indexOf(shape)));
    }

    // Paints the picture's corner magenta: a redraw paints it back.
    void markPicture() { f->surface().fillBox(12100, 50, 12300, 90, tk::RGB(255, 0, 255)); }
    bool redrawn() const { return f->surface().point(12200, 70) != tk::RGB(255, 0, 255); }
};

TEST_F(DistributionControls, DisperseAndMonodisperseLayOutTheFrame)
{
    f->optDisp.userClick();
    EXPECT_TRUE(f->cboDistrib.visible());
    EXPECT_TRUE(f->cboDistrib.enabled());
    for (tk::Control* c : {static_cast<tk::Control*>(&f->cboSD), static_cast<tk::Control*>(&f->cboN),
                           static_cast<tk::Control*>(&f->Label11), static_cast<tk::Control*>(&f->Label13),
                           static_cast<tk::Control*>(&f->txtRadius)})
        EXPECT_TRUE(c->visible());
    EXPECT_EQ(f->optDisp.backColor(), tk::kYellow);
    EXPECT_EQ(f->InputsChanged, 1);
    EXPECT_TRUE(f->cmdNewPlot.isDefault());
    EXPECT_EQ(f->surface().point(14000, 50), tk::RGB(255, 255, 224));  // the picture

    f->optMono.userClick();
    EXPECT_FALSE(f->cboDistrib.visible());
    EXPECT_FALSE(f->cboSD.visible());
    EXPECT_FALSE(f->cboN.visible());
    EXPECT_TRUE(f->txtRadius.visible());
    EXPECT_EQ(f->optMono.backColor(), tk::kYellow);
    EXPECT_NE(f->surface().point(14000, 50), tk::RGB(255, 255, 224));  // erased
}

TEST_F(DistributionControls, LongCountsFollowTheDistributionInBothLists)
{
    f->optDisp.userClick();
    choose("Gamma");
    EXPECT_EQ(f->cboN.items(), kLong);
    EXPECT_EQ(multi().cboN.items(), kLong);
    EXPECT_EQ(f->MultiModalN, 1);
    EXPECT_EQ(f->Label11.caption(), "Gamma");
    EXPECT_EQ(f->cboSD.text(), "2");
    f->cboN.userSelect(5);  // "200"
    EXPECT_EQ(f->NumberSamples, 200);

    choose("Normal");
    EXPECT_EQ(f->cboN.items(), kShort);
    EXPECT_EQ(multi().cboN.items(), kShort);
    EXPECT_EQ(f->cboN.text(), "50");
    EXPECT_EQ(multi().cboN.text(), "50");
    EXPECT_EQ(f->MultiModalN, 0);
    EXPECT_EQ(f->Label11.caption(), "Std Dev %");

    choose("Haze");
    choose("Cumulus cloud");
    EXPECT_EQ(f->cboN.items(), kLong);  // not added a second time
    EXPECT_FALSE(f->txtRadius.visible());
    EXPECT_FALSE(f->cboSD.visible());
}

TEST_F(DistributionControls, AChoiceOfDistributionDoesNotMarkTheInputsChanged)
{
    f->optDisp.userClick();
    f->InputsChanged = 0;
    choose("Log-normal");
    EXPECT_EQ(f->cboDistrib.backColor(), tk::kYellow);
    EXPECT_EQ(f->InputsChanged, 0);
}

TEST_F(DistributionControls, GammaShapeOfFiftyOrMoreIsRefused)
{
    f->optDisp.userClick();
    choose("Gamma");
    markPicture();
    script().expectMessage("Input error", "Gamma must be < 50", tk::Ok);
    f->cboSD.setText("50");
    EXPECT_EQ(f->cboSD.backColor(), tk::kRed);
    EXPECT_FALSE(redrawn());
    f->cboSD.setText("49.9");
    EXPECT_EQ(f->cboSD.backColor(), tk::kYellow);
    EXPECT_TRUE(redrawn());

    f->cboSD.setText("10");
    choose("Normal");
    f->cboN.setText("5");
    f->cboSD.setText("50");  // a deviation, not a shape: no message
    EXPECT_NE(f->cboSD.backColor(), tk::kRed);
}

TEST_F(DistributionControls, NormalReachingRadiiOfZeroWarns)
{
    f->optDisp.userClick();
    f->cboN.userType("5");
    f->cboSD.userType("60");  // smallest radius 0.1220 R
    EXPECT_TRUE(script().shown().empty());
    EXPECT_NE(f->cboSD.backColor(), tk::kRed);

    script().expectMessage("Input error", "Reduce standard deviation to avoid negative values of radius", tk::Ok);
    f->cboSD.userType("70");  // smallest radius -0.0244 R
    EXPECT_EQ(f->cboSD.backColor(), tk::kRed);
    script().expectMessage("Normal distribution", "Reduce the standard deviation", tk::Ok);
    const double kept = f->IntensityPerp[100];
    f->cmdNewPlot.userClick();
    EXPECT_EQ(f->IntensityPerp[100], kept);  // nothing computed
}

TEST_F(DistributionControls, SpecialIsNotOfferedForLeeDiagrams)
{
    f->optDisp.userClick();
    f->GraphType = GraphFamily::LeeDiagram;
    script().expectMessage("Input error", "Special distributions are not available for Lee diagrams", tk::Ok);
    choose("Special");
    EXPECT_EQ(f->cboDistrib.backColor(), tk::kRed);
    EXPECT_EQ(f->InputError, 1);
    EXPECT_EQ(f->cboSD.backColor(), tk::kWhite);
}

TEST_F(DistributionControls, LeeDiagramsKeepReplotAndHideTheCount)
{
    f->GraphType = GraphFamily::LeeDiagram;
    f->optDisp.userClick();
    EXPECT_TRUE(f->cmdReplot.visible());
    EXPECT_TRUE(f->cmdReplot.enabled());
    EXPECT_TRUE(f->cmdReplot.isDefault());
    EXPECT_FALSE(f->cboN.visible());
    f->optMono.userClick();
    EXPECT_TRUE(f->cmdReplot.visible());
    EXPECT_FALSE(f->cboN.visible());
}

TEST_F(DistributionControls, GraphsAgainstSizeHideTheRadius)
{
    f->GraphType = GraphFamily::Radius;
    f->optDisp.userClick();
    EXPECT_FALSE(f->txtRadius.visible());
    EXPECT_FALSE(f->Label7.visible());
}

TEST_F(DistributionControls, MultimodalDialogAtStartUp)
{
    f->optDisp.userClick();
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
    EXPECT_NEAR(f->SampleRadius[1], 0.010715, 5e-7);
    EXPECT_EQ(f->Mode2Radius, 0.7);
    EXPECT_FALSE(f->txtRadius.visible());
}

TEST_F(DistributionControls, MultimodalEditsRedrawOnlyWithUsableValues)
{
    f->optDisp.userClick();
    choose("Multimodal", [this](dlogMultiModal& d) {
        markPicture();
        d.txtMinRadius.setText("0");  // logarithmic steps from 0: no redraw
        EXPECT_FALSE(redrawn());
        d.optBinLinear.userClick();
        EXPECT_TRUE(redrawn());
        markPicture();
        d.optBinLog.userClick();  // back to logarithmic steps: the minimum becomes a thousandth
        EXPECT_EQ(d.txtMinRadius.text(), "0.01");
        EXPECT_TRUE(redrawn());

        markPicture();
        d.txtMaxRadius.setText("0.005");  // below the minimum
        EXPECT_FALSE(redrawn());
        d.txtMaxRadius.setText("10");
        EXPECT_TRUE(redrawn());

        markPicture();
        d.txtMode2R.setText("0");
        EXPECT_FALSE(redrawn());
        d.txtMode2R.setText("0.7");
        EXPECT_TRUE(redrawn());
    });
}

TEST_F(DistributionControls, MultimodalCountAndModes)
{
    f->optDisp.userClick();
    f->InputsChanged = 0;
    choose("Multimodal", [this](dlogMultiModal& d) {
        d.cboN.userSelect(5);  // "200"
        EXPECT_EQ(f->cboN.text(), "200");
        EXPECT_EQ(f->cboN.backColor(), tk::kYellow);
        EXPECT_EQ(f->InputsChanged, 1);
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
        const auto density = [](double r) {
            const double t = std::log(r / 0.1) / std::log(2.0);
            return std::exp(-t * t / 2);
        };
        EXPECT_NEAR(f->SampleWeight[100] / f->SampleWeight[150], density(r1) / density(r2), 1e-9);
        d.chkMode2.userClick();
        EXPECT_TRUE(d.chkMode3.enabled());
        EXPECT_EQ(d.chkMode3.value(), 0);
    });
}

TEST_F(DistributionControls, HistogramsOfTheSampledShapes)
{
    f->optDisp.userClick();
    const tk::Colour paper = tk::RGB(255, 255, 224);
    for (const QString shape : {"Gamma", "Haze", "Multimodal"}) {
        choose(shape);
        if (shape == "Gamma")
            f->cboN.userSelect(2);  // 20 samples
        // Bars stand on the axis: some of the plot area just above it is not paper.
        int bars = 0;
        for (double x = 12510; x < 15290; x += 15)
            bars += f->surface().point(x, 2080) != paper;
        EXPECT_GT(bars, 20) << shape.toStdString();
        ASSERT_TRUE(f->grab(QRect(780, 0, 244, 200)).save(picturePath("distribution_" + shape + ".png")));
    }
}

TEST_F(DistributionControls, InputChecksRefuseDistributionsWithoutSamples)
{
    f->optDisp.userClick();
    struct Case {
        const char* what;
        std::function<void()> set;
        QString prompt;
    };
    const Case cases[] = {
        {"normal of 7 samples", [&] { f->cboN.userType("7"); },
         "The normal and log-normal distributions are sampled with 5, 10, 20 or 50 samples"},
        {"normal beyond 16 bits", [&] { f->cboN.userType("70000"); },
         "The normal and log-normal distributions are sampled with 5, 10, 20 or 50 samples"},
        {"haze of no samples",
         [&] {
             choose("Haze");
             f->cboN.userType("0");
         },
         "The number of samples must be from 1 to 32767"},
        {"multimodal with a mode of radius 0",
         [&] {
             choose("Multimodal", [](dlogMultiModal& d) { d.txtMode1R.userType("0"); });
             f->cboN.userType("50");
         },
         "Every mode needs a radius, a standard deviation and a concentration above 0"},
    };
    const double kept = f->IntensityPerp[100];
    for (const Case& c : cases) {
        c.set();
        script().expectMessage("Input error", c.prompt, tk::Ok);
        f->cmdNewPlot.userClick();
        EXPECT_EQ(f->IntensityPerp[100], kept) << c.what;  // nothing computed
        EXPECT_FALSE(f->CalculationRunning) << c.what;
    }
}

} // namespace
