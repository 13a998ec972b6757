// Replot of a graph of overplotted drawings draws each drawing from its own run's result: the
// picture is the one the runs drew (or would draw with the display options of now), and every
// drawing's curves are the engine's result of a request built with no window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "front_window.h"
#include "graph/picture_commands.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "support/scratch.h"

namespace {

// The wavelengths of the drawings: New plot at the first, an Overplot at each further one.
const std::vector<std::string> kOverplotLambdas = {"0.4", "0.5", "0.6"};

// A graph the drawings share: the sphere's radius, the range and step, the angle box.
struct Overplotted {
    const char* name;
    std::string graph, radius, xmin, xmax, step, angle;
};

const Overplotted kOverplottedAngles{"angles", "Intensity v. scattering angle", "100", "136", "144", "0.02", "0"};

class ReplotOfOverplots : public FrontWindow {
protected:
    // New plot and two Overplots of `g`, the display options changed and the graph drawn again.
    void expectEveryDrawingFromItsResult(const Overplotted& g);

    void setUpSphere(const Overplotted& g)
    {
        choose(QString::fromStdString(g.graph));
        mnuXStepLog(*f).setChecked(false);
        chooseMethod("Mie");
        mnuRI_Fixed1(*f).userClick();
        txtRefractReal(*f).userType("1.333");
        txtRefractImag(*f).userType("0");
        txtRefractMedium(*f).userType("1");
    }

    // New plot at the first wavelength and Overplot at each further one: the request of each run.
    std::vector<std::optional<engine::RunRequest>> drawOverplots(std::size_t drawings,
                                                                 const Overplotted& g = kOverplottedAngles)
    {
        setUpSphere(g);
        typeSphereAndRange(g.radius, kOverplotLambdas[0], g.xmin, g.xmax, g.step);
        txtAngle(*f).userType(QString::fromStdString(g.angle));
        std::vector<std::optional<engine::RunRequest>> handed{newPlotRequestShowingNoMessage("New plot")};
        for (std::size_t k = 1; k < drawings; ++k) {
            txtLambda(*f).userType(QString::fromStdString(kOverplotLambdas[k]));
            std::optional<engine::RunRequest> request;
            catchRequest(request);
            cmdOverPlot(*f).userClick();
            control::setEngineRequestHook({});
            handed.push_back(request);
        }
        EXPECT_EQ(f->ShownSources.size(), drawings);
        return handed;
    }

    // The same choices as a settings value, with no window.
    static settings::Settings valueOf(const std::string& lambda, const Overplotted& g = kOverplottedAngles)
    {
        settings::Settings s;
        s.window.graph = g.graph;
        s.window.angle = g.angle;
        s.window.method = "Mie";
        s.window.sphereIndex = settings::SphereIndex::Fixed;
        s.window.refractReal = "1.333";
        s.window.refractImag = "0";
        s.window.refractMedium = "1";
        putSphereAndRange(s, g.radius, lambda, g.xmin, g.xmax, g.step);
        return s;
    }

    QImage graphShown(const std::string& picture)
    {
        const QImage shown = f->surface().image().copy(graphRegion(*f));
        EXPECT_TRUE(shown.save(picturePath(QString::fromStdString(picture + ".png"))));
        return shown;
    }

    // The plot within its axes, with the legend of the drawings (an Overplot run writes the
    // captions above the plot once more over themselves, a Replot once).
    QImage plotShown(const std::string& picture)
    {
        const ShownFrame& a = f->ShownAxes;
        const QRect plot(QPoint(static_cast<int>(a.left / 15), static_cast<int>(a.top / 15)),
                         QPoint(static_cast<int>(a.right / 15), static_cast<int>(a.bottom / 15)));
        graphShown(picture);
        return f->surface().image().copy(plot);
    }

    void replotShowingNoRun()
    {
        std::optional<engine::RunRequest> handed;
        catchRequest(handed);
        const std::size_t messages = script().shown().size();
        cmdReplot(*f).userClick();
        control::setEngineRequestHook({});
        EXPECT_FALSE(handed) << "Replot ran the engine";
        EXPECT_EQ(script().shown().size(), messages) << "Replot asked or warned";
    }

    // Every drawing's perpendicular and parallel curves on show hold, point by point, the
    // intensities of its run's result at the angles (or the points of the scan) they pass through.
    void expectCurvesOfResults(const std::vector<engine::RunResult>& results, const std::string& what)
    {
        std::vector<int> seen(results.size(), 0);
        for (const ShownCurve& c : f->ShownCurves) {
            ASSERT_GE(c.drawing, 0) << what;
            ASSERT_LT(static_cast<std::size_t>(c.drawing), results.size()) << what;
            if (c.series != 1 && c.series != 2)
                continue;
            const engine::RunResult& r = results[static_cast<std::size_t>(c.drawing)];
            const bool scan = !r.scan.x.empty();
            const std::vector<double>& want = scan ? (c.series == 1 ? r.scan.perp : r.scan.para)
                                                   : (c.series == 1 ? r.angles.perp : r.angles.para);
            ASSERT_FALSE(c.x.empty()) << what;
            for (std::size_t k = 0; k < c.x.size(); ++k) {
                std::size_t j = 0;
                if (scan) {
                    const auto at = std::min_element(r.scan.x.begin(), r.scan.x.end(), [&](double a, double b) {
                        return std::abs(a - c.x[k]) < std::abs(b - c.x[k]);
                    });
                    ASSERT_NEAR(*at, c.x[k], 1e-9) << what;
                    j = static_cast<std::size_t>(at - r.scan.x.begin());
                } else {
                    j = static_cast<std::size_t>(std::lround(c.x[k] / r.angles.step) + 1);
                }
                ASSERT_LT(j, want.size()) << what;
                ASSERT_EQ(c.y[k], want[j]) << what << ": " << c.name << " of drawing " << c.drawing << " at "
                                           << c.x[k];
            }
            ++seen[static_cast<std::size_t>(c.drawing)];
        }
        for (std::size_t k = 0; k < seen.size(); ++k)
            EXPECT_EQ(seen[k], 2) << what << ": drawing " << k << " has not both its curves";
    }
};

// New plot, two Overplots, then display options changed and the graph drawn again, first from
// the points each drawing was drawn through (its result taken away: the drawing of a graph whose
// drawings hold none), then from the results: no run, no question, the same pictures, and the
// curves of every drawing the engine's results of requests built with no window.
TEST_F(ReplotOfOverplots, EveryDrawingIsDrawnFromItsOwnResult)
{
    expectEveryDrawingFromItsResult(kOverplottedAngles);
}

void ReplotOfOverplots::expectEveryDrawingFromItsResult(const Overplotted& g)
{
    SCOPED_TRACE(g.name);
    const std::string name = std::string("overplots_replot_") + g.name;
    const std::vector<std::optional<engine::RunRequest>> handed = drawOverplots(3, g);
    std::vector<engine::RunResult> results;
    for (std::size_t k = 0; k < handed.size(); ++k) {
        const std::optional<engine::RunResult> r = sameRequestRun(handed[k], valueOf(kOverplotLambdas[k], g), kOverplotLambdas[k]);
        ASSERT_TRUE(r.has_value());
        results.push_back(*r);
    }
    expectCurvesOfResults(results, "as the runs drew them");
    graphShown(name + "_drawn");

    std::vector<std::shared_ptr<const engine::RunResult>> held;
    for (ShownSource& s : f->ShownSources)
        held.push_back(std::exchange(s.result, nullptr));
    optLinear(*f).userClick();
    replotShowingNoRun();
    const QImage keptLinear = graphShown(name + "_kept_linear");
    mnuMajorGridX(*f).userClick();
    const QImage keptGrid = graphShown(name + "_kept_grid");
    ASSERT_EQ(f->ShownSources.size(), held.size());

    for (std::size_t k = 0; k < held.size(); ++k)
        f->ShownSources[k].result = held[k];
    // The points kept of each drawing reversed (their extremes, which "Automatic" fits, left as
    // they are): a graph drawn from them would show other curves than the results'.
    const auto reverseKeptPoints = [&] {
        for (ShownCurve& c : f->ShownCurves)
            std::reverse(c.y.begin(), c.y.end());
    };
    reverseKeptPoints();
    mnuMajorGridX(*f).userClick();
    expectCurvesOfResults(results, "replotted on a linear scale");
    EXPECT_EQ(f->ShownSources.size(), 3u);
    EXPECT_TRUE(graphShown(name + "_linear") == keptLinear)
        << "the results drew another picture than the points drawn";
    reverseKeptPoints();
    mnuMajorGridX(*f).userClick();
    expectCurvesOfResults(results, "replotted with a grid");
    EXPECT_TRUE(graphShown(name + "_grid") == keptGrid)
        << "the results drew another picture than the points drawn";
}

// Two drawings between limits typed, a red line chosen and Replot pressed: the picture the two
// runs draw with the red line chosen before them, the first drawing in red, the second in its own
// colour, each where its own result puts it.
TEST_F(ReplotOfOverplots, TwoDrawingsTakeTheLineColourChosenBetween)
{
    cboYmax(*f).userType("1e7");
    cboYmin(*f).userType("10");
    const std::vector<std::optional<engine::RunRequest>> handed = drawOverplots(2);
    std::vector<engine::RunResult> results;
    for (std::size_t k = 0; k < handed.size(); ++k)
        results.push_back(engine::run(*engine::requestOf(valueOf(kOverplotLambdas[k]), {}).request));
    const QImage black = plotShown("overplots_replot_black");
    mnuRedLine(*f).userClick();
    replotShowingNoRun();
    expectCurvesOfResults(results, "red");
    for (const ShownCurve& c : f->ShownCurves)
        if (c.series == 1)
            EXPECT_EQ(c.colour == tk::RGB(255, 0, 0), c.drawing == 0) << c.name << " of drawing " << c.drawing;
    const QImage replotted = plotShown("overplots_replot_red");
    EXPECT_FALSE(replotted == black);
    drawOverplots(2);
    EXPECT_TRUE(plotShown("overplots_replot_red_fresh") == replotted)
        << "Replot drew another picture than the runs draw with a red line";
}

} // namespace

namespace {

std::size_t doublesOf(const std::vector<double>& v) { return v.size(); }
std::size_t doublesOf(const std::vector<std::complex<double>>& v) { return 2 * v.size(); }

// The doubles an angle grid holds.
std::size_t doublesOf(const engine::AngleGrid& g)
{
    return doublesOf(g.s1) + doublesOf(g.s2) + doublesOf(g.perp) + doublesOf(g.para) + doublesOf(g.unpol) +
           doublesOf(g.curvePerp) + doublesOf(g.curvePara) + doublesOf(g.curveUnpol);
}

// The doubles a result holds of its angle grid and its curves.
std::size_t doublesOf(const engine::RunResult& r)
{
    std::size_t n = doublesOf(r.angles);
    for (const engine::Curve& c : r.curves)
        n += doublesOf(c.x) + doublesOf(c.y);
    return n;
}

std::size_t doublesOf(const std::vector<ShownCurve>& curves)
{
    std::size_t n = 0;
    for (const ShownCurve& c : curves)
        n += doublesOf(c.x) + doublesOf(c.y);
    return n;
}

} // namespace

// The memory of a graph of a fine angle grid, two drawings on show: each drawing's result holds
// its grid once (the curves over the range shown, its figures again, are not kept with it) beside
// the points drawn; a Replot keeps it so.
TEST_F(ReplotOfOverplots, AFineGridIsHeldOnceByEachDrawing)
{
    setUpSphere(kOverplottedAngles);
    typeSphereAndRange("10", "0.5", "0", "180", "0.01");
    ASSERT_TRUE(newPlotRequestShowingNoMessage("New plot"));
    txtLambda(*f).userType("0.6");
    cmdOverPlot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 2u);
    const auto measure = [&](const std::string& when) {
        std::size_t results = 0, grids = 0;
        for (const ShownSource& s : f->ShownSources) {
            ASSERT_TRUE(s.result) << when;
            ASSERT_GE(s.result->angles.perp.size(), 18001u) << when;
            results += doublesOf(*s.result);
            grids += doublesOf(s.result->angles);
        }
        const std::size_t drawn = doublesOf(f->ShownCurves);
        std::printf("%s: results %zu doubles (grids %zu), points drawn %zu, in all %zu\n", when.c_str(), results,
                    grids, drawn, results + drawn);
        EXPECT_EQ(results, grids) << when << ": a drawing keeps its grid more than once";
    };
    measure("after Overplot");
    optLinear(*f).userClick();
    replotShowingNoRun();
    measure("after Replot");
}
