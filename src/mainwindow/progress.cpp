// The progress display of a running calculation: "NN% complete" in the progress box and a
// bar that grows from left to right.
#include "control/commands.h"

#include <utility>

#include "mainwindow/form1.h"
#include "mainwindow/held_progress.h"
#include "mainwindow/controls/progress_controls.h"
#include "platform/text_conversion.h"

namespace {

// The step of the progress display that the window's counters give now; s.ProgressPercent
// moves with it.
control::ProgressStep progressNow(Form1& f)
{
    WindowState& s = f;
    control::ProgressCounters c;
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
    // Two percentages go in: the last one computed and the last one accepted for display. They
    // differ whenever a step was computed but called for no redraw.
    c.previousPercent = s.ProgressPercent;
    c.shownPercent = s.ProgressShown;
    const control::ProgressStep p = control::progressStep(c);
    // The percentage is stored even when no redraw follows, so the next call starts from it; a
    // step that was not computed leaves the old one standing.
    if (p.computed)
        s.ProgressPercent = p.percent;
    return p;
}

// Only the bar's right edge varies, so each fill starts at the same left edge and covers the
// shorter bar before it. The window's drawing surface is shared, hence the colour is put back to
// black at the end.
void drawProgress(Form1& f, const control::ProgressStep& p)
{
    auto& canvas = f.surface();
    canvas.setForeColor(control::kProgressBarColour);
    txtProgress(f).setText(tk::qs(p.text));
    canvas.fillBox(control::kProgressBarLeft, control::kProgressBarTop, p.barRight, control::kProgressBarBottom);
    canvas.setForeColor(tk::kBlack);
}

} // namespace

void Progress(Form1& f)
{
    const control::ProgressStep p = progressNow(f);
    if (!p.computed || !p.redraw)
        return;
    drawProgress(f, p);
    f.ProgressShown = p.shown;
}

// Does the work of Progress without drawing. ProgressShown moves on as soon as a step is held, so
// later steps are judged against it although the screen still shows an older one. A newer step
// replaces the held one, and show then draws just the latest.
void HeldProgress::step(Form1& f)
{
    control::ProgressStep p = progressNow(f);
    if (!p.computed || !p.redraw)
        return;
    f.ProgressShown = p.shown;
    held_ = std::move(p);
}

void HeldProgress::show(Form1& f)
{
    if (held_)
        drawProgress(f, *held_);
    // Emptied after drawing, so a second show without a new step between draws nothing.
    held_.reset();
}
