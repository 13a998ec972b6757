// The efficiencies of the light the Debye series' chosen orders scatter, on the graphs against size:
// every order of an absorbing sphere summed is the Mie series' Qext, Qsca, Qabs, Qback, g and
// albedo at each point (an identity, the Mie series' efficiencies reached by their own kernel);
// one order alone (the reflection p = 0, the primary bow's p = 2) against the angle road's
// amplitudes of that order for the same drop: Qext and Qback from S1 at 0 and 180 degrees and
// Qsca and g by Simpson's rule over a fine grid of angles; the quadrature's nodes integrating
// polynomials exactly; the same bits on 1 and 4 threads.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/engine.h"
#include "scan_request.h"
#include "scattering/mie/debye_efficiencies.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

TEST(DebyeEfficiencies, GaussLegendreIntegratesPolynomialsExactly)
{
    for (const int count : {1, 2, 5, 16, 101}) {
        std::vector<double> nodes, weights;
        mie::gaussLegendre(count, nodes, weights);
        ASSERT_EQ(nodes.size(), static_cast<std::size_t>(count));
        // Exact for mu^k, k <= 2 count - 1: 2 / (k + 1) for even k, 0 for odd k.
        for (int k = 0; k <= 2 * count - 1; ++k) {
            double sum = 0;
            for (std::size_t i = 0; i < nodes.size(); ++i)
                sum += weights[i] * std::pow(nodes[i], k);
            EXPECT_NEAR(sum, k % 2 == 0 ? 2.0 / (k + 1) : 0.0, 1e-13) << count << " nodes, mu^" << k;
        }
    }
}

// Every order of m = 1.33 + 0.05i up to 120 (the later ones carry nothing the doubles hold) is
// the whole Mie series: the graphs of Q, Qback, g and albedo against the size parameter.
TEST(DebyeEfficiencies, EveryOrderSummedIsTheMieSeries)
{
    const std::complex<double> m(1.33, 0.05);
    for (const Graph g : {Graph::QSize, Graph::QbackSize, Graph::AsymmetrySize, Graph::AlbedoSize, Graph::CRadius}) {
        const RunRequest mie = scanRequest(g, m, 10, 30, 1);
        const RunResult a = completedRun(mie);
        const RunResult b = completedRun(debyeOf(mie, 0, 120));
        ASSERT_EQ(a.scan.last, b.scan.last) << kinds::rowOf(g).text;
        ASSERT_GT(a.scan.last - a.scan.first, 10) << kinds::rowOf(g).text;
        ASSERT_EQ(a.curves.size(), b.curves.size());
        // The sums part at about 1e-7 of the forward amplitude (the grazing partial waves of the
        // orders past 120 still carry that much at x = 10), some 4e-5 of the backward one.
        const double tolerance = g == Graph::QbackSize ? 1e-4 : 2e-6;
        for (std::size_t c = 0; c < a.curves.size(); ++c)
            for (std::size_t i = 0; i < a.curves[c].y.size(); ++i)
                EXPECT_NEAR(b.curves[c].y[i], a.curves[c].y[i], tolerance * std::abs(a.curves[c].y[i]))
                    << kinds::rowOf(g).text << ' ' << a.curves[c].legend << " at " << a.curves[c].x[i];
        EXPECT_NEAR(b.efficiencies.qsca, a.efficiencies.qsca, 2e-6 * a.efficiencies.qsca);
        EXPECT_NEAR(b.efficiencies.g, a.efficiencies.g, 2e-6);
    }
}

// Simpson's rule over theta of f(theta) sin(theta) on the angle road's grid 0 .. 180 degrees.
double overTheSphere(const RunResult& r, double (*f)(std::complex<double>, std::complex<double>, double))
{
    const std::int32_t points = r.angles.lastPoint;  // indices 1 .. points, an odd count
    const double h = r.angles.step * std::numbers::pi / 180;
    double sum = 0;
    for (std::int32_t j = 1; j <= points; ++j) {
        const double t = (j - 1) * h;
        const double weight = j == 1 || j == points ? 1 : (j % 2 == 0 ? 4 : 2);
        sum += weight * f(r.angles.s1[j], r.angles.s2[j], std::cos(t)) * std::sin(t);
    }
    return sum * h / 3;
}

// One order alone: its efficiencies against the angle road's amplitudes of that order.
TEST(DebyeEfficiencies, OneOrderAgainstItsAmplitudesOverTheSphere)
{
    struct Case {
        int order;
        std::complex<double> m;
    };
    for (const Case c : {Case{0, {1.33, 0}}, Case{2, {1.33, 0}}, Case{1, {1.5, 0.01}}}) {
        RunRequest scan = debyeOf(scanRequest(Graph::QSize, c.m, 8, 9, 1), c.order, c.order);
        const RunResult q = completedRun(scan);
        RunRequest back = scan;
        back.graph = Graph::QbackSize;
        const RunResult qb = completedRun(back);
        RunRequest asym = scan;
        asym.graph = Graph::AsymmetrySize;
        const RunResult ga = completedRun(asym);
        for (std::int32_t i = q.scan.first; i <= q.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double x = q.scan.x[k];
            RunRequest one = debyeOf(scanRequest(Graph::IntensityAngle, c.m, 0, 0, 0), c.order, c.order);
            one.sphere.radius = x / (2 * std::numbers::pi);
            one.angles = {0, 180, 0.02};
            const RunResult a = completedRun(one);
            const double xs = a.series.sizeParameter;
            ASSERT_NEAR(xs, x, 1e-12 * x);
            const double qext = 4 / (xs * xs) * a.angles.s1[1].real();
            // Per unit solid angle: Qradar is 4 pi times it.
            const double qback = std::norm(a.angles.s1[a.angles.lastPoint]) / (std::numbers::pi * xs * xs);
            const double qsca = overTheSphere(a, [](std::complex<double> s1, std::complex<double> s2, double) {
                                    return std::norm(s1) + std::norm(s2);
                                }) / (xs * xs);
            const double g = overTheSphere(a, [](std::complex<double> s1, std::complex<double> s2, double mu) {
                                 return mu * (std::norm(s1) + std::norm(s2));
                             }) / (xs * xs) / qsca;
            EXPECT_NEAR(q.scan.perp[k], qext, 1e-9 * std::abs(qext) + 1e-12) << "p = " << c.order << " x = " << x;
            EXPECT_NEAR(q.scan.para[k], qsca, 1e-6 * qsca) << "p = " << c.order << " x = " << x;
            EXPECT_NEAR(q.scan.unpol[k], qext - qsca, 1e-6 * qsca) << "p = " << c.order << " x = " << x;
            EXPECT_NEAR(qb.scan.perp[k], qback, 1e-9 * qback + 1e-12) << "p = " << c.order << " x = " << x;
            EXPECT_NEAR(ga.scan.perp[k], g, 1e-6) << "p = " << c.order << " x = " << x;
        }
    }
}

TEST(DebyeEfficiencies, TheSameBitsOnAnyThreadCount)
{
    RunRequest one = debyeOf(scanRequest(Graph::QSize, {1.5, 0.001}, 1, 30, 0.5), 0, 3);
    one.threads = 1;
    RunRequest four = one;
    four.threads = 4;
    const RunResult a = completedRun(one);
    const RunResult b = completedRun(four);
    EXPECT_EQ(a.scan.perp, b.scan.perp);
    EXPECT_EQ(a.scan.para, b.scan.para);
    EXPECT_EQ(a.efficiencies, b.efficiencies);
}

} // namespace
