/*
 * Turns the settings of a scan along x into points, and the series computed for a point into the
 * values drawn. scanPoints gives the index range, setUpPoint fills an XScanPoint for an index, and
 * pointOnGraph converts amplitudes and efficiencies afterwards. The series themselves are computed
 * by the caller between the last two, with pointAngles giving the angle indices and scanJobRuns
 * the split over workers. The XScanPoint is the shared state: it carries over from point to point,
 * so whatever a graph's set-up leaves unwritten keeps its earlier value.
 */
#include "control/xscan_points.h"
#include "scattering/mie/efficiencies.h"

#include <algorithm>
#include <cmath>

#include "control/map_steps.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;

namespace control {

namespace {

bool takesLogarithmicCount(kinds::GraphFamily gt)
{
    return kinds::offersLogarithmicSteps(gt);
}

// The rules of the set-up, each a short sequence of assignments.
struct Rules {
    // The settings are read through a reference and the results go straight into the caller's
    // point, so a rule that stops early leaves its earlier assignments in place.
    const XScanSettings& s;
    XScanPoint& p;
    const IndexSource& indices;

    // The divisor by the menus: the wave number in the medium, or 1; squared unless the
    // graph shows moduli.
    void byMenus()
    {
        // Reads the medium's index and the wavelength of the point, so both must be set before
        // this is called. With the wave-number menu off both divisors are 1, as 1 squared is 1.
        p.mediumWaveNumber = s.inverseWavelength ? mediumWaveNumber(p.refractMedium, p.wavelength) : 1.0;
        p.mediumWaveNumberSq = s.amplitude ? p.mediumWaveNumber : p.mediumWaveNumber * p.mediumWaveNumber;
    }
    // Results in the units of the series.
    void unitDivisor() { p.mediumWaveNumberSq = 1; }
    // The wave number and its square whatever the menus say.
    void waveNumberSquared()
    {
        p.mediumWaveNumber = mediumWaveNumber(p.refractMedium, p.wavelength);
        p.mediumWaveNumberSq = p.mediumWaveNumber * p.mediumWaveNumber;
    }
    // On a refusal the indices of the point stay as they were, though the wavelength has already
    // been written by the caller.
    bool atWavelength()
    {
        const auto n = indices(IndexLookup::AtWavelength, p.wavelength);
        if (!n)
            return false;
        take(*n);
        p.relIndexRe = n->relIndexRe;
        p.relIndexIm = n->relIndexIm;
        return true;
    }
    // The relative index is not touched; a caller that uses this alone has to form it from the
    // three indices.
    void take(const PointIndices& n)
    {
        p.refractReal = n.refractReal;
        p.refractImag = n.refractImag;
        p.refractMedium = n.refractMedium;
    }
    // The relative index from the boxes; `stored` keeps the medium's index too.
    void fromBoxes(bool stored)
    {
        // Without `stored`, p.refractMedium keeps the value it came with, and the size parameter
        // and wave number formed later use that value, not the box.
        const double n = s.refractMediumBox;
        if (stored)
            p.refractMedium = n;
        p.relIndexRe = s.refractRealBox / n;
        p.relIndexIm = s.refractImagBox / n;
    }
    // This conversion and its inverse below read p.wavelength and p.refractMedium, so the order
    // matters: wavelength and indices first, then the size.
    void sizeFromRadius() { p.sizeParameter = sizeParameterFor(p.radius, p.wavelength, p.refractMedium); }
    void radiusFromSize() { p.radius = radiusForSizeParameter(p.sizeParameter, p.wavelength, p.refractMedium); }
    void absorbing()
    {
        // The mode is set to 2 for a positive imaginary part and otherwise left alone; it is not
        // put back here, as the point carries over.
        if (p.relIndexIm > 0)
            p.curveMode = 2;
    }
    void wavelengthOfBox() { p.wavelength = s.lambdaBox; }
    // The wavelength of the axis (nm) with the models' indices there.
    bool alongTheAxis(double x)
    {
        // The axis is in nanometres and the point in micrometres: x = 550 becomes 0.55.
        p.wavelength = x / 1000;
        if (!atWavelength())
            return false;
        // The look-up comes first because a new wavelength can bring a new index of the medium, on
        // which both the size parameter and the wave number depend.
        sizeFromRadius();
        byMenus();
        return true;
    }
    // Holds a value at the end of the range, which a point can pass when the step does not divide
    // the range evenly.
    void atMost(double& v, double limit) { v = v > limit ? limit : v; }
};

} // namespace

XScanCount xScanCount(kinds::GraphFamily graphType, double xMinBox, double xMaxBox, double stepBox,
                      bool logarithmicMenu, double xMin, double xMax)
{
    XScanCount c;
    // Both ends count as points, hence the + 1: 400 to 700 at a step of 10 gives 300 / 10 + 1 = 31
    // points.
    c.lastPointIndex = clampedInt32((xMaxBox - xMinBox) / stepBox + 1);
    if (logarithmicMenu && takesLogarithmicCount(graphType)) {
        c.logarithmic = true;
        // The box now means a number of steps, so the linear count above is replaced. From 1 to
        // 100 in 2 steps the ratio is 100^(1/2) = 10 and the count 3: the points 1, 10 and 100.
        // The ratio divides by xMin, which therefore has to be above 0.
        c.steps = stepBox;
        c.logStepRatio = static_cast<float>(std::pow(xMax / xMin, 1 / stepBox));
        c.lastPointIndex = clampedInt32(stepBox + 1);
    }
    return c;
}

ScanPoints scanPoints(kinds::GraphFamily graphType, std::int16_t graphSubtype, double xMinBox, double xMaxBox,
                      double stepBox, bool logarithmicMenu, double xMin, double xMax)
{
    ScanPoints r;
    r.count = xScanCount(graphType, xMinBox, xMaxBox, stepBox, logarithmicMenu, xMin, xMax);
    r.last = r.count.lastPointIndex;
    if (kinds::scansSeriesTerms(graphType))
        r.last = 1;
    // A sphere of no size is not computed.
    if (kinds::isEfficiencyFamily(graphType) && kinds::isAgainstSize(graphType, graphSubtype) && xMin == 0) {
        // The numbering still starts from xMin, so x values need no shift: from 0 at a step of
        // 0.5, point 2 lies at 0.5. If the range holds a single point, first is beyond last and
        // the scan is empty.
        r.first = 2;
        r.skipsNoSize = true;
    }
    return r;
}

bool logarithmicPoints(kinds::GraphFamily graphType, int graphSubtype, bool logarithmicMenu)
{
    if (!logarithmicMenu || !takesLogarithmicCount(graphType))
        return false;
    // The impulse response takes its wavelengths from the sample index itself, so a geometric
    // spacing of x has no meaning there.
    return kinds::efficiencyOf(graphType, static_cast<std::int16_t>(graphSubtype)) != kinds::Efficiency::Impulse;
}

double xValue(double xMin, double step, float ratio, double i, bool logarithmic)
{
    // Point 1 has exponent 0 and so lies exactly at xMin in either spacing.
    if (logarithmic)
        return xMin * std::pow(static_cast<double>(ratio), i - 1);
    return xMin + (i - 1) * step;
}

float scanFraction(kinds::GraphFamily graphType, double i, std::int32_t first, std::int32_t last)
{
    if (kinds::scansSeriesTerms(graphType))
        return 1;
    // This is the share finished before point i: with points 1 to 4 it runs 0, 0.25, 0.5, 0.75 and
    // does not reach 1 within the scan. The divisor is the number of points, so last must not lie
    // below first.
    return static_cast<float>((i - first) / (static_cast<double>(last) - first + 1));
}

// The wavelength goes as 1 / i, so i must not be 0. With 1024 points and a sampling factor of 2,
// sample 128 gives (256 / 128) / 2 = 1 times lambda0.
double impulseSampleWavelength(std::int32_t fftPoints, double samplingFactor, double i, double lambda0)
{
    // The pulse is sampled at a quarter of its period over the sampling factor: its own
    // wavelength lies at sample N / (4 s).
    return ((fftPoints / 4.0) / i) * lambda0 / samplingFactor;
}

double scanSeriesCost(std::int32_t terms, std::int32_t logDerivativeOrders, std::int32_t angles)
{
    // With 100 terms, 120 orders and one angle this is 100 * 2 + 120 + 60 = 380. An empty window,
    // whose angle count may be negative, still costs its terms once. The product is formed in
    // double, so large counts cannot overflow an integer.
    return static_cast<double>(terms) * (1.0 + std::max(angles, 0)) + logDerivativeOrders + 60;
}

std::vector<std::int32_t> scanJobRuns(std::span<const double> cost, int threads)
{
    const auto n = static_cast<std::int32_t>(cost.size());
    double total = 0;
    for (const double c : cost)
        total += c;
    // The number of jobs that gives each about kScanJobCost. For 1000 points of cost 380 it is
    // 380000 / 8192, rounded up to 47.
    const double byCost = std::ceil(total / kScanJobCost);
    // The lower bound on the jobs, itself held at n so that the clamp below gets bounds in order.
    // In the example of 1000 points, 8 threads raise the 47 jobs to 64, while 2 threads ask for 16
    // and leave 47. A thread count below 1 is taken as 1.
    const std::int32_t forWorkers = std::min(n, 8 * std::max(threads, 1));
    const auto runs = static_cast<std::int32_t>(std::clamp(byCost, static_cast<double>(forWorkers), static_cast<double>(n)));
    if (runs >= n) {
        // A point a job: cut by cost, points of rising cost would pair up at the start.
        std::vector<std::int32_t> starts(static_cast<std::size_t>(n) + 1);
        // n + 1 entries, the last being the end marker n. An empty scan comes here too, as 0 >= 0,
        // and returns the single entry 0.
        for (std::int32_t i = 0; i <= n; ++i)
            starts[static_cast<std::size_t>(i)] = i;
        return starts;
    }
    return balancedCellRuns(cost, runs);
}

std::int32_t lastWindowIndex(double windowEnd, double anglePoints)
{
    // Each value is brought into the 32-bit range before they are compared. There is no lower
    // bound: a window end below the first angle gives an empty window, over which the loops of
    // ringPower do not run.
    const std::int32_t end = clampedInt32(windowEnd);
    const std::int32_t top = clampedInt32(anglePoints);
    return std::min(end, top);
}

PointAngles pointAngles(kinds::GraphFamily graphType, const XScanPoint& p, std::int32_t fixedAngleIndex)
{
    if (!kinds::integratesOverAngles(graphType))
        return {fixedAngleIndex, fixedAngleIndex};
    // Angle indices count from 1, so a window that starts lower is raised to 1.
    return {std::max(p.firstAngle, 1), lastWindowIndex(p.windowEnd, p.anglePoints)};
}

namespace {

// The point being set up: its index, its x and whether the x values run in geometric steps.
struct ScanPoint {
    double i = 0;
    double x = 0;
    bool logarithmic = false;
};

// A diameter of the efficiency and power graphs: half the point's x, the first half taken before
// the power.
double halfOf(const XScanSettings& s, const ScanPoint& c, double xMin)
{
    // With xMin 2 and ratio 10, point 2 gives 1 * 10 = 10, half of the diameter 20.
    if (c.logarithmic)
        return (xMin / 2) * std::pow(static_cast<double>(s.logStepRatio), c.i - 1);
    return xValue(xMin, s.step, s.logStepRatio, c.i, false) / 2;
}

// A scan of the radius, the diameter or the size parameter at the wavelength of the box.
bool radiusPoint(Rules& r, const ScanPoint& c)
{
    const XScanSettings& s = r.s;
    XScanPoint& p = r.p;
    r.wavelengthOfBox();
    // Here x is the size parameter itself and the radius follows from it, the reverse of the two
    // cases below. The indices are not set in this function: the point's own serve the whole scan.
    if (kinds::scannedOf(s.graphType, s.graphSubtype) == kinds::Scanned::SizeParameter) {
        p.sizeParameter = c.x;
        r.radiusFromSize();
        r.byMenus();
        return true;
    }
    if (kinds::scannedOf(s.graphType, s.graphSubtype) == kinds::Scanned::Diameter) {
        // The diameter halved: the radius of the sphere, for the routines and the volume.
        double diameter = c.x;
        // The limit is applied before halving, since xMax is a diameter here.
        r.atMost(diameter, s.xMax);
        p.radius = diameter / 2;
    } else {
        p.radius = c.x;
        r.atMost(p.radius, s.xMax);
    }
    // Comes after the limit, so that the size parameter belongs to the radius actually kept.
    r.sizeFromRadius();
    r.unitDivisor();
    return true;
}

// A scan of the real part of the sphere's index, at the imaginary part and medium of the boxes.
bool indexPoint(Rules& r, const ScanPoint& c)
{
    const XScanSettings& s = r.s;
    XScanPoint& p = r.p;
    r.wavelengthOfBox();
    // Formed from point 1 directly, as the index graph has linear steps whatever the menu says.
    // The radius is not written here, so the size parameter below uses the one carried in the
    // point.
    p.refractReal = s.xMin + (c.i - 1) * s.step;
    p.refractImag = s.refractImagBox;
    p.refractMedium = s.refractMediumBox;
    p.relIndexRe = p.refractReal / p.refractMedium;
    p.relIndexIm = p.refractImag / p.refractMedium;
    r.sizeFromRadius();
    r.unitDivisor();
    return true;
}

// The efficiencies against the radius, the diameter or the size parameter.
bool efficiencySizePoint(Rules& r, const ScanPoint& c)
{
    const XScanSettings& s = r.s;
    XScanPoint& p = r.p;
    r.wavelengthOfBox();
    r.fromBoxes(false);
    r.absorbing();
    r.unitDivisor();
    if (kinds::scannedOf(s.graphType, s.graphSubtype) == kinds::Scanned::SizeParameter) {
        p.sizeParameter = c.x;
        r.radiusFromSize();
    } else if (kinds::scannedOf(s.graphType, s.graphSubtype) == kinds::Scanned::Diameter) {
        p.radius = halfOf(s, c, s.xMin);
        r.sizeFromRadius();
    } else {
        p.radius = c.x;
        r.sizeFromRadius();
    }
    // setUpPoint clears this flag before each point, so it holds for the points set up here alone.
    p.clearsExtinction = true;
    r.atMost(p.radius, s.xMax);
    return true;
}

// The efficiencies against the wavelength, or at the samples of their response in time.
bool efficiencyWavelengthPoint(Rules& r, const ScanPoint& c)
{
    const XScanSettings& s = r.s;
    XScanPoint& p = r.p;
    if (kinds::efficiencyOf(s.graphType, s.graphSubtype) == kinds::Efficiency::Impulse) {
        // The index of the sample, not x, decides the wavelength in this branch.
        p.wavelength = impulseSampleWavelength(s.fftPoints, s.samplingFactor, c.i, s.lambdaBox);
        if (!r.atWavelength())
            return false;
        r.absorbing();
        r.sizeFromRadius();
        // The wave number is needed whatever the menus say, and has to follow the look-up that
        // sets the medium's index.
        r.waveNumberSquared();
        return true;
    }
    p.wavelength = c.x / 1000;
    if (!r.atWavelength())
        return false;
    r.sizeFromRadius();
    r.absorbing();
    r.byMenus();
    return true;
}

// The asymmetry parameter and the albedo: against the wavelength, the radius or the size
// parameter.
bool asymmetryPoint(Rules& r, const ScanPoint& c)
{
    const XScanSettings& s = r.s;
    XScanPoint& p = r.p;
    if (kinds::scannedOf(s.graphType, s.graphSubtype) == kinds::Scanned::Wavelength)
        return r.alongTheAxis(c.x);
    r.wavelengthOfBox();
    // The medium's index of the box is stored just for the asymmetry parameter against the size
    // parameter, and before radiusFromSize, which reads it.
    r.fromBoxes(kinds::dropQuantityOf(s.graphType) == kinds::DropQuantity::Asymmetry &&
                kinds::scannedOf(s.graphType, s.graphSubtype) == kinds::Scanned::SizeParameter);
    r.absorbing();
    if (kinds::scannedOf(s.graphType, s.graphSubtype) == kinds::Scanned::SizeParameter) {
        p.sizeParameter = c.x;
        r.radiusFromSize();
        r.byMenus();
    } else {
        p.radius = c.x;
        r.sizeFromRadius();
        r.unitDivisor();
    }
    return true;
}

// The scattered power: its own angle grid and window, against the radius, the diameter or the
// wavelength.
bool powerPoint(Rules& r, const ScanPoint& c)
{
    const XScanSettings& s = r.s;
    XScanPoint& p = r.p;
    r.wavelengthOfBox();
    r.fromBoxes(true);
    p.curveMode = 0;
    // The grid covers 0 to 180 degrees, with angleCount the points up to 90. At a step of 1 degree
    // these are 91 and 2 * 91 - 1 = 181 points.
    p.angleCount = clampedInt32(90 / s.powerAngleStep + 1);
    p.anglePoints = 2.0 * p.angleCount - 1;
    r.waveNumberSquared();
    // Degrees to an index counted from 1: at a step of 1 degree, 30 degrees is index 31. The
    // window's end stays a double until lastWindowIndex converts and limits it.
    p.firstAngle = clampedInt32(s.powerAngleMin / s.powerAngleStep + 1);
    p.windowEnd = s.powerAngleMax / s.powerAngleStep + 1;
    const double x18 = xValue(s.xMinBox, s.step, s.logStepRatio, c.i, c.logarithmic);
    if (kinds::scannedOf(s.graphType, s.graphSubtype) == kinds::Scanned::Wavelength) {
        p.wavelength = x18 / 1000;
        // The wavelength of the box and its indices, set above, are replaced in this branch, so
        // everything derived from them is formed again below.
        const auto n = r.indices(IndexLookup::ByWavelengthText, p.wavelength);
        if (!n)
            return false;
        r.take(*n);
        p.relIndexRe = p.refractReal / p.refractMedium;
        p.relIndexIm = p.refractImag / p.refractMedium;
        // Against the wavelength the radius is fixed, and the box of the fixed angle supplies it.
        p.radius = s.angleBox;
        r.sizeFromRadius();
        p.mediumWaveNumber = mediumWaveNumber(p.refractMedium, p.wavelength);
        p.mediumWaveNumberSq = s.amplitude ? p.mediumWaveNumber : p.mediumWaveNumber * p.mediumWaveNumber;
        return true;
    }
    p.radius =
        kinds::scannedOf(s.graphType, s.graphSubtype) == kinds::Scanned::Diameter ? halfOf(s, c, s.xMinBox) : x18;
    r.sizeFromRadius();
    return true;
}

} // namespace

bool setUpPoint(const XScanSettings& s, double i, XScanPoint& p, const IndexSource& indices)
{
    Rules r{s, p, indices};
    const auto gt = s.graphType;
    const int sub = s.graphSubtype;
    const bool logarithmic = logarithmicPoints(gt, sub, s.logarithmicMenu);
    const double x = xValue(s.xMin, s.step, s.logStepRatio, i, logarithmic);
    const ScanPoint c{i, x, logarithmic};

    // The point still holds its predecessor's values, so the flag must be cleared before a graph
    // sets it.
    p.clearsExtinction = false;
    switch (gt) {
    case GraphFamily::Wavelength: return r.alongTheAxis(x);
    case GraphFamily::Radius: return radiusPoint(r, c);
    case GraphFamily::RefractiveIndex: return indexPoint(r, c);
    case GraphFamily::Convergence:
        // One point without an x: the wavelength and the relative index come from the boxes and
        // the radius from the point as it stands.
        r.wavelengthOfBox();
        r.fromBoxes(false);
        r.absorbing();
        r.sizeFromRadius();
        r.unitDivisor();
        return true;
    case GraphFamily::EfficiencyRadius: return efficiencySizePoint(r, c);
    case GraphFamily::EfficiencyWavelength: return efficiencyWavelengthPoint(r, c);
    case GraphFamily::Asymmetry:
    case GraphFamily::Albedo: return asymmetryPoint(r, c);
    case GraphFamily::ScatteredPower: return powerPoint(r, c);
    default:
        // Other graphs need no set-up here, and the point keeps its values apart from the cleared
        // flag.
        return true;
    }
}

AngleIntensity intensityAtAngle(std::complex<double> s1, std::complex<double> s2, bool amplitude,
                                double waveNumberSq)
{
    AngleIntensity a;
    PointValues& v = a.values;
    // S1 gives the perpendicular value and S2 the parallel one; ComplexAbs writes the modulus into
    // its last argument.
    ComplexAbs(s1.real(), s1.imag(), v.perp);
    ComplexAbs(s2.real(), s2.imag(), v.para);
    if (!amplitude) {
        v.perp = v.perp * v.perp / waveNumberSq;
        v.para = v.para * v.para / waveNumberSq;
    }
    v.unpol = (v.para + v.perp) / 2;
    // Taken from the displayed values, so it depends on `amplitude`: moduli 3 and 1 give (9 - 1) /
    // 10 = 0.8 as intensities but (3 - 1) / 4 = 0.5 as moduli.
    a.polarisation = degreeOfPolarisation(v.perp, v.para);
    return a;
}

double degreeOfPolarisation(double perp, double para)
{
    // Avoids 0 / 0. For values that are not negative the result lies between -1 and 1.
    if (perp == 0 && para == 0)
        return 0;
    return (perp - para) / (para + perp);
}

double geometricSection(double radius) { return (radius * kPi) * radius; }

double spheresPerCubicCentimetre(double radius)
{
    // One cubic centimetre is 1e-6 cubic metres, and 1e-6 * radius turns micrometres into metres.
    // A radius of 1 gives about 2.4e11 spheres, and twice the radius an eighth of that.
    return 1e-6 / (((4.0 / 3.0) * kPi) * std::pow(1e-6 * radius, 3));
}

std::optional<PointValues> efficiencyValues(kinds::Efficiency efficiency, double radius, double qext, double qsca,
                                            double qback)
{
    PointValues v;
    switch (efficiency) {
    case kinds::Efficiency::Q:
        v.perp = qext;
        v.para = qsca;
        // The third slot holds the absorption here, extinction less scattering, and not a mean of
        // the other two.
        v.unpol = qext - qsca;
        return v;
    case kinds::Efficiency::C:
        // The factor 1e-12 turns square micrometres into square metres: radius 1 and Qext 2 give
        // about 6.28e-12.
        v.perp = geometricSection(radius) * qext * 1e-12;
        v.para = geometricSection(radius) * qsca * 1e-12;
        v.unpol = v.perp - v.para;
        return v;
    case kinds::Efficiency::Qback:
        v.perp = qback;
        return v;
    case kinds::Efficiency::Qradar:
        v.perp = mie::radarEfficiency(qback);
        return v;
    default:
        return std::nullopt;
    }
}

double albedo(double qsca, double qext) { return qext != 0 ? qsca / qext : 0; }

void scaleToConstantVolume(PointValues& v, double radius, double g, double qsca, double qext)
{
    // Cross-section over volume of a sphere, pi r^2 / (4/3 pi r^3) = 0.75 / r, so the radius must
    // not be 0.
    const double perVolume = 0.75 / radius;
    // With Qext 0 the albedo is 0 and all three values become 0. For example g = 0.8, albedo 1 and
    // radius 3 turn a value of 2 into 2 * 0.2 * 0.25 = 0.1.
    const double kept = (1 - g) * albedo(qsca, qext);
    for (double* value : {&v.perp, &v.para, &v.unpol})
        *value = (kept * *value) * perVolume;
}

PointValues ringPower(std::span<const std::complex<double>> s1, std::span<const std::complex<double>> s2,
                      std::int32_t first, std::int32_t last, double angleStep, double distance, double i0,
                      double waveNumberSq, bool amplitude, std::span<double> perp, std::span<double> para,
                      std::span<double> unpol)
{
    PointValues power;
    // Watts per steradian for the unit of the intensities: the irradiance at d, i0 |S|^2 /
    // (k^2 d^2), over the ring's area d^2 dOmega, so that the power does not depend on where
    // it is measured (as the angle graph's power and the two-angle contour). None without a
    // distance or divisor, as the irradiance curves.
    const double factor = distance != 0 && waveNumberSq != 0 ? i0 / waveNumberSq : 0;
    for (std::int32_t j = first; j <= last; ++j) {
        const auto k = static_cast<std::size_t>(j);
        double a = 0, b = 0;
        ComplexAbs(s1[k].real(), s1[k].imag(), a);
        ComplexAbs(s2[k].real(), s2[k].imag(), b);
        if (!amplitude) {
            a *= a;
            b *= b;
        }
        // The spans receive the plain values per angle; irradiance, divisor and ring size enter
        // the power alone.
        perp[k] = a;
        para[k] = b;
        unpol[k] = (b + a) / 2;
    }
    for (std::int32_t j = first; j <= last; ++j) {
        const auto k = static_cast<std::size_t>(j);
        // Each ring is centred on its angle (j - 1) steps and reaches half a step to either side.
        const double lower = ((j - 2.0) + (j - 1.0)) / 2 * angleStep;
        const double upper = ((j - 1.0) + j) / 2 * angleStep;
        // The solid angle of the ring, with angleStep in radians. At a step of 1 degree, j = 91
        // spans 89.5 to 90.5 degrees and gives about 0.01745 * 2 pi = 0.11 steradian. The cosine
        // falls as the angle grows, hence the absolute value.
        const double w = std::fabs(std::cos(upper) - std::cos(lower)) * kTwoPi;
        power.perp += w * perp[k] * factor;
        power.para += w * para[k] * factor;
        power.unpol += w * unpol[k] * factor;
    }
    return power;
}

bool amplitudesPerSection(kinds::GraphFamily graphType, std::int16_t graphSubtype)
{
    return kinds::intensityAtFixedAngle(graphType) && kinds::isAgainstSize(graphType, graphSubtype) &&
           kinds::scannedOf(graphType, graphSubtype) == kinds::Scanned::SizeParameter;
}

namespace {

// The values per cubic centimetre of sphere material, with "Constant volume".
PointValues perVolume(const PointRule& rule, double radius, PointValues v)
{
    if (!rule.constantVolume)
        return v;
    const double n = spheresPerCubicCentimetre(radius);
    return {v.perp * n, v.para * n, v.unpol * n};
}

} // namespace

// The kind of graph picks one branch, which fills its own optionals and leaves the rest empty, so
// a caller can tell from them what the point provides.
PointOnGraph pointOnGraph(const PointRule& rule, const XScanPoint& p, const PointSeries& series,
                          std::span<double> perp, std::span<double> para, std::span<double> unpol)
{
    const auto gt = rule.graphType;
    PointOnGraph out;
    if (kinds::integratesOverAngles(gt)) {
        const PointValues power = ringPower(series.s1, series.s2, series.first, series.last, series.angleStep,
                                            rule.distance, rule.irradiance, p.mediumWaveNumberSq, rule.amplitude, perp,
                                            para, unpol);
        // Taken before the constant-volume rule, which scales out.power but not this value.
        out.backscatteredPower = power.perp;
        out.power = perVolume(rule, p.radius, power);
        return out;
    }
    if (const auto q = kinds::dropQuantityOf(gt); q != kinds::DropQuantity::None) {
        out.values = PointValues{q == kinds::DropQuantity::Albedo ? albedo(series.qsca, series.qext) : series.g, 0, 0};
        return out;
    }
    if (kinds::isEfficiencyFamily(gt)) {
        PointValues v =
            efficiencyValues(kinds::efficiencyOf(gt, rule.graphSubtype), p.radius, series.qext, series.qsca, series.qback)
                .value_or(PointValues{});
        // This scaling weighs by g and the albedo, unlike perVolume, which multiplies by a number
        // of spheres.
        if (rule.constantVolume)
            scaleToConstantVolume(v, p.radius, series.g, series.qsca, series.qext);
        out.values = v;
        return out;
    }
    // The fixed-angle graphs have a window of one angle, so `first` is its index. An index beyond
    // the amplitudes counts as an amplitude of 0.
    const auto j = static_cast<std::size_t>(series.first);
    std::complex<double> s1 = j < series.s1.size() ? series.s1[j] : std::complex<double>();
    std::complex<double> s2 = j < series.s2.size() ? series.s2[j] : std::complex<double>();
    if (amplitudesPerSection(gt, rule.graphSubtype)) {
        // Against the size parameter: the amplitude per unit of cross-section.
        const double area = geometricSection(p.radius);
        // Dividing before the moduli are squared lowers an intensity by the square of the area: an
        // area of 2 gives a quarter.
        s1 = {s1.real() / area, s1.imag() / area};
        s2 = {s2.real() / area, s2.imag() / area};
    }
    const AngleIntensity a = intensityAtAngle(s1, s2, rule.amplitude, p.mediumWaveNumberSq);
    out.amplitudes = std::array{s1, s2};
    out.polarisation = a.polarisation;
    // The constant-volume rule acts on intensities against size alone; against the wavelength or
    // the index the flag has no effect.
    out.values = kinds::isAgainstSize(gt, rule.graphSubtype) ? perVolume(rule, p.radius, a.values) : a.values;
    return out;
}

std::complex<float> spectrumSample(double pulseRe, double pulseIm, double waveNumber, double q)
{
    double re = 0, im = 0;
    // Q is real, so the pulse's phase is kept: pulse 1 + 2i, wave number 3 and Q 2 give 6 + 12i.
    // Rounding to single precision comes last, after the products in double.
    ComplexMultiply(pulseRe * waveNumber, pulseIm * waveNumber, q, 0, re, im);
    return {static_cast<float>(re), static_cast<float>(im)};
}

} // namespace control
