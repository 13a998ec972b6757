#pragma once
// Routines of other parts of the program that the main window's start-up, Restore defaults
// and window commands run, and handlers of the main window's controls that other parts
// provide. Until a part provides its routine, a do-nothing stand-in in
// pending_routines.cpp takes its place: the part that writes the routine removes the
// stand-in and its declaration here (the linker names any stand-in left behind).

class Form1;

// ---- Calculation control.
#include "control/commands.h"

// ---- Graph drawing.
#include "graph/display_options.h"
#include "graph/graph_window.h"

// ---- Refractive index.
#include "refractive/ui/water_tables_window.h"
#include "refractive/ui/refractive_menus.h"

// ---- Colour and spectra.
#include "colour/colour_of_wavelength.h"
#include "colour/ui/colour_window.h"
#include "colour/ui/spectrum_menu.h"
#include "colour/ui/wavelengths.h"

// ---- Size distributions.
#include "distributions/ui/distributions.h"

// ---- Mie and Debye series.
#include "scattering/mie/ui/ray_orders.h"

// ---- Shaped beams.
#include "scattering/beams/ui/illumination.h"

// ---- Special models.
#include "scattering/models/ui/drop_shape_window.h"

// ---- Lee diagrams and the sky simulation.
#include "simulation/ui/plot_lee.h"
#include "simulation/ui/sky_simulation.h"

// ---- Result files.
#include "files/ui/result_file_window.h"

// ---- Text export.
#include "files/ui/text_export_window.h"
