#pragma once
// The convergence graph of a coated sphere: the layers' series at the graph's fixed angle,
// summed term by term.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "control/xscan_points.h"
#include "engine/engine.h"
#include "engine/roads.h"
#include "scattering/layered/coated_sphere.h"

namespace engine {

// The series of the request's `layers` at the fixed angle `r.scan.angle`, on the run's thread,
// over 1.2 times the terms it needs, |S1|^2 and |S2|^2 after each term in `out.convergence`, the
// amplitudes at the window first .. last of a grid of `angleCount` angles up to 90 degrees in
// `out.angles`, the efficiencies, and how far the series went. Refused with the window's messages.
// A coated sphere's series that ended refused (too many terms, Debye paths of an absorbing sphere, an
// index of 0 or less): true, with the window's message in `out`.
bool coatedRefused(layered::CoatedStatus status, RunResult& out);

// The layers' series of `layers` at the vacuum wavelength `lambda` (um) with the request's
// recursion and Debye terms (no angles yet).
layered::CoatedSphereInput coatedInputOf(const RunRequest& r, const layered::CoatedLayers& layers, double lambda);

// The layers of the particle at point `k` of a scan (in point order): where `following` holds a
// radius they follow it as "Variation of radius" has them (a point's radius against size, a drop's
// of a size distribution), otherwise the typed radii; each layer's index and the medium's at the
// point's wavelength (those of the one wavelength of a scan that is not over wavelength).
layered::CoatedLayers coatedPointLayers(const RunRequest& r, std::optional<double> following, std::size_t k);

// The layers' series of a point at the fixed angle over the window `a` of a grid of `angleCount`.
layered::CoatedSphereInput coatedPointInput(const RunRequest& r, const control::XScanPoint& p,
                                            const layered::CoatedLayers& layers, std::int32_t angleCount,
                                            const control::PointAngles& a);

Series coatedConvergence(const RunRequest& r, std::int32_t angleCount, std::int32_t first, std::int32_t last,
                         RunResult& out, Progress& progress);

} // namespace engine
