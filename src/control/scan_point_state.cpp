#include "control/scan_point_state.h"

#include <algorithm>

#include "mainwindow/state/window_state.h"
#include "numeric/constants.h"
#include "platform/core/numbers.h"
#include "settings/kind_traits.h"

using kinds::GraphFamily;

namespace control {

// The amplitude arrays reach the whole grid of the point: the series size them themselves,
// the other routines write into them as they are.
void amplitudeGrid(WindowState& s)
{
    const std::int32_t top = clampedInt32(2.0 * s.AngleCount - 1);
    for (auto* a : {&s.AmplitudeS1, &s.AmplitudeS2, &s.PartialS1, &s.PartialS2})
        if (a->upper1() < 1 || a->upper2() < top)
            a->redim(1, top);
}

XScanPoint pointOf(const WindowState& s)
{
    XScanPoint p;
    p.wavelength = s.Wavelength;
    p.radius = s.Radius;
    p.sizeParameter = s.SizeParameter;
    p.refractReal = s.RefractReal;
    p.refractImag = s.RefractImag;
    p.refractMedium = s.RefractMedium;
    p.relIndexRe = s.RelIndexRe;
    p.relIndexIm = s.RelIndexIm;
    p.curveMode = s.CurveMode;
    p.mediumWaveNumber = s.MediumWaveNumber;
    p.mediumWaveNumberSq = s.MediumWaveNumberSq;
    return p;
}

void putPoint(const XScanPoint& p, WindowState& s)
{
    s.Wavelength = p.wavelength;
    s.Radius = p.radius;
    s.SizeParameter = p.sizeParameter;
    s.RefractReal = p.refractReal;
    s.RefractImag = p.refractImag;
    s.RefractMedium = p.refractMedium;
    s.RelIndexRe = p.relIndexRe;
    s.RelIndexIm = p.relIndexIm;
    s.CurveMode = p.curveMode;
    s.MediumWaveNumber = p.mediumWaveNumber;
    s.MediumWaveNumberSq = p.mediumWaveNumberSq;
    if (p.clearsExtinction)
        s.Qext = 0;
    if (kinds::integratesOverAngles(s.GraphType)) {
        s.AngleCount = p.angleCount;
        s.AnglePoints = p.anglePoints;
        s.FixedAngleIndex = p.firstAngle;
    }
}

WorkerSeries workerSeriesOf(MieSeriesResult&& r)
{
    WorkerSeries out;
    out.s1 = std::move(r.s1);
    out.s2 = std::move(r.s2);
    out.qext = r.qext;
    out.qsca = r.qsca;
    out.qback = r.qback;
    out.g = r.g;
    return out;
}

void takeSeries(WindowState& s, std::int32_t first, std::int32_t last, const WorkerSeries& r)
{
    amplitudeGrid(s);
    for (std::int32_t j = first; j <= last; ++j) {
        const auto k = static_cast<std::size_t>(j - first);
        const std::complex<double> s1 = k < r.s1.size() ? r.s1[k] : std::complex<double>();
        const std::complex<double> s2 = k < r.s2.size() ? r.s2[k] : std::complex<double>();
        if (!s.AmplitudeS1.contains(1, j))
            continue;
        s.AmplitudeS1(0, j) = s1.real();
        s.AmplitudeS1(1, j) = s1.imag();
        s.AmplitudeS2(0, j) = s2.real();
        s.AmplitudeS2(1, j) = s2.imag();
    }
    s.Qext = r.qext;
    s.Qsca = r.qsca;
    s.Qback = r.qback;
    s.Asymmetry = r.g;
    s.AngleStep = kHalfPi / (std::max(s.AngleCount, 2) - 1);
}

} // namespace control
