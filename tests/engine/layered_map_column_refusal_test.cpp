// A coated sphere's map against wavelength whose medium comes from a user's table that the
// cubic through its points takes below 0 at some columns: the request of a settings value holds
// the first such column's refusal, and the map computes the columns before it alone, bit for bit
// the map of only those wavelengths, on any number of threads; the refusal names the wavelength,
// the table and the map's range. (The table and the columns it refuses are worked out in
// kept_map_columns.h.)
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
    settings::Settings s = wavelengthMapSettings("Coated sphere", lo, hi, steps);
    s.window.mediumIndex = settings::MediumIndex::User;
    engine::IndexData data;
    data.mediumUser = kDipsTable;
    data.coated.coreRadius = "0.3";
    data.coated.overallRadius = "0.6";
    data.coated.core.real = "1.6";
    data.coated.core.imag = "0.02";
    data.coated.coating.real = "1.33";
    return engine::requestOf(s, data);
}

TEST(LayeredMapColumnRefusal, TheColumnsBeforeTheRefusedOneAreTheMapOfTheirWavelengthsAlone)
{
    expectRefusedColumns(coatedMapIn, "medium", kTail, "a coated sphere");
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
