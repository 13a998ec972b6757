// The shaped beam of a request: the beam dialog's texts read as a run reads them, and the
// series-limits dialog's stopping threshold.
#include "engine/request_of.h"

#include "platform/core/numbers.h"
#include "scattering/beams/beam_rules.h"
#include "settings/beam_choice.h"

namespace engine {

namespace {

// The convergence maps the hidden menu ticks and what they record: S1 for Perpendicular and Both,
// S2 otherwise; the Mie series' "L v M" none but for those and Parallel.
void mapsOf(const settings::WindowValues& w, Light::Beam& beam)
{
    using Map = Light::Beam::Map;
    beam.map = Light::Beam::mapOf(w.gaussianConvergenceLM, w.gaussianConvergenceAngle);
    const bool s1 = w.polarisation == "Perpendicular" || w.polarisation == "Both";
    if (beam.map == Map::Terms && w.method == "Mie")
        beam.mapAmplitude = settings::termsMapAmplitude(w.polarisation);
    else if (beam.map == Map::Ratios)
        beam.mapAmplitude = s1 ? 1 : 2;
    if (beam.map == Map::Terms)
        beam.mapAngle = textValue(w.angle);
}

} // namespace

void beamOf(const settings::Settings& s, RunRequest& r)
{
    const settings::WindowValues& w = s.window;
    if (w.illumination == kinds::Illumination::PlaneWave)
        return;
    const beams::BeamValues b =
        beams::ReadBeam({s.beam.x0, s.beam.y0, s.beam.z0, s.beam.w0, s.beam.tilt, s.beam.lock == 1});
    Light::Beam& beam = r.light.beam;
    beam.x0 = b.x0;
    beam.y0 = b.y0;
    beam.z0 = b.z0;
    beam.w0 = b.w0;
    beam.tilt = b.phiDegrees;
    beam.lock = b.lock;
    beam.skipS1 = b.skipS1;
    beam.skipS2 = b.skipS2;
    beam.minValue = textValue(s.beamLimits.error);
    beam.multiple = w.multipleBeams;
    beam.central = w.centralBeam;
    mapsOf(w, beam);
}

void debyeCentralBeamOf(const settings::Settings& s, RunRequest& r)
{
    if (r.method != kinds::Method::Debye || !r.light.beam.central)
        return;
    r.rays.conjugate = true;
    r.rays.diffraction = s.rayOrders.diffraction == 1;
    r.rays.variant = diffractionKindOf(s);
}

DiffractionKind diffractionKindOf(const settings::Settings& s)
{
    return settings::diffractionChosenLast(s.window) == 1 ? DiffractionKind::PartialWaves : DiffractionKind::Disc;
}

} // namespace engine
