#include "refractive/table_lookup.h"

#include <algorithm>

#include "numeric/interpolation.h"

namespace refractive {

namespace {

TablePoint point_in(std::span<const float> lambda, int row, double x)
{
    const double lo = lambda[row];
    const double hi = lambda[row + 1];
    return {row, (x - lo) / (hi - lo)};
}

bool holds(std::span<const float> lambda, int row, double x)
{
    return lambda[row] <= x && x <= lambda[row + 1];
}

}  // namespace

std::optional<TablePoint> first_interval(std::span<const float> lambda, int first, int last, double x)
{
    // The rows ascend: the first interval that holds x is the one below the first row after
    // `first` that reaches x. Found by halving, not row by row: the water tables have some
    // thousands of rows, and a scan looks up the wavelength of each of its points.
    if (last <= first)
        return std::nullopt;
    const auto rows = lambda.begin();
    const auto reaching =
        std::lower_bound(rows + first + 1, rows + last + 1, x, [](float row, double v) { return row < v; });
    const int i = static_cast<int>(reaching - rows) - 1;
    if (i < last && holds(lambda, i, x))
        return point_in(lambda, i, x);
    return std::nullopt;
}

std::optional<TablePoint> last_interval(std::span<const float> lambda, int first, int last, double x)
{
    for (int i = last - 1; i >= first; --i)
        if (holds(lambda, i, x))
            return point_in(lambda, i, x);
    return std::nullopt;
}

double interpolate_linear(std::span<const float> values, const TablePoint& at)
{
    const double v0 = values[at.row];
    const double v1 = values[at.row + 1];
    return (v1 - v0) * at.fraction + v0;
}

ComplexIndex interpolate_linear(const IndexTable& table, const TablePoint& at)
{
    return {interpolate_linear(table.n, at), interpolate_linear(table.k, at)};
}

std::optional<ComplexIndex> interpolate_cubic(const IndexTable& table, int a, double x)
{
    const auto& L = table.lambda;
    const auto cubic = [&](std::span<const float> v, double& result) {
        return Lagrange4(L[a], v[a], L[a + 1], v[a + 1], L[a + 2], v[a + 2], L[a + 3], v[a + 3], x, result);
    };
    ComplexIndex value;
    if (!cubic(table.n, value.n) || !cubic(table.k, value.k))
        return std::nullopt;
    return value;
}

}  // namespace refractive
