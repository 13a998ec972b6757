// The coated and the inhomogeneous sphere's angle maps against radius and against wavelength,
// driven in the real window (their dialogs filled in as the user types them): the request the
// window hands the engine against `requestOf` of the same choices typed into a settings value with
// no window, every column the window paints against the engine's map, and the window's own road of
// the same choices (a look-up of the indices of its own standing in the models' place keeps the
// map there): the same painted cells, the same amplitudes, and the window left as it leaves it.
#include <gtest/gtest.h>

#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "control/services.h"
#include "engine/engine.h"
#include "painted_map_window.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "platform/keys.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"

namespace layered_map_front {

// A map of a sphere of layers as the user sets it up: the angle range, the second axis, the
// wavelength, the particle's radius in the angle box (against wavelength), the coated sphere's
// dialog (its radii, the core typed or of glass, the coating typed, the variation of radius) or
// the inhomogeneous sphere's (a linear profile of a layer count).
struct LayeredMap {
    std::string method = "Coated sphere";
    std::string graph;
    std::string xmin, xmax, step;
    std::string f9min, f9max, f9step;
    std::string lambda = "0.55", angle = "1";
    std::string core = "0.3", overall = "0.6", coreN = "1.6", coreK = "0.02", coatN = "1.33";
    bool glassCore = false;
    layered::RadiusVariation variation = layered::RadiusVariation::FixedRatio;
    bool waterMedium = false;  // the medium water by the formula (its dialog's values as they come)
    std::string layers = "16";
};

class EngineFrontLayeredMaps : public LayeredMapWindow {
protected:
    // What the window is left with after the map: the last column's sphere, amplitudes and
    // efficiencies, and the wave number its column was drawn with.
    struct Left {
        double wavelength, radius, sizeParameter, medium, waveNumberSq, qext, qsca, qback, g;
        double coreRadius, mantleRadius, coreIndex, shellIndex;
        std::vector<std::complex<double>> s1, s2;
        static constexpr const char* kNames[] = {"wavelength", "radius", "size parameter", "medium",
                                                 "k^2", "Qext", "Qsca", "Qback", "g", "core radius",
                                                 "particle radius", "core index", "coating index"};
        std::vector<double> values() const
        {
            return {wavelength, radius, sizeParameter, medium, waveNumberSq, qext, qsca, qback, g,
                    coreRadius, mantleRadius, coreIndex, shellIndex};
        }
    };

    void chooseTheSphere(const LayeredMap& c)
    {
        chooseMethod("Mie");  // so that the sphere's dialog comes as it is chosen
        choose(QString::fromStdString(c.graph));
        chooseLayeredSphere(c);
    }

    std::optional<engine::RunRequest> runInTheWindow(const LayeredMap& c)
    {
        chooseTheSphere(c);
        if (c.waterMedium) {
            script().expectDialog(f->dialog<dlogTemp2>().objectName(),
                                  [this](QWidget&) { f->dialog<dlogTemp2>().OKButton.userClick(); });
            mnuRI_IAPWS2(*f).userClick();
        }
        txtLambda(*f).userType(QString::fromStdString(c.lambda));
        typeRange(c.xmin, c.xmax, c.step);
        if (txtAngle(*f).visible())
            txtAngle(*f).userType(QString::fromStdString(c.angle));
        txtF9_min(*f).userType(QString::fromStdString(c.f9min));
        txtF9_max(*f).userType(QString::fromStdString(c.f9max));
        txtF9_step(*f).userType(QString::fromStdString(c.f9step));
        painted_.clear();
        return newPlotRequestShowingNoMessage(c.graph);
    }

    static settings::Settings valueOf(const LayeredMap& c)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = c.graph;
        w.lambda = c.lambda;
        w.angle = c.angle;
        putRange(s, c.xmin, c.xmax, c.step);
        w.f9min = c.f9min;
        w.f9max = c.f9max;
        w.f9step = c.f9step;
        if (c.waterMedium)
            w.mediumIndex = settings::MediumIndex::IAPWS;
        putLayeredSphere(s, c);
        return s;
    }

    Left left() const
    {
        Left l{f->Wavelength,  f->Radius,     f->SizeParameter, f->RefractMedium, f->MediumWaveNumberSq,
               f->Qext,        f->Qsca,       f->Qback,         f->Asymmetry,     f->CoreRadius,
               f->MantleRadius, f->CoreIndex, f->ShellIndex,    {},               {}};
        for (std::int32_t j = f->FirstCalcIndex; j <= f->LastCalcIndex; ++j) {
            l.s1.emplace_back(f->AmplitudeS1(0, j), f->AmplitudeS1(1, j));
            l.s2.emplace_back(f->AmplitudeS2(0, j), f->AmplitudeS2(1, j));
        }
        return l;
    }

    void expectSameMap(const LayeredMap& c, const std::string& what)
    {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, coatedDataOf(c));
        if (!run)
            return;
        const engine::MapColumns& m = run->map;
        const bool againstRadius = c.graph == "Map: angle v. radius";
        expectPaintedMap(m, againstRadius, what);
        EXPECT_EQ(f->MapColumnsKept, -1) << what << ": not every column drawn";
        // (The coated sphere's routine leaves the last column's efficiencies; the inhomogeneous
        // sphere's forms none, and New plot's 0 stays.)
        EXPECT_EQ(f->Qsca, c.method == "Coated sphere" ? m.efficiencies.back().qsca : 0.0) << what;
        const std::vector<Painted> onEngine = painted_;
        const Left leftByEngine = left();

        // The window's own road: the same cells painted, the window left the same.
        auto& lookUp = control::services().RefRel;
        const auto models = lookUp;
        lookUp = [models](Form1& w, double lambda) { return models(w, lambda); };
        const std::optional<engine::RunRequest> own = runInTheWindow(c);
        lookUp = models;
        EXPECT_FALSE(own) << what << ": the window's own road handed the engine its map";
        expectPaintedMap(m, againstRadius, what + ", the window's own road");
        ASSERT_EQ(painted_.size(), onEngine.size()) << what;
        for (std::size_t i = 0; i < onEngine.size(); ++i) {
            EXPECT_EQ(painted_[i].perp, onEngine[i].perp) << what << ": the cells painted of column " << i;
            EXPECT_EQ(painted_[i].para, onEngine[i].para) << what << ": the cells painted of column " << i;
        }
        const Left byOwnRoad = left();
        const std::vector<double> engineValues = leftByEngine.values(), ownValues = byOwnRoad.values();
        for (std::size_t k = 0; k < engineValues.size(); ++k)
            EXPECT_EQ(ownValues[k], engineValues[k]) << what << ": the window's " << Left::kNames[k]
                                                     << " left otherwise by its own road";
        EXPECT_EQ(byOwnRoad.s1, leftByEngine.s1) << what << ": the last column's S1";
        EXPECT_EQ(byOwnRoad.s2, leftByEngine.s2) << what << ": the last column's S2";
    }
};

TEST_F(EngineFrontLayeredMaps, CoatedMapsAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    using layered::RadiusVariation;
    // (The medium chosen stays for the maps after it: those in water come last.)
    const std::pair<const char*, LayeredMap> maps[] = {
        {"against radius, both radii scaled",
         {.graph = "Map: angle v. radius", .xmin = "0", .xmax = "180", .step = "1", .f9min = "0.5", .f9max = "2",
          .f9step = "6"}},
        {"against radius, the coating fixed",
         {.graph = "Map: angle v. radius", .xmin = "0", .xmax = "60", .step = "0.25", .f9min = "0.2", .f9max = "1.2",
          .f9step = "5", .variation = RadiusVariation::FixedShell}},
        {"against wavelength, typed indices",
         {.graph = "Map: angle v. wavelength", .xmin = "100", .xmax = "180", .step = "0.5", .f9min = "450",
          .f9max = "650", .f9step = "4"}},
        {"against radius, the core fixed, in water",
         {.graph = "Map: angle v. radius", .xmin = "120", .xmax = "170", .step = "0.5", .f9min = "0.4",
          .f9max = "1.5", .f9step = "5", .variation = RadiusVariation::FixedCore, .waterMedium = true}},
        {"against wavelength, a glass core in water",
         {.graph = "Map: angle v. wavelength", .xmin = "0", .xmax = "180", .step = "1", .f9min = "400",
          .f9max = "700", .f9step = "6", .glassCore = true, .waterMedium = true}},
    };
    for (const auto& [what, c] : maps)
        expectSameMap(c, what);
}

TEST_F(EngineFrontLayeredMaps, InhomogeneousMapsAskForTheRunOfTheirValueAndKeepTheWindowsBits)
{
    const std::pair<const char*, LayeredMap> maps[] = {
        {"against radius",
         {.method = "Inhomogeneous sphere", .graph = "Map: angle v. radius", .xmin = "0", .xmax = "180",
          .step = "1", .f9min = "0.5", .f9max = "2.5", .f9step = "4"}},
        {"against wavelength",
         {.method = "Inhomogeneous sphere", .graph = "Map: angle v. wavelength", .xmin = "90", .xmax = "180",
          .step = "0.5", .f9min = "400", .f9max = "700", .f9step = "5", .angle = "1.5", .layers = "32"}},
    };
    for (const auto& [what, c] : maps)
        expectSameMap(c, what);
}

} // namespace layered_map_front
