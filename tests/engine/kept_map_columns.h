#pragma once
// The columns an angle map refused at a column keeps, held against the map of their wavelengths
// alone: bit for bit each column's value, drop, efficiencies and cells; and the maps against
// wavelength of a user's table refused at a known column.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "engine/result.h"

inline void expectKeptColumns(const engine::MapColumns& kept, const engine::MapColumns& alone, std::int32_t count,
                              const std::string& on)
{
    ASSERT_EQ(alone.columns, count) << on;
    ASSERT_EQ(kept.complete, count) << on << ": the columns kept";
    ASSERT_EQ(kept.rows(), alone.rows()) << on;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string column = on + " column " + std::to_string(i);
        ASSERT_EQ(kept.parameter[k], alone.parameter[k]) << column;
        ASSERT_EQ(kept.spheres[k].refractMedium, alone.spheres[k].refractMedium) << column;
        ASSERT_EQ(kept.spheres[k].relIndexRe, alone.spheres[k].relIndexRe) << column;
        ASSERT_EQ(kept.spheres[k].relIndexIm, alone.spheres[k].relIndexIm) << column;
        EXPECT_EQ(kept.efficiencies[k].qsca, alone.efficiencies[k].qsca) << column;
        EXPECT_EQ(kept.efficiencies[k].qext, alone.efficiencies[k].qext) << column;
        for (std::int32_t j = kept.firstComputed; j <= kept.lastComputed; ++j) {
            ASSERT_EQ(kept.s1[kept.at(i, j)], alone.s1[alone.at(i, j)]) << column << ", " << j;
            ASSERT_EQ(kept.s2[kept.at(i, j)], alone.s2[alone.at(i, j)]) << column << ", " << j;
            ASSERT_EQ(kept.perp[kept.at(i, j)], alone.perp[alone.at(i, j)]) << column << ", " << j;
            ASSERT_EQ(kept.para[kept.at(i, j)], alone.para[alone.at(i, j)]) << column << ", " << j;
        }
    }
}

// The maps against wavelength of a user's table (0.5, 1.5), (0.75, 0.125), (1, 0.125), (1.25, 1.5),
// exact in single precision and symmetric about 0.875 um: with t = (lambda - 0.875) / 0.125 its
// cubic is 0.171875 t^2 - 0.046875, below 0 for |t| < 0.5222 (0.8097 .. 0.9403 um): -0.046875 at
// 0.875 um, -0.04 at 0.85 and 0.9 um, 1.5 at 0.5 and 1.25 um, 0.640625 at 0.625 um, 0.125 at 0.75
// and 1 um.
inline const refractive::UserTable kDipsTable{{0.5f, 0.75f, 1.0f, 1.25f}, {1.5f, 0.125f, 0.125f, 1.5f}};

// The settings of the map by `method` from `lo` to `hi` nm in `steps` intervals at the wavelength
// box's 0.55 um over 0 .. 180 degrees in steps of 1.
inline settings::Settings wavelengthMapSettings(const char* method, const char* lo, const char* hi, const char* steps)
{
    settings::Settings s;
    s.window.method = method;
    s.window.graph = "Map: angle v. wavelength";
    s.window.lambda = "0.55";
    s.window.xmin = "0";
    s.window.xmax = "180";
    s.window.step = "1";
    s.window.f9min = lo;
    s.window.f9max = hi;
    s.window.f9step = steps;
    return s;
}

struct RefusedColumnCase {
    const char *lo, *hi, *steps;
    std::int32_t refused;  // the first column below 0; -1: none
    const char* at;        // its wavelength, as the message gives it
    const char *keptHi, *keptSteps;  // the map of the wavelengths before it
};
inline const RefusedColumnCase kRefusedColumnCases[] = {
    {"500", "1000", "4", 3, "0.875 um", "750", "2"},       // 500 625 750 | 875 1000
    {"500", "1000", "10", 7, "0.85 um", "800", "6"},       // ... 750 800 | 850 ...
    {"850", "1000", "3", 0, "0.85 um", nullptr, nullptr},  // refused at the first column
    {"500", "875", "3", 3, "0.875 um", "750", "2"},        // at the last
    {"1000", "1250", "2", -1, nullptr, nullptr, nullptr},  // 0.125 0.640625 1.5: none
};

// Each case's map (`mapIn(lo, hi, steps)`, the table the `index`'s source, "sphere" or "medium"):
// its request holds the first refused column in the look-up's words (`tail` naming what to
// change), and on 1 and 4 threads the run is refused there in those words with the columns before
// it, each bit for bit the map of their wavelengths alone (`mapIn(lo, keptHi, keptSteps)`).
inline void expectRefusedColumns(const std::function<engine::RequestOf(const char*, const char*, const char*)>& mapIn,
                                 const std::string& index, const std::string& tail, const std::string& way)
{
    const std::string gives = ":\rthe cubic through the four points of the user-defined table gives n = ";
    for (const RefusedColumnCase& c : kRefusedColumnCases) {
        const std::string what = way + ", " + c.lo + " .. " + c.hi + " nm in " + c.steps;
        const engine::RequestOf made = mapIn(c.lo, c.hi, c.steps);
        ASSERT_TRUE(made.request) << what << ": " << made.reason;
        engine::RunRequest r = *made.request;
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
        const std::string head = "The refractive index of the " + index + " is negative at the wavelength " + c.at + gives;
        EXPECT_EQ(reason.substr(0, head.size()), head) << what;
        EXPECT_TRUE(reason.ends_with(tail)) << what << ": " << reason;
        // (At 0.875 um the cubic's value is exact.)
        if (std::string(c.at) == "0.875 um")
            EXPECT_EQ(reason, head + "-0.046875" + tail) << what;
        EXPECT_EQ(r.map.refused->title, "Refractive index error") << what;
        EXPECT_EQ(r.map.refused->setting, "f9min") << what;
        for (const int threads : {1, 4}) {
            r.threads = threads;
            const engine::RunResult out = engine::run(r);
            const std::string on = what + " on " + std::to_string(threads) + " threads";
            ASSERT_EQ(out.outcome, engine::Outcome::Refused) << on << ": " << out.reason;
            EXPECT_EQ(out.reason, r.map.refused->reason) << on;
            EXPECT_EQ(out.title, r.map.refused->title) << on;
            EXPECT_EQ(out.setting, "f9min") << on;
            EXPECT_TRUE(out.indexWarnings.empty()) << on;
            ASSERT_EQ(out.map.complete, c.refused) << on << ": the columns kept";
            if (c.refused == 0)
                continue;
            // The map of the wavelengths before the refused column, as a user types it.
            const engine::RequestOf before = mapIn(c.lo, c.keptHi, c.keptSteps);
            ASSERT_TRUE(before.request) << on << ": " << before.reason;
            EXPECT_FALSE(before.request->map.refused) << on;
            const engine::RunResult whole = engine::run(*before.request);
            ASSERT_TRUE(whole.complete()) << on << ": " << whole.reason;
            expectKeptColumns(out.map, whole.map, c.refused, on);
        }
    }
}
