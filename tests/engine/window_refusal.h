// A run the engine answers with the window's refusal: it covers the request (no other road is
// left to it), and the result is refused in the words, title and setting given, with nothing drawn.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

namespace window_refusal {

inline void expectRefused(const engine::RunRequest& request, const std::string& words, const std::string& setting,
                          const std::string& what)
{
    EXPECT_TRUE(engine::covers(request)) << what << ": the engine answers it";
    const engine::RunResult out = engine::run(request);
    EXPECT_EQ(out.outcome, engine::Outcome::Refused) << what;
    EXPECT_EQ(out.reason, words) << what;
    EXPECT_EQ(out.title, "Option not available") << what;
    EXPECT_EQ(out.setting, setting) << what;
    EXPECT_TRUE(out.curves.empty()) << what;
    EXPECT_TRUE(out.map.parameter.empty()) << what;
}

} // namespace window_refusal
