// The scattering-matrix graphs from a started window: four panels on New plot, the S11 limits
// kept by Overplot, and the series against the amplitudes of the calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "control/services.h"
#include "mainwindow/main_window_fixture.h"
#include "support/scratch.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

// Runs the scattering-matrix graphs in a started window and checks both what is drawn and the
// numbers behind it. The fixture wraps the Grid service, so each grid call leaves its rectangle
// and y limits here as a Frame and is then passed on to the real drawing. A test chooses a graph,
// clears the recorded frames, clicks a button and reads back what that click alone drew. The
// series are recomputed from the amplitudes still held by the form, so they must be checked before
// another calculation replaces those.
struct Frame {
    double left, right, top, bottom, yMin, yMax;
};

class MatrixWindow : public StartedWindow {
protected:
    void SetUp() override
    {
        // The base starts the window first, so grids drawn during start-up are not recorded.
        StartedWindow::SetUp();
        auto& svc = control::services();
        // The service is copied before it is replaced: calling svc.Grid inside the wrapper would
        // call the wrapper again without end.
        auto grid = svc.Grid;
        svc.Grid = [this, grid](Form1& w, double l, double r, double t, double b, double x0, double x1, double y0,
                                double y1) {
            frames.push_back({l, r, t, b, y0, y1});
            grid(w, l, r, t, b, x0, x1, y0, y1);
        };
    }
    void TearDown() override
    {
        // The installed wrapper holds a pointer to this fixture, so it has to go before the
        // fixture does.
        control::resetServices();
        StartedWindow::TearDown();
    }
    // S11 of each point against (|S1|^2 + |S2|^2)/2 of the amplitudes the series left.
    void expectS11(const Array2<double>& s1, const Array2<double>& s2, std::int32_t first, std::int32_t last)
    {
        // An empty range would let the loop below pass without checking a single point.
        ASSERT_LE(first, last);
        for (std::int32_t j = first; j <= last; ++j) {
            // Rows 0 and 1 are the two parts of a complex amplitude. With S1 = (3, 4) and S2 = (0,
            // 0) the result is 25 / 2 = 12.5.
            const double want =
                (s1(0, j) * s1(0, j) + s1(1, j) * s1(1, j) + s2(0, j) * s2(0, j) + s2(1, j) * s2(1, j)) / 2;
            ASSERT_NEAR(f->MuellerS11[j], want, 1e-14 * want) << j;
            // These three are ratios to S11, so their size cannot exceed 1 except by rounding.
            for (auto* ratio : {&f->MuellerS12, &f->MuellerS33, &f->MuellerS34})
                ASSERT_LE(std::fabs((*ratio)[j]), 1 + 1e-12) << j;
        }
    }
    std::vector<Frame> frames;
};

TEST_F(MatrixWindow, NewPlotDrawsFourLabelledPanelsAndOverplotKeepsTheirAxes)
{
    choose("Scattering matrix");
    frames.clear();
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->GraphType, kinds::GraphFamily::Angle);
    EXPECT_EQ(f->GraphSubtype, 6);
    expectS11(f->AmplitudeS1, f->AmplitudeS2, f->FirstCalcIndex, f->LastCalcIndex);
    EXPECT_EQ(f->MuellerS11[0], 0);
    // S11 equals the unpolarised intensity of the angle graph.
    EXPECT_NEAR(f->MuellerS11[500], f->IntensityUnpol[500], 1e-12 * f->IntensityUnpol[500]);

    ASSERT_EQ(frames.size(), 4u);
    // The gaps are 4% of the width and 8% of the height: in a 100 by 100 plot the panels span 0 to
    // 48 and 52 to 100 across, 0 to 46 and 54 to 100 down.
    const double w = f->PlotRight - f->PlotLeft, h = f->PlotBottom - f->PlotTop;
    const double xA = f->PlotLeft + 0.48 * w, xB = f->PlotLeft + 0.52 * w;
    const double yA = f->PlotTop + 0.46 * h, yB = f->PlotTop + 0.54 * h;
    // The order is that of drawing: top left, top right, bottom left, bottom right. Only the first
    // panel, S11, has calculated limits.
    const Frame want[] = {{f->PlotLeft, xA, f->PlotTop, yA, f->MuellerYMin, f->MuellerYMax},
                          {xB, f->PlotRight, f->PlotTop, yA, -1, 1},
                          {f->PlotLeft, xA, yB, f->PlotBottom, -1, 1},
                          {xB, f->PlotRight, yB, f->PlotBottom, -1, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(frames[i].left, want[i].left, 0.01) << i;
        EXPECT_NEAR(frames[i].right, want[i].right, 0.01) << i;
        EXPECT_NEAR(frames[i].top, want[i].top, 0.01) << i;
        EXPECT_NEAR(frames[i].bottom, want[i].bottom, 0.01) << i;
        EXPECT_EQ(frames[i].yMin, want[i].yMin) << i;
        EXPECT_EQ(frames[i].yMax, want[i].yMax) << i;
    }
    // Automatic limits: from 0 on a linear axis, above the largest S11 (ColourMax).
    EXPECT_GT(f->MuellerYMax, f->ColourMax);
    EXPECT_EQ(f->surface().fontSize(), 8.25);
    EXPECT_EQ(f->TempText, "S34/S11");
    EXPECT_EQ(f->KeepYLimits, 0);
    ASSERT_TRUE(f->surface().save(picturePath("matrix_newplot.png")));

    // Overplot with a larger drop: no frames, the S11 axes of the drawing before.
    const double yMin = f->MuellerYMin, yMax = f->MuellerYMax;
    frames.clear();
    txtRadius(*f).userType("12");
    ASSERT_TRUE(cmdOverPlot(*f).enabled());
    cmdOverPlot(*f).userClick();
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(f->MuellerYMin, yMin);
    EXPECT_EQ(f->MuellerYMax, yMax);
    expectS11(f->AmplitudeS1, f->AmplitudeS2, f->FirstCalcIndex, f->LastCalcIndex);
    ASSERT_TRUE(f->surface().save(picturePath("matrix_overplot.png")));

    // Replot of a narrower range draws the frames again.
    frames.clear();
    txtXmin(*f).userType("10");
    ASSERT_TRUE(cmdReplot(*f).seen() && cmdReplot(*f).enabled());
    cmdReplot(*f).userClick();
    EXPECT_EQ(frames.size(), 4u);
    EXPECT_EQ(f->XMin, 10);
}

TEST_F(MatrixWindow, WavelengthGraphUsesTheStoredPairs)
{
    choose("Scattering matrix: wavelength");
    frames.clear();
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->GraphType, kinds::GraphFamily::Wavelength);
    EXPECT_EQ(f->GraphSubtype, 2);
    // Here the stored pairs take the places of S1 and S2, and the range is that of the graph's
    // points, not of the calculated angles.
    expectS11(f->StoredPairA, f->StoredPairB, f->FirstPointIndex, f->LastPointIndex);
    EXPECT_EQ(frames.size(), 4u);
    ASSERT_TRUE(f->surface().save(picturePath("matrix_wavelength.png")));
}

} // namespace
