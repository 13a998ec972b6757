// The request of a settings value, case by case: each expected request is written out here from
// what the settings mean (the size box in its unit, the index boxes once looked up, the angle
// boxes, the dialogs' values), not from the function under test.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/request_of.h"

namespace {

using engine::RunRequest;
using settings::Settings;

// The request New plot takes at start-up: water at 5 C (its index at 0.65 um as the boxes show
// it) in vacuum, a drop of radius 10 um, Mie, intensities from 0 to 180 degrees every 0.1.
RunRequest startUpRequest()
{
    // Fields not named here keep the defaults of RunRequest. The finished request is compared as a
    // whole, so a case also demands that the fields it leaves alone stay at the start-up values
    // below or at those defaults.
    RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = kinds::Method::Mie;
    r.light.illumination = kinds::Illumination::PlaneWave;
    r.light.wavelengths = {0.65};
    r.sphere.radius = 10;
    // One wavelength goes with one index for the sphere and one for the medium. The cases against
    // wavelength lengthen the three lists together, so entry i of each belongs to the same point.
    r.sphere.index = {{1.3325704, 1.67e-8}};
    r.sphere.medium = {1};
    r.angles = {0, 180, 0.1};
    r.incident = {1, 1};
    return r;
}

// One row of a table: choose edits fresh settings and index data, and expect edits a fresh
// start-up request to what those settings should give. The two are written independently, so a new
// row needs both halves; a setting changed in choose alone asserts that it has no effect on the
// request.
struct Case {
    const char* what;
    std::function<void(Settings&, engine::IndexData&)> choose;
    std::function<void(RunRequest&)> expect;
};

// Each case's request against the start-up request with the case's changes written out.
template <std::size_t N>
void expectRequests(const Case (&cases)[N])
{
    // Settings, index data and expected request are built anew in the loop, so nothing carries
    // over from one row to the next and the rows can be reordered freely.
    for (const Case& c : cases) {
        Settings s;
        engine::IndexData d;
        c.choose(s, d);
        RunRequest expected = startUpRequest();
        c.expect(expected);
        const engine::RequestOf got = engine::requestOf(s, d);
        // A refused request has nothing to dereference, hence ASSERT. It returns from this helper
        // at once, so the rows after a refused one are not run, while a mere mismatch in the next
        // check lets the loop go on.
        ASSERT_TRUE(got.request) << c.what << ": " << got.reason;
        // The comparison is == on the whole request, without a tolerance. Expected values that are
        // computed must therefore round to the same doubles as those of the request, and both
        // requests are printed because == does not tell which field differs.
        EXPECT_EQ(*got.request, expected) << c.what << "\n" << engine::describe(*got.request) << "expected:\n"
                                          << engine::describe(expected);
    }
}

TEST(RequestOf, EachSettingReachesItsField)
{
    const Case cases[] = {
        {"start-up", [](Settings&, engine::IndexData&) {}, [](RunRequest&) {}},
        {"diameter", [](Settings& s, engine::IndexData&) {
             // The box holds a diameter here, so the typed 30 becomes a radius of 30 / 2 = 15.
             s.window.sizeUnit = settings::SizeUnit::Diameter;
             s.window.radius = "30";
         },
         [](RunRequest& r) { r.sphere.radius = 15; }},
        {"size parameter in a medium",
         [](Settings& s, engine::IndexData& d) {
             // The size parameter is x = 2 pi r n / lambda with n the index of the medium, so the
             // wavelength and the medium are needed before the radius can be found: r = 100 x 0.5
             // / (2 pi x 1.33), about 5.983 um. Left in vacuum, the same box would give about
             // 7.958 um.
             s.window.sizeUnit = settings::SizeUnit::SizeParameter;
             s.window.radius = "100";
             s.window.lambda = "0.5";
             s.window.sphereIndex = settings::SphereIndex::Fixed;
             s.window.refractReal = "1.5";
             s.window.refractImag = "0.01";
             s.window.mediumIndex = settings::MediumIndex::Fixed;
             s.window.refractMedium = "1.33";
             // The index data carries a medium index of its own beside the typed one. Both are
             // 1.33 here, so the expected radius is the same whichever of the two enters the
             // conversion.
             d.previousMedium = 1.33;
         },
         [](RunRequest& r) {
             r.light.wavelengths = {0.5};
             r.sphere.index = {{1.5, 0.01}};
             r.sphere.medium = {1.33};
             // The constant is 2 pi cut after 14 decimals, not the nearest double to it. With an
             // exact comparison, a more precise 2 pi would move the last digits of the radius and
             // the row would no longer match.
             r.sphere.radius = 100 * 0.5 / (6.28318530717958 * 1.33);
         }},
        {"angles", [](Settings& s, engine::IndexData&) {
             s.window.xmin = "10";
             s.window.xmax = "170";
             s.window.step = "0.5";
         },
         [](RunRequest& r) { r.angles = {10, 170, 0.5}; }},
        {"phase function", [](Settings& s, engine::IndexData&) { s.window.graph = "Phase function"; },
         [](RunRequest& r) { r.graph = kinds::Graph::PhaseFunction; }},
        {"incident", [](Settings& s, engine::IndexData&) {
             // Distance and intensity get different numbers because the expected value is filled
             // by position: {2, 3} would not match if the two boxes were exchanged.
             s.incident.distance = "2";
             s.incident.intensity = "3";
         },
         [](RunRequest& r) { r.incident = {2, 3}; }},
        {"sun", [](Settings& s, engine::IndexData&) {
             s.window.lightSource = settings::LightSource::Sun;
             s.window.sunRectangular = true;
         },
         [](RunRequest& r) {
             r.light.sunDisc = true;
             r.light.sunRectangular = true;
         }},
        {"moduli", [](Settings& s, engine::IndexData&) { s.window.amplitude = true; },
         [](RunRequest& r) { r.curves.amplitude = true; }},
        {"phases", [](Settings& s, engine::IndexData&) { s.window.ampPhase = true; },
         [](RunRequest& r) { r.curves.phases = true; }},
        {"polarisation", [](Settings& s, engine::IndexData&) { s.window.intPol = true; },
         [](RunRequest& r) { r.curves.polarisation = true; }},
        {"divided by x", [](Settings& s, engine::IndexData&) { s.window.size = true; },
         [](RunRequest& r) { r.curves.divideBySize = true; }},
        {"over k^2", [](Settings& s, engine::IndexData&) { s.window.inverseWavelength = true; },
         [](RunRequest& r) { r.curves.inverseWavelength = true; }},
        {"gaussian beam", [](Settings& s, engine::IndexData&) { s.window.illumination = kinds::Illumination::Gaussian; },
         [](RunRequest& r) {
             // The row types no beam values, so the numbers below come from the defaults of
             // Settings. Changing those defaults means changing this expectation too.
             r.light.illumination = kinds::Illumination::Gaussian;
             // The beam dialog's start-up beam: 40 um below the sphere, 20 um wide, tilted 90 degrees.
             r.light.beam.y0 = -40;
             r.light.beam.w0 = 20;
             r.light.beam.tilt = 90;
         }},
        {"debye, the order in the box", [](Settings& s, engine::IndexData&) {
             // A plain number in the rays box selects that order alone: "2" gives order 2 without
             // 0 and 1.
             s.window.method = "Debye";
             s.window.rays = "2";
         },
         [](RunRequest& r) {
             r.method = kinds::Method::Debye;
             // The orders are flags indexed by p, in a table of 51 entries for p = 0 to 50 even
             // when the highest order is 2. The table's length counts in the comparison, so a
             // shorter table with the same flags would not be equal.
             r.debye.orders.assign(51, 0);
             r.debye.orders[2] = 1;
             r.debye.highestOrder = 2;
         }},
        {"debye, orders 0 to 3", [](Settings& s, engine::IndexData&) {
             s.window.method = "Debye";
             // A minus sign in the rays box means a run of orders from 0 up to the number: "-3"
             // sets the flags of 0, 1, 2 and 3, and the highest order becomes 3.
             s.window.rays = "-3";
         },
         [](RunRequest& r) {
             r.method = kinds::Method::Debye;
             r.debye.orders.assign(51, 0);
             r.debye.orders[0] = r.debye.orders[1] = r.debye.orders[2] = r.debye.orders[3] = 1;
             r.debye.highestOrder = 3;
         }},
        {"debye, the reflection, partial waves", [](Settings& s, engine::IndexData&) {
             s.window.method = "Debye";
             s.window.rays = "0";
             // The two limits are expected in the request because the choice is Partial; the other
             // Debye rows leave the choice at its start-up value and expect the partial-wave
             // fields at their defaults.
             s.partialWaves.waves = settings::PartialWaves::Partial;
             s.partialWaves.min = "0.5";
             s.partialWaves.max = "0.9";
             s.window.debyeRecursion = true;
         },
         [](RunRequest& r) {
             r.method = kinds::Method::Debye;
             r.debye.orders.assign(51, 0);
             r.debye.orders[0] = 1;
             r.debye.highestOrder = 0;
             // The flag goes with order 0 chosen by itself. In the row for orders 0 to 3, where
             // the reflection comes with other orders, the expected request leaves it at its
             // default.
             r.debye.reflectionAlone = true;
             r.debye.partialWaves = true;
             r.debye.partialMin = 0.5;
             r.debye.partialMax = 0.9;
             r.debye.recursion = true;
         }},
        {"debye, orders ticked", [](Settings& s, engine::IndexData&) {
             s.window.method = "Debye";
             // "Multiple" hands the choice from the rays box to the dialog of orders, here to its
             // ticks, which are indexed by p as the flags of the request are.
             s.window.rays = "Multiple";
             s.rayOrders.orders[1] = s.rayOrders.orders[7] = 1;
         },
         [](RunRequest& r) {
             r.method = kinds::Method::Debye;
             r.debye.orders.assign(51, 0);
             r.debye.orders[1] = r.debye.orders[7] = 1;
             // With ticks the highest order is the end of the table, 50, and not the highest order
             // ticked, which is 7 here. Code that runs up to highestOrder must still look at the
             // flags.
             r.debye.highestOrder = 50;
         }},
        {"debye, orders 60 to 80 by 10", [](Settings& s, engine::IndexData&) {
             s.window.method = "Debye";
             s.window.rays = "Multiple";
             // In step mode the orders come from pmin, pstep and pmax in place of the ticks: 60,
             // then 70, then 80.
             s.rayOrders.stepMode = 1;
             s.rayOrders.pmin = "60";
             s.rayOrders.pstep = "10";
             s.rayOrders.pmax = "80";
         },
         [](RunRequest& r) {
             r.method = kinds::Method::Debye;
             // The table grows when the steps go beyond order 50: up to 80 it needs 81 entries, as
             // order p sits at index p. Steps that stay below, such as 2 to 6 in the Descartes
             // row, keep the 51 entries.
             r.debye.orders.assign(81, 0);
             r.debye.orders[60] = r.debye.orders[70] = r.debye.orders[80] = 1;
             r.debye.highestOrder = 80;
         }},
        {"rayleigh", [](Settings& s, engine::IndexData&) { s.window.method = "Rayleigh"; },
         [](RunRequest& r) { r.method = kinds::Method::Rayleigh; }},
        {"diffraction of partial waves", [](Settings& s, engine::IndexData&) { s.window.method = "Diffraction new"; },
         [](RunRequest& r) {
             // "Diffraction new" and "Diffraction" share one method value and are told apart by
             // the variant alone. The row for the disc sets no variant, so the disc is the
             // default, and its typed "3" leaves the table of orders empty.
             r.method = kinds::Method::Diffraction;
             r.rays.variant = engine::DiffractionKind::PartialWaves;
         }},
        {"diffraction of a disc, orders in the box ignored", [](Settings& s, engine::IndexData&) {
             s.window.method = "Diffraction";
             s.window.rays = "3";
         },
         [](RunRequest& r) { r.method = kinds::Method::Diffraction; }},
        {"young mod, orders ticked and the diffraction term", [](Settings& s, engine::IndexData&) {
             // The ray methods follow the same rules for orders as the Debye series, but their
             // choice lands in rays and leaves the debye part at its defaults. The diffraction
             // term is a separate flag, not one of the orders.
             s.window.method = "Young mod";
             s.window.rays = "Multiple";
             s.rayOrders.orders[1] = s.rayOrders.orders[2] = 1;
             s.rayOrders.diffraction = 1;
         },
         [](RunRequest& r) {
             r.method = kinds::Method::YoungMod;
             r.rays.orders.assign(51, 0);
             r.rays.orders[1] = r.rays.orders[2] = 1;
             r.rays.highestOrder = 50;
             r.rays.diffraction = true;
         }},
        {"young + airy, the central beam", [](Settings& s, engine::IndexData&) {
             s.window.method = "Young + Airy";
             s.window.rays = "1";
             s.window.centralBeam = true;
         },
         [](RunRequest& r) {
             r.method = kinds::Method::YoungAiry;
             r.rays.orders.assign(51, 0);
             r.rays.orders[1] = 1;
             r.rays.highestOrder = 1;
             // The tick for the central beam arrives under another name, as conjugate, next to the
             // orders and without changing them.
             r.rays.conjugate = true;
         }},
        {"airy, orders 0 to 2", [](Settings& s, engine::IndexData&) {
             // The minus sign works here as it does for Debye: "-2" gives orders 0, 1 and 2, this
             // time in the table of rays.
             s.window.method = "Airy";
             s.window.rays = "-2";
         },
         [](RunRequest& r) {
             r.method = kinds::Method::Airy;
             r.rays.orders.assign(51, 0);
             r.rays.orders[0] = r.rays.orders[1] = r.rays.orders[2] = 1;
             r.rays.highestOrder = 2;
         }},
        {"descartes, orders 2 to 6 by 2", [](Settings& s, engine::IndexData&) {
             s.window.method = "Descartes";
             s.window.rays = "Multiple";
             s.rayOrders.stepMode = 1;
             s.rayOrders.pmin = "2";
             s.rayOrders.pstep = "2";
             s.rayOrders.pmax = "6";
         },
         [](RunRequest& r) {
             r.method = kinds::Method::Descartes;
             r.rays.orders.assign(51, 0);
             r.rays.orders[2] = r.rays.orders[4] = r.rays.orders[6] = 1;
             // In step mode the highest order is the last one reached, 6, although the table has
             // 51 entries. Ticked orders behave differently and report 50.
             r.rays.highestOrder = 6;
         }},
        {"young, the reflection of the box and the diffraction term", [](Settings& s, engine::IndexData&) {
             // The rays box is left alone and its start-up value reads as order 0, the reflection.
             // The diffraction tick is taken up although the box does not say "Multiple", so the
             // tick does not depend on the ticked orders being in use.
             s.window.method = "Young";
             s.rayOrders.diffraction = 1;
         },
         [](RunRequest& r) {
             r.method = kinds::Method::Young;
             r.rays.orders.assign(51, 0);
             r.rays.orders[0] = 1;
             r.rays.highestOrder = 0;
             r.rays.diffraction = true;
         }},
        {"huygens, the rays of the angle box", [](Settings& s, engine::IndexData&) {
             s.window.method = "Huygens";
             s.window.rays = "2";
             // For Huygens and the aperture the angle box holds a count and not an angle, so 5000
             // goes to rays.count and no field for an angle changes.
             s.window.angle = "5000";
         },
         [](RunRequest& r) {
             r.method = kinds::Method::Huygens;
             r.rays.orders.assign(51, 0);
             r.rays.orders[2] = 1;
             r.rays.highestOrder = 2;
             r.rays.count = 5000;
         }},
        {"aperture, strips rounded to a whole number", [](Settings& s, engine::IndexData&) {
             s.window.method = "Aperture";
             // The count is a whole number while the box is free text: 12.4 is rounded to 12.
             s.window.angle = "12.4";
         },
         [](RunRequest& r) {
             r.method = kinds::Method::Aperture;
             r.rays.orders.assign(51, 0);
             r.rays.orders[0] = 1;
             r.rays.highestOrder = 0;
             r.rays.count = 12;
         }},
        {"aperture, too many strips", [](Settings& s, engine::IndexData&) {
             s.window.method = "Aperture";
             // A count of 1000001 is not carried over, yet the request is still made: count stays
             // at its default, and the rest is the same as for an accepted number.
             s.window.angle = "1000001";
         },
         [](RunRequest& r) {
             r.method = kinds::Method::Aperture;
             r.rays.orders.assign(51, 0);
             r.rays.orders[0] = 1;
             r.rays.highestOrder = 0;
         }},
        {"van de hulst, the coefficients", [](Settings& s, engine::IndexData&) {
             s.window.method = "van de Hulst";
             // The blanks around the number are deliberate input: the box must still read as -0.3.
             // The orders stay empty for this method, which takes its two coefficients from qmin
             // and qmax.
             s.window.qmin = " -0.3 ";
             s.window.qmax = "1";
         },
         [](RunRequest& r) {
             r.method = kinds::Method::VanDeHulst;
             // The f matters because 0.3 has no exact binary form: its single-precision value is
             // about 0.3000000119, so the literal states the number as it is after being read in
             // single precision.
             r.rays.gloryMin = -0.3f;
             r.rays.gloryMax = 1.0f;
         }},
        {"van de hulst, a coefficient that is no number", [](Settings& s, engine::IndexData&) {
             s.window.method = "van de Hulst";
             s.window.qmin = "1";
             // Text after the digits makes the whole box unreadable, so "1x" is not read as 1:
             // gloryMax stays at its default. The other coefficient is still taken and the request
             // is still made.
             s.window.qmax = "1x";
         },
         [](RunRequest& r) {
             r.method = kinds::Method::VanDeHulst;
             r.rays.gloryMin = 1.0f;
         }},
        {"surface wave, every option", [](Settings& s, engine::IndexData&) {
             s.window.method = "Surface wave";
             s.window.rays = "2";
             // The boxes qmin and qmax serve two methods. Van de Hulst reads them as coefficients
             // into gloryMin and gloryMax; here they go to the surface-wave options and the glory
             // fields stay untouched.
             s.window.qmin = "3";
             s.window.qmax = "7";
             s.window.surfaceWaveFactor = "1.5";
             s.window.surfaceModel = settings::SurfaceModel::Lock;
             s.window.surfacePaths = settings::SurfacePaths::Short;
             s.window.surfacePhase = true;
         },
         [](RunRequest& r) {
             r.method = kinds::Method::SurfaceWave;
             r.rays.orders.assign(51, 0);
             r.rays.orders[2] = 1;
             r.rays.highestOrder = 2;
             // The values are filled by position: the order p from the rays box, then qmin, qmax
             // and the factor, then the form, the paths and the phase. The numbers 2, 3, 7 and 1.5
             // all differ, so exchanged fields would show.
             r.rays.surface = {2, 3, 7, 1.5, rays::SurfaceWaveForm::Lock, rays::SurfacePaths::Short, true};
         }},
        {"surface wave, the exponential fit of Khare's", [](Settings& s, engine::IndexData&) {
             s.window.method = "Surface wave";
             s.window.rays = "1";
             s.window.surfaceExponential = true;
             s.window.surfacePaths = settings::SurfacePaths::Long;
         },
         [](RunRequest& r) {
             r.method = kinds::Method::SurfaceWave;
             r.rays.orders.assign(51, 0);
             r.rays.orders[1] = 1;
             r.rays.highestOrder = 1;
             // The order is stored twice, as a flag in the table and as p of the surface options,
             // and the two must agree. The fields of surface not set here are expected at their
             // defaults, so the start-up boxes for qmin, qmax and the factor must lead to those
             // same values.
             r.rays.surface.p = 1;
             r.rays.surface.form = rays::SurfaceWaveForm::Exponential;
             r.rays.surface.paths = rays::SurfacePaths::Long;
         }},
        {"mie keeps no orders", [](Settings& s, engine::IndexData&) { s.window.rays = "-3"; }, [](RunRequest&) {}},
        // The graphs against an x quantity: the range and step, the fixed angle; no angle range.
        {"intensity v. radius", [](Settings& s, engine::IndexData&) {
             // On a scan the x boxes describe the range of the scan. The expected angles stay at
             // 0, 180 and 0.1, so 5, 6 and 0.01 must reach the scan and not the angle range.
             s.window.graph = "Intensity v. radius";
             s.window.xmin = "5";
             s.window.xmax = "6";
             s.window.step = "0.01";
             s.window.angle = "140";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::IntensityRadius;
             r.sphere.radius = 0;  // the points give the size
             r.scan.min = 5;
             r.scan.max = 6;
             r.scan.step = 0.01;
             r.scan.angle = 140;
         }},
        {"logarithmic steps", [](Settings& s, engine::IndexData&) {
             s.window.graph = "Qext/Qsca/Qabs v. radius";
             s.window.logSteps = true;
             s.window.xmin = "1";
             s.window.xmax = "100";
             // With logarithmic steps this number counts the steps and is not their width: 20
             // steps from 1 to 100 multiply the radius by 100^(1/20), about 1.259, each time. The
             // scan keeps the 20 as typed.
             s.window.step = "20";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::QRadius;
             r.sphere.radius = 0;  // the points give the size
             r.scan.min = 1;
             r.scan.max = 100;
             r.scan.step = 20;
             r.scan.logarithmic = true;
         }},
        {"the index graph takes no logarithmic steps", [](Settings& s, engine::IndexData&) {
             s.window.graph = "Intensity v. refractive index";
             s.window.logSteps = true;
             s.window.xmin = "1.3";
             s.window.xmax = "1.4";
             s.window.step = "0.001";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::IntensityRefractiveIndex;
             // The points vary the real part alone: the imaginary part remains the 1.67e-8 of the
             // start-up water. The radius remains 10 as well, because here the points do not give
             // the size.
             r.sphere.index[0].n = 1.3;  // the first point's
             r.scan.min = 1.3;
             r.scan.max = 1.4;
             r.scan.step = 0.001;
         }},
        {"constant volume", [](Settings& s, engine::IndexData&) {
             s.window.graph = "Intensity v. diameter";
             s.window.constantVolume = true;
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::IntensityDiameter;
             r.sphere.radius = 0;  // the points give the size
             // The x boxes are not typed in this row, so their start-up contents of 0 to 180 by
             // 0.1 are read as a range of diameters.
             r.scan.max = 180;
             r.scan.step = 0.1;
             r.scan.constantVolume = true;
         }},
        {"the power graph's angles", [](Settings& s, engine::IndexData&) {
             s.window.graph = "Scattered power v. radius";
             s.window.f9min = "170";
             s.window.f9max = "180";
             s.window.f9step = "0.5";
             // The 7 is there to be ignored: neither the radius nor the angle of the scan is
             // expected to take it. Against wavelength the same box supplies the radius of the
             // power graph, so the two power rows differ in this on purpose.
             s.window.angle = "7";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::PowerRadius;
             r.sphere.radius = 0;  // the points give the size
             r.scan.max = 180;
             r.scan.step = 0.1;
             // The power graph needs two ranges at once: the x boxes give the radii of the scan,
             // and the three f9 boxes give the angles.
             r.scan.power = {170, 180, 0.5};
         }},
        // Against wavelength: the points' wavelengths with the sphere's and the medium's index at
        // each; the power graph takes the drop's radius from the angle box.
        {"the power against wavelength", [](Settings& s, engine::IndexData& d) {
             s.window.graph = "Scattered power v. wavelength";
             s.window.xmin = "500";
             s.window.xmax = "700";
             s.window.step = "100";
             s.window.angle = "3.5";
             s.window.sphereIndex = settings::SphereIndex::Fixed;
             s.window.refractReal = "1.5";
             s.window.refractImag = "0.01";
             s.window.mediumIndex = settings::MediumIndex::Fixed;
             s.window.refractMedium = "1.33";
             d.previousMedium = 1.33;
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::PowerWavelength;
             r.sphere.radius = 3.5;
             // The boxes are in nanometres and the wavelengths in micrometres: 500, 600 and 700
             // become 0.5, 0.6 and 0.7. The scan keeps the typed nanometres, so the two must not
             // be mixed.
             r.light.wavelengths = {0.5, 0.6, 0.7};
             // The typed index does not depend on the wavelength, but it is still repeated for
             // each of the three points so that the lists stay equally long.
             r.sphere.index.assign(3, {1.5, 0.01});
             r.sphere.medium.assign(3, 1.33);
             r.scan.min = 500;
             r.scan.max = 700;
             r.scan.step = 100;
         }},
        {"the glass's dispersion at logarithmic steps of wavelength", [](Settings& s, engine::IndexData&) {
             s.window.graph = "Qext/Qsca/Qabs v. wavelength";
             s.window.logSteps = true;
             s.window.xmin = "400";
             s.window.xmax = "800";
             s.window.step = "2";
             s.window.sphereIndex = settings::SphereIndex::Sellmeier;
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::QWavelength;
             r.scan.min = 400;
             r.scan.max = 800;
             r.scan.step = 2;
             r.scan.logarithmic = true;
             // Schott BK7 by Sellmeier's formula, n^2 = 1 + sum B l^2 / (l^2 - C), at 400 nm times
             // (800 / 400)^(k / 2), the ratio in single precision.
             const double ratio = static_cast<float>(std::sqrt(2.0));
             // The start-up request already holds one wavelength and the index of water. Without
             // emptying the lists first, the three points would be appended after them and give
             // four entries.
             r.light.wavelengths.clear();
             r.sphere.index.clear();
             for (int k = 0; k < 3; ++k) {
                 // The ratio rounded to single precision is slightly below the square root of 2,
                 // so the points are 0.4, about 0.565685 and about 0.79999997 um: the last falls
                 // just short of 0.8. The rounding is carried into the expectation because the
                 // comparison is exact.
                 const double l = 400 * std::pow(ratio, k) / 1000, L = l * l;
                 r.light.wavelengths.push_back(l);
                 r.sphere.index.push_back({std::sqrt(1 + 1.03961212 * L / (L - 6.00069867E-03) +
                                                     2.31792344E-01 * L / (L - 2.00179144E-02) +
                                                     1.01046945 * L / (L - 1.03560653E+02)),
                                           0});
             }
             r.sphere.medium.assign(3, 1);
         }},
    };
    expectRequests(cases);
}

TEST(RequestOf, AnOrderThatCannotBeSelectedGivesNoRequest)
{
    Settings s;
    s.window.method = "Debye";
    // The number is twice the limit named in the reason, so the text is read correctly as a number
    // and refused for its size.
    s.window.rays = "200000";
    engine::RequestOf r = engine::requestOf(s, {});
    EXPECT_FALSE(r.request);
    EXPECT_EQ(r.setting, "rays");
    EXPECT_EQ(r.reason, "The ray order p must lie between -100000 and 100000");
    // The settings are kept from above, so the method is still Debye. A step of 0 could not lead
    // from pmin to pmax; the refusal again names "rays", although the offending value sits in the
    // dialog of orders and not in the rays box.
    s.window.rays = "Multiple";
    s.rayOrders.stepMode = 1;
    s.rayOrders.pstep = "0";
    r = engine::requestOf(s, {});
    EXPECT_FALSE(r.request);
    EXPECT_EQ(r.setting, "rays");
}

TEST(RequestOf, AGraphOrMethodNotInTheListsGivesNoRequest)
{
    Settings s;
    s.window.graph = "Intensity v. nothing";
    engine::RequestOf r = engine::requestOf(s, {});
    EXPECT_FALSE(r.request);
    EXPECT_EQ(r.setting, "graph");
    // The settings start afresh so that the unknown method is the sole fault; with the unknown
    // graph still in place the refusal would not show that the method is checked.
    s = Settings{};
    s.window.method = "Guesswork";
    r = engine::requestOf(s, {});
    EXPECT_FALSE(r.request);
    EXPECT_EQ(r.setting, "method");
}

// The samples of a size distribution, written out from what the boxes mean: "Normal" at the
// offsets +-t of the 5-point table, r = (1 + t s) R; "Log-normal" r = (1 + s)^t R; a file's rows
// as read; the sampled shapes' radii at the centres of their steps.
struct DistributionCase {
    const char* what;
    std::function<void(Settings&)> choose;
    // This stands for the rows read from a file and is passed as the third argument of requestOf.
    // The shapes that compute their own samples leave it empty.
    distributions::SizeTable table;
    std::vector<distributions::WeightedSample> samples;  // radius, weight
    // In each row below the divisor equals the sum of the weights: 5 for five samples of weight 1,
    // and 1 for the file's 0.25 + 0.5 + 0.25.
    double divisor = 1;
};

TEST(RequestOfDistribution, TheBoxesMakeTheSamples)
{
    // The 5-point table's offsets: 0, 0.598808, 1.463362 and the negatives of the last two.
    const DistributionCase cases[] = {
        {"normal, 5 samples, 10 per cent about 10 um",
         [](Settings& s) {
             // With s = 0.1 and R = 10 the offset 0.598808 gives 10 x (1 + 0.0598808) = 10.598808,
             // and its negative gives 9.401192. The centre comes first, then the positive offsets,
             // then the negative ones; the samples are compared by position, so this order is part
             // of the expectation.
             s.window.distribution = "Normal";
             s.window.deviation = "10";
             s.window.sizeCount = "5";
         },
         {},
         {{10, 1}, {10.598808, 1}, {11.463362, 1}, {9.401192, 1}, {8.536638, 1}},
         5},
        {"normal about a diameter of 20 um",
         [](Settings& s) {
             s.window.distribution = "Normal";
             s.window.deviation = "10";
             s.window.sizeCount = "5";
             // The diameter is halved before the sampling. As the deviation is a percentage of the
             // radius, 20 um across gives the same five radii as the row above.
             s.window.sizeUnit = settings::SizeUnit::Diameter;
             s.window.radius = "20";
         },
         {},
         {{10, 1}, {10.598808, 1}, {11.463362, 1}, {9.401192, 1}, {8.536638, 1}},
         5},
        {"log-normal, 5 samples, 20 per cent about 10 um",
         [](Settings& s) {
             // The offset is an exponent here: 1.2^0.598808 x 10 is about 11.15358 and
             // 1.2^-0.598808 x 10 about 8.96573. A pair of samples therefore multiplies to 10 x 10
             // = 100, where the normal shape has pairs that add up to 20.
             s.window.distribution = "Log-normal";
             s.window.deviation = "20";
             s.window.sizeCount = "5";
         },
         {},
         {{10, 1}, {11.1535820, 1}, {13.0578245, 1}, {8.9657296, 1}, {7.6582435, 1}},
         5},
        {"a file's rows",
         [](Settings& s) { s.window.distribution = "Special"; },
         {{1.5, 2.5, 4}, {0.25, 0.5, 0.25}},
         {{1.5, 0.25}, {2.5, 0.5}, {4, 0.25}},
         1},
    };
    for (const DistributionCase& c : cases) {
        Settings s;
        // Without this choice the settings mean a single drop and the request holds no samples,
        // whatever the distribution box says.
        s.window.sizes = settings::Sizes::Disperse;
        c.choose(s);
        const engine::RequestOf got = engine::requestOf(s, {}, c.table);
        ASSERT_TRUE(got.request) << c.what << ": " << got.reason;
        const distributions::SampleSet& d = got.request->distribution;
        EXPECT_EQ(d.divisor, c.divisor) << c.what;
        ASSERT_EQ(d.samples.size(), c.samples.size()) << c.what;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            // The radii are allowed two parts in a million because the expected ones are written
            // with six or seven decimals. The weights and the divisor are exact in binary and are
            // compared without tolerance.
            EXPECT_NEAR(d.samples[i].radius, c.samples[i].radius, 2e-6 * c.samples[i].radius) << c.what << " " << i;
            EXPECT_EQ(d.samples[i].weight, c.samples[i].weight) << c.what << " " << i;
        }
    }
}

// One Settings value runs through three shapes in turn, so later parts inherit the earlier boxes.
// The number of samples is typed again for each shape, since a leftover count would change the
// radii.
TEST(RequestOfDistribution, TheSampledShapesSpanTheirRanges)
{
    Settings s;
    s.window.sizes = settings::Sizes::Disperse;
    s.window.distribution = "Multimodal";
    s.window.sizeCount = "10";
    // One log-normal mode over 0.01 .. 10 um in logarithmic steps: q = 1000^(1/10), the radii at
    // 0.01 q^(i - 1/2).
    s.multiModal.mode2 = 0;
    // The range spans a factor of 1000 in 10 steps, so neighbouring radii differ by a factor of
    // about 1.995. The centres run from 0.01 x 1000^0.05, about 0.01413 um, to 0.01 x 1000^0.95,
    // about 7.079 um, and the ends of the range are not sampled themselves.
    s.multiModal.minRadius = "0.01";
    s.multiModal.maxRadius = "10";
    engine::RequestOf got = engine::requestOf(s, {});
    ASSERT_TRUE(got.request) << got.reason;
    // This has to be a copy: got is assigned again below, and the old weights are then compared
    // with the new ones.
    const std::vector<distributions::WeightedSample> m = got.request->distribution.samples;
    ASSERT_EQ(m.size(), 10u);
    EXPECT_NEAR(m[0].radius, 0.01 * std::pow(1000.0, 0.05), 1e-6);
    EXPECT_NEAR(m[9].radius, 0.01 * std::pow(1000.0, 0.95), 1e-5);
    double sum = 0;
    for (const auto& sample : m)
        sum += sample.weight;
    EXPECT_NEAR(sum, 1, 1e-12);
    // The second mode's tick adds its drops (0.7 um, 60 per cent): the weights move.
    s.multiModal.mode2 = 1;
    got = engine::requestOf(s, {});
    ASSERT_TRUE(got.request);
    EXPECT_NE(got.request->distribution.samples[9].weight, m[9].weight);

    // The cloud: 20 samples between 0.5 and 20 um.
    s.window.distribution = "Cumulus cloud";
    // The range of a factor 40 in 20 steps puts the first centre at 0.5 x 40^0.025, about 0.548
    // um, and the last at about 18.24 um. The limits 0.01 and 10 left in the multimodal boxes have
    // no part in it.
    s.window.sizeCount = "20";
    got = engine::requestOf(s, {});
    ASSERT_TRUE(got.request) << got.reason;
    const std::vector<distributions::WeightedSample> c = got.request->distribution.samples;
    ASSERT_EQ(c.size(), 20u);
    EXPECT_NEAR(c[0].radius, 0.5 * std::pow(40.0, 0.025), 1e-6);
    EXPECT_NEAR(c[19].radius, 0.5 * std::pow(40.0, 0.975), 1e-5);

    // The gamma distribution takes its scale from the size box as typed, whatever its unit.
    s.window.distribution = "Gamma";
    s.window.deviation = "2";
    s.window.sizeCount = "10";
    s.window.radius = "4";
    got = engine::requestOf(s, {});
    ASSERT_TRUE(got.request) << got.reason;
    // The reference comes from the sampling function itself, so this part checks which boxes feed
    // it: the deviation 2, the size 4 and the count 10, in that order. The shape of the curve is
    // not checked here.
    const distributions::SampledDistribution g = distributions::gammaSamples(2, 4, 10);
    ASSERT_EQ(got.request->distribution.samples.size(), 10u);
    // The arrays of gammaSamples are shifted by one against the request: sample 4 is entry 5. Both
    // sides come from the same arithmetic, so exact equality is right.
    EXPECT_EQ(got.request->distribution.samples[4].radius, g.radius[5]);
    EXPECT_EQ(got.request->distribution.samples[4].weight, g.weight[5]);
}

TEST(RequestOfDistribution, OneDropOrNoSamples)
{
    // The size choice is left at its start-up value, one drop, so "Normal" in the distribution box
    // must not produce samples by itself.
    Settings s;
    s.window.distribution = "Normal";
    // One drop: no samples.
    EXPECT_TRUE(engine::requestOf(s, {}).request->distribution.samples.empty());
    s.window.sizes = settings::Sizes::Disperse;
    // A colour image is computed for single drops and spread as it is drawn.
    s.window.graph = std::string(kinds::rowOf(kinds::Graph::LeeRadius).text);
    EXPECT_TRUE(engine::requestOf(s, {}).request->distribution.samples.empty());
    s.window.graph = std::string(kinds::rowOf(kinds::Graph::IntensityAngle).text);
    // No 7-point table; no file read.
    s.window.sizeCount = "7";
    engine::RequestOf r = engine::requestOf(s, {});
    EXPECT_FALSE(r.request);
    EXPECT_EQ(r.setting, "distribution");
    // The count goes back to one that has a table, so the refusal that follows can be put down to
    // the missing file. No third argument is passed, which leaves the size table empty.
    s.window.sizeCount = "5";
    s.window.distribution = "Special";
    r = engine::requestOf(s, {});
    EXPECT_FALSE(r.request);
    EXPECT_EQ(r.setting, "distribution");
    EXPECT_EQ(r.reason, "No size distribution file has been read");
}

} // namespace

// The angle maps: the second axis from the map's boxes; the drop's radius from the columns
// (against radius) or from the angle box in micrometres, whatever unit the size box has.
TEST(RequestOf, AnAngleMapTakesItsSecondAxisFromTheMapBoxes)
{
    auto map = [](const char* graph, const char* min, const char* max, const char* steps, const char* fixed) {
        // The captures are by value because the returned function outlives the parameters of map.
        // Captured by reference, they would be gone by the time a row calls it.
        return [=](Settings& s, engine::IndexData&) {
            s.window.graph = graph;
            s.window.f9min = min;
            s.window.f9max = max;
            s.window.f9step = steps;
            s.window.f9fixed = fixed;
        };
    };
    const Case cases[] = {
        {"against radius", map("Map: angle v. radius", "5", "50", "9", ""),
         [](RunRequest& r) {
             r.graph = kinds::Graph::MapAngleRadius;
             r.sphere.radius = 0;
             // The third number counts steps, not their width: 9 steps from 5 to 50 um are 5 um
             // wide and give 10 columns. The empty box for the fixed value reads as 0.
             r.map = {5, 50, 9, 0};
         }},
        {"against the imaginary index",
         [&](Settings& s, engine::IndexData& d) {
             // The inner function is called on the spot to fill the map's boxes, and the row then
             // adds its own. The columns give the imaginary part here, so the fixed value 1.5 is
             // the real part, paired with the first column's 0.
             map("Map: angle v. imaginary RI", "0", "0.01", "4", "1.5")(s, d);
             s.window.angle = "20";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::MapAngleImaginaryIndex;
             r.sphere.radius = 20;
             r.sphere.index = {{1.5, 0}};
             r.map = {0, 0.01, 4, 1.5};
         }},
        {"against the medium, a diameter typed",
         [&](Settings& s, engine::IndexData& d) {
             map("Map: angle v. RI of medium", "1.1", "1.5", "100", "")(s, d);
             s.window.sizeUnit = settings::SizeUnit::Diameter;
             // Neither the 7 nor the diameter unit may have an effect: the expected radius is the
             // 5 of the angle box, taken as it is and not halved.
             s.window.radius = "7";
             s.window.angle = "5";
             s.window.xmin = "130";
             s.window.xmax = "145";
             s.window.step = "0.01";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::MapAngleMediumIndex;
             r.sphere.radius = 5;
             r.sphere.medium = {1.1};
             r.map = {1.1, 1.5, 100, 0};
             r.angles = {130, 145, 0.01};
         }},
        {"against the sphere's index",
         [&](Settings& s, engine::IndexData& d) {
             map("Map: angle v. RI of sphere", "1.4", "1.6", "20", "0.001")(s, d);
             s.window.angle = "10";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::MapAngleSphereIndex;
             // The roles are the reverse of the imaginary-index map: the first column gives the
             // real part 1.4 and the fixed box the imaginary part 0.001. The expected radius is
             // not set because the 10 in the angle box equals the start-up radius.
             r.sphere.index = {{1.4, 0.001}};
             r.map = {1.4, 1.6, 20, 0.001};
         }},
        // Against wavelength the columns give the wavelengths, 400, 410, .. 700 nm, each with the
        // indices there (a typed index in a vacuum: the same at each).
        {"against wavelength", [&](Settings& s, engine::IndexData& d) {
             map("Map: angle v. wavelength", "400", "700", "30", "")(s, d);
             s.window.angle = "250";
             s.window.sphereIndex = settings::SphereIndex::Fixed;
             s.window.refractReal = "1.5";
             s.window.refractImag = "0.001";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::MapAngleWavelength;
             r.sphere.radius = 250;
             r.map = {400, 700, 30, 0};
             // 30 steps give 31 columns, 10 nm apart, already converted to micrometres. The list
             // is compared exactly, so the wavelengths of the request must be the same doubles as
             // these decimals.
             r.light.wavelengths = {0.40, 0.41, 0.42, 0.43, 0.44, 0.45, 0.46, 0.47, 0.48, 0.49, 0.50,
                                    0.51, 0.52, 0.53, 0.54, 0.55, 0.56, 0.57, 0.58, 0.59, 0.60,
                                    0.61, 0.62, 0.63, 0.64, 0.65, 0.66, 0.67, 0.68, 0.69, 0.70};
             r.sphere.index.assign(31, {1.5, 0.001});
             r.sphere.medium.assign(31, 1);
         }},
    };
    expectRequests(cases);
}

namespace {

// The Debye series' orders on a scan and the convergence graph, box by box.
TEST(RequestOf, TheDebyeOrdersOfAScanAndTheConvergenceGraph)
{
    const Case cases[] = {
        {"the Debye series' orders 0 to 2 against radius, partial waves",
         [](Settings& s, engine::IndexData&) {
             s.window.graph = "Intensity v. radius";
             s.window.method = "Debye";
             s.window.rays = "-2";
             s.window.xmin = "5";
             s.window.xmax = "6";
             s.window.step = "0.02";
             s.window.angle = "138";
             // The values are the choice, the lower limit and the upper limit, in that order. The
             // upper limit may exceed 1, as the 1.1 shows.
             s.partialWaves = {settings::PartialWaves::Partial, "0.5", "1.1"};
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::IntensityRadius;
             r.method = kinds::Method::Debye;
             r.sphere.radius = 0;
             r.angles = {};
             // The braces replace the whole scan and put its other fields back to their defaults,
             // so the angle has to be assigned afterwards or it would be lost.
             r.scan = {5, 6, 0.02};
             r.scan.angle = 138;
             r.debye.orders.assign(51, 0);
             r.debye.orders[0] = r.debye.orders[1] = r.debye.orders[2] = 1;
             r.debye.highestOrder = 2;
             r.debye.partialWaves = true;
             r.debye.partialMin = 0.5;
             r.debye.partialMax = 1.1;
         }},
        {"the convergence graph at 30 degrees: the drop of the size box",
         [](Settings& s, engine::IndexData&) {
             s.window.graph = "Convergence";
             s.window.xmin = "1";
             s.window.xmax = "60";
             s.window.step = "1";
             s.window.angle = "30";
             s.window.radius = "2";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::Convergence;
             // The x axis of this graph does not run over sizes, so the radius comes from the size
             // box and is not the 0 expected on a scan of radii.
             r.sphere.radius = 2;
             r.angles = {};
             r.scan = {1, 60, 1};
             r.scan.angle = 30;
         }},
    };
    expectRequests(cases);
}

// "Mie - Debye" on the intensity against an x quantity: the orders and the comparison, with the
// scan's range and fixed angle.
TEST(RequestOf, MieMinusDebyeOnAScan)
{
    const Case cases[] = {
        {"Mie - Debye, order 2 against size x",
         [](Settings& s, engine::IndexData&) {
             s.window.graph = "Intensity v. size parameter x";
             s.window.method = "Debye";
             s.window.rays = "2";
             s.window.mieDebye = true;
             s.window.xmin = "20";
             s.window.xmax = "30";
             s.window.step = "0.1";
             s.window.angle = "138";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::IntensitySizeParameter;
             r.method = kinds::Method::Debye;
             r.sphere.radius = 0;
             r.angles = {};
             r.scan = {20, 30, 0.1};
             r.scan.angle = 138;
             r.debye.orders.assign(51, 0);
             r.debye.orders[2] = 1;
             r.debye.highestOrder = 2;
             // The tick does not change the method, which stays Debye with its chosen order; it
             // sets a comparison with Mie beside them.
             r.debye.comparison = engine::DebyeComparison::Mie;
         }},
    };
    expectRequests(cases);
}

} // namespace

namespace {

// The angle maps by the Debye series' orders and by the ray methods: the map's boxes and the
// method's orders, box by box.
TEST(RequestOf, AnAngleMapByTheDebyeSeriesOrARayMethod)
{
    const Case cases[] = {
        {"the Debye series' orders 0 to 3 against radius",
         [](Settings& s, engine::IndexData&) {
             s.window.graph = "Map: angle v. radius";
             s.window.method = "Debye";
             s.window.rays = "-3";
             s.window.f9min = "10";
             s.window.f9max = "30";
             s.window.f9step = "8";
             s.window.xmin = "130";
             s.window.xmax = "150";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::MapAngleRadius;
             r.method = kinds::Method::Debye;
             r.sphere.radius = 0;
             r.map = {10, 30, 8, 0};
             // Two of the x boxes are typed and the step is not, so the start-up step of 0.1
             // appears. On a map the x boxes remain the angles, while the f9 boxes give the
             // columns.
             r.angles = {130, 150, 0.1};
             r.debye.orders.assign(51, 0);
             r.debye.orders[0] = r.debye.orders[1] = r.debye.orders[2] = r.debye.orders[3] = 1;
             r.debye.highestOrder = 3;
         }},
        {"Descartes' order 2 against the sphere's index",
         [](Settings& s, engine::IndexData&) {
             s.window.graph = "Map: angle v. RI of sphere";
             s.window.method = "Descartes";
             s.window.rays = "2";
             s.window.f9min = "1.3";
             s.window.f9max = "1.4";
             s.window.f9step = "10";
             s.window.f9fixed = "0";
             s.window.angle = "100";
         },
         [](RunRequest& r) {
             r.graph = kinds::Graph::MapAngleSphereIndex;
             r.method = kinds::Method::Descartes;
             r.sphere.radius = 100;
             // The first column's 1.3 and the typed 0 replace both parts of the water's index,
             // including its small imaginary part.
             r.sphere.index = {{1.3, 0}};
             r.map = {1.3, 1.4, 10, 0};
             r.rays.orders.assign(51, 0);
             r.rays.orders[2] = 1;
             r.rays.highestOrder = 2;
         }},
    };
    expectRequests(cases);
}

} // namespace

namespace {

// A graph against wavelength over the x range (nm) in steps, with the angle box (the drop's
// radius on the power graph, the angle on the others).
void againstWavelength(Settings& s, const char* graph, const char* xmin, const char* xmax, const char* step,
                       const char* angle)
{
    s.window.graph = graph;
    s.window.xmin = xmin;
    s.window.xmax = xmax;
    s.window.step = step;
    s.window.angle = angle;
}

} // namespace

// A wavelength the sphere's source does not cover refuses the request before any run, in words
// that name the index, the source and what it covers, the wavelength, and the box the run's
// wavelengths come from. The texts are written out here; the setting is the box the window marks.
TEST(RequestOf, AWavelengthTheSphereSourceLacksIsRefusedNamingWhatToChange)
{
    // A reason is put together from this opening, the wavelength, what the source covers, and the
    // box to change. The \r parts the lines of the message and belongs to the compared text.
    const std::string head = "The refractive index of the sphere is undefined at the wavelength ";
    const std::string menu = ", or choose another source of the sphere's index in the menu Advanced > Refractive "
                             "index > Sphere.";
    const struct {
        const char* what;
        std::function<void(Settings&)> choose;
        std::string reason, setting;
    } cases[] = {
        {"gold at the box's wavelength",
         [](Settings& s) {
             s.window.sphereIndex = settings::SphereIndex::Gold;
             s.window.lambda = "2.5";
         },
         head + "2.5 um:\rthe table of gold covers 0.187878 to 1.93749 um.\rChange the wavelength box" + menu,
         "lambda"},
        {"the Ray table on a scan reaching 150 nm",
         [](Settings& s) {
             // The scan starts at 150 nm, which is 0.15 um and below the 0.2 um where the table
             // begins, so its first point is the one named.
             s.window.sphereIndex = settings::SphereIndex::Ray;
             againstWavelength(s, "Intensity v. wavelength", "150", "700", "50", "140");
         },
         head + "0.15 um:\rthe Ray water table covers 0.2 to 30000 um.\rChange the range of the x axis (its minimum "
                "and maximum)" + menu,
         "xmin"},
        {"copper on a map from 100 nm",
         [](Settings& s) {
             s.window.sphereIndex = settings::SphereIndex::Copper;
             s.window.lambda = "0.5";
             s.window.graph = "Map: angle v. wavelength";
             s.window.f9min = "100";
             s.window.f9max = "700";
             // Six steps from 100 to 700 nm are 100 nm wide. The very first column, at 0.1 um,
             // already lies below 0.187878 um, so the refusal is recorded for column 0.
             s.window.f9step = "6";
         },
         head + "0.1 um:\rthe table of copper covers 0.187878 to 1.93749 um.\rChange the map's range of wavelengths "
                "(its first and last value)" + menu,
         "f9min"},
        {"water by its formula on the power graph beyond 2 um",
         [](Settings& s) { againstWavelength(s, "Scattered power v. wavelength", "1000", "2500", "500", "3.5"); },
         head + "2.5 um:\rthe formula of water (IAPWS) holds from 0.2 to 2 um.\rChange the range of the x axis (its "
                "minimum and maximum)" + menu,
         "xmin"},
    };
    // On the water scan the points are 1, 1.5, 2 and 2.5 um; 2 um still belongs to the formula's
    // range and the last point is refused. The box marked is xmin even there, where the upper end
    // is at fault, because it stands for the x range as a whole.
    for (const auto& c : cases) {
        Settings s;
        c.choose(s);
        const engine::RequestOf got = engine::requestOf(s, {});
        // A map's column is refused in its request, the columns before it computed (here none).
        if (c.setting == "f9min") {
            // Unlike the other graphs, a map is still given a request and the refusal travels
            // inside it. The request is tested first, so its map is not looked at when there is
            // none; the checks further down expect no request and are skipped for this row.
            ASSERT_TRUE(got.request && got.request->map.refused) << c.what << ": " << got.reason;
            const engine::MapRange::RefusedColumn& at = *got.request->map.refused;
            EXPECT_EQ(at.column, 0) << c.what;
            EXPECT_EQ(at.reason, c.reason) << c.what;
            EXPECT_EQ(at.title, "Refractive index error") << c.what;
            EXPECT_EQ(at.setting, c.setting) << c.what;
            continue;
        }
        EXPECT_FALSE(got.request) << c.what;
        EXPECT_EQ(got.reason, c.reason) << c.what;
        EXPECT_EQ(got.title, "Refractive index error") << c.what;
        EXPECT_EQ(got.setting, c.setting) << c.what;
    }
}

// A user's table whose points are all positive but whose cubic dips below 0 between them. The
// points (0.5, 1.5), (0.75, 0.125), (1, 0.125), (1.25, 1.5) are exact in single precision and
// symmetric about 0.875 um, so with t = (lambda - 0.875) / 0.125 (the points at t = -3, -1, 1, 3)
// the cubic is the even quadratic a t^2 + c: 9a + c = 1.5 and a + c = 0.125 give a = 0.171875 and
// c = -0.046875. At 0.875 um (t = 0) the index is -0.046875; at 0.625 um (t = -2) 0.640625. Both
// sides refuse before any run, naming the index, the table, the value and what to change; the
// table's own points pass.
TEST(RequestOf, AUserTableWhoseCubicGoesNegativeIsRefusedNamingTheTable)
{
    // The first list holds the wavelengths in micrometres and the second the index at each. With
    // the cubic worked out above, the index is below 0 for t^2 < 0.2727, roughly from 0.81 to 0.94
    // um, and the wavelengths of the rows are chosen on both sides of that gap.
    const refractive::UserTable dips{{0.5f, 0.75f, 1.0f, 1.25f}, {1.5f, 0.125f, 0.125f, 1.5f}};
    const std::string fixSphere = " there.\rChange the table of the dialog \"User defined\" (the menu Advanced > "
                                  "Refractive index > Sphere), or ";
    const std::string fixMedium = " there.\rChange the table of the dialog \"User defined\" (the menu Advanced > "
                                  "Refractive index > Surrounding medium), or ";
    const std::string gives = ":\rthe cubic through the four points of the user-defined table gives n = ";
    const struct {
        const char* what;
        // This decides which side gets the table and the User source, and later which index is
        // read back. The other side stays at its start-up source, so a refusal can be traced to
        // the table.
        bool sphere;  // the sphere's table, else the medium's
        std::function<void(Settings&)> choose;
        std::string reason, setting;  // no reason: the request is made
        double index = 0;             // then the sphere's index (or the medium's) it holds
    } cases[] = {
        {"the sphere's at the box's wavelength", true, [](Settings& s) { s.window.lambda = "0.875"; },
         "The refractive index of the sphere is negative at the wavelength 0.875 um" + gives + "-0.046875" +
             fixSphere + "the wavelength box.",
         "lambda"},
        {"the medium's at the box's wavelength", false, [](Settings& s) { s.window.lambda = "0.875"; },
         "The refractive index of the medium is negative at the wavelength 0.875 um" + gives + "-0.046875" +
             fixMedium + "the wavelength box.",
         "lambda"},
        {"the sphere's on a scan over the dip", true,
         [](Settings& s) { againstWavelength(s, "Intensity v. wavelength", "500", "1250", "125", "140"); },
         "The refractive index of the sphere is negative at the wavelength 0.875 um" + gives + "-0.046875" +
             fixSphere + "the range of the x axis (its minimum and maximum).",
         "xmin"},
        {"the sphere's at a point of the table", true, [](Settings& s) { s.window.lambda = "0.75"; }, "", "", 0.125},
        {"the sphere's where the cubic is positive again", true, [](Settings& s) { s.window.lambda = "0.625"; }, "",
         "", 0.640625},
        {"the medium's at a point of the table", false, [](Settings& s) { s.window.lambda = "1.25"; }, "", "", 1.5},
    };
    for (const auto& c : cases) {
        Settings s;
        engine::IndexData data;
        if (c.sphere) {
            s.window.sphereIndex = settings::SphereIndex::User;
            // Choosing the User source is not enough by itself: the table's numbers travel in the
            // index data, beside the settings.
            data.sphereUser = dips;
        } else {
            s.window.mediumIndex = settings::MediumIndex::User;
            data.mediumUser = dips;
        }
        c.choose(s);
        const engine::RequestOf got = engine::requestOf(s, data);
        if (c.reason.empty()) {
            ASSERT_TRUE(got.request) << c.what << ": " << got.reason;
            // The sphere's index is complex, so its real part is taken, while the medium's is a
            // plain number. The rows that reach this line use a single wavelength, so the first
            // entry is the one at the box's wavelength.
            const double held = c.sphere ? got.request->sphere.index.front().n : got.request->sphere.medium.front();
            // The table is held in single precision, hence a tolerance of 1e-6 where the directly
            // typed indices above are compared exactly.
            EXPECT_NEAR(held, c.index, 1e-6) << c.what;
            continue;
        }
        EXPECT_FALSE(got.request) << c.what;
        EXPECT_EQ(got.reason, c.reason) << c.what;
        EXPECT_EQ(got.title, "Refractive index error") << c.what;
        EXPECT_EQ(got.setting, c.setting) << c.what;
    }
}
