// Start-up of the main window on a 1024 x 768 screen: lists, captions, menu ticks and
// start-up values, compared with the tables the window is designed to.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "control/services.h"
#include "distributions/ui/dlogMultiModal.h"
#include "mainwindow/form1.h"
#include "mainwindow/hidden_keys.h"
#include "mainwindow/selection_lists.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "simulation/ui/Form2.h"
#include "support/signs.h"
#include "support/ui_test.h"
#include "timedomain/ui/dlogFFT.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"
#include "mainwindow/controls/Frame6.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboLee.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblDistance.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/interpolation_menu.h"
#include "mainwindow/form1_controls.h"

namespace {

// Every test builds a Form1 and reads back what the window and its dialogs hold, in most cases
// after running Form_Load through the fixture; the menu bar order and the designed places are read
// from a form that was only constructed. Many expectations stand in tables of named rows, so one
// loop compares a group and a failing row names itself. The screen size and program folder have to
// be set before start-up, which the fixture does. Two tests swap the CheckInput entry of
// control::services(), which outlives a form, so they restore it before any assertion that can
// leave the test.
const QString kDegree = QString(QChar(0xB0));

// Keeps order and duplicates, so comparing the result with items() is a check position by
// position. Rows that use it compare a box with the function in lists::, while rows with literal
// words pin the words themselves.
QStringList toQt(const lists::Entries& e)
{
    QStringList l;
    for (const auto& s : e)
        l << QString::fromStdString(s);
    return l;
}

// The base for all tests below. A test that needs a started window wraps start() in ASSERT_TRUE,
// because a start-up that ended early leaves lists empty and the later checks would only add
// noise.
class StartUp : public UiTest {
protected:
    // GoogleTest runs this before each test body, so both settings are in place before any Form1
    // exists.
    void SetUp() override
    {
        // The width decides several expectations below. At 1024 start-up shows no message, at 1023
        // it warns, and the very large graph with its size items is offered only above 1024, so
        // another size here would break the menu table.
        tk::setScreenSize(1024, 768);
        // Start-up looks for Dispersion.rxi in this folder. With the wrong folder it would report
        // a data file error and leave the material names empty.
        tk::setProgramFolder(ARCOLUX_DATA_DIR);
    }
    // Starts the window; false when start-up ended the program.
    bool start(Form1& f) { return Form_Load(f); }
};

TEST_F(StartUp, ListsHoldTheirEntriesInOrder)
{
    Form1 f;
    ASSERT_TRUE(start(f));
    using Style = tk::ComboBox::Style;
    // The row refers to the live box instead of copying it, so the form must outlive the table;
    // declaring f first ensures that.
    struct Case {
        const char* name;
        tk::ComboBox& list;
        QStringList entries;
        Style style;
        // The text shown after start-up. In an editable box it need not come from choosing an
        // entry: cboRays shows "0" while its list index is -1.
        QString text;
    };
    const Case cases[] = {
        {"cboGraph", cboGraph(f), toQt(lists::graphTypes()), Style::ListOnly, "Intensity v. scattering angle"},
        {"cboType", cboType(f), {"Mie", "Debye", "Rayleigh", "Airy", "Diffraction", "Descartes", "Young",
                                "Young mod", "Young + Airy", "Surface wave", "Coated sphere"},
         Style::ListOnly, "Mie"},
        {"cboRays", cboRays(f), toQt(lists::rayOrders()), Style::Editable, "0"},
        {"cboPol", cboPol(f), {"Perpendicular", "Parallel", "Both", "Unpolarised", "All 3"}, Style::ListOnly, "Both"},
        {"cboWave", cboWave(f), {"1", "3", "7", "10", "15", "30", "60", "100", "200", "300", "500", "1000", "2000",
                                "RGB", "High", "Med.", "Low"},
         Style::Editable, "1"},
        {"cboStep", cboStep(f), {"10", "5", "2", "1", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"}, Style::Editable,
         "0.1"},
        {"cboYmax", cboYmax(f), toQt(lists::amplitudeLimits()), Style::Editable, "Automatic"},
        {"cboYmin", cboYmin(f), toQt(lists::amplitudeLimits()), Style::Editable, "Automatic"},
        {"cboBright", cboBright(f), toQt(lists::brightness()), Style::Editable, "1"},
        {"cboLee", cboLee(f), {"Normalised", "Absolute"}, Style::ListOnly, "Normalised"},
        {"cboDistrib", cboDistrib(f), {"Normal", "Log-normal", "Multimodal", "Gamma", "Cumulus cloud", "Haze",
                                      "Special"},
         Style::ListOnly, "Normal"},
        {"cboSD", cboSD(f), toQt(lists::standardDeviations()), Style::Editable, "1"},
        {"cboN", cboN(f), {"5", "10", "20", "50"}, Style::Editable, "50"},
        {"cboQmin", cboQmin(f), {"1", "2", "3", "4", "5", "10", "15", "20", "25"}, Style::Editable, "1"},
        {"cboQmax", cboQmax(f), {"1", "2", "3", "4", "5", "10", "15", "20", "25"}, Style::Editable, "10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.list.items(), c.entries) << c.name;
        EXPECT_EQ(c.list.style(), c.style) << c.name;
        EXPECT_EQ(c.list.text(), c.text) << c.name;
    }
    // The entries above were compared with lists::graphTypes() itself, so an entry added to or
    // lost from that function would go unnoticed there; the literal count catches it.
    EXPECT_EQ(cboGraph(f).listCount(), 49);
    EXPECT_EQ(cboRays(f).listIndex(), -1); // "0" is its own text, no entry is chosen
    EXPECT_TRUE(cboLee(f).enabled()); // unlocked by the start-up New plot
    EXPECT_EQ(cboGraph(f).toolTipText(), "Select type of graph");
    EXPECT_EQ(cboType(f).toolTipText(), "Select calculation method");
    EXPECT_EQ(cboRays(f).toolTipText(), "Enter the value of p");
    EXPECT_EQ(cboDistrib(f).toolTipText(), "Select type of statistical distribution");
    EXPECT_EQ(cboN(f).toolTipText(), "Number of samples to approximate statistical distribution");
}

TEST_F(StartUp, DialogListsAreFilled)
{
    Form1 f;
    ASSERT_TRUE(start(f));
    // dialog<T>() hands back the same object on each call for one form, so these references see
    // what start-up put into the dialogs, though none of them has been shown.
    const auto& multi = f.dialog<dlogMultiModal>();
    EXPECT_EQ(multi.cboN.items(), QStringList({"5", "10", "20", "50"}));
    EXPECT_EQ(multi.cboN.text(), "50");
    const auto& fft = f.dialog<dlogFFT>();
    EXPECT_EQ(fft.cboFFT.items(), toQt(lists::fftSizes()));
    EXPECT_EQ(fft.cboFFT.text(), "2048");
    EXPECT_EQ(f.dialog<dlogTimePlot>().cboStep.text(), "0.1");

    const auto& c = f.dialog<dlogCoatedSphere>();
    EXPECT_EQ(c.cboRays.items(), toQt(lists::coatedRayPaths()));
    EXPECT_EQ(c.cboRays.text(), "p1r1");
    // Text without a chosen entry: the start value has to be read through text(), since the index
    // gives no position in the list.
    EXPECT_EQ(c.cboRays.listIndex(), -1);
    EXPECT_EQ(c.cboP.text(), "1");
    EXPECT_EQ(c.cboQ.items(), toQt(lists::counts(0, 6)));
    EXPECT_EQ(c.cboR.items(), toQt(lists::counts(0, 8)));
    // A named type is needed because the loop below runs over a braced list, whose element type
    // has to be deduced. The reference is const because c is.
    struct Shown {
        const tk::ComboBox& list;
        const char* text;
    };
    // The start texts belong together: cboR 1, cboA 2 and cboB 2 are the three parts of the
    // "1-2-2" in cboRAB. Changing one default means changing the joined text as well.
    for (const auto& s : {Shown{c.cboR, "1"}, Shown{c.cboA, "2"}, Shown{c.cboB, "2"}, Shown{c.cboMin, "0"},
                          Shown{c.cboMax, "7"}, Shown{c.cboRIcore, "Fixed"}, Shown{c.cboRIshell, "Fixed"},
                          Shown{c.cboRImedium, "Fixed"}, Shown{c.cboRAB, "1-2-2"}})
        EXPECT_EQ(s.list.text(), s.text);
    EXPECT_EQ(c.cboRAB.listCount(), 259);
    EXPECT_TRUE(c.optRAB.value());
    EXPECT_TRUE(c.txtDegen.visible());
    EXPECT_EQ(c.txtDegen.text(), "1");
    EXPECT_TRUE(c.txtRImedium.visible());
    // The four materials of old, then the index sources a homogeneous sphere has.
    EXPECT_EQ(c.cboRIcore.items(),
              QStringList({"Fixed", "Glass", "Water", "Vacuum", "Water (Segelstein)", "Water (Ray)", "Gold", "Silver",
                           "Copper", "Data file...", "Schott BK7", "Fused silica", "Schott SF11", "Schott F2",
                           "Sapphire (ordinary ray)", "Calcium fluoride", "Magnesium fluoride (ordinary ray)"}));
    // Compared with the core's box, not with a second literal, so a new index source has to be
    // added to both boxes but to only one expected list.
    EXPECT_EQ(c.cboRIshell.items(), c.cboRIcore.items());
}

TEST_F(StartUp, StartValuesAndCaptions)
{
    // The values start-up itself gives: its first New plot is refused here, so that no
    // calculation changes the scaling values afterwards.
    Form1 f;
    control::services().CheckInput = [](Form1&, double&, double&, double&, double&, std::int16_t& error) {
        // Any value but 0 refuses the plot; the real checks give 0 for the default inputs, as the
        // first New plot test below shows.
        error = 1;
    };
    // The result is kept and asserted two lines later. ASSERT_TRUE returns from the test when it
    // fails, and returning before resetServices() would leave the refusing check in place for the
    // tests that follow.
    const bool started = start(f);
    control::resetServices();
    ASSERT_TRUE(started);
    EXPECT_EQ(f.GraphType, kinds::GraphFamily::Angle);
    EXPECT_EQ(f.GraphSubtype, 1);
    EXPECT_EQ(f.CalcMethod, kinds::Method::Mie);
    EXPECT_EQ(f.InputsChanged, 0);
    EXPECT_EQ(f.ScreenWidthPx, 1024);
    EXPECT_EQ(f.ScreenHeightPx, 768);
    EXPECT_FLOAT_EQ(f.Temperature, 5);
    // The ratio of absolute temperatures for the 5 degrees above: 5 + 273.15 = 278.15, and 278.15
    // / 273.15 is about 1.0183. The quotient is formed in double and then narrowed, and
    // EXPECT_FLOAT_EQ allows a last-digit difference.
    EXPECT_FLOAT_EQ(f.TemperatureRatio, float(278.15 / 273.15));
    EXPECT_FLOAT_EQ(f.WaterDensity, 0.9999638f);
    // The limits are in micrometres: 0.38 and 0.7 are the same band that the lblSpectrumBand
    // caption below gives as 380 - 700 nm.
    EXPECT_FLOAT_EQ(f.LambdaMin, 0.38f);
    EXPECT_FLOAT_EQ(f.LambdaMax, 0.7f);
    EXPECT_EQ(f.YMin, 10);
    EXPECT_EQ(f.YMax, 100000);
    // The automatic limits start equal to the limits in use, 10 and 100000. A calculation could
    // move them, which is why the plot is refused in this test.
    EXPECT_EQ(f.AutoYMin, 10);
    EXPECT_EQ(f.AutoYMax, 100000);
    // An exact comparison with the double 0.1. A value that had passed through float would be
    // about 1.5e-9 off and fail, unlike in the EXPECT_FLOAT_EQ lines.
    EXPECT_EQ(f.DataMin, 0.1);
    // The space before "Water" here and the one after "a vacuum" in the next check are part of the
    // stored texts; trimming either one fails the test.
    EXPECT_EQ(f.SphereMaterial, " Water");
    EXPECT_EQ(f.MediumName, "a vacuum ");
    EXPECT_EQ(f.PlotLeft, 1000);
    EXPECT_EQ(f.QMin, 1);
    EXPECT_EQ(f.QMax, 10);
    EXPECT_EQ(f.YLogDefault, 1);
    EXPECT_EQ(f.ExpertKeyCodes, selection::kExpertKeyCodes);
    EXPECT_EQ(f.SimulationCapture, 0);
    EXPECT_EQ(f.WaveIntensityUnpol.upper1(), 7);
    // The second bound leaves room for the finest step that cboStep offers: 180 degrees / 0.01 + 1
    // = 18001 angles. The default step of 0.1 needs only 1801 of them.
    EXPECT_EQ(f.WaveIntensityPara.upper2(), 18001);
    EXPECT_EQ(f.RayOrderFlags.upper(), 50);
    EXPECT_FLOAT_EQ(f.Spectra.SunLeeSpectrum[0], 0.46f);
    // This table and the copper one are sampled at the same index, 49, so an entry dropped or
    // inserted earlier in either of them shows up as a wrong value here.
    EXPECT_FLOAT_EQ(f.MetalLambda[49], 1.93749f);
    EXPECT_FLOAT_EQ(f.CopperIndex(1, 49), 13.43f);

    // Holds copies of the texts, read while the table is built. The table therefore has to stand
    // after start(), or it would compare the captions from before start-up.
    struct Text {
        const char* name;
        QString actual, expected;
    };
    const Text texts[] = {
        {"txtRefractMedium", txtRefractMedium(f).text(), "1"},
        {"txtRadius", txtRadius(f).text(), "10"},
        {"txtProgress", txtProgress(f).text(), "0% complete"},
        {"lblDistance", lblDistance(f).caption(), ""},
        {"lblWatts", lblWatts(f).caption(), ""},
        {"mnuRI_IAPWS", mnuRI_IAPWS(f).caption(), "IAPWS 5C Complex"},
        {"lblSphere", lblSphere(f).caption(), "Sphere: Water (IAPWS 5C Complex)"},
        {"lblRI_Medium", lblRI_Medium(f).caption(), "Medium: Vacuum"},
        {"lblSpectrum", lblSpectrum(f).caption(), "Sun (Lee)"},
        {"lblSpectrumBand", lblSpectrumBand(f).caption(), "380 - 700 nm band"},
        {"lblDebyeRays", lblDebyeRays(f).caption(), "Mie (plane wave)"},
        {"mnuAverage", mnuAverage(f).caption(), "Average  5"},
        {"cmdInfo", cmdInfo(f).caption(), "Information OFF"},
        {"Label6", Label6(f).caption(), "Wavelength (" + kMicro + "m) in vacuo"},
        {"Label7", Label7(f).caption(), "Radius (" + kMicro + "m)"},
        {"Frame2 tip", Frame2(f).toolTipText(), "Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree},
        {"dlogGaussianBeam.Label4", f.dialog<dlogGaussianBeam>().Label4.caption(), "Tilt " + QString(QChar(0xD8)) + kDegree},
        {"dlogMultiModal.Label1(2)", f.dialog<dlogMultiModal>().Label1[2].caption(), "Radius (" + kMicro + "m)"},
        {"dlogMultiModal.Label2(0)", f.dialog<dlogMultiModal>().Label2[0].caption(), "Standard deviation (%)"},
        {"cmdDefault tip", cmdDefault(f).toolTipText(), "Reset parameters to start-up condition"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.actual, t.expected) << t.name;

    EXPECT_TRUE(OptLog(f).value());
    EXPECT_TRUE(OptXLinear(f).value());
    EXPECT_TRUE(optMono(f).value());
    EXPECT_TRUE(cmdNewPlot(f).enabled());
    EXPECT_TRUE(cmdNewPlot(f).isDefault());
    // A braced list needs one element type, and these are text boxes, labels, combo boxes and
    // buttons, so each address is cast to the common base tk::Control first.
    for (const tk::Control* hidden : {static_cast<const tk::Control*>(&txtRmax(f)), static_cast<const tk::Control*>(&Label11(f)),
                                      static_cast<const tk::Control*>(&Label13(f)), static_cast<const tk::Control*>(&cboSD(f)),
                                      static_cast<const tk::Control*>(&cboN(f)), static_cast<const tk::Control*>(&txtProgress(f)),
                                      static_cast<const tk::Control*>(&cmdReplot(f)), static_cast<const tk::Control*>(&cmdStop(f))})
        EXPECT_FALSE(hidden->visible());
    // After the start-up New plot of one wavelength, Overplot is offered.
    EXPECT_TRUE(cmdOverPlot(f).visible());
    EXPECT_TRUE(cmdOverPlot(f).enabled());
    EXPECT_TRUE(Frame6(f).visible());
    for (const tk::Control* white : {static_cast<const tk::Control*>(&txtLambda(f)), static_cast<const tk::Control*>(&txtRadius(f)),
                                     static_cast<const tk::Control*>(&txtRefractReal(f)), static_cast<const tk::Control*>(&txtRefractImag(f)),
                                     static_cast<const tk::Control*>(&cboYmax(f)), static_cast<const tk::Control*>(&cboYmin(f)),
                                     static_cast<const tk::Control*>(&cboStep(f)), static_cast<const tk::Control*>(&cboPol(f))})
        EXPECT_EQ(white->backColor(), tk::kWhite);
    EXPECT_EQ(f.dialog<Form2>().txtX1.backColor(), tk::Colour(0xFF00));
    // Fetching the dialog to read its colour must not open it: Form2 has its settings after
    // start-up but stays off the screen.
    EXPECT_FALSE(f.dialog<Form2>().isVisible());
}

// One expected menu item. Rows are filled by position, and the three flags side by side are all
// bool, so two of them swapped would still compile and only show as a failing or wrongly passing
// row.
struct MenuRow {
    const char* name;
    // A pointer to member, not to an object: the row names which item is meant, and the loop
    // applies it to the controls of the form under test.
    tk::MenuItem Form1Controls::*item;
    const char* caption;
    // For example false, true, false for mnuMinorGridX means not ticked, shown, and greyed out.
    bool checked, visible, enabled;
    // Written as QKeySequence::toString() gives it by default, the portable form such as "Ctrl+S",
    // which does not change with the system language. An empty string means the item has no
    // shortcut.
    const char* shortcut;
};

TEST_F(StartUp, MenuItemsAfterStartUp)
{
    Form1 f;
    ASSERT_TRUE(start(f));
    // Visible and enabled are separate: mnuSizeVariable is hidden yet enabled, while mnuVLarge is
    // hidden and disabled. Both are hidden because the screen is exactly 1024 wide; on a 1280 wide
    // screen start-up shows them.
    const MenuRow rows[] = {
        {"mnuFile", &Form1Controls::mnuFile, "&File", false, true, true, ""},
        {"mnuSave", &Form1Controls::mnuSave, "Save results as ...", false, true, true, "Ctrl+S"},
        {"mnuSaveText", &Form1Controls::mnuSaveText, "Save numerical results as text file", false, true, true, "Ctrl+T"},
        {"mnuBatchFile", &Form1Controls::mnuBatchFile, "Batch file .....", false, true, true, ""},
        {"mnuExit", &Form1Controls::mnuExit, "Exit", false, true, true, "Ctrl+Q"},
        {"mnuSizeVariable", &Form1Controls::mnuSizeVariable, "Variable", false, false, true, ""},
        {"mnuVLarge", &Form1Controls::mnuVLarge, "Very large", false, false, false, ""},
        {"mnuLarge", &Form1Controls::mnuLarge, "Large", true, true, true, ""},
        {"mnuSizeSpecial", &Form1Controls::mnuSizeSpecial, "Special", false, false, false, ""},
        {"mnuTrueColour", &Form1Controls::mnuTrueColour, "True colour", true, true, true, ""},
        {"mnuFalseColours", &Form1Controls::mnuFalseColours, "False colours", false, false, true, ""},
        {"mnuDefault", &Form1Controls::mnuDefault, "Default", true, true, true, ""},
        {"mnuMajorGridX", &Form1Controls::mnuMajorGridX, "Major grid lines X-axis", true, true, true, ""},
        {"mnuMinorGridX", &Form1Controls::mnuMinorGridX, "Minor grid lines X-axis", false, true, false, ""},
        {"mnuMajorGridY", &Form1Controls::mnuMajorGridY, "Major grid lines Y-axis", true, true, true, ""},
        {"mnuMinorGridY", &Form1Controls::mnuMinorGridY, "Minor grid lines Y-axis", false, true, true, ""},
        {"mnuPhoto", &Form1Controls::mnuPhoto, "Photo", true, true, true, ""},
        {"mnuDataVisible", &Form1Controls::mnuDataVisible, "Visible data", false, true, true, ""},
        {"mnuRI_IAPWS", &Form1Controls::mnuRI_IAPWS, "IAPWS 5C Complex", true, true, true, ""},
        {"mnuRI_Vacuum2", &Form1Controls::mnuRI_Vacuum2, "Vacuum", true, true, true, ""},
        {"mnuPlaneWave", &Form1Controls::mnuPlaneWave, "Plane wave", true, true, true, ""},
        {"mnuMultBeams", &Form1Controls::mnuMultBeams, "Multiple beams", false, false, true, ""},
        {"mnuCentralBeam", &Form1Controls::mnuCentralBeam, "Central beam", false, false, true, ""},
        {"mnuTopHat", &Form1Controls::mnuTopHat, "Top hat beam", false, false, true, ""},
        {"mnuSpectrumLee", &Form1Controls::mnuSpectrumLee, "Sun (Lee)", true, true, true, ""},
        {"mnuSpectrumBand", &Form1Controls::mnuSpectrumBand, "380 - 700 nm band", true, true, true, ""},
        {"mnuRadius", &Form1Controls::mnuRadius, "Radius", true, true, true, ""},
        {"mnuDiameter", &Form1Controls::mnuDiameter, "Diameter", false, true, true, ""},
        {"mnuRadiusX", &Form1Controls::mnuRadiusX, "Size parameter x", false, true, true, ""},
        {"mnuKeepParameters", &Form1Controls::mnuKeepParameters, "Keep parameters", false, true, true, ""},
        {"mnuSurfaceWave", &Form1Controls::mnuSurfaceWave, "Surface wave", false, false, true, ""},
        {"mnuSurfaceBoth", &Form1Controls::mnuSurfaceBoth, "Short + long paths", true, true, true, ""},
        {"mnuSWPhase", &Form1Controls::mnuSWPhase, "Phase correction", false, false, true, ""},
        {"mnuKhare", &Form1Controls::mnuKhare, "Khare", true, true, true, ""},
        {"mnuSW_Exp", &Form1Controls::mnuSW_Exp, "Exponential", false, false, true, ""},
        {"mnuFFT", &Form1Controls::mnuFFT, "FFT", false, true, true, ""},
        {"mnuHidden", &Form1Controls::mnuHidden, "Hidden", false, false, false, ""},
        // Ticked as designed, then cleared by the choice of the first graph type with one
        // wavelength.
        {"mnuInvWavelength", &Form1Controls::mnuInvWavelength, "Inverse Wavelength", false, true, true, ""},
        {"mnuS1S2", &Form1Controls::mnuS1S2, "S1 + S2", false, true, true, ""},
        {"mnuSolid", &Form1Controls::mnuSolid, "Solid", true, true, true, ""},
        {"mnuDrawWidth1", &Form1Controls::mnuDrawWidth1, "1", true, true, true, ""},
        {"mnuSpecial", &Form1Controls::mnuSpecial, "Special", false, false, false, ""},
        {"mnuSize", &Form1Controls::mnuSize, "Size", false, true, true, ""},
        {"mnuGammaA", &Form1Controls::mnuGammaA, "Individual RGB", true, true, true, ""},
        {"mnuShowData", &Form1Controls::mnuShowData, "Show data", false, true, true, ""},
        {"mnuWindow", &Form1Controls::mnuWindow, "Window", false, true, true, ""},
        {"mnuWindowSimulation", &Form1Controls::mnuWindowSimulation, "Simulation", false, true, false, ""},
        {"mnuHelp1", &Form1Controls::mnuHelp1, "Introduction", false, true, true, "F1"},
        {"mnuHelpContents", &Form1Controls::mnuHelpContents, "Contents", false, true, true, ""},
        {"mnuAbout", &Form1Controls::mnuAbout, "About", false, true, true, ""},
    };
    for (const auto& r : rows) {
        // Applies the row's member pointer to this form's controls. The parentheses only group
        // r.item; the .* operator does the lookup.
        const tk::MenuItem& m = f.controls().*(r.item);
        EXPECT_EQ(m.caption(), r.caption) << r.name;
        EXPECT_EQ(m.checked(), r.checked) << r.name;
        EXPECT_EQ(m.visible(), r.visible) << r.name;
        EXPECT_EQ(m.enabled(), r.enabled) << r.name;
        EXPECT_EQ(m.action()->shortcut().toString(), r.shortcut) << r.name;
    }
}

// Form_Load is not called, so this order is the one the constructor gives. Moving the building of
// menus into start-up would leave the lists here empty.
TEST_F(StartUp, MenuBarInOrder)
{
    Form1 f;
    QStringList titles;
    for (QAction* a : f.menuBar()->actions())
        titles << a->text();
    // The ampersand marks the access key and is part of what QAction::text() returns, so it has to
    // appear in the expected titles too.
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Advanced", "Window", "&Help"}));
    QStringList view;
    // QMenu::actions() also returns hidden items and separators. A separator would add an empty
    // text, so the list below also fixes that the View menu has none.
    for (QAction* a : mnuView(f).action()->menu()->actions())
        view << a->text();
    EXPECT_EQ(view, QStringList({"Graph size", "Polar plot", "Plot line colours", "Background colour",
                                 "Major grid lines X-axis", "Minor grid lines X-axis", "Major grid lines Y-axis",
                                 "Minor grid lines Y-axis", "Saturation", "Visible data"}));
}

TEST_F(StartUp, MaterialNamesComeFromTheMaterialsFile)
{
    Form1 f;
    ASSERT_TRUE(start(f));
    const QStringList names = f.dialog<dlogRI_Formula>().cboMaterial.items();
    // Guards front() below, which must not be called on an empty list. Start-up still succeeds
    // when the materials file is missing or broken, so an empty list, not a failed start(), is the
    // sign that the file was not read.
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.front(), "Schott BK7");
    EXPECT_TRUE(names.contains("Fused silica"));
}

// The white-light rows after start-up: bounds 0 .. 7 by the whole angle grid, and zeros in the
// unpolarised rows, which the first graph never writes. The same for a window whose rows were
// sized otherwise and written before start-up.
TEST_F(StartUp, TheWhiteLightRowsStartSizedForTheWholeGridAndEmpty)
{
    // Each case prepares its form between construction and start-up. The lambdas capture nothing,
    // which is what lets them convert to the plain function pointer.
    const struct {
        const char* name;
        void (*before)(Form1&);
    } cases[] = {
        {"a new window", [](Form1&) {}},
        {"rows sized and written before",
         [](Form1& f) {
             for (auto* a : {&f.WaveIntensityUnpol, &f.WaveIntensityPerp, &f.WaveIntensityPara}) {
                 // Smaller bounds than start-up needs, and a 3 written inside them. Start-up that
                 // kept rows already sized would fail the bound checks, and start-up that resized
                 // but kept the contents would fail the count of zeros.
                 a->redim(2, 30);
                 (*a)(1, 20) = 3;
             }
         }},
    };
    for (const auto& c : cases) {
        // A fresh form for each case, so nothing that one case wrote can reach the next.
        Form1 f;
        c.before(f);
        ASSERT_TRUE(start(f)) << c.name;
        // Bounds are checked for all three arrays, but the zeros further down only for the
        // unpolarised one, the one the first graph leaves alone.
        for (const Array2<double>* a : {&f.WaveIntensityUnpol, &f.WaveIntensityPerp, &f.WaveIntensityPara}) {
            EXPECT_EQ(a->upper1(), 7) << c.name;
            EXPECT_EQ(a->upper2(), 18001) << c.name;
        }
        const Array2<double>& unpol = f.WaveIntensityUnpol;
        // Counts over the whole storage, so elements outside the rows that are plotted have to be
        // zero as well. A NaN equals nothing, is not counted, and fails the test too. The cast
        // matches the signed type that std::count returns.
        EXPECT_EQ(std::count(unpol.data(), unpol.data() + unpol.size(), 0.0), std::ptrdiff_t(unpol.size())) << c.name;
    }
}

TEST_F(StartUp, WindowFitsTheScreen)
{
    Form1 f;
    ASSERT_TRUE(start(f));
    // The form has to be shown first: until then frameGeometry() does not include the title bar
    // and borders that the window system adds.
    f.show();
    EXPECT_LE(f.frameGeometry().width(), 1024);
    EXPECT_LE(f.frameGeometry().height(), 768);
    // Every control stands inside the window's client area (or its frame).
    for (const auto& widget : f.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only widgets carrying the tkControl property are measured, which leaves out helper
        // widgets. Hidden controls are skipped, and since the search covers direct children only,
        // controls inside a frame are not measured one by one.
        if (!widget->property("tkControl").isValid() || widget->isHidden())
            continue;
        // QRect::right() is left + width - 1. In a client area 1000 pixels wide a control flush
        // with the edge has right() = 999, so the limit leaves one pixel to spare; the same goes
        // for bottom() below.
        EXPECT_LE(widget->geometry().right(), f.client()->width()) << widget->metaObject()->className();
        EXPECT_LE(widget->geometry().bottom(), f.client()->height()) << widget->metaObject()->className();
    }
}

// Start-up ends with New plot of the default inputs: they pass every check before the run (no
// message, no refusal) and the run computes the Mie angle graph of a 10 um water drop at
// 0.65 um over 0 to 180 degrees in steps of 0.1 degree.
TEST_F(StartUp, FirstNewPlotPassesTheChecksAndComputesTheDefaultGraph)
{
    int checks = 0;
    // Starts at a value that is not the expected 0, so a check that never ran cannot look like one
    // that passed.
    std::int16_t verdict = -1;
    // A copy, taken before the entry is replaced. Through a reference the wrapper below would find
    // itself in that place and call itself without end.
    const auto realChecks = control::services().CheckInput;
    // The wrapper passes its arguments on by reference, so the real checks read and set the
    // caller's own values and start-up behaves as without it. It captures locals of this test by
    // reference and must be removed before they go out of scope.
    control::services().CheckInput = [&](Form1& w, double& x1, double& x2, double& y1, double& y2, std::int16_t& error) {
        ++checks;
        realChecks(w, x1, x2, y1, y2, error);
        verdict = error;
    };
    Form1 f;
    const bool started = start(f);
    // Comes before ASSERT_TRUE, so that a failed start cannot leave behind a wrapper that refers
    // to variables of a finished test.
    control::resetServices();
    ASSERT_TRUE(started);
    // Exactly one run of the checks: start-up makes one New plot, and a second would repeat the
    // calculation.
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(verdict, 0);
    EXPECT_EQ(cboGraph(f).text(), "Intensity v. scattering angle");
    EXPECT_EQ(cboType(f).text(), "Mie");
    // 180 degrees in steps of 0.1 give 180 / 0.1 + 1 = 1801 points, both ends included.
    EXPECT_EQ(f.AnglePoints, 1801);
    EXPECT_EQ(f.LastCalcIndex, 1801);
    // The size parameter is 2 pi r / wavelength, here about 96.664. The tolerance of 1e-9 needs
    // double precision throughout: 0.65 held as a float would already shift the result by about
    // 3.5e-6.
    EXPECT_NEAR(f.SizeParameter, 2 * 3.14159265358979 * 10 / 0.65, 1e-9);
    // Points count from 1, so element 1 is 0 degrees and element 1801 is (1801 - 1) * 0.1 = 180
    // degrees. Both ends being positive shows that the run filled the whole range.
    EXPECT_GT(f.IntensityUnpol[1], 0);
    EXPECT_GT(f.IntensityUnpol[1801], 0);
    // "Mie scattering:  " with its two closing spaces is 17 characters long; the rest of the title
    // is left unchecked.
    EXPECT_EQ(f.windowTitle().left(17), "Mie scattering:  ");
    EXPECT_EQ(f.RunState, 1);
}

} // namespace

namespace {

// The started window as an image beside the test program, to look at.
TEST_F(StartUp, SavesAPictureOfTheStartedWindow)
{
    Form1 f;
    ASSERT_TRUE(start(f));
    f.show();
    // Lets the pending layout and paint events run, so the picture shows the window as a user
    // would see it.
    QApplication::processEvents();
    const QPixmap picture = f.grab();
    // grab() returns device pixels while width() is in logical ones, so the two agree where the
    // device pixel ratio is 1.
    EXPECT_EQ(picture.width(), f.width());
    // The suffix selects the PNG format. save() returns false if the file cannot be written, so
    // the folder of the test program has to be writable; each run replaces the earlier picture.
    EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/mainwindow_started.png"));
}

} // namespace

namespace {

// The places the window's design fixes, in twips (left, top, width or height where given).
TEST_F(StartUp, DesignedPlaces)
{
    // Start-up is not run, so these are the places the constructor gives.
    Form1 f;
    struct Place {
        const char* name;
        const tk::Control& control;
        double left, top, width, height; // < 0: not fixed
    };
    // A row fixes only what matters: Frame9 has its left edge and width checked, its top and
    // height not. The information labels go down in steps of 240 twips from 720 to 1680, and the
    // last, 945 high, ends at 2625, inside the 2775 of Frame6. A label moved or made taller has to
    // keep that fit.
    const Place places[] = {
        {"Label7", Label7(f), 120, 350, -1, -1},
        {"txtRadius", txtRadius(f), 120, 600, 855, -1},
        {"Frame9", Frame9(f), 4920, -1, 1935, -1},
        {"Frame6", Frame6(f), 11760, -1, -1, 2775},
        // The averaging shares the spectrum's row (one wavelength only): the caption of the
        // calculation keeps four lines.
        {"lblCubic", lblCubic(f), -1, 960, -1, -1},
        {"lblAverage", lblAverage(f), -1, 720, -1, -1},
        {"lblWatts", lblWatts(f), -1, 1200, -1, -1},
        {"lblDistance", lblDistance(f), -1, 1440, -1, -1},
        {"lblDebyeRays", lblDebyeRays(f), -1, 1680, -1, 945},
    };
    for (const auto& p : places) {
        // Pairs each designed number with the one the control reports, so a single test covers all
        // four measures.
        const std::pair<double, double> fixed[] = {{p.left, p.control.left()},
                                                   {p.top, p.control.top()},
                                                   {p.width, p.control.width()},
                                                   {p.height, p.control.height()}};
        // The comparison is exact. A top of 350 twips is no whole number of pixels at 15 twips
        // each, so the control has to give back the designed number and not one rounded to pixels.
        // The streamed text supplies both numbers, which EXPECT_TRUE alone would not print.
        for (const auto& [designed, actual] : fixed)
            EXPECT_TRUE(designed < 0 || actual == designed) << p.name << ": " << actual << " for " << designed;
    }
    // The radius box and its caption stand in the drop-size frame, the information labels
    // in the information frame.
    EXPECT_EQ(txtRadius(f).widget()->parentWidget(), Frame3(f).container());
    // The table above would not notice a control put into another frame with the same numbers;
    // comparing the parent widget does.
    EXPECT_EQ(lblDebyeRays(f).widget()->parentWidget(), Frame6(f).container());
}

} // namespace
