/*
 * Lets the user pick ray orders, either by ticking boxes or as a stepped range, and binds the
 * choice to one settings value. The step tick only shows or hides the range entries; the boxes
 * keep their state. OK checks the range when step mode is on, then hides the dialog and has
 * RaysCheck recompute the selection.
 */
#include "scattering/mie/ui/dlogP.h"

#include <array>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "platform/colour.h"
#include "scattering/mie/ui/ray_orders.h"

using namespace layout;

dlogP::dlogP(Form1& f) : tk::Dialog("dlogP", &f), f_(f)
{
    setWindowTitle("Multiple ray paths");
    setSize(6570, 5205);
    // Six columns of ten boxes (p = 50 alone in the last), rows 360 twips apart.
    for (int p = 0; p < kBoxes; ++p)
        check(chkp[p], client(), 120 + 1080 * (p / 10), 120 + 360 * (p % 10), 975, 255,
              "p = " + QString::number(p));
    check(chkDiffraction, client(), 120, 3840, 1455, 255, "Diffraction");
    check(chkMultStep, client(), 1680, 3840, 975, 255, "Step");
    // Hidden from the start, as are the six range controls below, which agrees with step mode
    // being off until chkMultStep_Click shows them.
    chkMultStep.setVisible(false);
    label(lblPmin, client(), 120, 4470, 495, 255, "Pmin");
    text(txtPmin, client(), 615, 4440, 495, "2");
    label(lblPstep, client(), 1200, 4470, 495, 255, "Step");
    text(txtPstep, client(), 1695, 4440, 495, "4");
    label(lblPmax, client(), 2280, 4470, 495, 255, "Pmax");
    text(txtPmax, client(), 2775, 4440, 615, "1000");
    for (tk::Control* c : {static_cast<tk::Control*>(&lblPmin), static_cast<tk::Control*>(&txtPmin),
                           static_cast<tk::Control*>(&lblPstep), static_cast<tk::Control*>(&txtPstep),
                           static_cast<tk::Control*>(&lblPmax), static_cast<tk::Control*>(&txtPmax)})
        c->setVisible(false);
    button(cmdSelectAll, client(), 3600, 3780, 1215, "Select All");
    button(cmdSelectNone, client(), 5040, 3780, 1215, "Select None");
    button(OKButton, client(), 3600, 4440, 1215, "OK");
    OKButton.setDefault(true);
    // Cancel only hides: what was changed stays, and the selection follows the boxes.
    closeButton(CancelButton, *this, client(), 5040, 4440, 1215, true);

    OKButton.onClick = [this] { OKButton_Click(); };
    CancelButton.onClick = [this] { CancelButton_Click(); };
    chkMultStep.onClick = [this] { chkMultStep_Click(); };
    cmdSelectAll.onClick = [this] { cmdSelectAll_Click(); };
    cmdSelectNone.onClick = [this] { cmdSelectNone_Click(); };
}

void dlogP::OKButton_Click()
{
    // The range is checked only in step mode, so unusable text in the hidden entries does not
    // block OK. A refusal returns before hide(), leaving the dialog open for correction and the
    // selection not recomputed.
    if (chkMultStep.value() == 1 && !StepEntriesAccepted(f_))
        return;
    hide();
    RaysCheck(f_);
}

void dlogP::CancelButton_Click() { hide(); }

void dlogP::chkMultStep_Click()
{
    // Must cover the same six controls that the constructor hides; one missing here would never
    // appear.
    const bool step = chkMultStep.value() == 1;
    for (tk::Control* c : {static_cast<tk::Control*>(&lblPmin), static_cast<tk::Control*>(&lblPstep),
                           static_cast<tk::Control*>(&lblPmax), static_cast<tk::Control*>(&txtPmin),
                           static_cast<tk::Control*>(&txtPstep), static_cast<tk::Control*>(&txtPmax)})
        c->setVisible(step);
}

void dlogP::cmdSelectAll_Click()
{
    // Diffraction is ticked only while its box is shown, so Select All cannot switch on a term the
    // user can't see. Select None clears it regardless. Neither button touches step mode or the
    // range entries.
    if (chkDiffraction.visible())
        chkDiffraction.setValue(1);
    for (auto& box : chkp)
        box.setValue(1);
}

void dlogP::cmdSelectNone_Click()
{
    chkDiffraction.setValue(0);
    for (auto& box : chkp)
        box.setValue(0);
}

void dlogP::bindValues(tk::Bound<settings::RayOrderValues>& b)
{
    using V = settings::RayOrderValues;
    // The binding is handed all the boxes, since together they make up the single field V::orders.
    std::vector<tk::Control*> boxes;
    for (tk::CheckBox& box : chkp)
        boxes.push_back(&box);
    // The first function gathers the boxes into an array and the second writes an array back, both
    // with index p meaning order p. For example, ticking only p = 2 gives 1 at index 2 and 0
    // elsewhere.
    b.custom("chkp", &V::orders, boxes,
             [this] {
                 // Starts as zeros, so entries past the last box, if kOrders is larger, read as
                 // not selected. kOrders must not be smaller than kBoxes, or the loops would run
                 // off the array.
                 std::array<int, V::kOrders> orders{};
                 for (int p = 0; p < kBoxes; ++p)
                     orders[static_cast<std::size_t>(p)] = chkp[p].value();
                 return orders;
             },
             [this](const std::array<int, V::kOrders>& orders, bool quiet) {
                 for (int p = 0; p < kBoxes; ++p)
                     tk::writeQuietly(quiet, chkp[p], [&] { chkp[p].setValue(orders[static_cast<std::size_t>(p)]); });
             });
    // The remaining controls each have a field of their own. The range entries are bound whether
    // or not they are visible, so their text is kept while step mode is off.
    b.tick("chkDiffraction", &V::diffraction, chkDiffraction);
    b.tick("chkMultStep", &V::stepMode, chkMultStep);
    b.text("txtPmin", &V::pmin, txtPmin);
    b.text("txtPstep", &V::pstep, txtPstep);
    b.text("txtPmax", &V::pmax, txtPmax);
}
