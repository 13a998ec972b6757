/*
 * Turns the order box and the entries of dlogP into the flags, the count and the highest order
 * kept on the main form. cborays_Click is the full path: it resets the flags, shows or hides the
 * dialog, and lets raysCheck validate the choice. For "Multiple", raysCheck fills the selection
 * itself; for a single number it sets only the count, and cborays_Click sets the flags and the
 * maximum afterwards. A refusal empties the selection and sets RunState to stop. The loops use the
 * shared field RayOrder as their counter, so its value changes with each pass.
 */
#include "scattering/mie/ui/ray_orders.h"

#include <algorithm>

#include "control/calculation_caption.h"
#include "mainwindow/debye_label.h"
#include "mainwindow/form1.h"
#include "platform/colour.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "scattering/mie/ray_order_limits.h"
#include "scattering/mie/ui/dlogP.h"
#include "mainwindow/apply_layout.h"
#include "settings/window_ids.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/mnuHidden.h"

using kinds::Method;

namespace {


// An order Arcolux cannot select: one message per calculation, an empty selection, and
// a running calculation stops.
void refuseOrders(Form1& f, const std::string& message)
{
    // Must be tested before RunState is set below: a running calculation that has already stopped
    // gets no second message.
    if (!(f.CalculationRunning && f.RunState == kRunStop))
        tk::MsgBox(QString::fromStdString(message), tk::OkOnly, "Input error");
    f.RunState = kRunStop;
    f.RayOrderFlags.redim(50);
    f.RayOrderCount = 0;
    f.RayOrderMax = 0;
}

// RaysCheck; false when it refused the entries.
bool raysCheck(Form1& f)
{
    auto& d = f.dialog<dlogP>();
    const QString text = QString::fromStdString(f.values().rays);
    if (text != "Multiple") {
        const double v = tk::valueOf(text);
        if (!mie::wholeRayOrder(v)) {
            refuseOrders(f, mie::singleOrderRefusal());
            return false;
        }
        f.RayOrderCount = 1;
        // A negative entry -n stands for the orders 0 to n, so -3 counts 1 + 3 = 4 orders.
        if (v < 0)
            f.RayOrderCount = static_cast<std::int32_t>(wholeNumber(1 - v));
        return true;
    }
    if (d.values().stepMode == 1) {
        mie::StepRange r;
        if (const auto problem = mie::stepRangeProblem(textValue(d.values().pmin), textValue(d.values().pstep),
                                                       textValue(d.values().pmax), r)) {
            refuseOrders(f, problem->message);
            return false;
        }
        f.RayOrderMax = r.last;
        // At least 50, so that loops over the orders 0 to 50 stay inside the array even for a
        // short range.
        f.RayOrderFlags.redim(std::max(r.last, 50));
        std::int32_t count = 0;
        // First 0, step 2 and last 6 flag the orders 0, 2, 4 and 6, a count of 4. The loop ends
        // only because stepRangeProblem has refused steps that never advance.
        for (f.RayOrder = r.first; f.RayOrder <= r.last; f.RayOrder += r.step) {
            f.RayOrderFlags[f.RayOrder] = 1;
            ++count;
        }
        f.RayOrderCount = count;
        return true;
    }
    f.RayOrderMax = 50;
    f.RayOrderCount = 0;
    if (f.RayOrderFlags.upper() < 50)
        f.RayOrderFlags.redim(50);
    // Flags are only set here, not cleared, so an order no longer ticked depends on the caller
    // having wiped the array, as cborays_Click does.
    for (f.RayOrder = 0; f.RayOrder <= 50; ++f.RayOrder) {
        if (d.values().orders[static_cast<std::size_t>(f.RayOrder)] == 1) {
            f.RayOrderFlags[f.RayOrder] = 1;
            ++f.RayOrderCount;
        }
    }
    return true;
}

} // namespace

// Drops the verdict; after a refusal callers find RunState at stop and RayOrderCount at 0.
void RaysCheck(Form1& f) { raysCheck(f); }

bool RayStepModeChecked(Form1& f) { return f.dialog<dlogP>().values().stepMode == 1; }

bool StepEntriesAccepted(Form1& f)
{
    auto& d = f.dialog<dlogP>();
    // The problem's index picks from this array, so the boxes must stay in the order minimum,
    // step, maximum.
    tk::TextBox* boxes[3] = {&d.txtPmin, &d.txtPstep, &d.txtPmax};
    // All three are whitened first, so a mark from an earlier refusal does not outlast its
    // correction.
    for (auto* box : boxes)
        box->setBackColor(tk::kWhite);
    mie::StepRange r;
    const auto problem =
        mie::stepRangeProblem(textValue(d.values().pmin), textValue(d.values().pstep), textValue(d.values().pmax), r);
    if (!problem)
        return true;
    tk::TextBox& box = *boxes[problem->which];
    box.setBackColor(tk::kRed);
    tk::MsgBox(QString::fromStdString(problem->message), tk::OkOnly, "Input error");
    box.setFocus();
    return false;
}

void cborays_Click(Form1& f)
{
    f.RayOrderFlags.redim(50);
    auto& d = f.dialog<dlogP>();
    const bool multiple = f.values().rays == "Multiple";
    // The list shows as the layout of the method has it (the methods that take ray orders), also
    // where code wrote it otherwise before its orders were chosen. Only the list is written: the
    // input checks run this handler in their order, and the rest of the window stays as they
    // found it.
    layoutControls(f, {window_layout::ControlId::cboRays});
    if (f.CalcMethod != Method::Mie) {
        cboRays(f).setBackColor(tk::kYellow);
        // While a file loads, "Multiple" also takes the branch that hides the dialog, so no modal
        // window interrupts the loading.
        if (multiple && f.LoadingFile == 0) {
            // The diffraction term belongs to the modified Young method, offered in expert mode.
            if (f.CalcMethod == Method::YoungMod && mnuHidden(f).visible()) {
                d.chkDiffraction.setVisible(true);
            } else {
                d.chkDiffraction.setVisible(false);
                // Hiding the box is not enough: its tick is removed too, so the term cannot stay
                // selected out of sight.
                d.chkDiffraction.setValue(0);
            }
            tk::showModal(d);
        } else {
            d.hide();
        }
        // Wiped after the dialog has closed and before raysCheck adds the ticked orders. Step mode
        // needs no wipe, as raysCheck sizes the array anew for it.
        if (d.values().stepMode == 0)
            for (f.RayOrder = 0; f.RayOrder <= 50; ++f.RayOrder)
                f.RayOrderFlags[f.RayOrder] = 0;
    }

    if (multiple) {
        f.RayOrderMax = 50;
        // raysCheck must run first, since it sets the count tested next. A refusal has had its own
        // message, so this one is left for accepted tick boxes with none ticked.
        if (raysCheck(f) && f.RayOrderCount == 0 && d.values().stepMode == 0) {
            tk::MsgBox("No rays selected", tk::OkOnly, "Error");
            f.RunState = kRunStop;
        }
    } else {
        d.cmdSelectNone_Click();
        if (raysCheck(f)) {
            // Dereferenced without a test because raysCheck has just accepted the same entry.
            const std::int32_t p = *mie::wholeRayOrder(textValue(f.values().rays));
            if (p < 0) {
                const std::int32_t n = -p;
                if (n > 50)
                    f.RayOrderFlags.redim(n);
                // For -3 this flags the orders 0 to 3, giving a count of 4 and a maximum of 3.
                for (f.RayOrder = 0; f.RayOrder <= n; ++f.RayOrder)
                    f.RayOrderFlags[f.RayOrder] = 1;
                f.RayOrderCount = n + 1;
                f.RayOrderMax = n;
            } else {
                f.RayOrderFlags.redim(std::max(p, 50));
                f.RayOrderFlags[p] = 1;
                f.RayOrderCount = 1;
                f.RayOrderMax = p;
            }
        } else {
            cboRays(f).setBackColor(tk::kRed);
        }
    }
    DebyeLabel(f);
    f.InputsChanged = 1;
}

void cboRays_Change(Form1& f)
{
    if (f.LoadingFile == 0)
        cborays_Click(f);
}

void nameBatchRunOrders(Form1& f)
{
    if (!kinds::takesRayOrders(f.CalcMethod))
        return;
    // Only the count is replaced, and only when the box yields one; the flags and the maximum stay
    // as they were.
    if (const auto count = control::boxOrderCount(f.values().rays))
        f.RayOrderCount = *count;
    DebyeLabel(f);
}
