// The maps over two parameters: the request's cells (the rows' range and the angle of the maps at
// one angle) and the result's cells, each with the sphere it holds, handed back as arrays.
#include "engine_parts.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "arrays.h"
#include "engine/cell_grid.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace py = pybind11;

namespace pyarcolux {

namespace {

bool isCellMap(const engine::RunRequest& r) { return kinds::isTwoParameterMap(kinds::rowOf(r.graph).family); }

// What the columns and rows step, from the graph alone (a request being made holds no medium yet).
control::QMapLayout layoutOf(const engine::RunRequest& r)
{
    // Only the family and variant are filled in; the other fields of the grid keep their defaults.
    // A graph row that names no variant counts as the first one, here as in valueNames and
    // addCellMapResult, so that the three agree on the map's kind.
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    control::QMapGrid g;
    g.graphType = row.family;
    g.graphSubtype = row.variant.value_or(kinds::kFirstVariant);
    return control::qMapLayoutOf(g);
}

// What the two values of a cell are, by the map's kind.
py::tuple valueNames(const engine::RunRequest& r)
{
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    switch (control::qMapKindOf(row.family, row.variant.value_or(kinds::kFirstVariant))) {
    case control::QMapKind::Efficiencies: return py::make_tuple("qext", "qsca");
    case control::QMapKind::Reduced: return py::make_tuple("qext/x", "(1-g) qsca");
    case control::QMapKind::FixedAngle: return py::make_tuple("perpendicular", "parallel");
    }
    // Reached only by a kind outside the three cases; the names are then an empty tuple.
    return py::make_tuple();
}

} // namespace

void addCellMapParts(py::module_& m, py::class_<engine::RunRequest>& request)
{
    py::class_<engine::CellRange>(m, "CellRange")
        .def(py::init([](double min, double max, double steps, bool logarithmic, double angle) {
                 return engine::CellRange{min, max, steps, logarithmic, angle};
             }),
             py::arg("min") = 0.0, py::arg("max") = 0.0, py::arg("steps") = 0.0, py::arg("logarithmic") = false,
             py::arg("angle") = 0.0)
        .def_readwrite("min", &engine::CellRange::min)
        .def_readwrite("max", &engine::CellRange::max)
        .def_readwrite("steps", &engine::CellRange::steps)
        .def_readwrite("logarithmic", &engine::CellRange::logarithmic)
        .def_readwrite("angle", &engine::CellRange::angle)
        .def("__eq__", [](const engine::CellRange& a, const engine::CellRange& b) { return a == b; })
        .def("__repr__", [](const engine::CellRange& c) {
            return "CellRange(min=" + number(c.min) + ", max=" + number(c.max) + ", steps=" + number(c.steps) +
                   ", logarithmic=" + (c.logarithmic ? "True" : "False") + ", angle=" + number(c.angle) + ")";
        });
    // Python gets a reference to the request's own range, not a copy, so setting request.cells.min
    // changes the request itself.
    request.def_readwrite("cells", &engine::RunRequest::cells,
                          "The maps over two parameters: the rows' range (CellRange), the size parameter or, on "
                          "the map against the real and imaginary index, the imaginary index; the angle of the "
                          "maps at one angle");
    request.def_property_readonly(
        "cell_mapped",
        [](const engine::RunRequest& r) -> py::object {
            if (!isCellMap(r))
                return py::none();
            const control::QMapLayout l = layoutOf(r);
            const char* columns = l.imaginaryColumns ? "imaginary index" : "sphere index";
            const char* rows = l.sizeRows ? "size parameter" : "imaginary index";
            // The fixed quantity is the one that neither columns nor rows step: with imaginary
            // columns and size rows it is the sphere index, with real columns and size rows the
            // imaginary index.
            const char* fixed = !l.sizeRows ? "size parameter" : (l.imaginaryColumns ? "sphere index" : "imaginary index");
            return py::make_tuple(columns, rows, fixed);
        },
        "A map over two parameters: (what its columns step, what its rows step, what map.fixed holds), "
        "each 'sphere index' (the real part), 'imaginary index' (k > 0 absorbs) or 'size parameter'; None "
        "for the other graphs");
}

// Fills d["cell_map"] and uses up part of the result: parameter, s1 and s2 are moved out of
// r.cellMap, so this can be called only once for a result. The values and efficiencies are copied
// into new arrays, since they are laid out anew as plain doubles.
void addCellMapResult(engine::RunResult& r, py::dict& d)
{
    // Set before the early return, so that the key exists for every graph and reads None where
    // there is no map.
    d["cell_map"] = py::none();
    engine::CellMapCells& m = r.cellMap;
    // Both counts must be positive before they are cast to unsigned sizes; a negative one would
    // turn into a huge length.
    if (!isCellMap(r.request) || m.complete <= 0 || m.cells <= 0)
        return;
    // Only the complete columns are handed back, so every array below has m.complete as its first
    // length.
    const auto columns = static_cast<std::size_t>(m.complete);
    const auto cells = static_cast<std::size_t>(m.cells);
    const std::size_t n = columns * cells;
    std::vector<double> x(n), values(2 * n), q(5 * n);
    std::vector<std::complex<double>> index(n);
    for (std::size_t c = 0; c < columns; ++c)
        for (std::size_t j = 0; j < cells; ++j) {
            // The cells of a column lie side by side, which is why the shapes below are (columns,
            // cells). With 50 cells a column, cell 3 of column 2 is at 2 * 50 + 3 = 103, its two
            // values at 206 and 207 and its efficiencies at 515 to 519.
            const std::size_t at = c * cells + j;
            // The sphere is worked out again from the request and the column's parameter, so this
            // loop has to run before m.parameter is moved away.
            const control::QMapCellInput sphere =
                engine::cellSphereOf(r.request, m.parameter[c], static_cast<std::int32_t>(j));
            x[at] = sphere.sizeParameter;
            index[at] = {sphere.relIndexRe, sphere.relIndexIm};
            values[2 * at] = m.values[at].first;
            values[2 * at + 1] = m.values[at].second;
            const engine::Efficiencies& e = m.efficiencies[at];
            const double five[] = {e.qext, e.qsca, e.qabs, e.qback, e.g};
            std::copy(std::begin(five), std::end(five), q.begin() + static_cast<std::ptrdiff_t>(5 * at));
        }
    // Cut to the complete columns before the move: parameter's array takes its length from the
    // vector itself, while s1 and s2 must hold all n numbers that their shape claims, as
    // arrayOwning does not compare the two.
    m.parameter.resize(columns);
    m.s1.resize(n);
    m.s2.resize(n);
    const auto cs = static_cast<py::ssize_t>(columns), js = static_cast<py::ssize_t>(cells);
    py::dict map;
    map["parameter"] = arrayOwning(std::move(m.parameter));
    map["size_parameter"] = arrayOwning(std::move(x), {cs, js});
    map["relative_index"] = arrayOwning(std::move(index), {cs, js});
    map["values"] = arrayOwning(std::move(values), {cs, js, 2});
    map["value_names"] = valueNames(r.request);
    map["efficiencies"] = arrayOwning(std::move(q), {cs, js, 5});
    map["s1"] = arrayOwning(std::move(m.s1), {cs, js});
    map["s2"] = arrayOwning(std::move(m.s2), {cs, js});
    const kinds::GraphRow& row = kinds::rowOf(r.request.graph);
    const bool oneAngle = control::qMapKindOf(row.family, row.variant.value_or(kinds::kFirstVariant)) ==
                          control::QMapKind::FixedAngle;
    // The angle index counts from 1 over angles spread evenly from 0 to 90 degrees: index 46 of 91
    // gives 90 * 45 / 90 = 45 degrees. Maps of the other kinds have None here.
    map["angle"] = oneAngle ? py::object(py::float_(90.0 * (m.angleIndex - 1) / (m.angleCount - 1))) : py::none();
    d["cell_map"] = map;
}

} // namespace pyarcolux
