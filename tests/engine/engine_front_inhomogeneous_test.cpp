// The inhomogeneous sphere driven in the real window (its dialog filled in as the user types it):
// the request the window hands the engine against `requestOf` of the same choices typed into a
// settings value with no window, and what the window keeps and shows against the engine's result.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboType.h"
#include "platform/keys.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/layered/ui/inhomogeneous_routine.h"

namespace inhomogeneous_front {

// An inhomogeneous sphere as the user sets it up: the profile, its layers and a coefficient or two
// in the dialog, the size, the wavelength and the angles in the window.
struct Inhom {
    std::string graph = "Intensity v. scattering angle";
    settings::Profile profile = settings::Profile::Linear;
    std::string layers = "128";
    std::string n1 = "1.5", r2 = "0.7", f = "1", j2 = "1.3333";
    bool oldCode = false;
    std::string radius = "10", lambda = "0.65", xmin = "0", xmax = "180", step = "0.1";
};

class EngineFrontInhomogeneous : public FrontWindow {
protected:
    dlogInhomSphere& d() { return f->dialog<dlogInhomSphere>(); }

    tk::OptionButton& option(settings::Profile p)
    {
        switch (p) {
        case settings::Profile::ThreeLayer: return d().opt3Layer;
        case settings::Profile::Luneburg: return d().optLuneburg;
        case settings::Profile::ModifiedLuneburg: return d().OptModLuneburg;
        case settings::Profile::Sinusoidal: return d().optSinusoidal;
        default: return d().optLinear;
        }
    }

    std::optional<engine::RunRequest> runInTheWindow(const Inhom& c)
    {
        for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode
            tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
        if (!cboType(*f).items().contains("Inhomogeneous sphere"))
            cboType(*f).addItem("Inhomogeneous sphere");
        choose(QString::fromStdString(c.graph));
        chooseMethod("Mie");  // so that the sphere's dialog comes as it is chosen
        script().expectDialog("dlogInhomSphere", [this, c](QWidget&) {
            option(c.profile).userClick();
            d().cboLayers.userType(QString::fromStdString(c.layers));
            d().txtN1.userType(QString::fromStdString(c.n1));
            d().txtR2.userType(QString::fromStdString(c.r2));
            d().txtF.userType(QString::fromStdString(c.f));
            d().txtJ2.userType(QString::fromStdString(c.j2));
            (c.oldCode ? d().optOldCode : d().optNewCode).userClick();
            d().OKButton.userClick();
        });
        chooseMethod("Inhomogeneous sphere");
        typeSphereAndRange(c.radius, c.lambda, c.xmin, c.xmax, c.step);
        return newPlotRequest();
    }

    // The same choices as a settings value, typed member by member; the window fixes the index
    // sources as the method is chosen.
    static settings::Settings valueOf(const Inhom& c)
    {
        settings::Settings s;
        s.window.graph = c.graph;
        s.window.method = "Inhomogeneous sphere";
        s.window.sphereIndex = settings::SphereIndex::Fixed;
        s.window.mediumIndex = settings::MediumIndex::Fixed;
        putSphereAndRange(s, c.radius, c.lambda, c.xmin, c.xmax, c.step);
        settings::InhomogeneousValues& v = s.inhomogeneous;
        v.profile = c.profile;
        v.layers = c.layers;
        v.n1 = c.n1;
        v.r2 = c.r2;
        v.f = c.f;
        v.j2 = c.j2;
        v.code = c.oldCode ? settings::InhomogeneousCode::Old : settings::InhomogeneousCode::New;
        return s;
    }

    void expectSameRun(const Inhom& c, const std::string& what)
    {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what);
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

        // The window's own routine over the same profile, as it ran before the engine took the
        // run: the same bits.
        Array2<double> s1, s2;
        s1.redim(1, f->AmplitudeS1.upper2());
        s2.redim(1, f->AmplitudeS2.upper2());
        Inhomogeneous(*f, f->Radius, f->InhomLayers, f->Wavelength, s1, s2, f->FirstCalcIndex, f->LastCalcIndex);
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; ++j) {
            ASSERT_EQ(s1(0, j), r.angles.s1[j].real()) << what << " j=" << j;
            ASSERT_EQ(s1(1, j), r.angles.s1[j].imag()) << what << " j=" << j;
            ASSERT_EQ(s2(0, j), r.angles.s2[j].real()) << what << " j=" << j;
            ASSERT_EQ(s2(1, j), r.angles.s2[j].imag()) << what << " j=" << j;
        }
    }
};

TEST_F(EngineFrontInhomogeneous, NamedProfilesAskForTheRunOfTheirValue)
{
    Inhom luneburg;
    luneburg.profile = settings::Profile::Luneburg;
    luneburg.layers = "32";
    luneburg.radius = "2.3";
    luneburg.graph = "CPDF";
    Inhom old;
    old.oldCode = true;
    old.layers = "8";
    old.n1 = "1.6";
    old.r2 = "0.8";
    old.xmin = "130";
    old.xmax = "150";
    old.step = "0.05";
    Inhom modified;
    modified.profile = settings::Profile::ModifiedLuneburg;
    modified.f = "0.5";
    modified.layers = "16";
    modified.radius = "1.7";
    modified.lambda = "0.45";
    for (const auto& [what, c] : {std::pair{"start-up profile", Inhom{}}, {"Luneburg's", luneburg},
                                  {"the old code", old}, {"modified Luneburg", modified}})
        expectSameRun(c, what);
}

TEST_F(EngineFrontInhomogeneous, RandomProfilesAskForTheRunOfTheirValue)
{
    std::mt19937 random(20261216);
    const char* graphs[] = {"Intensity v. scattering angle", "CPDF"};
    const settings::Profile profiles[] = {settings::Profile::Linear, settings::Profile::ThreeLayer,
                                          settings::Profile::Sinusoidal, settings::Profile::Luneburg};
    for (int i = 0; i < 4; ++i) {
        Inhom c;
        c.graph = graphs[random() % 2];
        c.profile = profiles[random() % 4];
        c.layers = std::to_string(2 << (random() % 9));
        c.n1 = typed(std::uniform_real_distribution<double>(1.35, 1.8)(random), 3);
        c.j2 = typed(std::uniform_real_distribution<double>(1.2, 1.6)(random), 3);
        c.radius = typed(std::uniform_real_distribution<double>(0.2, 12)(random), 3);
        c.lambda = typed(std::uniform_real_distribution<double>(0.35, 0.95)(random), 4);
        const TypedRange range = randomAngleRange(random, 170, 5);
        c.xmin = range.xmin;
        c.xmax = range.xmax;
        c.step = range.step;
        expectSameRun(c, "random " + std::to_string(i) + ": " + c.graph + " " + c.layers + " layers of " + c.radius +
                             " at " + c.lambda + " step " + c.step);
    }
}

} // namespace inhomogeneous_front
