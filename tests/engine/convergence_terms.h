#pragma once
// The convergence graph in the window: its range and the intensities it keeps term by term against
// the engine's, and the mean it keeps, which the window's own road must give again.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/result.h"
#include "mainwindow/form1.h"

// The window's unpolarised intensities, term 1 first; empty where a check failed.
inline std::vector<double> windowKeepsTheTerms(const Form1& f, const engine::RunResult& run, const std::string& what)
{
    const std::vector<double>& perp = run.convergence.perp;
    const auto terms = static_cast<std::int32_t>(perp.size()) - 1;
    EXPECT_GT(terms, 10) << what;
    EXPECT_EQ(f.CalcXMax, terms) << what;
    std::vector<double> window;
    for (std::int32_t n = 1; n <= terms; ++n) {
        const auto k = static_cast<std::size_t>(n);
        if (f.IntensityPerp[n] != perp[k] || f.IntensityPara[n] != run.convergence.para[k]) {
            ADD_FAILURE() << what << " term " << n << ": the window keeps " << f.IntensityPerp[n] << ", "
                          << f.IntensityPara[n] << ", the engine gives " << perp[k] << ", " << run.convergence.para[k];
            return {};
        }
        window.push_back(f.IntensityUnpol[n]);
    }
    return window;
}

// The own road's mean intensities against those the engine's run left.
inline void expectTheSameTerms(const Form1& f, const std::vector<double>& window, const std::string& what)
{
    for (std::size_t n = 1; n <= window.size(); ++n)
        ASSERT_EQ(f.IntensityUnpol[static_cast<std::int32_t>(n)], window[n - 1]) << what << ", own road, term " << n;
}
