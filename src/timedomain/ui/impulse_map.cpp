#include "timedomain/ui/impulse_map.h"

#include <algorithm>
#include <vector>

#include "control/form_access.h"
#include "mainwindow/form1.h"
#include "mainwindow/selection_services.h"
#include "parallel/ui/run_jobs.h"
#include "timedomain/impulse_pulse.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "timedomain/ui/dlogImpulse.h"

using control::qs;
using control::st;

namespace {

void setUp(Form1& f)
{
    auto& s = st(f);
    s.StepIndexFirst = s.TimeIndexFirst;
    s.StepCount3 = s.TimeIndexLast;
    // The arrays are sized anew: an earlier map is gone, the pulse is still ready.
    s.ImpulseState = 1;
    ImpulsePlot& w = f.dialog<ImpulsePlot>();
    w.txtXmin.setText(qs(plainText(tk::valueOf(f.txtF9_min))));
    w.txtXmax.setText(qs(plainText(tk::valueOf(f.txtF9_max))));
}

double stepWavelength(Form1& f, std::int32_t k)
{
    const double factor = tk::valueOf(f.dialog<dlogImpulse>().cboN);
    return timedomain::bandWavelength(st(f).FFTPoints, k, factor, tk::valueOf(f.txtLambda));
}

void stepParameter(Form1& f)
{
    auto& s = st(f);
    s.Wavelength = stepWavelength(f, s.StepIndex);
    if (s.CalcMethod < 13) {
        if (!control::services().RefRel(f, s.Wavelength)) {
            s.RunState = kRunStop;
            return;
        }
        s.RelIndexRe = s.RefractReal / s.RefractMedium;
        s.RelIndexIm = s.RefractImag / s.RefractMedium;
    }
}

QString caption(Form1& f)
{
    return "   Wavelength = " + qs(formatNumber(st(f).Wavelength, "#,##0.######")) + " " + QChar(0xB5) + "m";
}

// The scattered spectrum of the column: the pulse spectrum times K times S1 (S2), per angle.
void afterColumn(Form1& f)
{
    auto& s = st(f);
    const std::int32_t k = s.StepIndex;
    // A pulse spectrum shorter than the band (none computed since a file was read) gives nothing.
    if (!s.PulseRealOut.contains(k) || !s.PulseImagOut.contains(k))
        return;
    const double k0 = s.MediumWaveNumber;
    const double pr = s.PulseRealOut[k] * k0, pi = s.PulseImagOut[k] * k0;
    for (std::int32_t i = s.FirstCalcIndex; i <= s.LastCalcIndex; ++i) {
        const std::int32_t a = i - s.FirstCalcIndex;
        if (!s.LeeComp1Perp.contains(a, k))
            continue;
        const double r1 = s.AmplitudeS1(0, i), i1 = s.AmplitudeS1(1, i);
        const double r2 = s.AmplitudeS2(0, i), i2 = s.AmplitudeS2(1, i);
        s.LeeComp1Perp(a, k) = static_cast<float>(pr * r1 - pi * i1);
        s.LeeComp2Perp(a, k) = static_cast<float>(pr * i1 + pi * r1);
        s.LeeComp1Para(a, k) = static_cast<float>(pr * r2 - pi * i2);
        s.LeeComp2Para(a, k) = static_cast<float>(pr * i2 + pi * r2);
    }
}

// Each angle's two spectra back to time on the workers; each job writes its own rows only.
void afterLoop(Form1& f)
{
    auto& s = st(f);
    const std::int32_t n = s.FFTPoints;
    const bool reference = f.dialog<dlogImpulse>().chkTimeRef.value() == 1;
    const double crossing = s.CalcMethod == 13 ? 2 * s.MantleRadius / timedomain::kLightMicronsPerFs
                                               : 2 * s.Radius / timedomain::kLightMicronsPerFs * s.RefractMedium;
    const std::int64_t shift = timedomain::responseShift(n, crossing, s.SampleIntervalFs, reference);
    s.StepIndexFirst = static_cast<std::int32_t>(std::clamp<std::int64_t>(shift, INT32_MIN, INT32_MAX));
    const std::int32_t rows = s.LastCalcIndex - s.FirstCalcIndex + 1;
    const std::int32_t first = s.TimeIndexFirst, last = s.TimeIndexLast;
    const auto width = static_cast<std::size_t>(n) + 1;

    auto transform = [&](Array2<float>& re, Array2<float>& im, std::int32_t a, timedomain::ResponseScratch& scratch,
                         std::vector<float>& out) {
        const std::span<const float> r = re.row(a), m = im.row(a);
        timedomain::angleResponse(n, first, last, r, m, shift, out, scratch);
        float* rowRe = re.data() + static_cast<std::size_t>(a) * width;
        float* rowIm = im.data() + static_cast<std::size_t>(a) * width;
        std::copy(out.begin(), out.end(), rowRe);
        std::fill(rowIm, rowIm + width, 0.0f);
    };
    // A job takes a block of angles, so that its scratch is sized (and zeroed) once for the block.
    constexpr std::int32_t kAnglesPerJob = 16;
    const parallel::JobsResult run = parallel::runJobs(
        (rows + kAnglesPerJob - 1) / kAnglesPerJob,
        [&](std::int32_t job, parallel::JobControl& control) {
            timedomain::ResponseScratch scratch;
            std::vector<float> out(width);
            const std::int32_t end = std::min(rows, (job + 1) * kAnglesPerJob);
            for (std::int32_t a = job * kAnglesPerJob; a < end; ++a) {
                if (!s.LeeComp1Perp.contains(a, n))
                    continue;
                if (control.stopRequested())
                    return;
                transform(s.LeeComp1Perp, s.LeeComp2Perp, a, scratch, out);
                transform(s.LeeComp1Para, s.LeeComp2Para, a, scratch, out);
            }
        },
        {[&f] { return st(f).RunState == kRunStop; }, {}});
    if (run.stopped || s.RunState == kRunStop) {
        // Some angles are still spectra: no map.
        s.RunState = kRunStop;
        return;
    }
    keepImpulseMapScale(f, n, s.SampleIntervalFs);
    s.ImpulseState = 2;
    selection::services().txtLambda_change(f);
}

} // namespace

void keepImpulseMapScale(Form1& f, std::int32_t n, float sampleIntervalFs)
{
    f.MapFFTPoints = n;
    f.MapSampleIntervalFs = sampleIntervalFs;
    f.MapTimeWindowFs = sampleIntervalFs * static_cast<float>(n);
    f.MapConvolved = false;
    const dlogImpulse& d = f.dialog<dlogImpulse>();
    auto text = [](const auto& c) { return c.text().toStdString(); };
    f.MapPulse = {text(d.txtWavelength), text(d.cboPulseShape), text(d.cboPulseDuration), text(d.cbodB),
                  text(d.cboN),          f.LambdaMin,             f.LambdaMax};
}

control::ImpulseMapHooks impulseResponseHooks()
{
    control::ImpulseMapHooks h;
    h.setUp = setUp;
    h.stepParameter = stepParameter;
    h.stepWavelength = stepWavelength;
    h.caption = caption;
    h.afterColumn = afterColumn;
    h.afterLoop = afterLoop;
    return h;
}
