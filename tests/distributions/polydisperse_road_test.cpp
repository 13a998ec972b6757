// New plot with a size distribution: the mean of the Mie series over the sample radii, drawn
// beside the picture of the distribution; the stop between samples; the refusals before a run;
// and one point of a graph against another variable as the x scans ask for it.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <optional>

#include "control/commands.h"
#include "control/engine_front.h"
#include "control/series_costs_here.h"
#include "control/services.h"
#include "distributions/samples.h"
#include "distributions/ui/distributions.h"
#include "mainwindow/main_window_fixture.h"
#include "numeric/sphere_size.h"
#include "platform/events.h"
#include "scattering/mie/mie_series.h"
#include "support/accept_inputs.h"
#include "support/held_jobs.h"
#include "support/scratch.h"
#include "support/scoped_threads.h"
#include "support/kind_codes.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

constexpr std::int32_t kNang = 901;  // 0.1-degree steps
constexpr std::int32_t kLast = 2 * kNang - 1;

class PolydisperseRoad : public StartedWindow {
protected:
    void TearDown() override
    {
        tk::setDoEventsHook({});
        control::resetServices();
        StartedWindow::TearDown();
    }

    // Disperse, "Normal", N samples and the deviation in per cent, as the user sets them.
    void normal(const char* count, const char* deviation)
    {
        optDisp(*f).userClick();
        cboN(*f).userType(count);
        cboSD(*f).userType(deviation);
    }

    // The weighted mean of |S1|^2 and |S2|^2 of the Mie series at the sample radii.
    struct Means {
        std::vector<double> perp, para;
    };
    Means mieMeans(const std::vector<double>& radii, const std::vector<double>& weights, double divisor)
    {
        Means m{std::vector<double>(kLast + 1, 0.0), std::vector<double>(kLast + 1, 0.0)};
        const std::complex<double> index(f->RelIndexRe, f->RelIndexIm);
        for (std::size_t i = 0; i < radii.size(); ++i) {
            const double x = 2 * 3.14159265358979 * radii[i] / f->Wavelength * f->RefractMedium;
            const MieSeriesResult r = SumMieSeries(FullRangeMieInput(x, index, kNang));
            EXPECT_TRUE(r.complete);
            for (std::int32_t j = 1; j <= kLast; ++j) {
                m.perp[j] += weights[i] * std::norm(r.s1[j]);
                m.para[j] += weights[i] * std::norm(r.s2[j]);
            }
        }
        for (std::int32_t j = 1; j <= kLast; ++j) {
            m.perp[j] /= divisor;
            m.para[j] /= divisor;
        }
        return m;
    }

    void expectMeans(const Means& m, double tolerance, const char* what)
    {
        int wrong = 0;
        for (std::int32_t j = 1; j <= kLast && wrong < 5; ++j) {
            const double unpol = (m.perp[j] + m.para[j]) / 2;
            const bool ok = std::abs(f->IntensityPerp[j] - m.perp[j]) <= tolerance * m.perp[j] + 1e-300 &&
                            std::abs(f->IntensityPara[j] - m.para[j]) <= tolerance * m.para[j] + 1e-300 &&
                            std::abs(f->IntensityUnpol[j] - unpol) <= tolerance * unpol + 1e-300;
            if (!ok)
                ++wrong;
            EXPECT_TRUE(ok) << what << " at " << (j - 1) * 0.1 << " degrees: window " << f->IntensityPerp[j]
                            << ", series " << m.perp[j];
        }
    }

    std::vector<double> normalRadii(int n, float s, double r)
    {
        distributions::OffsetTable t{};
        distributions::fillOffsets(n, t);
        std::vector<double> radii;
        for (int i = 1; i <= n; ++i)
            radii.push_back(distributions::normalSampleRadius(r, s, t[static_cast<std::size_t>(i)]));
        return radii;
    }
};

TEST_F(PolydisperseRoad, NewPlotDrawsTheMeanOfTheSeriesBesideTheDistribution)
{
    normal("5", "10");
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->RunState, kRunNewPlot);
    EXPECT_FALSE(lblRadiusDisp(*f).visible());
    EXPECT_EQ(f->NumberSamples, 5);
    expectMeans(mieMeans(normalRadii(5, 0.1f, 10), std::vector<double>(5, 1.0), 5), 1e-6, "normal, 5 samples");

    const QString path = picturePath("polydisperse_normal.png");
    ASSERT_TRUE(f->grab().save(path));
    // The picture beside the graph: its paper, blue curve and red marks.
    const tk::Canvas& c = f->surface();
    EXPECT_EQ(c.point(14000, 50), tk::RGB(255, 255, 224));
    int blue = 0, red = 0;
    for (double x = 12500; x < 15300; x += 15)
        for (double y = 100; y < 2100; y += 15) {
            blue += c.point(x, y) == tk::RGB(0, 0, 255);
            red += c.point(x, y) == tk::RGB(255, 0, 0);
        }
    EXPECT_GT(blue, 30);
    EXPECT_GT(red, 5);
}

TEST_F(PolydisperseRoad, NoSpreadGivesTheSingleSize)
{
    // A deviation of 0 is refused before a run; here the loop itself is the subject: five
    // samples of one radius average to that radius's intensities.
    acceptEveryInput();
    normal("5", "0");
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->RunState, kRunNewPlot);
    expectMeans(mieMeans({10}, {1}, 1), 1e-12, "no spread");
}

TEST_F(PolydisperseRoad, StopBetweenSamplesComputesNoFurtherSample)
{
    // One thread: the samples in turn on the engine's thread, while the window thread pumps its
    // events at its own pace and walks its counters through every sample the run has begun. How many
    // pumps pass before the run sees the Stop is the clock's (on a loaded machine, many): what is
    // fixed is that the window walks no sample past the one it stopped at and keeps nothing.
    ScopedThreads one("1");
    normal("50", "10");
    int pumps = 0, stoppedAt = 0, lastSample = 0;
    std::optional<engine::Outcome> outcome;
    control::setEngineResultHook([&](engine::RunResult& r) { outcome = r.outcome; });
    tk::setDoEventsHook([&] {
        ++pumps;
        lastSample = std::max(lastSample, static_cast<int>(f->SampleIndex));
        if (f->SampleIndex != 3 || stoppedAt != 0)
            return;
        stoppedAt = pumps;
        script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", tk::Yes);
        cmdStop(*f).userClick();
    });
    // The graph on show before the run, which the stop gives back whole.
    const double qext = f->Qext, x = f->SizeParameter, plotted = f->PlotPerp[100], s1 = f->AmplitudeS1(0, 100),
                 mean = f->IntensityPerp[100];
    cmdNewPlot(*f).userClick();
    tk::setDoEventsHook({});
    ASSERT_GT(stoppedAt, 0);
    // The samples already summed are taken back: the window holds the graph on show, nothing of
    // the run.
    EXPECT_EQ(f->PlotPerp[100], plotted);
    EXPECT_EQ(f->AmplitudeS1(0, 100), s1);
    EXPECT_EQ(f->Qext, qext);
    EXPECT_EQ(f->SizeParameter, x);
    control::setEngineResultHook({});
    // The run ended once it had seen the Stop (or had summed every sample before it could).
    ASSERT_TRUE(outcome.has_value());
    EXPECT_NE(*outcome, engine::Outcome::Refused);
    EXPECT_EQ(lastSample, 3);  // the window walked no sample past the third
    // The radius of the sample under way is progress: it goes with the stop, as the other
    // progress texts do.
    EXPECT_FALSE(lblRadiusDisp(*f).visible());
    EXPECT_EQ(f->IntensityPerp[100], mean);  // no mean of the run formed
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_EQ(f->RunState, kRunNewPlot);
    EXPECT_FALSE(cmdStop(*f).visible());
}

TEST_F(PolydisperseRoad, StopWhileSamplesRunOnWorkersEndsTheRun)
{
    ScopedThreads four("4");
    normal("50", "10");
    // A computer this fast asks no question before the run, whatever computer runs the test.
    control::SeriesCosts fast;
    fast.mieTerm = fast.mieTermAngle = fast.debyeTerm = fast.debyeTermOrderAngle = 1e-15;
    fast.beamModelSecond = 1e-9;
    fixSeriesCosts(fast);
    txtRadius(*f).userType("300");
    // The samples from the third on wait on the workers until the run has seen the stop, which
    // the user presses once the window has begun the second sample: samples remain on the
    // workers when it comes, on a fast machine or a loaded one.
    HeldJobs held(2);
    bool pressed = false;
    int lastSample = 0;
    tk::setDoEventsHook([&] {
        lastSample = std::max(lastSample, static_cast<int>(f->SampleIndex));
        if (pressed || f->SampleIndex < 2)
            return;
        pressed = true;
        script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", tk::Yes);
        cmdStop(*f).userClick();
    });
    // The graph on show before the run, which the stop gives back whole.
    const double qext = f->Qext, plotted = f->PlotPerp[100], mean = f->IntensityPerp[100];
    cmdNewPlot(*f).userClick();
    tk::setDoEventsHook({});
    fixSeriesCosts(std::nullopt);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(f->PlotPerp[100], plotted);
    EXPECT_EQ(f->Qext, qext);
    EXPECT_LE(lastSample, 3);  // no sample after the first two finished
    EXPECT_EQ(f->IntensityPerp[100], mean);  // no mean of the run formed
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_EQ(f->RunState, kRunNewPlot);
}

TEST_F(PolydisperseRoad, SameSumsBitForBitOnOneAndOnFourThreads)
{
    normal("20", "10");
    txtRadius(*f).userType("30");
    std::vector<double> sums[2];
    const char* threads[] = {"1", "4"};
    for (int t = 0; t < 2; ++t) {
        ScopedThreads count(threads[t]);
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->RunState, kRunNewPlot);
        for (auto* a : {&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol})
            sums[t].insert(sums[t].end(), a->begin(), a->end());
        sums[t].push_back(f->Qext);
        sums[t].push_back(f->Asymmetry);
    }
    ASSERT_EQ(sums[0].size(), sums[1].size());
    EXPECT_EQ(std::memcmp(sums[0].data(), sums[1].data(), sums[0].size() * sizeof(double)), 0);
    expectMeans(mieMeans(normalRadii(20, 0.1f, 30), std::vector<double>(20, 1.0), 20), 1e-9, "four threads");
}

TEST_F(PolydisperseRoad, MethodsAndGraphsALoopOverSamplesCannotFormAreRefused)
{
    struct Case {
        int method, type, subtype;
        bool refused;
    };
    // The help's list: every angle graph is a mean over the samples (intensity, phase function,
    // irradiance, differential cross-section, CPDF) but the contour and the scattering matrix. The
    // aperture (10) and van de Hulst's glory (12) are each drop's sums, averaged too.
    const Case cases[] = {
        {1, 1, 1, false},  {2, 1, 2, false},  {1, 1, 3, false},  {1, 1, 4, false},  {1, 1, 5, true},
        {1, 1, 6, true},   {1, 1, 7, false},  {1, 10, 1, false},
        {1, 10, 2, true},  {1, 11, 2, false}, {1, 12, 1, false}, {1, 13, 1, true},  {1, 14, 9, false},
        {1, 15, 12, false}, {1, 15, 13, true}, {1, 16, 1, false}, {1, 17, 3, false}, {1, 18, 1, true},
        {10, 1, 1, false}, {12, 1, 1, false}, {13, 1, 1, false}, {15, 1, 1, true},  {16, 1, 1, true},
        {17, 1, 1, true},
    };
    for (const Case& c : cases) {
        f->CalcMethod = testkinds::method(c.method);
        f->GraphType = testkinds::family(c.type);
        f->GraphSubtype = static_cast<std::int16_t>(c.subtype);
        EXPECT_EQ(DispCalcRefusal(*f).has_value(), c.refused)
            << "method " << c.method << ", graph " << c.type << "/" << c.subtype;
    }
    // The drop-shape method computes no scattering to average.
    f->GraphType = GraphFamily::Angle;
    f->GraphSubtype = 1;
    f->CalcMethod = Method::Burgeroid;
    EXPECT_TRUE(DispCalcRefusal(*f).has_value());
    f->CalcMethod = Method::Rayleigh;
    EXPECT_FALSE(DispCalcRefusal(*f).has_value());
    f->CalcMethod = Method::Mie;

    // New plot refuses before computing anything.
    control::services().DispCalcRefuses = [](Form1&) { return std::optional<control::Refusal>(control::Refusal{"not here"}); };
    bool computed = false;
    control::services().DispCalc = [&](Form1&) { computed = true; };
    optDisp(*f).userClick();
    script().expectMessage("Option not available", "not here", tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_FALSE(computed);
    EXPECT_FALSE(f->CalculationRunning);
}

// One point of a graph against another variable, as the x scans call the loop: the inputs of
// the point are set, the means land in the second set of arrays at the point.
class PolydispersePoint : public PolydisperseRoad {
protected:
    void SetUp() override
    {
        PolydisperseRoad::SetUp();
        normal("5", "10");
        f->AngleCount = kNang;
        f->FixedAngleIndex = 1201;  // 120 degrees
        f->XPointIndex = 3;
        f->Radius = 10;
        f->Wavelength = 0.65;
        f->RefractMedium = 1;
        f->RelIndexRe = 1.33;
        f->RelIndexIm = 0.001;
        f->CalcMethod = Method::Mie;
        f->MediumWaveNumberSq = 4;
        for (auto* a : {&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol, &f->PlotPerp, &f->PlotPara,
                        &f->PlotUnpol})
            a->redim(10);
    }
    std::vector<MieSeriesResult> series()
    {
        std::vector<MieSeriesResult> all;
        for (double r : normalRadii(5, 0.1f, 10))
            all.push_back(SumMieSeries(FullRangeMieInput(sizeParameterFor(r, 0.65, 1), {1.33, 0.001}, kNang)));
        return all;
    }
};

TEST_F(PolydispersePoint, AlbedoIsTheMeanOfTheSamplesAlbedos)
{
    f->GraphType = GraphFamily::Albedo;
    f->GraphSubtype = 1;
    DispCalc(*f);
    double mean = 0, last = 0;
    for (const MieSeriesResult& r : series()) {
        mean += r.qsca / r.qext / 5;
        last = r.qsca / r.qext;
    }
    EXPECT_NEAR(f->PlotPerp[3], mean, 1e-12 * mean);
    EXPECT_LT(f->PlotPerp[3], 1.0);
    EXPECT_EQ(f->PlotPara[3], 0);
    EXPECT_EQ(f->PlotUnpol[3], 0);
    EXPECT_NEAR(f->IntensityPerp[3], last, 1e-12);  // the last sample's own value
    EXPECT_NEAR(f->Qsca / f->Qext, last, 1e-12);
    EXPECT_FALSE(lblRadiusDisp(*f).visible());
}

TEST_F(PolydispersePoint, IntensityAtTheAngleOverTheWaveNumberSquared)
{
    f->GraphType = GraphFamily::Radius;
    f->GraphSubtype = 1;
    DispCalc(*f);
    double perp = 0, para = 0;
    for (const MieSeriesResult& r : series()) {
        perp += std::norm(r.s1[1201]) / 5;
        para += std::norm(r.s2[1201]) / 5;
    }
    EXPECT_NEAR(f->PlotPerp[3], perp / 4, 1e-9 * perp);
    EXPECT_NEAR(f->PlotPara[3], para / 4, 1e-9 * para);
    EXPECT_NEAR(f->PlotUnpol[3], (perp + para) / 8, 1e-9 * perp);
    EXPECT_EQ(f->PlotPerp[2], 0);
}

TEST_F(PolydispersePoint, EfficienciesAndAsymmetryAreNotScaled)
{
    double qext = 0, qsca = 0, qback = 0, g = 0;
    // The mean cross sections: each sample's pi r^2 Q of its own radius (um^2, as m^2 on the graph).
    double cext = 0, csca = 0;
    const std::vector<double> radii = normalRadii(5, 0.1f, 10);
    std::size_t k = 0;
    for (const MieSeriesResult& r : series()) {
        qext += r.qext / 5;
        qsca += r.qsca / 5;
        qback += r.qback / 5;
        g += r.g / 5;
        const double radius = radii[k++];
        const double area = 3.14159265358979 * radius * radius;
        cext += area * r.qext / 5;
        csca += area * r.qsca / 5;
    }
    struct Case {
        int type, subtype;
        double perp, para, unpol;
    };
    const Case cases[] = {
        {14, 1, qext, qsca, qext - qsca},
        {15, 9, qback, 0, 0},
        {14, 12, 4 * 3.14159265358979 * qback, 0, 0},
        {16, 1, g, 0, 0},
        {16, 3, g, 0, 0},
        {15, 2, cext * 1e-12, csca * 1e-12, (cext - csca) * 1e-12},
    };
    for (const Case& c : cases) {
        for (auto* a : {&f->PlotPerp, &f->PlotPara, &f->PlotUnpol})
            a->redim(10);
        f->GraphType = testkinds::family(c.type);
        f->GraphSubtype = static_cast<std::int16_t>(c.subtype);
        DispCalc(*f);
        EXPECT_NEAR(f->PlotPerp[3], c.perp, 1e-10 * std::abs(c.perp)) << c.type << "/" << c.subtype;
        EXPECT_NEAR(f->PlotPara[3], c.para, 1e-10 * std::abs(c.para) + 1e-300) << c.type << "/" << c.subtype;
        EXPECT_NEAR(f->PlotUnpol[3], c.unpol, 1e-9 * std::abs(c.unpol) + 1e-300) << c.type << "/" << c.subtype;
    }
}
} // namespace

namespace {

// The approximations that have a routine run sample after sample on the window thread: the
// mean of a distribution of one radius is that radius's own curve.
TEST_F(PolydisperseRoad, ApproximationsAverageTheirSamplesInTurn)
{
    // A sphere of index 1.33 in a vacuum (the methods take real indices).
    mnuRI_IAPWS(*f).setChecked(false);
    mnuRI_Fixed1(*f).setChecked(true);
    txtRefractReal(*f).setText("1.33");
    txtRefractImag(*f).setText("0");
    for (const char* method : {"Rayleigh", "Diffraction", "Airy"}) {
        optMono(*f).userClick();
        cboType(*f).setText(method);
        txtRadius(*f).userType(std::string(method) == "Rayleigh" ? "0.01" : "10");
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->RunState, kRunNewPlot) << method;
        const std::vector<double> single(f->IntensityPerp.begin(), f->IntensityPerp.end());

        acceptEveryInput();  // a spread of 0, which the checks refuse
        normal("5", "0");
        cmdNewPlot(*f).userClick();
        control::resetServices();
        ASSERT_EQ(f->RunState, kRunNewPlot) << method;
        EXPECT_EQ(f->NumberSamples, 5) << method;
        for (std::int32_t j : {2, 300, 901, 1500})
            EXPECT_NEAR(f->IntensityPerp[j], single[static_cast<std::size_t>(j)],
                        1e-12 * single[static_cast<std::size_t>(j)])
                << method << " at " << j;
    }
}

} // namespace
