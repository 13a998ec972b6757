// The choice of a graph type: the codes are taken from the list's text, the values of the graph
// are written under the one rule of graph_defaults.h, the commands leave New plot as the next
// one, and the window lays itself out for the choices. Nothing is calculated here; only a change
// between two angle graphs may redraw the stored results at once.
#include "mainwindow/selection.h"

#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/graph_defaults.h"
#include "mainwindow/graph_type_codes.h"
#include "mainwindow/layout_steps.h"
#include "mainwindow/selection_helpers.h"
#include "platform/core/numbers.h"
#include "mainwindow/selection_services.h"
#include "settings/kinds_rows.h"
#include "settings/layout_of.h"
#include "graph/display_options.h"
#include "graph/dlogIncident.h"
#include "mainwindow/dlogTwoAngle.h"
#include "platform/messages.h"
#include "refractive/ui/refractive_menus.h"
#include "scattering/beams/ui/beam_steps.h"
#include "mainwindow/run_display.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/controls/picture_controls.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;

using namespace selection;
using selection::Why;

namespace {

const char* const kWatts = "Watts/sq. m. v. scattering angle";
const char* const kCrossSection = "Differential cross-section v. angle";
const char* const kContour = "Contour 2-angle";
const char* const kCpdf = "CPDF";

void resetWindow(Form1& f)
{
    f.surface().setForeColor(tk::kButtonFace);
    f.surface().fillBox(9000, 450, 12000, 2000);
    cboGraph(f).setBackColor(tk::kYellow);
    // The colour images of the graph before go with it.
    hide({&Picture1(f), &Picture2(f), &Picture3(f), &Picture1a(f), &Picture2a(f), &Picture3a(f), &Picture1b(f),
          &Picture2b(f), &Picture3b(f)});
    f.boundValues().changeTo(clearedForAGraph(f.values()));
    f.MediumWaveNumber = 1.0;
    f.MediumWaveNumberSq = 1.0;
    // The note on the forward values belongs to the beam run on show, not to the next graph.
    beam_steps::ClearForwardNote(f);
}

// Watts per square metre and cross-sections need the wave number in the medium (and, with
// the radius, the size parameter). Without a wavelength nothing can be computed: the values
// of the last graph stay until New plot refuses the empty wavelength.
void physicalScaling(Form1& f, bool withRadius)
{
    const settings::WindowValues& v = f.values();
    const double radius = textValue(v.radius);
    const double wavelength = textValue(v.lambda);
    const double medium = textValue(v.refractMedium);
    const auto s = selection::physicalScaling(withRadius ? std::optional<double>(radius) : std::nullopt,
                                              wavelength, medium);
    if (!s)
        return;
    if (withRadius)
        f.Radius = radius;
    f.Wavelength = wavelength;
    f.RefractMedium = medium;
    if (s->sizeParameter)
        f.SizeParameter = *s->sizeParameter;
    f.MediumWaveNumber = s->mediumWaveNumber;
    f.MediumWaveNumberSq = s->mediumWaveNumberSq;
}

// The dialog in the form of the watts graphs before it is shown: the power graphs' form (no
// distance) would otherwise stay from an earlier choice until the closing layout step.
void showIncidentDialog(Form1& f)
{
    wattsIncidentDialog(f);
    dlogIncident& d = f.dialog<dlogIncident>();
    tk::showModal(d);
    nameInformationRow(f, InformationRow::Distance, "Distance = " + QString::fromStdString(d.values().distance) + " m");
}

// The codes of the chosen text, then what some rows do besides.
void applyCodeTable(Form1& f)
{
    const QString text = QString::fromStdString(f.values().graph);
    kinds::applyGraphText(text.toStdString(), f.GraphType, f.GraphSubtype);

    if (const auto graph = kinds::graphOfText(text.toStdString()))
        f.boundValues().changeTo(entryValues(f.values(), *graph, f.WavelengthCount));
    if (text == kWatts) {
        showIncidentDialog(f);
        f.boundValues().change(&settings::WindowValues::inverseWavelength, true);
        physicalScaling(f, true);
    } else {
        nameInformationRow(f, InformationRow::Watts, "");
        nameInformationRow(f, InformationRow::Distance, "");
    }
    if (text == kCrossSection) {
        f.boundValues().change(&settings::WindowValues::inverseWavelength, true);
        physicalScaling(f, true);
    }
    if (text == kContour) {
        showIncidentDialog(f);
        f.boundValues().change(&settings::WindowValues::wavelengths, "1");
        f.boundValues().change(&settings::WindowValues::inverseWavelength, true);
        physicalScaling(f, false);
        tk::showModal(f.dialog<dlogTwoAngle>());
    }
    if (text == kCpdf) {
        const double radius = textValue(f.values().radius);
        const double wavelength = textValue(f.values().lambda);
        if (const auto x = sizeParameter(radius, wavelength, f.RefractMedium)) {
            f.Radius = radius;
            f.Wavelength = wavelength;
            f.SizeParameter = *x;
        }
        f.MediumWaveNumber = 1.0;
        f.MediumWaveNumberSq = 1.0;
    }
    if (text == "Impulse response")
        cboGraph(f).setBackColor(tk::kWhite);
}

// A size unit the graph type's menu does not offer (the size parameter, which only some graphs
// offer) goes back to the radius, as a fresh choice of the graph type has it: the size box would
// otherwise be read as a size parameter with no item to change it.
void sizeUnitOffered(Form1& f)
{
    using namespace window_layout;
    const WindowLayout l = layoutOf(choicesOf(f));
    if (l[MenuId::mnuRadiusDiameter].visible && f.values().sizeUnit == settings::SizeUnit::SizeParameter &&
        !l[MenuId::mnuRadiusX].visible)
        radiusUnit(f);
}

// The method of the particle maps, the graph size and the logo's corner.
void methodAndSize(Form1& f)
{
    Services& s = services();
    const auto type = f.GraphType;
    const auto graph = f.graphKind();
    if (kinds::isSizeParameterMap(type) || (graph && kinds::methodListFixed(*graph)))
        mieMethod(f);
    if ((kinds::isCurveFamily(type) || kinds::isImpulseResponse(type)) && f.InputsChanged == 1) {
        if (f.ScreenWidthPx > 1024)
            s.mnuVLarge_Click(f);
        else
            s.mnuLarge_Click(f);
    }
    if (kinds::isPictureFamily(type))
        s.mnuLogoPositionTL_Click(f);
}

void colours(Form1& f)
{
    const auto type = f.GraphType;
    // The graphs on axes and the Lee diagrams are drawn in true colour, whatever a map before
    // them used.
    if (kinds::isCurveFamily(type) || kinds::isLeeDiagram(type))
        trueColours(f);
    f.boundValues().change(&settings::WindowValues::components, colourComponents(f.values().wavelengths, type));
}

// "Inverse Wavelength" as the code table's rows and the count in the list tick it: a count the
// layout wrote after the row (one wavelength unticks it) or did not write (the reset unticked
// it) leaves it as the graph type and the count have it when each is chosen in turn.
void inverseWavelength(Form1& f)
{
    if (ticksInverseWavelength(choicesOf(f).graph, f.values().wavelengths))
        f.boundValues().change(&settings::WindowValues::inverseWavelength, true);
}

void buttonsAndMemory(Form1& f)
{
    const auto type = f.GraphType;
    f.boundValues().change(&settings::WindowValues::interpolate, false);
    cmdNewPlot(f).setDefault(true);
    enableReplot(f, false);
    showReplot(f, false);
    if (!kinds::keepsOverplot(type)) {
        enableOverplot(f, false);
        showOverplot(f, false);
    }
    // Nothing of the new graph is drawn yet: no image or colours to redraw.
    offerImageScale(f, false);
    offerBrightness(f, false);
    showBrightnessBesideStrips(f, false);
    for (tk::Control* c : std::initializer_list<tk::Control*>{&txtXmin(f), &txtXmax(f), &cboStep(f), &cboYmin(f)})
        c->setBackColor(tk::kWhite);
    optMono(f).setBackColor(tk::kButtonFace);
}

// The two-angle contour (1/5) keeps powers of spheres, not a curve over angle: the stored results
// of the one cannot be shown as the other.
bool curveOverAngle(GraphFamily type, std::int16_t subtype)
{
    return kinds::isAngleGraph(type) && kinds::curvesOf(kinds::graphOf(type, subtype)) != kinds::Curves::Contour;
}

// From one curve over angle to another with one wavelength and nothing changed, the stored
// results are drawn again at once as the new graph; any other choice needs New plot.
bool redrawAtOnce(Form1& f)
{
    if (f.LoadingFile != 0 || f.InputsChanged != 0)
        return false;
    if (curveOverAngle(f.PrevGraphType, f.PrevGraphSubtype) && curveOverAngle(f.GraphType, f.GraphSubtype))
        return valueOf(cboWave(f)) == 1;
    f.InputsChanged = 1;
    return false;
}

} // namespace

bool graphTicksInverseWavelength(const Form1& f)
{
    const auto graph = f.graphKind();
    return (graph && kinds::ticksInverseWavelength(*graph)) || kinds::isLeeDiagram(f.GraphType);
}

void graphChosen(Form1& f, const window_layout::Choices& before, Why why)
{
    f.SizesFromDistribution = f.ExpertKeyState == 2;
    // Whether an input changed before this choice; the choice itself counts as one, except from
    // one curve over angle to another, which is redrawn at once.
    const bool inputsChanged = f.InputsChanged != 0;
    const bool redraw = redrawAtOnce(f);
    graphDefaults(f, before, why, inputsChanged);
    sizeUnitOffered(f);
    methodAndSize(f);
    colours(f);
    buttonsAndMemory(f);
    inverseWavelength(f);
    methodDefaultsOfTheGraph(f, before, why, inputsChanged);
    if (f.InputsChanged == 0) {
        f.PrevGraphType = f.GraphType;
        f.PrevGraphSubtype = f.GraphSubtype;
    }
    layoutWindow(f);
    if (redraw) {
        services().cmdReplot_Click(f);
        f.InputsChanged = 0;
    }
}

void cboGraph_Click(Form1& f)
{
    // While a result file is drawn over the graph, its codes and values stay.
    if (f.OverplotFromFile != 0) {
        layoutWindow(f);
        return;
    }
    const window_layout::Choices before = choicesOf(f);
    // Start-up chooses the first graph type: there is none before it.
    const bool first = f.GraphType == kinds::GraphFamily::None;
    // A colour image on screen (a map, a Lee diagram, an impulse response) is no graph on axes:
    // under the new layout its panels, drawn logos and colour scale would stand beside the graph's
    // own logo and show through the information frame until New plot.
    const bool imageOnScreen = kinds::isPictureFamily(f.PrevGraphType) || kinds::isVolume(f.PrevGraphType);
    resetWindow(f);
    applyCodeTable(f);
    if (imageOnScreen && kinds::isCurveFamily(f.GraphType))
        f.surface().cls();
    graphChosen(f, before, first ? Why::Start : whyOf(f));
}

