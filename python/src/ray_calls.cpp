// Ray optics of homogeneous spheres: geometrical optics with interference (Descartes, Young,
// Young mod, Young + Airy) over the ray orders p, and Airy's theory of the rainbow of an order.
#include <cmath>
#include <limits>

#include "amplitude_table.h"
#include "calls.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "scattering/rays/airy_theory.h"
#include "scattering/rays/geometrical_optics.h"

namespace pyarcolux {

namespace {

// The sums of the orders given at every angle. `method`: 6 Descartes, 7 Young, 8 Young mod,
// 14 Young + Airy (rays::RaySum). The Airy term takes the sphere's radius and the wavelength as
// the window gives them, the radius of x at that wavelength in a vacuum (the amplitudes depend
// on x alone).
py::tuple raySums(const Complexes& m, const Reals& x, double wavelength, const Reals& degrees,
                  const std::vector<int>& orders, int method, int threads)
{
    const std::int64_t n = countOf(x);
    AmplitudeTable table(n, degrees, threads);
    table.run([&](const AmplitudeTable::Piece& piece, parallel::JobControl& control) {
        const std::int64_t i = piece.sphere;
        rays::RaySumSettings s;
        s.x = x.data()[i];
        s.m = m.data()[i];
        s.method = static_cast<rays::RaySum>(method);
        s.radius = radiusForSizeParameter(s.x, wavelength, 1);
        s.wavelength = wavelength;
        for (const int p : orders) {
            if (control.stopRequested())
                return false;
            const rays::RaySumOrder o = rays::prepareRaySumOrder(s, p);
            for (std::int64_t c = piece.lo; c < piece.hi; ++c)
                rays::addRaySumAt(s, o, table.angles.angle(c, AngleUnit::Radians),
                                  table.row1(i)[c], table.row2(i)[c]);
        }
        return true;
    });
    return table.result();
}

// Airy's theory of the rainbow of order p (real index m, size parameter x; radius and wavelength
// as for the ray sums): S1 and S2 at the angles, NaN for the spheres whose order has no rainbow
// (m outside 1 .. p).
py::tuple airyRainbow(const Reals& m, const Reals& x, double wavelength, const Reals& degrees, int p, int threads)
{
    const std::int64_t n = countOf(m);
    AmplitudeTable table(n, degrees, threads);
    table.run([&](const AmplitudeTable::Piece& piece, parallel::JobControl&) {
        const std::int64_t i = piece.sphere;
        const double xi = x.data()[i];
        if (!(xi > 0))
            return true; // no sphere: no rainbow
        const auto bow = rays::airyRainbow(m.data()[i], p, radiusForSizeParameter(xi, wavelength, 1), wavelength);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (std::int64_t c = piece.lo; c < piece.hi; ++c) {
            if (!bow) {
                table.row1(i)[c] = table.row2(i)[c] = Complex(nan, nan);
                continue;
            }
            rays::addAiryAt(*bow, xi, table.angles.angle(c, AngleUnit::Radians),
                            table.row1(i)[c], table.row2(i)[c]);
        }
        return true;
    });
    return table.result();
}

} // namespace

void addRayCalls(py::module_& m)
{
    m.def("ray_sums", &raySums, py::arg("m"), py::arg("x"), py::arg("wavelength"), py::arg("degrees"),
          py::arg("orders"), py::arg("method"), py::arg("threads"));
    m.def("airy_rainbow", &airyRainbow, py::arg("m"), py::arg("x"), py::arg("wavelength"), py::arg("degrees"),
          py::arg("p"), py::arg("threads"));
}

} // namespace pyarcolux
