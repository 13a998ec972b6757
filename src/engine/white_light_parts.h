#pragma once
// What white light's road and the Lee diagram's share: one wavelength's series set up for a drop,
// the white-light rows of one drop summed in wavelength order, and the rules its colours are read
// with. Internal to the engine.

#include <atomic>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "colour/colour_sums.h"
#include "engine/request.h"
#include "engine/result.h"
#include "engine/roads.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"

namespace engine {

// One wavelength of the light: its size parameter, relative index, wave number and series.
struct Wavelength {
    double x = 0;
    std::complex<double> m;
    double waveNumberSq = 1;
    MieSeriesInput series;
    // The Debye series of the request's ray orders over the whole grid, where the drop sums them
    // (then `series` is not summed).
    std::optional<DebyeSeriesInput> debye;
    // A ray or approximation method's amplitudes, by the method's kernel for the drop at this
    // wavelength alone (then neither series is summed).
    bool rays = false;
};

// The sphere's index relative to the medium at wavelength k (0-based) of the request's light.
std::complex<double> relativeIndexAt(const RunRequest& r, std::size_t k);
// Wavelength k of the request's light for a drop of `radius` (um) and relative index `m` in the
// request's medium at that wavelength, over the grid's window; nothing past the term limit.
std::optional<Wavelength> wavelengthOf(const RunRequest& r, std::size_t k, double radius, std::complex<double> m,
                                       const AngleGrid& g);

// Wavelength k's series for a drop of `radius` and relative index `m`: the Debye series of the ray
// orders where the drop sums them (the reflection alone of a strongly absorbing drop is the Mie
// series), else the Mie series over the grid's window; the reason, its title and setting where it
// cannot be summed (the term limit's setting "radius").
std::optional<SeriesRefusal> dropSeriesOf(const RunRequest& r, std::size_t k, double radius, std::complex<double> m,
                                          const AngleGrid& g, Wavelength& w);
// One series summed on a worker: the Mie series, or the Debye series' amplitudes over the grid's
// window (its whole sums kept in `whole` where given); `refused` set where the Debye series refused
// the drop.
MieSeriesResult seriesSums(const Wavelength& wave, const AngleGrid& g, parallel::JobControl& control,
                           std::optional<DebyeSeriesResult>* whole, std::atomic<bool>& refused);

// Wavelength k's size parameter, relative index `m` and wave number for a drop of `radius` (no
// series set up).
Wavelength valuesOf(const RunRequest& r, std::size_t k, double radius, std::complex<double> m);

// A ray or approximation method with a routine in the wavelength loop (not the aperture, not the
// van de Hulst glory). The surface waves under the central beam add to Young mod's ray sums of the
// same wavelength, as the angle road's.
bool raysUnderWhiteLight(const RunRequest& r);
// A method whose every wavelength of a drop is its own run of that wavelength alone: the ray and
// approximation methods above; the Heiligenschein, whose model lays its bins from zero at each
// wavelength (the light of one wavelength is no part of the next); the Debye series compared with
// the Mie series or geometrical optics, or its orders less their rays (each wavelength the angle
// graph's difference of that wavelength's own amplitudes, of the drop or of a sample of a size
// distribution; a comparison over a distribution is refused before, a difference of one drop).
bool ownRunAtEachWavelength(const RunRequest& r);

// What the last wavelength's run of a ray or approximation method (or of a comparison, or of the
// coated sphere) leaves besides the rows: its amplitudes over the grid as that method sizes them,
// its efficiencies and traced rays (the comparison's two runs).
struct LastRays {
    AngleGrid grid;
    RunResult kept;
};

// Why a wavelength's own run refused its drop.
struct RunRefusal {
    std::string reason, title, setting;
};

// Wavelength k's amplitudes of a drop of `radius` by the request's ray or approximation method (or
// comparison, or coated sphere), the angle road's run of that wavelength alone (`rayWavelengthRequest`)
// of `wave`'s size parameter and index, on this worker, over the grid's window (the run kept in
// `last` where given; a refusal in `why`).
MieSeriesResult raySums(const RunRequest& r, std::size_t k, double radius, const Wavelength& wave,
                        const AngleGrid& grid, parallel::JobControl& control, std::optional<LastRays>* last,
                        std::optional<RunRefusal>& why);
// The last wavelength's own run as the result's, as the angle road leaves a run of it alone.
void keepLastRays(const Wavelength& wave, LastRays&& last, RunResult& out);

// The rows of one drop: every wavelength's intensities added in wavelength order, then the totals.
WhiteLight whiteLightRows(const RunRequest& r, const AngleGrid& g, const std::vector<Wavelength>& waves,
                          const std::vector<MieSeriesResult>& series);

// The drop's last wavelength as a run of it alone leaves it: its series' facts, its efficiencies
// and its amplitudes over the grid (`out.angles`).
void lastWavelengthSeries(AngleGrid g, const Wavelength& wave, const MieSeriesResult& series, RunResult& out);

// The colour weights of the request's spectrum as the colour sums read them (index 0 unused) and
// the rules over them; the rules read the weights in place.
struct ColourWeights {
    std::vector<double> red, green, blue;
    colour::SunDiscWeights disc;
};
ColourWeights colourWeightsOf(const RunRequest& r, const AngleGrid& g);
colour::ColourSumRules colourRulesOf(const RunRequest& r, const AngleGrid& g, bool perWavelength,
                                     const ColourWeights& weights);

} // namespace engine
