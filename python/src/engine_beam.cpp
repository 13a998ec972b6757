// A shaped beam in a run request: the class Beam (the beam dialog's values), the request's
// illumination and beam, and the series' limits a beam's run took.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "engine_parts.h"

namespace py = pybind11;

namespace pyarcolux {

namespace {

using Beam = engine::Light::Beam;

// The single table of illumination names: the request's getter returns them and illuminationOf
// searches them, so text changed here also changes what Python may assign.
const char* illuminationText(kinds::Illumination i)
{
    // PlaneWave has no case of its own; it shares the default with every value other than the two
    // beams.
    switch (i) {
    case kinds::Illumination::Gaussian: return "Gaussian beam";
    case kinds::Illumination::TopHat: return "top-hat beam";
    default: return "plane wave";
    }
}

// Inverts illuminationText by comparing its output with the whole text, so case and spacing count:
// 'gaussian beam' raises a ValueError, 'Gaussian beam' is taken.
kinds::Illumination illuminationOf(const std::string& text)
{
    // An illumination added to the switch must be added to this list and to the message below too,
    // or its name can be read but not assigned.
    for (const auto i : {kinds::Illumination::PlaneWave, kinds::Illumination::Gaussian, kinds::Illumination::TopHat})
        if (text == illuminationText(i))
            return i;
    throw py::value_error("illumination: '" + text + "' is none of 'plane wave', 'Gaussian beam', 'top-hat beam'");
}

// A number of the beam: finite (the half-width and the threshold also above 0, or at least 0).
double finite(const char* name, double v, bool positive = false, bool zeroAllowed = false)
{
    // NaN and the infinities fail first, whatever the flags. zeroAllowed counts only together with
    // positive: 0 is refused for w0 (positive alone) and taken for min_value (both flags).
    if (!std::isfinite(v) || (positive && !(v > 0 || (zeroAllowed && v == 0))))
        throw py::value_error(std::string(name) + " = " + py::repr(py::float_(v)).cast<std::string>() + ": the beam's " +
                              name + " must be " +
                              (positive ? (zeroAllowed ? "a finite number >= 0" : "a finite number > 0")
                                        : "a finite number"));
    return v;
}

// The member is a template argument, so both lambdas know it at compile time. They capture name as
// a bare pointer and use it at each later assignment, so it must live as long as the module; the
// callers pass string literals.
template <auto member>
void numberProperty(py::class_<Beam>& c, const char* name, bool positive = false, bool zeroAllowed = false)
{
    // The check runs before the assignment, so a refused number leaves the beam's old value in
    // place.
    c.def_property(
        name, [](const Beam& b) { return b.*member; },
        [name, positive, zeroAllowed](Beam& b, double v) { b.*member = finite(name, v, positive, zeroAllowed); });
}

void addBeamClass(py::module_& m)
{
    py::class_<Beam> c(m, "Beam");
    // Keyword-only, with w0 the one required value. The numbers pass the same checks as in the
    // property setters below. Fields that are no argument here, such as the limits, the map and
    // the skip flags, start from Beam's own defaults.
    c.def(py::init([](double w0, double x0, double y0, double z0, double tilt, bool lock) {
              Beam b;
              b.w0 = finite("w0", w0, true);
              b.x0 = finite("x0", x0);
              b.y0 = finite("y0", y0);
              b.z0 = finite("z0", z0);
              b.tilt = finite("tilt", tilt);
              b.lock = lock;
              return b;
          }),
          py::kw_only(), py::arg("w0"), py::arg("x0") = 0.0, py::arg("y0") = 0.0, py::arg("z0") = 0.0,
          py::arg("tilt") = 90.0, py::arg("lock") = false);
    numberProperty<&Beam::x0>(c, "x0");
    numberProperty<&Beam::y0>(c, "y0");
    numberProperty<&Beam::z0>(c, "z0");
    numberProperty<&Beam::w0>(c, "w0", true);
    numberProperty<&Beam::tilt>(c, "tilt");
    numberProperty<&Beam::minValue>(c, "min_value", true, true);
    c.def_readwrite("lock", &Beam::lock)
        .def_readwrite("skip_s1", &Beam::skipS1)
        .def_readwrite("skip_s2", &Beam::skipS2)
        .def_readwrite("multiple", &Beam::multiple)
        .def_readwrite("central", &Beam::central)
        .def_property(
            "limits",
            [](const Beam& b) -> py::object {
                // None stands for limits that are not set; Python gets the four numbers only once
                // they are.
                if (!b.limits)
                    return py::none();
                return py::make_tuple(b.limits->lmax, b.limits->mmax, b.limits->mmax1, b.limits->jmax1);
            },
            [](Beam& b, const std::optional<std::tuple<int, int, int, int>>& l) {
                // Assigning None takes earlier limits away again.
                if (!l) {
                    b.limits.reset();
                    return;
                }
                const auto [lmax, mmax, mmax1, jmax1] = *l;
                // The product is formed in double because lmax = mmax = 250000 would give about
                // 6.25e10, beyond a 32-bit int. It binds long before mmax reaches lmax: with lmax
                // = 250000, mmax = 18 gives 250001 * 19 = 4750019 and passes, while mmax = 19
                // gives 5000020 and is refused.
                if (!(lmax >= 1 && lmax <= 250000 && mmax >= 0 && mmax <= lmax &&
                      (lmax + 1.0) * (mmax + 1.0) <= 5000000 && mmax1 >= 0 && jmax1 >= 1 && jmax1 <= 32767))
                    throw py::value_error("limits: (lmax, mmax, mmax1, jmax1) with 1 <= lmax <= 250000, 0 <= mmax <= "
                                          "lmax, (lmax + 1) (mmax + 1) <= 5000000, mmax1 >= 0, 1 <= jmax1 <= 32767");
                // Reached only by a tuple that passed whole, so a refused one leaves the earlier
                // limits untouched.
                b.limits = Beam::Limits{lmax, mmax, mmax1, jmax1};
            })
        .def_property(
            "map",
            [](const Beam& b) {
                return std::string(b.map == Beam::Map::Terms ? "L v M" : b.map == Beam::Map::Ratios ? "Angle v M" : "none");
            },
            [](Beam& b, const std::string& t) {
                // Unknown names must be stopped here, since the chain below would turn them into
                // None without a word.
                if (t != "none" && t != "L v M" && t != "Angle v M")
                    throw py::value_error("map: 'none', 'L v M' or 'Angle v M', not " + t);
                b.map = t == "L v M" ? Beam::Map::Terms : t == "Angle v M" ? Beam::Map::Ratios : Beam::Map::None;
            },
            "The convergence map of the beam sums (the Mie series' or the Debye series' ray orders', each "
            "order's own terms) the run records: 'none', 'L v M' (the modulus of every term (n, m) at "
            "map_angle) or 'Angle v M' (each order m's share over the angles)")
        .def_property(
            "map_amplitude", [](const Beam& b) { return b.mapAmplitude; },
            [](Beam& b, int a) {
                if (a < 0 || a > 2)
                    throw py::value_error("map_amplitude: 1 (S1), 2 (S2) or 0 (none)");
                // The range was checked on the full int first; narrowed unchecked, 65537 would
                // become 1 and pass for S1.
                b.mapAmplitude = static_cast<std::int16_t>(a);
            },
            "The amplitude the map records: 1 S1, 2 S2")
        .def_property(
            "map_angle", [](const Beam& b) { return b.mapAngle; },
            [](Beam& b, double a) { b.mapAngle = finite("map_angle", a); },
            "The one angle (degrees) of 'L v M', on the grid of the angle step from 0 degrees")
        .def("__eq__", [](const Beam& a, const Beam& b) { return a == b; })
        .def("__repr__", [](const Beam& b) {
            // Python's own float repr gives digits that read back to the same double, so the text
            // can be evaluated to a Beam with these six values. Limits, map and flags are not
            // shown.
            auto n = [](double v) { return py::repr(py::float_(v)).cast<std::string>(); };
            return "Beam(w0=" + n(b.w0) + ", x0=" + n(b.x0) + ", y0=" + n(b.y0) + ", z0=" + n(b.z0) +
                   ", tilt=" + n(b.tilt) + ", lock=" + (b.lock ? "True" : "False") + ")";
        });
}

} // namespace

void addBeamRequest(py::module_& m, py::class_<engine::RunRequest>& request)
{
    // Beam is registered before the request's beam property is defined, so that the property's
    // generated signature can name the Python class.
    addBeamClass(m);
    // The beam getter returns by value: request.beam.w0 = 5 changes a copy only. To change the
    // request, alter a Beam and assign it back to request.beam.
    request
        .def_property(
            "illumination", [](const engine::RunRequest& r) { return std::string(illuminationText(r.light.illumination)); },
            [](engine::RunRequest& r, const std::string& t) { r.light.illumination = illuminationOf(t); },
            "'plane wave', 'Gaussian beam' or 'top-hat beam'")
        .def_property(
            "beam", [](const engine::RunRequest& r) { return r.light.beam; },
            [](engine::RunRequest& r, const Beam& b) { r.light.beam = b; },
            "The shaped beam (Beam) of the illuminations other than the plane wave");
}

// The key 'beam' is written in both cases, None for a run without beam limits, so Python can read
// it without testing for it.
void addBeamResult(const engine::RunResult& r, py::dict& d)
{
    if (!r.beam) {
        d["beam"] = py::none();
        return;
    }
    py::dict b;
    b["lmax"] = r.beam->lmax;
    b["mmax"] = r.beam->mmax;
    b["mmax1"] = r.beam->mmax1;
    b["jmax1"] = r.beam->jmax1;
    b["jmax"] = r.beam->jmax;
    b["s"] = r.beam->s;
    // The result holds a reference to the same dict, not a copy, which is why 'maps' can still be
    // added to b further down.
    d["beam"] = b;
    // The convergence maps' records: (pass, row, m), passes m = 0, the a_n terms, the b_n terms.
    const engine::RunResult::BeamMaps& maps = r.beamMaps;
    // Without recorded rows the key 'maps' is left out altogether.
    if (maps.rows > 0) {
        py::array_t<double> records({py::ssize_t{3}, py::ssize_t{maps.rows}, py::ssize_t{maps.columns}});
        auto view = records.mutable_unchecked<3>();
        for (int k = 0; k < 3; ++k)
            for (std::int32_t n = 0; n < maps.rows; ++n)
                for (std::int32_t m = 0; m < maps.columns; ++m)
                    view(k, n, m) = maps.record[static_cast<std::size_t>(k)][static_cast<std::size_t>(n) * maps.columns + m];
        b["maps"] = records;
    }
}

} // namespace pyarcolux
