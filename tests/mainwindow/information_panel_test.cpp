// The Information panel and the window's title describe the graph on show: what a choice names
// waits for the run that draws it, a stopped run leaves the graph's own description, and Cancel
// in the coated sphere's first dialog leaves the window as it was.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "main_window_fixture.h"
#include "graph/dlogIncident.h"
#include "platform/events.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblDistance.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/cboType.h"

namespace {

// What describes the graph on show: the title and the rows of the panel.
struct Description {
    QString title;
    std::vector<QString> rows;
    bool operator==(const Description&) const = default;
};

void PrintTo(const Description& d, std::ostream* os)
{
    *os << '"' << d.title.toStdString() << '"';
    for (const QString& r : d.rows)
        *os << " | " << r.toStdString();
}

class InformationOfTheGraphOnShow : public StartedWindow {
protected:
    Description description() const
    {
        Form1& w = *f;
        Description d{w.windowTitle(), {}};
        for (tk::Label* l : {&lblSphere(w), &lblRI_Medium(w), &lblWatts(w), &lblDistance(w), &lblDebyeRays(w)})
            d.rows.push_back(l->caption());
        return d;
    }
    void newPlot()
    {
        cmdNewPlot(*f).userClick();
        ASSERT_TRUE(f->ResultsComplete);
    }
};

// Each choice names a calculation the graph on show was not computed for: the description stays
// until New plot computes the choice, which then describes its own graph.
TEST_F(InformationOfTheGraphOnShow, AChoiceIsDescribedByTheRunThatComputesIt)
{
    struct Case {
        const char* name;
        std::function<void()> choose;
        // What the run of the choice describes: a part of the title or of a row.
        std::function<bool(const Description&)> described;
    };
    const std::vector<Case> cases = {
        {"Debye", [&] { chooseMethod("Debye"); },
         [](const Description& d) { return d.title.startsWith("Debye series"); }},
        {"impulse response",
         [&] {
             script().expectDialog("dlogImpulse", [](QWidget& d) { d.hide(); });
             choose("Impulse response");
         },
         [](const Description& d) { return d.rows[2].startsWith("Gaussian pulse T =") && d.rows[3].startsWith("Number of samples:"); }},
        {"watts",
         [&] {
             script().expectDialog("dlogIncident", [](QWidget& d) { static_cast<dlogIncident&>(d).OKButton.userClick(); });
             choose("Watts/sq. m. v. scattering angle");
         },
         [](const Description& d) { return d.rows[3] == "Distance = 1 m"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f = startedWindow(1024, 768);
        ASSERT_NE(f, nullptr);
        newPlot();
        const Description shown = description();
        c.choose();
        EXPECT_EQ(description(), shown);
        EXPECT_FALSE(c.described(description()));
        newPlot();
        EXPECT_TRUE(c.described(description())) << testing::PrintToString(description());
    }
}

// A stopped run of the angle graph leaves the graph on show, and with it its title and rows; the
// choice still waits for the next run.
TEST_F(InformationOfTheGraphOnShow, AStoppedRunLeavesTheDescriptionOfTheGraphOnShow)
{
    newPlot();
    const Description shown = description();
    chooseMethod("Debye");
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps == 3 && f->CalculationRunning)
            cmdStop(*f).userClick();
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    cmdNewPlot(*f).userClick();
    tk::setDoEventsHook({});
    ASSERT_TRUE(f->RunStopped);
    EXPECT_EQ(description(), shown);
    newPlot();
    EXPECT_TRUE(description().title.startsWith("Debye series")) << description().title.toStdString();
}

// Cancel in the dialog the coated sphere opens with gives back the method, the title, the
// settings value and the window's layout it found.
TEST_F(InformationOfTheGraphOnShow, CancelInTheCoatedSpheresFirstDialogLeavesTheMethodBefore)
{
    newPlot();
    chooseMethod("Debye");
    const Description before = description();
    const settings::WindowValues values = f->values();
    script().expectDialog("dlogCoatedSphere", [](QWidget& d) { static_cast<dlogCoatedSphere&>(d).CancelButton.userClick(); });
    chooseMethod("Coated sphere");
    EXPECT_EQ(cboType(*f).text(), "Debye");
    EXPECT_EQ(f->CalcMethod, kinds::Method::Debye);
    EXPECT_EQ(description(), before);
    EXPECT_TRUE(f->values() == values);
    EXPECT_TRUE(txtRadius(*f).visible());
    newPlot();
    EXPECT_TRUE(description().title.startsWith("Debye series")) << description().title.toStdString();

    // OK takes the coated sphere, which its run then names.
    script().expectDialog("dlogCoatedSphere", [](QWidget& d) { static_cast<dlogCoatedSphere&>(d).OKButton.userClick(); });
    chooseMethod("Coated sphere");
    EXPECT_EQ(f->CalcMethod, kinds::Method::CoatedSphere);
    EXPECT_FALSE(txtRadius(*f).visible());
    newPlot();
    EXPECT_EQ(f->windowTitle(), "Coated sphere");
}

} // namespace
