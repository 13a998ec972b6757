#pragma once
// Random cases of the property tests: how many a test walks (its own figure in CI, or the figure
// an environment variable gives for a longer run by hand), and numbers as a user types them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

inline unsigned seedCount(const char* variable, unsigned inCi)
{
    if (const char* n = std::getenv(variable))
        return static_cast<unsigned>(std::strtoul(n, nullptr, 10));
    return inCi;
}

// A number between `low` and `high` with `decimals` places.
inline std::string typedNumber(std::mt19937& random, double low, double high, int decimals)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::uniform_real_distribution<double>(low, high)(random));
    return text;
}

// each(random) for every seed from 1, each with a generator of its own seed and the seed named in
// a failure; the walk stops at the first seed that fails.
template <class Each> void forEachSeed(const char* variable, unsigned inCi, Each each)
{
    for (unsigned seed = 1; seed <= seedCount(variable, inCi); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        each(random);
        if (::testing::Test::HasFailure())
            return;
    }
}
