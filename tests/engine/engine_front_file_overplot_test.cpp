// An angle graph overplotted after a graph that came from a result file (read in its place, or drawn
// over the graph by Overplot from file): the overplot is the engine's run of the run's values over
// the axes of the graph underneath. Its request against
// `requestOf` of the same choices typed into a value with no window, its curves against the curves
// the program drew before (tests/fixtures/control/file_overplot.txt, written by this test's run on
// the program before the overplot's last fall-back to the window's own road was taken away) and
// against a New plot of the same choices over the same range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "front_window.h"
#include "kept_numbers.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "platform/core/numbers.h"
#include "platform/events.h"
#include "support/scoped_threads.h"
#include "support/scratch.h"

namespace {

// How the graph underneath came from the file.
enum class FromFile { Read, OverplotFromFile };

class FileOverplot : public FrontWindow {
protected:
    void save(const std::string& path)
    {
        script().expectSaveFile(QString::fromStdString(path));
        mnuSave(*f).userClick();
    }
    void read(const std::string& path)
    {
        // Results computed and not saved: the read asks first, answered No.
        if (f->ShownUnsaved)
            script().expectMessage("Read previous results", tk::No);
        script().expectOpenFile(QString::fromStdString(path));
        mnuRead(*f).userClick();
    }
    void overplotFromFile(const std::string& path)
    {
        script().expectOpenFile(QString::fromStdString(path));
        mnuOverplot(*f).userClick();
    }

    // The curves the window holds over the points of its axes: both polarisations' and the
    // unpolarised curve, and the intensities they are drawn from.
    std::vector<double> curves() const
    {
        std::vector<double> c;
        for (std::int32_t j = f->FirstPointIndex; j <= f->LastPointIndex; ++j)
            for (const Array1<double>* a : {&f->PlotPerp, &f->PlotPara, &f->PlotUnpol, &f->IntensityPerp,
                                            &f->IntensityPara})
                c.push_back((*a)[j]);
        return c;
    }

    // A clear drop in a vacuum drawn over 130 .. 150 degrees at 0.65 um, kept in a file; the graph
    // underneath from that file; then another drop and wavelength typed, and Overplot.
    std::vector<double> overplotAfterTheFile(FromFile road, const std::string& what)
    {
        txtRefractReal(*f).userType("1.333");
        txtRefractImag(*f).userType("0");
        txtRefractMedium(*f).userType("1");
        typeSphereAndRange("10", "0.65", "130", "150", "0.1");
        newPlotRequestShowingNoMessage(what + ": the file's graph");
        const std::string file = scratchPath("underneath.mie");
        save(file);
        txtLambda(*f).userType("0.5");
        if (road == FromFile::Read) {
            // Another graph on show, which the file's takes the place of.
            typeRange("0", "180", "0.5");
            newPlotRequestShowingNoMessage(what + ": another graph");
            read(file);
        } else {
            newPlotRequestShowingNoMessage(what + ": the graph the file is drawn over");
            overplotFromFile(file);
        }
        EXPECT_EQ(f->OverplotFromFile, 0) << what;
        // (A range typed would take Overplot away: the overplot's axes are those underneath.)
        txtLambda(*f).userType("0.6");
        txtRadius(*f).userType("12");
        std::optional<engine::RunRequest> handed;
        catchRequest(handed);
        const std::size_t messages = script().shown().size();
        cmdOverPlot(*f).userClick();
        control::setEngineRequestHook({});
        EXPECT_EQ(script().shown().size(), messages) << what << ": a message";

        // The run of the boxes' values over the axes underneath, the file's.
        settings::Settings value;
        value.window.refractReal = "1.333";
        value.window.refractImag = "0";
        value.window.refractMedium = "1";
        putSphereAndRange(value, "12", "0.6", "130", "150", "0.1");
        engine::IndexData typed;
        typed.sphereTyped = typed.mediumTyped = true;
        if (const std::optional<engine::RunResult> run = sameRequestRun(handed, value, what, typed))
            expectWindowHoldsTheAngles(*run, what, 1);
        return curves();
    }

    // The overplot's curves as the program drew them before, and as a New plot of the same choices
    // over the same range draws them. (Both roads leave the same axes and values underneath.)
    void expectTheCurvesDrawnBefore(FromFile road, const std::string& what)
    {
        const std::vector<double> drawn = overplotAfterTheFile(road, what);
        KeptNumbers kept;
        kept.add("curves", drawn);
        kept.expectAsKept("control/file_overplot.txt", what + ": the curves drawn before");
        newPlotRequestShowingNoMessage(what + ": New plot");
        EXPECT_EQ(curves(), drawn) << what << ": a New plot of the same choices";
    }
};

TEST_F(FileOverplot, AfterAFileReadTheOverplotIsTheRunOfItsValuesOverTheFilesAxes)
{
    expectTheCurvesDrawnBefore(FromFile::Read, "after a file read");
}

TEST_F(FileOverplot, AfterOverplotFromFileTheOverplotIsTheRunOfItsValuesOverTheAxes)
{
    expectTheCurvesDrawnBefore(FromFile::OverplotFromFile, "after Overplot from file");
}

} // namespace

// A graph against an x quantity overplotted after a graph that came from a result file (read in its
// place, or drawn over the graph by Overplot from file) likewise: the run of the run's values over
// the axes of the graph underneath, the file's. The request the window hands against `requestOf` of
// the same choices typed into a value with no window over the file's range and step; the columns
// the window keeps against the engine's run of that request, bit for bit, on one thread and on four;
// the same overplot pressed on the window's own road (a look-up of the indices of its own standing
// in the models' place) against it; and a Stop as the run begins.
namespace {

// How the graph underneath came from the file: read in place of the graph on show (and then a New
// plot of a narrower range stopped as it began, which leaves that range in the boxes and the file's
// graph on show), or drawn over it by Overplot from file.
enum class UnderneathFrom { Read, ReadThenAStoppedRun, OverplotFromFile };

// A scan of a drop of typed index in a vacuum; `lambda2` and `radius2` are typed after the file is
// on show, before Overplot.
struct FileScan {
    std::string graph, xmin, xmax, step;
    bool logarithmic = false;
    std::string angle = "0", lambda = "0.65", radius = "10";
    std::string lambda2 = "0.6", radius2 = "12";
    std::string xmin2, xmax2;  // the narrower range of the stopped run
    bool efficiencies() const { return graph.rfind("Intensity", 0) != 0; }
};

// The columns the graph, Replot and the exports read over the points of the axes.
struct FileScanColumns {
    std::int32_t first = 0, last = -1;
    std::vector<double> perp, para, unpol;
    friend bool operator==(const FileScanColumns&, const FileScanColumns&) = default;
};

// The engine's columns as the window keeps them: the intensities, or the efficiencies, which the
// curves are formed from as the window draws. (A result file keeps no graph of the scattered power.)
FileScanColumns engineScanColumnsAsKept(const engine::ScanColumns& k)
{
    FileScanColumns c;
    c.first = k.first;
    c.last = k.last;
    for (std::int32_t i = k.first; i <= k.last; ++i) {
        const auto n = static_cast<std::size_t>(i);
        c.perp.push_back(k.perp[n]);
        c.para.push_back(k.para[n]);
        c.unpol.push_back(k.unpol[n]);
    }
    return c;
}

// Whether two runs' columns hold the same points to `relative` of each value, or of 1 where the value
// is smaller (a clear drop's Qabs is rounding), 0: bit for bit.
bool sameColumns(const FileScanColumns& a, const FileScanColumns& b, double relative)
{
    if (a.first != b.first || a.last != b.last || a.perp.size() != b.perp.size())
        return false;
    auto near = [relative](const std::vector<double>& x, const std::vector<double>& y) {
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!(std::abs(x[i] - y[i]) <= relative * std::max(1.0, std::abs(y[i]))))
                return false;
        return true;
    };
    return near(a.perp, b.perp) && near(a.para, b.para) && near(a.unpol, b.unpol);
}

class ScanFileOverplot : public FileOverplot {
protected:
    void expectEveryRoad(const FileScan& c);
    int files_ = 0;

    // The window's columns over the points of its axes, as engineScanColumnsAsKept takes the engine's.
    FileScanColumns columns() const
    {
        FileScanColumns c;
        c.first = f->FirstPointIndex;
        c.last = f->LastPointIndex;
        for (std::int32_t i = c.first; i <= c.last; ++i) {
            c.perp.push_back(f->IntensityPerp[i]);
            c.para.push_back(f->IntensityPara[i]);
            c.unpol.push_back(f->IntensityUnpol[i]);
        }
        return c;
    }

    // The scan chosen and typed, and New plot pressed.
    void newPlot(const FileScan& c, const std::string& what)
    {
        choose(QString::fromStdString(c.graph));
        chooseMethod("Mie");
        mnuRadius(*f).userClick();
        mnuXStepLog(*f).setChecked(c.logarithmic);
        mnuRI_Fixed1(*f).userClick();
        txtRefractReal(*f).userType("1.333");
        txtRefractImag(*f).userType("0");
        txtRefractMedium(*f).userType("1");
        typeSphereAndRange(c.radius, c.lambda, c.xmin, c.xmax, c.step);
        txtAngle(*f).userType(QString::fromStdString(c.angle));
        newPlotRequestShowingNoMessage(what);
    }

    // The value with no window of the choices the overplot runs: the file's range and step, the
    // wavelength and radius typed after it.
    static settings::Settings valueOf(const FileScan& c)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = c.graph;
        w.sizeUnit = settings::SizeUnit::Radius;
        w.logSteps = c.logarithmic;
        w.sphereIndex = settings::SphereIndex::Fixed;
        w.refractReal = "1.333";
        w.refractImag = "0";
        w.refractMedium = "1";
        w.angle = c.angle;
        w.inverseWavelength = c.graph == "Intensity v. wavelength";
        putSphereAndRange(s, c.radius2, c.lambda2, c.xmin, c.xmax, c.step);
        return s;
    }

    // The scan drawn and saved; the graph underneath from that file; the wavelength and radius typed
    // again, and Overplot pressed: the request it hands the engine.
    std::optional<engine::RunRequest> scanOverplotAfterTheFile(const FileScan& c, UnderneathFrom road, const std::string& what)
    {
        newPlot(c, what + ": the file's graph");
        const std::string file = scratchPath("scan_underneath_" + std::to_string(++files_) + ".mie");
        save(file);
        if (road != UnderneathFrom::OverplotFromFile) {
            // Another graph on show, which the file's takes the place of.
            typeSphereAndRange(c.radius2, c.lambda2, c.xmin, c.xmax, c.step);
            newPlotRequestShowingNoMessage(what + ": another graph");
            read(file);
        }
        if (road == UnderneathFrom::ReadThenAStoppedRun) {
            typeRange(c.xmin2, c.xmax2, c.step);
            EXPECT_TRUE(newPlotStoppedAsItBegins()) << what;
        } else if (road == UnderneathFrom::OverplotFromFile) {
            newPlotRequestShowingNoMessage(what + ": the graph the file is drawn over");
            overplotFromFile(file);
        }
        txtLambda(*f).userType(QString::fromStdString(c.lambda2));
        txtRadius(*f).userType(QString::fromStdString(c.radius2));
        const std::size_t messages = script().shown().size();
        std::optional<engine::RunRequest> handed = overplotRequest();
        EXPECT_EQ(script().shown().size(), messages) << what << ": a message";
        EXPECT_TRUE(f->ShownAxes.xMin == textValue(c.xmin) && f->ShownAxes.xMax == textValue(c.xmax))
            << what << ": the overplot is drawn on other axes than the file's";
        return handed;
    }

    // What the window keeps of the overplot against the engine's run of the same choices built with
    // no window over the file's axes, every point; the overplot then pressed once more on the
    // window's own road gives the same bits. The window's columns.
    FileScanColumns expectTheRunOverTheFilesAxes(const FileScan& c, UnderneathFrom road, const std::string& what)
    {
        const std::optional<engine::RunRequest> handed = scanOverplotAfterTheFile(c, road, what);
        const std::optional<engine::RunResult> run = sameRequestRun(handed, valueOf(c), what);
        if (!run)
            return {};
        const FileScanColumns shown = columns();
        EXPECT_TRUE(shown == engineScanColumnsAsKept(run->scan)) << what << ": the window's columns are not the engine's";
        // (The window's own sums of the efficiencies differ from the engine's in the last bits, on
        // New plot as here.)
        const std::optional<engine::RunRequest> own = overplotOnTheWindowsOwnRoad();
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_TRUE(sameColumns(columns(), shown, c.efficiencies() ? 1e-13 : 0))
            << what << ": the window's own road gives other values";
        return shown;
    }
};

const FileScan kFileScans[] = {
    {.graph = "Intensity v. radius", .xmin = "5", .xmax = "6", .step = "0.02", .angle = "140", .xmin2 = "5.3",
     .xmax2 = "5.6"},
    {.graph = "Qext/Qsca/Qabs v. radius", .xmin = "0.1", .xmax = "20", .step = "50", .logarithmic = true,
     .xmin2 = "1", .xmax2 = "10"},
    {.graph = "Intensity v. wavelength", .xmin = "400", .xmax = "700", .step = "5", .angle = "142",
     .lambda2 = "0.65", .xmin2 = "450", .xmax2 = "650"},
    {.graph = "Intensity v. refractive index", .xmin = "1.3", .xmax = "1.4", .step = "0.002", .angle = "138",
     .radius = "5", .radius2 = "6", .xmin2 = "1.32", .xmax2 = "1.35"},
};

// Both roads a file takes underneath, on one thread and on four: the same bits.
void ScanFileOverplot::expectEveryRoad(const FileScan& c)
{
    const std::pair<UnderneathFrom, const char*> roads[] = {
        {UnderneathFrom::Read, " after a file read"},
        {UnderneathFrom::ReadThenAStoppedRun, " after a file read and a run of a narrower range stopped"},
        {UnderneathFrom::OverplotFromFile, " after Overplot from file"}};
    for (const auto& [road, after] : roads) {
        const std::string what = c.graph + after;
        FileScanColumns one, four;
        {
            const ScopedThreads threads("1");
            one = expectTheRunOverTheFilesAxes(c, road, what + ", 1 thread");
        }
        {
            const ScopedThreads threads("4");
            four = expectTheRunOverTheFilesAxes(c, road, what + ", 4 threads");
        }
        EXPECT_TRUE(one == four) << what << ": 1 and 4 threads differ";
    }
}

TEST_F(ScanFileOverplot, TheIntensityAgainstSizeOverTheFilesAxesIsTheRunOfItsValues) { expectEveryRoad(kFileScans[0]); }

TEST_F(ScanFileOverplot, EfficienciesInLogarithmicStepsOverTheFilesAxesAreTheRunOfTheirValues)
{
    expectEveryRoad(kFileScans[1]);
}

TEST_F(ScanFileOverplot, TheIntensityAgainstWavelengthOverTheFilesAxesIsTheRunOfItsValues)
{
    expectEveryRoad(kFileScans[2]);
}

TEST_F(ScanFileOverplot, TheIntensityAgainstIndexOverTheFilesAxesIsTheRunOfItsValues) { expectEveryRoad(kFileScans[3]); }

// Stop pressed as the overplot begins: the run handed to the engine ends there, incomplete, and the
// file's graph underneath stays as it was drawn, its columns and curves.
TEST_F(ScanFileOverplot, StopAsTheOverplotBeginsKeepsTheFilesGraph)
{
    const FileScan c = kFileScans[0];
    newPlot(c, "the file's graph");
    const std::string file = scratchPath("scan_stopped.mie");
    save(file);
    typeSphereAndRange(c.radius2, c.lambda2, c.xmin, c.xmax, c.step);
    newPlotRequestShowingNoMessage("another graph");
    read(file);
    const FileScanColumns underneath = columns();
    const std::size_t curves = f->ShownCurves.size();
    txtLambda(*f).userType("0.6");
    bool pressed = false;
    tk::setDoEventsHook([&] {
        if (!pressed && control::engineRunning() && cmdStop(*f).seen()) {
            pressed = true;
            cmdStop(*f).userClick();
        }
    });
    std::optional<bool> complete;
    control::setEngineResultHook([&complete](engine::RunResult& r) { complete = r.complete(); });
    script().expectMessage("Calculation in progress!", tk::Yes);
    const std::optional<engine::RunRequest> handed = overplotRequest();
    tk::setDoEventsHook({});
    control::setEngineResultHook({});
    EXPECT_TRUE(handed) << "the overplot handed the engine nothing";
    EXPECT_TRUE(pressed);
    EXPECT_EQ(complete, std::optional<bool>(false)) << "the engine's run went on past Stop";
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_TRUE(columns() == underneath) << "the stopped overplot wrote over the file's columns";
    EXPECT_EQ(f->ShownCurves.size(), curves) << "the stopped overplot drew";
}

} // namespace
