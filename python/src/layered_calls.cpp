// The coated sphere (a core in one coating, complex indices) and the radially inhomogeneous
// sphere (N layers of real index) in a plane wave.
#include <atomic>
#include <cmath>
#include <limits>

#include "amplitude_table.h"
#include "calls.h"
#include "numeric/constants.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/inhomogeneous_sphere.h"

namespace pyarcolux {

namespace {

// The coated sphere: core size parameter x, particle size parameter y, the indices of core and
// coating relative to the medium. Returns S1, S2 (rows of the angles), the efficiencies (Qext,
// Qsca, Qabs, Qback, g a row) and each sphere's status (0 computed, 1 too many terms, 2 refused).
py::tuple coated(const Complexes& mCore, const Complexes& mCoating, const Reals& xCore, const Reals& y,
                 const Reals& degrees, int threads)
{
    const std::int64_t n = countOf(y);
    AmplitudeTable table(n, degrees, threads);
    auto q = zeros<double>({static_cast<py::ssize_t>(n), 5});
    auto status = zeros<std::int8_t>({static_cast<py::ssize_t>(n)});
    double* qp = q.mutable_data();
    std::int8_t* sp = status.mutable_data();
    table.run([&](const AmplitudeTable::Piece& piece, parallel::JobControl& control) {
        const std::int64_t i = piece.sphere;
        layered::CoatedSphereInput in;
        in.x = xCore.data()[i];
        in.y = y.data()[i];
        in.m1 = mCore.data()[i].real();
        in.k1 = mCore.data()[i].imag();
        in.m2 = mCoating.data()[i].real();
        in.k2 = mCoating.data()[i].imag();
        // Indices 1 .. count of the piece's angles.
        in.angles = table.pieceAngles(piece, AngleUnit::Degrees, true);
        in.first = 1;
        in.last = in.lastIndex = static_cast<std::int32_t>(in.angles.size());
        if (!layered::CoatedSeriesFits(in)) {
            sp[i] = 1;
            return true;
        }
        const layered::CoatedSphereResult r = layered::SumCoatedSphere(in, TermHook::Of(control));
        if (r.status == layered::CoatedStatus::Stopped)
            return false;
        if (r.status != layered::CoatedStatus::Complete) {
            sp[i] = r.status == layered::CoatedStatus::TooManyTerms ? 1 : 2;
            return true;
        }
        for (std::int64_t c = piece.lo; c < piece.hi; ++c) {
            table.row1(i)[c] = r.s1[static_cast<std::size_t>(c - piece.lo + 1)];
            table.row2(i)[c] = r.s2[static_cast<std::size_t>(c - piece.lo + 1)];
        }
        if (piece.part == 0)
            writeEfficiencies(qp + 5 * i, r.qext, r.qsca, r.qabs, r.qback, r.g);
        return true;
    });
    for (std::int64_t i = 0; i < n; ++i)
        if (sp[i] != 0)
            std::fill(qp + 5 * i, qp + 5 * i + 5, kNaN);
    const AmplitudeTable::Rows rows = table.take();
    return py::make_tuple(rows.s1, rows.s2, q, status);
}

// The inhomogeneous sphere of the layers m_1 (centre) .. m_N (surface), radius and vacuum
// wavelength in micrometres, the medium of index 1. Returns S1, S2 at the angles, the size
// parameter, a_n and b_n (n = 1 .. nmax) and the status (0 computed, 1 bad layer count, 2 bad
// index, 3 too many terms).
py::tuple inhomogeneous(const Reals& layers, double radius, double wavelength, bool oldCode, const Reals& degrees,
                        int threads)
{
    AmplitudeTable table(1, degrees, threads);
    layered::InhomogeneousInput base;
    base.radius = radius;
    base.wavelength = wavelength;
    base.layers = vectorOf(layers);
    base.code = oldCode ? layered::InhomCode::Old : layered::InhomCode::New;
    std::vector<Complex> an, bn;
    double x = 0;
    std::atomic<int> status{0};
    table.run([&](const AmplitudeTable::Piece& piece, parallel::JobControl& control) {
        layered::InhomogeneousInput in = base;
        in.angles = table.pieceAngles(piece, AngleUnit::Radians, true);
        in.first = 1;
        in.last = in.lastIndex = static_cast<std::int32_t>(in.angles.size());
        const layered::InhomogeneousResult r = layered::SumInhomogeneousSphere(in, TermHook::Of(control));
        if (r.status == layered::InhomStatus::Stopped)
            return false;
        if (r.status != layered::InhomStatus::Complete) {
            status = r.status == layered::InhomStatus::BadLayers ? 1 : r.status == layered::InhomStatus::BadIndex ? 2 : 3;
            return true;
        }
        for (std::int64_t c = piece.lo; c < piece.hi; ++c) {
            table.row1(0)[c] = r.s1[static_cast<std::size_t>(c - piece.lo + 1)];
            table.row2(0)[c] = r.s2[static_cast<std::size_t>(c - piece.lo + 1)];
        }
        if (piece.part == 0) {
            an.assign(r.an.begin() + 1, r.an.end());
            bn.assign(r.bn.begin() + 1, r.bn.end());
            x = r.x;
        }
        return true;
    });
    const AmplitudeTable::Rows rows = table.take();
    return py::make_tuple(rows.s1, rows.s2, x, py::array_t<Complex>(static_cast<py::ssize_t>(an.size()), an.data()),
                          py::array_t<Complex>(static_cast<py::ssize_t>(bn.size()), bn.data()), status.load());
}

} // namespace

void addLayeredCalls(py::module_& m)
{
    m.def("coated", &coated, py::arg("m_core"), py::arg("m_coating"), py::arg("x_core"), py::arg("x"),
          py::arg("degrees"), py::arg("threads"));
    m.def("inhomogeneous", &inhomogeneous, py::arg("layers"), py::arg("radius"), py::arg("wavelength"),
          py::arg("old_code"), py::arg("degrees"), py::arg("threads"));
}

} // namespace pyarcolux
