/*
 * Click handlers for the Debye menu items; the two comparison handlers share one routine with the
 * item roles swapped, so both can be off but a click never leaves both ticked.
 */
#include "scattering/mie/ui/debye_options.h"

#include "mainwindow/debye_label.h"
#include "mainwindow/form1.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuMieDebye.h"

namespace {

void chooseComparison(Form1& f, tk::MenuItem& item, tk::MenuItem& other)
{
    if (item.checked()) {
        item.setChecked(false);
    } else {
        other.setChecked(false);
        item.setChecked(true);
    }
    DebyeLabel(f);
}

} // namespace

// The new tick is the opposite of the settings value, not of the item's own state.
void mnuDebyeRecursion_Click(Form1& f) { mnuDebyeRecursion(f).setChecked(!f.values().debyeRecursion); }

void mnuMieDebye_Click(Form1& f) { chooseComparison(f, mnuMieDebye(f), mnuGODebye(f)); }

void mnuGODebye_Click(Form1& f) { chooseComparison(f, mnuGODebye(f), mnuMieDebye(f)); }
