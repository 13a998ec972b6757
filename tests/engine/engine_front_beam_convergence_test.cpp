// The convergence graph of a sphere in a Gaussian beam driven in the real window (the beam dialog
// filled in as the user types it): the request the window hands the engine against `requestOf` of
// the same choices typed into a settings value with no window, the terms the window keeps against
// the engine's, and the window's own beam routine over the same sphere against both, bit for bit.
#include <gtest/gtest.h>

#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "control/commands.h"
#include "convergence_terms.h"
#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "platform/keys.h"
#include "scattering/beams/ui/beam_routines.h"
#include "scattering/mie/ui/dlogP.h"
#include "support/scratch.h"

namespace beam_convergence_front {

// The convergence graph in a beam as the user sets it up.
struct Terms {
    std::string x0 = "0", y0 = "-4", z0 = "0", w0 = "6";
    std::string radius = "3", n = "1.333", k = "0", medium = "1", lambda = "0.65", angle = "30";
    std::string method = "Mie", rays = "0";
};

class EngineFrontBeamConvergence : public FrontWindow {
protected:
    void SetUp() override
    {
        FrontWindow::SetUp();
        for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode offers the graph
            tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    }

    std::optional<engine::RunRequest> runInTheWindow(const Terms& t)
    {
        std::optional<engine::RunRequest> handed;
        catchRequest(handed);
        choose("Convergence");
        chooseMethod(QString::fromStdString(t.method));
        if (t.method != "Mie")
            cboRays(*f).userType(QString::fromStdString(t.rays));
        chooseTheBeam(t.x0, t.y0, t.z0, t.w0);
        txtRadius(*f).userType(QString::fromStdString(t.radius));
        txtRefractReal(*f).userType(QString::fromStdString(t.n));
        txtRefractImag(*f).userType(QString::fromStdString(t.k));
        txtRefractMedium(*f).userType(QString::fromStdString(t.medium));
        txtLambda(*f).userType(QString::fromStdString(t.lambda));
        txtXmin(*f).userType("1");
        txtXmax(*f).userType("100");
        cboStep(*f).userType("1");
        txtAngle(*f).userType(QString::fromStdString(t.angle));
        const std::size_t messages = script().shown().size();
        cmdNewPlot(*f).userClick();
        control::setEngineRequestHook({});
        EXPECT_EQ(script().shown().size(), messages) << "a message";
        return handed;
    }

    static settings::Settings valueOf(const Terms& t)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = "Convergence";
        w.method = t.method;
        if (t.method != "Mie")
            w.rays = t.rays;
        w.illumination = kinds::Illumination::Gaussian;
        s.beam = {t.x0, t.y0, t.z0, t.w0, "90", 0};
        w.radius = t.radius;
        w.refractReal = t.n;
        w.refractImag = t.k;
        w.refractMedium = t.medium;
        w.mediumIndex = settings::MediumIndex::Fixed;  // the box as typed
        w.lambda = t.lambda;
        w.xmin = "1";
        w.xmax = "100";
        w.step = "1";
        w.angle = t.angle;
        return s;
    }

    void expectSameTerms(const Terms& t, const std::string& what)
    {
        engine::IndexData data;
        data.sphereTyped = true;
        data.mediumTyped = true;
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(t), valueOf(t), what, data);
        if (!run)
            return;
        ASSERT_TRUE(run->request.light.shaped()) << what;
        const std::vector<double> window = windowKeepsTheTerms(*f, *run, what);
        ASSERT_FALSE(window.empty()) << what;
        EXPECT_EQ(f->AmplitudeS1(0, f->FixedAngleIndex), run->angles.s1[f->FixedAngleIndex].real()) << what;
        // The window's own beam routine over the same sphere, as it ran before the engine took the
        // graph: the same terms, as many.
        const double shown = f->CalcXMax;
        Array2<double> s1, s2;
        double qext = 0, qsca = 0, qback = 0, g = 0;
        std::int32_t nang = f->AngleCount, first = f->FixedAngleIndex, last = f->FixedAngleIndex;
        for (auto* a : {&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol})
            a->redim(1);
        const auto routine = t.method == "Mie" ? MIE_Gaussian : DebyeGaussian;
        routine(*f, f->SizeParameter, f->RelIndexRe, f->RelIndexIm, nang, s1, s2, qext, qsca, qback, g, first, last);
        expectTheSameTerms(*f, window, what);
        EXPECT_EQ(f->CalcXMax, shown) << what;
    }
};

TEST_F(EngineFrontBeamConvergence, MieTermsAreTheEnginesAndTheWindowsOwn)
{
    Terms offAxis;
    offAxis.x0 = "1.5";
    offAxis.y0 = "-2";
    offAxis.w0 = "4";
    offAxis.radius = "2";
    offAxis.n = "1.5";
    offAxis.k = "0.01";
    offAxis.angle = "145";
    Terms inWater;
    inWater.medium = "1.333";
    inWater.n = "1.55";
    inWater.angle = "0";  // the incident beam's own field taken off every partial sum
    for (const auto& [what, t] : {std::pair{"a water drop at 30 degrees", Terms{}}, {"off the axis, absorbing", offAxis},
                                  {"in water, forward", inWater}})
        expectSameTerms(t, what);
    f->surface().save(picturePath("beam_convergence_mie.png"));
}

TEST_F(EngineFrontBeamConvergence, DebyeTermsAreTheEnginesAndTheWindowsOwn)
{
    Terms bow;
    bow.method = "Debye";
    bow.rays = "2";
    Terms firstOrders = bow;
    firstOrders.rays = "-3";
    firstOrders.n = "1.5";
    firstOrders.k = "0.001";
    firstOrders.angle = "145";
    for (const auto& [what, t] : {std::pair{"the first rainbow's order", bow}, {"orders 0 to 3, absorbing", firstOrders}})
        expectSameTerms(t, what);
}

// The beam's convergence maps (the hidden menu's "L v M" and "Angle v M") on an angle graph by the
// Mie series: the request the window hands the engine against `requestOf` of the same choices, the
// records the window keeps and draws against the engine's, and the window's own beam routine over
// the same sphere against both, bit for bit.
struct MapCase {
    bool terms = true;  // "L v M"; otherwise "Angle v M"
    std::string polarisation = "Perpendicular", angle = "30";
    std::string method = "Mie", rays = "0";
    bool multiple = false;
    // "L v M" ticked too, as a settings file may leave both (the menus never do).
    bool both = false;
    bool central = false;  // the Debye series' central beam, its diffraction term ticked too
    // The Debye series' orders compared: 1 with the Mie series ("Mie - Debye"), 2 with geometrical
    // optics ("GO-Debye").
    int compared = 0;
};

class EngineFrontBeamMaps : public FrontWindow {
protected:
    std::optional<engine::RunRequest> runInTheWindow(const MapCase& c)
    {
        std::optional<engine::RunRequest> handed;
        catchRequest(handed);
        choose("Intensity v. scattering angle");
        chooseMethod(QString::fromStdString(c.method));
        if (c.method != "Mie")
            cboRays(*f).userType(QString::fromStdString(c.rays));
        chooseTheBeam("1", "-3", "0", "4");
        if (mnuMultBeams(*f).checked() != c.multiple)
            mnuMultBeams(*f).click();
        if (mnuCentralBeam(*f).checked() != c.central)
            mnuCentralBeam(*f).click();
        if (c.central)
            f->dialog<dlogP>().chkDiffraction.setValue(1);
        for (auto [item, ticked] : {std::pair{&mnuMieDebye(*f), c.compared == 1}, {&mnuGODebye(*f), c.compared == 2}})
            if (item->checked() != ticked)
                item->click();
        txtRadius(*f).userType("3");
        txtRefractReal(*f).userType("1.333");
        txtRefractImag(*f).userType("0");
        txtRefractMedium(*f).userType("1");
        txtLambda(*f).userType("0.65");
        // Each switch sets its own layout ("L v M" the step of 10 degrees); ticked again, it goes off.
        auto& map = c.terms ? mnuMieGConv(*f) : mnuMieGConv2(*f);
        if (!map.checked())
            map.click();
        if (c.both)
            f->boundValues().change(&settings::WindowValues::gaussianConvergenceLM, true);
        pick(cboPol(*f), QString::fromStdString(c.polarisation));
        txtAngle(*f).userType(QString::fromStdString(c.angle));
        if (!c.terms)
            cboStep(*f).userType("1");
        const std::size_t messages = script().shown().size();
        cmdNewPlot(*f).userClick();
        control::setEngineRequestHook({});
        EXPECT_EQ(script().shown().size(), messages) << "a message";
        return handed;
    }

    static settings::Settings valueOf(const MapCase& c)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = "Intensity v. scattering angle";
        w.method = c.method;
        if (c.method != "Mie")
            w.rays = c.rays;
        w.multipleBeams = c.multiple;
        w.centralBeam = c.central;
        w.mieDebye = c.compared == 1;
        w.goDebye = c.compared == 2;
        s.rayOrders.diffraction = c.central ? 1 : 0;
        w.illumination = kinds::Illumination::Gaussian;
        s.beam = {"1", "-3", "0", "4", "90", 0};
        w.radius = "3";
        w.refractReal = "1.333";
        w.refractImag = "0";
        w.refractMedium = "1";
        w.mediumIndex = settings::MediumIndex::Fixed;
        w.lambda = "0.65";
        w.gaussianConvergenceLM = c.terms || c.both;
        w.gaussianConvergenceAngle = !c.terms;
        w.polarisation = c.polarisation;
        w.angle = c.angle;
        w.step = c.terms ? "10" : "1";
        return s;
    }

    // The window's records against the engine's, value for value.
    void expectTheRecords(const engine::RunResult::BeamMaps& maps, const std::string& what)
    {
        const Array2<double>* window[3] = {&f->MieGConvTerm1, &f->MieGConvTerm2, &f->MieGConvTerm3};
        ASSERT_GT(maps.rows, 1) << what;
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(window[k]->upper1(), maps.rows - 1) << what;
            ASSERT_EQ(window[k]->upper2(), maps.columns - 1) << what;
            for (std::int32_t n = 0; n < maps.rows; ++n)
                for (std::int32_t m = 0; m < maps.columns; ++m)
                    ASSERT_EQ((*window[k])(n, m), maps.record[k][static_cast<std::size_t>(n * maps.columns + m)])
                        << what << " pass " << k + 1 << " (" << n << ", " << m << ")";
        }
    }

    void expectSameMaps(const MapCase& c, const std::string& what)
    {
        engine::IndexData data;
        data.sphereTyped = true;
        data.mediumTyped = true;
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, data);
        if (!run)
            return;
        const engine::RunResult::BeamMaps& maps = run->beamMaps;
        expectTheRecords(maps, what);
        double largest = 0;
        for (const auto& v : maps.record)
            for (const double x : v)
                largest = std::max(largest, x);
        EXPECT_GT(largest, 0) << what;
        // The window's own routine over the same sphere, as it ran before the engine took the maps.
        Array2<double> s1, s2;
        double qext = 0, qsca = 0, qback = 0, g = 0;
        std::int32_t nang = f->AngleCount, first = f->FirstCalcIndex, last = f->LastCalcIndex;
        for (auto* a : {&f->MieGConvTerm1, &f->MieGConvTerm2, &f->MieGConvTerm3})
            a->redim(1, 1);
        const auto routine = c.method == "Mie" ? MIE_Gaussian : DebyeGaussian;
        routine(*f, f->SizeParameter, f->RelIndexRe, f->RelIndexIm, nang, s1, s2, qext, qsca, qback, g, first, last);
        expectTheRecords(maps, what + ", own road");
    }

    // Both switches still ticked, the records hold a row for every angle of the graph.
    void expectEveryAngleMapped(const std::string& what)
    {
        ASSERT_TRUE(f->values().gaussianConvergenceLM && f->values().gaussianConvergenceAngle) << what;
        EXPECT_GE(f->MieGConvTerm1.upper1(), f->LastCalcIndex - f->FirstCalcIndex) << what;
        EXPECT_GT(f->LastCalcIndex, f->FirstCalcIndex + 100) << what;
    }
};

TEST_F(EngineFrontBeamMaps, TheMapsAreTheEnginesRecordsAndTheWindowsOwn)
{
    expectSameMaps({}, "L v M, S1 at 30 degrees");
    f->surface().save(picturePath("beam_map_terms_on_the_engine.png"));
    expectSameMaps({.terms = true, .polarisation = "Parallel", .angle = "140"}, "L v M, S2 at 140 degrees");
    expectSameMaps({.terms = false, .polarisation = "Both", .angle = "0"}, "Angle v M, S1");
    f->surface().save(picturePath("beam_map_angles_on_the_engine.png"));
}

// The Debye series' maps the same way: the ray orders' terms or shares, with multiple beams those
// of the mirrored beam's pass, as the window's own passes leave them.
TEST_F(EngineFrontBeamMaps, TheDebyeSeriesMapsAreTheEnginesRecordsAndTheWindowsOwn)
{
    expectSameMaps({.method = "Debye", .rays = "2"}, "Debye's order 2, L v M");
    f->surface().save(picturePath("beam_map_debye_terms_on_the_engine.png"));
    expectSameMaps({.terms = true, .polarisation = "Parallel", .angle = "140", .method = "Debye", .rays = "-3"},
                   "Debye's orders 0 to 3, L v M at 140 degrees");
    expectSameMaps({.terms = false, .polarisation = "Parallel", .angle = "0", .method = "Debye", .rays = "-2",
                    .multiple = true},
                   "Debye's orders 0 to 2, Angle v M, multiple beams");
    f->surface().save(picturePath("beam_map_debye_angles_on_the_engine.png"));
}

// Both maps ticked, as a settings file may hold them: New plot runs and draws "Angle v M" over the
// whole range, the engine's records and the window's own routine's alike, and Replot draws it again.
TEST_F(EngineFrontBeamMaps, BothMapsTickedDrawAngleVMOverTheWholeRange)
{
    for (const auto& [what, c] :
         {std::pair{"Mie, S1", MapCase{.terms = false, .polarisation = "Perpendicular", .both = true}},
          {"Mie, S2", MapCase{.terms = false, .polarisation = "Parallel", .both = true}}}) {
        expectSameMaps(c, std::string("both ticked, ") + what);
        expectEveryAngleMapped(what);
    }
    f->surface().save(picturePath("beam_maps_both_ticked.png"));
    const QImage drawn = f->surface().image();
    // Drawn again (as a change of the graph's size redraws it).
    cmdReplot_Click(*f);
    EXPECT_TRUE(f->surface().image() == drawn) << "Replot draws another map";
}

TEST_F(EngineFrontBeamMaps, BothMapsTickedDrawTheDebyeSeriesAngleVM)
{
    expectSameMaps({.terms = false, .method = "Debye", .rays = "-2", .both = true}, "both ticked, Debye's orders 0 to 2");
    expectEveryAngleMapped("Debye's orders 0 to 2");
}

// Under the central beam the Debye series' maps record the beam's sums alone (its rays and the
// diffraction term are added to the amplitudes after the records): the same records as without
// it, on the engine and on the window's own road.
TEST_F(EngineFrontBeamMaps, TheDebyeSeriesMapsUnderTheCentralBeamAreTheBeamsOwn)
{
    const std::pair<MapCase, std::string> cases[] = {
        {{.method = "Debye", .rays = "2"}, "Debye's order 2, L v M"},
        {{.terms = false, .polarisation = "Parallel", .angle = "0", .method = "Debye", .rays = "-2", .multiple = true},
         "Debye's orders 0 to 2, Angle v M, multiple beams"},
    };
    for (const auto& [plain, what] : cases) {
        expectSameMaps(plain, what);
        const Array2<double> without[3] = {f->MieGConvTerm1, f->MieGConvTerm2, f->MieGConvTerm3};
        MapCase central = plain;
        central.central = true;
        expectSameMaps(central, what + ", central beam");
        const Array2<double>* under[3] = {&f->MieGConvTerm1, &f->MieGConvTerm2, &f->MieGConvTerm3};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(under[k]->upper1(), without[k].upper1()) << what;
            ASSERT_EQ(under[k]->upper2(), without[k].upper2()) << what;
            for (std::int32_t n = 0; n <= without[k].upper1(); ++n)
                for (std::int32_t m = 0; m <= without[k].upper2(); ++m)
                    ASSERT_EQ((*under[k])(n, m), without[k](n, m)) << what << " pass " << k + 1 << " (" << n << ", " << m << ")";
        }
    }
    f->surface().save(picturePath("beam_map_debye_central_beam.png"));
}

// The Debye series' orders compared with the Mie series or geometrical optics, the beam's maps
// ticked: the maps are the orders' records (the series the method sums, whose limits the run's
// `beam` holds), those of the engine's run of the orders alone built with no window and those the
// window's own passes leave, bit for bit, painted as that run's maps are; the window's amplitudes,
// which a batch's record and a saved file read, the comparison's difference, the engine's.
TEST_F(EngineFrontBeamMaps, ComparedOrdersMapTheOrdersAndHoldTheDifference)
{
    const std::pair<MapCase, std::string> cases[] = {
        {{.method = "Debye", .rays = "2", .compared = 1}, "Mie - Debye, order 2, L v M"},
        {{.terms = false, .polarisation = "Parallel", .angle = "0", .method = "Debye", .rays = "-2", .compared = 1},
         "Mie - Debye, orders 0 to 2, Angle v M"},
        {{.terms = false, .angle = "0", .method = "Debye", .rays = "-2", .multiple = true, .compared = 2},
         "GO-Debye, orders 0 to 2, Angle v M, multiple beams"},
    };
    for (const auto& [c, what] : cases) {
        SCOPED_TRACE(what);
        engine::IndexData data;
        data.sphereTyped = true;
        data.mediumTyped = true;
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, data);
        ASSERT_TRUE(run);
        ASSERT_TRUE(run->debyeOrders && run->debyeReference);
        expectTheRecords(run->beamMaps, what);
        expectSameAmplitudes(f->AmplitudeS1, f->AmplitudeS2, *run, what + ", the window's amplitudes");
        const QImage painted = f->surface().image();

        // The orders alone, the same request without the comparison: their records.
        engine::RunRequest alone = run->request;
        alone.debye.comparison = engine::DebyeComparison::None;
        const engine::RunResult orders = engine::run(alone);
        ASSERT_TRUE(orders.complete()) << orders.reason;
        EXPECT_EQ(run->beamMaps, orders.beamMaps);
        std::int32_t differ = 0;
        for (std::int32_t j = run->angles.firstComputed; j <= run->angles.lastComputed; ++j)
            differ += run->angles.s1[j] != orders.angles.s1[j] ? 1 : 0;
        EXPECT_GT(differ, 0) << "the amplitudes are the orders' alone";

        // The window's own passes of the orders over the same sphere, as they ran before the engine
        // took the comparison: the same records.
        Array2<double> s1, s2;
        double qext = 0, qsca = 0, qback = 0, g = 0;
        std::int32_t nang = f->AngleCount, first = f->FirstCalcIndex, last = f->LastCalcIndex;
        for (auto* a : {&f->MieGConvTerm1, &f->MieGConvTerm2, &f->MieGConvTerm3})
            a->redim(1, 1);
        DebyeGaussian(*f, f->SizeParameter, f->RelIndexRe, f->RelIndexIm, nang, s1, s2, qext, qsca, qback, g, first,
                      last);
        expectTheRecords(run->beamMaps, what + ", own road");

        // The orders alone in the window paint the same maps.
        MapCase uncompared = c;
        uncompared.compared = 0;
        ASSERT_TRUE(sameRequestRun(runInTheWindow(uncompared), valueOf(uncompared), what + ", alone", data));
        EXPECT_TRUE(f->surface().image() == painted) << "the maps painted are not the orders' alone";
    }
    f->surface().save(picturePath("beam_map_debye_compared.png"));
}

// The convergence graph shows the terms of a series: a method of rays or an approximation sums
// none. New plot refuses it in the words the engine answers a request built with no window with,
// before the run (no request handed to the engine), where it once drew a column of zeros.
TEST_F(EngineFrontBeamConvergence, AMethodWithoutASeriesIsRefusedAtNewPlot)
{
    for (const char* method : {"Descartes", "Young", "Young mod", "Diffraction"}) {
        const std::string words = std::string(method) + " calculations are not available for this graph type.";
        choose("Convergence");
        chooseMethod(method);
        const bool rays = std::string(method) != "Diffraction";
        if (rays)
            cboRays(*f).userType("2");
        txtXmin(*f).userType("1");
        txtXmax(*f).userType("100");
        cboStep(*f).userType("1");
        txtAngle(*f).userType("30");
        script().expectMessage("Option not available", QString::fromStdString(words), tk::Ok);
        EXPECT_FALSE(newPlotRequest()) << method << ": a request handed to the engine";
        EXPECT_TRUE(script().pending().isEmpty()) << method << ": the refusal not shown";

        settings::Settings s;
        s.window.graph = "Convergence";
        s.window.method = method;
        if (rays)
            s.window.rays = "2";
        putRange(s, "1", "100", "1");
        s.window.angle = "30";
        engine::IndexData data;
        data.sphereTyped = true;
        data.mediumTyped = true;
        const engine::RequestOf built = engine::requestOf(s, data);
        ASSERT_TRUE(built.request) << method << ": " << built.reason;
        const engine::RunResult run = engine::run(*built.request);
        EXPECT_EQ(run.outcome, engine::Outcome::Refused) << method;
        EXPECT_EQ(run.reason, words);
        EXPECT_EQ(run.title, "Option not available");
    }
}

} // namespace beam_convergence_front
