/*
 * Copies the compiled-in water columns into the arrays of the given Form1, one column per call and
 * in any order, with sizes checked while compiling.
 */
#include "refractive/ui/water_tables_window.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "mainwindow/form1.h"
#include "refractive/water_tables.h"

using namespace refractive::water_data;

namespace {

// Every element of the window's array, from index 0 upwards.
template <class Column, class Target>
void fill(const Column& values, Target& target)
{
    // Without this check a shorter target would be overrun by std::copy, and a longer one would
    // keep its old values past the last row.
    static_assert(std::extent_v<Column> == std::tuple_size_v<Target>, "a table column and its array differ in size");
    std::copy(std::begin(values), std::end(values), target.begin());
}

}  // namespace

void read_RIfile1(Form1& f) { fill(kSegelsteinLambda, f.SegelsteinLambda); }
void read_RIfile2(Form1& f) { fill(kSegelsteinN, f.SegelsteinN); }
void read_RIfile3(Form1& f) { fill(kSegelsteinK, f.SegelsteinK); }
void read_RIfile4(Form1& f) { fill(kRayLambda, f.RayLambda); }
void read_RIfile5(Form1& f) { fill(kRayN, f.RayN); }
void read_RIfile6(Form1& f) { fill(kRayK, f.RayK); }
