// The graph routines of the main window driven on a real window: the stored results of a Mie
// calculation are displayed with automatic limits, the curves of the polarisation choice and
// the logo placed by the frame.

#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "graph/axis_layout.h"
#include "graph/dlogAverage.h"
#include "graph/graph_window.h"
#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/line_style_menu.h"
#include "mainwindow/controls/logo_position_menu.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/controls/interpolation_menu.h"

using kinds::GraphFamily;

namespace {

class GraphWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        f = std::make_unique<Form1>();
        Form1& w = *f;
        mnuLarge(w).setChecked(true);
        mnuPlaneWave(w).setChecked(true);
        mnuRedLine(w).setChecked(true);
        mnuSolid(w).setChecked(true);
        mnuDrawWidth1(w).setChecked(true);
        mnuLogoPositionBL(w).setChecked(true);
        OptXLinear(w).setValue(true);
        txtXmin(w).setText("0");
        txtXmax(w).setText("180");
        cboStep(w).setText("0.5");
        cboYmax(w).setText("Automatic");
        cboYmin(w).setText("Automatic");
        for (const char* item : {"Perpendicular", "Parallel", "Both", "Unpolarised", "All 3"})
            cboPol(w).addItem(item);
        cboPol(w).setText("Both");
        w.GraphType = GraphFamily::Angle;
        w.GraphSubtype = 1;
        w.RunState = kRunNewPlot;
        w.WavelengthCount = 1;
        w.WavelengthIndex = 1;
        w.AngleCount = 181;
        w.CalcXMin = 0;
        w.CalcXMax = 180;
        w.takeRunValues();  // the results loaded are those of a run of these boxes
        loadFixture();
    }

    // Reads the data rows of a fixture of tests/fixtures/graph: each row, after its angle, goes
    // to `read` with its number 1, 2, ...
    template <class Read>
    void readRows(const char* name, Read read)
    {
        std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/graph/" + name);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream row(line);
            double angle;
            row >> angle;
            read(++n, row);
        }
        ASSERT_EQ(n, 361);
    }

    void loadFixture()
    {
        f->IntensityPerp.redim(361);
        f->IntensityPara.redim(361);
        f->IntensityUnpol.redim(361);
        readRows("mie_water_x30.txt", [this](int n, std::istringstream& row) {
            row >> f->IntensityPerp[n] >> f->IntensityPara[n] >> f->IntensityUnpol[n];
            maxPerpPara = std::max({maxPerpPara, f->IntensityPerp[n], f->IntensityPara[n]});
            minPerpPara = std::min({minPerpPara, f->IntensityPerp[n], f->IntensityPara[n]});
        });
    }

    // The amplitudes of the same sphere (made with the intensities), point n at index n.
    void loadAmplitudes()
    {
        f->AmplitudeS1.redim(1, 361);
        f->AmplitudeS2.redim(1, 361);
        readRows("mie_water_x30_amplitudes.txt", [this](int n, std::istringstream& row) {
            row >> f->AmplitudeS1(0, n) >> f->AmplitudeS1(1, n) >> f->AmplitudeS2(0, n) >> f->AmplitudeS2(1, n);
        });
    }

    void display() { Display(*f, f->IntensityPerp, f->IntensityPara, f->IntensityUnpol); }

    tk::Colour at(double x, double y) { return static_cast<tk::Colour>(f->surface().point(x, y)); }

    std::unique_ptr<Form1> f;
    double maxPerpPara = 0, minPerpPara = 1e300;
};

}  // namespace

TEST_F(GraphWindowTest, LinearDisplaySettlesLimitsAndDrawsBothComponents)
{
    optLinear(*f).setValue(true);
    display();
    EXPECT_EQ(f->DataMax, maxPerpPara);
    EXPECT_EQ(f->YMax, 200000);
    EXPECT_EQ(f->YMin, 0);
    EXPECT_EQ(f->AutoYMax, maxPerpPara);
    EXPECT_EQ(f->DisplayFirstIndex, 1);
    EXPECT_EQ(f->DisplayLastIndex, 361);
    // The perpendicular curve, drawn last, in the line colour through its point at 10 degrees.
    const graph::PlotRect r{1000, 15000, 3400, 9800};
    const double x10 = graph::mapLinearX(10, r, 0, 180);
    EXPECT_EQ(at(x10, graph::mapLinearY(f->IntensityPerp[21], r, 0, 200000)), tk::RGB(255, 0, 0));
    // The logo is placed by the frame: left 1080, top 3480, pale on the default background.
    EXPECT_EQ(lblLogo(*f).left(), 1080);
    EXPECT_EQ(lblLogo(*f).top(), 3480);
    EXPECT_EQ(lblLogo(*f).foreColor(), tk::RGB(200, 200, 200));
}

TEST_F(GraphWindowTest, LogarithmicDisplayOfAMieResultSavedAsPng)
{
    OptLog(*f).setValue(true);
    mnuMajorGridX(*f).setChecked(true);
    mnuMajorGridY(*f).setChecked(true);
    display();
    EXPECT_EQ(f->YMax, 1e6);
    EXPECT_NEAR(f->YMin, std::pow(10.0, std::floor(std::log10(minPerpPara))), 1e-12);
    EXPECT_EQ(f->AutoYMin, f->YMin);
    const graph::PlotRect r{1000, 15000, 3400, 9800};
    const double x135 = graph::mapLinearX(135, r, 0, 180);
    EXPECT_EQ(at(x135, graph::mapLogY(f->IntensityPerp[271], r, f->YMin, 1e6)), tk::RGB(255, 0, 0));
    const QString path = picturePath("graph_display_log.png");
    ASSERT_TRUE(f->surface().save(path));
    std::printf("saved %s\n", path.toUtf8().constData());
}

TEST_F(GraphWindowTest, TypedLimitsAndOverplotKeepTheScale)
{
    optLinear(*f).setValue(true);
    cboYmax(*f).setText("50");
    display();
    EXPECT_EQ(f->YMax, 50);
    // An overplot keeps the limits and draws no new frame.
    cboYmax(*f).setText("Automatic");
    f->RunState = kRunOverplot;
    display();
    EXPECT_EQ(f->YMax, 50);
}

TEST_F(GraphWindowTest, NoPositiveDataKeepsTheLimitsAndEnds)
{
    optLinear(*f).setValue(true);
    for (int n = 1; n <= 361; ++n)
        f->IntensityPerp[n] = f->IntensityPara[n] = f->IntensityUnpol[n] = 0;
    f->YMax = 7.5;
    f->AutoYMax = 0;
    display();
    EXPECT_EQ(f->YMax, 7.5);
    OptLog(*f).setValue(true);
    display();
    EXPECT_EQ(f->YMax, 7.5);
}

TEST_F(GraphWindowTest, AveragedCurvePassesThroughTheMeanOfItsWindow)
{
    optLinear(*f).setValue(true);
    cboYmax(*f).setText("2000");
    mnuAverage(*f).setChecked(true);
    f->dialog<dlogAverage>().txtAverage.setText("5");  // 5 degrees: 10 points of 0.5 degrees
    display();
    // At 40 degrees (point 81) the window runs over points 76 .. 86.
    double sum = 0;
    for (int j = 76; j <= 86; ++j)
        sum += f->IntensityPerp[j];
    const graph::PlotRect r{1000, 15000, 3400, 9800};
    const double x = graph::mapLinearX(40, r, 0, 180);
    EXPECT_EQ(at(x, graph::mapLinearY(sum / 11, r, 0, 2000)), tk::RGB(255, 0, 0));
    EXPECT_NE(at(x, graph::mapLinearY(f->IntensityPerp[81], r, 0, 2000)), tk::RGB(255, 0, 0));
}

namespace {

void savePicture(Form1& f, const char* name)
{
    const QString path = picturePath(name);
    ASSERT_TRUE(f.surface().save(path));
    std::printf("saved %s\n", path.toUtf8().constData());
}

}  // namespace

TEST_F(GraphWindowTest, PolarPlotOfAMieResultOnItsGrid)
{
    OptLog(*f).setValue(true);
    mnuPolarPlot(*f).setChecked(true);
    cboPol(*f).setText("Perpendicular");
    display();
    const double X = 5200, Y = 6600, R = 3200;
    // The disc is filled with the graph background and its outer ring drawn in the grid colour.
    EXPECT_EQ(at(X + 0.9 * R * std::cos(0.3), Y + 0.9 * R * std::sin(0.3) + 60), tk::RGB(255, 255, 224));
    EXPECT_EQ(at(X, Y + R), tk::RGB(128, 255, 255));
    // No rectangle: the plot frame's corner is not drawn.
    EXPECT_NE(at(15000, 3400), tk::kBlack);
    // The curve at 60 degrees (point 121) and its mirror image, on the logarithmic radius.
    const double r60 = R * std::log(f->IntensityPerp[121] / f->YMin) / std::log(f->YMax / f->YMin);
    const double x60 = X + r60 * std::cos(60 * 3.14159265358979 / 180);
    const double dy = r60 * std::sin(60 * 3.14159265358979 / 180);
    EXPECT_EQ(at(x60, Y + dy), tk::RGB(255, 0, 0));
    EXPECT_EQ(at(x60, Y - dy), tk::RGB(255, 0, 0));
    // The logo stays at the top of the polar display.
    EXPECT_EQ(lblLogo(*f).top(), 3200);
    savePicture(*f, "graph_polar_mie.png");
}

TEST_F(GraphWindowTest, ComplexPlaneOfTheMieAmplitudes)
{
    loadAmplitudes();
    optLinear(*f).setValue(true);
    mnuPolarPlot(*f).setChecked(true);
    mnuAmpPhase(*f).setChecked(true);
    cboPol(*f).setText("Parallel");
    display();
    const double X = 5200, Y = 6600, R = 3200;
    // Scale: the square root of the largest intensity lies on the outer circle.
    const double s = std::sqrt(f->DataMax);
    for (const int n : {41, 201, 321}) {
        const double re = f->AmplitudeS2(0, n), im = f->AmplitudeS2(1, n);
        const double a = std::hypot(re, im);
        const double phi = std::atan2(im, re);
        const double r = std::min(R * a / s, R);
        EXPECT_EQ(at(X + r * std::cos(phi), Y + r * std::sin(phi)), tk::RGB(255, 0, 0)) << n;
    }
    // The first point (forward scattering, the largest amplitude) is marked by a small circle.
    const double phi0 = std::atan2(f->AmplitudeS2(1, 1), f->AmplitudeS2(0, 1));
    const double r0 = std::min(R * std::hypot(f->AmplitudeS2(0, 1), f->AmplitudeS2(1, 1)) / s, R);
    EXPECT_EQ(at(X + r0 * std::cos(phi0), Y + r0 * std::sin(phi0) - 20), tk::RGB(255, 0, 0));
    savePicture(*f, "graph_complex_plane_mie.png");
}
