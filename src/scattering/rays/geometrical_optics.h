#pragma once
// Geometrical optics with interference: for each ray order p every ray that leaves the sphere
// at a scattering angle is found on its branch of the deviation table and adds its amplitude.
// The methods differ in how the rays combine:
//   Descartes     intensities add, no phases: Re S = sqrt(|S|^2 + |c|^2), Im S = 0 (what S
//                 held, a beam's sums under the central beam, keeps its whole intensity);
//   Young         amplitudes add with the optical path and the half-turn phases;
//   Young mod     as Young with the focal-line phases; the reflected ray above 60 degrees is
//                 corrected to order 1/x;
//   Young + Airy  as Young mod without the correction; near and beyond the rainbow of each
//                 order p >= 2 the Airy term of the rainbow replaces the order's rays.
// Under a shaped beam the deviations are kept whole (rays below the axis too), the angle of
// index j starts from the graph's first angle, and each ray is weighted by the beam profile at
// its impact parameter.
//
// Angle grid as in angle_window.h: index j stands for (j - 1) step (plus the first angle under
// a beam); an angle below 1e-6 radians is taken as 1e-6.

#include <complex>
#include <cstdint>
#include <optional>

#include "scattering/mie/term_hook.h"
#include "scattering/rays/airy_theory.h"
#include "scattering/rays/angle_window.h"
#include "scattering/rays/diffraction.h"
#include "scattering/rays/ray_geometry.h"

namespace rays {

enum class RaySum { Descartes = 6, Young = 7, YoungMod = 8, YoungAiry = 14 };

// How a beam weights a ray by its impact parameter b (in radii): a Gaussian
// exp(-((b - centre) / halfWidth)^2), a top hat (0 beyond halfWidth of the centre), or not.
enum class BeamProfile { Uniform, Gaussian, TopHat };

struct RaySumSettings {
    double x = 0;
    std::complex<double> m{1, 0};
    RaySum method = RaySum::YoungMod;
    std::int32_t nang = 2;
    bool beam = false;          // deviations kept whole, tables over -1 <= b <= 1
    double thetaStart = 0;      // radians: the angle of index `startIndex` under a beam
    // The index of thetaStart: 1, or further on where the grid holds angles before the range shown
    // (the sun's disc's), so that the angles shown are reckoned from it alike.
    std::int32_t startIndex = 1;
    BeamProfile profile = BeamProfile::Uniform;
    double beamCentre = 0, beamHalfWidth = 1;  // in radii of the sphere
    bool conjugate = false;     // the central beam adds the complex conjugate of each ray
    double radius = 0, wavelength = 0;  // micrometres: the sphere and light of the Airy term
};

// One order made ready for the angles: its deviation table and, for Young + Airy, its rainbow.
struct RaySumOrder {
    std::int32_t p = 0;
    RayTable table;
    std::optional<AiryRainbow> bow;
    double airyThreshold = 0;  // the Airy term replaces the rays where its argument is above
};

RaySumOrder prepareRaySumOrder(const RaySumSettings& s, std::int32_t p);

// The scattering angle of index j, radians.
double raySumAngle(const RaySumSettings& s, std::int32_t j);

// Adds the rays (or the Airy term) of the order at index j to s1 and s2.
void addRaySumAngle(const RaySumSettings& s, const RaySumOrder& o, std::int32_t j, std::complex<double>& s1,
                    std::complex<double>& s2);
// The same at the scattering angle theta (radians) of a plane wave, off the grid.
void addRaySumAt(const RaySumSettings& s, const RaySumOrder& o, double theta, std::complex<double>& s1,
                 std::complex<double>& s2);

// Adds the order at the indices from .. to of the window (clipped to it), in increasing j. The
// hook runs after each index; when it answers false the order ends there and the result is
// false. Each index depends on nothing but its own amplitudes, so parts of the window may run
// apart (on several threads) with the same result.
bool addRaySumAngles(const RaySumSettings& s, const RaySumOrder& o, WindowAmplitudes& w, std::int32_t from,
                     std::int32_t to, TermHook angleDone = {});

// Adds the diffraction term of the sphere's outline at every index of the window, at the sums'
// own angles, as the sum adds a ray: Descartes' intensities add (the sums keep no phase), the
// other sums' amplitudes. (Under the central beam the term goes onto what a beam's sums hold.)
void addDiffractionTerm(const RaySumSettings& s, DiffractionVariant variant, WindowAmplitudes& w);

// The factors C of the reflected ray's correction 1 + i C at the scattering angle theta
// (m > 1); 0 for the parallel one at its pole, the angle of the Brewster reflection, and 0 for
// both where sin(theta / 2) is 0.
struct ReflectionCorrection {
    double perp = 0, para = 0;
};
ReflectionCorrection reflectionCorrection(double m, double x, double theta);

} // namespace rays
