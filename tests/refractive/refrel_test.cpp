/*
 * Runs RefRel on a form whose menu items, boxes and dialogs have been set beforehand, and checks
 * the ratio it returns together with what it leaves behind: box texts, captions, colours, stored
 * fields and message boxes. Window supplies a form with its water tables filled, choose picks the
 * sources of sphere and medium, and script() is told of a message box before the call that shows
 * it. Layer indices, data files and start-up are tested on the same form, and the last test
 * compares RefRel with evaluate_indices on a copy of the sources.
 */
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "fixture_reader.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "platform/colour.h"
#include "refractive/relative_index.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refrel.h"
#include "refractive/ui/water_tables_window.h"
#include "support/ui_test.h"
#include "mainwindow/controls/index_menu.h"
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

using kinds::Method;

namespace {

double expected(const std::string& model, const std::vector<std::string>& inputs, int column = 0)
{
    return model_value(model, inputs, column);
}

// Must list the items of the sphere's submenu that tests choose from: choose unchecks only what is
// listed, so an item left out could stay checked beside the chosen one.
std::vector<tk::MenuItem*> sphereItems(Form1& f)
{
    return {&mnuRI_IAPWS(f), &mnuRI_Segelstein(f), &mnuRI_Ray(f),   &mnuRI_KayeLaby(f), &mnuRI_Vacuum1(f),
            &mnuRI_Air1(f),  &mnuRI_User1(f),      &mnuRI_File1(f), &mnuRI_Au(f),       &mnuRI_Ag(f),
            &mnuRI_Cu(f),    &mnuRI_Fixed1(f),     &mnuRI_Perm1(f), &mnuRI_Formula(f)};
}

std::vector<tk::MenuItem*> mediumItems(Form1& f)
{
    return {&mnuRI_IAPWS2(f), &mnuRI_Segelstein2(f), &mnuRI_Vacuum2(f), &mnuRI_Air2(f),
            &mnuRI_User2(f),  &mnuRI_File2(f),       &mnuRI_Fixed2(f),  &mnuRI_Perm2(f)};
}

// The window with the built-in water tables filled and one item of each submenu checked.
struct Window {
    Form1 f;
    Window()
    {
        // These six calls fill the form's Segelstein and Ray arrays, which the water sources look
        // up. Form_Load is not run here, so the tables have to be filled by hand.
        read_RIfile1(f);
        read_RIfile2(f);
        read_RIfile3(f);
        read_RIfile4(f);
        read_RIfile5(f);
        read_RIfile6(f);
        f.WavelengthCount = 1;
        // A plain sphere: with CoatedSphere or Inhomogeneous RefRel returns nothing.
        f.CalcMethod = Method::Mie;
        choose(&mnuRI_IAPWS(f), &mnuRI_Vacuum2(f));
    }
    // Checks the given item in each submenu and unchecks the others. Both arguments are needed at
    // every call, since a pointer that is not in its list would leave that submenu without a
    // source.
    void choose(tk::MenuItem* sphere, tk::MenuItem* medium)
    {
        for (auto* item : sphereItems(f))
            item->setChecked(item == sphere);
        for (auto* item : mediumItems(f))
            item->setChecked(item == medium);
    }
};

}  // namespace

class RefRelTest : public UiTest {};

// One combination of sources: how it is set up, then what the boxes, the relative index and
// the messages show.
struct SourceCase {
    const char* name;
    double wavelength;
    std::function<void(Window&)> setUp;
    const char* real;
    const char* imag;
    const char* medium;
    // Already divided by the medium, unlike the three box texts above, which show the undivided
    // indices.
    double mRe, mIm;            // expected relative index
    // Applies to both parts of the relative index. The start-up case widens it to 1e-10 because
    // its k is given only to the three digits of 1.67e-8.
    double tolerance = 1e-15;
    std::vector<const char*> messages{};  // titles of the boxes shown, in order
};

TEST_F(RefRelTest, SourceCombinations)
{
    // The inputs are temperature, density and wavelength, in this order and spelled as in the
    // fixture.
    const double startUpN = expected("iapws_f32", {"5", "0.99996382125", "0.65"});
    const double goldN = expected("gold_linear", {"0.5"}), goldK = expected("gold_linear", {"0.5"}, 1);
    const double air589 = expected("air", {"15", "0.589"});
    const std::vector<SourceCase> cases = {
        {"start-up: water by the formula at 5 C, complex, in vacuum",
         0.65, [](Window&) {}, "1.3325704", "1.67E-08", "1", startUpN, 1.67e-8, 1e-10},
        {"water by the formula, not complex, in vacuum",
         0.5, [](Window& w) { w.f.dialog<dlogTemp>().chkRI_Complex.setValue(0); }, "1.3377224", "0", "1",
         expected("iapws_f32", {"5", "0.99996382125", "0.5"}), 0},
        {"gold in a typed medium of 1.33",
         0.5,
         [](Window& w) {
             // Over a typed medium both parts of gold's index are divided by 1.33, while the boxes
             // keep showing 0.9728048 and 1.8726771.
             w.choose(&mnuRI_Au(w.f), &mnuRI_Fixed2(w.f));
             txtRefractMedium(w.f).setText("1.33");
         },
         "0.9728048", "1.8726771", "1.33", goldN / 1.33, goldK / 1.33},
        {"Segelstein water, not complex, in Segelstein water",
         0.5, [](Window& w) { w.choose(&mnuRI_Segelstein(w.f), &mnuRI_Segelstein2(w.f)); }, "1.33943", "0",
         "1.33943", 1, 0},
        {"BK7 by the Sellmeier equation in vacuum",
         0.5876, [](Window& w) { w.choose(&mnuRI_Formula(w.f), &mnuRI_Vacuum2(w.f)); }, "1.5167984", "0", "1",
         expected("sellmeier_bk7", {"0.5876"}), 0},
        {"a typed absorbing sphere with negative k",
         0.5,
         [](Window& w) {
             // A negative k brings up a message but is not refused: the ratio and the boxes still
             // carry -0.01.
             w.choose(&mnuRI_Fixed1(w.f), &mnuRI_Vacuum2(w.f));
             txtRefractReal(w.f).setText("1.5");
             txtRefractImag(w.f).setText("-0.01");
         },
         "1.5", "-1.00E-02", "1", 1.5, -0.01, 1e-15, {"Refractive index error"}},
        {"a dielectric function in a dielectric medium",
         0.5,
         [](Window& w) {
             // The medium's index is the square root of 2.25, that is 1.5, by which both parts of
             // the sphere's index are divided.
             w.choose(&mnuRI_Perm1(w.f), &mnuRI_Perm2(w.f));
             w.f.dialog<dlogDielectric>().txtDFreal.setText("-10");
             w.f.dialog<dlogDielectric>().txtDFimag.setText("1");
             w.f.dialog<dlogDielectric2>().txtDFreal2.setText("2.25");
         },
         "0.1579171", "3.1662182", "1.5", expected("dielectric", {"-10", "1"}) / 1.5,
         expected("dielectric", {"-10", "1"}, 1) / 1.5},
        {"water by Kaye + Laby in air at 15 C",
         0.589,
         [](Window& w) {
             // The medium box shows 1.0002765 rounded, whereas the ratio is formed with the full
             // air index.
             w.choose(&mnuRI_KayeLaby(w.f), &mnuRI_Air2(w.f));
             w.f.dialog<dlogAir>().txtAirTemp.setText("15");
         },
         "1.3330017", "0", "1.0002765", expected("kaye_laby_f32", {"0.589"}) / air589, 0},
        {"the typed caption wins over the water formula",
         0.65,
         [](Window& w) {
             // The water item stays checked here. The caption alone makes RefRel take the boxes,
             // and the medium is still the vacuum.
             lblSphere(w.f).setCaption("Sphere: Refractive index set by user");
             txtRefractReal(w.f).setText("1.4");
             txtRefractImag(w.f).setText("0.001");
         },
         "1.4", "0.001", "1", 1.4, 0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case, so that no dialog value or caption carries over from the one
        // before.
        Window w;
        c.setUp(w);
        // Red beforehand, so that the black found after the call must have been set by RefRel.
        lblSphere(w.f).setForeColor(tk::kRed);
        lblRI_Medium(w.f).setForeColor(tk::kRed);
        // RefRel has to lower this flag. Raising it does not itself make the boxes win: the water
        // cases run with it too and still give the formula's index.
        w.f.UserSphereRI = 1;
        for (const char* title : c.messages)
            script().expectMessage(title);
        const auto m = RefRel(w.f, c.wavelength);
        ASSERT_TRUE(m);
        EXPECT_NEAR(*m, c.mRe, c.tolerance);
        EXPECT_NEAR(w.f.RelRefractImag, c.mIm, c.tolerance);
        EXPECT_EQ(txtRefractReal(w.f).text(), c.real);
        EXPECT_EQ(txtRefractImag(w.f).text(), c.imag);
        EXPECT_EQ(txtRefractMedium(w.f).text(), c.medium);
        EXPECT_EQ(lblSphere(w.f).foreColor(), tk::kBlack);
        EXPECT_EQ(lblRI_Medium(w.f).foreColor(), tk::kBlack);
        EXPECT_EQ(w.f.UserSphereRI, 0);
        // The script outlives the form of one case, so it is emptied before the next.
        script().clear();
    }
}

TEST_F(RefRelTest, UndefinedSphereIndexIsOneRefusalPerRun)
{
    Window w;
    w.choose(&mnuRI_Ray(w.f), &mnuRI_Vacuum2(w.f));  // the Ray table starts at 0.2 um
    txtRefractReal(w.f).setText("1.2");
    // Outside a calculation: the message, nothing else changes.
    w.f.RunState = kRunNewPlot;
    const std::string undefined = "The refractive index of the sphere is undefined at the wavelength ";
    const std::string ray = "the Ray water table covers 0.2 to 30000 um.\rChange ";
    const std::string menu = ", or choose another source of the sphere's index in the menu Advanced > Refractive "
                             "index > Sphere.";
    script().expectMessage("Refractive index error",
                           QString::fromStdString(undefined + "0.1 um:\r" + ray + "the wavelength box" + menu), tk::Ok);
    EXPECT_FALSE(RefRel(w.f, 0.1));
    EXPECT_EQ(txtRefractReal(w.f).text(), "1.2");
    // Without a running calculation the refusal does not touch the run state.
    EXPECT_EQ(w.f.RunState, kRunNewPlot);
    // In a scan over wavelength: one message, naming the x range, and the run stops.
    w.f.CalculationRunning = true;
    // This graph type and subtype tell RefRel that the wavelengths come from the x axis, so the
    // advice changes from the wavelength box to the axis range.
    w.f.GraphType = kinds::GraphFamily::Wavelength;
    w.f.GraphSubtype = 1;
    script().expectMessage(
        "Refractive index error",
        QString::fromStdString(undefined + "0.1 um:\r" + ray + "the range of the x axis (its minimum and maximum)" + menu),
        tk::Ok);
    // Inside a run the same refusal also sets kRunStop.
    EXPECT_FALSE(RefRel(w.f, 0.1));
    EXPECT_EQ(w.f.RunState, kRunStop);
    EXPECT_FALSE(RefRel(w.f, 0.15));  // the next point: no second message
    // One box from the call outside a run and one from the scan: the point at 0.15 um, also below
    // the table's 0.2, added none.
    EXPECT_EQ(script().shown().size(), 2u);
}

TEST_F(RefRelTest, ModelsWithNoValueGiveOneClearMessageAndNoNumber)
{
    // Each case expects exactly one box, no ratio, and the sphere's real box left as it was.
    const struct {
        const char* name;
        double wavelength;
        std::function<void(Window&)> setUp;
        const char* title;
        const char* prompt;
    } cases[] = {
        {"user table with two equal wavelengths", 0.5,
         [](Window& w) {
             w.choose(&mnuRI_User1(w.f), &mnuRI_Vacuum2(w.f));
             // Repeats the table's second wavelength in its third place, so no cubic can be laid
             // through the four points.
             w.f.dialog<dlogRI_User1>().txtRI_lambda1_3.setText("0.47998");
         },
         "Error in input data", "All x values must be different"},
        {"medium user table with two equal wavelengths", 0.5,
         [](Window& w) {
             w.choose(&mnuRI_IAPWS(w.f), &mnuRI_User2(w.f));
             w.f.dialog<dlogRI_User2>().txtRI_lambda1_4.setText("0.43584");
         },
         "Error in input data", "All x values must be different"},
        {"Sellmeier below a pole", 0.49,
         [](Window& w) {
             w.choose(&mnuRI_Formula(w.f), &mnuRI_Vacuum2(w.f));
             w.f.SphereMaterial = "Test glass";
             // The pole lies where the wavelength squared equals C1, at 0.5 um. At 0.49 the
             // divisor is 0.2401 - 0.25 = -0.0099, which makes the first term large and negative,
             // so the squared index falls below zero.
             w.f.dialog<dlogRI_Formula>().txtC1.setText("0.25");
         },
         "Refractive index calculations",
         "The Sellmeier equation for Test glass gives no real refractive index at this wavelength"},
        {"typed medium of 0", 0.5,
         [](Window& w) {
             // The sphere has a valid index here, so the message can come only from the medium.
             w.choose(&mnuRI_IAPWS(w.f), &mnuRI_Fixed2(w.f));
             txtRefractMedium(w.f).setText("0");
         },
         "Refractive index error", "The refractive index of the medium must not be 0"},
        {"negative dielectric function of the medium", 0.5,
         [](Window& w) {
             w.choose(&mnuRI_IAPWS(w.f), &mnuRI_Perm2(w.f));
             w.f.dialog<dlogDielectric2>().txtDFreal2.setText("-2");
         },
         "Refractive index error", "The dielectric function of the medium must not be negative"},
        {"no wavelength and a medium box of 0", 0,
         [](Window& w) { txtRefractMedium(w.f).setText("0"); }, "Refractive index error",
         "The refractive index of the medium must not be 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        // A value none of the sources would give: finding 7 afterwards shows that a refused
        // evaluation writes nothing into the box, even when the sphere itself had an index.
        txtRefractReal(w.f).setText("7");
        c.setUp(w);
        script().expectMessage(c.title, c.prompt, tk::Ok);
        EXPECT_FALSE(RefRel(w.f, c.wavelength));
        EXPECT_EQ(txtRefractReal(w.f).text(), "7");
        EXPECT_EQ(script().shown().size(), 1u);
        script().clear();
    }
}

TEST_F(RefRelTest, SellmeierRangeWarningAndTheIndexStands)
{
    Window w;
    w.choose(&mnuRI_Formula(w.f), &mnuRI_Vacuum2(w.f));
    w.f.SphereMaterial = "Schott BK7";
    auto& d = w.f.dialog<dlogRI_Formula>();
    d.txtLambdaMin.setText("0.4");
    d.txtLambdaMax.setText("0.7");
    script().expectMessage("Refractive index calculations",
                           "Wavelength is beyond the specified limits for\rthe Sellmeier equation for Schott BK7", tk::Ok);
    // 0.8 um lies above the limit of 0.7, but this is only a warning: the equation is still
    // evaluated and its index returned.
    const auto m = RefRel(w.f, 0.8);
    ASSERT_TRUE(m);
    EXPECT_GT(*m, 1.5);
    // Silences the warning for later calls without changing the limits.
    d.chkIgnore.setValue(1);
    EXPECT_TRUE(RefRel(w.f, 0.8));  // no second box
    EXPECT_EQ(script().shown().size(), 1u);
}

TEST_F(RefRelTest, NoWavelengthLeavesTheBoxes)
{
    Window w;
    txtRefractReal(w.f).setText("1.5");
    txtRefractImag(w.f).setText("0.2");
    txtRefractMedium(w.f).setText("1.2");
    // With wavelength 0 the checked menu items are passed over and the boxes are the input: 1.5 /
    // 1.2 = 1.25.
    const auto ratio = RefRel(w.f, 0);
    ASSERT_TRUE(ratio);
    EXPECT_DOUBLE_EQ(*ratio, 1.5 / 1.2);
    EXPECT_EQ(txtRefractReal(w.f).text(), "1.5");
    EXPECT_EQ(txtRefractImag(w.f).text(), "0.2");
    EXPECT_EQ(txtRefractMedium(w.f).text(), "1.2");
}

// A layered sphere gives no relative index (its layers have their own), but the window keeps
// the indices of the sphere's and the medium's sources as for a plain sphere, quietly, and its
// captions stay the layers'.
TEST_F(RefRelTest, LayeredSphereKeepsTheSourcesIndicesWithoutARelativeIndex)
{
    for (const Method method : {Method::CoatedSphere, Method::Inhomogeneous}) {
        Window w;
        w.choose(&mnuRI_Air1(w.f), &mnuRI_Vacuum2(w.f));
        w.f.dialog<dlogAir>().txtAirTemp.setText("15");
        // The boxes start with values other than those of the sources, so that the overwriting is
        // visible below.
        txtRefractReal(w.f).setText("1.5");
        txtRefractImag(w.f).setText("0.2");
        txtRefractMedium(w.f).setText("1.2");
        w.f.CalcMethod = method;
        lblSphere(w.f).setCaption("Core");
        lblRI_Medium(w.f).setCaption("Coating");
        // Returns nothing, but the calls below show that the fields and boxes were written before
        // it returned, so an empty result does not mean an untouched window.
        EXPECT_FALSE(RefRel(w.f, 0.589));
        EXPECT_NEAR(w.f.RefractReal, expected("air", {"15", "0.589"}), 1e-15);
        EXPECT_EQ(w.f.RefractImag, 0);
        EXPECT_EQ(w.f.RefractMedium, 1);
        // The box holds a rounded text, so it is compared through the same formatting function and
        // not as a number.
        EXPECT_EQ(txtRefractReal(w.f).text().toStdString(), refractive::index_box_text(w.f.RefractReal));
        EXPECT_EQ(txtRefractImag(w.f).text(), "0");
        EXPECT_EQ(txtRefractMedium(w.f).text(), "1");
        EXPECT_EQ(lblSphere(w.f).caption(), "Core");
        EXPECT_EQ(lblRI_Medium(w.f).caption(), "Coating");
        EXPECT_TRUE(script().shown().empty());
    }
}

TEST_F(RefRelTest, MediumWithoutValueKeepsTheLastOne)
{
    Window w;
    w.choose(&mnuRI_Fixed1(w.f), &mnuRI_Segelstein2(w.f));
    txtRefractReal(w.f).setText("1.5");
    // Stands for the medium of an earlier evaluation.
    w.f.RefractMedium = 1.25;
    // The table ends at 1e7 um and 2e7 lies beyond it. The medium then keeps 1.25, and no message
    // is expected, in contrast to a sphere without an index.
    const auto m = RefRel(w.f, 2e7);  // beyond the table's 10 m
    ASSERT_TRUE(m);
    EXPECT_EQ(w.f.RefractMedium, 1.25);
    EXPECT_EQ(txtRefractMedium(w.f).text(), "1.25");
}

TEST_F(RefRelTest, CaptionsWrittenByTheModels)
{
    Window w;
    // The water of the medium has its own dialog, dlogTemp2, so its 20 C does not touch the
    // sphere's dlogTemp.
    w.choose(&mnuRI_Air1(w.f), &mnuRI_IAPWS2(w.f));
    w.f.dialog<dlogAir>().txtAirTemp.setText("15");
    w.f.dialog<dlogTemp2>().txtTemp.setText("20");
    w.f.dialog<dlogTemp2>().txtDensity.setText("0.9982");
    const auto m = RefRel(w.f, 0.589);
    ASSERT_TRUE(m);
    // The temperature is written into the caption of the menu item itself.
    EXPECT_EQ(mnuRI_Air1(w.f).caption(), "Air 15C");
    EXPECT_EQ(mnuRI_IAPWS2(w.f).caption(), "Water 20C");
    // The medium is evaluated last: its temperature is the one kept.
    EXPECT_EQ(w.f.Temperature, 20.0f);
    EXPECT_NEAR(w.f.RefractMedium, expected("iapws_f32", {"20", "0.9982", "0.589"}), 1e-15);
    EXPECT_NEAR(*m, expected("air", {"15", "0.589"}) / w.f.RefractMedium, 1e-15);

    // The medium's air reads the same dlogAir as the sphere's: the 15 C typed above shows up in
    // the medium's caption below.
    w.choose(&mnuRI_User1(w.f), &mnuRI_Air2(w.f));
    w.f.dialog<dlogRI_User1>().txtMaterial1.setText("Crown");
    // Given as the widened 32-bit value, the wavelength meets the table point exactly, so the
    // index can be compared for equality with double(1.5192f).
    ASSERT_TRUE(RefRel(w.f, double(0.58756f)));  // the third wavelength of the table
    EXPECT_EQ(lblSphere(w.f).caption(), "Sphere: Crown");
    EXPECT_EQ(w.f.SphereMaterial, "Crown");
    EXPECT_EQ(lblRI_Medium(w.f).caption(), "Medium: Air 15C");
    EXPECT_EQ(w.f.RefractReal, double(1.5192f));
    // The array counts from 1, so element 3 is the third wavelength.
    EXPECT_EQ(w.f.UserSphereLambda[3], 0.58756f);

    w.choose(&mnuRI_Vacuum1(w.f), &mnuRI_Vacuum2(w.f));
    ASSERT_TRUE(RefRel(w.f, 0.5));
    EXPECT_EQ(lblRI_Medium(w.f).caption(), "Medium: Vacuum");
    EXPECT_EQ(txtRefractReal(w.f).text(), "1");
}

TEST_F(RefRelTest, LayerIndicesOfACoatedSphere)
{
    Window w;
    w.f.RefractImag = 0.5;
    // RIcoat hands back its result through this argument. The 9 is no index of a material here, so
    // it shows whether r was written.
    double r = 9;
    RIcoat(w.f, 1, 0.5876, "Glass", r);
    EXPECT_NEAR(r, expected("sellmeier_bk7", {"0.5876"}), 1e-15);
    RIcoat(w.f, 1, 0.5, "Vacuum", r);
    EXPECT_EQ(r, 1.0);
    EXPECT_EQ(w.f.RefractImag, 0.5);  // untouched
    w.f.dialog<dlogTemp>().txtTemp.setText("20");
    RIcoat(w.f, 2, 0.55, "Water", r);
    // A water layer ignores the 20 C typed above: its reference is the one for 5 C and a density
    // of 0.9999638.
    EXPECT_NEAR(r, expected("iapws_f32", {"5", "0.9999638", "0.55"}), 1e-15);
    EXPECT_NEAR(r, 1.33560, 5e-6);
    RIcoat(w.f, 1, 0.5, "Gold", r);
    // Compared after rounding both to 32 bits.
    EXPECT_EQ(static_cast<float>(r), static_cast<float>(expected("gold_linear", {"0.5"})));
    // A layer's index leaves the sphere's alone: its k is the layer's (CoatedLayerIndex).
    EXPECT_EQ(w.f.RefractImag, 0.5);
    w.f.dialog<dlogCoatedSphere>().txtRIshell.setText("1.6");
    // For layer 2, "Fixed" reads the shell's box of the coated sphere dialog.
    RIcoat(w.f, 2, 0.5, "Fixed", r);
    EXPECT_EQ(r, 1.6);
    // Names are matched with their case, so "glass" is unknown and r keeps the 1.6 of the call
    // before.
    RIcoat(w.f, 1, 0.5, "glass", r);
    EXPECT_EQ(r, 1.6);  // not a material: unchanged
}

TEST_F(RefRelTest, DataFileTakenWholeOrNotAtAll)
{
    Window w;
    const std::string dir = std::string(ARCOLUX_FIXTURES) + "/refractive/";
    w.choose(&mnuRI_File1(w.f), &mnuRI_Vacuum2(w.f));
    // Before any file: no index, no crash, and a message that says to read one.
    script().expectMessage("Refractive index error",
                           "The refractive index of the sphere is undefined at the wavelength 0.55 um:\rno data file "
                           "of the sphere's index has been read.\rRead one by \"Data from file ...\" in the menu "
                           "Advanced > Refractive index > Sphere, or choose another source there.",
                           tk::Ok);
    EXPECT_FALSE(RefRel(w.f, 0.55));

    // The second argument selects the table: 1 for the sphere, 2 for the medium.
    ASSERT_TRUE(LoadRefractiveIndexFile(w.f, 1, dir + "good-nm.rix"));
    EXPECT_EQ(w.f.SphereMaterial, "Test water");
    EXPECT_EQ(w.f.RIFileCount1, 2);
    // The file is in nanometres and the table in micrometres. The product is formed in double and
    // then rounded to 32 bits, so the expected value is built the same way: 400 * 0.001 gives
    // 0.4f.
    EXPECT_EQ(w.f.RIFileLambdaMin1, static_cast<float>(400.0f * 0.001));
    const auto m = RefRel(w.f, 0.55);
    ASSERT_TRUE(m);
    // The share of the way from row 1 to row 2, with the wavelength rounded to 32 bits first.
    // Without that rounding the result would miss the tolerance of 1e-15.
    const double f = (static_cast<float>(0.55) - w.f.RIFileLambda1[1]) /
                     (double(w.f.RIFileLambda1[2]) - w.f.RIFileLambda1[1]);
    // Linear between the two rows: 1.33 at row 1, falling towards 1.32 at row 2.
    EXPECT_NEAR(*m, (double(1.32f) - 1.33f) * f + 1.33f, 1e-15);

    // A broken file: its message, and the table and name of the good one stay.
    script().expectMessage("Arcolux", QString::fromStdString("Error in refractive index data file: " + dir +
                                                             "bad-short.rix\r\rThe file ends in row 3 of its 3 rows of data."),
                           tk::Ok);
    EXPECT_FALSE(LoadRefractiveIndexFile(w.f, 1, dir + "bad-short.rix"));
    EXPECT_EQ(w.f.SphereMaterial, "Test water");
    EXPECT_EQ(w.f.RIFileCount1, 2);
    EXPECT_EQ(w.f.DataFileName, dir + "good-nm.rix");
    // Equal to the last bit, which shows that the failed load left no partly read rows in the
    // table.
    EXPECT_EQ(*RefRel(w.f, 0.55), *m);

    // The medium's file gives its n only; a wrong first item is told in one line.
    w.choose(&mnuRI_Vacuum1(w.f), &mnuRI_File2(w.f));
    ASSERT_TRUE(LoadRefractiveIndexFile(w.f, 2, dir + "good-real-um.rix"));
    EXPECT_EQ(w.f.MediumName, "Glass X");
    // A vacuum sphere has index 1, so the ratio is the inverse of the file's n, 1 / 1.52 or about
    // 0.658.
    EXPECT_NEAR(*RefRel(w.f, 0.4), 1 / double(1.52f), 1e-15);
    script().expectMessage("Arcolux", QString::fromStdString("Error in refractive index data file: " + dir +
                                                             "bad-first-item.rix"),
                           tk::Ok);
    EXPECT_FALSE(LoadRefractiveIndexFile(w.f, 2, dir + "bad-first-item.rix"));
    EXPECT_EQ(w.f.MediumName, "Glass X");
}

TEST_F(RefRelTest, DataFromFileAsksForTheFileAndKeepsTheOldTableOnCancelOrRefusal)
{
    Window w;
    const QString dir = QString(ARCOLUX_FIXTURES) + "/refractive/";
    script().expectOpenFile("");  // cancelled: the dialog says so
    script().expectMessage("Open a file", "No file was selected", tk::Ok);
    EXPECT_FALSE(ReadRefIndex1(w.f));
    // A count of 0 means no table has been read.
    EXPECT_EQ(w.f.RIFileCount1, 0);

    // A successful read turns the wavelength box white again, which only shows if it had another
    // colour before.
    txtLambda(w.f).setBackColor(tk::kRed);
    script().expectOpenFile(dir + "good-complex-m.rix");
    EXPECT_TRUE(ReadRefIndex1(w.f));
    EXPECT_EQ(w.f.SphereMaterial, "Metal film");
    EXPECT_EQ(w.f.RIFileCount1, 3);
    // The file is in metres: 7e-7 times 1e6 gives 0.7 um, again formed in double and stored in 32
    // bits.
    EXPECT_EQ(w.f.RIFileLambdaMax1, static_cast<float>(7e-7f * 1e6));
    EXPECT_EQ(txtLambda(w.f).backColor(), tk::kWhite);

    script().expectOpenFile(dir + "bad-unit.rix");
    script().expectMessage("Arcolux");
    EXPECT_FALSE(ReadRefIndex2(w.f));
    // The refused file was meant for the medium: its table stays empty, and the sphere's three
    // rows are not disturbed.
    EXPECT_EQ(w.f.RIFileCount2, 0);
    EXPECT_EQ(w.f.RIFileCount1, 3);
}

TEST_F(RefRelTest, StartUpFillsTheWaterTablesOfTheWindow)
{
    Window w;  // runs read_RIfile1 .. read_RIfile6
    // These arrays count from 0, unlike the metal and data file tables: Segelstein's rows run from
    // 0 to 1260 and Ray's from 0 to 89.
    EXPECT_EQ(w.f.SegelsteinLambda[0], 0.01f);
    EXPECT_EQ(w.f.SegelsteinLambda[1260], 10000000.0f);
    EXPECT_EQ(w.f.SegelsteinN[1260], 8.8486f);
    EXPECT_EQ(w.f.SegelsteinK[150], 9.243e-10f);
    EXPECT_EQ(w.f.RayLambda[89], 30000.0f);
    EXPECT_EQ(w.f.RayN[7], 1.333f);
    EXPECT_EQ(w.f.RayK[0], 1.1e-7f);
}

TEST_F(RefRelTest, DefaultStartUpWaterAt5CComplexInVacuumAt065)
{
    // Screen size and program folder are set before Form_Load runs. Window is not used here,
    // because the checked items and filled tables must come from the start-up itself.
    tk::setScreenSize(1024, 768);
    tk::setProgramFolder(ARCOLUX_DATA_DIR);
    Form1 f;
    ASSERT_TRUE(Form_Load(f));
    EXPECT_TRUE(mnuRI_IAPWS(f).checked());
    EXPECT_TRUE(mnuRI_Vacuum2(f).checked());
    const auto m = RefRel(f, 0.65);
    ASSERT_TRUE(m);
    EXPECT_NEAR(*m, expected("iapws_f32", {"5", "0.99996382125", "0.65"}), 1e-15);
    EXPECT_NEAR(f.RelRefractImag, 1.67e-8, 1e-10);
    EXPECT_EQ(txtRefractReal(f).text(), "1.3325704");
    EXPECT_EQ(txtRefractImag(f).text(), "1.67E-08");
    EXPECT_EQ(txtRefractMedium(f).text(), "1");
    EXPECT_EQ(lblSphere(f).foreColor(), tk::kBlack);
    EXPECT_EQ(lblRI_Medium(f).foreColor(), tk::kBlack);
    EXPECT_TRUE(script().shown().empty());
}

// The sources of the window evaluated without RefRel: the same values, and nothing in the
// window changes (boxes, captions, values, no message box).
TEST_F(RefRelTest, IndicesOfTheSourcesWithoutChangingTheWindow)
{
    Window w;
    Form1& f = w.f;
    w.choose(&mnuRI_User1(f), &mnuRI_Air2(f));
    f.dialog<dlogAir>().txtAirTemp.setText("15");
    f.dialog<dlogRI_User1>().txtMaterial1.setText("Crown");
    txtRefractReal(f).setText("7");
    txtRefractMedium(f).setText("2");
    // Values that neither the sources nor their ratio would give, so a write to these fields could
    // not go unnoticed.
    f.RefractMedium = 3;
    f.RelRefractImag = 9;
    const QString sphereCaption = lblSphere(f).caption(), mediumCaption = lblRI_Medium(f).caption();
    const std::string material = f.SphereMaterial;

    // One copy of the sources serves all three wavelengths, since the wavelength is passed
    // separately.
    const refractive::IndexSources src = indexSourcesOf(f);
    std::vector<double> quiet;
    for (double wl : {0.45, 0.5, 0.6}) {
        const refractive::IndexOutcome out = refractive::evaluate_indices(src, wl);
        ASSERT_TRUE(out.values);
        EXPECT_TRUE(out.messages.empty());
        quiet.push_back(out.values->m.re);
    }
    EXPECT_EQ(txtRefractReal(f).text(), "7");
    EXPECT_EQ(txtRefractMedium(f).text(), "2");
    EXPECT_EQ(f.RefractMedium, 3);
    EXPECT_EQ(f.RelRefractImag, 9);
    EXPECT_EQ(lblSphere(f).caption(), sphereCaption);
    EXPECT_EQ(lblRI_Medium(f).caption(), mediumCaption);
    EXPECT_EQ(f.SphereMaterial, material);
    EXPECT_TRUE(script().shown().empty());

    int i = 0;
    for (double wl : {0.45, 0.5, 0.6}) {
        const auto m = RefRel(f, wl);
        ASSERT_TRUE(m);
        // Exact equality is wanted: RefRel and the quiet evaluation must give the same number to
        // the last bit, in the same order of wavelengths.
        EXPECT_EQ(*m, quiet[i++]);
    }
    // The material name reaches the form only through RefRel; after the quiet evaluation it was
    // still the old one.
    EXPECT_EQ(f.SphereMaterial, "Crown");
}
