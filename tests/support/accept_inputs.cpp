#include "support/accept_inputs.h"

#include "control/services.h"
#include "mainwindow/form1.h"
#include "platform/controls.h"

void acceptEveryInput()
{
    control::services().CheckInput = [](Form1& f, double& xmin, double& xmax, double& ymin, double& ymax,
                                        std::int16_t&) {
        if (f.RunState == kRunOverplot || f.OverplotFromFile == 1)
            return;
        xmin = tk::valueOf(f.txtXmin);
        xmax = tk::valueOf(f.txtXmax);
        if (f.cboYmin.text() != "Automatic")
            ymin = tk::valueOf(f.cboYmin);
        if (f.cboYmax.text() != "Automatic")
            ymax = tk::valueOf(f.cboYmax);
    };
}
