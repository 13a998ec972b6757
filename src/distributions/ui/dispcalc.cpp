// The polydisperse calculation: the chosen method once per sample radius of the distribution,
// the weighted sums of the results and their mean.
//
// The samples run one after the other on the window's thread, through the same routines as a
// single-size calculation (with their captions, progress and Stop). The series of the samples
// are independent: a road that runs them on worker threads would compute sample i's amplitudes
// and efficiencies into its own slot and then add the slots here, in sample order, exactly as
// accumulate() below adds them now.
#include <cmath>
#include <vector>

#include "control/angle_graphs.h"
#include "control/commands.h"
#include "control/run_refusals.h"
#include "control/services.h"
#include "distributions/polydisperse.h"
#include "distributions/ui/distributions.h"
#include "mainwindow/form1.h"
#include "numeric/elementary.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "platform/events.h"

using namespace distributions;

namespace {

struct Sample {
    double radius = 0;
    double weight = 0;
};

struct SampleList {
    std::vector<Sample> samples;  // samples[0] is sample 1
    double divisor = 1;           // "Normal" and "Log-normal" sum weights of 1
};

// The sample radii and weights of the chosen distribution, as the picture made them.
SampleList samplesOf(Form1& f)
{
    SampleList list;
    const Shape shape = shapeOf(f.cboDistrib.text().toStdString());
    switch (shape) {
    case Shape::Normal:
    case Shape::LogNormal: {
        Disperse(f);
        const int n = f.NumberSamples;
        if (!hasOffsets(n))
            return list;
        for (int i = 1; i <= n; ++i) {
            const float t = f.DistSampleTable[static_cast<std::size_t>(i)];
            const double r = shape == Shape::Normal ? normalSampleRadius(f.Radius, f.RelativeSD, t)
                                                    : logNormalSampleRadius(f.Radius, f.RelativeSD, t);
            list.samples.push_back({r, 1});
        }
        list.divisor = n;
        return list;
    }
    case Shape::Special: {
        const std::int32_t n = f.SizeFileCount;
        f.NumberSamples = clampedInt16(n);
        const Array1<float>& radii = f.DistFileUniform != 0 ? f.DistFileRadius : f.DistFileMidRadius;
        for (std::int32_t i = 1; i <= n && radii.contains(i) && f.DistFileNumber.contains(i); ++i)
            list.samples.push_back({radii[i], f.DistFileNumber[i]});
        return list;
    }
    case Shape::Unknown:
        return list;
    default: {
        const SampledDistribution d = MakeSamples(f);
        if (!d.made)
            return list;
        for (std::size_t i = 1; i < d.radius.size(); ++i)
            list.samples.push_back({d.radius[i], d.weight[i]});
        return list;
    }
    }
}

// The methods the loop runs per sample. The coated sphere waits for the options of its dialog
// that say how core and coating follow the sample radius; the others have no routine here.
bool loopRunsMethod(int method)
{
    switch (method) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 14: return true;
    default: return false;
    }
}

template <typename T>
bool within(const Array1<T>& a, std::int32_t j)
{
    return a.contains(j);
}

} // namespace

std::optional<control::Refusal> DispCalcRefusal(Form1& f)
{
    if (!formsPolydisperseGraph(f.GraphType, f.GraphSubtype))
        return control::Refusal{"This graph type is not available for size distributions."};
    if (!loopRunsMethod(f.CalcMethod) || !control::methodRoutineAvailable(control::services(), f.CalcMethod))
        return control::Refusal{f.cboType.text() + " calculations are not available for size distributions."};
    return std::nullopt;
}

std::optional<std::string> DistributionInputRefusal(Form1& f)
{
    if (!f.optDisp.value())
        return std::nullopt;
    switch (shapeOf(f.cboDistrib.text().toStdString())) {
    case Shape::Normal:
    case Shape::LogNormal:
        if (!hasOffsets(toInt16(tk::valueOf(f.cboN)).value_or(0)))
            return std::string("The normal and log-normal distributions are sampled with 5, 10, 20 or 50 samples");
        return std::nullopt;
    case Shape::Special:
        if (f.SizeDistFileLoaded == 0 || f.SizeFileCount < 1)
            return std::string("No size distribution file has been read");
        return std::nullopt;
    case Shape::Unknown:
        return std::nullopt;
    default: {
        const SampledDistribution d = MakeSamples(f);
        if (!d.made)
            return d.problem;
        return std::nullopt;
    }
    }
}

void DispCalc(Form1& f)
{
    auto& svc = control::services();
    const bool angleGraph = f.GraphType == 1;
    if (angleGraph) {
        for (std::int32_t j = 1; j <= 2 * f.AngleCount - 1; ++j)
            for (Array1<double>* a : {&f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol, &f.PlotPerp, &f.PlotPara,
                                      &f.PlotUnpol})
                if (within(*a, j))
                    (*a)[j] = 0;
    }
    const SampleList list = samplesOf(f);
    const auto n = static_cast<std::int32_t>(list.samples.size());
    if (n < 1) {
        // The input checks refuse such a distribution before a run; nothing to average.
        f.RunState = kRunStop;
        return;
    }
    const int type = f.GraphType;
    f.lblRadiusDisp.setVisible(!(type == 10 || type == 12 || type == 15));
    if (type == 11 && f.optDisp.value())
        f.lblRadiusDisp.setTop(1500);
    const bool logNormal = f.cboDistrib.text() == "Log-normal";

    // The Mie series of the phase function covers the whole grid whatever the range shown.
    if (angleGraph && f.GraphSubtype == 2 && f.CalcMethod == 1) {
        f.FirstCalcIndex = 1;
        f.LastCalcIndex = 2 * f.AngleCount - 1;
    }
    const std::int32_t first = angleGraph ? f.FirstCalcIndex : f.FixedAngleIndex;
    const std::int32_t last = angleGraph ? f.LastCalcIndex : f.FixedAngleIndex;
    const std::int32_t k = clampedInt32(f.XPointIndex);
    const double nominalRadius = f.Radius;

    f.ProgressTotal = n;
    for (std::int32_t i = 1; i <= n; ++i) {
        f.SavedSampleIndex = clampedInt16(i);
        f.SavedSampleIndex2 = clampedInt16(i);
        f.SampleStart = i;
        f.SampleIndex = i;
        f.ProgressDone = i;
        tk::DoEvents();
        Progress(f);
        const Sample& sample = list.samples[static_cast<std::size_t>(i - 1)];
        f.SizeParameter = sizeParameterFor(sample.radius, f.Wavelength, f.RefractMedium);
        f.Temp1 = sample.radius;
        f.lblRadiusDisp.setCaption("Radius = " + QString::fromStdString(plainText(RoundDecimals(sample.radius, 4))));
        if (logNormal)
            f.lblRadiusDisp.setVisible(true);
        if (f.RunState == kRunStop)
            return;
        control::dispatch(f, first, last);

        const double w = sample.weight;
        if (angleGraph) {
            for (std::int32_t j = first; j <= last; ++j) {
                if (!f.AmplitudeS1.contains(1, j) || !f.AmplitudeS2.contains(1, j) || !within(f.PlotPerp, j) ||
                    !within(f.IntensityPerp, j))
                    break;
                f.IntensityPerp[j] = f.AmplitudeS1(0, j) * f.AmplitudeS1(0, j) + f.AmplitudeS1(1, j) * f.AmplitudeS1(1, j);
                f.IntensityPara[j] = f.AmplitudeS2(0, j) * f.AmplitudeS2(0, j) + f.AmplitudeS2(1, j) * f.AmplitudeS2(1, j);
                f.PlotPerp[j] += w * f.IntensityPerp[j];
                f.PlotPara[j] += w * f.IntensityPara[j];
            }
            continue;
        }
        SampleResult r;
        r.qext = f.Qext;
        r.qsca = f.Qsca;
        r.qback = f.Qback;
        r.asymmetry = f.Asymmetry;
        if (f.AmplitudeS1.contains(1, first) && f.AmplitudeS2.contains(1, first)) {
            r.perpSquared = f.AmplitudeS1(0, first) * f.AmplitudeS1(0, first) + f.AmplitudeS1(1, first) * f.AmplitudeS1(1, first);
            r.paraSquared = f.AmplitudeS2(0, first) * f.AmplitudeS2(0, first) + f.AmplitudeS2(1, first) * f.AmplitudeS2(1, first);
        }
        const auto v = samplePointValues(type, f.GraphSubtype, r, nominalRadius);
        if (!v || !within(f.PlotPerp, k) || !within(f.IntensityPerp, k))
            continue;
        f.IntensityPerp[k] = v->perp;
        f.IntensityPara[k] = v->para;
        f.IntensityUnpol[k] = v->unpol;
        f.PlotPerp[k] += w * v->perp;
        f.PlotPara[k] += w * v->para;
        f.PlotUnpol[k] += w * v->unpol;
    }

    if (!angleGraph) {
        if (within(f.PlotPerp, k) && within(f.PlotUnpol, k)) {
            for (Array1<double>* a : {&f.PlotPerp, &f.PlotPara, &f.PlotUnpol}) {
                (*a)[k] /= list.divisor;
                if (scaledByWaveNumber(type) && f.MediumWaveNumberSq != 0)
                    (*a)[k] /= f.MediumWaveNumberSq;
            }
        }
        f.lblRadiusDisp.setVisible(false);
        return;
    }
    for (std::int32_t j = first; j <= last && within(f.PlotPerp, j) && within(f.IntensityUnpol, j); ++j) {
        f.IntensityPerp[j] = f.PlotPerp[j] / list.divisor;
        f.IntensityPara[j] = f.PlotPara[j] / list.divisor;
        f.IntensityUnpol[j] = (f.IntensityPerp[j] + f.IntensityPara[j]) / 2;
    }
    if (f.GraphSubtype == 1)
        svc.Display(f, f.IntensityPerp, f.IntensityPara, f.IntensityUnpol);
    else
        control::drawAngleGraph(f);
    f.lblRadiusDisp.setVisible(false);
}
