// The Debye series compared with the whole Mie series or with geometrical optics: the request's
// `debye_comparison` ("none", "mie", "geometrical optics"); the run's curves are then drawn from
// the reference's amplitudes minus those of the orders summed.
#include "debye_comparison_parts.h"

#include <string>

namespace py = pybind11;

namespace pyarcolux {

namespace {

std::string comparisonText(engine::DebyeComparison c)
{
    switch (c) {
    case engine::DebyeComparison::Mie: return "mie";
    case engine::DebyeComparison::GeometricOptics: return "geometrical optics";
    default: return "none";
    }
}

engine::DebyeComparison comparisonOf(const std::string& text)
{
    if (text == "none")
        return engine::DebyeComparison::None;
    if (text == "mie")
        return engine::DebyeComparison::Mie;
    if (text == "geometrical optics")
        return engine::DebyeComparison::GeometricOptics;
    throw py::value_error("debye_comparison: \"none\", \"mie\" or \"geometrical optics\", not \"" + text + "\"");
}

} // namespace

void addDebyeComparisonRequest(py::class_<engine::RunRequest>& request)
{
    request.def_property(
        "debye_comparison", [](const engine::RunRequest& r) { return comparisonText(r.debye.comparison); },
        [](engine::RunRequest& r, const std::string& text) { r.debye.comparison = comparisonOf(text); },
        "The Debye series' orders compared with another method: \"mie\" (the Mie series' amplitudes "
        "minus the orders'), \"geometrical optics\" (Young's modified ray sums of request.rays, or of "
        "the orders summed where it names none, minus the orders'), or \"none\". The efficiencies "
        "are then the reference's.");
    request.def_property(
        "subtract_geometrical_optics", [](const engine::RunRequest& r) { return r.debye.subtractGeometricOptics; },
        [](engine::RunRequest& r, bool subtract) { r.debye.subtractGeometricOptics = subtract; },
        "The Debye series' orders less the rays of geometrical optics (the orders' rays of the Debye "
        "series, with request.rays' diffraction term and conjugates): the waves beyond them.");
}

} // namespace pyarcolux
