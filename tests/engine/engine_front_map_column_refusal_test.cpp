// A homogeneous sphere's map against wavelength in the real window, its index a user's table
// whose cubic goes below 0 at the fourth column: the table of map_column_refusal_test.cpp, its
// indices times 10, whose cubic is 10 times that one's (1.71875 t^2 - 0.46875 with t = (lambda -
// 0.875) / 0.125: -0.46875 at 0.875 um, 1.25 at 0.75 um, 6.40625 at 0.625 um, 15 at 0.5 um; the
// ray methods take the columns before it, all above 1): New plot hands the engine the request `requestOf` makes of the
// same choices typed into a settings value with no window, draws the three columns before the
// refused one, each bit for bit the engine's map of those three wavelengths alone (a request built
// with no window), and then says the refusal, naming the wavelength and the map's range; by the
// Mie series, the Debye series' orders and an approximation method (diffraction).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "painted_map_window.h"
#include "refractive/ui/refractive_dialogs.h"

namespace map_column_refusal_front {

const refractive::UserTable kDips{{0.5f, 0.75f, 1.0f, 1.25f}, {15.0f, 1.25f, 1.25f, 15.0f}};

const std::string kRefusal =
    "The refractive index of the sphere is negative at the wavelength 0.875 um:\rthe cubic through the four "
    "points of the user-defined table gives n = -0.46875 there.\rChange the table of the dialog \"User "
    "defined\" (the menu Advanced > Refractive index > Sphere), or the map's range of wavelengths (its first "
    "and last value).";

class MapColumnRefusalFront : public MapWindow {
protected:
    // The map from 500 to 1000 nm in 4 steps (500, 625, 750, 875, 1000) of a drop of 0.6 um by
    // `method`, its index the user's table, chosen and typed as the user does.
    void chooseTheMap(const std::string& method)
    {
        choose("Map: angle v. wavelength");
        chooseMethod(QString::fromStdString(method));
        script().expectDialog(f->dialog<dlogRI_User1>().objectName(), [this](QWidget&) {
            typeUserTable(f->dialog<dlogRI_User1>(), {"0.5", "0.75", "1", "1.25"}, {"15", "1.25", "1.25", "15"});
        });
        mnuRI_User1(*f).userClick();
        txtLambda(*f).userType("0.55");
        txtAngle(*f).userType("0.6");
        typeRange("0", "180", "1");
        txtF9_min(*f).userType("500");
        txtF9_max(*f).userType("1000");
        txtF9_step(*f).userType("4");
    }

    // The same choices typed into a settings value, with `hi` and `steps` the map's.
    static engine::RequestOf requestWithNoWindow(const std::string& method, const char* hi, const char* steps)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = "Map: angle v. wavelength";
        w.method = method;
        w.lambda = "0.55";
        w.angle = "0.6";
        putRange(s, "0", "180", "1");
        w.f9min = "500";
        w.f9max = hi;
        w.f9step = steps;
        w.sphereIndex = settings::SphereIndex::User;
        engine::IndexData data;
        data.sphereUser = kDips;
        return engine::requestOf(s, data);
    }

    std::optional<engine::RunRequest> newPlotRefusedAtTheFourthColumn(std::size_t drawn, const std::string& what)
    {
        return newPlotRefused(kRefusal, drawn, what);
    }
};

TEST_F(MapColumnRefusalFront, TheColumnsBeforeTheRefusedOneAreDrawnThenTheRefusalIsSaid)
{
    const struct {
        const char* method;
    } methods[] = {{"Debye"}, {"Diffraction"}, {"Mie"}};
    for (const auto& m : methods) {
        const std::string what = m.method;
        chooseTheMap(m.method);
        const engine::RequestOf built = requestWithNoWindow(m.method, "1000", "4");
        ASSERT_TRUE(built.request) << what << ": " << built.reason;
        ASSERT_TRUE(built.request->map.refused) << what;
        const engine::RequestOf before = requestWithNoWindow(m.method, "750", "2");
        ASSERT_TRUE(before.request) << what << ": " << before.reason;
        const engine::RunResult alone = engine::run(*before.request);
        ASSERT_TRUE(alone.complete()) << what << ": " << alone.reason;
        ASSERT_EQ(alone.map.columns, 3) << what;

        const std::optional<engine::RunRequest> handed = newPlotRefusedAtTheFourthColumn(3, what + " on the engine");
        ASSERT_TRUE(handed) << what << ": the window handed the engine nothing";
        EXPECT_EQ(*handed, *built.request) << what << ": window:\n"
                                           << engine::describe(*handed) << "built:\n"
                                           << engine::describe(*built.request);
        expectPaintedMap(alone.map, false, what + " on the engine");
        EXPECT_EQ(f->MapColumnsKept, 3) << what;
    }
}

} // namespace map_column_refusal_front
