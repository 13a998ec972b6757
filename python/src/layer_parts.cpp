// The layers of a coated sphere (a core in one coating) or an inhomogeneous sphere (N layers of
// equal thickness) as the request's `layers`: each layer's outer radius and its complex index at
// every wavelength of the request, checked as they are set.
#include "layer_parts.h"

#include <pybind11/complex.h>
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "scattering/layered/coated_sphere.h"
#include "settings/kind_traits.h"

namespace py = pybind11;

namespace pyarcolux {

namespace {

// Goes through Python's own repr, so a message shows a number in the shortest form that reads back
// to the same double: 0.1 appears as 0.1, where std::to_string would give 0.100000. It makes a
// Python object, so the caller must hold the interpreter's lock.
std::string layerNumber(double v) { return py::repr(py::float_(v)).cast<std::string>(); }

// (radii, m): radii rising from above 0, finite; m one complex index a layer (the same at every
// wavelength of the request) or a row a layer with one per wavelength.
engine::Layers layersOf(const engine::RunRequest& r, const py::tuple& pair)
{
    // Comes before pair[0] and pair[1] are read, so both exist from here on.
    if (pair.size() != 2)
        throw py::value_error("layers: (radii, m), the outer radius of each layer in micrometres from the centre "
                              "outwards and its refractive index, or None");
    // ensure() returns an empty handle instead of throwing when the conversion fails, so the
    // handle is tested before its shape is. Lists and integers are converted, and c_style makes
    // the data contiguous, which the plain data()[i] below relies on even for a strided slice.
    const auto radii = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(pair[0]);
    if (!radii || radii.ndim() != 1 || radii.size() < 2)
        throw py::value_error("layers: radii must be a one-dimensional sequence of at least two radii (micrometres)");
    engine::Layers l;
    // Each radius is compared with the last one accepted, the first with 0. The comparison is
    // strict, so two equal radii fail: (0.5, 0.5) stops at radii[1]. back() is reached only for i
    // > 0, when the list already holds a radius.
    for (py::ssize_t i = 0; i < radii.size(); ++i) {
        const double v = radii.data()[i];
        if (!std::isfinite(v) || !(v > (i == 0 ? 0.0 : l.radii.back())))
            throw py::value_error("layers: radii[" + std::to_string(i) + "] = " + layerNumber(v) +
                                  ": the radii must be finite and rise from above 0, the centre's layer first");
        l.radii.push_back(v);
    }
    const auto m = py::array_t<std::complex<double>, py::array::c_style | py::array::forcecast>::ensure(pair[1]);
    const auto layers = static_cast<py::ssize_t>(l.radii.size());
    // The count is taken from the request as it stands now, so the wavelengths have to be set
    // before the layers.
    const auto wavelengths = static_cast<py::ssize_t>(r.light.wavelengths.size());
    // With 2 layers and 3 wavelengths the shapes (2,) and (2, 3) pass; (3, 2) and a flat list of 6
    // do not.
    if (!m || !((m.ndim() == 1 && m.size() == layers) || (m.ndim() == 2 && m.shape(0) == layers && m.shape(1) == wavelengths)))
        throw py::value_error("layers: m must hold one index a layer (" + std::to_string(layers) +
                              "), or a row a layer with one index per wavelength of the request (" +
                              std::to_string(layers) + " x " + std::to_string(wavelengths) + ")");
    // The length of a row in the flat data. For a (2, 3) array, layer 1 at wavelength 2 is element
    // 1 * 3 + 2 = 5. With one index a layer the row length is 1 and the column stays 0, so element
    // i serves every wavelength; a two-dimensional m for a single wavelength reads the same way.
    const py::ssize_t per = m.ndim() == 2 ? wavelengths : 1;
    for (py::ssize_t i = 0; i < layers; ++i) {
        std::vector<engine::ComplexIndex> at;
        for (py::ssize_t w = 0; w < wavelengths; ++w) {
            const std::complex<double> v = m.data()[i * per + (per == 1 ? 0 : w)];
            // The middle piece closes one bracket and opens the next, giving "m[1][2]" for a table
            // and "m[1]" where a layer has one index.
            const std::string where = "layers: m[" + std::to_string(i) + (per == 1 ? "" : "][" + std::to_string(w)) + "]";
            // A negative imaginary part brings its own minus sign, so "+" is put in only for the
            // others: 1.5 and 0.1 print as 1.5+0.1j.
            if (!std::isfinite(v.real()) || !std::isfinite(v.imag()) || !(v.real() > 0))
                throw py::value_error(where + " = " + layerNumber(v.real()) + (v.imag() < 0 ? "" : "+") + layerNumber(v.imag()) +
                                      "j: a refractive index needs a finite real part above 0");
            // Reached only with finite parts. k = 0, a layer that does not absorb, passes.
            if (v.imag() < 0)
                throw py::value_error(where + " = " + layerNumber(v.real()) + layerNumber(v.imag()) +
                                      "j: an absorbing layer has k > 0 in n + ik; a negative k is the other sign "
                                      "convention");
            // One entry is stored per wavelength even where m gave one index a layer, so every row
            // of `index` has the same length and the getter can read it as a rectangle.
            at.push_back({v.real(), v.imag()});
        }
        l.index.push_back(std::move(at));
    }
    // Only radii and indices are filled in; the other members keep their defaults until the
    // `layers` setter copies them from the request.
    return l;
}

// The coated sphere's Debye terms of ray paths: None (the whole series) or the paths N, A, B and
// the number of distinct ray paths each stands for, summed in their order.
void addCoatedPathParts(py::class_<engine::RunRequest>& request)
{
    request.def_property(
        "coated_paths",
        [](const engine::RunRequest& r) -> py::object {
            // Both the flag and the series must say paths; otherwise the property reads as None.
            if (!r.layers.debyePaths || r.layers.series != layered::CoatedSeries::Paths)
                return py::none();
            // Rows always come back with four entries, so a path given as (1, 0, 1) reads back
            // with the count 1 added. The list can be assigned again as it is.
            py::list out;
            for (const layered::CoatedPath& p : r.layers.paths)
                out.append(py::make_tuple(p.n, p.a, p.b, p.count));
            return out;
        },
        [](engine::RunRequest& r, const py::object& v) {
            if (v.is_none()) {
                r.layers.debyePaths = false;
                r.layers.series = layered::CoatedSeries::Whole;
                r.layers.paths.clear();
                return;
            }
            // Collected apart from the request, so a bad row throws and leaves the earlier choice
            // as it was. One path is added per row, which makes paths.size() the number of the row
            // being read.
            std::vector<layered::CoatedPath> paths;
            for (const py::handle item : v) {
                const auto row = py::cast<std::vector<double>>(item);
                const std::string where = "coated_paths[" + std::to_string(paths.size()) + "]";
                if (row.size() != 3 && row.size() != 4)
                    throw py::value_error(where + ": a path is (N, A, B) or (N, A, B, count)");
                // Only the first three entries must be whole: 2.5 fails because its floor is 2.
                // The count may be a fraction, such as 0.5.
                for (std::size_t k = 0; k < 3; ++k)
                    if (!std::isfinite(row[k]) || row[k] < 0 || row[k] != std::floor(row[k]))
                        throw py::value_error(where + ": N, A and B are whole numbers from 0");
                const double count = row.size() == 4 ? row[3] : 1.0;
                if (!std::isfinite(count) || !(count > 0))
                    throw py::value_error(where + ": the count of distinct ray paths must be above 0");
                paths.push_back({row[0], row[1], row[2], count});
            }
            // An empty list would select the path series with nothing to sum.
            if (paths.empty())
                throw py::value_error("coated_paths: at least one path (N, A, B), or None for the whole series");
            // Flag, series and list change together, since the getter tests the first two before
            // it reads the third.
            r.layers.debyePaths = true;
            r.layers.series = layered::CoatedSeries::Paths;
            r.layers.paths = std::move(paths);
        },
        "The coated sphere's Debye terms instead of its whole series (\"Coated sphere\" with real indices "
        "only: n + ik with k = 0 in both layers): a list of ray paths (N, A, B) or (N, A, B, count), their "
        "terms times their counts summed in this order (arcolux.coated_path_range gives a range of the "
        "program's path list); None for the whole series.");
}

} // namespace

// All the writable attributes here keep their state in r.layers. Assigning `layers` carries the
// other choices over, so they may be set before or after it; assigning None to `layers` resets
// them all.
void addLayerParts(py::class_<engine::RunRequest>& request)
{
    request
        .def_property(
            "layers",
            [](const engine::RunRequest& r) -> py::object {
                // No radii is the mark of a sphere without layers.
                if (r.layers.radii.empty())
                    return py::none();
                // The first row gives the width for all of them; the test on `layers` keeps
                // front() off an empty list.
                const auto layers = static_cast<py::ssize_t>(r.layers.index.size());
                const auto wavelengths = static_cast<py::ssize_t>(layers > 0 ? r.layers.index.front().size() : 0);
                // The result is a table even where one index a layer was given: 2 layers and 3
                // wavelengths give shape (2, 3) with each row repeating its value.
                py::array_t<std::complex<double>> m({layers, wavelengths});
                auto cell = m.mutable_unchecked<2>();
                for (py::ssize_t i = 0; i < layers; ++i)
                    for (py::ssize_t w = 0; w < wavelengths; ++w)
                        cell(i, w) = {r.layers.index[i][w].n, r.layers.index[i][w].k};
                // The array is built without a base object, so it copies the radii; editing what
                // Python receives does not change the request.
                return py::make_tuple(py::array_t<double>(static_cast<py::ssize_t>(r.layers.radii.size()),
                                                          r.layers.radii.data()),
                                      m);
            },
            [](engine::RunRequest& r, const py::object& v) {
                if (v.is_none()) {
                    // Clears the path choice, the variation and the series code along with the
                    // layers. The sphere's radius and index keep the values last set.
                    r.layers = {};
                    return;
                }
                // Only a real tuple is accepted; a list [radii, m] is refused.
                if (!py::isinstance<py::tuple>(v))
                    throw py::value_error("layers: (radii, m) or None");
                // Throws before anything in the request is touched, so a refused value leaves the
                // old layers in place.
                engine::Layers l = layersOf(r, v.cast<py::tuple>());
                // layersOf starts from a default Layers, so every setting that is not a radius or
                // an index has to be copied here, or the move below would reset it. A new member
                // of that kind needs its own line.
                l.recursion = r.layers.recursion;
                l.code = r.layers.code;
                // The Debye terms chosen stay chosen (coated_paths).
                l.debyePaths = r.layers.debyePaths;
                l.series = r.layers.series;
                l.paths = r.layers.paths;
                l.variation = r.layers.variation;
                // `l` is moved from here, so the lines after it read from r.layers.
                r.layers = std::move(l);
                // The particle's radius and the surface the light meets first are the outer layer's.
                r.sphere.radius = r.layers.radii.back();
                r.sphere.index = r.layers.index.back();
            },
            "The layers of a coated sphere (two: core and coating) or of an inhomogeneous sphere (N, a power of "
            "two, of equal thickness and real indices, in a medium of index 1): (radii, m), the outer radius of "
            "each layer in micrometres from the centre outwards and its refractive index n + ik (absorbing: "
            "k > 0), one a layer or a row a layer with one per wavelength of the request; None for a sphere of "
            "one index. Setting them sets the radius and the index of the sphere to the outer layer's. Read "
            "back: (radii, m) with m of shape (layers, wavelengths).")
        .def_property(
            "layer_variation",
            [](const engine::RunRequest& r) {
                // The default branch answers for the fixed ratio, so the function returns a string
                // for any value.
                switch (r.layers.variation) {
                case layered::RadiusVariation::FixedCore: return "core";
                case layered::RadiusVariation::FixedShell: return "coating";
                default: return "ratio";
                }
            },
            [](engine::RunRequest& r, const std::string& v) {
                // The match is exact, case included; an unknown word throws and leaves the
                // variation unchanged.
                if (v == "ratio")
                    r.layers.variation = layered::RadiusVariation::FixedRatio;
                else if (v == "core")
                    r.layers.variation = layered::RadiusVariation::FixedCore;
                else if (v == "coating")
                    r.layers.variation = layered::RadiusVariation::FixedShell;
                else
                    throw py::value_error("layer_variation: \"ratio\", \"core\" or \"coating\", not \"" + v + "\"");
            },
            "How a coated sphere's layers follow the particle's radius R on a graph against size: \"ratio\" "
            "both radii scaled by R over the outer radius given (the default), \"core\" the core as given "
            "and the particle R, \"coating\" the coating as thick as given round a core of what is left "
            "(none in a particle thinner than the coating)")
        .def_property_readonly("layered_method",
                               [](const engine::RunRequest& r) { return kinds::isLayeredSphere(r.method); })
        .def_property(
            "layer_series",
            [](const engine::RunRequest& r) { return r.layers.code == layered::InhomCode::Old ? "old" : "new"; },
            [](engine::RunRequest& r, const std::string& v) {
                // Tested first, so that the assignment below can take anything other than "old" as
                // "new".
                if (v != "new" && v != "old")
                    throw py::value_error("layer_series: \"new\" or \"old\", not \"" + v + "\"");
                r.layers.code = v == "old" ? layered::InhomCode::Old : layered::InhomCode::New;
            },
            "The inhomogeneous sphere's series length: \"new\" as many orders as the largest argument of any "
            "interface needs, \"old\" x + 4.315 x^(1/3) + 2");
    addCoatedPathParts(request);
}

} // namespace pyarcolux
