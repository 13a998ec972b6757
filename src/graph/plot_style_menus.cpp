// The plot-style menus: line colour, background colour, line style and line width. Each menu is
// a group kept to one check mark by its handlers; a new colour, style or width shows at the next
// Replot, a new background is drawn at once.
#include <initializer_list>

#include "mainwindow/selection_services.h"
#include "control/commands.h"
#include "graph/display_options.h"
#include "graph/dlogPlotColour.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/form1.h"
#include "mainwindow/number_entries.h"
#include "platform/messages.h"
#include "mainwindow/run_display.h"
#include "settings/kind_traits.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/picture_controls.h"
#include "mainwindow/controls/background_menu.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/line_style_menu.h"
#include "mainwindow/controls/mnuFalseColours.h"
#include "mainwindow/controls/plot_line_menu.h"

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
        offerReplot(f);
    } else {
        cmdNewPlot(f).setDefault(true);
    }
}

void pickLineColour(Form1& f, tk::MenuItem& item)
{
    PlotLineColour(f);
    item.setChecked(true);
}

struct BackgroundColours {
    tk::Colour plot, graph, logo;
    bool setsPictures;
    tk::Colour pictures;
};

void pickBackground(Form1& f, tk::MenuItem& item, const BackgroundColours& b)
{
    BackgroundColour(f);
    f.ColourPlotBackground = static_cast<float>(b.plot);
    f.GraphBackground = static_cast<float>(b.graph);
    item.setChecked(true);
    f.LogoColour = static_cast<float>(b.logo);
    if (b.setsPictures) {
        for (tk::PictureBox* p : {&Picture1(f), &Picture2(f), &Picture3(f)})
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
    uncheck({&mnuWhite(f), &mnuGrey(f), &mnuBlack(f), &mnuDefault(f)});
}

void PlotLineStyle(Form1& f)
{
    uncheck({&mnuSolid(f), &mnuDot(f), &mnuDash(f)});
    armForStyle(f);
}

void PlotDrawWidth(Form1& f)
{
    uncheck({&mnuDrawWidth0(f), &mnuDrawWidth1(f), &mnuDrawWidth2(f)});
    armForStyle(f);
}

void PlotLineColour(Form1& f)
{
    uncheck({&mnuTrueColour(f), &mnuBlackLine(f), &mnuRedLine(f), &mnuBlueLine(f), &mnuGreenLine(f), &mnuGreyLine(f),
             &mnuCyanLine(f), &mnuMagentaLine(f), &mnuYellowLine(f), &mnuMoreColours(f), &mnuFalseColours(f)});
    armForStyle(f);
    if ((kinds::isMap(f.GraphType) || kinds::isVolume(f.GraphType)) && !CalculationIsRunning(f))
        offerImageScale(f, true);
}

// ---- Line colours.

void mnuTrueColour_Click(Form1& f) { pickLineColour(f, mnuTrueColour(f)); }
void mnuBlackLine_Click(Form1& f) { pickLineColour(f, mnuBlackLine(f)); }
void mnuGreyLine_Click(Form1& f) { pickLineColour(f, mnuGreyLine(f)); }
void mnuRedLine_Click(Form1& f) { pickLineColour(f, mnuRedLine(f)); }
void mnuGreenLine_Click(Form1& f) { pickLineColour(f, mnuGreenLine(f)); }
void mnuYellowLine_Click(Form1& f) { pickLineColour(f, mnuYellowLine(f)); }
void mnuCyanLine_Click(Form1& f) { pickLineColour(f, mnuCyanLine(f)); }
void mnuMagentaLine_Click(Form1& f) { pickLineColour(f, mnuMagentaLine(f)); }

void mnuBlueLine_Click(Form1& f)
{
    pickLineColour(f, mnuBlueLine(f));
    // Blue makes Replot the Enter-key button even when the inputs changed.
    if (!CalculationIsRunning(f))
        cmdReplot(f).setDefault(true);
}

void mnuMoreColours_Click(Form1& f)
{
    pickLineColour(f, mnuMoreColours(f));
    f.dialog<dlogPlotColour>().showModal();
}

void mnuFalseColours_Click(Form1& f)
{
    pickLineColour(f, mnuFalseColours(f));
    if (kinds::isMap(f.GraphType) && !CalculationIsRunning(f))
        lockMapScaleForFalseColours(f, true);
}

void lockMapScaleForFalseColours(Form1& f, bool usersChoice)
{
    const bool replaced = f.values().lee == "Normalised";
    if (replaced)
        f.boundValues().change(&settings::WindowValues::lee, "Absolute");
    offerImageScale(f, false);
    if (replaced && usersChoice)
        tk::MsgBox("False colours scale the whole map by its brightest cell, so \"Absolute\" stays chosen. For "
                   "\"Normalised\" (each column set to its own maximum brightness) choose View > Plot line "
                   "colours > True colour.",
                   tk::OkOnly, Label26(f).caption());
}

// ---- Backgrounds.

void mnuDefault_Click(Form1& f)
{
    pickBackground(f, mnuDefault(f),
                   {tk::kBlack, tk::RGB(255, 255, 224), tk::RGB(200, 200, 200), true, tk::kButtonFace});
    selection::services().cmdReplot_Click(f);
}

void mnuWhite_Click(Form1& f)
{
    pickBackground(f, mnuWhite(f), {tk::kWhite, tk::kWhite, tk::RGB(200, 200, 200), true, tk::kWhite});
    // With inputs changed since the graph on show, the Replot below draws nothing (only New plot
    // can): the drawing stays as it is and turns white with the next run, not cleared away.
    if (!CalculationIsRunning(f) && f.InputsChanged == 0) {
        // The window turns white, but the strip above the graph keeps the face of the controls.
        // The surface is cleared for it; the graph on show stays the one the Replot below draws
        // again, every drawing of it.
        tk::Canvas& c = f.surface();
        const bool curvesShown = curvesOnShow(f);
        c.setBackColor(tk::kWhite);
        if (curvesShown)
            f.ShownOnDrawing = c.displayList().generation();
        c.setForeColor(tk::kButtonFace);
        c.fillBox(0, 0, 15750, 2800);
        c.setForeColor(tk::kBlack);
    }
    selection::services().cmdReplot_Click(f);
}

void mnuGrey_Click(Form1& f)
{
    const tk::Colour grey = tk::RGB(128, 128, 128);
    pickBackground(f, mnuGrey(f), {grey, grey, tk::RGB(100, 100, 100), false, 0});
    selection::services().cmdReplot_Click(f);
}

void mnuBlack_Click(Form1& f)
{
    pickBackground(f, mnuBlack(f), {tk::kBlack, tk::kBlack, tk::RGB(100, 100, 100), false, 0});
    selection::services().cmdReplot_Click(f);
}

// ---- Line style and width.

void mnuSolid_Click(Form1& f)
{
    PlotLineStyle(f);
    mnuSolid(f).setChecked(true);
}

void mnuDot_Click(Form1& f)
{
    PlotLineStyle(f);
    mnuDot(f).setChecked(true);
}

void mnuDash_Click(Form1& f)
{
    PlotLineStyle(f);
    mnuDash(f).setChecked(true);
}

void mnuDrawWidth0_Click(Form1& f)
{
    PlotDrawWidth(f);
    mnuDrawWidth0(f).setChecked(true);
}

void mnuDrawWidth1_Click(Form1& f)
{
    PlotDrawWidth(f);
    mnuDrawWidth1(f).setChecked(true);
}

void mnuDrawWidth2_Click(Form1& f)
{
    PlotDrawWidth(f);
    mnuDrawWidth2(f).setChecked(true);
}
