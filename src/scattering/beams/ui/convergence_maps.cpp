#include "scattering/beams/ui/convergence_maps.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "mainwindow/form1.h"
#include "mainwindow/selection.h"
#include "simulation/ui/plot_beam_maps.h"

namespace {

// No map on: the records and the map arrays are released.
void releaseMapArrays(Form1& f)
{
    for (auto* a : {&f.MieGConvTerm1, &f.MieGConvTerm2, &f.MieGConvTerm3})
        a->redim(1, 1);
    for (auto* a : {&f.LeeComp1Perp, &f.LeeComp1Para, &f.BeamMapThird})
        a->redim(1, 1);
}

// A record at single precision; beyond its range, infinity of the same sign.
float singleOf(double v)
{
    if (std::fabs(v) > std::numeric_limits<float>::max())
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(v > 0 ? 1 : -1));
    return static_cast<float>(v);
}

void setVisible(std::initializer_list<tk::Control*> controls, bool visible)
{
    for (tk::Control* c : controls)
        c->setVisible(visible);
}

} // namespace

// Each switch gives back or takes away its controls at once, then the window is laid out whole
// (over the graph type's own layout, which also holds the controls a switch gives back).
void mnuMieGConv_Click(Form1& f)
{
    if (f.mnuMieGConv.checked()) {
        f.mnuMieGConv.setChecked(false);
        setVisible({&f.txtAngle, &f.Label19, &f.cboBright, &f.Label18}, false);
        setVisible({&f.Frame2, &f.Frame5}, true);
        f.optDisp.setEnabled(true);
        f.optMono.setValue(true);
        f.Frame1.setVisible(true);
        releaseMapArrays(f);
        layoutWindow(f);
        return;
    }
    f.mnuMieGConv.setChecked(true);
    if (f.mnuMieGConv2.checked())
        mnuMieGConv2_Click(f);
    f.cboStep.setText("10");
    f.optMono.setValue(true);
    convergenceMapControls(f);
    layoutWindow(f);
}

void mnuMieGConv2_Click(Form1& f)
{
    if (f.mnuMieGConv2.checked()) {
        f.mnuMieGConv2.setChecked(false);
        setVisible({&f.txtAngle, &f.Label19}, false);
        setVisible({&f.Frame1, &f.Frame5}, true);
        releaseMapArrays(f);
        layoutWindow(f);
        return;
    }
    f.mnuMieGConv2.setChecked(true);
    if (f.mnuMieGConv.checked())
        mnuMieGConv_Click(f);
    f.optMono.setValue(true);
    convergenceMapControls(f);
    layoutWindow(f);
}

void convergenceMapControls(Form1& f)
{
    // "L v M" computes the one angle of the angle box, on a grid of its own: no angle range, no
    // light source, no intensity scale, single sizes only.
    if (f.mnuMieGConv.checked()) {
        setVisible({&f.txtAngle, &f.Label19}, true);
        setVisible({&f.Frame2, &f.Frame5, &f.Frame1}, false);
        f.optDisp.setEnabled(false);
    }
    // "Angle v M" keeps the angle range.
    if (f.mnuMieGConv2.checked()) {
        setVisible({&f.Frame1, &f.Frame5}, false);
        f.optDisp.setEnabled(false);
    }
    // The maps' panels take the graph's place: the graph's logo would stand over the first.
    if (f.mnuMieGConv.checked() || f.mnuMieGConv2.checked())
        f.lblLogo.setVisible(false);
}

void convergenceMapStep(Form1& f, bool angleVersusM)
{
    // The map arrays take the records' shape, each value at single precision; the records stay
    // as they are for the next Replot.
    const Array2<double>* from[3] = {&f.MieGConvTerm1, &f.MieGConvTerm2, &f.MieGConvTerm3};
    Array2<float>* to[3] = {&f.LeeComp1Perp, &f.LeeComp1Para, &f.BeamMapThird};
    for (int k = 0; k < 3; ++k) {
        const Array2<double>& r = *from[k];
        to[k]->redim(r.upper1(), r.upper2());
        const std::size_t count = static_cast<std::size_t>(r.upper1() + 1) * static_cast<std::size_t>(r.upper2() + 1);
        if (!r.empty())
            std::transform(r.data(), r.data() + count, to[k]->data(),
                           [](double v) { return singleOf(v); });
    }
    PlotLeeSpecial(f, angleVersusM ? simulation::anglesMapCall(f.Mmax, f.XMin, f.XMax, f.XStep)
                                   : simulation::termsMapCall(f.Mmax, f.Lmax));
}
