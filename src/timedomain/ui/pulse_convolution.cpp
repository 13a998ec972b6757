/*
 * Replaces the stored impulse map in place with its convolution by a pulse. The dialog's texts
 * become pulse settings, then samples, then one kernel that the row jobs share; the form's flag
 * and the redraw come last, once the rows have changed.
 */
#include "platform/core/numbers.h"
#include "timedomain/ui/pulse_convolution.h"

#include <span>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/selection_services.h"
#include "parallel/ui/run_jobs.h"
#include "platform/messages.h"
#include "timedomain/impulse_pulse.h"
#include "timedomain/ui/dlogImpulse.h"

void CCF(Form1& f)
{
    // Only a computed map can be convolved.
    if (f.ImpulseState != 2 || f.MapFFTPoints < 4 || !(f.MapSampleIntervalFs > 0))
        return;
    const dlogImpulse& d = f.dialog<dlogImpulse>();
    const std::int32_t n = f.MapFFTPoints;
    timedomain::PulseSettings p;
    p.wavelengthUm = textValue(d.values().wavelength);
    p.durationFs = textValue(d.values().pulseDuration);
    p.shape = timedomain::pulseShapeOf(d.values().pulseShape);
    p.n = n;
    // The pulse sampled at the spacing of the map, whatever the dialog holds since.
    const double dt = f.MapSampleIntervalFs * 1e-15;
    // The factor is samples per quarter carrier period: a 2 fs period on a map spaced 0.1 fs gives
    // 2 / 4 / 0.1 = 5.
    p.samplingFactor = p.wavelengthUm > 0 ? timedomain::carrierPeriodSec(p.wavelengthUm) / 4 / dt : 0;
    if (!timedomain::pulseSettingsUsable(p)) {
        tk::MsgBox("The wavelength, the sampling factor and the pulse duration must be positive numbers.",
                   tk::OkOnly, "Pulse shape");
        return;
    }
    f.Wavelength = p.wavelengthUm;
    // Held in seconds, the unit of dt, because the half width below is worked out from both.
    f.PulseDuration = p.durationFs * 1e-15;
    f.PulseShapeName = d.values().pulseShape;
    f.CutOffDB = clampedInt16(textValue(d.values().cutOff));

    const std::vector<double> samples = timedomain::pulseSamples(p);
    const std::int32_t m = timedomain::convolutionHalfWidth(f.PulseDuration, dt, n);
    const std::vector<double> kernel = timedomain::convolutionKernel(samples, n, m);
    // Both indices are inclusive, so 0 to 180 makes 181 rows.
    const std::int32_t rows = f.LastCalcIndex - f.FirstCalcIndex + 1;
    const auto width = static_cast<std::size_t>(f.LeeComp1Perp.upper2() + 1);
    // One width serves both maps in the jobs, so they must agree in it and hold at least n samples
    // per row.
    if (width < static_cast<std::size_t>(n) || f.LeeComp1Para.upper2() + 1 != f.LeeComp1Perp.upper2() + 1)
        return;
    parallel::runJobs(
        rows,
        [&](std::int32_t r, parallel::JobControl&) {
            // Each job has its own scratch buffer and writes only row r, so rows can run side by
            // side.
            std::vector<double> sums;
            for (Array2<float>* map : {&f.LeeComp1Perp, &f.LeeComp1Para}) {
                if (r > map->upper1())
                    return;
                std::span<float> row(map->data() + static_cast<std::size_t>(r) * width, width);
                timedomain::convolveRow(row, n, kernel, sums);
                // Element N repeats sample 0, as the run leaves it.
                if (width > static_cast<std::size_t>(n))
                    row[static_cast<std::size_t>(n)] = row[0];
            }
        },
        {[] { return false; }, {}});
    f.MapConvolved = true;
    selection::services().cmdReplot_Click(f);
}
