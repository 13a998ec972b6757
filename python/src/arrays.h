#pragma once
// The arrays the module's calls take and give: contiguous numpy arrays of doubles and complex
// doubles. The Python layer (arcolux/__init__.py) checks, broadcasts and flattens the
// arguments before they come here, so a call reads plain flat arrays.

#include <pybind11/numpy.h>
#include <pybind11/complex.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <complex>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace pyarcolux {

namespace py = pybind11;
using Complex = std::complex<double>;

// What a call gives for a sphere it cannot compute (the Python layer refuses such spheres first).
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Reals = py::array_t<double, py::array::c_style | py::array::forcecast>;
using Complexes = py::array_t<Complex, py::array::c_style | py::array::forcecast>;
using Flags = py::array_t<bool, py::array::c_style>;

// A number as Python writes it (its repr), for messages and reprs.
inline std::string number(double v) { return py::repr(py::float_(v)).cast<std::string>(); }

inline std::int64_t countOf(const py::array& a) { return static_cast<std::int64_t>(a.size()); }

// A new array of the given shape (zeroed).
template <typename T>
py::array_t<T> zeros(std::vector<py::ssize_t> shape)
{
    py::array_t<T> a(shape);
    std::fill(a.mutable_data(), a.mutable_data() + a.size(), T{});
    return a;
}

// A row of efficiencies as the calls give them: Qext, Qsca, Qabs, Qback, g.
inline void writeEfficiencies(double* row, double qext, double qsca, double qabs, double qback, double g)
{
    row[0] = qext;
    row[1] = qsca;
    row[2] = qabs;
    row[3] = qback;
    row[4] = g;
}

// The numbers of `values` from `offset` on as a numpy array of the given shape that owns them:
// the vector is moved into the array's base object and freed with the last array that reads it,
// so that a result is handed over without a copy. Call with the interpreter's lock held.
template <typename T>
py::array_t<T> arrayOwning(std::vector<T>&& values, std::vector<py::ssize_t> shape, std::size_t offset = 0)
{
    auto* owned = new std::vector<T>(std::move(values));
    const py::capsule owner(owned, [](void* p) { delete static_cast<std::vector<T>*>(p); });
    return py::array_t<T>(std::move(shape), owned->data() + offset, owner);
}

template <typename T>
py::array_t<T> arrayOwning(std::vector<T>&& values)
{
    const auto n = static_cast<py::ssize_t>(values.size());
    return arrayOwning(std::move(values), {n});
}

// A copy of the numbers as a numpy array.
inline py::array_t<double> arrayOf(const std::vector<double>& v)
{
    return py::array_t<double>(static_cast<py::ssize_t>(v.size()), v.data());
}

inline std::vector<double> vectorOf(const Reals& a) { return std::vector<double>(a.data(), a.data() + a.size()); }

} // namespace pyarcolux
