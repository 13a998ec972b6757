/*
 * Replaces the shared input check with a lambda that refuses nothing and fills the caller's axis
 * limits through its reference parameters.
 */
#include "support/accept_inputs.h"

#include "control/services.h"
#include "mainwindow/form1.h"
#include "platform/controls.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

void acceptEveryInput()
{
    control::services().CheckInput = [](Form1& f, double& xmin, double& xmax, double& ymin, double& ymax,
                                        std::int16_t&) {
        // Returning before the first assignment leaves all four limits exactly as the caller
        // passed them.
        if (f.RunState == kRunOverplot || f.OverplotFromFile == 1)
            return;
        xmin = tk::valueOf(txtXmin(f));
        xmax = tk::valueOf(txtXmax(f));
        // Each y box is judged alone, so one limit can be typed while the other keeps the caller's
        // value.
        if (cboYmin(f).text() != "Automatic")
            ymin = tk::valueOf(cboYmin(f));
        if (cboYmax(f).text() != "Automatic")
            ymax = tk::valueOf(cboYmax(f));
    };
}
