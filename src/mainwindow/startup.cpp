/*
 * Brings the main window from empty to a finished first graph, connects its controls to their
 * handlers, and decides whether it may close. Form_Load runs the helpers in a fixed order, because
 * each leaves state in the form that later ones read: the screen size in pixels, the start values,
 * the filled lists, the chosen graph, the plot edges. It gives up with false when the decimal sign
 * of the locale does not suit. The button, the menu item and the window's own close request all
 * put the same question through mayLeave.
 */
#include "mainwindow/startup.h"
#include "mainwindow/remembered_window.h"
#include "mainwindow/apply_layout.h"

#include <cmath>
#include <QLocale>

#include "colour/ui/band_dialog.h"
#include "distributions/ui/dlogMultiModal.h"
#include "files/ui/save_commands.h"
#include "graph/dlogAverage.h"
#include "mainwindow/commands.h"
#include "mainwindow/help_window.h"
#include "mainwindow/hidden_keys.h"
#include "mainwindow/form1.h"
#include "mainwindow/number_entries.h"
#include "control/commands.h"
#include "graph/display_options.h"
#include "graph/graph_window.h"
#include "graph/picture_commands.h"
#include "refractive/ui/water_tables_window.h"
#include "refractive/ui/refractive_menus.h"
#include "colour/ui/colour_window.h"
#include "colour/ui/wavelengths.h"
#include "distributions/ui/distributions.h"
#include "scattering/mie/ui/ray_orders.h"
#include "scattering/beams/ui/illumination.h"
#include "settings/kind_traits.h"
#include "simulation/ui/plot_lee.h"
#include "simulation/ui/sky_simulation.h"
#include "mainwindow/selection.h"
#include "mainwindow/selection_lists.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "refractive/metal_tables.h"
#include "refractive/sellmeier_file.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/beams/ui/convergence_maps.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/mie/ui/debye_options.h"
#include "scattering/rays/ui/surface_wave_options.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "simulation/ui/Form2.h"
#include "timedomain/ui/dlogFFT.h"
#include "timedomain/ui/fourier_analysis.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/window_help_menus.h"
#include "mainwindow/controls/xscale_controls.h"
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
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/line_style_menu.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuFFT.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuRadiusX.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/surface_wave_menu.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_fixed.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

using tk::CR;
// Built from code points, so the captions come out right whatever encoding the source is read in.
const QString kMicro = QString(QChar(0xB5));
const QString kDegree = QString(QChar(0xB0));
const QString kDiameter = QString(QChar(0xD8));

// Width and height of the borders and title bar around a window, in pixels.
constexpr int kFrameWidthPx = 8;
// Taken off the whole window's size to get the part inside the frame. At 15 twips to the pixel,
// 15360 x 11520 twips is 1024 x 768 pixels, which leaves 1016 x 734.
constexpr int kFrameHeightPx = 34;

// Nothing is cleared or chosen here: filling the same list twice would double its entries, and a
// caller that wants a starting choice has to make it afterwards.
void addEntries(tk::ComboBox& list, const lists::Entries& entries)
{
    for (const auto& e : entries)
        list.addItem(QString::fromStdString(e));
}

// Stores the screen size that fitWindowToScreen and the end of Form_Load branch on, so it has to
// run before them. The messages only inform; start-up goes on after either of them.
void screenCheck(Form1& f)
{
    const tk::ScreenInfo s = tk::screen();
    // Rounded rather than cut off, so that a quotient just under a whole number does not lose a
    // pixel: 1023.9999 must become 1024, or the width test below would warn on a screen that is
    // wide enough.
    f.ScreenWidthPx = static_cast<std::int16_t>(std::lround(s.widthTwips / s.twipsPerPixelX));
    f.ScreenHeightPx = static_cast<std::int16_t>(std::lround(s.heightTwips / s.twipsPerPixelY));
    const QString w = QString::number(f.ScreenWidthPx);
    const QString h = QString::number(f.ScreenHeightPx);
    const QString designed =
        "Arcolux has been designed for displays with 1024 x 768 pixels (or higher resolution).";
    // The width alone decides here: a 1280 x 720 screen gets no message although it is lower than
    // 768.
    if (f.ScreenWidthPx >= 1024)
        return;
    // One short side is enough: 1000 x 500 lands here because of its height.
    if (f.ScreenWidthPx < 800 || f.ScreenHeightPx < 600) {
        tk::MsgBox(designed + CR + CR + "Your " + w + " x " + h + " display is not usable.  Sorry!" + CR + CR +
                       "The basic features of Arcolux will work on 800 x 600 displays, but much better "
                       "results will be achieved with 1024 x 768 displays.",
                   tk::OkOnly, "Screen resolution problem");
        // Without this return the milder warning below would follow the first message.
        return;
    }
    // Reached only with a width of 800 to 1023 and a height of at least 600.
    tk::MsgBox(designed + CR + CR + "The basic features of Arcolux will work on your " + w + " x " + h +
                   " display, but much better results will be achieved with 1024 x 768 displays.",
               tk::OkOnly, "Screen resolution warning");
    // The layout takes the data window's item away on such a screen.
}

void sizeArraysAndFillTables(Form1& f)
{
    // The window's construction sized these to the same bounds in fresh zeroed memory, which
    // nothing has written since: sized again, their memory would be zeroed a second time, every
    // page of it taken from the system (the unpolarised rows' otherwise never, for most graphs).
    for (auto* a : {&f.WaveIntensityUnpol, &f.WaveIntensityPerp, &f.WaveIntensityPara})
        if (a->upper1() != 7 || a->upper2() != 18001)
            a->redim(7, 18001);
    // The same guard as above: sized only if the upper bound is not yet 25.
    if (f.SunDiscWeights.upper() != 25)
        f.SunDiscWeights.redim(25);
    // Sized on every call, without the guard used for the arrays above.
    f.RayOrderFlags.redim(50);
    fillSolarSpectra(f.Spectra);
    lambdaN(f);
    namespace md = refractive::metal_data;
    // The metal rows count from 1 up to and including kMetalRows, so the source tables must have
    // an element at that index. One wavelength in MetalLambda serves row r of all three metals.
    for (int r = 1; r <= refractive::kMetalRows; ++r) {
        f.MetalLambda[r] = md::kMetalLambda[r];
        // The first index selects the part of the refractive index, 0 for the N table and 1 for
        // the K table. Silver and copper follow the same order, and code reading these arrays must
        // too.
        f.GoldIndex(0, r) = md::kGoldN[r];
        f.GoldIndex(1, r) = md::kGoldK[r];
        f.SilverIndex(0, r) = md::kSilverN[r];
        f.SilverIndex(1, r) = md::kSilverK[r];
        f.CopperIndex(0, r) = md::kCopperN[r];
        f.CopperIndex(1, r) = md::kCopperK[r];
    }
}

// Numbers typed and shown use "." as the decimal sign. A locale that writes 0.1 otherwise
// would make every entry read wrongly, so we explain why and end.
bool decimalSignIsPoint(Form1& f)
{
    // Writes 0.1 the way the default locale does and reads it back as a typed entry would be read.
    // With a decimal comma the box holds "0,1", which does not come back as 0.1. The text stays in
    // the box after the check, until something else writes the step.
    cboStep(f).setText(QLocale().toString(0.1));
    if (textValue(f.values().step) == 0.1)
        return true;
    tk::MsgBox("Arcolux assumes that numbers will be entered in the form \"1.25\", not \"1,25\"" + CR + CR +
                   "To overcome this problem in Windows 2000, you should select \"Settings\" from the Start menu, "
                   "followed by \"Control Panel\", \"Regional options\" and then under \"Numbers\" select \".\" as "
                   "the \"Decimal symbol\"" +
                   CR + CR +
                   "To overcome this problem in Windows XP, you should select \"Settings\" from the Start menu, "
                   "followed by \"Control Panel\", \"Regional options\", \"Customise\" and then select \".\" as "
                   "the \"Decimal symbol\"" +
                   CR + CR +
                   "To overcome this problem in Windows Vista or 7, you should select \"Settings\" from the Start "
                   "menu, followed by \"Control Panel\" and \"Regional and language options\". Under the "
                   "\"Formats\" tab, you should select \"Customize this format\" and and then select \".\" as the "
                   "\"Decimal symbol\"",
               tk::OkOnly, "Microsoft Windows: problem with International Settings");
    // Form_Load passes this on at once, before any list is filled or any graph drawn.
    return false;
}

// The names of the materials of the Sellmeier equation go into the dialog's list. A file
// that is missing or broken leaves the list empty, with one message.
void readMaterialNames(Form1& f)
{
    // This list sits in the formula dialog, while the same materials are also handed to the coated
    // sphere dialog at the end; a failed read returns early and so leaves both without them.
    auto& list = f.dialog<dlogRI_Formula>().cboMaterial;
    const QString path = sellmeierFilePath();
    const auto file = refractive::readSellmeierFile(path.toStdString());
    if (!file.ok) {
        tk::MsgBox("Error in data file: " + path, tk::OkOnly, tk::kProgramTitle);
        return;
    }
    for (const auto& m : file.materials)
        list.addItem(QString::fromStdString(m.name));
    // Has to come before fillDialogLists, which calls listSellmeierMaterials on this same dialog.
    f.dialog<dlogCoatedSphere>().offerSellmeierMaterials(file.materials);
}

// Each list is filled before an entry is chosen by position, since the position must exist.
// Positions count from 0, so index 2 is the third entry. Steps, amplitude limits and standard
// deviations get no choice here.
void fillFirstLists(Form1& f)
{
    addEntries(cboYmax(f), lists::amplitudeLimits());
    addEntries(cboWave(f), lists::wavelengthCounts());
    // Set before the graph type is chosen below, so that whatever that choice runs finds a number
    // of wavelengths in the box.
    cboWave(f).setText("1");
    addEntries(cboGraph(f), lists::graphTypes());
    cboGraph(f).setListIndex(0);
    addEntries(cboYmin(f), lists::amplitudeLimits());
    addEntries(cboStep(f), lists::steps());
    addEntries(cboPol(f), lists::polarisations());
    cboPol(f).setListIndex(2);
    addEntries(cboSD(f), lists::standardDeviations());
    addEntries(cboN(f), lists::sampleCounts());
    cboN(f).setListIndex(3);
    auto& multiModal = f.dialog<dlogMultiModal>();
    addEntries(multiModal.cboN, lists::sampleCounts());
    // The same list and the same position as the main window's cboN, so both start with the same
    // sample count; change the two together.
    multiModal.cboN.setListIndex(3);
    addEntries(cboDistrib(f), lists::distributions());
    cboDistrib(f).setListIndex(0);
}

// Brightness and ray orders are only filled; the other two lists also get their first entry
// chosen.
void fillSecondLists(Form1& f)
{
    addEntries(cboBright(f), lists::brightness());
    addEntries(cboLee(f), lists::leeNormalisation());
    cboLee(f).setListIndex(0);
    addEntries(cboType(f), lists::methods());
    cboType(f).setListIndex(0);
    addEntries(cboRays(f), lists::rayOrders());
}

void fillDialogLists(Form1& f)
{
    auto& fft = f.dialog<dlogFFT>();
    addEntries(fft.cboFFT, lists::fftSizes());
    // Position 5 is the sixth entry, so adding a size at the front of lists::fftSizes would shift
    // the starting choice.
    fft.cboFFT.setListIndex(5);

    auto& timePlot = f.dialog<dlogTimePlot>();
    addEntries(timePlot.cboStep, lists::timePlotSteps());
    timePlot.cboStep.setListIndex(0);

    auto& coated = f.dialog<dlogCoatedSphere>();
    addEntries(coated.cboRays, lists::coatedRayPaths());
    // These two get entries but no starting choice, unlike the three lists after them.
    for (auto* list : {&coated.cboP, &coated.cboQ})
        addEntries(*list, lists::counts(0, 6));
    for (auto* list : {&coated.cboR, &coated.cboA, &coated.cboB})
        addEntries(*list, lists::counts(0, 8));
    // Chosen by text, not by position, so these starting values hold even if the range of the
    // lists is changed.
    coated.cboR.setText("1");
    coated.cboA.setText("2");
    coated.cboB.setText("2");
    addEntries(coated.cboRAB, lists::rayPathClasses());
    coated.cboRAB.setListIndex(3);
    addEntries(coated.cboMin, lists::counts(0, 12));
    coated.cboMin.setListIndex(0);
    addEntries(coated.cboMax, lists::counts(0, 12));
    // A position, not a number: in a list that counts up from 0 the two agree and position 7 shows
    // 7, but a list starting at 1 would show 8.
    coated.cboMax.setListIndex(7);
    for (auto* list : {&coated.cboRIcore, &coated.cboRIshell}) {
        addEntries(*list, lists::coatedLayerMaterials());
        list->setListIndex(0);
    }
    // Called after the loop, when both layer lists already have their fixed entries and a choice.
    coated.listSellmeierMaterials();
    // The medium has a list of its own, separate from the one the core and the shell share.
    addEntries(coated.cboRImedium, lists::coatedMaterials());
    coated.cboRImedium.setListIndex(0);
}

// The values a session starts from, before any list is filled.
void setStartValues(Form1& f)
{
    // No graph type yet: the list's first entry, chosen below, writes all its defaults.
    f.CalcMethod = Method::Mie;
    // Form_Load clears this near its end, once the first graph is drawn and the lists are filled.
    f.InputsChanged = 1;
    f.SpectrumFileLoaded = 0;
    f.SpecialKeyArmed = 0;
    f.SizeDistFileLoaded = 0;
    f.ExpertKeyPos = 0;

    // The logarithmic scale needs limits above zero. YMin and YMax below, 10 and 100000, meet that
    // and span four decades.
    OptLog(f).setValue(true);
    f.YLogDefault = 1;

    // The same temperature as the 5 set below, as a ratio of kelvins: 5 + 273.15 = 278.15, and
    // 278.15 / 273.15 is about 1.0183. Changing one without the other would leave them describing
    // different temperatures.
    f.TemperatureRatio = static_cast<float>(278.15 / 273.15);
    f.LambdaMin = 0.38f;
    f.LambdaMax = 0.7f;
    f.Temperature = 5;
    f.WaterDensity = 0.9999638f;

    // An index of 1 is that of a vacuum, which is also the medium's name that fitWindowToScreen
    // sets.
    txtRefractMedium(f).setText("1");
    txtRadius(f).setText("10");
    txtProgress(f).setText("0");
    // Form_Load later compares the text of cboYmin with this exact word, so the spelling must
    // match there.
    cboYmax(f).setText("Automatic");
    cboYmin(f).setText("Automatic");
    f.YMin = 10;
    f.YMax = 100000;
    // The automatic limits start equal to the current ones.
    f.AutoYMin = f.YMin;
    f.AutoYMax = f.YMax;
}

// The scales, grids and commands of the first graph, an angle graph.
void setStartControls(Form1& f)
{
    // Runs after fillFirstLists, because it writes the graph type directly over what the choice in
    // the list left, and reads a limit back from its box.
    OptXLinear(f).setValue(true);
    mnuMajorGridX(f).setChecked(true);
    mnuMajorGridY(f).setChecked(true);
    mnuMinorGridX(f).setChecked(false);
    mnuMinorGridY(f).setChecked(false);
    // New plot is the only command the design offers before a graph is drawn.
    cmdNewPlot(f).setDefault(true);
    f.GraphType = GraphFamily::Angle;
    // Must name a graph of the family set on the line above; the two are read as a pair.
    f.GraphSubtype = kinds::variantOf(kinds::Graph::IntensityAngle);
    // Copies the box into the field that Form_Load hands to Grid, so the box must already hold the
    // first graph's limit.
    f.XMax = tk::valueOf(txtXmax(f));
    for (tk::ComboBox* c : {&cboYmax(f), &cboYmin(f), &cboStep(f), &cboPol(f)})
        c->setBackColor(tk::kWhite);
    // Replaces the bare "0" from setStartValues with the worded form.
    txtProgress(f).setText("0% complete");
}

// The plot area and the window's size on this screen.
void fitWindowToScreen(Form1& f)
{
    // Needs ScreenWidthPx from screenCheck, and must run before Form_Load calls Grid, which takes
    // the plot edges set here.
    const tk::ScreenInfo screen = tk::screen();
    // The space in front here, and the one at the end of the medium's name, are part of the text:
    // an exact comparison has to include them.
    f.SphereMaterial = " Water";
    f.MediumName = "a vacuum ";
    f.PlotLeft = 1000;
    // The edges are fractions of the screen, not of the window. For 1920 x 1080 pixels at 15 twips
    // each, the screen is 28800 x 16200 twips, which puts the right edge at 27936 and the bottom
    // at 13608.
    f.PlotRight = static_cast<float>(0.97 * screen.widthTwips);
    f.PlotBottom = static_cast<float>(0.84 * screen.heightTwips);
    // A width of exactly 1024 takes the other branch. Form_Load makes the same test before
    // choosing Very large, so the two must change together.
    if (f.ScreenWidthPx > 1024) {
        // The window fills the screen; Very large, chosen at the end of start-up, offers the
        // variable size and places the Information panel for it.
        mnuSizeVariable(f).setChecked(false);
        // The screen is filled only when no earlier place was put back; otherwise this would
        // overwrite it.
        if (!restoreWindowPlace(f))
            tk::fillAvailableArea(f);
    } else {
        // 15360 x 11520 twips is the whole window with its title bar and borders: the
        // window inside them is smaller by a typical frame.
        if (!restoreWindowPlace(f))
            f.resize(tk::twipsToPixels(15360) - kFrameWidthPx, tk::twipsToPixels(11520) - kFrameHeightPx);
        // Runs whether the window's place was restored or set here, and after the window has its
        // size.
        mnuLarge_Click(f);
    }
    f.ColourPlotBackground = 0;
    f.GraphBackground = 0xE0FFFF;
}

// The captions of the information frame and the menus for the first run, the expert keys, and
// the arrays sized for it.
void setStartCaptions(Form1& f)
{
    f.ExpertKeyCodes = selection::kExpertKeyCodes;
    Array_Size(f);
    f.SimulationCapture = 0;
    // Every key reaches the window's key handler whichever control has the focus, and the
    // drawing persists: both are properties of the window and its surface.
}

// The lists of the order boxes and of the dialogs, and the dialogs' captions.
void fillLaterLists(Form1& f)
{
    // Form_Load calls this after the first graph, so that graph is made while most of the dialogs'
    // lists are still empty.
    f.QMin = 1;
    f.QMax = 10;
    addEntries(cboQmax(f), lists::surfaceWaveOrders());
    addEntries(cboQmin(f), lists::surfaceWaveOrders());
    mnuDrawWidth1(f).setChecked(true);
    mnuLogoPositionBL_Click(f);
    fillDialogLists(f);

    auto& multiModal = f.dialog<dlogMultiModal>();
    // Counts the three rows of the dialog; both label arrays need at least that many elements.
    for (int i = 0; i < 3; ++i) {
        multiModal.Label1[i].setCaption("Radius (" + kMicro + "m)");
        multiModal.Label2[i].setCaption("Standard deviation (%)");
    }
    // Shows as "Tilt Ø°".
    f.dialog<dlogGaussianBeam>().Label4.setCaption("Tilt " + kDiameter + kDegree);
}

} // namespace

// Returns false only when the decimal sign check fails, leaving the window half prepared; true
// means that the window is laid out with its first graph.
bool Form_Load(Form1& f)
{
    f.InputsChanged = 1;
    screenCheck(f);
    sizeArraysAndFillTables(f);
    f.surface().setBackColor(tk::kWhite);
    read_RIfile1(f);
    read_RIfile2(f);
    read_RIfile3(f);
    read_RIfile4(f);
    read_RIfile5(f);
    read_RIfile6(f);

    setStartValues(f);

    // Comes after the start values but before the lists, so that no later step works with numbers
    // that would be misread.
    if (!decimalSignIsPoint(f))
        return false;

    fillFirstLists(f);
    readMaterialNames(f);
    fillSecondLists(f);

    setStartControls(f);

    mnuDefault_Click(f);
    f.dialog<Form2>().txtX1.setBackColor(0xFF00);
    // Gives the data minimum a value above zero, which a logarithmic scale can take.
    if (cboYmin(f).text() == "Automatic")
        f.DataMin = 0.1;
    f.surface().cls();

    fitWindowToScreen(f);
    setStartCaptions(f);

    // Called directly, so that what depends on the wavelength is up to date before the grid and
    // the first graph are drawn.
    txtLambda_change(f);
    // Uses the plot edges from fitWindowToScreen and the axis limits left by the steps before it;
    // moving it above them would draw the grid with stale numbers.
    Grid(f, f.PlotLeft, f.PlotRight, f.PlotTop, f.PlotBottom, f.XMin, f.XMax, f.YMin, f.YMax);
    cmdNewPlot_Click(f);
    // The start-up graph is the program's own, nothing the user would miss on leaving.
    f.ShownUnsaved = false;

    fillLaterLists(f);

    for (tk::TextBox* box : {&txtLambda(f), &txtRadius(f), &txtRefractReal(f), &txtRefractImag(f)})
        box->setBackColor(tk::kWhite);
    // Kept below the steps that write inputs, since their handlers may raise the flag again.
    f.InputsChanged = 0;
    // Narrower screens already had their size chosen in fitWindowToScreen.
    if (f.ScreenWidthPx > 1024)
        mnuVLarge_Click(f);
    // After the default size, so that a size it restores is the one that stays.
    restoreGraphSize(f);
    cmdInfo_Click(f);
    // Last, so that it lays out the controls as all the choices above have left them.
    layoutWindow(f);
    return true;
}

namespace {

// Leaving with results on show that were computed and not saved asks first: Yes saves them (and
// leaves only once they are saved), No leaves without them, Cancel stays. True to leave.
bool mayLeave(Form1& f)
{
    // During a run: a question of its own, and the window closes once the run has stopped.
    if (f.CalculationRunning) {
        closeDuringRun(f);
        return false;
    }
    return mayReplaceUnsaved(f, "Exit", "Save them before leaving?");
}

} // namespace

// The window's own close request is answered by the same mayLeave, through onQueryUnload, so both
// ways out follow one rule.
void cmdExit_Click(Form1& f)
{
    if (mayLeave(f))
        f.unload();
}

void mnuExit_Click(Form1& f) { cmdExit_Click(f); }

// Each slot holds one function, so connecting a slot a second time replaces its first handler. The
// slots keep a reference to the form and must not be called after it is gone.
void connectForm1Handlers(Form1& f)
{
    auto on = [&f](std::function<void()>& slot, void (*handler)(Form1&)) { slot = [&f, handler] { handler(f); }; };
    on(f.onUnload, rememberWindow);

    // Lists.
    on(cboGraph(f).onClick, cboGraph_Click);
    on(cboType(f).onClick, cboType_click);
    // Written out because the helper above fits only handlers that take nothing but the form; the
    // key and mouse handlers need their arguments passed on.
    f.onKeyDown() = [&f](int keyCode, int shift) { Form_KeyDown(f, keyCode, shift); };
    f.surface().onMouseDown = [&f](int button, int shift, double x, double y) {
        Form_MouseDown(f, button, shift, x, y);
    };
    // Picking an entry and altering the text are separate events here, each with its own handler.
    on(cboRays(f).onClick, cborays_Click);
    on(cboRays(f).onChange, cboRays_Change);
    on(cboLee(f).onClick, cboLee_Click);

    // Number boxes.
    on(txtLambda(f).onChange, txtLambda_change);
    on(txtAngle(f).onChange, txtAngle_Change);
    on(txtF9_min(f).onChange, txtF9_min_Change);
    on(txtF9_max(f).onChange, txtF9_max_Change);
    on(txtF9_step(f).onChange, txtF9_step_Change);
    on(txtF9_fixed(f).onChange, txtF9_fixed_Change);
    on(txtRefractMedium(f).onChange, txtRefractMedium_Change);
    on(txtRefractReal(f).onChange, txtRefractReal_Change);
    on(txtRefractImag(f).onChange, txtRefractImag_Change);
    on(txtRadius(f).onChange, txtRadius_Change);
    on(txtRmax(f).onChange, txtRmax_Change);
    on(txtRstep(f).onChange, txtRstep_Change);
    on(txtXmin(f).onChange, txtXmin_Change);
    on(txtXmax(f).onChange, txtXmax_Change);

    // Options and check boxes.

    // Buttons.
    cmdNewPlot(f).onClick = [&f] { cmdNewPlot_Click(f); };
    on(cmdOverPlot(f).onClick, cmdOverPlot_Click);
    on(cmdReplot(f).onClick, cmdReplot_Click);
    on(cmdStop(f).onClick, cmdStop_Click);
    on(cmdDefault(f).onClick, cmdDefault_Click);
    on(cmdExit(f).onClick, cmdExit_Click);
    // The answer goes back to the window: false keeps it open, as during a run or after Cancel.
    f.onQueryUnload = [&f] { return mayLeave(f); };
    on(cmdInfo(f).onClick, cmdInfo_Click);
    on(cmdSimulation(f).onClick, cmdSimulation_Click);

    // Menus.
    on(mnuExit(f).onClick, mnuExit_Click);
    on(mnuConstantVolume(f).onClick, mnuConstantVolume_Click);
    on(mnuMapNormalise(f).onClick, mnuMapNormalise_Click);
    on(mnuRadius(f).onClick, mnuRadius_Click);
    on(mnuDiameter(f).onClick, mnuDiameter_Click);
    on(mnuRadiusX(f).onClick, mnuRadiusX_Click);
    on(mnuKeepParameters(f).onClick, mnuKeepParameters_Click);
    on(mnuS1S2(f).onClick, mnuS1S2_Click);
    on(mnuSize(f).onClick, mnuSize_Click);
    on(mnuDebyeRecursion(f).onClick, mnuDebyeRecursion_Click);
    on(mnuMieDebye(f).onClick, mnuMieDebye_Click);
    on(mnuGODebye(f).onClick, mnuGODebye_Click);
    on(mnuShowData(f).onClick, mnuShowData_Click);
    on(mnuWindowSimulation(f).onClick, mnuWindowSimulation_Click);
    on(mnuHelp1(f).onClick, mnuHelp1_Click);
    on(mnuHelpContents(f).onClick, mnuHelpContents_Click);
    on(mnuAbout(f).onClick, mnuAbout_Click);
    connectPictureHandlers(f);
    on(mnuFFT(f).onClick, mnuFFT_Click);
    on(mnuPlaneWave(f).onClick, mnuPlaneWave_Click);
    on(mnuGaussian(f).onClick, mnuGaussian_Click);
    on(mnuTopHat(f).onClick, mnuTopHat_Click);
    on(mnuMultBeams(f).onClick, mnuMultBeams_Click);
    on(mnuCentralBeam(f).onClick, mnuCentralBeam_Click);
    on(mnuSurfaceShort(f).onClick, mnuSurfaceShort_Click);
    on(mnuSurfaceLong(f).onClick, mnuSurfaceLong_Click);
    on(mnuSurfaceBoth(f).onClick, mnuSurfaceBoth_Click);
    on(mnuSWPhase(f).onClick, mnuSWPhase_Click);
    on(mnuKhare(f).onClick, mnuKhare_Click);
    on(mnuLock(f).onClick, mnuLock_Click);
    on(mnuNussenzveig(f).onClick, mnuNussenzveig_Click);
    on(mnuSW_Exp(f).onClick, mnuSW_Exp_Click);
    on(mnuSWsub(f).onClick, mnuSWsub_Click);
    on(mnuMieGConv(f).onClick, mnuMieGConv_Click);
    on(mnuMieGConv2(f).onClick, mnuMieGConv2_Click);

    // These functions connect their own groups of controls. They run after the lines above, so a
    // slot set in both places would keep the later handler.
    connectDisplayOptionHandlers(f);
    connectResultFileHandlers(f);
    connectColourHandlers(f);
    connectDistributionHandlers(f);
    connectRefractiveHandlers(f);
    installHelpWindow(&f);
}
