#include "control/duration_estimate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <ctime>

#include "colour/wavelength_grid.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"

#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "settings/kind_traits.h"

using kinds::GraphFamily;
using kinds::Method;

namespace control {

namespace {

template <typename T>
double at(const std::vector<T>& v, std::int64_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? static_cast<double>(v[static_cast<std::size_t>(i)]) : 0.0;
}

// The radius the time model is fitted to: that of the one sphere, or a representative one of
// the size distribution.
double modelRadius(const DurationInputs& in)
{
    double r = in.radiusBox;
    switch (in.radiusUnit) {
    case RadiusUnit::Radius: break;
    case RadiusUnit::Diameter: r = in.radiusBox / 2.0; break;
    case RadiusUnit::SizeParameter: r = radiusForSizeParameter(in.radiusBox, in.lambdaBox, in.refractMedium); break;
    }
    if (!in.sizeDistribution)
        return r;
    const std::int32_t n = in.numberSamples;
    if (in.distribution == "Log-normal" || in.distribution == "Normal") {
        const std::int32_t m = clampedInt32(n / 2.0);
        const double rm = in.radius * (1.0 + at(in.distSampleTable, m) * in.relativeSD);
        const double rn = in.radius * (1.0 + at(in.distSampleTable, n) * in.relativeSD);
        return std::sqrt(rm * rn);
    }
    if (in.distribution == "Gamma")
        return std::sqrt(at(in.sampleRadius, 1) * at(in.sampleRadius, n));
    if (in.distribution == "Special") {
        const auto& radii = in.distFileUniform == 0 ? in.distFileMidRadius : in.distFileRadius;
        return (at(radii, 1) + at(radii, in.sizeFileCount)) / 2.0;
    }
    return r;
}

// The partial-wave orders of the beam sums: the time grows with their product.
void gaussianBeamEstimate(const DurationInputs& in, double r, DurationEstimate& out)
{
    // A beam without a width has no order count; nothing is estimated for it.
    if (!(in.beamW0 > 0) || !(in.wavelength > 0))
        return;
    const double k = kTwoPi / in.wavelength;
    const double s = 1.0 / (k * in.beamW0);
    const double x = sizeParameterFor(r, in.wavelength, 1.0);
    const std::int32_t lmax = clampedInt32(x + 4.05 * std::cbrt(x) + 2.0);
    const double t = 2.0 * s * std::sqrt((in.beamX0 * in.beamX0 + in.beamY0 * in.beamY0) / (in.beamW0 * in.beamW0));
    // Q = 1 / (1 - 2i s z0 / w0)
    const double d = -2.0 * s * in.beamZ0 / in.beamW0;
    const double qRe = 1.0 / (1.0 + d * d);
    const double qIm = -d / (1.0 + d * d);
    std::int32_t mmax = in.mmaxUser;
    if (!in.mmaxUserSet) {
        const double a = (lmax + 0.5) * t;
        const double zRe = a * qRe;
        const double zIm = a * qIm;
        mmax = zRe < 6.5 ? 7 : clampedInt32((2.0 * std::abs(zIm) / zRe + 6.5) * std::sqrt(zRe));
        mmax = clampedInt32(mmax / 2.0);
    }
    out.lmax = lmax;
    out.mmax = mmax;
    const std::int32_t lastPoint = clampedInt32((in.xMaxBox - in.xMinBox) / in.stepBox + 1.0);
    const double angles = lastPoint + 1.0;
    const double ml = static_cast<double>(mmax) * lmax;
    out.seconds = (angles * ml * 9.3e-06 + ml * 0.00206117) / 0.1802;
    if (in.sizeDistribution)
        out.seconds *= in.sizeFileCount;
}

// The angles a run sums: the range at its step, both ends included.
double angleCount(const DurationInputs& in) { return control::angleCount(in.xMinBox, in.xMaxBox, in.stepBox); }

// The wavelengths of a run with `count` of them: the one of the box, or the band's.
std::vector<double> wavelengthsOf(const DurationInputs& in, std::int32_t count)
{
    if (count <= 1)
        return {in.lambdaBox};
    const std::vector<float> w =
        colour::gridWavelengths(count, in.rgb, static_cast<float>(in.lambdaMin), static_cast<float>(in.lambdaMax));
    return {w.begin(), w.end()};
}

// One thread's seconds for a term of the method's series summed at `angles` angles for `orders`
// ray orders (the Debye series: its functions of x and m x are formed once whatever the orders,
// each selected order then sums its terms over the angles) or as the Mie series.
double termSeconds(const SeriesCosts& costs, Method method, double angles, std::int32_t orders)
{
    if (method == Method::Debye)
        return costs.debyeTerm + costs.debyeTermOrderAngle * angles * orders;
    return costs.mieTerm + costs.mieTermAngle * angles;
}

// One thread's seconds for the series of one sphere of size parameter x, summed at `angles`
// angles for `orders` ray orders (the Debye series) or as the Mie series.
double seriesSeconds(const DurationInputs& in, double x, double absMx, double angles, std::int32_t orders)
{
    return seriesTerms(in.calcMethod, x, absMx) * termSeconds(in.costs, in.calcMethod, angles, orders);
}

// One thread's seconds for the series of one sphere of radius r at each wavelength.
double sphereSeconds(const DurationInputs& in, double r, const std::vector<double>& wavelengths, double angles,
                     std::int32_t orders)
{
    const double absM = std::hypot(in.relativeIndexRe, in.relativeIndexIm);
    double t = 0;
    for (const double lambda : wavelengths) {
        if (!(lambda > 0))
            continue;
        const double x = sizeParameterFor(r, lambda, in.refractMedium);
        t += seriesSeconds(in, x, absM * x, angles, orders);
    }
    return t;
}

// The spheres (wavelengths, samples, radius steps, a map's columns) shared out over the worker
// threads, at most one each.
std::int32_t threadsOver(const DurationInputs& in, double spheres)
{
    if (spheres < 2)
        return 1;
    return static_cast<std::int32_t>(std::clamp<double>(spheres, 1, std::max(in.threads, 1)));
}

// The plane-wave Mie series share their spheres out over the worker threads; the Debye series
// runs on one.
std::int32_t threadsFor(const DurationInputs& in, double spheres)
{
    return in.calcMethod == Method::Mie ? threadsOver(in, spheres) : 1;
}

void angleGraphEstimate(const DurationInputs& in, std::int32_t orders, DurationEstimate& out)
{
    // A step, wavelength or radius that is not positive is refused by the input checks;
    // there is nothing to estimate for it.
    if (!(in.stepBox > 0) || !(in.lambdaBox > 0) || !(in.radiusBox > 0))
        return;
    const double r = modelRadius(in);
    if (in.calcMethod == Method::Mie && in.gaussianBeam) {
        gaussianBeamEstimate(in, r, out);
        out.seconds *= in.costs.beamModelSecond;
        if (in.sizeDistribution)
            out.seconds *= in.samplesBox;
        return;
    }
    if (!in.planeWave || !kinds::isSphereSeries(in.calcMethod))
        return;
    const std::vector<double> wavelengths = wavelengthsOf(in, in.wavelengthCount);
    const double samples = in.sizeDistribution ? std::max(in.samplesBox, 1.0) : 1.0;
    const double angles = angleCount(in);
    const auto count = static_cast<double>(wavelengths.size());
    out.seconds = samples * sphereSeconds(in, r, wavelengths, angles, orders);
    out.threads = threadsFor(in, samples * count);
    out.seconds = out.seconds / out.threads + angles * in.costs.windowAngle;
    if (count > 1)
        out.seconds += samples * count * angles * in.costs.windowWavelengthAngle;
}

void leeDiagramEstimate(const DurationInputs& in, std::int32_t orders, DurationEstimate& out)
{
    const float minimum = static_cast<float>(in.radiusBox);
    const float maximum = static_cast<float>(in.radiusMaxBox);
    const float steps = static_cast<float>(in.radiusStepsBox);
    const float ratio = static_cast<float>(std::pow(static_cast<double>(maximum) / minimum, 1.0 / steps));
    out.mapParamMin = minimum;
    out.mapParamMax = maximum;
    out.mapParamSteps = steps;
    out.logStepRatio = ratio;
    if (!(in.stepBox > 0) || !kinds::isSphereSeries(in.calcMethod))
        return;
    const double angles = angleCount(in);
    const std::int32_t last = clampedInt32(steps);
    double spheres = 0;
    for (std::int32_t i = 0; i <= last; ++i) {
        const double radius = minimum * std::pow(static_cast<double>(ratio), i);
        out.lastRadius = radius;
        if (in.wavelengthCountFor)
            out.wavelengthCount = in.wavelengthCountFor(radius);
        const std::vector<double> wavelengths = wavelengthsOf(in, out.wavelengthCount);
        spheres += static_cast<double>(wavelengths.size());
        out.seconds += sphereSeconds(in, radius, wavelengths, angles, orders);
    }
    out.threads = threadsFor(in, spheres);
    out.seconds = out.seconds / out.threads + (last + 1.0) * (in.costs.windowStep + angles * in.costs.windowStepAngle);
}

// A map: every sphere's series over its angles, shared out over the workers in the map's jobs;
// the window then takes in each sphere's cells.
void mapEstimate(const DurationInputs& in, const MapSeries& m, std::int32_t orders, DurationEstimate& out)
{
    out.threads = threadsOver(in, m.jobs);
    out.seconds = m.terms * termSeconds(in.costs, m.method, m.angles, orders) / out.threads +
                  m.spheres * m.cellsEach * in.costs.windowWavelengthAngle;
}

// The seconds the calling thread has run. Its processor time, not the wall clock: on a loaded
// computer a measurement of a few milliseconds otherwise times the other programs' turns, and
// the estimate came out several times over what the run then took.
double threadSeconds()
{
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Seconds of the best of three runs.
template <class Run>
double bestSeconds(Run&& run)
{
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        const double start = threadSeconds();
        run();
        best = std::min(best, threadSeconds() - start);
    }
    return best;
}

} // namespace

DurationEstimate estimateDuration(const DurationInputs& in)
{
    DurationEstimate out;
    out.wavelengthCount = in.wavelengthCount;
    const Method series = in.map ? in.map->method : in.calcMethod;
    const bool estimated = kinds::computedOnAngleGrid(in.graphType) || in.map.has_value();
    const std::int32_t orders = series == Method::Debye && estimated && in.rayOrderCount ? in.rayOrderCount() : 1;
    // A map's spheres (the contour's among them, of the angle graphs' family) are its own.
    if (in.map)
        mapEstimate(in, *in.map, orders, out);
    else if (kinds::isAngleGraph(in.graphType))
        angleGraphEstimate(in, orders, out);
    else if (kinds::isLeeDiagram(in.graphType))
        leeDiagramEstimate(in, orders, out);
    if (!std::isfinite(out.seconds) || out.seconds < 0)
        out.seconds = 0;
    return out;
}

double seriesTerms(Method method, double x, double absMx)
{
    if (!(x > 0) || !std::isfinite(x))
        return 0;
    if (method == Method::Debye)
        return DebyeSeriesLength(x, absMx, false).termCount;
    return MieSeriesLength(x, absMx, false).termCount;
}

double angleCount(double from, double to, double step)
{
    return std::max(1.0, std::floor((to - from) / step + 0.5) + 1.0);
}

SeriesCosts measureSeriesCosts()
{
    // A drop of 100 um in red light at 0.1 degree (the model of the shaped beams takes it for
    // about 10 s), and the same series at three angles: the two give a term's cost with and
    // without its angles.
    constexpr double kRadius = 100, kLambda = 0.65, kStep = 0.1;
    const double x = sizeParameterFor(kRadius, kLambda, 1.0);
    const std::complex<double> m(1.333, 0);
    const std::int32_t nang = static_cast<std::int32_t>(90 / kStep) + 1;
    const double wide = 2.0 * nang - 1, narrow = 3;
    SeriesCosts c;
    volatile double sink = 0;
    const MieSeriesInput mieWide = FullRangeMieInput(x, m, nang), mieNarrow = FullRangeMieInput(x, m, 2);
    const double mieTerms = std::max(mieWide.termCount, 1);
    const double mieWideSeconds = bestSeconds([&] { sink = sink + SumMieSeries(mieWide).qsca; });
    const double mieNarrowSeconds = bestSeconds([&] { sink = sink + SumMieSeries(mieNarrow).qsca; });
    c.mieTerm = mieNarrowSeconds / mieTerms;
    c.mieTermAngle = std::max(mieWideSeconds - mieNarrowSeconds, 0.0) / (mieTerms * (wide - narrow));

    // The Debye series forms its functions once (timed at three angles) and sums each order over
    // the angles as the Mie series does, with the same angle sums. Timed apart, a wide Debye sum
    // came out at many times what the runs then took: most of it was its arrays' first use.
    const std::int32_t terms = DebyeSeriesLength(x, std::abs(m) * x, false).termCount;
    const DebyeSeriesInput debyeNarrow = FullRangeDebyeInput(x, m, 2, terms, 2);
    const double debyeTerms = std::max(terms, 1);
    const double debyeNarrowSeconds =
        bestSeconds([&] { sink = sink + std::norm(SumDebyeSeries(debyeNarrow).s1.back()); });
    c.debyeTerm = debyeNarrowSeconds / debyeTerms;
    c.debyeTermOrderAngle = c.mieTermAngle;

    // The model of the shaped beams was fitted with the plane-wave series of the same machine.
    const double span = 180;
    const double model600 = (0.2077 + 0.0061566 * span - 9.773e-06 * span * span) *
                            (5.3394821 + 0.9759082 * kRadius - 8.895773e-05 * kRadius * kRadius +
                             6.0300197e-08 * kRadius * kRadius * kRadius) *
                            0.01 / kStep;
    c.beamModelSecond = mieWideSeconds / model600;

    // The window's work is scaled from the term of the series (scalar arithmetic, as most of the
    // window's is) by what both cost on an x86-64 computer of 2026: a drawn angle about 50 terms,
    // a wavelength at an angle about 15, a Lee diagram's step about 30,000 terms and 100 more for
    // each of its angles.
    c.windowAngle = 50 * c.mieTerm;
    c.windowWavelengthAngle = 15 * c.mieTerm;
    c.windowStep = 30000 * c.mieTerm;
    c.windowStepAngle = 100 * c.mieTerm;
    return c;
}

std::optional<std::string> longCalculationQuestion(double seconds, std::int32_t threads)
{
    if (!(seconds > 1800.0))
        return std::nullopt;
    auto hours = static_cast<std::int64_t>(std::floor(seconds / 3600.0));
    std::int64_t minutes = clampedInt32((seconds - hours * 3600.0) / 60.0);
    // The last half minute of an hour rounds up to the next hour, not to "60 minutes".
    if (minutes >= 60) {
        ++hours;
        minutes -= 60;
    }
    std::string line;
    if (hours < 1)
        line = "Expected duration is " + plainText(static_cast<std::int32_t>(minutes)) + " minutes";
    else if (hours == 1)
        line = "Expected duration is 1 hour " + plainText(static_cast<std::int32_t>(minutes)) + " minutes";
    else
        line = "Expected duration is " + plainText(static_cast<std::int32_t>(hours)) + " hours " + plainText(static_cast<std::int32_t>(minutes)) + " minutes";
    const std::string computer =
        threads > 1 ? "on this computer with " + plainText(threads) + " threads" : std::string("on this computer");
    return line + "\r" + computer + "\r\rDo you want to continue ?";
}

} // namespace control
