// The arithmetic of the graphs against an x variable, against closed forms: point counts and
// logarithmic ratios, the inputs of each graph's points, and what a point's amplitudes and
// efficiencies become.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "control/xscan_points.h"
#include "numeric/constants.h"
#include "scattering/mie/mie_series.h"
#include "support/kind_codes.h"
#include "settings/kinds_rows.h"

using namespace control;

namespace {

TEST(XScanCount, PointsStepsAndLogarithmicRatio)
{
    struct Case {
        const char* name;
        int graphType;
        double xMin, xMax, step;
        bool logMenu;
        std::int32_t last;
        bool logarithmic;
    };
    const Case cases[] = {
        {"linear 0 to 180 by 0.1", 10, 0, 180, 0.1, false, 1801, false},
        {"radius, 20 logarithmic steps", 11, 1, 100, 20, true, 21, true},
        {"refractive index stays linear", 12, 1.3, 1.5, 0.01, true, 21, false},
        {"convergence stays linear", 13, 1, 200, 1, true, 200, false},
        {"power graph takes logarithmic steps", 18, 1, 10, 9, true, 10, true},
        {"a count past 32 bits is held", 11, 0, 1e12, 1e-3, false, 2147483647, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XScanCount n =
            xScanCount(testkinds::family(c.graphType), c.xMin, c.xMax, c.step, c.logMenu, c.xMin, c.xMax);
        EXPECT_EQ(n.lastPointIndex, c.last);
        EXPECT_EQ(n.logarithmic, c.logarithmic);
    }
    const XScanCount radius = xScanCount(kinds::GraphFamily::Radius, 1, 100, 20, true, 1, 100);
    EXPECT_NEAR(radius.logStepRatio, 1.258925, 5e-7);  // 100^(1/20)
    EXPECT_EQ(radius.steps, 20);
}

TEST(XScanPoints, ValuesAreComputedFromTheFirstPoint)
{
    EXPECT_DOUBLE_EQ(xValue(0.4, 0.05, 0, 1, false), 0.4);
    EXPECT_DOUBLE_EQ(xValue(0.4, 0.05, 0, 2, false), 0.45);
    EXPECT_DOUBLE_EQ(xValue(0.4, 0.05, 0, 3, false), 0.5);
    const float ratio = static_cast<float>(std::pow(100.0, 1.0 / 20));
    EXPECT_NEAR(xValue(1, 20, ratio, 21, true), 100, 1e-4);
    EXPECT_EQ(xValue(1, 20, ratio, 1, true), 1);
    // The impulse response and the graphs against index or iteration never space logarithmically.
    EXPECT_FALSE(logarithmicPoints(kinds::GraphFamily::EfficiencyWavelength, 13, true));
    EXPECT_FALSE(logarithmicPoints(kinds::GraphFamily::RefractiveIndex, 1, true));
    EXPECT_TRUE(logarithmicPoints(kinds::GraphFamily::EfficiencyWavelength, 1, true));
    EXPECT_FALSE(logarithmicPoints(kinds::GraphFamily::EfficiencyRadius, 1, false));
    EXPECT_FLOAT_EQ(scanFraction(kinds::GraphFamily::Convergence, 1, 1, 1), 1);
    EXPECT_FLOAT_EQ(scanFraction(kinds::GraphFamily::Wavelength, 3, 1, 4), 0.5f);
}

// ---- Set-up of the points.

// Indices as the models give them: a sphere of 1.33 + 0.01i in a medium of 1.0003, the real
// part falling slowly with the wavelength.
struct FakeModels {
    std::vector<std::pair<IndexLookup, double>> asked;
    bool refuse = false;
    std::optional<PointIndices> operator()(IndexLookup how, double lambda)
    {
        asked.emplace_back(how, lambda);
        if (refuse)
            return std::nullopt;
        const double n = 1.33 - 0.01 * lambda, k = 0.01, medium = 1.0003;
        return PointIndices{n / medium, k / medium, n, k, medium};
    }
};

XScanSettings settingsFor(int type, int subtype)
{
    XScanSettings s;
    s.graphType = testkinds::family(type);
    s.graphSubtype = static_cast<std::int16_t>(subtype);
    s.lambdaBox = 0.65;
    s.refractRealBox = 1.5;
    s.refractImagBox = 0.002;
    s.refractMediumBox = 1.25;
    return s;
}

XScanPoint runInputs(double radius = 10, double medium = 1)
{
    XScanPoint p;
    p.radius = radius;
    p.refractMedium = medium;
    return p;
}

TEST(XScanPoints, WavelengthScanTakesTheModelsAtEachWavelength)
{
    FakeModels models;
    XScanSettings s = settingsFor(10, 1);
    s.xMin = 490;
    s.step = 0.5;
    s.inverseWavelength = true;
    XScanPoint p = runInputs(10);
    ASSERT_TRUE(setUpPoint(s, 21, p, std::ref(models)));
    ASSERT_EQ(models.asked.size(), 1u);
    EXPECT_EQ(models.asked[0].first, IndexLookup::AtWavelength);
    EXPECT_DOUBLE_EQ(p.wavelength, 0.5);
    EXPECT_DOUBLE_EQ(p.refractMedium, 1.0003);
    EXPECT_DOUBLE_EQ(p.relIndexIm, 0.01 / 1.0003);
    EXPECT_NEAR(p.sizeParameter, 2 * kPi * 10 * 1.0003 / 0.5, 1e-12);
    // The wave number in the medium per metre, and the divisor its square.
    EXPECT_NEAR(p.mediumWaveNumber, 1.0003 * 2 * kPi / 0.5e-6, 1e-3);
    EXPECT_DOUBLE_EQ(p.mediumWaveNumberSq, p.mediumWaveNumber * p.mediumWaveNumber);
    // Amplitudes: the divisor is the wave number itself; without the menu, 1.
    s.amplitude = true;
    setUpPoint(s, 21, p, std::ref(models));
    EXPECT_DOUBLE_EQ(p.mediumWaveNumberSq, p.mediumWaveNumber);
    s.inverseWavelength = false;
    setUpPoint(s, 21, p, std::ref(models));
    EXPECT_EQ(p.mediumWaveNumber, 1);
    EXPECT_EQ(p.mediumWaveNumberSq, 1);
    // A wavelength without an index ends the point.
    models.refuse = true;
    EXPECT_FALSE(setUpPoint(s, 22, p, std::ref(models)));
}

TEST(XScanPoints, SizeScansTakeTheWavelengthOfTheBox)
{
    FakeModels models;
    {
        SCOPED_TRACE("radius, clamped at the maximum");
        XScanSettings s = settingsFor(11, 1);
        s.xMin = 8.8;
        s.xMax = 9.2;
        s.step = 0.25;
        XScanPoint p = runInputs(0, 1.33);
        setUpPoint(s, 3, p, std::ref(models));
        EXPECT_DOUBLE_EQ(p.wavelength, 0.65);
        EXPECT_DOUBLE_EQ(p.radius, 9.2);
        EXPECT_NEAR(p.sizeParameter, 2 * kPi * 9.2 * 1.33 / 0.65, 1e-12);
        EXPECT_EQ(p.mediumWaveNumberSq, 1);
    }
    {
        SCOPED_TRACE("diameter: the radius is half of it");
        XScanSettings s = settingsFor(11, 3);
        s.xMin = 17.6;
        s.xMax = 18.4;
        s.step = 0.2;
        XScanPoint p = runInputs(0, 1.33);
        setUpPoint(s, 3, p, std::ref(models));
        EXPECT_DOUBLE_EQ(p.radius, 9);
        EXPECT_NEAR(p.sizeParameter, kPi * 18 * 1.33 / 0.65, 1e-12);
        setUpPoint(s, 5, p, std::ref(models));  // 18.4 + rounding stays at the maximum
        EXPECT_DOUBLE_EQ(p.radius, 9.2);
    }
    {
        SCOPED_TRACE("size parameter");
        XScanSettings s = settingsFor(11, 2);
        s.xMin = 88;
        s.step = 1;
        XScanPoint p = runInputs(0, 1.33);
        setUpPoint(s, 3, p, std::ref(models));
        EXPECT_EQ(p.sizeParameter, 90);
        EXPECT_NEAR(p.radius, 90 * 0.65 / (2 * kPi * 1.33), 1e-12);
    }
    EXPECT_TRUE(models.asked.empty());
}

TEST(XScanPoints, IndexScanIsLinearAndRelativeToTheMediumBox)
{
    FakeModels models;
    XScanSettings s = settingsFor(12, 1);
    s.xMin = 1.3;
    s.step = 0.01;
    s.logarithmicMenu = true;
    XScanPoint p = runInputs(10);
    setUpPoint(s, 21, p, std::ref(models));
    EXPECT_DOUBLE_EQ(p.refractReal, 1.3 + 20 * 0.01);
    EXPECT_DOUBLE_EQ(p.refractMedium, 1.25);
    EXPECT_DOUBLE_EQ(p.relIndexRe, p.refractReal / 1.25);
    EXPECT_DOUBLE_EQ(p.relIndexIm, 0.002 / 1.25);
    EXPECT_NEAR(p.sizeParameter, 2 * kPi * 10 * 1.25 / 0.65, 1e-12);
}

TEST(XScanPoints, EfficienciesAgainstSizeByAxisGroup)
{
    FakeModels models;
    struct Case {
        int subtype;
        double x, radius, sizeParameter;
    };
    const double n = 1;  // the medium of the run
    const Case cases[] = {
        {1, 5, 5, 2 * kPi * 5 / 0.65},
        {12, 40, 40 * 0.65 / (2 * kPi), 40},
        {6, 5, 2.5, 2 * kPi * 2.5 / 0.65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtype);
        XScanSettings s = settingsFor(14, c.subtype);
        s.xMin = c.x;
        s.xMax = 1000;
        s.step = 1;
        XScanPoint p = runInputs(0, n);
        p.curveMode = 0;
        setUpPoint(s, 1, p, std::ref(models));
        EXPECT_NEAR(p.radius, c.radius, 1e-12);
        EXPECT_NEAR(p.sizeParameter, c.sizeParameter, 1e-12);
        EXPECT_DOUBLE_EQ(p.relIndexRe, 1.5 / 1.25);
        EXPECT_EQ(p.curveMode, 2);  // an absorbing sphere
        EXPECT_TRUE(p.clearsExtinction);
        EXPECT_EQ(p.mediumWaveNumberSq, 1);
    }
    // A logarithmic diameter halves the minimum before the power; a radius above the maximum
    // is the maximum.
    XScanSettings s = settingsFor(14, 5);
    s.xMin = 0.02;
    s.xMax = 200;
    s.logarithmicMenu = true;
    s.logStepRatio = static_cast<float>(std::pow(1e4, 1.0 / 1000));
    XScanPoint p = runInputs(0, n);
    setUpPoint(s, 501, p, std::ref(models));
    EXPECT_DOUBLE_EQ(p.radius, 0.01 * std::pow(static_cast<double>(s.logStepRatio), 500));
    s = settingsFor(14, 1);
    s.xMin = 150;
    s.xMax = 100;
    setUpPoint(s, 1, p, std::ref(models));
    EXPECT_EQ(p.radius, 100);
}

TEST(XScanPoints, ImpulseSamplesLieAtTheirWavelengths)
{
    // FFT of 1024 points around 0.5 um: sample 256 is the pulse's own wavelength.
    EXPECT_DOUBLE_EQ(impulseSampleWavelength(1024, 1, 256, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(impulseSampleWavelength(1024, 1, 128, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(impulseSampleWavelength(1024, 1, 512, 0.5), 0.25);
    // A sampling factor of 2 moves the pulse's wavelength to sample 128.
    EXPECT_DOUBLE_EQ(impulseSampleWavelength(1024, 2, 128, 0.5), 0.5);

    FakeModels models;
    XScanSettings s = settingsFor(15, 13);
    s.fftPoints = 1024;
    s.lambdaBox = 0.5;
    s.logarithmicMenu = true;
    XScanPoint p = runInputs(10);
    setUpPoint(s, 128, p, std::ref(models));
    EXPECT_DOUBLE_EQ(p.wavelength, 1.0);
    EXPECT_NEAR(p.mediumWaveNumber, 1.0003 * 2 * kPi / 1e-6, 1e-3);
    EXPECT_DOUBLE_EQ(p.mediumWaveNumberSq, p.mediumWaveNumber * p.mediumWaveNumber);
    EXPECT_EQ(p.curveMode, 2);
}

TEST(XScanPoints, PowerGraphHasItsOwnGridAndWindow)
{
    FakeModels models;
    XScanSettings s = settingsFor(18, 1);
    s.powerAngleMin = 170;
    s.powerAngleMax = 180;
    s.powerAngleStep = 0.5;
    s.xMin = s.xMinBox = 10;
    s.step = 2;
    XScanPoint p = runInputs(0, 1);
    setUpPoint(s, 1, p, std::ref(models));
    EXPECT_EQ(p.angleCount, 181);
    EXPECT_EQ(p.anglePoints, 361);
    EXPECT_EQ(p.firstAngle, 341);
    EXPECT_DOUBLE_EQ(p.windowEnd, 361);
    EXPECT_EQ(lastWindowIndex(p.windowEnd, p.anglePoints), 361);
    EXPECT_DOUBLE_EQ(p.refractMedium, 1.25);
    // The wave number and its square whatever the menus.
    EXPECT_NEAR(p.mediumWaveNumber, 1.25 * 2 * kPi / 0.65e-6, 1e-3);
    EXPECT_DOUBLE_EQ(p.mediumWaveNumberSq, p.mediumWaveNumber * p.mediumWaveNumber);

    s.powerAngleMin = 100;
    s.powerAngleStep = 0.3;
    setUpPoint(s, 1, p, std::ref(models));
    EXPECT_EQ(p.firstAngle, 334);
    EXPECT_NEAR(p.windowEnd, 601, 1e-9);
    EXPECT_EQ(lastWindowIndex(p.windowEnd, p.anglePoints), 601);
    EXPECT_EQ(lastWindowIndex(700, p.anglePoints), 601);  // never past the grid

    // Against diameter: radii 5, 6, 7 from a minimum of 10 by steps of 2.
    s = settingsFor(18, 2);
    s.powerAngleStep = 1;
    s.xMinBox = 10;
    s.step = 2;
    for (int i = 1; i <= 3; ++i) {
        setUpPoint(s, i, p, std::ref(models));
        EXPECT_DOUBLE_EQ(p.radius, 4 + i);
    }
    EXPECT_TRUE(models.asked.empty());

    // Against wavelength: the wavelength box is rewritten and the radius is in the angle box.
    s = settingsFor(18, 3);
    s.powerAngleStep = 1;
    s.xMinBox = 500;
    s.step = 10;
    s.angleBox = 3;
    setUpPoint(s, 2, p, std::ref(models));
    ASSERT_EQ(models.asked.size(), 1u);
    EXPECT_EQ(models.asked[0].first, IndexLookup::ByWavelengthText);
    EXPECT_DOUBLE_EQ(p.wavelength, 0.51);
    EXPECT_DOUBLE_EQ(p.relIndexRe, (1.33 - 0.0051) / 1.0003);
    EXPECT_EQ(p.radius, 3);
}

TEST(XScanPoints, AsymmetryAndAlbedoRows)
{
    FakeModels models;
    // Against size parameter: the asymmetry graph keeps the medium's index of the box.
    XScanSettings s = settingsFor(16, 2);
    s.xMin = 10;
    s.step = 1;
    XScanPoint p = runInputs(0, 1);
    setUpPoint(s, 1, p, std::ref(models));
    EXPECT_EQ(p.refractMedium, 1.25);
    EXPECT_NEAR(p.radius, 10 * 0.65 / (2 * kPi * 1.25), 1e-12);
    s.graphType = kinds::GraphFamily::Albedo;
    p = runInputs(0, 1);
    setUpPoint(s, 1, p, std::ref(models));
    EXPECT_EQ(p.refractMedium, 1);
    // Against wavelength: the models.
    s = settingsFor(17, 3);
    s.xMin = 10;
    s.step = 10;
    setUpPoint(s, 2, p, std::ref(models));
    EXPECT_DOUBLE_EQ(p.wavelength, 0.02);
    EXPECT_EQ(models.asked.size(), 1u);
}

// The convergence graph takes everything from the boxes; the efficiencies against wavelength
// take the models at the point's wavelength (values worked by hand).
TEST(XScanPoints, ConvergenceAndEfficiencyWavelengthPoints)
{
    FakeModels models;
    XScanSettings s = settingsFor(13, 1);
    XScanPoint p = runInputs(10, 1);
    ASSERT_TRUE(setUpPoint(s, 7, p, std::ref(models)));
    EXPECT_DOUBLE_EQ(p.wavelength, 0.65);
    EXPECT_DOUBLE_EQ(p.relIndexRe, 1.2);
    EXPECT_DOUBLE_EQ(p.relIndexIm, 0.0016);
    EXPECT_EQ(p.refractMedium, 1);  // the medium of the run, not of the box
    EXPECT_EQ(p.curveMode, 2);
    EXPECT_NEAR(p.sizeParameter, 2 * kPi * 10 / 0.65, 1e-12);
    EXPECT_EQ(p.mediumWaveNumberSq, 1);
    EXPECT_FALSE(p.clearsExtinction);
    EXPECT_TRUE(models.asked.empty());

    s = settingsFor(15, 1);
    s.xMin = 500;
    s.step = 10;
    p = runInputs(10, 1);
    ASSERT_TRUE(setUpPoint(s, 3, p, std::ref(models)));
    ASSERT_EQ(models.asked.size(), 1u);
    EXPECT_EQ(models.asked[0].first, IndexLookup::AtWavelength);
    EXPECT_DOUBLE_EQ(p.wavelength, 0.52);
    EXPECT_DOUBLE_EQ(p.relIndexRe, (1.33 - 0.0052) / 1.0003);
    EXPECT_NEAR(p.sizeParameter, 2 * kPi * 10 * 1.0003 / 0.52, 1e-12);
    EXPECT_EQ(p.curveMode, 2);
    EXPECT_EQ(p.mediumWaveNumberSq, 1);
    models.refuse = true;
    EXPECT_FALSE(setUpPoint(s, 4, p, std::ref(models)));
}

// ---- Results of a point.

TEST(XScanResults, IntensityAndDegreeOfPolarisation)
{
    const AngleIntensity zero = intensityAtAngle({0, 0}, {0, 0}, false, 1);
    EXPECT_EQ(zero.polarisation, 0);
    const AngleIntensity equal = intensityAtAngle({3, 4}, {0, 5}, false, 1);
    EXPECT_EQ(equal.polarisation, 0);
    const AngleIntensity perp = intensityAtAngle({3, 4}, {0, 0}, false, 1);
    EXPECT_EQ(perp.polarisation, 1);
    // |S|^2 over the divisor, or the moduli undivided.
    const AngleIntensity i = intensityAtAngle({3, 4}, {0, 1}, false, 5);
    EXPECT_DOUBLE_EQ(i.values.perp, 5);
    EXPECT_DOUBLE_EQ(i.values.para, 0.2);
    EXPECT_DOUBLE_EQ(i.values.unpol, 2.6);
    const AngleIntensity a = intensityAtAngle({3, 4}, {0, 1}, true, 5);
    EXPECT_DOUBLE_EQ(a.values.perp, 5);
    EXPECT_DOUBLE_EQ(a.values.para, 1);
}

TEST(XScanResults, VolumesSectionsAndEfficiencies)
{
    EXPECT_NEAR(spheresPerCubicCentimetre(1), 2.3873e11, 1e7);
    EXPECT_NEAR(spheresPerCubicCentimetre(10), 2.3873e8, 1e4);
    // Cext of a sphere of 0.5 um with Qext 2.
    const auto c = efficiencyValues(kinds::efficiencyOf(kinds::Graph::CSize), 0.5, 2, 1.5, 0.3);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->perp, 1.5708e-12, 1e-16);
    EXPECT_NEAR(c->unpol, c->perp - c->para, 1e-27);
    const auto q = efficiencyValues(kinds::efficiencyOf(kinds::Graph::QSize), 0.5, 2, 1.5, 0.3);
    EXPECT_EQ(q->unpol, 0.5);
    EXPECT_DOUBLE_EQ(efficiencyValues(kinds::efficiencyOf(kinds::Graph::QradarDiameter), 1, 2, 1.5, 0.3)->perp,
                     4 * kPi * 0.3);
    EXPECT_EQ(efficiencyValues(kinds::efficiencyOf(kinds::Graph::QbackDiameter), 1, 2, 1.5, 0.3)->para, 0);
    EXPECT_FALSE(efficiencyValues(kinds::efficiencyOf(kinds::Graph::QImpulseResponse), 1, 2, 1.5, 0.3));

    // Constant volume, radius 1 um: 0.75 (1 - g) Qsca / Qext.
    PointValues v{2, 1.5, 0.5};
    scaleToConstantVolume(v, 1, 0.6, 1.5, 2);
    EXPECT_DOUBLE_EQ(v.perp, 0.75 * 0.4 * 0.75 * 2);
    // Nothing taken from the beam (m = 1): no NaN.
    EXPECT_EQ(albedo(0, 0), 0);
    PointValues none{0, 0, 0};
    scaleToConstantVolume(none, 1, 0, 0, 0);
    EXPECT_EQ(none.perp, 0);
    EXPECT_FALSE(std::isnan(none.para));
}

TEST(XScanResults, PowerThroughTheRingsOfTheWindow)
{
    // F = 341 .. E = 361 on the half-degree grid, an intensity of 1 everywhere: the rings of
    // angles (j - 1.5) .. (j - 0.5) steps cover 169.75 .. 179.75 degrees.
    const std::int32_t first = 341, last = 361;
    const double step = kPi / 360;
    std::vector<std::complex<double>> s1(last + 1, {1, 0}), s2(last + 1, {0, 1});
    std::vector<double> perp(last + 1), para(last + 1), unpol(last + 1);
    const PointValues p = ringPower(s1, s2, first, last, step, 1, 1, 1, false, perp, para, unpol);
    const double want = 2 * kPi * (std::cos(169.75 * kDegree) - std::cos(179.75 * kDegree));
    EXPECT_NEAR(p.perp, want, 1e-12);
    EXPECT_NEAR(p.unpol, want, 1e-12);
    EXPECT_EQ(perp[first - 1], 0);  // only the window's angles are written
    EXPECT_EQ(unpol[last], 1);
    // The power through the rings is the same at twice the distance (the irradiance falls as
    // 1 / d^2, the rings grow as d^2), as the angle graph's power says; no distance, no power.
    const PointValues far = ringPower(s1, s2, first, last, step, 2, 1, 1, false, perp, para, unpol);
    EXPECT_NEAR(far.para, want, 1e-12);
    EXPECT_EQ(ringPower(s1, s2, first, last, step, 0, 1, 1, false, perp, para, unpol).perp, 0);
}

// Over the whole sphere the power is the scattering cross-section times the incident
// irradiance at any distance: for x = 10, m = 1.33, 1 W/m2 and k = 1, pi x^2 Qsca with Qsca of
// tools/mie_reference.py (mpmath, 50 digits), 2.2065487101846184.
TEST(XScanResults, PowerOverTheWholeSphereIsTheCrossSectionAtAnyDistance)
{
    const std::int32_t nang = 1801;
    const MieSeriesResult mie = SumMieSeries(FullRangeMieInput(10, {1.33, 0}, nang));
    const std::int32_t last = 2 * nang - 1;
    std::vector<double> perp(last + 1), para(last + 1), unpol(last + 1);
    const double want = kPi * 100 * 2.2065487101846184;
    for (double distance : {1.0, 2.0, 1000.0}) {
        const PointValues p =
            ringPower(mie.s1, mie.s2, 2, last, kPi / 2 / (nang - 1), distance, 1, 1, false, perp, para, unpol);
        EXPECT_NEAR(p.unpol, want, 1e-4 * want) << distance;
    }
}

TEST(XScanResults, SpectrumSampleIsRoundedToSinglePrecision)
{
    const std::complex<float> v = spectrumSample(0.1, -0.2, 3, 1.0 / 3);
    EXPECT_EQ(v.real(), static_cast<float>(0.1 * 3 * (1.0 / 3)));
    EXPECT_EQ(v.imag(), static_cast<float>(-0.2 * 3 * (1.0 / 3)));
}

// The jobs of a scan's points: consecutive points, every point in exactly one job, in order;
// about kScanJobCost a job where the points are many and cheap, 8 jobs a worker at least where
// there are points for them, a point a job where each costs that much alone, and never a job
// far dearer than the others.
TEST(XScanJobs, RunsOfConsecutivePointsOfAboutEqualCost)
{
    // A point's cost: its terms at its angles and once more, its orders, some dozens more.
    EXPECT_EQ(scanSeriesCost(148, 182, 1), 148 * 2 + 182 + 60);
    EXPECT_EQ(scanSeriesCost(100, 130, 11), 100 * 12 + 130 + 60);

    struct Case {
        const char* what;
        std::vector<double> cost;
        int threads;
        std::int32_t runs; // the number of jobs expected
    };
    auto rising = [](std::int32_t n, double from, double to) {
        std::vector<double> c(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i)
            c[static_cast<std::size_t>(i)] = from + (to - from) * i / std::max(n - 1, 1);
        return c;
    };
    const std::vector<Case> cases = {
        {"2001 drops of 10 um, 8 workers", rising(2001, 530, 550), 8, 132},
        {"the same on one thread", rising(2001, 530, 550), 1, 132},
        {"200 drops of 1 mm, dearer than a job each", rising(200, 32000, 32100), 4, 200},
        {"ten cheap points: one each for the workers", rising(10, 500, 500), 8, 10},
        {"300 cheap points, 8 workers: 64 jobs", rising(300, 500, 500), 8, 64},
        {"1000 points from cheap to dear", rising(1000, 100, 20000), 6, 1000},
        {"4000 points from cheap to mid", rising(4000, 100, 1000), 6, 269},
        {"one point", {700}, 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::int32_t> starts = scanJobRuns(c.cost, c.threads);
        const auto n = static_cast<std::int32_t>(c.cost.size());
        ASSERT_GE(starts.size(), 2u);
        EXPECT_EQ(starts.front(), 0);
        EXPECT_EQ(starts.back(), n);
        EXPECT_EQ(static_cast<std::int32_t>(starts.size()) - 1, c.runs);
        double total = 0, dearest = 0;
        for (const double v : c.cost) {
            total += v;
            dearest = std::max(dearest, v);
        }
        for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
            ASSERT_LT(starts[k], starts[k + 1]) << "job " << k << " is empty or out of order";
            double job = 0;
            for (std::int32_t i = starts[k]; i < starts[k + 1]; ++i)
                job += c.cost[static_cast<std::size_t>(i)];
            EXPECT_LE(job, total / c.runs + dearest) << "job " << k;
        }
    }
}

} // namespace
