// The scattering matrix against wavelength: each point's four elements against the amplitudes of
// the angle graph's run of the point's drop alone at the fixed angle (its wavelength and indices),
// formed here from S11 = (|S1|^2 + |S2|^2) / 2, S12 = (|S2|^2 - |S1|^2) / 2, S33 = Re(S1 conj S2),
// S34 = Im(S2 conj S1); the identity S12^2 + S33^2 + S34^2 = S11^2 of a sphere's matrix; the
// same bits on 1 and 8 threads; Stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "matrix_elements.h"
#include "scan_request.h"
#include "stop_after.h"

namespace {

using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;

// The matrix against wavelength 400 .. 700 nm in steps of `step` by `method`, drops of `radius` um
// whose index rises with the wavelength's place (a dispersion of the request's own), at `angle`.
RunRequest matrixScan(Method method, double radius, std::complex<double> m, double angle, double step = 20)
{
    RunRequest r = scanRequest(Graph::ScatteringMatrixWavelength, m, 400, 700, step);
    r.method = method;
    r.scan.angle = angle;
    r.sphere.radius = radius;
    r.light.wavelengths = engine::wavelengthsOfScan(r.graph, r.scan);
    r.sphere.index.clear();
    for (std::size_t k = 0; k < r.light.wavelengths.size(); ++k)
        r.sphere.index.push_back({m.real() + 0.002 * static_cast<double>(k), m.imag()});
    r.sphere.medium.assign(r.light.wavelengths.size(), 1.0);
    return r;
}

// S1 and S2 of the angle graph's run of point k's drop alone at the scan's fixed angle: in a plane
// wave on the grid from 0 degrees, in a beam on the grid that begins at that angle.
std::array<std::complex<double>, 2> dropAlone(const RunRequest& scan, std::size_t k)
{
    RunRequest one = scan;
    one.graph = Graph::IntensityAngle;
    one.scan = {};
    one.light.wavelengths = {scan.light.wavelengths[k]};
    one.sphere.index = {scan.sphere.index[k]};
    one.sphere.medium = {scan.sphere.medium[k]};
    one.angles = {scan.scan.angle, scan.scan.angle + 0.5, 0.5};
    const RunResult r = engine::run(one);
    EXPECT_TRUE(r.complete()) << r.reason;
    const auto j = one.light.shaped() ? static_cast<std::size_t>(r.angles.firstComputed)
                                      : static_cast<std::size_t>(std::lround(scan.scan.angle / 0.5)) + 1;
    if (j >= r.angles.s1.size() || j >= r.angles.s2.size()) {
        ADD_FAILURE() << "no amplitude at the fixed angle";
        return {};
    }
    return {r.angles.s1[j], r.angles.s2[j]};
}

TEST(ScanMatrix, EachPointIsTheMatrixOfItsDropsAngleGraphAtTheFixedAngle)
{
    struct Case {
        const char* what;
        RunRequest request;
    };
    const RunRequest debye = debyeOf(matrixScan(Method::Mie, 5, {1.333, 0}, 140), 2, 2);
    RunRequest young = matrixScan(Method::Young, 50, {1.333, 0}, 139);
    setRayOrders(young, {0, 1, 2});
    RunRequest beam = matrixScan(Method::Mie, 2, {1.5, 0.001}, 30, 50);
    beam.light.illumination = kinds::Illumination::Gaussian;
    beam.light.beam.y0 = -2;
    beam.light.beam.w0 = 6;
    beam.light.beam.tilt = 90;
    const Case cases[] = {
        {"Mie, absorbing", matrixScan(Method::Mie, 2, {1.5, 0.01}, 60)},
        {"Debye's primary bow", debye},
        {"Young's orders 0 to 2", young},
        {"Rayleigh", matrixScan(Method::Rayleigh, 0.02, {1.5, 0}, 100)},
        {"Mie in a Gaussian beam", beam},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult r = engine::run(c.request);
        ASSERT_TRUE(r.complete()) << r.reason;
        const std::size_t points = c.request.light.wavelengths.size();
        ASSERT_EQ(r.scan.last - r.scan.first + 1, static_cast<std::int32_t>(points));
        ASSERT_EQ(r.curves.size(), 4u);
        const char* names[] = {"S11", "S12/S11", "S33/S11", "S34/S11"};
        for (std::size_t e = 0; e < 4; ++e) {
            EXPECT_EQ(r.curves[e].legend, names[e]);
            ASSERT_EQ(r.curves[e].y.size(), points);
        }
        EXPECT_EQ(r.x.title, "Wavelength");
        for (std::size_t k = 0; k < points; ++k) {
            const auto [s1, s2] = dropAlone(c.request, k);
            EXPECT_NEAR(r.curves[0].x[k], c.request.light.wavelengths[k] * 1000, 1e-9) << k;
            expectMatrixOfAmplitudes(r.curves, k, s1, s2, 1e-9, "point " + std::to_string(k));
        }
    }
}

// Descartes' ray sums, and the Debye series' central beam in a Gaussian beam, hold each point's
// intensities without the phase between S1 and S2, from which S33 and S34 cannot be formed: the
// matrix against wavelength is refused in the words written out here, as against angle, and the
// intensity against wavelength of the same request is computed. Methods that form amplitudes
// (Young's ray sums, the Debye series in a Gaussian beam without its central beam) draw it.
TEST(ScanMatrix, ARunOfIntensitiesWithoutPhasesIsRefused)
{
    const std::string descartes =
        "Descartes forms intensities without phases, and the scattering matrix's S33 and S34 need the phase between "
        "S1 and S2: choose a method that forms amplitudes (Mie, Debye, Young, Young mod ...) for this graph";
    const std::string central =
        "The central beam adds its rays to the Gaussian beam's sums as intensities, without phases, and the "
        "scattering matrix's S33 and S34 need the phase between S1 and S2: untick \"Central beam\" (Advanced, "
        "Illumination) for this graph";
    const auto inABeam = [](RunRequest r, bool centralBeam) {
        r.light.illumination = kinds::Illumination::Gaussian;
        r.light.beam.y0 = -2;
        r.light.beam.w0 = 6;
        r.light.beam.tilt = 90;
        r.light.beam.central = centralBeam;
        r.rays.conjugate = centralBeam;
        return r;
    };
    struct Case {
        const char* what;
        RunRequest request;
        std::string words, setting; // no words: drawn
    };
    RunRequest descartesScan = matrixScan(Method::Descartes, 50, {1.333, 0}, 139, 50);
    setRayOrders(descartesScan, {0, 1, 2});
    RunRequest youngScan = matrixScan(Method::Young, 50, {1.333, 0}, 139, 50);
    setRayOrders(youngScan, {0, 1, 2});
    const RunRequest debyeScan = debyeOf(matrixScan(Method::Mie, 3, {1.333, 0}, 140, 50), 0, 2);
    const Case cases[] = {
        {"Descartes", descartesScan, descartes, "method"},
        {"the Debye series' central beam", inABeam(debyeScan, true), central, "centralBeam"},
        {"Young", youngScan, "", ""},
        {"the Debye series in a Gaussian beam", inABeam(debyeScan, false), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(engine::covers(c.request));
        const RunResult r = engine::run(c.request);
        if (c.words.empty()) {
            EXPECT_TRUE(r.complete()) << r.reason;
            EXPECT_EQ(r.curves.size(), 4u);
            continue;
        }
        EXPECT_EQ(r.outcome, engine::Outcome::Refused);
        EXPECT_EQ(r.reason, c.words);
        EXPECT_EQ(r.title, "Error");
        EXPECT_EQ(r.setting, c.setting);
        EXPECT_TRUE(r.curves.empty());
        RunRequest intensity = c.request;
        intensity.graph = Graph::IntensityWavelength;
        const RunResult drawn = engine::run(intensity);
        EXPECT_TRUE(drawn.complete()) << drawn.reason;
    }
}

TEST(ScanMatrix, TheSameBitsOnAnyThreadCountAndStopKeepsTheCompletePoints)
{
    RunRequest r = matrixScan(Method::Mie, 8, {1.333, 0}, 138, 2);
    r.threads = 1;
    const RunResult one = engine::run(r);
    r.threads = 8;
    const RunResult eight = engine::run(r);
    ASSERT_TRUE(one.complete() && eight.complete());
    ASSERT_EQ(one.curves.size(), 4u);
    EXPECT_EQ(one.curves, eight.curves);
    EXPECT_EQ(one.scan.s1, eight.scan.s1);
    expectStopKeepsTheCompletePoints(r);
    r.threads = 1;
    StopAfter stop(3);
    const RunResult stopped = engine::run(r, stop);
    ASSERT_EQ(stopped.curves.size(), 4u);
    for (std::size_t e = 0; e < 4; ++e) {
        const std::vector<double>& y = stopped.curves[e].y;
        ASSERT_EQ(static_cast<std::int32_t>(y.size()), stopped.scan.complete - stopped.scan.first + 1);
        EXPECT_TRUE(std::equal(y.begin(), y.end(), one.curves[e].y.begin())) << one.curves[e].legend;
    }
}

} // namespace
