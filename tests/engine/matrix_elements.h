#pragma once
// The four curves of a scattering matrix at one point against the elements of the amplitudes S1
// and S2 there, formed here from S11 = (|S1|^2 + |S2|^2) / 2, S12 = (|S2|^2 - |S1|^2) / 2,
// S33 = Re(S1 conj S2), S34 = Im(S2 conj S1), each ratio to S11 within `tolerance` (S11 itself
// relatively), and the identity S12^2 + S33^2 + S34^2 = S11^2 of a sphere's matrix; a matrix's
// run against angle against the intensity's run of the same drop.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "engine/result.h"

inline void expectMatrixOfAmplitudes(const std::vector<engine::Curve>& curves, std::size_t i, std::complex<double> s1,
                                     std::complex<double> s2, double tolerance, const std::string& at)
{
    ASSERT_EQ(curves.size(), 4u);
    const double a = std::norm(s1), b = std::norm(s2);
    const double s11 = (a + b) / 2, s12 = (b - a) / 2;
    const double s33 = (s1 * std::conj(s2)).real(), s34 = (s2 * std::conj(s1)).imag();
    ASSERT_GT(s11, 0) << at;
    EXPECT_NEAR(curves[0].y[i], s11, tolerance * s11) << "S11 at " << at;
    EXPECT_NEAR(curves[1].y[i], s12 / s11, tolerance) << "S12/S11 at " << at;
    EXPECT_NEAR(curves[2].y[i], s33 / s11, tolerance) << "S33/S11 at " << at;
    EXPECT_NEAR(curves[3].y[i], s34 / s11, tolerance) << "S34/S11 at " << at;
    const double p12 = curves[1].y[i], p33 = curves[2].y[i], p34 = curves[3].y[i];
    EXPECT_NEAR(p12 * p12 + p33 * p33 + p34 * p34, 1, 1e-12) << "a sphere's matrix at " << at;
}

// The four curves of the matrix's run named as the panels name them, over the angles of the
// intensity's run of the same drop.
inline void expectMatrixCurvesOverTheIntensitys(const engine::RunResult& matrix, const engine::RunResult& intensity)
{
    EXPECT_EQ(matrix.y.title, "Scattering matrix");
    EXPECT_EQ(matrix.x.title, "Scattering angle");
    ASSERT_EQ(matrix.curves.size(), 4u);
    ASSERT_FALSE(intensity.curves.empty());
    const char* names[] = {"S11", "S12/S11", "S33/S11", "S34/S11"};
    for (std::size_t e = 0; e < 4; ++e) {
        EXPECT_EQ(matrix.curves[e].legend, names[e]);
        EXPECT_EQ(matrix.curves[e].x, intensity.curves.front().x) << names[e];
    }
}
