// A coated sphere's map against wavelength in the real window, its medium a user's table whose
// cubic goes below 0 at the fourth column (0.875 um: -0.046875; docs of the table in
// layered_map_column_refusal_test.cpp): New plot hands the engine the request `requestOf` makes of
// the same choices typed into a settings value with no window, draws the three columns before the
// refused one, each bit for bit the engine's map of those three wavelengths alone (a request
// built with no window), and then says the refusal, naming the wavelength and the map's range;
// the window's own road (a look-up of its own standing in the models' place keeps the map there)
// draws the same columns and says the same words.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "painted_map_window.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "refractive/ui/refractive_dialogs.h"

namespace layered_map_column_refusal_front {

// The coated sphere's layers as typed (coated_dialog.h).
struct Layers {
    std::string method = "Coated sphere";
    std::string core = "0.3", overall = "0.6", coreN = "1.6", coreK = "0.02", coatN = "1.33";
    bool glassCore = false;
    layered::RadiusVariation variation = layered::RadiusVariation::FixedRatio;
    std::string layers;  // (the inhomogeneous sphere's, unused)
};

const refractive::UserTable kDips{{0.5f, 0.75f, 1.0f, 1.25f}, {1.5f, 0.125f, 0.125f, 1.5f}};

const std::string kRefusal =
    "The refractive index of the medium is negative at the wavelength 0.875 um:\rthe cubic through the four "
    "points of the user-defined table gives n = -0.046875 there.\rChange the table of the dialog \"User "
    "defined\" (the menu Advanced > Refractive index > Surrounding medium), or the map's range of wavelengths "
    "(its first and last value).";

class LayeredMapColumnRefusalFront : public LayeredMapWindow {
protected:
    // The map from 500 to 1000 nm in 4 steps (500, 625, 750, 875, 1000) of the coated sphere in the
    // user's medium, chosen and typed as the user does.
    void chooseTheMap()
    {
        chooseMethod("Mie");  // so that the coated sphere's dialog comes as it is chosen
        choose("Map: angle v. wavelength");
        chooseLayeredSphere(Layers{});
        script().expectDialog(f->dialog<dlogRI_User2>().objectName(), [this](QWidget&) {
            typeUserTable(f->dialog<dlogRI_User2>(), {"0.5", "0.75", "1", "1.25"}, {"1.5", "0.125", "0.125", "1.5"});
        });
        mnuRI_User2(*f).userClick();
        txtLambda(*f).userType("0.55");
        typeRange("0", "180", "1");
        txtF9_min(*f).userType("500");
        txtF9_max(*f).userType("1000");
        txtF9_step(*f).userType("4");
    }

    // The same choices typed into a settings value, with `hi` and `steps` the map's.
    static engine::RequestOf requestWithNoWindow(const char* hi, const char* steps)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = "Map: angle v. wavelength";
        w.method = "Coated sphere";
        w.lambda = "0.55";
        putRange(s, "0", "180", "1");
        w.f9min = "500";
        w.f9max = hi;
        w.f9step = steps;
        w.mediumIndex = settings::MediumIndex::User;
        engine::IndexData data = coatedDataOf(Layers{});
        data.mediumUser = kDips;
        return engine::requestOf(s, data);
    }

    // New plot pressed: the refusal said once, in the words and title expected, with the three
    // columns before it drawn; the request handed to the engine.
    std::optional<engine::RunRequest> newPlotRefusedAtTheFourthColumn(const std::string& what)
    {
        return newPlotRefused(kRefusal, 3, what);
    }

    // The columns painted, each bit for bit the engine's map of the three wavelengths before the
    // refused one, and the columns the window keeps.
    void expectTheFirstThreeColumns(const engine::MapColumns& alone, const std::string& what)
    {
        ASSERT_EQ(alone.columns, 3) << what;
        expectPaintedMap(alone, false, what);
        EXPECT_EQ(f->MapColumnsKept, 3) << what;
    }
};

TEST_F(LayeredMapColumnRefusalFront, TheColumnsBeforeTheRefusedOneAreDrawnThenTheRefusalIsSaid)
{
    chooseTheMap();
    const engine::RequestOf built = requestWithNoWindow("1000", "4");
    ASSERT_TRUE(built.request) << built.reason;
    const engine::RequestOf before = requestWithNoWindow("750", "2");
    ASSERT_TRUE(before.request) << before.reason;
    const engine::RunResult alone = engine::run(*before.request);
    ASSERT_TRUE(alone.complete()) << alone.reason;

    const std::optional<engine::RunRequest> handed = newPlotRefusedAtTheFourthColumn("on the engine");
    ASSERT_TRUE(handed) << "the window handed the engine nothing";
    EXPECT_EQ(*handed, *built.request) << "window:\n"
                                       << engine::describe(*handed) << "built:\n"
                                       << engine::describe(*built.request);
    expectTheFirstThreeColumns(alone.map, "on the engine");

    // The window's own road: the same columns, the same words.
    const std::optional<engine::RunRequest> own =
        onTheWindowsOwnRoad([this] { return newPlotRefusedAtTheFourthColumn("on the window's own road"); });
    EXPECT_FALSE(own) << "the window's own road handed the engine its map";
    expectTheFirstThreeColumns(alone.map, "on the window's own road");
}

} // namespace layered_map_column_refusal_front
