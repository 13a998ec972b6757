// The refractive-index menus: each item checks itself alone in its submenu, names the
// material, writes its caption, and the indices then follow the chosen model.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <cmath>

#include "mainwindow/apply_layout.h"
#include "platform/keys.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refractive_menus.h"
#include "refractive_window.h"
#include "support/scratch.h"
#include "support/kind_codes.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/form1_controls.h"

namespace {

std::vector<tk::MenuItem*> sphereItems(Form1& f)
{
    return {&mnuRI_IAPWS(f), &mnuRI_Segelstein(f), &mnuRI_Ray(f), &mnuRI_KayeLaby(f), &mnuRI_Au(f),
            &mnuRI_Ag(f),    &mnuRI_Cu(f),         &mnuRI_Air1(f), &mnuRI_Vacuum1(f), &mnuRI_Fixed1(f),
            &mnuRI_Perm1(f), &mnuRI_User1(f),      &mnuRI_Formula(f), &mnuRI_File1(f)};
}

std::vector<tk::MenuItem*> mediumItems(Form1& f)
{
    return {&mnuRI_Vacuum2(f), &mnuRI_Air2(f),   &mnuRI_IAPWS2(f), &mnuRI_Segelstein2(f),
            &mnuRI_Fixed2(f),  &mnuRI_Perm2(f), &mnuRI_User2(f),  &mnuRI_File2(f)};
}

std::vector<tk::MenuItem*> checkedOf(const std::vector<tk::MenuItem*>& items)
{
    std::vector<tk::MenuItem*> out;
    for (auto* i : items)
        if (i->checked())
            out.push_back(i);
    return out;
}

} // namespace

class RefractiveMenus : public RefractiveWindow {};

TEST_F(RefractiveMenus, TreeAndStartState)
{
    const std::pair<tk::MenuItem*, const char*> captions[] = {
        {&mnuRI(*f), "Refractive index"}, {&mnuSphere(*f), "Sphere"}, {&mnuRI_Water1(*f), "Water"},
        {&mnuRI_IAPWS(*f), "IAPWS 5C Complex"}, {&mnuRI_Segelstein(*f), "Segelstein"}, {&mnuRI_Ray(*f), "Ray"},
        {&mnuRI_KayeLaby(*f), "Kaye + Laby"}, {&mnuRI_Au(*f), "Gold"}, {&mnuRI_Ag(*f), "Silver"},
        {&mnuRI_Cu(*f), "Copper"}, {&mnuRI_Air1(*f), "Air"}, {&mnuRI_Vacuum1(*f), "Vacuum"},
        {&mnuRI_Fixed1(*f), "Fixed"}, {&mnuRI_Perm1(*f), "Dielectric function"},
        {&mnuRI_User1(*f), "User defined"}, {&mnuRI_Formula(*f), "Sellmeier equation"},
        {&mnuRI_File1(*f), "Data from file ..."}, {&mnuSurround(*f), "Surrounding medium"},
        {&mnuRI_Vacuum2(*f), "Vacuum"}, {&mnuRI_Air2(*f), "Air"}, {&mnuWater2(*f), "Water"},
        {&mnuRI_IAPWS2(*f), "IAPWS"}, {&mnuRI_Segelstein2(*f), "Segelstein"}, {&mnuRI_Fixed2(*f), "Fixed"},
        {&mnuRI_Perm2(*f), "Dielectric function"}, {&mnuRI_User2(*f), "User defined"},
        {&mnuRI_File2(*f), "Data from file ..."}};
    for (const auto& [item, caption] : captions)
        EXPECT_EQ(item->caption(), caption);
    EXPECT_EQ(checkedOf(sphereItems(*f)), std::vector<tk::MenuItem*>{&mnuRI_IAPWS(*f)});
    EXPECT_EQ(checkedOf(mediumItems(*f)), std::vector<tk::MenuItem*>{&mnuRI_Vacuum2(*f)});
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Water (IAPWS 5C Complex)");
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Vacuum");
}

// One item of a submenu as the user chooses it, and what the window then shows and uses.
struct ItemCase {
    const char* name;
    const char* wavelength;
    std::function<void(RefractiveWindow&, Form1&)> choose;
    tk::MenuItem Form1Controls::*item;
    const char* caption;
    const char* material;
    double re, im, tolerance;
};

class RefractiveMenusCases : public RefractiveMenus {
protected:
    void check(const ItemCase& c, bool sphere)
    {
        SCOPED_TRACE(c.name);
        setWavelength(c.wavelength);
        lblSphere(*f).setForeColor(tk::kRed);
        lblRI_Medium(*f).setForeColor(tk::kRed);
        c.choose(*this, *f);
        const auto& items = sphere ? sphereItems(*f) : mediumItems(*f);
        EXPECT_EQ(checkedOf(items), std::vector<tk::MenuItem*>{&(f->controls().*(c.item))});
        const tk::Label& label = sphere ? lblSphere(*f) : lblRI_Medium(*f);
        EXPECT_EQ(label.caption(), c.caption);
        EXPECT_EQ(label.foreColor(), tk::kBlack);
        EXPECT_EQ(sphere ? f->SphereMaterial : f->MediumName, c.material);
        // The indices RefRel computed last (a dielectric dialog's OK computes them without
        // taking the relative index).
        EXPECT_NEAR(f->RefractReal / f->RefractMedium, c.re, c.tolerance);
        EXPECT_NEAR(f->RefractImag / f->RefractMedium, c.im, c.tolerance);
        EXPECT_EQ(txtLambda(*f).backColor(), tk::kWhite);
    }
};

TEST_F(RefractiveMenusCases, SphereItems)
{
    const double segelsteinK065 = reference("segelstein", {"0.65"}, 1);
    const ItemCase cases[] = {
        {"IAPWS water (complex), its dialog confirmed", "0.65",
         [](RefractiveWindow& w, Form1& f) { w.clickWithDialog<dlogTemp>(mnuRI_IAPWS(f)); }, &Form1Controls::mnuRI_IAPWS,
         "Sphere: Water (IAPWS 5C Complex)", "Water", reference("iapws_f32", {"5", "0.99996382125", "0.65"}),
         segelsteinK065, 1e-10},
        // The water dialog's OK ticked the Segelstein dialog's box to match its own.
        {"Segelstein water (complex)", "0.65",
         [](RefractiveWindow& w, Form1& f) { w.clickWithDialog<dlogSegelstein>(mnuRI_Segelstein(f)); },
         &Form1Controls::mnuRI_Segelstein, "Sphere: Water (Segelstein Complex)", "Water", reference("segelstein", {"0.65"}),
         segelsteinK065, 1e-7},
        {"Ray water", "0.65", [](RefractiveWindow& w, Form1& f) { w.clickWithDialog<dlogRay>(mnuRI_Ray(f)); },
         &Form1Controls::mnuRI_Ray, "Sphere: Water (Ray)", "Water", reference("ray", {"0.65"}), 0, 1e-7},
        {"Kaye + Laby water", "0.589", [](RefractiveWindow&, Form1& f) { mnuRI_KayeLaby(f).userClick(); },
         &Form1Controls::mnuRI_KayeLaby, "Sphere: Water (Kaye + Laby)", "Water", reference("kaye_laby_f32", {"0.589"}), 0,
         1e-12},
        {"gold", "0.5", [](RefractiveWindow&, Form1& f) { mnuRI_Au(f).userClick(); }, &Form1Controls::mnuRI_Au,
         "Sphere: Gold", "Gold", reference("gold_linear", {"0.5"}), reference("gold_linear", {"0.5"}, 1), 1e-6},
        {"air at 15 C", "0.589",
         [](RefractiveWindow& w, Form1& f) {
             w.clickWithDialog<dlogAir>(mnuRI_Air1(f), [](dlogAir& d) { d.txtAirTemp.userType("15"); });
         },
         &Form1Controls::mnuRI_Air1, "Sphere: Air 15C", "Air", reference("air", {"15", "0.589"}), 0, 1e-12},
        {"vacuum", "0.65", [](RefractiveWindow&, Form1& f) { mnuRI_Vacuum1(f).userClick(); }, &Form1Controls::mnuRI_Vacuum1,
         "Sphere: Vacuum", "Vacuum", 1, 0, 0},
        {"dielectric function as designed", "0.65",
         [](RefractiveWindow& w, Form1& f) { w.clickWithDialog<dlogDielectric>(mnuRI_Perm1(f)); },
         &Form1Controls::mnuRI_Perm1, "Sphere: Fixed dielectric function", "Vacuum",
         reference("dielectric", {"1.775744", "4.6906E-08"}), reference("dielectric", {"1.775744", "4.6906E-08"}, 1),
         1e-12},
        {"user table: glass at one of its own wavelengths", "0.58756",
         [](RefractiveWindow& w, Form1& f) { w.clickWithDialog<dlogRI_User1>(mnuRI_User1(f)); },
         &Form1Controls::mnuRI_User1, "Sphere: Glass", "Glass", 1.5192, 0, 1e-6},
        {"Sellmeier equation of the first material of the file", "0.5876",
         [](RefractiveWindow& w, Form1& f) {
             w.clickWithDialog<dlogRI_Formula>(mnuRI_Formula(f),
                                               [](dlogRI_Formula& d) { d.cboMaterial.userSelect(0); });
         },
         &Form1Controls::mnuRI_Formula, "Sphere: Schott BK7", "Schott BK7", reference("sellmeier_bk7", {"0.5876"}), 0,
         1e-12},
    };
    for (const auto& c : cases)
        check(c, true);
}

TEST_F(RefractiveMenusCases, MediumItems)
{
    // A sphere of index 1 shows 1 / n of the medium.
    mnuRI_Vacuum1(*f).userClick();
    const ItemCase cases[] = {
        {"air at 15 C", "0.589",
         [](RefractiveWindow& w, Form1& f) {
             w.clickWithDialog<dlogAir>(mnuRI_Air2(f), [](dlogAir& d) { d.txtAirTemp.userType("15"); });
         },
         &Form1Controls::mnuRI_Air2, "Medium: Air 15C", "air", 1 / reference("air", {"15", "0.589"}), 0, 1e-12},
        {"IAPWS water at 5 C", "0.65",
         [](RefractiveWindow& w, Form1& f) { w.clickWithDialog<dlogTemp2>(mnuRI_IAPWS2(f)); },
         &Form1Controls::mnuRI_IAPWS2, "Medium: Water (IAPWS 5C)", "water",
         1 / reference("iapws_f32", {"5", "0.99996382125", "0.65"}), 0, 1e-12},
        {"Segelstein water", "0.65", [](RefractiveWindow&, Form1& f) { mnuRI_Segelstein2(f).userClick(); },
         &Form1Controls::mnuRI_Segelstein2, "Medium: Water (Segelstein)", "Water", 1 / reference("segelstein", {"0.65"}),
         0, 1e-7},
        {"user table: glass", "0.58756",
         [](RefractiveWindow& w, Form1& f) { w.clickWithDialog<dlogRI_User2>(mnuRI_User2(f)); },
         &Form1Controls::mnuRI_User2, "Medium: Glass", "Glass", 1 / 1.5192, 0, 1e-6},
        {"dielectric function 2.25", "0.65",
         [](RefractiveWindow& w, Form1& f) {
             w.clickWithDialog<dlogDielectric2>(mnuRI_Perm2(f), [](dlogDielectric2& d) { d.txtDFreal2.userType("2.25"); });
         },
         &Form1Controls::mnuRI_Perm2, "Medium: Fixed dielectric function", "Glass", 1 / 1.5, 0, 1e-15},
        {"vacuum", "0.65", [](RefractiveWindow&, Form1& f) { mnuRI_Vacuum2(f).userClick(); }, &Form1Controls::mnuRI_Vacuum2,
         "Medium: Vacuum", "a vacuum", 1, 0, 0},
    };
    for (const auto& c : cases)
        check(c, false);
    // The water medium's item is captioned by the recompute after its dialog.
    EXPECT_EQ(mnuRI_IAPWS2(*f).caption(), "Water 5C");
    EXPECT_EQ(mnuRI_Air2(*f).caption(), "Air 15C");
}

TEST_F(RefractiveMenus, ASubmenuLeavesTheOtherAlone)
{
    mnuRI_Fixed2(*f).userClick();
    mnuRI_Au(*f).userClick();
    EXPECT_TRUE(mnuRI_Fixed2(*f).checked());
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Fixed refractive index");
    EXPECT_EQ(f->MediumName, "medium of fixed RI");
    mnuRI_Vacuum2(*f).userClick();
    EXPECT_TRUE(mnuRI_Au(*f).checked());
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Gold");
    EXPECT_EQ(f->SphereMaterial, "Gold");
}

TEST_F(RefractiveMenus, FixedIsRedUntilAnotherItemIsChosen)
{
    mnuRI_Fixed1(*f).userClick();
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Fixed refractive index");
    EXPECT_EQ(lblSphere(*f).foreColor(), tk::kRed);
    EXPECT_EQ(f->SphereMaterial, "Sphere of fixed RI");
    mnuRI_Vacuum1(*f).userClick();
    EXPECT_EQ(lblSphere(*f).foreColor(), tk::kBlack);
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Vacuum");

    // The inhomogeneous sphere keeps its caption and name (its rows name its profile). The coated
    // sphere, whose layers have rows of their own, names the fixed source for the methods after
    // it, in black beside its layers.
    const struct {
        std::int16_t method;
        const char* caption;
        const char* material;
    } cases[] = {{17, "Sphere: Vacuum", "Vacuum"}, {13, "Sphere: Fixed refractive index", "Sphere of fixed RI"}};
    for (const auto& c : cases) {
        mnuRI_Vacuum1(*f).userClick();
        f->CalcMethod = testkinds::method(c.method);
        mnuRI_Fixed1(*f).userClick();
        EXPECT_TRUE(mnuRI_Fixed1(*f).checked()) << c.method;
        EXPECT_EQ(lblSphere(*f).caption().toStdString(), c.caption) << c.method;
        EXPECT_EQ(lblSphere(*f).foreColor(), tk::kBlack) << c.method;
        EXPECT_EQ(f->SphereMaterial, c.material) << c.method;
    }
}

// A fixed index is read from its boxes. The graphs against wavelength hide the indices, which
// vary along their axis: "Fixed" shows the boxes of the sphere or of the medium it fixes, and
// only those. The other graphs show the boxes they read whatever the source (the graph against
// the index not the sphere's real part, which is its axis).
TEST_F(RefractiveMenus, FixedShowsTheIndexBoxesForTheGraphsThatUseThem)
{
    const struct {
        std::int16_t type, subtype;
        bool againstWavelength;
        bool sphere, medium;  // the boxes the graph shows of an index by wavelength
    } cases[] = {{10, 2, true, false, false},  {15, 1, true, false, false}, {25, 1, true, false, false},
                 {16, 3, true, false, false},  {18, 3, true, false, false}, {1, 1, false, true, true},
                 {16, 1, false, true, true},   {11, 1, false, true, true},  {12, 3, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.subtype);
        // The window laid out for the graph, its indices from the vacuum's.
        mnuRI_Vacuum1(*f).userClick();
        mnuRI_Vacuum2(*f).userClick();
        f->GraphType = testkinds::family(c.type);
        f->GraphSubtype = c.subtype;
        layoutWindow(*f);
        EXPECT_EQ(txtRefractReal(*f).visible(), c.sphere);
        EXPECT_EQ(txtRefractMedium(*f).visible(), c.medium);
        mnuRI_Fixed1(*f).userClick();
        EXPECT_EQ(txtRefractReal(*f).visible(), c.againstWavelength || c.sphere);
        EXPECT_EQ(Label9(*f).visible(), c.againstWavelength || c.sphere);
        EXPECT_TRUE(txtRefractImag(*f).visible());
        EXPECT_EQ(txtRefractMedium(*f).visible(), c.medium);
        mnuRI_Fixed2(*f).userClick();
        EXPECT_TRUE(txtRefractMedium(*f).visible());
        EXPECT_TRUE(Label14(*f).visible());
    }
}

TEST_F(RefractiveMenus, WhileAFileIsLoadedTheModelDialogsStayClosed)
{
    f->LoadingFile = 1;
    f->dialog<dlogAir>().txtAirTemp.setText("12.5");
    f->dialog<dlogTemp>().txtTemp.setText("20");
    // No dialog is expected: any shown one fails the test.
    mnuRI_IAPWS(*f).userClick();
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Water (IAPWS 20C Complex)");
    EXPECT_FLOAT_EQ(f->Temperature, 20);
    mnuRI_Segelstein(*f).userClick();
    mnuRI_Ray(*f).userClick();
    mnuRI_Air1(*f).userClick();
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Air 12.5C");
    mnuRI_Air2(*f).userClick();
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Air 12.5C");
    mnuRI_IAPWS2(*f).userClick();
    EXPECT_TRUE(mnuRI_IAPWS2(*f).checked());
    // These open their dialogs even then.
    for (const QString name : {"dlogRI_Formula", "dlogDielectric", "dlogRI_User1", "dlogRI_User2"})
        script().expectDialog(name, [](QWidget& d) { d.hide(); });
    mnuRI_Formula(*f).userClick();
    mnuRI_Perm1(*f).userClick();
    mnuRI_User1(*f).userClick();
    mnuRI_User2(*f).userClick();
    f->LoadingFile = 0;
}

// The index comes from the Sellmeier dialog's settings value: constants put back whole (their
// boxes' handlers set aside) give the closed form n^2 = 1 + B1 l^2 / (l^2 - C1) + ..., here with
// C = 0: n^2 = 1 + B1 + B2 + B3. OK keeps the constants typed, Cancel gives back the value.
TEST_F(RefractiveMenus, TheSellmeierIndexComesFromTheDialogsValue)
{
    setWavelength("0.5");
    auto& d = f->dialog<dlogRI_Formula>();
    settings::SellmeierValues v;
    v.material = "Test glass";
    v.b = {"1", "0.2", "0.05"};
    v.c = {"0", "0", "0"};
    d.bound.restore(v);
    clickWithDialog<dlogRI_Formula>(mnuRI_Formula(*f));
    EXPECT_TRUE(d.values() == v);
    EXPECT_EQ(f->SphereMaterial, "Test glass");
    EXPECT_NEAR(f->RelIndexRe, std::sqrt(2.25), 1e-6);

    // Typed and taken with OK: B1 = 2 gives n^2 = 3.25.
    clickWithDialog<dlogRI_Formula>(mnuRI_Formula(*f), [](dlogRI_Formula& dl) { dl.txtB1.userType("2"); });
    EXPECT_EQ(d.values().b[0], "2");
    EXPECT_NEAR(f->RelIndexRe, std::sqrt(3.25), 1e-6);

    // Typed and cancelled: the value and the boxes are what the dialog opened with.
    const settings::SellmeierValues opened = d.values();
    script().expectDialog("dlogRI_Formula", [&](QWidget&) {
        d.txtB2.userType("0.7");
        d.chkIgnore.setValue(1);
        EXPECT_FALSE(d.values() == opened);
        d.CancelButton.userClick();
    });
    mnuRI_Formula(*f).userClick();
    EXPECT_TRUE(d.values() == opened);
    EXPECT_EQ(d.txtB2.text(), "0.2");
    EXPECT_EQ(d.chkIgnore.value(), 0);
    EXPECT_NEAR(f->RelIndexRe, std::sqrt(3.25), 1e-6);
}

// Escape in the Sellmeier dialog is its Cancel: the material picked there is not taken, and the
// sphere keeps the source, caption, material and index it had, the dialog the entries it had.
TEST_F(RefractiveMenus, EscapeInTheSellmeierDialogKeepsTheSphereBefore)
{
    setWavelength("0.5876");
    auto& d = f->dialog<dlogRI_Formula>();
    const auto pickThenEscape = [&](int material, bool fromTheBox) {
        script().expectDialog("dlogRI_Formula", [&, material, fromTheBox](QWidget& dialog) {
            d.cboMaterial.userSelect(material);
            EXPECT_NE(d.txtB1.text(), "1.03961212");
            if (!fromTheBox)
                dialog.grab().save(picturePath("sellmeier_dialog.png"));
            tk::KeyPreview::userKey(fromTheBox ? d.txtB2.widget() : &dialog, Qt::Key_Escape);
            EXPECT_FALSE(dialog.isVisible());
        });
        mnuRI_Formula(*f).userClick();
    };
    struct Sphere {
        std::vector<tk::MenuItem*> checked;
        QString caption;
        std::string material;
        double re, im;
    };
    const auto now = [&] {
        return Sphere{checkedOf(sphereItems(*f)), lblSphere(*f).caption(), f->SphereMaterial, f->RelIndexRe,
                      f->RelIndexIm};
    };
    const auto expectSame = [&](const Sphere& was, const char* when) {
        SCOPED_TRACE(when);
        const Sphere is = now();
        EXPECT_EQ(is.checked, was.checked);
        EXPECT_EQ(is.caption, was.caption);
        EXPECT_EQ(is.material, was.material);
        EXPECT_EQ(is.re, was.re);
        EXPECT_EQ(is.im, was.im);
    };

    // From water: the first material of the file, then Escape.
    const Sphere water = now();
    pickThenEscape(1, false);
    expectSame(water, "water");
    EXPECT_EQ(d.cboMaterial.text(), "Schott BK7");
    EXPECT_EQ(d.txtB1.text(), "1.03961212E+00");

    // From the first material, taken with OK: the second one, then Escape from a box.
    clickWithDialog<dlogRI_Formula>(mnuRI_Formula(*f), [](dlogRI_Formula& dl) { dl.cboMaterial.userSelect(0); });
    const Sphere bk7 = now();
    ASSERT_EQ(bk7.caption, "Sphere: Schott BK7");
    const QString b1 = d.txtB1.text(), c3 = d.txtC3.text();
    pickThenEscape(1, true);
    expectSame(bk7, "the first material");
    f->grab().save(picturePath("sellmeier_escaped.png"));
    EXPECT_EQ(d.cboMaterial.text(), "Schott BK7");
    EXPECT_EQ(d.txtB1.text(), b1);
    EXPECT_EQ(d.txtC3.text(), c3);
    // The next calculation reads the entries the dialog holds again.
    txtLambda_change(*f);
    EXPECT_NEAR(f->RelIndexRe, reference("sellmeier_bk7", {"0.5876"}), 1e-12);
}

TEST_F(RefractiveMenus, RayAndSegelsteinCaptionsFollowTheWaterComplexChoice)
{
    // Ticking the box in the Segelstein dialog applies it and closes the dialog.
    script().expectDialog("dlogSegelstein", [this](QWidget& d) {
        f->dialog<dlogSegelstein>().chkRI_Complex.userClick();
        EXPECT_FALSE(d.isVisible());
    });
    mnuRI_Segelstein(*f).userClick();
    EXPECT_EQ(f->dialog<dlogTemp>().chkRI_Complex.value(), 1);
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Water (Segelstein Complex)");
    EXPECT_EQ(mnuRI_Segelstein(*f).caption(), "Segelstein (Complex)");
    EXPECT_NEAR(f->RelIndexIm, reference("segelstein", {"0.65"}, 1), 1e-15);

    // The Ray dialog confirmed with its box ticked: "Ray Complex", then the handler's words.
    script().expectDialog("dlogRay", [this](QWidget&) {
        auto& ray = f->dialog<dlogRay>();
        ray.chkRI_Complex.setValue(1);  // its click presses OK
        EXPECT_EQ(mnuRI_Ray(*f).caption(), "Ray Complex");
        EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Water (Ray Complex)");
    });
    mnuRI_Ray(*f).userClick();
    EXPECT_EQ(mnuRI_Ray(*f).caption(), "Ray (Complex)");
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Water (Ray Complex)");
    EXPECT_NEAR(f->RelIndexIm, reference("ray", {"0.65"}, 1), 1e-15);

    // Clearing the water dialog's box clears the Segelstein box (and so closes that choice).
    f->dialog<dlogTemp>().chkRI_Complex.setValue(0);
    EXPECT_EQ(f->dialog<dlogSegelstein>().chkRI_Complex.value(), 0);
}

TEST_F(RefractiveMenus, DataFileReadWholeBecomesTheSource)
{
    const QString good = QString(ARCOLUX_FIXTURES) + "/refractive/good-real-um.rix";
    script().expectOpenFile(good);
    setWavelength("0.5");
    mnuRI_File1(*f).userClick();
    EXPECT_TRUE(mnuRI_File1(*f).checked());
    EXPECT_FALSE(mnuRI_IAPWS(*f).checked());
    EXPECT_EQ(f->SphereMaterial, "Glass X");
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Glass X");
    EXPECT_NEAR(f->RelIndexRe, 1.515, 1e-6);
    EXPECT_EQ(txtRefractReal(*f).text(), "1.515");

    // The medium from the same file.
    script().expectOpenFile(good);
    mnuRI_File2(*f).userClick();
    EXPECT_TRUE(mnuRI_File2(*f).checked());
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Glass X");
    EXPECT_NEAR(f->RelIndexRe, 1, 1e-7);
}

TEST_F(RefractiveMenus, DataFileCancelledOrRefusedLeavesThePreviousSource)
{
    const QString bad = QString(ARCOLUX_FIXTURES) + "/refractive/bad-unit.rix";
    mnuRI_Fixed1(*f).userClick();  // a red caption that must stay red
    const QString realBefore = txtRefractReal(*f).text();
    for (const QString& path : {QString(), bad}) {
        SCOPED_TRACE(path.toStdString());
        script().expectOpenFile(path);
        if (!path.isEmpty())
            script().expectMessage(tk::kProgramTitle);
        else
            script().expectMessage("Open a file", "No file was selected", tk::Ok);
        mnuRI_File1(*f).userClick();
        EXPECT_TRUE(mnuRI_Fixed1(*f).checked());
        EXPECT_FALSE(mnuRI_File1(*f).checked());
        EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Fixed refractive index");
        EXPECT_EQ(lblSphere(*f).foreColor(), tk::kRed);
        EXPECT_EQ(f->SphereMaterial, "Sphere of fixed RI");
        EXPECT_EQ(txtRefractReal(*f).text(), realBefore);

        script().expectOpenFile(path);
        if (!path.isEmpty())
            script().expectMessage(tk::kProgramTitle);
        else
            script().expectMessage("Open a file", "No file was selected", tk::Ok);
        mnuRI_File2(*f).userClick();
        EXPECT_TRUE(mnuRI_Vacuum2(*f).checked());
        EXPECT_FALSE(mnuRI_File2(*f).checked());
        EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Vacuum");
    }
}
