/*
 * Paints three value arrays of the main window as side-by-side false-colour panels that share one
 * maximum. The layout functions return boxes, lines and positioned strings, and the code here
 * turns them into canvas calls. The order matters: the panel pitch fixes the frame, the frame
 * fixes the grid, the grid fixes the common maximum, and the cell colours and legend depend on
 * that maximum. Results such as the maximum and the cell width are stored back in the form.
 */
#include "simulation/ui/plot_beam_maps.h"

#include <climits>
#include <cmath>

#include "colour/false_colours.h"
#include "colour/rgb.h"
#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "mainwindow/run_display.h"
#include "mainwindow/controls/picture_controls.h"

using namespace simulation;

namespace {

// Fill for a cell for which cellColourArgument returns no value, so that it stays distinct from a
// computed colour.
constexpr tk::Colour kNeverWritten = tk::RGB(192, 192, 192);

// The upper bounds are inclusive and indices start at 0, hence the added one: an upper bound of 10
// gives an extent of 11.
MapValues valuesOf(const Array2<float>& a) { return {a.data(), a.upper1() + 1, a.upper2() + 1}; }

void drawLines(tk::Canvas& c, const std::vector<MapLine>& lines)
{
    for (const MapLine& l : lines)
        c.line(l.x1, l.y1, l.x2, l.y2);
}

// alignX is the share of the text's width that lies left of x: with x = 5000, a width of 400 and
// alignX = 0.5, printing starts at 4800. The width is that of `measured`, not `text`, in the
// canvas's current font, so the font must be set before the call.
void printText(tk::Canvas& c, const MapText& t)
{
    const double width = t.alignX != 0 ? c.textWidth(QString::fromStdString(t.measured)) : 0;
    c.setCurrentX(t.x - t.alignX * width);
    c.setCurrentY(t.y);
    c.print(QString::fromStdString(t.text));
}

void printTexts(tk::Canvas& c, const std::vector<MapText>& texts)
{
    for (const MapText& t : texts)
        printText(c, t);
}

// The left margin is also the gap between panels: with left = 1000 and pitch = 5000 they span 1000
// to 5000, 6000 to 10000 and 11000 to 15000. The transparent fill keeps the cells visible when the
// frames are drawn again over them.
void outlinePanels(tk::Canvas& c, const MapFrame& fr)
{
    const int fill = c.fillStyle();
    c.setFillStyle(tk::Canvas::FillTransparent);
    c.setForeColor(tk::kBlack);
    for (int k = 0; k < 3; ++k)
        c.box(k * fr.pitch + fr.left, fr.bottom, (k + 1) * fr.pitch, fr.top);
    c.setFillStyle(fill);
}

} // namespace

void PlotLeeSpecial(Form1& f, const ConvergenceMapCall& call)
{
    LockON(f);
    tk::Canvas& c = f.surface();
    c.cls();
    c.setFontBold(false);
    f.PlotLeft = 1000;
    f.MapPanelWidth = static_cast<float>(panelPitch(f.values().graphSize == settings::GraphSize::VeryLarge, f.values().graphSize == settings::GraphSize::Large,
                                                    f.values().graphSize == settings::GraphSize::Medium, f.values().graphSize == settings::GraphSize::Small,
                                                    tk::windowWidth(f), f.MapPanelWidth));
    MapFrame fr;
    fr.left = f.PlotLeft;
    fr.pitch = f.MapPanelWidth;
    fr.top = f.PlotTop;
    fr.bottom = f.PlotBottom;
    fr.veryLarge = f.values().graphSize == settings::GraphSize::VeryLarge;
    outlinePanels(c, fr);

    // The common scale of the three panels.
    const MapGrid grid = mapGrid(call, fr);
    const std::array<MapValues, 3> panels{valuesOf(f.LeeComp1Perp), valuesOf(f.LeeComp1Para),
                                          valuesOf(f.BeamMapThird)};
    f.MapValueMax = mapValueMax(panels, grid);
    // The signed number selects the colour scale below, while the cells and the bar's labels use
    // its magnitude K.
    const double typed = textValue(f.values().bright);
    const double K = std::fabs(typed);
    f.MapColumnWidth = grid.columnWidth;

    // The false colours as ColourScale gives them, the scale chosen once for the whole map.
    const colour::FalseColourScale scale = colour::falseColourScale(typed, f.GraphType, f.GraphSubtype);
    const bool greyBackground = f.values().background == settings::Background::Grey;
    auto colourOf = [&](double argument) {
        return tk::Colour(colour::displayColour(colour::falseColour(scale, argument, greyBackground).rgb));
    };

    // The cells, bottom row first, each row left to right, the three panels in turn.
    for (std::int32_t s = 0; s <= grid.lastRow; ++s)
        for (std::int32_t n = 0; n <= grid.columnLast; ++n) {
            // The box belongs to the first panel; the other two panels use it shifted by one and
            // two pitches.
            const Box b = cellBox(grid, fr, s, n);
            for (int k = 0; k < 3; ++k) {
                const auto argument = cellColourArgument(panels[k].at(s, n), f.MapValueMax, K);
                c.fillBox(b.x1 + k * fr.pitch, b.y1, b.x2 + k * fr.pitch, b.y2,
                          argument ? colourOf(*argument) : kNeverWritten);
            }
        }
    outlinePanels(c, fr);

    // Axes, in the font the drawing began with.
    const MapPieces axes = mapAxes(call, fr);
    drawLines(c, axes.lines);
    printTexts(c, axes.texts);

    // The colour bar above panel 3. Its 60 000 steps fall on a few hundred pixel columns: the
    // last step of each column is the one that shows, so one line per column draws the same.
    c.setFontSize(f.values().sizeSpecial ? 16 : 8);
    c.setForeColor(tk::kBlack);
    const Box clear = colourBarClearBox();
    c.fillBox(clear.x1, clear.y1, clear.x2, clear.y2, tk::kButtonFace);
    c.setForeColor(tk::kBlack);
    auto barLine = [&](float t) {
        const MapLine l = colourBarLine(fr, colourBarX(fr, t));
        c.line(l.x1, l.y1, l.x2, l.y2, colourOf(colourBarArgument(t)));
    };
    // INT_MIN means that no step has been seen yet. A column is drawn only once a step lands in
    // the next one, so steps at pixels 700, 700 and 701 draw the second step on reaching 701; the
    // third is left for the call after the loop.
    int column = INT_MIN;
    float last = 0;
    forEachColourBarStep([&](float t) {
        const int px = c.toPixelX(colourBarX(fr, t));
        if (px != column && column != INT_MIN)
            barLine(last);
        column = px;
        last = t;
    });
    if (column != INT_MIN)
        barLine(last);
    c.setForeColor(tk::kBlack);

    const MapPieces barScale = colourBarScale(fr, K);
    drawLines(c, barScale.lines);
    printTexts(c, barScale.texts);

    // The legend.
    const MapLegend legend = mapLegend(fr, f.MapValueMax, f.MapCurrentMax, f.values().mapNormalise);
    f.MapCurrentMax = legend.currentMax;
    if (legend.current) {
        c.setForeColor(legend.warning ? tk::RGB(255, 0, 0) : tk::kBlack);
        printText(c, *legend.current);
        c.setForeColor(tk::kBlack);
    }
    printText(c, legend.scale);

    if (informationShown(f))
        control::services().cmdInfo_Click(f);

    // Bold is set before the titles are printed because their alignment is measured in the current
    // font.
    c.setFontBold(true);
    printTexts(c, mapTitles(call, fr));
    c.setFontBold(false);

    if (f.values().gaussianConvergenceAngle) {
        const auto places = captionPictures(fr);
        tk::PictureBox* pictures[] = {&Picture1(f), &Picture2(f), &Picture3(f)};
        for (int k = 0; k < 3; ++k) {
            pictures[k]->setLeft(places[k][0]);
            pictures[k]->setTop(places[k][1]);
            pictures[k]->setVisible(true);
        }
    }

    // The brightness and angle boxes come back with their captions as the layout of the maps
    // gives them (LockOFF lays the window out).
    f.LoadingFile = 0;
    f.InputsChanged = 0;
    LockOFF(f);
}
