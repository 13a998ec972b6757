// The top-hat beam with a method or graph that does not take it, driven in the real window: New
// plot shows its refusal, hands the engine nothing and turns the light back to the plane wave, and
// the engine answers the same choices typed into a settings value with no window in the same
// words (a script's run or a settings file restored elsewhere reaches the engine so).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "front_window.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "top_hat_value.h"

namespace top_hat_refusal_front {

struct Refused {
    const char* what;
    std::string method, graph;
    bool spread;  // a normal distribution of five sizes
    std::string radius, xmin, xmax, step;
};

class EngineFrontTopHatRefusal : public FrontWindow {
protected:
    // Young mod under the hat as the user chooses it, then the case's method (the window turns a
    // method of waves back to the plane wave as it is chosen, so the hat is put back as a settings
    // file restores it), the index, the sizes and the range.
    void chooseInTheWindow(const Refused& c)
    {
        choose(QString::fromStdString(c.graph));
        chooseMethod("Young mod");
        script().expectDialog("dlogGaussianBeam", [this](QWidget&) {
            dlogGaussianBeam& d = f->dialog<dlogGaussianBeam>();
            d.txtBeamYF.userType("-6");
            d.txtBeamWo.userType("8");
            d.OKButton.userClick();
        });
        mnuTopHat(*f).userClick();
        if (c.method != "Young mod") {
            chooseMethod(QString::fromStdString(c.method));
            f->boundValues().change(&settings::WindowValues::illumination, kinds::Illumination::TopHat);
        }
        cboRays(*f).userType("-2");
        mnuRI_Fixed1(*f).userClick();
        txtRefractReal(*f).userType("1.333");
        txtRefractImag(*f).userType("0");
        txtRefractMedium(*f).userType("1");
        if (c.spread) {
            optDisp(*f).userClick();
            cboSD(*f).userType("10");
            cboN(*f).userType("5");
        }
        typeSphereAndRange(c.radius, "0.65", c.xmin, c.xmax, c.step);
    }

    static settings::Settings valueOf(const Refused& c)
    {
        return top_hat_value::topHatValue(c.method, c.graph, c.spread, c.radius, c.xmin, c.xmax, c.step);
    }

    // The engine's answer to the choices typed into a settings value, then New plot in the window:
    // the same title and words, no request handed, the plane wave back.
    void expectTheWindowRefusesAsTheEngine(const Refused& c)
    {
        SCOPED_TRACE(c.what);
        const engine::RequestOf built = engine::requestOf(valueOf(c), {});
        ASSERT_TRUE(built.request.has_value()) << built.reason;
        ASSERT_EQ(built.request->distribution.samples.size(), c.spread ? 5u : 0u);
        const engine::RunResult answer = engine::run(*built.request);
        ASSERT_EQ(answer.outcome, engine::Outcome::Refused) << answer.reason;

        chooseInTheWindow(c);
        ASSERT_EQ(f->values().illumination, kinds::Illumination::TopHat);
        script().expectMessage(QString::fromStdString(answer.title), QString::fromStdString(answer.reason), tk::Ok);
        EXPECT_FALSE(newPlotRequest()) << "the window hands the engine nothing";
        EXPECT_EQ(f->values().illumination, kinds::Illumination::PlaneWave) << "the light turns back";
    }
};

// (Each case in a window of its own.)
TEST_F(EngineFrontTopHatRefusal, TheMieSeriesOverASizeDistribution)
{
    expectTheWindowRefusesAsTheEngine(
        {"the Mie series over a size distribution", "Mie", "Phase function", true, "20", "20", "60", "0.5"});
}

TEST_F(EngineFrontTopHatRefusal, TheMieSeriesOfOneDrop)
{
    expectTheWindowRefusesAsTheEngine(
        {"the Mie series, one drop", "Mie", "Intensity v. scattering angle", false, "20", "0", "180", "0.5"});
}

TEST_F(EngineFrontTopHatRefusal, YoungModAgainstRadius)
{
    expectTheWindowRefusesAsTheEngine(
        {"Young mod against radius", "Young mod", "Intensity v. radius", false, "20", "10", "20", "1"});
}

} // namespace top_hat_refusal_front
