/*
 * Turns requests to show, enable, lock or move parts of the window into edits of its LayoutState,
 * followed by a write of the controls worked out from that state. The setters hand change a small
 * lambda naming the fields to edit; the Replot, Overplot and Simulation setters reach it through
 * offer. The readers answer from the same state and not from the controls.
 */
#include "mainwindow/command_offer.h"

#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1_controls.h"
#include "mainwindow/run_display.h"
#include "settings/layout_of.h"

using window_layout::LayoutState;

namespace {

// Changes one piece of the window's state and writes what the layout decides of the commands,
// the run's display and the Information frame (every other control stays as it stands: a run
// may be drawing).
template <class Change>
void change(Form1& f, Change c)
{
    // The edit comes before the write because commandLayoutOf works from stateOf(f); in the other
    // order the controls would show the state before the change.
    c(layoutState(f));
    writeLayout(f.controls(), *f.client(), window_layout::commandLayoutOf(choicesOf(f), stateOf(f)), false);
}

// The member pointer picks which flag to set, so shown and enabled stay independent: showReplot(f,
// false) clears replotShown and leaves replotEnabled as it was.
void offer(Form1& f, bool window_layout::CommandOffer::* command, bool on)
{
    change(f, [&](LayoutState& s) { s.commands.*command = on; });
}

} // namespace

window_layout::CommandOffer commandOffer(const Form1& f) { return stateOf(f).commands; }

void showReplot(Form1& f, bool shown) { offer(f, &window_layout::CommandOffer::replotShown, shown); }
void enableReplot(Form1& f, bool enabled) { offer(f, &window_layout::CommandOffer::replotEnabled, enabled); }
void showOverplot(Form1& f, bool shown) { offer(f, &window_layout::CommandOffer::overplotShown, shown); }
void enableOverplot(Form1& f, bool enabled) { offer(f, &window_layout::CommandOffer::overplotEnabled, enabled); }
void showSimulation(Form1& f, bool shown) { offer(f, &window_layout::CommandOffer::simulationShown, shown); }
void enableSimulation(Form1& f, bool enabled) { offer(f, &window_layout::CommandOffer::simulationEnabled, enabled); }

void lockWindow(Form1& f, bool locked)
{
    change(f, [&](LayoutState& s) { s.run.locked = locked; });
}

// Both flags are set in one change, so the layout is written once and not with the run half
// described. The lock is separate: lockWindow sets it.
void showRunning(Form1& f, bool progress)
{
    change(f, [&](LayoutState& s) {
        s.run.running = true;
        s.run.progress = progress;
    });
}

// Clears only what showRunning set; the lock, the sample radius and its caption keep their values.
void putAwayRunning(Form1& f)
{
    change(f, [](LayoutState& s) {
        s.run.running = false;
        s.run.progress = false;
    });
}

void showSampleRadius(Form1& f, window_layout::SampleRadius where)
{
    change(f, [&](LayoutState& s) { s.run.sampleRadius = where; });
}

void nameSampleRadius(Form1& f, const std::string& caption)
{
    change(f, [&](LayoutState& s) { s.run.sampleRadiusCaption = caption; });
}

window_layout::RunDisplay runDisplay(const Form1& f) { return stateOf(f).run; }

void offerImageScale(Form1& f, bool offered)
{
    change(f, [&](LayoutState& s) { s.drawing.imageScale = offered; });
}

void offerBrightness(Form1& f, bool offered)
{
    change(f, [&](LayoutState& s) { s.drawing.brightness = offered; });
}

void showBrightnessBesideStrips(Form1& f, bool shown)
{
    change(f, [&](LayoutState& s) { s.drawing.brightnessBesideStrips = shown; });
}

void showSimulationItem(Form1& f, bool shown)
{
    change(f, [&](LayoutState& s) { s.drawing.simulationItemShown = shown; });
}

// One way: it takes no flag, and a repeated call leaves the state as it was.
void simulationWindowOpened(Form1& f)
{
    change(f, [](LayoutState& s) { s.drawing.simulationWindowOpened = true; });
}

void putAwayIntensityScale(Form1& f, bool away)
{
    // Frame1 is outside what change writes, so the flag is stored first and that frame is then
    // laid out by name.
    layoutState(f).intensityScaleAway = away;
    layoutControls(f, {window_layout::ControlId::Frame1});
}

void showInformation(Form1& f, bool shown)
{
    change(f, [&](LayoutState& s) { s.information.shown = shown; });
}

bool informationShown(const Form1& f) { return stateOf(f).information.shown; }

void placeInformationFarRight(Form1& f, bool farRight)
{
    change(f, [&](LayoutState& s) { s.information.farRight = farRight; });
}
