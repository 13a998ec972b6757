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
#include "engine_parts.h"
#include "lee_parts.h"
#include "engine_impulse.h"
#include "layer_parts.h"
#include "model_parts.h"
#include "debye_comparison_parts.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "jobs.h"
#include "platform/core/numbers.h"
#include "scattering/mie/debye_functions.h"
#include "scattering/rays/angle_window.h"
#include "settings/debye_comparison_choice.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"
#include "settings/settings_file.h"

namespace py = pybind11;

namespace pyarcolux {

namespace {

// Turns an unknown name into a ValueError at the assignment, so a request does not wait until its
// run to learn of a misspelt graph.
kinds::Graph graphOfText(const std::string& text)
{
    // The kinds:: prefix is needed: without it the name would mean this function itself.
    const auto g = kinds::graphOfText(text);
    if (!g)
        throw py::value_error("graph: '" + text + "' is no graph of the graph-type list");
    return *g;
}

// Looks up the method's row and keeps only its enumerator; runRequest fetches the row again with
// rowOf when it needs the name or the traits.
kinds::Method methodOfText(const std::string& text)
{
    const auto m = kinds::methodOfName(text);
    if (!m)
        throw py::value_error("method: '" + text + "' is no calculation method of the method list");
    return m->method;
}

const char* outcomeText(engine::Outcome o)
{
    // No default here, so a compiler that warns about unhandled enumerators can point at an
    // outcome added later.
    switch (o) {
    case engine::Outcome::Complete: return "complete";
    case engine::Outcome::Stopped: return "stopped";
    case engine::Outcome::Refused: return "refused";
    }
    // Reached only by a value outside the three cases.
    return "";
}

// The run of a request, off the interpreter's lock; Ctrl+C stops it at its next term.
class InterruptibleProgress : public engine::Progress {
public:
    // Asked at every term (also by the workers) or, by the thread that waits for the workers,
    // every 20 ms: the clock is read every 16th time.
    bool stopRequested() const override { return poll_(); }
    // Read once the run is over, to tell a stop by Ctrl+C, which must raise in Python, from a run
    // that ended in another way and returns its result.
    bool interrupted() const { return poll_.interrupted(); }

private:
    InterruptPoll poll_{16};
};

// What the request asks for beyond one drop in a plane wave, as a ValueError names it.
std::string lightAndSizesOf(const engine::RunRequest& r)
{
    // Each piece starts with a space, so the text can follow the method's closing quote directly.
    // White light and a Gaussian beam with central set give ' under white light in a Gaussian beam
    // with its central beam'; one drop in a plane wave gives nothing.
    std::string t;
    if (r.light.white())
        t += " under white light";
    if (!r.distribution.samples.empty())
        t += " over a size distribution";
    // The illumination is asked before the rays' conjugate flag, so that flag shows in the text
    // only when the light is neither a Gaussian nor a top-hat beam, and then only for a ray
    // method.
    if (r.light.illumination == kinds::Illumination::Gaussian)
        t += r.light.beam.central ? " in a Gaussian beam with its central beam" : " in a Gaussian beam";
    else if (r.light.illumination == kinds::Illumination::TopHat)
        t += " under a top-hat beam";
    else if (r.rays.conjugate && engine::isRayMethod(r.method))
        t += " with the central beam";
    return t;
}

// A request the engine does not cover, refused in its words, that the window computes on a road
// of its own: the method draws graphs there, and the request holds what the window's dialogs give
// (a sphere of layers its layers). A graph whose road has no routine for the method the engine
// refuses in the window's words, as the window does.
bool computedOnlyInTheWindow(const engine::RunRequest& request, const engine::RunResult& r)
{
    // A refusal for any other reason does not match and goes back to Python as an ordinary result
    // with outcome 'refused'. The same holds for a layered method whose request has no layer
    // radii, since such a request is incomplete for the window too.
    const kinds::MethodRow& method = kinds::rowOf(request.method);
    return r.outcome == engine::Outcome::Refused && r.reason == engine::kNotCoveredReason && method.oneWavelength &&
           !(method.layered && request.layers.radii.empty());
}

// Runs the engine without the interpreter's lock, then takes the lock back and builds the dict.
// Ctrl+C and a request that only the window computes raise; other refusals and stops return a
// dict, so the caller has to look at 'outcome' and 'reason'.
py::dict runRequest(const engine::RunRequest& request)
{
    engine::RunResult r;
    InterruptibleProgress progress;
    {
        // The braces bound the time without the lock. Code inside them must not touch Python
        // objects unless it takes the lock again; the dict, the lists and the exceptions below all
        // need it, so they stay outside.
        const py::gil_scoped_release released;
        r = engine::run(request, progress);
    }
    // error_already_set takes over the Python exception that is pending, so this test stands
    // before any other Python call that could disturb it.
    if (progress.interrupted())
        throw py::error_already_set();
    // Checked before the dict is built, because such a request gets an explanation with graph,
    // method, light and sizes instead of a bare refusal.
    if (computedOnlyInTheWindow(request, r))
        throw py::value_error("request: the graph '" + std::string(kinds::rowOf(request.graph).text) +
                              "' by the method '" + std::string(kinds::rowOf(request.method).name) + "'" +
                              lightAndSizesOf(request) +
                              " is computed only in the window (on New plot's own road); the engine this module "
                              "runs does not compute it");
    py::dict d;
    d["outcome"] = outcomeText(r.outcome);
    d["reason"] = r.reason;
    d["title"] = r.title;
    d["setting"] = r.setting;
    d["graph_title"] = r.graphTitle;
    d["x_axis"] = py::make_tuple(r.x.title, r.x.unit);
    d["y_axis"] = py::make_tuple(r.y.title, r.y.unit);
    py::list curves;
    // The loop variable is a non-const reference so that the vectors can be moved into the arrays,
    // which spares a copy of long curves. From here on the x and y of r.curves count as spent,
    // also for the add calls below that receive r.
    for (engine::Curve& c : r.curves)
        curves.append(py::make_tuple(c.legend, arrayOwning(std::move(c.x)), arrayOwning(std::move(c.y))));
    d["curves"] = curves;
    py::dict q;
    // An incomplete run, or one whose series formed no efficiencies, leaves this dict empty, and
    // an angle graph may lack 'qback' and 'g' alone. Python has to test for the keys; a missing
    // one means not formed, not zero.
    if (r.complete() && r.series.efficiencies) {
        q["qext"] = r.efficiencies.qext;
        q["qsca"] = r.efficiencies.qsca;
        q["qabs"] = r.efficiencies.qabs;
        // (The Debye series' angle graphs but compared with the Mie series form no Qback or g.)
        if (!kinds::isAngleGraph(kinds::rowOf(r.request.graph).family) ||
            !settings::angleRunLeavesBackscatterUnformed(r.request.method, r.request.debye.comparison)) {
            q["qback"] = r.efficiencies.qback;
            q["g"] = r.efficiencies.g;
        }
    }
    d["efficiencies"] = q;
    d["size_parameter"] = r.series.sizeParameter;
    d["relative_index"] = r.series.relativeIndex;
    d["terms"] = r.series.termCount;
    // This is the request the result carries, which the efficiency test above reads as well, not
    // the argument. It is copied into the Python object, so it outlives r.
    d["request"] = r.request;
    // The warnings the result carries, as the batch runner says them (none for a refused run, which
    // reached no sums): the index models' at the look-ups of the request's indices, on one line
    // each (arcolux.IndexWarning), and the beam dialog's (arcolux.BeamWarning).
    std::vector<std::string> indexWarnings;
    // Each prompt becomes one list entry; a run without index warnings still gets the key, with an
    // empty list.
    for (const engine::IndexWarning& w : r.indexWarnings)
        indexWarnings.push_back(promptOnOneLine(w.prompt));
    d["index_warnings"] = indexWarnings;
    d["beam_warnings"] = r.beamWarnings;
    // The warning the window's message box gives once a run, on one line: the module's run warns
    // with it (arcolux.DebyeOrdersWarning).
    if (r.series.pastTheSphere)
        d["debye_orders_warning"] = orderPastTheSphereText(*r.series.pastTheSphere, " ");
    else
        d["debye_orders_warning"] = py::none();
    // The remaining parts write their keys into the same dict, so a key must be unique among them
    // and those above: of two equal ones the later call would win without an error.
    addResultParts(r, d);
    addContourResult(r, d);
    addCellMapResult(r, d);
    addBeamResult(r, d);
    addLeeResult(r, d);
    addImpulseResult(r, d);
    addModelResult(r, d);
    addAnalysisResult(r, d);
    return d;
}

// The orders p summed, as a list, from the request's flags indexed by p.
std::vector<int> ordersOf(const std::vector<std::int16_t>& flags)
{
    std::vector<int> p;
    // The index is the order, and only a flag of exactly 1 counts. Flags 0, 1, 1 give [1, 2]. The
    // list comes out ascending and without repeats, so orders assigned as [2, 1, 2] read back as
    // [1, 2].
    for (std::size_t k = 0; k < flags.size(); ++k)
        if (flags[k] == 1)
            p.push_back(static_cast<int>(k));
    return p;
}

// The flags of a list of orders p (at least 0 .. 50, as the ray-order list holds them) and the
// highest order the sums visit (-1 for none).
void setOrders(const char* name, const std::vector<int>& orders, std::vector<std::int16_t>& flags,
               std::int32_t& highest)
{
    // Starting at 50 gives at least 51 flags even for a short or empty list: [2] makes 51 flags,
    // [2, 60] makes 61.
    int top = 50;
    for (const int p : orders) {
        // The upper bound keeps one large number from asking for a huge vector, and the lower one
        // keeps the cast to an index valid. All orders are checked before the flags are touched,
        // so a refused list leaves the previous orders as they were.
        if (p < 0 || p > 100000)
            throw py::value_error(std::string(name) + ": " + std::to_string(p) + " lies outside 0 .. 100000");
        top = std::max(top, p);
    }
    flags.assign(static_cast<std::size_t>(top) + 1, 0);
    // Stays at -1 for an empty list; top cannot serve here, as it is at least 50 even when no
    // order that high was asked for.
    highest = -1;
    for (const int p : orders) {
        flags[static_cast<std::size_t>(p)] = 1;
        highest = std::max(highest, p);
    }
}

// Gives the read-only property 'scanned' its text; Python sees the empty string for a graph that
// scans nothing.
const char* scannedText(kinds::Scanned s)
{
    switch (s) {
    case kinds::Scanned::Wavelength: return "wavelength";
    case kinds::Scanned::Radius: return "radius";
    case kinds::Scanned::SizeParameter: return "size parameter";
    case kinds::Scanned::Diameter: return "diameter";
    case kinds::Scanned::RefractiveIndex: return "refractive index";
    case kinds::Scanned::Terms: return "terms";
    // None leaves the switch for the empty string below; it has its own case so that the switch
    // names each enumerator it knows and needs no default.
    case kinds::Scanned::None: break;
    }
    return "";
}

// One row of a table that pairs an enumerator with its Python text. textOf and valueOf search the
// same table in opposite directions, so getter and setter cannot drift apart.
template <typename E>
struct Named {
    E value;
    const char* text;
};
// The texts are compared exactly, so the capitals matter: 'Khare' but 'exponential'. A value added
// to one of these enumerations needs a row in its table, or it reads back as an empty string and
// cannot be assigned.
constexpr Named<rays::SurfaceWaveForm> kForms[] = {{rays::SurfaceWaveForm::Khare, "Khare"},
                                                   {rays::SurfaceWaveForm::Lock, "Lock"},
                                                   {rays::SurfaceWaveForm::Nussenzveig, "Nussenzveig"},
                                                   {rays::SurfaceWaveForm::Exponential, "exponential"}};
constexpr Named<rays::SurfacePaths> kPaths[] = {
    {rays::SurfacePaths::Short, "short"}, {rays::SurfacePaths::Long, "long"}, {rays::SurfacePaths::Both, "both"}};
constexpr Named<engine::DiffractionKind> kVariants[] = {{engine::DiffractionKind::Disc, "disc"},
                                                        {engine::DiffractionKind::PartialWaves, "partial waves"}};

// Takes the table by reference to an array, which lets the compiler deduce its length N; a pointer
// would lose it.
template <typename E, std::size_t N>
const char* textOf(const Named<E> (&names)[N], E value)
{
    for (const Named<E>& n : names)
        if (n.value == value)
            return n.text;
    // A value without a row gives an empty string rather than an exception, so that reading a
    // property does not fail.
    return "";
}

// Searches for the exact text and collects the names it passes, so that after a miss the message
// lists the whole table: for 'medium' as paths it reads "paths: 'medium' is none of 'short',
// 'long', 'both'".
template <typename E, std::size_t N>
E valueOf(const char* field, const Named<E> (&names)[N], const std::string& text)
{
    std::string known;
    for (const Named<E>& n : names) {
        if (text == n.text)
            return n.value;
        // The first name goes in without a comma, the later ones with one before them.
        known += std::string(known.empty() ? "'" : ", '") + n.text + "'";
    }
    throw py::value_error(std::string(field) + ": '" + text + "' is none of " + known);
}

// Registers the classes held inside a request. addEngineCalls runs this before it defines the
// request's scan and rays, whose Python types these are.
void addScanAndRays(py::module_& m)
{
    py::class_<engine::ScanRange>(m, "ScanRange")
        .def(py::init([](double min, double max, double step, bool logarithmic, double angle,
                         const std::tuple<double, double, double>& power, bool constantVolume) {
                 // The values are matched to the members by position, so their order must follow
                 // the declaration of ScanRange. Swapping two doubles there would still compile
                 // and silently exchange, say, min and max.
                 return engine::ScanRange{min,   max, step, logarithmic,
                                          angle, {std::get<0>(power), std::get<1>(power), std::get<2>(power)},
                                          constantVolume};
             }),
             py::kw_only(), py::arg("min") = 0.0, py::arg("max") = 0.0, py::arg("step") = 0.0,
             py::arg("logarithmic") = false, py::arg("angle") = 0.0,
             py::arg("power") = std::make_tuple(0.0, 0.0, 0.0), py::arg("constant_volume") = false)
        .def_readwrite("min", &engine::ScanRange::min)
        .def_readwrite("max", &engine::ScanRange::max)
        .def_readwrite("step", &engine::ScanRange::step)
        .def_readwrite("logarithmic", &engine::ScanRange::logarithmic)
        .def_readwrite("angle", &engine::ScanRange::angle)
        .def_property(
            "power", [](const engine::ScanRange& s) { return py::make_tuple(s.power.min, s.power.max, s.power.step); },
            [](engine::ScanRange& s, const std::tuple<double, double, double>& a) {
                // Takes the three numbers as a whole, in the order min, max, step. The getter
                // builds a new tuple, so a single one of them cannot be changed in place.
                s.power = {std::get<0>(a), std::get<1>(a), std::get<2>(a)};
            })
        .def_readwrite("constant_volume", &engine::ScanRange::constantVolume)
        .def("__eq__", [](const engine::ScanRange& a, const engine::ScanRange& b) { return a == b; })
        .def("__repr__", [](const engine::ScanRange& s) {
            // Written as the keyword call of the constructor above, with Python's float repr, so
            // that evaluating the text gives the same range. A field added to the constructor
            // belongs here too.
            return "ScanRange(min=" + py::repr(py::float_(s.min)).cast<std::string>() +
                   ", max=" + py::repr(py::float_(s.max)).cast<std::string>() +
                   ", step=" + py::repr(py::float_(s.step)).cast<std::string>() +
                   ", logarithmic=" + (s.logarithmic ? "True" : "False") +
                   ", angle=" + py::repr(py::float_(s.angle)).cast<std::string>() + ", power=(" +
                   py::repr(py::float_(s.power.min)).cast<std::string>() + ", " +
                   py::repr(py::float_(s.power.max)).cast<std::string>() + ", " +
                   py::repr(py::float_(s.power.step)).cast<std::string>() +
                   "), constant_volume=" + (s.constantVolume ? "True" : "False") + ")";
        });

    // Registered ahead of RayOptions, whose property 'surface' hands out this class. Form and
    // paths go through the name tables, while the other fields are plain reads and writes without
    // a check here.
    py::class_<engine::RayOptions::Surface>(m, "SurfaceWaves")
        .def(py::init<>())
        .def_readwrite("p", &engine::RayOptions::Surface::p)
        .def_readwrite("q_min", &engine::RayOptions::Surface::qMin)
        .def_readwrite("q_max", &engine::RayOptions::Surface::qMax)
        .def_readwrite("factor", &engine::RayOptions::Surface::factor)
        .def_property(
            "form", [](const engine::RayOptions::Surface& s) { return std::string(textOf(kForms, s.form)); },
            [](engine::RayOptions::Surface& s, const std::string& t) { s.form = valueOf("form", kForms, t); })
        .def_property(
            "paths", [](const engine::RayOptions::Surface& s) { return std::string(textOf(kPaths, s.paths)); },
            [](engine::RayOptions::Surface& s, const std::string& t) { s.paths = valueOf("paths", kPaths, t); })
        .def_readwrite("phase_correction", &engine::RayOptions::Surface::phaseCorrection)
        .def("__eq__", [](const engine::RayOptions::Surface& a, const engine::RayOptions::Surface& b) { return a == b; });

    // Assigning orders sets the flags and highest_order together: [2, 5] leaves highest_order at
    // 5. A highest_order written by hand therefore has to come after the orders, or it is
    // overwritten. The getter builds a new list, so appending to it changes nothing in the
    // options.
    py::class_<engine::RayOptions>(m, "RayOptions")
        .def(py::init<>())
        .def_property(
            "orders", [](const engine::RayOptions& o) { return ordersOf(o.orders); },
            [](engine::RayOptions& o, const std::vector<int>& p) { setOrders("orders", p, o.orders, o.highestOrder); })
        .def_readwrite("highest_order", &engine::RayOptions::highestOrder)
        .def_readwrite("diffraction", &engine::RayOptions::diffraction)
        .def_property(
            "variant", [](const engine::RayOptions& o) { return std::string(textOf(kVariants, o.variant)); },
            [](engine::RayOptions& o, const std::string& t) { o.variant = valueOf("variant", kVariants, t); })
        .def_readwrite("conjugate", &engine::RayOptions::conjugate)
        .def_property(
            "count", [](const engine::RayOptions& o) { return o.count; },
            [](engine::RayOptions& o, std::int32_t n) {
                // Both ends are allowed. The test comes before the assignment, so a refused count
                // keeps the old one.
                if (n < 0 || n > rays::kMostRaysOrStrips)
                    throw py::value_error("count: " + std::to_string(n) + " lies outside 0 .. " +
                                          std::to_string(rays::kMostRaysOrStrips));
                o.count = n;
            })
        .def_readwrite("glory_min", &engine::RayOptions::gloryMin)
        .def_readwrite("glory_max", &engine::RayOptions::gloryMax)
        .def_readwrite("surface", &engine::RayOptions::surface)
        .def("__eq__", [](const engine::RayOptions& a, const engine::RayOptions& b) { return a == b; });
}

} // namespace

// Builds the Python class RunRequest and the module's functions on it. The class object is passed
// by reference to the add functions below, which hang their own properties on the same class, so
// it must exist before they are called.
void addEngineCalls(py::module_& m)
{
    // Comes first so that ScanRange and RayOptions are known when the scan and rays properties are
    // defined.
    addScanAndRays(m);
    py::class_<engine::RunRequest> request(m, "RunRequest");
    // The properties flatten the nested request for Python: light, sphere, curves and debye do not
    // appear as objects, their members do. Lists and tuples are converted at each access, so a
    // change takes effect only when the whole value is assigned.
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
                // Each index crosses as one complex number, n as the real part and k as the
                // imaginary part with its sign unchanged: n = 1.33, k = 0.01 reads as 1.33+0.01j.
                std::vector<std::complex<double>> v;
                for (const engine::ComplexIndex& i : r.sphere.index)
                    v.emplace_back(i.n, i.k);
                return v;
            },
            [](engine::RunRequest& r, const std::vector<std::complex<double>>& v) {
                // The old indices are dropped first, so the assignment replaces and does not
                // append. A list that cannot be converted fails before this body runs and leaves
                // them in place.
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
                // The order is min, max, step, the same as in the getter; no range is checked at
                // this point.
                r.angles = {std::get<0>(a), std::get<1>(a), std::get<2>(a)};
            })
        .def_property(
            "sun_disc", [](const engine::RunRequest& r) { return r.light.sunDisc; },
            [](engine::RunRequest& r, bool v) { r.light.sunDisc = v; })
        .def_property(
            "incident", [](const engine::RunRequest& r) { return py::make_tuple(r.incident.distance, r.incident.irradiance); },
            [](engine::RunRequest& r, const std::tuple<double, double>& v) {
                // The distance comes first, then the irradiance, as the getter returns them.
                r.incident = {std::get<0>(v), std::get<1>(v)};
            })
        .def_property(
            "moduli", [](const engine::RunRequest& r) { return r.curves.amplitude; },
            [](engine::RunRequest& r, bool v) { r.curves.amplitude = v; })
        .def_property(
            "over_k_squared", [](const engine::RunRequest& r) { return r.curves.inverseWavelength; },
            [](engine::RunRequest& r, bool v) { r.curves.inverseWavelength = v; })
        .def_property(
            "ray_orders", [](const engine::RunRequest& r) { return ordersOf(r.debye.orders); },
            [](engine::RunRequest& r, const std::vector<int>& orders) {
                // Uses the same checks and flag layout as the rays' orders, but fills the Debye
                // series' own flags: request.ray_orders and request.rays.orders are separate
                // settings, and assigning one leaves the other alone.
                setOrders("ray_orders", orders, r.debye.orders, r.debye.highestOrder);
            })
        // The request's own scan and options (not copies): request.rays.orders = [2] changes the request.
        .def_readwrite("scan", &engine::RunRequest::scan)
        .def_readwrite("rays", &engine::RunRequest::rays)
        .def_property_readonly("scanned",
                               [](const engine::RunRequest& r) { return std::string(scannedText(kinds::scannedOf(r.graph))); })
        .def_property_readonly("ray_method", [](const engine::RunRequest& r) { return engine::isRayMethod(r.method); })
        .def_property_readonly("reads_ray_orders",
                               [](const engine::RunRequest& r) { return kinds::rowOf(r.method).rayOrders; })
        .def_property_readonly("against_size",
                               [](const engine::RunRequest& r) {
                                   // Not every graph row has a variant; one without is judged as
                                   // the first variant, because isAgainstSize needs a definite
                                   // value.
                                   const kinds::GraphRow& row = kinds::rowOf(r.graph);
                                   return kinds::isAgainstSize(row.family, row.variant.value_or(kinds::kFirstVariant));
                               })
        .def_property_readonly("integrates_over_angles",
                               [](const engine::RunRequest& r) { return kinds::integratesOverAngles(kinds::rowOf(r.graph).family); })
        .def_property(
            "threads", [](const engine::RunRequest& r) { return r.threads; },
            [](engine::RunRequest& r, int v) { r.threads = v; })
        .def("__repr__", [](const engine::RunRequest& r) { return "RunRequest(\n" + engine::describe(r) + ")"; })
        .def("__eq__", [](const engine::RunRequest& a, const engine::RunRequest& b) { return a == b; });
    // Some of these also receive the module, because they register classes of their own besides
    // adding properties; addBeamRequest does so with Beam.
    addRequestParts(m, request);
    addContourParts(request);
    addCellMapParts(m, request);
    addLayerParts(request);
    addBeamRequest(m, request);
    addLeeRequest(m, request);
    addImpulseParts(m, request);
    addModelRequest(m, request);
    addDebyeComparisonRequest(request);
    m.def("covers", &engine::covers, py::arg("request"));
    // Bound to runRequest and not to engine::run, so that Python gets the released lock, the
    // handling of Ctrl+C and the plain dict.
    m.def("run", &runRequest, py::arg("request"));
    // Passes on only the request's graph and scan; the wavelengths set in its light play no part
    // in the answer.
    m.def("scan_wavelengths", [](const engine::RunRequest& r) { return engine::wavelengthsOfScan(r.graph, r.scan); },
          py::arg("request"));
}

} // namespace pyarcolux
