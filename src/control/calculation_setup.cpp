// Before a run: the method code, the sizes of the result arrays, the angle grid of a fixed
// angle, and the estimate of a long run.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "control/angle_grid.h"
#include "control/array_sizing.h"
#include "control/commands.h"
#include "control/duration_estimate.h"
#include "control/engine_front.h"
#include "control/form_access.h"
#include "control/maps_driver.h"
#include "control/road_of.h"
#include "engine/map_series.h"
#include "control/series_costs_here.h"
#include "control/services.h"
#include "parallel/job_control.h"
#include "parallel/ui/run_jobs.h"
#include "platform/messages.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/run_numbers.h"
#include "settings/kind_traits.h"

using kinds::Method;

using namespace control;

namespace {

std::optional<SeriesCosts> fixedCosts;

} // namespace

const SeriesCosts& seriesCostsHere()
{
    if (fixedCosts)
        return *fixedCosts;
    // Measured on a thread of its own: on the window thread the series' arrays met the heap as
    // the window's own work had left it, and a wide sum was timed at several times its cost.
    static const SeriesCosts measured = [] {
        SeriesCosts c;
        std::thread([&c] { c = measureSeriesCosts(); }).join();
        return c;
    }();
    return measured;
}

void fixSeriesCosts(std::optional<SeriesCosts> costs) { fixedCosts = costs; }

void TypeCalc(Form1& f)
{
    auto& s = st(f);
    if (cboType(f).backColor() == tk::kRed)
        cboType(f).setBackColor(tk::kWhite);
    s.CalcMethod = Method::None;
    if (const auto m = kinds::methodOfName(f.values().method)) {
        s.CalcMethod = m->method;
        // A diffraction's name is the diffraction chosen last from now on; the other methods'
        // diffraction term keeps the kind chosen before.
        if (m->variant)
            f.boundValues().change(&settings::WindowValues::diffractionVariant, *m->variant);
        s.CalcVariant = settings::diffractionChosenLast(f.values());
        return;
    }
    cboType(f).setBackColor(tk::kRed);
    tk::MsgBox("Unknown calculation method", tk::OkOnly, "Error");
}

ArraySizingInputs resultArraySizingInputs(Form1& f)
{
    auto& s = st(f);
    ArraySizingInputs in;
    in.graphType = s.GraphType;
    in.graphSubtype = s.GraphSubtype;
    in.calcMethod = s.CalcMethod;
    in.angleCount = s.AngleCount;
    in.fftPoints = s.FFTPoints;
    in.xStep = s.XStep;
    in.lastCalcIndex = s.LastCalcIndex;
    in.currentMapParamSteps = s.MapParamSteps;
    in.xMinBox = runValue(f, &settings::WindowValues::xmin);
    in.xMaxBox = runValue(f, &settings::WindowValues::xmax);
    in.stepBox = runStep(f);
    in.radiusStepsBox = runValue(f, &settings::WindowValues::rstep);
    in.mapStepsBox = runValue(f, &settings::WindowValues::f9step);
    in.logarithmicXSteps = f.values().logSteps;
    in.colourComponents = f.values().components == 1;
    return in;
}

ArraySizing resultArraySizing(Form1& f) { return sizeResultArrays(resultArraySizingInputs(f)); }

void zeroKeptArrays(Form1& f, const array_detail::ZerosToCome& later)
{
    // A block a job; below kSetUpOnWorkersBytes in all (a few hundredths of a second), and while
    // other jobs hold the workers, the window thread zeroes them itself, between the same events
    // as before.
    constexpr std::size_t kSetUpBlockBytes = std::size_t{8} << 20;
    constexpr std::size_t kSetUpOnWorkersBytes = std::size_t{64} << 20;
    struct Block {
        std::byte* data;
        std::size_t bytes;
    };
    std::vector<Block> blocks;
    for (const auto& span : later.spans())
        for (std::size_t at = 0; at < span.bytes; at += kSetUpBlockBytes)
            blocks.push_back({span.data + at, std::min(kSetUpBlockBytes, span.bytes - at)});
    if (later.bytes() < kSetUpOnWorkersBytes || parallel::jobsRunning()) {
        for (const Block& b : blocks)
            std::memset(b.data, 0, b.bytes);
        return;
    }
    const auto count = static_cast<std::int32_t>(blocks.size());
    const parallel::JobsResult run = parallel::runJobs(
        count,
        [&blocks](std::int32_t i, parallel::JobControl&) {
            const Block& b = blocks[static_cast<std::size_t>(i)];
            std::memset(b.data, 0, b.bytes);
        },
        {{}, [&f](std::int32_t done, std::int32_t total) { preparingProgress(f, 100.0 * done / total); }});
    // A Stop keeps the blocks not begun from the workers: they are zeroed here.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (run.state[i] != parallel::JobState::Done)
            std::memset(blocks[i].data, 0, blocks[i].bytes);
}

void Array_Size(Form1& f, bool imageUnset)
{
    auto& s = st(f);
    const ArraySizing z = resultArraySizing(f);
    array_detail::ZerosToCome later;

    auto set = [](auto& target, const auto& value) {
        if (value)
            target = *value;
    };
    set(s.XMin, z.xMin);
    set(s.XMax, z.xMax);
    set(s.PlotStep, z.plotStep);
    set(s.MapXStep, z.mapXStep);
    set(s.AnglePoints, z.anglePoints);
    set(s.FirstPointIndex, z.firstPointIndex);
    set(s.LastPointIndex, z.lastPointIndex);
    set(s.FirstCalcIndex, z.firstCalcIndex);
    set(s.LastCalcIndex, z.lastCalcIndex);
    set(s.SunDiscSteps, z.sunDiscSteps);
    set(s.MapParamSteps, z.mapParamSteps);

    auto size1 = [&later](const std::optional<std::int32_t>& upper, auto&... arrays) {
        if (upper)
            (arrays.redim(*upper, &later), ...);
    };
    size1(z.perPoint, s.XValues, s.IntensityPerp, s.IntensityPara, s.IntensityUnpol, s.PlotPerp, s.PlotPara,
          s.PlotUnpol);
    size1(z.angular, s.AngleCos, s.AngularPi, s.AngularPi0, s.AngularPi1, s.AngularTau);
    size1(z.sunDisc, s.SunDiscWeights);
    auto pairs = [&later](const std::optional<std::int32_t>& upper, auto&... arrays) {
        if (upper)
            (arrays.redim(1, *upper, &later), ...);
    };
    pairs(z.amplitude, s.AmplitudeS1, s.AmplitudeS2);
    pairs(z.partialPairs, s.PartialS1, s.PartialS2);
    pairs(z.storedPairs, s.StoredPairA, s.StoredPairB);
    // Pairs that a finer grid left larger than this grid reaches give their memory back: what
    // they hold belongs to the other grid.
    if (z.amplitude)
        for (auto* a : {&s.PartialS1, &s.PartialS2, &s.StoredPairA, &s.StoredPairB})
            if (a->upper2() > *z.amplitude)
                a->redim(1, *z.amplitude, &later);
    auto size2 = [&later](const std::optional<Bounds2>& b, auto&... arrays) {
        if (b)
            (arrays.redim(b->first, b->second, &later), ...);
    };
    // The arrays a new size replaces give their memory back before the new ones take theirs.
    const std::optional<Bounds2> unused = Bounds2{1, 1};
    const std::optional<Bounds2>& components = z.imageResponsesOnly ? unused : z.image;
    size2(components, s.LeeComp2Perp, s.LeeComp2Para, s.LeeComp3Perp, s.LeeComp3Para, s.LeeOut1Perp, s.LeeOut1Para,
          s.LeeOut2Perp, s.LeeOut2Para, s.LeeOut3Perp, s.LeeOut3Para);
    if (imageUnset && z.image) {
        s.LeeComp1Perp.redimUnset(z.image->first, z.image->second);
        s.LeeComp1Para.redimUnset(z.image->first, z.image->second);
    } else {
        size2(z.image, s.LeeComp1Perp, s.LeeComp1Para);
    }
    if (z.transformInputs) {
        // The transform inputs of the efficiencies' impulse response: one column each.
        for (auto* a : {&s.LeeComp1Perp, &s.LeeComp1Para, &s.LeeComp2Perp, &s.LeeComp2Para})
            a->redim(*z.transformInputs, 0, &later);
    }
    size2(z.stepValues, s.LeeStepValues);
    size2(std::optional<Bounds2>(z.waveIntensity), s.WaveIntensityPerp, s.WaveIntensityPara);
    size2(z.waveIntensityUnpol, s.WaveIntensityUnpol);
    zeroKeptArrays(f, later);
}

bool AngleDelta(Form1& f)
{
    auto& s = st(f);
    const auto fit = alignAngleGrid(runValue(f, &settings::WindowValues::angle));
    if (!fit) {
        txtAngle(f).setBackColor(tk::kRed);
        tk::MsgBox("No angle grid holds the scattering angle " + QString::fromStdString(f.values().angle) +
                       " degrees.\rPlease type an angle with fewer decimals.",
                   tk::OkOnly, "Input error");
        return false;
    }
    s.LoopIndexN = fit->divisions;
    s.FixedAngleIndex = fit->fixedAngleIndex;
    s.AngleCount = fit->angleCount;
    return true;
}

namespace {

// A map's series (the two-angle contour's spheres among them) as its run request sets them up;
// nothing for another graph or a request refused.
std::optional<MapSeries> mapSeriesOf(Form1& f)
{
    const auto& s = st(f);
    if (!kinds::isMap(s.GraphType) && roadOf(s.GraphType, s.GraphSubtype) != Road::Contour)
        return std::nullopt;
    const engine::RequestOf r = runRequestOf(f);
    if (!r.request)
        return std::nullopt;
    return engine::mapSeriesOf(*r.request);
}

} // namespace

double Duration(Form1& f)
{
    // A batch is not estimated.
    if (mnuBatchFile(f).checked())
        return 0;
    auto& s = st(f);
    auto& svc = services();
    DurationInputs in;
    in.graphType = s.GraphType;
    in.calcMethod = s.CalcMethod;
    in.planeWave = f.values().illumination == kinds::Illumination::PlaneWave;
    in.gaussianBeam = f.values().illumination == kinds::Illumination::Gaussian;
    in.sizeDistribution = f.values().sizes == settings::Sizes::Disperse;
    in.xMinBox = runValue(f, &settings::WindowValues::xmin);
    in.xMaxBox = runValue(f, &settings::WindowValues::xmax);
    in.stepBox = runStep(f);
    in.radiusBox = runRadius(f);
    in.lambdaBox = runLambda(f);
    in.radiusMaxBox = runValue(f, &settings::WindowValues::rmax);
    in.radiusStepsBox = runValue(f, &settings::WindowValues::rstep);
    in.samplesBox = runValue(f, &settings::WindowValues::sizeCount);
    in.radiusUnit = f.values().sizeUnit == settings::SizeUnit::Diameter ? RadiusUnit::Diameter
                    : f.values().sizeUnit == settings::SizeUnit::SizeParameter ? RadiusUnit::SizeParameter
                                              : RadiusUnit::Radius;
    in.refractMedium = s.RefractMedium;
    const double medium = runValue(f, &settings::WindowValues::refractMedium);
    if (medium > 0) {
        in.relativeIndexRe = runValue(f, &settings::WindowValues::refractReal) / medium;
        in.relativeIndexIm = runValue(f, &settings::WindowValues::refractImag) / medium;
    }
    in.threads = parallel::threadCount();
    if (f.LambdaMin > 0 && f.LambdaMax > f.LambdaMin) {
        in.lambdaMin = f.LambdaMin;
        in.lambdaMax = f.LambdaMax;
    }
    in.rgb = runInputs(f).wavelengths == "RGB";
    in.radius = s.Radius;
    in.wavelength = s.Wavelength;
    in.distribution = f.values().distribution;
    in.relativeSD = s.RelativeSD;
    in.numberSamples = s.NumberSamples;
    in.distSampleTable.assign(s.DistSampleTable.begin(), s.DistSampleTable.end());
    auto copy = [](const auto& array, auto& into) { into.assign(array.data(), array.data() + (array.upper() + 1)); };
    copy(s.SampleRadius, in.sampleRadius);
    copy(s.DistFileRadius, in.distFileRadius);
    copy(s.DistFileMidRadius, in.distFileMidRadius);
    in.distFileUniform = s.DistFileUniform;
    in.sizeFileCount = s.SizeFileCount;
    // The beam's centre, width and tilt and whether its orders were fixed by the user.
    svc.durationDetails(f, in);
    // The wavelength count first, as the angle-graph estimate needs it current.
    svc.NumberWavelengths(f);
    in.wavelengthCount = s.WavelengthCount;
    in.wavelengthCountFor = [&](double radius) {
        s.Radius = radius;
        svc.NumberWavelengths(f);
        return s.WavelengthCount;
    };
    in.rayOrderCount = [&] { return svc.RaysCheck(f); };

    // A map's series as its run request makes them.
    in.map = mapSeriesOf(f);
    // The costs are measured only for a run the model counts terms for.
    if (kinds::computedOnAngleGrid(in.graphType) || in.map)
        in.costs = seriesCostsHere();
    const DurationEstimate e = estimateDuration(in);
    s.EstimatedSeconds = e.seconds;
    s.WavelengthCount = e.wavelengthCount;
    if (e.lmax) {
        s.Lmax = *e.lmax;
        s.Mmax = *e.mmax;
    }
    if (e.mapParamMin) {
        s.MapParamMin = *e.mapParamMin;
        s.MapParamMax = *e.mapParamMax;
        s.MapParamSteps = *e.mapParamSteps;
        s.LogStepRatio = *e.logStepRatio;
    }
    if (e.lastRadius)
        s.Radius = *e.lastRadius;

    const auto question = longCalculationQuestion(e.seconds, e.threads);
    if (!question || svc.writingBatchResults(f))
        return e.seconds;
    s.TempText = *question;
    const auto hours = std::floor(e.seconds / 3600.0);
    s.DurationMinutes = toInt16((e.seconds - hours * 3600.0) / 60.0).value_or(0);
    const int answer = tk::MsgBox(qs(s.TempText), tk::YesNo, "Long calculation !");
    s.TempText2 = plainText(static_cast<std::int16_t>(answer));
    if (answer == tk::No)
        s.InputError = 1;
    return e.seconds;
}
