// The convergence-map drawing on the main window from synthetic map arrays: the cells' colours
// (grey for values of 0 or less and for numbers that are not), the common maximum, the legend's
// warning in red, the colour bar drawn one line per pixel column against the full loop of
// 60 000 steps, the caption pictures and the state the drawing leaves.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <limits>
#include <memory>

#include "colour/false_colours.h"
#include "colour/rgb.h"
#include "control/services.h"
#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "simulation/convergence_map.h"
#include "simulation/ui/plot_beam_maps.h"
#include "support/map_cells.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/picture_controls.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtAngle.h"

using kinds::GraphFamily;

using namespace simulation;

namespace {

constexpr tk::Colour kGrey = tk::RGB(192, 192, 192);

class PlotLeeSpecialTest : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        f = std::make_unique<Form1>();
        f->show();
        mnuLarge(*f).setChecked(true);
        f->PlotTop = 3400;
        f->PlotBottom = 9800;
        f->GraphType = GraphFamily::Angle;
        f->GraphSubtype = 1;
        cboBright(*f).setText("1");
        // Rows 0 .. 4, columns 0 .. 2.
        for (auto* a : {&f->LeeComp1Perp, &f->LeeComp1Para, &f->BeamMapThird})
            a->redim(4, 2);
        f->LeeComp1Perp(2, 1) = 1;
        f->LeeComp1Perp(0, 0) = 0.001f;
        f->LeeComp1Para(3, 2) = 0.5f;
        f->LeeComp1Para(1, 0) = -1;
        f->LeeComp1Para(4, 0) = std::numeric_limits<float>::quiet_NaN();
    }
    void TearDown() override
    {
        f.reset();
        control::resetServices();
        UiTest::TearDown();
    }
    std::int64_t cell(const ConvergenceMapCall& call, int k, std::int32_t s, std::int32_t n) const
    {
        return mapCellColour(*f, call, k, s, n);
    }
    static tk::Colour logColour(double v, double max, double k)
    {
        const auto scale = colour::falseColourScale(k, kinds::GraphFamily::Angle, 1);
        return colour::displayColour(colour::falseColour(scale, std::log10(v / max) / k, false).rgb);
    }
    std::unique_ptr<Form1> f;
};

} // namespace

TEST_F(PlotLeeSpecialTest, CellsShareOneScaleAndTheNeverWrittenAreGrey)
{
    const ConvergenceMapCall call = termsMapCall(2, 4);
    PlotLeeSpecial(*f, call);
    EXPECT_EQ(f->MapValueMax, 1);
    EXPECT_EQ(f->MapPanelWidth, 5000);
    EXPECT_EQ(f->PlotLeft, 1000);
    EXPECT_EQ(f->MapColumnWidth, 2000);
    EXPECT_EQ(cell(call, 0, 2, 1), logColour(1, 1, 1));
    EXPECT_EQ(cell(call, 0, 0, 0), logColour(0.001f, 1, 1));
    EXPECT_EQ(cell(call, 1, 3, 2), logColour(0.5, 1, 1));
    EXPECT_NE(logColour(0.5, 1, 1), kGrey);
    // 0, -1 and NaN: grey.
    EXPECT_EQ(cell(call, 0, 1, 1), kGrey);
    EXPECT_EQ(cell(call, 1, 1, 0), kGrey);
    EXPECT_EQ(cell(call, 1, 4, 0), kGrey);
    for (std::int32_t s = 0; s <= 4; ++s)
        for (std::int32_t n = 0; n <= 2; ++n)
            EXPECT_EQ(cell(call, 2, s, n), kGrey) << s << " " << n;
    f->surface().save(picturePath("convergence_map_synthetic.png"));
}

TEST_F(PlotLeeSpecialTest, AllValuesZeroOrLessKeepTheMaximumAtZero)
{
    for (auto* a : {&f->LeeComp1Perp, &f->LeeComp1Para, &f->BeamMapThird})
        a->redim(4, 2);
    f->LeeComp1Para(1, 1) = -3;
    const ConvergenceMapCall call = termsMapCall(2, 4);
    PlotLeeSpecial(*f, call);
    EXPECT_EQ(f->MapValueMax, 0);
    for (int k = 0; k < 3; ++k)
        for (std::int32_t s = 0; s <= 4; ++s)
            for (std::int32_t n = 0; n <= 2; ++n)
                EXPECT_EQ(cell(call, k, s, n), kGrey);
}

// A brightness of 0 and one column with one row: nothing divides by zero; the cell fills the
// panel in the grey scale of value / maximum.
TEST_F(PlotLeeSpecialTest, BrightnessZeroAndASingleCell)
{
    cboBright(*f).setText("0");
    PlotLeeSpecial(*f, termsMapCall(0, 0));
    EXPECT_EQ(f->MapValueMax, 0.001f);
    const auto grey = colour::falseColourScale(0, kinds::GraphFamily::Angle, 1);
    const tk::Colour full = colour::displayColour(colour::falseColour(grey, 1.0, false).rgb);
    for (double x : {1020.0, 3000.0, 4980.0})
        for (double y : {3420.0, 6600.0, 9780.0})
            EXPECT_EQ(f->surface().point(x, y), full) << x << " " << y;
}

// The legend: with map normalise and a stored maximum larger than the map's, its line is red;
// a smaller one is printed in black.
TEST_F(PlotLeeSpecialTest, LegendWarnsInRed)
{
    auto redPixels = [&] {
        const QImage& img = f->surface().image();
        int red = 0;
        for (int y = (3400 - 950) / 15; y < (3400 - 700) / 15; ++y)
            for (int x = 11000 / 15; x < 15000 / 15; ++x)
                red += qRed(img.pixel(x, y)) > 200 && qGreen(img.pixel(x, y)) < 120 && qBlue(img.pixel(x, y)) < 120;
        return red;
    };
    mnuMapNormalise(*f).setChecked(true);
    f->MapCurrentMax = 5;
    PlotLeeSpecial(*f, termsMapCall(2, 4));
    EXPECT_GT(redPixels(), 20);
    EXPECT_EQ(f->MapCurrentMax, 5);
    f->MapCurrentMax = 0.5;
    PlotLeeSpecial(*f, termsMapCall(2, 4));
    EXPECT_EQ(redPixels(), 0);
    // No stored maximum yet: it takes the map's.
    f->MapCurrentMax = 0;
    PlotLeeSpecial(*f, termsMapCall(2, 4));
    EXPECT_EQ(f->MapCurrentMax, 1);
}

// The bar drawn one line per pixel column gives the pixels of the loop over every step.
TEST_F(PlotLeeSpecialTest, ColourBarEqualsTheFullLoop)
{
    for (const char* k : {"1", "2.5", "0"}) {
        cboBright(*f).setText(k);
        PlotLeeSpecial(*f, termsMapCall(2, 4));
        tk::Canvas reference;
        reference.resize(f->surface().size());
        reference.setMinimumImageSize(f->surface().image().width(), f->surface().image().height());
        reference.setBackColor(tk::kWhite);
        reference.cls();
        MapFrame fr;
        fr.pitch = 5000;
        fr.top = 3400;
        fr.bottom = 9800;
        const auto scale = colour::falseColourScale(tk::valueOf(cboBright(*f)), kinds::GraphFamily::Angle, 1);
        forEachColourBarStep([&](float t) {
            const MapLine l = colourBarLine(fr, colourBarX(fr, t));
            reference.line(l.x1, l.y1, l.x2, l.y2,
                           colour::displayColour(colour::falseColour(scale, colourBarArgument(t), false).rgb));
        });
        const QImage& a = f->surface().image();
        const QImage& b = reference.image();
        int compared = 0;
        for (int y = 3000 / 15; y < 3200 / 15; ++y)
            for (int x = 11000 / 15; x <= 15000 / 15; ++x) {
                if ((b.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF && (a.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    continue; // outside the bar's lines (the scale's ticks may lie there)
                ASSERT_EQ(a.pixel(x, y) & 0xFFFFFF, b.pixel(x, y) & 0xFFFFFF) << k << " " << x << " " << y;
                ++compared;
            }
        EXPECT_GT(compared, 200 * 10) << k;
    }
}

// The angle map shows its three caption pictures left of the panels; both maps end with the
// window unlocked and the controls of the map shown.
TEST_F(PlotLeeSpecialTest, CaptionPicturesAndTheEndState)
{
    mnuMieGConv2(*f).setChecked(true);
    cboBright(*f).setEnabled(false);
    f->LoadingFile = 1;
    f->InputsChanged = 1;
    mnuMapNormalise(*f).setEnabled(false);
    PlotLeeSpecial(*f, anglesMapCall(2, 0, 40, 10));
    tk::PictureBox* pictures[] = {&Picture1(*f), &Picture2(*f), &Picture3(*f)};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(pictures[k]->visible());
        EXPECT_EQ(pictures[k]->left(), k * 5000 + 1000 - 700);
        EXPECT_EQ(pictures[k]->top(), (9800 + 3400) / 2 - 1000);
    }
    EXPECT_TRUE(mnuMapNormalise(*f).enabled());
    for (tk::Control* c : std::initializer_list<tk::Control*>{&optMono(*f), &optDisp(*f), &cboBright(*f), &txtAngle(*f)})
        EXPECT_TRUE(c->visible());
    EXPECT_TRUE(cboBright(*f).enabled());
    EXPECT_EQ(f->LoadingFile, 0);
    EXPECT_EQ(f->InputsChanged, 0);
    EXPECT_TRUE(cmdNewPlot(*f).enabled());  // unlocked
}
