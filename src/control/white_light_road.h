#pragma once
// The white-light and Lee stage of the angle road: angle graphs over several wavelengths and
// one step (one radius or one refractive index) of a Lee diagram. For every wavelength of the
// source spectrum it runs the method's routine over the angle window and adds the squared
// moduli of S1 and S2 into the white-light rows (white_light.h); then the totals per angle, the
// colours of the displayed angles and the candidates of the automatic y limits.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "control/lee_range.h"
#include "control/services.h"

class Form1;

namespace control {

// The stage, from the choice of rows ("Show components") to the totals. Ends in
// RoadEnd::WhiteLight (the final drawing draws the curves, strips or the Lee column), StopTest
// after a stop between wavelengths, or Return after a stop during one.
RoadEnd whiteLightRoad(Form1& f);

// The rows (and the moduli the colour sums took) of a white-light run's result back in the tables
// the drawing reads, over every angle the run computed; false where the result holds none.
bool takeWhiteLightResult(Form1& f, const engine::RunResult& r);

// Row 0 of the white-light tables, the automatic minima over the calculation window, the
// colour (PlotN) and the automatic maxima of every displayed angle.
void whiteLightTotals(Form1& f);

// A run whose wavelength box its sphere's source does not cover (marked red as it was typed), which
// the checks let through where they judge no box of one wavelength (a Lee diagram's white light):
// true where it is refused, its reason said in the index look-up's words.
bool wavelengthBoxRefused(Form1& f);

// Whether the later steps of a Lee diagram can have their series computed ahead on the workers:
// the plane-wave Mie series of monodisperse drops, as the wavelengths of one step have them.
bool leeStepsCanRunAhead(const Form1& f);

// Steps first .. last of a Lee diagram, run after an earlier step has left its wavelengths and
// angle window in the window: `stepValues(k)` puts step k's radius or index in the window, and
// the series of every step and wavelength are formed in that order on the window thread, then
// computed on the workers. As the series of a step are all done (and those of every step before
// it), `runStep(k)` runs that step on the window thread, whose wavelength loop takes them in
// wavelength order: the sums are those of the steps run one by one. Returns the first step not
// run: last + 1, the step a stop came in, or the first step whose series could not be formed
// ahead (the caller runs it and the rest one by one, with their messages).
std::int32_t leeStepsOnWorkers(Form1& f, std::int32_t first, std::int32_t last,
                               const std::function<void(std::int32_t)>& stepValues,
                               const std::function<void(std::int32_t)>& runStep);

// A Lee diagram's run on the engine, held while the diagram's steps run. The first step's
// wavelength stage, once it has set up the diagram's light and angle window, hands the engine the
// whole diagram (the progress the columns done with the time left), and every step then takes its
// column from that run: the column's rows into the white-light tables, the last step also its last
// wavelength's series, on the window thread (the captions, the colours kept for the exports and the
// readout, and the drawing stay the window's). Where the engine does not compute the diagram or
// refused it, nothing is held: the window's steps run it and say what they have to say.
class LeeDiagramOnEngine {
public:
    // `last`: the diagram's last step.
    explicit LeeDiagramOnEngine(std::int32_t last);
    ~LeeDiagramOnEngine();
    LeeDiagramOnEngine(const LeeDiagramOnEngine&) = delete;
    LeeDiagramOnEngine& operator=(const LeeDiagramOnEngine&) = delete;

    // Whether the engine's run is held (the first step took its column from it).
    bool held() const;
    // Steps first .. last, each run by `runStep` on the window thread with its column of the run.
    // Returns the first step not run: last + 1, or at a stop (during the run or a step) the step
    // it came in, the run left stopped. The steps' look-ups of the indices say no warning: the
    // first step said the light's.
    std::int32_t laterSteps(Form1& f, std::int32_t first, const std::function<void(std::int32_t)>& runStep);

    struct Run;

private:
    std::unique_ptr<Run> run_;
};

} // namespace control
