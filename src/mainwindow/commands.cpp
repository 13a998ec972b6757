/*
 * Restores the default settings and opens the simulation window from the main window, mostly by
 * running the handlers that the menus and buttons run. Restoring works from one settings value
 * taken at the start, and mixes direct writes to bound values with handler calls, so the order of
 * the steps matters.
 */
#include "mainwindow/commands.h"

#include "colour/ui/band_dialog.h"
#include "mainwindow/form1.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/window_values.h"
#include "graph/display_options.h"
#include "refractive/ui/refractive_menus.h"
#include "colour/ui/colour_window.h"
#include "colour/ui/light_source_menu.h"
#include "simulation/ui/sky_simulation.h"
#include "files/ui/result_file_window.h"
#include "platform/core/numbers.h"
#include "platform/core/program_version.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "refractive/ui/refractive_dialogs.h"
#include "settings/kind_traits.h"
#include "simulation/ui/Form2.h"

using kinds::GraphFamily;

void cmdDefault_Click(Form1& f)
{
    // The defaults are the settings value's (the values the window starts with); each is
    // written through the handler a user's choice runs, so that captions and dialogs follow.
    const settings::Settings d = settings::withDefaultsRestored(settingsOf(f));
    using V = settings::WindowValues;
    auto& values = f.boundValues();
    // The band limits, like the water temperature below, are put in the dialog's bound values
    // before the related handler runs, so that it starts from the defaults.
    auto& band = f.dialog<dlogSpectrumBand>().bound;
    band.change(&settings::BandValues::min, d.band.min);
    band.change(&settings::BandValues::max, d.band.max);
    mnuSpectrumBand_Click(f);
    f.dialog<dlogTemp>().bound.change(&settings::WaterValues::temperature, d.water.temperature);
    mnuRI_IAPWS_Click(f);
    mnuRI_Vacuum2_Click(f);
    mnuSpectrumLee_Click(f);
    values.change(&V::wavelengths, d.window.wavelengths);
    values.change(&V::lambda, plainText(textValue(d.window.lambda)));
    // The unit is put back to radius before the default radius is written, so the number is not
    // entered while another size unit is in force.
    if (f.values().sizeUnit != settings::SizeUnit::Radius)
        mnuRadius_Click(f);
    values.change(&V::radius, d.window.radius);
    mnuTrueColour_Click(f);
    mnuPhoto_Click(f);
    // This handler and those for overplot, interpolation and averaging take no target value, so
    // each runs only where the current state differs from the one wanted. The state is read afresh
    // here, after the handlers above have run.
    if (f.values().normalised != d.window.normalised)
        mnuNormalised_Click(f);
    if (f.OverplotFromFile == 1)
        mnuOverplot_Click(f);
    if (f.values().interpolate != d.window.interpolate)
        mnuInterpolate_Click(f);
    if (f.values().average != d.window.average)
        mnuAverage_Click(f);
    values.change(&V::polarisation, d.window.polarisation);
}

void mnuWindowSimulation_Click(Form1& f)
{
    auto& simulation = f.dialog<Form2>();
    // Visibility is tested before show() below, so the colour is set when the window is being
    // opened and not when it is already on screen.
    if (!simulation.isVisible())
        simulation.txtX1.setBackColor(0xFF00);
    // For an angle graph the simulation command runs before the window is shown; other graph types
    // just open it.
    if (kinds::isAngleGraph(f.GraphType))
        cmdSimulation_Click(f);
    simulation.show();
    simulation.Picture1.setVisible(true);
    f.showMinimized();
    tk::showMaximised(simulation);
}
