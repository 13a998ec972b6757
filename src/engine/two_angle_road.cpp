// The two-angle contour of spheres in a plane wave by the Mie series: for every sphere of its two
// passes (curves of constant index, then of constant radius) the power it scatters into each of two
// bands of angles, by polarisation. The spheres are set up with the window's arithmetic, every
// sphere a job on the workers writing its own cells: the same bits on any thread count.
#include "engine/roads.h"
#include "engine/map_series.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <vector>

#include "control/two_angle_contour.h"
#include "numeric/constants.h"
#include "parallel/jobs.h"
#include "scattering/mie/mie_series.h"

namespace engine {

namespace {

// Sphere n of the two passes in their order: the first pass's rows, then the second's.
struct ContourSphere {
    bool firstPass = true;
    std::int32_t row = 0, column = 0;
    double radius = 0;  // um
    double relIndexRe = 0;
};

class ContourSpheres {
public:
    ContourSpheres(const control::ContourSettings& c, double medium) : c_(c), medium_(medium)
    {
        first_ = static_cast<std::int64_t>(c.nI + 1) * (10 * static_cast<std::int64_t>(c.nR) + 1);
        count_ = first_ + (10 * static_cast<std::int64_t>(c.nI) + 1) * static_cast<std::int64_t>(c.nR + 1);
    }
    std::int64_t count() const { return count_; }

    // The window's arithmetic: a tenth of the radius step along the curves of constant index, a
    // tenth of the index step along the curves of constant radius.
    ContourSphere operator[](std::int64_t n) const
    {
        ContourSphere s;
        s.firstPass = n < first_;
        if (s.firstPass) {
            const std::int64_t columns = 10 * static_cast<std::int64_t>(c_.nR) + 1;
            s.row = static_cast<std::int32_t>(n / columns);
            s.column = static_cast<std::int32_t>(n % columns);
            s.relIndexRe = (s.row * c_.indexStep + c_.indexMin) / medium_;
            s.radius = static_cast<double>(c_.radiusStep) * s.column / 10 + c_.radiusMin;
        } else {
            const std::int64_t columns = static_cast<std::int64_t>(c_.nR) + 1;
            s.row = static_cast<std::int32_t>((n - first_) / columns);
            s.column = static_cast<std::int32_t>((n - first_) % columns);
            s.radius = static_cast<double>(c_.radiusStep) * s.column + c_.radiusMin;
            s.relIndexRe = (s.row * c_.indexStep / 10 + c_.indexMin) / medium_;
        }
        return s;
    }

private:
    const control::ContourSettings& c_;
    double medium_ = 1;
    std::int64_t first_ = 0, count_ = 0;
};

void sizePass(ContourPass& p, std::int32_t rows, std::int32_t columns)
{
    p.rows = rows;
    p.columns = columns;
    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    for (auto* a : {&p.band1Perp, &p.band1Para, &p.band2Perp, &p.band2Para})
        a->assign(cells, 0.0);
}

// The largest of a pass's powers, and of `from`.
double largestOf(const ContourPass& p, double from)
{
    for (const auto* a : {&p.band1Perp, &p.band1Para, &p.band2Perp, &p.band2Para})
        for (const double v : *a)
            from = std::max(from, v);
    return from;
}

bool bandsRefused(const control::ContourSettings& c)
{
    const std::int32_t lastIndex = 2 * control::kContourAngleCount - 1;
    return c.nI < 0 || c.nR < 0 || c.j1a < 1 || c.j1a > c.j1b || c.j2a > c.j2b || c.j1a > c.j2a || c.j1b > c.j2b ||
           c.j2b > lastIndex;
}

} // namespace

control::MapSeries contourSeriesOf(const RunRequest& r)
{
    control::MapSeries s;
    const control::ContourSettings& c = r.contour;
    if (bandsRefused(c) || r.light.wavelengths.empty() || r.sphere.medium.empty())
        return s;
    const double lambda = r.light.wavelengths.front();
    const double medium = r.sphere.medium.front();
    const ContourSpheres spheres(c, medium);
    if (static_cast<double>(spheres.count()) > control::kMostContourSpheres)
        return s;
    for (std::int64_t n = 0; n < spheres.count(); ++n) {
        const ContourSphere sphere = spheres[n];
        const double x = sphere.radius * kTwoPi / lambda * medium;
        s.terms += control::seriesTerms(kinds::Method::Mie, x, std::abs(sphere.relIndexRe) * x);
    }
    s.spheres = static_cast<double>(spheres.count());
    s.angles = c.j2b - c.j1a + 1;
    s.jobs = s.spheres;
    return s;
}

RunResult twoAngleContourRoad(const RunRequest& r, Progress& progress)
{
    RunResult out;
    out.request = r;
    out.x = {"Power in band 1", "W"};
    out.y = {"Power in band 2", "W"};
    const control::ContourSettings& c = r.contour;
    if (bandsRefused(c))
        return refused(std::move(out), "The bands of angles or the steps cannot be computed", "Input error",
                       "twoAngle");
    const double lambda = r.light.wavelengths.front();
    const double medium = r.sphere.medium.front();
    const ContourSpheres spheres(c, medium);
    if (static_cast<double>(spheres.count()) > control::kMostContourSpheres)
        return refused(std::move(out), "Too many spheres: increase the steps", "Input error", "twoAngle");
    const auto count = static_cast<std::int32_t>(spheres.count());

    // The series of every sphere over the angles from band 1's start to band 2's end; a sphere past
    // the term limit refuses the run, as the first one in order stops the window's.
    const auto inputOf = [&](const ContourSphere& s) {
        const double x = s.radius * kTwoPi / lambda * medium;
        return planeWaveWindowInput(x, {s.relIndexRe, 0}, control::kContourAngleCount, c.j1a, c.j2b,
                                    r.curves.divideBySize);
    };
    for (std::int32_t n = 0; n < count; ++n)
        if (!inputOf(spheres[n]))
            return refused(std::move(out), "Reduce radius or increase wavelength", "Error in BHMIE sub-routine",
                           "radius");

    ContourPowers& p = out.contour;
    sizePass(p.constantIndex, c.nI + 1, 10 * c.nR + 1);
    sizePass(p.constantRadius, 10 * c.nI + 1, c.nR + 1);
    const double factor = control::bandPowerFactor(r.incident.irradiance, kTwoPi * medium / (lambda * 1e-6));
    const double step = kHalfPi / (control::kContourAngleCount - 1);
    std::vector<std::uint8_t> whole(static_cast<std::size_t>(count), 0);
    std::atomic<std::int32_t> done{0};
    MieSeriesResult lastSeries;
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    progress.stage("Mie series");
    const bool stopped =
        parallel::runJobs(
            count,
            [&](std::int32_t n, parallel::JobControl& control) {
                const ContourSphere s = spheres[n];
                const std::optional<MieSeriesInput> in = inputOf(s);
                MieSeriesResult series = SumMieSeriesUnlessStopped(*in, TermHook::Of(control));
                if (!series.complete || control.stopped())
                    return;
                // The amplitudes by angle index, as the band sums read them.
                std::vector<double> re1(static_cast<std::size_t>(c.j2b) + 1), im1(re1.size()), re2(re1.size()),
                    im2(re1.size());
                for (std::size_t k = 0; k < series.s1.size(); ++k) {
                    const std::size_t j = k + static_cast<std::size_t>(series.firstIndex);
                    if (j >= re1.size())
                        break;
                    re1[j] = series.s1[k].real();
                    im1[j] = series.s1[k].imag();
                    re2[j] = series.s2[k].real();
                    im2[j] = series.s2[k].imag();
                }
                ContourPass& pass = s.firstPass ? p.constantIndex : p.constantRadius;
                const std::size_t at = pass.at(s.row, s.column);
                pass.band1Perp[at] = control::bandPower(re1, im1, c.j1a, c.j1b, step, factor);
                pass.band1Para[at] = control::bandPower(re2, im2, c.j1a, c.j1b, step, factor);
                pass.band2Perp[at] = control::bandPower(re1, im1, c.j2a, c.j2b, step, factor);
                pass.band2Para[at] = control::bandPower(re2, im2, c.j2a, c.j2b, step, factor);
                if (n == count - 1)
                    lastSeries = std::move(series);
                whole[static_cast<std::size_t>(n)] = 1;
                done.fetch_add(1, std::memory_order_relaxed);
            },
            [&progress] { return progress.stopRequested(); },
            [&progress, &done, count](std::int32_t, std::int32_t) {
                progress.fraction(static_cast<double>(done.load(std::memory_order_relaxed)) / count);
            },
            threads)
            .stopped;
    // A contour of some spheres is no contour.
    if (stopped || std::find(whole.begin(), whole.end(), std::uint8_t{0}) != whole.end()) {
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        out.contour = {};
        return out;
    }
    p.firstPassLargest = largestOf(p.constantIndex, 0);
    p.largest = largestOf(p.constantRadius, p.firstPassLargest);
    const ContourSphere last = spheres[count - 1];
    const MieSeriesInput lastInput = *inputOf(last);
    out.efficiencies = {lastSeries.qext, lastSeries.qsca, lastSeries.qext - lastSeries.qsca, lastSeries.qback,
                        lastSeries.g};
    out.series.sizeParameter = lastInput.x;
    out.series.relativeIndex = lastInput.m;
    out.series.termCount = lastInput.termCount;
    out.series.nMx = lastInput.logDerivativeTop;
    progress.fraction(1);
    return out;
}

} // namespace engine
