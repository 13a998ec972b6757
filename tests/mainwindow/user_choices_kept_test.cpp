// Roads through the window that must not change what the user chose: each road ends on the
// choices of a fresh window brought straight to them, and holds what that window holds (the drop
// and its unit, the number of wavelengths, the brightness, the polar plot, the layers' rows).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "mainwindow/main_window_fixture.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/cboGraph.h"

namespace {

const QString kAngle = "Intensity v. scattering angle";

class UserChoicesKept : public StartedWindow {
protected:
    // A second window, started as the first, to be brought straight to the same choices.
    std::unique_ptr<Form1> freshWindow()
    {
        auto w = startedWindow(1024, 768);
        EXPECT_NE(w, nullptr);
        return w;
    }
    void graph(Form1& w, const QString& g)
    {
        const int i = cboGraph(w).items().indexOf(g);
        ASSERT_GE(i, 0) << g.toStdString();
        cboGraph(w).userSelect(i);
    }
    void impulseResponse(Form1& w)
    {
        script().expectDialog("dlogImpulse", [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
        graph(w, "Impulse response");
    }
};

} // namespace

// Diameter 30 and a graph against radius, then back: the drop is still 30 um across.
TEST_F(UserChoicesKept, TheDropKeepsItsUnitThroughAGraphAgainstRadius)
{
    mnuDiameter(*f).userClick();
    txtRadius(*f).userType("30");
    graph(*f, "Intensity v. radius");
    graph(*f, kAngle);
    auto fresh = freshWindow();
    mnuDiameter(*fresh).userClick();
    txtRadius(*fresh).userType("30");
    EXPECT_EQ(f->values().sizeUnit, fresh->values().sizeUnit);
    EXPECT_EQ(f->values().sizeUnit, settings::SizeUnit::Diameter);
    EXPECT_EQ(txtRadius(*f).text(), "30");
    EXPECT_TRUE(mnuDiameter(*f).checked());
}

// A Lee diagram left for the impulse response and chosen again draws in the white light of a
// Lee diagram chosen straight.
TEST_F(UserChoicesKept, ALeeDiagramChosenAgainHasItsWavelengths)
{
    graph(*f, "Lee diagram: radius");
    impulseResponse(*f);
    graph(*f, "Lee diagram: radius");
    auto fresh = freshWindow();
    graph(*fresh, "Lee diagram: radius");
    EXPECT_EQ(cboWave(*f).text(), cboWave(*fresh).text());
    EXPECT_EQ(f->values().wavelengths, fresh->values().wavelengths);
}

// The coated sphere's OK before any run: the graph on show is still the Mie curve, and the
// Information frame still describes it; the next run names the layers.
TEST_F(UserChoicesKept, TheCoatedSpheresLayersWaitForItsRun)
{
    cmdNewPlot(*f).userClick();
    const QString before = lblSphere(*f).caption();
    script().expectDialog("dlogCoatedSphere", [](QWidget& d) { static_cast<dlogCoatedSphere&>(d).OKButton.userClick(); });
    chooseMethod("Coated sphere");
    EXPECT_EQ(lblSphere(*f).caption(), before) << "the Mie curve's sphere";
    cmdNewPlot(*f).userClick();
    EXPECT_NE(lblSphere(*f).caption(), before) << "the layers, after the run";
}

// The polar plot chosen on an angle graph comes back after an efficiency graph.
TEST_F(UserChoicesKept, ThePolarPlotComesBackAfterAnEfficiencyGraph)
{
    mnuPolarPlot(*f).userClick();
    ASSERT_TRUE(f->values().polarPlot);
    graph(*f, "Qext/Qsca/Qabs v. radius");
    graph(*f, kAngle);
    auto fresh = freshWindow();
    mnuPolarPlot(*fresh).userClick();
    EXPECT_EQ(f->values().polarPlot, fresh->values().polarPlot);
}

// Three wavelengths at brightness 2, the impulse response and back: brightness 2.
TEST_F(UserChoicesKept, TheBrightnessComesBackAfterTheImpulseResponse)
{
    pick(cboWave(*f), "3");
    cboBright(*f).userType("2");
    impulseResponse(*f);
    graph(*f, kAngle);
    auto fresh = freshWindow();
    pick(cboWave(*fresh), "3");
    cboBright(*fresh).userType("2");
    EXPECT_EQ(cboBright(*f).text(), cboBright(*fresh).text());
}

// The coated sphere's outer radius is the coated sphere's own, as its layers are: a drop of 25 um,
// the coated sphere (its dialog answered OK as it stands, or with another outer radius) and back to
// Mie: the drop of a fresh window brought straight to Mie and 25 um.
TEST_F(UserChoicesKept, TheDropComesBackAfterTheCoatedSphere)
{
    struct Case {
        const char* name;
        QString outerRadius;  // typed in the dialog; empty: OK as it stands
    };
    const Case cases[] = {{"OK unchanged", ""}, {"another outer radius", "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseMethod("Mie");
        txtRadius(*f).userType("25");
        script().expectDialog("dlogCoatedSphere", [&c](QWidget& w) {
            auto& d = static_cast<dlogCoatedSphere&>(w);
            if (!c.outerRadius.isEmpty())
                d.txtMantleRadius.userType(c.outerRadius);
            d.OKButton.userClick();
        });
        chooseMethod("Coated sphere");
        ASSERT_NE(txtRadius(*f).text(), "25") << "the window shows the outer radius";
        if (!c.outerRadius.isEmpty()) {
            EXPECT_EQ(txtRadius(*f).text(), c.outerRadius);
        }
        chooseMethod("Mie");
        auto fresh = freshWindow();
        txtRadius(*fresh).userType("25");
        EXPECT_EQ(txtRadius(*f).text(), txtRadius(*fresh).text());
        EXPECT_EQ(f->values().sizeUnit, fresh->values().sizeUnit);
    }
}
