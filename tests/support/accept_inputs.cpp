#include "support/accept_inputs.h"

#include "control/services.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"

namespace {

double valueOf(const QString& text) { return textValue(text.toStdString()); }

} // namespace

void acceptEveryInput()
{
    control::services().CheckInput = [](Form1& f, double& xmin, double& xmax, double& ymin, double& ymax,
                                        std::int16_t&) {
        if (f.RunState == kRunOverplot || f.OverplotFromFile == 1)
            return;
        xmin = valueOf(f.txtXmin.text());
        xmax = valueOf(f.txtXmax.text());
        if (f.cboYmin.text() != "Automatic")
            ymin = valueOf(f.cboYmin.text());
        if (f.cboYmax.text() != "Automatic")
            ymax = valueOf(f.cboYmax.text());
    };
}
