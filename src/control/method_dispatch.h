#pragma once
// The scattering routine of the calculation method, as the angle road and the x scans run it:
// the routine of `CalcMethod` over a window of angle indices into AmplitudeS1 and AmplitudeS2,
// and the comparison of the Debye series with a reference (the Mie series, then geometrical
// optics) formed in PartialS1 and PartialS2.

#include <cstdint>
#include <functional>

#include "settings/kinds.h"

class Form1;
namespace engine {
struct RunResult;
}

namespace control {

// The routine of CalcMethod with the window-level inputs (size parameter, relative index,
// radius, wavelength, angle grid, the coated sphere's layers) over the angle indices
// first .. last. A method without a routine computes nothing.
void runScatteringRoutine(Form1& f, std::int32_t first, std::int32_t last);

// A ray or approximation method's window routine around the engine's run of its amplitudes over
// first .. last (its steps before and after the sums, the engine's amplitudes and efficiencies
// taken into the window's arrays). False where the routine did not run to its end.
bool rayRoutineOnEngine(Form1& f, kinds::Method method, std::int32_t first, std::int32_t last,
                        const std::function<const engine::RunResult*()>& run);

// The coated sphere's layers for a run at the window's wavelength: the radii of its dialog
// times radiusFactor (1, or a size distribution's sample radius: the dialog's radii are then
// multiples of it) and the indices of its materials there.
void coatedSphereLayers(Form1& f, double radiusFactor);

// Whether the run compares the Debye series with a reference: the method is the Debye series and
// "Mie - Debye" or "GO-Debye" is ticked.
bool comparesDebyeWithReference(Form1& f);

// The reference of a comparison with the Debye series into PartialS1 and PartialS2 over
// first .. last: the Mie series for "Mie - Debye", geometrical optics for "GO-Debye" (and for a
// value that holds both, `settings::debyeComparisonOf`). The efficiencies the reference writes
// are the run's afterwards.
void debyeReferencePass(Form1& f, std::int32_t first, std::int32_t last);

// The reference minus the Debye orders in AmplitudeS1 and AmplitudeS2 over first .. last;
// the method is the Debye series again.
void subtractDebyeOrders(Form1& f, std::int32_t first, std::int32_t last);

} // namespace control
