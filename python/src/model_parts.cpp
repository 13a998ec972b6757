// The Heiligenschein from Python: its model's settings (the dialog's boxes) as a class of their
// own, the request's `heiligenschein`, and the bins of a run as arrays; the Debye analysis' range
// and its entries.
#include "model_parts.h"

#include <pybind11/complex.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "arrays.h"

namespace py = pybind11;

namespace pyarcolux {

namespace {

// Exposes two parts of a run request to Python, the Heiligenschein's model and the Debye analysis'
// range, and turns their results into dict entries. Reflections and zones cross the border as
// fixed texts, looked up in the same two tables in both directions; an unknown text raises
// ValueError before the model changes. Both result functions first put None under their key and
// replace it only when the run is complete and has that part. addModelResult copies its numbers,
// while addAnalysisResult moves vectors out of the result and so has to run once.
struct NamedReflection {
    models::Reflection value;
    const char* text;
};
// Texts are matched exactly, capitals included: 'gaussian' is refused. The order here is also the
// order of the list in the error message.
constexpr NamedReflection kReflections[] = {{models::Reflection::Specular, "specular"},
                                            {models::Reflection::SemiIsotropic, "semi-isotropic"},
                                            {models::Reflection::Gaussian, "Gaussian"},
                                            {models::Reflection::Backscattering, "backscattering"},
                                            {models::Reflection::None, "none"}};
// The position is the index into the model's `zones`, so B2 stays last, at 5, and the order must
// not be tidied. The table needs a name for each of the models::kZoneCount flags, as the loops
// below index it by that count.
constexpr const char* kZoneNames[] = {"A", "B1", "C1", "C2", "C3", "B2"};

std::string reflectionText(models::Reflection r)
{
    for (const NamedReflection& n : kReflections)
        if (n.value == r)
            return n.text;
    // Reached only by a value that has no row in the table; reflectionOfText would not take this
    // text back.
    return "";
}

models::Reflection reflectionOfText(const std::string& text)
{
    // Collects the texts already passed over, so that it holds the whole list once none has
    // matched.
    std::string known;
    for (const NamedReflection& n : kReflections) {
        if (text == n.text)
            return n.value;
        known += std::string(known.empty() ? "'" : ", '") + n.text + "'";
    }
    throw py::value_error("reflection: '" + text + "' is none of " + known);
}

// Names come out in table order, whatever order they were set in: ['B2', 'A'] reads back as ['A',
// 'B2']. Python gets a new list, so appending to it leaves the model alone; the list has to be
// assigned again.
std::vector<std::string> zonesOf(const engine::HeiligenscheinModel& h)
{
    std::vector<std::string> names;
    for (std::size_t z = 0; z < h.zones.size(); ++z)
        if (h.zones[z])
            names.emplace_back(kZoneNames[z]);
    return names;
}

void setZones(engine::HeiligenscheinModel& h, const std::vector<std::string>& names)
{
    // Filled apart from the model and assigned at the end, so a bad name leaves the old zones in
    // place. The names replace the earlier choice: an empty list clears all zones, and a repeated
    // name counts once.
    std::array<bool, models::kZoneCount> zones{};
    for (const std::string& name : names) {
        std::size_t z = 0;
        // The bound is tested before the name is read. 'C1' stops at z = 2, while an unknown name
        // runs on to zones.size(), which the next test catches.
        while (z < zones.size() && name != kZoneNames[z])
            ++z;
        if (z == zones.size())
            throw py::value_error("zones: '" + name + "' is none of 'A', 'B1', 'C1', 'C2', 'C3', 'B2'");
        zones[z] = true;
    }
    h.zones = zones;
}

// A number the model takes as it is, refused where it is no finite number (or not above `floor`
// where it must be).
double checked(const char* name, double v, const char* meaning)
{
    // Refuses NaN and both infinities. `meaning` completes the message, as in "slope: the
    // surface's slope in degrees, not nan".
    if (!std::isfinite(v))
        throw py::value_error(std::string(name) + ": " + meaning + ", not " + py::repr(py::float_(v)).cast<std::string>());
    return v;
}

} // namespace

void addModelRequest(py::module_& m, py::class_<engine::RunRequest>& request)
{
    using H = engine::HeiligenscheinModel;
    // The numeric and reflection setters assign only after their check has returned, so a refused
    // value leaves the field as it was.
    py::class_<H>(m, "HeiligenscheinModel")
        .def(py::init<>())
        .def_property(
            "gap", [](const H& h) { return h.gap; },
            [](H& h, double v) { h.gap = checked("gap", v, "the gap between drop and surface in drop radii"); })
        .def_property(
            "slope", [](const H& h) { return h.slope; },
            [](H& h, double v) { h.slope = checked("slope", v, "the surface's slope in degrees"); })
        .def_property(
            "reflection", [](const H& h) { return reflectionText(h.reflection); },
            [](H& h, const std::string& t) { h.reflection = reflectionOfText(t); })
        .def_property("zones", &zonesOf, &setZones)
        .def_property(
            "intervals", [](const H& h) { return h.intervals; },
            [](H& h, double v) { h.intervals = checked("intervals", v, "the fan's intervals N"); })
        .def_property(
            "beam_width", [](const H& h) { return h.beamWidth; },
            [](H& h, double v) { h.beamWidth = checked("beam_width", v, "the lobe's width in degrees"); })
        .def("__eq__", [](const H& a, const H& b) { return a == b; })
        .def("__repr__", [](const H& h) {
            std::string zones;
            for (const std::string& z : zonesOf(h))
                zones += (zones.empty() ? "'" : ", '") + z + "'";
            return "HeiligenscheinModel(gap=" + py::repr(py::float_(h.gap)).cast<std::string>() +
                   ", slope=" + py::repr(py::float_(h.slope)).cast<std::string>() + ", reflection='" +
                   reflectionText(h.reflection) + "', zones=[" + zones +
                   "], intervals=" + py::repr(py::float_(h.intervals)).cast<std::string>() +
                   ", beam_width=" + py::repr(py::float_(h.beamWidth)).cast<std::string>() + ")";
        });
    // The request's own model (not a copy): request.heiligenschein.slope = 30 changes the request.
    request.def_readwrite("heiligenschein", &engine::RunRequest::heiligenschein);

    using A = engine::DebyeAnalysisRange;
    // Four plain doubles are easily swapped, so kw_only makes the caller name each one; those left
    // out are 0.
    py::class_<A>(m, "DebyeAnalysisRange")
        .def(py::init([](double x, double angle, double lowest, double highest) { return A{x, angle, lowest, highest}; }),
             py::kw_only(), py::arg("size_parameter") = 0.0, py::arg("angle") = 0.0, py::arg("lowest") = 0.0,
             py::arg("highest") = 0.0)
        .def_readwrite("size_parameter", &A::sizeParameter)
        .def_readwrite("angle", &A::angle)
        .def_readwrite("lowest", &A::lowest)
        .def_readwrite("highest", &A::highest)
        .def("__eq__", [](const A& a, const A& b) { return a == b; })
        .def("__repr__", [](const A& a) {
            return "DebyeAnalysisRange(size_parameter=" + py::repr(py::float_(a.sizeParameter)).cast<std::string>() +
                   ", angle=" + py::repr(py::float_(a.angle)).cast<std::string>() +
                   ", lowest=" + py::repr(py::float_(a.lowest)).cast<std::string>() +
                   ", highest=" + py::repr(py::float_(a.highest)).cast<std::string>() + ")";
        });
    request.def_readwrite("debye_analysis", &engine::RunRequest::debyeAnalysis);
}

void addModelResult(const engine::RunResult& r, py::dict& d)
{
    d["heiligenschein"] = py::none();
    if (!r.heiligenschein || !r.complete())
        return;
    const engine::AngleGrid& g = r.angles;
    // Point j stands for the angle (j - 1) * step, so points start at 1 and entry 0 is passed
    // over: with a step of 0.5, j = 1 is 0 degrees and j = 361 is 180.
    const std::int32_t first = std::max(g.firstPoint, 1);
    // Keeps j inside s1; s2 is read at the same index and must be as long. The size is cast before
    // the subtraction, so an empty s1 gives -1, the loop does not run and the arrays come out
    // empty.
    const std::int32_t last = std::min<std::int32_t>(g.lastPoint, static_cast<std::int32_t>(g.s1.size()) - 1);
    std::vector<double> angles, s1, s2;
    for (std::int32_t j = first; j <= last; ++j) {
        angles.push_back((j - 1) * g.step);  // as the curves' angles
        // The amplitudes' entries are complex, but the bins are taken from their real parts alone.
        s1.push_back(g.s1[static_cast<std::size_t>(j)].real());
        s2.push_back(g.s2[static_cast<std::size_t>(j)].real());
    }
    py::dict h;
    h["angles"] = arrayOwning(std::move(angles));
    h["s1"] = arrayOwning(std::move(s1));
    h["s2"] = arrayOwning(std::move(s2));
    d["heiligenschein"] = h;
}

void addAnalysisResult(engine::RunResult& r, py::dict& d)
{
    d["debye_analysis"] = py::none();
    if (!r.debyeAnalysis || !r.complete())
        return;
    // A reference into the result, so the moves below empty its own s1 and s2, though
    // debyeAnalysis itself stays set. The labels are copied.
    engine::RunResult::DebyeAnalysis& a = *r.debyeAnalysis;
    py::dict e;
    e["labels"] = a.labels;
    e["s1"] = arrayOwning(std::move(a.s1));
    e["s2"] = arrayOwning(std::move(a.s2));
    e["angle"] = a.angle;
    e["data_min"] = a.dataMin;
    e["data_max"] = a.dataMax;
    d["debye_analysis"] = e;
}

} // namespace pyarcolux
