// The Debye series compared with the Mie series or with geometrical optics, driven in the real
// window: the request it hands the engine against `requestOf` of the same choices typed into a
// settings value with no window, the window's amplitudes, reference, curves and efficiencies
// against the engine's result, and the window's own routines of the comparison, run again on
// the same window, against the engine's difference bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/method_caption.h"
#include "graph/display_options.h"
#include "graph/text_layout.h"
#include "control/method_dispatch.h"
#include "front_window.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "numeric/elementary.h"
#include "platform/keys.h"
#include "scattering/mie/ui/dlog_partial.h"

namespace {

struct Compared {
    const char* what;
    bool geometricOptics;
    std::string graph, rays, size, xmin, xmax, step;
    bool central = false;  // Advanced > Illumination's central beam ticked
    bool both = false;     // "Mie - Debye" ticked besides (as a value set apart from the menus may hold it)
};

class EngineFrontDebyeComparison : public FrontWindow {
protected:
    std::optional<engine::RunRequest> runInTheWindow(const Compared& c)
    {
        for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode
            tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
        choose(QString::fromStdString(c.graph));
        chooseMethod("Debye");
        cboRays(*f).userType(QString::fromStdString(c.rays));
        tk::MenuItem& item = c.geometricOptics ? mnuGODebye(*f) : mnuMieDebye(*f);
        item.userClick();
        EXPECT_TRUE(item.checked()) << c.what;
        // (Each item unticks the other: both only as a value holds them.)
        if (c.both)
            mnuMieDebye(*f).setChecked(true);
        if (mnuCentralBeam(*f).checked() != c.central)
            mnuCentralBeam(*f).click();
        mnuRadius(*f).userClick();
        typeSphereAndRange(c.size, "0.65", c.xmin, c.xmax, c.step);
        // The hidden menu's Debye runs ask for the partial waves first: the whole series.
        script().expectDialog("dlogPartial", [this](QWidget&) { f->dialog<dlogPartial>().OKButton.userClick(); });
        return newPlotRequest();
    }

    // What the Information frame shows of the run: Qext, Qsca, Qback, g, Qabs and the terms.
    std::vector<double> shownFigures() const
    {
        return {f->Qext, f->Qsca, f->Qback, f->Asymmetry, f->Qabs, static_cast<double>(f->TermCount)};
    }

    // The window's own routines of the comparison, run again on the same window, give the engine's
    // bits and leave the same figures as the routines' steps around the engine's run.
    void expectTheOwnRoutinesAlike(const engine::RunResult& r, const std::string& what)
    {
        const std::vector<double> shown = shownFigures();
        const std::int32_t first = f->FirstCalcIndex, last = f->LastCalcIndex;
        control::runScatteringRoutine(*f, first, last);
        control::debyeReferencePass(*f, first, last);
        control::subtractDebyeOrders(*f, first, last);
        expectSameAmplitudes(f->AmplitudeS1, f->AmplitudeS2, r, what + ", the window's road");
        EXPECT_EQ(shown, shownFigures()) << what << ": Qext, Qsca, Qback, g, Qabs, terms";
    }

    static settings::Settings valueOf(const Compared& c)
    {
        settings::Settings s;
        s.window.graph = c.graph;
        s.window.method = "Debye";
        s.window.rays = c.rays;
        s.window.mieDebye = !c.geometricOptics || c.both;
        s.window.goDebye = c.geometricOptics;
        s.window.centralBeam = c.central;
        s.window.sizeUnit = settings::SizeUnit::Radius;
        putSphereAndRange(s, c.size, "0.65", c.xmin, c.xmax, c.step);
        return s;
    }
};

TEST_F(EngineFrontDebyeComparison, TheWindowShowsTheEnginesDifference)
{
    const Compared cases[] = {
        {"Mie - Debye, p = 2", false, "Intensity v. scattering angle", "2", "20", "130", "145", "0.02"},
        {"GO-Debye, p = 2", true, "Intensity v. scattering angle", "2", "20", "130", "145", "0.02"},
        {"GO-Debye, p = 0 .. 3, CPDF", true, "CPDF", "-3", "5", "0", "180", "0.1"},
        {"GO-Debye under the central beam, p = 2", true, "Intensity v. scattering angle", "2", "20", "130", "145",
         "0.02", true},
        {"GO-Debye under the central beam, p = 0 .. 3", true, "Intensity v. scattering angle", "-3", "5", "0", "180",
         "0.1", true},
    };
    for (const Compared& c : cases) {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), c.what);
        if (!run)
            continue;
        const engine::RunResult& r = *run;
        ASSERT_TRUE(r.debyeReference) << c.what;
        EXPECT_EQ(f->CalcMethod, kinds::Method::Debye) << c.what;
        expectWindowHoldsTheAngles(r, c.what, 3);
        expectSameAmplitudes(f->PartialS1, f->PartialS2, *r.debyeReference, std::string(c.what) + ", reference");
        if (r.series.efficiencies) {
            EXPECT_EQ(f->Qext, r.efficiencies.qext) << c.what;
            EXPECT_EQ(f->Qsca, r.efficiencies.qsca) << c.what;
        }
        expectTheOwnRoutinesAlike(r, c.what);
        mnuMieDebye(*f).setChecked(false);
        mnuGODebye(*f).setChecked(false);
        if (mnuCentralBeam(*f).checked())
            mnuCentralBeam(*f).click();
    }
}

// Both ticked (a value set apart from the menus, which tick one at a time), after "GO-Debye" alone
// in a fresh window: the window hands the engine the request of its value, which is "GO-Debye"'s,
// draws the engine's difference and shows what "GO-Debye" alone showed, its method line and title,
// Qext, Qsca, Qback and g (the Mie series' pass would leave its own there, and its name); the
// window's own routines of the comparison, both still ticked, give the same bits.
TEST_F(EngineFrontDebyeComparison, BothTickedShowWhatGODebyeAloneShows)
{
    const Compared cases[] = {
        {"both, p = 2", true, "Intensity v. scattering angle", "2", "20", "130", "145", "0.02", false, true},
        {"both, p = 0 .. 3, CPDF", true, "CPDF", "-3", "5", "0", "180", "0.1", false, true},
    };
    for (const Compared& c : cases) {
        f = startedWindow(1024, 768);  // a fresh window
        ASSERT_NE(f, nullptr);
        Compared alone = c;
        alone.both = false;
        const std::optional<engine::RunResult> goAlone = sameRequestRun(runInTheWindow(alone), valueOf(alone), c.what);
        ASSERT_TRUE(goAlone) << c.what;
        const std::vector<double> shownAlone = shownFigures();
        const std::string caption = nextMethodCaption(*f).toStdString(), title = nextTitleCaption(*f).toStdString();
        EXPECT_EQ(caption.rfind("Debye series - GO", 0), 0u) << c.what << ": " << caption;

        mnuMieDebye(*f).setChecked(true);
        ASSERT_TRUE(mnuGODebye(*f).checked()) << c.what;
        script().expectDialog("dlogPartial", [this](QWidget&) { f->dialog<dlogPartial>().OKButton.userClick(); });
        const std::optional<engine::RunResult> run = sameRequestRun(newPlotRequest(), valueOf(c), c.what);
        ASSERT_TRUE(run) << c.what;
        const engine::RunResult& r = *run;
        EXPECT_EQ(r.request.debye.comparison, engine::DebyeComparison::GeometricOptics) << c.what;
        expectWindowHoldsTheAngles(r, c.what, 3);
        expectSameAmplitudes(f->AmplitudeS1, f->AmplitudeS2, *goAlone, std::string(c.what) + ", GO-Debye alone");
        ASSERT_TRUE(r.debyeReference) << c.what;
        expectSameAmplitudes(f->PartialS1, f->PartialS2, *r.debyeReference, std::string(c.what) + ", reference");
        EXPECT_EQ(shownFigures(), shownAlone) << c.what << ": Qext, Qsca, Qback, g, Qabs, terms of GO-Debye alone";
        EXPECT_EQ(nextMethodCaption(*f).toStdString(), caption) << c.what;
        EXPECT_EQ(nextTitleCaption(*f).toStdString(), title) << c.what;
        expectTheOwnRoutinesAlike(r, c.what);
    }
}

} // namespace

// What the window prints beside an angle graph of the last run, line by line.
std::vector<std::string> printedLines(Form1& f)
{
    std::vector<std::string> lines;
    for (const graph::PrintedLine& line : graph::printedValues(printedValuesInputs(f)).lines)
        lines.push_back(line.text);
    return lines;
}

bool printsA(const std::vector<std::string>& lines, const std::string& head)
{
    return std::ranges::any_of(lines, [&head](const std::string& l) { return l.starts_with(head); });
}

// Qback, Qradar and g printed beside the graph are the run's. A run of the Mie series forms them;
// the Debye series' orders compared with geometrical optics form neither, and nothing of them is
// printed (the numbers of the Mie run before were printed as this run's); compared with the Mie
// series the run prints that series' own.
TEST_F(EngineFrontDebyeComparison, PrintsNoBackscatterOrAsymmetryTheRunDidNotForm)
{
    if (!mnuDataVisible(*f).checked())
        mnuDataVisible(*f).userClick();
    ASSERT_TRUE(f->values().dataVisible);
    const Compared go{"GO-Debye, p = 2", true, "Intensity v. scattering angle", "2", "20", "130", "145", "0.02"};
    Compared mie = go;
    mie.what = "Mie - Debye, p = 2";
    mie.geometricOptics = false;
    for (const Compared* c : std::initializer_list<const Compared*>{&go, &mie}) {
        // A run of the Mie series first, which prints the drop's own.
        chooseMethod("Mie");
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->CalcMethod, kinds::Method::Mie) << c->what;
        const std::vector<std::string> before = printedLines(*f);
        ASSERT_TRUE(printsA(before, "Qback = ")) << c->what;
        ASSERT_TRUE(printsA(before, "g = ")) << c->what;

        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(*c), valueOf(*c), c->what);
        ASSERT_TRUE(run) << c->what;
        const std::vector<std::string> lines = printedLines(*f);
        EXPECT_TRUE(printsA(lines, "Qext = ")) << c->what;
        if (c->geometricOptics) {
            for (const char* head : {"Qback = ", "Qradar = ", "g = "})
                EXPECT_FALSE(printsA(lines, head)) << c->what << ": " << head;
        } else {
            // The Mie series' own, which the comparison's result holds.
            const engine::Efficiencies& e = run->efficiencies;
            ASSERT_GT(e.qback, 0) << c->what;
            EXPECT_TRUE(printsA(lines, "Qback = " + NumberText(e.qback, 6))) << c->what;
            EXPECT_TRUE(printsA(lines, "g = " + NumberText(e.g, 6))) << c->what;
        }
        mnuMieDebye(*f).setChecked(false);
        mnuGODebye(*f).setChecked(false);
    }
}
