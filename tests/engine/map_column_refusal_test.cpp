// A homogeneous sphere's map against wavelength whose index comes from a user's table that the
// cubic through its points takes below 0 at some columns: the request of a settings value holds
// the first such column's refusal, and the map computes the columns before it alone, bit for bit
// the map of only those wavelengths, on any number of threads, by the Mie series, the Debye
// series' orders, a ray method and in a Gaussian beam; the refusal names the wavelength, the table
// and the map's range.
//
// The table (0.5, 1.5), (0.75, 0.125), (1, 0.125), (1.25, 1.5) is exact in single precision and
// symmetric about 0.875 um: with t = (lambda - 0.875) / 0.125 its cubic is 0.171875 t^2 - 0.046875,
// below 0 for |t| < 0.5222 (0.8097 .. 0.9403 um): -0.046875 at 0.875 um, -0.04 at 0.85 and 0.9 um,
// 1.5 at 0.5 and 1.25 um, 0.640625 at 0.625 um, 0.125 at 0.75 and 1 um.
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

const refractive::UserTable kDips{{0.5f, 0.75f, 1.0f, 1.25f}, {1.5f, 0.125f, 0.125f, 1.5f}};

const std::string kGives = ":\rthe cubic through the four points of the user-defined table gives n = ";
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
    settings::Settings s;
    s.window.method = way.method;
    s.window.graph = "Map: angle v. wavelength";
    s.window.lambda = "0.55";
    s.window.angle = "0.6";
    s.window.xmin = "0";
    s.window.xmax = "180";
    s.window.step = "1";
    s.window.f9min = lo;
    s.window.f9max = hi;
    s.window.f9step = steps;
    engine::IndexData data;
    if (way.mediumTable) {
        s.window.mediumIndex = settings::MediumIndex::User;
        s.window.sphereIndex = settings::SphereIndex::Fixed;
        s.window.refractReal = "1.5";
        s.window.refractImag = "0";
        data.mediumUser = kDips;
    } else {
        s.window.sphereIndex = settings::SphereIndex::User;
        data.sphereUser = kDips;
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
    const struct {
        const char *lo, *hi, *steps;
        std::int32_t refused;  // the first column below 0; -1: none
        const char* at;        // its wavelength, as the message gives it
        const char *keptHi, *keptSteps;  // the map of the wavelengths before it
    } cases[] = {
        {"500", "1000", "10", 7, "0.85 um", "800", "6"},            // ... 750 800 | 850 ...
        {"850", "1000", "3", 0, "0.85 um", nullptr, nullptr},       // refused at the first column
        {"500", "875", "3", 3, "0.875 um", "750", "2"},             // at the last
        {"1000", "1250", "2", -1, nullptr, nullptr, nullptr},       // 0.125 0.640625 1.5: none
    };
    for (const Way& way : ways)
        for (const auto& c : cases) {
            const std::string what = std::string(way.what) + ", " + c.lo + " .. " + c.hi + " nm in " + c.steps;
            const engine::RequestOf made = mapIn(way, c.lo, c.hi, c.steps);
            ASSERT_TRUE(made.request) << what << ": " << made.reason;
            RunRequest r = *made.request;
            EXPECT_TRUE(engine::covers(r)) << what;
            EXPECT_TRUE(r.indexWarnings.empty()) << what << ": a refusal said as a warning";
            if (c.refused < 0) {
                EXPECT_FALSE(r.map.refused) << what;
                EXPECT_TRUE(engine::run(r).complete()) << what;
                continue;
            }
            ASSERT_TRUE(r.map.refused) << what;
            EXPECT_EQ(r.map.refused->column, c.refused) << what;
            const std::string& reason = r.map.refused->reason;
            const std::string head = std::string("The refractive index of the ") +
                                     (way.mediumTable ? "medium" : "sphere") + " is negative at the wavelength " + c.at +
                                     kGives;
            const std::string& tail = way.mediumTable ? kMediumTail : kSphereTail;
            EXPECT_EQ(reason.substr(0, head.size()), head) << what;
            EXPECT_TRUE(reason.ends_with(tail)) << what << ": " << reason;
            // (At 0.875 um the cubic's value is exact.)
            if (std::string(c.at) == "0.875 um")
                EXPECT_EQ(reason, head + "-0.046875" + tail) << what;
            EXPECT_EQ(r.map.refused->title, "Refractive index error") << what;
            EXPECT_EQ(r.map.refused->setting, "f9min") << what;

            for (const int threads : {1, 4}) {
                r.threads = threads;
                const RunResult out = engine::run(r);
                const std::string on = what + " on " + std::to_string(threads) + " threads";
                ASSERT_EQ(out.outcome, Outcome::Refused) << on << ": " << out.reason;
                EXPECT_EQ(out.reason, r.map.refused->reason) << on;
                EXPECT_EQ(out.title, r.map.refused->title) << on;
                EXPECT_EQ(out.setting, "f9min") << on;
                ASSERT_EQ(out.map.complete, c.refused) << on << ": the columns kept";
                if (c.refused == 0)
                    continue;
                // The map of the wavelengths before the refused column, as a user types it.
                const engine::RequestOf before = mapIn(way, c.lo, c.keptHi, c.keptSteps);
                ASSERT_TRUE(before.request) << on << ": " << before.reason;
                EXPECT_FALSE(before.request->map.refused) << on;
                const RunResult whole = engine::run(*before.request);
                ASSERT_TRUE(whole.complete()) << on << ": " << whole.reason;
                expectKeptColumns(out.map, whole.map, c.refused, on);
            }
        }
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
    data.sphereUser = kDips;
    const engine::RequestOf made = engine::requestOf(s, data);
    ASSERT_TRUE(made.request) << made.reason;
    ASSERT_TRUE(made.request->map.refused);
    const RunResult out = engine::run(*made.request);
    EXPECT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.reason, made.request->map.refused->reason);
    EXPECT_EQ(out.map.complete, 0);
}

} // namespace map_column_refusal
