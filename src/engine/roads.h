#pragma once
// The engine's roads, one function each, and what they share. Internal to the engine.

#include <string>

#include "engine/progress.h"
#include "engine/request.h"
#include "engine/result.h"

namespace engine {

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
