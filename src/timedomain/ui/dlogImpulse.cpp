#include "timedomain/ui/dlogImpulse.h"

#include "mainwindow/form1.h"

dlogImpulse::dlogImpulse(Form1& f) : tk::Dialog("dlogImpulse", &f)
{
    setWindowTitle("Impulse response");
    setSize(6000, 4800);
    txtWavelength.place(client(), 2400, 120, 1095, 285);
    const std::pair<tk::CheckBox*, const char*> checks[] = {
        {&chkTimeDelay, "Time delay"}, {&chkTimeRef, "Time reference"}, {&chkSave, "Save"}};
    double top = 2640;
    for (const auto& [check, caption] : checks) {
        check->place(client(), 120, top, 2535, 255);
        check->setCaption(caption);
        check->setVisible(false);
        top += 360;
    }
    OKButton.place(client(), 2400, 3960, 1215, 375);
    OKButton.setCaption("OK");
    OKButton.setDefault(true);
    OKButton.onClick = [this] { hide(); };
}
