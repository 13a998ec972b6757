// The request of the maps over two parameters, written out by hand from the boxes of each map: the
// columns' range and the held quantity from the map's boxes, the cells' range from the x range's
// boxes, the angle (the map at one angle only), the medium's box; no radius and no angle range read.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"

namespace {

struct BoxesCase {
    const char* graph;
    const char* xmin;
    const char* xmax;
    const char* step;
    bool logX;
    const char* angle;
    const char* f9min;
    const char* f9max;
    const char* f9step;
    const char* f9fixed;
    const char* medium;
    // What the request must hold.
    engine::MapRange map;
    engine::CellRange cells;
    double medium_;
};

TEST(CellMapRequest, BoxesGoWhereTheMapReadsThem)
{
    const BoxesCase cases[] = {
        {"Map: Q v. RI & size x", "0.1", "50", "40", false, "30", "1.1", "2", "30", "0.002", "1.33",
         {1.1, 2, 30, 0.002}, {0.1, 50, 40, false, 0}, 1.33},
        {"Map: Q1 v. RI and size x", "1", "20", "10.5", true, "12", "1.2", "1.6", "4", "0", "1",
         {1.2, 1.6, 4, 0}, {1, 20, 10.5, true, 0}, 1},
        {"Map: RI v. size x", "2", "200", "99", true, "137.25", "1.3", "1.4", "10", "0.1", "1.2",
         {1.3, 1.4, 10, 0.1}, {2, 200, 99, true, 137.25}, 1.2},
        {"Map: Q v. Imag RI & size x", "0.5", "8", "16", false, "0", "0", "0.3", "6", "1.55", "1",
         {0, 0.3, 6, 1.55}, {0.5, 8, 16, false, 0}, 1},
        {"Map: Q v. Real RI & Imag RI", "0.0001", "1", "12", false, "5", "1.05", "1.95", "18", "12.5", "1",
         {1.05, 1.95, 18, 12.5}, {0.0001, 1, 12, false, 0}, 1},
    };
    for (const BoxesCase& c : cases) {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = c.graph;
        w.method = "Mie";
        w.lambda = "0.55";
        w.radius = "3";
        w.xmin = c.xmin;
        w.xmax = c.xmax;
        w.step = c.step;
        w.xScale = c.logX ? settings::Scale::Log : settings::Scale::Linear;
        w.angle = c.angle;
        w.f9min = c.f9min;
        w.f9max = c.f9max;
        w.f9step = c.f9step;
        w.f9fixed = c.f9fixed;
        w.sphereIndex = settings::SphereIndex::Fixed;
        w.refractReal = "1.5";
        w.refractImag = "0";
        w.mediumIndex = settings::MediumIndex::Fixed;
        w.refractMedium = c.medium;
        engine::IndexData typed;
        typed.sphereTyped = true;
        typed.mediumTyped = true;
        const engine::RequestOf r = engine::requestOf(s, typed);
        ASSERT_TRUE(r.request) << c.graph << ": " << r.reason;
        EXPECT_EQ(r.request->map, c.map) << c.graph;
        EXPECT_EQ(r.request->cells, c.cells) << c.graph;
        ASSERT_EQ(r.request->sphere.medium.size(), 1u) << c.graph;
        EXPECT_EQ(r.request->sphere.medium.front(), c.medium_) << c.graph;
        EXPECT_EQ(r.request->sphere.radius, 0) << c.graph;
        EXPECT_EQ(r.request->angles, engine::AngleRange{}) << c.graph;
        EXPECT_TRUE(engine::covers(*r.request)) << c.graph;
    }
}

} // namespace
