// The record of a batch run's calculation: the window as a BatchRecord, then written.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "colour/wavelength_grid.h"
#include "colour/ui/colour_window.h"
#include "colour/ui/wavelengths.h"
#include "files/batch_record.h"
#include "files/result_file.h"
#include "files/ui/batch_run.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/core/clock.h"
#include "platform/core/text_file.h"
#include "platform/environment.h"
#include "platform/text_conversion.h"
#include "refractive/index_sources.h"
#include "refractive/ui/refrel.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/run_numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;

namespace {

using tk::str;

// The point indices first .. last that all of `arrays` hold (none when first > last).
template <class... A>
std::pair<std::int64_t, std::int64_t> heldRange(std::int64_t first, std::int64_t last, const A&... arrays)
{
    return {std::max<std::int64_t>(first, 0), std::min<std::int64_t>({last, arrays.upper()...})};
}

std::span<const double> spanOf(const Array1<double>& a) { return a.span(); }

void angleGraph(Form1& f, files::BatchRecord& r, double step)
{
    if (f.WavelengthCount != 1) {
        // Each point gives one line per wavelength (per colour sum beyond seven wavelengths),
        // over the range the calculation computed.
        const int perAngle = files::waveRowsPerAngle(f.WavelengthCount);
        for (std::int64_t n = std::max(f.FirstCalcIndex, 0); n <= f.LastCalcIndex; ++n)
            for (int w = 1; w <= perAngle; ++w)
                if (f.WaveIntensityPerp.contains(w, n) && f.WaveIntensityPara.contains(w, n))
                    r.waveLines.push_back({f.WaveIntensityPerp(w, n), f.WaveIntensityPara(w, n)});
        return;
    }
    // The solar weighting: the intensities smoothed over the sun's disc, times the spectrum
    // weight of the light source at the wavelength, over k^2.
    const bool weighting = f.values().inverseWavelength && f.values().lightSource == settings::LightSource::Sun;
    double spectrum = 1;
    if (weighting) {
        f.Wavelength = runLambda(f);
        f.MediumWaveNumber = files::batchWaveNumber(f.RefractMedium, f.Wavelength);
        f.MediumWaveNumberSq = f.MediumWaveNumber * f.MediumWaveNumber;
        spectrum = colour::spectrumWeight(spectrumSourceOf(f), f.Wavelength);
    } else {
        f.MediumWaveNumberSq = 1;
    }
    const colour::SunDisc disc = sunDiscOf(f);
    files::BatchAngleValues v;
    if (kinds::curvesOf(f.graphKind()) == kinds::Curves::Intensity) {
        v = {spanOf(f.IntensityPerp), spanOf(f.IntensityPara), spanOf(f.IntensityUnpol)};
        if (weighting) {
            v.disc = &disc;
            v.spectrum = spectrum;
            v.waveNumberSq = f.MediumWaveNumberSq;
        }
    } else {
        v = {spanOf(f.PlotPerp), spanOf(f.PlotPara), spanOf(f.PlotUnpol)};
    }
    // A shaped beam's points begin at the least angle of its grid (under the sun's disc up to its
    // radius before the least shown), a plane wave's at 0 degrees: the rows of both tables are
    // named by the angle of their point.
    const double origin = f.values().illumination == kinds::Illumination::PlaneWave ? 0 : f.CalcXMin;
    const auto [first, last] = heldRange(f.FirstPointIndex, f.LastPointIndex, f.IntensityPerp, f.IntensityPara,
                                         f.IntensityUnpol, f.PlotPerp, f.PlotPara, f.PlotUnpol);
    for (std::int64_t n = first; n <= last; ++n)
        r.angleRows.push_back(files::batchAngleRow(v, n, origin + static_cast<double>(n - 1) * step));

    r.amplitudeTable = !weighting;
    if (!r.amplitudeTable)
        return;
    const std::int64_t held = std::min(f.AmplitudeS1.upper2(), f.AmplitudeS2.upper2());
    for (std::int64_t n = std::max(f.FirstPointIndex, 0); n <= std::min<std::int64_t>(f.LastPointIndex, held); ++n)
        if (f.AmplitudeS1.contains(1, n) && f.AmplitudeS2.contains(1, n))
            r.amplitudeRows.push_back({origin + static_cast<double>(n - 1) * step, f.AmplitudeS1(0, n),
                                       f.AmplitudeS1(1, n), f.AmplitudeS2(0, n), f.AmplitudeS2(1, n)});
}

void variableGraph(Form1& f, files::BatchRecord& r, double step)
{
    r.fixedAngle = str(QString::fromStdString(f.values().angle));
    const bool logarithmic = f.values().logSteps;
    const double xmin = textValue(f.values().xmin);
    const std::int32_t last = files::xScanLastPoint(step, logarithmic, xmin, textValue(f.values().xmax));
    f.FirstPointIndex = 1;
    f.LastPointIndex = last;
    const files::BatchXAxis axis{logarithmic, xmin, step, f.XMax, last};
    // The relative index at each row's wavelength (x in nanometres), evaluated without
    // touching the window; of the problems met, the first is shown, once for the record.
    const bool index = files::batchRowsCarryIndex(f.GraphType, f.GraphSubtype);
    std::optional<refractive::IndexSources> sources;
    if (index) {
        sources = indexSourcesOf(f);
        // The rows' wavelengths are the x axis' points.
        sources->wavelengthFrom = refractive::WavelengthFrom::XRange;
    }
    std::optional<refractive::IndexProblem> problem;
    // The power graph keeps its powers in the plot arrays; its intensity arrays hold the angular
    // values of its last point, by angle.
    const bool power = kinds::integratesOverAngles(f.GraphType);
    const Array1<double>& perp = power ? f.PlotPerp : f.IntensityPerp;
    const Array1<double>& para = power ? f.PlotPara : f.IntensityPara;
    const Array1<double>& unpol = power ? f.PlotUnpol : f.IntensityUnpol;
    // The convergence graph's rows end at the terms summed, where its curve ends: its arrays hold
    // nothing past them.
    const std::int32_t rows =
        kinds::scansSeriesTerms(f.GraphType) && f.CalcXMax >= 1 ? std::min(last, clampedInt32(f.CalcXMax)) : last;
    const auto [first, held] = heldRange(1, rows, perp, para, unpol);
    for (std::int64_t n = first; n <= held; ++n) {
        files::BatchVariableRow row;
        row.x = files::batchXValue(axis, static_cast<std::int32_t>(n));
        row.perp = perp[n];
        row.para = para[n];
        row.unpol = unpol[n];
        if (index) {
            const refractive::IndexOutcome m = refractive::evaluate_indices(*sources, row.x / 1000);
            if (m.values) {
                row.indexRe = m.values->m.re;
                row.indexIm = m.values->m.im;
            }
            if (!problem && !m.messages.empty())
                problem = m.messages.front();
        }
        r.variableRows.push_back(row);
    }
    if (problem)
        showIndexProblem(*problem);
}

files::BatchRecord batchRecordOf(Form1& f)
{
    files::BatchRecord r;
    r.header = {currentClock().dateTimeText(), str(lblDebyeRays(f).caption()), f.SphereMaterial, f.MediumName};
    r.graphName = str(QString::fromStdString(f.values().graph));
    r.graphType = f.GraphType;
    r.graphSubtype = f.GraphSubtype;
    r.intensity = files::intensityQuantity(f.GraphType, f.GraphSubtype, f.CalcMethod, f.values().inverseWavelength,
                                           f.values().amplitude);
    r.refractReal = str(QString::fromStdString(f.values().refractReal));
    r.refractImag = str(QString::fromStdString(f.values().refractImag));
    r.refractMedium = str(QString::fromStdString(f.values().refractMedium));
    r.wavelength = f.run().lambda;
    r.diameter = f.values().sizeUnit == settings::SizeUnit::Diameter;
    r.radius = f.Radius;
    r.sizeParameter = f.SizeParameter;
    r.wavelengthCount = f.WavelengthCount;
    if (kinds::hasCoreAndMantle(f.CalcMethod)) {
        const layered::CoatedValues v = f.dialog<dlogCoatedSphere>().values();
        // The medium the layers were computed in (the run keeps it in the dialog's value).
        files::setCoatedParticle(r,
                                 {v.coreRadius, v.core.real, v.core.imag, v.overallRadius, v.coating.real,
                                  v.coating.imag},
                                 v.mediumIndex);
    }
    const double step = runStep(f);
    if (files::batchRecordHoldsAngleRows(f.GraphType, f.graphKind()))
        angleGraph(f, r, step);
    if (kinds::isXScan(f.GraphType))
        variableGraph(f, r, step);
    // The efficiencies' impulse response: its rows are its responses in time, which its run leaves
    // in the intensity arrays by time sample.
    if (kinds::efficiencyOf(f.GraphType, f.GraphSubtype) == kinds::Efficiency::Impulse) {
        r.variableRows.clear();
        files::setEfficiencyResponseRows(r, {spanOf(f.IntensityPerp), spanOf(f.IntensityPara), spanOf(f.IntensityUnpol),
                                             f.FFTPoints, f.FFTHalfLength, f.SampleIntervalFs});
    }
    // The impulse response's record is its heading: its run leaves no intensities of its own
    // in the arrays a curve's rows read (they hold the curve computed before it).
    if (kinds::isImpulseResponse(f.GraphType))
        r.fixedAngle = str(QString::fromStdString(f.values().angle));
    return r;
}

} // namespace

bool Save_Batch(Form1& f, TextFileWriter& out)
{
    tk::setMousePointer(tk::MousePointer::Hourglass);
    files::writeBatchRecord(out, batchRecordOf(f));
    tk::setMousePointer(tk::MousePointer::Default);
    return out.ok();
}
