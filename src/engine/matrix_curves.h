#pragma once
// The scattering matrix's four curves as its panels show them, S11, S12/S11, S33/S11 and S34/S11,
// from a sphere's two amplitudes at each point: one reading for every graph of the matrix.

#include <array>
#include <complex>
#include <cstddef>

#include "engine/result.h"
#include "scattering/models/scattering_matrix.h"

namespace engine {

inline const Axis kMatrixAxis{"Scattering matrix", ""};
inline constexpr std::array<const char*, 4> kMatrixLegends{"S11", "S12/S11", "S33/S11", "S34/S11"};

// The four elements of the point with amplitudes s1 and s2, in the order of the legends, by the
// kernel the window's panels are formed with.
inline std::array<double, 4> matrixElementsOf(std::complex<double> s1, std::complex<double> s2)
{
    const models::MatrixElements e = models::matrixElements(s1.real(), s1.imag(), s2.real(), s2.imag());
    return {e.s11, e.s12, e.s33, e.s34};
}

} // namespace engine
