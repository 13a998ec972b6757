// The polar forms on the started program: a Mie angle graph calculated by New plot, then shown
// as a polar pattern and in the complex plane by the menu items alone, without calculating again.

#include "arcolux_paths.h"
#include <gtest/gtest.h>


#include <cmath>
#include <memory>

#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

class PolarRoadTest : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        tk::setProgramFolder(ARCOLUX_DATA_DIR);
        control::resetServices();
        form = std::make_unique<Form1>();
        ASSERT_TRUE(Form_Load(*form));
        form->show();
    }
    void TearDown() override
    {
        control::resetServices();
        form.reset();
        UiTest::TearDown();
    }

    tk::Colour at(double x, double y) { return static_cast<tk::Colour>(form->surface().point(x, y)); }

    void save(const char* name)
    {
        const QString path = picturePath(name);
        ASSERT_TRUE(form->surface().save(path));
        std::printf("saved %s\n", path.toUtf8().constData());
    }

    std::unique_ptr<Form1> form;
};

}  // namespace

TEST_F(PolarRoadTest, NewPlotThenPolarPatternAndComplexPlane)
{
    Form1& f = *form;
    // A water drop of radius 10 micrometres in red light, from 0 to 180 degrees at 0.5 degrees.
    mnuRI_Fixed1(f).setChecked(true);
    mnuRI_Fixed2(f).setChecked(true);
    txtRadius(f).setText("10");
    txtLambda(f).setText("0.65");
    txtRefractReal(f).setText("1.333");
    txtRefractImag(f).setText("0");
    txtRefractMedium(f).setText("1");
    txtXmin(f).setText("0");
    txtXmax(f).setText("180");
    cboStep(f).setText("0.5");
    cmdNewPlot(f).userClick();
    ASSERT_EQ(f.XMin, 0);
    ASSERT_EQ(f.XMax, 180);
    ASSERT_GT(f.DataMax, 0);
    // From here on a calculation would show as a new run of the angle road.
    int calculations = 0;
    control::services().angleRoad = [&](Form1&) {
        ++calculations;
        return control::RoadEnd::CommonTail;
    };

    mnuPolarPlot(f).userClick();
    ASSERT_TRUE(mnuPolarPlot(f).checked());
    const double X = f.PolarCentreX, Y = f.PolarCentreY, R = f.GraphScaleLength;
    // The outer ring in the grid colour, the disc in the graph background.
    EXPECT_EQ(at(X - R, Y), tk::RGB(128, 255, 255));
    EXPECT_EQ(at(X, Y + R), tk::RGB(128, 255, 255));
    save("graph_polar_road.png");

    mnuAmpPhase(f).userClick();
    ASSERT_TRUE(mnuAmpPhase(f).checked());
    EXPECT_TRUE(mnuPolarPlot(f).checked());
    save("graph_complex_plane_road.png");
    EXPECT_EQ(calculations, 0);
    EXPECT_EQ(f.RunState, kRunNewPlot);
}
