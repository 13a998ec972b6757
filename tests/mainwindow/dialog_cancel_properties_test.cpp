// Cancel over random edits: each dialog that gives back what it opened with is opened, edited at
// random (numbers typed into its boxes, its options and ticks clicked, in any order and number)
// and cancelled; the window's whole settings value is what it was before the dialog opened.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "colour/ui/light_source_dialogs.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/window_values.h"
#include "platform/messages.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "settings/settings.h"
#include "support/random_cases.h"

namespace {

using settings::Settings;

// What a user may change in a dialog: a box typed into, an option or tick clicked.
using Edit = std::variant<tk::TextBox*, tk::ButtonControl*>;

// One dialog under test: how to open it, what may be edited and the button that cancels it. The
// pointers lead to controls inside the window's dialogs, so a case is good only as long as that
// window lives. The name also tells the script which dialog to expect.
struct CancelCase {
    const char* name;
    std::function<void()> open;
    std::vector<Edit> edits;
    tk::CommandButton* cancel;
};

// Makes 1 to 6 edits, as random() % 6 gives 0 to 5. Each is drawn afresh from the whole list, so
// one control can be changed several times. The list must not be empty, since its size is the
// divisor.
void editAtRandom(std::mt19937& random, const std::vector<Edit>& edits)
{
    const int count = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < count; ++i) {
        const Edit& e = edits[random() % edits.size()];
        if (auto* box = std::get_if<tk::TextBox*>(&e)) {
            // Holds a number from 0.5 to 900 with 0 to 2 decimals; the longest, such as 899.99,
            // takes six characters and the closing zero.
            char text[32];
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(random() % 3),
                          std::uniform_real_distribution<double>(0.5, 900)(random));
            (*box)->userType(text);
        } else {
            // The variant has only two alternatives, so what is not a text box must be a button
            // and std::get cannot throw here.
            std::get<tk::ButtonControl*>(e)->userClick();
        }
    }
}

class DialogCancelProperties : public StartedWindow {};

TEST_F(DialogCancelProperties, CancelGivesBackTheValueTheDialogOpenedWith)
{
    auto& h = f->dialog<dlogHeiligenschein>();
    auto& in = f->dialog<dlogInhomSphere>();
    auto& wernand = f->dialog<dlogWernand>();
    auto& analysis = f->dialog<dlogDebyeSeq>();
    auto& sellmeier = f->dialog<dlogRI_Formula>();
    auto& partial = f->dialog<dlogPartial>();
    // The open functions capture the dialogs by reference, so they may run only within this test.
    // Most use tk::showModal, but dlogWernand is opened through its own ask().
    const std::vector<CancelCase> cases = {
        {"dlogHeiligenschein", [&] { tk::showModal(h); },
         {&h.txtDistance, &h.txtSlope, &h.txtN, &h.txtBeamWidth, &h.optSpecular, &h.optIsotropic, &h.optGaussian,
          &h.optBackscatter, &h.chkZoneA, &h.chkZoneB1, &h.chkZoneC1, &h.chkZoneB2, &h.chkZoneC2, &h.chkZoneC3},
         &h.CancelButton},
        {"dlogInhomSphere", [&] { tk::showModal(in); },
         {&in.optLinear, &in.optCosine, &in.opt3Layer, &in.optLuneburg, &in.OptModLuneburg, &in.optPolynomial,
          &in.optExponential, &in.optSinusoidal, &in.txtR1, &in.txtN1, &in.txtR2, &in.txtN2, &in.txt3R2, &in.txt3N2,
          &in.txtF, &in.txtLB, &in.txtLC, &in.txtJ, &in.txtK, &in.txtL, &in.txtnMax, &in.chkOverwrite},
         &in.CancelButton},
        {"dlogWernand", [&] { wernand.ask(); }, {&wernand.txtElevation}, &wernand.CancelButton},
        {"dlogDebyeSeq", [&] { tk::showModal(analysis); },
         {&analysis.txtSizeX, &analysis.txtRIreal, &analysis.txtRIimag, &analysis.txtWavelength, &analysis.txtAngle,
          &analysis.txtN1, &analysis.txtN2, &analysis.optIntensity, &analysis.optN},
         &analysis.CancelButton},
        {"dlogRI_Formula", [&] { tk::showModal(sellmeier); },
         {&sellmeier.txtB1, &sellmeier.txtB2, &sellmeier.txtB3, &sellmeier.txtC1, &sellmeier.txtC2, &sellmeier.txtC3,
          &sellmeier.txtLambdaMin, &sellmeier.txtLambdaMax, &sellmeier.chkIgnore},
         &sellmeier.CancelButton},
        {"dlogPartial", [&] { tk::showModal(partial); },
         {&partial.optFull, &partial.optPartial, &partial.txtMin, &partial.txtMax}, &partial.CancelButton},
    };
    // The seeds share one window, so edits that Cancel failed to undo stay in it for the next
    // seed.
    forEachSeed("ARCOLUX_CANCEL_SEEDS", 120, [&](std::mt19937& random) {
        const CancelCase& c = cases[random() % cases.size()];
        SCOPED_TRACE(c.name);
        // Taken anew for each seed, just before its dialog opens, so that a difference is charged
        // to the dialog that made it.
        const Settings before = settingsOf(*f);
        // Registered before c.open(), because the dialog is edited and cancelled while that call
        // is still running. Cancel has to be the handler's last step, after the edits.
        script().expectDialog(c.name, [&](QWidget&) {
            editAtRandom(random, c.edits);
            c.cancel->userClick();
        });
        c.open();
        const Settings after = settingsOf(*f);
        std::string names;
        // The names serve only the failure message. The verdict is the comparison of the two whole
        // values, so a difference that the list did not name would still fail.
        for (const std::string& n : settingsDifferences(*f, after, before))
            names += " " + n;
        EXPECT_TRUE(after == before) << "differs in:" << names;
    });
}

} // namespace
