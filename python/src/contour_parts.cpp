// The two-angle contour as an attribute of a run request (the ten boxes of its dialog) and its
// powers in the result.
#include "engine_parts.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "arrays.h"
#include "control/two_angle_contour.h"
#include "settings/kinds_rows.h"

namespace py = pybind11;

namespace pyarcolux {

namespace {

bool isContour(const engine::RunRequest& r) { return kinds::curvesOf(r.graph) == kinds::Curves::Contour; }

// A number as the dialog's box would hold it, to the last digit.
std::string boxText(double v)
{
    // Seventeen significant digits bring any finite double back unchanged when the text is read
    // again; 0.1 becomes 0.10000000000000001.
    std::ostringstream o;
    o.precision(17);
    o << v;
    return o.str();
}

// Moves the four grids out of the pass, so a pass can be handed over once. Each vector must hold
// rows * columns numbers, because the shape is taken from the pass and not checked against them.
py::dict passOf(engine::ContourPass& p)
{
    py::dict d;
    const std::vector<py::ssize_t> shape = {p.rows, p.columns};
    d["band1_perpendicular"] = arrayOwning(std::move(p.band1Perp), shape);
    d["band1_parallel"] = arrayOwning(std::move(p.band1Para), shape);
    d["band2_perpendicular"] = arrayOwning(std::move(p.band2Perp), shape);
    d["band2_parallel"] = arrayOwning(std::move(p.band2Para), shape);
    return d;
}

} // namespace

void addContourParts(py::class_<engine::RunRequest>& request)
{
    // Reading and setting take different forms: the getter gives a dict with the step counts nI
    // and nR, the setter takes the ten box values as a flat list. What was read therefore cannot
    // be assigned back as it is.
    request.def_property(
        "contour",
        [](const engine::RunRequest& r) -> py::object {
            if (!isContour(r))
                return py::none();
            const control::ContourSettings& c = r.contour;
            py::dict d;
            // Band limits are kept as indices from 1 in tenths of a degree: 1 stands for 0 degrees
            // and 451 for 45.
            d["band1"] = py::make_tuple((c.j1a - 1) / 10.0, (c.j1b - 1) / 10.0);
            d["band2"] = py::make_tuple((c.j2a - 1) / 10.0, (c.j2b - 1) / 10.0);
            d["index"] = py::make_tuple(c.indexMin, c.indexMax, c.indexStep, c.nI);
            d["radius"] = py::make_tuple(c.radiusMin, c.radiusMax, c.radiusStep, c.nR);
            return d;
        },
        [](engine::RunRequest& r, const std::vector<double>& boxes) {
            // Checked before the transform below, which writes one text for each value given and
            // relies on this count to stay within texts.
            if (boxes.size() != control::kContourBoxCount)
                throw py::value_error("contour: the ten boxes of the two-angle dialog in its order (band 1 from, to; "
                                      "band 2 from, to in degrees; index from, to, step; radius from, to, step "
                                      "in um), not " + std::to_string(boxes.size()) + " values");
            control::ContourTexts texts;
            std::transform(boxes.begin(), boxes.end(), texts.begin(), boxText);
            // The numbers go through text so that the reader of the dialog's boxes judges them,
            // with its own messages.
            const control::ContourReading read = control::readContourSettings(texts);
            if (!read.settings) {
                std::string message = read.problem.message;
                std::replace(message.begin(), message.end(), '\r', ' ');
                throw py::value_error("contour: " + message);
            }
            // Reached only when the reading succeeded; after an error the request keeps the
            // contour it had.
            r.contour = *read.settings;
        },
        "The two-angle contour's bands (degrees) and its steps of the sphere's real index and radius "
        "(um), set from the ten boxes of its dialog in order; None for the other graphs");
}

void addContourResult(engine::RunResult& r, py::dict& d)
{
    d["contour"] = py::none();
    // A run that is not complete gives None, unlike the cell maps, which hand back the columns
    // they finished.
    if (!isContour(r.request) || !r.complete())
        return;
    py::dict c;
    c["constant_index"] = passOf(r.contour.constantIndex);
    c["constant_radius"] = passOf(r.contour.constantRadius);
    c["largest"] = r.contour.largest;
    d["contour"] = c;
}

} // namespace pyarcolux
