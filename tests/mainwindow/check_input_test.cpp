// The input checks driven on the real main window, headless: for each group one refused and
// one accepted input (with the boundary values), the message and its title, which boxes turn
// red, InputError, and that no later check runs after a refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/check_input.h"
#include "mainwindow/form1.h"
#include "mainwindow/selection_lists.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refractive_menus.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/dlogP.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "support/signs.h"
#include "support/ui_test.h"
#include "support/kind_codes.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/mnuIntPol.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/optSun.h"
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
#include "mainwindow/controls/interpolation_menu.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

using tk::kRed;
using tk::kWhite;
// Line breaks in the expected prompts are carriage returns, not line feeds. The prompts are handed
// to the script as whole texts, so an expectation written with "\n" would not be the same text.
const QString kCR = QString(QChar(13));
// The four blanks at each end belong to the prompt. It is used for entries that fail as numbers
// (empty, malformed, out of range or of the wrong sign), while a failed rule between valid numbers
// has a prompt of its own.
const QString kGetval = "    The red highlighted data entry is incorrect.    ";
// A refusal followed by the box it marks, by its caption, and what the box takes.
QString named(const QString& prompt, const QString& box, const QString& accepts)
{
    // The full stop is added here, so the rules passed as `accepts` carry none. For an x maximum
    // of 190 the result is "Maximum angle > 180 degrees", a carriage return, then "Maximum angle:
    // enter an angle from 0 to 180 degrees.".
    return prompt + kCR + box + ": " + accepts + ".";
}
// (The cases run on a window that was never laid out for their graph: the boxes carry the captions
// it starts with.)
const QString kStepRule = "enter a step above 0 and up to 90 degrees that divides 90 (such as 1, 0.5 or 0.1)";
// One rule serves both ends of a range: a start of -5 and an end of 190 are refused with different
// prompts but the same advice.
const QString kAngleRule = "enter an angle from 0 to 180 degrees";
// Zero is refused under this rule. It also appears behind a reason, as in "the box is empty; enter
// a number greater than 0".
const QString kPositive = "enter a number greater than 0";
// Zero passes under this rule, which is why an angle axis may start at 0 while a radius or a
// wavelength may not be 0.
const QString kNotNegative = "enter a number of 0 or more";
// The title most refusals share. Cases with another title, such as "Error" or "Warning . . .",
// spell it out in their own row.
const QString kInput = "Input error";
// Title of the messages about the water models. For metals and data files the title names the
// material instead, as in "Refractive index of Gold".
const QString kWater = "Refractive index of water";
// No case asks for 99 wavelengths, so finding 99 after the run proves that the check ended before
// it stored a count.
constexpr std::int16_t kNotReached = 99; // WavelengthCount before the count is set

// Appends to whatever the box already holds and does not clear it first. `ready` calls it once per
// list on a freshly made window.
void fill(tk::ComboBox& box, const lists::Entries& entries)
{
    // The entries are standard strings and the boxes take QString, hence the conversion for each
    // item.
    for (const auto& e : entries)
        box.addItem(QString::fromStdString(e));
}

// The boxes whose colour every case watches.
std::vector<tk::Control*> watched(Form1& f)
{
    // The position in this list is the number printed as "watched box" when a colour is wrong: 0
    // is the x minimum, 9 the number of wavelengths, 23 the upper surface-wave term. The box of
    // the medium's index and the boxes in dialogs are not listed, so their colour is tested only
    // in cases that name them.
    return {&txtXmin(f), &txtXmax(f), &cboStep(f), &cboYmin(f), &cboYmax(f), &txtRadius(f), &txtLambda(f),
            &txtRefractReal(f), &txtRefractImag(f), &cboWave(f), &cboGraph(f), &cboType(f), &cboRays(f),
            &cboSD(f), &cboDistrib(f), &txtRstep(f), &txtRmax(f), &txtAngle(f), &txtF9_min(f), &txtF9_max(f),
            &txtF9_step(f), &txtF9_fixed(f), &cboQmin(f), &cboQmax(f)};
}

// A source of the sphere's or the medium's index as its menu leaves it: the item ticked, the
// others of its group not (the first step of each item's handler, without its dialog). A case
// types its wavelength before: a wavelength beyond the source's table, typed after, would have
// its index looked up there at once.
void chooseSphere(Form1& f, tk::MenuItem& item)
{
    // Clearing comes before ticking. The other way round, the clearing would take away the tick
    // just set.
    ClearMenuRI(f);
    item.setChecked(true);
}
// Works on the medium's group alone, so a case can combine it with `chooseSphere` and have one
// source ticked for each, for example IAPWS for the medium and Kaye & Laby for the sphere.
void chooseMedium(Form1& f, tk::MenuItem& item)
{
    // The medium has its own clearing function. Calling the sphere's here would leave two medium
    // sources ticked.
    ClearMenuRI2(f);
    item.setChecked(true);
}

// An angle graph of a drop by Mie theory that every check accepts.
void ready(Form1& f)
{
    // The lists are filled first because cases later choose entries by their text, such as "Mie"
    // in the method box or "Log-normal" in the distribution box. "Lee diagram" is added by the
    // cases that need that name.
    fill(cboGraph(f), lists::graphTypes());
    fill(cboType(f), lists::methods());
    fill(cboDistrib(f), lists::distributions());
    // Family, subtype and method are written straight into the window's fields, without going
    // through the graph and method boxes. A case departs from the baseline in the same way, for
    // instance with `f.CalcMethod = Method::Debye`.
    f.GraphType = GraphFamily::Angle;
    f.GraphSubtype = 1;
    f.CalcMethod = Method::Mie;
    // State 1 is an ordinary plot, for which the axis limits are handed back to the caller. State
    // 2 is the overplot, for which they are kept.
    f.RunState = 1;
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the braces after it are converted to that type. The values give a 10 um drop at 0.65 um
    // over 0 to 180 degrees, and second-parameter boxes of 1 to 10 in 5 steps that many cases rely
    // on without setting them.
    for (auto [box, text] : {std::pair{&txtXmin(f), "0"}, {&txtXmax(f), "180"}, {&txtRadius(f), "10"},
                             {&txtLambda(f), "0.65"}, {&txtRefractReal(f), "1.3333"}, {&txtRefractImag(f), "0"},
                             {&txtRefractMedium(f), "1"}, {&txtAngle(f), "0"}, {&txtRmax(f), "20"},
                             {&txtRstep(f), "400"}, {&txtF9_min(f), "1"}, {&txtF9_max(f), "10"}, {&txtF9_step(f), "5"},
                             {&txtF9_fixed(f), "0"}})
        box->setText(text);
    // The step 0.1 divides 90 exactly 900 times, so it passes the rule for angle steps. Order 0
    // suits the Debye series, but Airy theory refuses orders below 2, so the Airy cases set their
    // own. The terms 1 and 25 are the outermost ones the surface waves accept.
    for (auto [box, text] : {std::pair{&cboStep(f), "0.1"}, {&cboYmin(f), "Automatic"}, {&cboYmax(f), "Automatic"},
                             {&cboWave(f), "1"}, {&cboRays(f), "0"}, {&cboSD(f), "5"}, {&cboN(f), "50"}, {&cboQmin(f), "1"},
                             {&cboQmax(f), "25"}})
        box->setText(text);
    // A sphere of fixed index in vacuum, lit by a flat spectrum.
    mnuRI_IAPWS(f).setChecked(false);
    // Ticks the fixed index. Without a table of wavelengths behind the index, no band check can
    // refuse a case that is about something else.
    chooseSphere(f, mnuRI_Fixed1(f));
    // Exactly one of these two light sources should be left ticked. The flat spectrum, unlike the
    // sun's spectra, brings no band limits into the cases.
    mnuSpectrumLee(f).setChecked(false);
    mnuSpectrumFlat(f).setChecked(true);
    // Matches the text "1" already typed in the medium's box, so field and box agree from the
    // start.
    f.RefractMedium = 1;
    // Set after the texts, so that nothing done while the boxes were filled can pass for the work
    // of `CheckInput`.
    f.WavelengthCount = kNotReached;
    // The band in micrometres, 380 to 700 nm. The fields are single precision, and later
    // comparisons use float literals such as 0.38f so that equality can be exact.
    f.LambdaMin = 0.38f;
    f.LambdaMax = 0.7f;
    // The names are built into titles and prompts. A case that ticks another material also sets
    // the name its message should show.
    f.SphereMaterial = "Water";
    f.MediumName = "a vacuum";
    // Runs after the texts are entered, so a colour given by a handler during the set-up is wiped
    // and a red box at the end comes from the case.
    for (tk::Control* c : watched(f))
        c->setBackColor(kWhite);
    // The cases choose the light source as a given: its own handler would check and redraw.
    optSun(f).onClick = {};
    // An input has changed, so that a selected option redraws nothing.
    f.InputsChanged = 1;
}

// A map over two parameters from `minimum` in `steps` cells to 100.
void cellGrid(Form1& f, const char* minimum, const char* steps)
{
    // In these maps the x boxes hold the range of the cells and the step box holds their number,
    // not a width. With "1" and "10" the range 1 to 100 is split into ten cells, and "0.5" is
    // refused as less than one step.
    txtXmin(f).setText(minimum);
    txtXmax(f).setText("100");
    cboStep(f).setText(steps);
}

// An angle map of a drop of radius 10 um, its second parameter from 1 to 10 in 5 steps.
void angleMap(Form1& f, std::int16_t type, std::int16_t subtype)
{
    // The tests write graph types as numbers and `testkinds::family` turns them into the
    // enumeration. The types used here are 22 to 25.
    f.GraphType = testkinds::family(type);
    f.GraphSubtype = subtype;
    // In the angle maps this box holds the drop's radius, not an angle, so the 0 left by `ready`
    // would be refused with "Value must be positive". For type 23 the same holds for the fixed
    // box, which carries the real part of the index.
    txtAngle(f).setText("10");
    if (type == 23)
        txtF9_fixed(f).setText("1.33");
}

// One expected message box. The members stand in the order in which the script takes them, title
// before prompt.
struct ShownMessage {
    QString title;
    QString prompt;
};

using Set = std::function<void(Form1&)>;
using Marks = std::function<std::vector<tk::Control*>(Form1&)>;
using Then = std::function<void(Form1&)>;

// A plain aggregate: the rows fill the members in the order declared here, and members with a
// default may be left out at the end of a row. Moving or inserting a member would shift the
// meaning of the values in the rows of the three tables.
struct InputCase {
    // Attached to each failure inside the case, so it should tell the rows of one table apart.
    const char* name;
    // Applies the departures from the accepted baseline of `ready`. It may open dialogs or show
    // messages, which are forgotten before the check itself runs.
    Set set;
    // An empty list is a claim too: the run must then show no message at all.
    std::vector<ShownMessage> boxes; // every box the run shows, in order
    // 1 for a refusal, 0 for an accepted input. It is independent of the messages: a warning such
    // as Rayleigh's leaves 0, and a refusal while a file is being read gives 1 without showing
    // anything.
    int inputError;
    // Boxes are described by a function of the window because the window of a case does not exist
    // yet when the table is built.
    Marks red = {};  // the boxes that end red (none when empty)
    // Used for effects beyond colour and error: corrected texts, menu items unticked, the stored
    // number of wavelengths.
    Then then = {};  // further checks of the window afterwards
    // Set for refusals of a typed band, which the user corrects in that dialog. The RGB choice has
    // no band to edit, so its refusals leave this false.
    bool bandDialog = false;  // the band dialog opens after the message (it is left by Cancel)
};

// Holds the runner shared by the three tables of this suite. The remaining tests call `CheckInput`
// or New plot themselves, because they need several variants or a scripted dialog.
class CheckInputTest : public UiTest {
protected:
    // Gives the windows a screen of fixed size before the first of them is made, independent of
    // the machine the tests run on.
    void SetUp() override { tk::setScreenSize(1024, 768); }

    // Runs each row in the same way: fresh window, baseline, the row's changes, the expected
    // boxes, one call of `CheckInput`, then error, messages, colours and extra checks. A row
    // therefore states only how it differs from `ready`.
    void walk(const std::vector<InputCase>& cases)
    {
        // Rows are independent and can be added or reordered freely, since no window outlives its
        // turn of the loop.
        for (const InputCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Made anew for each row, so ticks, colours and dialog contents cannot leak into the
            // next one.
            Form1 f;
            // The baseline must come before the row's own changes, as it writes nearly every field
            // and box they touch.
            ready(f);
            c.set(f);
            // Forgets whatever boxes the set-up produced, for example the water dialog of the Lee
            // diagram chosen by name. The count of shown boxes further down then covers the check
            // alone.
            script().clear();
            // The answers are scripted before the call because `CheckInput` shows its boxes while
            // it runs and there is no user to press OK.
            for (const auto& b : c.boxes)
                script().expectMessage(b.title, b.prompt, tk::Ok);
            // Queued behind the messages, matching the order in which the user meets them. The
            // handler presses Cancel, which ends the dialog and lets the check return.
            if (c.bandDialog)
                script().expectDialog("dlogSpectrumBand", [&](QWidget&) { f.dialog<dlogSpectrumBand>().CancelButton.userClick(); });
            // The limits start as the numbers typed in the boxes. They are local variables because
            // `CheckInput` takes them by reference and can write to them.
            double xMin = tk::valueOf(txtXmin(f));
            double xMax = tk::valueOf(txtXmax(f));
            // The y limits and the error are passed as the window's own fields, so the call
            // changes `f` directly and the expectations below read the result from there.
            CheckInput(f, xMin, xMax, f.YMin, f.YMax, f.InputError);
            EXPECT_EQ(f.InputError, c.inputError);
            // Anything still pending is a box that was expected but not shown. The failure text
            // lists those boxes.
            EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("; ").toStdString();
            // Catches a box too many, which the pending list cannot show. This is a fatal
            // assertion: on a mismatch it leaves `walk`, so the later rows of the table do not
            // run.
            ASSERT_EQ(script().shown().size(), c.boxes.size());
            // Calling an empty std::function throws, so a row without marks is turned into an
            // empty list here.
            const auto red = c.red ? c.red(f) : std::vector<tk::Control*>{};
            const auto boxes = watched(f);
            // Tests both directions for each watched box: a box the row names must be red, and one
            // it does not name must not be. A refusal that marks the wrong box thus fails twice.
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const bool expected = std::find(red.begin(), red.end(), boxes[i]) != red.end();
                EXPECT_EQ(boxes[i]->backColor() == kRed, expected) << "watched box " << i;
            }
            // Covers the marked boxes outside the watched list, namely the medium's index and the
            // two limits in the band dialog.
            for (tk::Control* box : red)
                EXPECT_EQ(box->backColor(), kRed);
            // Comes last, when error, messages and colours have been judged, and is skipped for
            // rows that leave it empty.
            if (c.then)
                c.then(f);
        }
    }
};

// Returns its argument unchanged. Its use is the conversion of a lambda to the type `Marks`, and
// it labels the entry in the long rows.
Marks marks(std::function<std::vector<tk::Control*>(Form1&)> m) { return m; }
// Expected for a count of "0". A text such as "-3" or "many" is no count at all and gets a
// different prompt that quotes it.
const QString noCount = "The number of wavelengths must be 1 or more";
// The light source of several wavelengths, in place of the flat spectrum.
void source(Form1& f, tk::MenuItem& item)
{
    // `ready` leaves the flat spectrum as the ticked source, so unticking that one item is enough
    // before the new one is ticked.
    mnuSpectrumFlat(f).setChecked(false);
    item.setChecked(true);
}
// Shows that a refusal came before the number of wavelengths was worked out, and so that the
// checks after that point were not reached.
Then countNotSet = [](Form1& f) { EXPECT_EQ(f.WavelengthCount, kNotReached); };
// The count is set before the refractive-index checks.
Then countNotSetAfter = [](Form1& f) { EXPECT_EQ(f.WavelengthCount, 1); };

// The rules on which graph, method, light and size distribution go together. Where a row ends with
// `countNotSet`, the refusal must come before the number of wavelengths is stored; the polar plot
// and interpolation rows depend on that number instead.
TEST_F(CheckInputTest, OrderAndCompatibilityGroups)
{
    // Most refusals are followed or preceded by a neighbouring input that passes, so that a rule
    // made too strict is noticed as well as one made too lax.
    std::vector<InputCase> cases = {
        {"accepted angle graph", [](Form1&) {}, {}, 0, {}, [](Form1& f) { EXPECT_EQ(f.WavelengthCount, 1); }},
        // Coated sphere.
        {"coated sphere, graph against wavelength",
         [](Form1& f) {
             // The field alone decides: the method is set without touching the method box, and the
             // check still applies the coated sphere's rule.
             f.CalcMethod = Method::CoatedSphere;
             f.GraphType = GraphFamily::Wavelength;
         },
         {{"Error", "Coated sphere calculations are not available for graph type " + kCR}},
         1,
         {},
         countNotSet},
        {"coated sphere, convergence graph",
         [](Form1& f) {
             // Convergence is a family the coated sphere does accept, the counterpart to the
             // refused graph against wavelength.
             f.CalcMethod = Method::CoatedSphere, f.GraphType = GraphFamily::Convergence, txtXmin(f).setText("1");
         },
         {},
         0},
        {"coated sphere, core as large as the drop",
         [](Form1& f) {
             // The boundary value: a core of 1 in a particle of 1 is refused, so the core must be
             // strictly smaller.
             f.CalcMethod = Method::CoatedSphere;
             auto& d = f.dialog<dlogCoatedSphere>();
             d.txtCoreRadius.setText("1");
             d.txtMantleRadius.setText("1");
         },
         {{kInput, "The radius of the core must be less than the radius of the overall particle"}},
         1,
         {},
         [](Form1& f) {
             // No box is coloured for this refusal. Instead the dialog with the two radii is left
             // open, where the user can correct them.
             auto& d = f.dialog<dlogCoatedSphere>();
             EXPECT_EQ(d.txtCoreRadius.backColor(), kWhite);
             EXPECT_TRUE(d.isVisible());
             countNotSet(f);
         }},
        // Beams.
        {"Gaussian beam with Descartes",
         [](Form1& f) {
             // The two illumination items are ticked and unticked by hand, as setting one here is
             // not relied on to clear the other.
             mnuPlaneWave(f).setChecked(false);
             mnuGaussian(f).setChecked(true);
             f.CalcMethod = Method::Descartes;
         },
         {{"Error: Gaussian beam",
           "Gaussian beam calculations are available only for Mie, Debye and Young mod calculation methods"}},
         1,
         {},
         countNotSet},
        {"Gaussian beam with Young mod",
         [](Form1& f) {
             // The same beam passes with Young mod because the baseline graph is one against
             // scattering angle. The next rows change only the graph and are refused.
             mnuPlaneWave(f).setChecked(false);
             mnuGaussian(f).setChecked(true);
             f.CalcMethod = Method::YoungMod;
         },
         {},
         0},
        // The ray sums of a beam lay their angles along the x axis: only graphs against angle.
        {"Gaussian beam with Young mod against radius",
         [](Form1& f) {
             mnuPlaneWave(f).setChecked(false);
             mnuGaussian(f).setChecked(true);
             f.CalcMethod = Method::YoungMod;
             f.GraphType = GraphFamily::EfficiencyRadius;
         },
         {{"Error: Gaussian beam", "Gaussian beam calculations by the Young mod method are available only for graphs "
                                   "against scattering angle"}},
         1,
         {},
         [](Form1& f) {
             // This refusal also changes the illumination: the beam is dropped and the plane wave
             // ticked again. The later refusal of efficiencies leaves the beam as it was.
             EXPECT_TRUE(mnuPlaneWave(f).checked());
             EXPECT_FALSE(mnuGaussian(f).checked());
         }},
        {"top-hat beam with Young mod against wavelength",
         [](Form1& f) {
             // The top hat follows the same rule as the Gaussian beam, with its own title and name
             // in the prompt.
             mnuPlaneWave(f).setChecked(false);
             mnuTopHat(f).setChecked(true);
             f.CalcMethod = Method::YoungMod;
             f.GraphType = GraphFamily::Wavelength;
         },
         {{"Error: Top hat beam",
           "Top hat beam calculations by the Young mod method are available only for graphs against scattering angle"}},
         1,
         {},
         countNotSet},
        {"Gaussian beam with Young mod on a map against radius",
         [](Form1& f) {
             // Type 24 is a map of angle against radius. It is refused too, although one of its
             // axes is an angle.
             mnuPlaneWave(f).setChecked(false);
             mnuGaussian(f).setChecked(true);
             f.CalcMethod = Method::YoungMod;
             angleMap(f, 24, 1);
         },
         {{"Error: Gaussian beam", "Gaussian beam calculations by the Young mod method are available only for graphs "
                                   "against scattering angle"}},
         1,
         {},
         countNotSet},
        {"Gaussian beam with Mie against radius",
         [](Form1& f) {
             // With Mie theory the beam may be plotted against radius, so the limit to angle
             // graphs belongs to Young mod. The axis starts at 1 because a radius of 0 is no size.
             mnuPlaneWave(f).setChecked(false);
             mnuGaussian(f).setChecked(true);
             f.GraphType = GraphFamily::Radius;
             txtXmin(f).setText("1");
         },
         {},
         0},
        // The beam's series form no efficiencies: their graphs are refused, the light kept.
        {"Gaussian beam with Mie, efficiencies against radius",
         [](Form1& f) {
             mnuPlaneWave(f).setChecked(false);
             mnuGaussian(f).setChecked(true);
             f.GraphType = GraphFamily::EfficiencyRadius;
             txtXmin(f).setText("1");
         },
         {{"Error: Gaussian beam", "The graphs of efficiencies, cross sections, asymmetry and albedo are computed for a "
                                   "plane wave alone: turn the illumination back to a plane wave"}},
         1,
         {},
         [](Form1& f) {
             // The opposite of the Young mod case: here the user is told to change the light and
             // the tick stays on the beam.
             EXPECT_TRUE(mnuGaussian(f).checked());
             EXPECT_FALSE(mnuPlaneWave(f).checked());
         }},
        {"top-hat beam with Debye",
         [](Form1& f) {
             // The top hat is narrower in its methods than the Gaussian beam: Debye is in the
             // Gaussian's list but not in this one.
             mnuPlaneWave(f).setChecked(false);
             mnuTopHat(f).setChecked(true);
             f.CalcMethod = Method::Debye;
         },
         {{"Error: Top hat beam", "Top hat beam calculations are available only for the Young mod calculation method"}},
         1,
         {},
         countNotSet},
        // Imaginary index and method.
        {"negative imaginary index",
         [](Form1& f) { txtRefractImag(f).setText("-0.01"); },
         {{kInput, "Imaginary value of RI must NOT be negative (-0.01): the box is set to 0"}},
         1,
         {},
         [](Form1& f) {
             // The wrong value is replaced by 0 and the box stays white, yet the run is refused.
             // The user sees the corrected value before anything is computed with it.
             EXPECT_EQ(txtRefractImag(f).text(), "0");
             EXPECT_EQ(txtRefractImag(f).backColor(), kWhite);
         }},
        {"unknown method",
         [](Form1& f) { f.CalcMethod = Method::None; },
         {{"Error", "Unknown calculation method"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboType(f)}; })},
        // Logarithmic steps of power graphs.
        {"power graph with half a step",
         [](Form1& f) {
             // With logarithmic steps the step box holds a number of steps, so 0.5 is less than
             // one step and not a width of half a degree.
             f.GraphType = GraphFamily::ScatteredPower;
             mnuXStepLog(f).setChecked(true);
             txtXmin(f).setText("90");
             cboStep(f).setText("0.5");
         },
         {{kInput, "Number of steps must be 1 or more"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboStep(f)}; })},
        {"power graph with one step",
         [](Form1& f) {
             // The smallest accepted number of steps, right next to the refused 0.5.
             f.GraphType = GraphFamily::ScatteredPower;
             mnuXStepLog(f).setChecked(true);
             txtXmin(f).setText("90");
             cboStep(f).setText("1");
         },
         {},
         0},
        // The angle window of the power graphs, in the second-parameter boxes.
        {"power graph without an angle step",
         [](Form1& f) { f.GraphType = GraphFamily::ScatteredPower, txtF9_step(f).setText(""); },
         {{kInput, named("Step size must be greater than zero", "No. of steps", kStepRule)}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_step(f)}; })},
        {"power graph at an angle step of 0.7",
         [](Form1& f) { f.GraphType = GraphFamily::ScatteredPower, txtF9_step(f).setText("0.7"); },
         {{kInput, named("Must be a sub-multiple of 90 degrees", "No. of steps", kStepRule)}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_step(f)}; })},
        {"power graph from -5 degrees",
         [](Form1& f) { f.GraphType = GraphFamily::ScatteredPower, txtF9_min(f).setText("-5"); },
         {{kInput, named("Minimum angle < 0 degrees", "Imaginary part, minimum", kAngleRule)}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_min(f)}; })},
        {"power graph to 190 degrees",
         [](Form1& f) { f.GraphType = GraphFamily::ScatteredPower, txtF9_max(f).setText("190"); },
         {{kInput, named("Maximum angle > 180 degrees", "Imaginary part, maximum", kAngleRule)}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_max(f)}; })},
        {"power graph from 20 to 10 degrees",
         [](Form1& f) { f.GraphType = GraphFamily::ScatteredPower, txtF9_min(f).setText("20"); },
         {{kInput, "Minimum angle > Maximum angle"}},
         1,
         marks([](Form1& f) {
             // The maximum is still the 10 of the baseline, so a minimum of 20 turns the range
             // round. Either box could be the wrong one, and both are marked.
             return std::vector<tk::Control*>{&txtF9_min(f), &txtF9_max(f)};
         })},
        {"power graph at the one angle of 10 degrees",
         [](Form1& f) { f.GraphType = GraphFamily::ScatteredPower, txtXmin(f).setText("1"), txtF9_min(f).setText("10"); },
         {},
         0},
        {"power graph from 170 to 180 degrees by 0.5",
         [](Form1& f) {
             // Tests the upper end: 180 is still accepted, and 0.5 divides 90 into 180 parts. The
             // angles come from the second-parameter boxes, while the x axis carries another
             // quantity.
             f.GraphType = GraphFamily::ScatteredPower, txtXmin(f).setText("1");
             txtF9_min(f).setText("170"), txtF9_max(f).setText("180"), txtF9_step(f).setText("0.5");
         },
         {},
         0},
        {"power graph at an angle step of 0.00001",
         [](Form1& f) { f.GraphType = GraphFamily::ScatteredPower, txtF9_step(f).setText("0.00001"); },
         {{kInput, "A step of 0.00001 degrees gives 18,000,001 angles, more than the result arrays can hold in "
                   "memory (1,800,001 at most)." +
                       kCR + "The smallest step for this range is 0.0001 degrees."}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_step(f)}; })},
        // Second parameter of maps and of the impulse response.
        {"map with an empty parameter range",
         [](Form1& f) {
             // The baseline minimum is 1, so a maximum of 1 gives an empty range. Equality is
             // refused here like a reversed range.
             f.GraphType = GraphFamily::MapIndexSize;
             txtF9_max(f).setText("1");
         },
         {{kInput, "Minimum value must be less than maximum value"}},
         1,
         marks([](Form1& f) {
             return std::vector<tk::Control*>{&txtF9_min(f), &txtF9_max(f)};
         })},
        {"map with a negative parameter",
         [](Form1& f) {
             // The prompt allows zero, so the rule is broken by the sign alone. The impulse
             // response after it accepts the same -5, because its second range is one of times.
             f.GraphType = GraphFamily::MapIndexSize;
             txtF9_min(f).setText("-5");
         },
         {{kInput, "Value must be positive or zero"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_min(f)}; })},
        {"impulse response with a negative start",
         [](Form1& f) { f.GraphType = GraphFamily::ImpulseResponse, txtF9_min(f).setText("-5"); },
         {},
         0},
        {"map with one parameter step",
         [](Form1& f) {
             // The baseline's x step of 0.1 would itself be too few cells for this map. Since a
             // single message is expected, the second parameter must be judged first and end the
             // check.
             f.GraphType = GraphFamily::MapIndexSize;
             txtF9_step(f).setText("1");
         },
         {{kInput, "Number of steps must be greater than 1"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_step(f)}; })},
        {"map variant 3 with one parameter step",
         [](Form1& f) {
             // Variant 3 takes a single step, unlike variant 1 above. Because this row must pass
             // to the end, `cellGrid` also gives it a valid range and number of cells.
             f.GraphType = GraphFamily::MapIndexSize;
             f.GraphSubtype = 3;
             txtF9_step(f).setText("1");
             cellGrid(f, "1", "10");
         },
         {},
         0},
        // The cells of the maps over two parameters.
        {"geometric cells from 0",
         [](Form1& f) {
             // Geometric cells grow by a constant factor, and no factor leads away from 0, so the
             // range must start above it.
             f.GraphType = GraphFamily::MapImaginarySize;
             f.GraphSubtype = 1;
             cellGrid(f, "0", "10");
         },
         {{kInput, "Value must be positive"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtXmin(f)}; })},
        {"equal cells from 0",
         [](Form1& f) {
             // Variant 4 has cells of equal width, for which 0 is an ordinary starting point. The
             // grid is the same as in the refused row above.
             f.GraphType = GraphFamily::MapIndexSize;
             f.GraphSubtype = 4;
             cellGrid(f, "0", "10");
         },
         {},
         0},
        {"less than one cell step",
         [](Form1& f) {
             // The step box is a number of cells here, so 0.5 falls below the least possible count
             // of 1.
             f.GraphType = GraphFamily::MapIndexSize;
             f.GraphSubtype = 1;
             cellGrid(f, "1", "0.5");
         },
         {{kInput, "Number of steps must be 1 or more"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboStep(f)}; })},
        {"fixed size parameter 0",
         [](Form1& f) {
             // In this map both axes are parts of the index and the size is fixed in its own box.
             // The range from 0.0001 keeps the cell check satisfied, so the refusal can only
             // concern that box.
             f.GraphType = GraphFamily::MapRealImaginary;
             f.GraphSubtype = 1;
             cellGrid(f, "0.0001", "4");
             txtF9_fixed(f).setText("0");
         },
         {{kInput, "Value must be positive"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_fixed(f)}; })},
        // The steps of the angle maps.
        {"angle map without a step",
         [](Form1& f) {
             // An angle map needs one step of its second parameter, where the size maps of variant
             // 1 need more than one.
             angleMap(f, 24, 1);
             txtF9_step(f).setText("0.4");
         },
         {{kInput, "Number of steps must be 1 or more"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_step(f)}; })},
        {"angle map of one step, radius falling",
         [](Form1& f) {
             // A falling range from 20 to 5 and a single step are both accepted for angle maps.
             // Neither the order rule nor the limit of two steps from the size maps applies.
             angleMap(f, 24, 1);
             txtF9_min(f).setText("20");
             txtF9_max(f).setText("5");
             txtF9_step(f).setText("1");
         },
         {},
         0},
        {"angle map to a radius of 0",
         [](Form1& f) {
             // Since the range may fall, the maximum can be the smaller end and has to be checked
             // for being above 0 as well as the minimum.
             angleMap(f, 24, 1);
             txtF9_max(f).setText("0");
         },
         {{kInput, "Value must be positive"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_max(f)}; })},
        {"angle map from a wavelength of 0",
         [](Form1& f) {
             // Type 25 steps the wavelength, so the same two boxes now hold wavelengths, and 0 is
             // refused at the lower end.
             angleMap(f, 25, 1);
             txtF9_min(f).setText("0");
         },
         {{kInput, "Value must be positive"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_min(f)}; })},
        {"angle map in a medium of index 0",
         [](Form1& f) {
             // Type 22 with variant 2 steps the index of the medium. It divides other quantities,
             // so it must not be 0.
             angleMap(f, 22, 2);
             txtF9_min(f).setText("0");
         },
         {{kInput, "Value must be positive"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_min(f)}; })},
        {"angle map from an imaginary index of 0",
         [](Form1& f) {
             // An imaginary part of 0 is a sphere that does not absorb, a valid start. This is the
             // angle map whose second parameter may be 0.
             angleMap(f, 23, 1);
             txtF9_min(f).setText("0");
             txtF9_fixed(f).setText("1.33");
         },
         {},
         0},
        {"angle map with a real part of 0",
         [](Form1& f) {
             // The fixed box holds the real part of the index for this map, which must be above 0
             // although the stepped imaginary part need not be.
             angleMap(f, 23, 1);
             txtF9_fixed(f).setText("0");
         },
         {{kInput, "Value must be positive"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_fixed(f)}; })},
        {"angle map of a drop of radius 0",
         [](Form1& f) {
             // Overwrites the radius that `angleMap` has put into the angle box. An angle of 0
             // would be valid; a radius of 0 is not.
             angleMap(f, 22, 1);
             txtAngle(f).setText("0");
         },
         {{kInput, "Value must be positive"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtAngle(f)}; })},
        {"impulse response beyond the time window",
         [](Form1& f) {
             // The end of 2000 fs lies outside the window of 1024 fs. The box is corrected to
             // 1023.99, just inside the window, and the run goes on: a message, but InputError 0.
             f.GraphType = GraphFamily::ImpulseResponse;
             f.TimeWindowFs = 1024;
             txtF9_max(f).setText("2000");
         },
         {{kInput, "Value must not be greater than 1024 fs"}},
         0,
         {},
         [](Form1& f) { EXPECT_EQ(txtF9_max(f).text(), "1023.99"); }},
        // Size distribution.
        {"deviation marked as too large",
         [](Form1& f) {
             // The red colour is itself an input here: it stands for an earlier judgement that the
             // deviation is too large, and the check refuses as long as the box is red.
             optDisp(f).setValue(true);
             cboSD(f).setBackColor(kRed);
         },
         {{"Normal distribution", "Reduce the standard deviation"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboSD(f)}; })},
        {"deviation of zero",
         [](Form1& f) {
             // A zero deviation has no spread, so it is refused when the disperse option is on. In
             // the monodisperse baseline the box is not used.
             optDisp(f).setValue(true);
             cboSD(f).setText("0");
         },
         {{kInput, named("Modify the standard deviation", "Std Dev %", "enter a percentage greater than 0")}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboSD(f)}; })},
        {"disperse with a deviation", [](Form1& f) { optDisp(f).setValue(true); }, {}, 0},
        // Polar plot.
        {"polar plot short of 180 degrees",
         [](Form1& f) {
             // One degree short of the full circle is enough for a refusal. The menu item is
             // unticked and no box turns red, as the angles themselves are valid for another kind
             // of plot.
             mnuPolarPlot(f).setChecked(true);
             txtXmax(f).setText("179");
         },
         {{"Option not available",
           "Polar plots are available only when scattering angles" + kCR + "cover entire range from 0 to 180 degrees"}},
         1,
         {},
         [](Form1& f) { EXPECT_FALSE(mnuPolarPlot(f).checked()); }},
        {"polar plot of intensity and phase",
         [](Form1& f) {
             // With amplitude and phase selected, the same 179 degrees pass and the polar plot
             // stays ticked.
             mnuPolarPlot(f).setChecked(true);
             mnuAmpPhase(f).setChecked(true);
             txtXmax(f).setText("179");
         },
         {},
         0,
         {},
         [](Form1& f) { EXPECT_TRUE(mnuPolarPlot(f).checked()); }},
        {"polar plot in RGB, which is three wavelengths",
         [](Form1& f) {
             // RGB counts as three wavelengths, so it breaks the rule of a single wavelength
             // without a number being typed.
             mnuPolarPlot(f).setChecked(true);
             cboWave(f).setText("RGB");
         },
         {{"Option not available", "Polar plots are available only for" + kCR + " single wavelength calculations"}},
         1},
        {"polar plot of intensity and polarisation",
         [](Form1& f) {
             // The range is the full 0 to 180 degrees and the wavelength single, so the refusal
             // can come only from the combination with intensity and polarisation.
             mnuPolarPlot(f).setChecked(true);
             mnuIntPol(f).setChecked(true);
         },
         {{"Option not available", "Polar plots are not available for graphs of Intensity and Polarisation"}},
         1},
        // Cubic interpolation.
        {"interpolation over RGB",
         [](Form1& f) {
             // Three wavelengths fall into the gap from 2 to 7 in which interpolation is not
             // offered. The tick is removed along with the refusal.
             mnuInterpolate(f).setChecked(true);
             cboWave(f).setText("RGB");
         },
         {{"Error", "Cubic interpolation is implemented only for 1 wavelength or for more than 7 wavelengths"}},
         1,
         {},
         [](Form1& f) { EXPECT_FALSE(mnuInterpolate(f).checked()); }},
        {"interpolation over 7 wavelengths",
         [](Form1& f) {
             // Seven is the last refused count, as the rule asks for more than 7.
             mnuInterpolate(f).setChecked(true);
             cboWave(f).setText("7");
         },
         {{"Error", "Cubic interpolation is implemented only for 1 wavelength or for more than 7 wavelengths"}},
         1},
        {"interpolation over 10 wavelengths",
         [](Form1& f) {
             // Ten lies above the gap. The stored count of 10 also shows that the typed text was
             // turned into the number of wavelengths.
             mnuInterpolate(f).setChecked(true);
             cboWave(f).setText("10");
         },
         {},
         0,
         {},
         [](Form1& f) { EXPECT_EQ(f.WavelengthCount, 10); }},
        // Angle-graph variants.
        {"phase function by the Debye series",
         [](Form1& f) {
             // Variant 2 of the angle graph depends on the method. The graph box is marked rather
             // than the method box, and the window still counts its inputs as changed.
             f.GraphSubtype = 2;
             f.CalcMethod = Method::Debye;
         },
         {{"Error", "This graph type is available only for Mie calculations"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboGraph(f)}; }),
         [](Form1& f) { EXPECT_EQ(f.InputsChanged, 1); }},
        {"scattering matrix of a size distribution",
         [](Form1& f) {
             // The scattering matrix belongs to one particle size. No box is red, since the
             // conflict is with an option button.
             f.GraphSubtype = 6;
             optDisp(f).setValue(true);
         },
         {{"Error", "This graph type is available only for monodisperse calculations"}},
         1},
        {"Watts per square metre with the High choice",
         [](Form1& f) {
             // "High" is a choice of many wavelengths given as a word. It must be counted like a
             // number, and the box that holds it is marked.
             f.GraphSubtype = 3;
             cboWave(f).setText("High");
         },
         {{"Error", "This graph type is available only for single wavelength calculations"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboWave(f)}; })},
        {"phase function by Mie theory", [](Form1& f) { f.GraphSubtype = 2; }, {}, 0},
        // Efficiency graphs.
        {"efficiencies by Airy theory",
         [](Form1& f) {
             // Order 2 and a start of 1 are valid for Airy theory and for a size axis, so the
             // method is the one thing left to refuse.
             f.GraphType = GraphFamily::EfficiencyRadius;
             f.CalcMethod = Method::Airy;
             cboRays(f).setText("2");
             txtXmin(f).setText("1");
             cboStep(f).setText("1");
         },
         {{"Error", "Selected graph type is available only for Mie and Debye calculations"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboGraph(f)}; }),
         [](Form1& f) {
             // The refusal switches the method box to "Mie", which can compute the graph, so the
             // next attempt starts from a workable choice.
             EXPECT_EQ(cboType(f).text(), "Mie");
             countNotSet(f);
         }},
        {"efficiencies by Airy theory in the expert mode",
         [](Form1& f) {
             // The visible hidden-graphs menu is the expert mode. It lifts this restriction, with
             // all other inputs the same as in the refused row.
             f.GraphType = GraphFamily::EfficiencyRadius;
             f.CalcMethod = Method::Airy;
             mnuHidden(f).setVisible(true);
             cboRays(f).setText("2");
             txtXmin(f).setText("1");
             cboStep(f).setText("1");
         },
         {},
         0},
    };
    // `CheckInput` runs once per row, each on a window of its own.
    walk(cases);
}

// The check doubles as the reader of the axis boxes: it hands the typed limits back through its
// reference arguments, unless a curve is being added to an existing plot.
TEST_F(CheckInputTest, AxisLimitsReturnedExceptDuringAnOverplot)
{
    // Both passes type the same limits, so any difference in the result comes from the run state.
    for (bool overplot : {false, true}) {
        Form1 f;
        ready(f);
        txtXmin(f).setText("10");
        txtXmax(f).setText("170");
        cboYmax(f).setText("5");
        // In an overplot the axes already drawn must stay valid for the new curve, so the caller's
        // limits have to survive the call.
        f.RunState = overplot ? 2 : 1;
        // The starting values 1, 2, 3 and 4 differ from the typed 10, 170 and 5, so each result
        // shows plainly whether it was written or kept.
        double xMin = 1, xMax = 2;
        f.YMin = 3;
        f.YMax = 4;
        CheckInput(f, xMin, xMax, f.YMin, f.YMax, f.InputError);
        EXPECT_EQ(f.InputError, 0);
        // In the ordinary plot the typed limits replace the caller's; in the overplot the 1 and 2
        // passed in come back untouched.
        EXPECT_EQ(xMin, overplot ? 1 : 10);
        EXPECT_EQ(xMax, overplot ? 2 : 170);
        EXPECT_EQ(f.YMin, 3); // "Automatic" keeps the last limit
        // The upper limit was typed as 5, so it follows the same rule as the x limits and stays at
        // 4 in the overplot. This is in contrast to the automatic lower limit.
        EXPECT_EQ(f.YMax, overplot ? 4 : 5);
    }
}

// Leaving the range of a Sellmeier formula is a warning and no refusal. The test also needs to
// look inside the dialog that follows, which a table row cannot express.
TEST_F(CheckInputTest, SellmeierMaterialBeyondItsRangeWarnsInAModalDialog)
{
    // Two settings of the ignore box and two counts give four runs, of which one must warn.
    for (bool ignore : {false, true}) {
        for (const char* count : {"10", "1"}) {
            SCOPED_TRACE(std::string(count) + (ignore ? " ignored" : ""));
            Form1 f;
            ready(f);
            // Ticks the formula as the sphere's source. The name set after it, "Schott BK7", is
            // quoted in the expected warning.
            chooseSphere(f, mnuRI_Formula(f));
            f.SphereMaterial = "Schott BK7";
            auto& d = f.dialog<dlogRI_Formula>();
            // The limits 0.4 to 0.6 um are narrower at both ends than the default band of 0.38 to
            // 0.7 um that ten wavelengths span.
            d.txtLambdaMin.setText("0.4");
            d.txtLambdaMax.setText("0.6");
            d.chkIgnore.setValue(ignore ? 1 : 0);
            cboWave(f).setText(count);
            // The warning depends on both conditions: ten wavelengths and the box "Ignore
            // warnings" left empty. The single wavelength raises none, although the baseline's
            // 0.65 um lies above 0.6.
            const bool warned = !ignore && QString(count) == "10";
            bool shownModally = false;
            if (warned) {
                // The message comes first and points to the dialog shown after it, so the two
                // expectations are queued in this order.
                script().expectMessage("Refractive index calculations",
                                       "Wavelength range is beyond the specified limits for mthe Sellmeier equation "
                                       "for Schott BK7" +
                                           kCR + kCR +
                                           "Change the range of wavelengths or select \"Ignore warnings\" in next "
                                           "dialog box",
                                       tk::Ok);
                // The script calls this function when the dialog is shown modally, which is what
                // the flag records. Hiding the window ends the dialog; otherwise the check would
                // not return.
                script().expectDialog("dlogRI_Formula", [&](QWidget& w) {
                    shownModally = true;
                    w.hide();
                });
            }
            double xMin = 0, xMax = 180;
            CheckInput(f, xMin, xMax, f.YMin, f.YMax, f.InputError);
            // Zero in all four runs: the user has been warned but the calculation may go on.
            EXPECT_EQ(f.InputError, 0);
            EXPECT_EQ(shownModally, warned);
            // Holds for the runs without a warning too, so the dialog must not be opened there,
            // nor left behind after it was shown.
            EXPECT_FALSE(d.isVisible());
            EXPECT_TRUE(script().pending().isEmpty());
        }
    }
}

// Names the limits of the band dialog that should be red. A band of 150 to 800 nm with a table
// from 200 nm marks the minimum alone, hence the two separate flags.
Marks band(bool min, bool max)
{
    // The flags are captured by value, because the returned function is called long after `band`
    // has returned.
    return [=](Form1& f) {
        // Looked up when the row is judged, since each row has its own window and with it its own
        // dialog.
        auto& d = f.dialog<dlogSpectrumBand>();
        std::vector<tk::Control*> m;
        // These boxes are not among the watched ones, so with a false flag the box is left out and
        // its colour is not tested.
        if (min)
            m.push_back(&d.txtSpectrumMin);
        if (max)
            m.push_back(&d.txtSpectrumMax);
        return m;
    };
}

// Many wavelengths over the band lo..hi nm of the band dialog.
void bandOf(Form1& f, const char* lo, const char* hi)
{
    // Any band needs more than one wavelength to matter. Rows about RGB therefore write "RGB" into
    // the box after calling this function, or the 10 would replace it.
    cboWave(f).setText("10");
    auto& d = f.dialog<dlogSpectrumBand>();
    d.txtSpectrumMin.setText(lo);
    d.txtSpectrumMax.setText(hi);
    // Whitened after the texts are set, so a red limit found later was marked by the check and not
    // by a handler that ran on the typing.
    d.txtSpectrumMin.setBackColor(kWhite);
    d.txtSpectrumMax.setBackColor(kWhite);
}

// An intensity graph against wavelength over lo..hi nm.
void wavelengthGraphOf(Form1& f, const char* lo, const char* hi)
{
    // Sets the family itself. A row that wants another graph over the same axis has to assign its
    // family after this call.
    f.GraphType = GraphFamily::Wavelength;
    txtXmin(f).setText(lo);
    txtXmax(f).setText(hi);
    // The step is 1 nm, in the unit of the axis boxes, whereas the wavelength box of the baseline
    // is in micrometres.
    cboStep(f).setText("1");
}

// Each source of an index or a spectrum is valid over a limited band. The rows compare it with
// what the run needs: one wavelength, the band of the dialog, the three wavelengths of RGB or the
// wavelength axis. Entries that must be positive and the fixed scattering angle follow.
TEST_F(CheckInputTest, RefractiveIndexAndSpectrumGroups)
{
    // The same limits have several wordings: in micrometres for a single wavelength and in
    // nanometres for a band. Each check has its own text, so they cannot share one constant.
    const QString kayeLaby =
        "Kaye & Laby's values for refractive index of water are valid only for the 0.38 - 0.7 " + kMicro + "m band";
    // The rows at 0.1879 um (accepted) and 0.1878 um (refused) enclose the lower limit, which lies
    // slightly below the rounded 188 nm of the message.
    const QString metal = "The values for refractive index of Gold are valid only for the 188 - 1934 nm band";
    // The wording for a wavelength axis, which also tells the user where to find a model with a
    // wider band. The impulse response uses it too.
    const QString iapwsAxis = "IAPWS values are valid only for the 200 - 2000 nm band.  Use Segelstein's data (Menu: "
                              "Advanced -> Refractive index -> Sphere -> Water)";
    // Used for a single wavelength. The row with a band of many wavelengths expects another
    // wording of the same limits.
    const QString segelstein =
        "Segelstein's values are valid only for the 10 nm - 10 m (0.01 " + kMicro + "m - 1E7 " + kMicro + "m) band";
    // Keeps tick and name together: without the name, the message would speak of the baseline's
    // "Water" instead of gold.
    auto gold = [](Form1& f) {
        chooseSphere(f, mnuRI_Au(f));
        f.SphereMaterial = "Gold";
    };
    // Several rows type the wavelength before they choose the source, for the reason given at
    // `chooseSphere`. Keep that order when adding a row with a wavelength outside a table.
    std::vector<InputCase> cases = {
        // One wavelength against the sphere's model.
        {"Kaye & Laby at 0.7 um",
         [](Form1& f) { chooseSphere(f, mnuRI_KayeLaby(f)), txtLambda(f).setText("0.7"); },
         {},
         0},
        {"Kaye & Laby at 0.71 um",
         [](Form1& f) { chooseSphere(f, mnuRI_KayeLaby(f)), txtLambda(f).setText("0.71"); },
         {{kWater, kayeLaby}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtLambda(f)}; })},
        {"Ray at 0.19 um",
         [](Form1& f) { txtLambda(f).setText("0.19"), chooseSphere(f, mnuRI_Ray(f)); },
         {{kWater,
           "Ray's values for refractive index of water are valid only for the 0.2  - 30,000 " + kMicro + "m band"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtLambda(f)}; })},
        {"IAPWS medium at 2.1 um",
         [](Form1& f) { chooseMedium(f, mnuRI_IAPWS2(f)), txtLambda(f).setText("2.1"); },
         {{kWater, "IAPWS values for refractive index of water are valid only for the 0.2 - 2 " + kMicro + "m band"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtLambda(f)}; })},
        {"gold at 0.1879 um", [=](Form1& f) { gold(f), txtLambda(f).setText("0.1879"); }, {}, 0},
        {"gold at 0.1878 um",
         [=](Form1& f) { gold(f), txtLambda(f).setText("0.1878"); },
         {{"Refractive index of Gold", metal}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtLambda(f)}; })},
        {"gold at 1.9348 um",
         [=](Form1& f) { gold(f), txtLambda(f).setText("1.9348"); },
         {{"Refractive index of Gold", metal}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtLambda(f)}; })},
        {"sphere file from 0.3 um at 0.3 um",
         [](Form1& f) {
             // Exactly at the lower limit. The float 0.3f is slightly greater than the double 0.3,
             // so a plain comparison of the typed double with the stored limit would refuse this
             // input; the row guards against that.
             txtLambda(f).setText("0.3");
             chooseSphere(f, mnuRI_File1(f));
             f.RIFileLambdaMin1 = 0.3f, f.RIFileLambdaMax1 = 0.8f;
             f.SphereMaterial = "Glass";
         },
         {},
         0},
        {"sphere file from 0.3 um at 0.29 um",
         [](Form1& f) {
             // Just outside the file, at 290 nm against a start of 300 nm. The prompt gives table
             // and need in both units, no box turns red, and the count of 1 was already stored.
             txtLambda(f).setText("0.29");
             chooseSphere(f, mnuRI_File1(f));
             f.RIFileLambdaMin1 = 0.3f, f.RIFileLambdaMax1 = 0.8f;
             f.SphereMaterial = "Glass";
         },
         {{"Refractive index of Glass", "Values for refractive index of Glass are valid only for the band 300 - 800 nm "
                                        "(0.3 - 0.8 " + kMicro + "m); the calculation needs 290 nm (0.29 " + kMicro + "m)."}},
         1, {}, countNotSetAfter},
        {"map with Kaye & Laby at 0.9 um",
         [](Form1& f) {
             // Kaye & Laby end at 0.7 um and a single angle graph is refused at 0.71, but for this
             // map of type 22 the wavelength 0.9 is expected to pass.
             angleMap(f, 22, 1);
             chooseSphere(f, mnuRI_KayeLaby(f));
             txtLambda(f).setText("0.9");
         },
         {},
         0},
        {"map with Segelstein at 0.005 um",
         [](Form1& f) {
             // The same map is not free of all limits: 0.005 um is 5 nm, below the 10 nm at which
             // Segelstein's values begin.
             angleMap(f, 22, 1);
             txtLambda(f).setText("0.005");
             chooseSphere(f, mnuRI_Segelstein(f));
         },
         {{kWater, segelstein}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtLambda(f)}; })},
        {"medium file at 0.9 um",
         [](Form1& f) {
             // The medium's file has limits of its own, separate from those of a sphere's file,
             // and the message uses the medium's name.
             chooseMedium(f, mnuRI_File2(f));
             f.RIFileLambdaMin2 = 0.3f, f.RIFileLambdaMax2 = 0.8f;
             f.MediumName = "Oil";
             txtLambda(f).setText("0.9");
         },
         {{"Refractive index of Oil", "Values for refractive index of Oil are valid only for the band 300 - 800 nm (0.3 "
                                      "- 0.8 " + kMicro + "m); the calculation needs 900 nm (0.9 " + kMicro + "m)."}},
         1},
        // Many wavelengths: the band against the sun's spectrum and the models.
        {"band 380-700 nm with the sun after Lee",
         [](Form1& f) { mnuSpectrumLee(f).setChecked(true), bandOf(f, "380", "700"); },
         {},
         0,
         {},
         [](Form1& f) {
             // The dialog's nanometres arrive in the fields as micrometres: 380 becomes 0.38f and
             // 700 becomes 0.7f.
             EXPECT_EQ(f.LambdaMin, 0.38f);
             EXPECT_EQ(f.LambdaMax, 0.7f);
         }},
        {"band 350-1000 nm with the sun after Lee",
         [](Form1& f) { mnuSpectrumLee(f).setChecked(true), bandOf(f, "350", "1000"); },
         {{"Spectrum of sunlight", "Lee's spectrum of sunlight is valid only for 380 nm to 700 nm band"}},
         1,
         band(true, true),
         {},
         true},
        // "RGB" computes 0.65, 0.51 and 0.44 um whatever the band dialog holds: no band is judged
        // for it, its three wavelengths are, and no band dialog opens.
        {"RGB with the sun after Lee and a band of 350-1000 nm",
         [](Form1& f) {
             // The band is set first and "RGB" last, because `bandOf` writes its own number of
             // wavelengths.
             mnuSpectrumLee(f).setChecked(true), bandOf(f, "350", "1000");
             cboWave(f).setText("RGB");
         },
         {},
         0},
        {"RGB with Kaye & Laby and a band of 300-800 nm",
         [](Form1& f) {
             // The band of 300 to 800 nm would exceed Kaye & Laby at both ends, while 0.44, 0.51
             // and 0.65 um all lie within 0.38 to 0.7.
             chooseSphere(f, mnuRI_KayeLaby(f)), bandOf(f, "300", "800");
             cboWave(f).setText("RGB");
         },
         {},
         0},
        {"RGB with a medium file of 0.3-0.6 um",
         [](Form1& f) {
             // The reverse of the rows above: the dialog's 400 to 500 nm fit the file, but red at
             // 0.65 um lies beyond its 0.6. The refusal states the need as 440 to 650 nm and no
             // dialog opens.
             chooseMedium(f, mnuRI_File2(f));
             f.RIFileLambdaMin2 = 0.3f, f.RIFileLambdaMax2 = 0.6f;
             f.MediumName = "Oil";
             bandOf(f, "400", "500");
             cboWave(f).setText("RGB");
         },
         {{"Refractive index of Oil", "Values for refractive index of Oil are valid only for the band 300 - 600 nm (0.3 "
                                      "- 0.6 " + kMicro + "m); the calculation needs 440 - 650 nm (0.44 - 0.65 " +
                                      kMicro + "m)."}},
         1},
        {"band 350-1000 nm with the sun after Wernand and Kaye & Laby",
         [](Form1& f) {
             mnuSpectrumWernand(f).setChecked(true), chooseSphere(f, mnuRI_KayeLaby(f));
             bandOf(f, "350", "1000");
         },
         {},
         0},
        {"band 340-1000 nm with the sun after Wernand",
         [](Form1& f) { mnuSpectrumWernand(f).setChecked(true), bandOf(f, "340", "1000"); },
         {{"Spectrum of sunlight", "Wernand's spectrum of sunlight is valid only for 350 nm to 1000 nm band"}},
         1,
         band(true, false),
         {},
         true},
        {"band 300-800 nm with Ray", [](Form1& f) { chooseSphere(f, mnuRI_Ray(f)), bandOf(f, "300", "800"); }, {}, 0},
        {"band 150-800 nm with Ray",
         [](Form1& f) { chooseSphere(f, mnuRI_Ray(f)), bandOf(f, "150", "800"); },
         {{kWater,
           "Ray's values for refractive index of water are valid only for the 0.2 " + kMicro + "m - 0.03m band"}},
         1,
         band(true, false),
         {},
         true},
        {"band 150-2500 nm with IAPWS",
         [](Form1& f) { chooseSphere(f, mnuRI_IAPWS(f)), bandOf(f, "150", "2500"); },
         {{kWater, "IAPWS values for refractive index of water are valid only for the 200 - 2000 nm band"}},
         1,
         band(true, true),
         {},
         true},
        {"band 300-800 nm with IAPWS and Kaye & Laby",
         [](Form1& f) {
             // The band fits IAPWS (200 to 2000 nm) but exceeds Kaye & Laby (380 to 700 nm) at
             // both ends. The sphere's model must be judged even though the medium's passes.
             chooseMedium(f, mnuRI_IAPWS2(f)), chooseSphere(f, mnuRI_KayeLaby(f));
             bandOf(f, "300", "800");
         },
         {{kWater, "Kaye & Laby's values for refractive index of water are valid only for the 380 - 700 nm band"}},
         1,
         band(true, true),
         {},
         true},
        {"band 5-800 nm with Segelstein",
         [](Form1& f) { chooseSphere(f, mnuRI_Segelstein(f)), bandOf(f, "5", "800"); },
         {{kWater, "Segelstein's values for refractive index of water are valid only for the 10 nm to 10 m band"}},
         1,
         band(true, false),
         {},
         true},
        {"band 300-900 nm with a medium file",
         [](Form1& f) {
             // The band begins exactly at the file's 300 nm and ends 100 nm beyond it, so the
             // upper limit alone is marked.
             chooseMedium(f, mnuRI_File2(f));
             f.RIFileLambdaMin2 = 0.3f, f.RIFileLambdaMax2 = 0.8f;
             f.MediumName = "Oil";
             bandOf(f, "300", "900");
         },
         {{"Refractive index of Oil", "Values for refractive index of Oil are valid only for the band 300 - 800 nm (0.3 "
                                      "- 0.8 " + kMicro + "m); the calculation needs 300 - 900 nm (0.3 - 0.9 " + kMicro +
                                      "m)."}},
         1, band(false, true), {}, true},
        // The wavelength axis of graphs against wavelength.
        {"graph against wavelength with IAPWS from 150 nm",
         [](Form1& f) { chooseSphere(f, mnuRI_IAPWS(f)), wavelengthGraphOf(f, "150", "700"); },
         {{kWater, iapwsAxis}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtXmin(f)}; })},
        {"graph against wavelength with IAPWS from 200 nm",
         [](Form1& f) { chooseSphere(f, mnuRI_IAPWS(f)), wavelengthGraphOf(f, "200", "700"); },
         {},
         0,
         {},
         [](Form1& f) {
             // On a graph against wavelength the axis itself supplies the band: 200 and 700 nm
             // become 0.2f and 0.7f. The start is also the lowest wavelength IAPWS accepts.
             EXPECT_EQ(f.LambdaMin, 0.2f);
             EXPECT_EQ(f.LambdaMax, 0.7f);
         }},
        {"impulse response with IAPWS from 150 nm",
         [](Form1& f) {
             // The impulse response takes its lowest wavelength from the field, not from an axis
             // box. There is thus no box to mark and the row expects none to be red.
             f.GraphType = GraphFamily::ImpulseResponse;
             chooseSphere(f, mnuRI_IAPWS(f));
             f.LambdaMin = 0.15f;
         },
         {{kWater, iapwsAxis}},
         1},
        {"graph against wavelength of gold from 187.9 nm",
         [=](Form1& f) { gold(f), wavelengthGraphOf(f, "187.9", "700"); },
         {{"Refractive index of Gold", metal}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtXmin(f)}; })},
        {"graph against wavelength of gold to 1934 nm",
         [=](Form1& f) { gold(f), wavelengthGraphOf(f, "188", "1934"); },
         {},
         0},
        {"graph against wavelength with a medium file, one wavelength",
         [](Form1& f) {
             // The count is still one wavelength, but the graph computes its whole axis. The need
             // is stated as 400 to 900 nm and not as the 0.65 um in the wavelength box.
             chooseMedium(f, mnuRI_File2(f));
             f.RIFileLambdaMin2 = 0.3f, f.RIFileLambdaMax2 = 0.8f;
             f.MediumName = "Oil";
             wavelengthGraphOf(f, "400", "900");
         },
         {{"Refractive index of Oil", "Values for refractive index of Oil are valid only for the band 300 - 800 nm (0.3 "
                                      "- 0.8 " + kMicro + "m); the calculation needs 400 - 900 nm (0.4 - 0.9 " + kMicro +
                                      "m)."}},
         1},
        // Number entries: the size and the wavelength must be above 0 where the graph uses them.
        {"radius of 0", [](Form1& f) { txtRadius(f).setText("0"); }, {{kInput, named(kGetval, "Radius (" + QString(QChar(0xB5)) + "m)", kPositive)}}, 1, marks([](Form1& f) {
             return std::vector<tk::Control*>{&txtRadius(f)};
         })},
        {"empty wavelength", [](Form1& f) { txtLambda(f).setText(""); }, {{kInput, named(kGetval, "Wavelength (" + QString(QChar(0xB5)) + "m) in vacuo", "the box is empty; " + kPositive)}}, 1, marks([](Form1& f) {
             return std::vector<tk::Control*>{&txtLambda(f)};
         })},
        {"graph against radius with the radius box at 0",
         [](Form1& f) {
             // The radius runs along the x axis here, so the radius box is not used and its 0 must
             // not stop the run. The same 0 is refused in the angle graph above.
             f.GraphType = GraphFamily::Radius;
             txtRadius(f).setText("0");
             txtXmin(f).setText("1");
             txtXmax(f).setText("100");
             cboStep(f).setText("1");
         },
         {},
         0},
        {"graph against wavelength with the wavelength box empty",
         [](Form1& f) { wavelengthGraphOf(f, "400", "700"), txtLambda(f).setText(""); },
         {},
         0},
        {"negative x minimum under a plane wave",
         [](Form1& f) { txtXmin(f).setText("-10"); },
         {{kInput, named(kGetval, "Minimum angle", kNotNegative)}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtXmin(f)}; })},
        {"malformed maximum amplitude",
         [](Form1& f) { cboYmax(f).setText("00"); },
         {{kInput, named(kGetval, "Maximum (Intensity scale)", "\"00\" is not a number; " + kNotNegative)}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboYmax(f)}; })},
        // The medium's index divides the sphere's and the wavelength: a finite number above 0.
        {"medium index 0",
         [](Form1& f) { txtRefractMedium(f).setText("0"); },
         {{kInput, named(kGetval, "Refractive index (medium)", kPositive)}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtRefractMedium(f)}; })},
        {"medium index no number",
         [](Form1& f) { txtRefractMedium(f).setText("abc"); },
         {{kInput, named(kGetval, "Refractive index (medium)", "\"abc\" is not a number; " + kPositive)}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtRefractMedium(f)}; })},
        {"medium index beyond the double range",
         [](Form1& f) { txtRefractMedium(f).setText("1e999"); },
         {{kInput, named(kGetval, "Refractive index (medium)", "1e999 is out of range; " + kPositive)}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtRefractMedium(f)}; })},
        {"negative medium index",
         [](Form1& f) { txtRefractMedium(f).setText("-1"); },
         {{kInput, named(kGetval, "Refractive index (medium)", kPositive)}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtRefractMedium(f)}; })},
        {"medium index of water", [](Form1& f) { txtRefractMedium(f).setText("1.33"); }, {}, 0},
        // The fixed angle of graphs against a variable.
        {"scattering angle 180",
         [](Form1& f) { wavelengthGraphOf(f, "400", "700"), txtAngle(f).setText("180"); },
         {},
         0},
        {"scattering angle 180.5",
         [](Form1& f) { wavelengthGraphOf(f, "400", "700"), txtAngle(f).setText("180.5"); },
         {{kInput, "Scattering angle > 180"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtAngle(f)}; })},
        // The convergence graph sums its terms at the angle box's angle, as the intensity against a
        // variable does.
        {"convergence graph at 200 degrees",
         [](Form1& f) { f.GraphType = GraphFamily::Convergence, txtAngle(f).setText("200"); },
         {{kInput, "Scattering angle > 180"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtAngle(f)}; })},
        // The scattered power against wavelength holds the drop's radius in the angle box, which may
        // pass 180; its angles are those of the second parameter's boxes.
        {"a drop radius of 200 in the power graph's angle box",
         [](Form1& f) {
             // The family is changed after `wavelengthGraphOf`, which would otherwise reset it.
             // The 200 passes as a radius, while the angles 90 to 180 by 0.1 in the other boxes
             // satisfy the angle rules.
             wavelengthGraphOf(f, "400", "700");
             f.GraphType = GraphFamily::ScatteredPower, f.GraphSubtype = 3;
             txtF9_min(f).setText("90"), txtF9_max(f).setText("180"), txtF9_step(f).setText("0.1");
             txtAngle(f).setText("200");
         },
         {},
         0},
        // The ray sums have no value where their axial rays focus: exactly 180 degrees (the surface
        // waves 0 as well). Just inside the range, and the series at the ends, run.
        {"Young at 180 degrees",
         [](Form1& f) { wavelengthGraphOf(f, "400", "700"), f.CalcMethod = Method::Young, txtAngle(f).setText("180"); },
         {{kInput, "The ray sums of Young have no value at exactly 180 degrees: the rays along the axis focus "
                   "there. Enter an angle just below it in the box Scattering angle, such as 179.9."}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtAngle(f)}; })},
        {"Young at 179.9 degrees",
         [](Form1& f) { wavelengthGraphOf(f, "400", "700"), f.CalcMethod = Method::Young, txtAngle(f).setText("179.9"); },
         {},
         0},
        {"the Debye series compared with geometrical optics at 180 degrees",
         [](Form1& f) {
             // The ticked comparison brings the rays of geometrical optics into a Debye run, and
             // with them the focus on the axis. The refusal comes from those rays, not from the
             // series.
             wavelengthGraphOf(f, "400", "700"), f.CalcMethod = Method::Debye, txtAngle(f).setText("180");
             mnuGODebye(f).setChecked(true);
         },
         {{kInput, "The rays of geometrical optics in this Debye series calculation have no value at exactly 180 "
                   "degrees: the rays along the axis focus there. Enter an angle just below it in the box "
                   "Scattering angle, such as 179.9."}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtAngle(f)}; })},
        {"surface waves at 0 degrees",
         [](Form1& f) { wavelengthGraphOf(f, "400", "700"), f.CalcMethod = Method::SurfaceWave, txtAngle(f).setText("0"); },
         {{kInput, "The surface waves have no value at exactly 0 degrees: the waves along the axis focus there. "
                   "Enter an angle just above it in the box Scattering angle, such as 0.1."}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtAngle(f)}; })},
        {"Descartes at 0 degrees", [](Form1& f) { wavelengthGraphOf(f, "400", "700"), f.CalcMethod = Method::Descartes; }, {}, 0},
        {"scattering angle below 0 with a beam",
         [](Form1& f) {
             // The same beam may have negative angles on the axis of an angle graph, as the row
             // over -10 to 190 degrees shows. The single angle of this graph may not be below 0.
             wavelengthGraphOf(f, "400", "700");
             mnuPlaneWave(f).setChecked(false), mnuGaussian(f).setChecked(true);
             txtAngle(f).setText("-1");
         },
         {{kInput, "Scattering angle < 0"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtAngle(f)}; })},
        {"scattered power against wavelength with any angle",
         [](Form1& f) {
             // The variant set here survives the next call, but the family does not:
             // `wavelengthGraphOf` makes it a graph against wavelength, so it is assigned once
             // more below.
             f.GraphType = GraphFamily::ScatteredPower, f.GraphSubtype = 3;
             wavelengthGraphOf(f, "400", "700");
             // Without this second assignment the row would test an intensity graph, and 500 would
             // be refused as a scattering angle.
             f.GraphType = GraphFamily::ScatteredPower;
             txtAngle(f).setText("500");
         },
         {},
         0},
    };
    // Runs the table under the same rules as the first one.
    walk(cases);
}

// A sphere's data file over lo..hi um, of the material "Glass".
void sphereFile(Form1& f, float lo, float hi)
{
    // Takes away the baseline's tick on the fixed index, so that the data file is the one source
    // left for the sphere.
    mnuRI_Fixed1(f).setChecked(false);
    chooseSphere(f, mnuRI_File1(f));
    // Limits in micrometres, in single precision like the wavelengths stored for the run. Rows
    // that sit exactly on a limit depend on this.
    f.RIFileLambdaMin1 = lo, f.RIFileLambdaMax1 = hi;
    f.SphereMaterial = "Glass";
}

// Every wavelength a run over many computes is judged against every table of indices it reads,
// before it starts: outside its rows a data file would give its end row's index without a word,
// and a metal or water table none, so that the run would stop half-way. Before, each of the
// refused cases below ran.
TEST_F(CheckInputTest, TablesOfIndicesCoverEveryWavelengthOfTheRun)
{
    // The title names the material set by `sphereFile`; the gold row has its own.
    const QString glass = "Refractive index of Glass";
    // The table's band, then the band the run needs.
    const auto glass48 = [](const char* nm, const char* um) {
        // The file's band is fixed in the text and the needed band is passed in twice, in
        // nanometres and in micrometres. Both are written by hand so that the conversion in the
        // program is tested and not repeated.
        return "Values for refractive index of Glass are valid only for the band 400 - 800 nm (0.4 - 0.8 " + kMicro +
               "m); the calculation needs " + nm + " nm (" + um + " " + kMicro + "m).";
    };
    // For RGB the need is stated as the span from the smallest to the largest of the three
    // wavelengths, 440 to 650 nm. The typed band of 380 to 700 does not appear in it.
    const QString glass58 = "Values for refractive index of Glass are valid only for the band 500 - 800 nm (0.5 - 0.8 " +
                            kMicro + "m); the calculation needs 440 - 650 nm (0.44 - 0.65 " + kMicro + "m).";
    // The wording for gold is fixed and does not say which wavelengths the run needs, unlike the
    // one for data files.
    const QString metal = "The values for refractive index of Gold are valid only for the 188 - 1934 nm band";
    std::vector<InputCase> cases = {
        // The default band of 380 - 700 nm, which the light sources' checks let through.
        {"band 380-700 nm with a sphere file of 0.4-0.8 um",
         [](Form1& f) { sphereFile(f, 0.4f, 0.8f), bandOf(f, "380", "700"); },
         {{glass, glass48("380 - 700", "0.38 - 0.7")}}, 1,
         band(true, false), {}, true},
        {"band 400-700 nm with a sphere file of 0.4-0.8 um",
         [](Form1& f) { sphereFile(f, 0.4f, 0.8f), bandOf(f, "400", "700"); }, {}, 0},
        // "RGB" computes 0.44, 0.51 and 0.65 um: no band to mark or edit.
        {"RGB with a sphere file of 0.5-0.8 um",
         [](Form1& f) {
             // Blue at 0.44 um lies below the file's 0.5. The band in the dialog is outside the
             // file too, but the text expected shows that it is not what is judged.
             sphereFile(f, 0.5f, 0.8f), bandOf(f, "380", "700");
             cboWave(f).setText("RGB");
         },
         {{glass, glass58}}, 1},
        {"RGB with a sphere file of 0.44-0.65 um",
         [](Form1& f) {
             // The file covers exactly the outermost two of the three wavelengths, so both of its
             // ends are tested as accepted values.
             sphereFile(f, 0.44f, 0.65f), bandOf(f, "500", "600");
             cboWave(f).setText("RGB");
         },
         {}, 0},
        // A band the sun's spectrum accepts is still judged against the tables.
        {"band 350-1000 nm with the sun after Wernand and a sphere file of 0.4-0.8 um",
         [](Form1& f) {
             // The band is exactly the one Wernand's spectrum allows. The check must therefore go
             // on from the light source to the table, which the band exceeds at both ends.
             source(f, mnuSpectrumWernand(f));
             sphereFile(f, 0.4f, 0.8f), bandOf(f, "350", "1000");
         },
         {{glass, glass48("350 - 1000", "0.35 - 1")}}, 1, band(true, true), {}, true},
        {"band 150-800 nm of gold",
         [](Form1& f) {
             // Gold is tabulated from 188 to 1934 nm, so 150 is outside and 800 inside: the
             // minimum alone is marked.
             mnuRI_Fixed1(f).setChecked(false);
             chooseSphere(f, mnuRI_Au(f));
             f.SphereMaterial = "Gold";
             bandOf(f, "150", "800");
         },
         {{"Refractive index of Gold", metal}}, 1, band(true, false), {}, true},
        // A graph against wavelength at one wavelength: its axis.
        {"graph against wavelength from 380 nm with a sphere file of 0.4-0.8 um",
         [](Form1& f) { sphereFile(f, 0.4f, 0.8f), wavelengthGraphOf(f, "380", "700"); },
         {{glass, glass48("380 - 700", "0.38 - 0.7")}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtXmin(f)}; })},
        {"graph against wavelength to 800 nm with a sphere file of 0.4-0.8 um",
         [](Form1& f) { sphereFile(f, 0.4f, 0.8f), wavelengthGraphOf(f, "400", "800"); }, {}, 0},
        // The map over wavelength steps from txtF9_min to txtF9_max nm.
        {"map over 400-900 nm with a sphere file of 0.4-0.8 um",
         [](Form1& f) {
             // The stepped range is typed in nanometres and the file's limits are in micrometres.
             // The 900 exceeds 0.8 um, and the mark goes to the second parameter's box, not to the
             // x axis, which holds angles.
             sphereFile(f, 0.4f, 0.8f), angleMap(f, 25, 1);
             txtF9_min(f).setText("400"), txtF9_max(f).setText("900");
         },
         {{glass, glass48("400 - 900", "0.4 - 0.9")}}, 1, marks([](Form1& f) { return std::vector<tk::Control*>{&txtF9_max(f)}; })},
        {"map over 400-800 nm with a sphere file of 0.4-0.8 um",
         [](Form1& f) {
             // Ends exactly on the file's last wavelength, the accepted neighbour of the row
             // above.
             sphereFile(f, 0.4f, 0.8f), angleMap(f, 25, 1);
             txtF9_min(f).setText("400"), txtF9_max(f).setText("800");
         },
         {}, 0},
    };
    // One call of the check per row; the rows with a typed band also go through the band dialog.
    walk(cases);
}

// A graph of type `type` against a variable over lo..hi with the step `step`.
void againstVariable(Form1& f, int type, int subtype, const char* lo, const char* hi, const char* step)
{
    // Type 10 is used for wavelength, 11 for size and 12 for index; the variant of type 11 chooses
    // between radius and size parameter.
    f.GraphType = testkinds::family(type);
    // The field is a 16-bit integer and the parameter an int, so the narrowing is written out.
    f.GraphSubtype = static_cast<std::int16_t>(subtype);
    txtXmin(f).setText(lo);
    txtXmax(f).setText(hi);
    // For types 10 and 11 the step may be at most 0.45 of the range: from 1 to 21 that is 9, so 9
    // passes and 9.01 is refused. With logarithmic steps the same box holds a number of steps.
    cboStep(f).setText(step);
}

// A Lee diagram against radius: 5 to 20 um in 400 steps, angles 178 to 180 degrees.
void leeDiagram(Form1& f)
{
    // The variant stays at the baseline's 1, a diagram against radius. Rows on the index set
    // variant 2 afterwards and replace the size limits.
    f.GraphType = GraphFamily::LeeDiagram;
    // The radius box is the lower end of the stepped size here and the maximum box its upper end;
    // they must rise strictly.
    txtRadius(f).setText("5");
    txtRmax(f).setText("20");
    // 400 is the largest number of steps accepted, so the baseline of the diagram sits on that
    // limit; 401 is refused.
    txtRstep(f).setText("400");
    // From 178 to 180 in steps of 0.05 makes 40 steps, far from the limit tested by its own rows:
    // 125 / 0.125 = 1000 passes and 125.125 / 0.125 = 1001 does not.
    txtXmin(f).setText("178");
    txtXmax(f).setText("180");
    cboStep(f).setText("0.05");
}

void leeOfDistribution(Form1& f, const char* deviation)
{
    // Starts from the accepted diagram, so the deviation is the one thing a row varies.
    leeDiagram(f);
    optDisp(f).setValue(true);
    // The normal distribution is refused for these diagrams, so the accepted one is chosen here;
    // the row about that refusal overwrites it.
    cboDistrib(f).setText("Log-normal");
    // The deviation is typed in percent and kept as a fraction: "5" ends as a RelativeSD of 0.05.
    cboSD(f).setText(deviation);
}

// The graph chosen by the name "Lee diagram": its layout makes the sphere water again, which
// shows the water dialog; the user confirms it.
void leeByName(Form1& f)
{
    // Scripted before the text is set, because the dialog opens while the text is being set and
    // needs its answer at that moment. The rows call `leeDiagram` afterwards so that its values
    // are the ones in the boxes.
    tk::uiScript().expectDialog("dlogTemp", [&f](QWidget&) { f.dialog<dlogTemp>().OKButton.userClick(); });
    cboGraph(f).setText("Lee diagram");
}

// "Multiple" in the ray-order box, written as a file reader writes it: the dialog is not
// shown, and the orders are those ticked in it.
void multipleOrders(Form1& f)
{
    // The flag surrounds only the writing of the text. It must be back at 0 before the check runs,
    // since a refusal while a file is read shows no message and the expected boxes would be
    // missing.
    f.LoadingFile = 1;
    cboRays(f).setText("Multiple");
    f.LoadingFile = 0;
}

// Airy theory over the orders first..6 chosen in the ray-order dialog.
void airyOrders(Form1& f, int first)
{
    // With `first` at 1 the forbidden order p = 1 is among the chosen ones and the set is refused;
    // starting at 2 it passes.
    f.CalcMethod = Method::Airy;
    for (int p = first; p <= 6; ++p)
        f.dialog<dlogP>().chkp[p].setValue(1);
    // Comes after the ticks in the dialog, which say what "Multiple" stands for.
    multipleOrders(f);
    // Nobody presses OK in the dialog here, so the flags that hold the chosen orders are written
    // directly as well.
    for (int p = first; p <= 6; ++p)
        f.RayOrderFlags[p] = 1;
}

// Shortens the common case of one marked box. It takes a function and not a box, because the
// window is made only when the row runs.
Marks only(tk::Control& (*pick)(Form1&))
{
    // Copies the function pointer into the result, which outlives this call.
    return [pick](Form1& f) { return std::vector<tk::Control*>{&pick(f)}; };
}
// These small functions exist for their common signature. A function pointer must match its type
// exactly, and the boxes are of different classes, so each is returned here as a plain control.
tk::Control& stepBox(Form1& f) { return cboStep(f); }
tk::Control& xMinBox(Form1& f) { return txtXmin(f); }
tk::Control& xMaxBox(Form1& f) { return txtXmax(f); }
tk::Control& imagBox(Form1& f) { return txtRefractImag(f); }
tk::Control& raysBox(Form1& f) { return cboRays(f); }
// A refusal declined leaves the typed index as it was.
Then indexKept = [](Form1& f) { EXPECT_EQ(txtRefractImag(f).text(), "0.001"); };
// For ranges that are empty or reversed, where the check cannot tell which of the two ends is
// wrong.
Marks both = [](Form1& f) { return std::vector<tk::Control*>{&txtXmin(f), &txtXmax(f)}; };
// The same for the two amplitude limits. The order in the list has no meaning, as the colours are
// compared box by box.
Marks amplitudes = [](Form1& f) { return std::vector<tk::Control*>{&cboYmax(f), &cboYmin(f)}; };

// Steps, ranges and the conditions of each calculation method, mostly as pairs on either side of a
// limit. The memory limit on angles is one: 180 / 0.0001 + 1 gives the 1,800,001 angles allowed,
// while a step of 0.00001 would give 18,000,001.
TEST_F(CheckInputTest, RangeStepAndMethodGroups)
{
    // The prompt for a step of exactly 0. An empty or negative step fails earlier, as a number
    // entry, and has the general prompt instead.
    const QString stepSize = named("Step size must be greater than zero", "Angular resolution", "enter a step greater than 0");
    // Shared by the single order "1" and by a set of orders that contains 1.
    const QString airy = "Airy theory is valid only for p > 1";
    // A warning that does not refuse. Radius 0.06 um at 0.65 um raises it, as does a diameter of
    // 0.12 um, which is the same radius; a radius of 0.04 or a diameter of 0.08 um does not.
    const ShownMessage rayleigh{"Warning . . .", "Rayleigh approximation is valid only when r << wavelength"};
    std::vector<InputCase> cases = {
        // A step of 0 or below, for every graph type.
        {"angle map with a step of 0", [](Form1& f) { angleMap(f, 22, 1), cboStep(f).setText("0"); },
         {{kInput, stepSize}}, 1, only(stepBox)},
        {"impulse response with a step below 0",
         [](Form1& f) {
             // A negative step breaks the rule for number entries, so its prompt differs from the
             // one for a step of 0, though both mark the same box.
             f.GraphType = GraphFamily::ImpulseResponse;
             cboStep(f).setText("-0.5");
         },
         {{kInput, named(kGetval, "Angular resolution", kPositive)}}, 1, only(stepBox)},
        {"graph against radius with an empty step", [](Form1& f) { againstVariable(f, 11, 1, "1", "100", ""); },
         {{kInput, named(kGetval, "Angular resolution", "the box is empty; " + kPositive)}}, 1, only(stepBox)},
        {"Lee diagram with a step of 0", [](Form1& f) { leeDiagram(f), cboStep(f).setText("0"); }, {{kInput, stepSize}},
         1, only(stepBox)},
        // A radius range named by the text "Lee diagram".
        {"Lee diagram by name without steps",
         [](Form1& f) {
             // The name has to be in the list before it can be chosen by its text.
             cboGraph(f).addItem("Lee diagram"); // a batch file can name the graph so
             leeByName(f);
             // Enters the accepted values after the layout has run, so that the 0 steps typed next
             // are the one error.
             leeDiagram(f);
             txtRstep(f).setText("0");
         },
         {{kInput, "Number of steps not valid"}}, 1, {},
         [](Form1& f) { EXPECT_EQ(txtRstep(f).backColor(), kWhite); }},
        {"Lee diagram by name upside down",
         [](Form1& f) {
             cboGraph(f).addItem("Lee diagram");
             leeByName(f);
             leeDiagram(f);
             // The lower end is also 5, so this tests equality; the row from 50 to 10 further on
             // tests a truly reversed range.
             txtRmax(f).setText("5");
         },
         {{kInput, "Minimum value >= Maximum value"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtRmax(f), &txtRadius(f)}; })},
        // The diagrams of the list step their size or index the same way.
        {"Lee diagram from 50 to 10 um",
         [](Form1& f) {
             // Here the diagram is given by family and variant instead of by name, and the same
             // order rule must hold.
             leeDiagram(f);
             f.GraphSubtype = 1;
             txtRadius(f).setText("50");
             txtRmax(f).setText("10");
         },
         {{kInput, "Minimum value >= Maximum value"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtRmax(f), &txtRadius(f)}; })},
        {"Lee diagram from index 1.5 to 1.5",
         [](Form1& f) {
             // In variant 2 the two size boxes hold refractive indices. Equal ends are refused
             // just as for radii.
             leeDiagram(f);
             f.GraphSubtype = 2;
             txtRadius(f).setText("1.5");
             txtRmax(f).setText("1.5");
         },
         {{kInput, "Minimum value >= Maximum value"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtRmax(f), &txtRadius(f)}; })},
        {"Lee diagram by name from 5 to 20 um",
         [](Form1& f) {
             // The accepted counterpart of the two refused rows by name: nothing is changed after
             // `leeDiagram`.
             cboGraph(f).addItem("Lee diagram");
             leeByName(f);
             leeDiagram(f);
         },
         {}, 0},
        // Colours.
        {"2000 colours", [](Form1& f) { cboWave(f).setText("2000"); }, {}, 0},
        {"2001 colours", [](Form1& f) { cboWave(f).setText("2001"); }, {{kInput, "Maximum number of colors = 2000"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboWave(f)}; })},
        {"40000 colours", [](Form1& f) { cboWave(f).setText("40000"); }, {{kInput, "Maximum number of colors = 2000"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboWave(f)}; })},
        {"Low colours", [](Form1& f) { cboWave(f).setText("Low"); }, {}, 0},
        {"0 colours", [](Form1& f) { cboWave(f).setText("0"); }, {{kInput, noCount}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboWave(f)}; })},
        // Texts the list does not offer are no counts.
        {"-3 colours", [](Form1& f) { cboWave(f).setText("-3"); },
         {{kInput, "\"-3\" is not a number of wavelengths: choose one from the list, or type a whole number from 1 "
                   "to 2000"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboWave(f)}; })},
        {"a word for the colours", [](Form1& f) { cboWave(f).setText("many"); },
         {{kInput, "\"many\" is not a number of wavelengths: choose one from the list, or type a whole number from 1 "
                   "to 2000"}},
         1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboWave(f)}; })},
        // Light sources of several wavelengths whose weights would not be finite.
        {"spectrum from file, none read", [](Form1& f) { source(f, mnuSpectrumFile(f)), cboWave(f).setText("10"); },
         {{kInput, "No spectrum data file has been read: choose \"Spectrum from file\" to read one"}}, 1},
        {"spectrum from file, none read, one wavelength", [](Form1& f) { source(f, mnuSpectrumFile(f)); }, {}, 0},
        {"spectrum from file, read",
         [](Form1& f) {
             // The two fields stand for a spectrum already read from a file, with two points. No
             // file is opened in the test.
             source(f, mnuSpectrumFile(f)), cboWave(f).setText("10");
             f.SpectrumFileLoaded = 1, f.SpectrumFilePoints = 2;
         },
         {}, 0},
        {"black body at 0 K",
         [](Form1& f) {
             // At 0 K a black body gives off no light, so the weights of the ten wavelengths would
             // have nothing to be formed from.
             source(f, mnuBlackBody(f)), cboWave(f).setText("10");
             f.dialog<dlogBlackBody>().txtBlackBody.setText("0");
         },
         {{kInput, "Black body temperature must be > 0 K"}}, 1},
        {"black body at 1 K",
         [](Form1& f) {
             // Any temperature above 0 passes, however low; 1 K guards against a stricter limit.
             source(f, mnuBlackBody(f)), cboWave(f).setText("10");
             f.dialog<dlogBlackBody>().txtBlackBody.setText("1");
         },
         {}, 0},
        {"sun below the horizon",
         [](Form1& f) {
             // RGB is enough to make the light source matter, being more than one wavelength. Half
             // a degree below the horizon is refused and the horizon itself, in the next row,
             // accepted.
             source(f, mnuSpectrumWernand2(f)), cboWave(f).setText("RGB");
             f.dialog<dlogWernand>().txtElevation.setText("-0.5");
         },
         {{kInput, "Sun elevation must be 0 degrees or more"}}, 1},
        {"sun on the horizon",
         [](Form1& f) {
             source(f, mnuSpectrumWernand2(f)), cboWave(f).setText("RGB");
             f.dialog<dlogWernand>().txtElevation.setText("0");
         },
         {}, 0},
        // Distribution of Lee diagrams.
        {"Lee diagram of a normal distribution",
         [](Form1& f) {
             // The helper chooses the log-normal distribution, so the refused one must be set
             // after it.
             leeOfDistribution(f, "5");
             cboDistrib(f).setText("Normal");
         },
         {{kInput, "Log-normal distribution must be used for Lee diagrams"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboDistrib(f)}; })},
        // A typed complex index: the refusal offers 0 for the imaginary part; declined, the box
        // keeps what was typed.
        {"Rayleigh with an imaginary index", [](Form1& f) { f.CalcMethod = Method::Rayleigh, txtRadius(f).setText("0.04"),
                                                          txtRefractImag(f).setText("0.001"); },
         {{"Real refractive index", "The Rayleigh approximation takes a real refractive index: the imaginary part "
                                    "typed, 0.001, has no place in it.\r\rSet the imaginary part to 0?"}},
         1, only(imagBox), indexKept},
        {"Airy with an imaginary index",
         [](Form1& f) { f.CalcMethod = Method::Airy, cboRays(f).setText("2"), txtRefractImag(f).setText("0.001"); },
         {{"Real refractive index", "Airy theory takes a real refractive index: the imaginary part typed, 0.001, has "
                                    "no place in it.\r\rSet the imaginary part to 0?"}},
         1, only(imagBox), indexKept},
        // Debye series.
        {"Debye series without p", [](Form1& f) { f.CalcMethod = Method::Debye, cboRays(f).setText(""); },
         {{kInput, "Specify a value for p"}}, 1, only(raysBox)},
        {"Debye series p 1 in a strong absorber", [](Form1& f) { f.CalcMethod = Method::Debye, cboRays(f).setText("1"),
                                                               txtRefractImag(f).setText("1.1"); },
         {{"Debye series", "Debye rays for p > 0 are suppressed by high absorption in the sphere due to the large "
                           "imaginary value of the refractive index"}},
         1, only(imagBox),
         [](Form1& f) { EXPECT_NEAR(f.SizeParameter, 10 * 6.28318530717958 / 0.65, 1e-12); }},
        {"Debye series p 0 in a strong absorber", [](Form1& f) { f.CalcMethod = Method::Debye, cboRays(f).setText("0"),
                                                               txtRefractImag(f).setText("1.1"); },
         {}, 0},
        {"Debye series p 1 in a weak absorber", [](Form1& f) { f.CalcMethod = Method::Debye, cboRays(f).setText("1"),
                                                             txtRefractImag(f).setText("1.03"); },
         {}, 0},
        // Airy theory.
        {"Airy p 1", [](Form1& f) { f.CalcMethod = Method::Airy, cboRays(f).setText("1"); }, {{kInput, airy}}, 1, only(raysBox)},
        {"Airy p 2", [](Form1& f) { f.CalcMethod = Method::Airy, cboRays(f).setText("2"); }, {}, 0},
        {"Airy orders 1 to 6", [](Form1& f) { airyOrders(f, 1); }, {{kInput, airy}}, 1, only(raysBox)},
        {"Airy orders 2 to 6", [](Form1& f) { airyOrders(f, 2); }, {}, 0},
        // Diffraction.
        {"diffraction by an index of 1", [](Form1& f) { f.CalcMethod = Method::Diffraction, txtRefractReal(f).setText("1"); },
         {{kInput, "Refractive index must be greater than 1 for this calculation method"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtRefractReal(f)}; })},
        {"diffraction by an index of 1.0001", [](Form1& f) { f.CalcMethod = Method::Diffraction, txtRefractReal(f).setText("1.0001"); }, {},
         0},
        // Surface waves.
        {"surface waves over terms 1 to 25", [](Form1& f) { f.CalcMethod = Method::SurfaceWave, cboRays(f).setText("1"); }, {}, 0},
        {"surface waves to term 26", [](Form1& f) { f.CalcMethod = Method::SurfaceWave, cboRays(f).setText("1"), cboQmax(f).setText("26"); },
         {{kInput, "Jmax must be <=25"}}, 1, marks([](Form1& f) { return std::vector<tk::Control*>{&cboQmax(f)}; })},
        {"surface waves from term 0", [](Form1& f) { f.CalcMethod = Method::SurfaceWave, cboRays(f).setText("1"), cboQmin(f).setText("0"); },
         {{kInput, "Jmin must be >=1"}}, 1, marks([](Form1& f) { return std::vector<tk::Control*>{&cboQmin(f)}; })},
        {"surface waves from term 26 to 27",
         [](Form1& f) { f.CalcMethod = Method::SurfaceWave, cboRays(f).setText("1"), cboQmin(f).setText("26"), cboQmax(f).setText("27"); },
         {{kInput, "Jmin must be <=25"}}, 1, marks([](Form1& f) { return std::vector<tk::Control*>{&cboQmin(f)}; })},
        {"surface waves from term 5 to 3",
         [](Form1& f) { f.CalcMethod = Method::SurfaceWave, cboRays(f).setText("1"), cboQmin(f).setText("5"), cboQmax(f).setText("3"); },
         {{kInput, "Jmin > Jmax"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboQmin(f), &cboQmax(f)}; })},
        {"surface waves of several orders", [](Form1& f) { f.CalcMethod = Method::SurfaceWave, multipleOrders(f); },
         {{kInput, "Surface wave calculations are valid only for p > 0"}}, 1, only(raysBox)},
        {"surface waves in a drop of index 1",
         [](Form1& f) { f.CalcMethod = Method::SurfaceWave, cboRays(f).setText("1"), txtRefractReal(f).setText("1"); },
         {{kInput, "Refractive index must be greater than 1 for this calculation method"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtRefractReal(f)}; })},
        {"surface waves of a relative index below 1",
         [](Form1& f) {
             // Sphere and medium are compared, not the typed value alone: 1.2 is above 1, but 1.2
             // / 1.333 is about 0.90. The sphere's box is the one marked.
             f.CalcMethod = Method::SurfaceWave, cboRays(f).setText("1"), txtRefractReal(f).setText("1.2");
             txtRefractMedium(f).setText("1.333");
         },
         {{kInput, "Refractive index must be greater than 1 for this calculation method"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&txtRefractReal(f)}; })},
        // Graphs against size.
        {"graph against radius from 10 to 10", [](Form1& f) { againstVariable(f, 11, 1, "10", "10", "1"); },
         {{kInput, "Minimum value of radius must be less than maximum value"}}, 1, both},
        {"graph against size parameter from 0", [](Form1& f) { againstVariable(f, 11, 2, "0", "10", "1"); },
         {{kInput, "Size parameter x must be > 0"}}, 1, only(xMinBox)},
        {"graph against radius, step 0.45 of the range", [](Form1& f) { againstVariable(f, 11, 1, "1", "21", "9"); }, {},
         0},
        {"graph against radius, step above 0.45 of the range",
         [](Form1& f) { againstVariable(f, 11, 1, "1", "21", "9.01"); }, {{kInput, "Select a smaller step size"}}, 1,
         only(stepBox)},
        {"graph against radius, 18000 points", [](Form1& f) { againstVariable(f, 11, 1, "0.5", "18000.5", "1"); }, {},
         0},
        {"graph against radius, 18001 points", [](Form1& f) { againstVariable(f, 11, 1, "0.5", "18001.5", "1"); },
         {{kInput, "Select a larger step size"}}, 1, only(stepBox)},
        {"graph against radius, 18001 points in the expert mode",
         [](Form1& f) {
             // The same axis as in the row before, one point beyond the limit of 18000. In the
             // expert mode that limit does not apply.
             againstVariable(f, 11, 1, "0.5", "18001.5", "1");
             mnuHidden(f).setVisible(true);
         },
         {}, 0},
        {"graph against radius in half a logarithmic step",
         [](Form1& f) {
             // On a logarithmic axis the 0.5 counts steps, so it is too few, whereas a linear step
             // of 0.5 over this range would be valid.
             againstVariable(f, 11, 1, "1", "100", "0.5");
             mnuXStepLog(f).setChecked(true);
         },
         {{kInput, "Number of steps must be >=1"}}, 1, only(stepBox)},
        // Graphs against wavelength.
        {"graph against wavelength from 500 to 500", [](Form1& f) { againstVariable(f, 10, 1, "500", "500", "1"); },
         {{kInput, "Minimum value of wavelength must be less than maximum value"}}, 1, both},
        {"graph against wavelength, step above 0.45 of the range",
         [](Form1& f) { againstVariable(f, 10, 1, "400", "500", "46"); }, {{kInput, "Select a smaller step size"}}, 1,
         only(stepBox)},
        // Point source for graphs against a variable.
        {"sun for a graph against wavelength",
         [](Form1& f) {
             // The sun's disc has no meaning on an axis of wavelengths. The check switches to the
             // point source by itself, tells the user and lets the run continue with InputError 0.
             againstVariable(f, 10, 1, "400", "700", "1");
             optSun(f).setValue(true);
         },
         {{"Input parameters", "Point source only for these calculations"}}, 0, {},
         [](Form1& f) { EXPECT_TRUE(optPoint(f).value()); }},
        // Steps of Lee diagrams.
        {"Lee diagram in 400 steps", leeDiagram, {}, 0},
        {"Lee diagram in 401 steps", [](Form1& f) { leeDiagram(f), txtRstep(f).setText("401"); },
         {{kInput, "Maximum number of steps = 400"}}, 1, {}, [](Form1& f) { EXPECT_EQ(txtRstep(f).backColor(), kWhite); }},
        {"Lee diagram in half a step", [](Form1& f) { leeDiagram(f), txtRstep(f).setText("0.5"); },
         {{kInput, "Number of steps must be 1 or more"}}, 1},
        {"Lee diagram over 1000 angles",
         [](Form1& f) { leeDiagram(f), txtXmin(f).setText("0"), txtXmax(f).setText("125"), cboStep(f).setText("0.125"); },
         {}, 0},
        {"Lee diagram over 1001 angles",
         [](Form1& f) { leeDiagram(f), txtXmin(f).setText("0"), txtXmax(f).setText("125.125"), cboStep(f).setText("0.125"); },
         {{kInput, "Increase the step size or reduce the maximum/minimum range"}}, 1, only(stepBox)},
        // The angle rows of Lee diagrams rise from the first box to the second.
        {"Lee diagram from 180 to 178 degrees",
         [](Form1& f) { leeDiagram(f), txtXmin(f).setText("180"), txtXmax(f).setText("178"); },
         {{kInput, "Minimum angle > Maximum angle"}}, 1, both},
        {"Lee diagram of the index from 180 to 178 degrees",
         [](Form1& f) {
             // Variant 2 reads the size boxes as indices, so they get 1.33 and 1.34. With a valid
             // index range the reversed angles are what is refused.
             leeDiagram(f), f.GraphSubtype = 2, txtRadius(f).setText("1.33"), txtRmax(f).setText("1.34");
             txtXmin(f).setText("180"), txtXmax(f).setText("178");
         },
         {{kInput, "Minimum angle > Maximum angle"}}, 1, both},
        {"Lee diagram at 179 degrees only",
         [](Form1& f) { leeDiagram(f), txtXmin(f).setText("179"), txtXmax(f).setText("179"); },
         {{kInput, "Minimum angle = Maximum angle"}}, 1, both},
        // Deviation of Lee diagrams, on the grid of the coming diagram (none drawn before).
        {"Lee diagram with a deviation of 5 %", [](Form1& f) { leeOfDistribution(f, "5"); }, {}, 0, {},
         [](Form1& f) { EXPECT_FLOAT_EQ(f.RelativeSD, 0.05f); }},
        {"Lee diagram with a deviation of 0.3 %", [](Form1& f) { leeOfDistribution(f, "0.3"); },
         {{kInput, "Increase the Standard Deviation to at least .4%"}}, 1, {},
         [](Form1& f) { EXPECT_EQ(cboSD(f).backColor(), kWhite); }},
        {"Lee diagram with a deviation of 20 %", [](Form1& f) { leeOfDistribution(f, "20"); },
         {{kInput, "Reduce the Standard Deviation"}}, 1},
        // Graphs against a variable.
        {"graph against index from 0", [](Form1& f) { againstVariable(f, 12, 1, "0", "1.5", "0.01"); },
         {{kInput, named("Value must be > 0", "Minimum angle", kPositive)}}, 1, only(xMinBox)},
        {"graph against index from 1.5 to 1.4", [](Form1& f) { againstVariable(f, 12, 1, "1.5", "1.4", "0.01"); },
         {{kInput, "Minimum value >= Maximum value"}}, 1, both},
        {"graph against index over 20000 points: refused at the end, after the Rayleigh warning",
         [](Form1& f) {
             // A range of 1 in steps of 0.00005 makes 20000 points. This refusal does not end the
             // check at once: the Rayleigh warning for the 10 um drop still appears after it, and
             // InputError is 1 at the end.
             againstVariable(f, 12, 1, "1", "2", "0.00005");
             f.CalcMethod = Method::Rayleigh;
         },
         {{kInput, "Increase the step size or reduce the maximum/minimum range"}, rayleigh}, 1, only(stepBox)},
        // Sun disc.
        {"sun with a step of 0.25", [](Form1& f) { optSun(f).setValue(true), cboStep(f).setText("0.25"); },
         {{kInput, "Sun requires angular resolution < 0.25 degrees"}}, 1, {},
         [](Form1& f) {
             // The source is set back to a point and the step box stays white, since the step is
             // valid without the sun. The run is refused all the same.
             EXPECT_TRUE(optPoint(f).value());
             EXPECT_EQ(cboStep(f).backColor(), kWhite);
         }},
        {"sun with a step of 0.2", [](Form1& f) { optSun(f).setValue(true), cboStep(f).setText("0.2"); }, {}, 0},
        // Rayleigh warning: it does not refuse, and the angle checks still follow.
        {"Rayleigh, radius 0.04 um at 0.65 um", [](Form1& f) { f.CalcMethod = Method::Rayleigh, txtRadius(f).setText("0.04"); }, {}, 0},
        {"Rayleigh, radius 0.06 um at 0.65 um", [](Form1& f) { f.CalcMethod = Method::Rayleigh, txtRadius(f).setText("0.06"); },
         {rayleigh}, 0},
        {"Rayleigh, diameter 0.12 um at 0.65 um",
         [](Form1& f) { f.CalcMethod = Method::Rayleigh, mnuRadius(f).setChecked(false), mnuDiameter(f).setChecked(true),
                        txtRadius(f).setText("0.12"); },
         {rayleigh}, 0},
        {"Rayleigh, diameter 0.08 um at 0.65 um",
         [](Form1& f) { f.CalcMethod = Method::Rayleigh, mnuRadius(f).setChecked(false), mnuDiameter(f).setChecked(true),
                        txtRadius(f).setText("0.08"); },
         {}, 0},
        {"Rayleigh over 0 to 190 degrees",
         [](Form1& f) { f.CalcMethod = Method::Rayleigh, txtRadius(f).setText("0.06"), txtXmax(f).setText("190"); },
         {rayleigh, {kInput, named("Maximum angle > 180 degrees", "Maximum angle", kAngleRule)}}, 1, only(xMaxBox)},
        // Angle graphs: step and range.
        {"angle step 0.3", [](Form1& f) { cboStep(f).setText("0.3"); }, {}, 0},
        {"angle step 0.7", [](Form1& f) { cboStep(f).setText("0.7"); },
         {{kInput, named("Must be a sub-multiple of 90 degrees", "Angular resolution", kStepRule)}}, 1, only(stepBox)},
        {"angle step 7", [](Form1& f) { cboStep(f).setText("7"); }, {{kInput, named("Must be a sub-multiple of 90 degrees", "Angular resolution", kStepRule)}}, 1,
         only(stepBox)},
        // The arrays of the angle grid must fit in memory.
        {"angle step 0.0001", [](Form1& f) { cboStep(f).setText("0.0001"); }, {}, 0},
        {"angle step 0.00001", [](Form1& f) { cboStep(f).setText("0.00001"); },
         {{kInput, "A step of 0.00001 degrees gives 18,000,001 angles, more than the result arrays can hold in "
                   "memory (1,800,001 at most)." + kCR + "The smallest step for this range is 0.0001 degrees."}},
         1, only(stepBox)},
        {"beam over -10 to 190 degrees",
         [](Form1& f) {
             // A beam is not symmetric about its axis, so angles below 0 and above 180 are allowed
             // for its angle graphs; with a plane wave both ends would be refused.
             mnuPlaneWave(f).setChecked(false), mnuGaussian(f).setChecked(true);
             txtXmin(f).setText("-10"), txtXmax(f).setText("190");
         },
         {}, 0},
        {"Heiligenschein over 0 to 360 degrees", [](Form1& f) { f.CalcMethod = Method::Heiligenschein, txtXmax(f).setText("360"); }, {}, 0},
        // The aperture sum covers 0 to 90 degrees.
        {"aperture over 120 to 150 degrees",
         [](Form1& f) { f.CalcMethod = Method::Aperture, txtAngle(f).setText("100"), txtXmin(f).setText("120"), txtXmax(f).setText("150"); },
         {{kInput, "The aperture sum covers the scattering angles from 0 to 90 degrees"}}, 1, only(xMinBox)},
        {"aperture over 0 to 180 degrees", [](Form1& f) { f.CalcMethod = Method::Aperture, txtAngle(f).setText("100"), txtXmax(f).setText("180"); },
         {{"Warning . . .", "The aperture sum covers the scattering angles from 0 to 90 degrees" + kCR +
                                "The angles beyond 90 degrees are left at 0."}},
         0},
        {"aperture over 0 to 90 degrees", [](Form1& f) { f.CalcMethod = Method::Aperture, txtAngle(f).setText("100"), txtXmax(f).setText("90"); },
         {}, 0},
        // The angle maps take the same grid whatever the light.
        {"angle map at a step of 0.7", [](Form1& f) { angleMap(f, 24, 1), cboStep(f).setText("0.7"); },
         {{kInput, named("Must be a sub-multiple of 90 degrees", "Angular resolution", kStepRule)}}, 1, only(stepBox)},
        {"angle map of a beam to 190 degrees",
         [](Form1& f) {
             // For a map the beam brings no wider range: 190 degrees are refused as under a plane
             // wave.
             angleMap(f, 23, 1);
             mnuPlaneWave(f).setChecked(false), mnuGaussian(f).setChecked(true);
             txtXmax(f).setText("190");
         },
         {{kInput, named("Maximum angle > 180 degrees", "Maximum angle", kAngleRule)}}, 1, only(xMaxBox)},
        {"Mie over 0 to 360 degrees", [](Form1& f) { txtXmax(f).setText("360"); },
         {{kInput, named("Maximum angle > 180 degrees", "Maximum angle", kAngleRule)}}, 1, only(xMaxBox)},
        {"Mie from 181 degrees", [](Form1& f) { txtXmin(f).setText("181"), txtXmax(f).setText("182"); },
         {{kInput, named("Minimum angle > 180 degrees", "Minimum angle", kAngleRule)}}, 1, only(xMinBox)},
        {"angles from 90 to 10", [](Form1& f) { txtXmin(f).setText("90"), txtXmax(f).setText("10"); },
         {{kInput, "Minimum angle > Maximum angle"}}, 1, both},
        {"angles from 90 to 90", [](Form1& f) { txtXmin(f).setText("90"), txtXmax(f).setText("90"); },
         {{kInput, "Minimum angle = Maximum angle"}}, 1, both},
        // Amplitude limits.
        {"logarithmic scale from 0",
         [](Form1& f) { OptLog(f).setValue(true), cboYmin(f).setText("0"), cboYmax(f).setText("10"); },
         {{kInput, "Minimum amplitude <= 0 not valid for logarithmic scale"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboYmin(f)}; }),
         [](Form1& f) { EXPECT_TRUE(optLinear(f).value()); }},
        {"logarithmic scale from 0 while a file is read",
         [](Form1& f) {
             // The file flag is set after the inputs, just before the check. No message is shown
             // while a file is read, but the refusal stands: the error is 1 and the box is red.
             OptLog(f).setValue(true), cboYmin(f).setText("0"), cboYmax(f).setText("10");
             f.LoadingFile = 1;
         },
         {}, 1, marks([](Form1& f) { return std::vector<tk::Control*>{&cboYmin(f)}; })},
        {"logarithmic scale to 0", [](Form1& f) { OptLog(f).setValue(true), cboYmax(f).setText("0"); },
         {{kInput, "Maximum amplitude <= 0 not valid for logarithmic scale"}}, 1,
         marks([](Form1& f) { return std::vector<tk::Control*>{&cboYmax(f)}; })},
        {"logarithmic scale, both automatic", [](Form1& f) { OptLog(f).setValue(true), f.YMin = -1; }, {}, 0},
        {"amplitudes 1 to 1", [](Form1& f) { cboYmin(f).setText("1"), cboYmax(f).setText("1"); },
         {{kInput, "Minimum amplitude = Maximum amplitude"}}, 1, amplitudes},
        {"amplitudes 2 to 1", [](Form1& f) { cboYmin(f).setText("2"), cboYmax(f).setText("1"); },
         {{kInput, "Minimum amplitude > Maximum amplitude"}}, 1, amplitudes},
        {"automatic minimum above a given maximum", [](Form1& f) { f.YMin = 5, cboYmax(f).setText("1"); }, {}, 0},
        {"amplitudes 0.1 to 10 in half a logarithmic step",
         [](Form1& f) {
             // The amplitudes are valid, also for logarithms, so the refusal must come from the
             // step box, which holds half a logarithmic step.
             cboYmin(f).setText("0.1"), cboYmax(f).setText("10");
             mnuXStepLog(f).setChecked(true);
             cboStep(f).setText("0.5");
         },
         {{kInput, "Number of steps must be >=1"}}, 1, only(stepBox)},
    };
    // Rows that expect two boxes, such as the Rayleigh warning followed by an angle refusal, also
    // fix the order of the checks.
    walk(cases);
}

// New plot with the checks in place: a refusal ends the command before anything is computed,
// an accepted input runs the calculation.
TEST_F(CheckInputTest, NewPlotComputesNothingAfterARefusal)
{
    // Its destructor puts the usual services back however the test ends. Otherwise the replaced
    // calculation, which refers to a local counter, would stay in place for later tests.
    struct Reset {
        ~Reset() { control::resetServices(); }
    } reset;
    int runs = 0;
    // Puts the real check into the services that the command calls, so this test covers the two
    // working together.
    control::services().CheckInput = ::CheckInput;
    // Takes the place of the angle calculation and merely counts its calls. The returned value
    // lets the command carry on to its common ending as after a normal run.
    control::services().angleRoad = [&](Form1&) {
        ++runs;
        return control::RoadEnd::CommonTail;
    };
    // 90 / 0.7 is about 128.6 and no whole number, so that step is refused; 90 / 0.5 is 180 and
    // passes.
    for (const char* step : {"0.7", "0.5"}) {
        SCOPED_TRACE(step);
        Form1 f;
        ready(f);
        cboType(f).setText("Mie");
        cboStep(f).setText(step);
        // The expected message and the expected number of runs both follow from this one flag.
        const bool refused = QString(step) == "0.7";
        if (refused)
            script().expectMessage(kInput, named("Must be a sub-multiple of 90 degrees", "Angular resolution", kStepRule),
                                   tk::Ok);
        // Set to 0 right before the command, so that nothing done while the window was prepared
        // can count as a run.
        runs = 0;
        cmdNewPlot_Click(f);
        // The heart of the test: no calculation after a refusal, and exactly one for an accepted
        // step.
        EXPECT_EQ(runs, refused ? 0 : 1);
        EXPECT_EQ(f.InputError, 0); // New plot takes the refusal back once it has ended the command
        EXPECT_TRUE(script().pending().isEmpty());
    }
}

// The power graph's angle grid comes from the second-parameter boxes: New plot with an empty
// step box is refused before the grid is sized (it used to size its arrays without end).
TEST_F(CheckInputTest, PowerGraphWithoutAnAngleStepComputesNothing)
{
    // This test leaves the services alone and goes through the command's usual path, so a missing
    // refusal would start the real calculation.
    Form1 f;
    ready(f);
    cboType(f).setText("Mie");
    // Power against wavelength: the x boxes below hold 400 to 700 nm in steps of 10, all valid,
    // and the angles come from the second-parameter boxes.
    f.GraphType = GraphFamily::ScatteredPower;
    f.GraphSubtype = 3;
    txtXmin(f).setText("400");
    txtXmax(f).setText("700");
    cboStep(f).setText("10");
    // An empty box counts as a step of 0 here, which is why the prompt speaks of a step greater
    // than zero.
    txtF9_step(f).setText("");
    script().expectMessage(kInput, named("Step size must be greater than zero", "No. of steps", kStepRule), tk::Ok);
    // The command reports the refusal to its caller, which matters because the InputError field is
    // cleared again before it returns.
    EXPECT_EQ(cmdNewPlot_Click(f), RunOutcome::Refused);
    // The command must not leave the window marked as busy when it stops before the calculation.
    EXPECT_FALSE(f.CalculationRunning);
    // The mark outlasts the command, so the user can still see which entry to correct after
    // closing the message.
    EXPECT_EQ(txtF9_step(f).backColor(), kRed);
}

} // namespace
