#include "graph/dlogPlotColour.h"

#include "control/run_state.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/layout.h"
#include "mainwindow/controls/cmdReplot.h"

namespace {

struct Swatch {
    int index, r, g, b;
};

// The buttons row by row as they stand in the dialog: the hues run clockwise round the border
// (0 .. 23, red in the top-left corner), darker colours fill the inner block (24 .. 48).
constexpr Swatch kSwatches[7][7] = {
    {{0, 255, 0, 0}, {1, 255, 64, 0}, {2, 255, 128, 0}, {3, 255, 192, 0}, {4, 255, 255, 0}, {5, 192, 255, 0}, {6, 128, 255, 0}},
    {{23, 255, 0, 64}, {24, 192, 0, 0}, {25, 192, 64, 0}, {26, 192, 128, 0}, {27, 192, 192, 0}, {28, 128, 192, 0}, {7, 64, 255, 0}},
    {{22, 255, 0, 128}, {32, 192, 0, 192}, {33, 128, 0, 0}, {43, 128, 128, 0}, {36, 0, 128, 0}, {30, 64, 192, 0}, {8, 0, 255, 0}},
    {{21, 255, 0, 192}, {40, 128, 0, 192}, {29, 0, 96, 0}, {44, 0, 0, 96}, {37, 0, 128, 128}, {31, 0, 192, 0}, {9, 0, 255, 64}},
    {{20, 255, 0, 255}, {41, 64, 0, 192}, {35, 96, 0, 0}, {38, 128, 0, 128}, {39, 0, 0, 128}, {45, 0, 192, 64}, {10, 0, 255, 128}},
    {{19, 192, 0, 255}, {34, 0, 0, 192}, {42, 0, 64, 192}, {46, 0, 128, 192}, {47, 0, 192, 192}, {48, 0, 192, 128}, {11, 0, 255, 192}},
    {{18, 128, 0, 255}, {17, 64, 0, 255}, {16, 0, 0, 255}, {15, 0, 64, 255}, {14, 0, 128, 255}, {13, 0, 192, 255}, {12, 0, 255, 255}},
};

}  // namespace

tk::Colour dlogPlotColour::colourOf(int index)
{
    for (const auto& row : kSwatches)
        for (const Swatch& s : row)
            if (s.index == index)
                return tk::RGB(s.r, s.g, s.b);
    return tk::kBlack;
}

dlogPlotColour::dlogPlotColour(Form1& f) : tk::Dialog("dlogPlotColour", &f), f_(f)
{
    setWindowTitle("Select plot line colour");
    setSize(2505, 2625);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            const Swatch& s = kSwatches[row][col];
            tk::CommandButton& b = cmdColour[static_cast<std::size_t>(s.index)];
            b.place(client(), 360 + 240 * col, 240 + 240 * row, 255, 255);
            b.setBackColor(tk::RGB(s.r, s.g, s.b));
            b.onClick = [this, i = s.index] { cmdColour_Click(static_cast<std::int16_t>(i)); };
        }
    }
    // The picked index, out of sight.
    layout::text(txtIndex, client(), 3000, 3000, 615, "Text1");
    txtIndex.setVisible(false);
    layout::button(OKButton, client(), 600, 2160, 1215, "OK");
    OKButton.setDefault(true);
    OKButton.onClick = [this] { OKButton_Click(); };
    // Until the user picks another, colour 17 is the one of "More colours ...".
    cmdColour_Click(17);
}

void dlogPlotColour::bindValues(tk::Bound<settings::PlotColourValues>& b)
{
    b.text("txtIndex", &settings::PlotColourValues::index, txtIndex);
}

void dlogPlotColour::cmdColour_Click(std::int16_t index)
{
    txtIndex.setText(QString::number(index));
    OKButton.setDefault(true);
}

void dlogPlotColour::OKButton_Click()
{
    hide();
    // The pick shows at the next Replot; a running calculation keeps its buttons as they are.
    if (CalculationIsRunning(f_))
        return;
    showReplot(f_, true);
    cmdReplot(f_).setDefault(true);
}
