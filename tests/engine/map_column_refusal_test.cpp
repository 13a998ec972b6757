// A homogeneous sphere's map against wavelength whose index comes from a user's table that the
// cubic through its points takes below 0 at some columns: the request of a settings value holds
// the first such column's refusal, and the map computes the columns before it alone, bit for bit
// the map of only those wavelengths, on any number of threads, by the Mie series, the Debye
// series' orders, a ray method and in a Gaussian beam; the refusal names the wavelength, the table
// and the map's range. (The table and the columns it refuses are worked out in kept_map_columns.h.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "kept_map_columns.h"

namespace map_column_refusal {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;

const std::string kSphereTail = " there.\rChange the table of the dialog \"User defined\" (the menu Advanced > "
                                "Refractive index > Sphere), or the map's range of wavelengths (its first and last "
                                "value).";
const std::string kMediumTail = " there.\rChange the table of the dialog \"User defined\" (the menu Advanced > "
                                "Refractive index > Surrounding medium), or the map's range of wavelengths (its first "
                                "and last value).";

// How the map is computed.
struct Way {
    const char* what;
    const char* method;
    bool beam = false;
    bool mediumTable = false;  // the medium's index from the table, the sphere's typed (1.5)
};

// The map from `lo` to `hi` nm in `steps` intervals of a drop of 0.6 um (the angle box) whose index
// (or the medium's) comes from the table.
engine::RequestOf mapIn(const Way& way, const char* lo, const char* hi, const char* steps)
{
    settings::Settings s = wavelengthMapSettings(way.method, lo, hi, steps);
    s.window.angle = "0.6";
    engine::IndexData data;
    if (way.mediumTable) {
        s.window.mediumIndex = settings::MediumIndex::User;
        s.window.sphereIndex = settings::SphereIndex::Fixed;
        s.window.refractReal = "1.5";
        s.window.refractImag = "0";
        data.mediumUser = kDipsTable;
    } else {
        s.window.sphereIndex = settings::SphereIndex::User;
        data.sphereUser = kDipsTable;
    }
    if (way.beam) {
        s.window.illumination = kinds::Illumination::Gaussian;
        s.beam.w0 = "5";
    }
    return engine::requestOf(s, data);
}

TEST(MapColumnRefusal, TheColumnsBeforeTheRefusedOneAreTheMapOfTheirWavelengthsAlone)
{
    const Way ways[] = {
        {"the Mie series", "Mie"},
        {"the Debye series' orders", "Debye"},
        {"Airy theory", "Airy"},
        {"diffraction", "Diffraction"},
        {"the Mie series in a Gaussian beam", "Mie", true},
        {"the Mie series in the medium of the table", "Mie", false, true},
    };
    for (const Way& way : ways)
        expectRefusedColumns([&way](const char* lo, const char* hi, const char* steps) { return mapIn(way, lo, hi, steps); },
                             way.mediumTable ? "medium" : "sphere", way.mediumTable ? kMediumTail : kSphereTail, way.what);
}

// The columns past the refused one are not formed: a drop past the series' limit there does not
// refuse the map in their place. (The radius of 50 mm makes every column's drop too large for the
// series; the map refused at its first column says the index's refusal, not the size's.)
TEST(MapColumnRefusal, NothingPastTheRefusedColumnIsFormed)
{
    settings::Settings s;
    s.window.method = "Mie";
    s.window.graph = "Map: angle v. wavelength";
    s.window.lambda = "0.55";
    s.window.angle = "50000";
    s.window.f9min = "850";
    s.window.f9max = "1250";
    s.window.f9step = "4";
    s.window.sphereIndex = settings::SphereIndex::User;
    engine::IndexData data;
    data.sphereUser = kDipsTable;
    const engine::RequestOf made = engine::requestOf(s, data);
    ASSERT_TRUE(made.request) << made.reason;
    ASSERT_TRUE(made.request->map.refused);
    const RunResult out = engine::run(*made.request);
    EXPECT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.reason, made.request->map.refused->reason);
    EXPECT_EQ(out.map.complete, 0);
}

} // namespace map_column_refusal
