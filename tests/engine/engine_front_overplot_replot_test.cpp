// Replot of a graph of overplotted drawings (angle graphs and scans) draws each drawing from its
// own run's result: the picture is the one the runs drew (or would draw with the display options
// of now), and every drawing's curves are the engine's result of a request built with no window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "arcolux_paths.h"
#include "files/result_file.h"
#include "files/ui/result_file_window.h"
#include "front_window.h"
#include "graph/picture_commands.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "replot_choices.h"
#include "platform/core/text_file.h"
#include "support/scratch.h"

namespace {

// The wavelengths of the drawings: New plot at the first, an Overplot at each further one.
const std::vector<std::string> kOverplotLambdas = {"0.4", "0.5", "0.6"};

using replotcheck::Drops;
using replotcheck::Light;
using replotcheck::Panels;

// A graph the drawings share: the sphere's radius, the range and step, the angle box, the
// imaginary part of the sphere's index; the amplitude limits typed where the picture of a Replot
// is held to that of the runs (whose limits are the first drawing's where they are automatic);
// the narrower range typed before a Replot of the graph over it.
struct Overplotted {
    const char* name;
    std::string graph, radius, xmin, xmax, step, angle, imag;
    std::string ymin, ymax;
    Drops drops = Drops::One;
    Light light = Light::PlaneWave;
    Panels panels = Panels::One;
    std::string shownMin = {}, shownMax = {};
};

const Overplotted kOverplottedAngles{"angles", "Intensity v. scattering angle", "100", "136", "144", "0.02", "0", "0",
                                     "10", "1e7"};
// The scans: the intensity at a fixed angle against the radius, the efficiencies of an absorbing
// sphere (Qext and Qsca its first two curves) against the radius.
const Overplotted kOverplottedScans[] = {
    {"intensity_v_radius", "Intensity v. radius", "10", "5", "6", "0.01", "140", "0", "1", "1e4"},
    {"q_v_radius", "Qext/Qsca/Qabs v. radius", "10", "0.5", "3", "0.01", "0", "0.01", "0.01", "10"},
};

// Overplots of size distributions, of scans in a beam and of the two-panel displays.
const Overplotted kOverplottedKinds[] = {
    {"distribution_angles", "Intensity v. scattering angle", "10", "120", "160", "0.1", "0", "0", "0.1", "1e6",
     Drops::Distribution, Light::PlaneWave, Panels::One, "130", "150"},
    {"distribution_v_radius", "Intensity v. radius", "10", "5", "6", "0.05", "140", "0", "0", "3000",
     Drops::Distribution, Light::PlaneWave, Panels::One, "5.2", "5.6"},
    {"beam_v_radius", "Intensity v. radius", "10", "2", "3", "0.05", "140", "0", "0", "500", Drops::One,
     Light::BeamBelow, Panels::One, "2.2", "2.8"},
    {"amplitude_and_phase", "Intensity v. scattering angle", "10", "120", "160", "0.1", "0", "0", "0.1", "1e6",
     Drops::One, Light::PlaneWave, Panels::AmplitudeAndPhase, "130", "150"},
    {"intensity_and_polarisation", "Intensity v. scattering angle", "10", "120", "160", "0.1", "0", "0", "0.1",
     "1e6", Drops::One, Light::PlaneWave, Panels::IntensityAndPolarisation, "130", "150"},
    {"radius_amplitude_and_phase", "Intensity v. radius", "10", "5", "6", "0.01", "140", "0", "0", "3000",
     Drops::One, Light::PlaneWave, Panels::AmplitudeAndPhase, "5.2", "5.6"},
};

class ReplotOfOverplots : public replotcheck::ReplotWindow {
protected:
    // New plot and two Overplots of `g`, the display options changed and the graph drawn again.
    void expectEveryDrawingFromItsResult(const Overplotted& g);

    void setUpSphere(const Overplotted& g)
    {
        chooseGraphOf(g.graph, g.drops, g.light, g.panels);
        mnuRI_Fixed1(*f).userClick();
        txtRefractReal(*f).userType("1.333");
        txtRefractImag(*f).userType(QString::fromStdString(g.imag));
        txtRefractMedium(*f).userType("1");
    }

    // New plot at the first wavelength and Overplot at each further one: the request of each run.
    // The amplitude limits of the runs: "Automatic", the graph's typed, or the boxes left as
    // they are.
    enum class Limits { Automatic, Typed, AsTheyAre };

    std::vector<std::optional<engine::RunRequest>> drawOverplots(std::size_t drawings,
                                                                 const Overplotted& g = kOverplottedAngles,
                                                                 Limits limits = Limits::Automatic)
    {
        setUpSphere(g);
        typeSphereAndRange(g.radius, kOverplotLambdas[0], g.xmin, g.xmax, g.step);
        if (limits != Limits::AsTheyAre) {
            const bool typed = limits == Limits::Typed;
            cboYmin(*f).userType(typed ? QString::fromStdString(g.ymin) : "Automatic");
            cboYmax(*f).userType(typed ? QString::fromStdString(g.ymax) : "Automatic");
        }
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
        return valueOfMieGraph({g.graph, g.radius, lambda, g.xmin, g.xmax, g.step, g.angle, g.imag, g.drops, g.light,
                                g.panels});
    }

    QImage graphShown(const std::string& picture)
    {
        const QImage shown = f->surface().image().copy(graphRegion(*f));
        EXPECT_TRUE(shown.save(picturePath(QString::fromStdString(picture + ".png"))));
        return shown;
    }

    // `act` (a display option chosen, Replot pressed) draws the graph again, with no run and no
    // question.
    void redrawnShowingNoRun(const std::function<void()>& act)
    {
        std::optional<engine::RunRequest> handed;
        catchRequest(handed);
        const std::size_t messages = script().shown().size();
        const std::uint32_t drawn = f->ShownRunCount;
        act();
        control::setEngineRequestHook({});
        EXPECT_GT(f->ShownRunCount, drawn) << "the graph was not drawn again";
        EXPECT_FALSE(handed) << "Replot ran the engine";
        EXPECT_EQ(script().shown().size(), messages) << "Replot asked or warned";
    }

    void replotShowingNoRun()
    {
        redrawnShowingNoRun([&] {
            ASSERT_TRUE(cmdReplot(*f).visible() && cmdReplot(*f).enabled()) << "Replot not offered";
            cmdReplot(*f).userClick();
        });
    }

    // The amplitude scale not on show chosen and Replot pressed.
    void otherScaleShowingNoRun()
    {
        (optLinear(*f).value() ? OptLog(*f) : optLinear(*f)).userClick();
        replotShowingNoRun();
    }

    // The index of the result's point at `x`: the angle of the grid, or the scan's point there.
    static std::size_t pointAt(const engine::RunResult& r, double x, const std::string& what)
    {
        if (r.scan.x.empty())
            return static_cast<std::size_t>(std::lround(x / r.angles.step) + 1);
        const auto at = std::min_element(r.scan.x.begin(), r.scan.x.end(),
                                         [&](double a, double b) { return std::abs(a - x) < std::abs(b - x); });
        EXPECT_NEAR(*at, x, 1e-9) << what;
        return static_cast<std::size_t>(at - r.scan.x.begin());
    }

    // Every drawing's perpendicular and parallel curves on show hold, point by point, the
    // intensities of its run's result at the angles (or the points of the scan) they pass through:
    // a size distribution's means (a scan's second set of columns).
    void expectCurvesOfResults(const std::vector<engine::RunResult>& results, const std::string& what,
                               const Overplotted& g = kOverplottedAngles)
    {
        std::vector<int> seen(results.size(), 0);
        for (const ShownCurve& c : shownCurvesRead(*f)) {
            ASSERT_GE(c.drawing, 0) << what;
            ASSERT_LT(static_cast<std::size_t>(c.drawing), results.size()) << what;
            if (c.series != 1 && c.series != 2)
                continue;
            const engine::RunResult& r = results[static_cast<std::size_t>(c.drawing)];
            const bool scan = !r.scan.x.empty();
            const bool means = scan && g.drops == Drops::Distribution;
            const std::vector<double>& want = scan ? (means ? (c.series == 1 ? r.scan.plotPerp : r.scan.plotPara)
                                                            : (c.series == 1 ? r.scan.perp : r.scan.para))
                                                   : (c.series == 1 ? r.angles.perp : r.angles.para);
            ASSERT_FALSE(c.x.empty()) << what;
            for (std::size_t k = 0; k < c.x.size(); ++k) {
                const std::size_t j = pointAt(r, c.x[k], what);
                ASSERT_LT(j, want.size()) << what;
                ASSERT_EQ(c.y[k], want[j]) << what << ": " << c.name << " of drawing " << c.drawing << " at "
                                           << c.x[k];
            }
            ++seen[static_cast<std::size_t>(c.drawing)];
        }
        for (std::size_t k = 0; k < seen.size(); ++k)
            EXPECT_EQ(seen[k], 2) << what << ": drawing " << k << " has not both its curves";
        if (g.panels != Panels::One)
            expectLowerCurvesOfResults(results, what, g.panels);
    }

    // The phase of an amplitude in degrees, 0 to 360.
    static double phaseOf(std::complex<double> a)
    {
        const double degrees = std::arg(a) * 180 / std::acos(-1.0);
        return degrees < 0 ? degrees + 360 : degrees;
    }

    // Every drawing's curves of the lower panel hold, point by point, what its run's amplitudes
    // give there: the phases of S1, S2 and their mean, or the degree of polarisation
    // (|S1|^2 - |S2|^2) / (|S1|^2 + |S2|^2) of the intensities.
    void expectLowerCurvesOfResults(const std::vector<engine::RunResult>& results, const std::string& what,
                                    Panels panels)
    {
        std::vector<int> seen(results.size(), 0);
        for (const ShownCurve& c : curvesWithValues(f->ShownLowerCurves, f->ShownSources)) {
            ASSERT_GE(c.drawing, 0) << what;
            ASSERT_LT(static_cast<std::size_t>(c.drawing), results.size()) << what;
            const engine::RunResult& r = results[static_cast<std::size_t>(c.drawing)];
            const bool scan = !r.scan.x.empty();
            const auto& s1 = scan ? r.scan.s1 : r.angles.s1;
            const auto& s2 = scan ? r.scan.s2 : r.angles.s2;
            const auto& perp = scan ? r.scan.perp : r.angles.perp;
            const auto& para = scan ? r.scan.para : r.angles.para;
            ASSERT_FALSE(c.x.empty()) << what;
            for (std::size_t k = 0; k < c.x.size(); ++k) {
                const std::size_t j = pointAt(r, c.x[k], what);
                double want = 0;
                if (panels == Panels::IntensityAndPolarisation) {
                    ASSERT_LT(j, std::min(perp.size(), para.size())) << what;
                    want = (perp[j] - para[j]) / (perp[j] + para[j]);
                } else {
                    ASSERT_LT(j, std::min(s1.size(), s2.size())) << what;
                    const std::complex<double> a = c.series == 1 ? s1[j] : c.series == 2 ? s2[j] : (s1[j] + s2[j]) / 2.0;
                    want = phaseOf(a);
                }
                // (Phases a rounding apart across 0 and 360 degrees are the same.)
                const double apart = std::abs(c.y[k] - want);
                ASSERT_LT(std::min(apart, std::abs(apart - 360)), 1e-9)
                    << what << ": lower " << c.name << " of drawing " << c.drawing << " at " << c.x[k] << ": "
                    << c.y[k] << " against " << want;
            }
            ++seen[static_cast<std::size_t>(c.drawing)];
        }
        for (std::size_t k = 0; k < seen.size(); ++k)
            EXPECT_GE(seen[k], 1) << what << ": drawing " << k << " has no curve in the lower panel";
    }
};

// New plot, two Overplots, then the other amplitude scale chosen and the runs' scale again, each
// drawn by Replot, first from the points each drawing was drawn through (its result taken away:
// the drawing of a graph whose drawings hold none), then from the results: no run, no question,
// the same pictures, and the curves of every drawing the engine's results of requests built with
// no window.
TEST_F(ReplotOfOverplots, EveryDrawingIsDrawnFromItsOwnResult)
{
    expectEveryDrawingFromItsResult(kOverplottedAngles);
    for (const Overplotted& g : kOverplottedScans)
        expectEveryDrawingFromItsResult(g);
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
    expectCurvesOfResults(results, "as the runs drew them", g);
    graphShown(name + "_drawn");

    // (The curves keep their values beside them, as the drawings of a graph that hold no result
    // keep theirs.)
    f->ShownCurves = shownCurvesRead(*f);
    f->ShownLowerCurves = curvesWithValues(f->ShownLowerCurves, f->ShownSources);
    std::vector<std::shared_ptr<const engine::RunResult>> held;
    for (ShownSource& s : f->ShownSources)
        held.push_back(std::exchange(s.result, nullptr));
    otherScaleShowingNoRun();
    const QImage keptScale = graphShown(name + "_kept_scale");
    otherScaleShowingNoRun();
    const QImage keptBack = graphShown(name + "_kept_back");
    ASSERT_EQ(f->ShownSources.size(), held.size());

    for (std::size_t k = 0; k < held.size(); ++k)
        f->ShownSources[k].result = held[k];
    // The points kept of each drawing reversed (their extremes, which "Automatic" fits, left as
    // they are): a graph drawn from them would show other curves than the results'.
    const auto reverseKeptPoints = [&] {
        for (auto* curves : {&f->ShownCurves, &f->ShownLowerCurves})
            for (ShownCurve& c : *curves)
                std::reverse(c.y.begin(), c.y.end());
    };
    reverseKeptPoints();
    otherScaleShowingNoRun();
    expectCurvesOfResults(results, "replotted on the other scale", g);
    EXPECT_EQ(f->ShownSources.size(), 3u);
    EXPECT_TRUE(graphShown(name + "_scale") == keptScale)
        << "the results drew another picture than the points drawn";
    reverseKeptPoints();
    otherScaleShowingNoRun();
    expectCurvesOfResults(results, "replotted on the scale of the runs", g);
    EXPECT_TRUE(graphShown(name + "_back") == keptBack)
        << "the results drew another picture than the points drawn";
}

// Overplotted size distributions, scans in a beam and two-panel displays are drawn again from
// their results as the plain angle graphs and scans are.
TEST_F(ReplotOfOverplots, DistributionsBeamScansAndTwoPanelsAreDrawnFromTheirResults)
{
    for (const Overplotted& g : kOverplottedKinds)
        expectEveryDrawingFromItsResult(g);
}

// Three drawings between limits typed, then a narrower x range typed and Replot pressed: no run,
// every drawing's curves over the new range the engine's results of requests built with no window
// (in both panels), and the picture that of New plot and the Overplots of the narrower range.
TEST_F(ReplotOfOverplots, ANarrowerRangeShowsEachDrawingsResultThere)
{
    for (const Overplotted& g : kOverplottedKinds) {
        SCOPED_TRACE(g.name);
        const std::string name = std::string("overplots_narrower_") + g.name;
        const std::vector<std::optional<engine::RunRequest>> handed = drawOverplots(3, g, Limits::Typed);
        std::vector<engine::RunResult> results;
        for (std::size_t k = 0; k < handed.size(); ++k) {
            const std::optional<engine::RunResult> r =
                sameRequestRun(handed[k], valueOf(kOverplotLambdas[k], g), kOverplotLambdas[k]);
            ASSERT_TRUE(r.has_value());
            results.push_back(*r);
        }
        txtXmin(*f).userType(QString::fromStdString(g.shownMin));
        txtXmax(*f).userType(QString::fromStdString(g.shownMax));
        replotShowingNoRun();
        expectCurvesOfResults(results, "over the narrower range", g);
        for (const auto* curves : {&f->ShownCurves, &f->ShownLowerCurves})
            for (const ShownCurve& c : *curves) {
                ASSERT_FALSE(c.x.empty()) << c.name;
                EXPECT_NEAR(c.x.front(), std::stod(g.shownMin), 1e-9) << c.name << " of drawing " << c.drawing;
                EXPECT_NEAR(c.x.back(), std::stod(g.shownMax), 1e-9) << c.name << " of drawing " << c.drawing;
            }
        const QImage replotted = graphShown(name);
        Overplotted narrower = g;
        narrower.xmin = g.shownMin;
        narrower.xmax = g.shownMax;
        drawOverplots(3, narrower, Limits::Typed);
        EXPECT_TRUE(graphShown(name + "_fresh") == replotted)
            << "Replot drew another picture than the runs of the narrower range";
    }
}

namespace {

// The rows of a result file as a reader of our files' layouts with nothing of the program's
// (tools/read_result_files.py) reads them: the first point's index and each point's three
// intensities.
struct FileRows {
    int first = 0;
    std::vector<std::array<double, 3>> rows;
};

FileRows rowsReadApart(const std::string& path)
{
    FileRows out;
    QProcess reader;
    reader.start("python3", {QString::fromStdString(std::string(ARCOLUX_DATA_DIR) + "/../tools/read_result_files.py"),
                             "--json", QString::fromStdString(path)});
    EXPECT_TRUE(reader.waitForFinished(120000));
    const QJsonDocument doc = QJsonDocument::fromJson(reader.readAllStandardOutput());
    EXPECT_TRUE(doc.isArray() && doc.array().size() == 1) << reader.readAllStandardError().toStdString();
    if (!doc.isArray() || doc.array().size() != 1)
        return out;
    const QJsonObject file = doc.array()[0].toObject();
    for (const auto& problem : file["problems"].toArray())
        ADD_FAILURE() << problem.toString().toStdString();
    out.first = file["first"].toInt();
    for (const auto& row : file["rows"].toArray()) {
        const QJsonArray r = row.toArray();
        out.rows.push_back({r[0].toDouble(), r[1].toDouble(), r[2].toDouble()});
    }
    return out;
}

} // namespace

// A result file drawn over a run (Overplot from file), then a narrower range typed and Replot
// pressed: the file's drawing shows the file's own numbers over the new range, the run's its
// result, and the picture is the one the run and the same overplot of a file of the narrower range
// draw. (A file's drawing holds no result: it is drawn from the points it was drawn through.)
TEST_F(ReplotOfOverplots, AFileDrawnOverARunShowsTheFilesNumbersOverANarrowerRange)
{
    const Overplotted& g = kOverplottedKinds[3];  // the angles of a bow, in two panels
    Overplotted narrower = g;
    narrower.xmin = g.shownMin;
    narrower.xmax = g.shownMax;
    const std::string path = scratchPath("replot_file_over_run.mie");
    const auto saveTheGraph = [&] {
        const auto file = resultFileOf(*f);
        ASSERT_TRUE(file.has_value());
        TextFileWriter out(path);
        files::writeResultFile(out, *file);
        ASSERT_TRUE(out.close()) << out.error();
    };
    // A run at 0.5 um over the narrower range saved (its bytes kept), then one over the whole.
    drawOverplots(1, narrower, Limits::Typed);
    txtLambda(*f).userType("0.5");
    ASSERT_TRUE(newPlotRequestShowingNoMessage("the narrower file's run"));
    saveTheGraph();
    std::string narrowerFile;
    {
        std::ifstream in(path, std::ios::binary);
        narrowerFile.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    drawOverplots(1, g, Limits::Typed);
    txtLambda(*f).userType("0.5");
    ASSERT_TRUE(newPlotRequestShowingNoMessage("the file's run"));
    saveTheGraph();
    const FileRows file = rowsReadApart(path);
    ASSERT_FALSE(file.rows.empty());

    const auto runAndFile = [&](const Overplotted& range) {
        const std::optional<engine::RunRequest> handed = drawOverplots(1, range, Limits::Typed).front();
        script().expectOpenFile(QString::fromStdString(path));
        mnuOverplot(*f).userClick();
        EXPECT_EQ(f->ShownSources.size(), 2u);
        return handed;
    };
    const std::optional<engine::RunRequest> handed = runAndFile(g);
    const std::optional<engine::RunResult> run = sameRequestRun(handed, valueOf(kOverplotLambdas[0], g), "the run");
    ASSERT_TRUE(run.has_value());
    txtXmin(*f).userType(QString::fromStdString(g.shownMin));
    txtXmax(*f).userType(QString::fromStdString(g.shownMax));
    replotShowingNoRun();
    const double step = std::stod(g.step);
    int fileCurves = 0;
    for (const ShownCurve& c : shownCurvesRead(*f)) {
        ASSERT_FALSE(c.x.empty()) << c.name;
        EXPECT_NEAR(c.x.front(), std::stod(g.shownMin), 1e-9) << c.name << " of drawing " << c.drawing;
        EXPECT_NEAR(c.x.back(), std::stod(g.shownMax), 1e-9) << c.name << " of drawing " << c.drawing;
        const int column = std::clamp<int>(c.series, 1, 3) - 1;
        for (std::size_t k = 0; k < c.x.size(); ++k) {
            const auto j = static_cast<std::size_t>(std::lround(c.x[k] / step) + 1);
            if (c.drawing == 0) {
                const std::vector<double>* runs[] = {&run->angles.perp, &run->angles.para, &run->angles.unpol};
                ASSERT_LT(j, runs[column]->size());
                ASSERT_EQ(c.y[k], (*runs[column])[j]) << c.name << " of the run at " << c.x[k];
                continue;
            }
            ASSERT_GE(j, static_cast<std::size_t>(file.first));
            const std::size_t row = j - static_cast<std::size_t>(file.first);
            ASSERT_LT(row, file.rows.size());
            ASSERT_EQ(c.y[k], file.rows[row][static_cast<std::size_t>(column)]) << c.name << " of the file at " << c.x[k];
        }
        fileCurves += c.drawing == 1;
    }
    EXPECT_EQ(fileCurves, 2) << "the file's drawing has not both its curves";
    // The file holds the intensities, not the amplitudes (saved without S1 and S2): the lower
    // panel shows the run's phases and none of the file's, which it does not know.
    for (const ShownCurve& c : f->ShownLowerCurves)
        EXPECT_EQ(c.drawing, 0) << c.name << ": a phase drawn for the file, which holds none";
    expectLowerCurvesOfResults({*run}, "the run's phases", Panels::AmplitudeAndPhase);
    const QImage replotted = graphShown("overplots_file_narrower");

    // The file of the narrower range in its place, drawn over a run of that range.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << narrowerFile;
    runAndFile(narrower);
    EXPECT_TRUE(graphShown("overplots_file_narrower_fresh") == replotted)
        << "Replot drew another picture than the run and the file's overplot of the narrower range";
}

// A display option chosen after the runs: how the graph is drawn again, and how it is set back.
struct LaterOption {
    const char* name;
    std::function<void(Form1&, const Overplotted&)> choose;
    std::function<void(Form1&)> undo;
};

// Two drawings between limits typed, then a display option chosen (a red line and Replot pressed,
// the other amplitude scale, the grid): the picture, captions and legend included, the two runs
// draw with the option chosen before them, each drawing where its own result puts it; with the red
// line the first drawing in red, the second in its own colour.
TEST_F(ReplotOfOverplots, TwoDrawingsReplottedWithAnOptionAreTheirRunsDrawnWithIt)
{
    const LaterOption options[] = {
        {"red_line",
         [this](Form1& w, const Overplotted&) {
             mnuRedLine(w).userClick();
             replotShowingNoRun();
         },
         [](Form1& w) { mnuTrueColour(w).userClick(); }},
        // A scale chosen puts the limits back to "Automatic": they are typed again before Replot.
        {"scale",
         [this](Form1& w, const Overplotted& g) {
             (optLinear(w).value() ? OptLog(w) : optLinear(w)).userClick();
             cboYmin(w).userType(QString::fromStdString(g.ymin));
             cboYmax(w).userType(QString::fromStdString(g.ymax));
             replotShowingNoRun();
         },
         [this](Form1&) { otherScaleShowingNoRun(); }},
        {"grid", [this](Form1& w, const Overplotted&) { redrawnShowingNoRun([&] { mnuMajorGridY(w).userClick(); }); },
         [](Form1& w) { mnuMajorGridY(w).userClick(); }},
    };
    std::vector<Overplotted> graphs{kOverplottedAngles};
    graphs.insert(graphs.end(), std::begin(kOverplottedScans), std::end(kOverplottedScans));
    for (const Overplotted& g : graphs) {
        for (const LaterOption& o : options) {
            SCOPED_TRACE(std::string(g.name) + ", " + o.name);
            const std::string name = std::string("overplots_option_") + g.name + "_" + o.name;
            const std::vector<std::optional<engine::RunRequest>> handed = drawOverplots(2, g, Limits::Typed);
            std::vector<engine::RunResult> results;
            for (std::size_t k = 0; k < handed.size(); ++k)
                results.push_back(engine::run(*engine::requestOf(valueOf(kOverplotLambdas[k], g), {}).request));
            const QImage before = graphShown(name + "_before");
            o.choose(*f, g);
            expectCurvesOfResults(results, o.name, g);
            if (std::string(o.name) == "red_line")
                for (const ShownCurve& c : shownCurvesRead(*f))
                    if (c.series == 1)
                        EXPECT_EQ(c.colour == tk::RGB(255, 0, 0), c.drawing == 0)
                            << c.name << " of drawing " << c.drawing;
            const QImage replotted = graphShown(name);
            EXPECT_FALSE(replotted == before);
            drawOverplots(2, g, Limits::AsTheyAre);
            EXPECT_TRUE(graphShown(name + "_fresh") == replotted)
                << "Replot drew another picture than the runs draw with the option";
            o.undo(*f);
        }
    }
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
        // (What the curves keep beside the results: their x; their values are read from the results.)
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
