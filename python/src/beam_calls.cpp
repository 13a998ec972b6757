// Homogeneous spheres in a Gaussian beam (the generalized Lorenz-Mie series in the localized
// approximation), as the window's Mie routine for a beam forms them: the series limits from the
// sphere and the beam, the beam-shape coefficients, a_n and b_n, and the double sums at every
// angle, eight angles at a time.
#include <cmath>

#include "amplitude_table.h"
#include "calls.h"
#include "numeric/constants.h"
#include "scattering/beams/beam_shape.h"
#include "scattering/beams/beam_sums.h"
#include "scattering/beams/mie_coefficients.h"
#include "scattering/beams/series_limits.h"

namespace pyarcolux {

namespace {

struct BeamArguments {
    double wavelength = 0; // in the medium, micrometres
    double w0 = 0, x0 = 0, y0 = 0, z0 = 0;
    double tilt = 0;       // degrees
    bool lock = false;
    bool incident = true;  // the incident beam's own far field near 0 degrees
};

// S1 and S2 of each sphere at the angles, and each sphere's status (0 computed, 1 the
// beam-shape coefficients leave the range of numbers).
py::tuple gaussianBeam(const Complexes& m, const Reals& x, const Reals& degrees, const BeamArguments& b, int threads)
{
    const std::int64_t n = countOf(x);
    AmplitudeTable table(n, degrees, threads);
    auto status = zeros<std::int8_t>({static_cast<py::ssize_t>(n)});
    std::int8_t* sp = status.mutable_data();
    const double k = kTwoPi / b.wavelength;
    const double phi = b.tilt * kRadiansPerDegree;
    table.run([&](const AmplitudeTable::Piece& piece, parallel::JobControl& control) {
        const std::int64_t i = piece.sphere;
        const double xi = x.data()[i];
        if (!(xi > 0))
            return true;
        const beams::GaussianBeam beam{k, b.x0, b.y0, b.z0, b.w0};
        const std::int32_t lmax = beams::MieBeamLmax(xi);
        const beams::BeamFactors factors = beams::GaussianBeamFactors(beam, lmax);
        beams::BeamShapeInput shape;
        shape.beam = beam;
        shape.lmax = lmax;
        shape.mmax = beams::BeamMmax(factors.besselArg[static_cast<std::size_t>(lmax)], true);
        auto stop = [&control](const beams::BeamShapeOrder&) { return !control.stopRequested(); };
        const beams::BeamShapeCoefficients g = beams::BeamShapeCoeff1(shape, beams::BeamShapeHook::Of(stop));
        if (g.status == beams::BeamShapeStatus::Stopped)
            return false;
        if (g.status != beams::BeamShapeStatus::Complete || !beams::AllFinite(g)) {
            sp[i] = 1;
            return true;
        }
        const beams::MieCoefficients ab = beams::ChenAnBn(xi, m.data()[i], lmax, lmax);
        beams::BeamAngleRun run;
        run.lmax = lmax;
        run.mmax = shape.mmax;
        run.mmax1 = shape.mmax1;
        run.angles = table.pieceAngles(piece, AngleUnit::Radians, false);
        beams::BeamSumSettings settings;
        settings.phi = phi;
        settings.lock = b.lock;
        settings.skipIncludesOrderZero = true;
        run.sets.resize(1);
        run.sets[0].Build(g, ab.an, ab.bn, settings);
        if (b.incident)
            run.forward = beams::ForwardBeam{1 / (k * b.w0), b.x0, b.y0, b.z0, b.w0, phi, b.lock};
        auto order = [&control](const beams::BeamOrderSum&) { return !control.stopRequested(); };
        beams::BeamSumHooks hooks;
        hooks.order = beams::StepHook<beams::BeamOrderSum>::Of(order);
        beams::BeamBlockWork work;
        const auto count = static_cast<std::int32_t>(piece.hi - piece.lo);
        Complex* s1 = table.row1(i) + piece.lo;
        Complex* s2 = table.row2(i) + piece.lo;
        for (std::int32_t j = 0; j < count; j += beams::kBeamAngleBlock) {
            const std::int32_t size = std::min(beams::kBeamAngleBlock, count - j);
            if (beams::AddBeamAmplitudeBlock(run, j + 1, size, work, s1 + j, s2 + j, hooks) < size)
                return false;
        }
        return true;
    });
    const AmplitudeTable::Rows rows = table.take();
    return py::make_tuple(rows.s1, rows.s2, status);
}

} // namespace

void addBeamCalls(py::module_& m)
{
    py::class_<BeamArguments>(m, "BeamArguments")
        .def(py::init<>())
        .def_readwrite("wavelength", &BeamArguments::wavelength)
        .def_readwrite("w0", &BeamArguments::w0)
        .def_readwrite("x0", &BeamArguments::x0)
        .def_readwrite("y0", &BeamArguments::y0)
        .def_readwrite("z0", &BeamArguments::z0)
        .def_readwrite("tilt", &BeamArguments::tilt)
        .def_readwrite("lock", &BeamArguments::lock)
        .def_readwrite("incident", &BeamArguments::incident);
    m.def("gaussian_beam", &gaussianBeam, py::arg("m"), py::arg("x"), py::arg("degrees"), py::arg("beam"),
          py::arg("threads"));
}

} // namespace pyarcolux
