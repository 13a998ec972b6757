#include "scattering/beams/ui/convergence_maps.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "mainwindow/form1.h"
#include "mainwindow/selection.h"
#include "simulation/ui/plot_beam_maps.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/source_controls.h"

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
    if (mnuMieGConv(f).checked()) {
        mnuMieGConv(f).setChecked(false);
        setVisible({&txtAngle(f), &Label19(f), &cboBright(f), &Label18(f)}, false);
        setVisible({&Frame2(f), &Frame5(f)}, true);
        optDisp(f).setEnabled(true);
        optMono(f).setValue(true);
        Frame1(f).setVisible(true);
        releaseMapArrays(f);
        layoutWindow(f);
        return;
    }
    mnuMieGConv(f).setChecked(true);
    if (mnuMieGConv2(f).checked())
        mnuMieGConv2_Click(f);
    cboStep(f).setText("10");
    optMono(f).setValue(true);
    convergenceMapControls(f);
    layoutWindow(f);
}

void mnuMieGConv2_Click(Form1& f)
{
    if (mnuMieGConv2(f).checked()) {
        mnuMieGConv2(f).setChecked(false);
        setVisible({&txtAngle(f), &Label19(f)}, false);
        setVisible({&Frame1(f), &Frame5(f)}, true);
        releaseMapArrays(f);
        layoutWindow(f);
        return;
    }
    mnuMieGConv2(f).setChecked(true);
    if (mnuMieGConv(f).checked())
        mnuMieGConv_Click(f);
    optMono(f).setValue(true);
    convergenceMapControls(f);
    layoutWindow(f);
}

void convergenceMapControls(Form1& f)
{
    // "L v M" computes the one angle of the angle box, on a grid of its own: no angle range, no
    // light source, no intensity scale, single sizes only.
    if (mnuMieGConv(f).checked()) {
        setVisible({&txtAngle(f), &Label19(f)}, true);
        setVisible({&Frame2(f), &Frame5(f), &Frame1(f)}, false);
        optDisp(f).setEnabled(false);
    }
    // "Angle v M" keeps the angle range.
    if (mnuMieGConv2(f).checked()) {
        setVisible({&Frame1(f), &Frame5(f)}, false);
        optDisp(f).setEnabled(false);
    }
    // The maps' panels take the graph's place: the graph's logo would stand over the first.
    if (mnuMieGConv(f).checked() || mnuMieGConv2(f).checked())
        lblLogo(f).setVisible(false);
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
