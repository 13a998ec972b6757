// Lee diagrams through New plot on the started window: the three panels and their columns, the
// redraw from the kept colours (cell for cell with the live columns), the normalisation box
// under false colours and an image without light.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "control/commands.h"
#include "control/engine_front.h"
#include "control/services.h"
#include "mainwindow/main_window_fixture.h"
#include "simulation/ui/plot_lee.h"
#include "platform/core/clock.h"
#include "platform/events.h"
#include "refractive/ui/refrel.h"
#include "timedomain/ui/dlogImpulse.h"
#include "support/scoped_threads.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboLee.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuFalseColours.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

class LeeDiagram : public StartedWindow {
protected:
    void TearDown() override
    {
        control::resetServices();
        StartedWindow::TearDown();
    }
    // The colour at the centre of cell (column s, angle index n) of panel k, as drawn.
    std::int64_t cell(int k, int s, int n)
    {
        Form1& w = *f;
        const double columns = w.MapParamSteps;
        const double x = w.PlotLeft + s * (w.MapPanelWidth - w.PlotLeft) / columns + k * w.MapPanelWidth;
        const double rows = w.LastPointIndex - w.FirstPointIndex;
        const double y = w.PlotTop + (n - w.FirstPointIndex) * (w.PlotBottom - w.PlotTop) / rows;
        // Half a step inwards at the edges, so that the point lies inside the half cells.
        const double dx = s == 0 ? 40 : s == columns ? -40 : 0;
        const double dy = n == w.FirstPointIndex ? 40 : n == w.LastPointIndex ? -40 : 0;
        return w.surface().point(x + dx, y + dy);
    }
    // The diagram with the defaults its layout writes.
    void leeDiagram(const QString& graph) { choose(graph); }
    // A map over the angles from `xmin` to `xmax` at `step` in so many steps of its second axis.
    void angleMap(const QString& graph, const char* xmin, const char* xmax, const char* step, const char* columns)
    {
        choose(graph);
        txtXmin(*f).setText(xmin);
        txtXmax(*f).setText(xmax);
        cboStep(*f).setText(step);
        txtF9_step(*f).setText(columns);
    }
    // The colours kept of column `step`, both polarisations.
    std::vector<float> column(int step)
    {
        Form1& w = *f;
        std::vector<float> c;
        for (std::int32_t r = 0; r <= w.LeeComp1Perp.upper1(); ++r)
            for (auto* a : {&w.LeeComp1Perp, &w.LeeComp2Perp, &w.LeeComp3Perp, &w.LeeComp1Para, &w.LeeComp2Para,
                            &w.LeeComp3Para})
                c.push_back((*a)(r, step));
        return c;
    }
    // The white-light rows (0 .. 7, both polarisations) of every column as it is drawn.
    std::vector<std::vector<double>> columnSums()
    {
        std::vector<std::vector<double>> sums;
        auto& svc = control::services();
        const auto plotBow = svc.PlotBow;
        svc.PlotBow = [&sums, plotBow](Form1& g) {
            std::vector<double> c;
            for (std::int32_t r = 0; r <= 7; ++r)
                for (std::int32_t a = g.FirstCalcIndex; a <= g.LastCalcIndex; ++a) {
                    c.push_back(g.WaveIntensityPerp(r, a));
                    c.push_back(g.WaveIntensityPara(r, a));
                }
            sums.push_back(std::move(c));
            plotBow(g);
        };
        cmdNewPlot_Click(*f);
        svc.PlotBow = plotBow;
        return sums;
    }
    // What a drawing leaves: the cells drawn (colours and components), the maxima and painted
    // colours kept, and the picture.
    struct Drawn {
        ShownImage cells;
        std::vector<float> kept;
        std::vector<double> maxima;
        QImage picture;
    };
    Drawn drawnNow()
    {
        Form1& w = *f;
        auto floats = [](const Array2<float>& a) { return std::vector<float>(a.data(), a.data() + a.size()); };
        Drawn d;
        d.cells = w.ShownMap;
        d.kept = floats(w.LeeStepValues);
        for (auto* a : {&w.LeeOut1Perp, &w.LeeOut2Perp, &w.LeeOut3Perp, &w.LeeOut1Para, &w.LeeOut2Para, &w.LeeOut3Para}) {
            const std::vector<float> v = floats(*a);
            d.kept.insert(d.kept.end(), v.begin(), v.end());
        }
        d.maxima = {w.MapValueMax,    w.MapUnpolMax,   w.ColourMaxPerp,     w.ColourMaxPar,
                    w.ColourMaxUnpol, w.ColourNormMax, w.ColourNormMaxUnpol};
        d.picture = w.surface().image().copy();
        return d;
    }
    // The two drawings the same bit for bit.
    static void expectSameDrawing(const Drawn& a, const Drawn& b)
    {
        EXPECT_EQ(a.cells.colours, b.cells.colours);
        for (auto part : {&ShownImage::red, &ShownImage::green, &ShownImage::blue}) {
            ASSERT_EQ((a.cells.*part).size(), (b.cells.*part).size());
            EXPECT_EQ(std::memcmp((a.cells.*part).data(), (b.cells.*part).data(), (a.cells.*part).size() * sizeof(float)),
                      0);
        }
        ASSERT_EQ(a.kept.size(), b.kept.size());
        EXPECT_EQ(std::memcmp(a.kept.data(), b.kept.data(), a.kept.size() * sizeof(float)), 0);
        EXPECT_EQ(std::memcmp(a.maxima.data(), b.maxima.data(), a.maxima.size() * sizeof(double)), 0);
        EXPECT_TRUE(a.picture == b.picture);
    }
    bool columnHasLight(int step)
    {
        Form1& w = *f;
        for (std::int32_t r = 0; r <= w.LeeComp1Perp.upper1(); ++r)
            if (w.LeeComp1Perp(r, step) > 0 || w.LeeComp3Para(r, step) > 0)
                return true;
        return false;
    }
};

TEST_F(LeeDiagram, TheDefaultRadiusDiagramHasFiveColumnsAndIsRedrawnCellForCell)
{
    Form1& w = *f;
    leeDiagram("Lee diagram: radius");
    cmdNewPlot_Click(w);
    EXPECT_TRUE(script().shown().empty());
    ASSERT_EQ(w.MapParamSteps, 4);
    ASSERT_EQ(w.LeeComp1Perp.upper2(), 4);
    for (int s = 0; s <= 4; ++s)
        EXPECT_TRUE(columnHasLight(s)) << s;
    EXPECT_TRUE(w.surface().save(picturePath("lee_diagram_radius.png")));

    // Drawn again from what the columns kept: the same cells.
    std::vector<std::int64_t> live;
    for (int k = 0; k < 3; ++k)
        for (int s = 0; s <= 4; ++s)
            for (int n = w.FirstPointIndex; n <= w.LastPointIndex; n += 5)
                live.push_back(cell(k, s, n));
    PlotLee(w);
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k)
        for (int s = 0; s <= 4; ++s)
            for (int n = w.FirstPointIndex; n <= w.LastPointIndex; n += 5)
                EXPECT_EQ(cell(k, s, n), live[i++]) << k << " " << s << " " << n;
    // The drawing kept its smoothed cells and column maxima.
    EXPECT_GT(w.LeeStepValues(2, 1), 0);
    EXPECT_GT(w.MapValueMax, 0);
}

TEST_F(LeeDiagram, TheIndexDiagramHasElevenColumns)
{
    Form1& w = *f;
    leeDiagram("Lee diagram: refractive index");
    cmdNewPlot_Click(w);
    EXPECT_TRUE(script().shown().empty());
    ASSERT_EQ(w.LeeComp1Perp.upper2(), 10);
    EXPECT_EQ(lblSphere(w).caption(), "Sphere: Variable refractive index");
    for (int s = 0; s <= 10; ++s)
        EXPECT_TRUE(columnHasLight(s)) << s;
    // Each column is a drop of its own index: none repeats the one before.
    for (int s = 1; s <= 10; ++s)
        EXPECT_NE(column(s), column(s - 1)) << s;
    EXPECT_TRUE(w.surface().save(picturePath("lee_diagram_index.png")));
}

// With "Keep parameters" the sphere may stay water, whose source sets the index of water at
// every step: the columns still take their steps' indices.
TEST_F(LeeDiagram, TheIndexDiagramVariesTheIndexOfAWaterSphere)
{
    Form1& w = *f;
    mnuKeepParameters(w).setChecked(true);
    choose("Lee diagram: refractive index");
    txtXmin(w).setText("170");
    txtXmax(w).setText("180");
    cboStep(w).setText("0.1");
    cboWave(w).setText("3");
    txtRadius(w).setText("1");
    txtRmax(w).setText("2");
    txtRstep(w).setText("10");
    txtAngle(w).setText("10");
    cmdNewPlot_Click(w);
    EXPECT_TRUE(script().shown().empty());
    ASSERT_TRUE(mnuRI_IAPWS(w).checked());
    ASSERT_EQ(w.LeeComp1Perp.upper2(), 10);
    for (int s = 1; s <= 10; ++s)
        EXPECT_NE(column(s), column(s - 1)) << s;
}

// The first step of a diagram runs on its own; the workers compute the series of the others
// ahead. A step so computed gives the sums of the same index run as a first step, and every
// column is the same on one thread and on four.
TEST_F(LeeDiagram, StepsComputedAheadGiveTheSumsOfAFirstStepOnAnyThreadCount)
{
    Form1& w = *f;
    leeDiagram("Lee diagram: refractive index");
    // Indices 1, 1.25, 1.5, 1.75, 2, and then 1.5, 1.75, 2: exact in both precisions.
    txtRstep(w).setText("4");
    std::vector<std::vector<double>> whole[2];
    const char* threads[] = {"1", "4"};
    for (int t = 0; t < 2; ++t) {
        ScopedThreads count(threads[t]);
        whole[t] = columnSums();
        EXPECT_TRUE(script().shown().empty());
    }
    ASSERT_EQ(whole[0].size(), 5u);
    EXPECT_EQ(whole[0], whole[1]);
    txtRadius(w).setText("1.5");
    txtRstep(w).setText("2");
    const std::vector<std::vector<double>> upper = columnSums();
    ASSERT_EQ(upper.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(upper[k], whole[0][k + 2]) << k;
    EXPECT_NE(whole[0][1], whole[0][2]);
}

// The steps after the first, which the engine computes, take their wavelengths' indices from the
// models without writing them to the index boxes at every wavelength (the last step writes them):
// the engine is handed at every wavelength the indices RefRel looks up there, the same columns bit
// for bit as the window's own steps with every index looked up in RefRel's place (a look-up other
// than the models' own keeps every step the window's), on one thread and on four, and the same
// boxes and indices in the window afterwards.
TEST_F(LeeDiagram, StepsAheadHaveTheIndicesOfTheWindowsLookUp)
{
    Form1& w = *f;
    leeDiagram("Lee diagram: radius");
    std::int32_t lookups = 0;
    control::services().RefRel = [&lookups](Form1& g, double lambda) {
        ++lookups;
        return RefRel(g, lambda);
    };
    std::optional<engine::RunRequest> handed;
    control::setEngineRequestHook([&handed](const engine::RunRequest& r) { handed = r; });
    const std::vector<std::vector<double>> everyLookUp = columnSums();
    EXPECT_FALSE(handed) << "the window's own steps handed the engine a run";
    ASSERT_EQ(everyLookUp.size(), 5u);
    EXPECT_GE(lookups, 5 * 3) << "a look-up in RefRel's place is asked at every wavelength of every step";
    const QString boxes = txtRefractReal(w).text() + " " + txtRefractImag(w).text() + " " + txtRefractMedium(w).text();
    const std::vector<double> indices = {w.RelIndexRe, w.RelIndexIm,    w.RefractReal,
                                         w.RefractImag, w.RefractMedium, w.RelRefractImag};
    control::resetServices();
    for (const char* threads : {"1", "4"}) {
        SCOPED_TRACE(threads);
        ScopedThreads count(threads);
        handed.reset();
        EXPECT_EQ(columnSums(), everyLookUp);
        ASSERT_TRUE(handed) << "the steps after the first are the engine's";
        EXPECT_TRUE(script().shown().empty());
        EXPECT_EQ(txtRefractReal(w).text() + " " + txtRefractImag(w).text() + " " + txtRefractMedium(w).text(), boxes);
        EXPECT_EQ((std::vector<double>{w.RelIndexRe, w.RelIndexIm, w.RefractReal, w.RefractImag, w.RefractMedium,
                                       w.RelRefractImag}),
                  indices);
    }
    control::setEngineRequestHook({});
    // The engine's indices at each wavelength are those RefRel looks up there.
    const engine::RunRequest stepsOnEngine = *handed;
    ASSERT_EQ(stepsOnEngine.light.wavelengths.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(RefRel(w, stepsOnEngine.light.wavelengths[k])) << k;
        EXPECT_EQ(stepsOnEngine.sphere.index[k], (engine::ComplexIndex{w.RefractReal, w.RefractImag})) << k;
        EXPECT_EQ(stepsOnEngine.sphere.medium[k], w.RefractMedium) << k;
    }
}

// Stop while the workers compute later steps: the run ends there, with no further column.
TEST_F(LeeDiagram, AStopWhileStepsRunOnTheWorkersEndsTheDiagram)
{
    Form1& w = *f;
    ScopedThreads four("4");
    leeDiagram("Lee diagram: radius");
    // Large drops and many wavelengths, so that steps remain on the workers at the stop.
    txtRadius(w).setText("200");
    txtRmax(w).setText("1000");
    txtRstep(w).setText("40");
    cboWave(w).setText("20");
    int columns = 0;
    auto& svc = control::services();
    const auto plotBow = svc.PlotBow;
    svc.PlotBow = [&](Form1& g) {
        ++columns;
        plotBow(g);
    };
    bool pressed = false;
    tk::setDoEventsHook([&] {
        if (pressed || w.StepIndex < 2 || !cmdStop(w).visible())
            return;
        pressed = true;
        script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", tk::Yes);
        cmdStop(w).userClick();
    });
    cmdNewPlot(w).userClick();
    tk::setDoEventsHook({});
    ASSERT_TRUE(pressed);
    EXPECT_GE(columns, 2);
    EXPECT_LT(columns, 41);
    EXPECT_FALSE(w.CalculationRunning);
    EXPECT_EQ(w.RunState, kRunNewPlot);
    EXPECT_TRUE(w.RunStopped);
    EXPECT_FALSE(cmdStop(w).visible());
}

TEST_F(LeeDiagram, TheTimeUnderTheDiagramIsThatOfTheWholeRun)
{
    Form1& w = *f;
    leeDiagram("Lee diagram: radius");
    // A second passes at every look at the events; the run looks at them in every step.
    FixedClock clock(1000);
    const ScopedClock use(clock);
    tk::setDoEventsHook([&] { clock.advance(1); });
    cmdNewPlot_Click(w);
    tk::setDoEventsHook({});
    EXPECT_EQ(w.RunStartTime, 1000);
    EXPECT_GT(clock.secondsSinceMidnight() - w.RunStartTime, w.MapParamSteps);
}

TEST_F(LeeDiagram, FalseColoursTurnTheBoxToAbsoluteWithoutARedraw)
{
    Form1& w = *f;
    leeDiagram("Lee diagram: radius");
    cmdNewPlot_Click(w);
    int redraws = 0;
    control::services().PlotLee = [&](Form1&) { ++redraws; };
    mnuFalseColours(w).setChecked(true);
    cboLee(w).setEnabled(true);
    cboLee(w).setText("Absolute");
    cboLee(w).setText("Normalised");
    EXPECT_EQ(cboLee(w).text(), "Absolute");
    EXPECT_FALSE(cboLee(w).enabled());
    EXPECT_EQ(redraws, 0);
}

TEST_F(LeeDiagram, AnImageWithoutLightIsDrawnBlackInFalseColours)
{
    Form1& w = *f;
    leeDiagram("Lee diagram: radius");
    cmdNewPlot_Click(w);
    for (auto* a : {&w.LeeComp1Perp, &w.LeeComp2Perp, &w.LeeComp3Perp, &w.LeeComp1Para, &w.LeeComp2Para,
                    &w.LeeComp3Para})
        a->redim(a->upper1(), a->upper2());
    mnuFalseColours(w).setChecked(true);
    PlotLee(w);
    EXPECT_EQ(w.MapValueMax, 0);
    for (int k = 0; k < 3; ++k)
        for (int s = 0; s <= 4; ++s)
            EXPECT_EQ(cell(k, s, w.FirstPointIndex + 10), static_cast<std::int64_t>(tk::kBlack)) << k << " " << s;
    // True colours: black as well (no column has a maximum).
    mnuFalseColours(w).setChecked(false);
    PlotLee(w);
    EXPECT_EQ(cell(1, 2, w.FirstPointIndex + 10), static_cast<std::int64_t>(tk::kBlack));
}

// The image's passes form its cells a block of columns a job on the workers: the cells drawn
// (colours and components), the maxima kept, the painted colours and the picture are the same
// bit for bit on one thread and on four, for the maps, a Lee diagram of a size distribution
// (the spread reaches across the blocks) and the impulse response (many time steps a drawn
// column).
TEST_F(LeeDiagram, CellsAndMaximaAreTheSameBitForBitOnOneAndOnFourThreads)
{
    Form1& w = *f;
    struct Case {
        const char* name;
        std::function<void()> choose;
        std::function<void()> afterRun = [] {};
    };
    const Case cases[] = {
        {"angle map",
         [&] {
             leeDiagram("Map: angle v. radius");
             txtF9_step(w).setText("150");
         }},
        {"Q map",
         [&] {
             leeDiagram("Map: Q v. RI & size x");
             txtF9_step(w).setText("99");
             cboStep(w).setText("99");
         }},
        {"Lee diagram of a size distribution",
         [&] {
             leeDiagram("Lee diagram: radius");
             txtRstep(w).setText("100");
         },
         // A size distribution is drawn from the columns of single sizes.
         [&] {
             optDisp(w).setValue(true);
             cboSD(w).setText("10");
         }},
        {"impulse response",
         [&] {
             script().expectDialog("dlogImpulse",
                                   [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
             choose("Impulse response");
             txtXmin(w).userType("120");
             txtXmax(w).userType("180");
             cboStep(w).userType("0.5");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.choose();
        script().expectMessage("Long calculation !", tk::Yes);
        cmdNewPlot_Click(w);
        script().clear();
        ASSERT_EQ(w.RunState, kRunNewPlot);
        c.afterRun();
        Drawn drawn[2];
        const char* threads[] = {"1", "4"};
        for (int t = 0; t < 2; ++t) {
            ScopedThreads count(threads[t]);
            PlotLee(w);
            drawn[t] = drawnNow();
        }
        const ShownImage& one = drawn[0].cells;
        ASSERT_GT(one.columnFrom.size(), 64u) << "more columns than blocks";
        ASSERT_EQ(one.colours.size(), 3 * one.columnFrom.size() * one.rowFrom.size());
        EXPECT_GT(std::count_if(one.colours.begin(), one.colours.end(), [&](std::uint32_t x) { return x != one.colours[0]; }),
                  static_cast<std::ptrdiff_t>(one.colours.size() / 10));
        expectSameDrawing(drawn[0], drawn[1]);
        EXPECT_GT(w.MapValueMax, 0);
    }
    w.surface().save(picturePath("impulse_cells_on_four_threads.png"));
}

// The angle maps' columns taken in while the run goes on are given the drawing's first passes
// then (their cells over the sun's disc, the third panel, the maxima): New plot's drawing, which
// takes those and forms the rest, and a redraw that forms every column from the kept colours
// draw the same cells, maxima, painted colours and picture bit for bit, on one thread and on
// four. (How many columns come during the run depends on the machine's pace; the longest run
// here takes some in.)
TEST_F(LeeDiagram, MapColumnsFormedDuringTheRunAreDrawnAsTheRedrawFormsThem)
{
    Form1& w = *f;
    struct Case {
        const char *name, *graph, *threads;
        const char *xmin, *xmax, *step, *columns, *radius;
        bool falseColours = false;
    };
    const Case cases[] = {
        {"map against wavelength", "Map: angle v. wavelength", "1", "90", "180", "0.1", "200", "100"},
        {"map against wavelength in false colours", "Map: angle v. wavelength", "4", "120", "170", "0.05", "150", "300",
         true},
        {"angle map", "Map: angle v. radius", "1", "137", "145", "0.05", "150", "10"},
    };
    std::int64_t formedDuringRuns = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        angleMap(c.graph, c.xmin, c.xmax, c.step, c.columns);
        if (std::string(c.graph) == "Map: angle v. wavelength")
            txtAngle(w).setText(c.radius);
        mnuFalseColours(w).setChecked(c.falseColours);
        ScopedThreads count(c.threads);
        script().expectMessage("Long calculation !", tk::Yes);
        cmdNewPlot_Click(w);
        script().clear();
        ASSERT_EQ(w.RunState, kRunNewPlot);
        formedDuringRuns += leeColumnsTakenFormedAhead();
        const Drawn run = drawnNow();
        EXPECT_GT(w.MapValueMax, 0);
        PlotLee(w);
        EXPECT_EQ(leeColumnsTakenFormedAhead(), 0) << "a redraw forms every column";
        expectSameDrawing(run, drawnNow());
    }
    EXPECT_GT(formedDuringRuns, 0) << "no column was formed during a run";
    w.surface().save(picturePath("map_columns_formed_during_the_run.png"));
}

// The same whatever columns come during the run: every other column of a map against
// wavelength formed ahead of a drawing within the run that kept them, the others by the
// drawing, give the cells a drawing of every column gives; a drawing of another run takes none.
TEST_F(LeeDiagram, ColumnsFormedAheadOfTheDrawingGiveItsCellsBitForBit)
{
    Form1& w = *f;
    angleMap("Map: angle v. wavelength", "100", "170", "0.1", "40");
    txtAngle(w).setText("50");
    script().expectMessage("Long calculation !", tk::Yes);
    cmdNewPlot_Click(w);
    script().clear();
    ASSERT_EQ(w.RunState, kRunNewPlot);
    PlotLee(w);
    const Drawn whole = drawnNow();
    const std::int64_t columns = w.LeeComp1Perp.upper2() + 1;
    ASSERT_EQ(columns, 41);
    // As the run leaves the window when it draws the map.
    w.CalculationRunning = true;
    beginLeeColumnsAhead(w, columns);
    for (std::int64_t c = 0; c < columns; c += 2)
        leeColumnAhead(w, c);
    PlotLee(w);
    EXPECT_EQ(leeColumnsTakenFormedAhead(), 21);
    const Drawn ahead = drawnNow();
    expectSameDrawing(whole, ahead);
    // Formed for a run that is not the one drawn: not taken.
    beginLeeColumnsAhead(w, columns);
    leeColumnAhead(w, 3);
    ++w.ShownRunCount;
    PlotLee(w);
    EXPECT_EQ(leeColumnsTakenFormedAhead(), 0);
    w.CalculationRunning = false;
    expectSameDrawing(whole, drawnNow());
}

} // namespace
