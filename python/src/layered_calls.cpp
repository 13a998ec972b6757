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
#include "scattering/layered/ray_paths.h"

namespace pyarcolux {

namespace {

// The coated kernel over one piece of a sphere's angles (indices 1 .. count of the piece's
// angles), its amplitudes written into the table's rows. False where the job was stopped; the
// result's status where the series does not fit (TooManyTerms) or refuses, with no row written.
bool coatedPiece(AmplitudeTable& table, const AmplitudeTable::Piece& piece, parallel::JobControl& control,
                 layered::CoatedSphereInput in, layered::CoatedSphereResult& r)
{
    in.angles = table.pieceAngles(piece, AngleUnit::Degrees, true);
    in.first = 1;
    in.last = in.lastIndex = static_cast<std::int32_t>(in.angles.size());
    if (!layered::CoatedSeriesFits(in)) {
        r.status = layered::CoatedStatus::TooManyTerms;
        return true;
    }
    r = layered::SumCoatedSphere(in, TermHook::Of(control));
    if (r.status == layered::CoatedStatus::Stopped)
        return false;
    if (r.status != layered::CoatedStatus::Complete || !r.finite)
        return true;
    for (std::int64_t c = piece.lo; c < piece.hi; ++c) {
        table.row1(piece.sphere)[c] = r.s1[static_cast<std::size_t>(c - piece.lo + 1)];
        table.row2(piece.sphere)[c] = r.s2[static_cast<std::size_t>(c - piece.lo + 1)];
    }
    return true;
}

// The coated sphere: core size parameter x, particle size parameter y, the indices of core and
// coating relative to the medium; with `paths` (rows N, A, B, count; real indices) the Debye terms
// of those ray paths, each times its count, summed in their order, instead of the whole series.
// Returns S1, S2 (rows of the angles), the efficiencies (Qext, Qsca, Qabs, Qback, g a row) and each
// sphere's status (0 computed, 1 too many terms, 2 refused, 3 a path with no finite term).
py::tuple coated(const Complexes& mCore, const Complexes& mCoating, const Reals& xCore, const Reals& y,
                 const Reals& degrees, int threads, const Reals& paths)
{
    std::vector<layered::CoatedPath> chosen;
    for (py::ssize_t k = 0; k + 3 < paths.size(); k += 4) {
        const double* row = paths.data() + k;
        chosen.push_back({row[0], row[1], row[2], row[3]});
    }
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
        if (!chosen.empty()) {
            in.series = layered::CoatedSeries::Paths;
            in.paths = chosen;
        }
        layered::CoatedSphereResult r;
        if (!coatedPiece(table, piece, control, in, r))
            return false;
        if (r.status != layered::CoatedStatus::Complete || !r.finite) {
            sp[i] = r.status == layered::CoatedStatus::TooManyTerms ? 1 : r.finite ? 2 : 3;
            return true;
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

// The paths of a range of the program's path list, from the first path of order `first` to the
// last of order `last` (0 to 12), as rows N, A, B, count.
py::list coatedPathRange(int first, int last, bool counted)
{
    py::list out;
    for (const layered::CoatedPath& p : layered::PathRange(std::to_string(first), std::to_string(last), counted))
        out.append(py::make_tuple(p.n, p.a, p.b, p.count));
    return out;
}

} // namespace

void addLayeredCalls(py::module_& m)
{
    m.def("coated_path_range", &coatedPathRange, py::arg("first"), py::arg("last"), py::arg("counted"));
    m.def("coated", &coated, py::arg("m_core"), py::arg("m_coating"), py::arg("x_core"), py::arg("x"),
          py::arg("degrees"), py::arg("threads"), py::arg("paths") = Reals(0));
    m.def("inhomogeneous", &inhomogeneous, py::arg("layers"), py::arg("radius"), py::arg("wavelength"),
          py::arg("old_code"), py::arg("degrees"), py::arg("threads"));
}

} // namespace pyarcolux
