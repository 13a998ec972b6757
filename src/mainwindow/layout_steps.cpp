/*
 * Carries out on the main window the changes of settings that a choice of graph asks for.
 * FormValues is the adapter between the rules of the graph values and the form: settings are read
 * from the form and written through its bound values, while the size unit, the sources and the
 * wavelength go to the handlers of the service table. The free functions do the same work for
 * layout code that holds just the form, and several FormValues methods simply forward to them. The
 * handlers act on the same form, so a step may change more than the one setting it names.
 */
#include "mainwindow/layout_steps.h"

#include "graph/display_options.h"
#include "graph/dlogIncident.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "mainwindow/source_captions.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "platform/user_pick.h"
#include "refractive/relative_index.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "settings/kinds.h"
#include "settings/kinds_rows.h"

namespace selection {

const settings::WindowValues& FormValues::values() const { return f.values(); }
void FormValues::write(const settings::WindowValues& next) { f.boundValues().changeTo(next); }
// The same write as any other, with the flag raised for exactly its duration, so that whatever the
// write sets off can tell returned values from new ones. The flag must be down again before the
// next ordinary write.
void FormValues::giveBack(const settings::WindowValues& next)
{
    f.GivingBackValues = true;
    write(next);
    f.GivingBackValues = false;
}
settings::ValuesAside& FormValues::aside() { return f.valuesAside(); }
kinds::Method FormValues::method() const { return f.CalcMethod; }
void FormValues::waterByFormula() { services().waterByFormula(f); }
void FormValues::vacuumMedium() { services().mnuRI_Vacuum2_Click(f); }
void FormValues::fixedSphereIndex() { services().mnuRI_Fixed1_Click(f); }

// The default branch takes the radius, so a unit added to the enumeration later would fall back to
// it unless it gets its own case.
void FormValues::sizeUnit(settings::SizeUnit unit)
{
    Services& s = services();
    switch (unit) {
    case settings::SizeUnit::Diameter: s.mnuDiameter_Click(f); return;
    case settings::SizeUnit::SizeParameter: s.mnuRadiusX_Click(f); return;
    default: s.mnuRadius_Click(f); return;
    }
}

// The number held by the form is refreshed from the text first, so that the handler finds both in
// agreement.
void FormValues::wavelengthChanged()
{
    f.Wavelength = textValue(f.values().lambda);
    services().txtLambda_change(f);
}

void FormValues::oneWavelength() { f.WavelengthCount = 1; }
void FormValues::fixedMediumIndex() { services().mnuRI_Fixed2_Click(f); }
void FormValues::falseColours() { selection::falseColours(f); }
void FormValues::trueColours() { selection::trueColours(f); }
void FormValues::colourImageSize() { selection::colourImageSize(f); }
void FormValues::mieMethod() { selection::mieMethod(f); }
std::string FormValues::sphereRealIndexText() const { return refractive::index_box_text(f.RefractReal); }

void FormValues::mediumCaptionFixed() { nameMedium(f, "Medium: Fixed refractive index"); }

// The message appears only while the user is picking from the graph list. When the graph type
// changes in another way, the steps are unticked silently.
void FormValues::logarithmicStepsUnticked()
{
    if (tk::userPicking(cboGraph(f)))
        tk::MsgBox("The maps step their parameters evenly: \"Logarithmic steps\" has been unticked.", tk::OkOnly,
                   mnuXStepLog(f).caption());
}
void FormValues::linearScaleClicked() { optLinear_Click(f); }

void radiusUnit(Form1& f)
{
    FormValues t(f);
    radiusUnit(t);
}

void colourImageSize(Form1& f)
{
    if (f.OverplotFromFile != 0)
        return;
    if (f.ScreenWidthPx <= 1024)
        services().mnuLarge_Click(f);
    else
        services().mnuVLarge_Click(f);
}

void trueColours(Form1& f)
{
    // The layout takes the false colours' tick away with the item, which may leave no line colour
    // ticked: true colours come back then too.
    const settings::LineColour colour = f.values().lineColour;
    // A colour the user ticked that is neither False nor None is left alone, so calling this for a
    // graph that never had false colours changes nothing.
    if (colour == settings::LineColour::False || colour == settings::LineColour::None) {
        services().PlotLineColour(f);
        f.boundValues().change(&settings::WindowValues::lineColour, settings::LineColour::TrueColour);
    }
}

void falseColours(Form1& f)
{
    services().PlotLineColour(f);
    f.boundValues().change(&settings::WindowValues::lineColour, settings::LineColour::False);
}

void mieMethod(Form1& f)
{
    // The method is stored by name and taken from the head of the list, so reordering
    // methodEntries changes what the maps are set to.
    f.boundValues().change(&settings::WindowValues::method, std::string(kinds::methodEntries().front().name));
}

void wattsIncidentDialog(Form1& f)
{
    dlogIncident& d = f.dialog<dlogIncident>();
    d.txtDistance.setEnabled(true);
    d.txtDistance.setVisible(true);
    d.Label1.setVisible(true);
    d.setWindowTitle("Calculation of Watts/sq m ");
}

void overplotOverTheSameGraph(Form1& f)
{
    // Both numbers must match: another variant of the same type already withdraws the offer.
    const bool same = f.GraphType == f.PrevGraphType && f.GraphSubtype == f.PrevGraphSubtype;
    showOverplot(f, same);
    enableOverplot(f, same);
}

} // namespace selection
