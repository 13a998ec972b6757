// The Lee diagrams in a run request (its steps) and in its result (the colour of every cell of
// every column, with the columns' values and the angles).
#include "lee_parts.h"

#include <pybind11/numpy.h>

#include <string>
#include <vector>

#include "arrays.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace py = pybind11;

namespace pyarcolux {

// Binds the steps of a Lee diagram to Python and hands a finished diagram back as arrays. On the
// way in, a LeeSteps is checked, formed by control::leeRangeOf and read-only from then on, so a
// change means assigning a new one to the request's `lee`. On the way out, addLeeResult moves the
// vectors out of the RunResult into a dict, so it has to run once per result and after anything
// else that reads them.
void addLeeRequest(py::module_& m, py::class_<engine::RunRequest>& request)
{
    py::class_<engine::LeeSteps>(m, "LeeSteps",
                                 "The steps of a Lee diagram: from min to max in steps intervals (steps + 1 "
                                 "columns), the radius (um) by equal factors or the sphere's real index evenly, "
                                 "in single precision as the program keeps them")
        .def(py::init([](double min, double max, double steps) {
                 // The comparisons are negated so that NaN is refused too: NaN > 0 is false, and
                 // its negation throws.
                 if (!(min > 0) || !(max > 0) || !(steps >= 0))
                     throw py::value_error("LeeSteps: min > 0, max > 0 and steps >= 0, not " + std::to_string(min) +
                                           ", " + std::to_string(max) + ", " + std::to_string(steps));
                 // The attributes show what leeRangeOf returns, not the arguments, so 0.1 can read
                 // back as 0.10000000149011612.
                 const control::LeeRange r = control::leeRangeOf(min, max, steps);
                 return engine::LeeSteps{r.min, r.max, r.steps};
             }),
             py::arg("min"), py::arg("max"), py::arg("steps"))
        .def_readonly("min", &engine::LeeSteps::min)
        .def_readonly("max", &engine::LeeSteps::max)
        .def_readonly("steps", &engine::LeeSteps::steps)
        .def("__eq__", [](const engine::LeeSteps& a, const engine::LeeSteps& b) { return a == b; })
        .def("__repr__", [](const engine::LeeSteps& s) {
            return "LeeSteps(min=" + py::repr(py::float_(s.min)).cast<std::string>() +
                   ", max=" + py::repr(py::float_(s.max)).cast<std::string>() +
                   ", steps=" + py::repr(py::float_(s.steps)).cast<std::string>() + ")";
        });
    request
        .def_readwrite("lee", &engine::RunRequest::lee,
                       "A Lee diagram's steps (LeeSteps): the radius of each column, or the sphere's real index "
                       "of each against index")
        .def_property_readonly(
            "lee_diagram",
            [](const engine::RunRequest& r) {
                // The family is tested first because the choice below would call every axis other
                // than the refractive index a radius.
                if (!kinds::isLeeDiagram(kinds::rowOf(r.graph).family))
                    return std::string();
                return std::string(kinds::xAxisOf(r.graph) == kinds::XTitle::RefractiveIndex ? "refractive index"
                                                                                             : "radius");
            },
            "What a Lee diagram's columns step: 'radius' (um) or 'refractive index'; '' for the other graphs");
}

void addLeeResult(engine::RunResult& r, py::dict& d)
{
    d["lee"] = py::none();
    engine::LeeDiagram& l = r.lee;
    // Tested while still signed: a negative count cast to size_t would ask for a huge buffer.
    if (l.columns <= 0 || l.rows() <= 0)
        return;
    py::dict lee;
    const auto columns = static_cast<std::size_t>(l.columns);
    const auto rows = static_cast<std::size_t>(l.rows());
    // Each vector gets exactly the length its array's shape claims: 11 columns of 181 rows need 11
    // * 181 * 3 = 5973 entries in perp and in para. Missing entries become zeros.
    l.values.resize(columns);
    l.perp.resize(columns * rows * 3);
    l.para.resize(columns * rows * 3);
    const auto cs = static_cast<py::ssize_t>(columns), rs = static_cast<py::ssize_t>(rows);
    lee["against_index"] = l.againstIndex;
    lee["values"] = arrayOwning(std::move(l.values));
    lee["first_computed"] = l.firstAngle;
    lee["first_point"] = l.firstShown;
    lee["last_point"] = l.lastShown;
    lee["step"] = l.angleStep;
    lee["perp"] = arrayOwning(std::move(l.perp), {cs, rs, 3});
    lee["para"] = arrayOwning(std::move(l.para), {cs, rs, 3});
    d["lee"] = lee;
}

} // namespace pyarcolux
