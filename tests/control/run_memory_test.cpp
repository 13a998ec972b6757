// The memory a run will take, from its sizes, against figures worked out by hand from what each
// result array holds (the element sizes and counts of mainwindow/state/control_state.h), and the
// largest size of a run that fits a room.
#include <gtest/gtest.h>

#include <cmath>

#include "control/run_memory.h"

using control::RunMemoryInputs;
using control::RunSize;
using kinds::GraphFamily;

namespace {

RunMemoryInputs angleMap(double step, double steps)
{
    RunMemoryInputs in;
    in.sizing.graphType = GraphFamily::MapAngleRadius;
    in.sizing.xMinBox = 0;
    in.sizing.xMaxBox = 180;
    in.sizing.stepBox = step;
    in.sizing.mapStepsBox = steps;
    in.sizing.angleCount = 9001;
    in.threads = 8;
    return in;
}

RunMemoryInputs angleGraph(double step)
{
    RunMemoryInputs in;
    in.sizing.graphType = GraphFamily::Angle;
    in.sizing.xMinBox = 0;
    in.sizing.xMaxBox = 180;
    in.sizing.stepBox = step;
    in.threads = 4;
    return in;
}

} // namespace

// The map that ran out of memory: 0 to 180 degrees at 0.0001 degrees, 100,000 radius steps. Its
// twelve colour arrays of singles hold a cell per angle and step: 12 x 4 x 1,800,001 x 100,001
// bytes, about 8.64 TB, which the arrays' and the road's other bytes hardly change.
TEST(RunMemory, TheMapThatRanOutOfMemoryNeedsItsImageArrays)
{
    const double image = 12.0 * 4 * 1800001 * 100001;
    const control::RunBytes b = control::runBytes(angleMap(0.0001, 100000));
    EXPECT_NEAR(b.arrays, image, 0.001 * image);
    // 256 columns of S1 and S2 (complex doubles) of every angle wait for the window at most.
    const double pending = (256 + 8) * 1800001 * 2 * 16.0;
    EXPECT_NEAR(b.work, pending, 0.001 * pending);
}

// An angle graph at the standard 0.01-degree grid: seven per-point doubles, five of the half
// grid, 26 sun-disc weights, the amplitude pairs, the colour rows, the twelve 2 x 2 images and
// the 2 x 2 step values: about 2.6 MB.
TEST(RunMemory, TheStandardAngleGraphSumsItsArrays)
{
    const double points = 18002, half = 9002;
    const double arrays = 7 * 8 * points + 5 * 8 * half + 26 * 8 + 2 * 2 * 8 * points + 12 * 4 * 4 + 4 * 4 +
                          2 * 8 * 8 * points;
    const control::RunBytes b = control::runBytes(angleGraph(0.01));
    EXPECT_DOUBLE_EQ(b.arrays, arrays);
    // One series waiting, and one on each of the four threads: 18,001 angles of S1 and S2.
    EXPECT_DOUBLE_EQ(b.work, 5 * 18001 * 32.0);
}

// A group the sizing leaves alone keeps what it holds: the maps leave the per-point arrays.
TEST(RunMemory, ArraysTheSizingLeavesAloneCountAsHeld)
{
    RunMemoryInputs in = angleMap(1, 10);
    const double without = control::runBytes(in).arrays;
    in.held.perPoint = 1e9;
    in.held.image = 5e9;  // replaced by the map's images: not counted
    EXPECT_DOUBLE_EQ(control::runBytes(in).arrays, without + 1e9);
}

// The size quoted fits, and one more step (or the next finer grid) does not.
TEST(RunMemory, TheSizeThatFitsIsTheLargest)
{
    struct Case {
        const char* name;
        RunMemoryInputs in;
        RunSize size;
        double room;
    };
    const Case cases[] = {
        {"map steps in 16 GB", angleMap(0.0001, 100000), RunSize::MapSteps, 16e9},
        {"map steps in 512 MB", angleMap(0.01, 100000), RunSize::MapSteps, 512e6},
        {"map grid for its steps", angleMap(0.0001, 100000), RunSize::AngleStep, 16e9},
        {"angle graph grid in 100 MB", angleGraph(0.0001), RunSize::AngleStep, 100e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(control::runBytes(c.in).total(), c.room) << "the run as typed does not fit";
        const auto v = control::sizeThatFits(c.in, c.size, c.room);
        ASSERT_TRUE(v);
        RunMemoryInputs fit = c.in, over = c.in;
        if (c.size == RunSize::MapSteps) {
            fit.sizing.mapStepsBox = *v;
            over.sizing.mapStepsBox = *v + 1;
        } else {
            const double k = std::round(90 / *v);
            EXPECT_NEAR(90 / k, *v, 1e-12) << "a step that divides 90";
            fit.sizing.stepBox = 90 / k;
            over.sizing.stepBox = 90 / (k + 1);
        }
        EXPECT_LE(control::runBytes(fit).total(), c.room);
        EXPECT_GT(control::runBytes(over).total(), c.room);
    }
    // Beside the hand figure: at 0.0001 degrees, a step of the map costs 1,800,001 angles of
    // image (12 singles, 48 bytes) and of its column waiting for the window (S1 and S2, 32 bytes);
    // beside them the first column (80 bytes an angle), the eight threads' series (8 x 32) and
    // the colour rows (2 x 8 doubles, 128): 16 GB hold (16e9 / 1,800,001 - 464) / 80 steps.
    const auto steps = control::sizeThatFits(angleMap(0.0001, 100000), RunSize::MapSteps, 16e9);
    ASSERT_TRUE(steps);
    EXPECT_NEAR(*steps, (16e9 / 1800001 - 464) / 80, 1);
}

// Nothing fits when not even the least of a size does.
TEST(RunMemory, NothingFitsARoomTooSmallForTheLeast)
{
    EXPECT_FALSE(control::sizeThatFits(angleMap(0.0001, 100000), RunSize::MapSteps, 1e6));
    EXPECT_EQ(control::mainSizeOf(angleMap(1, 1)), RunSize::MapSteps);
    EXPECT_EQ(control::secondSizeOf(angleMap(1, 1)), RunSize::AngleStep);
    EXPECT_EQ(control::mainSizeOf(angleGraph(1)), RunSize::AngleStep);
}
