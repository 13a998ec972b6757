/*
 * Runs the window's input rules on made-up settings and compares what a rule returns with the
 * refusal or warning a table row expects. A row carries a setter, which changes a fresh settings
 * value and the Inputs built over it; check or checkAll then calls the rule and compares. check
 * looks at prompt, marks and title, while checkAll compares the whole Refusal and also gives the
 * rule the dialogs' values. Inputs reads the window's texts through the settings value it was
 * built over, so a change made to that value later still reaches the rule. Builder lambdas return
 * setters, and a row may run one and then override some of its values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/input_rules.h"
#include "settings/kinds_rows.h"

using namespace input_rules;
using kinds::GraphFamily;
using kinds::Method;

namespace {

// One case of a rule: the window's inputs as a test sets them, and what the rule must give
// (an empty prompt: nothing).
struct Case {
    // Used only in failure messages, so that a failing row of a long table can be found.
    std::string name;
    // Runs after check has put the angle range at 0 to 180, so a row that sets nothing is judged
    // over the full range and a row that needs another range overwrites it.
    std::function<void(settings::WindowValues&, Inputs&)> set;
    // Compared letter for letter, line breaks included, so a reworded message has to be changed
    // here too.
    std::string prompt;
    // The boxes to be marked, compared as a list: their order counts, and a refusal that marks a
    // box the row does not name fails.
    std::vector<Field> marks = {};
    // The title most of the box checks share; rows whose message has another title give it as the
    // last value.
    std::string title = "Input error";
};

// Calls one rule on row after row. A missing verdict ends the run of this table, because the
// assertion returns from this helper; the test that called it still goes on to its next table.
void check(Verdict (*rule)(const Inputs&), const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // A new settings value for each row, so nothing a setter changes can leak into the next
        // one.
        settings::WindowValues w;
        // Built before the setter runs. That works because the Inputs look at w instead of keeping
        // a copy of its texts.
        Inputs in{w};
        // The ends as numbers, apart from the texts w.xmin and w.xmax. Rules of angle ranges are
        // tested through these numbers, rules of size and wavelength scans through the texts, so a
        // setter has to change the form its rule reads.
        in.xMin = 0;
        in.xMax = 180;
        c.set(w, in);
        const Verdict v = rule(in);
        // A row without a prompt expects silence. The message prints the prompt that came instead,
        // and the continue keeps the lines below from reading an optional that holds nothing.
        if (c.prompt.empty()) {
            EXPECT_FALSE(v.has_value()) << c.name << ": " << (v ? v->prompt : "");
            continue;
        }
        // Has to be an assertion that stops, since the next lines dereference the verdict.
        ASSERT_TRUE(v.has_value()) << c.name;
        // Three separate expectations that do not stop, so one run shows whether the words, the
        // marks and the title differ.
        EXPECT_EQ(v->prompt, c.prompt) << c.name;
        EXPECT_EQ(v->marks, c.marks) << c.name;
        EXPECT_EQ(v->title, c.title) << c.name;
    }
}

// Sets graph family and variant together, since many rules turn on the pair. Returns nothing, and
// is used as the first part of the comma expressions in the setters, with the row's own values
// after it.
void graph(Inputs& in, GraphFamily t, std::int16_t sub = 1)
{
    in.type = t;
    in.subtype = sub;
}

} // namespace

// The scans against size and against wavelength look alike but have different limits: both refuse
// a reversed range, while the limit on the number of points is tested to hold for sizes and not
// for wavelengths.
TEST(InputRules, SizeAndWavelengthScans)
{
    // The variant picks the quantity the message names: 1 the radius, 2 the size parameter, 3 the
    // diameter. Equal ends count as reversed, as the row 5 to 5 shows. The first row has a
    // reversed range as well, yet passes because its graph is not one against size.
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
                   // One step more than the row above: (19.001 - 1) / 0.001 = 18001 against the
                   // 18000 that still pass.
                   graph(in, GraphFamily::Radius, 1), w.xmin = "1", w.xmax = "19.001", w.step = "0.001";
               },
               "Select a larger step size", {Field::Step}},
              {"18001 points, expert",
               [](auto& w, auto& in) {
                   // The same range and step as the refused row before; only the expert flag
                   // differs, so it alone must lift the limit.
                   graph(in, GraphFamily::Radius, 1), w.xmin = "1", w.xmax = "19.001", w.step = "0.001", w.expert = true;
               },
               ""},
              {"logarithmic steps below 1",
               [](auto& w, auto& in) {
                   // With logarithmic steps the step box holds a number of steps, not a width. The
                   // 0.5 would be a fair width over a span of 9, but as a count it is below 1.
                   graph(in, GraphFamily::Radius, 1), w.xmin = "1", w.xmax = "10", w.step = "0.5", w.logSteps = true;
               },
               "Number of steps must be >=1", {Field::Step}},
          });
    // Only variant 1 is judged here: the last row types a minimum of 7 with variant 2 and nothing
    // is said.
    check(wavelengthGraphs,
          {
              {"reversed", [](auto& w, auto& in) { graph(in, GraphFamily::Wavelength, 1), w.xmin = "700", w.xmax = "400"; },
               "Minimum value of wavelength must be less than maximum value", {Field::Xmin, Field::Xmax}},
              {"no point limit",
               [](auto& w, auto& in) {
                   // 300 / 0.001 = 300,000 steps, far beyond the 18000 of the size scans, and
                   // still accepted.
                   graph(in, GraphFamily::Wavelength, 1), w.xmin = "400", w.xmax = "700", w.step = "0.001";
               },
               ""},
              {"another variant", [](auto& w, auto& in) { graph(in, GraphFamily::Wavelength, 2), w.xmin = "7"; }, ""},
          });
}

// Two rules share the same messages for an angle window. One reads the main range, the other the
// second-parameter boxes, which shows in the marks: Step and Xmax for the first, F9step and F9max
// for the second.
TEST(InputRules, AngleWindows)
{
    // Takes the ends as numbers and the step as text, the forms in which the rule gets them.
    auto angles = [](double lo, double hi, const char* step) {
        // Captures by value, since the setter is called after this builder has returned and its
        // parameters are gone.
        return [=](settings::WindowValues& w, Inputs& in) {
            graph(in, GraphFamily::Angle);
            w.step = step;
            in.xMin = lo;
            in.xMax = hi;
        };
    };
    // The step must divide 90 degrees: 90 / 0.1 = 900 is whole, 90 / 0.7 = 128.57 is not. With 181
    // to 182 both ends lie beyond 180, and the verdict names the minimum alone. Equal ends and
    // reversed ends have words of their own, unlike in the size scans.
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
                   // For a plane wave a minimum below 0 is refused, as the row "below 0" shows;
                   // with a Gaussian beam the range from -180 to 180 is allowed.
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

// The prompt is built from the typed values, so it is checked whole: the step in plain decimals,
// the counts with their thousands commas, and the suggested step that would fit.
TEST(InputRules, TooManyAnglesNamesTheCountAndTheSmallestStep)
{
    settings::WindowValues w;
    // Half of the smallest step that passes over 0 to 180 degrees, so the count comes out at about
    // twice the limit.
    w.step = "0.00005";
    Inputs in{w, GraphFamily::Angle};
    in.xMin = 0;
    in.xMax = 180;
    const Verdict v = angleRange(in);
    // Stops the test when there is no verdict, since the lines below dereference it.
    ASSERT_TRUE(v);
    // 180 / 0.00005 + 1 = 3,600,001 angles; 0.0001 degrees gives 1,800,001, the most allowed.
    EXPECT_EQ(v->prompt, "A step of 0.00005 degrees gives 3,600,001 angles, more than the result arrays can hold in "
                         "memory (1,800,001 at most).\rThe smallest step for this range is 0.0001 degrees.");
    // Only the step is marked, although the range has its part in the count: the message proposes
    // a new step for this range.
    EXPECT_EQ(v->marks, std::vector<Field>{Field::Step});
}

// Two rules divide the second-parameter boxes between them. The first judges the ends and a
// negative fixed value, and for angle maps the step count too; the second judges the step count
// and a fixed value of 0 for the other maps.
TEST(InputRules, SecondParameterOfMaps)
{
    // Takes the four second-parameter boxes as texts: lower end, upper end, steps and the value
    // held fixed.
    auto map = [](GraphFamily t, std::int16_t sub, const char* lo, const char* hi, const char* steps, const char* fixed) {
        return [=](settings::WindowValues& w, Inputs& in) {
            graph(in, t, sub);
            w.f9min = lo, w.f9max = hi, w.f9step = steps, w.f9fixed = fixed;
            // Fills the x axis and the angle box with plain good values, so that a refusal can be
            // put down to the second-parameter boxes the row varies.
            w.xmin = "1", w.xmax = "10", w.step = "10", w.angle = "1";
        };
    };
    // The first row is wrong in each second-parameter box (5 to 1, 0 steps, fixed -1) and still
    // passes, because an angle graph does not use them. Whether a lower end of 0 is allowed
    // depends on the quantity: an imaginary part may start there, a radius may not.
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
    // The last row has 0 steps and passes here, because the rule above has already refused an
    // angle map of 0 steps. The impulse response passes with 0 steps too, as its step box is not
    // used. So the two rules only cover the maps when both are run.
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

// Limits that belong to a calculation method and not to a graph: a row names its method, and the
// same texts under another method would not be judged by that rule.
TEST(InputRules, MethodLimits)
{
    // The boxes qmin and qmax hold Jmin and Jmax here, and rays holds p. Both ends of the allowed
    // span are included: Jmin 1 and Jmax 25 pass, 0 and 26 are refused.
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
                   // The sphere's index alone is above 1; it is refused because the rule divides
                   // it by the medium's, 1.33 / 1.33 = 1. The mark still goes on the sphere's box.
                   in.method = Method::SurfaceWave, w.qmin = "1", w.qmax = "2", w.rays = "1", w.refractReal = "1.33",
                   w.refractMedium = "1.33";
               },
               "Refractive index must be greater than 1 for this calculation method", {Field::RefractReal}},
          });
    // The limit is strict: an index of exactly 1 is refused and 1.0001 already passes.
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
                   // With x = 1 the product of x and the imaginary part is 99.999, just inside the
                   // limit; staying a little below 100 keeps the row clear of rounding in the
                   // division by lambda.
                   in.method = Method::Debye, w.rays = "1", w.radius = "1", w.lambda = "6.283185307179586",
                   w.refractImag = "99.999";
               },
               ""},
              {"kx above 100",
               [](auto& w, auto& in) {
                   // The product is now 100.01. This message is about absorption in the series and
                   // not about a mistyped box, so it has a title of its own.
                   in.method = Method::Debye, w.rays = "1", w.radius = "1", w.lambda = "6.283185307179586",
                   w.refractImag = "100.01";
               },
               "Debye rays for p > 0 are suppressed by high absorption in the sphere due to the large imaginary value "
               "of the refractive index",
               {Field::RefractImag}, "Debye series"},
              {"p = 0 is not suppressed",
               [](auto& w, auto& in) {
                   // The product is 2 pi times 1000, about 6283 and far above 100. It passes since
                   // the limit concerns only p above 0.
                   in.method = Method::Debye, w.rays = "0", w.radius = "1", w.lambda = "1", w.refractImag = "1000";
               },
               ""},
          });
    // The Mie row sets nothing at all, so it also shows that Inputs as they are built carry a
    // method this rule knows.
    check(unknownMethod, {{"none", [](auto&, auto& in) { in.method = Method::None; }, "Unknown calculation method",
                           {Field::Type}, "Error"},
                          {"Mie", [](auto&, auto&) {}, ""}});
    // The Mie row again relies on the method Inputs start with. Airy stands for the methods that
    // give no efficiencies, and the expert flag lets it through with nothing else changed.
    check(efficiencyGraphMethods,
          {{"Mie", [](auto&, auto& in) { graph(in, GraphFamily::EfficiencyRadius); }, ""},
           {"ray optics", [](auto&, auto& in) { graph(in, GraphFamily::EfficiencyRadius), in.method = Method::Airy; },
            "Selected graph type is available only for Mie and Debye calculations", {Field::Graph}, "Error"},
           {"ray optics, expert",
            [](auto& w, auto& in) { graph(in, GraphFamily::EfficiencyRadius), in.method = Method::Airy, w.expert = true; },
            ""}});
}

// The phase function is the Mie series' alone, of one drop or a size distribution: every other
// method of the list gets New plot's words, the graph box marked.
TEST(InputRules, ThePhaseFunctionByEveryMethodButMie)
{
    // Built from the program's own table of methods instead of by hand, so a method added there is
    // tested without a new row here.
    std::vector<Case> cases;
    for (const kinds::MethodRow& row : kinds::methodRows()) {
        // Rows of the table without a name are left out: the test speaks of the methods a user can
        // pick from the list.
        if (row.name.empty())
            continue;
        for (const bool disperse : {false, true}) {
            // A copy of the value, so that the setter below does not depend on the loop's row when
            // it runs after the loop.
            const Method method = row.method;
            // The marks and the title are given for Mie as well, but are not compared there: its
            // empty prompt makes check expect no verdict and go on.
            cases.push_back({std::string(row.name) + (disperse ? ", a size distribution" : ", one drop"),
                             [method, disperse](auto& w, auto& in) {
                                 // Variant 2 of the angle graph is the phase function.
                                 graph(in, GraphFamily::Angle, 2), in.method = method;
                                 if (disperse)
                                     w.sizes = settings::Sizes::Disperse;
                             },
                             method == Method::Mie ? "" : "This graph type is available only for Mie calculations",
                             {Field::Graph},
                             "Error"});
        }
    }
    // Keeps the test from passing on an empty or shortened table, since check is content with no
    // rows. A method added to the list changes the number: eighteen names would give 36.
    ASSERT_EQ(cases.size(), 34u);  // the seventeen methods of the list, each twice
    check(angleGraphVariants, cases);
}

// Options that suit only some calculations: variants of the angle graph, the polar plot and cubic
// interpolation. Several of these refusals mark no box, which the empty marks in the rows require.
TEST(InputRules, GraphVariantsAndViewOptions)
{
    // Two different limits: variant 6 needs one drop size, and variants 2, 3, 4 and 7 need one
    // wavelength. The last two rows guard against refusing too much: variant 7 passes with a count
    // of 1, and variant 1 passes in colour.
    check(angleGraphVariants,
          {
              {"phase graph for Debye", [](auto&, auto& in) { graph(in, GraphFamily::Angle, 2), in.method = Method::Debye; },
               "This graph type is available only for Mie calculations", {Field::Graph}, "Error"},
              {"variant 6 of a distribution",
               [](auto& w, auto& in) { graph(in, GraphFamily::Angle, 6), w.sizes = settings::Sizes::Disperse; },
               "This graph type is available only for monodisperse calculations", {}, "Error"},
              {"variant 3 in colour", [](auto&, auto& in) { graph(in, GraphFamily::Angle, 3), in.count = 3; },
               "This graph type is available only for single wavelength calculations", {Field::Wave}, "Error"},
              // The differential cross-section and the cumulative distribution are formed from one
              // wavelength's amplitudes as the phase function is: in colour the loop would draw the
              // white light's intensities under their names.
              {"variant 4 in colour", [](auto&, auto& in) { graph(in, GraphFamily::Angle, 4), in.count = 3; },
               "This graph type is available only for single wavelength calculations", {Field::Wave}, "Error"},
              {"variant 7 in colour", [](auto&, auto& in) { graph(in, GraphFamily::Angle, 7), in.count = 12; },
               "This graph type is available only for single wavelength calculations", {Field::Wave}, "Error"},
              {"variant 2 in colour", [](auto&, auto& in) { graph(in, GraphFamily::Angle, 2), in.count = 3; },
               "This graph type is available only for single wavelength calculations", {Field::Wave}, "Error"},
              {"variant 7 of one wavelength", [](auto&, auto& in) { graph(in, GraphFamily::Angle, 7), in.count = 1; }, ""},
              {"variant 1 in colour", [](auto&, auto& in) { graph(in, GraphFamily::Angle, 1), in.count = 3; }, ""},
          });
    // Rows without a range of their own use the 0 to 180 degrees that check sets. That is the full
    // range for a plane wave but only half of it for a Gaussian beam, which is why the last row is
    // refused. The view of amplitude and phase is let through even in colour.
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
                   // From -180 to 180 is the 360 degrees the message for Gaussian beams asks for.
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

// The rule looks at the typed text as well as at the count read from it, so the rows set both
// where they matter.
TEST(InputRules, WavelengthCount)
{
    // The text "30expt" is refused for its letters, whatever count the Inputs hold; with the list
    // hidden the same text passes. "RGB" is the word that is accepted without being a number and
    // stands for three wavelengths. The limit of 2000 is included.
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

// A Lee diagram steps through radii on one side and angles on the other, and both sides have an
// upper limit: 400 radius steps and 1000 rows of angles.
TEST(InputRules, LeeDiagrams)
{
    // Takes the smallest radius, the largest and the number of steps between them, as texts.
    auto lee = [](const char* r, const char* rmax, const char* steps) {
        return [=](settings::WindowValues& w, Inputs& in) {
            graph(in, GraphFamily::LeeDiagram);
            w.radius = r, w.rmax = rmax, w.rstep = steps;
            // 130 to 145 degrees by 0.1 are 150 rows, well inside the limit of 1000, so the rows
            // that vary the radius steps are not refused for their angles.
            in.xMin = 130, in.xMax = 145;
            w.step = "0.1";
        };
    };
    // The limits are tight on both sides: 400 passes and 401 does not, and a count below 1, such
    // as 0.9, gets a message of its own.
    check(leeSteps, {{"400 steps", lee("5", "20", "400"), ""},
                     {"401 steps", lee("5", "20", "401"), "Maximum number of steps = 400", {Field::Rstep}},
                     {"0.9 steps", lee("5", "20", "0.9"), "Number of steps must be 1 or more", {Field::Rstep}}});
    // 130 .. 230 degrees by 0.1 is 1000 rows, the most; 0.099 gives more.
    check(leeSteps, {{"1000 rows", [&](auto& w, auto& in) { lee("5", "20", "40")(w, in), in.xMax = 230; }, ""},
                     {"1010 rows", [&](auto& w, auto& in) { lee("5", "20", "40")(w, in), in.xMax = 231; },
                      "Increase the step size or reduce the maximum/minimum range", {Field::Step}},
                     {"angles reversed", [&](auto& w, auto& in) { lee("5", "20", "40")(w, in), in.xMax = 120; },
                      "Minimum angle > Maximum angle", {Field::Xmin, Field::Xmax}}});
    // Equal radii are refused too. The mark on the largest radius comes before the one on the
    // smallest, and the order is compared.
    check(leeRadiusRange, {{"rising", lee("5", "20", "40"), ""},
                           {"equal", lee("20", "20", "40"), "Minimum value >= Maximum value", {Field::Rmax, Field::Radius}}});
    // 5 .. 20 um in 400 steps: the deviation lies between q - 1 = 0.347 % and 400 (q - 1) / 9.
    auto deviation = [&](const char* sd) {
        // Builds on the finest allowed radius grid and turns on the size distribution, without
        // which there is no deviation to judge.
        return [=](settings::WindowValues& w, Inputs& in) {
            lee("5", "20", "400")(w, in);
            w.sizes = settings::Sizes::Disperse;
            w.deviation = sd;
        };
    };
    // Traced with q = (20 / 5)^(1/400) = 1.00347: the lower limit is 0.347 %, so 0.34 is refused
    // and the prompt names it rounded up to .4; the upper limit is 400 x 0.347 / 9 = 15.4 %, so
    // 15.5 is refused.
    check(leeDeviation, {{"5 %", deviation("5"), ""},
                         {"0.34 %", deviation("0.34"), "Increase the Standard Deviation to at least .4%", {Field::Deviation}},
                         {"15.5 %", deviation("15.5"), "Reduce the Standard Deviation", {Field::Deviation}}});
    // The first row leaves the distribution as a new settings value has it, which shows that the
    // start value is not the one Lee diagrams need.
    check(leeDistribution,
          {{"normal", [](auto& w, auto& in) { graph(in, GraphFamily::LeeDiagram), w.sizes = settings::Sizes::Disperse; },
            "Log-normal distribution must be used for Lee diagrams", {Field::Distribution}},
           {"log-normal",
            [](auto& w, auto& in) {
                // The name has to be written as the program writes it, since the choice is held as
                // text.
                graph(in, GraphFamily::LeeDiagram), w.sizes = settings::Sizes::Disperse, w.distribution = "Log-normal";
            },
            ""}});
    // The marks of the step count go once the message is read.
    settings::WindowValues w;
    // Built before the step box is changed on the next line; the rule still sees the new text, as
    // the Inputs look at w.
    Inputs in{w, GraphFamily::LeeDiagram};
    w.rstep = "0";
    EXPECT_TRUE(leeRadiusSteps(in)->unmarkAfter);
    // Only loadingFile changes between this expectation and the last one, so that flag alone must
    // turn the answer round while a settings file is being loaded.
    EXPECT_TRUE(leeDiagramRun(in));
    in.loadingFile = true;
    EXPECT_FALSE(leeDiagramRun(in));
}

// A verdict is not always a plain refusal. This test looks at the severity, which tells the caller
// whether to warn, to refuse at once or to refuse after the other checks.
TEST(InputRules, WarningsAndLateRefusalsLetTheChecksGoOn)
{
    settings::WindowValues w;
    // One settings value serves the whole test, and its boxes are changed step by step; the order
    // of the lines matters, since later parts keep what earlier ones set.
    Inputs in{w, GraphFamily::Radius, 1, Method::Rayleigh};
    // r = 0.0625 um at 0.8125 um: lambda / r = 13, the first ratio that needs no warning.
    w.radius = "0.0625";
    // Both numbers are exact in binary, 13/16 and 1/16, so the ratio is exactly 13 and the row
    // sits on the limit without a rounding error.
    w.lambda = "0.8125";
    EXPECT_FALSE(rayleighWarning(in));
    w.radius = "0.0626";
    // 0.8125 / 0.0626 = 12.98, just below 13. It has to stop when nothing comes back, since the
    // next lines dereference the verdict.
    ASSERT_TRUE(rayleighWarning(in));
    EXPECT_EQ(rayleighWarning(in)->severity, Severity::Warn);
    EXPECT_EQ(rayleighWarning(in)->title, "Warning . . .");
    // A diameter of 0.1252 um is the same sphere.
    w.radius = "0.1252";
    w.sizeUnit = settings::SizeUnit::Diameter;
    EXPECT_TRUE(rayleighWarning(in));

    // More than 18000 points against a variable: refused when the checks are over.
    w.step = "0.001";
    // (20 - 1) / 0.001 = 19000 points, above the limit of 18000. This rule gets the ends as
    // numbers, unlike the size scans above, which are tested through the texts.
    in.xMin = 1;
    in.xMax = 20;
    ASSERT_TRUE(variableGraphs(in));
    EXPECT_EQ(variableGraphs(in)->severity, Severity::RefuseLater);
    // (19 - 1) / 0.001 = 18000 points, the most that pass.
    in.xMax = 19;
    EXPECT_FALSE(variableGraphs(in));

    // The aperture sum: a range across 90 degrees warns, one beyond it is refused.
    Inputs aperture{w, GraphFamily::Angle, 1, Method::Aperture};
    // Part of the range 0 to 120 can be computed, so the run may go on with a warning.
    aperture.xMin = 0, aperture.xMax = 120;
    ASSERT_TRUE(apertureAngles(aperture));
    EXPECT_EQ(apertureAngles(aperture)->severity, Severity::Warn);
    // With 91 to 120 no angle is left that the sum covers, and the same rule now refuses.
    aperture.xMin = 91;
    EXPECT_EQ(apertureAngles(aperture)->severity, Severity::Refuse);
    EXPECT_EQ(apertureAngles(aperture)->prompt, "The aperture sum covers the scattering angles from 0 to 90 degrees");
}

// Limits of the amplitude axis, where a box may hold a number or the word "Automatic".
TEST(InputRules, AmplitudeLimitsOfAngleGraphs)
{
    // Takes each limit twice, as the text of its box and as the number read from it, because the
    // rule needs both: the number to compare and the text to know whether the limit was typed at
    // all.
    auto limits = [](const char* lo, const char* hi, double yLo, double yHi, settings::Scale scale) {
        return [=](settings::WindowValues& w, Inputs& in) {
            w.ymin = lo, w.ymax = hi, w.yScale = scale;
            in.yMin = yLo, in.yMax = yHi;
        };
    };
    using settings::Scale;
    // The last row has the number 0 on a logarithmic scale and passes, because its box says
    // "Automatic"; the first row has the same number typed and is refused.
    check(logScaleMinimum, {{"0 on a log scale", limits("0", "Automatic", 0, 1, Scale::Log),
                             "Minimum amplitude <= 0 not valid for logarithmic scale", {Field::Ymin}},
                            {"0 on a linear scale", limits("0", "Automatic", 0, 1, Scale::Linear), ""},
                            {"automatic", limits("Automatic", "Automatic", 0, 1, Scale::Log), ""}});
    // The mark on the maximum comes before the one on the minimum when both boxes are at fault. In
    // the third row the minimum is automatic, so only the maximum is marked.
    check(amplitudeLimits, {{"equal", limits("2", "2", 2, 2, Scale::Linear), "Minimum amplitude = Maximum amplitude",
                             {Field::Ymax, Field::Ymin}},
                            {"reversed", limits("3", "2", 3, 2, Scale::Linear), "Minimum amplitude > Maximum amplitude",
                             {Field::Ymax, Field::Ymin}},
                            {"maximum 0 on a log scale", limits("Automatic", "0", 0, 0, Scale::Log),
                             "Maximum amplitude <= 0 not valid for logarithmic scale", {Field::Ymax}},
                            {"good", limits("1", "2", 1, 2, Scale::Log), ""}});
}

namespace {

// One case of a rule that reads the dialogs' values or the window's state beside the settings:
// the whole settings value as a test sets it, and the whole verdict the rule must give (an
// empty prompt: nothing).
struct Expect {
    // As in Case, an empty prompt means that the rule must stay silent, and the other members are
    // then not looked at.
    std::string prompt;
    std::vector<Field> marks = {};
    std::string title = "Input error";
    // The dialog that is to open with the message, for values that cannot be corrected in the main
    // window.
    Opens opens = Opens::Nothing;
    // True where the boxes may be marked only once the message is read, as with a dialog that
    // opens after it.
    bool marksAfterMessage = false;
    // A plain refusal unless the row says otherwise, so a warning has to be asked for by name.
    Severity severity = Severity::Refuse;
    bool unmarkAfter = false;
    // What the box takes, kept apart from the prompt; a rule that fills it where a row leaves it
    // empty fails the comparison.
    std::string accepts = {};
};
// Like Case, but the setter gets the whole settings, since the rules tested from here on also read
// the band, beam, ray order and other dialogs.
struct FullCase {
    std::string name;
    std::function<void(settings::Settings&, Inputs&)> set;
    Expect expect;
};

// The stricter sister of check: the verdict is compared as one value, so a member a row does not
// mention must have its start value in the rule's answer.
void checkAll(Verdict (*rule)(const Inputs&), const std::vector<FullCase>& cases)
{
    for (const FullCase& c : cases) {
        settings::Settings s;
        Inputs in{s.window};
        // Rules that read a dialog's values reach them through this pointer. It points at the
        // settings of this row, which live as long as the Inputs that use them.
        in.dialogs = &s;
        in.xMin = 0;
        in.xMax = 180;
        c.set(s, in);
        const Verdict v = rule(in);
        const Expect& e = c.expect;
        if (e.prompt.empty()) {
            EXPECT_FALSE(v.has_value()) << c.name << ": " << (v ? v->prompt : "");
            continue;
        }
        // A missing verdict ends this table, since the comparison below dereferences it.
        ASSERT_TRUE(v.has_value()) << c.name;
        // Filled by position in the order of Refusal, which is not the order of Expect: here the
        // title comes before the marks. A member added to either type has to be put in its place
        // here.
        const Refusal expected{e.prompt,   e.title, e.marks, e.unmarkAfter, e.severity, e.opens, e.marksAfterMessage,
                               e.accepts};
        EXPECT_EQ(*v, expected) << c.name << ": " << v->prompt;
    }
}

// The micro sign as its two UTF-8 bytes, written as escapes so that the expected prompts have the
// same bytes whatever encoding the source file is read in.
const std::string kMu = "\xC2\xB5";
const std::string kWaterTitle = "Refractive index of water";

// Many wavelengths over the band lo..hi nm of the band dialog, the sun's spectrum out of the way.
void bandOver(settings::Settings& s, Inputs& in, const char* lo, const char* hi)
{
    // A sun spectrum with a band of its own would be judged before the index sources and could
    // refuse the band first.
    s.window.spectrum = settings::Spectrum::Flat;
    // Text and count are set together, because some rules read the one and some the other.
    s.window.wavelengths = "10";
    in.count = 10;
    // The band dialog holds nanometres, as text, while the ranges of data files are given in
    // micrometres.
    s.band.min = lo;
    s.band.max = hi;
}

// A sphere read from a data file of the material "Glass" over lo..hi um.
void sphereFile(settings::Settings& s, Inputs& in, float lo, float hi)
{
    // The band, the name and the choice of the source go together: without the choice of a file
    // the range is not what the sphere's index is judged by.
    s.window.sphereIndex = settings::SphereIndex::File;
    in.sphereFileMin = lo, in.sphereFileMax = hi;
    in.sphereMaterial = "Glass";
}

// The caller spells both bands in nanometres and in micrometres. Nothing is converted here, so the
// rows check the rule's own conversion and the way it writes numbers.
std::string glassPrompt(const std::string& table, const std::string& tableUm, const std::string& need,
                        const std::string& needUm)
{
    return "Values for refractive index of Glass are valid only for the band " + table + " nm (" + tableUm + " " + kMu +
           "m); the calculation needs " + need + " nm (" + needUm + " " + kMu + "m).";
}

} // namespace

// Three rules for beams that are not a plane wave: which methods can compute them, which graphs,
// and whether the beam dialog's numbers can be used.
TEST(InputRules, ShapedBeams)
{
    using kinds::Illumination;
    // Sets illumination, method and graph family, the three things the first two rules turn on;
    // without a family the row is an angle graph.
    auto beam = [](Illumination i, Method m, GraphFamily t = GraphFamily::Angle) {
        return [=](settings::Settings& s, Inputs& in) {
            s.window.illumination = i;
            in.method = m;
            in.type = t;
        };
    };
    const std::string gaussianYoung =
        "Gaussian beam calculations by the Young mod method are available only for graphs against scattering angle";
    // A Gaussian beam is open to Mie, Debye and Young mod, a top hat to Young mod alone. With
    // Young mod the graph matters as well: against angle and for the impulse response it passes,
    // against radius it does not, although Debye against radius does. The refusals mark no box.
    checkAll(beamMethods,
             {
                 {"plane wave with Descartes", beam(Illumination::PlaneWave, Method::Descartes), {}},
                 {"Gaussian beam with Mie", beam(Illumination::Gaussian, Method::Mie), {}},
                 {"Gaussian beam with Debye against radius", beam(Illumination::Gaussian, Method::Debye, GraphFamily::Radius), {}},
                 {"Gaussian beam with Descartes",
                  beam(Illumination::Gaussian, Method::Descartes),
                  {"Gaussian beam calculations are available only for Mie, Debye and Young mod calculation methods", {},
                   "Error: Gaussian beam"}},
                 {"Gaussian beam with Young mod", beam(Illumination::Gaussian, Method::YoungMod), {}},
                 {"Gaussian beam with Young mod, impulse response",
                  beam(Illumination::Gaussian, Method::YoungMod, GraphFamily::ImpulseResponse), {}},
                 {"Gaussian beam with Young mod against radius",
                  beam(Illumination::Gaussian, Method::YoungMod, GraphFamily::Radius),
                  {gaussianYoung, {}, "Error: Gaussian beam"}},
                 {"top hat with Debye",
                  beam(Illumination::TopHat, Method::Debye),
                  {"Top hat beam calculations are available only for the Young mod calculation method", {},
                   "Error: Top hat beam"}},
                 {"top hat with Young mod", beam(Illumination::TopHat, Method::YoungMod), {}},
                 {"top hat with Young mod on an angle map",
                  beam(Illumination::TopHat, Method::YoungMod, GraphFamily::MapAngleRadius),
                  {"Top hat beam calculations by the Young mod method are available only for graphs against "
                   "scattering angle",
                   {},
                   "Error: Top hat beam"}},
             });
    const std::string planeWaveAlone = "The graphs of efficiencies, cross sections, asymmetry and albedo are "
                                       "computed for a plane wave alone: turn the illumination back to a plane wave";
    // The graphs that are refused are sums over the whole sphere, such as efficiency, asymmetry
    // and albedo. Scattered power and intensity against radius pass with the same beam, and albedo
    // passes with a plane wave.
    checkAll(beamGraphs,
             {
                 {"plane wave, Q v. radius", beam(Illumination::PlaneWave, Method::Mie, GraphFamily::EfficiencyRadius), {}},
                 {"Gaussian beam, Q v. radius",
                  beam(Illumination::Gaussian, Method::Mie, GraphFamily::EfficiencyRadius),
                  {planeWaveAlone, {}, "Error: Gaussian beam"}},
                 {"Gaussian beam, Q v. wavelength by Debye",
                  beam(Illumination::Gaussian, Method::Debye, GraphFamily::EfficiencyWavelength),
                  {planeWaveAlone, {}, "Error: Gaussian beam"}},
                 {"Gaussian beam, asymmetry",
                  beam(Illumination::Gaussian, Method::Mie, GraphFamily::Asymmetry),
                  {planeWaveAlone, {}, "Error: Gaussian beam"}},
                 {"Gaussian beam, albedo",
                  beam(Illumination::Gaussian, Method::Debye, GraphFamily::Albedo),
                  {planeWaveAlone, {}, "Error: Gaussian beam"}},
                 {"Gaussian beam, power", beam(Illumination::Gaussian, Method::Mie, GraphFamily::ScatteredPower), {}},
                 {"Gaussian beam, intensity v. radius", beam(Illumination::Gaussian, Method::Mie, GraphFamily::Radius), {}},
                 {"plane wave, albedo", beam(Illumination::PlaneWave, Method::Mie, GraphFamily::Albedo), {}},
             });
    const std::string halfWidth = "The beam half-width w0 must be greater than 0";
    // The half-width must be above 0, however little: 1E-300 passes. A centre of 1E999 is beyond
    // the largest double and counts as out of range. The first row shows that the dialog's start
    // values are good, so a user who never opened it is not refused.
    checkAll(beamSettings,
             {
                 {"the dialog's start", beam(Illumination::Gaussian, Method::Mie), {}},
                 {"half-width 0",
                  [&](auto& s, auto& in) { beam(Illumination::Gaussian, Method::Mie)(s, in), s.beam.w0 = "0"; },
                  {halfWidth}},
                 {"half-width 1E-300",
                  [&](auto& s, auto& in) { beam(Illumination::Gaussian, Method::Mie)(s, in), s.beam.w0 = "1E-300"; },
                  {}},
                 {"centre no number",
                  [&](auto& s, auto& in) { beam(Illumination::Gaussian, Method::Mie)(s, in), s.beam.z0 = "1E999"; },
                  {"The beam centre and tilt must be numbers within the range of the program"}},
                 // The plane wave reads no beam.
                 {"plane wave, half-width 0", [](auto& s, auto&) { s.beam.w0 = "0"; }, {}},
             });
}

// Two checks on where an index comes from: a typed imaginary part, and the wavelength range stated
// for a Sellmeier material.
TEST(InputRules, NegativeImaginaryIndexAndSellmeierRange)
{
    Expect negative{"Imaginary value of RI must NOT be negative (-1E-30): the box is set to 0", {Field::RefractImag}};
    // The message says that the box is set to 0, so after it is read there is nothing wrong left
    // to mark.
    negative.unmarkAfter = true;
    // The box is refused where the run computes with it (typed, or the Fixed item), not where it
    // shows the value a data file gives at its wavelength.
    auto typed = [](const char* k) {
        // The flag tells the rule that the run takes the index from the box; without it the text
        // is only a display.
        return [=](settings::Settings& s, Inputs& in) { s.window.refractImag = k, in.sphereTyped = true; };
    };
    // Even -1E-30 is refused, so there is no tolerance around 0. The text "x" passes here: a box
    // that holds no number is not this rule's affair.
    checkAll(negativeImaginaryIndex, {
                                         {"0", typed("0"), {}},
                                         {"-1E-30", typed("-1E-30"), negative},
                                         {"no number", typed("x"), {}},
                                         {"-1E-30 of a data file",
                                          [](auto& s, auto&) {
                                              // The same negative text as in the refused row, but
                                              // with the index taken from a file and the typed
                                              // flag left unset.
                                              s.window.sphereIndex = settings::SphereIndex::File;
                                              s.window.refractImag = "-1E-30";
                                          },
                                          {}},
                                     });
    // The warning judges the last run's band (0.38 .. 0.7 um) against the material's range.
    auto sellmeier = [](const char* lo, const char* hi, std::int16_t count = 10) {
        // Neither this setter nor checkAll sets the band of the last run, so the rows rely on the
        // one Inputs start with.
        return [=](settings::Settings& s, Inputs& in) {
            s.window.sphereIndex = settings::SphereIndex::Sellmeier;
            in.sphereMaterial = "Schott BK7";
            s.sellmeier.lambdaMin = lo;
            s.sellmeier.lambdaMax = hi;
            in.count = count;
        };
    };
    // A warning, not a refusal, and no box is marked: the values in question are in the Sellmeier
    // dialog, which is to open.
    Expect warned{"Wavelength range is beyond the specified limits for mthe Sellmeier equation for Schott BK7\r\r"
                  "Change the range of wavelengths or select \"Ignore warnings\" in next dialog box",
                  {},
                  "Refractive index calculations",
                  Opens::SellmeierDialog,
                  false,
                  Severity::Warn};
    // The material's range must cover the band at both ends, and equal ends are enough: 0.38 to
    // 0.7 passes, while 0.381 or 0.699 at one end brings the warning. A lower limit of 0 is taken
    // as no range stated. With one wavelength the band is not judged.
    checkAll(sellmeierRange,
             {
                 {"0.38 .. 0.7", sellmeier("0.38", "0.7"), {}},
                 {"0.381 .. 0.7", sellmeier("0.381", "0.7"), warned},
                 {"0.38 .. 0.699", sellmeier("0.38", "0.699"), warned},
                 {"0.4 .. 0.6, one wavelength", sellmeier("0.4", "0.6", 1), {}},
                 {"no range stated", sellmeier("0", "0.6"), {}},
                 {"ignored", [&](auto& s, auto& in) { sellmeier("0.4", "0.6")(s, in), s.sellmeier.ignoreWarnings = 1; }, {}},
                 // "RGB" spans 0.44 .. 0.65 um, whatever the last band was.
                 {"RGB within", [&](auto& s, auto& in) { sellmeier("0.44", "0.65")(s, in), s.window.wavelengths = "RGB"; }, {}},
                 {"RGB beyond", [&](auto& s, auto& in) { sellmeier("0.45", "0.65")(s, in), s.window.wavelengths = "RGB"; },
                  warned},
                 // A coated sphere takes its layers' indices from its own dialog.
                 {"coated sphere", [&](auto& s, auto& in) { sellmeier("0.4", "0.6")(s, in), in.method = Method::CoatedSphere; },
                  {}},
             });
}

// A source may have no file or a parameter that gives no usable weights; the rule is meant to
// catch this before a run over several wavelengths.
TEST(InputRules, LightSourcesGiveFiniteWeights)
{
    using settings::Spectrum;
    // Ten wavelengths unless the row says otherwise, because with a single one the source's
    // weights are not judged.
    auto source = [](Spectrum sp, std::int16_t count = 10) {
        return [=](settings::Settings& s, Inputs& in) {
            s.window.spectrum = sp;
            in.count = count;
        };
    };
    // The two numeric limits differ: the temperature must be above 0, so 0 K is refused and 0.001
    // K passes, while an elevation of exactly 0 is allowed. The last row keeps a bad temperature
    // in a dialog that the chosen source does not read.
    checkAll(lightWeights,
             {
                 {"file not read", source(Spectrum::File),
                  {"No spectrum data file has been read: choose \"Spectrum from file\" to read one"}},
                 {"file not read, one wavelength", source(Spectrum::File, 1), {}},
                 {"file read", [&](auto& s, auto& in) { source(Spectrum::File)(s, in), in.spectrumFileRead = true; }, {}},
                 {"black body at 0 K", [&](auto& s, auto& in) { source(Spectrum::BlackBody)(s, in), s.blackBody.temperature = "0"; },
                  {"Black body temperature must be > 0 K"}},
                 {"black body at 0.001 K",
                  [&](auto& s, auto& in) { source(Spectrum::BlackBody)(s, in), s.blackBody.temperature = "0.001"; }, {}},
                 {"sun at -0.1 degrees", [&](auto& s, auto& in) { source(Spectrum::Elevation)(s, in), s.elevation.elevation = "-0.1"; },
                  {"Sun elevation must be 0 degrees or more"}},
                 {"sun on the horizon", [&](auto& s, auto& in) { source(Spectrum::Elevation)(s, in), s.elevation.elevation = "0"; },
                  {}},
                 // Each source reads its own dialog only.
                 {"flat spectrum, black body at 0 K",
                  [&](auto& s, auto& in) { source(Spectrum::Flat)(s, in), s.blackBody.temperature = "0"; }, {}},
             });
}

// Three methods that bring conditions of their own: ray orders for Airy, two coefficients for van
// de Hulst, and the size of the tables for the Heiligenschein.
TEST(InputRules, AiryOrdersVanDeHulstAndHeiligenschein)
{
    // The defaults are a water-like sphere in vacuum, for which order 2 has a rainbow, so a row
    // changes only the value it is about.
    auto airy = [](const char* rays, const char* real = "1.3333", const char* medium = "1") {
        return [=](settings::Settings& s, Inputs& in) {
            in.method = Method::Airy;
            s.window.rays = rays;
            s.window.refractReal = real;
            s.window.refractMedium = medium;
        };
    };
    // For lists of orders. The returned setter keeps only a view of the list in braces, whose
    // numbers live until the end of the full expression that calls this builder. It therefore has
    // to be used inside the same checkAll call and not stored for later.
    auto orders = [&](std::initializer_list<int> ps, const char* real = "1.3333") {
        return [=](settings::Settings& s, Inputs& in) {
            // The word "Multiple" in the box for p sends the rule to the flags of the ray order
            // dialog instead of a single number.
            airy("Multiple", real)(s, in);
            for (int p : ps)
                s.rayOrders.orders[static_cast<std::size_t>(p)] = 1;
        };
    };
    // Shared by the rows for one order, for a list and for a range, which all end in the same
    // words.
    const Expect pAboveOne{"Airy theory is valid only for p > 1", {Field::Rays}};
    // The order 1.99 is refused like 1, so its fraction does not lift it to 2. The index is judged
    // relative to the medium: 2.6 / 1.33 = 1.95 is below 2 and passes for order 2, while 2.6 in a
    // medium of 0 stays 2.6 and is refused. For orders 3 and 4 an index of 2.5 is fine.
    checkAll(airyOrders,
             {
                 {"p 2", airy("2"), {}},
                 {"p 1", airy("1"), pAboveOne},
                 {"p 1.99", airy("1.99"), pAboveOne},
                 // A rainbow of order p needs 1 < m < p.
                 {"p 2 at m 1.99", airy("2", "1.99"), {}},
                 {"p 2 at m 2", airy("2", "2"),
                  {"No rainbow of order p = 2 for the relative refractive index 2: Airy theory needs 1 < m < p",
                   {Field::RefractReal}}},
                 {"p 2 at m 1", airy("2", "1"),
                  {"No rainbow of order p = 2 for the relative refractive index 1: Airy theory needs 1 < m < p",
                   {Field::RefractReal}}},
                 // The relative index: the sphere's over the medium's (a medium of 0 counts as 1).
                 {"p 2, 2.6 in 1.33", airy("2", "2.6", "1.33"), {}},
                 {"p 2, 2.6 in a medium of 0", airy("2", "2.6", "0"),
                  {"No rainbow of order p = 2 for the relative refractive index 2.6: Airy theory needs 1 < m < p",
                   {Field::RefractReal}}},
                 {"orders 2 .. 6", orders({2, 3, 4, 5, 6}), {}},
                 {"orders 1 .. 6", orders({1, 2, 3, 4, 5, 6}), pAboveOne},
                 // The first order without a rainbow is named.
                 {"orders 2 and 3 at m 2.5", orders({2, 3}, "2.5"),
                  {"No rainbow of order p = 2 for the relative refractive index 2.5: Airy theory needs 1 < m < p",
                   {Field::RefractReal}}},
                 {"orders 3 and 4 at m 2.5", orders({3, 4}, "2.5"), {}},
                 // The orders of a range in steps: 2, 6, 10, ... at the dialog's start.
                 {"orders 2 by 4", [&](auto& s, auto& in) { airy("Multiple")(s, in), s.rayOrders.stepMode = 1; }, {}},
                 {"orders 1 by 1 to 3",
                  [&](auto& s, auto& in) {
                      // With the step mode on, the range replaces the flags: 1 by 1 to 3 gives the
                      // orders 1, 2 and 3, and the first of them is refused.
                      airy("Multiple")(s, in), s.rayOrders.stepMode = 1;
                      s.rayOrders.pmin = "1", s.rayOrders.pstep = "1", s.rayOrders.pmax = "3";
                  },
                  pAboveOne},
                 // Refused orders come before the relative index.
                 {"p 1 at m 3", airy("1", "3"), pAboveOne},
                 {"another method", [&](auto& s, auto& in) { airy("1")(s, in), in.method = Method::Descartes; }, {}},
             });
    // This method takes its two coefficients from the boxes qmin and qmax, which hold Jmin and
    // Jmax for the surface waves.
    auto glory = [](const char* a, const char* b) {
        return [=](settings::Settings& s, Inputs& in) {
            in.method = Method::VanDeHulst;
            s.window.qmin = a;
            s.window.qmax = b;
        };
    };
    const std::string notNumbers = "The two van de Hulst coefficients must be numbers";
    // Signs, exponents and a space after the number are accepted; letters after it and an empty
    // box are not. Only the faulty boxes are marked, and both when neither is a number.
    checkAll(gloryCoefficients, {
                                    {"1 and 10", glory("1", "10"), {}},
                                    {"-2.5E-3 and 10 ", glory("-2.5E-3", "10 "), {}},
                                    {"1x and 10", glory("1x", "10"), {notNumbers, {Field::Qmin}}},
                                    {"1 and empty", glory("1", ""), {notNumbers, {Field::Qmax}}},
                                    {"neither", glory("a", "b"), {notNumbers, {Field::Qmin, Field::Qmax}}},
                                    {"another method",
                                     [&](auto& s, auto& in) { glory("a", "b")(s, in), in.method = Method::Mie; }, {}},
                                });
    // Over 0 .. 180 degrees by 0.1 the tables hold 1800 + 200 angle rows beside the 361
    // directions: (N + 2) x 2362 cells of at most 64 Mi, so N up to 28409.
    auto diffuse = [](settings::Reflection r, const char* n, const char* width = "20") {
        // The width has a good default, so that rows about N are not refused for it.
        return [=](settings::Settings& s, Inputs& in) {
            in.method = Method::Heiligenschein;
            // This step and the 0 to 180 degrees from checkAll fix the number of angle rows, and
            // with it the largest N. Changing either moves the limit the rows below rely on.
            s.window.step = "0.1";
            s.heiligenschein.reflection = r;
            s.heiligenschein.intervals = n;
            s.heiligenschein.beamWidth = width;
        };
    };
    using settings::Reflection;
    // The end of the three messages: it tells the user where the box is, since it is not in the
    // main window.
    const std::string where = " in the Heiligenschein dialog, which opens when the method Heiligenschein is chosen.";
    // The limit traced: 64 Mi cells / 2362 = 28411.9, so N + 2 may be 28411 and N 28409; one more
    // is refused. The typed " 3.9 " is quoted without its spaces, and an empty box is named as
    // empty. The width counts only for the Gaussian lobe, and specular reflection is judged by
    // neither number.
    checkAll(heiligenschein,
             {
                 {"N 4", diffuse(Reflection::Isotropic, "4"), {}},
                 {"N 3.9", diffuse(Reflection::Isotropic, " 3.9 "),
                  {"N must be at least 4\rN is the box beside \"Semi-isotropic\", now 3.9," + where,
                   {Field::HeiligenscheinN}}},
                 {"N empty", diffuse(Reflection::Isotropic, ""),
                  {"N must be at least 4\rN is the box beside \"Semi-isotropic\", now empty," + where,
                   {Field::HeiligenscheinN}}},
                 {"N 28409", diffuse(Reflection::Isotropic, "28409"), {}},
                 {"N 28410", diffuse(Reflection::Isotropic, "28410"),
                  {"N is too large for this angle range\rN is the box beside \"Semi-isotropic\", now 28410," + where,
                   {Field::HeiligenscheinN}}},
                 {"Gaussian lobe of width 0", diffuse(Reflection::Gaussian, "2000", "0"),
                  {"The beam width must be above 0\rThe beam width is the box beside \"Gaussian beam\", now 0," + where,
                   {Field::HeiligenscheinWidth}}},
                 {"semi-isotropic, width 0", diffuse(Reflection::Isotropic, "2000", "0"), {}},
                 {"specular, N 0", diffuse(Reflection::Specular, "0"), {}},
                 {"another method", [&](auto& s, auto& in) { diffuse(Reflection::Isotropic, "0")(s, in), in.method = Method::Mie; },
                  {}},
             });
}

// One wavelength against the range of the index source in use, for the sphere and for the medium.
// The refusal marks the wavelength box, except for data files, which mark none.
TEST(InputRules, IndexSourcesAtOneWavelength)
{
    using settings::MediumIndex;
    using settings::SphereIndex;
    // Sphere and medium can be set apart; the medium is vacuum unless the row names another, so it
    // cannot be what is refused.
    auto at = [](SphereIndex sphere, const char* lambda, MediumIndex medium = MediumIndex::Vacuum) {
        return [=](settings::Settings& s, Inputs& in) {
            s.window.sphereIndex = sphere;
            s.window.mediumIndex = medium;
            s.window.lambda = lambda;
            // The name the messages quote. Inputs carry it beside the choice, so a setter that
            // changes the source has to set it too.
            in.sphereMaterial = sphere == SphereIndex::Gold ? "Gold" : "Water";
        };
    };
    const Expect kayeLaby{"Kaye & Laby's values for refractive index of water are valid only for the 0.38 - 0.7 " + kMu +
                              "m band",
                          {Field::Lambda}, kWaterTitle};
    // The prompt gives the range in whole nanometres. The rows below show that the limits
    // themselves lie a little outside them, between 187.8 and 187.9 nm and between 1934.7 and
    // 1934.8 nm.
    const Expect gold{"The values for refractive index of Gold are valid only for the 188 - 1934 nm band",
                      {Field::Lambda}, "Refractive index of Gold"};
    const Expect segelstein{"Segelstein's values are valid only for the 10 nm - 10 m (0.01 " + kMu + "m - 1E7 " + kMu +
                                "m) band",
                            {Field::Lambda}, kWaterTitle};
    // Both ends of a range belong to it: 0.38 and 0.7 pass for Kaye & Laby. At 2.1 um in IAPWS
    // water both sources are out of range, and the sphere's words come. A map passes at 0.9 um
    // with Kaye & Laby but is still refused with Segelstein at 0.005 um.
    checkAll(indexSources,
             {
                 {"Kaye & Laby at 0.7 um", at(SphereIndex::KayeLaby, "0.7"), {}},
                 {"Kaye & Laby at 0.38 um", at(SphereIndex::KayeLaby, "0.38"), {}},
                 {"Kaye & Laby at 0.71 um", at(SphereIndex::KayeLaby, "0.71"), kayeLaby},
                 {"Kaye & Laby at 0.379 um", at(SphereIndex::KayeLaby, "0.379"), kayeLaby},
                 {"Ray at 0.2 um", at(SphereIndex::Ray, "0.2"), {}},
                 {"Ray at 0.19 um", at(SphereIndex::Ray, "0.19"),
                  {"Ray's values for refractive index of water are valid only for the 0.2  - 30,000 " + kMu + "m band",
                   {Field::Lambda}, kWaterTitle}},
                 {"IAPWS medium at 2 um", at(SphereIndex::Fixed, "2", MediumIndex::IAPWS), {}},
                 {"IAPWS medium at 2.1 um", at(SphereIndex::Fixed, "2.1", MediumIndex::IAPWS),
                  {"IAPWS values for refractive index of water are valid only for the 0.2 - 2 " + kMu + "m band",
                   {Field::Lambda}, kWaterTitle}},
                 {"gold at 0.1879 um", at(SphereIndex::Gold, "0.1879"), {}},
                 {"gold at 0.1878 um", at(SphereIndex::Gold, "0.1878"), gold},
                 {"gold at 1.9347 um", at(SphereIndex::Gold, "1.9347"), {}},
                 {"gold at 1.9348 um", at(SphereIndex::Gold, "1.9348"), gold},
                 // The medium's models come after the sphere's; a map is no curve and skips the
                 // sphere's.
                 {"Segelstein at 0.005 um", at(SphereIndex::Segelstein, "0.005"), segelstein},
                 {"map with Kaye & Laby at 0.9 um",
                  [&](auto& s, auto& in) { at(SphereIndex::KayeLaby, "0.9")(s, in), graph(in, GraphFamily::MapAngleRadius); },
                  {}},
                 {"map with Segelstein at 0.005 um",
                  [&](auto& s, auto& in) { at(SphereIndex::Segelstein, "0.005")(s, in), graph(in, GraphFamily::MapAngleRadius); },
                  segelstein},
                 {"sphere file from 0.3 um at 0.3 um",
                  [&](auto& s, auto& in) { sphereFile(s, in, 0.3f, 0.8f), s.window.lambda = "0.3"; }, {}},
                 {"sphere file from 0.3 um at 0.29 um",
                  [&](auto& s, auto& in) { sphereFile(s, in, 0.3f, 0.8f), s.window.lambda = "0.29"; },
                  {glassPrompt("300 - 800", "0.3 - 0.8", "290", "0.29"), {}, "Refractive index of Glass"}},
                 {"medium file at 0.9 um",
                  [](auto& s, auto& in) {
                      // A typed sphere index has no range, so only the medium's file can be at
                      // fault in this row.
                      s.window.sphereIndex = SphereIndex::Fixed, s.window.mediumIndex = MediumIndex::File;
                      in.mediumFileMin = 0.3f, in.mediumFileMax = 0.8f, in.mediumName = "Oil";
                      s.window.lambda = "0.9";
                  },
                  {"Values for refractive index of Oil are valid only for the band 300 - 800 nm (0.3 - 0.8 " + kMu +
                       "m); the calculation needs 900 nm (0.9 " + kMu + "m).",
                   {}, "Refractive index of Oil"}},
                 // The sphere's model is judged before the medium's.
                 {"Kaye & Laby at 2.1 um in IAPWS water", at(SphereIndex::KayeLaby, "2.1", MediumIndex::IAPWS), kayeLaby},
                 // A coated sphere's layers are not the menus'.
                 {"coated sphere", [&](auto& s, auto& in) { at(SphereIndex::KayeLaby, "0.9")(s, in), in.method = Method::CoatedSphere; },
                  {}},
             });
}

// The same sources over many wavelengths. What is refused is now the band, so the marks and the
// dialog that opens are those of the band dialog, or of the impulse dialog for a pulse.
TEST(InputRules, IndexSourcesOverABand)
{
    using settings::MediumIndex;
    using settings::SphereIndex;
    using settings::Spectrum;
    // Takes the band in nanometres, the sphere's source and the light source; by default neither
    // of the last two has a range of its own.
    auto over = [](const char* lo, const char* hi, SphereIndex sphere = SphereIndex::Fixed,
                   Spectrum spectrum = Spectrum::Flat) {
        return [=](settings::Settings& s, Inputs& in) {
            // Has to come first, since bandOver sets a flat spectrum, which would undo the one
            // chosen two lines below.
            bandOver(s, in, lo, hi);
            s.window.sphereIndex = sphere;
            s.window.spectrum = spectrum;
        };
    };
    // The band's ends outside the model are marked in the band dialog, which opens after the
    // message; the IAPWS water marks them before it.
    auto band = [](const std::string& prompt, const std::string& title, std::vector<Field> marks, bool after = true) {
        // Builds the refusal that opens the band dialog, with the marks set after the message
        // unless the row says otherwise.
        return Expect{prompt, std::move(marks), title, Opens::BandDialog, after};
    };
    const std::string sun = "Spectrum of sunlight";
    const std::string lee = "Lee's spectrum of sunlight is valid only for 380 nm to 700 nm band";
    // Only the end that lies outside is marked: 380 to 701 nm marks the upper one, 350 to 1000 nm
    // both. With the sun after Wernand, 350 to 1000 nm passes although Kaye & Laby reach only from
    // 380 to 700 nm, because a band the sun's spectrum accepts is not judged further. Ray's model,
    // met first under a flat spectrum, is judged as usual.
    checkAll(indexSources,
             {
                 {"380 - 700 nm with the sun after Lee", over("380", "700", SphereIndex::Fixed, Spectrum::Lee), {}},
                 {"350 - 1000 nm with the sun after Lee", over("350", "1000", SphereIndex::Fixed, Spectrum::Lee),
                  band(lee, sun, {Field::BandMin, Field::BandMax})},
                 {"380 - 701 nm with the sun after Lee", over("380", "701", SphereIndex::Fixed, Spectrum::Lee),
                  band(lee, sun, {Field::BandMax})},
                 // "RGB" has no band to mark or edit.
                 {"RGB with the sun after Lee", [&](auto& s, auto& in) {
                      // The word replaces the band of 350 to 1000 nm just set, which the spectrum
                      // after Lee would refuse.
                      over("350", "1000", SphereIndex::Fixed, Spectrum::Lee)(s, in), s.window.wavelengths = "RGB";
                  }, {}},
                 {"350 - 1000 nm with the sun after Wernand", over("350", "1000", SphereIndex::Fixed, Spectrum::Wernand), {}},
                 {"340 - 1000 nm with the sun after Wernand", over("340", "1000", SphereIndex::Fixed, Spectrum::Wernand),
                  band("Wernand's spectrum of sunlight is valid only for 350 nm to 1000 nm band", sun, {Field::BandMin})},
                 // The sun's spectrum is judged first: a band it accepts passes the sphere's model.
                 {"350 - 1000 nm with the sun after Wernand and Kaye & Laby",
                  over("350", "1000", SphereIndex::KayeLaby, Spectrum::Wernand), {}},
                 {"300 - 800 nm with the sun after Lee and Kaye & Laby",
                  over("300", "800", SphereIndex::KayeLaby, Spectrum::Lee), band(lee, sun, {Field::BandMin, Field::BandMax})},
                 {"300 - 800 nm with Ray", over("300", "800", SphereIndex::Ray), {}},
                 {"150 - 800 nm with Ray", over("150", "800", SphereIndex::Ray),
                  band("Ray's values for refractive index of water are valid only for the 0.2 " + kMu + "m - 0.03m band",
                       kWaterTitle, {Field::BandMin})},
                 {"200 - 2000 nm with IAPWS", over("200", "2000", SphereIndex::IAPWS), {}},
                 {"150 - 2500 nm with IAPWS", over("150", "2500", SphereIndex::IAPWS),
                  band("IAPWS values for refractive index of water are valid only for the 200 - 2000 nm band", kWaterTitle,
                       {Field::BandMin, Field::BandMax}, false)},
                 {"300 - 800 nm with IAPWS water around Kaye & Laby",
                  [&](auto& s, auto& in) { over("300", "800", SphereIndex::KayeLaby)(s, in), s.window.mediumIndex = MediumIndex::IAPWS; },
                  band("Kaye & Laby's values for refractive index of water are valid only for the 380 - 700 nm band",
                       kWaterTitle, {Field::BandMin, Field::BandMax})},
                 {"5 - 800 nm with Segelstein", over("5", "800", SphereIndex::Segelstein),
                  band("Segelstein's values for refractive index of water are valid only for the 10 nm to 10 m band",
                       kWaterTitle, {Field::BandMin})},
                 {"300 - 900 nm with a medium file",
                  [&](auto& s, auto& in) {
                      over("300", "900")(s, in), s.window.mediumIndex = MediumIndex::File;
                      // The band starts exactly at the file's 0.3 um, which counts as inside, so
                      // only the upper end, 900 against 800 nm, is marked.
                      in.mediumFileMin = 0.3f, in.mediumFileMax = 0.8f, in.mediumName = "Oil";
                  },
                  band("Values for refractive index of Oil are valid only for the band 300 - 800 nm (0.3 - 0.8 " + kMu +
                           "m); the calculation needs 300 - 900 nm (0.3 - 0.9 " + kMu + "m).",
                       "Refractive index of Oil", {Field::BandMax})},
                 {"RGB with a medium file of 0.3 - 0.6 um",
                  [&](auto& s, auto& in) {
                      // The band of 400 to 500 nm would fit the file. "RGB" puts 440 to 650 nm in
                      // its place, and 650 lies beyond the file's 600.
                      over("400", "500")(s, in), s.window.wavelengths = "RGB", s.window.mediumIndex = MediumIndex::File;
                      in.mediumFileMin = 0.3f, in.mediumFileMax = 0.6f, in.mediumName = "Oil";
                  },
                  {"Values for refractive index of Oil are valid only for the band 300 - 600 nm (0.3 - 0.6 " + kMu +
                       "m); the calculation needs 440 - 650 nm (0.44 - 0.65 " + kMu + "m).",
                   {}, "Refractive index of Oil"}},
                 // The impulse response of the efficiencies steps through its pulse's band: the
                 // impulse dialog opens with the pulse's wavelength marked.
                 {"pulse of 150 - 800 nm with Ray",
                  [&](auto& s, auto& in) {
                      // The band dialog's 400 to 500 nm would pass with Ray's model, so the
                      // refusal can come only from the pulse's band set two lines below.
                      over("400", "500", SphereIndex::Ray)(s, in);
                      graph(in, GraphFamily::EfficiencyWavelength, 13);
                      // The pulse's band in micrometres: 0.15 lies below the 0.2 at which Ray's
                      // model starts.
                      in.lambdaMin = 0.15f, in.lambdaMax = 0.8f;
                  },
                  {"Ray's values for refractive index of water are valid only for the 0.2 " + kMu + "m - 0.03m band",
                   {Field::PulseWavelength}, kWaterTitle, Opens::PulseDialog}},
             });
}

// Three rules for runs that cross a range of wavelengths: the x axis of a graph against
// wavelength, the tables of index values, and the layers of a coated sphere.
TEST(InputRules, WavelengthAxisAndTablesOverTheRun)
{
    using settings::SphereIndex;
    // Here the boxes of the x axis hold wavelengths in nanometres, and it is these boxes that get
    // marked.
    auto axis = [](SphereIndex sphere, const char* lo, const char* hi) {
        return [=](settings::Settings& s, Inputs& in) {
            graph(in, GraphFamily::Wavelength, 1);
            s.window.sphereIndex = sphere;
            s.window.xmin = lo;
            s.window.xmax = hi;
            in.sphereMaterial = sphere == SphereIndex::Gold ? "Gold" : "Water";
        };
    };
    const std::string iapws = "IAPWS values are valid only for the 200 - 2000 nm band.  Use Segelstein's data (Menu: "
                              "Advanced -> Refractive index -> Sphere -> Water)";
    const std::string gold = "The values for refractive index of Gold are valid only for the 188 - 1934 nm band";
    // The ends of a range pass and a tenth of a nanometre beyond them is refused. Gold is judged
    // more strictly than at a single wavelength: 187.9 nm is refused on the axis, while 0.1879 um
    // passes in indexSources. In the angle graph the same boxes hold degrees, so 0 to 180 is not
    // taken for wavelengths.
    checkAll(wavelengthAxis,
             {
                 {"IAPWS from 200 nm", axis(SphereIndex::IAPWS, "200", "700"), {}},
                 {"IAPWS from 199.9 nm", axis(SphereIndex::IAPWS, "199.9", "700"), {iapws, {Field::Xmin}, kWaterTitle}},
                 {"IAPWS to 2000.1 nm", axis(SphereIndex::IAPWS, "400", "2000.1"), {iapws, {Field::Xmax}, kWaterTitle}},
                 {"gold from 188 to 1934 nm", axis(SphereIndex::Gold, "188", "1934"), {}},
                 {"gold from 187.9 nm", axis(SphereIndex::Gold, "187.9", "700"), {gold, {Field::Xmin}, "Refractive index of Gold"}},
                 {"Segelstein from 5 nm", axis(SphereIndex::Segelstein, "5", "700"),
                  {"Segelstein's values are valid only for the 10 nm - 10 m (0.01 " + kMu + "m - 1E7 " + kMu + "m) band",
                   {Field::Xmin}, kWaterTitle}},
                 // An angle graph has no wavelength axis.
                 {"angle graph", [&](auto& s, auto& in) { axis(SphereIndex::IAPWS, "0", "180")(s, in), graph(in, GraphFamily::Angle); },
                  {}},
                 // The impulse response computes over its pulse's band, which its dialog shows.
                 {"impulse response with IAPWS from 150 nm",
                  [](auto& s, auto& in) {
                      graph(in, GraphFamily::ImpulseResponse);
                      s.window.sphereIndex = SphereIndex::IAPWS;
                      // 0.15 um is 150 nm, below the 200 nm where the model starts. The box to
                      // correct is in the impulse dialog, so that one opens.
                      in.lambdaMin = 0.15f;
                  },
                  {iapws, {Field::PulseWavelength}, kWaterTitle, Opens::PulseDialog}},
             });
    // Every table against every wavelength of the run, whatever the light source.
    auto file = [](float lo, float hi, const char* bandLo, const char* bandHi) {
        // Takes the file's range in micrometres first, then the band of the run in nanometres.
        return [=](settings::Settings& s, Inputs& in) {
            bandOver(s, in, bandLo, bandHi);
            sphereFile(s, in, lo, hi);
        };
    };
    // A band that starts at the table's own end passes: "400" against 0.4f, although the float is
    // a little above 0.4, so its rounding must not count as a gap. The box that is marked follows
    // the graph: the band dialog for many wavelengths, Xmin for a graph against wavelength, F9max
    // for a map.
    checkAll(indexTables,
             {
                 {"380 - 700 nm with a file of 0.4 - 0.8 um", file(0.4f, 0.8f, "380", "700"),
                  {glassPrompt("400 - 800", "0.4 - 0.8", "380 - 700", "0.38 - 0.7"), {Field::BandMin},
                   "Refractive index of Glass", Opens::BandDialog, true}},
                 {"400 - 700 nm with a file of 0.4 - 0.8 um", file(0.4f, 0.8f, "400", "700"), {}},
                 {"RGB with a file of 0.5 - 0.8 um",
                  [&](auto& s, auto& in) { file(0.5f, 0.8f, "380", "700")(s, in), s.window.wavelengths = "RGB"; },
                  {glassPrompt("500 - 800", "0.5 - 0.8", "440 - 650", "0.44 - 0.65"), {}, "Refractive index of Glass"}},
                 {"RGB with a file of 0.44 - 0.65 um",
                  [&](auto& s, auto& in) { file(0.44f, 0.65f, "500", "600")(s, in), s.window.wavelengths = "RGB"; }, {}},
                 {"150 - 800 nm of gold",
                  [](auto& s, auto& in) {
                      bandOver(s, in, "150", "800");
                      s.window.sphereIndex = SphereIndex::Gold, in.sphereMaterial = "Gold";
                  },
                  {gold, {Field::BandMin}, "Refractive index of Gold", Opens::BandDialog, true}},
                 {"graph against wavelength from 380 nm with a file of 0.4 - 0.8 um",
                  [&](auto& s, auto& in) { axis(SphereIndex::File, "380", "700")(s, in), sphereFile(s, in, 0.4f, 0.8f); },
                  {glassPrompt("400 - 800", "0.4 - 0.8", "380 - 700", "0.38 - 0.7"), {Field::Xmin},
                   "Refractive index of Glass"}},
                 {"map over 400 - 900 nm with a file of 0.4 - 0.8 um",
                  [](auto& s, auto& in) {
                      sphereFile(s, in, 0.4f, 0.8f), graph(in, GraphFamily::MapAngleWavelength);
                      // For this map the second-parameter boxes hold the wavelengths, in
                      // nanometres: 900 lies beyond the file's 800 and only the upper box is
                      // marked.
                      s.window.f9min = "400", s.window.f9max = "900";
                  },
                  {glassPrompt("400 - 800", "0.4 - 0.8", "400 - 900", "0.4 - 0.9"), {Field::F9max},
                   "Refractive index of Glass"}},
                 {"map over 400 - 800 nm with a file of 0.4 - 0.8 um",
                  [](auto& s, auto& in) {
                      sphereFile(s, in, 0.4f, 0.8f), graph(in, GraphFamily::MapAngleWavelength);
                      // The same map, now ending where the table ends, which is allowed.
                      s.window.f9min = "400", s.window.f9max = "800";
                  },
                  {}},
                 // One wavelength is judged by the rules before; the tables judge bands only.
                 {"one wavelength with a file of 0.4 - 0.8 um",
                  [](auto& s, auto& in) { sphereFile(s, in, 0.4f, 0.8f), s.window.lambda = "0.3"; }, {}},
                 // The coated sphere's layer materials known over a band are tables too.
                 {"380 - 700 nm, a coating known over 0.4 - 0.8 um",
                  [](auto& s, auto& in) {
                      bandOver(s, in, "380", "700");
                      in.method = Method::CoatedSphere;
                      // The two ends in micrometres, then the name of the layer and of its
                      // material, both of which the message quotes. At 380 nm the band starts
                      // below the 400 nm of this layer.
                      in.layerBands = {{0.4f, 0.8f, "coating", "Glass"}};
                  },
                  {"The refractive index of the coating (Glass) is known only for the 0.4 - 0.8 " + kMu + "m band",
                   {Field::BandMin}, "Refractive index of the coating", Opens::BandDialog, true}},
             });
    auto layers = [](const char* lambda) {
        return [=](settings::Settings& s, Inputs& in) {
            in.method = Method::CoatedSphere;
            s.window.lambda = lambda;
            // The core is known over a range that contains the coating's, so a wavelength such as
            // 0.399 um is outside for the coating alone.
            in.layerBands = {{0.3f, 2.5f, "core", "Water"}, {0.4f, 0.8f, "coating", "Glass"}};
        };
    };
    // The ends 0.4 and 0.8 um pass. At 0.2 um both layers are outside, and only the first in the
    // list is named. With ten wavelengths this rule is silent, since the band is judged by
    // indexTables.
    checkAll(layersAtTheWavelength,
             {
                 {"0.4 um", layers("0.4"), {}},
                 {"0.8 um", layers("0.8"), {}},
                 {"0.399 um", layers("0.399"),
                  {"The refractive index of the coating (Glass) is known only for the 0.4 - 0.8 " + kMu + "m band",
                   {Field::Lambda}, "Refractive index of the coating"}},
                 // The core is judged first.
                 {"0.2 um", layers("0.2"),
                  {"The refractive index of the core (Water) is known only for the 0.3 - 2.5 " + kMu + "m band",
                   {Field::Lambda}, "Refractive index of the core"}},
                 {"0.2 um over a band", [&](auto& s, auto& in) { layers("0.2")(s, in), in.count = 10; }, {}},
             });
}

// The spheres of layers read their indices from their own dialogs: the maps whose columns step
// the sphere's or the medium's index are refused; those against radius and wavelength are drawn.
TEST(InputRules, LayeredSphereMaps)
{
    const std::string coated =
        "A coated sphere takes the refractive indices of its core and coating from the Coated sphere dialog and "
        "the medium's from the medium menu, not from the columns of a map: every column of this map would show "
        "the same sphere. Coated sphere maps are available against radius (Map: angle v. radius) and against "
        "wavelength (Map: angle v. wavelength).";
    const std::string inhomogeneous =
        "An inhomogeneous sphere takes the refractive indices of its layers from the Inhomogeneous sphere dialog, "
        "not from the columns of a map: every column of this map would show the same sphere. Inhomogeneous sphere "
        "maps are available against radius (Map: angle v. radius) and against wavelength (Map: angle v. "
        "wavelength).";
    // Needs nothing from the settings: method, graph family and variant decide. For the map
    // against index, variant 1 steps the sphere's index and variant 2 the medium's.
    auto map = [](Method m, GraphFamily t, std::int16_t sub = 1) {
        return [=](settings::Settings&, Inputs& in) { in.method = m, graph(in, t, sub); };
    };
    const std::string title = "Option not available";
    // Both kinds of layered sphere are refused on the same maps, each in its own words. The rows
    // for Mie show that the maps themselves are in order, and the coated sphere's curve against
    // index shows that the rule concerns maps alone.
    checkAll(layeredSphereMap,
             {
                 {"coated, sphere's index", map(Method::CoatedSphere, GraphFamily::MapAngleIndex, 1), {coated, {}, title}},
                 {"coated, medium's index", map(Method::CoatedSphere, GraphFamily::MapAngleIndex, 2), {coated, {}, title}},
                 {"coated, imaginary index", map(Method::CoatedSphere, GraphFamily::MapAngleImaginary), {coated, {}, title}},
                 {"coated, radius", map(Method::CoatedSphere, GraphFamily::MapAngleRadius), {}},
                 {"coated, wavelength", map(Method::CoatedSphere, GraphFamily::MapAngleWavelength), {}},
                 {"coated, impulse response", map(Method::CoatedSphere, GraphFamily::ImpulseResponse), {}},
                 {"coated, intensity v. index", map(Method::CoatedSphere, GraphFamily::RefractiveIndex), {}},
                 {"inhomogeneous, sphere's index", map(Method::Inhomogeneous, GraphFamily::MapAngleIndex, 1),
                  {inhomogeneous, {}, title}},
                 {"inhomogeneous, medium's index", map(Method::Inhomogeneous, GraphFamily::MapAngleIndex, 2),
                  {inhomogeneous, {}, title}},
                 {"inhomogeneous, imaginary index", map(Method::Inhomogeneous, GraphFamily::MapAngleImaginary),
                  {inhomogeneous, {}, title}},
                 {"inhomogeneous, radius", map(Method::Inhomogeneous, GraphFamily::MapAngleRadius), {}},
                 {"inhomogeneous, wavelength", map(Method::Inhomogeneous, GraphFamily::MapAngleWavelength), {}},
                 {"Mie, sphere's index", map(Method::Mie, GraphFamily::MapAngleIndex, 1), {}},
                 {"Mie, imaginary index", map(Method::Mie, GraphFamily::MapAngleImaginary), {}},
             });
}

// First the graphs a coated sphere can be computed for, then the numbers of its dialog.
TEST(InputRules, CoatedSphere)
{
    checkAll(coatedGraph,
             {
                 {"angle graph", [](auto&, auto& in) { in.method = Method::CoatedSphere; }, {}},
                 {"graph against wavelength",
                  [](auto& s, auto& in) {
                      in.method = Method::CoatedSphere, graph(in, GraphFamily::Wavelength);
                      // The message quotes this text, so it has to be set beside the family for
                      // the row to match.
                      s.window.graph = "Intensity v. wavelength";
                  },
                  {"Coated sphere calculations are not available for graph type \rIntensity v. wavelength", {}, "Error"}},
                 {"another method", [](auto&, auto& in) { graph(in, GraphFamily::Wavelength); }, {}},
             });
    // The dialog's value as a test sets it, beside the settings.
    static layered::CoatedValues v;
    // The setter changes the static value above and hands its address to the Inputs. The value has
    // to outlive the setter, because the rule reads it after the setter has returned.
    auto coated = [](std::function<void(layered::CoatedValues&)> set, bool absorbing = false) {
        return [=](settings::Settings&, Inputs& in) {
            // Puts the dialog's start values back first, since the static value still holds what
            // the row before changed.
            v = {};
            set(v);
            in.method = Method::CoatedSphere;
            in.coated = &v;
            // Given by the row and not worked out from the typed parts, so absorption can be
            // tested without typing an imaginary part.
            in.coatedLayersAbsorb = absorbing;
        };
    };
    // One box of the dialog at fault: the dialog opens, the box is marked, and the mark goes once
    // the message is read.
    auto inDialog = [](std::string prompt, Field box) {
        Expect e{std::move(prompt), {box}};
        e.opens = Opens::CoatedDialog;
        e.unmarkAfter = true;
        return e;
    };
    const std::string core = "The radius of the core must be less than the radius of the overall particle";
    const std::string positive = "The refractive indices of the core and of the coating must be greater than 0";
    const std::string negative =
        "The imaginary parts of the refractive indices of the core and of the coating must not be negative";
    // Marks no box, because there are two ways out: change the indices or clear the option.
    Expect debye{"Debye ray paths of a coated sphere are formed for real indices only: set the imaginary parts of core "
                 "and coating to 0, or clear \"Debye?\""};
    debye.opens = Opens::CoatedDialog;
    // The core must be smaller than the particle, not equal: 9.999 of 10 passes and 10 is refused.
    // An empty index box counts as no positive index, and even -1E-9 is a negative imaginary part.
    // Where two values are wrong, the rows fix which one is named, since the rule reports one at a
    // time. Debye paths are refused only when the layers absorb as well.
    checkAll(coatedSphere,
             {
                 {"the dialog's start", coated([](auto&) {}), {}},
                 {"core 9.999 of 10", coated([](auto& c) { c.coreRadius = "9.999"; }), {}},
                 {"core 10 of 10", coated([](auto& c) { c.coreRadius = "10"; }), inDialog(core, Field::CoreRadius)},
                 {"core index 0", coated([](auto& c) { c.core.real = "0"; }), inDialog(positive, Field::CoreReal)},
                 {"coating index empty", coated([](auto& c) { c.coating.real = ""; }), inDialog(positive, Field::CoatingReal)},
                 {"core absorbing -1E-9", coated([](auto& c) { c.core.imag = "-1E-9"; }), inDialog(negative, Field::CoreImag)},
                 {"coating absorbing -1E-9", coated([](auto& c) { c.coating.imag = "-1E-9"; }),
                  inDialog(negative, Field::CoatingImag)},
                 // The radii come first, then the core's index before the coating's, the real part
                 // before the imaginary.
                 {"core 10 of 10 and an index 0",
                  coated([](auto& c) { c.coreRadius = "10", c.core.real = "0"; }), inDialog(core, Field::CoreRadius)},
                 {"core's imaginary part and coating's real part",
                  coated([](auto& c) { c.core.imag = "-1", c.coating.real = "0"; }), inDialog(negative, Field::CoreImag)},
                 {"core of both faults", coated([](auto& c) { c.core.real = "0", c.core.imag = "-1"; }),
                  inDialog(positive, Field::CoreReal)},
                 // A layer of a material's table has no typed index to judge.
                 {"water core, index box 0", coated([](auto& c) { c.core.material = "Water", c.core.real = "0"; }), {}},
                 {"Debye paths of absorbing layers", coated([](auto& c) { c.debye = 1; }, true), debye},
                 {"Debye paths of real layers", coated([](auto& c) { c.debye = 1; }), {}},
                 {"absorbing layers without Debye paths", coated([](auto&) {}, true), {}},
                 {"another method", [](auto&, auto&) {}, {}},
             });
}

// What a size distribution needs before it can be sampled; with drops of one size none of it is
// looked at.
TEST(InputRules, SizeDistributionSettings)
{
    // Takes the shape by its name and the other two boxes as texts, with defaults that pass for
    // the normal distribution.
    auto disperse = [](const char* shape, const char* deviation = "5", const char* count = "50") {
        return [=](settings::Settings& s, Inputs&) {
            s.window.sizes = settings::Sizes::Disperse;
            s.window.distribution = shape;
            s.window.deviation = deviation;
            s.window.sizeCount = count;
        };
    };
    // The count box is marked, and the refusal says what it takes.
    const Expect counts{.prompt = "The normal and log-normal distributions are sampled with 5, 10, 20 or 50 samples",
                        .marks = {Field::Samples},
                        .accepts = "choose 5, 10, 20 or 50"};
    // The deviation must be above 0, and 0.001 is enough. The sample count is tied to four values
    // only for the normal and log-normal shapes; gamma takes 21. The special shape needs a file
    // that has been read. Where the row leaves out accepts, the rule must leave it empty too.
    checkAll(distributionSettings,
             {
                 {"normal, 50 samples", disperse("Normal"), {}},
                 {"monodisperse, deviation 0", [&](auto& s, auto& in) {
                      // A deviation of 0 would be refused for a distribution; the switch to one
                      // size comes after it and makes the row pass.
                      disperse("Normal", "0")(s, in), s.window.sizes = settings::Sizes::Monodisperse;
                  }, {}},
                 {"deviation 0", disperse("Normal", "0"),
                  {.prompt = "Modify the standard deviation", .marks = {Field::Deviation},
                   .accepts = "enter a percentage greater than 0"}},
                 {"deviation 0.001", disperse("Normal", "0.001"), {}},
                 // A deviation its box shows red is refused before it is read.
                 {"deviation marked", [&](auto& s, auto& in) { disperse("Normal", "0")(s, in), in.deviationMarked = true; },
                  {"Reduce the standard deviation", {Field::Deviation}, "Normal distribution"}},
                 {"normal, 20 samples", disperse("Normal", "5", "20"), {}},
                 {"normal, 21 samples", disperse("Normal", "5", "21"), {counts}},
                 {"log-normal, 5 samples", disperse("Log-normal", "5", "5"), {}},
                 {"log-normal, 4 samples", disperse("Log-normal", "5", "4"), {counts}},
                 // The sampled shapes take any count here: sampling them judges it.
                 {"gamma, 21 samples", disperse("Gamma", "5", "21"), {}},
                 {"special, no file", disperse("Special"), {"No size distribution file has been read"}},
                 {"special, a file read", [&](auto& s, auto& in) { disperse("Special")(s, in), in.sizeFileRead = true; }, {}},
             });
}

// The end of the time axis is compared with the window of the pulse. Going beyond it brings a
// warning, not a refusal.
TEST(InputRules, ImpulseTimeWindow)
{
    // The end is the text of the second-parameter box, the window a number in femtoseconds.
    auto impulse = [](const char* last, float window) {
        return [=](settings::Settings& s, Inputs& in) {
            graph(in, GraphFamily::ImpulseResponse);
            s.window.f9max = last;
            in.timeWindowFs = window;
        };
    };
    Expect beyond{"Value must not be greater than 1024 fs", {Field::F9max}};
    beyond.severity = Severity::Warn;
    // The number in the words is the rounded one: 1000.123 is named as 1000.12.
    Expect beyondRounded{"Value must not be greater than 1000.12 fs", {Field::F9max}};
    beyondRounded.severity = Severity::Warn;
    // The end may equal the window: 1024 passes and 1024.01 does not. A window of 0 means that
    // none is known yet, and 5000 then passes; it also passes for a map, whose box holds another
    // quantity.
    checkAll(impulseTimeWindow,
             {
                 {"1024 of 1024 fs", impulse("1024", 1024), {}},
                 {"1024.01 of 1024 fs", impulse("1024.01", 1024), beyond},
                 // The window is named to 2 decimals.
                 {"1000.2 of 1000.123 fs", impulse("1000.2", 1000.123f), beyondRounded},
                 {"no window yet", impulse("5000", 0), {}},
                 {"a map", [&](auto& s, auto& in) { impulse("5000", 1024)(s, in), graph(in, GraphFamily::MapIndexSize); }, {}},
             });
}

// A refused number entry says what is wrong with the text typed, then what the box takes.
TEST(InputRules, ANumberEntryRefusalSaysWhyAndWhatTheBoxTakes)
{
    using number_entry::Judgement;
    const EntryRule positive{Field::Radius, number_entry::Positive, false};
    // The refusals open with the common sentence and then, after a line break, say what is wrong
    // with this box.
    const std::string first = incorrectEntryPrompt() + "\r";
    const settings::WindowValues w;
    // The rule for the box is looked up here instead of being written out, which also pins that
    // the largest angle may be 0 or more.
    EXPECT_EQ(entryRefusal(Judgement::Empty, "Maximum angle", "", plainEntry(Inputs{w}, Field::Xmax)),
              first + "Maximum angle: the box is empty; enter a number of 0 or more.");
    // Text that is no number is quoted, so the user sees where it begins and ends.
    EXPECT_EQ(entryRefusal(Judgement::NotANumber, "Radius", "25abc", positive),
              first + "Radius: \"25abc\" is not a number; enter a number greater than 0.");
    // 1e309 is well formed but above the largest double, about 1.8e308, so it is called out of
    // range and not "not a number".
    EXPECT_EQ(entryRefusal(Judgement::OutOfRange, "Radius", "1e309", positive),
              first + "Radius: 1e309 is out of range; enter a number greater than 0.");
    // Without a label the words fall back to "This box", and for a wrong sign the typed text is
    // not repeated, only what is accepted.
    EXPECT_EQ(entryRefusal(Judgement::Sign, "", "-1", positive), first + "This box: enter a number greater than 0.");
}

// The step of every range is above 0, and the minimum of every range a number, whatever the
// light; the angle box is judged where the layout shows it.
TEST(InputRules, EveryRangeAndShownAngleIsANumber)
{
    settings::WindowValues w;
    Inputs in{w};
    // Asks for the rules anew on each call, so a change to the Inputs between two calls shows in
    // the answer.
    auto fields = [&] {
        std::vector<std::pair<Field, std::int16_t>> out;
        for (const EntryRule& r : numberEntryRules(in))
            out.emplace_back(r.field, r.signRule);
        return out;
    };
    auto has = [&](Field f, std::int16_t sign) {
        // Kept in a local because the search needs both ends of one and the same list; two calls
        // of fields() would give iterators of two different vectors.
        const auto all = fields();
        return std::find(all.begin(), all.end(), std::pair{f, sign}) != all.end();
    };
    EXPECT_TRUE(has(Field::Xmin, 0));
    EXPECT_TRUE(has(Field::Step, 0));
    // The sign rule in the pair does not say that a step of 0 is refused, so this is read from the
    // words shown to the user. The line before makes sure that there is a step rule for the loop
    // to find.
    for (const EntryRule& r : numberEntryRules(in)) {
        if (r.field == Field::Step) {
            EXPECT_EQ(acceptedText(r), "enter a number greater than 0") << "a step of 0 is refused too";
        }
    }
    // Asked before and after the flag is set, so that the flag alone brings the angle's rule in.
    EXPECT_FALSE(has(Field::Angle, 0));
    in.angleShown = true;
    EXPECT_TRUE(has(Field::Angle, 0));
}

// A typed sphere index of 0 is no index, and the refusal names the real part's box.
TEST(InputRules, ATypedSphereIndexOfZeroIsRefusedOnItsBox)
{
    // The last row has the same 0 in the box but is not marked as typed, and passes: the box then
    // only shows what another source gives.
    check(typedSphereIndex,
          {{"typed 0", [](settings::WindowValues& w, Inputs& in) { w.refractReal = "0"; in.sphereTyped = true; },
            "The refractive index of the sphere is undefined: the real part typed in the box \"Refractive index "
            "(sphere)\" is 0.\rType a real part other than 0, or choose a source of the sphere's index in the menu "
            "Advanced > Refractive index > Sphere.",
            {Field::RefractReal}, "Refractive index error"},
           {"typed 1.33", [](settings::WindowValues& w, Inputs& in) { w.refractReal = "1.33"; in.sphereTyped = true; },
            ""},
           {"a model's", [](settings::WindowValues& w, Inputs&) { w.refractReal = "0"; }, ""}});
}
