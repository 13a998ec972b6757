// The impulse response (graph type 19): seven lines that describe the pulse, then either the
// band and the listing of the pulse spectrum ("Save all?") or the two angle-time maps and the
// table of local maxima, raw and refined by a cubic through four samples.
//
// Angles are those the run displayed, FirstPointIndex to LastPointIndex: index a is row
// a - FirstCalcIndex of the maps and the angle (a - 1) x step. Times are asked for by the
// boxes as they stand now; every read is held inside the samples and rows the maps hold.
#include <algorithm>
#include <cmath>
#include <optional>

#include "files/export/blocks.h"
#include "settings/kind_traits.h"
#include "numeric/elementary.h"
#include "numeric/interpolation.h"
#include "timedomain/impulse_pulse.h"

using kinds::GraphFamily;
using kinds::Method;

namespace textexport {

namespace {

// ---- The pulse and its spectrum.

void pulseHeader(TextFileWriter& out, const TextExport& s)
{
    const ImpulseResponse& p = s.impulse;
    out.text("Nominal wavelength = ").text(s.lambdaText).text(" ").text(kMicro).text("m").endLine();
    out.text("Pulse shape = ").text(p.shapeText).endLine();
    out.text("Pulse duration = ").text(p.durationText).text(" femtoseconds").endLine();
    out.text("Spectrum truncated at ").text(p.cutOffText).text(" dB").endLine();
    out.text("Wavelength limits: ").number(s.lambdaMin).text("-").number(s.lambdaMax).text(" ").text(kMicro);
    out.text("m").endLine();
    out.text("Number of samples = ").number(p.fftPoints).text(" Sampling factor = ").text(p.samplingText).endLine();
    out.text("Radius = ").text(s.radiusText).text(" ").text(kMicro).text("m").endLine();
}

// The band of the listing, found afresh from the stored spectrum and the dialog's cut-off and
// sampling factor. The window's band, its wavelength limits and its pulse state stay as they
// are: when no band is found here the listing takes the window's.
struct ListingBand {
    std::int32_t first = 0, last = 0;
    float lambdaMin = 0, lambdaMax = 0;
};

ListingBand listingBand(ExportContext& e)
{
    const TextExport& s = e.s;
    const ImpulseResponse& p = s.impulse;
    const std::int32_t n = p.fftPoints;
    const timedomain::PulseBand band =
        timedomain::pulseBand(p.spectrumReal.values, p.spectrumImag.values, n, p.samplingFactor, p.cutOffDb, true);
    if (!band.usable) {
        e.outcome.bandProblem =
            refractive::IndexProblem{"Cut-off of " + p.cutOffText + "dB is too low for this pulse shape", "Pulse shape"};
        return {p.bandFirst, p.bandLast, s.lambdaMin, s.lambdaMax};
    }
    const double carrier = n / (4 * p.samplingFactor);
    ListingBand b;
    b.first = band.first;
    b.last = band.last;
    b.lambdaMax = static_cast<float>(p.lambda * carrier / band.first);
    b.lambdaMin = static_cast<float>(p.lambda * carrier / band.last);
    return b;
}

void spectrumListing(ExportContext& e)
{
    const TextExport& s = e.s;
    const ImpulseResponse& p = s.impulse;
    TextFileWriter& out = e.out;
    const ListingBand b = listingBand(e);
    out.text("Limit = ").text(p.cutOffText).text(" dB").endLine();
    out.text("Maximum wavelength = ").number(b.lambdaMax).endLine();
    out.text("Minimum wavelength = ").number(b.lambdaMin).endLine();
    out.endLine();
    out.endLine();
    // Bin 0 has no wavelength: a band that was never found lists nothing. Bins the spectrum
    // does not hold are not listed.
    const std::int64_t last = std::min<std::int64_t>({b.last, p.spectrumReal.last(), p.spectrumImag.last()});
    for (std::int64_t k = std::max(b.first, 1); b.first > 0 && k <= last; ++k) {
        const double lambda = p.lambda * p.fftPoints / (4 * p.samplingFactor * static_cast<double>(k));
        const double re = p.spectrumReal[k], im = p.spectrumImag[k];
        // The sphere's index at the row's wavelength, evaluated without touching the window;
        // where none is evaluated (layered spheres, a refusal) the window's stands.
        const refractive::IndexOutcome in = refractive::evaluate_indices(s.indexSources, lambda);
        if (!in.messages.empty() && !e.outcome.indexProblem)
            e.outcome.indexProblem = in.messages.front();
        const double n = in.values ? in.values->n : p.refractReal;
        const double kappa = in.values ? in.values->k : p.refractImag;
        // The row's own frequency, in 10^15 Hz.
        out.number(lambda).text(TAB).number(0.3 / lambda).text(TAB).number(std::sqrt(re * re + im * im));
        out.text(TAB).number(n).text(TAB).number(kappa).endLine();
    }
    out.endLine();
}

// ---- The maps.

// The maps as the tables read them: angle index a at row a - first calculated index; sample k
// of one period 0 .. N (N repeats 0).
struct Maps {
    const TextExport& s;
    std::int32_t n = 0;  // samples of the period
    double dt = 0;       // fs
    std::int64_t firstAngle = 0, lastAngle = -1;  // the displayed angle indices the maps hold
    bool usable = false;  // a period and a spacing to read by

    explicit Maps(const TextExport& t) : s(t)
    {
        const ImpulseResponse& p = t.impulse;
        n = p.mapPoints;
        dt = p.sampleInterval;
        const std::int64_t rows = std::min(p.perp.rows, p.para.rows);
        firstAngle = std::max<std::int64_t>(t.firstPointIndex, t.firstCalcIndex);
        lastAngle = std::min<std::int64_t>({t.lastPointIndex, t.lastCalcIndex, t.firstCalcIndex + rows - 1});
        usable = n >= 4 && std::min(p.perp.columns, p.para.columns) > n && std::isfinite(dt) && dt > 0;
    }
    double angle(std::int64_t a) const { return static_cast<double>(a - 1) * s.calcStep; }
    std::int64_t row(std::int64_t a) const { return a - s.firstCalcIndex; }
    // The sample nearest to a time (fs), held within lo .. hi.
    std::int64_t sample(double t, double half, std::int64_t lo, std::int64_t hi) const
    {
        const double k = std::floor(t / dt + half);
        if (std::isnan(k))
            return lo;
        return static_cast<std::int64_t>(std::clamp(k, static_cast<double>(lo), static_cast<double>(hi)));
    }
};

// One angle's samples of one map; reads k of -N .. 2N, one period round either way.
struct Series {
    const Grid<float>& map;
    std::int64_t row;
    std::int32_t n;
    float operator()(std::int64_t k) const
    {
        if (k < 0)
            k += n;
        else if (k > n)
            k -= n;
        return map(row, k);
    }
};

void timeMap(TextFileWriter& out, const Maps& m, std::string_view caption, const Grid<float>& map)
{
    out.line(caption);
    // The first column holds the times and says so; the row of angles is named above its first
    // angle, as the angle maps name the row of their parameter.
    out.text(TAB).text("Scattering angle (degrees)").endLine();
    out.text("Time (fs)");
    for (std::int64_t a = m.firstAngle; a <= m.lastAngle; ++a)
        out.text(TAB).number(m.angle(a));
    out.endLine();
    if (m.usable) {
        // One period either side of time 0: a negative time is read from the end of the period.
        const ImpulseResponse& p = m.s.impulse;
        const std::int64_t k0 = m.sample(p.timeMin, 0.5, -m.n, m.n + 1);
        const std::int64_t k1 = m.sample(p.timeMax, 0.5, -m.n - 1, m.n);
        for (std::int64_t k = k0; k <= k1; ++k) {
            out.number(RoundDecimals(static_cast<double>(k) * m.dt, 3));
            const std::int64_t j = k < 0 ? k + m.n : k;
            for (std::int64_t a = m.firstAngle; a <= m.lastAngle; ++a)
                out.text(TAB).number(map(m.row(a), j));
            out.endLine();
        }
    }
    out.endLine();
}

// ---- The local maxima.

// The highest strict local maximum of samples s0 .. s1 (neighbour s1 + 1 read too), the
// earliest of equal ones; sample 0 is never one. 0: none.
std::int64_t windowMaximum(const Series& y, std::int64_t s0, std::int64_t s1)
{
    float best = 0;
    std::int64_t m = 0;
    for (std::int64_t k = std::max<std::int64_t>(s0, 1); k <= s1; ++k) {
        const float v = y(k);
        if (v > best && v > y(k - 1) && v > y(k + 1)) {
            best = v;
            m = k;
        }
    }
    return m;
}

// One polarisation's four columns: the maximum of the window and its refinement by the cubic
// through four samples around it, the fourth beyond the higher neighbour. `last` ends the row.
void maximumBlock(TextFileWriter& out, const Maps& mp, const Series& y, std::int64_t s0, std::int64_t s1, bool last)
{
    const std::int64_t m = windowMaximum(y, s0, s1);
    if (m == 0) {
        out.text(TAB).text(TAB).text(TAB);
        if (last)
            out.endLine();
        else
            out.text(TAB);
        return;
    }
    const std::int64_t w = (m >= 2 && y(m - 1) > y(m + 1)) ? m - 2 : m - 1;
    double pos = 0, value = 0;
    CubicExtremum(y(w), y(w + 1), y(w + 2), y(w + 3), pos, value);
    out.number(static_cast<double>(m) * mp.dt).text(TAB).number(static_cast<double>(y(m))).text(TAB);
    out.number((static_cast<double>(w) + 1 + pos) * mp.dt).text(TAB).number(value);
    if (last)
        out.endLine();
    else
        out.text(TAB);
}

void maximaHeader(TextFileWriter& out)
{
    out.line("Local maxima");
    tabbedLine(out, {"", "Unprocessed values", "", "Cubic interpolation", "", "Unprocessed values", "",
                     "Cubic interpolation"});
    tabbedLine(out, {"Angle", "t1", "I1 max", "t1", "I1 max", "t2", "I2 max", "t2", "I2 max"});
}

// Rows in two passes: ascending, each polarisation searched up to the time of its strongest
// signal at the reference angle; then descending from the second-last angle, from that time on.
void maximaRows(TextFileWriter& out, const Maps& m)
{
    const ImpulseResponse& p = m.s.impulse;
    if (!m.usable || m.firstAngle > m.lastAngle)
        return;
    // The window search reads one sample and the refinement two beyond the last of a window.
    const std::int64_t kmax = m.sample(p.timeMax, 0, -1, m.n - 2);
    const std::int32_t order = whole(p.rayOrder);
    const std::int64_t reference = (order == 1 || order == 2 || order == 5) ? m.lastAngle : m.firstAngle;
    auto strongest = [&](const Grid<float>& map) {
        const Series y{map, m.row(reference), m.n};
        float best = 0;
        std::int64_t at = 0;
        for (std::int64_t k = 0; k <= kmax; ++k)
            if (y(k) > best) {
                best = y(k);
                at = k;
            }
        return at;
    };
    const std::int64_t refPerp = strongest(p.perp), refPara = strongest(p.para);
    auto row = [&](std::int64_t a, bool early) {
        const Series perp{p.perp, m.row(a), m.n}, para{p.para, m.row(a), m.n};
        out.number(m.angle(a)).text(TAB);
        maximumBlock(out, m, perp, early ? 0 : refPerp, early ? refPerp : kmax, false);
        maximumBlock(out, m, para, early ? 0 : refPara, early ? refPara : kmax, true);
    };
    for (std::int64_t a = m.firstAngle; a <= m.lastAngle; ++a)
        row(a, true);
    for (std::int64_t a = m.lastAngle - 1; a >= m.firstAngle; --a)
        row(a, false);
}

// The coated sphere: one ascending pass. Each row scans the perpendicular intensity from the
// start of the time window and writes the time of every sample up to the first that rises over
// five samples before it and falls over five after it; both polarisations are searched over
// the whole time window.
void coatedMaximaRows(TextFileWriter& out, const Maps& m)
{
    const ImpulseResponse& p = m.s.impulse;
    if (!m.usable)
        return;
    // The scan reads one period round either way.
    const std::int64_t k0 = m.sample(p.timeMin, 0.5, -m.n, 2 * m.n);
    const std::int64_t k1 = m.sample(p.timeMax, 0.5, -m.n, 2 * m.n);
    const std::int64_t s0 = std::max<std::int64_t>(k0, 1), s1 = std::min<std::int64_t>(k1, m.n - 2);
    for (std::int64_t a = m.firstAngle; a <= m.lastAngle; ++a) {
        const Series perp{p.perp, m.row(a), m.n}, para{p.para, m.row(a), m.n};
        out.number(m.angle(a)).text(TAB);
        for (std::int64_t k = k0 + 5; k <= k1 - 5; ++k) {
            out.number(RoundDecimals(static_cast<double>(k) * m.dt, 3));
            bool peak = true;
            for (std::int64_t d = 1; d <= 5 && peak; ++d)
                peak = perp(k - d) < perp(k - d + 1) && perp(k + d) < perp(k + d - 1);
            if (peak)
                break;
        }
        maximumBlock(out, m, perp, s0, s1, false);
        maximumBlock(out, m, para, s0, s1, true);
    }
}

}  // namespace

After impulseTables(ExportContext& e)
{
    const TextExport& s = e.s;
    if (!kinds::isImpulseResponse(s.graphType))
        return After::NextBlock;
    pulseHeader(e.out, s);
    if (s.impulse.saveAll) {
        spectrumListing(e);
        return After::NextBlock;
    }
    const Maps m(s);
    e.out.endLine();
    timeMap(e.out, m, "Perpendicular polarisation: intensity as a function of scattering angle and time", s.impulse.perp);
    timeMap(e.out, m, "Parallel polarisation: intensity as a function of scattering angle and time", s.impulse.para);
    maximaHeader(e.out);
    if (kinds::hasCoreAndMantle(s.calcMethod))
        coatedMaximaRows(e.out, m);
    else
        maximaRows(e.out, m);
    return After::NextBlock;
}

}  // namespace textexport
