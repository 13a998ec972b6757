#pragma once
// The routines of other subsystems that the graph-type and method selection, the mouse and
// key commands, and the menus and dialogs below the calculation commands (a display option
// that redraws through Replot, a dialog whose values change the calculation caption) run,
// reached through one table: tests put recorders in its entries to see which ran and in what
// order. Each entry runs our routine of
// that name once the window's construction has filled the table
// (mainwindow/service_wiring.cpp); the table itself names none of them, so the selection
// stays below the handlers it runs.

#include <functional>

class Form1;

namespace selection {

struct Services {
    using Routine = std::function<void(Form1&)>;

    // ---- Calculation control.
    Routine cmdReplot_Click;
    Routine TypeCalc;
    Routine DebyeLabel;
    Routine RaysCheck;

    // ---- Graph drawing.
    Routine mnuLarge_Click;
    Routine mnuVLarge_Click;
    Routine PlotLineColour;
    Routine mnuLogoPositionTL_Click;

    // ---- Refractive index.
    Routine txtLambda_change;
    Routine waterByFormula;  // water by the IAPWS formula, without asking its temperature
    Routine mnuRI_Vacuum2_Click;
    Routine mnuRI_Fixed1_Click;
    Routine mnuRI_Fixed2_Click;

    // ---- Main window: size unit.
    Routine mnuRadius_Click;
    Routine mnuDiameter_Click;
    Routine mnuRadiusX_Click;

    // ---- Mie and Debye series.
    Routine cborays_Click;

    // ---- Shaped beams.
    Routine mnuPlaneWave_Click;
    Routine mnuGaussian_Click;
    Routine mnuTopHat_Click;

    // ---- Special models.
    Routine NonSpherical;

    // ---- Time domain: the impulse responses convolved again with the current pulse.
    Routine CCF;

    // ---- Files: "Save as text file" of the impulse-response window.
    Routine Save_ImpulsePlot1;
};

Services& services();
// Makes DEFAULTS the routines the table stands for and puts them in every entry (the window's
// construction, once).
void installServices(Services defaults);
// Puts every entry back to our routine (tests that replace entries call it).
void resetServices();

} // namespace selection
