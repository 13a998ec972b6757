// The plot-style menus: line colour, background colour, line style and line width. Each menu is
// a group kept to one check mark by its handlers; a new colour, style or width shows at the next
// Replot, a new background is drawn at once.
#include <initializer_list>

#include "control/commands.h"
#include "graph/display_options.h"
#include "graph/dlogPlotColour.h"
#include "mainwindow/form1.h"
#include "mainwindow/number_entries.h"
#include "platform/messages.h"

namespace {

void uncheck(std::initializer_list<tk::MenuItem*> items)
{
    for (tk::MenuItem* i : items)
        i->setChecked(false);
}

// After a change of style: Replot draws it, unless the inputs changed since the last graph, when
// only New plot can.
void armForStyle(Form1& f)
{
    if (CalculationIsRunning(f))
        return;
    if (f.InputsChanged != 1) {
        f.cmdReplot.setEnabled(true);
        f.cmdReplot.setVisible(true);
        f.cmdReplot.setDefault(true);
    } else {
        f.cmdNewPlot.setDefault(true);
    }
}

void pickLineColour(Form1& f, tk::MenuItem& item)
{
    PlotLineColour(f);
    item.setChecked(true);
}

struct Background {
    tk::Colour plot, graph, logo;
    bool setsPictures;
    tk::Colour pictures;
};

void pickBackground(Form1& f, tk::MenuItem& item, const Background& b)
{
    BackgroundColour(f);
    f.ColourPlotBackground = static_cast<float>(b.plot);
    f.GraphBackground = static_cast<float>(b.graph);
    item.setChecked(true);
    f.LogoColour = static_cast<float>(b.logo);
    if (b.setsPictures) {
        for (tk::PictureBox* p : {&f.Picture1, &f.Picture2, &f.Picture3})
            p->setBackColor(b.pictures);
    }
}

}  // namespace

void ArmReplot(Form1& f)
{
    if (!CalculationIsRunning(f))
        offerReplot(f);
}

void ArmByInputs(Form1& f)
{
    if (CalculationIsRunning(f))
        return;
    if (f.InputsChanged == 1)
        offerNewPlot(f);
    else
        offerReplot(f);
}

// ---- Group routines.

void BackgroundColour(Form1& f)
{
    ArmReplot(f);
    uncheck({&f.mnuWhite, &f.mnuGrey, &f.mnuBlack, &f.mnuDefault});
}

void PlotLineStyle(Form1& f)
{
    uncheck({&f.mnuSolid, &f.mnuDot, &f.mnuDash});
    armForStyle(f);
}

void PlotDrawWidth(Form1& f)
{
    uncheck({&f.mnuDrawWidth0, &f.mnuDrawWidth1, &f.mnuDrawWidth2});
    armForStyle(f);
}

void PlotLineColour(Form1& f)
{
    uncheck({&f.mnuTrueColour, &f.mnuBlackLine, &f.mnuRedLine, &f.mnuBlueLine, &f.mnuGreenLine, &f.mnuGreyLine,
             &f.mnuCyanLine, &f.mnuMagentaLine, &f.mnuYellowLine, &f.mnuMoreColours, &f.mnuFalseColours});
    armForStyle(f);
    if ((kinds::isMap(f.GraphType) || kinds::isVolume(f.GraphType)) && !CalculationIsRunning(f))
        f.cboLee.setEnabled(true);
}

// ---- Line colours.

void mnuTrueColour_Click(Form1& f) { pickLineColour(f, f.mnuTrueColour); }
void mnuBlackLine_Click(Form1& f) { pickLineColour(f, f.mnuBlackLine); }
void mnuGreyLine_Click(Form1& f) { pickLineColour(f, f.mnuGreyLine); }
void mnuRedLine_Click(Form1& f) { pickLineColour(f, f.mnuRedLine); }
void mnuGreenLine_Click(Form1& f) { pickLineColour(f, f.mnuGreenLine); }
void mnuYellowLine_Click(Form1& f) { pickLineColour(f, f.mnuYellowLine); }
void mnuCyanLine_Click(Form1& f) { pickLineColour(f, f.mnuCyanLine); }
void mnuMagentaLine_Click(Form1& f) { pickLineColour(f, f.mnuMagentaLine); }

void mnuBlueLine_Click(Form1& f)
{
    pickLineColour(f, f.mnuBlueLine);
    // Blue makes Replot the Enter-key button even when the inputs changed.
    if (!CalculationIsRunning(f))
        f.cmdReplot.setDefault(true);
}

void mnuMoreColours_Click(Form1& f)
{
    pickLineColour(f, f.mnuMoreColours);
    f.dialog<dlogPlotColour>().showModal();
}

void mnuFalseColours_Click(Form1& f)
{
    pickLineColour(f, f.mnuFalseColours);
    if (kinds::isMap(f.GraphType) && !CalculationIsRunning(f))
        lockMapScaleForFalseColours(f, true);
}

void lockMapScaleForFalseColours(Form1& f, bool usersChoice)
{
    const bool replaced = f.cboLee.text() == "Normalised";
    if (replaced)
        f.cboLee.setText("Absolute");
    f.cboLee.setEnabled(false);
    if (replaced && usersChoice)
        tk::MsgBox("False colours scale the whole map by its brightest cell, so \"Absolute\" stays chosen. For "
                   "\"Normalised\" (each column set to its own maximum brightness) choose View > Plot line "
                   "colours > True colour.",
                   tk::OkOnly, f.Label26.caption());
}

// ---- Backgrounds.

void mnuDefault_Click(Form1& f)
{
    pickBackground(f, f.mnuDefault,
                   {tk::kBlack, tk::RGB(255, 255, 224), tk::RGB(200, 200, 200), true, tk::kButtonFace});
    cmdReplot_Click(f);
}

void mnuWhite_Click(Form1& f)
{
    pickBackground(f, f.mnuWhite, {tk::kWhite, tk::kWhite, tk::RGB(200, 200, 200), true, tk::kWhite});
    if (!CalculationIsRunning(f)) {
        // The window turns white, but the strip above the graph keeps the face of the controls.
        tk::Canvas& c = f.surface();
        c.setBackColor(tk::kWhite);
        c.setForeColor(tk::kButtonFace);
        c.fillBox(0, 0, 15750, 2800);
        c.setForeColor(tk::kBlack);
    }
    cmdReplot_Click(f);
}

void mnuGrey_Click(Form1& f)
{
    const tk::Colour grey = tk::RGB(128, 128, 128);
    pickBackground(f, f.mnuGrey, {grey, grey, tk::RGB(100, 100, 100), false, 0});
    cmdReplot_Click(f);
}

void mnuBlack_Click(Form1& f)
{
    pickBackground(f, f.mnuBlack, {tk::kBlack, tk::kBlack, tk::RGB(100, 100, 100), false, 0});
    cmdReplot_Click(f);
}

// ---- Line style and width.

void mnuSolid_Click(Form1& f)
{
    PlotLineStyle(f);
    f.mnuSolid.setChecked(true);
}

void mnuDot_Click(Form1& f)
{
    PlotLineStyle(f);
    f.mnuDot.setChecked(true);
}

void mnuDash_Click(Form1& f)
{
    PlotLineStyle(f);
    f.mnuDash.setChecked(true);
}

void mnuDrawWidth0_Click(Form1& f)
{
    PlotDrawWidth(f);
    f.mnuDrawWidth0.setChecked(true);
}

void mnuDrawWidth1_Click(Form1& f)
{
    PlotDrawWidth(f);
    f.mnuDrawWidth1.setChecked(true);
}

void mnuDrawWidth2_Click(Form1& f)
{
    PlotDrawWidth(f);
    f.mnuDrawWidth2.setChecked(true);
}
