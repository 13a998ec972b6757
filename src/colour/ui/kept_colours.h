#pragma once
// The colours a colour image keeps per cell, in three single-precision arrays per polarisation
// (red, green, blue: LeeComp1Perp .. LeeComp3Para as computed, LeeOut1Perp .. LeeOut3Para as
// last painted), rows the angles and columns the steps. The live column (PlotBow) and the
// redraw (PlotLee) write and read them through these two functions.

#include <cstdint>

#include "colour/colour_cells.h"
#include "colour/rgb.h"
#include "mainwindow/state/arrays.h"

// Writes one cell; a cell outside any of the three arrays is left alone. (Inline: a map's take-in
// and its drawing write every cell of six arrays through it, and a call a cell was a tenth of the
// window thread's work on a map.)
inline void storeColour(Array2<float>& red, Array2<float>& green, Array2<float>& blue, std::int64_t row,
                        std::int64_t column, const colour::Rgb& c)
{
    if (!red.contains(row, column) || !green.contains(row, column) || !blue.contains(row, column))
        return;
    const auto i = static_cast<std::int32_t>(row), j = static_cast<std::int32_t>(column);
    red(i, j) = static_cast<float>(c.red);
    green(i, j) = static_cast<float>(c.green);
    blue(i, j) = static_cast<float>(c.blue);
}

// One column of the kept colours as the kernels read it, or an empty column where the arrays
// hold none (column out of range, or arrays of different shapes).
colour::StoredColumn keptColumn(const Array2<float>& red, const Array2<float>& green, const Array2<float>& blue,
                                std::int64_t column);
