/*
 * Computes the sphere, light and cell values behind a map's columns, keeping no state between
 * calls. For angle maps, angleMapParameter writes a step's value into the caller's MapStepValues,
 * which sizeAndWaveNumber then completes. For maps over two parameters, a QMapGrid gives a
 * QMapLayout, layout, column and row give a QMapCellInput, and qMapCell turns that cell's series
 * results into the two numbers it holds. The rest weighs sunlight, smooths over the sun's disc and
 * cuts columns into runs of similar cost.
 */
#include "control/map_steps.h"

#include <cmath>

#include "numeric/elementary.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::XTitle;

namespace control {

double stepParameter(double lo, double hi, double i, double steps)
{
    // From 1.3 to 1.5 in 4 steps, step 1 is 1.35. A step count of 0 has no valid result, as it is
    // the divisor.
    return lo + (hi - lo) * i / steps;
}

float mapProgressPercent(double i, double first, double last)
{
    // Written as a negation so that a NaN bound also gives 0.
    if (!(last > first))
        return 0;
    // Rounds down: step 3 of 0 .. 8 is 37.5 and shows 37.
    return static_cast<float>(std::floor(100 / (last - first) * (i - first)));
}

std::string stepCaption(std::int32_t step, const std::string& label)
{
    return "Step: " + signedText(step) + " " + label;
}

bool angleMapParameter(const AngleMapSettings& s, std::int32_t i, MapStepValues& v)
{
    const double p = stepParameter(s.lo, s.hi, i, s.steps);
    // A graph that is no angle map leaves v untouched, and the false returned is the same as for a
    // step that needs no look-up.
    const auto g = kinds::graphOrFirst(s.graphType, static_cast<std::int16_t>(s.graphSubtype));
    if (!g || !kinds::isAngleMap(s.graphType))
        return false;
    switch (kinds::axesOf(*g).x) {
    case XTitle::RefractiveIndex:
        if (kinds::indexAxisOf(*g) == kinds::IndexAxis::Sphere) {
            v.refractReal = p;
            v.refractImag = s.fixed;
            v.refractMedium = s.refractMediumBox;
        } else {
            v.refractMedium = p;
            v.refractReal = s.refractRealBox;
            v.refractImag = s.refractImagBox;
        }
        relativeIndexOf(v);
        return false;
    case XTitle::ImaginaryIndex:
        v.refractImag = p;
        v.refractReal = s.fixed;
        v.refractMedium = s.refractMediumBox;
        relativeIndexOf(v);
        return false;
    case XTitle::Radius: v.radius = p; return false;
    case XTitle::Wavelength:
        // The stepped value is a thousand times the stored one: 550 becomes 0.55 um.
        v.wavelength = p / 1000;
        v.radius = s.radiusBox;
        // The relative index in v is still the previous one here; it can be formed only after the
        // caller has the indices at this wavelength.
        return true;
    default:
        return false;
    }
}

void relativeIndexOf(MapStepValues& v)
{
    v.relIndexRe = v.refractReal / v.refractMedium;
    v.relIndexIm = v.refractImag / v.refractMedium;
}

void sizeAndWaveNumber(MapStepValues& v)
{
    // Radius, wavelength and medium index must already be this step's, so this comes after any
    // index look-up.
    v.sizeParameter = sizeParameterFor(v.radius, v.wavelength, v.refractMedium);
    v.mediumWaveNumber = mediumWaveNumber(v.refractMedium, v.wavelength);
    v.mediumWaveNumberSq = v.mediumWaveNumber * v.mediumWaveNumber;
}

std::string angleMapCaption(kinds::GraphFamily graphType, const MapStepValues& v)
{
    const std::string micrometres = " \xC2\xB5m";
    const auto g = kinds::graphOrFirst(graphType, kinds::kFirstVariant);
    if (!g || !kinds::isAngleMap(graphType))
        return {};
    switch (kinds::axesOf(*g).x) {
    case XTitle::RefractiveIndex: return "   Ref Index = " + formatNumber(v.relIndexRe, "#,##0.####");
    case XTitle::ImaginaryIndex: return "   Imaginary RI = " + formatNumber(v.relIndexIm, "#,##0.######");
    case XTitle::Radius: return "   Radius = " + formatNumber(v.radius, "#,##0.######") + micrometres;
    case XTitle::Wavelength:
        return "   Wavelength = " + formatNumber(v.wavelength, "#,##0.######") + micrometres;
    default: return {};
    }
}

double sunLeeWeight(std::span<const float> table, double wavelengthUm)
{
    // The table covers 0.38 .. 0.70 um; the spectrum is not known beyond it.
    if (table.size() < 65 || !(wavelengthUm >= 0.38 && wavelengthUm <= 0.70))
        return 0;
    // The 65 entries bound 64 intervals: 0.5825 um gives 40.5, halfway between entries 40 and 41.
    const double t = (wavelengthUm - 0.38) * 64 / 0.32;
    const double k = std::floor(t);
    const double f = t - k;
    const auto i = static_cast<std::size_t>(k);
    // At 0.70 um the position is 64 and has no right-hand neighbour to interpolate with.
    if (i + 1 > 64)
        return table[64];
    return table[i] + (static_cast<double>(table[i + 1]) - table[i]) * f;
}

void sunSmoothedModuli(const colour::SunDisc& disc, std::int32_t first, std::span<const double> moduli,
                       std::span<double> out)
{
    const std::int64_t n = static_cast<std::int64_t>(std::min(moduli.size(), out.size()));
    auto at = [&](std::int64_t j) {
        // Signed arithmetic lets an angle before the window come out negative and read as 0
        // instead of wrapping round.
        const std::int64_t k = j - first;
        return k >= 0 && k < n ? moduli[static_cast<std::size_t>(k)] : 0.0;
    };
    // Neighbours are read from moduli while out is being filled, so the two spans must not
    // overlap.
    for (std::int64_t k = 0; k < n; ++k)
        out[static_cast<std::size_t>(k)] = colour::smoothOverSunDisc(disc, first + k, at);
}

QMapKind qMapKindOf(kinds::GraphFamily graphType, int graphSubtype)
{
    switch (kinds::particleCellsOf(graphType, static_cast<std::int16_t>(graphSubtype))) {
    case kinds::ParticleCells::FixedAngle: return QMapKind::FixedAngle;
    case kinds::ParticleCells::Reduced: return QMapKind::Reduced;
    default: return QMapKind::Efficiencies;
    }
}

double geometricFactor(double max, double min, double steps)
{
    return std::pow(max / min, 1 / steps);
}

std::int32_t qMapCellCount(double innerSteps)
{
    // The negated test turns away NaN as well as negative counts.
    if (!(innerSteps >= 0))
        return 0;
    // Row 0 is counted too: 10.7 steps give the 11 rows 0 .. 10.
    return clampedInt32(std::floor(innerSteps), Rounding::Floor) + 1;
}

QMapLayout qMapLayoutOf(const QMapGrid& g)
{
    const auto t = g.graphType;
    const auto sub = static_cast<std::int16_t>(g.graphSubtype);
    QMapLayout l;
    l.sizeRows = kinds::isSizeParameterMap(t);
    l.imaginaryColumns = kinds::xAxisOf(kinds::graphOrFirst(t, sub)) == kinds::XTitle::ImaginaryIndex;
    l.risingSizes = l.sizeRows && kinds::particleCellsOf(t, sub) == kinds::ParticleCells::FixedAngle;
    return l;
}

QMapCellInput qMapCellInput(const QMapGrid& g, const QMapLayout& l, double column, std::int32_t j)
{
    QMapCellInput c;
    if (l.sizeRows && !l.imaginaryColumns) {
        c.refractReal = column;
        c.refractImag = g.fixed;
    } else if (l.sizeRows) {
        c.refractReal = g.fixed;
        c.refractImag = column;
    } else {
        c.sizeParameter = g.fixed;
        c.refractReal = column;
        // Row 0 holds the largest imaginary index and each later row divides it by the ratio once
        // more, so the axis is geometric and cannot reach 0.
        c.refractImag = g.innerMax / std::pow(static_cast<double>(g.indexRatio), j);
    }
    if (l.risingSizes) {
        c.sizeParameter = g.logarithmicX ? g.innerMin * std::pow(g.factor, j)
                                         : g.innerMin + (g.innerMax - g.innerMin) * j / g.innerSteps;
    } else if (l.sizeRows) {
        // Sizes fall from the top: with a maximum of 100 and a factor of 10, rows 0, 1 and 2 are
        // 100, 10 and 1.
        c.sizeParameter = g.innerMax / std::pow(g.factor, j);
    }
    c.relIndexRe = c.refractReal / g.mediumIndex;
    c.relIndexIm = c.refractImag / g.mediumIndex;
    return c;
}

QMapCellInput qMapCellInput(const QMapGrid& g, double column, std::int32_t j)
{
    return qMapCellInput(g, qMapLayoutOf(g), column, j);
}

QMapCellInput qMapLargestCell(const QMapGrid& g, std::span<const double> columns, std::int32_t cells)
{
    const QMapLayout layout = qMapLayoutOf(g);
    QMapCellInput largest;
    bool first = true;
    for (const double column : columns)
        for (std::int32_t j = 0; j < cells; ++j) {
            const QMapCellInput c = qMapCellInput(g, layout, column, j);
            // The strict comparison keeps the first of equal sizes; where the rows step the
            // imaginary index every size is the same, so the very first cell wins. With no cells
            // the result stays all zeros.
            if (first || c.sizeParameter > largest.sizeParameter)
                largest = c;
            first = false;
        }
    return largest;
}

double qMapCellCost(const QMapCellInput& c)
{
    return c.sizeParameter * (1 + std::hypot(c.relIndexRe, c.relIndexIm)) + 60;
}

std::vector<std::int32_t> balancedCellRuns(std::span<const double> cost, std::int32_t runs)
{
    const auto n = static_cast<std::int32_t>(cost.size());
    double total = 0;
    for (const double c : cost)
        total += c;
    std::vector<std::int32_t> starts{0};
    double sum = 0;
    for (std::int32_t j = 0; j + 1 < n; ++j) {
        sum += cost[static_cast<std::size_t>(j)];
        const auto next = static_cast<std::int32_t>(starts.size());
        // A cut falls after the cell that brings the sum to the next equal share. Costs 4, 3, 2, 1
        // in 2 runs have a share of 5, reached at 4 + 3, so the result is 0, 2, 4. At most one cut
        // is made per cell and none after the last, so one very costly cell gives fewer runs, not
        // empty ones.
        if (next < runs && sum >= total * next / runs)
            starts.push_back(j + 1);
    }
    starts.push_back(n);
    return starts;
}

QMapCell qMapCell(QMapKind kind, double qext, double qsca, double g, double sizeParameter, std::complex<double> s1,
                  std::complex<double> s2)
{
    switch (kind) {
    case QMapKind::Efficiencies: return {qext, qsca};
    case QMapKind::Reduced: return {qext / sizeParameter, (1 - g) * qsca};
    case QMapKind::FixedAngle: return {std::norm(s1), std::norm(s2)};
    }
    return {};
}

double raisedColumnMax(QMapKind kind, double columnMax, const QMapCell& cell, double qsca)
{
    // The reduced maps also go by plain Qsca, not by the (1 - g) Qsca their cell holds, which is
    // why qsca is passed beside the cell.
    if (kind != QMapKind::FixedAngle)
        return qsca > columnMax ? qsca : columnMax;
    if (cell.first > columnMax)
        columnMax = cell.first;
    if (cell.second > columnMax)
        columnMax = cell.second;
    return columnMax;
}

} // namespace control
