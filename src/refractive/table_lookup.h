#pragma once
// Look-ups in tables of (wavelength, value) rows held as 32-bit values. The rows are
// ascending in wavelength; comparisons and interpolation are done in double precision on
// the stored 32-bit values.

#include <optional>
#include <span>

namespace refractive {

// A table of (wavelength, n, k) rows: three columns of equal length.
struct IndexTable {
    std::span<const float> lambda;
    std::span<const float> n;
    std::span<const float> k;
};

struct ComplexIndex {
    double n = 0;
    double k = 0;
};

// A place in a table: the interval [row, row + 1] and the fraction of the way along it.
struct TablePoint {
    int row = 0;
    double fraction = 0;
};

// The first interval of rows first .. last that holds x (the lower row wins when x is a
// row's own wavelength); nothing when x lies outside. The rows must ascend (or stay equal).
std::optional<TablePoint> first_interval(std::span<const float> lambda, int first, int last, double x);

// The last interval of rows first .. last that holds x (when x is a row's own wavelength,
// the interval that starts there).
std::optional<TablePoint> last_interval(std::span<const float> lambda, int first, int last, double x);

// (V(row + 1) - V(row)) f + V(row).
double interpolate_linear(std::span<const float> values, const TablePoint& at);
ComplexIndex interpolate_linear(const IndexTable& table, const TablePoint& at);

// The cubic through rows a .. a + 3 at x, for n and for k; nothing when two of their
// wavelengths are equal.
std::optional<ComplexIndex> interpolate_cubic(const IndexTable& table, int a, double x);

}  // namespace refractive
