// The choices laid over the graph type's layout: the number of wavelengths, the method (its ray
// orders, beams, order boxes, the boxes its dialog stands in for) and the Gaussian beam's
// convergence maps.
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"
#include "settings/layout_steps_model.h"
#include "settings/window_layout.h"

namespace window_layout {

using enum ControlId;
using enum MenuId;

namespace {

// One wavelength has a layout of its own, but in a Lee diagram, which keeps the spectrum's layout
// with the wavelength box.
bool oneWavelengthLayout(const Choices& c) { return !spectrumLayout(c.waves, c.family()); }

bool hidesComponents(const Choices& c)
{
    return c.oneWavelength() || textValue(c.waves) > 7 || c.waves == "Low" || c.waves == "Med." ||
           c.waves == "High" || kinds::isLeeDiagram(c.family());
}

// Many wavelengths hide the wavelength row of the light frame; on the graphs on axes the light
// source and the brightness of the colours take its place. At the window's edge the light source
// would stand over the colour strips drawn under the command buttons (black captions on their
// colours), and the brightness box inside the information frame on a narrow screen.
void colourControlsInTheLightFrame(WindowLayout& l, const Choices& c, bool inside)
{
    if (!inside) {
        // The impulse response, Lee diagrams and maps place these controls in their own layout.
        if (onAxes(c))
            for (ControlId id : {Frame5, Label18, cboBright}) {
                const ControlLayout design = designLayoutOf(id);
                l[id].container = design.container;
                l[id].place = design.place;
            }
        return;
    }
    l[Frame5].at(Container::Frame4, 120, 240, 1395, 510);
    l[Label18].at(Container::Frame4, 1590, 240, 900, 225);
    l[cboBright].at(Container::Frame4, 1590, 465, 870, l[cboBright].place.height);
}

// The two boxes of the surface-wave orders hold small whole numbers, each beside its caption
// ("Jmin", "Jmax"); as the van de Hulst coefficients they hold signed decimals ("-0.3") and are
// wider, captioned by the coefficients' names.
void orderBoxes(WindowLayout& l, bool coefficients)
{
    struct Row {
        const char* caption;
        double captionLeft, captionWidth, boxLeft, boxWidth;
    };
    static const Row orders[2] = {{"Jmin", 8070, 435, 8535, 615}, {"Jmax", 9225, 450, 9720, 615}};
    static const Row terms[2] = {{"A", 8070, 195, 8310, 900}, {"B", 9285, 195, 9525, 900}};
    const ControlId captions[2] = {lblQminQmax, lblQmax}, boxes[2] = {cboQmin, cboQmax};
    for (int i = 0; i < 2; ++i) {
        const Row& r = (coefficients ? terms : orders)[i];
        l[captions[i]].caption = r.caption;
        l[captions[i]].place.left = r.captionLeft;
        l[captions[i]].place.width = r.captionWidth;
        l[boxes[i]].place.left = r.boxLeft;
        l[boxes[i]].place.width = r.boxWidth;
    }
}

} // namespace

bool spectrumLayout(const std::string& waves, GraphFamily family)
{
    return waves != "1" || kinds::isLeeDiagram(family);
}

bool profiledSphere(Method m) { return kinds::hasRadialProfile(m); }

bool graphLaysOutTheCount(const Choices& c)
{
    // A Lee diagram lays out each count itself; every other graph is laid out for the one
    // wavelength its choice sets.
    return kinds::isLeeDiagram(c.family()) || c.oneWavelength();
}

void wavelengthControls(WindowLayout& l, const Choices& c)
{
    l[mnuSpectrum].enabled = true;
    if (oneWavelengthLayout(c)) {
        colourControlsInTheLightFrame(l, c, false);
        l.show({Label4, Label6, Label2, Label8, Label9, Label10, txtLambda, txtRefractReal, txtRefractImag,
                txtRefractMedium, Label14});
        l.hide({cboBright, Label18});
        l[mnuRadiusX].enabled = true;
        l[mnuSpectrum].enabled = false;
        l[mnuAverage].enabled = true;
    } else {
        colourControlsInTheLightFrame(l, c, onAxes(c));
        l.hide({Label4, Label6, txtLambda, Label14});
        // A fixed index is read from its box at every wavelength.
        l.show({txtRefractReal, txtRefractImag, Label8, Label9, Label10}, c.sphereFixed);
        l[txtRefractMedium].visible = c.mediumFixed;
        l.show({cboBright, Label18});
        l[mnuAverage].enabled = false;  // no average over a spectrum
    }
    const bool components = !hidesComponents(c);
    l[chkComponents].enabled = components;
    l[chkComponents].visible = components;
    l[mnuAmpPhase].enabled = amplitudeMenusOffered(c);
    l[mnuIntPol].enabled = true;
    // A Lee diagram of one wavelength keeps the wavelength box.
    if (kinds::isLeeDiagram(c.family()) && c.oneWavelength())
        l.show({txtLambda, Label4, Label6});
}

bool amplitudeMenusOffered(const Choices& c)
{
    // Over angle only for one wavelength.
    return kinds::offersAmplitudes(c.graph) && (c.oneWavelength() || !kinds::isAngleGraph(c.family()));
}

void methodControls(WindowLayout& l, const Choices& c)
{
    const Method m = c.method;
    l[cboRays].visible = kinds::takesRayOrders(m);
    // Huygens and the aperture hold their number of points in the angle box of the angle graphs
    // and the impulse response.
    if (kinds::rowOf(m).pointsInAngleBox && kinds::anglesAlongX(c.family())) {
        // The box holds the number of points of the wavefront or of the slit: its label says so.
        l[Label19].caption = "Number of points";
        l.show({Label19, txtAngle});
    }
    // The illumination menu of the method: hidden for the methods of plane waves only, the top-hat
    // beam for the ray methods that offer it (every beam to the surface wave in the Special mode).
    l[mnuIllumination].visible = kinds::takesBeams(m);
    l[mnuTopHat].visible = kinds::rowOf(m).beams == kinds::Beams::RaySums;
    if (c.special && m == Method::SurfaceWave)
        l.showMenus({mnuTopHat, mnuGaussian, mnuCentralBeam});
    // The order boxes of the surface wave, and the van de Hulst coefficients in the same boxes.
    const bool orders = kinds::rowOf(m).orderBoxes;
    orderBoxes(l, m == Method::VanDeHulst);
    l.show({cboQmin, cboQmax, lblQminQmax, lblQmax}, orders);
    l[mnuSurfaceWave].visible = m == Method::SurfaceWave;
    l.show({txtSWAmp, lblSWFactor}, m == Method::SurfaceWave);
    // The coated sphere's dialog holds its radii and indices, the inhomogeneous sphere's its
    // indices: their boxes in the window would say nothing the run reads.
    if (kinds::hasCoreAndMantle(m))
        l.hide({txtRadius, Label7, Label8, Label9, Label10, Label14, txtRefractReal, txtRefractImag,
                txtRefractMedium});
    if (profiledSphere(m))
        l.hide({Label8, Label9, Label10, txtRefractReal, txtRefractImag});
}

void convergenceMapControls(WindowLayout& l, const Choices& c)
{
    // "L v M" computes the one angle of the angle box, on a grid of its own: no angle range, no
    // light source, no intensity scale, single sizes only.
    if (c.convergenceMap == ConvergenceMap::TermsAgainstM) {
        l.show({txtAngle, Label19});
        l.hide({Frame2, Frame5, Frame1});
        l[optDisp].enabled = false;
    }
    // "Angle v M" keeps the angle range.
    if (c.convergenceMap == ConvergenceMap::AnglesAgainstM) {
        l.hide({Frame1, Frame5});
        l[optDisp].enabled = false;
    }
    // The maps' panels take the graph's place: the graph's logo would stand over the first. The
    // maps are drawn at the brightness of its box; a map on show keeps the angle box beside it,
    // whichever of the two it is, as its drawing leaves it.
    if (c.convergenceMap != ConvergenceMap::None) {
        l[lblLogo].visible = false;
        l.show({cboBright, Label18, txtAngle, Label19});
    }
}

} // namespace window_layout
