/*
 * Gives the kernels a strided view of one column in the three colour arrays without copying cells,
 * so the arrays must keep their storage while it is in use.
 */
#include "colour/ui/kept_colours.h"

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
    // Cells are stored row by row: with upper2 = 9, the next angle lies 10 floats on.
    c.stride = red.upper2() + 1;
    c.rows = red.upper1() + 1;
    return c;
}
