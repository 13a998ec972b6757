#pragma once
// The parts of a sphere's run in a Gaussian beam that the Mie series and the Debye series share
// (engine/beam_road.cpp, engine/debye_beam_road.cpp): the beam as the kernels take it, the series'
// limits, the beam-shape coefficients and the beam sums on the workers.

#include <complex>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/progress.h"
#include "engine/request.h"
#include "engine/result.h"
#include "scattering/beams/beam_convergence.h"
#include "scattering/beams/beam_rules.h"
#include "scattering/beams/beam_shape.h"
#include "scattering/beams/beam_sums.h"
#include "scattering/beams/debye_coefficients.h"
#include "scattering/mie/series_length.h"
#include "scattering/beams/series_limits.h"

namespace engine::beam_parts {

// What the Mie sums of a sphere in the beam stand on: the beam, its s, the partial waves the size
// gives, the limits and the beam-shape coefficients.
struct MieBeamShape {
    beams::GaussianBeam beam;
    double s = 0;
    std::int32_t lmaxChosen = 0;
    beams::SeriesLimits limits;
    beams::BeamShapeCoefficients shape;
};

// What the beam's sums of the Debye series' orders of a sphere stand on: the beam, its s, the
// series' length, the limits, the functions of every partial wave, and the beam-shape coefficients
// of each pass (the beam, and with multiple beams the beam mirrored through the axis).
struct DebyeBeamShape {
    beams::GaussianBeam beam;
    double s = 0;
    SeriesLength len;
    beams::SeriesLimits limits;
    beams::BeamDebyeFunctions functions;
    std::vector<beams::BeamShapeCoefficients> passes;
};

} // namespace engine::beam_parts

namespace engine {

// A sphere's shape of the beam formed by its checks (`beamChecks`) and taken by its sums
// (`beamAmplitudes`), which then need not form it again: the Mie series', or the Debye series'
// orders' with their functions; empty where it was not kept.
struct BeamShapeSlot {
    std::optional<beam_parts::MieBeamShape> shape;
    std::optional<beam_parts::DebyeBeamShape> debye;
    // The bytes of the beam-shape coefficients held (the functions, a few values a partial wave,
    // are small beside them).
    std::size_t bytes() const;
    void reset()
    {
        shape.reset();
        debye.reset();
    }
};

// The bytes of beam-shape coefficients a map may keep from its columns' checks for their sums
// (a column past the bound forms its coefficients again there: the same numbers, twice the
// time). Off the axis a large drop's coefficients take tens of megabytes a column.
inline constexpr std::size_t kDefaultKeptBeamShapeBytes = std::size_t{512} << 20;
void setKeptBeamShapeBytes(std::size_t bytes);
std::size_t keptBeamShapeBytes();

} // namespace engine

namespace engine::beam_parts {

// The beam as the kernels take it: its wave number in the medium (`beams::BeamWaveNumber`, which
// the window's beam reads too).
beams::GaussianBeam gaussianBeam(const Light::Beam& b, double wavelength, double medium);

// The series' limits: those typed, or those the partial waves lmax and the beam give (the
// azimuthal orders halved for the Mie sums).
beams::SeriesLimits beamLimits(const Light::Beam& b, const beams::GaussianBeam& beam, std::int32_t lmax,
                               bool halved);

// The beam's centre, half-width and tilt checked as the window's dialog checks them: false after
// the refusal (setting "beam").
bool beamValuesPass(const Light::Beam& b, RunResult& out);

// The input of the beam-shape coefficients of `beam` to the limits.
beams::BeamShapeInput shapeInput(const beams::GaussianBeam& beam, const beams::SeriesLimits& limits,
                                 double minValue);

// The run of the beam sums over the grid, which begins at the least angle shown, to the limits.
beams::BeamAngleRun angleRunOf(const RunRequest& r, const AngleGrid& g, const beams::SeriesLimits& limits);

// How the sums take the coefficients: the tilt and the amplitudes left out; the Mie sums (a_n and
// b_n, the left-out amplitude's terms m = 0 as well) or a Debye ray order's (An2 and Bn2, -1/2 each).
beams::BeamSumSettings sumSettingsOf(const Light::Beam& b, bool mie);

// The beam-shape coefficients, rows of consecutive orders as jobs.
beams::BeamShapeCoefficients beamShape(const RunRequest& r, const beams::BeamShapeInput& in, Progress& progress);

// The sums of the angles first .. last added into s1, s2 (indexed by angle), whole blocks of
// angles to a job; the fraction of progress runs from `from` to `from + share`. False when
// stopped.
bool sumAngles(const RunRequest& r, const beams::BeamAngleRun& run, std::int32_t first, std::int32_t last,
               std::vector<std::complex<double>>& s1, std::vector<std::complex<double>>& s2, Progress& progress,
               double from = 0, double share = 1);

// The same sums recording the convergence maps' terms or shares (each angle its own rows).
bool sumAnglesRecorded(const RunRequest& r, const beams::BeamAngleRun& run, std::int32_t first, std::int32_t last,
                       std::vector<std::complex<double>>& s1, std::vector<std::complex<double>>& s2,
                       beams::BeamMapRecords& records, Progress& progress, double from = 0, double share = 1);

// The convergence maps' checks, as the window makes them before a run: false after the refusal.
bool mapPasses(const Light::Beam& b, RunResult& out);

// The records of the maps, zeroed: "L v M" a row per term n = 0 .. lmax, "Angle v M" `angleRows`
// rows, a column per order m.
beams::BeamMapRecords mapRecords(const Light::Beam& b, const beams::SeriesLimits& limits, std::int32_t angleRows);

// "L v M" sums the one angle of the angle box alone, on the grid from 0 degrees (the run's origin
// then 0): its index as the grid's first and last computed. (A cell of a map over two parameters
// computes that angle alone already: its grid is left as it is.)
void oneMapAngle(const RunRequest& r, AngleGrid& g);

} // namespace engine::beam_parts
