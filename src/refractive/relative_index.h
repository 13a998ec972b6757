#pragma once
// The relative refractive index of a sphere in a medium, and how the index boxes show a value.

#include <string>

namespace refractive {

struct RelativeIndex {
    double re = 0;
    double im = 0;
};

// m = (n + ik) / n_medium; the medium is never absorbing. An index with k exactly 0 is
// divided as a real number.
RelativeIndex relative_index(double n, double k, double n_medium);

// The text of an index box: from 0.0001 to 10000 the value rounded to 7 decimals in its
// shortest form, any other value (negative ones included) in the "Scientific" form.
std::string index_box_text(double value);

}  // namespace refractive
