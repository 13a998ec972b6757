// A coated sphere's map against wavelength whose medium comes from a user's table that the
// cubic through its points takes below 0 at some columns: the request of a settings value holds
// the first such column's refusal, and the map computes the columns before it alone, bit for bit
// the map of only those wavelengths, on any number of threads; the refusal names the wavelength,
// the table and the map's range.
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

namespace layered_map_column_refusal {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;

const std::string kTail = " there.\rChange the table of the dialog \"User defined\" (the menu Advanced > Refractive "
                          "index > Surrounding medium), or the map's range of wavelengths (its first and last value).";

// The map from `lo` to `hi` nm in `steps` intervals of a coated sphere (a core of 0.3 um, n 1.6 +
// 0.02 i, in a coating to 0.6 um of 1.33) in the medium of the table.
engine::RequestOf coatedMapIn(const char* lo, const char* hi, const char* steps)
{
    settings::Settings s;
    s.window.method = "Coated sphere";
    s.window.graph = "Map: angle v. wavelength";
    s.window.lambda = "0.55";
    s.window.xmin = "0";
    s.window.xmax = "180";
    s.window.step = "1";
    s.window.f9min = lo;
    s.window.f9max = hi;
    s.window.f9step = steps;
    s.window.mediumIndex = settings::MediumIndex::User;
    engine::IndexData data;
    data.mediumUser = {{0.5f, 0.75f, 1.0f, 1.25f}, {1.5f, 0.125f, 0.125f, 1.5f}};
    data.coated.coreRadius = "0.3";
    data.coated.overallRadius = "0.6";
    data.coated.core.real = "1.6";
    data.coated.core.imag = "0.02";
    data.coated.coating.real = "1.33";
    return engine::requestOf(s, data);
}

TEST(LayeredMapColumnRefusal, TheColumnsBeforeTheRefusedOneAreTheMapOfTheirWavelengthsAlone)
{
    const struct {
        const char *lo, *hi, *steps;
        std::int32_t refused;  // the first column below 0; -1: none
        const char* at;        // its wavelength and index, as the message gives them
        const char *keptHi, *keptSteps;  // the map of the wavelengths before it
    } cases[] = {
        {"500", "1000", "4", 3, "0.875 um", "750", "2"},           // 500 625 750 | 875 1000
        {"500", "1000", "10", 7, "0.85 um", "800", "6"},            // ... 750 800 | 850 ...
        {"850", "1000", "3", 0, "0.85 um", nullptr, nullptr},       // refused at the first column
        {"500", "875", "3", 3, "0.875 um", "750", "2"},             // at the last
        {"1000", "1250", "2", -1, nullptr, nullptr, nullptr},       // 0.125 0.640625 1.5: none
    };
    const std::string gives = ":\rthe cubic through the four points of the user-defined table gives n = ";
    for (const auto& c : cases) {
        const std::string what = std::string(c.lo) + " .. " + c.hi + " nm in " + c.steps;
        const engine::RequestOf made = coatedMapIn(c.lo, c.hi, c.steps);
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
        // (At 0.875 um the cubic's value is exact: -0.046875.)
        const std::string& reason = r.map.refused->reason;
        const std::string head = "The refractive index of the medium is negative at the wavelength " + std::string(c.at) + gives;
        EXPECT_EQ(reason.substr(0, head.size()), head) << what;
        EXPECT_TRUE(reason.ends_with(kTail)) << what << ": " << reason;
        if (std::string(c.at) == "0.875 um")
            EXPECT_EQ(reason, head + "-0.046875" + kTail) << what;
        EXPECT_EQ(r.map.refused->title, "Refractive index error") << what;
        EXPECT_EQ(r.map.refused->setting, "f9min") << what;

        for (const int threads : {1, 4}) {
            r.threads = threads;
            const RunResult out = engine::run(r);
            const std::string on = what + " on " + std::to_string(threads) + " threads";
            ASSERT_EQ(out.outcome, Outcome::Refused) << on;
            EXPECT_EQ(out.reason, r.map.refused->reason) << on;
            EXPECT_EQ(out.title, r.map.refused->title) << on;
            EXPECT_EQ(out.setting, "f9min") << on;
            EXPECT_TRUE(out.indexWarnings.empty()) << on;
            ASSERT_EQ(out.map.complete, c.refused) << on << ": the columns kept";
            if (c.refused == 0)
                continue;
            // The map of the wavelengths before the refused column, as a user types it.
            const engine::RequestOf before = coatedMapIn(c.lo, c.keptHi, c.keptSteps);
            ASSERT_TRUE(before.request) << on << ": " << before.reason;
            EXPECT_FALSE(before.request->map.refused) << on;
            const RunResult whole = engine::run(*before.request);
            ASSERT_TRUE(whole.complete()) << on << ": " << whole.reason;
            expectKeptColumns(out.map, whole.map, c.refused, on);
        }
    }
}

// On a graph whose wavelengths are not a map's columns the medium refused at one refuses the run
// before it starts, naming where that wavelength comes from.
TEST(LayeredMapColumnRefusal, ElsewhereTheMediumRefusedRefusesTheRequest)
{
    const struct {
        const char *graph, *xmin, *xmax, *step, *place;
    } cases[] = {
        {"Phase function", "0", "180", "1", "the wavelength box."},
        {"Qext/Qsca/Qabs v. wavelength", "500", "1000", "125", "the range of the x axis (its minimum and maximum)."},
    };
    for (const auto& c : cases) {
        settings::Settings s;
        s.window.method = "Coated sphere";
        s.window.graph = c.graph;
        s.window.lambda = "0.875";
        s.window.xmin = c.xmin;
        s.window.xmax = c.xmax;
        s.window.step = c.step;
        s.window.mediumIndex = settings::MediumIndex::User;
        engine::IndexData data;
        data.mediumUser = {{0.5f, 0.75f, 1.0f, 1.25f}, {1.5f, 0.125f, 0.125f, 1.5f}};
        data.coated.coreRadius = "0.3";
        data.coated.overallRadius = "0.6";
        const engine::RequestOf made = engine::requestOf(s, data);
        EXPECT_FALSE(made.request) << c.graph;
        EXPECT_EQ(made.setting, "lambda") << c.graph;
        EXPECT_NE(made.reason.find("negative at the wavelength 0.875 um"), std::string::npos) << made.reason;
        EXPECT_TRUE(made.reason.ends_with(std::string("), or ") + c.place)) << made.reason;
    }
}

} // namespace layered_map_column_refusal
