// The angle maps' second axis, a size distribution's samples and white light's spectrum as
// attributes of a run request, and the map's columns and white light's tables of its result.
#include "engine_parts.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <string>
#include <vector>

#include "arrays.h"
#include "engine/request_of.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace py = pybind11;

namespace pyarcolux {

namespace {

// The values of a one-dimensional sequence, each finite and at least `least` (above it unless
// `zeroAllowed`), or a ValueError that names the field and the place.
std::vector<double> checkedValues(const std::string& field, const py::handle& values, const char* what,
                                  bool zeroAllowed)
{
    // forcecast accepts lists and integer arrays by converting them to double, and c_style gives
    // one contiguous block, which the pointer range below relies on. ensure returns an empty
    // handle instead of raising when the conversion fails, so text or ragged lists end in the
    // message below.
    const auto a = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(values);
    if (!a || a.ndim() != 1)
        throw py::value_error(field + ": a one-dimensional sequence of numbers (" + what + ")");
    // A copy, so later changes to the Python array do not reach the request. An empty sequence
    // passes as an empty vector, and each caller decides what that means.
    std::vector<double> v(a.data(), a.data() + a.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!std::isfinite(v[i]) || v[i] < 0 || (v[i] == 0 && !zeroAllowed))
            throw py::value_error(field + "[" + std::to_string(i) + "] = " + number(v[i]) + ": " + what + " must be " +
                                  (zeroAllowed ? "a finite number >= 0" : "a finite number > 0"));
    return v;
}

// What the columns of an angle map step ("" for the other graphs).
const char* mappedText(kinds::Graph g)
{
    // The x axis is looked at for angle maps alone; a graph of another family may have such an
    // axis too and still gets the empty text.
    if (!kinds::isAngleMap(kinds::rowOf(g).family))
        return "";
    switch (kinds::axesOf(g).x) {
    case kinds::XTitle::RefractiveIndex:
        // One axis title covers two quantities here, so the graph's index axis has to tell the
        // sphere's index from the medium's.
        return kinds::indexAxisOf(g) == kinds::IndexAxis::Sphere ? "sphere index" : "medium index";
    case kinds::XTitle::ImaginaryIndex: return "imaginary index";
    case kinds::XTitle::Radius: return "radius";
    case kinds::XTitle::Wavelength: return "wavelength";
    default: return "";
    }
}

void addMapRange(py::module_& m)
{
    py::class_<engine::MapRange>(m, "MapRange")
        .def(py::init([](double min, double max, std::int32_t steps, double fixed) {
                 // The values are matched to the fields by position, so this order must follow the
                 // order in which MapRange declares them. Reordering the doubles there would still
                 // compile and swap their meanings.
                 return engine::MapRange{min, max, steps, fixed};
             }),
             py::kw_only(), py::arg("min") = 0.0, py::arg("max") = 0.0, py::arg("steps") = 0, py::arg("fixed") = 0.0)
        .def_readwrite("min", &engine::MapRange::min)
        .def_readwrite("max", &engine::MapRange::max)
        .def_readwrite("steps", &engine::MapRange::steps)
        .def_readwrite("fixed", &engine::MapRange::fixed)
        .def("__eq__", [](const engine::MapRange& a, const engine::MapRange& b) { return a == b; })
        .def("__repr__", [](const engine::MapRange& r) {
            return "MapRange(min=" + number(r.min) + ", max=" + number(r.max) + ", steps=" + std::to_string(r.steps) +
                   ", fixed=" + number(r.fixed) + ")";
        });
}

} // namespace

void addRequestParts(py::module_& m, py::class_<engine::RunRequest>& request)
{
    // Comes before the `map` attribute is defined, so that its generated signature can name the
    // Python class MapRange.
    addMapRange(m);
    // Takes the whole request but reads nothing of it except `map`, so the columns' wavelengths
    // can be had before a run.
    m.def("map_wavelengths", [](const engine::RunRequest& r) { return engine::wavelengthsOfMap(r.map); },
          py::arg("request"),
          "The vacuum wavelengths (um) of the columns of the map against wavelength, in column order");
    request
        .def_readwrite("map", &engine::RunRequest::map,
                       "The angle maps' second axis (MapRange): the columns' first and last value of the "
                       "quantity stepped and the number of steps, and the fixed part of the index")
        .def_property_readonly(
            "mapped", [](const engine::RunRequest& r) { return std::string(mappedText(r.graph)); },
            "What an angle map's columns step: 'sphere index', 'medium index', 'imaginary index' (k > 0 "
            "absorbs), 'radius' (um), 'wavelength' (nm); '' for the other graphs")
        .def_property(
            "distribution",
            [](const engine::RunRequest& r) -> py::object {
                // An empty sample list is how the request says that it has no distribution, so it
                // reads back as the None that was set.
                if (r.distribution.samples.empty())
                    return py::none();
                // The samples are split into two arrays of the same order. They are copies:
                // writing into them leaves the request as it was, and a change has to be assigned
                // as a whole pair.
                std::vector<double> radius, weight;
                for (const distributions::WeightedSample& s : r.distribution.samples) {
                    radius.push_back(s.radius);
                    weight.push_back(s.weight);
                }
                return py::make_tuple(arrayOwning(std::move(radius)), arrayOwning(std::move(weight)));
            },
            [](engine::RunRequest& r, const py::object& d) {
                if (d.is_none()) {
                    r.distribution = {};
                    return;
                }
                // The type is tested first because py::len raises Python's own error on an object
                // without a length, which would hide the message below.
                if (!py::isinstance<py::sequence>(d) || py::len(d) != 2)
                    throw py::value_error("distribution: (radius, weight), two sequences of one length, or None");
                // Takes another reference to the same object without converting it, which is
                // allowed because the test above has shown that it is a sequence.
                const auto pair = py::reinterpret_borrow<py::sequence>(d);
                // Both halves are read into locals, and the request is touched only after the last
                // check. A refused pair therefore leaves the former samples, divisor and factors
                // in place.
                const std::vector<double> radius =
                    checkedValues("distribution.radius", pair[0], "a sample's radius in micrometres", false);
                const std::vector<double> weight =
                    checkedValues("distribution.weight", pair[1], "a sample's weight", true);
                // Testing one of the two for emptiness is enough, since the sizes are known to be
                // equal by then. An empty pair is refused; None is the way to remove a
                // distribution.
                if (radius.size() != weight.size() || radius.empty())
                    throw py::value_error("distribution: radius and weight must hold one value per sample, not " +
                                          std::to_string(radius.size()) + " and " + std::to_string(weight.size()));
                // No weight is negative here, so the sum is 0 just when every weight is 0. Such a
                // set has no weighted mean, because the sum becomes the divisor.
                double total = 0;
                for (const double w : weight)
                    total += w;
                if (!(total > 0))
                    throw py::value_error("distribution.weight: the weights add up to 0");
                distributions::SampleSet set;
                for (std::size_t i = 0; i < radius.size(); ++i)
                    set.samples.push_back({radius[i], weight[i]});
                // Makes the result a weighted mean: weights 1, 2, 1 give the divisor 4, so the
                // middle sample counts for one half and the outer ones for a quarter each.
                set.divisor = total;
                r.distribution = std::move(set);
                // Factors made for other samples would pair with the wrong drops.
                r.distributionScale.clear();
            },
            "A size distribution, (radius, weight) of its samples (radii in micrometres), or None for one "
            "drop: the curves are the samples' curves times their weights, summed in sample order and "
            "divided by distribution_divisor, which setting the samples makes the weights' sum (a weighted "
            "mean). Setting it empties distribution_scale")
        .def_property(
            "distribution_scale", [](const engine::RunRequest& r) { return r.distributionScale; },
            [](engine::RunRequest& r, const py::object& v) {
                if (v.is_none()) {
                    r.distributionScale.clear();
                    return;
                }
                // Checked into a local first, so a refused list leaves the factors that were
                // there. A factor of 0 is refused because it would make a drop of radius 0.
                std::vector<double> scale =
                    checkedValues("distribution_scale", v, "a sample's radius over the median", false);
                // The count is compared with the samples held at this moment, so `distribution`
                // must be assigned first: with three samples three factors are needed, and with
                // none a list that is not empty is refused. An empty list passes and has the same
                // effect as None.
                if (!scale.empty() && scale.size() != r.distribution.samples.size())
                    throw py::value_error("distribution_scale: one factor per sample of distribution, " +
                                          std::to_string(r.distribution.samples.size()) + ", not " +
                                          std::to_string(scale.size()));
                r.distributionScale = std::move(scale);
            },
            "On a graph against an x quantity, each sample's radius over the median, in sample order: a "
            "point's drops are these factors times the point's radius, so the distribution keeps its shape "
            "about every size a scan over size steps through (the weights stay distribution's). Empty (or "
            "None): every point averages distribution's radii as they stand")
        .def_property(
            "distribution_divisor", [](const engine::RunRequest& r) { return r.distribution.divisor; },
            [](engine::RunRequest& r, double v) {
                // The negated comparison also refuses NaN, for which v <= 0 would be false.
                if (!(v > 0) || !std::isfinite(v))
                    throw py::value_error("distribution_divisor = " + number(v) + ": a finite number > 0");
                // Assigning `distribution` replaces this value by the weights' sum, so a divisor
                // of one's own must be set after the samples. With weights 1, 2, 1 a divisor of 1
                // gives the plain weighted sum, four times the mean.
                r.distribution.divisor = v;
            },
            "What the weighted sum over a size distribution's samples is divided by")
        .def_property(
            "spectrum_weights", [](const engine::RunRequest& r) { return r.light.spectrum.weights; },
            [](engine::RunRequest& r, const py::object& v) {
                // None and an empty sequence both store an empty vector. The check runs before the
                // assignment, so refused weights leave the former ones.
                r.light.spectrum.weights = v.is_none() ? std::vector<double>{}
                                                       : checkedValues("spectrum_weights", v,
                                                                       "a wavelength's share of the power", true);
            },
            "White light: each wavelength's share of the light source's power, in the order of "
            "wavelengths; empty (or None) for monochromatic light")
        .def_property(
            "colour_weights",
            [](const engine::RunRequest& r) {
                const engine::Light::Spectrum& s = r.light.spectrum;
                std::vector<double> v;
                // Stops at the shortest of the three lists, so that every row is complete. The
                // values are interleaved: two wavelengths give red, green, blue, red, green, blue,
                // which becomes the shape (2, 3).
                for (std::size_t i = 0; i < s.red.size() && i < s.green.size() && i < s.blue.size(); ++i)
                    v.insert(v.end(), {s.red[i], s.green[i], s.blue[i]});
                // The count is taken before the vector is moved, since a moved vector can no
                // longer be asked for its size.
                const auto n = static_cast<py::ssize_t>(v.size() / 3);
                return arrayOwning(std::move(v), {n, 3});
            },
            [](engine::RunRequest& r, const py::object& v) {
                engine::Light::Spectrum& s = r.light.spectrum;
                // Clearing first serves both cases: None stops below with no colours left, and new
                // rows are appended to empty lists.
                s.red.clear();
                s.green.clear();
                s.blue.clear();
                if (v.is_none())
                    return;
                const auto a = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(v);
                // The shape has to be tested before the array is flattened; afterwards a (3, 2)
                // array could not be told from a (2, 3) one.
                if (!a || a.ndim() != 2 || a.shape(1) != 3)
                    throw py::value_error("colour_weights: an array of shape (wavelengths, 3), the red, green and "
                                          "blue weights of each wavelength");
                // checkedValues takes one dimension, so the rows are laid end to end. Its message
                // therefore counts through the flat list: the blue weight of the second
                // wavelength, entry (1, 2), is reported as colour_weights[5].
                const std::vector<double> flat = checkedValues(
                    "colour_weights", py::array(a).attr("ravel")(), "a colour weight", true);
                // Undoes the interleaving three values at a time. The test is i + 2 < size and not
                // i < size - 2, because the unsigned subtraction would wrap round for an empty
                // array.
                for (std::size_t i = 0; i + 2 < flat.size(); i += 3) {
                    s.red.push_back(flat[i]);
                    s.green.push_back(flat[i + 1]);
                    s.blue.push_back(flat[i + 2]);
                }
            },
            "White light: the red, green and blue weights of each wavelength (shape (wavelengths, 3)), "
            "in the order of wavelengths")
        .def_property(
            "components", [](const engine::RunRequest& r) { return r.light.spectrum.components; },
            [](engine::RunRequest& r, bool v) { r.light.spectrum.components = v; },
            "White light: one row per wavelength (at most 7) instead of the red, green and blue sums")
        .def_property_readonly(
            "white", [](const engine::RunRequest& r) { return r.light.white(); },
            "Whether the light is white (spectrum_weights given)");
}

void addResultParts(engine::RunResult& r, py::dict& d)
{
    // Both keys start as None, so they are present whichever of the two blocks below is entered.
    d["map"] = py::none();
    d["white_light"] = py::none();
    engine::MapColumns& m = r.map;
    // `complete` is the number of finished columns, not a flag, and r.complete() is not asked. A
    // map with some of its columns done is therefore handed back as far as it goes, unlike the
    // white light below.
    if (m.columns > 0 && m.complete > 0) {
        py::dict map;
        const auto columns = static_cast<std::size_t>(m.complete);
        const auto rows = static_cast<std::size_t>(m.rows());
        // Cuts the vectors to the finished columns. This works because the values lie column after
        // column: with 100 columns of 181 rows and 40 of them finished, the first 40 * 181 = 7240
        // values are kept. It also ensures that each vector has exactly the length its shape
        // needs.
        m.parameter.resize(columns);
        m.perp.resize(columns * rows);
        m.para.resize(columns * rows);
        m.s1.resize(columns * rows);
        m.s2.resize(columns * rows);
        std::vector<double> q;
        // The efficiencies may cover fewer columns than the map has, so the loop stops at the
        // shorter count and the array gets a length of its own.
        for (std::size_t c = 0; c < columns && c < m.efficiencies.size(); ++c) {
            const engine::Efficiencies& e = m.efficiencies[c];
            // This order is the meaning of the five columns in Python, and the 5 in the shape
            // below depends on it.
            q.insert(q.end(), {e.qext, e.qsca, e.qabs, e.qback, e.g});
        }
        const auto cs = static_cast<py::ssize_t>(columns), rs = static_cast<py::ssize_t>(rows);
        map["parameter"] = arrayOwning(std::move(m.parameter));
        map["first_computed"] = m.firstComputed;
        map["first_point"] = m.firstPoint;
        map["last_point"] = m.lastPoint;
        map["step"] = m.step;
        // The first axis is the map's column and the second the row, so perp[c] in Python is the
        // whole curve of one column.
        map["perp"] = arrayOwning(std::move(m.perp), {cs, rs});
        map["para"] = arrayOwning(std::move(m.para), {cs, rs});
        map["s1"] = arrayOwning(std::move(m.s1), {cs, rs});
        map["s2"] = arrayOwning(std::move(m.s2), {cs, rs});
        // Taken from what was collected, not from `columns`, as the two can differ; it must be
        // read before q is moved.
        const auto counted = static_cast<py::ssize_t>(q.size() / 5);
        map["efficiencies"] = arrayOwning(std::move(q), {counted, 5});
        d["map"] = map;
    }
    // White light needs a run that went to its end.
    if (r.whiteLight && r.complete()) {
        engine::WhiteLight& w = *r.whiteLight;
        py::dict white;
        const auto columns = static_cast<py::ssize_t>(w.columns);
        // Lays the colours out as rows of red, green and blue, so that Python gets a plain (n, 3)
        // array of doubles. This copies, while perp and para below are moved.
        const auto colours = [](const std::vector<colour::Rgb>& c) {
            std::vector<double> v;
            v.reserve(3 * c.size());
            for (const colour::Rgb& x : c)
                v.insert(v.end(), {x.red, x.green, x.blue});
            const auto n = static_cast<py::ssize_t>(c.size());
            return arrayOwning(std::move(v), {n, 3});
        };
        white["per_wavelength"] = w.perWavelength;
        // Here the rows come first and the columns second, the reverse of the map's arrays above.
        white["perp"] = arrayOwning(std::move(w.perp), {static_cast<py::ssize_t>(w.rows), columns});
        white["para"] = arrayOwning(std::move(w.para), {static_cast<py::ssize_t>(w.rows), columns});
        white["colour_perp"] = colours(w.colourPerp);
        white["colour_para"] = colours(w.colourPara);
        // The range and step are taken from the result's angles; the white light's own struct is
        // not asked for them.
        white["first_point"] = r.angles.firstPoint;
        white["last_point"] = r.angles.lastPoint;
        white["step"] = r.angles.step;
        d["white_light"] = white;
    }
}

} // namespace pyarcolux
