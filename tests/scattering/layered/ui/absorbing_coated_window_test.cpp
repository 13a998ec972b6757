// The absorbing coated sphere as a user runs it: complex indices typed or taken from a material,
// the efficiencies against wavelength, the refusals of Debye paths and of bands a material does
// not cover, Cancel, and the values kept in result files.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "graph/shown_curves_window.h"
#include "support/unit_texts.h"
#include "control/commands.h"
#include "files/ui/text_export_window.h"
#include "refractive/metal_tables.h"
#include "mainwindow/main_window_fixture.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "settings/kinds.h"
#include "support/fixture_lines.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "numeric/constants.h"
#include "settings/kind_traits.h"

using namespace layered;

namespace {


class AbsorbingCoatedWindow : public StartedWindow {
protected:
    dlogCoatedSphere& d() { return f->dialog<dlogCoatedSphere>(); }
    // The coated sphere chosen in the method list, its dialog filled in as the user types.
    void coatedSphere(const char* core, const char* coreRe, const char* coreIm, const char* overall,
                      const char* coatRe, const char* coatIm)
    {
        script().expectDialog("dlogCoatedSphere", [=, this](QWidget&) {
            d().txtCoreRadius.userType(core);
            d().txtRIcore.userType(coreRe);
            d().txtRIcoreImag.userType(coreIm);
            d().txtMantleRadius.userType(overall);
            d().txtRIshell.userType(coatRe);
            d().txtRIshellImag.userType(coatIm);
            d().OKButton.userClick();
        });
        cboType(*f).setText("Coated sphere");
    }
    void chooseGraph(const QString& graph)
    {
        script().expectDialog("dlogCoatedSphere", [this](QWidget&) { d().OKButton.userClick(); });
        cboGraph(*f).setText(graph);
    }
    // The x range in even steps.
    void range(const char* minimum, const char* maximum, const char* step)
    {
        if (mnuXStepLog(*f).checked())
            mnuXStepLog(*f).userClick();
        txtXmin(*f).userType(minimum);
        txtXmax(*f).userType(maximum);
        cboStep(*f).setText(step);
    }
};

} // namespace

// Soot-like absorption in a core of 0.1 um inside a water coating of 0.15 um: extinction,
// scattering and absorption from 300 to 1000 nm, each point the series of our own
// inputs (the radii and indices as typed).
TEST_F(AbsorbingCoatedWindow, ExtinctionAgainstWavelength)
{
    coatedSphere("0.1", "1.5", "0.01", "0.15", "1.33", "0");
    chooseGraph("Qext/Qsca/Qabs v. wavelength");
    range("300", "1000", "10");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_TRUE(script().shown().empty());
    EXPECT_EQ(f->LastPointIndex, 71);
    EXPECT_EQ(lblDebyeRays(*f).caption(), "Coated sphere, absorbing");
    EXPECT_EQ(lblSphere(*f).caption(), "Core: r1 = 0.1 " + kMicro + "m, n1 = 1.5 + 0.01i");
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Coating: r2 = 0.15 " + kMicro + "m, n2 = 1.33");
    for (int i : {1, 21, 71}) {
        const double lambda = (300 + (i - 1) * 10.0) / 1000;
        CoatedSphereInput in = CoatedInMedium({0.1, 0.15, 1.5, 0.01, 1.33, 0, 1}, lambda);
        in.lastIndex = 1;
        in.first = in.last = 1;
        in.fixedAngle = true;
        const CoatedSphereResult r = SumCoatedSphere(in);
        EXPECT_NEAR(f->IntensityPerp[i], r.qext, 1e-12 * r.qext) << lambda;
        EXPECT_NEAR(f->IntensityPara[i], r.qsca, 1e-12 * r.qext) << lambda;
        EXPECT_NEAR(f->IntensityUnpol[i], r.qabs, 1e-12 * r.qext) << lambda;
        EXPECT_GT(r.qabs, 0);
    }
    // Small particles: extinction falls as the wavelength grows.
    EXPECT_GT(f->IntensityPerp[1], 10 * f->IntensityPerp[71]);
    // The text export names the complex index.
    const textexport::TextExport text = textExportOf(*f);
    EXPECT_EQ(text.coated.core, "1.5 + 0.01i");
    EXPECT_EQ(text.coated.shell, "1.33");
    EXPECT_TRUE(f->surface().image().save(picturePath("absorbing_coated_extinction.png")));
}

// The help's worked example as the help tells it: a soot core (0.05 um, 1.75 + 0.63i) in a water
// drop (0.25 um, 1.333), the efficiencies and the asymmetry against wavelength from 500 to
// 600 nm. At 550 nm the window gives the reference's values, and the numbers the help prints are
// the reference's, rounded.
TEST_F(AbsorbingCoatedWindow, TheHelpsSootInWater)
{
    std::map<std::string, std::array<double, 4>> reference;  // Qext, Qsca, Qabs, g
    ForEachFixtureLine("layered/coated_soot_in_water.txt", [&](std::istringstream& words, const std::string&) {
        std::string name;
        double r1, r2;
        std::array<double, 4> v;
        words >> name >> r1 >> r2 >> v[0] >> v[1] >> v[2] >> v[3];
        reference[name] = v;
    });
    ASSERT_EQ(reference.size(), 2u);
    const auto& drop = reference["coated"];

    coatedSphere("0.05", "1.75", "0.63", "0.25", "1.333", "0");
    chooseGraph("Qext/Qsca/Qabs v. wavelength");
    range("500", "600", "10");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_TRUE(script().shown().empty());
    ASSERT_EQ(f->LastPointIndex, 11);
    // The radii are single-precision values: agreement to a few parts in 10^7.
    EXPECT_NEAR(f->IntensityPerp[6], drop[0], 1e-6 * drop[0]);
    EXPECT_NEAR(f->IntensityPara[6], drop[1], 1e-6 * drop[0]);
    EXPECT_NEAR(f->IntensityUnpol[6], drop[2], 1e-6 * drop[0]);
    EXPECT_TRUE(f->surface().image().save(picturePath("absorbing_coated_soot_in_water.png")));

    cboGraph(*f).setText("Asymmetry g v. wavelength");
    range("500", "600", "10");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_TRUE(script().shown().empty());
    EXPECT_NEAR(f->IntensityPerp[6], drop[3], 1e-6);

    std::ifstream in(std::string(ARCOLUX_DATA_DIR) + "/help/layered-spheres.html");
    ASSERT_TRUE(in);
    std::stringstream help;
    help << in.rdbuf();
    const struct {
        const char* printed;
        double value;
    } printed[] = {{"1.64731", drop[0]},
                   {"1.58350", drop[1]},
                   {"0.063803", drop[2]},
                   {"0.76412", drop[3]},
                   {"0.77741", reference["core"][0]},
                   {"0.083317", reference["core"][1]},
                   {"0.69409", reference["core"][2]}};
    for (const auto& p : printed) {
        const std::string text = p.printed;
        EXPECT_NE(help.str().find("<td>" + text + "</td>"), std::string::npos) << text;
        const double lastDigit = std::pow(10.0, -static_cast<double>(text.size() - text.find('.') - 1));
        EXPECT_LE(std::fabs(std::stod(text) - p.value), 0.5 * lastDigit) << text;
    }
}

// The graphs a coated sphere offers, and one the rule still refuses.
TEST_F(AbsorbingCoatedWindow, GraphsOfTheCoatedSphere)
{
    for (const char* g : {"Intensity v. scattering angle", "Qext/Qsca/Qabs v. radius", "Cext/Csca/Cabs v. wavelength",
                          "Qback v. wavelength", "Asymmetry g v. radius", "Map: angle v. radius"}) {
        ASSERT_TRUE(kinds::graphOfText(g)) << g;
        EXPECT_TRUE(kinds::computesGraph(kinds::Method::CoatedSphere, *kinds::graphOfText(g))) << g;
    }
    for (const char* g : {"Intensity v. refractive index", "Albedo v. radius", "Qext/Qsca/Qabs impulse response"}) {
        ASSERT_TRUE(kinds::graphOfText(g)) << g;
        EXPECT_FALSE(kinds::computesGraph(kinds::Method::CoatedSphere, *kinds::graphOfText(g))) << g;
    }

    coatedSphere("0.5", "1.8", "0.6", "1", "1.33", "0");
    // The dialog opens again for the graphs against wavelength only.
    cboGraph(*f).setText("Qext/Qsca/Qabs v. radius");
    range("0.1", "2", "0.1");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    // The core scales with the particle (the ratio 0.5 kept): the last point is 1 um in 2 um.
    EXPECT_FLOAT_EQ(f->MantleRadius, 2);
    EXPECT_FLOAT_EQ(f->CoreRadius, 1);
    EXPECT_GT(f->IntensityUnpol[f->LastPointIndex], 0.3);

    cboGraph(*f).setText("Albedo v. radius");
    script().expectMessage("Error", "Coated sphere calculations are not available for graph type " +
                                        QString("\r") + "Albedo v. radius",
                           tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(script().shown().size(), 1u);
}

TEST_F(AbsorbingCoatedWindow, DebyePathsNeedRealIndices)
{
    EXPECT_FALSE(d().lblAbsorbing.visible());
    d().txtRIcoreImag.setText("0.2");
    EXPECT_TRUE(d().lblAbsorbing.visible());
    EXPECT_EQ(d().lblAbsorbing.caption(), "Debye paths: real indices only");
    coatedSphere("5", "1.5", "0.2", "10", "1.33", "0");
    d().chkDebye.setValue(1);
    script().expectMessage("Input error", tk::Ok);
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(script().shown().size(), 1u);
    EXPECT_TRUE(script().shown()[0].prompt.contains("real indices only"));
    d().hide();
    d().txtRIcoreImag.setText("0");
    EXPECT_FALSE(d().lblAbsorbing.visible());
}

// A metal core takes n and k of its table at the window's wavelength; the band of the run is
// judged against the table's before anything is computed.
TEST_F(AbsorbingCoatedWindow, AMetalCoreAndItsBand)
{
    txtLambda(*f).setText("0.65");
    ASSERT_TRUE(d().cboRIcore.items().contains("Gold"));
    d().cboRIcore.setListIndex(d().cboRIcore.items().indexOf("Gold"));
    const auto gold = refractive::metal_index(refractive::Metal::Gold, 0.65f, false);
    ASSERT_TRUE(gold);
    EXPECT_NEAR(tk::valueOf(d().txtRIcore), gold->n, 5e-7);
    EXPECT_NEAR(tk::valueOf(d().txtRIcoreImag), gold->k, 5e-7);
    EXPECT_GT(gold->k, 1);
    EXPECT_TRUE(d().lblAbsorbing.visible());
    CoatedLayerIndices(*f, 0.65);
    EXPECT_EQ(f->CoreIndex, gold->n);
    EXPECT_EQ(f->CoreIndexImag, gold->k);

    script().expectDialog("dlogCoatedSphere", [this](QWidget&) { d().OKButton.userClick(); });
    cboType(*f).setText("Coated sphere");
    chooseGraph("Qext/Qsca/Qabs v. wavelength");
    range("300", "2500", "100");
    script().expectMessage("Refractive index of the core", tk::Ok);
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(script().shown().size(), 1u);
    EXPECT_TRUE(script().shown()[0].prompt.contains("Gold")) << script().shown()[0].prompt.toStdString();
}

TEST_F(AbsorbingCoatedWindow, CancelPutsBackWhatTheDialogShowed)
{
    const CoatedValues before = d().values();
    d().showModeless();
    d().txtRIshellImag.userType("0.5");
    d().txtCoreRadius.userType("3");
    d().chkDebye.userClick();
    EXPECT_NE(d().values(), before);
    d().CancelButton.userClick();
    EXPECT_FALSE(d().isVisible());
    EXPECT_EQ(d().values(), before);
    EXPECT_FALSE(d().Frame2.visible());
    EXPECT_FALSE(d().lblAbsorbing.visible());
}

namespace {

// One graph family run with a soot-like core in a water coating.
struct FamilyCase {
    const char* name;                         // of the picture
    const char* graph;
    const char *minimum, *maximum, *step;     // empty: the graph's own range
    const char* waves = "1";                  // "Number of wavelengths"
    bool disperse = false;                    // a size distribution of the overall radius
    enum Values { Intensities, Efficiencies, Asymmetry, Map } values = Intensities;
};

class AbsorbingCoatedFamily : public AbsorbingCoatedWindow, public testing::WithParamInterface<FamilyCase> {};

} // namespace

// Each graph family the coated sphere computes, with an absorbing core: the run ends without a
// message and draws what the family draws, finite, the absorption above 0 where it is drawn.
TEST_P(AbsorbingCoatedFamily, RunsWithAnAbsorbingCore)
{
    const FamilyCase& c = GetParam();
    choose(c.graph);
    if (*c.minimum)
        range(c.minimum, c.maximum, c.step);
    coatedSphere("0.3", "1.75", "0.63", "0.5", "1.333", "0");
    if (std::string(c.waves) != "1")
        cboWave(*f).setText(c.waves);
    if (c.disperse) {
        optDisp(*f).userClick();
        cboN(*f).userType("5");
        cboSD(*f).userType("10");
    }
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_TRUE(script().shown().empty()) << script().shown()[0].prompt.toStdString();
    if (c.values != FamilyCase::Map) {
        ASSERT_GE(f->LastPointIndex, 2);
        for (std::int32_t i = 1; i <= f->LastPointIndex; ++i) {
            const double perp = f->IntensityPerp[i], para = f->IntensityPara[i], unpol = f->IntensityUnpol[i];
            ASSERT_TRUE(std::isfinite(perp) && std::isfinite(para) && std::isfinite(unpol)) << i;
            if (c.values == FamilyCase::Efficiencies)
                EXPECT_GT(unpol, 0) << i;  // absorption
            else if (c.values == FamilyCase::Asymmetry)
                EXPECT_TRUE(perp > 0 && perp < 1) << i << " " << perp;
            else
                EXPECT_GT(perp, 0) << i;
        }
    }
    EXPECT_TRUE(f->surface().image().save(picturePath(QString("absorbing_coated_") + c.name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(
    Families, AbsorbingCoatedFamily,
    testing::Values(FamilyCase{"angle", "Intensity v. scattering angle", "", "", ""},
                    FamilyCase{"cross_sections", "Cext/Csca/Cabs v. wavelength", "400", "700", "50", "1", false,
                               FamilyCase::Efficiencies},
                    FamilyCase{"qback_radius", "Qback v. radius", "0.1", "1", "0.1", "1", false, FamilyCase::Intensities},
                    FamilyCase{"asymmetry", "Asymmetry g v. wavelength", "400", "700", "50", "1", false,
                               FamilyCase::Asymmetry},
                    FamilyCase{"map_radius", "Map: angle v. radius", "", "", "", "1", false, FamilyCase::Map},
                    FamilyCase{"map_wavelength", "Map: angle v. wavelength", "", "", "", "1", false, FamilyCase::Map},
                    FamilyCase{"white_light", "Intensity v. scattering angle", "", "", "", "30"},
                    FamilyCase{"distribution", "Intensity v. scattering angle", "", "", "", "1", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A coating from a data file: the layer takes n and k of the file's rows at the window's
// wavelength, and a run is judged against the file's band before anything is computed.
TEST_F(AbsorbingCoatedWindow, ACoatingFromADataFileAndItsBand)
{
    txtLambda(*f).setText("0.65");
    // Rows at 0.5, 0.6 and 0.7 um: m = 0.5 + 2i, 0.4 + 3i, 0.3 + 4i.
    script().expectOpenFile(QString(ARCOLUX_FIXTURES) + "/refractive/good-complex-m.rix");
    ASSERT_TRUE(d().cboRIshell.items().contains("Data file..."));
    d().cboRIshell.setListIndex(d().cboRIshell.items().indexOf("Data file..."));
    EXPECT_TRUE(script().shown().empty());
    EXPECT_TRUE(d().values().coating.material.starts_with("File: ")) << d().values().coating.material;
    EXPECT_NEAR(tk::valueOf(d().txtRIshell), 0.35, 1e-6);
    EXPECT_NEAR(tk::valueOf(d().txtRIshellImag), 3.5, 1e-6);
    EXPECT_TRUE(d().lblAbsorbing.visible());

    script().expectDialog("dlogCoatedSphere", [this](QWidget&) { d().OKButton.userClick(); });
    cboType(*f).setText("Coated sphere");
    chooseGraph("Qext/Qsca/Qabs v. wavelength");
    range("400", "700", "50");
    script().expectMessage("Refractive index of the coating", tk::Ok);
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(script().shown().size(), 1u);
    EXPECT_TRUE(script().shown()[0].prompt.contains("0.5 - 0.7")) << script().shown()[0].prompt.toStdString();

    // Inside the band the run goes ahead, the coating absorbing at every point.
    script().clear();
    range("500", "700", "50");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_TRUE(script().shown().empty());
    for (std::int32_t i = 1; i <= f->LastPointIndex; ++i)
        EXPECT_GT(f->IntensityUnpol[i], 0) << i;
}

// Read previous results on a fresh window draws the absorbing coated sphere's efficiencies as New
// plot drew them: extinction, scattering and absorption, each a curve.
TEST_F(AbsorbingCoatedWindow, ReadingDrawsTheThreeEfficienciesAsNewPlotDid)
{
    coatedSphere("0.1", "1.5", "0.01", "0.15", "1.33", "0");
    chooseGraph("Qext/Qsca/Qabs v. wavelength");
    range("300", "1000", "50");
    cmdNewPlot(*f).userClick();
    const auto names = [this] {
        std::vector<std::string> n;
        for (const ShownCurve& c : shownCurvesRead(*f))
            n.push_back(c.name);
        return n;
    };
    const std::vector<std::string> drawn = names();
    EXPECT_EQ(drawn, (std::vector<std::string>{"Qext", "Qsca", "Qabs"}));
    const std::string file = scratchPath("absorbing-coated.mie");
    script().expectSaveFile(QString::fromStdString(file));
    mnuSave(*f).userClick();
    f = startedWindow(1024, 768);
    ASSERT_NE(f, nullptr);
    script().expectOpenFile(QString::fromStdString(file));
    mnuRead(*f).userClick();
    EXPECT_EQ(names(), drawn);
    EXPECT_EQ(f->CurveMode, 2);  // the legend names the three
    f->surface().save(picturePath("coated_efficiencies_read.png"));
    std::filesystem::remove(file);
}
