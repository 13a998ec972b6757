/*
 * Carries a ray calculation between the window and the ray code. Before a run, its functions put
 * the caption, the ray order flags and the progress counters on the form. After it, amplitudes
 * pass from a complex window, or from an engine result by way of such a window, into the real and
 * imaginary rows of S1 and S2; WindowOf makes the opposite trip so that a later sum can add to
 * what the arrays hold.
 */
#include "scattering/rays/ui/routine_helpers.h"

#include <algorithm>

#include "control/commands.h"
#include "engine/result.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "scattering/mie/ray_order_limits.h"
#include "scattering/mie/ui/ray_orders.h"

namespace rays_ui {

void ShowMethodCaption(Form1& f, const std::string& title)
{
    f.TempText = f.UserSphereRI == 0 ? title + ":  " + f.SphereMaterial + " in " + f.MediumName : title;
    f.setWindowTitle(QString::fromStdString(f.TempText));
}

bool SelectRayOrders(Form1& f, bool noneAllowed)
{
    // The state is remembered because RunState may already be kRunStop on entry; only a change to
    // it during RaysCheck counts as a refusal.
    const std::int16_t before = f.RunState;
    RaysCheck(f);
    if (f.RunState == kRunStop && before != kRunStop)
        return false;  // refused, with its own message
    const QString box = QString::fromStdString(f.values().rays);
    if (box != "Multiple") {
        // Text that gives no whole order, or a negative one, marks nothing here and still returns
        // true, leaving the selection as RaysCheck made it.
        const auto p = mie::wholeRayOrder(textValue(f.values().rays));
        if (p && *p >= 0) {
            const std::int32_t order = *p;
            // The flags must reach the order before it is marked: order 3 on too short an array
            // gives an upper bound of 50, order 70 gives 70.
            if (f.RayOrderFlags.upper() < order)
                f.RayOrderFlags.redim(std::max(order, 50));
            f.RayOrderFlags[order] = 1;
            f.RayOrderMax = std::max(f.RayOrderMax, order);
        }
        return true;
    }
    if (f.RayOrderCount == 0 && !noneAllowed) {
        tk::MsgBox("No rays selected", tk::OkOnly, "Error");
        f.RunState = kRunStop;
        return false;
    }
    return true;
}

bool OrderSelected(const Form1& f, std::int32_t p)
{
    // The bounds test comes first, so an order beyond the flags is simply not selected.
    return f.RayOrderFlags.contains(p) && f.RayOrderFlags[p] == 1;
}

void StartProgress(Form1& f, double anglesPerOrder)
{
    f.ProgressShown = 0;
    f.ProgressDone = 0;
    // RayOrderCount is read once here, so the orders must be selected beforehand: 181 angles and 3
    // orders give a total of 543.
    f.ProgressTotal = anglesPerOrder * f.RayOrderCount;
    Progress(f);
}

namespace {

// S grown to reach index `last`, its values kept.
void reach(Array2<double>& s, std::int32_t last)
{
    if (s.upper1() >= 1 && s.upper2() >= last)
        return;
    Array2<double> grown;
    // The second dimension never shrinks: an array that reaches 200 but lacks the imaginary row
    // keeps 200 even when `last` is 90.
    grown.redim(1, std::max(last, s.upper2()));
    for (std::int32_t k = 0; k <= std::min(1, s.upper1()); ++k)
        for (std::int32_t j = 0; j <= s.upper2(); ++j)
            grown(k, j) = s(k, j);
    s = std::move(grown);
}

} // namespace

void StoreAmplitudes(const rays::WindowAmplitudes& w, Array2<double>& S1, Array2<double>& S2)
{
    // An empty window leaves both arrays at their old size and values.
    if (w.last < w.first)
        return;
    reach(S1, w.last);
    reach(S2, w.last);
    for (std::int32_t j = w.first; j <= w.last; ++j) {
        S1(0, j) = w.S1(j).real();
        S1(1, j) = w.S1(j).imag();
        S2(0, j) = w.S2(j).real();
        S2(1, j) = w.S2(j).imag();
    }
}

void StoreEngineAmplitudes(const engine::RunResult& r, Array2<double>& S1, Array2<double>& S2, std::int32_t first,
                           std::int32_t last)
{
    const engine::AngleGrid& g = r.angles;
    rays::WindowAmplitudes w(g.angleCount, first, last);
    // The shorter of the two engine vectors bounds the reads for both amplitudes.
    const auto size = static_cast<std::int32_t>(std::min(g.s1.size(), g.s2.size()));
    for (std::int32_t j = w.first; j <= w.last && j < size; ++j) {
        w.S1(j) = g.s1[static_cast<std::size_t>(j)];
        w.S2(j) = g.s2[static_cast<std::size_t>(j)];
    }
    StoreAmplitudes(w, S1, S2);
    // Index 0 is copied apart from the window and never makes the arrays grow; it is skipped where
    // either lacks it.
    if (size > 0 && S1.contains(1, 0) && S2.contains(1, 0)) {
        S1(0, 0) = g.s1[0].real();
        S1(1, 0) = g.s1[0].imag();
        S2(0, 0) = g.s2[0].real();
        S2(1, 0) = g.s2[0].imag();
    }
}

rays::WindowAmplitudes WindowOf(const Array2<double>& S1, const Array2<double>& S2, std::int32_t nang,
                                std::int32_t first, std::int32_t last, bool beam)
{
    rays::WindowAmplitudes w = beam ? rays::WindowAmplitudes::unclipped(first, last)
                                    : rays::WindowAmplitudes(nang, first, last);
    for (std::int32_t j = w.first; j <= w.last; ++j) {
        // Each array is tested on its own, since S1 and S2 may differ in length.
        if (S1.contains(1, j))
            w.S1(j) = {S1(0, j), S1(1, j)};
        if (S2.contains(1, j))
            w.S2(j) = {S2(0, j), S2(1, j)};
    }
    return w;
}

} // namespace rays_ui
