// The Heiligenschein driven in the real window (the expert's methods, its dialog typed as the user
// types it): the request the window hands the engine against `requestOf` of the same choices typed
// into a settings value with no window, the window's bins and curves against the engine's result,
// and the window's own routine against them, bit for bit.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "front_window.h"
#include "platform/keys.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "scattering/models/ui/heiligenschein_routine.h"

namespace heiligenschein_front {

// The choices: the drop, the light, the angles and the dialog's boxes.
struct Choice {
    // Held as text because these go into the window's boxes as typed and into the settings value
    // unchanged; the default 0 to 180 in steps of 0.1 makes 1800 steps.
    std::string radius = "10", lambda = "0.65", xmin = "0", xmax = "180", step = "0.1";
    std::string gap = "2", slope = "60";
    settings::Reflection reflection = settings::Reflection::Isotropic;
    std::string intervals = "2000", width = "20";
    // 1 ticks a zone, 0 clears it. B2 comes last, so both the tick boxes and the settings members
    // must be matched to this order.
    std::array<int, 6> zones{1, 1, 1, 1, 1, 1};  // A, B1, C1, C2, C3, B2
};

// Runs one Choice twice over, through the window's controls and as a settings value, and compares
// what comes out. A new field in Choice has to be set on both sides, or the two requests part.
class EngineFrontHeiligenschein : public FrontWindow {
    // False at the start of each test, since gtest builds a new fixture for each; later runs
    // within one test skip the keys.
    bool expert_ = false;

protected:
    dlogHeiligenschein& d() { return f->dialog<dlogHeiligenschein>(); }

    // A click flips the box, so it is clicked only when its state differs from the wanted 0 or 1.
    // The result then does not depend on how the box stood before.
    static void tick(tk::CheckBox& box, int value)
    {
        if (box.value() != value)
            box.userClick();
    }

    std::optional<engine::RunRequest> runInTheWindow(const Choice& c)
    {
        // The expert's methods once; the dialog opens as the method is chosen, after another.
        if (!expert_) {
            for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
                tk::KeyPreview::userKey(f.get(), k);
            expert_ = true;
        }
        // Matters from a test's second run on, when the method would otherwise still be
        // Heiligenschein and choosing it again would be no change.
        chooseMethod("Mie");
        // Set up before the method is chosen, because that choice is what brings the dialog up.
        // The handler holds its own copy of the choice.
        script().expectDialog("dlogHeiligenschein", [this, c](QWidget&) {
            d().txtDistance.userType(QString::fromStdString(c.gap));
            d().txtSlope.userType(QString::fromStdString(c.slope));
            switch (c.reflection) {
            case settings::Reflection::Specular: d().optSpecular.userClick(); break;
            case settings::Reflection::Gaussian: d().optGaussian.userClick(); break;
            case settings::Reflection::Backscatter: d().optBackscatter.userClick(); break;
            default: d().optIsotropic.userClick(); break;
            }
            d().txtN.userType(QString::fromStdString(c.intervals));
            d().txtBeamWidth.userType(QString::fromStdString(c.width));
            // Same order as Choice::zones: {1, 0, 1, 1, 1, 1} clears B1 here and sets zoneB1 to 0
            // in valueOf.
            tk::CheckBox* boxes[] = {&d().chkZoneA, &d().chkZoneB1, &d().chkZoneC1,
                                     &d().chkZoneC2, &d().chkZoneC3, &d().chkZoneB2};
            for (std::size_t z = 0; z < std::size(boxes); ++z)
                tick(*boxes[z], c.zones[z]);
            d().OKButton.userClick();
        });
        chooseMethod("Heiligenschein");
        // EXPECT, not ASSERT: gtest's ASSERT returns without a value, which a function returning a
        // request cannot do.
        EXPECT_EQ(f->CalcMethod, kinds::Method::Heiligenschein);
        typeSphereAndRange(c.radius, c.lambda, c.xmin, c.xmax, c.step);
        return newPlotRequest();
    }

    // The same choices as a settings value, typed member by member.
    static settings::Settings valueOf(const Choice& c)
    {
        // Whatever is not set below keeps the default of Settings, so the two requests agree only
        // while the window starts from matching values.
        settings::Settings s;
        s.window.method = "Heiligenschein";
        putSphereAndRange(s, c.radius, c.lambda, c.xmin, c.xmax, c.step);
        settings::HeiligenscheinValues& h = s.heiligenschein;
        h.distance = c.gap;
        h.slope = c.slope;
        h.reflection = c.reflection;
        h.intervals = c.intervals;
        h.beamWidth = c.width;
        h.zoneA = c.zones[0];
        h.zoneB1 = c.zones[1];
        h.zoneC1 = c.zones[2];
        h.zoneC2 = c.zones[3];
        h.zoneC3 = c.zones[4];
        h.zoneB2 = c.zones[5];
        return s;
    }

    // A failed ASSERT leaves this function but not the test, so the choices after it still run.
    // With `lights` false, a result that is dark at every angle is accepted.
    void expectSameRun(const Choice& c, const std::string& what, bool lights = true)
    {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what);
        if (!run)
            return;
        const engine::RunResult& r = *run;
        ASSERT_TRUE(r.heiligenschein) << what;
        // Both ends are matched first because the loops below index the window's arrays by the
        // engine's range.
        ASSERT_EQ(f->FirstCalcIndex, r.angles.firstComputed) << what;
        ASSERT_EQ(f->LastCalcIndex, r.angles.lastComputed) << what;
        int lit = 0;
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; ++j) {
            // Row 0 holds the real part, compared with exact equality rather than a tolerance.
            ASSERT_EQ(f->AmplitudeS1(0, j), r.angles.s1[j].real()) << what << " j=" << j;
            ASSERT_EQ(f->AmplitudeS2(0, j), r.angles.s2[j].real()) << what << " j=" << j;
            // The computed angles may run beyond the last index of the intensity arrays; past it,
            // the amplitudes alone are compared.
            if (j <= f->IntensityPerp.upper()) {
                ASSERT_EQ(f->IntensityPerp[j], r.angles.perp[j]) << what << " j=" << j;
                ASSERT_EQ(f->IntensityPara[j], r.angles.para[j]) << what << " j=" << j;
                ASSERT_EQ(f->PlotUnpol[j], r.angles.curveUnpol[j]) << what << " j=" << j;
            }
            // Adds 1 for each angle where S1 is not zero; S2 is not counted.
            lit += r.angles.s1[j].real() != 0;
        }
        // Without this, two results of nothing but zeros would agree and the comparison would
        // prove little.
        if (lights)
            EXPECT_GT(lit, 0) << what;
        // What the listings read: the survey or the spots' tables, the last ray.
        EXPECT_EQ(f->ReturnExitX, r.heiligenschein->lastRay.ReturnExitX) << what;
        if (c.reflection == settings::Reflection::Specular) {
            EXPECT_EQ(f->SampleDirection[57], r.heiligenschein->survey.SampleDirection[57]) << what;
        } else {
            // Asserted before it is dereferenced below; this branch serves the three reflections
            // other than specular.
            ASSERT_TRUE(r.heiligenschein->diffuse) << what;
            EXPECT_EQ(f->SpotWeight.upper(), r.heiligenschein->diffuse->spots) << what;
            EXPECT_EQ(f->SpotWeight[20], r.heiligenschein->diffuse->SpotWeight[20]) << what;
        }

        // The window's own routine over the same window.
        Array2<double> s1, s2;
        const auto points = static_cast<std::int32_t>(f->AnglePoints);
        // The arguments are upper bounds, not sizes: the first index runs over 0 and 1, the second
        // up to `points`.
        s1.redim(1, points);
        s2.redim(1, points);
        // Called last, once the window's fields have been compared, as it is handed the whole
        // window. Its amplitudes go into separate arrays, not the window's.
        Heiligenschein(*f, f->SizeParameter, f->Wavelength, f->RelIndexRe, s1, s2, f->FirstCalcIndex,
                       f->LastCalcIndex);
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; ++j) {
            ASSERT_EQ(s1(0, j), r.angles.s1[j].real()) << what << " (own routine) j=" << j;
            ASSERT_EQ(s2(0, j), r.angles.s2[j].real()) << what << " (own routine) j=" << j;
        }
    }
};

// One choice for each kind of reflection, each changing a few values from the defaults.
TEST_F(EngineFrontHeiligenschein, NewPlotHandsTheEngineTheRequestOfTheSameChoices)
{
    Choice isotropic;
    isotropic.intervals = "400";
    expectSameRun(isotropic, "semi-isotropic");
    Choice mirror;
    mirror.reflection = settings::Reflection::Specular;
    mirror.slope = "10";
    mirror.gap = "0.5";
    // 0 to 360 in steps of 0.2 is again 1800 steps, over twice the range.
    mirror.xmax = "360";
    mirror.step = "0.2";
    mirror.zones = {1, 0, 1, 1, 1, 1};
    expectSameRun(mirror, "specular past 180 degrees");
    Choice lobe;
    lobe.reflection = settings::Reflection::Gaussian;
    lobe.intervals = "300";
    lobe.width = "12.5";
    lobe.radius = "25";
    lobe.lambda = "0.5";
    lobe.xmin = "120";
    expectSameRun(lobe, "Gaussian lobe");
    Choice back;
    back.reflection = settings::Reflection::Backscatter;
    back.intervals = "250";
    back.slope = "45";
    back.gap = "3";
    back.xmax = "360";
    back.step = "0.5";
    expectSameRun(back, "backscattering");
}

TEST_F(EngineFrontHeiligenschein, RandomChoices)
{
    // The fixed seed repeats the same draws on each run with a given standard library. Adding,
    // removing or reordering a draw changes the choices that follow.
    std::mt19937 random(9517);
    // The list must not be empty: size() - 1 would wrap round to a huge upper limit.
    auto pick = [&random](std::initializer_list<const char*> texts) {
        std::uniform_int_distribution<std::size_t> k(0, texts.size() - 1);
        return std::string(texts.begin()[k(random)]);
    };
    const settings::Reflection reflections[] = {settings::Reflection::Specular, settings::Reflection::Isotropic,
                                                settings::Reflection::Gaussian, settings::Reflection::Backscatter};
    for (int n = 0; n < 4; ++n) {
        Choice c;
        c.radius = pick({"5", "12.5", "40"});
        c.lambda = pick({"0.45", "0.6328"});
        c.step = pick({"0.1", "0.25", "0.5"});
        c.xmin = pick({"0", "90"});
        c.xmax = pick({"180", "270"});
        c.gap = pick({"0.5", "1", "3"});
        c.slope = pick({"-40", "10", "35", "60"});
        c.reflection = reflections[std::uniform_int_distribution<int>(0, 3)(random)];
        c.intervals = pick({"150", "600"});
        c.width = pick({"5", "30"});
        // Each zone is on or off with even odds, so all six are off in about 1 draw of 64.
        for (int& z : c.zones)
            z = std::uniform_int_distribution<int>(0, 1)(random);
        // (Some of these send no light into the range shown.)
        expectSameRun(c, "random " + std::to_string(n), false);
    }
}

} // namespace heiligenschein_front
