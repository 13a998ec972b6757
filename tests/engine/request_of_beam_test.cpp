// The shaped beam of a request, case by case: the beam dialog's texts and the series-limits
// dialog's threshold written out here as a run reads them (numbers as typed, the tilt's exact
// texts that leave an amplitude's terms out under Lock's definition), and the rest of the request
// that of the same settings under a plane wave.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/request_of.h"

namespace beam_request {

using engine::Light;
using settings::Settings;

struct BeamCase {
    const char* what;
    std::function<void(Settings&)> choose;
    Light::Beam expect;
};

Light::Beam beam(double x0, double y0, double z0, double w0, double tilt, bool lock, bool skipS1, bool skipS2,
                 double minValue, bool multiple, bool central)
{
    Light::Beam b;
    b.x0 = x0;
    b.y0 = y0;
    b.z0 = z0;
    b.w0 = w0;
    b.tilt = tilt;
    b.lock = lock;
    b.skipS1 = skipS1;
    b.skipS2 = skipS2;
    b.minValue = minValue;
    b.multiple = multiple;
    b.central = central;
    return b;
}

TEST(RequestOfBeam, EachBeamSettingReachesItsField)
{
    const BeamCase cases[] = {
        // The dialog's start-up beam: 40 um below the sphere, 20 um wide, tilted 90 degrees.
        {"start-up beam", [](Settings&) {}, beam(0, -40, 0, 20, 90, false, false, false, 1e-20, false, false)},
        {"typed centre, waist and tilt",
         [](Settings& s) {
             s.beam = {"1.5", "-2.25", "0.75", "3.5", "35", 0};
         },
         beam(1.5, -2.25, 0.75, 3.5, 35, false, false, false, 1e-20, false, false)},
        {"Lock's definition at 180 degrees leaves S1's terms out",
         [](Settings& s) {
             s.beam.tilt = "180";
             s.beam.lock = 1;
         },
         beam(0, -40, 0, 20, 180, true, true, false, 1e-20, false, false)},
        {"Lock's definition at -90 degrees leaves S2's terms out",
         [](Settings& s) {
             s.beam.tilt = "-90";
             s.beam.lock = 1;
         },
         beam(0, -40, 0, 20, -90, true, false, true, 1e-20, false, false)},
        {"90.0 is not one of the texts",
         [](Settings& s) {
             s.beam.tilt = "90.0";
             s.beam.lock = 1;
         },
         beam(0, -40, 0, 20, 90, true, false, false, 1e-20, false, false)},
        {"without Lock's definition nothing is left out",
         [](Settings& s) { s.beam.tilt = "0"; }, beam(0, -40, 0, 20, 0, false, false, false, 1e-20, false, false)},
        {"the series-limits dialog's threshold; multiple and central beams",
         [](Settings& s) {
             s.beamLimits.error = "1E-12";
             s.window.multipleBeams = true;
             s.window.centralBeam = true;
         },
         beam(0, -40, 0, 20, 90, false, false, false, 1e-12, true, true)},
    };
    for (const BeamCase& c : cases) {
        Settings s;
        c.choose(s);
        Settings plane = s;
        s.window.illumination = kinds::Illumination::Gaussian;
        const engine::RequestOf shaped = engine::requestOf(s, {}), flat = engine::requestOf(plane, {});
        ASSERT_TRUE(shaped.request.has_value()) << c.what << ": " << shaped.reason;
        ASSERT_TRUE(flat.request.has_value()) << c.what;
        engine::RunRequest expected = *flat.request;
        expected.light.illumination = kinds::Illumination::Gaussian;
        expected.light.beam = c.expect;
        EXPECT_EQ(*shaped.request, expected) << c.what << "\n"
                                            << engine::describe(*shaped.request) << "expected:\n"
                                            << engine::describe(expected);
        // No limits are typed in a settings value: the run chooses them.
        EXPECT_FALSE(shaped.request->light.beam.limits.has_value()) << c.what;
    }
}

// Under a plane wave the beam's values are none of the request's, whatever the dialog holds.
TEST(RequestOfBeam, APlaneWaveHoldsNoBeam)
{
    Settings s;
    s.beam = {"1", "2", "3", "4", "0", 1};
    const engine::RequestOf r = engine::requestOf(s, {});
    ASSERT_TRUE(r.request.has_value()) << r.reason;
    EXPECT_EQ(r.request->light.beam, Light::Beam{});
    EXPECT_FALSE(r.request->light.shaped());
}

// The top-hat beam keeps its dialog's values; by the Mie series the engine answers it with the
// window's refusal of the light (tests/engine/top_hat_refusal_test.cpp).
TEST(RequestOfBeam, ATopHatBeamKeepsItsDialogsValues)
{
    Settings s;
    s.window.illumination = kinds::Illumination::TopHat;
    s.beam.w0 = "5";
    const engine::RequestOf r = engine::requestOf(s, {});
    ASSERT_TRUE(r.request.has_value()) << r.reason;
    EXPECT_EQ(r.request->light.beam.w0, 5);
    EXPECT_TRUE(engine::covers(*r.request));
    EXPECT_EQ(engine::run(*r.request).setting, "illumination");
}

// The Debye series under a Gaussian beam: the ray-order box's orders, the multiple beams, and which
// of them the engine computes (the central beam's rays too, but not with the diffraction term),
// written out by hand.
TEST(RequestOfBeam, TheDebyeSeriesUnderABeamIsTheEngines)
{
    struct Case {
        const char* what;
        const char* method;
        const char* rays;
        bool multiple, central;
        std::vector<int> orders;
        bool covered;
        bool diffraction = false;
    };
    const Case cases[] = {
        {"the first rainbow", "Debye", "2", false, false, {2}, true},
        {"orders 0 to 3, multiple beams", "Debye", "-3", true, false, {0, 1, 2, 3}, true},
        {"the reflection, the central beam", "Debye", "0", false, true, {0}, true},
        {"the central beam with the diffraction term", "Debye", "1", false, true, {1}, true, true},
        {"the Mie series", "Mie", "0", true, false, {}, true},
    };
    for (const Case& c : cases) {
        Settings s;
        s.window.illumination = kinds::Illumination::Gaussian;
        s.window.method = c.method;
        s.window.rays = c.rays;
        s.window.multipleBeams = c.multiple;
        s.window.centralBeam = c.central;
        s.rayOrders.diffraction = c.diffraction ? 1 : 0;
        s.window.refractMedium = "1.33";
        s.window.mediumIndex = settings::MediumIndex::Fixed;
        const engine::RequestOf r = engine::requestOf(s, {});
        ASSERT_TRUE(r.request) << c.what << ": " << r.reason;
        EXPECT_EQ(r.request->light.beam.multiple, c.multiple) << c.what;
        EXPECT_EQ(r.request->light.beam.central, c.central) << c.what;
        EXPECT_EQ(r.request->sphere.medium, std::vector<double>{1.33}) << c.what;
        if (!c.orders.empty()) {
            std::vector<int> selected;
            for (std::size_t p = 0; p < r.request->debye.orders.size(); ++p)
                if (r.request->debye.orders[p] == 1)
                    selected.push_back(static_cast<int>(p));
            EXPECT_EQ(selected, c.orders) << c.what;
            EXPECT_EQ(r.request->debye.highestOrder, c.orders.back()) << c.what;
        }
        EXPECT_EQ(r.request->rays.diffraction, c.diffraction) << c.what;
        EXPECT_EQ(engine::covers(*r.request), c.covered) << c.what;
    }
}

} // namespace beam_request
