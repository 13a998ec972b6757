/*
 * Divides a sphere's index by its medium's and writes index values as box text.
 */
#include "refractive/relative_index.h"

#include "numeric/complex_arithmetic.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"

namespace refractive {

RelativeIndex relative_index(double n, double k, double n_medium)
{
    if (k == 0)
        return {n / n_medium, 0.0};
    RelativeIndex m;
    ComplexDivide(n, k, n_medium, 0, m.re, m.im);
    return m;
}

std::string index_box_text(double value)
{
    // Zero and NaN fail this test too and get the scientific form.
    if (value >= 0.0001 && value <= 10000)
        return plainText(RoundDecimals(value, 7));
    return scientificText(value);
}

}  // namespace refractive
