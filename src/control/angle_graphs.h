#pragma once
// The angle road of the calculation driver: graphs against the scattering angle, the Lee
// diagrams and the angle maps. It fixes the angle grid and the window of indices to compute,
// chooses between the polydisperse, the several-wavelength and the single calculation, runs
// the scattering routine of the method and turns its amplitudes into the graph's curves.

#include <cstdint>
#include <optional>

#include "control/services.h"
#include "engine/result.h"
#include "scattering/beams/ui/beam_routines.h"
#include "scattering/rays/ui/approximation_routines.h"

class Form1;

namespace control {

RoadEnd angleGraphRoad(Form1& f);

// The road's rule (`angleRoadRefuses`): a method without its routine, a size distribution
// without its calculation, a size distribution over several wavelengths whose samples reach a
// radius of 0 or below, the methods the wavelength loop has no routine for (10, 12, 15, 17), the
// scattering matrix and the comparison with geometrical optics while their routines are missing.
std::optional<Refusal> angleGraphRefusal(Form1& f);

// The scattering routine of the method (CalcMethod) with the window's size parameter, indices,
// radius and wavelength, over the angle indices first..last, into AmplitudeS1 and AmplitudeS2
// and the efficiencies (runScatteringRoutine), after the hidden dialog of the Debye series'
// partial waves.
void dispatch(Form1& f, std::int32_t first, std::int32_t last);

// The curves of an angle graph's variant (phase function, irradiance, differential
// cross-section, cumulative distribution; the intensities themselves for subtype 1) from the
// stored intensities, drawn.
void drawAngleGraph(Form1& f);

// The curves of an angle graph from the amplitudes of one calculation, drawn as the graph
// type's variant; ScatteredPower and BackscatteredPower for the irradiance variant.
void angleGraphResults(Form1& f);

// The curves of an angle graph the engine computed, kept in the window's arrays and drawn.
void showAngleResult(Form1& f, const engine::RunResult& r);
// The same kept in the window's arrays, not drawn.
void takeAngleResult(Form1& f, const engine::RunResult& r);
// The amplitudes the engine computed, kept in the window's arrays, from which the lower panel of
// the two-panel displays is formed.
void takeAngleAmplitudes(Form1& f, const engine::RunResult& r);

// The request of a run of the angle graphs that the engine computes (one sphere or a size
// distribution, one wavelength, plane wave), or nothing (the window's own road). An overplot is
// drawn on the axes of the graph underneath (`shown`): its request asks for the angles of that range.
std::optional<engine::RunRequest> angleEngineRequest(Form1& f, const engine::AngleRange& shown);

// The inhomogeneous sphere's layer count as its dialog holds it now, into the window's state (for
// another method nothing).
void inhomogeneousLayerCount(Form1& f);

// Whether the request's ray sums add the diffraction term of the diffraction the window chose last
// (or add none): a run whose term is the other one stays on the window's own road.
bool diffractionAsChosen(Form1& f, const engine::RunRequest& request);

// The method's window routine around the engine's run of its amplitudes over the angle indices
// first .. last (the window's steps before and after the series, the engine's amplitudes and
// efficiencies taken into the window's arrays). False where the routine did not run to its end.
bool methodRoutineOnEngine(Form1& f, kinds::Method method, std::int32_t first, std::int32_t last,
                           const EngineRun& run, const BeamEngineRun& beamRun);

// The second pass of a comparison with the Debye series on the engine, over the angle indices
// first .. last: the window's steps of the reference's routine around the engine's reference run
// (PartialS1 and PartialS2, the efficiencies, the counts), then the engine's difference in
// AmplitudeS1 and AmplitudeS2 where both arrays hold the angle; the method is the Debye series
// again. False when the engine's run holds no complete reference.
bool debyeReferenceOnEngine(Form1& f, const engine::RunResult& result, std::int32_t first, std::int32_t last);

// The request under the beam's dialogs as the window's steps read them (their warnings may change
// them); the rest of the beam, what the menus hold, stays the request's whole.
engine::RunRequest underBeamAsRead(const engine::RunRequest& request, const engine::Light::BeamDialogs& read);
// The engine's run of `request` under the beam as the window's beam steps read it, kept in `result`.
BeamEngineRun beamEngineRun(Form1& f, const engine::RunRequest& request, std::optional<engine::RunResult>& result);

// The graph in two panels: the first set of curves (IntensityPerp ..) above, the second set
// (PlotPerp ..) below with the y limits kept, as the phase or polarisation menus show them.
// The window is cleared first unless overplotting; the panel edges and the upper panel's y
// limits are the graph's again afterwards.
void drawTwoPanels(Form1& f);

// Replot of an angle graph of one wavelength: the variant's curves again from the stored
// intensities (and the second set of curves from the stored amplitudes), drawn.
void replotAngleGraph(Form1& f);

} // namespace control
