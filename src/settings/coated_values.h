#pragma once
// The coated-sphere dialog's settings as one value: every input of the dialog, with the
// dialog's start-up state as defaults, compared, copied and put back whole. The dialog owns it
// (dlogCoatedSphere::values()); every other reader takes it from there, never from the
// dialog's controls.
//
// Boxes keep their text as typed (a text that is no number counts as 0 where it is read), lists
// the text of their entry, ticks their value and option groups their choice.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <vector>

#include "refractive/layer_index.h"
#include "refractive/sellmeier_file.h"
#include "scattering/layered/coated_functions.h"

namespace layered {

// How a Debye path is chosen: by its name (optPQR), by P and Q (optPQ), by N, A, B (optRAB).
enum class CoatedPathWay : std::int16_t { None, Name, PQ, NAB };

// How the layers follow the radius of a scan point or a size sample R ("Variation of radius"):
// the coating as typed and the core scaled by R / r2 (FixedShell), both scaled (FixedRatio),
// the core as typed and the particle R (FixedCore).
enum class RadiusVariation : std::int16_t { None, FixedShell, FixedRatio, FixedCore };

struct CoatedLayerValues {
    std::string material = "Fixed"; // the layer's material list
    std::string real;                // the index box, real part
    std::string imag = "0";          // the index box, imaginary part
    // A data file of the layer: the file it was read from and its rows.
    std::string file;
    refractive::LayerTable table;
    friend bool operator==(const CoatedLayerValues&, const CoatedLayerValues&) = default;
};

// A layer of the typed index n (real).
inline CoatedLayerValues TypedLayer(std::string n)
{
    CoatedLayerValues l;
    l.real = std::move(n);
    return l;
}

struct CoatedValues {
    std::string coreRadius = "7.5", overallRadius = "10"; // um
    CoatedLayerValues core = TypedLayer("1.5"), coating = TypedLayer("1.3333");
    // The medium: its list is never shown; its index is the one the last run took the layers'
    // indices relative to (the window's medium at the run's wavelength), for the records.
    std::string mediumMaterial = "Vacuum", mediumIndex = "1";
    int debye = 0;                                            // "Debye?"
    CoatedPathWay way = CoatedPathWay::NAB;
    std::string path = "1-2-2";                               // the path list's text
    std::string pathN = "1", pathA = "2", pathB = "2";
    std::string degeneracy = "1";
    int degeneracyTicked = 1;
    int range = 0;                                            // "Mult?"
    std::string rangeMin = "0", rangeMax = "7";
    std::string p = "1", q = "1";
    std::string rays = "p1r1";
    Recursion recursion = Recursion::Automatic;
    RadiusVariation variation = RadiusVariation::FixedRatio;
    friend bool operator==(const CoatedValues&, const CoatedValues&) = default;
};

// A layer's index part typed (layer 1 the core, 2 the coating): the layer takes the typed index
// ("Fixed"), and its other part keeps the value the material had (the boxes of a material read
// over several wavelengths hold no value of it).
CoatedValues withTypedLayerIndex(CoatedValues v, int layer, bool imaginary, std::string text);
// A radius typed (layer 1 the core's, 2 the whole particle's), in micrometres.
CoatedValues withTypedRadius(CoatedValues v, int layer, std::string text);

// The radii (um) of core and particle that the layers of a particle of radius R take, from the
// typed core radius r1 and overall radius r2 as "Variation of radius" has them: both scaled by
// R / r2 (FixedRatio); the core as typed (FixedCore); the coating as typed, r2 - r1 thick, round
// a core of R - (r2 - r1), none where R is thinner than the coating (FixedShell, and None). The
// particle is R in every case: R is the size the x axis or the size sample gives.
struct CoatedRadii {
    double core = 0, mantle = 0;
};
CoatedRadii radiiFollowing(RadiusVariation variation, double r1, double r2, double R);

// The Information panel's lines of a coated sphere, the core's (the sphere's line) and the
// coating's (the medium's line), as the dialog's OK and every run write them:
// "Core: r1 = 7.5 µm, n1 = 1.5" and "Coating: r2 = 10 µm, n2 = 1.3333" (UTF-8). A radius
// is its box's text; an index is its value to six decimals, followed by " + ki" where it
// absorbs. With several wavelengths a layer of a material other than "Fixed" names its
// material instead, whose index changes along the run. In a medium other than a vacuum the
// coating's line ends in " in medium n = 1.33", six decimals.
struct CoatedCaptionLines {
    std::string core, coating;
    friend bool operator==(const CoatedCaptionLines&, const CoatedCaptionLines&) = default;
};
CoatedCaptionLines CoatedCaptions(const CoatedValues& v, bool oneWavelength);

// The source of a layer's index as its value names it (its material among the lists' own and the
// Sellmeier materials offered, its typed boxes, its data file's rows); nothing for a material no
// list knows.
std::optional<refractive::LayerSource> layerSourceOf(const CoatedLayerValues& layer,
                                                     const std::vector<refractive::SellmeierMaterial>& sellmeier);

// Reads a refractive-index data file (.rix) into a layer: its rows, the path, and the material
// text "File: " and the file's material. Nothing on success; otherwise the refusal's message
// (the layer is then unchanged).
std::optional<std::string> ReadLayerFile(const std::string& path, CoatedLayerValues& layer);

} // namespace layered
