// The OK and Cancel buttons of the dialogs that only close: Enter presses OK, Escape presses
// Cancel, and a click on either hides the dialog and nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "colour/ui/band_dialog.h"
#include "distributions/ui/dlogDistDisplay.h"
#include "distributions/ui/dlogMultiModal.h"
#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/models/ui/dlogBurgeroid.h"
#include "support/ui_test.h"
#include "timedomain/ui/dlogFFT.h"
#include "timedomain/ui/dlogTimePlot.h"

namespace {

// Opens the dialogs of one main window in turn, checks the caption and the keyboard role of a
// button, clicks it and expects the dialog to be hidden. Each row of the table is a Closing, built
// by ok or cancel, whose functions fetch the dialog from the form and then the button from the
// dialog. The form is built without Form_Load and serves all the rows, so a dialog listed twice is
// opened again after its first closing.
class DialogButtons : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        form = std::make_unique<Form1>();
    }
    std::unique_ptr<Form1> form;
};

struct Closing {
    std::string name;
    std::function<tk::Dialog&(Form1&)> dialog;
    std::function<tk::CommandButton&(tk::Dialog&)> button;
    // Chooses the expected caption and whether the button must answer Escape (true) or Enter
    // (false).
    bool cancel;
};

// The cast to D holds because the same row's dialog function returns a D; the two must not be
// mixed between rows.
template <class D>
Closing ok(const char* name)
{
    return {name, [](Form1& f) -> tk::Dialog& { return f.dialog<D>(); },
            [](tk::Dialog& d) -> tk::CommandButton& { return static_cast<D&>(d).OKButton; }, false};
}

template <class D>
Closing cancel(const char* name)
{
    return {name, [](Form1& f) -> tk::Dialog& { return f.dialog<D>(); },
            [](tk::Dialog& d) -> tk::CommandButton& { return static_cast<D&>(d).CancelButton; }, true};
}

TEST_F(DialogButtons, OkAndCancelOfTheDialogsThatOnlyCloseHideThem)
{
    const Closing cases[] = {
        cancel<dlogFFT>("dlogFFT"),
        cancel<dlogTimePlot>("dlogTimePlot"),
        ok<dlogMultiModal>("dlogMultiModal"),
        ok<dlogDistDisplay>("dlogDistDisplay"),
        ok<dlogSpectrumBand>("dlogSpectrumBand"),
        cancel<dlogSpectrumBand>("dlogSpectrumBand"),
        ok<dlogGaussianBeam>("dlogGaussianBeam"),
        ok<dlogCoatedSphere>("dlogCoatedSphere"),
        ok<dlogInhomSphere>("dlogInhomSphere"),
        ok<dlogPartial>("dlogPartial"),
        cancel<dlogPartial>("dlogPartial"),
        ok<dlogBurgeroid>("dlogBurgeroid"),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (c.cancel ? " Cancel" : " OK"));
        tk::Dialog& d = c.dialog(*form);
        tk::CommandButton& b = c.button(d);
        // Shown modeless so that the call returns and the loop can go on to click the button.
        d.showModeless();
        ASSERT_TRUE(d.isVisible());
        EXPECT_EQ(b.caption(), c.cancel ? "Cancel" : "OK");
        // Compares addresses, so the role must belong to this very button and not to one with the
        // same caption.
        EXPECT_EQ(c.cancel ? tk::cancelButtonOf(&d) : tk::defaultButtonOf(&d), &b);
        b.userClick();
        EXPECT_FALSE(d.isVisible());
    }
}

} // namespace
