// The engine from Python: a run request (made field by field, or from the settings a result file
// holds) and its run, whose result comes back as plain Python values and numpy arrays.
#include <pybind11/complex.h>
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <atomic>
#include <string>
#include <vector>

#include "arrays.h"
#include "calls.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "jobs.h"
#include "settings/kind_traits.h"
#include "settings/settings_file.h"

namespace py = pybind11;

namespace pyarcolux {

namespace {

kinds::Graph graphOfText(const std::string& text)
{
    const auto g = kinds::graphOfText(text);
    if (!g)
        throw py::value_error("graph: '" + text + "' is no graph of the graph-type list");
    return *g;
}

kinds::Method methodOfText(const std::string& text)
{
    const auto m = kinds::methodOfName(text);
    if (!m)
        throw py::value_error("method: '" + text + "' is no calculation method of the method list");
    return m->method;
}

const char* outcomeText(engine::Outcome o)
{
    switch (o) {
    case engine::Outcome::Complete: return "complete";
    case engine::Outcome::Stopped: return "stopped";
    case engine::Outcome::Refused: return "refused";
    }
    return "";
}

// The run of a request, off the interpreter's lock; Ctrl+C stops it at its next term.
class InterruptibleProgress : public engine::Progress {
public:
    // Asked at every term, also by the workers: the signals are looked at now and then only, as
    // taking the interpreter's lock at every term would cost more than the term.
    bool stopRequested() const override
    {
        if (stopped_.load(std::memory_order_relaxed))
            return true;
        if (calls_.fetch_add(1, std::memory_order_relaxed) % 4096 != 4095)
            return false;
        const py::gil_scoped_acquire held;
        if (PyErr_CheckSignals() != 0)
            stopped_.store(true);
        return stopped_.load();
    }
    bool interrupted() const { return stopped_.load(); }

private:
    mutable std::atomic<bool> stopped_{false};
    mutable std::atomic<unsigned> calls_{0};
};

py::dict runRequest(const engine::RunRequest& request)
{
    engine::RunResult r;
    InterruptibleProgress progress;
    {
        const py::gil_scoped_release released;
        r = engine::run(request, progress);
    }
    if (progress.interrupted())
        throw py::error_already_set();
    py::dict d;
    d["outcome"] = outcomeText(r.outcome);
    d["reason"] = r.reason;
    d["title"] = r.title;
    d["setting"] = r.setting;
    d["x_axis"] = py::make_tuple(r.x.title, r.x.unit);
    d["y_axis"] = py::make_tuple(r.y.title, r.y.unit);
    py::list curves;
    for (const engine::Curve& c : r.curves)
        curves.append(py::make_tuple(c.legend, arrayOf(c.x), arrayOf(c.y)));
    d["curves"] = curves;
    py::dict q;
    if (r.complete() && r.series.efficiencies) {
        q["qext"] = r.efficiencies.qext;
        q["qsca"] = r.efficiencies.qsca;
        q["qabs"] = r.efficiencies.qabs;
        q["qback"] = r.efficiencies.qback;
        q["g"] = r.efficiencies.g;
    }
    d["efficiencies"] = q;
    d["size_parameter"] = r.series.sizeParameter;
    d["relative_index"] = r.series.relativeIndex;
    d["terms"] = r.series.termCount;
    d["request"] = r.request;
    return d;
}

engine::RunRequest requestOfFile(const std::string& path)
{
    const files::ResultFile f = resultFileAt(path);
    settings::Settings s;
    settings::readSettingsBlocks(f, s);
    const engine::RequestOf r = engine::requestOf(s, {});
    if (!r.request)
        throw py::value_error(path + ": " + r.reason + " (" + r.setting + ")");
    return *r.request;
}

} // namespace

void addEngineCalls(py::module_& m)
{
    py::class_<engine::RunRequest> request(m, "RunRequest");
    request.def(py::init<>())
        .def_property(
            "graph", [](const engine::RunRequest& r) { return std::string(kinds::rowOf(r.graph).text); },
            [](engine::RunRequest& r, const std::string& t) { r.graph = graphOfText(t); })
        .def_property(
            "method", [](const engine::RunRequest& r) { return kinds::codeOf(r.method); },
            [](engine::RunRequest& r, const std::string& t) { r.method = methodOfText(t); })
        .def_property(
            "wavelengths", [](const engine::RunRequest& r) { return r.light.wavelengths; },
            [](engine::RunRequest& r, const std::vector<double>& v) { r.light.wavelengths = v; })
        .def_property(
            "radius", [](const engine::RunRequest& r) { return r.sphere.radius; },
            [](engine::RunRequest& r, double v) { r.sphere.radius = v; })
        .def_property(
            "index",
            [](const engine::RunRequest& r) {
                std::vector<std::complex<double>> v;
                for (const engine::ComplexIndex& i : r.sphere.index)
                    v.emplace_back(i.n, i.k);
                return v;
            },
            [](engine::RunRequest& r, const std::vector<std::complex<double>>& v) {
                r.sphere.index.clear();
                for (const auto& i : v)
                    r.sphere.index.push_back({i.real(), i.imag()});
            })
        .def_property(
            "medium", [](const engine::RunRequest& r) { return r.sphere.medium; },
            [](engine::RunRequest& r, const std::vector<double>& v) { r.sphere.medium = v; })
        .def_property(
            "angles", [](const engine::RunRequest& r) { return py::make_tuple(r.angles.min, r.angles.max, r.angles.step); },
            [](engine::RunRequest& r, const std::tuple<double, double, double>& a) {
                r.angles = {std::get<0>(a), std::get<1>(a), std::get<2>(a)};
            })
        .def_property(
            "sun_disc", [](const engine::RunRequest& r) { return r.light.sunDisc; },
            [](engine::RunRequest& r, bool v) { r.light.sunDisc = v; })
        .def_property(
            "incident", [](const engine::RunRequest& r) { return py::make_tuple(r.incident.distance, r.incident.irradiance); },
            [](engine::RunRequest& r, const std::tuple<double, double>& v) {
                r.incident = {std::get<0>(v), std::get<1>(v)};
            })
        .def_property(
            "moduli", [](const engine::RunRequest& r) { return r.curves.amplitude; },
            [](engine::RunRequest& r, bool v) { r.curves.amplitude = v; })
        .def_property(
            "over_k_squared", [](const engine::RunRequest& r) { return r.curves.inverseWavelength; },
            [](engine::RunRequest& r, bool v) { r.curves.inverseWavelength = v; })
        .def_property(
            "ray_orders",
            [](const engine::RunRequest& r) {
                std::vector<int> p;
                for (std::size_t k = 0; k < r.debye.orders.size(); ++k)
                    if (r.debye.orders[k] == 1)
                        p.push_back(static_cast<int>(k));
                return p;
            },
            [](engine::RunRequest& r, const std::vector<int>& orders) {
                int top = 50;
                for (const int p : orders) {
                    if (p < 0 || p > 100000)
                        throw py::value_error("ray_orders: " + std::to_string(p) + " lies outside 0 .. 100000");
                    top = std::max(top, p);
                }
                r.debye.orders.assign(static_cast<std::size_t>(top) + 1, 0);
                r.debye.highestOrder = -1;
                for (const int p : orders) {
                    r.debye.orders[static_cast<std::size_t>(p)] = 1;
                    r.debye.highestOrder = std::max(r.debye.highestOrder, p);
                }
            })
        .def_property(
            "threads", [](const engine::RunRequest& r) { return r.threads; },
            [](engine::RunRequest& r, int v) { r.threads = v; })
        .def("__repr__", [](const engine::RunRequest& r) { return "RunRequest(\n" + engine::describe(r) + ")"; })
        .def("__eq__", [](const engine::RunRequest& a, const engine::RunRequest& b) { return a == b; });
    m.def("covers", &engine::covers, py::arg("request"));
    m.def("run", &runRequest, py::arg("request"));
    m.def("request_of_result_file", &requestOfFile, py::arg("path"));
}

} // namespace pyarcolux
