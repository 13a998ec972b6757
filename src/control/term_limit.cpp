#include "control/term_limit.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "colour/ui/wavelengths.h"
#include "control/form_access.h"
#include "control/maps_driver.h"
#include "control/road_of.h"
#include "control/white_light_road.h"
#include "control/xscan_road.h"
#include "distributions/ui/distributions.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "refractive/ui/refrel.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/series_routines.h"
#include "mainwindow/layout.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "platform/text_conversion.h"
#include "scattering/mie/series_length.h"
#include "settings/debye_comparison_choice.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::Method;

namespace control {

IndexSource quietIndices(Form1& f)
{
    auto sources = std::make_shared<const refractive::IndexSources>(indexSourcesOf(f));
    return [sources](IndexLookup, double wavelength) -> std::optional<PointIndices> {
        const refractive::IndexOutcome out = refractive::evaluate_indices(*sources, wavelength);
        if (!out.values)
            return std::nullopt;
        const auto& v = *out.values;
        return PointIndices{v.m.re, v.m.im, v.n, v.k, v.medium};
    };
}

namespace {

const char* const kTooLong = "Reduce radius or increase wavelength";

// A limit as a refusal quotes it: four significant digits, rounded down so that the value
// quoted is itself accepted.
std::string limitText(double v)
{
    if (!(v > 0) || !std::isfinite(v))
        return plainText(v);
    const double scale = std::pow(10.0, std::floor(std::log10(v)) - 3);
    return plainText(std::floor(v / scale) * scale);
}

// The series a drop of size parameter x and relative index m meets on the way its method sums
// it: the Debye series (of a plane wave, the Mie series in its place for the reflection alone of
// a strongly absorbing sphere), then the Mie series of the comparison with it; or the Mie series.
// The Gaussian beam's Mie series tests |m x| alone. The refusal says how large a drop the
// series it failed takes (`largest`: that size parameter).
std::optional<Refusal> dropRefusal(Form1& f, double x, double mRe, double mIm, double& largest)
{
    const bool beam = f.values().illumination == kinds::Illumination::Gaussian;
    // Formed only for a refusal: most drops fit.
    const auto absM = [&] { return std::hypot(mRe, mIm); };
    const auto refused = [&](double xMax) {
        largest = xMax;
        return Refusal{QString(kTooLong) + "\rThe series sum drops up to a size parameter 2\u03C0 r n / \u03BB of " +
                           qs(limitText(xMax)) + " at this refractive index (r the radius, n the medium's index, " +
                           "\u03BB the wavelength in vacuo); this run's largest drop has " + qs(limitText(x)) + ".",
                       "Input error"};
    };
    if (st(f).CalcMethod == Method::Debye && (beam || !(f.values().rays == "0" && x * mIm > 700))) {
        if (!PlaneWaveSeriesFits(x, mRe, mIm, true))
            return refused(LargestSeriesSizeParameter(absM(), true));
        // (Only the Mie series' pass sums a series of its own.)
        if (settings::debyeComparisonOf(f.values()) != settings::DebyeComparison::Mie)
            return std::nullopt;
    }
    if (beam ? !MxWithinTermLimit(x, mRe, mIm) : !PlaneWaveSeriesFits(x, mRe, mIm, false))
        return refused(beam ? kTermCountLimit / absM() : LargestSeriesSizeParameter(absM(), false));
    return std::nullopt;
}

// The drop radius (um) of the size box, as the run reads it before its road.
double boxRadius(Form1& f, double wavelength, double medium)
{
    const double box = runRadius(f);
    return f.values().sizeUnit == settings::SizeUnit::Diameter  ? box / 2
           : f.values().sizeUnit == settings::SizeUnit::SizeParameter ? radiusForSizeParameter(box, wavelength, medium)
                                    : box;
}

// The run's start: the drop and indices at the wavelength of the box, as the run reads them
// before its road, and the indices it leaves in the index boxes.
struct RunStart {
    XScanPoint point;
    PointIndices boxes;
};
std::optional<RunStart> runStart(Form1& f, const IndexSource& indices)
{
    const auto& s = st(f);
    const double wavelength = runLambda(f);
    if (!(wavelength > 0))
        return std::nullopt;
    const auto at = indices(IndexLookup::AtWavelength, wavelength);
    if (!at || !(at->refractMedium != 0))
        return std::nullopt;
    RunStart r{pointOf(s), *at};
    XScanPoint& p = r.point;
    p.wavelength = wavelength;
    p.refractReal = at->refractReal;
    p.refractImag = at->refractImag;
    p.refractMedium = at->refractMedium;
    p.relIndexRe = at->relIndexRe;
    p.relIndexIm = at->relIndexIm;
    if (kinds::isCurveFamily(s.GraphType) || kinds::isImpulseResponse(s.GraphType))
        p.radius = boxRadius(f, wavelength, p.refractMedium);
    p.sizeParameter = sizeParameterFor(p.radius, wavelength, p.refractMedium);
    return r;
}

// The largest drop of the chosen size distribution about a radius.
double largestSample(Form1& f, double radius)
{
    auto& s = st(f);
    const double saved = s.Radius;
    s.Radius = radius;
    const SampleList list = DistributionSamples(f);
    s.Radius = saved;
    double largest = 0;
    for (const Sample& sample : list.samples)
        largest = std::max(largest, sample.radius);
    return largest;
}

using Visit = std::function<bool(const XScanPoint&)>;

// The drop at a wavelength of the angle graphs: its index there, or the start's at the box's.
bool visitAt(const RunStart& start, const IndexSource& indices, double wavelength, double radius, const Visit& visit)
{
    XScanPoint p = start.point;
    if (wavelength != p.wavelength) {
        const auto at = indices(IndexLookup::AtWavelength, wavelength);
        if (!at)
            return false;
        p.relIndexRe = at->relIndexRe;
        p.relIndexIm = at->relIndexIm;
        p.refractMedium = at->refractMedium;
        p.wavelength = wavelength;
    }
    p.radius = radius;
    p.sizeParameter = sizeParameterFor(radius, wavelength, p.refractMedium);
    return visit(p);
}

// The angle graphs and Lee diagrams: every wavelength, with the largest drop (the first and
// last step of a Lee diagram's radii, the largest sample of a size distribution) or, against
// the refractive index, the first and last step's index (the largest |m| is at one of them).
void forEachAngleRoadSphere(Form1& f, const RunStart& start, const IndexSource& indices, const Visit& visit)
{
    const auto& s = st(f);
    const std::vector<double> wavelengths =
        s.WavelengthCount == 1 ? std::vector<double>{start.point.wavelength} : runWavelengths(f);
    if (kinds::isLeeDiagram(s.GraphType)) {
        const LeeRange lee = leeRangeOf(f.run());
        const auto last = clampedInt32(lee.steps);
        if (kinds::xAxisOf(s.graphKind()) == kinds::XTitle::RefractiveIndex) {
            const double radius = runValue(f, &settings::WindowValues::angle);
            const double medium = start.boxes.refractMedium;
            for (const double wavelength : wavelengths)
                for (const std::int32_t k : {0, last}) {
                    XScanPoint p = start.point;
                    p.relIndexRe = leeStepIndex(lee, k) / medium;
                    p.relIndexIm = start.boxes.refractImag / medium;
                    p.sizeParameter = sizeParameterFor(radius, wavelength, medium);
                    if (!visit(p))
                        return;
                }
            return;
        }
        for (const double wavelength : wavelengths)
            for (const std::int32_t k : {0, last})
                if (!visitAt(start, indices, wavelength, leeStepRadius(lee, k), visit))
                    return;
        return;
    }
    const double radius = f.values().sizes == settings::Sizes::Disperse ? largestSample(f, start.point.radius) : start.point.radius;
    for (const double wavelength : wavelengths)
        if (!visitAt(start, indices, wavelength, radius, visit))
            return;
}

// The coated sphere at a wavelength: its layers as the dialog has them, or those of a
// particle of radius R (a size distribution's largest sample, the largest point of a scan over
// size) as the run sets them.
std::optional<Refusal> coatedRefusal(Form1& f, double wavelength, std::optional<double> R)
{
    auto& d = f.dialog<dlogCoatedSphere>();
    const layered::CoatedValues v = d.values();
    const CoatedRadii r = R ? LayerRadiiFor(v, *R)
                            : CoatedRadii{valueOf(qs(v.coreRadius)), valueOf(qs(v.overallRadius))};
    const refractive::LayerTables tables = coatedLayerTables(f);
    std::optional<refractive::ComplexIndex> m[2];
    for (int layer : {1, 2})
        if (const auto source = d.layerSource(v, layer))
            m[layer - 1] = refractive::layerIndex(*source, tables, wavelength);
    // The medium as the run finds it; one without an index is the run's to refuse.
    const refractive::IndexOutcome medium = refractive::evaluate_medium(indexSourcesOf(f), wavelength);
    if (!m[0] || !m[1] || medium.refused || !(medium.medium > 0))
        return std::nullopt;
    layered::CoatedSphereInput in = layered::CoatedInMedium(
        {r.core, r.mantle, m[0]->n, m[0]->k, m[1]->n, m[1]->k, medium.medium}, wavelength);
    in.convergence = kinds::scansSeriesTerms(st(f).GraphType);
    if (layered::CoatedSeriesFits(in))
        return std::nullopt;
    return Refusal{kTooLong, "Error"};
}

// The coated sphere takes its layers from its dialog: on the angle road at every wavelength
// (scaled by the largest sample of a size distribution), on the maps at each column's
// wavelength.
std::optional<Refusal> coatedTooLong(Form1& f)
{
    const auto& s = st(f);
    const double lambdaBox = runLambda(f);
    if (!(lambdaBox > 0))
        return std::nullopt;
    std::optional<Refusal> refusal;
    auto judge = [&](double wavelength, std::optional<double> R) {
        refusal = coatedRefusal(f, wavelength, R);
        return !refusal;
    };
    switch (roadOf(s.GraphType, s.GraphSubtype)) {
    case Road::Angle: {
        std::optional<double> R;
        if (!kinds::isLeeDiagram(s.GraphType) && f.values().sizes == settings::Sizes::Disperse)
            R = largestSample(f, boxRadius(f, lambdaBox, s.RefractMedium));
        for (const double wavelength :
             s.WavelengthCount == 1 ? std::vector<double>{lambdaBox} : runWavelengths(f))
            if (!judge(wavelength, R))
                break;
        break;
    }
    case Road::XScan: {
        // Every point: its wavelength, and on an axis of size its radius (a size
        // distribution's largest sample about it).
        XScanPoint start = pointOf(s);
        start.wavelength = lambdaBox;
        start.radius = boxRadius(f, lambdaBox, s.RefractMedium);
        const IndexSource layersOwn = [&](IndexLookup, double) {
            return std::optional<PointIndices>(PointIndices{0, 0, 0, 0, s.RefractMedium});
        };
        const bool sizeAxis = kinds::isAgainstSize(s.GraphType, s.GraphSubtype);
        forEachScanPoint(f, start, PointIndices{0, 0, 0, 0, s.RefractMedium}, layersOwn, [&](const XScanPoint& p) {
            std::optional<double> R;
            if (sizeAxis)
                R = f.values().sizes == settings::Sizes::Disperse ? largestSample(f, p.radius) : p.radius;
            else if (f.values().sizes == settings::Sizes::Disperse)
                R = largestSample(f, valueOf(qs(f.dialog<dlogCoatedSphere>().values().overallRadius)));
            return judge(p.wavelength, R);
        });
        break;
    }
    case Road::Map: {
        XScanPoint start = pointOf(s);
        start.wavelength = lambdaBox;
        forEachMapSphere(f, start, PointIndices{}, quietIndices(f), [&](const XScanPoint& p) {
            const bool overRadius = kinds::xAxisOf(s.graphKind()) == kinds::XTitle::Radius;
            return judge(p.wavelength, overRadius ? std::optional<double>(p.radius) : std::nullopt);
        });
        break;
    }
    default:
        break;
    }
    return refusal;
}

} // namespace

namespace {

// The first drop of the run beyond its series' limit, with the indices of `indices`: the refusal,
// the drop's size parameter and the largest its series takes.
struct RunJudgement {
    std::optional<Refusal> refusal;
    double refusedX = 0, largestX = 0;
};
RunJudgement judgeRun(Form1& f, const IndexSource& indices)
{
    const auto& s = st(f);
    RunJudgement out;
    const auto start = runStart(f, indices);
    if (!start)
        return out;
    auto judge = [&](const XScanPoint& p) {
        out.refusal = dropRefusal(f, p.sizeParameter, p.relIndexRe, p.relIndexIm, out.largestX);
        out.refusedX = p.sizeParameter;
        return !out.refusal;
    };
    // A size distribution's drops about each point of a scan: the largest of them.
    auto judgeLargestSample = [&](const XScanPoint& p) {
        XScanPoint largest = p;
        largest.sizeParameter = sizeParameterFor(largestSample(f, p.radius), p.wavelength, p.refractMedium);
        return judge(largest);
    };
    switch (roadOf(s.GraphType, s.GraphSubtype)) {
    case Road::Angle:
        forEachAngleRoadSphere(f, *start, indices, judge);
        break;
    case Road::XScan:
        if (f.values().sizes != settings::Sizes::Disperse)
            forEachScanPoint(f, start->point, start->boxes, indices, judge);
        else
            forEachScanPoint(f, start->point, start->boxes, indices, judgeLargestSample);
        break;
    case Road::Map:
        forEachMapSphere(f, start->point, start->boxes, indices, judge);
        break;
    default:
        break;
    }
    return out;
}

// The same indices with the medium's index replaced (the sphere's relative index following).
IndexSource withMedium(const IndexSource& indices, double medium)
{
    return [indices, medium](IndexLookup lookup, double wavelength) -> std::optional<PointIndices> {
        auto p = indices(lookup, wavelength);
        if (p) {
            p->refractMedium = medium;
            p->relIndexRe = p->refractReal / medium;
            p->relIndexIm = p->refractImag / medium;
        }
        return p;
    };
}

// No medium a drop is seen in has a real index near this (water 1.33, glasses below 2, the
// densest crystals below 5): a medium beyond it (typed: no model gives one) that alone makes
// the drops too large is the box to mend, not the radius.
constexpr double kMostMediumIndex = 10;

} // namespace

std::optional<Refusal> seriesTooLong(Form1& f)
{
    const auto& s = st(f);
    if (s.CalculationRunning)
        return std::nullopt;
    if (kinds::hasCoreAndMantle(s.CalcMethod))
        return coatedTooLong(f);
    if (!kinds::isSphereSeries(s.CalcMethod))
        return std::nullopt;
    const IndexSource indices = quietIndices(f);
    RunJudgement run = judgeRun(f, indices);
    std::optional<Refusal>& refusal = run.refusal;
    // On an angle graph the size box holds the drop (or the median of the distribution): its
    // size scales every size parameter of the run, so the box's largest accepted value follows.
    if (!refusal || roadOf(s.GraphType, s.GraphSubtype) != Road::Angle || kinds::isLeeDiagram(s.GraphType) ||
        !(run.refusedX > 0))
        return refusal;
    const double medium = runValue(f, &settings::WindowValues::refractMedium);
    if (medium > kMostMediumIndex && !judgeRun(f, withMedium(indices, 1)).refusal) {
        // The largest medium's index that fits, to four digits rounded down.
        double lo = 1, hi = medium;
        for (int i = 0; i < 200 && hi - lo > 1e-4 * lo; ++i) {
            const double mid = std::sqrt(lo * hi);
            (judgeRun(f, withMedium(indices, mid)).refusal ? hi : lo) = mid;
        }
        refusal->prompt += "\r" + layout::boxCaption(Label14(f)) + ": enter at most " + qs(limitText(lo)) +
                           " for this drop and wavelength.";
        refusal->marks = &txtRefractMedium(f);
        return refusal;
    }
    const double box = runRadius(f);
    refusal->prompt += "\r" + layout::boxCaption(Label7(f)) + ": enter at most " +
                       qs(limitText(box * run.largestX / run.refusedX)) +
                       " at these wavelengths and refractive indices.";
    refusal->marks = &txtRadius(f);
    return refusal;
}

} // namespace control
