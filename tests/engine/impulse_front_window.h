#pragma once
// The real window of the impulse response's front-end checks (a sphere of layers chosen as the
// user chooses it, where a check takes one): the pulse dialog answered with the
// pulse the checks' settings values hold, and the window's time rows held against the engine's map.
#include <algorithm>
#include <optional>
#include <string>

#include "control/services.h"
#include "direct_transform.h"
#include "layered_front_window.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "platform/events.h"
#include "support/scoped_threads.h"
#include "timedomain/ui/dlogImpulse.h"

class ImpulseFrontWindow : public LayeredFrontWindow {
protected:
    // "Impulse response" chosen (where another graph is on show), its pulse dialog typed: a
    // Gaussian pulse of 8 fs about 0.6 um, N = 512 samples a quarter period apart, cut off at -30 dB.
    void chooseTheImpulseResponse()
    {
        if (f->values().graph == "Impulse response")
            return;
        script().expectDialog("dlogImpulse", [](QWidget& w) {
            auto& d = static_cast<dlogImpulse&>(w);
            d.txtWavelength.userType("0.6");
            d.cboFFT.setText("512");
            d.cboPulseDuration.setText("8");
            d.cboN.setText("1");
            d.cboPulseShape.setText("Gaussian");
            d.cbodB.setText("-30");
            d.OKButton.userClick();
        });
        choose("Impulse response");
    }

    // That pulse in a settings value, its carrier in the wavelength box.
    static void putThePulse(settings::Settings& s)
    {
        s.window.graph = "Impulse response";
        direct_transform::putPulse(s, "512", "8");
    }

    // The window's time rows against the map, bit for bit, with its frame; a map of nothing but
    // zeros fails too.
    void expectTheMap(const engine::ImpulseMap& map, const std::string& what)
    {
        const std::optional<std::size_t> differ = samplesThatDiffer(map, what);
        EXPECT_EQ(differ, 0u) << what << ": time samples that differ";
        float largest = 0;
        for (const float v : map.perp)
            largest = std::max(largest, v);
        EXPECT_GT(largest, 0) << what << ": an empty map";
    }

    // How many of the window's time samples differ from the map's, its frame the map's (nothing
    // where the window holds no response of that frame).
    std::optional<std::size_t> samplesThatDiffer(const engine::ImpulseMap& map, const std::string& what)
    {
        EXPECT_EQ(f->ImpulseState, 2) << what;
        EXPECT_EQ(map.n, f->MapFFTPoints) << what;
        EXPECT_EQ(map.sampleIntervalFs, f->MapSampleIntervalFs) << what;
        EXPECT_EQ(f->StepIndexFirst, map.shift) << what;
        EXPECT_EQ(map.firstAngle, f->FirstCalcIndex) << what;
        EXPECT_EQ(map.lastAngle, f->LastCalcIndex) << what;
        if (f->ImpulseState != 2 || map.n != f->MapFFTPoints || f->LeeComp1Perp.upper1() < map.rows() - 1 ||
            f->LeeComp1Perp.upper2() < map.n || f->LeeComp1Para.upper1() < map.rows() - 1 ||
            f->LeeComp1Para.upper2() < map.n)
            return std::nullopt;
        const auto width = static_cast<std::size_t>(map.n) + 1;
        std::size_t differ = 0;
        for (std::int32_t a = 0; a < map.rows(); ++a)
            for (std::int32_t t = 0; t <= map.n; ++t) {
                const std::size_t i = static_cast<std::size_t>(a) * width + static_cast<std::size_t>(t);
                differ += map.perp[i] != f->LeeComp1Perp(a, t) || map.para[i] != f->LeeComp1Para(a, t);
            }
        return differ;
    }

    // The map of the run just made, `map`, again on one thread and on eight, then by the window's
    // own steps (which it keeps where no hook takes the engine's map), bit for bit; `leftAlike`
    // checks after the own steps what the run leaves beside its map.
    template <class Check>
    void expectOnThreadsAndOwnRoad(const engine::ImpulseMap& map, const std::string& what, Check&& leftAlike)
    {
        expectTheMap(map, what);
        for (const char* threads : {"1", "8"}) {
            const ScopedThreads use(threads);
            cmdNewPlot(*f).userClick();
            expectTheMap(map, what + " on " + threads + " threads");
        }
        auto& hooks = control::services().impulseMapHooks;
        const auto take = hooks.takeEngineMap;
        hooks.takeEngineMap = {};
        const std::optional<engine::RunRequest> own = newPlotRequest();
        hooks.takeEngineMap = take;
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine its run";
        expectTheMap(map, what + ", the window's own road");
        leftAlike();
    }

    // Stop pressed at the first events after New plot handed the engine its request, while the
    // engine sums the samples: no map is kept, and the next run computes it again.
    void expectStopKeepsNoMap()
    {
        std::optional<engine::RunRequest> handed;
        catchRequest(handed);
        bool stopped = false;
        tk::setDoEventsHook([&] {
            if (handed && !stopped) {
                stopped = true;
                cmdStop(*f).userClick();
            }
        });
        script().expectMessage("Calculation in progress!", tk::Yes);
        cmdNewPlot(*f).userClick();
        tk::setDoEventsHook({});
        EXPECT_TRUE(stopped) << "no events while the engine ran";
        EXPECT_NE(f->ImpulseState, 2);
        script().clear();
        cmdNewPlot(*f).userClick();
        EXPECT_EQ(f->ImpulseState, 2);
    }
};
