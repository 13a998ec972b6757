/*
 * Computes the scattering amplitudes and efficiencies of a coated sphere from its partial-wave
 * series. SumCoatedSphere first settles the layout of the result and the refusals, then obtains
 * a_n and b_n for every order: an absorbing sphere through AbsorbingCoefficients, a real one
 * through Coefficients, which takes the whole series or chosen Debye terms. Both ways meet in the
 * angular sums and the efficiencies. The hooks can end the work early, in which case no
 * efficiencies are formed.
 */
#include "scattering/layered/coated_sphere.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numeric/constants.h"
#include "numeric/vector_state.h"
#include "scattering/layered/angular_sums.h"
#include "scattering/layered/coated_absorbing.h"
#include "scattering/layered/coated_coefficients.h"
#include "scattering/layered/coated_terms.h"
#include "scattering/layered/order_efficiencies.h"
#include "scattering/mie/series_length.h"

namespace layered {

namespace {

// a_n and b_n of every order (index 0 unused): of the whole series, or twice the chosen Debye
// terms halved, of several paths the sum weighted by their counts. E is the extinction sum of
// the (last) term. False when the path hook stopped.
bool Coefficients(const CoatedSphereInput& in, const CoatedArguments& a, std::int32_t terms, Recursion recursion,
                  TermHook pathHook, std::vector<Complex>& an, std::vector<Complex>& bn, double& E,
                  std::int32_t& pathsDone)
{
    // The windows begin at order 1 and only move up, so the loops below advance them from the
    // second pass on, keeping w.order() equal to n.
    CoatedWindows w(a, recursion, terms);
    E = 0;
    if (in.series == CoatedSeries::Whole) {
        for (std::int32_t n = 1; n <= terms; ++n) {
            if (n > 1)
                w.advance();
            PlainCoefficients(a, w, an[n], bn[n]);
            E = (an[n].real() + bn[n].real()) * (2.0 * n + 1) + E;
        }
        return true;
    }
    // Kept for all orders, because several paths draw on them and the windows cannot go back.
    std::vector<OrderCoefficients> c(static_cast<std::size_t>(terms) + 1);
    for (std::int32_t n = 1; n <= terms; ++n) {
        if (n > 1)
            w.advance();
        c[n] = DebyeCoefficients(a, w);
    }
    // Adds onto an and bn, so they must come in zeroed. The count weights the coefficients but not
    // E: a real t1 = 0.4 with count 3 adds 0.6 to an[n] but 0.2 (2n + 1) to E.
    auto add = [&](std::int32_t n, Complex t1, Complex t2, double count) {
        const Complex a1 = 0.5 * t1, b1 = 0.5 * t2;
        an[n] += count * a1;
        bn[n] += count * b1;
        E = (a1.real() + b1.real()) * (2.0 * n + 1) + E;
    };
    if (in.series == CoatedSeries::Label || in.series == CoatedSeries::PQ) {
        for (std::int32_t n = 1; n <= terms; ++n) {
            const auto t1 = in.series == CoatedSeries::Label ? LabelTerm(in.label, c[n].a) : PQTerm(in.p, in.q, c[n].a);
            const auto t2 = in.series == CoatedSeries::Label ? LabelTerm(in.label, c[n].b) : PQTerm(in.p, in.q, c[n].b);
            // A choice that names no term contributes nothing.
            if (t1 && t2)
                add(n, *t1, *t2, 1);
        }
        return true;
    }
    // A convergence run takes the first path alone; without paths the coefficients stay 0.
    const std::size_t count = in.convergence ? std::min<std::size_t>(1, in.paths.size()) : in.paths.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Asked before the path is worked, so on a stop pathsDone counts the finished paths and an
        // and bn hold their sum.
        if (!pathHook(static_cast<std::int32_t>(i)))
            return false;
        const CoatedPath& p = in.paths[i];
        E = 0;
        for (std::int32_t n = 1; n <= terms; ++n)
            add(n, PathTerm(p.n, p.a, p.b, c[n].a), PathTerm(p.n, p.a, p.b, c[n].b), p.count);
        ++pathsDone;
    }
    return true;
}

} // namespace

// An absorbing sphere gets an answer too, from its real indices, but SumCoatedSphere then merely
// reports it: the recursion acts in Coefficients alone.
Recursion ChosenRecursion(const CoatedSphereInput& in)
{
    if (in.recursion != Recursion::Automatic)
        return in.recursion;
    const CoatedArguments a = MakeCoatedArguments(in.x, in.y, in.m1, in.m2);
    return AutomaticRecursion(a, CoatedTermCount(std::max(a.y, 0.0), in.convergence));
}

bool CoatedSeriesFits(double x, double y, double m1, double m2, bool convergence)
{
    // The arguments are bounded as well as the count, because the downward tables start above m1 x
    // and m2 x however few orders are summed.
    const CoatedArguments a = MakeCoatedArguments(x, y, m1, m2);
    return CoatedTermCount(std::max(a.y, 0.0), convergence) <= kTermCountLimit &&
           std::max({a.m1x, a.m2x, a.m2y}) <= kTermCountLimit;
}

std::int32_t CoatedTermCount(const CoatedSphereInput& in)
{
    // A negative y counts as 0, for which the real sphere's formula still gives one order.
    const double y = std::max(in.y, 0.0);
    return Absorbing(in) ? AbsorbingTermCount(y, in.convergence) : CoatedTermCount(y, in.convergence);
}

// An absorbing sphere is measured by the moduli of its indices: 3 + 4i counts as 5, so strong
// absorption alone can exceed the limit.
bool CoatedSeriesFits(const CoatedSphereInput& in)
{
    if (!Absorbing(in))
        return CoatedSeriesFits(in.x, in.y, in.m1, in.m2, in.convergence);
    // The logarithmic derivatives run down from above the largest |m z|.
    const CoatedArguments a = MakeCoatedArguments(in.x, in.y, std::hypot(in.m1, in.k1), std::hypot(in.m2, in.k2));
    return CoatedTermCount(in) <= kTermCountLimit && std::max({a.m1x, a.m2x, a.m2y}) <= kTermCountLimit;
}

CoatedSphereInput CoatedInMedium(const CoatedLayers& l, double lambda)
{
    CoatedSphereInput in;
    // The wave number in the medium, for a vacuum wavelength in the units of the radii. The medium
    // cancels in m1 x = 2 pi coreRadius coreN / lambda. A lambda of 0 makes x and y non-finite,
    // which SumCoatedSphere refuses.
    const double k = kTwoPi * l.medium / lambda;
    in.x = k * l.coreRadius;
    in.y = k * l.overallRadius;
    in.m1 = l.coreN / l.medium;
    in.k1 = l.coreK / l.medium;
    in.m2 = l.coatingN / l.medium;
    in.k2 = l.coatingK / l.medium;
    return in;
}

CoatedSphereResult SumCoatedSphere(const CoatedSphereInput& in, TermHook orderHook, TermHook pathHook)
{
    ClearUpperVectorState();
    CoatedSphereResult r;
    const std::int32_t top = std::max(in.lastIndex, 0);
    const std::int32_t lo = std::max(in.first, std::int32_t{0}), hi = std::min(in.last, top);
    // Slot 0 of s1 and s2 stands for this index. With first = 10, last = 20 and lastIndex = 180,
    // windowOnly gives 11 slots with index 10 in slot 0; otherwise there are 181 and index 10 sits
    // in slot 10.
    const std::int32_t origin = in.windowOnly ? lo : 0;
    r.s1.assign(static_cast<std::size_t>(std::max(in.windowOnly ? hi - lo + 1 : top + 1, 0)), Complex(0, 0));
    r.s2 = r.s1;
    // Written as negated comparisons so that NaN is refused along with values out of range.
    if (!(in.m1 > 0) || !(in.m2 > 0) || !std::isfinite(in.m1) || !std::isfinite(in.m2) || !std::isfinite(in.x) ||
        !std::isfinite(in.y) || !(in.k1 >= 0) || !(in.k2 >= 0) || !std::isfinite(in.k1) || !std::isfinite(in.k2)) {
        r.status = CoatedStatus::Refused;
        return r;
    }
    const bool absorbing = Absorbing(in);
    if (absorbing && in.series != CoatedSeries::Whole) {
        r.status = CoatedStatus::RealOnly;
        return r;
    }
    const CoatedArguments a = MakeCoatedArguments(in.x, in.y, in.m1, in.m2);
    const std::int32_t terms = CoatedTermCount(in);
    r.termCount = terms;
    r.recursion = ChosenRecursion(in);
    // This must precede the arrays sized by terms. The term count and recursion are already filled
    // in on this return.
    if (!CoatedSeriesFits(in)) {
        r.status = CoatedStatus::TooManyTerms;
        return r;
    }
    if (in.convergence) {
        r.trackPerp.assign(static_cast<std::size_t>(terms) + 1, 0.0);
        r.trackPara = r.trackPerp;
    }
    // A particle of no size scatters nothing.
    if (!(a.y > kNoSize) || !(a.m2y > kNoSize))
        return r;

    std::vector<Complex> an(static_cast<std::size_t>(terms) + 1), bn(an.size());
    double E = 0;
    if (absorbing) {
        AbsorbingCoefficients({a.x, a.y, {in.m1, in.k1}, {in.m2, in.k2}}, terms, an, bn);
        E = ExtinctionSum(an, bn, terms);
    } else if (!Coefficients(in, a, terms, r.recursion, pathHook, an, bn, E, r.pathsDone)) {
        r.status = CoatedStatus::Stopped;
        return r;
    }

    // The angular functions and the sums S+ and S- at each index of the window.
    std::vector<double> mu;
    for (std::int32_t j = lo; j <= hi; ++j) {
        // The list is counted from in.first, not from the clipped lo: with first = -2, index 0
        // reads angles[2]. Without a list or fixed angle, index 1 is 0 degrees, and a step of 0.5
        // puts index 181 at 90.
        const double theta = !in.angles.empty() ? in.angles[static_cast<std::size_t>(j - in.first)]
                             : in.fixedAngle  ? in.angle
                                              : (j - 1) * in.angleStep;
        mu.push_back(std::cos(theta * kPi / 180));
    }
    AngularSums sums(lo, hi, std::move(mu));
    // Tracking records the squared moduli at the single index in.first after each order, so it
    // needs the loop below; otherwise addOrders takes all orders in one call.
    const bool track = in.convergence && sums.contains(in.first);
    if (!track && !sums.addOrders(an, bn, terms, orderHook))
        r.status = CoatedStatus::Stopped;
    for (std::int32_t n = 1; track && n <= terms; ++n) {
        sums.add(n, an[n], bn[n]);
        r.trackPerp[n] = std::norm(sums.s1(in.first));
        r.trackPara[n] = std::norm(sums.s2(in.first));
        // Called after the order is added and recorded, so a stop keeps that order in the track.
        if (!orderHook(n)) {
            r.status = CoatedStatus::Stopped;
            break;
        }
    }
    // Also runs after a stop in the angular sums, which leaves the partial amplitudes in the
    // result.
    for (std::int32_t j = lo; j <= hi; ++j) {
        const auto k = static_cast<std::size_t>(j - origin);
        r.s1[k] = sums.s1(j);
        r.s2[k] = sums.s2(j);
        // One NaN or infinite part makes the whole sum non-finite, so a single test covers all
        // four.
        r.finite = r.finite && std::isfinite(r.s1[k].real() + r.s1[k].imag() + r.s2[k].real() + r.s2[k].imag());
    }
    if (r.status == CoatedStatus::Stopped)
        return r;

    const OrderEfficiencies q = EfficienciesOfOrders(an, bn, terms, a.y, E);
    r.qext = q.qext;
    r.qback = q.qback;
    r.g = q.g;
    if (absorbing) {
        r.qsca = q.qsca;
        r.qabs = r.qext - r.qsca;
    } else {
        // Real indices absorb nothing, so scattering equals extinction and qabs keeps its initial
        // value.
        r.qsca = r.qext;
    }
    r.finite = r.finite && std::isfinite(r.qext) && std::isfinite(r.qsca) && std::isfinite(r.qback) &&
               std::isfinite(r.g);
    return r;
}

} // namespace layered
