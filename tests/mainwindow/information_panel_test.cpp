// The Information panel and the window's title describe the graph on show: what a choice names
// waits for the run that draws it, a stopped run leaves the graph's own description, and Cancel
// in the coated sphere's first dialog leaves the window as it was.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "main_window_fixture.h"
#include "graph/dlogIncident.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblDistance.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"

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
    // New plot, stopped by the user as the run first lets events in.
    void stoppedNewPlot()
    {
        tk::setDoEventsHook([&] {
            if (f->CalculationRunning && !f->StopAsked) {
                script().expectMessage("Calculation in progress!", tk::Yes);
                cmdStop(*f).userClick();
            }
        });
        cmdNewPlot(*f).userClick();
        tk::setDoEventsHook({});
        ASSERT_TRUE(f->RunStopped);
    }
    // The rows of the light source, its band and the average, as shown: "spectrum band average",
    // each word present where its row is.
    std::string lightRows() const
    {
        std::string rows;
        for (const auto& [label, word] : {std::pair{&lblSpectrum(*f), "spectrum"}, std::pair{&lblSpectrumBand(*f), "band"},
                                          std::pair{&lblAverage(*f), "average"}})
            if (label->visible())
                rows += rows.empty() ? word : std::string(" ") + word;
        return rows;
    }
    void chooseCount(const QString& count) { pick(cboWave(*f), count); }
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
        // The first case takes the window SetUp started, each other one a window of its own.
        if (&c != &cases.front())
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

// The rows of the light source and its band describe a graph of several wavelengths: a count
// chosen shows or hides them with the run that computes it, and a stopped run leaves the rows of
// the graph that stays on show.
TEST_F(InformationOfTheGraphOnShow, TheLightSourcesRowsComeWithTheRunOfItsWavelengths)
{
    newPlot();
    ASSERT_EQ(lightRows(), "average");
    struct Step {
        const char* what;
        std::function<void()> take;
        const char* rows;
    };
    const std::vector<Step> steps = {
        {"3 chosen", [&] { chooseCount("3"); }, "average"},
        {"3 computed", [&] { newPlot(); }, "spectrum band"},
        {"1 chosen", [&] { chooseCount("1"); }, "spectrum band"},
        {"1 computed", [&] { newPlot(); }, "average"},
        {"3 with Debye, stopped", [&] { chooseCount("3"); chooseMethod("Debye"); stoppedNewPlot(); }, "average"},
        {"RGB computed", [&] { chooseCount("RGB"); newPlot(); }, "spectrum"},
        {"1 with Mie, stopped", [&] { chooseCount("1"); chooseMethod("Mie"); stoppedNewPlot(); }, "spectrum"},
        {"30 computed", [&] { chooseCount("30"); newPlot(); }, "spectrum band"},
    };
    for (const Step& s : steps) {
        s.take();
        EXPECT_EQ(lightRows(), s.rows) << s.what;
    }
}

// The inhomogeneous sphere's rows name its profile as its run computed it: chosen, the sphere
// leaves the rows of the graph on show; a run stopped or refused leaves them too; its run names
// the profile, which stays while its graph is on show, also after another method is chosen.
TEST_F(InformationOfTheGraphOnShow, TheProfilesRowsComeWithTheSpheresRun)
{
    const auto rows = [&] { return std::pair{lblSphere(*f).caption().toStdString(), lblRI_Medium(*f).caption().toStdString()}; };
    const auto chooseSphere = [&] {
        script().expectDialog("dlogInhomSphere", [](QWidget& d) { static_cast<dlogInhomSphere&>(d).OKButton.userClick(); });
        chooseMethod("Inhomogeneous sphere");
    };
    for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), k);
    newPlot();
    const auto sources = rows();
    ASSERT_TRUE(sources.first.starts_with("Sphere: ")) << sources.first;

    chooseSphere();
    EXPECT_EQ(rows(), sources) << "chosen";
    stoppedNewPlot();
    EXPECT_EQ(rows(), sources) << "stopped";
    txtRadius(*f).userType("100000");
    script().expectMessage("Error", "Reduce radius, increase wavelength or use fewer layers", tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(rows(), sources) << "refused";
    txtRadius(*f).userType("10");

    newPlot();
    const auto profile = rows();
    EXPECT_EQ(profile.first, "n1 = 1.5 from r = 0 to r = 4 \u00B5m");
    EXPECT_EQ(profile.second, "n2 = 1.3333 from r = 7 \u00B5m to r = 10 \u00B5m");
    chooseMethod("Mie");
    EXPECT_EQ(rows(), profile) << "Mie chosen";
    stoppedNewPlot();
    EXPECT_EQ(rows(), profile) << "Mie stopped";
    newPlot();
    EXPECT_EQ(rows(), sources) << "Mie computed";
}

} // namespace
