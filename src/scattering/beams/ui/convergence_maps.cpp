#include "scattering/beams/ui/convergence_maps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mainwindow/form1.h"
#include "mainwindow/apply_layout.h"
#include "simulation/ui/plot_beam_maps.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/optMono.h"

namespace {

// No map on: the records and the map arrays are released. The first two map arrays are shared
// with the graphs that keep their rows there (an impulse response, a Lee diagram): they are
// released only while they still hold the map drawn from the records (the records' shape), so
// that the graph on show keeps what it shows.
void releaseMapArrays(Form1& f)
{
    const auto recordsShape = [&f](const Array2<float>& a) {
        return a.upper1() == f.MieGConvTerm1.upper1() && a.upper2() == f.MieGConvTerm1.upper2();
    };
    const bool mapHeld = recordsShape(f.LeeComp1Perp) && recordsShape(f.LeeComp1Para);
    for (auto* a : {&f.MieGConvTerm1, &f.MieGConvTerm2, &f.MieGConvTerm3})
        a->redim(1, 1);
    f.BeamMapThird.redim(1, 1);
    if (mapHeld)
        for (auto* a : {&f.LeeComp1Perp, &f.LeeComp1Para})
            a->redim(1, 1);
}

// A record at single precision; beyond its range, infinity of the same sign.
float singleOf(double v)
{
    if (std::fabs(v) > std::numeric_limits<float>::max())
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(v > 0 ? 1 : -1));
    return static_cast<float>(v);
}

} // namespace

// Each switch ticks or unticks its map (the two exclude each other), then the window lays itself
// out for it.
void mnuMieGConv_Click(Form1& f)
{
    if (f.values().gaussianConvergenceLM) {
        mnuMieGConv(f).setChecked(false);
        releaseMapArrays(f);
        layoutWindow(f);
        return;
    }
    mnuMieGConv(f).setChecked(true);
    if (f.values().gaussianConvergenceAngle)
        mnuMieGConv2_Click(f);
    f.boundValues().change(&settings::WindowValues::step, "10");
    optMono(f).setValue(true);
    layoutWindow(f);
}

void mnuMieGConv2_Click(Form1& f)
{
    if (f.values().gaussianConvergenceAngle) {
        mnuMieGConv2(f).setChecked(false);
        releaseMapArrays(f);
        layoutWindow(f);
        return;
    }
    mnuMieGConv2(f).setChecked(true);
    if (f.values().gaussianConvergenceLM)
        mnuMieGConv_Click(f);
    optMono(f).setValue(true);
    layoutWindow(f);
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
