// The choice of a calculation method: the method code, then the window fitted to the method
// (ray-order list, illumination menu, surface-wave and van de Hulst boxes, the dialogs of the
// methods that need more parameters). Nothing is calculated; Replot is hidden so that the
// next graph needs New plot.
#include "mainwindow/selection.h"

#include <utility>

#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "platform/text_conversion.h"
#include "platform/messages.h"
#include "refractive/ui/refractive_menus.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "settings/order_boxes.h"
#include "settings/profile_keywords.h"
#include "scattering/layered/ui/inhomogeneous_routine.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/models/ui/dlogBurgeroid.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "mainwindow/method_caption.h"
#include "settings/kinds_rows.h"
#include "mainwindow/controls/cboType.h"

using kinds::Method;

using namespace selection;

namespace {

void rayOrders(Form1& f, kinds::Method m)
{
    if (kinds::captionedByListName(m))
        setMethodCaption(f, cboType(f).text());
    if (kinds::takesRayOrders(m)) {
        // Airy theory needs at least the first internal reflection.
        if (m == Method::Airy && (f.values().rays == "1" || f.values().rays == "0") && f.LoadingFile == 0)
            f.boundValues().change(&settings::WindowValues::rays, "2");
        if (f.LoadingFile == 0)
            services().cborays_Click(f);
    }
    if (!kinds::rowOf(m).addsDiffraction)
        f.dialog<dlogP>().bound.change(&settings::RayOrderValues::diffraction, 0);
    diffractionTermOffered(f);
}

// Huygens and aperture lay their number of points into the angle box of the angle graphs and
// the impulse response.
bool pointsInTheAngleBox(Form1& f)
{
    return kinds::rowOf(f.CalcMethod).pointsInAngleBox && kinds::anglesAlongX(f.GraphType);
}

// Huygens integrates over the wavefront of the rays of one order: the primary rainbow (p = 2) of
// a drop of 100 um. The aperture sums the strips of a slit as wide as the drop, a picture of its
// forward diffraction, which it computes from 0 to 90 degrees only: the central peak and its
// first side lobes.
void apertureDefaults(Form1& f)
{
    if (!pointsInTheAngleBox(f))
        return;
    const bool huygens = f.CalcMethod == Method::Huygens;
    f.boundValues().change(&settings::WindowValues::angle, "1000");
    f.boundValues().change(&settings::WindowValues::radius, "100");
    f.boundValues().change(&settings::WindowValues::rays, "2");
    f.boundValues().change(&settings::WindowValues::xmin, huygens ? "120" : "0");
    f.boundValues().change(&settings::WindowValues::xmax, huygens ? "150" : "2");
    f.boundValues().change(&settings::WindowValues::step, huygens ? "0.1" : "0.01");
}

// Leaving Huygens or aperture on a graph where their number of points stood in the angle box:
// the box goes back to "0" (the layout hides it again).
void leaveApertureDefaults(Form1& f, kinds::Method previous, kinds::Method m)
{
    if (!kinds::rowOf(previous).pointsInAngleBox || kinds::rowOf(m).pointsInAngleBox || !kinds::anglesAlongX(f.GraphType))
        return;
    f.boundValues().change(&settings::WindowValues::angle, "0");
}

void illumination(Form1& f, kinds::Method m)
{
    Services& s = services();
    // A method of plane waves only: the beam ticked for another method goes with its options
    // (a hidden Gaussian tick would be refused at the next run).
    const settings::WindowValues& v = f.values();
    using kinds::Illumination;
    if (!kinds::takesBeams(m)) {
        if (v.illumination != Illumination::PlaneWave || v.multipleBeams || v.centralBeam)
            s.mnuPlaneWave_Click(f);
        f.boundValues().change(&settings::WindowValues::illumination, Illumination::PlaneWave);
        return;
    }
    if (kinds::rowOf(m).beams == kinds::Beams::Wave) {
        if (v.illumination == Illumination::Gaussian) {
            f.dialog<dlogGaussianBeam>().chkLock.setVisible(true);
            s.mnuGaussian_Click(f);
        } else {
            s.mnuPlaneWave_Click(f);
        }
    } else {
        if (v.illumination == Illumination::TopHat) {
            f.dialog<dlogGaussianBeam>().setWindowTitle("Top hat beam");
            s.mnuTopHat_Click(f);
        }
        if (v.illumination == Illumination::Gaussian) {
            dlogGaussianBeam& g = f.dialog<dlogGaussianBeam>();
            g.setWindowTitle("Gaussian beam");
            g.chkLock.setVisible(false);
            g.bound.change(&settings::BeamValues::tilt, "90");
            s.mnuGaussian_Click(f);
        }
    }
}

void surfaceWave(Form1& f, kinds::Method previous, kinds::Method m)
{
    Services& s = services();
    // The van de Hulst coefficients share the order boxes; the orders start from their own
    // defaults rather than from them.
    f.boundValues().changeTo(settings::orderBoxesChosen(f.values(), previous, m));
    if (m == Method::SurfaceWave) {
        s.RaysCheck(f);
        s.mnuPlaneWave_Click(f);
        s.DebyeLabel(f);
    }
}

// Leaving the inhomogeneous sphere: the sources it took over come back with the indices at the
// wavelength, unless the user chose other sources meanwhile (the fixed ones are then the user's,
// and their rows, which named the sources taken over, name the fixed index again).
void giveBackSources(Form1& f)
{
    const settings::SourcesGivenBack g =
        settings::sourcesGivenBack(f.SourcesTakenOver.has_value(), f.values().sphereIndex, f.values().mediumIndex);
    if (g.putBack) {
        putBackMenuSources(f, *f.SourcesTakenOver);
        return;
    }
    Services& s = services();
    if (g.sphereFixedAgain)
        s.mnuRI_Fixed1_Click(f);
    if (g.mediumFixedAgain)
        s.mnuRI_Fixed2_Click(f);
}

// The inhomogeneous sphere's indices are its dialog's: the sources are fixed. The rows of its
// profile are named by the run that computes it (or the result file that brings it).
void inhomogeneousSources(Form1& f)
{
    Services& s = services();
    RefractiveIndex(f);
    s.DebyeLabel(f);
    s.mnuRI_Fixed1_Click(f);
    s.mnuRI_Fixed2_Click(f);
}

void methodDialogs(Form1& f, kinds::Method m)
{
    Services& s = services();
    // The coated sphere's dialog was answered before the method was taken (coatedLayersGiven).
    if (m == Method::CoatedSphere && f.LoadingFile == 0)
        f.dialog<dlogCoatedSphere>().describeInWindow();
    if (m == Method::Burgeroid) {
        tk::showModal(f.dialog<dlogBurgeroid>());
        s.NonSpherical(f);
    }
    if (m == Method::Heiligenschein && f.LoadingFile == 0) {
        tk::showModal(f.dialog<dlogHeiligenschein>());
        s.mnuPlaneWave_Click(f);
    }
    if (m == Method::Inhomogeneous) {
        dlogInhomSphere& d = f.dialog<dlogInhomSphere>();
        if (f.LoadingFile == 0) {
            s.mnuPlaneWave_Click(f);
            tk::showModal(d);
            f.InhomLayers = d.layerCount();
        }
        inhomogeneousSources(f);
    }
}

} // namespace

void diffractionTermOffered(Form1& f)
{
    // The diffraction term belongs to the modified Young methods, in the expert mode.
    auto& box = f.dialog<dlogP>().chkDiffraction;
    if (kinds::rowOf(f.CalcMethod).addsDiffraction)
        box.setVisible(f.ExpertMode == 2 || box.visible());
    else
        box.setVisible(false);
}

void methodDefaultsOfTheGraph(Form1& f, const window_layout::Choices& before, Why why, bool inputsChanged)
{
    if (why == Why::ResultFile)
        return;
    // Huygens and the aperture write their range and drop where the graph wrote its own range.
    const window_layout::Choices now = choicesOf(f);
    const DefaultsRule rule = defaultsRule(now, before, why, f.values().keepParameters, inputsChanged);
    if (rule.newAxis || rule.inputsChanged) {
        const settings::WindowValues users = f.values();
        apertureDefaults(f);
        f.valuesAside().displaced(users, f.values(), settings::Hider::MethodOnGraph, settings::kMethodHides);
    }
}

// The coated sphere asks for its layers before anything of the method before changes: Cancel
// leaves the method list, the method, the title and the values as they were. False when
// cancelled.
static bool coatedLayersGiven(Form1& f, kinds::Method previous)
{
    tk::ComboBox& list = cboType(f);
    const auto chosen = kinds::methodOfName(list.text().toStdString());
    if (!chosen || !kinds::hasCoreAndMantle(chosen->method) || f.LoadingFile != 0)
        return true;
    dlogCoatedSphere& d = f.dialog<dlogCoatedSphere>();
    tk::showModal(d);
    if (!d.cancelled())
        return true;
    // The list shows the method before again; its handler would take it anew.
    const auto handler = std::exchange(list.onClick, nullptr);
    list.setText(QString::fromUtf8(kinds::rowOf(previous).name.data(),
                                   static_cast<qsizetype>(kinds::rowOf(previous).name.size())));
    list.onClick = handler;
    return false;
}

void cboType_click(Form1& f)
{
    const auto previous = f.CalcMethod;
    const settings::WindowValues beforeLayers = f.values();
    if (!coatedLayersGiven(f, previous))
        return;
    // The sources of the method before, kept for the method after the inhomogeneous sphere, as
    // they stand before any step of the sphere names their rows (with a beam the illumination's
    // caption already names the profile's rows, before the sphere's dialog gives them values).
    const MenuSources sourcesBefore = menuSources(f);
    services().TypeCalc(f);
    const auto m = f.CalcMethod;
    // The values the method before wrote over the user's leave with it (the ray order's handler
    // captions the orders: the title is cleared afterwards); those this method writes are held
    // until it is left. A result file's values are the user's.
    const bool fromAFile = f.LoadingFile != 0;
    if (m != previous && !fromAFile)
        f.boundValues().changeTo(f.valuesAside().leave(f.values(), settings::Hider::Method));
    // The coated sphere's outer radius, written by its dialog above, hides the user's drop until
    // the method is left (the method before is left first, so that it gives nothing back over it).
    if (kinds::hasCoreAndMantle(m) && !kinds::hasCoreAndMantle(previous) && !fromAFile) {
        constexpr settings::Held kDrop[] = {settings::Held::Radius};
        f.valuesAside().displaced(beforeLayers, f.values(), settings::Hider::Method, kDrop);
    }
    setTitleCaption(f, "");
    const settings::SourceStep sources = settings::sourceStepOf(previous, m);
    if (sources == settings::SourceStep::TakeOver)
        f.SourcesTakenOver = sourcesBefore;
    // The index boxes the coated sphere's dialog stood in for come back with the indices at the
    // wavelength, not with what a run before it left there (the look-up decides which boxes a
    // count of several takes).
    if (kinds::hasCoreAndMantle(previous) && !kinds::hasCoreAndMantle(m) && f.LoadingFile == 0)
        services().txtLambda_change(f);
    // A result file brings its own sources; a batch's method keyword leaves the sphere as the
    // user's choice does.
    if (sources == settings::SourceStep::GiveBack && (f.LoadingFile == 0 || f.BatchRunning))
        giveBackSources(f);
    settings::WindowValues users = f.values();
    rayOrders(f, m);
    if (!fromAFile)
        f.valuesAside().displaced(users, f.values(), settings::Hider::Method, settings::kMethodHides);
    users = f.values();
    leaveApertureDefaults(f, previous, m);
    apertureDefaults(f);
    if (!fromAFile)
        f.valuesAside().displaced(users, f.values(), settings::Hider::MethodOnGraph, settings::kMethodHides);
    illumination(f, m);
    surfaceWave(f, previous, m);
    methodDialogs(f, m);
    if (!kinds::offersDebyeOptions(m)) {
        settings::WindowValues noDebyeOptions = f.values();
        noDebyeOptions.mieDebye = false;
        noDebyeOptions.goDebye = false;
        f.boundValues().changeTo(noDebyeOptions);
    }
    layoutState(f).commands.replotShown = false;
    layoutWindow(f);
}

