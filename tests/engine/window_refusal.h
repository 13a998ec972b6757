// A run the engine answers with the window's refusal: it covers the request (no other road is
// left to it), and the result is refused in the words, title and setting given, with nothing drawn.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

namespace window_refusal {

inline void expectRefused(const engine::RunRequest& request, const std::string& words, const std::string& setting,
                          const std::string& what, const std::string& title = "Option not available")
{
    EXPECT_TRUE(engine::covers(request)) << what << ": the engine answers it";
    const engine::RunResult out = engine::run(request);
    EXPECT_EQ(out.outcome, engine::Outcome::Refused) << what;
    EXPECT_EQ(out.reason, words) << what;
    EXPECT_EQ(out.title, title) << what;
    EXPECT_EQ(out.setting, setting) << what;
    EXPECT_TRUE(out.curves.empty()) << what;
    EXPECT_TRUE(out.map.parameter.empty()) << what;
}

// The window's refusals of a Gaussian beam for a method it takes no sums of, and for Young mod's ray
// sums off the graphs against scattering angle, written out as New plot shows them.
inline const std::string kBeamMethods =
    "Gaussian beam calculations are available only for Mie, Debye and Young mod calculation methods";
inline const std::string kBeamYoungModAngles =
    "Gaussian beam calculations by the Young mod method are available only for graphs against scattering angle";

inline void expectBeamRefused(const engine::RunRequest& request, const std::string& words, const std::string& what)
{
    expectRefused(request, words, "illumination", what, "Error: Gaussian beam");
}

} // namespace window_refusal
