#pragma once
// The impulse response's checks by direct sums written here (no FFT): a pulse, its spectrum, and
// a map's rows against the inverse transform of the scattered spectra built by a test; and a run's
// map on several threads and stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/impulse.h"
#include "engine/result.h"
#include "settings/settings.h"
#include "stop_after.h"

namespace direct_transform {

using Complex = std::complex<double>;
inline constexpr double kTwoPi = 2 * std::numbers::pi;

// A Gaussian pulse of 10 fs about 0.6 um, N samples a quarter of the carrier's period apart, cut
// off at -30 dB.
inline engine::ImpulseOptions pulse(std::int32_t n)
{
    engine::ImpulseOptions o;
    o.shape = timedomain::PulseShape::Gaussian;
    o.wavelength = 0.6;
    o.durationFs = 10;
    o.samplingFactor = 1;
    o.n = n;
    o.cutOffDb = -30;
    return o;
}

// That pulse of N = 256 (or of another N and duration) as the pulse dialog's values hold it, its
// carrier in the wavelength box.
inline void putPulse(settings::Settings& s, const std::string& n = "256", const std::string& durationFs = "10")
{
    s.window.lambda = "0.6";
    s.impulse.wavelength = "0.6";
    s.impulse.fftPoints = n;
    s.impulse.pulseDuration = durationFs;
    s.impulse.sampling = "1";
    s.impulse.pulseShape = "Gaussian";
    s.impulse.cutOff = "-30";
}

// The pulse's spectrum by a direct sum: X(k) = sum_t x(t) e^(+2 pi i t k / N), unscaled.
inline std::vector<Complex> directPulseSpectrum(const engine::ImpulseOptions& o)
{
    const std::vector<double> x = timedomain::pulseSamples(engine::pulseSettingsOf(o));
    std::vector<Complex> out(static_cast<std::size_t>(o.n));
    for (std::int32_t k = 0; k < o.n; ++k)
        for (std::int32_t t = 0; t < o.n; ++t)
            out[static_cast<std::size_t>(k)] +=
                x[static_cast<std::size_t>(t)] * std::polar(1.0, kTwoPi * std::fmod(double(t) * k, o.n) / o.n);
    return out;
}

// Rows 0, 5 and the last of the map (perpendicular) against a direct inverse DFT of each row's
// spectrum by band sample, `spectra[row]`: x(m) = (1/N) sum_k X(k) e^(-2 pi i k m / N), the row at
// time t |x((shift + t) mod N)|^2.
inline void expectDirectTransform(const std::vector<std::vector<Complex>>& spectra, const engine::ImpulseMap& map)
{
    const auto width = static_cast<std::size_t>(map.n) + 1;
    for (std::int32_t row : {0, 5, map.rows() - 1}) {
        SCOPED_TRACE(row);
        const auto& X = spectra[static_cast<std::size_t>(row)];
        std::vector<double> expected(width);
        double largest = 0;
        for (std::int32_t t = 0; t <= map.n; ++t) {
            const std::int64_t m = ((map.shift + t) % map.n + map.n) % map.n;
            Complex x;
            for (std::size_t b = 0; b < X.size(); ++b) {
                const std::int64_t k = map.bandFirst + static_cast<std::int64_t>(b);
                x += X[b] * std::polar(1.0, -kTwoPi * static_cast<double>((k * m) % map.n) / map.n);
            }
            x /= map.n;
            expected[static_cast<std::size_t>(t)] = std::norm(x);
            largest = std::max(largest, std::norm(x));
        }
        ASSERT_GT(largest, 0);
        for (std::size_t t = 0; t < width; ++t)
            EXPECT_NEAR(map.perp[static_cast<std::size_t>(row) * width + t], expected[t], 2e-6 * largest) << t;
    }
}

// The request's angle graph of band sample b's wavelength alone (its indices there): the method,
// its orders and angles as the request holds them.
inline engine::RunRequest sampleAloneRequest(const engine::RunRequest& r, std::size_t b)
{
    engine::RunRequest one = r;
    one.graph = kinds::Graph::IntensityAngle;
    one.light.wavelengths = {r.light.wavelengths[b]};
    one.sphere.index = {r.sphere.index[b]};
    one.sphere.medium = {r.sphere.medium[b]};
    return one;
}

// The scattered spectrum of each row of the map (perpendicular: S1) by band sample from each
// sample's S1 by angle index, `s1Of(b)`: the pulse's direct DFT there times k S1, k the medium's wave
// number per metre.
template <class S1Of>
std::vector<std::vector<Complex>> spectraOfEachSample(const engine::RunRequest& r, const engine::ImpulseMap& map,
                                                      S1Of&& s1Of)
{
    const std::vector<Complex> p = directPulseSpectrum(r.impulse);
    std::vector<std::vector<Complex>> rows(static_cast<std::size_t>(map.rows()));
    for (std::size_t b = 0; b < r.light.wavelengths.size(); ++b) {
        const std::vector<Complex> s1 = s1Of(b);
        const double k = kTwoPi * r.sphere.medium[b] / (r.light.wavelengths[b] * 1e-6);
        const Complex pk = p[static_cast<std::size_t>(map.bandFirst) + b];
        for (std::int32_t row = 0; row < map.rows(); ++row) {
            const auto at = static_cast<std::size_t>(map.firstAngle + row);
            rows[static_cast<std::size_t>(row)].push_back(pk * k * (at < s1.size() ? s1[at] : 0.0));
        }
    }
    return rows;
}

// The same from the angle road's run of each sample alone (its S1 by angle index).
inline std::vector<std::vector<Complex>> spectraOfEachSampleAlone(const engine::RunRequest& r,
                                                                   const engine::ImpulseMap& map)
{
    return spectraOfEachSample(r, map, [&r](std::size_t b) {
        const engine::RunResult a = engine::run(sampleAloneRequest(r, b));
        EXPECT_TRUE(a.complete()) << a.reason;
        return a.angles.s1;
    });
}

// A stop after so many fractions that keeps the names of the stages it saw.
class StopInTheSeries : public StopAfter {
public:
    using StopAfter::StopAfter;
    void stage(const std::string& what) override { stages.push_back(what); }
    std::vector<std::string> stages;
};

// The request's map the same on one thread and on `threads`; stopped at its third fraction on one
// thread, no response, the run ended in its first stage, `firstStage` (nothing goes back to time).
inline void expectAlikeOnThreadsAndNothingStopped(engine::RunRequest r, int threads, const std::string& firstStage)
{
    r.threads = 1;
    const engine::RunResult one = engine::run(r);
    r.threads = threads;
    const engine::RunResult many = engine::run(r);
    ASSERT_TRUE(one.complete() && many.complete());
    EXPECT_EQ(one.impulse, many.impulse);
    r.threads = 1;
    StopInTheSeries stop(3);
    const engine::RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, engine::Outcome::Stopped);
    EXPECT_TRUE(stopped.impulse.perp.empty());
    EXPECT_EQ(stop.stages, std::vector<std::string>{firstStage});
}

} // namespace direct_transform
