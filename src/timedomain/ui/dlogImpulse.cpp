#include "timedomain/ui/dlogImpulse.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogImpulse::dlogImpulse(Form1& f) : tk::Dialog("dlogImpulse", &f)
{
    setWindowTitle("Impulse response");
    setSize(6000, 4800);
    text(txtWavelength, client(), 2400, 120, 1095);
    const std::pair<tk::CheckBox*, const char*> checks[] = {
        {&chkTimeDelay, "Time delay"}, {&chkTimeRef, "Time reference"}, {&chkSave, "Save"}};
    double top = 2640;
    for (const auto& [box, caption] : checks) {
        check(*box, client(), 120, top, 2535, 255, caption);
        box->setVisible(false);
        top += 360;
    }
    closeButton(OKButton, *this, client(), 2400, 3960, 1215);
}
