// The pulse of the impulse response as a class of its own and an attribute of a run request, the
// wavelengths of the band the engine sums, and the map in time of a result as numpy arrays.
#include "engine_impulse.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <string>
#include <vector>

#include "arrays.h"
#include "engine/impulse.h"

namespace py = pybind11;

namespace pyarcolux {

namespace {

// Binds the pulse options to Python as a class with checked fields, and turns a run's two kinds of
// impulse result into dicts of numpy arrays. Text and numbers from Python pass through the small
// checking helpers, which the constructor and the setters share, so a bad value raises the same
// ValueError on either path. Two module functions work from the options alone and need no run: one
// gives the band with its spectrum, the other the wavelengths a request for the efficiencies must
// carry. The result functions take the large arrays out of the RunResult by moving them, so a
// caller must finish with those vectors first.
struct PulseShapeName {
    timedomain::PulseShape shape;
    const char* name;
};
// Serves the direction from shape to name, while shapeOf leaves the other direction to
// timedomain::pulseShapeOf. The spellings of both must agree, or the text in a repr could not be
// passed back as `shape`. A new shape also needs its name in the error message of shapeOf, which
// lists the names by hand.
constexpr PulseShapeName kShapes[] = {{timedomain::PulseShape::Gaussian, "Gaussian"},
                                 {timedomain::PulseShape::Rectangular, "Rectangular"},
                                 {timedomain::PulseShape::RaisedCosine, "Raised cosine"},
                                 {timedomain::PulseShape::Hamming, "Hamming"}};

std::string shapeName(timedomain::PulseShape s)
{
    for (const PulseShapeName& n : kShapes)
        if (n.shape == s)
            return n.name;
    // Reached for a shape that has no row in the table, PulseShape::None among them.
    return "";
}

timedomain::PulseShape shapeOf(const std::string& name)
{
    const timedomain::PulseShape s = timedomain::pulseShapeOf(name);
    // None is the parser's answer to a name it does not know, so this test also keeps None from
    // being set through `shape`.
    if (s == timedomain::PulseShape::None)
        throw py::value_error("shape: '" + name +
                              "' is none of 'Gaussian', 'Rectangular', 'Raised cosine', 'Hamming'");
    return s;
}

// Python's own repr gives the shortest text that reads back as the same double: 0.1 appears as
// 0.1, where std::to_string would give 0.100000, and 1e-9 does not shrink to zero.
std::string pulseNumber(double v) { return py::repr(py::float_(v)).cast<std::string>(); }

double pulsePositive(const char* field, double v, const char* what)
{
    // Written as !(v > 0) because a comparison with NaN is false: v <= 0 would let NaN past. The
    // second test is there for positive infinity.
    if (!(v > 0) || !std::isfinite(v))
        throw py::value_error(std::string(field) + " = " + pulseNumber(v) + ": " + what + " must be a finite number > 0");
    return v;
}

// N: a power of two the program's transform takes.
std::int32_t samplesOf(std::int64_t n)
{
    // n & (n - 1) clears the lowest set bit, which leaves 0 for a power of two: 1024 & 1023 is 0,
    // but 1000 & 999 is 992. The range comes first because 0 would pass the bit test. Taking n in
    // 64 bits lets an oversized number reach this message, and the upper bound makes the cast to
    // 32 bits below exact.
    if (n < 2 || n > (std::int64_t{1} << 30) || (n & (n - 1)) != 0)
        throw py::value_error("n = " + std::to_string(n) + ": the samples of the time window must be a power of two "
                                                           "from 2 to 2^30");
    return static_cast<std::int32_t>(n);
}

void addImpulseOptions(py::module_& m)
{
    using O = engine::ImpulseOptions;
    py::class_<O>(m, "ImpulseOptions")
        .def(py::init([](const std::string& shape, double wavelength, double durationFs, double samplingFactor,
                         std::int64_t n, double cutOffDb, bool timeReferenceZero) {
                 // The fields are checked in turn on a local object, so the first bad argument
                 // throws and Python gets no half-filled options.
                 O o;
                 o.shape = shapeOf(shape);
                 o.wavelength = pulsePositive("wavelength", wavelength, "the carrier's vacuum wavelength (um)");
                 o.durationFs = pulsePositive("duration_fs", durationFs, "the pulse's duration (fs)");
                 o.samplingFactor = pulsePositive("sampling_factor", samplingFactor, "the samples per quarter period");
                 o.n = samplesOf(n);
                 // NaN >= 0 is false, so the sign test alone would accept NaN; the test for a
                 // finite value has to stand beside it.
                 if (!std::isfinite(cutOffDb) || cutOffDb >= 0)
                     throw py::value_error("cut_off_db = " + pulseNumber(cutOffDb) + ": the cut-off must be a finite "
                                                                                 "number of decibels below 0");
                 o.cutOffDb = cutOffDb;
                 o.timeReferenceZero = timeReferenceZero;
                 return o;
             }),
             py::kw_only(), py::arg("shape") = "Gaussian", py::arg("wavelength"), py::arg("duration_fs") = 10.0,
             py::arg("sampling_factor") = 1.0, py::arg("n") = 1024, py::arg("cut_off_db") = -30.0,
             py::arg("time_reference_zero") = false)
        .def_property(
            "shape", [](const O& o) { return shapeName(o.shape); },
            [](O& o, const std::string& s) { o.shape = shapeOf(s); })
        .def_property(
            "wavelength", [](const O& o) { return o.wavelength; },
            [](O& o, double v) { o.wavelength = pulsePositive("wavelength", v, "the carrier's vacuum wavelength (um)"); })
        .def_property(
            "duration_fs", [](const O& o) { return o.durationFs; },
            [](O& o, double v) { o.durationFs = pulsePositive("duration_fs", v, "the pulse's duration (fs)"); })
        .def_property(
            "sampling_factor", [](const O& o) { return o.samplingFactor; },
            [](O& o, double v) { o.samplingFactor = pulsePositive("sampling_factor", v, "the samples per quarter period"); })
        .def_property(
            "n", [](const O& o) { return o.n; }, [](O& o, std::int64_t v) { o.n = samplesOf(v); })
        .def_readwrite("cut_off_db", &O::cutOffDb)
        .def_readwrite("time_reference_zero", &O::timeReferenceZero)
        .def_property_readonly("sample_interval_fs",
                               [](const O& o) {
                                   // Worked out at each read, so it follows later changes of
                                   // wavelength and sampling_factor. The factor 1e15 turns seconds
                                   // into femtoseconds.
                                   return timedomain::sampleIntervalSec(o.wavelength, o.samplingFactor) * 1e15;
                               })
        .def("__eq__", [](const O& a, const O& b) { return a == b; })
        .def("__repr__", [](const O& o) {
            return "ImpulseOptions(shape='" + shapeName(o.shape) + "', wavelength=" + pulseNumber(o.wavelength) +
                   ", duration_fs=" + pulseNumber(o.durationFs) + ", sampling_factor=" + pulseNumber(o.samplingFactor) +
                   ", n=" + std::to_string(o.n) + ", cut_off_db=" + pulseNumber(o.cutOffDb) +
                   ", time_reference_zero=" + (o.timeReferenceZero ? "True" : "False") + ")";
        });
    m.def(
        "impulse_band",
        [](const engine::ImpulseOptions& o) -> py::object {
            // The spectrum is computed afresh from the options at each call. A band that is not
            // usable gives None, which a caller must test for before unpacking the tuple.
            const engine::PulseSpectrum s = engine::pulseSpectrum(o);
            if (!s.band.usable)
                return py::none();
            std::vector<double> re, im;
            // Both ends of the band belong to it, so first = 100 and last = 103 give four values.
            // The spectrum is indexed by the sample's place in the whole window, hence k itself
            // and not k - first.
            for (std::int32_t k = s.band.first; k <= s.band.last; ++k) {
                re.push_back(s.re[static_cast<std::size_t>(k)]);
                im.push_back(s.im[static_cast<std::size_t>(k)]);
            }
            return py::make_tuple(s.band.first, s.band.last, arrayOwning(engine::impulseBandWavelengths(o)),
                                  arrayOwning(std::move(re)), arrayOwning(std::move(im)));
        },
        py::arg("options"));
    // The efficiencies' impulse response steps through the same samples by its own arithmetic: the
    // request's wavelengths must be these, bit for bit.
    m.def(
        "efficiency_impulse_wavelengths",
        [](const engine::ImpulseOptions& o) { return arrayOwning(engine::efficiencyImpulseWavelengths(o)); },
        py::arg("options"));
}

} // namespace

void addImpulseParts(py::module_& m, py::class_<engine::RunRequest>& request)
{
    // The class is registered before the attribute that uses it, so that the signatures pybind11
    // writes show the Python name and not the C++ type.
    addImpulseOptions(m);
    request.def_readwrite("impulse", &engine::RunRequest::impulse,
                          "The impulse response's pulse (ImpulseOptions); the request's wavelengths are then "
                          "those of its band's frequency samples");
}

// The efficiencies' impulse response: its spectra over the whole window of samples and its three
// responses, moved into `d` ("efficiency_impulse": None where the run has none).
void addEfficiencyImpulseResult(engine::RunResult& r, py::dict& d)
{
    // Set before the tests below, so the key exists on every path and Python code can look it up
    // without checking.
    d["efficiency_impulse"] = py::none();
    engine::EfficiencyImpulse& e = r.efficiencyImpulse;
    if (!r.complete() || e.n <= 0 || e.extinction.empty())
        return;
    using namespace pybind11::literals;
    // The numbers are copied and the seven vectors are moved; after this the result no longer
    // holds the efficiencies' responses.
    d["efficiency_impulse"] =
        py::dict("n"_a = e.n, "half_length"_a = e.halfLength, "sample_interval_fs"_a = e.sampleIntervalFs,
                 "band"_a = py::make_tuple(e.bandFirst, e.bandLast),
                 "extinction_re"_a = arrayOwning(std::move(e.extinctionRe)),
                 "extinction_im"_a = arrayOwning(std::move(e.extinctionIm)),
                 "scattering_re"_a = arrayOwning(std::move(e.scatteringRe)),
                 "scattering_im"_a = arrayOwning(std::move(e.scatteringIm)),
                 "extinction"_a = arrayOwning(std::move(e.extinction)),
                 "scattering"_a = arrayOwning(std::move(e.scattering)),
                 "absorption"_a = arrayOwning(std::move(e.absorption)));
}

void addImpulseResult(engine::RunResult& r, py::dict& d)
{
    // Done before this function's own early return, so a run without an angle-time map still hands
    // back its efficiencies' response.
    addEfficiencyImpulseResult(r, d);
    d["impulse"] = py::none();
    engine::ImpulseMap& m = r.impulse;
    if (!r.complete() || m.n <= 0 || m.rows() <= 0)
        return;
    // A row has one value more than n: n = 1024 gives 1025 columns. perp and para must each hold
    // rows * (n + 1) values, row after row, to fit the shape given below. The cast comes before
    // the + 1, so the sum is formed in the wider type.
    const auto rows = static_cast<py::ssize_t>(m.rows()), width = static_cast<py::ssize_t>(m.n) + 1;
    using namespace pybind11::literals;
    d["impulse"] = py::dict("n"_a = m.n, "sample_interval_fs"_a = m.sampleIntervalFs, "time_window_fs"_a = m.timeWindowFs,
                            "shift"_a = m.shift, "band"_a = py::make_tuple(m.bandFirst, m.bandLast),
                            "carrier_bin"_a = m.carrierBin, "first_angle"_a = m.firstAngle,
                            "last_angle"_a = m.lastAngle, "step"_a = m.step,
                            "perp"_a = arrayOwning(std::move(m.perp), {rows, width}),
                            "para"_a = arrayOwning(std::move(m.para), {rows, width}));
}

} // namespace pyarcolux
