// The command row, the progress of a run, the lock, the Information frame and the colour swatch as
// the window's state leaves them: Replot, Overplot and Simulation offered for the drawing on
// show, Stop and the progress while a run goes on, the inputs greyed while a run holds the window,
// the swatch naming a wavelength outside the visible band.
#include "settings/design_layout.h"
#include "settings/layout_steps_model.h"
#include "settings/window_layout.h"

namespace window_layout {

using enum ControlId;
using enum MenuId;

namespace {

void decide(ControlLayout& c, bool visible, bool enabled)
{
    c.visible = visible;
    c.enabled = enabled;
    c.decided |= kVisible | kEnabled;
}

// The inputs a lock greys; unlocked, they are as the choices lay them out.
constexpr ControlId kLockedInputs[] = {cboYmin,   cboYmax,   optXLog,   OptXLinear,     cboStep,        txtXmin,
                                       txtXmax,   txtRadius, txtLambda, optMono,        optDisp,        cboDistrib,
                                       cboSD,     cboN,      cboWave,   txtRefractReal, txtRefractImag, txtRefractMedium,
                                       txtRmax,   txtRstep,  cboPol,    cboBright,      txtAngle,       cboType};
// The lists and commands that only a lock greys.
constexpr ControlId kLockedCommands[] = {cboGraph, cboRays, cmdDefault, cmdExit, cmdNewPlot};

void lock(WindowLayout& l, bool locked)
{
    for (ControlId id : kLockedInputs) {
        if (locked)
            l[id].enabled = false;
        l[id].decided |= kEnabled;
    }
    for (ControlId id : kLockedCommands) {
        l[id].enabled = !locked;
        l[id].decided |= kEnabled;
    }
}

} // namespace

void commandControls(WindowLayout& l, const LayoutState& s)
{
    const RunDisplay& run = s.run;
    lock(l, run.locked);
    decide(l[cmdStop], run.running, run.running);
    decide(l[txtProgress], run.running && run.progress, true);

    const CommandOffer& o = s.commands;
    decide(l[cmdReplot], o.replotShown, o.replotEnabled && !run.locked);
    decide(l[cmdOverPlot], o.overplotShown, o.overplotEnabled && !run.locked);
    decide(l[cmdSimulation], o.simulationShown, o.simulationEnabled);

    const DrawingOffer& d = s.drawing;
    if (d.brightnessBesideStrips) {
        l[cboBright].visible = true;
        l[cboBright].decided |= kVisible;
    }
    // The brightness also where the choices leave it greyed, while colours on show take it.
    l[cboBright].enabled = (l[cboBright].enabled || d.brightness) && !run.locked;
    // The scale list where the choices show it.
    ControlLayout& scale = l[cboLee];
    if (scale.visible)
        scale.enabled = d.imageScale && !run.locked;
    scale.decided |= kEnabled;
    // Outside the expert mode the item is greyed until the window has been opened once.
    MenuLayout& window = l[mnuWindowSimulation];
    window.visible = d.simulationItemShown;
    window.enabled = window.enabled || d.simulationWindowOpened;
    window.decided |= kVisible | kEnabled;

    ControlLayout& radius = l[lblRadiusDisp];
    radius.visible = run.sampleRadius != SampleRadius::Hidden;
    radius.place.top =
        run.sampleRadius == SampleRadius::ShownAboveRange ? 1500 : designLayout()[lblRadiusDisp].place.top;
    radius.caption = run.sampleRadiusCaption;
    radius.decided |= kVisible | kPosition | kCaption;

    const InformationFrame& info = s.information;
    l[Frame6].visible = info.shown;
    l[Frame6].place.left = info.farRight ? 16000 : designLayout()[Frame6].place.left;
    l[Frame6].decided |= kVisible | kPosition;
    l[cmdInfo].caption = info.shown ? "Information OFF" : "Information ON";
    l[cmdInfo].decided |= kCaption;
}

void colourSwatch(WindowLayout& l, const LayoutState& s)
{
    if (!s.swatchWavelength)
        return;
    // Its back colour shows a visible wavelength; the ultra-violet and the infra-red are named.
    const double w = *s.swatchWavelength;
    l[Label4].caption = w < 0.38 ? "Ultra-violet" : w > 0.7 ? "Infra-red" : "     ";
    l[Label4].decided |= kCaption;
}

} // namespace window_layout
