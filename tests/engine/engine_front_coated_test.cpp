// The coated sphere driven in the real window (its dialog filled in as the user types it): the
// request the window hands the engine against `requestOf` of the same choices typed into a
// settings value with no window, and what the window keeps and shows against the engine's result.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>

#include "control/services.h"
#include "convergence_terms.h"
#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "platform/keys.h"

namespace coated_front {

// A coated sphere as the user sets it up: the layers in the dialog, the medium's box (empty: the
// start-up vacuum), the wavelength and the angles.
struct Coated {
    std::string graph = "Intensity v. scattering angle";
    std::string core = "7.5", overall = "10";
    std::string coreN = "1.5", coreK = "0", coatN = "1.3333", coatK = "0";
    bool secondRecursion = false;
    std::string medium;
    std::string lambda = "0.65", xmin = "0", xmax = "180", step = "0.1";
    // The Debye terms: chosen in the dialog, and the same written into its value.
    std::function<void(dlogCoatedSphere&)> debyeInDialog;
    std::function<void(layered::CoatedValues&)> debyeInValue;
    std::string angle;  // the angle box (empty: as it stands)
};

class EngineFrontCoated : public FrontWindow {
protected:
    dlogCoatedSphere& d() { return f->dialog<dlogCoatedSphere>(); }

    std::optional<engine::RunRequest> runInTheWindow(const Coated& c)
    {
        choose(QString::fromStdString(c.graph));
        chooseMethod("Mie");
        script().expectDialog("dlogCoatedSphere", [this, c](QWidget&) {
            d().txtCoreRadius.userType(QString::fromStdString(c.core));
            d().txtRIcore.userType(QString::fromStdString(c.coreN));
            d().txtRIcoreImag.userType(QString::fromStdString(c.coreK));
            d().txtMantleRadius.userType(QString::fromStdString(c.overall));
            d().txtRIshell.userType(QString::fromStdString(c.coatN));
            d().txtRIshellImag.userType(QString::fromStdString(c.coatK));
            // (The recursion's frame shows in the expert view.)
            d().expertView();
            (c.secondRecursion ? d().optCoatMie2 : d().optAuto).userClick();
            if (c.debyeInDialog)
                c.debyeInDialog(d());
            d().OKButton.userClick();
        });
        chooseMethod("Coated sphere");
        if (!c.medium.empty())
            txtRefractMedium(*f).userType(QString::fromStdString(c.medium));
        txtLambda(*f).userType(QString::fromStdString(c.lambda));
        typeRange(c.xmin, c.xmax, c.step);
        if (!c.angle.empty())
            txtAngle(*f).userType(QString::fromStdString(c.angle));
        return newPlotRequest();
    }

    // The same choices as a settings value and the coated dialog's value, typed member by member.
    static settings::Settings valueOf(const Coated& c)
    {
        settings::Settings s;
        s.window.graph = c.graph;
        s.window.method = "Coated sphere";
        if (!c.medium.empty())
            s.window.refractMedium = c.medium;
        s.window.lambda = c.lambda;
        putRange(s, c.xmin, c.xmax, c.step);
        if (!c.angle.empty())
            s.window.angle = c.angle;
        return s;
    }
    static layered::CoatedValues layersOf(const Coated& c)
    {
        layered::CoatedValues v;
        v.coreRadius = c.core;
        v.overallRadius = c.overall;
        v.core.real = c.coreN;
        v.core.imag = c.coreK;
        v.coating.real = c.coatN;
        v.coating.imag = c.coatK;
        v.recursion = c.secondRecursion ? layered::Recursion::Downward : layered::Recursion::Automatic;
        if (c.debyeInValue)
            c.debyeInValue(v);
        return v;
    }

    void expectSameRun(const Coated& c, const std::string& what)
    {
        engine::IndexData data;
        data.mediumTyped = !c.medium.empty();
        data.coated = layersOf(c);
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, data);
        if (!run)
            return;
        const engine::RunResult& r = *run;
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; j += 7) {
            ASSERT_EQ(f->AmplitudeS1(0, j), r.angles.s1[j].real()) << what << " j=" << j;
            ASSERT_EQ(f->AmplitudeS2(1, j), r.angles.s2[j].imag()) << what << " j=" << j;
            ASSERT_EQ(f->IntensityPerp[j], r.angles.perp[j]) << what << " j=" << j;
            ASSERT_EQ(f->IntensityPara[j], r.angles.para[j]) << what << " j=" << j;
            ASSERT_EQ(f->PlotUnpol[j], r.angles.curveUnpol[j]) << what << " j=" << j;
        }
        EXPECT_EQ(f->Qext, r.efficiencies.qext) << what;
        EXPECT_EQ(f->Qsca, r.efficiencies.qsca) << what;
        EXPECT_EQ(f->Qabs, r.efficiencies.qabs) << what;
        EXPECT_EQ(f->SizeParameter, r.series.sizeParameter) << what;

        // The window's own routine over the same layers, as it ran before the engine took the
        // run: the same bits.
        Array2<double> s1, s2;
        double qext = 0, qsca = 0, qback = 0, g = 0, lambda = f->Wavelength;
        std::int32_t nang = f->AngleCount;
        CoatedSphere(*f, f->CoreRadius, f->CoreIndex, f->MantleRadius, f->ShellIndex, f->RefractMedium, lambda, nang,
                     s1, s2, qext, qsca, qback, g, f->FirstCalcIndex, f->LastCalcIndex);
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; ++j) {
            ASSERT_EQ(s1(0, j), r.angles.s1[j].real()) << what << " j=" << j;
            ASSERT_EQ(s1(1, j), r.angles.s1[j].imag()) << what << " j=" << j;
            ASSERT_EQ(s2(0, j), r.angles.s2[j].real()) << what << " j=" << j;
            ASSERT_EQ(s2(1, j), r.angles.s2[j].imag()) << what << " j=" << j;
        }
        EXPECT_EQ(qext, r.efficiencies.qext) << what;
        EXPECT_EQ(g, r.efficiencies.g) << what;
    }
};

TEST_F(EngineFrontCoated, NamedCoatedSpheresAskForTheRunOfTheirValue)
{
    Coated absorbing;
    absorbing.core = "0.5";
    absorbing.coreN = "1.8";
    absorbing.coreK = "0.6";
    absorbing.overall = "1";
    absorbing.coatN = "1.33";
    absorbing.lambda = "0.55";
    absorbing.graph = "CPDF";
    Coated downward;
    downward.secondRecursion = true;
    downward.xmin = "130";
    downward.xmax = "150";
    downward.step = "0.05";
    Coated inWater;
    inWater.medium = "1.33";
    inWater.graph = "CPDF";
    inWater.core = "2";
    inWater.overall = "3.5";
    for (const auto& [what, c] : {std::pair{"start-up layers", Coated{}}, {"absorbing core", absorbing},
                                  {"the second recursion", downward}, {"in water", inWater}})
        expectSameRun(c, what);
}

TEST_F(EngineFrontCoated, RandomCoatedSpheresAskForTheRunOfTheirValue)
{
    std::mt19937 random(20261217);
    const char* graphs[] = {"Intensity v. scattering angle", "CPDF"};
    for (int i = 0; i < 5; ++i) {
        Coated c;
        c.graph = graphs[random() % 2];
        const double overall = std::uniform_real_distribution<double>(0.2, 25)(random);
        c.overall = typed(overall, 3);
        c.core = typed(overall * std::uniform_real_distribution<double>(0.1, 0.9)(random), 3);
        c.coreN = typed(std::uniform_real_distribution<double>(1.1, 2.2)(random), 4);
        c.coreK = random() % 2 == 0 ? "0" : typed(std::uniform_real_distribution<double>(0, 0.5)(random), 3);
        c.coatN = typed(std::uniform_real_distribution<double>(1.2, 1.7)(random), 4);
        c.lambda = typed(std::uniform_real_distribution<double>(0.35, 0.95)(random), 4);
        const TypedRange range = randomAngleRange(random, 170, 5);
        c.xmin = range.xmin;
        c.xmax = range.xmax;
        c.step = range.step;
        expectSameRun(c, "random " + std::to_string(i) + ": " + c.graph + " " + c.core + " in " + c.overall + " at " +
                             c.lambda + " step " + c.step);
    }
}

TEST_F(EngineFrontCoated, TheDebyeTermsOfARayPathAskForTheRunOfTheirValue)
{
    Coated label;
    label.debyeInDialog = [this](dlogCoatedSphere& dialog) {
        dialog.chkDebye.setValue(1);
        pick(dialog.cboRays, "q1r1");
    };
    label.debyeInValue = [](layered::CoatedValues& v) {
        v.debye = 1;
        v.way = layered::CoatedPathWay::Name;
        v.rays = "q1r1";
    };
    Coated pq;
    pq.core = "3";
    pq.overall = "5";
    pq.debyeInDialog = [](dlogCoatedSphere& dialog) {
        dialog.chkDebye.setValue(1);
        dialog.optPQ.setValue(true);
        dialog.cboP.setText("2");
        dialog.cboQ.setText("1");
    };
    pq.debyeInValue = [](layered::CoatedValues& v) {
        v.debye = 1;
        v.way = layered::CoatedPathWay::PQ;
        v.p = "2";
        v.q = "1";
    };
    Coated nab;
    nab.graph = "CPDF";
    nab.xmin = "120";
    nab.xmax = "170";
    nab.debyeInDialog = [this](dlogCoatedSphere& dialog) {
        dialog.chkDebye.setValue(1);
        pick(dialog.cboRAB, "2-4-3");
    };
    nab.debyeInValue = [](layered::CoatedValues& v) {
        // The path list's choice puts its numbers and its count (two such paths) into the boxes.
        v.debye = 1;
        v.way = layered::CoatedPathWay::NAB;
        v.path = "2-4-3";
        v.pathN = "2";
        v.pathA = "4";
        v.pathB = "3";
        v.degeneracy = "2";
    };
    for (const auto& [what, c] : {std::pair{"a label", label}, {"p and q", pq}, {"N, A, B from the path list", nab}})
        expectSameRun(c, what);
    EXPECT_EQ(d().values().pathN, "2");
}

// A range of the path list ("Mult?", from the first path of one order to the last of another),
// counted or not: the request spells out its paths as choosing each in the list does, and the
// engine's run of them is the window's own routine's, which chooses them in the list in turn.
TEST_F(EngineFrontCoated, ARangeOfThePathListAsksForTheRunOfItsValue)
{
    const struct {
        const char *min, *max;
        bool counted;
        const char* graph;
    } ranges[] = {{"1", "3", true, "Intensity v. scattering angle"}, {"0", "2", false, "CPDF"}, {"2", "2", true, "CPDF"}};
    for (const auto& r : ranges) {
        Coated c;
        c.graph = r.graph;
        c.core = "1.5";
        c.overall = "2";
        c.step = "0.5";
        c.debyeInDialog = [r](dlogCoatedSphere& dialog) {
            dialog.chkDebye.setValue(1);
            dialog.chkDegeneracy.setValue(r.counted ? 1 : 0);
            dialog.chkMult.setValue(1);
            dialog.cboMin.setText(r.min);
            dialog.cboMax.setText(r.max);
        };
        c.debyeInValue = [r](layered::CoatedValues& v) {
            v.debye = 1;
            v.degeneracyTicked = r.counted ? 1 : 0;
            v.range = 1;
            v.rangeMin = r.min;
            v.rangeMax = r.max;
        };
        expectSameRun(c, std::string(r.min) + " to " + r.max + (r.counted ? ", counted" : ""));
    }
}

// The convergence graph of the coated sphere: the request against `requestOf` of the same choices,
// the intensities the window keeps term by term against the engine's, and the same bits as the
// window's own road (a look-up of the indices of its own standing in the models' place keeps the
// graph there).
TEST_F(EngineFrontCoated, TheConvergenceGraphAsksForTheRunOfItsValueAndKeepsTheWindowsBits)
{
    Coated whole;
    whole.graph = "Convergence";
    whole.core = "1.5";
    whole.overall = "2";
    whole.xmin = "1";
    whole.xmax = "100";
    whole.step = "1";
    whole.angle = "30";
    Coated absorbing = whole;
    absorbing.coreK = "0.02";
    absorbing.angle = "145";
    absorbing.medium = "1.2";
    Coated range = whole;
    range.debyeInDialog = [](dlogCoatedSphere& dialog) {
        dialog.chkDebye.setValue(1);
        dialog.chkMult.setValue(1);
        dialog.cboMin.setText("1");
        dialog.cboMax.setText("3");
    };
    range.debyeInValue = [](layered::CoatedValues& v) {
        v.debye = 1;
        v.range = 1;
        v.rangeMin = "1";
        v.rangeMax = "3";
    };
    for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode offers the graph
        tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    for (const auto& [what, c] : {std::pair{"a clear coated sphere at 30 degrees", whole},
                                  {"an absorbing core in a medium at 145 degrees", absorbing},
                                  {"the first path of a range", range}}) {
        engine::IndexData data;
        data.mediumTyped = !c.medium.empty();
        data.coated = layersOf(c);
        const std::size_t messages = script().shown().size();
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, data);
        ASSERT_EQ(script().shown().size(), messages) << what << ": a message";
        if (!run)
            continue;
        const std::vector<double> window = windowKeepsTheTerms(*f, *run, what);
        ASSERT_FALSE(window.empty()) << what;
        EXPECT_EQ(f->Qext, run->efficiencies.qext) << what;

        auto& lookUp = control::services().RefRel;
        const auto models = lookUp;
        lookUp = [models](Form1& w, double lambda) { return models(w, lambda); };
        const std::optional<engine::RunRequest> own = runInTheWindow(c);
        lookUp = models;
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine a run";
        EXPECT_EQ(f->CalcXMax, static_cast<std::int32_t>(window.size())) << what;
        expectTheSameTerms(*f, window, what);
    }
}

} // namespace coated_front
