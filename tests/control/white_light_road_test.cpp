// The white-light stage through New plot on the started window: the rows of "RGB" against an
// independent high-precision Mie sum, the same sums on one thread and on four, the totals and
// the displayed range, a stop between wavelengths, and the run's display between the steps of
// a Lee diagram.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/form1.h"
#include "mainwindow/main_window_fixture.h"
#include "numeric/sphere_size.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "refractive/ui/refrel.h"
#include "scattering/mie/mie_series.h"
#include "numeric/constants.h"
#include "support/accept_inputs.h"
#include "support/scoped_threads.h"
#include "support/ui_test.h"
#include "support/kind_codes.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuInvWavelength.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::Method;

namespace {

// |S1|^2 and |S2|^2 by (wavelength, angle index), from tools/white_light_reference.py.
std::map<std::pair<double, int>, std::pair<double, double>> readReference()
{
    std::map<std::pair<double, int>, std::pair<double, double>> r;
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/control/white_light_r2_m1.333.txt");
    EXPECT_TRUE(in.good());
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        double lambda, p, q;
        int j;
        words >> lambda >> j >> p >> q;
        r[{lambda, j}] = {p, q};
    }
    return r;
}

class WhiteLightRoad : public StartedWindow {
protected:
    void TearDown() override
    {
        control::resetServices();
        StartedWindow::TearDown();
    }
    // A drop of radius 2 um, 130 to 145 degrees at 0.5 degrees, of the window's index (water).
    void drop(const char* waves)
    {
        Form1& w = *f;
        txtRadius(w).setText("2");
        cboStep(w).setText("0.5");
        txtXmin(w).setText("130");
        txtXmax(w).setText("145");
        cboWave(w).setText(waves);
    }
    // The same with the index typed as 1.333 in a medium of index 1.
    void typedDrop(const char* waves)
    {
        Form1& w = *f;
        txtRefractReal(w).userType("1.333");
        txtRefractImag(w).userType("0");
        txtRefractMedium(w).userType("1");
        drop(waves);
    }
};

TEST_F(WhiteLightRoad, RgbRowsAgreeWithAnIndependentMieSum)
{
    Form1& w = *f;
    typedDrop("RGB");
    cmdNewPlot_Click(w);
    ASSERT_EQ(w.WavelengthCount, 3);
    EXPECT_EQ(chkComponents(w).value(), 1);
    EXPECT_EQ(w.WaveRowsPerWavelength, 1);
    EXPECT_EQ(w.FirstPointIndex, 261);
    EXPECT_EQ(w.LastPointIndex, 291);
    EXPECT_EQ(w.FirstCalcIndex, 261);
    EXPECT_EQ(w.LastCalcIndex, 291);
    const auto ref = readReference();
    const double lambdas[] = {0.65, 0.51, 0.44};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_FLOAT_EQ(w.Wavelengths[static_cast<std::size_t>(j)], static_cast<float>(lambdas[j - 1]));
        const double weight = w.SpectrumWeight[static_cast<std::size_t>(j)];
        double k2 = 1;
        if (mnuInvWavelength(w).checked()) {
            const double k = mediumWaveNumber(1.0, w.Wavelengths[static_cast<std::size_t>(j)]);
            k2 = mnuAmplitude(w).checked() ? k : k * k;
        }
        for (int a = 261; a <= 291; ++a) {
            const auto [p, q] = ref.at({lambdas[j - 1], a});
            ASSERT_NEAR(w.WaveIntensityPerp(j, a), weight / k2 * p, 1e-9 * weight / k2 * p + 1e-300) << j << " " << a;
            ASSERT_NEAR(w.WaveIntensityPara(j, a), weight / k2 * q, 1e-9 * weight / k2 * q + 1e-300) << j << " " << a;
        }
    }
    double least = 1e20;
    for (int a = 261; a <= 291; ++a) {
        EXPECT_EQ(w.WaveIntensityPerp(0, a), w.WaveIntensityPerp(3, a) + (w.WaveIntensityPerp(2, a) +
                                                                          w.WaveIntensityPerp(1, a)));
        for (int j = 1; j <= 3; ++j)
            least = std::min(least, w.WaveIntensityPerp(j, a));
    }
    EXPECT_EQ(w.AutoMinPerp, least);
    EXPECT_EQ(w.WaveIntensityPerp(0, 260), 0);
    EXPECT_EQ(w.WaveIntensityPerp(4, 270), 0);
    EXPECT_GT(w.ColourMaxPerp, 0);
    EXPECT_EQ(w.RunState, kRunNewPlot);
    EXPECT_FALSE(cmdStop(w).visible());
}

TEST_F(WhiteLightRoad, ThirtyWavelengthsGiveColourSumsTheSameOnOneThreadAndOnFour)
{
    Form1& w = *f;
    typedDrop("30");
    Array2<double> perp, para;
    {
        ScopedThreads one("1");
        cmdNewPlot_Click(w);
        perp = w.WaveIntensityPerp;
        para = w.WaveIntensityPara;
    }
    ASSERT_EQ(w.WavelengthCount, 30);
    EXPECT_EQ(w.WaveRowsPerWavelength, 0);
    for (int a = 261; a <= 291; ++a) {
        EXPECT_GT(perp(1, a), 0);
        for (int r = 4; r <= 7; ++r)
            ASSERT_EQ(perp(r, a), 0);
        EXPECT_EQ(perp(0, a), perp(1, a) + perp(2, a) + perp(3, a));
    }
    {
        ScopedThreads four("4");
        cmdNewPlot_Click(w);
    }
    for (int r = 0; r <= 7; ++r)
        for (int a = 0; a <= perp.upper2(); ++a) {
            ASSERT_EQ(w.WaveIntensityPerp(r, a), perp(r, a)) << r << " " << a;
            ASSERT_EQ(w.WaveIntensityPara(r, a), para(r, a)) << r << " " << a;
        }
}

// The wavelengths of a run whose series the workers compute take the water's indices from the
// models without writing them to the boxes but at the last: each wavelength's row is the series
// at the index RefRel gives at its wavelength (computed here on its own), and the boxes end on
// the last wavelength's index as RefRel leaves them.
TEST_F(WhiteLightRoad, EachWavelengthOnTheWorkersHasTheIndexRefRelGivesThere)
{
    Form1& w = *f;
    drop("7");
    cmdNewPlot_Click(w);
    ASSERT_EQ(w.WavelengthCount, 7);
    ASSERT_EQ(w.WaveRowsPerWavelength, 1);
    const QString realBox = txtRefractReal(w).text();
    const double lastRelIndex = w.RelIndexRe;
    const double radius = w.Radius;
    const std::int32_t first = w.FirstCalcIndex, last = w.LastCalcIndex, nang = w.AngleCount;
    Array2<double> perp = w.WaveIntensityPerp, para = w.WaveIntensityPara;
    std::vector<double> weights, lambdas, k2s;
    for (int j = 1; j <= 7; ++j) {
        const double lambda = w.Wavelengths[static_cast<std::size_t>(j)];
        lambdas.push_back(lambda);
        weights.push_back(w.SpectrumWeight[static_cast<std::size_t>(j)]);
        double k2 = 1;
        if (mnuInvWavelength(w).checked()) {
            const double k = mediumWaveNumber(w.RefractMedium, lambda);
            k2 = mnuAmplitude(w).checked() ? k : k * k;
        }
        k2s.push_back(k2);
    }
    std::set<double> indices;
    for (int j = 1; j <= 7; ++j) {
        const double lambda = lambdas[static_cast<std::size_t>(j - 1)];
        const std::optional<double> m = RefRel(w, lambda);
        ASSERT_TRUE(m);
        indices.insert(*m);
        const MieSeriesResult r = SumMieSeries(
            FullRangeMieInput(sizeParameterFor(radius, lambda, w.RefractMedium), {*m, w.RelRefractImag}, nang));
        const double scale = weights[static_cast<std::size_t>(j - 1)] / k2s[static_cast<std::size_t>(j - 1)];
        for (std::int32_t a = first; a <= last; ++a) {
            const double p = scale * std::norm(r.s1[static_cast<std::size_t>(a)]);
            const double q = scale * std::norm(r.s2[static_cast<std::size_t>(a)]);
            ASSERT_NEAR(perp(j, a), p, 1e-9 * p) << "wavelength " << j << ", angle index " << a;
            ASSERT_NEAR(para(j, a), q, 1e-9 * q) << "wavelength " << j << ", angle index " << a;
        }
    }
    EXPECT_EQ(indices.size(), 7u) << "the index of water differs at each wavelength";
    // RefRel at the last wavelength, called last above, leaves what the run left.
    EXPECT_EQ(txtRefractReal(w).text(), realBox);
    EXPECT_EQ(w.RelIndexRe, lastRelIndex);
}

TEST_F(WhiteLightRoad, AStopDuringTheWavelengthsEndsTheRunAndClearsNothingElse)
{
    Form1& w = *f;
    typedDrop("30");
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps == 3) {
            w.RunState = kRunStop;
        }
    });
    cmdNewPlot_Click(w);
    tk::setDoEventsHook({});
    EXPECT_NE(w.RunState, kRunStop);  // a stop does not outlive its command
    EXPECT_FALSE(cmdStop(w).visible());
    EXPECT_FALSE(txtProgress(w).visible());
}

TEST_F(WhiteLightRoad, MethodsWithoutARoutineInTheLoopAreRefusedBeforeTheRun)
{
    Form1& w = *f;
    typedDrop("RGB");
    w.WavelengthCount = 3;
    for (std::int16_t m : {10, 12, 15, 17}) {
        w.CalcMethod = testkinds::method(m);
        EXPECT_TRUE(control::services().angleRoadRefuses(w).has_value()) << m;
    }
    w.CalcMethod = Method::Mie;
    EXPECT_FALSE(control::services().angleRoadRefuses(w).has_value());
}

TEST_F(WhiteLightRoad, FiveNormalSamplesEnterEachWavelengthWithAFifthEach)
{
    Form1& w = *f;
    typedDrop("RGB");
    txtRadius(w).setText("10");
    cboDistrib(w).setText("Normal");
    cboSD(w).setText("10");
    cboN(w).setText("5");
    optDisp(w).setValue(true);
    // A method of argument set A on the window thread, recorded: every amplitude 1.
    cboType(w).setText("Rayleigh");
    std::vector<double> sizes;
    control::services().Rayleigh = [&](Form1&, double x, double, double, std::int32_t&, Array2<double>& s1,
                                       Array2<double>& s2, double&, double&, double&, double&, std::int32_t first,
                                       std::int32_t last) {
        sizes.push_back(x);
        for (std::int32_t j = first; j <= last; ++j) {
            s1(0, j) = 1, s1(1, j) = 0;
            s2(0, j) = 1, s2(1, j) = 0;
        }
    };
    // The window's own loop over the samples, which calls the recorded routine: an index look-up
    // other than the models' own keeps the run there (the engine takes it otherwise).
    auto& lookUp = control::services().RefRel;
    const auto models = lookUp;
    lookUp = [models](Form1& form, double lambda) { return models(form, lambda); };
    // The input checks warn about Rayleigh scattering by drops this large; the road is the test.
    acceptEveryInput();
    cmdNewPlot_Click(w);
    lookUp = models;
    ASSERT_EQ(sizes.size(), 15u);
    const double radii[] = {10, 10.5988, 11.4634, 9.4012, 8.5366};
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const double lambda = w.Wavelengths[k / 5 + 1];
        EXPECT_NEAR(sizes[k] * lambda / (2 * kPi), radii[k % 5], 1e-4) << k;
    }
    // Five samples, each a fifth: every row holds its wavelength's weight over k^2.
    for (std::size_t j = 1; j <= 3; ++j) {
        double k2 = 1;
        if (mnuInvWavelength(w).checked()) {
            const double k = mediumWaveNumber(1.0, w.Wavelengths[j]);
            k2 = mnuAmplitude(w).checked() ? k : k * k;
        }
        EXPECT_NEAR(w.WaveIntensityPerp(static_cast<std::int32_t>(j), 270), w.SpectrumWeight[j] / k2,
                    1e-12 * w.SpectrumWeight[j] / k2);
    }
}

} // namespace

// Between the steps of a Lee diagram whose series the workers compute ahead the run goes on:
// at every look at the events Stop is shown and is the default button, as in the first step.
// Stop pressed between two steps ends the diagram with the window as a stopped run leaves it.
TEST_F(WhiteLightRoad, BetweenLeeStepsStopStaysAndAStopThereEndsTheDiagramAsAnyStopDoes)
{
    Form1& w = *f;
    ScopedThreads four("4");
    choose("Lee diagram: radius");
    txtRadius(w).setText("20");
    txtRmax(w).setText("200");
    txtRstep(w).setText("40");
    cboWave(w).setText("10");
    struct Look {
        std::int32_t step;
        bool stopShown, stopDefault, newPlotDefault, progressShown;
    };
    std::vector<Look> looks;
    // The column of a step ends it: the next look at the events comes after its tail.
    bool stepEnded = false, pressed = false;
    int columns = 0;
    auto& svc = control::services();
    const auto plotBow = svc.PlotBow;
    svc.PlotBow = [&](Form1& g) {
        plotBow(g);
        ++columns;
        stepEnded = true;
    };
    tk::setDoEventsHook([&] {
        if (!w.CalculationRunning || !stepEnded || pressed)
            return;
        looks.push_back({w.StepIndex, cmdStop(w).visible(), cmdStop(w).isDefault(), cmdNewPlot(w).isDefault(),
                         txtProgress(w).visible()});
        if (w.StepIndex < 3)
            return;
        pressed = true;
        script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", tk::Yes);
        cmdStop(w).userClick();
    });
    cmdNewPlot(w).userClick();
    tk::setDoEventsHook({});
    ASSERT_TRUE(pressed);
    ASSERT_FALSE(looks.empty());
    for (const Look& l : looks) {
        SCOPED_TRACE(l.step);
        EXPECT_TRUE(l.stopShown);
        EXPECT_TRUE(l.stopDefault);
        EXPECT_FALSE(l.newPlotDefault);
        EXPECT_TRUE(l.progressShown);
    }
    EXPECT_LT(columns, 41);
    EXPECT_FALSE(w.CalculationRunning);
    EXPECT_TRUE(w.RunStopped);
    EXPECT_EQ(w.RunState, kRunNewPlot);
    EXPECT_FALSE(cmdStop(w).visible());
    EXPECT_FALSE(txtProgress(w).visible());
    EXPECT_FALSE(cmdStop(w).isDefault());
    EXPECT_TRUE(cmdNewPlot(w).isDefault());
    EXPECT_TRUE(cmdNewPlot(w).enabled());
    EXPECT_EQ(txtProgress(w).text(), "0% complete");
}

// A step of a Lee diagram in colour sums (more than seven wavelengths: each wavelength is added
// into the rows) holds the whole white-light tables, every row and angle, that the same index
// gives as the first step of a diagram or the first step computed ahead, whose tables start
// from zero: a step after another clears what the one before wrote.
TEST_F(WhiteLightRoad, LeeStepsInColourSumsHoldTheTablesOfAFirstStep)
{
    Form1& w = *f;
    choose("Lee diagram: refractive index");
    cboWave(w).setText("10");
    auto& svc = control::services();
    const auto plotBow = svc.PlotBow;
    std::vector<std::vector<double>> tables;
    svc.PlotBow = [&](Form1& g) {
        std::vector<double> t;
        for (const Array2<double>* a : {&g.WaveIntensityPerp, &g.WaveIntensityPara, &g.WaveIntensityUnpol})
            t.insert(t.end(), a->data(), a->data() + a->size());
        tables.push_back(std::move(t));
        plotBow(g);
    };
    // Indices 1, 1.25, 1.5, 1.75, 2 (exact in both precisions), then 1.75 and 2 alone.
    txtRadius(w).setText("1");
    txtRmax(w).setText("2");
    txtRstep(w).setText("4");
    std::vector<std::vector<double>> whole[2];
    const char* threads[] = {"1", "4"};
    for (int t = 0; t < 2; ++t) {
        ScopedThreads count(threads[t]);
        tables.clear();
        cmdNewPlot_Click(w);
        whole[t] = tables;
    }
    ASSERT_EQ(w.WaveRowsPerWavelength, 0);
    ASSERT_EQ(whole[0].size(), 5u);
    EXPECT_TRUE(whole[0] == whole[1]);
    txtRadius(w).setText("1.75");
    txtRstep(w).setText("1");
    tables.clear();
    cmdNewPlot_Click(w);
    svc.PlotBow = plotBow;
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_TRUE(tables[0] == whole[0][3]);
    EXPECT_TRUE(tables[1] == whole[0][4]);
    EXPECT_FALSE(whole[0][3] == whole[0][4]);
}
