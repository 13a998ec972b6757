// The impulse response's request of a settings value, written out by hand: the pulse of the
// dialog's values about the wavelength box's carrier, the band's wavelengths (sample k of N lies
// at (N/4)/k/s times the carrier), the typed indices at each, the map's angles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/impulse.h"
#include "engine/request_of.h"

namespace {

settings::Settings impulseSettings()
{
    settings::Settings s;
    s.window.graph = "Impulse response";
    s.window.lambda = "0.6";
    s.window.radius = "2";
    s.window.xmin = "170";
    s.window.xmax = "180";
    s.window.step = "0.5";
    s.window.sphereIndex = settings::SphereIndex::Fixed;
    s.window.refractReal = "1.5";
    s.window.refractImag = "0.01";
    s.window.mediumIndex = settings::MediumIndex::Fixed;
    s.window.refractMedium = "1.33";
    s.impulse.wavelength = "0.6";
    s.impulse.fftPoints = "128";
    s.impulse.pulseDuration = "20";
    s.impulse.sampling = "2";
    s.impulse.cutOff = "-40";
    s.impulse.timeReference = 1;
    return s;
}

TEST(RequestOfImpulse, TheDialogsPulseAndTheBandsWavelengthsWithTheirIndices)
{
    engine::IndexData d;
    d.previousMedium = 1.33;
    const engine::RequestOf made = engine::requestOf(impulseSettings(), d);
    ASSERT_TRUE(made.request) << made.reason;
    const engine::RunRequest& r = *made.request;
    EXPECT_EQ(r.graph, kinds::Graph::ImpulseResponse);
    EXPECT_EQ(r.impulse, (engine::ImpulseOptions{timedomain::PulseShape::Gaussian, 0.6, 20, 2, 128, -40, true}));
    EXPECT_EQ(r.angles, (engine::AngleRange{170, 180, 0.5}));
    EXPECT_EQ(r.sphere.radius, 2);
    // The carrier at sample (128/4)/2 = 16; the band symmetric about it.
    const engine::PulseSpectrum p = engine::pulseSpectrum(r.impulse);
    ASSERT_TRUE(p.band.usable);
    EXPECT_EQ(p.band.first + p.band.last, 32);
    ASSERT_EQ(r.light.wavelengths.size(), static_cast<std::size_t>(p.band.last - p.band.first + 1));
    for (std::size_t b = 0; b < r.light.wavelengths.size(); ++b) {
        const double k = p.band.first + static_cast<double>(b);
        EXPECT_DOUBLE_EQ(r.light.wavelengths[b], 32.0 / k / 2 * 0.6) << k;
        EXPECT_EQ(r.sphere.index[b], (engine::ComplexIndex{1.5, 0.01}));
        EXPECT_EQ(r.sphere.medium[b], 1.33);
    }
}

TEST(RequestOfImpulse, APulseWithNoBandIsRefused)
{
    settings::Settings s = impulseSettings();
    s.impulse.pulseDuration = "0";
    engine::IndexData d;
    d.previousMedium = 1.33;
    const engine::RequestOf made = engine::requestOf(s, d);
    EXPECT_FALSE(made.request);
    EXPECT_EQ(made.setting, "impulse");
    EXPECT_EQ(made.title, "Pulse shape problem");
}

// The efficiencies' impulse response: the same pulse, the light's wavelengths those of the samples
// it steps through (sample k of N at (N/4)/k times the carrier over s), the typed indices at each,
// the drop of the radius box, no angles of a map.
TEST(RequestOfImpulse, TheEfficienciesResponseStepsThroughTheBandsSamples)
{
    settings::Settings s = impulseSettings();
    s.window.graph = "Qext/Qsca/Qabs impulse response";
    s.window.angle = "0";
    engine::IndexData d;
    d.previousMedium = 1.33;
    const engine::RequestOf made = engine::requestOf(s, d);
    ASSERT_TRUE(made.request) << made.reason;
    const engine::RunRequest& r = *made.request;
    EXPECT_EQ(r.graph, kinds::Graph::QImpulseResponse);
    EXPECT_EQ(r.impulse, (engine::ImpulseOptions{timedomain::PulseShape::Gaussian, 0.6, 20, 2, 128, -40, true}));
    EXPECT_EQ(r.sphere.radius, 2);
    EXPECT_EQ(r.scan.angle, 0);
    EXPECT_TRUE(engine::covers(r));
    const engine::PulseSpectrum p = engine::pulseSpectrum(r.impulse);
    ASSERT_TRUE(p.band.usable);
    ASSERT_EQ(r.light.wavelengths.size(), static_cast<std::size_t>(p.band.last - p.band.first + 1));
    for (std::size_t b = 0; b < r.light.wavelengths.size(); ++b) {
        const double k = p.band.first + static_cast<double>(b);
        EXPECT_DOUBLE_EQ(r.light.wavelengths[b], 0.6 * 16 / k) << k;
        EXPECT_EQ(r.sphere.index[b], (engine::ComplexIndex{1.5, 0.01}));
        EXPECT_EQ(r.sphere.medium[b], 1.33);
    }
    s.impulse.cutOff = "-3";
    s.impulse.pulseShape = "Rectangular";
    s.impulse.pulseDuration = "0";
    const engine::RequestOf none = engine::requestOf(s, d);
    EXPECT_FALSE(none.request);
    EXPECT_EQ(none.setting, "impulse");
}

} // namespace

// The pulse dialog's step on the main window's values, against the time window worked out by hand:
// N samples a quarter of the carrier's period (lambda / c, c = 3e8 m/s) over the sampling factor
// apart, shown to 0.01 fs (to 0.1 fs, rounded down, from 10000 fs on).

namespace {

struct PulseCase {
    const char* wavelength;
    const char* n;
    const char* sampling;
    const char* duration;
    const char* f9max;  // empty: the dialog refuses the pulse and writes nothing
};

class PulseAcceptedCases : public ::testing::TestWithParam<PulseCase> {};

TEST_P(PulseAcceptedCases, TheCarrierAndTheTimeWindowGoIntoTheBoxes)
{
    const PulseCase& c = GetParam();
    settings::WindowValues w;
    w.lambda = "0.65";
    w.f9min = "12";
    w.f9max = "34";
    settings::ImpulseValues pulse;
    pulse.wavelength = c.wavelength;
    pulse.fftPoints = c.n;
    pulse.sampling = c.sampling;
    pulse.pulseDuration = c.duration;
    const auto accepted = engine::pulseAccepted(w, pulse);
    if (std::string(c.f9max).empty()) {
        EXPECT_FALSE(accepted);
        return;
    }
    ASSERT_TRUE(accepted);
    settings::WindowValues expected = w;
    expected.lambda = c.wavelength;
    expected.f9min = "0";
    expected.f9max = c.f9max;
    EXPECT_TRUE(accepted->window == expected) << accepted->window.lambda << " " << accepted->window.f9min << " "
                                              << accepted->window.f9max;
    EXPECT_TRUE(accepted->band);
}

// 1024 x 0.5e-6 / 3e8 / 4 s = 426.666.. fs; 4096 x 0.65e-6 / 3e8 / 8 s = 1109.333.. fs;
// 131072 x 2e-6 / 3e8 / 4 s = 218453.33.. fs.
INSTANTIATE_TEST_SUITE_P(Pulses, PulseAcceptedCases,
                         ::testing::Values(PulseCase{"0.5", "1024", "1", "10", "426.67"},
                                           PulseCase{"0.65", "4096", "2", "20", "1109.33"},
                                           PulseCase{"2", "131072", "1", "100", "218453.3"},
                                           PulseCase{"0.5", "1024", "1", "0", ""},
                                           PulseCase{"0", "1024", "1", "10", ""}));

} // namespace
