// An angle graph overplotted after a graph that came from a result file (read in its place, or drawn
// over the graph by Overplot from file): the overplot is the engine's run of the run's values over
// the axes of the graph underneath. Its request against
// `requestOf` of the same choices typed into a value with no window, its curves against the curves
// the program drew before (tests/fixtures/control/file_overplot.txt, written by this test's run on
// the program before the overplot's last fall-back to the window's own road was taken away) and
// against a New plot of the same choices over the same range.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "front_window.h"
#include "kept_numbers.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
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
