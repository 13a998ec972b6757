// The three panels of a map drawn on the real window: pale boxes inside black frames that stay
// when the next panel is drawn, the bold font put back, and the inner range taken from the
// range boxes where the axes do that.

#include <gtest/gtest.h>

#include <memory>

#include "graph/map_axes_window.h"
#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;

namespace {

class MapAxesWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        f = std::make_unique<Form1>();
        f->resize(1024, 768);
        f->GraphType = GraphFamily::MapAngleIndex;
        f->GraphSubtype = 1;
    }
    void drawPanels(double pMin, double pMax, double xMin, double xMax)
    {
        const double w = 5000;
        for (int k = 0; k < 3; ++k)
            DrawMapAxes(*f, 1000 + k * w, (k + 1) * w, 3400, 9800, pMin, pMax, xMin, xMax);
    }
    std::unique_ptr<Form1> f;
};

TEST_F(MapAxesWindowTest, ThreeFramedPanelsStay)
{
    drawPanels(1.1, 1.5, 178, 180);
    tk::Canvas& c = f->surface();
    c.save(picturePath("map_axes_three_panels.png"));
    const std::int64_t pale = tk::RGB(255, 255, 224);
    for (int k = 0; k < 3; ++k) {
        const double left = 1000 + k * 5000, right = (k + 1) * 5000;
        EXPECT_EQ(c.point((left + right) / 2, 6600), pale) << "panel " << k;
        EXPECT_EQ(c.point(left - 15, 6600), tk::kBlack) << "left frame of panel " << k;
        EXPECT_EQ(c.point((left + right) / 2, 3385), tk::kBlack) << "top frame of panel " << k;
    }
    EXPECT_FALSE(c.fontBold());
    EXPECT_EQ(c.foreColor(), tk::kBlack);
}

TEST_F(MapAxesWindowTest, SpecialSizeEndsInTheSmallFont)
{
    mnuSizeSpecial(*f).setChecked(true);
    drawPanels(5, 20, 137, 145);
    EXPECT_EQ(f->surface().fontSize(), 8.25);
}

TEST_F(MapAxesWindowTest, GraphType28TakesTheInnerRangeFromTheBoxes)
{
    f->GraphType = GraphFamily::MapRealImaginary;
    f->GraphSubtype = 3;
    txtXmin(*f).setText("0.0001");
    txtXmax(*f).setText("1");
    cboStep(*f).setText("4");
    f->takeRunValues();  // the map on show was computed with this step
    drawPanels(1.1, 1.5, 0.0001, 1);
    EXPECT_EQ(f->MapXmin, 0.0001);
    EXPECT_EQ(f->MapXmax, 1);
    EXPECT_EQ(f->MapXStep, 4);
    EXPECT_DOUBLE_EQ(f->MapXFactor, (1 - 0.0001) / 5);
}

} // namespace
