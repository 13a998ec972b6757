#pragma once
// The engine's roads, one function each, and what they share. Internal to the engine.

#include <complex>
#include <string>

#include "engine/progress.h"
#include "engine/request.h"
#include "engine/result.h"
#include "scattering/layered/coated_sphere.h"

namespace engine {

// What the amplitudes of one road leave: complete, stopped, or refused (in the result).
enum class Series { Complete, Stopped, Refused };

// The amplitudes of a ray or approximation method (isRayMethod) over the grid's window of computed
// indices, with their efficiencies where the method forms them.
Series rayAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                     Progress& progress);

// The coated sphere's series (the request's `layers`) over the grid's window, the angles on the
// workers, with its efficiencies; and the kernel's input for the request and grid.
Series coatedAmplitudes(const RunRequest& r, AngleGrid& g, RunResult& out, Progress& progress);
layered::CoatedSphereInput coatedInput(const RunRequest& r, const AngleGrid& g);

// The angle graphs of one sphere at one wavelength in a plane wave, by the Mie or the Debye series.
RunResult angleRoad(const RunRequest& r, Progress& progress);

// The graphs against an x quantity of single spheres in a plane wave by the Mie series, a point
// at a time: intensity at a fixed angle against wavelength, size or the sphere's index; Q and C,
// Qback and Qradar against size and wavelength; asymmetry, albedo, scattered power.
RunResult scanRoad(const RunRequest& r, Progress& progress);

// The result refused: nothing computed, the message, its title and the setting it concerns.
RunResult refused(RunResult out, std::string reason, std::string title, std::string setting);

// The vertical axis of an angle graph's variant.
Axis axisOfAngleGraph(const RunRequest& r);

} // namespace engine
