#pragma once
// The number of random cases a property test walks: its own figure in CI, or the figure an
// environment variable gives for a longer run by hand.
#include <cstdlib>
#include <string>

inline unsigned seedCount(const char* variable, unsigned inCi)
{
    if (const char* n = std::getenv(variable))
        return static_cast<unsigned>(std::strtoul(n, nullptr, 10));
    return inCi;
}
