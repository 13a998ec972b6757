#include "colour/ui/kept_colours.h"

void storeColour(Array2<float>& red, Array2<float>& green, Array2<float>& blue, std::int64_t row,
                 std::int64_t column, const colour::Rgb& c)
{
    if (!red.contains(row, column) || !green.contains(row, column) || !blue.contains(row, column))
        return;
    const auto i = static_cast<std::int32_t>(row), j = static_cast<std::int32_t>(column);
    red(i, j) = static_cast<float>(c.red);
    green(i, j) = static_cast<float>(c.green);
    blue(i, j) = static_cast<float>(c.blue);
}

colour::StoredColumn keptColumn(const Array2<float>& red, const Array2<float>& green, const Array2<float>& blue,
                                std::int64_t column)
{
    colour::StoredColumn c;
    if (column < 0 || column > red.upper2() || red.empty() || red.upper2() != green.upper2() ||
        red.upper2() != blue.upper2() || red.upper1() != green.upper1() || red.upper1() != blue.upper1())
        return c;
    c.red = red.data() + column;
    c.green = green.data() + column;
    c.blue = blue.data() + column;
    c.stride = red.upper2() + 1;
    c.rows = red.upper1() + 1;
    return c;
}
