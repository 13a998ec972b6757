// The homogeneous sphere in a plane wave: efficiencies, amplitudes and the Debye series' orders.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "amplitude_table.h"
#include "angles.h"
#include "arrays.h"
#include "calls.h"
#include "jobs.h"
#include "scattering/mie/debye_series.h"
#include "scattering/models/scattering_matrix.h"
#include "scattering/mie/batch/efficiency_batch.h"
#include "scattering/mie/efficiencies.h"
#include "scattering/mie/mie_series.h"
#include "numeric/sphere_size.h"
#include "refractive/relative_index.h"
#include "scattering/mie/series_length.h"

namespace pyarcolux {

namespace {

// Whether each sphere's series stays within the term limit (the Debye series' own length when
// `debye`).
Flags seriesFit(const Complexes& m, const Reals& x, bool debye)
{
    Flags fits(std::vector<py::ssize_t>{static_cast<py::ssize_t>(x.size())});
    for (py::ssize_t i = 0; i < x.size(); ++i)
        fits.mutable_data()[i] = SeriesWithinTermLimit(x.data()[i], std::abs(m.data()[i] * x.data()[i]), debye);
    return fits;
}

// The size parameter and the relative index of spheres of radius r in a medium of index n_medium
// at the vacuum wavelength lambda (r and lambda in one unit), as the window forms them.
py::tuple sizeAndIndex(const Reals& radius, const Reals& wavelength, const Complexes& sphere, const Reals& medium)
{
    const py::ssize_t n = radius.size();
    py::array_t<double> x(n);
    py::array_t<Complex> m(n);
    for (py::ssize_t i = 0; i < n; ++i) {
        x.mutable_data()[i] = sizeParameterFor(radius.data()[i], wavelength.data()[i], medium.data()[i]);
        const refractive::RelativeIndex r =
            refractive::relative_index(sphere.data()[i].real(), sphere.data()[i].imag(), medium.data()[i]);
        m.mutable_data()[i] = Complex(r.re, r.im);
    }
    return py::make_tuple(x, m);
}

// Qext, Qsca, Qabs, Qback and g of each sphere, a row of five each: the efficiencies-only path
// for many spheres (mie::sphereEfficienciesBatch), side by side in the vector units and on the
// workers, the interpreter's lock released; Ctrl+C stops it.
py::array_t<double> efficiencies(const Complexes& m, const Reals& x, int threads)
{
    const auto n = static_cast<std::size_t>(countOf(x));
    std::vector<double> columns(5 * n);
    const std::span<double> all(columns);
    const mie::EfficiencyColumns out{all.subspan(0, n), all.subspan(n, n), all.subspan(2 * n, n),
                                     all.subspan(3 * n, n), all.subspan(4 * n, n)};
    mie::BatchOptions options;
    options.threads = threadsOf(threads);
    // Asked before each job and each few spheres, never at a term.
    const InterruptPoll poll(1);
    options.stopRequested = [&poll] { return poll(); };
    {
        const py::gil_scoped_release released;
        mie::sphereEfficienciesBatch(std::span<const double>(x.data(), n),
                                     std::span<const Complex>(m.data(), n), out, options);
    }
    if (poll.interrupted())
        throw py::error_already_set();
    py::array_t<double> rows = zeros<double>({static_cast<py::ssize_t>(n), 5});
    double* q = rows.mutable_data();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < 5; ++k)
            q[5 * i + k] = columns[k * n + i];
    return rows;
}

// S1 and S2 of each sphere at every angle (rows of the angles' count) and its efficiencies.
py::tuple mieAmplitudes(const Complexes& m, const Reals& x, const Reals& degrees, int threads)
{
    const std::int64_t n = countOf(x);
    AmplitudeTable table(n, degrees, threads, AmplitudeTable::Cut::GridHalf);
    const AngleSet& angles = table.angles;
    auto q = zeros<double>({static_cast<py::ssize_t>(n), 5});
    const Complex* mp = m.data();
    const double* xp = x.data();
    double* qp = q.mutable_data();
    table.run([&](const AmplitudeTable::Piece& piece, parallel::JobControl& control) {
        const std::int64_t i = piece.sphere;
        if (!SeriesWithinTermLimit(xp[i], std::abs(mp[i] * xp[i]), false)) {
            std::fill(table.row1(i), table.row1(i) + table.angleCount(), Complex(kNaN, kNaN));
            std::fill(table.row2(i), table.row2(i) + table.angleCount(), Complex(kNaN, kNaN));
            std::fill(qp + 5 * i, qp + 5 * i + 5, kNaN);
            return true;
        }
        if (!(xp[i] > 0))
            return true; // no sphere: nothing scattered
        MieSeriesInput in = FullRangeMieInput(xp[i], mp[i], angles.grid() ? angles.nang : 2);
        if (angles.grid()) {
            in.jMin = static_cast<std::int32_t>(piece.lo + 1);
            in.jMax = static_cast<std::int32_t>(piece.hi);
        } else {
            in.cosines.assign(angles.cosines.begin() + piece.lo, angles.cosines.begin() + piece.hi);
        }
        MieSeriesResult res = SumMieSeries(in, TermHook::Of(control));
        if (!res.complete)
            return false;
        if (piece.part == 0)
            writeEfficiencies(qp + 5 * i, res.qext, res.qsca, res.qext - res.qsca, res.qback, res.g);
        if (table.keepsWholeRows()) {
            // The series' own vectors become the rows: on the grid index j is entry j - 1.
            table.keep(std::move(res.s1), std::move(res.s2), angles.grid() ? 1 : 0);
        } else if (angles.grid()) {
            Complex* row1 = table.row1(i);
            Complex* row2 = table.row2(i);
            // Grid index j is entry j - 1: the forward indices of the piece and their
            // supplements 2 NANG - j.
            for (std::int64_t j = piece.lo + 1; j <= piece.hi; ++j) {
                const std::int64_t jj = 2 * angles.nang - j;
                row1[j - 1] = res.s1[static_cast<std::size_t>(j)];
                row2[j - 1] = res.s2[static_cast<std::size_t>(j)];
                row1[jj - 1] = res.s1[static_cast<std::size_t>(jj)];
                row2[jj - 1] = res.s2[static_cast<std::size_t>(jj)];
            }
        } else {
            Complex* row1 = table.row1(i);
            Complex* row2 = table.row2(i);
            // Without angles the series sums the grid of 0 and 180 degrees for the efficiencies
            // alone: nothing of it is copied.
            std::copy_n(res.s1.begin(), piece.hi - piece.lo, row1 + piece.lo);
            std::copy_n(res.s2.begin(), piece.hi - piece.lo, row2 + piece.lo);
        }
        return true;
    });
    const AmplitudeTable::Rows rows = table.take();
    return py::make_tuple(rows.s1, rows.s2, q);
}

// S1 and S2 of the ray orders of the Debye series (summed over the orders given) at every angle;
// and which spheres the series refuses (x Im m beyond 700).
py::tuple debyeAmplitudes(const Complexes& m, const Reals& x, const Reals& degrees, const std::vector<int>& orders,
                          int threads)
{
    const std::int64_t n = countOf(x);
    AmplitudeTable table(n, degrees, threads);
    const AngleSet& angles = table.angles;
    Flags refused(std::vector<py::ssize_t>{static_cast<py::ssize_t>(n)});
    std::fill(refused.mutable_data(), refused.mutable_data() + n, false);
    const Complex* mp = m.data();
    const double* xp = x.data();
    bool* rp = refused.mutable_data();
    const std::int32_t top = orders.empty() ? 0 : *std::max_element(orders.begin(), orders.end());
    std::vector<std::int16_t> flags(static_cast<std::size_t>(top) + 1, 0);
    for (const int p : orders)
        flags[static_cast<std::size_t>(p)] = 1;
    table.run([&](const AmplitudeTable::Piece& piece, parallel::JobControl& control) {
        const std::int64_t i = piece.sphere;
        if (!(xp[i] > 0))
            return true;
        const SeriesLength len = DebyeSeriesLength(xp[i], std::abs(mp[i] * xp[i]), false);
        if (len.tooLong || !SeriesWithinTermLimit(xp[i], std::abs(mp[i] * xp[i]), true)) {
            std::fill(table.row1(i), table.row1(i) + table.angleCount(), Complex(kNaN, kNaN));
            std::fill(table.row2(i), table.row2(i) + table.angleCount(), Complex(kNaN, kNaN));
            return true;
        }
        DebyeSeriesInput in = FullRangeDebyeInput(xp[i], mp[i], 2, len.termCount, 0);
        in.rayFlags = flags;
        in.rayOrderMax = top;
        // The grid's own cosines where the angles are the grid, so that its values come out bit
        // for bit (the supplements as negated cosines, as the grid mirrors them).
        for (std::int64_t c = piece.lo; c < piece.hi; ++c)
            in.cosines.push_back(angles.grid() ? gridCosine(angles.nang, c + 1) : angles.cosines[static_cast<std::size_t>(c)]);
        DebyeHooks hooks;
        hooks.mxOrder = TermHook::Of(control);
        hooks.angleDone = TermHook::Of(control);
        const DebyeSeriesResult res = SumDebyeSeries(in, hooks);
        if (res.status == DebyeStatus::Refused) {
            rp[i] = true;
            return true;
        }
        if (res.status != DebyeStatus::Complete)
            return false;
        std::copy_n(res.s1.begin(), piece.hi - piece.lo, table.row1(i) + piece.lo);
        std::copy_n(res.s2.begin(), piece.hi - piece.lo, table.row2(i) + piece.lo);
        return true;
    });
    const AmplitudeTable::Rows rows = table.take();
    return py::make_tuple(rows.s1, rows.s2, refused);
}

// S11 and S12/S11, S33/S11, S34/S11 of amplitudes S1, S2 (arrays of one shape).
py::tuple matrixElements(const Complexes& s1, const Complexes& s2)
{
    std::vector<py::ssize_t> shape(s1.shape(), s1.shape() + s1.ndim());
    py::array_t<double> s11(shape), s12(shape), s33(shape), s34(shape);
    for (py::ssize_t i = 0; i < s1.size(); ++i) {
        const Complex a = s1.data()[i], b = s2.data()[i];
        const models::MatrixElements e = models::matrixElements(a.real(), a.imag(), b.real(), b.imag());
        s11.mutable_data()[i] = e.s11;
        s12.mutable_data()[i] = e.s12;
        s33.mutable_data()[i] = e.s33;
        s34.mutable_data()[i] = e.s34;
    }
    return py::make_tuple(s11, s12, s33, s34);
}

} // namespace

void addSphereCalls(py::module_& m)
{
    m.def("size_and_index", &sizeAndIndex, py::arg("radius"), py::arg("wavelength"), py::arg("sphere"),
          py::arg("medium"));
    m.def("largest_size_parameter", &LargestSeriesSizeParameter, py::arg("abs_m"), py::arg("debye"));
    m.def("matrix_elements", &matrixElements, py::arg("s1"), py::arg("s2"));
    m.def("series_fit", &seriesFit, py::arg("m"), py::arg("x"), py::arg("debye"));
    m.def("efficiencies", &efficiencies, py::arg("m"), py::arg("x"), py::arg("threads"));
    m.def("mie_amplitudes", &mieAmplitudes, py::arg("m"), py::arg("x"), py::arg("degrees"), py::arg("threads"));
    m.def("debye_amplitudes", &debyeAmplitudes, py::arg("m"), py::arg("x"), py::arg("degrees"), py::arg("orders"),
          py::arg("threads"));
}

} // namespace pyarcolux
