// A run that cannot fit in the memory the process may use is refused before anything is sized,
// with the largest size that fits in the box it names (red); what the arrays then take is what
// the estimate said; and a run that runs out of memory all the same ends with a message, the
// program and the last graph still there.
#include <gtest/gtest.h>

#include <QImage>

#include <new>

#include "control/commands.h"
#include "control/run_memory.h"
#include "control/services.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/memory_limits.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

class RunMemory : public StartedWindow {
protected:
    void TearDown() override
    {
        memory_limits::fixRoomLeft(std::nullopt);
        control::resetServices();
        StartedWindow::TearDown();
    }
    // The map of angle against radius over 0 .. 180 degrees.
    void angleMap(const char* step, const char* steps)
    {
        choose("Map: angle v. radius");
        txtXmin(*f).userType("0");
        txtXmax(*f).userType("180");
        cboStep(*f).userType(step);
        txtF9_min(*f).userType("100");
        txtF9_max(*f).userType("500");
        txtF9_step(*f).userType(steps);
    }
    double arrayBytes() const
    {
        double b = 0;
        for (const Array2<float>* a : {&f->LeeComp1Perp, &f->LeeComp1Para, &f->LeeComp2Perp, &f->LeeComp2Para,
                                       &f->LeeComp3Perp, &f->LeeComp3Para, &f->LeeOut1Perp, &f->LeeOut1Para,
                                       &f->LeeOut2Perp, &f->LeeOut2Para, &f->LeeOut3Perp, &f->LeeOut3Para})
            b += static_cast<double>(a->capacity()) * sizeof(float);
        return b;
    }
};

// The map that ended the program: 0.0001 degrees, 100,000 radius steps. Whatever this computer
// has, it has not the 8.6 TB of its images: the run is refused, the steps box named and red with
// a count that fits, and nothing is sized or computed.
TEST_F(RunMemory, TheMapBeyondAllMemoryIsRefusedNamingTheStepsThatFit)
{
    angleMap("0.0001", "100000");
    const QImage before = f->surface().image();
    const double held = arrayBytes();
    script().expectMessage("Not enough memory", tk::Ok);
    cmdNewPlot(*f).userClick();
    ASSERT_TRUE(script().pending().isEmpty());
    const QStringList lines = script().shown().front().prompt.split('\r');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("This run would need about 8.")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(" TB of memory")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("No. of steps: enter at most ")) << lines[1].toStdString();
    EXPECT_EQ(txtF9_step(*f).backColor(), tk::kRed);
    EXPECT_EQ(txtF9_step(*f).text(), "100000") << "the typed text stays";
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_EQ(arrayBytes(), held) << "nothing sized";
    EXPECT_TRUE(f->surface().image() == before) << "the graph on show stays";
}

// With the room fixed, the count quoted runs and one more step is refused.
TEST_F(RunMemory, TheStepsQuotedFitAndOneMoreIsRefused)
{
    angleMap("1", "100000");
    memory_limits::fixRoomLeft(10e6);
    script().expectMessage("Not enough memory", tk::Ok);
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(script().shown().size(), 1);
    const QString line = script().shown().front().prompt.split('\r').at(1);
    const QString prefix = "No. of steps: enter at most ";
    ASSERT_TRUE(line.startsWith(prefix)) << line.toStdString();
    const QString count = line.mid(prefix.size()).chopped(1).remove(',');
    ASSERT_GT(count.toInt(), 1);
    script().clear();

    txtF9_step(*f).userType(QString::number(count.toInt() + 1));
    script().expectMessage("Not enough memory", tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_TRUE(script().pending().isEmpty());
    script().clear();

    txtF9_step(*f).userType(count);
    cmdNewPlot(*f).userClick();
    EXPECT_TRUE(script().shown().empty()) << script().shown().front().prompt.toStdString();
    EXPECT_NE(txtF9_step(*f).backColor(), tk::kRed) << "the corrected box is no more red";
    // What the images took is what the estimate counted for them: 12 singles an angle and step.
    const double rows = f->LastCalcIndex - f->FirstCalcIndex + 1;
    EXPECT_EQ(arrayBytes(), 12.0 * 4 * (rows + 1) * (count.toInt() + 1));
}

// The last resort: a run that meets std::bad_alloc all the same says so and ends; the window and
// the graph on show stay.
TEST_F(RunMemory, ARunOutOfMemoryEndsWithAMessageAndKeepsTheGraph)
{
    cmdNewPlot(*f).userClick();
    const QImage drawn = f->surface().image();
    control::services().angleRoad = [](Form1&) -> control::RoadEnd { throw std::bad_alloc(); };
    txtXmax(*f).userType("170");
    script().expectMessage("Not enough memory", tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_TRUE(script().pending().isEmpty());
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_TRUE(cmdNewPlot(*f).enabled()) << "the window is unlocked";
    // (The run's start clears the strip above the graph where its progress goes.)
    const QRect graph(0, 150, drawn.width(), drawn.height() - 150);
    EXPECT_TRUE(f->surface().image().copy(graph) == drawn.copy(graph)) << "the last graph stays";
}

} // namespace
