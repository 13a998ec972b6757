#pragma once
// A white-light table for the colour tests: `rows` rows (wavelengths) over angle indices
// 0 .. columns - 1, seen by the kernels through WaveTable.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "colour/colour_sums.h"

struct Table {
    Table(std::int32_t rows, std::int64_t columns) : rows(rows), columns(columns), v(static_cast<std::size_t>(rows * columns)) {}
    double& operator()(std::int32_t r, std::int64_t j) { return v[static_cast<std::size_t>(r * columns + j)]; }
    colour::WaveTable view() const { return {v.data(), rows, columns}; }
    std::int32_t rows;
    std::int64_t columns;
    std::vector<double> v;
};
