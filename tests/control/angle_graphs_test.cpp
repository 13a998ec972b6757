// The angle road driven by New plot on the real window: the Mie and Debye series over the angle
// window against their reference amplitudes, the graph variants, the refusals before a run and
// the calculation caption.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/angle_graphs.h"
#include "control/commands.h"
#include "mainwindow/debye_label.h"
#include "control/services.h"
#include "graph/dlogIncident.h"
#include "mainwindow/form1.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/startup.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "platform/events.h"
#include "platform/environment.h"
#include "scattering/mie/mie_series.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "support/accept_inputs.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/method_caption.h"
#include "support/kind_codes.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/mnuIntPol.h"
#include "mainwindow/controls/mnuInvWavelength.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/controls/mnuGaussian.h"

using kinds::GraphFamily;
using kinds::Method;

using control::services;

namespace {

// Reference amplitudes S1, S2 per angle index (index 0 unused) of a fixture in tests/fixtures/mie.
struct Reference {
    std::vector<std::complex<double>> s1{{0, 0}}, s2{{0, 0}};
    double qsca = 0;
};

Reference readReference(const std::string& name)
{
    Reference r;
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/mie/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("case", 0) == 0)
            continue;
        std::istringstream words(line);
        if (line[0] == 'q') {
            std::string q;
            double qext;
            words >> q >> qext >> r.qsca;
            continue;
        }
        int j;
        double theta, a, b, c, d;
        words >> j >> theta >> a >> b >> c >> d;
        r.s1.emplace_back(a, b);
        r.s2.emplace_back(c, d);
    }
    return r;
}

class AngleRoadTest : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        control::resetServices();
        form = std::make_unique<Form1>();
        Form1& f = *form;
        f.show();
        f.GraphType = GraphFamily::Angle;
        f.GraphSubtype = 1;
        for (const char* name : {"Mie", "Debye", "Airy", "Rayleigh", "Coated sphere"})
            if (cboType(f).items().indexOf(name) < 0)
                cboType(f).addItem(name);
        cboType(f).setText("Mie");
        TypeCalc(f);
        mnuPlaneWave(f).setChecked(true);
        // x = 10 and m = 1.33 in a vacuum, on the 5-degree grid of the reference amplitudes.
        f.boundValues().change(&settings::WindowValues::sizeUnit, settings::SizeUnit::SizeParameter);
        mnuRI_Fixed1(f).setChecked(true);
        mnuRI_Fixed2(f).setChecked(true);
        txtXmin(f).setText("0");
        txtXmax(f).setText("180");
        cboStep(f).setText("5");
        txtRadius(f).setText("10");
        // The indices before the wavelength: a new wavelength recomputes them from the boxes.
        txtRefractReal(f).setText("1.33");
        txtRefractImag(f).setText("0");
        txtRefractMedium(f).setText("1");
        cboWave(f).setText("1");
        txtLambda(f).setText("0.65");
        txtLambda(f).setBackColor(tk::kWhite);
        // After the count: one wavelength unticks it.
        mnuInvWavelength(f).setChecked(true);
        cboYmax(f).setText("Automatic");
        cboYmin(f).setText("Automatic");
    }

    void TearDown() override
    {
        control::resetServices();
        form.reset();
        UiTest::TearDown();
    }

    // Debye orders: the ray-order box and the selection it stands for.
    void selectOrders(const QString& box, std::initializer_list<int> orders)
    {
        Form1& f = *form;
        cboType(f).setText("Debye");
        TypeCalc(f);
        // "Multiple" takes the orders ticked in its dialog.
        auto& rays = f.dialog<dlogP>();
        rays.cmdSelectNone_Click();
        for (int p : orders)
            rays.chkp[p].setValue(1);
        if (box == "Multiple")
            script().expectDialog("dlogP", [&rays](QWidget&) { rays.OKButton.userClick(); });
        cboRays(f).setText(box);
        f.RayOrderFlags.redim(50);
        for (int p : orders)
            f.RayOrderFlags[p] = 1;
        f.RayOrderCount = static_cast<std::int32_t>(orders.size());
        f.RayOrderMax = 50;
    }

    // |S|^2 of the amplitudes over every angle of the 5-degree grid, within 1e-8 of the largest.
    void expectIntensities(const std::vector<std::complex<double>>& s1, const std::vector<std::complex<double>>& s2)
    {
        Form1& f = *form;
        ASSERT_EQ(f.LastCalcIndex, 37);
        double largest = 0;
        for (std::int32_t j = 1; j <= 37; ++j)
            largest = std::max({largest, std::norm(s1[j]), std::norm(s2[j])});
        const double tolerance = 1e-8 * largest;
        for (std::int32_t j = 1; j <= 37; ++j) {
            const double perp = std::norm(s1[j]), para = std::norm(s2[j]);
            EXPECT_NEAR(f.IntensityPerp[j], perp, tolerance) << j;
            EXPECT_NEAR(f.IntensityPara[j], para, tolerance) << j;
            EXPECT_NEAR(f.IntensityUnpol[j], (perp + para) / 2, tolerance) << j;
        }
    }

    std::unique_ptr<Form1> form;
};

TEST_F(AngleRoadTest, MieIntensitiesOverTheWholeGrid)
{
    Form1& f = *form;
    cmdNewPlot_Click(f);
    EXPECT_EQ(f.AngleCount, 19);
    EXPECT_EQ(f.AnglePoints, 37);
    EXPECT_NEAR(f.SizeParameter, 10, 1e-12);
    expectIntensities(readReference("mie_x10_m1.33.txt").s1, readReference("mie_x10_m1.33.txt").s2);
    // Degree of polarisation as the second set of curves.
    const double perp = f.IntensityPerp[10], para = f.IntensityPara[10];
    EXPECT_DOUBLE_EQ(f.PlotPerp[10], (perp - para) / (perp + para));
    EXPECT_EQ(f.RunState, kRunNewPlot);
    EXPECT_FALSE(cmdStop(f).visible());
}

TEST_F(AngleRoadTest, DebyeOrdersAloneAndTogether)
{
    Form1& f = *form;
    const Reference p0 = readReference("debye_x10_m1.33_p0.txt");
    const Reference p2 = readReference("debye_x10_m1.33_p2.txt");

    selectOrders("0", {0});
    cmdNewPlot_Click(f);
    expectIntensities(p0.s1, p0.s2);

    selectOrders("2", {2});
    cmdNewPlot_Click(f);
    expectIntensities(p2.s1, p2.s2);

    selectOrders("Multiple", {0, 2});
    cmdNewPlot_Click(f);
    std::vector<std::complex<double>> s1(38), s2(38);
    for (int j = 1; j <= 37; ++j) {
        s1[j] = p0.s1[j] + p2.s1[j];
        s2[j] = p0.s2[j] + p2.s2[j];
    }
    expectIntensities(s1, s2);
}

TEST_F(AngleRoadTest, MieMinusDebyeShowsWhatTheOrdersLeaveOut)
{
    Form1& f = *form;
    const Reference mie = readReference("mie_x10_m1.33.txt");
    const Reference p0 = readReference("debye_x10_m1.33_p0.txt");
    selectOrders("0", {0});
    mnuMieDebye(f).setChecked(true);
    cmdNewPlot_Click(f);
    EXPECT_EQ(f.CalcMethod, kinds::Method::Debye);
    std::vector<std::complex<double>> s1(38), s2(38);
    for (int j = 1; j <= 37; ++j) {
        s1[j] = mie.s1[j] - p0.s1[j];
        s2[j] = mie.s2[j] - p0.s2[j];
    }
    expectIntensities(s1, s2);
}

TEST_F(AngleRoadTest, ThePartOfTheRangeAndItsSunDiscMargin)
{
    Form1& f = *form;
    cboStep(f).setText("0.1");
    txtXmin(f).setText("130");
    txtXmax(f).setText("145");
    cmdNewPlot_Click(f);
    EXPECT_EQ(f.AngleCount, 901);
    EXPECT_EQ(f.AnglePoints, 1801);
    EXPECT_EQ(f.FirstPointIndex, 1301);
    EXPECT_EQ(f.LastPointIndex, 1451);
    EXPECT_EQ(f.FirstCalcIndex, 1299);
    EXPECT_EQ(f.LastCalcIndex, 1453);
    EXPECT_EQ(f.IntensityPerp.upper(), 1801);
    EXPECT_EQ(f.IntensityPerp[1298], 0);
    EXPECT_EQ(f.IntensityPerp[1454], 0);

    MieSeriesInput in;
    in.x = f.SizeParameter;
    in.m = {f.RelIndexRe, f.RelIndexIm};
    in.nang = 901;
    in.jMin = 1299;
    in.jMax = 1453;
    in.termCount = f.TermCount;
    in.logDerivativeTop = f.NMx;
    const MieSeriesResult r = SumMieSeries(in, {});
    for (std::int32_t j = 1299; j <= 1453; ++j) {
        EXPECT_DOUBLE_EQ(f.IntensityPerp[j], std::norm(r.s1[j])) << j;
        EXPECT_DOUBLE_EQ(f.IntensityPara[j], std::norm(r.s2[j])) << j;
    }
}

TEST_F(AngleRoadTest, ScatteredPowerIsTheIncidentIrradianceTimesTheCrossSection)
{
    Form1& f = *form;
    cboStep(f).setText("0.1");
    f.GraphSubtype = 3;
    cmdNewPlot_Click(f);
    // 1 W/m2 on a sphere of x = 10 at 0.65 um: Qsca times pi r^2, r in metres.
    const double radius = 10 * 0.65e-6 / kTwoPi;
    const double power = readReference("mie_x10_m1.33.txt").qsca * kPi * radius * radius;
    EXPECT_NEAR(f.ScatteredPower, power, 1e-3 * power);
    EXPECT_GT(f.BackscatteredPower, 0);
    EXPECT_LT(f.BackscatteredPower, 0.1 * f.ScatteredPower);
    const double k = kTwoPi / 0.65e-6;
    EXPECT_NEAR(f.PlotUnpol[901], f.IntensityUnpol[901] / (k * k), 1e-12 * f.PlotUnpol[901]);
}

TEST_F(AngleRoadTest, IrradianceAndCrossSectionTakeTheIncidentIntensityDialog)
{
    Form1& f = *form;
    // 5 W/m2 measured at 2 m.
    auto& incident = f.dialog<dlogIncident>();
    incident.txtDistance.setText("2");
    incident.txtIncidentPD.setText("5");
    const double k = kTwoPi / 0.65e-6;
    const double scale = 5.0 / (2.0 * 2.0) / (k * k);

    cboStep(f).setText("0.1");
    f.GraphSubtype = 3;
    cmdNewPlot_Click(f);
    // The scattered power is the incident irradiance times the cross-section, whatever the
    // distance it is measured at.
    const double radius = 10 * 0.65e-6 / kTwoPi;
    const double power = 5 * readReference("mie_x10_m1.33.txt").qsca * kPi * radius * radius;
    EXPECT_NEAR(f.ScatteredPower, power, 1e-3 * power);
    EXPECT_NEAR(f.PlotUnpol[901], f.IntensityUnpol[901] * scale, 1e-12 * f.PlotUnpol[901]);

    cboStep(f).setText("5");
    f.GraphSubtype = 4;
    cmdNewPlot_Click(f);
    for (std::int32_t j : {2, 19, 30}) {
        const double expected = f.IntensityUnpol[j] * scale * kPi * std::sin((j - 1) * 5 * kDegree);
        EXPECT_NEAR(f.PlotUnpol[j], expected, 1e-12 * expected) << j;
    }
}

TEST_F(AngleRoadTest, TwoPanelsShareThePlotAreaAndGiveItBack)
{
    Form1& f = *form;
    f.PlotTop = 3400;
    f.PlotBottom = 9580;
    mnuIntPol(f).setChecked(true);
    struct Seen {
        float top, bottom;
        std::int16_t keep;
        double first;
    };
    std::vector<Seen> seen;
    services().Display = [&](Form1& w, Array1<double>& a, Array1<double>&, Array1<double>&) {
        seen.push_back({w.PlotTop, w.PlotBottom, w.KeepYLimits, a[10]});
        w.YMax = 100 + static_cast<double>(seen.size());
    };
    cmdNewPlot_Click(f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].top, 3400);
    EXPECT_EQ(seen[0].bottom, 6181);
    EXPECT_EQ(seen[0].keep, 0);
    EXPECT_EQ(seen[0].first, f.IntensityPerp[10]);
    EXPECT_EQ(seen[1].top, 6799);
    EXPECT_EQ(seen[1].bottom, 9580);
    EXPECT_EQ(seen[1].keep, 1);
    EXPECT_EQ(seen[1].first, f.PlotPerp[10]);
    EXPECT_EQ(f.PlotTop, 3400);
    EXPECT_EQ(f.PlotBottom, 9580);
    EXPECT_EQ(f.KeepYLimits, 0);
    EXPECT_EQ(f.YMax, 101);
}

TEST_F(AngleRoadTest, AShapedBeamsVariantsStayWithinItsArrays)
{
    Form1& f = *form;
    // A stand-in routine of argument set A that fills its window with S1 = S2 = 1.
    services().Rayleigh = [](Form1& w, double, double, double, std::int32_t& nang, Array2<double>& s1,
                             Array2<double>& s2, double&, double&, double&, double&, std::int32_t first,
                             std::int32_t last) {
        w.AngleStep = kHalfPi / (nang - 1);
        for (std::int32_t j = first; j <= last; ++j)
            s1(0, j) = s2(0, j) = 1;
    };
    cboType(f).setText("Rayleigh");
    TypeCalc(f);
    // The checks before a run keep the first variant to Mie and warn that Rayleigh scattering
    // needs a small sphere; this test is about the arrays of every variant on the beam's angle
    // window, so they accept everything here.
    acceptEveryInput();
    mnuGaussian(f).setChecked(true);
    cboStep(f).setText("0.1");
    txtXmin(f).setText("30");
    txtXmax(f).setText("60");
    for (std::int16_t subtype : {2, 3, 4, 7}) {
        f.GraphSubtype = subtype;
        cmdNewPlot_Click(f);
        EXPECT_EQ(f.AnglePoints, 301);
        EXPECT_EQ(f.PlotUnpol.upper(), 301);
    }
    // The last variant, the cumulative distribution, ends at 1 on the last point computed.
    EXPECT_DOUBLE_EQ(f.PlotUnpol[301], 1);
}

TEST_F(AngleRoadTest, MethodsWithoutTheirRoutineAreRefusedBeforeTheRun)
{
    Form1& f = *form;
    // van de Hulst has no routine in the wavelength loop: white light with it is refused.
    cboType(f).addItem("van de Hulst");  // as a result file offers it
    cboType(f).setText("van de Hulst");
    cboWave(f).setText("3");
    f.IntensityPerp.redim(37);
    f.IntensityPerp[5] = 42;  // a value of an earlier graph
    int displays = 0;
    services().Display = [&](Form1&, Array1<double>&, Array1<double>&, Array1<double>&) { ++displays; };
    script().expectMessage("Option not available",
                           "van de Hulst calculations are not available for white light or Lee diagrams.", tk::Ok);
    cmdNewPlot_Click(f);
    EXPECT_EQ(displays, 0);
    EXPECT_EQ(f.IntensityPerp[5], 42);
    EXPECT_NE(f.RunState, kRunStop);
    EXPECT_FALSE(cmdStop(f).visible());
    EXPECT_FALSE(txtProgress(f).visible());

    // The drop-shape method computes no scattering at all; every other method has its routine.
    cboWave(f).setText("1");
    f.WavelengthCount = 1;
    f.CalcMethod = Method::Burgeroid;
    EXPECT_TRUE(control::angleGraphRefusal(f).has_value());
    for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17}) {
        f.CalcMethod = testkinds::method(m);
        EXPECT_FALSE(control::angleGraphRefusal(f).has_value()) << "method " << m;
    }
    cboType(f).setText("Mie");
    TypeCalc(f);

    // Several wavelengths are computed by the white-light stage: the road takes them.
    f.WavelengthCount = 3;
    cboWave(f).setText("3");
    EXPECT_FALSE(services().angleRoadRefuses(f).has_value());
}

TEST_F(AngleRoadTest, ARefusedRefractiveIndexEndsTheRunBeforeAnythingIsComputed)
{
    Form1& f = *form;
    txtRefractReal(f).setText("0");
    script().expectMessage("Refractive index error", tk::Ok);  // the typed real part of 0, on its box
    cmdNewPlot_Click(f);
    EXPECT_NE(f.RunState, kRunStop);
    EXPECT_EQ(txtRefractReal(f).backColor(), tk::kRed);
    EXPECT_FALSE(cmdStop(f).visible());
    EXPECT_EQ(f.TermCount, 0);  // no series ran
    for (std::int32_t j = 0; j <= f.IntensityPerp.upper(); ++j)
        ASSERT_EQ(f.IntensityPerp[j], 0) << j;

    // The next run with a good index computes normally.
    txtRefractReal(f).setText("1.33");
    cmdNewPlot_Click(f);
    EXPECT_GT(f.IntensityPerp[1], 0);

    // A medium box that reads 0 is never divided by, whatever gave the index (a look-up's
    // indices are the run's, as the window's look-up makes them).
    services().RefRel = [](Form1& w, double) {
        txtRefractMedium(w).setText("0");
        takeRunIndices(w);
        return std::optional<double>(1.33);
    };
    f.TermCount = 0;
    script().expectMessage("Refractive index error", tk::Ok);
    cmdNewPlot_Click(f);
    EXPECT_EQ(f.TermCount, 0);
    EXPECT_EQ(f.RunState, kRunNewPlot);
}

TEST_F(AngleRoadTest, TheDebyeSeriesAsksForItsPartialWavesInExpertMode)
{
    Form1& f = *form;
    selectOrders("0", {0});
    mnuHidden(f).setEnabled(true);
    script().expectDialog("dlogPartial", [&](QWidget&) {
        auto& d = f.dialog<dlogPartial>();
        d.OKButton.userClick();
    });
    cmdNewPlot_Click(f);
    EXPECT_EQ(lblDebyeRays(f).caption(), "Debye series (p = 0)");
    EXPECT_GT(f.IntensityPerp[1], 0);
}

// A drop of x = 15, m = 1.33 + 0.3i: its partial wave n = 23 reflects inside by |R11| = 6.37, and its
// coefficient in the order p = 10 is |T21 T12| |R11|^9 / 2 = 4.53e3 (from the mpmath values of
// tests/fixtures/mie/debye_absorbing.txt), where a whole sphere's is at most 1. The run draws the
// order and says so once; a clear drop's orders say nothing.
TEST_F(AngleRoadTest, OrdersThatGrowWithoutBoundAreToldOfOnce)
{
    Form1& f = *form;
    selectOrders("10", {10});
    txtRadius(f).setText("15");  // the size parameter
    txtRefractReal(f).setText("1.33");
    txtRefractImag(f).setText("0.3");
    txtRefractMedium(f).setText("1");
    script().expectMessage("Debye series",
                           "The ray orders of this drop have no sum: the partial wave n = 23 reflects inside by "
                           "|R11| = 6.37, more than 1,\rso its orders grow without bound: in the order p = 10 its "
                           "coefficient is 4.53E+03, where a whole sphere's is at most 1.\rThe orders from p = 2 on "
                           "show this growth, not the light of a ray.",
                           tk::Ok);
    cmdNewPlot_Click(f);
    EXPECT_EQ(script().shown().size(), 1u);
    EXPECT_GT(f.IntensityPerp[1], 0) << "the order is drawn";

    txtRefractImag(f).setText("0");
    cmdNewPlot_Click(f);
    EXPECT_EQ(script().shown().size(), 1u) << "a clear drop: nothing to tell";
}

TEST_F(AngleRoadTest, TheCaptionSelectsASingleOrderAndNamesTheMaterials)
{
    Form1& f = *form;
    selectOrders("3", {5});
    f.SphereMaterial = "Water";
    f.MediumName = "a vacuum";
    f.UserSphereRI = 0;
    DebyeLabel(f);
    EXPECT_EQ(nextMethodCaption(f), "Debye series (p = 3)");
    EXPECT_EQ(nextTitleCaption(f), "Debye series (p = 3) Water in a vacuum");
    EXPECT_EQ(f.RayOrderFlags.upper(), 50);
    EXPECT_EQ(f.RayOrderFlags[3], 1);
    EXPECT_EQ(f.RayOrderFlags[5], 0);

    cboRays(f).setText("-60");
    DebyeLabel(f);
    EXPECT_EQ(f.RayOrderCount, 61);
    EXPECT_EQ(f.RayOrderFlags.upper(), 60);
    EXPECT_EQ(nextMethodCaption(f), "Debye series (p = 0 to 60)");
}

TEST_F(AngleRoadTest, VariantsOfTheGraphFromTheComputedWindowOnly)
{
    Form1& f = *form;
    // The differential cross-section uses the wave number in the medium whatever the menus say.
    mnuInvWavelength(f).setChecked(false);
    f.GraphSubtype = 4;
    cmdNewPlot_Click(f);
    const double k = kTwoPi / 0.65e-6;
    for (std::int32_t j : {2, 10, 19, 30}) {
        const double expected = f.IntensityUnpol[j] * kPi / (k * k) * std::sin((j - 1) * 5 * kDegree);
        EXPECT_NEAR(f.PlotUnpol[j], expected, 1e-12 * expected) << j;
    }

    // The phase function of a part of the range: the points outside the window are 0 and add
    // nothing to the norm.
    f.GraphSubtype = 2;
    txtXmin(f).setText("60");
    txtXmax(f).setText("120");
    cmdNewPlot_Click(f);
    ASSERT_EQ(f.FirstCalcIndex, 13);
    ASSERT_EQ(f.LastCalcIndex, 25);
    double sum = 0;
    for (std::int32_t j = 13; j <= 25; ++j)
        sum += std::sin((j - 1) * 5 * kDegree) * f.IntensityUnpol[j];
    EXPECT_NEAR(f.PhaseFunctionNorm, kHalfPi * sum / 37, 1e-12 * f.PhaseFunctionNorm);
    EXPECT_EQ(f.PlotUnpol[12], 0);
    EXPECT_EQ(f.PlotUnpol[26], 0);
    EXPECT_DOUBLE_EQ(f.PlotUnpol[20], f.IntensityUnpol[20] / f.PhaseFunctionNorm);
}

TEST_F(AngleRoadTest, ReplotDrawsTheVariantFromTheStoredIntensities)
{
    Form1& f = *form;
    cmdNewPlot_Click(f);
    int displays = 0;
    services().Display = [&](Form1&, Array1<double>&, Array1<double>&, Array1<double>&) { ++displays; };
    f.GraphSubtype = 7;
    f.TermCount = 0;
    services().replotSingleWavelength(f);
    EXPECT_EQ(f.TermCount, 0);  // nothing computed
    EXPECT_EQ(displays, 1);
    EXPECT_EQ(f.PlotUnpol[37], 1);
    EXPECT_GT(f.PlotUnpol[19], 0);
    EXPECT_LT(f.PlotUnpol[19], 1);

    // Intensity + Phase chosen after the calculation: the phases come from the stored amplitudes.
    f.GraphSubtype = 1;
    mnuAmpPhase(f).setChecked(true);
    services().replotSingleWavelength(f);
    EXPECT_EQ(displays, 3);
    EXPECT_DOUBLE_EQ(f.PlotPerp[5], ComplexPhase(f.AmplitudeS1(0, 5), f.AmplitudeS1(1, 5)));
}

TEST_F(AngleRoadTest, AStopOrAConvergenceMapDrawsNothing)
{
    Form1& f = *form;
    int displays = 0;
    services().Display = [&](Form1&, Array1<double>&, Array1<double>&, Array1<double>&) { ++displays; };
    mnuMieGConv(f).setChecked(true);
    cmdNewPlot_Click(f);
    EXPECT_EQ(displays, 0);
    EXPECT_NE(f.AmplitudeS1(0, 1), 0);  // computed
    EXPECT_EQ(f.IntensityPerp[1], 0);   // but not turned into curves
    mnuMieGConv(f).setChecked(false);

    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps == 3)
            cmdStop(f).userClick();
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    cmdNewPlot_Click(f);
    tk::setDoEventsHook({});
    EXPECT_EQ(displays, 0);
    EXPECT_EQ(f.IntensityPerp[1], 0);
    EXPECT_EQ(f.RunState, kRunNewPlot);
}

TEST_F(AngleRoadTest, SizeDistributionsGoToTheirOwnCalculation)
{
    Form1& f = *form;
    optDisp(f).setValue(true);
    int calls = 0;
    services().DispCalc = [&](Form1& w) {
        ++calls;
        EXPECT_EQ(w.LastCalcIndex, 37);  // the window is set before it runs
    };
    cmdNewPlot_Click(f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.TermCount, 0);  // no Mie series of one size
}

TEST_F(AngleRoadTest, TheCoatedSphereGetsItsLayers)
{
    Form1& f = *form;
    script().expectDialog("dlogCoatedSphere", [](QWidget& d) { d.hide(); });  // the method asks for its layers
    cboType(f).setText("Coated sphere");
    TypeCalc(f);
    ASSERT_EQ(f.CalcMethod, kinds::Method::CoatedSphere);
    auto& coated = f.dialog<dlogCoatedSphere>();
    coated.cboRIcore.setText("Fixed");
    coated.cboRIshell.setText("Fixed");
    coated.txtRIcore.setText("1.5");
    coated.txtRIshell.setText("1.33");
    coated.txtCoreRadius.setText("7.5");
    coated.txtMantleRadius.setText("10");
    double overall = 0;
    services().CoatedSphere = [&](Form1& w, double core, double coreIndex, double mantle, double shellIndex,
                                  double medium, double& wavelength, std::int32_t&, Array2<double>& s1,
                                  Array2<double>&, double&, double&, double&, double&, std::int32_t first,
                                  std::int32_t last) {
        // The typed values, as typed.
        EXPECT_EQ(core, 7.5);
        EXPECT_EQ(coreIndex, 1.5);
        EXPECT_EQ(shellIndex, 1.33);
        EXPECT_EQ(medium, 1);
        EXPECT_EQ(wavelength, 0.65);
        EXPECT_EQ(w.MediumWaveNumberSq, 1);
        overall = mantle;
        w.AngleStep = kHalfPi / 18;
        for (std::int32_t j = first; j <= last; ++j)
            s1(0, j) = 2;
    };
    cmdNewPlot_Click(f);
    EXPECT_EQ(overall, 10);
    EXPECT_EQ(f.IntensityPerp[20], 4);
}

TEST_F(AngleRoadTest, ALeeDiagramRunsTheDriverOncePerStep)
{
    Form1& f = *form;
    f.GraphType = GraphFamily::LeeDiagram;
    f.GraphSubtype = 1;
    txtRmax(f).setText("100");
    txtRstep(f).setText("5");
    txtXmin(f).setText("170");
    txtXmax(f).setText("180");
    int runs = 0;
    const auto road = services().angleRoad;
    services().angleRoad = [&](Form1& w) {
        ++runs;
        return road(w);
    };
    cmdNewPlot_Click(f);
    EXPECT_TRUE(script().shown().empty());
    EXPECT_EQ(runs, 6);
    EXPECT_NE(f.RunState, kRunStop);
    EXPECT_FALSE(cmdStop(f).visible());
}

// The started window with its default inputs: the first graph is the Mie intensity of a water
// drop of radius 10 um at 0.65 um over 0 to 180 degrees in steps of 0.1 degree.
class StartedAngleGraph : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        tk::setProgramFolder(ARCOLUX_DATA_DIR);
        control::resetServices();
        f = std::make_unique<Form1>();
        ASSERT_TRUE(Form_Load(*f));
        f->show();
    }
    void TearDown() override
    {
        control::resetServices();
        f.reset();
        UiTest::TearDown();
    }
    std::unique_ptr<Form1> f;
};

TEST_F(StartedAngleGraph, DefaultNewPlotAgreesWithTheMieSeries)
{
    Form1& w = *f;
    // The angle-graph layout's entries, where start-up has not written them.
    if (txtXmax(w).text().isEmpty()) {
        txtXmin(w).setText("0");
        txtXmax(w).setText("180");
        cboStep(w).setText("0.1");
        txtLambda(w).setText("0.65");
    }
    txtLambda(w).setBackColor(tk::kWhite);
    cmdNewPlot_Click(w);
    EXPECT_EQ(w.AngleCount, 901);
    EXPECT_EQ(w.AnglePoints, 1801);
    EXPECT_EQ(w.FirstPointIndex, 1);
    EXPECT_EQ(w.LastPointIndex, 1801);
    EXPECT_EQ(w.FirstCalcIndex, 1);
    EXPECT_EQ(w.LastCalcIndex, 1801);
    EXPECT_NEAR(w.SizeParameter, 10 * kTwoPi / 0.65, 1e-9);

    MieSeriesInput in;
    in.x = w.SizeParameter;
    in.m = {w.RelIndexRe, w.RelIndexIm};
    in.nang = 901;
    in.jMin = 1;
    in.jMax = 1801;
    in.termCount = w.TermCount;
    in.logDerivativeTop = w.NMx;
    const MieSeriesResult r = SumMieSeries(in, {});
    for (std::int32_t j = 1; j <= 1801; ++j) {
        ASSERT_DOUBLE_EQ(w.IntensityPerp[j], std::norm(r.s1[j])) << j;
        ASSERT_DOUBLE_EQ(w.IntensityPara[j], std::norm(r.s2[j])) << j;
        ASSERT_DOUBLE_EQ(w.IntensityUnpol[j], (std::norm(r.s1[j]) + std::norm(r.s2[j])) / 2) << j;
    }
    EXPECT_GT(w.IntensityPerp[1], 1000);
    EXPECT_EQ(lblDebyeRays(w).caption(), "Mie (plane wave)");
    // A picture of the window beside the test program, to look at.
    EXPECT_TRUE(w.grab().save(picturePath("angle_graph_default.png")));
}

} // namespace

