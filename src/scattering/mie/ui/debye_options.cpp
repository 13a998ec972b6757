#include "scattering/mie/ui/debye_options.h"

#include "control/debye_label.h"
#include "mainwindow/form1.h"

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

void mnuDebyeRecursion_Click(Form1& f) { f.mnuDebyeRecursion.setChecked(!f.mnuDebyeRecursion.checked()); }

void mnuMieDebye_Click(Form1& f) { chooseComparison(f, f.mnuMieDebye, f.mnuGODebye); }

void mnuGODebye_Click(Form1& f) { chooseComparison(f, f.mnuGODebye, f.mnuMieDebye); }
