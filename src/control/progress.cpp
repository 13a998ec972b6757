// The progress display of a running calculation: "NN% complete" in the progress box and a
// bar that grows from left to right.
#include "control/commands.h"

#include <utility>

#include "control/form_access.h"
#include "control/held_progress.h"
#include "mainwindow/controls/progress_controls.h"

using namespace control;

namespace {

// The step of the progress display that the window's counters give now; s.ProgressPercent
// moves with it.
ProgressStep progressNow(Form1& f)
{
    auto& s = st(f);
    ProgressCounters c;
    c.graphType = s.GraphType;
    c.calcMethod = s.CalcMethod;
    c.sizeDistribution = f.values().sizes == settings::Sizes::Disperse;
    c.gaussianBeam = f.values().illumination == kinds::Illumination::Gaussian;
    c.xScanFraction = s.XScanFraction;
    c.progressDone = s.ProgressDone;
    c.progressTotal = s.ProgressTotal;
    c.loopIndexN = s.LoopIndexN;
    c.termCount = s.TermCount;
    c.angleIndex = s.AngleIndex;
    c.angleCountFull = s.AngleCountFull;
    c.sampleIndex = s.SampleIndex;
    c.numberSamples = s.NumberSamples;
    c.wavelengthIndex = s.WavelengthIndex;
    c.wavelengthCount = s.WavelengthCount;
    c.previousPercent = s.ProgressPercent;
    c.shownPercent = s.ProgressShown;
    const ProgressStep p = progressStep(c);
    if (p.computed)
        s.ProgressPercent = p.percent;
    return p;
}

void drawProgress(Form1& f, const ProgressStep& p)
{
    auto& canvas = surface(f);
    canvas.setForeColor(kProgressBarColour);
    txtProgress(f).setText(qs(p.text));
    canvas.fillBox(kProgressBarLeft, kProgressBarTop, p.barRight, kProgressBarBottom);
    canvas.setForeColor(tk::kBlack);
}

} // namespace

void Progress(Form1& f)
{
    const ProgressStep p = progressNow(f);
    if (!p.computed || !p.redraw)
        return;
    drawProgress(f, p);
    st(f).ProgressShown = p.shown;
}

void HeldProgress::step(Form1& f)
{
    ProgressStep p = progressNow(f);
    if (!p.computed || !p.redraw)
        return;
    st(f).ProgressShown = p.shown;
    held_ = std::move(p);
}

void HeldProgress::show(Form1& f)
{
    if (held_)
        drawProgress(f, *held_);
    held_.reset();
}
