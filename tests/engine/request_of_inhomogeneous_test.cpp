// The request of the inhomogeneous sphere's settings, case by case: the layers written out here
// from what the dialog's boxes mean (N layers of equal thickness up to the sphere's radius, each of
// the profile's index at its middle radius (j - 1/2)/N), not from the function under test.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/request_of.h"

namespace inhomogeneous_request {

using engine::RunRequest;
using settings::Settings;

// The method chosen: the window then fixes the sphere's and the medium's index sources (the
// profile gives the indices).
Settings inhomogeneousSettings()
{
    Settings s;
    s.window.method = "Inhomogeneous sphere";
    s.window.sphereIndex = settings::SphereIndex::Fixed;
    s.window.mediumIndex = settings::MediumIndex::Fixed;
    return s;
}

// The layers of radius a with these indices at every one of `wavelengths`.
engine::Layers layersOf(double a, const std::vector<double>& m, std::size_t wavelengths = 1)
{
    engine::Layers l;
    const auto n = static_cast<double>(m.size());
    for (std::size_t j = 0; j < m.size(); ++j) {
        l.radii.push_back(a * static_cast<double>(j + 1) / n);
        l.index.emplace_back(wavelengths, engine::ComplexIndex{m[j], 0});
    }
    return l;
}

struct Case {
    const char* what;
    std::function<void(Settings&)> choose;
    std::function<void(RunRequest&)> expect;  // on the request without layers
    double radius;
    std::vector<double> m;
    layered::InhomCode code = layered::InhomCode::New;
};

TEST(RequestOfInhomogeneous, EachProfileSettingReachesItsLayers)
{
    const Case cases[] = {
        // 1.5 inside 0.4, 1.3333 beyond 0.7, a straight line between: at 0.4375, 0.5625, 0.6875.
        {"the linear profile, 8 layers", [](Settings& s) { s.inhomogeneous.layers = "8"; }, [](RunRequest&) {}, 10,
         {1.5, 1.5, 1.5, 1.4791625, 1.4097041666666667, 1.3402458333333333, 1.3333, 1.3333}},
        {"Luneburg's, 2 layers: sqrt(2 J - K r^2) at 1/4 and 3/4",
         [](Settings& s) {
             s.inhomogeneous.layers = "2";
             s.inhomogeneous.profile = settings::Profile::Luneburg;
             s.inhomogeneous.lb = "1.2";
             s.inhomogeneous.lc = "0.5";
         },
         [](RunRequest&) {}, 10, {std::sqrt(2.4 - 0.5 / 16), std::sqrt(2.4 - 0.5 * 9 / 16)}},
        {"the cubic, 4 layers, the old code",
         [](Settings& s) {
             s.inhomogeneous.layers = "4";
             s.inhomogeneous.profile = settings::Profile::Polynomial;
             s.inhomogeneous.code = settings::InhomogeneousCode::Old;
         },
         [](RunRequest&) {}, 10,
         // 1.5 - r + 3 r^2 - 2 r^3 at 1/8, 3/8, 5/8, 7/8
         {1.5 - 0.125 + 3.0 / 64 - 2.0 / 512, 1.5 - 0.375 + 27.0 / 64 - 54.0 / 512,
          1.5 - 0.625 + 75.0 / 64 - 250.0 / 512, 1.5 - 0.875 + 147.0 / 64 - 686.0 / 512},
         layered::InhomCode::Old},
        {"a diameter of 3 um: the layers' radii up to 1.5 um",
         [](Settings& s) {
             s.inhomogeneous.layers = "2";
             s.inhomogeneous.profile = settings::Profile::Sinusoidal;
             s.inhomogeneous.k2 = "0.25";
             s.inhomogeneous.m2 = "90";
             s.window.sizeUnit = settings::SizeUnit::Diameter;
             s.window.radius = "3";
             s.window.lambda = "0.5";
         },
         [](RunRequest& r) {
             r.sphere.radius = 1.5;
             r.light.wavelengths = {0.5};
         },
         // 1.3333 + 0.25 sin(4 pi r + 90 degrees) = 1.3333 + 0.25 cos(4 pi r): cos(pi) = -1, cos(3 pi) = -1
         1.5, {1.3333 - 0.25, 1.3333 - 0.25}},
    };
    for (const Case& c : cases) {
        Settings s = inhomogeneousSettings();
        c.choose(s);
        const engine::RequestOf got = engine::requestOf(s, {});
        ASSERT_TRUE(got.request) << c.what << ": " << got.reason;
        // The rest of the request as any method's.
        Settings mie = s;
        mie.window.method = "Mie";
        engine::RunRequest want = *engine::requestOf(mie, {}).request;
        want.method = kinds::Method::Inhomogeneous;
        c.expect(want);
        want.layers = layersOf(c.radius, c.m);
        want.layers.code = c.code;
        want.sphere.index = {{c.m.back(), 0}};  // the outer layer's
        const RunRequest& r = *got.request;
        ASSERT_EQ(r.layers.radii.size(), c.m.size()) << c.what;
        for (std::size_t j = 0; j < c.m.size(); ++j) {
            EXPECT_DOUBLE_EQ(r.layers.radii[j], want.layers.radii[j]) << c.what << " layer " << j;
            EXPECT_NEAR(r.layers.index[j][0].n, c.m[j], 1e-14) << c.what << " layer " << j;
        }
        // Within the rounding of the profile's arithmetic, the whole request as written out here.
        RunRequest close = r;
        for (std::size_t j = 0; j < c.m.size(); ++j)
            if (std::abs(close.layers.index[j][0].n - c.m[j]) <= 1e-14)
                close.layers.index[j][0].n = c.m[j];
        if (std::abs(close.sphere.index[0].n - c.m.back()) <= 1e-14)
            close.sphere.index[0].n = c.m.back();
        EXPECT_EQ(close, want) << c.what << "\ngot:\n" << engine::describe(r) << "want:\n" << engine::describe(want);
    }
}

TEST(RequestOfInhomogeneous, ALayerCountOrProfileTheSeriesCannotTakeIsRefused)
{
    struct Refusal {
        const char* what;
        std::function<void(Settings&)> choose;
        const char* reason;
        const char* setting;
    };
    const Refusal cases[] = {
        {"100 layers", [](Settings& s) { s.inhomogeneous.layers = "100"; },
         "The number of layers must be a power of 2 from 2 to 8192", "inhomogeneous.layers"},
        {"16384 layers", [](Settings& s) { s.inhomogeneous.layers = "16384"; },
         "The number of layers must be a power of 2 from 2 to 8192", "inhomogeneous.layers"},
        {"no number", [](Settings& s) { s.inhomogeneous.layers = "many"; },
         "The number of layers must be a power of 2 from 2 to 8192", "inhomogeneous.layers"},
        {"the modified Luneburg profile with 1 + F - F r^2 below 0 in the inner layers",
         [](Settings& s) {
             s.inhomogeneous.profile = settings::Profile::ModifiedLuneburg;
             s.inhomogeneous.f = "-2";
             s.inhomogeneous.layers = "8";
         },
         "The modified Luneburg profile has no refractive index where 1 + F - F r^2 is 0 or less", "inhomogeneous.f"},
    };
    for (const Refusal& c : cases) {
        Settings s = inhomogeneousSettings();
        c.choose(s);
        const engine::RequestOf got = engine::requestOf(s, {});
        EXPECT_FALSE(got.request) << c.what;
        EXPECT_EQ(got.reason, c.reason) << c.what;
        EXPECT_EQ(got.setting, c.setting) << c.what;
        EXPECT_EQ(got.title, "Input error") << c.what;
    }
}

} // namespace inhomogeneous_request

namespace inhomogeneous_request {

// Transition points that decrease outwards and indices not above 0 (an empty box reads 0) are
// refused with the box at fault; points that meet (a sharp step) and the boxes of another
// profile than the one chosen are not.
TEST(RequestOfInhomogeneous, TransitionPointsOutOfOrderAndMissingIndicesAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(settings::InhomogeneousValues&)> set;
        const char* reason;  // empty: a request
        const char* setting;
    };
    const std::string inside = "The transition points of the profile must not decrease outwards: ";
    const std::string noIndex = "Every layer of the sphere must have a refractive index greater than 0";
    const Case cases[] = {
        {"linear, r2 inside r1", [](auto& v) { v.r2 = "0.3"; }, "0.3 lies inside 0.4", "inhomogeneous.r2"},
        {"cosine, r2 inside r1",
         [](auto& v) {
             v.profile = settings::Profile::Cosine;
             v.r1 = "0.9";
         },
         "0.7 lies inside 0.9", "inhomogeneous.r2"},
        {"linear, n2 empty", [](auto& v) { v.n2 = ""; }, "index", "inhomogeneous.n2"},
        {"linear, n1 negative", [](auto& v) { v.n1 = "-1.5"; }, "index", "inhomogeneous.n1"},
        {"3-layer, r3 inside r2",
         [](auto& v) {
             v.profile = settings::Profile::ThreeLayer;
             v.r3[2] = "0.3";
         },
         "0.3 lies inside 0.4166", "inhomogeneous.r3[2]"},
        {"3-layer, n4 0",
         [](auto& v) {
             v.profile = settings::Profile::ThreeLayer;
             v.n3[3] = "0";
         },
         "index", "inhomogeneous.n3[3]"},
        {"linear, a sharp step", [](auto& v) { v.r2 = "0.4"; }, "", ""},
        {"3-layer, the linear profile's boxes out of order",
         [](auto& v) {
             v.profile = settings::Profile::ThreeLayer;
             v.r2 = "0.1";
             v.n1 = "";
         },
         "", ""},
    };
    for (const Case& c : cases) {
        Settings s = inhomogeneousSettings();
        s.inhomogeneous.layers = "8";
        c.set(s.inhomogeneous);
        const engine::RequestOf got = engine::requestOf(s, {});
        if (std::string(c.reason).empty()) {
            EXPECT_TRUE(got.request) << c.what << ": " << got.reason;
            continue;
        }
        EXPECT_FALSE(got.request) << c.what;
        EXPECT_EQ(got.reason, std::string(c.reason) == "index" ? noIndex : inside + c.reason) << c.what;
        EXPECT_EQ(got.setting, c.setting) << c.what;
        EXPECT_EQ(got.title, "Input error") << c.what;
    }
}

} // namespace inhomogeneous_request
