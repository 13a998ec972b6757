#pragma once
// The window as a front end of the engine: the request of the run's settings value, the engine run
// off the window thread while the window pumps its events, shows the progress and answers Stop,
// and the result kept for the drawing, the files and the exports.

#include <functional>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/request_of.h"

class Form1;

namespace control {

// The request of the run New plot took: the run's settings value (its boxes, with the indices it
// looked up) and the window's index data.
engine::RequestOf runRequestOf(Form1& f);
// The request of the window's dialogs and index data with the main window's values `values` (those
// a run about to start would take, for a check before it).
engine::RequestOf requestOfValues(Form1& f, const settings::WindowValues& values);
// The same over the axes of the graph on show (an overplot's, computed or read from a result file):
// `engine::requestOver` of the run's settings value.
engine::RequestOf runRequestOver(Form1& f, engine::AxesShown axes);
// Why the run New plot took cannot take its wavelength box, where the sphere's source gives no
// index there (engine::uncoveredBoxWavelength); nothing where it gives one.
std::optional<std::string> uncoveredBoxWavelength(Form1& f);

// Whether the window looks the indices up through RefRel itself (no look-up of its own, a test's,
// stands in its place).
bool lookUpIsRefRel();

// The warnings the index models gave at the light's wavelengths (a map's columns, white light's
// wavelengths), each in its message box in wavelength order, those of a wavelength `times` over in
// a row: what the window's own loop says at its look-ups, said before the engine's run (the box's
// wavelength's were said at New plot). A look-up after the run says nothing again
// (`IndexWarningsSaid`).
void sayLightIndexWarnings(const engine::RunRequest& request, std::int32_t times = 1);

// Runs the request on the engine on a thread of its own; meanwhile the window thread runs its
// events, shows the progress and passes Stop on. Returns when the run has ended.
engine::RunResult runOnEngine(Form1& f, const engine::RunRequest& request);
// Who writes the progress box and bar while the engine runs: the window's counters (the
// percentage of the terms, samples or points done), or the road's own `polled`, which then alone
// shows them (a road that counts columns or spheres with the time left: with two writers the
// percentage the window holds, which its bar and its next redraw go by, was the counters' while
// the box gave the road's).
enum class ProgressShown { ByWindow, ByRoad };
// The same, calling `polled` with the part done each time the window thread looks at the run
// (before the window shows the progress, where it does): a road's own counters and labels. An
// angle map's columns are handed to `mapColumnsWhole`, on the run's thread, as they become whole.
engine::RunResult runOnEngine(Form1& f, const engine::RunRequest& request,
                              const std::function<void(double done)>& polled,
                              ProgressShown shown = ProgressShown::ByWindow,
                              const std::function<void(const engine::MapColumns&, std::int32_t complete)>&
                                  mapColumnsWhole = {});

// Any engine work (`work`, handed the run's progress) run in the same way off the window thread,
// with the same progress, Stop and events: a pass a road makes besides its request's run.
void runOffTheWindowThread(Form1& f, const std::function<void(engine::PolledProgress&)>& work,
                           const std::function<void(double done)>& polled = {},
                           ProgressShown shown = ProgressShown::ByWindow);

// Whether the engine is running a request of the window's now (from the events that run as it
// begins until it has returned).
bool engineRunning();

// Tests: called with every request the window hands the engine, before it runs.
void setEngineRequestHook(std::function<void(const engine::RunRequest&)> hook);
// Tests: called with every result of a request the window handed the engine, before the window
// takes anything of it (a test may alter it to see which parts the window takes).
void setEngineResultHook(std::function<void(engine::RunResult&)> hook);

// The result a run's drawings keep, from which Replot draws them again: the engine's but for its
// curves over the range shown, the figures of its grid once more, which the window never reads
// (it draws from the grid and keeps the points it drew), so that a drawing holds its grid once.
std::shared_ptr<const engine::RunResult> resultKeptForDrawings(engine::RunResult r);

} // namespace control
