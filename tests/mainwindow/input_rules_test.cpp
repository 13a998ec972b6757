#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mainwindow/input_rules.h"

using namespace input_rules;
using kinds::GraphFamily;
using kinds::Method;

namespace {

// One case of a rule: the window's inputs as a test sets them, and what the rule must give
// (an empty prompt: nothing).
struct Case {
    std::string name;
    std::function<void(settings::WindowValues&, Inputs&)> set;
    std::string prompt;
    std::vector<Field> marks = {};
    std::string title = "Input error";
};

void check(Verdict (*rule)(const Inputs&), const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        settings::WindowValues w;
        Inputs in{w};
        in.xMin = 0;
        in.xMax = 180;
        c.set(w, in);
        const Verdict v = rule(in);
        if (c.prompt.empty()) {
            EXPECT_FALSE(v.has_value()) << c.name << ": " << (v ? v->prompt : "");
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.name;
        EXPECT_EQ(v->prompt, c.prompt) << c.name;
        EXPECT_EQ(v->marks, c.marks) << c.name;
        EXPECT_EQ(v->title, c.title) << c.name;
    }
}

void graph(Inputs& in, GraphFamily t, std::int16_t sub = 1)
{
    in.type = t;
    in.subtype = sub;
}

} // namespace

TEST(InputRules, SizeAndWavelengthScans)
{
    check(sizeGraphs,
          {
              {"an angle graph is not judged", [](auto& w, auto&) { w.xmin = "5", w.xmax = "1"; }, ""},
              {"radius range reversed",
               [](auto& w, auto& in) { graph(in, GraphFamily::Radius, 1), w.xmin = "5", w.xmax = "5"; },
               "Minimum value of radius must be less than maximum value", {Field::Xmin, Field::Xmax}},
              {"size parameter from 0",
               [](auto& w, auto& in) { graph(in, GraphFamily::Radius, 2), w.xmin = "0", w.xmax = "5"; },
               "Size parameter x must be > 0", {Field::Xmin}},
              {"diameter from below 0",
               [](auto& w, auto& in) { graph(in, GraphFamily::Radius, 3), w.xmin = "-1", w.xmax = "5"; },
               "Diameter must be > 0", {Field::Xmin}},
              // 0.45 of the span 1 .. 11 is 4.5: that step is accepted, 4.51 is not.
              {"step 0.45 of the span",
               [](auto& w, auto& in) { graph(in, GraphFamily::Radius, 1), w.xmin = "1", w.xmax = "11", w.step = "4.5"; },
               ""},
              {"step beyond 0.45 of the span",
               [](auto& w, auto& in) { graph(in, GraphFamily::Radius, 1), w.xmin = "1", w.xmax = "11", w.step = "4.51"; },
               "Select a smaller step size", {Field::Step}},
              // 18000 points are the most a graph against size takes outside the expert mode.
              {"18000 points",
               [](auto& w, auto& in) { graph(in, GraphFamily::Radius, 1), w.xmin = "1", w.xmax = "19", w.step = "0.001"; },
               ""},
              {"18001 points",
               [](auto& w, auto& in) {
                   graph(in, GraphFamily::Radius, 1), w.xmin = "1", w.xmax = "19.001", w.step = "0.001";
               },
               "Select a larger step size", {Field::Step}},
              {"18001 points, expert",
               [](auto& w, auto& in) {
                   graph(in, GraphFamily::Radius, 1), w.xmin = "1", w.xmax = "19.001", w.step = "0.001", w.expert = true;
               },
               ""},
              {"logarithmic steps below 1",
               [](auto& w, auto& in) {
                   graph(in, GraphFamily::Radius, 1), w.xmin = "1", w.xmax = "10", w.step = "0.5", w.logSteps = true;
               },
               "Number of steps must be >=1", {Field::Step}},
          });
    check(wavelengthGraphs,
          {
              {"reversed", [](auto& w, auto& in) { graph(in, GraphFamily::Wavelength, 1), w.xmin = "700", w.xmax = "400"; },
               "Minimum value of wavelength must be less than maximum value", {Field::Xmin, Field::Xmax}},
              {"no point limit",
               [](auto& w, auto& in) {
                   graph(in, GraphFamily::Wavelength, 1), w.xmin = "400", w.xmax = "700", w.step = "0.001";
               },
               ""},
              {"another variant", [](auto& w, auto& in) { graph(in, GraphFamily::Wavelength, 2), w.xmin = "7"; }, ""},
          });
}

TEST(InputRules, AngleWindows)
{
    auto angles = [](double lo, double hi, const char* step) {
        return [=](settings::WindowValues& w, Inputs& in) {
            graph(in, GraphFamily::Angle);
            w.step = step;
            in.xMin = lo;
            in.xMax = hi;
        };
    };
    check(angleRange,
          {
              {"0 .. 180 by 0.1", angles(0, 180, "0.1"), ""},
              {"step 0", angles(0, 180, "0"), "Step size must be greater than zero", {Field::Step}},
              {"step 0.7", angles(0, 180, "0.7"), "Must be a sub-multiple of 90 degrees", {Field::Step}},
              {"below 0", angles(-1, 180, "1"), "Minimum angle < 0 degrees", {Field::Xmin}},
              {"beyond 180", angles(0, 181, "1"), "Maximum angle > 180 degrees", {Field::Xmax}},
              {"first beyond 180", angles(181, 182, "1"), "Minimum angle > 180 degrees", {Field::Xmin}},
              {"equal ends", angles(30, 30, "1"), "Minimum angle = Maximum angle", {Field::Xmin, Field::Xmax}},
              {"reversed", angles(40, 30, "1"), "Minimum angle > Maximum angle", {Field::Xmin, Field::Xmax}},
              // 180 / 0.0001 + 1 = 1,800,001 angles: the most the arrays hold.
              {"the most angles", angles(0, 180, "0.0001"), ""},
              {"a Gaussian beam beyond 180",
               [](auto& w, auto& in) {
                   graph(in, GraphFamily::Angle), w.illumination = kinds::Illumination::Gaussian, in.xMin = -180,
                                                  in.xMax = 180, w.step = "1";
               },
               ""},
          });
    // The power graphs judge the window of the second-parameter boxes and take one angle.
    check(powerAngleWindow,
          {
              {"one angle",
               [](auto& w, auto& in) { graph(in, GraphFamily::ScatteredPower), w.f9min = "10", w.f9max = "10",
                                       w.f9step = "1"; },
               ""},
              {"step 0",
               [](auto& w, auto& in) { graph(in, GraphFamily::ScatteredPower), w.f9min = "0", w.f9max = "10",
                                       w.f9step = "0"; },
               "Step size must be greater than zero", {Field::F9step}},
              {"beyond 180",
               [](auto& w, auto& in) { graph(in, GraphFamily::ScatteredPower), w.f9min = "0", w.f9max = "190",
                                       w.f9step = "1"; },
               "Maximum angle > 180 degrees", {Field::F9max}},
          });
}

TEST(InputRules, TooManyAnglesNamesTheCountAndTheSmallestStep)
{
    settings::WindowValues w;
    w.step = "0.00005";
    Inputs in{w, GraphFamily::Angle};
    in.xMin = 0;
    in.xMax = 180;
    const Verdict v = angleRange(in);
    ASSERT_TRUE(v);
    // 180 / 0.00005 + 1 = 3,600,001 angles; 0.0001 degrees gives 1,800,001, the most allowed.
    EXPECT_EQ(v->prompt, "A step of 0.00005 degrees gives 3,600,001 angles, more than the result arrays can hold in "
                         "memory (1,800,001 at most).\rThe smallest step for this range is 0.0001 degrees.");
    EXPECT_EQ(v->marks, std::vector<Field>{Field::Step});
}

TEST(InputRules, SecondParameterOfMaps)
{
    auto map = [](GraphFamily t, std::int16_t sub, const char* lo, const char* hi, const char* steps, const char* fixed) {
        return [=](settings::WindowValues& w, Inputs& in) {
            graph(in, t, sub);
            w.f9min = lo, w.f9max = hi, w.f9step = steps, w.f9fixed = fixed;
            w.xmin = "1", w.xmax = "10", w.step = "10", w.angle = "1";
        };
    };
    check(secondParameterRange,
          {
              {"not a map", map(GraphFamily::Angle, 1, "5", "1", "0", "-1"), ""},
              {"good", map(GraphFamily::MapRealImaginary, 1, "1", "2", "10", "1"), ""},
              {"reversed", map(GraphFamily::MapRealImaginary, 1, "2", "2", "10", "1"),
               "Minimum value must be less than maximum value", {Field::F9min, Field::F9max}},
              {"below 0", map(GraphFamily::MapRealImaginary, 1, "-1", "2", "10", "1"), "Value must be positive or zero",
               {Field::F9min}},
              {"impulse from below 0", map(GraphFamily::ImpulseResponse, 1, "-100", "200", "10", "1"), ""},
              {"impulse up to 0", map(GraphFamily::ImpulseResponse, 1, "-100", "0", "10", "1"), "Value must be positive",
               {Field::F9max}},
              {"fixed below 0", map(GraphFamily::MapRealImaginary, 1, "1", "2", "10", "-1"),
               "Value must be positive or zero", {Field::F9fixed}},
              {"angle map without a step", map(GraphFamily::MapAngleRadius, 1, "1", "2", "0", "1"),
               "Number of steps must be 1 or more", {Field::F9step}},
              {"angle map over imaginary parts from 0", map(GraphFamily::MapAngleImaginary, 1, "0", "0.1", "10", "1"),
               ""},
              {"angle map over radii from 0", map(GraphFamily::MapAngleRadius, 1, "0", "10", "10", "1"),
               "Value must be positive", {Field::F9min}},
          });
    check(secondParameterSteps,
          {
              {"good", map(GraphFamily::MapRealImaginary, 1, "1", "2", "10", "1"), ""},
              // More than one step: 1 is refused, 1.5 passes.
              {"one step", map(GraphFamily::MapRealImaginary, 1, "1", "2", "1", "1"),
               "Number of steps must be greater than 1", {Field::F9step}},
              {"one and a half steps", map(GraphFamily::MapRealImaginary, 1, "1", "2", "1.5", "1"), ""},
              {"impulse: its step box unread", map(GraphFamily::ImpulseResponse, 1, "-100", "200", "0", "1"), ""},
              {"map at fixed real part of 0", map(GraphFamily::MapRealImaginary, 1, "1", "2", "10", "0"),
               "Value must be positive", {Field::F9fixed}},
              {"angle maps are judged whole before", map(GraphFamily::MapAngleRadius, 1, "1", "2", "0", "1"), ""},
          });
}

TEST(InputRules, MethodLimits)
{
    check(surfaceWaves,
          {
              {"good", [](auto& w, auto& in) { in.method = Method::SurfaceWave, w.qmin = "1", w.qmax = "25", w.rays = "1"; },
               ""},
              {"Jmin 0", [](auto& w, auto& in) { in.method = Method::SurfaceWave, w.qmin = "0"; }, "Jmin must be >=1",
               {Field::Qmin}},
              {"Jmin above Jmax", [](auto& w, auto& in) { in.method = Method::SurfaceWave, w.qmin = "5", w.qmax = "4"; },
               "Jmin > Jmax", {Field::Qmin, Field::Qmax}},
              {"Jmax 26", [](auto& w, auto& in) { in.method = Method::SurfaceWave, w.qmin = "1", w.qmax = "26"; },
               "Jmax must be <=25", {Field::Qmax}},
              {"p 0",
               [](auto& w, auto& in) { in.method = Method::SurfaceWave, w.qmin = "1", w.qmax = "2", w.rays = "0"; },
               "Surface wave calculations are valid only for p > 0", {Field::Rays}},
              // 1.33 in a medium of 1.33: a relative index of 1, no critical angle.
              {"relative index 1",
               [](auto& w, auto& in) {
                   in.method = Method::SurfaceWave, w.qmin = "1", w.qmax = "2", w.rays = "1", w.refractReal = "1.33",
                   w.refractMedium = "1.33";
               },
               "Refractive index must be greater than 1 for this calculation method", {Field::RefractReal}},
          });
    check(diffraction,
          {
              {"index 1", [](auto& w, auto& in) { in.method = Method::Diffraction, w.refractReal = "1"; },
               "Refractive index must be greater than 1 for this calculation method", {Field::RefractReal}},
              {"index 1.0001", [](auto& w, auto& in) { in.method = Method::Diffraction, w.refractReal = "1.0001"; }, ""},
          });
    // x = 2 pi r / lambda in vacuum: r = 1, lambda = 2 pi gives x = 1, so an imaginary part of
    // 100 is the last that passes.
    check(debyeSeries,
          {
              {"no p", [](auto& w, auto& in) { in.method = Method::Debye, w.rays = ""; }, "Specify a value for p",
               {Field::Rays}},
              {"kx = 100",
               [](auto& w, auto& in) {
                   in.method = Method::Debye, w.rays = "1", w.radius = "1", w.lambda = "6.283185307179586",
                   w.refractImag = "99.999";
               },
               ""},
              {"kx above 100",
               [](auto& w, auto& in) {
                   in.method = Method::Debye, w.rays = "1", w.radius = "1", w.lambda = "6.283185307179586",
                   w.refractImag = "100.01";
               },
               "Debye rays for p > 0 are suppressed by high absorption in the sphere due to the large imaginary value "
               "of the refractive index",
               {Field::RefractImag}, "Debye series"},
              {"p = 0 is not suppressed",
               [](auto& w, auto& in) {
                   in.method = Method::Debye, w.rays = "0", w.radius = "1", w.lambda = "1", w.refractImag = "1000";
               },
               ""},
          });
    check(unknownMethod, {{"none", [](auto&, auto& in) { in.method = Method::None; }, "Unknown calculation method",
                           {Field::Type}, "Error"},
                          {"Mie", [](auto&, auto&) {}, ""}});
    check(efficiencyGraphMethods,
          {{"Mie", [](auto&, auto& in) { graph(in, GraphFamily::EfficiencyRadius); }, ""},
           {"ray optics", [](auto&, auto& in) { graph(in, GraphFamily::EfficiencyRadius), in.method = Method::Airy; },
            "Selected graph type is available only for Mie and Debye calculations", {Field::Graph}, "Error"},
           {"ray optics, expert",
            [](auto& w, auto& in) { graph(in, GraphFamily::EfficiencyRadius), in.method = Method::Airy, w.expert = true; },
            ""}});
}

TEST(InputRules, GraphVariantsAndViewOptions)
{
    check(angleGraphVariants,
          {
              {"phase graph for Debye", [](auto&, auto& in) { graph(in, GraphFamily::Angle, 2), in.method = Method::Debye; },
               "This graph type is available only for Mie calculations", {Field::Graph}, "Error"},
              {"variant 6 of a distribution",
               [](auto& w, auto& in) { graph(in, GraphFamily::Angle, 6), w.sizes = settings::Sizes::Disperse; },
               "This graph type is available only for monodisperse calculations", {}, "Error"},
              {"variant 3 in colour", [](auto&, auto& in) { graph(in, GraphFamily::Angle, 3), in.count = 3; },
               "This graph type is available only for single wavelength calculations", {Field::Wave}, "Error"},
              {"variant 1 in colour", [](auto&, auto& in) { graph(in, GraphFamily::Angle, 1), in.count = 3; }, ""},
          });
    check(polarPlot,
          {
              {"0 .. 180", [](auto& w, auto&) { w.polarPlot = true; }, ""},
              {"0 .. 90", [](auto& w, auto& in) { w.polarPlot = true, in.xMax = 90; },
               "Polar plots are available only when scattering angles\rcover entire range from 0 to 180 degrees", {},
               "Option not available"},
              {"in colour", [](auto& w, auto& in) { w.polarPlot = true, in.count = 3; },
               "Polar plots are available only for\r single wavelength calculations", {}, "Option not available"},
              {"intensity and polarisation", [](auto& w, auto&) { w.polarPlot = true, w.intPol = true; },
               "Polar plots are not available for graphs of Intensity and Polarisation", {}, "Option not available"},
              {"amplitude and phase", [](auto& w, auto& in) { w.polarPlot = true, w.ampPhase = true, in.count = 3; }, ""},
              {"Gaussian beam over 360",
               [](auto& w, auto& in) {
                   w.polarPlot = true, w.illumination = kinds::Illumination::Gaussian, in.xMin = -180, in.xMax = 180;
               },
               ""},
              {"Gaussian beam over 180",
               [](auto& w, auto&) { w.polarPlot = true, w.illumination = kinds::Illumination::Gaussian; },
               "Polar plots for Gaussian beams are available\ronly when scattering angles cover entire\rrange of 360 "
               "degrees",
               {}, "Option not available"},
          });
    // Cubic interpolation needs one wavelength or more than seven.
    check(cubicInterpolation, {{"1", [](auto& w, auto& in) { w.interpolate = true, in.count = 1; }, ""},
                               {"2", [](auto& w, auto& in) { w.interpolate = true, in.count = 2; },
                                "Cubic interpolation is implemented only for 1 wavelength or for more than 7 wavelengths",
                                {}, "Error"},
                               {"7", [](auto& w, auto& in) { w.interpolate = true, in.count = 7; },
                                "Cubic interpolation is implemented only for 1 wavelength or for more than 7 wavelengths",
                                {}, "Error"},
                               {"8", [](auto& w, auto& in) { w.interpolate = true, in.count = 8; }, ""}});
}

TEST(InputRules, WavelengthCount)
{
    check(colourCount,
          {
              {"RGB", [](auto& w, auto& in) { w.wavelengths = "RGB", in.count = 3; }, ""},
              {"2000", [](auto& w, auto& in) { w.wavelengths = "2000", in.count = 2000; }, ""},
              {"2001", [](auto& w, auto& in) { w.wavelengths = "2001", in.count = 2001; }, "Maximum number of colors = 2000",
               {Field::Wave}},
              {"typed keys", [](auto& w, auto&) { w.wavelengths = "30expt"; },
               "\"30expt\" is not a number of wavelengths: choose one from the list, or type a whole number from 1 to "
               "2000",
               {Field::Wave}},
              {"typed keys, list hidden", [](auto& w, auto& in) { w.wavelengths = "30expt", in.waveListShown = false; },
               ""},
              {"0", [](auto& w, auto& in) { w.wavelengths = "0", in.count = 0; },
               "The number of wavelengths must be 1 or more", {Field::Wave}},
          });
}

TEST(InputRules, LeeDiagrams)
{
    auto lee = [](const char* r, const char* rmax, const char* steps) {
        return [=](settings::WindowValues& w, Inputs& in) {
            graph(in, GraphFamily::LeeDiagram);
            w.radius = r, w.rmax = rmax, w.rstep = steps;
            in.xMin = 130, in.xMax = 145;
            w.step = "0.1";
        };
    };
    check(leeSteps, {{"400 steps", lee("5", "20", "400"), ""},
                     {"401 steps", lee("5", "20", "401"), "Maximum number of steps = 400", {Field::Rstep}},
                     {"0.9 steps", lee("5", "20", "0.9"), "Number of steps must be 1 or more", {Field::Rstep}}});
    // 130 .. 230 degrees by 0.1 is 1000 rows, the most; 0.099 gives more.
    check(leeSteps, {{"1000 rows", [&](auto& w, auto& in) { lee("5", "20", "40")(w, in), in.xMax = 230; }, ""},
                     {"1010 rows", [&](auto& w, auto& in) { lee("5", "20", "40")(w, in), in.xMax = 231; },
                      "Increase the step size or reduce the maximum/minimum range", {Field::Step}},
                     {"angles reversed", [&](auto& w, auto& in) { lee("5", "20", "40")(w, in), in.xMax = 120; },
                      "Minimum angle > Maximum angle", {Field::Xmin, Field::Xmax}}});
    check(leeRadiusRange, {{"rising", lee("5", "20", "40"), ""},
                           {"equal", lee("20", "20", "40"), "Minimum value >= Maximum value", {Field::Rmax, Field::Radius}}});
    // 5 .. 20 um in 400 steps: the deviation lies between q - 1 = 0.347 % and 400 (q - 1) / 9.
    auto deviation = [&](const char* sd) {
        return [=](settings::WindowValues& w, Inputs& in) {
            lee("5", "20", "400")(w, in);
            w.sizes = settings::Sizes::Disperse;
            w.deviation = sd;
        };
    };
    check(leeDeviation, {{"5 %", deviation("5"), ""},
                         {"0.34 %", deviation("0.34"), "Increase the Standard Deviation to at least .4%", {Field::Deviation}},
                         {"15.5 %", deviation("15.5"), "Reduce the Standard Deviation", {Field::Deviation}}});
    check(leeDistribution,
          {{"normal", [](auto& w, auto& in) { graph(in, GraphFamily::LeeDiagram), w.sizes = settings::Sizes::Disperse; },
            "Log-normal distribution must be used for Lee diagrams", {Field::Distribution}},
           {"log-normal",
            [](auto& w, auto& in) {
                graph(in, GraphFamily::LeeDiagram), w.sizes = settings::Sizes::Disperse, w.distribution = "Log-normal";
            },
            ""}});
    // The marks of the step count go once the message is read.
    settings::WindowValues w;
    Inputs in{w, GraphFamily::LeeDiagram};
    w.rstep = "0";
    EXPECT_TRUE(leeRadiusSteps(in)->unmarkAfter);
    EXPECT_TRUE(leeDiagramRun(in));
    in.loadingFile = true;
    EXPECT_FALSE(leeDiagramRun(in));
}

TEST(InputRules, WarningsAndLateRefusalsLetTheChecksGoOn)
{
    settings::WindowValues w;
    Inputs in{w, GraphFamily::Radius, 1, Method::Rayleigh};
    // r = 0.0625 um at 0.8125 um: lambda / r = 13, the first ratio that needs no warning.
    w.radius = "0.0625";
    w.lambda = "0.8125";
    EXPECT_FALSE(rayleighWarning(in));
    w.radius = "0.0626";
    ASSERT_TRUE(rayleighWarning(in));
    EXPECT_EQ(rayleighWarning(in)->severity, Severity::Warn);
    EXPECT_EQ(rayleighWarning(in)->title, "Warning . . .");
    // A diameter of 0.1252 um is the same sphere.
    w.radius = "0.1252";
    w.sizeUnit = settings::SizeUnit::Diameter;
    EXPECT_TRUE(rayleighWarning(in));

    // More than 18000 points against a variable: refused when the checks are over.
    w.step = "0.001";
    in.xMin = 1;
    in.xMax = 20;
    ASSERT_TRUE(variableGraphs(in));
    EXPECT_EQ(variableGraphs(in)->severity, Severity::RefuseLater);
    in.xMax = 19;
    EXPECT_FALSE(variableGraphs(in));

    // The aperture sum: a range across 90 degrees warns, one beyond it is refused.
    Inputs aperture{w, GraphFamily::Angle, 1, Method::Aperture};
    aperture.xMin = 0, aperture.xMax = 120;
    ASSERT_TRUE(apertureAngles(aperture));
    EXPECT_EQ(apertureAngles(aperture)->severity, Severity::Warn);
    aperture.xMin = 91;
    EXPECT_EQ(apertureAngles(aperture)->severity, Severity::Refuse);
    EXPECT_EQ(apertureAngles(aperture)->prompt, "The aperture sum covers the scattering angles from 0 to 90 degrees");
}

TEST(InputRules, AmplitudeLimitsOfAngleGraphs)
{
    auto limits = [](const char* lo, const char* hi, double yLo, double yHi, settings::Scale scale) {
        return [=](settings::WindowValues& w, Inputs& in) {
            w.ymin = lo, w.ymax = hi, w.yScale = scale;
            in.yMin = yLo, in.yMax = yHi;
        };
    };
    using settings::Scale;
    check(logScaleMinimum, {{"0 on a log scale", limits("0", "Automatic", 0, 1, Scale::Log),
                             "Minimum amplitude <= 0 not valid for logarithmic scale", {Field::Ymin}},
                            {"0 on a linear scale", limits("0", "Automatic", 0, 1, Scale::Linear), ""},
                            {"automatic", limits("Automatic", "Automatic", 0, 1, Scale::Log), ""}});
    check(amplitudeLimits, {{"equal", limits("2", "2", 2, 2, Scale::Linear), "Minimum amplitude = Maximum amplitude",
                             {Field::Ymax, Field::Ymin}},
                            {"reversed", limits("3", "2", 3, 2, Scale::Linear), "Minimum amplitude > Maximum amplitude",
                             {Field::Ymax, Field::Ymin}},
                            {"maximum 0 on a log scale", limits("Automatic", "0", 0, 0, Scale::Log),
                             "Maximum amplitude <= 0 not valid for logarithmic scale", {Field::Ymax}},
                            {"good", limits("1", "2", 1, 2, Scale::Log), ""}});
}
