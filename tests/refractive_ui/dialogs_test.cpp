// The water, air and user-table dialogs behind the refractive-index menus.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>

#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refractive_menus.h"
#include "refractive_window.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/txtRefractReal.h"

namespace {

// Density of water by Kell's formula: tests/fixtures/refractive_ui/kell_density.txt.
std::map<std::string, double> kellDensities()
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/refractive_ui/kell_density.txt");
    std::map<std::string, double> out;
    std::string t, colon, rho;
    // An entry is three words: temperature, separator, density. A missing file leaves the map
    // empty.
    while (in >> t) {
        // Just the first word of a comment line has been read, so the rest of the line is dropped
        // before the next entry.
        if (t[0] == '#') {
            std::getline(in, t);
            continue;
        }
        in >> colon >> rho;
        // Keyed by the temperature as text, so a test can type the key into a box unchanged or
        // look up "20" directly.
        out[t] = std::stod(rho);
    }
    return out;
}

} // namespace

// The empty subclass gives these tests a suite name of their own on the shared window fixture.
class RefractiveDialogWindows : public RefractiveWindow {};

TEST_F(RefractiveDialogWindows, TitlesAndCaptions)
{
    // Titles are compared letter for letter: the two water-table dialogs differ in the capital of
    // "Refractive".
    const std::pair<QWidget*, const char*> titles[] = {
        {&f->dialog<dlogTemp>(), "Water properties"},
        {&f->dialog<dlogTemp2>(), "Water (medium)"},
        {&f->dialog<dlogAir>(), "Air"},
        {&f->dialog<dlogRI_User1>(), "User-defined sphere"},
        {&f->dialog<dlogRI_User2>(), "User-defined medium"},
        {&f->dialog<dlogSegelstein>(), "Water: refractive index"},
        {&f->dialog<dlogRay>(), "Water: Refractive index"},
        {&f->dialog<dlogDielectric>(), "Dielectric function for sphere"},
        {&f->dialog<dlogDielectric2>(), "Dielectric function for surrounding medium"},
        {&f->dialog<dlogRI_Formula>(), "Constants for Sellmeier equation"}};
    for (const auto& [d, title] : titles)
        EXPECT_EQ(d->windowTitle(), title);
    auto& temp = f->dialog<dlogTemp>();
    EXPECT_EQ(temp.Label1.caption(), "Temperature (deg C)");
    EXPECT_EQ(temp.Label2.caption(), "Density (g/cm3)");  // the value is in g/cm3
    EXPECT_EQ(temp.chkRI_Complex.caption(), "Complex values of refractive index?");
    EXPECT_EQ(f->dialog<dlogAir>().Label1.caption(), "Temperature (C)");
    EXPECT_EQ(f->dialog<dlogSegelstein>().Label1.caption(),
              "Segelstein's data will be used to calculate the refractive index of water");
    EXPECT_EQ(f->dialog<dlogRay>().Label1.caption(), "Ray's data will be used to calculate the refractive index of water");
    auto& user = f->dialog<dlogRI_User2>();
    EXPECT_EQ(user.Label2.caption(), "Enter refractive index of medium at 4 different wavelengths");
    EXPECT_EQ(user.lblRI1.caption(), "Wavelength (um)");
    EXPECT_EQ(user.Label1.caption(), "Refractive index");
    EXPECT_EQ(user.cmdCancel.caption(), "Cancel");
    // Compared as text, so the exponent form shown to the user is part of the check.
    EXPECT_EQ(f->dialog<dlogDielectric>().txtDFimag.text(), "4.6906E-08");
    EXPECT_EQ(f->dialog<dlogDielectric2>().Label1.caption(), "Real part of dielectric function");
}

TEST_F(RefractiveDialogWindows, WaterTemperatureIsCheckedAndGivesTheDensity)
{
    const auto kell = kellDensities();
    ASSERT_EQ(kell.size(), 5u);
    for (tk::TextBox* temp : {&f->dialog<dlogTemp>().txtTemp, &f->dialog<dlogTemp2>().txtTemp}) {
        // Finds the density box that sits in the same dialog as the temperature box, by comparing
        // addresses.
        tk::TextBox& density = temp == &f->dialog<dlogTemp>().txtTemp ? f->dialog<dlogTemp>().txtDensity
                                                                      : f->dialog<dlogTemp2>().txtDensity;
        for (const auto& [t, rho] : kell) {
            temp->setText(QString::fromStdString(t));
            EXPECT_EQ(temp->backColor(), tk::kWhite);
            EXPECT_NEAR(tk::valueOf(density), rho, 1e-15) << t;
        }
        // The density of the last valid entry. The map sorts its keys as text, so this need not be
        // the highest temperature. Both refused entries below must leave it standing.
        const QString shown = density.text();
        // The answer is queued before the text is set, because the message appears during the
        // change itself.
        script().expectMessage("Input error", "Minimum temperature = 0", tk::Ok);
        temp->setText("-1");
        EXPECT_EQ(temp->backColor(), tk::kRed);
        script().expectMessage("Input error", "Maximum temperature = 100", tk::Ok);
        temp->setText("100.5");
        EXPECT_EQ(temp->backColor(), tk::kRed);
        EXPECT_EQ(density.text(), shown);
    }
}

TEST_F(RefractiveDialogWindows, WaterOkWaitsForAValidTemperature)
{
    // The script is registered first and runs while the dialog is open, inside the userClick on
    // the menu item below.
    script().expectDialog("dlogTemp", [this](QWidget& d) {
        // The same dialog as d under its own type: temp reaches the controls, d tells whether OK
        // closed it.
        auto& temp = f->dialog<dlogTemp>();
        script().expectMessage("Input error", "Minimum temperature = 0", tk::Ok);
        temp.txtTemp.setText("-1");
        // With -1 still in the box OK must leave the dialog open; the same button closes it once
        // 20 is typed.
        temp.OKButton.userClick();
        EXPECT_TRUE(d.isVisible());
        temp.txtTemp.setText("20");
        temp.OKButton.userClick();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(mnuRI_IAPWS(*f).caption(), "IAPWS 20C Complex");
    });
    mnuRI_IAPWS(*f).userClick();
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Water (IAPWS 20C Complex)");
    EXPECT_FLOAT_EQ(f->Temperature, 20);
    // The index was computed with the density the dialog showed for 20 C.
    EXPECT_FLOAT_EQ(f->WaterDensity, static_cast<float>(kellDensities().at("20")));
}

TEST_F(RefractiveDialogWindows, WaterMediumCaptions)
{
    // With vacuum as the sphere, the medium alone takes its index from water.
    mnuRI_Vacuum1(*f).userClick();
    clickWithDialog<dlogTemp2>(mnuRI_IAPWS2(*f), [](dlogTemp2& d) { d.txtTemp.userType("37.5"); });
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Water (IAPWS 37.5C)");
    EXPECT_EQ(mnuRI_IAPWS2(*f).caption(), "Water 37.5C");
    EXPECT_FLOAT_EQ(f->Temperature, 37.5);
}

TEST_F(RefractiveDialogWindows, WaterOkWithAnotherSphereSourceOnlyRecomputes)
{
    mnuRI_Au(*f).userClick();
    setWavelength("0.5");
    // Set to 0 after the preparation, so the count checked at the end covers just the steps below.
    f->InputsChanged = 0;
    // A marker value: the recompute on OK has to replace it with gold's index at 0.5 um,
    // 0.9728048.
    txtRefractReal(*f).setText("2");
    f->dialog<dlogTemp>().OKButton.click();
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Gold");
    // Water is not the chosen sphere, so its menu item keeps the 5 C caption although OK was
    // pressed in its dialog.
    EXPECT_EQ(mnuRI_IAPWS(*f).caption(), "IAPWS 5C Complex");
    EXPECT_EQ(f->InputsChanged, 1);
    EXPECT_EQ(txtRefractReal(*f).text(), "0.9728048");
}

TEST_F(RefractiveDialogWindows, AirForBothRelabelsBoth)
{
    clickWithDialog<dlogAir>(mnuRI_Air1(*f));
    // Sphere and medium share one air temperature: 15 is typed in the medium's turn, and the
    // sphere's captions must follow.
    clickWithDialog<dlogAir>(mnuRI_Air2(*f), [](dlogAir& d) { d.txtAirTemp.userType("15"); });
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Air 15C");
    EXPECT_EQ(mnuRI_Air1(*f).caption(), "Air 15C");
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Air 15C");
    EXPECT_EQ(mnuRI_Air2(*f).caption(), "Air 15C");
    // The same air inside and outside, so the relative index is n / n = 1.
    EXPECT_DOUBLE_EQ(f->RelIndexRe, 1);
    // Each change of the temperature text recomputes at once.
    mnuRI_Vacuum2(*f).userClick();
    setWavelength("0.5");
    // Going through 1 makes the following 0 a change of text even if the box already held 0. OK is
    // not pressed, so the index comes from the text change alone.
    f->dialog<dlogAir>().txtAirTemp.setText("1");
    f->dialog<dlogAir>().txtAirTemp.setText("0");
    EXPECT_NEAR(f->RefractReal, reference("air", {"0", "0.5"}), 1e-12);
}

TEST_F(RefractiveDialogWindows, UserTableCancelRestoresTheGlassTable)
{
    // Kept to show at the end that Cancel leaves the sphere's label alone.
    const QString caption = lblSphere(*f).caption();
    auto& user = f->dialog<dlogRI_User1>();
    user.txtMaterial1.setText("Flint");
    user.txtRI_lambda1_2.setText("0.5");
    user.txtRI_1_4.setText("1.7");
    user.CancelButton.click();
    EXPECT_EQ(user.txtMaterial1.text(), "Glass");
    // Four wavelengths, then their four indexes. The arrays of boxes and of values below keep this
    // order, since they are compared by position.
    const char* expected[8] = {"0.43584", "0.47998", "0.58756", "0.70652", "1.5301", "1.5258", "1.5192", "1.515"};
    const tk::TextBox* boxes[8] = {&user.txtRI_lambda1_1, &user.txtRI_lambda1_2, &user.txtRI_lambda1_3,
                                   &user.txtRI_lambda1_4, &user.txtRI_1_1,       &user.txtRI_1_2,
                                   &user.txtRI_1_3,       &user.txtRI_1_4};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(boxes[i]->text(), expected[i]);
    // The dialog's value, which the index look-up reads, follows the boxes through the Cancel.
    const settings::UserTableValues& v = user.tableValues();
    const std::string* values[8] = {&v.lambda1, &v.lambda2, &v.lambda3, &v.lambda4,
                                    &v.index1,  &v.index2,  &v.index3,  &v.index4};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(*values[i], expected[i]);
    EXPECT_EQ(lblSphere(*f).caption(), caption);

    // The medium's dialog holds a table of its own, beginning with the same index of 1.5301, and
    // its cancel button has a different name.
    auto& medium = f->dialog<dlogRI_User2>();
    medium.txtRI_1_1.setText("2");
    medium.cmdCancel.click();
    EXPECT_EQ(medium.txtRI_1_1.text(), "1.5301");
}

// A table typed with one index at every wavelength gives that index whatever the wavelength.
TEST_F(RefractiveDialogWindows, ATypedUserTableIsTheIndexTheLookUpTakes)
{
    clickWithDialog<dlogRI_User1>(mnuRI_User1(*f), [](dlogRI_User1& d) {
        for (tk::TextBox* box : {&d.txtRI_1_1, &d.txtRI_1_2, &d.txtRI_1_3, &d.txtRI_1_4})
            box->userType("1.6");
    });
    // The wavelength boxes keep their glass values, so these three points fall in the three
    // different intervals of the table, for example 0.45 between 0.43584 and 0.47998.
    for (const char* wavelength : {"0.45", "0.55", "0.65"}) {
        setWavelength(wavelength);
        EXPECT_NEAR(f->RefractReal, 1.6, 1e-6) << wavelength;
    }
}

TEST_F(RefractiveDialogWindows, UserTableNameComesFromTheDialog)
{
    clickWithDialog<dlogRI_User1>(mnuRI_User1(*f), [](dlogRI_User1& d) { d.txtMaterial1.userType("Crown"); });
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Crown");
    // The label adds "Sphere: " while the field holds the bare name.
    EXPECT_EQ(f->SphereMaterial, "Crown");
}

// Typed values that would give an infinite index are refused where they are typed: the box
// red, our message, the dialog open; nothing is recomputed until OK passes.
TEST_F(RefractiveDialogWindows, TypedModelValuesWithoutAFiniteIndexAreRefusedAtOk)
{
    // The four spaces at each end belong to the expected message.
    const QString prompt = "    The red highlighted data entry is incorrect.    ";
    // One refused entry: the name the script waits for, the menu item that opens the dialog, the
    // box, the text typed into it, and the press of that dialog's OK.
    struct Row {
        const char* dialog;
        tk::MenuItem* item;
        std::function<tk::TextBox&(Form1&)> box;
        const char* typed;
        std::function<void(Form1&)> ok;
    };
    auto userOk = [](Form1& g) { g.dialog<dlogRI_User1>().OKButton.userClick(); };
    auto user2Ok = [](Form1& g) { g.dialog<dlogRI_User2>().OKButton.userClick(); };
    auto dielectricOk = [](Form1& g) { g.dialog<dlogDielectric>().OKButton.userClick(); };
    // The texts overflow at different points. 1e39 and -4e38 are beyond a float (about 3.4e38),
    // 1e999 and 1e400 beyond a double (about 1.8e308), while 1e300 and -2e200 fit a double but
    // their squares do not.
    const Row rows[] = {
        {"dlogRI_User1", &mnuRI_User1(*f),
         [](Form1& g) -> tk::TextBox& { return g.dialog<dlogRI_User1>().txtRI_1_2; }, "1e39", userOk},
        {"dlogRI_User1", &mnuRI_User1(*f),
         [](Form1& g) -> tk::TextBox& { return g.dialog<dlogRI_User1>().txtRI_lambda1_4; }, "-4e38", userOk},
        {"dlogRI_User2", &mnuRI_User2(*f),
         [](Form1& g) -> tk::TextBox& { return g.dialog<dlogRI_User2>().txtRI_1_1; }, "1e999", user2Ok},
        {"dlogDielectric", &mnuRI_Perm1(*f),
         [](Form1& g) -> tk::TextBox& { return g.dialog<dlogDielectric>().txtDFreal; }, "1e300", dielectricOk},
        {"dlogDielectric", &mnuRI_Perm1(*f),
         [](Form1& g) -> tk::TextBox& { return g.dialog<dlogDielectric>().txtDFimag; }, "-2e200", dielectricOk},
        {"dlogDielectric2", &mnuRI_Perm2(*f),
         [](Form1& g) -> tk::TextBox& { return g.dialog<dlogDielectric2>().txtDFreal2; }, "1e400",
         [](Form1& g) { g.dialog<dlogDielectric2>().OKButton.userClick(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        Form1& g = *f;
        tk::TextBox& box = r.box(g);
        // Read before the change, so the script can put a valid value back and leave the dialog
        // ready for the next row.
        const QString before = box.text();
        // The lambda captures locals of this iteration by reference, which holds because the
        // dialog runs within the userClick at the end of it.
        script().expectDialog(r.dialog, [&](QWidget& d) {
            box.setText(r.typed);
            // Queued after setText and before OK: typing the value brings no message, pressing OK
            // does.
            script().expectMessage("Input error", prompt, tk::Ok);
            r.ok(g);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(box.backColor(), tk::kRed);
            // The second OK shows that a refusal is not final: with the old value back the dialog
            // closes and the box turns white again.
            box.setText(before);
            r.ok(g);
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(box.backColor(), tk::kWhite);
        });
        r.item->userClick();
        // Checked after every row, so a refused value cannot have reached the sphere's or the
        // medium's index.
        EXPECT_TRUE(std::isfinite(g.RefractReal));
        EXPECT_TRUE(std::isfinite(g.RefractImag));
        EXPECT_TRUE(std::isfinite(g.RefractMedium));
    }
    // A dielectric function well inside the range.
    clickWithDialog<dlogDielectric>(mnuRI_Perm1(*f), [](dlogDielectric& d) { d.txtDFreal.setText("1e150"); });
    // The square of 1e150 is 1e300, still within a double, and its root is 1e75. The tolerance of
    // 1e60 is a relative 1e-15.
    EXPECT_NEAR(f->RefractReal, 1e75, 1e60);
}
