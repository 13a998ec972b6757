#pragma once
// The impulse response's checks in the real window: the pulse dialog typed as the user types it,
// the same pulse in a settings value, the window's time rows against an engine's map, and a New
// plot by the window's own steps (no hook to take the engine's map).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "control/services.h"
#include "engine/request.h"
#include "engine/result.h"
#include "mainwindow/form1.h"
#include "settings/settings.h"
#include "timedomain/ui/dlogImpulse.h"

namespace impulse_front {

// The pulse dialog as it comes when the impulse response is chosen: a Gaussian pulse of 8 fs about
// 0.6 um, 512 samples a quarter period apart, cut off at -30 dB.
inline void typeThePulse(QWidget& w)
{
    auto& d = static_cast<dlogImpulse&>(w);
    d.txtWavelength.userType("0.6");
    d.cboFFT.setText("512");
    d.cboPulseDuration.setText("8");
    d.cboN.setText("1");
    d.cboPulseShape.setText("Gaussian");
    d.cbodB.setText("-30");
    d.OKButton.userClick();
}

// The same pulse in a settings value, its carrier in the wavelength box.
inline void putThePulse(settings::Settings& s)
{
    s.window.graph = "Impulse response";
    s.window.lambda = "0.6";
    s.impulse.wavelength = "0.6";
    s.impulse.fftPoints = "512";
    s.impulse.pulseDuration = "8";
    s.impulse.sampling = "1";
    s.impulse.pulseShape = "Gaussian";
    s.impulse.cutOff = "-30";
}

// The window's time rows against the map, bit for bit, with its frame; a map of nothing but zeros
// fails too.
inline void expectTheMap(const Form1& f, const engine::ImpulseMap& map, const std::string& what)
{
    ASSERT_EQ(f.ImpulseState, 2) << what;
    ASSERT_EQ(map.n, f.MapFFTPoints) << what;
    EXPECT_EQ(map.sampleIntervalFs, f.MapSampleIntervalFs) << what;
    EXPECT_EQ(f.StepIndexFirst, map.shift) << what;
    ASSERT_EQ(map.firstAngle, f.FirstCalcIndex) << what;
    ASSERT_EQ(map.lastAngle, f.LastCalcIndex) << what;
    const auto width = static_cast<std::size_t>(map.n) + 1;
    std::size_t differ = 0;
    float largest = 0;
    for (std::int32_t a = 0; a < map.rows(); ++a)
        for (std::int32_t t = 0; t <= map.n; ++t) {
            const std::size_t i = static_cast<std::size_t>(a) * width + static_cast<std::size_t>(t);
            differ += map.perp[i] != f.LeeComp1Perp(a, t) || map.para[i] != f.LeeComp1Para(a, t);
            largest = std::max(largest, map.perp[i]);
        }
    EXPECT_EQ(differ, 0u) << what << ": time samples that differ";
    EXPECT_GT(largest, 0) << what << ": an empty map";
}

// `newPlot()` (the request it hands the engine) with no hook to take the engine's map in: the
// window's own steps compute it; the request handed, which must be none.
template <class NewPlot>
std::optional<engine::RunRequest> byTheWindowsOwnSteps(NewPlot&& newPlot)
{
    auto& hooks = control::services().impulseMapHooks;
    const auto take = hooks.takeEngineMap;
    hooks.takeEngineMap = {};
    std::optional<engine::RunRequest> handed = newPlot();
    hooks.takeEngineMap = take;
    return handed;
}

} // namespace impulse_front
