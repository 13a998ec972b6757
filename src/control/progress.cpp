// The progress display of a running calculation: "NN% complete" in the progress box and a
// bar that grows from left to right.
#include "control/commands.h"
#include "control/form_access.h"
#include "control/progress_kernel.h"
#include "mainwindow/controls/progress_controls.h"

using namespace control;

void Progress(Form1& f)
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
    if (!p.computed)
        return;
    s.ProgressPercent = p.percent;
    if (!p.redraw)
        return;
    auto& canvas = surface(f);
    canvas.setForeColor(kProgressBarColour);
    txtProgress(f).setText(qs(p.text));
    canvas.fillBox(kProgressBarLeft, kProgressBarTop, p.barRight, kProgressBarBottom);
    canvas.setForeColor(tk::kBlack);
    s.ProgressShown = p.shown;
}
