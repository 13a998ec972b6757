// The input checks, in the order they run. Each group applies only under its condition; the
// first refusal ends the run (except the point count of graphs against a variable, which
// refuses only when the run is over).
//
//  1  InputError := 0
//  2  coated sphere: graph type, core radius below the overall radius
//  3  Sellmeier material: band outside the material's range (warning, dialog shown)
//  4  Gaussian and top-hat beams only with the methods that compute them
//  5  imaginary index not negative
//  6  method known
//  7  logarithmic steps of scattered-power graphs: at least one step
//  8  second parameter and x range of maps and the impulse response (one correction); the
//     steps and ends of the angle maps; the cells of the maps over two parameters
//  9  standard deviation and samples of a size distribution
// 10  axis limits handed back to the caller (not during an overplot)
// 11  polar plot
// 12  cubic interpolation needs 1 or more than 7 wavelengths
// 13  angle graphs and impulse response: variants for Mie only, monodisperse only, one
//     wavelength only
// 14  efficiency, asymmetry, albedo and power graphs for Mie and Debye only
// 15  WavelengthCount of the coming calculation
// 16  refractive-index models and sun spectra against the wavelength or band
// 17  number entries (the medium's index a finite number above 0), then the fixed scattering angle
// 18  water and metal models over the wavelength axis
// 19  step > 0; "Lee diagram" radius range; colours 1 .. 2000 and a light source whose
//     weights are finite; log-normal for Lee diagrams;
//     complex index (Rayleigh, Airy); Debye series; Airy theory (orders, their rainbows);
//     diffraction; surface waves; rays or strips (Huygens, aperture); van de Hulst coefficients;
//     the Heiligenschein's diffuse settings;
//     graphs against size; graphs against wavelength; point source; Lee-diagram steps, angle order and
//     deviation; graphs against a variable; sun disc; Rayleigh warning (goes on); angle
//     graphs, angle maps and the impulse response: step, angle range within 0 .. 180 degrees,
//     angle count within the memory bound; angle
//     graphs: the aperture sum up to 90 degrees; amplitude limits, logarithmic step count.
#include "mainwindow/check_input.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <QString>

#include "control/array_sizing.h"
#include "mainwindow/check_rules.h"
#include "mainwindow/form1.h"
#include "mainwindow/number_entries.h"
#include "mainwindow/number_entry.h"
#include "refractive/ui/refractive_menus.h"
#include "colour/ui/light_source_menu.h"
#include "distributions/ui/distributions.h"
#include "scattering/mie/ui/ray_orders.h"
#include "scattering/beams/ui/illumination.h"
#include "numeric/elementary.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "colour/wavelength_grid.h"
#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "colour/ui/wavelengths.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "scattering/models/ui/heiligenschein_routine.h"
#include "scattering/mie/ui/series_seams.h"
#include "scattering/rays/airy_theory.h"
#include "scattering/rays/glory.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "timedomain/ui/dlogImpulse.h"
#include "settings/kinds_rows.h"
#include "timedomain/impulse_graph.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/spectrum_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

using check_rules::single;

constexpr tk::Colour kRed = 255;
constexpr tk::Colour kWhite = 16777215;
const QString kCR = QString(QChar(13));
const QString kMicro = QString(QChar(0xB5));
const QString kApertureRange = QStringLiteral("The aperture sum covers the scattering angles from 0 to 90 degrees");


QString q(const std::string& s) { return QString::fromStdString(s); }

void mark(tk::Control& c) { c.setBackColor(kRed); }
void clear(tk::Control& c) { c.setBackColor(kWhite); }

bool wavelengthGraph(GraphFamily type, std::int16_t subtype) { return kinds::isAgainstWavelength(type, subtype); }

bool rangeTestedGraph(GraphFamily type, std::int16_t subtype)
{
    return kinds::graphOf(type, subtype) == kinds::Graph::IntensityWavelength ||
           type == GraphFamily::EfficiencyWavelength ||
           (kinds::hasWavelengthVariant(type) && kinds::isAgainstWavelength(type, subtype)) ||
           type == GraphFamily::ImpulseResponse;
}

class Checks {
public:
    Checks(Form1& f, double& xMin, double& xMax, double& yMin, double& yMax, std::int16_t& inputError)
        : f(f), xMin(xMin), xMax(xMax), yMin(yMin), yMax(yMax), error(inputError)
    {
    }

    void run()
    {
        error = 0;
        count = wavelengthCountOfBox(f, radiusOfBox(f));
        if (coatedSphere())
            return;
        sellmeierRange();
        if (beams() || negativeImaginaryIndex() || unknownMethod() || powerLogSteps() || powerAngleWindow() ||
            secondParameter() ||
            distributionDeviation())
            return;
        axisLimits();
        if (polarPlot() || cubicInterpolation() || angleGraphVariants() || efficiencyGraphMethods())
            return;
        f.WavelengthCount = count;
        if (refractiveIndexAndSpectrum() || coatedLayersAtTheWavelength() || numberEntries() || fixedAngle() ||
            wavelengthAxis() || indexTablesOverTheRun())
            return;
        if (stepPositive() || leeRadiusRange() || colourCount() || leeDistribution() || complexIndex() ||
            debyeSeries() || airyTheory() || diffraction() || surfaceWaves() || raysOrStrips() || gloryCoefficients() ||
            heiligenschein() ||
            sizeGraphs() || wavelengthGraphs())
            return;
        pointSource();
        if (leeSteps() || leeDeviation() || variableGraphs() || sunDisc())
            return;
        rayleighWarning();
        if (angleRange() || apertureAngles())
            return;
        amplitudeLimits();
    }

private:
    Form1& f;
    double& xMin;
    double& xMax;
    double& yMin;
    double& yMax;
    std::int16_t& error;
    std::int16_t count = 0; // wavelengths of the coming calculation
    float bandLo = 0, bandHi = 0; // the band the models and the light source are judged over (um)

    bool refuse(const QString& prompt, const QString& title = QStringLiteral("Input error"))
    {
        tk::MsgBox(prompt, tk::OkOnly, title);
        error = 1;
        return true;
    }
    void tell(const QString& prompt, const QString& title) { tk::MsgBox(prompt, tk::OkOnly, title); }

    // "RGB" always computes its three wavelengths, whatever the band dialog holds: it takes no
    // band of its own, and its wavelengths are judged as the band they span.
    bool rgbWavelengths() const
    {
        return cboWave(f).text() == "RGB" && !wavelengthGraph(f.GraphType, f.GraphSubtype);
    }

    bool logSteps() const { return mnuXStepLog(f).checked(); }
    double step() const { return tk::valueOf(cboStep(f)); }
    bool planeWave() const { return mnuPlaneWave(f).checked(); }
    bool expertMode() const { return mnuHidden(f).visible(); }
    // A source of the refractive-index menus, judged where the run computes with it: a coated
    // sphere takes its layers' indices from its own dialog, not from the menus.
    bool indexMenu(const tk::MenuItem& m) const { return f.CalcMethod != Method::CoatedSphere && m.checked(); }
    bool metalSphere() const { return indexMenu(mnuRI_Au(f)) || indexMenu(mnuRI_Ag(f)) || indexMenu(mnuRI_Cu(f)); }
    bool iapws() const { return indexMenu(mnuRI_IAPWS(f)) || indexMenu(mnuRI_IAPWS2(f)); }
    bool segelstein() const { return indexMenu(mnuRI_Segelstein(f)) || indexMenu(mnuRI_Segelstein2(f)); }
    // Points of the x axis: the span over the step, or the step count itself.
    double pointCount(double lo, double hi) const { return logSteps() ? step() : (hi - lo) / step(); }

    // ---- Coated sphere.
    bool coatedSphere()
    {
        if (f.CalcMethod != Method::CoatedSphere)
            return false;
        if (!kinds::computesGraph(f.CalcMethod, f.GraphType, f.GraphSubtype))
            return refuse("Coated sphere calculations are not available for graph type " + kCR + cboGraph(f).text(),
                          "Error");
        auto& d = f.dialog<dlogCoatedSphere>();
        const layered::CoatedValues v = d.values();
        auto number = [](const std::string& t) { return tk::valueOf(QString::fromStdString(t)); };
        if (number(v.overallRadius) <= number(v.coreRadius)) {
            mark(d.txtCoreRadius);
            d.show();
            refuse("The radius of the core must be less than the radius of the overall particle");
            clear(d.txtCoreRadius);
            return true;
        }
        // A typed index of 0 or less has no series (the functions divide by it); a negative
        // imaginary part would be a layer that gives light.
        const std::tuple<const layered::CoatedLayerValues*, tk::TextBox*, tk::TextBox*> layers[] = {
            {&v.core, &d.txtRIcore, &d.txtRIcoreImag}, {&v.coating, &d.txtRIshell, &d.txtRIshellImag}};
        for (auto [layer, real, imag] : layers) {
            if (layer->material != "Fixed")
                continue;
            tk::TextBox* box = !(number(layer->real) > 0) ? real : !(number(layer->imag) >= 0) ? imag : nullptr;
            if (!box)
                continue;
            mark(*box);
            d.show();
            refuse(box == real ? "The refractive indices of the core and of the coating must be greater than 0"
                               : "The imaginary parts of the refractive indices of the core and of the coating "
                                 "must not be negative");
            clear(*box);
            return true;
        }
        if (v.debye == 1 && d.absorbing(v)) {
            d.show();
            return refuse("Debye ray paths of a coated sphere are formed for real indices only: set the imaginary "
                          "parts of core and coating to 0, or clear \"Debye?\"");
        }
        return false;
    }

    // The materials of the coated sphere's layers at the run's one wavelength.
    bool coatedLayersAtTheWavelength()
    {
        if (f.CalcMethod != Method::CoatedSphere || count >= 2 || wavelengthGraph(f.GraphType, f.GraphSubtype) ||
            !kinds::isCurveFamily(f.GraphType))
            return false;
        const float l = single(tk::valueOf(txtLambda(f)));
        for (const CoatedLayerBand& b : coatedLayerBands())
            if (!(b.lower <= l && l <= b.upper)) {
                mark(txtLambda(f));
                return refuse(b.prompt, b.title);
            }
        return false;
    }

    // The bands of the coated sphere's layer materials that have one.
    struct CoatedLayerBand {
        float lower, upper;
        QString prompt, title;
    };
    std::vector<CoatedLayerBand> coatedLayerBands()
    {
        std::vector<CoatedLayerBand> bands;
        if (f.CalcMethod != Method::CoatedSphere)
            return bands;
        auto& d = f.dialog<dlogCoatedSphere>();
        const layered::CoatedValues v = d.values();
        for (int layer : {1, 2}) {
            const auto source = d.layerSource(v, layer);
            if (!source)
                continue;
            const layered::CoatedLayerValues& l = layer == 1 ? v.core : v.coating;
            const auto range = d.sellmeierRange(l.material);
            const auto b = refractive::layerBand(source->material, source->table, range.first, range.second);
            if (!b)
                continue;
            const QString name = layer == 1 ? "core" : "coating";
            const QString material = QString::fromStdString(l.material);
            bands.push_back({b->lo, b->hi,
                             "The refractive index of the " + name + " (" + material + ") is known only for the " +
                                 QString::fromStdString(plainText(b->lo)) + " - " +
                                 QString::fromStdString(plainText(b->hi)) + " " + kMicro + "m band",
                             "Refractive index of the " + name});
        }
        return bands;
    }

    // ---- A Sellmeier material used beyond its stated range: warn, then let the user adjust the
    // material in its dialog. The dialog is modal so that its coefficients cannot change while
    // the calculation reads them.
    void sellmeierRange()
    {
        if (!indexMenu(mnuRI_Formula(f)))
            return;
        auto& d = f.dialog<dlogRI_Formula>();
        const double lo = textValue(d.values().lambdaMin);
        const double hi = textValue(d.values().lambdaMax);
        if (lo <= 0 || hi <= 0 || d.values().ignoreWarnings != 0 || count <= 1)
            return;
        const float shortest = rgbWavelengths() ? colour::kRgbShortest : f.LambdaMin;
        const float longest = rgbWavelengths() ? colour::kRgbLongest : f.LambdaMax;
        if (single(lo) > shortest || single(hi) < longest) {
            tell("Wavelength range is beyond the specified limits for mthe Sellmeier equation for " +
                     q(f.SphereMaterial) + kCR + kCR +
                     "Change the range of wavelengths or select \"Ignore warnings\" in next dialog box",
                 "Refractive index calculations");
            tk::showModal(d);
        }
    }

    // ---- Shaped beams: only the methods that compute them, named as such.
    bool beams()
    {
        if (mnuGaussian(f).checked() && !kinds::isSphereSeries(f.CalcMethod) && f.CalcMethod != Method::YoungMod) {
            tell("Gaussian beam calculations are available only for Mie, Debye and Young mod calculation methods",
                 "Error: Gaussian beam");
            mnuPlaneWave_Click(f);
            error = 1;
            return true;
        }
        if (mnuTopHat(f).checked() && f.CalcMethod != Method::YoungMod) {
            tell("Top hat beam calculations are available only for the Young mod calculation method",
                 "Error: Top hat beam");
            mnuPlaneWave_Click(f);
            error = 1;
            return true;
        }
        // The ray sums of a shaped beam lay their angles along the graph's x axis from its first
        // point (and size the result arrays by it): the graphs against scattering angle and the
        // impulse response read them there; a scan over size, wavelength or index, or a map on
        // the whole angle grid, would read past them.
        const bool beamAngleAxis = f.GraphType == GraphFamily::Angle || f.GraphType == GraphFamily::ImpulseResponse;
        if ((mnuGaussian(f).checked() || mnuTopHat(f).checked()) && f.CalcMethod == Method::YoungMod && !beamAngleAxis) {
            const QString beam = mnuTopHat(f).checked() ? QStringLiteral("Top hat beam") : QStringLiteral("Gaussian beam");
            tell(beam + " calculations by the Young mod method are available only for graphs against scattering angle",
                 "Error: " + beam);
            mnuPlaneWave_Click(f);
            error = 1;
            return true;
        }
        if (const auto problem = beamInputProblem(f)) {
            tell(*problem, "Input error");
            error = 1;
            return true;
        }
        return false;
    }

    bool negativeImaginaryIndex()
    {
        if (tk::valueOf(txtRefractImag(f)) >= 0)
            return false;
        mark(txtRefractImag(f));
        tell("Imaginary value of RI must NOT be negative", "Input error");
        txtRefractImag(f).setText("0");
        clear(txtRefractImag(f));
        error = 1;
        return true;
    }

    bool unknownMethod()
    {
        if (f.CalcMethod != Method::None)
            return false;
        mark(cboType(f));
        return refuse("Unknown calculation method", "Error");
    }

    bool powerLogSteps()
    {
        if (!(logSteps() && f.GraphType == GraphFamily::ScatteredPower && step() < 1))
            return false;
        mark(cboStep(f));
        return refuse("Number of steps must be 1 or more");
    }

    // ---- Second parameter and x range of maps and of the impulse response.
    bool secondParameter()
    {
        const auto t = f.GraphType;
        if (kinds::isAngleMap(t))
            return angleMapParameter();
        if (t != GraphFamily::ImpulseResponse && !kinds::isTwoParameterMap(t))
            return false;
        if (tk::valueOf(txtF9_max(f)) <= tk::valueOf(txtF9_min(f))) {
            mark(txtF9_min(f));
            mark(txtF9_max(f));
            return refuse("Minimum value must be less than maximum value");
        }
        if (t != GraphFamily::ImpulseResponse && tk::valueOf(txtF9_min(f)) < 0) {
            mark(txtF9_min(f));
            return refuse("Value must be positive or zero");
        }
        if (tk::valueOf(txtF9_max(f)) <= 0) {
            mark(txtF9_max(f));
            return refuse("Value must be positive");
        }
        if (tk::valueOf(txtF9_fixed(f)) < 0) {
            mark(txtF9_fixed(f));
            return refuse("Value must be positive or zero");
        }
        if (t == GraphFamily::ImpulseResponse && f.TimeWindowFs > 0) {
            const double window = RoundDecimals(f.TimeWindowFs, 2);
            if (tk::valueOf(txtF9_max(f)) > window) {
                mark(txtF9_max(f));
                tell("Value must not be greater than" + q(signedText(window)) + " fs", "Input error");
                txtF9_max(f).setText(q(timedomain::timeBoxText(static_cast<double>(f.TimeWindowFs) - 0.01)));
            }
        }
        // The impulse response steps through its pulse's band: its step box is hidden and unread.
        if (t != GraphFamily::ImpulseResponse &&
            !(t == GraphFamily::MapIndexSize && f.GraphSubtype == kinds::kTwoRangeMapVariant) &&
            tk::valueOf(txtF9_step(f)) <= 1) {
            mark(txtF9_step(f));
            return refuse("Number of steps must be greater than 1");
        }
        if (tk::valueOf(txtXmax(f)) <= tk::valueOf(txtXmin(f))) {
            mark(txtXmin(f));
            mark(txtXmax(f));
            return refuse("Minimum value must be less than maximum value");
        }
        if (tk::valueOf(txtXmin(f)) < 0 && planeWave() && t != GraphFamily::ImpulseResponse) {
            mark(txtXmin(f));
            return refuse("Value must be positive or zero");
        }
        if (tk::valueOf(txtXmax(f)) <= 0) {
            mark(txtXmax(f));
            return refuse("Value must be positive");
        }
        return t != GraphFamily::ImpulseResponse && innerSteps();
    }

    // The steps of the angle maps: at least one interval, and a sphere, medium and light that
    // a series can take at both ends of the range (every step lies between them).
    bool angleMapParameter()
    {
        const auto t = f.GraphType;
        if (clampedInt32(tk::valueOf(txtF9_step(f))) < 1) {
            mark(txtF9_step(f));
            return refuse("Number of steps must be 1 or more");
        }
        const bool positiveRange = !(t == GraphFamily::MapAngleImaginary);
        for (tk::TextBox* box : {&txtF9_min(f), &txtF9_max(f)}) {
            const double v = tk::valueOf(*box);
            if (positiveRange ? v <= 0 : v < 0) {
                mark(*box);
                return refuse(positiveRange ? "Value must be positive" : "Value must be positive or zero");
            }
        }
        if (f.graphKind() == kinds::Graph::MapAngleSphereIndex && tk::valueOf(txtF9_fixed(f)) < 0) {
            mark(txtF9_fixed(f));
            return refuse("Value must be positive or zero");
        }
        if (t == GraphFamily::MapAngleImaginary && tk::valueOf(txtF9_fixed(f)) <= 0) {
            mark(txtF9_fixed(f));
            return refuse("Value must be positive");
        }
        if (t != GraphFamily::MapAngleRadius && tk::valueOf(txtAngle(f)) <= 0) {
            mark(txtAngle(f));
            return refuse("Value must be positive");
        }
        return false;
    }

    // The cells of the maps over two parameters: a whole step at least, geometric steps from a
    // minimum above 0, and a size parameter for the map at fixed size.
    bool innerSteps()
    {
        const auto t = f.GraphType;
        const bool equalSteps = f.graphKind() == kinds::Graph::MapIndexSize && !optXLog(f).value();
        if (!equalSteps && tk::valueOf(txtXmin(f)) <= 0) {
            mark(txtXmin(f));
            return refuse("Value must be positive");
        }
        if (tk::valueOf(cboStep(f)) < 1) {
            mark(cboStep(f));
            return refuse("Number of steps must be 1 or more");
        }
        if (t == GraphFamily::MapRealImaginary && tk::valueOf(txtF9_fixed(f)) <= 0) {
            mark(txtF9_fixed(f));
            return refuse("Value must be positive");
        }
        return false;
    }

    bool distributionDeviation()
    {
        if (!optDisp(f).value())
            return false;
        if (cboSD(f).backColor() == kRed)
            return refuse("Reduce the standard deviation", "Normal distribution");
        if (tk::valueOf(cboSD(f)) <= 0)
            return refuse("Modify the standard deviation");
        if (const auto problem = DistributionInputRefusal(f))
            return refuse(q(*problem));
        return false;
    }

    void axisLimits()
    {
        if (f.OverplotFromFile != 0 || f.RunState == kRunOverplot)
            return;
        xMin = tk::valueOf(txtXmin(f));
        xMax = tk::valueOf(txtXmax(f));
        if (cboYmin(f).text() != "Automatic")
            yMin = tk::valueOf(cboYmin(f));
        if (cboYmax(f).text() != "Automatic")
            yMax = tk::valueOf(cboYmax(f));
    }

    bool polarPlot()
    {
        if (!mnuPolarPlot(f).checked())
            return false;
        QString prompt;
        if (mnuIntPol(f).checked())
            prompt = "Polar plots are not available for graphs of Intensity and Polarisation";
        else if (mnuAmpPhase(f).checked())
            return false;
        else if (count > 1)
            prompt = "Polar plots are available only for" + kCR + " single wavelength calculations";
        else if (planeWave()) {
            if (xMin == 0 && xMax == 180)
                return false;
            prompt = "Polar plots are available only when scattering angles" + kCR +
                     "cover entire range from 0 to 180 degrees";
        } else {
            if (!(kinds::isSphereSeries(f.CalcMethod) && xMax - xMin != 360))
                return false;
            prompt = "Polar plots for Gaussian beams are available" + kCR + "only when scattering angles cover entire" +
                     kCR + "range of 360 degrees";
        }
        tell(prompt, "Option not available");
        mnuPolarPlot(f).setChecked(false);
        error = 1;
        return true;
    }

    bool cubicInterpolation()
    {
        if (!(mnuInterpolate(f).checked() && count > 1 && count <= 7))
            return false;
        tell("Cubic interpolation is implemented only for 1 wavelength or for more than 7 wavelengths", "Error");
        mnuInterpolate(f).setChecked(false);
        error = 1;
        return true;
    }

    bool angleGraphVariants()
    {
        if (f.GraphType != GraphFamily::Angle && f.GraphType != GraphFamily::ImpulseResponse)
            return false;
        f.WavelengthCount = count;
        if (count == 1 || count > 7) {
            chkComponents(f).setValue(0);
            chkComponents(f).setVisible(false);
        }
        const auto graph = f.graphKind();
        QString prompt;
        if (f.CalcMethod != Method::Mie && graph == kinds::Graph::PhaseFunction) {
            mark(cboGraph(f));
            prompt = "This graph type is available only for Mie calculations";
        } else if (optDisp(f).value() && graph == kinds::Graph::ScatteringMatrix) {
            prompt = "This graph type is available only for monodisperse calculations";
        } else if (count > 1 && kinds::isOneOf(graph, {kinds::Graph::PhaseFunction, kinds::Graph::WattsAngle,
                                                       kinds::Graph::ScatteringMatrix})) {
            mark(cboWave(f));
            prompt = "This graph type is available only for single wavelength calculations";
        } else {
            return false;
        }
        tell(prompt, "Error");
        f.InputsChanged = 1;
        error = 1;
        return true;
    }

    bool efficiencyGraphMethods()
    {
        const auto m = f.CalcMethod;
        if (kinds::rowOf(m).efficiencies || !kinds::needsSphereSeries(f.GraphType) || expertMode())
            return false;
        mark(cboGraph(f));
        tell("Selected graph type is available only for Mie and Debye calculations", "Error");
        cboType(f).setText("Mie");
        error = 1;
        return true;
    }

    // ---- Refractive-index models and sun spectra against the wavelengths of the calculation.
    // The table's band beside the band the run needs: its one wavelength, or the band judged.
    QString dataFilePrompt(float lo, float hi, const std::string& name, float needLo, float needHi)
    {
        return q(check_rules::dataFileBandPrompt(lo, hi, name, needLo, needHi));
    }
    QString metalPrompt()
    {
        return "The values for refractive index of " + q(f.SphereMaterial) + " are valid only for the 188 - 1934 nm band";
    }
    QString metalTitle() { return "Refractive index of " + q(f.SphereMaterial); }
    QString segelsteinPrompt()
    {
        return "Segelstein's values are valid only for the 10 nm - 10 m (0.01 " + kMicro + "m - 1E7 " + kMicro + "m) band";
    }

    // The band boxes: the band dialog's with several wavelengths, else the x range.
    tk::TextBox& bandMinBox()
    {
        return count >= 2 ? f.dialog<dlogSpectrumBand>().txtSpectrumMin : txtXmin(f);
    }
    tk::TextBox& bandMaxBox()
    {
        return count >= 2 ? f.dialog<dlogSpectrumBand>().txtSpectrumMax : txtXmax(f);
    }
    // The impulse response of the efficiencies steps through the band of its pulse, which the
    // impulse set-up has left in LambdaMin and LambdaMax; its wavelength boxes are hidden.
    bool pulseBand() const { return f.graphKind() == kinds::Graph::QImpulseResponse; }
    void setBand()
    {
        if (!pulseBand()) {
            f.LambdaMax = single(tk::valueOf(bandMaxBox()) / 1000);
            f.LambdaMin = single(tk::valueOf(bandMinBox()) / 1000);
        }
        bandLo = rgbWavelengths() ? colour::kRgbShortest : f.LambdaMin;
        bandHi = rgbWavelengths() ? colour::kRgbLongest : f.LambdaMax;
    }
    // A pulse whose band a model does not cover: the impulse dialog, which shows the band, is
    // opened with the pulse's wavelength marked (until it is changed there).
    bool refusePulse(const QString& prompt, const QString& title)
    {
        dlogImpulse& d = f.dialog<dlogImpulse>();
        mark(d.txtWavelength);
        d.show();
        return refuse(prompt, title);
    }
    // A band outside [lower, upper]: the message, the ends outside marked, the band dialog.
    // The three wavelengths of "RGB" have no box to mark and no band to edit: the message alone.
    bool refuseBand(const QString& prompt, const QString& title, float lower, float upper, bool markFirst)
    {
        if (rgbWavelengths())
            return refuse(prompt, title);
        if (pulseBand())
            return refusePulse(prompt, title);
        auto marks = [&] {
            if (bandLo < lower)
                mark(bandMinBox());
            if (bandHi > upper)
                mark(bandMaxBox());
        };
        if (markFirst)
            marks();
        tell(prompt, title);
        if (!markFirst)
            marks();
        mnuSpectrumBand_Click(f);
        error = 1;
        return true;
    }

    bool refractiveIndexAndSpectrum()
    {
        const bool band = count >= 2 || wavelengthGraph(f.GraphType, f.GraphSubtype);
        if (band) {
            if (bandFirstPass())
                return true;
        } else if (kinds::isCurveFamily(f.GraphType) && singleWavelengthFirst()) {
            return true;
        }
        return band ? bandSecondPass() : singleWavelengthSecond();
    }

    bool singleWavelengthFirst()
    {
        const double lambda = tk::valueOf(txtLambda(f));
        if (indexMenu(mnuRI_File1(f))) {
            const float l = single(lambda);
            if (!(f.RIFileLambdaMin1 <= l && l <= f.RIFileLambdaMax1))
                return refuse(dataFilePrompt(f.RIFileLambdaMin1, f.RIFileLambdaMax1, f.SphereMaterial, l, l),
                              "Refractive index of " + q(f.SphereMaterial));
        }
        if (0.38 <= lambda && lambda <= 0.7)
            return false;
        const QString water = "Refractive index of water";
        if (indexMenu(mnuRI_KayeLaby(f))) {
            mark(txtLambda(f));
            return refuse("Kaye & Laby's values for refractive index of water are valid only for the 0.38 - 0.7 " + kMicro +
                              "m band",
                          water);
        }
        if (indexMenu(mnuRI_Ray(f)) && !(0.2 <= lambda && lambda <= 30000)) {
            mark(txtLambda(f));
            return refuse("Ray's values for refractive index of water are valid only for the 0.2  - 30,000 " + kMicro +
                              "m band",
                          water);
        }
        if (iapws() && !(0.2 <= lambda && lambda <= 2)) {
            mark(txtLambda(f));
            return refuse("IAPWS values for refractive index of water are valid only for the 0.2 - 2 " + kMicro + "m band",
                          water);
        }
        if (metalSphere() && !(0.187878 <= lambda && lambda <= 1.93479)) {
            mark(txtLambda(f));
            return refuse(metalPrompt(), metalTitle());
        }
        return false;
    }

    bool bandFirstPass()
    {
        setBand();
        if ((0.38f <= bandLo && bandHi <= 0.7f) || count <= 1)
            return false;
        const QString sun = "Spectrum of sunlight";
        const QString water = "Refractive index of water";
        if (mnuSpectrumLee(f).checked())
            return refuseBand("Lee's spectrum of sunlight is valid only for 380 nm to 700 nm band", sun, 0.38f, 0.7f,
                              false);
        if (mnuSpectrumWernand(f).checked()) {
            if (check_rules::bandWithin(bandLo, bandHi, 0.35f, 1.0f))
                return false;
            return refuseBand("Wernand's spectrum of sunlight is valid only for 350 nm to 1000 nm band", sun, 0.35f, 1.0f,
                              false);
        }
        if (indexMenu(mnuRI_File1(f))) {
            if (check_rules::bandWithin(bandLo, bandHi, f.RIFileLambdaMin1, f.RIFileLambdaMax1))
                return false;
            return refuseBand(dataFilePrompt(f.RIFileLambdaMin1, f.RIFileLambdaMax1, f.SphereMaterial, bandLo, bandHi),
                              "Refractive index of " + q(f.SphereMaterial), f.RIFileLambdaMin1, f.RIFileLambdaMax1, false);
        }
        if (iapws() && !check_rules::bandWithin(bandLo, bandHi, 0.2f, 2.0f))
            return refuseBand("IAPWS values for refractive index of water are valid only for the 200 - 2000 nm band", water,
                              0.2f, 2.0f, true);
        if (indexMenu(mnuRI_Ray(f))) {
            if (check_rules::bandWithin(bandLo, bandHi, 0.2f, 30000.0f))
                return false;
            return refuseBand("Ray's values for refractive index of water are valid only for the 0.2 " + kMicro +
                                  "m - 0.03m band",
                              water, 0.2f, 30000.0f, false);
        }
        if (indexMenu(mnuRI_KayeLaby(f)))
            return refuseBand("Kaye & Laby's values for refractive index of water are valid only for the 380 - 700 nm band",
                              water, 0.38f, 0.7f, false);
        if (segelstein() && !check_rules::bandWithin(bandLo, bandHi, 0.01f, 10000000.0f))
            return refuseBand("Segelstein's values for refractive index of water are valid only for the 10 nm to 10 m band",
                              water, 0.01f, 10000000.0f, false);
        return false;
    }

    bool singleWavelengthSecond()
    {
        const double lambda = tk::valueOf(txtLambda(f));
        if (segelstein() && !(0.01 <= lambda && lambda <= 10000000)) {
            mark(txtLambda(f));
            return refuse(segelsteinPrompt(), "Refractive index of water");
        }
        if (indexMenu(mnuRI_File2(f))) {
            const float l = single(lambda);
            if (!(f.RIFileLambdaMin2 <= l && l <= f.RIFileLambdaMax2))
                return refuse(dataFilePrompt(f.RIFileLambdaMin2, f.RIFileLambdaMax2, f.MediumName, l, l),
                              "Refractive index of " + q(f.MediumName));
        }
        return false;
    }

    bool bandSecondPass()
    {
        setBand();
        if (!indexMenu(mnuRI_File2(f)) ||
            check_rules::bandWithin(bandLo, bandHi, f.RIFileLambdaMin2, f.RIFileLambdaMax2))
            return false;
        const QString prompt = dataFilePrompt(f.RIFileLambdaMin2, f.RIFileLambdaMax2, f.MediumName, bandLo, bandHi);
        const QString title = "Refractive index of " + q(f.MediumName);
        if (count >= 2)
            return refuseBand(prompt, title, f.RIFileLambdaMin2, f.RIFileLambdaMax2, false);
        return refuse(prompt, title);
    }

    // ---- Number entries. The size and the wavelength must be above 0 where the graph uses
    // them: the calculation divides by both.
    template <class Box>
    bool entry(Box& box, double mode, std::int16_t signRule = 0)
    {
        double value = mode;
        std::int16_t flag = signRule;
        getval(f, box, value, flag);
        if (flag == 1) {
            error = 1;
            return true;
        }
        return false;
    }

    bool numberEntries()
    {
        const bool oneWavelength = !(count >= 2 || wavelengthGraph(f.GraphType, f.GraphSubtype));
        const std::int16_t radiusRule =
            (f.GraphType != GraphFamily::Radius && txtRadius(f).visible()) ? number_entry::Positive : 0;
        const std::int16_t lambdaRule = (oneWavelength || f.CalcMethod == Method::Debye) ? number_entry::Positive : 0;
        if (cboYmax(f).text() != "Automatic" && entry(cboYmax(f), 1))
            return true;
        if (cboYmin(f).text() != "Automatic" && f.GraphType != GraphFamily::EfficiencyRadius &&
            f.GraphType != GraphFamily::EfficiencyWavelength && entry(cboYmin(f), 1))
            return true;
        if (planeWave() && entry(txtXmin(f), 1))
            return true;
        // The run divides the sphere's index and the wavelength by the medium's.
        return entry(txtXmax(f), 1) || entry(cboStep(f), 1) || entry(txtRadius(f), 1, radiusRule) ||
               entry(txtLambda(f), 1, lambdaRule) || entry(txtRefractReal(f), 1) || entry(txtRefractImag(f), 0) ||
               entry(txtRefractMedium(f), 1, number_entry::Positive);
    }

    bool fixedAngle()
    {
        if (!kinds::isXScan(f.GraphType) || f.graphKind() == kinds::Graph::PowerWavelength)
            return false;
        if (entry(txtAngle(f), 1))
            return true;
        const double theta = tk::valueOf(txtAngle(f));
        if (theta < 0) {
            mark(txtAngle(f));
            return refuse("Scattering angle < 0");
        }
        if (theta > 180) {
            mark(txtAngle(f));
            return refuse("Scattering angle > 180");
        }
        return false;
    }

    bool wavelengthAxis()
    {
        if (!rangeTestedGraph(f.GraphType, f.GraphSubtype))
            return false;
        // The impulse responses compute over the band of their pulse, set in the impulse dialog.
        const bool impulse = f.GraphType == GraphFamily::ImpulseResponse || pulseBand();
        const double x1 = impulse ? RoundDecimals(f.LambdaMin * 1000.0f, 2) : tk::valueOf(txtXmin(f));
        const double x2 = impulse ? RoundDecimals(f.LambdaMax * 1000.0f, 2) : tk::valueOf(txtXmax(f));
        auto row = [&](double lower, double upper, bool markBoxes, const QString& prompt, const QString& title) {
            if (impulse && (x1 < lower || x2 > upper))
                return refusePulse(prompt, title);
            if (x1 < lower) {
                if (markBoxes)
                    mark(txtXmin(f));
                return refuse(prompt, title);
            }
            if (x2 > upper) {
                if (markBoxes)
                    mark(txtXmax(f));
                return refuse(prompt, title);
            }
            return false;
        };
        const QString water = "Refractive index of water";
        if (iapws() && row(200, 2000, true,
                           "IAPWS values are valid only for the 200 - 2000 nm band.  Use Segelstein's data (Menu: "
                           "Advanced -> Refractive index -> Sphere -> Water)",
                           water))
            return true;
        if (segelstein() && row(10, 10000000000.0, true, segelsteinPrompt(), water))
            return true;
        return metalSphere() && row(188, 1934, true, metalPrompt(), metalTitle());
    }

    // ---- The tables of indices against every wavelength a run over many computes. Outside its
    // rows a data file gives its first or last row's index and the metal and water tables give
    // none: a band that reaches past a table is refused here, before anything is computed,
    // whatever the light source and the other models (the checks above let some bands through
    // unjudged: one within 380 - 700 nm, one a sun spectrum has accepted, the three wavelengths
    // of "RGB", a pulse's band, the steps of a map over wavelength).
    bool indexTablesOverTheRun()
    {
        const bool band = count >= 2 || wavelengthGraph(f.GraphType, f.GraphSubtype);
        const bool impulse = f.GraphType == GraphFamily::ImpulseResponse;
        const bool wavelengthMap = f.GraphType == GraphFamily::MapAngleWavelength;
        if (!band && !impulse && !wavelengthMap)
            return false;
        float lo = 0, hi = 0;
        if (wavelengthMap) {
            lo = single(tk::valueOf(txtF9_min(f)) / 1000);
            hi = single(tk::valueOf(txtF9_max(f)) / 1000);
        } else if (band) {
            setBand();
            lo = bandLo, hi = bandHi;
        } else {
            lo = f.LambdaMin, hi = f.LambdaMax;
        }
        const QString water = "Refractive index of water";
        struct Table {
            bool used;
            float lower, upper;
            QString prompt, title;
        };
        std::vector<Table> tables = {
            {indexMenu(mnuRI_File1(f)), f.RIFileLambdaMin1, f.RIFileLambdaMax1,
             dataFilePrompt(f.RIFileLambdaMin1, f.RIFileLambdaMax1, f.SphereMaterial, lo, hi),
             "Refractive index of " + q(f.SphereMaterial)},
            {indexMenu(mnuRI_File2(f)), f.RIFileLambdaMin2, f.RIFileLambdaMax2,
             dataFilePrompt(f.RIFileLambdaMin2, f.RIFileLambdaMax2, f.MediumName, lo, hi),
             "Refractive index of " + q(f.MediumName)},
            {metalSphere(), 0.188f, 1.934f, metalPrompt(), metalTitle()},
            {indexMenu(mnuRI_Ray(f)), 0.2f, 30000.0f,
             "Ray's values for refractive index of water are valid only for the 0.2 " + kMicro + "m - 0.03m band", water},
            {segelstein(), 0.01f, 10000000.0f,
             "Segelstein's values for refractive index of water are valid only for the 10 nm to 10 m band", water},
        };
        // The coated sphere's layers, each material with a band judged as the sphere's are.
        for (const CoatedLayerBand& b : coatedLayerBands())
            tables.push_back({true, b.lower, b.upper, b.prompt, b.title});
        for (const Table& t : tables) {
            if (!t.used || check_rules::bandWithin(lo, hi, t.lower, t.upper))
                continue;
            if (count >= 2 && !wavelengthMap)
                return refuseBand(t.prompt, t.title, t.lower, t.upper, false);
            if (impulse || pulseBand())
                return refusePulse(t.prompt, t.title);
            tk::TextBox& from = wavelengthMap ? txtF9_min(f) : txtXmin(f);
            tk::TextBox& to = wavelengthMap ? txtF9_max(f) : txtXmax(f);
            if (lo < t.lower)
                mark(from);
            if (hi > t.upper)
                mark(to);
            return refuse(t.prompt, t.title);
        }
        return false;
    }

    // ---- Ranges, steps, angles and scales, with the method limits among them.
    bool stepPositive()
    {
        if (step() > 0)
            return false;
        mark(cboStep(f));
        return refuse("Step size must be greater than zero");
    }

    // Both Lee diagrams (and the "Lee diagram" line of a batch file) step from the lower box to
    // txtRmax: a range that does not rise is refused before anything is computed. A diagram
    // being redrawn from a result file is drawn from its stored rows.
    bool leeRadiusRange()
    {
        if (!(f.GraphType == GraphFamily::LeeDiagram && f.LoadingFile == 0) && cboGraph(f).text() != "Lee diagram")
            return false;
        if (entry(txtRmax(f), 1) || entry(txtRstep(f), 1))
            return true;
        if (tk::valueOf(txtRstep(f)) <= 0) {
            mark(txtRstep(f));
            refuse("Number of steps not valid");
            clear(txtRstep(f));
            return true;
        }
        return radiusRangeRefused();
    }
    bool radiusRangeRefused()
    {
        if (tk::valueOf(txtRadius(f)) < tk::valueOf(txtRmax(f)))
            return false;
        mark(txtRmax(f));
        mark(txtRadius(f));
        return refuse("Minimum value >= Maximum value");
    }

    bool colourCount()
    {
        const std::string text = cboWave(f).text().toStdString();
        // A text the list does not offer ("1expt": keys meant for the window that went into
        // the box) counts as its leading number elsewhere; it is no choice.
        if (cboWave(f).visible() && !check_rules::isWavelengthCountText(text)) {
            mark(cboWave(f));
            return refuse("\"" + cboWave(f).text() + "\" is not a number of wavelengths: choose one from the list, or "
                          "type a whole number from 1 to 2000");
        }
        if (count < 1) {
            mark(cboWave(f));
            return refuse("The number of wavelengths must be 1 or more");
        }
        if (colour::isNamedWavelengthChoice(text) || textValue(text) <= 2000)
            return spectrumSource();
        mark(cboWave(f));
        return refuse("Maximum number of colors = 2000");
    }

    // The light source of several wavelengths must give finite weights: samples read from a
    // file, a black body above 0 K, the sun above the horizon (the air mass has a pole just
    // below it).
    bool spectrumSource()
    {
        if (count <= 1)
            return false;
        if (mnuSpectrumFile(f).checked() && (f.SpectrumFileLoaded == 0 || f.SpectrumFilePoints < 1))
            return refuse("No spectrum data file has been read: choose \"Spectrum from file\" to read one");
        if (mnuBlackBody(f).checked() && !(textValue(f.dialog<dlogBlackBody>().values().temperature) > 0))
            return refuse("Black body temperature must be > 0 K");
        if (mnuSpectrumWernand2(f).checked() && !(textValue(f.dialog<dlogWernand>().values().elevation) >= 0))
            return refuse("Sun elevation must be 0 degrees or more");
        return false;
    }

    bool leeDistribution()
    {
        if (!(optDisp(f).value() && f.GraphType == GraphFamily::LeeDiagram && cboDistrib(f).text() != "Log-normal"))
            return false;
        mark(cboDistrib(f));
        return refuse("Log-normal distribution must be used for Lee diagrams");
    }

    // The methods without absorption take a real index. The refusal says what would do, and
    // offers it where one click does it: the water of the formula or of Segelstein's table without
    // its imaginary part ("Complex" unticked in its dialog, which is not opened: no key typed
    // next lands in it), or 0 in the Imaginary box of a typed index. Declined, nothing changes.
    bool complexIndex()
    {
        if (!kinds::rowOf(f.CalcMethod).realIndexOnly || tk::valueOf(txtRefractImag(f)) == 0)
            return false;
        const QString method = f.CalcMethod == Method::Rayleigh ? "The Rayleigh approximation" : "Airy theory";
        const QString imaginary = txtRefractImag(f).text();
        const QString title = "Real refractive index";
        const bool complexWater =
            (mnuRI_IAPWS(f).checked() || mnuRI_Segelstein(f).checked()) && f.dialog<dlogTemp>().values().complexIndex == 1;
        const bool typed = lblSphere(f).caption() == "Sphere: Refractive index set by user" || mnuRI_Fixed1(f).checked();
        if (complexWater) {
            const QString prompt = method + " takes a real refractive index. The imaginary part of the water index, " +
                                   imaginary + ", is far below what it can show." + kCR + kCR +
                                   "Use the real part of the water index?";
            if (tk::MsgBox(prompt, tk::YesNo | tk::IconQuestion, title) == tk::Yes) {
                useRealWaterIndex();
                return false;
            }
        } else if (typed) {
            const QString prompt = method + " takes a real refractive index: the imaginary part typed, " + imaginary +
                                   ", has no place in it." + kCR + kCR + "Set the imaginary part to 0?";
            if (tk::MsgBox(prompt, tk::YesNo | tk::IconQuestion, title) == tk::Yes) {
                txtRefractImag(f).setText("0");
                return false;
            }
        } else {
            tell(method + " takes a real refractive index, and the sphere's index has an imaginary part of " +
                     imaginary + "." + kCR + "Choose a material with a real index (Advanced > Refractive index), or " +
                     "a method that takes a complex one (Mie).",
                 title);
        }
        mark(txtRefractImag(f));
        error = 1;
        return true;
    }

    // The water of the sphere without its imaginary part, as its dialog's OK leaves it with
    // "Complex" unticked (the check box of the formula's dialog and that of the table's go
    // together).
    void useRealWaterIndex()
    {
        auto& formula = f.dialog<dlogTemp>();
        formula.chkRI_Complex.setValue(0);
        if (mnuRI_IAPWS(f).checked())
            formula.OKButton_Click();
        else
            f.dialog<dlogSegelstein>().OKButton_Click();
        txtRefractImag(f).setBackColor(tk::kWhite);
    }

    bool debyeSeries()
    {
        if (f.CalcMethod != Method::Debye)
            return false;
        if (cboRays(f).text().isEmpty()) {
            mark(cboRays(f));
            return refuse("Specify a value for p");
        }
        // The absorption test takes the size parameter in vacuum, without the medium's index.
        f.SizeParameter = sizeParameterFor(tk::valueOf(txtRadius(f)), tk::valueOf(txtLambda(f)), 1.0);
        if (tk::valueOf(txtRefractImag(f)) * f.SizeParameter > 100 && cboRays(f).text() != "0") {
            mark(txtRefractImag(f));
            return refuse("Debye rays for p > 0 are suppressed by high absorption in the sphere due to the large "
                          "imaginary value of the refractive index",
                          "Debye series");
        }
        return false;
    }

    bool airyTheory()
    {
        if (f.CalcMethod != Method::Airy)
            return false;
        bool refused;
        if (cboRays(f).text() != "Multiple") {
            refused = tk::valueOf(cboRays(f)) < 2;
        } else {
            RaysCheck(f);
            refused = f.RayOrderFlags[0] == 1 || f.RayOrderFlags[1] == 1;
        }
        if (refused) {
            mark(cboRays(f));
            return refuse("Airy theory is valid only for p > 1");
        }
        // An order has a rainbow only for relative indices between 1 and p.
        const double medium = tk::valueOf(txtRefractMedium(f));
        const double m = tk::valueOf(txtRefractReal(f)) / (medium > 0 ? medium : 1);
        const bool multiple = cboRays(f).text() == "Multiple";
        const std::int32_t top = multiple ? f.RayOrderMax : clampedInt32(tk::valueOf(cboRays(f)));
        for (std::int32_t p = multiple ? 0 : top; p <= top; ++p) {
            if ((multiple && !(f.RayOrderFlags.contains(p) && f.RayOrderFlags[p] == 1)) || rays::hasRainbow(m, p))
                continue;
            mark(txtRefractReal(f));
            return refuse("No rainbow of order p = " + q(plainText(p)) + " for the relative refractive index " +
                          q(plainText(m)) + ": Airy theory needs 1 < m < p");
        }
        return false;
    }

    // Huygens and aperture: the number of rays or strips in txtAngle.
    bool raysOrStrips()
    {
        if (!kinds::rowOf(f.CalcMethod).pointsInAngleBox || RaysOfBox(f))
            return false;
        mark(txtAngle(f));
        return refuse(QString(f.CalcMethod == Method::Huygens ? "The number of rays" : "The number of strips") +
                      " must be a whole number from 1 to " + q(plainText(kMostRays)));
    }

    // van de Hulst: the two coefficients in cboQmin and cboQmax, each one number.
    bool gloryCoefficients()
    {
        if (f.CalcMethod != Method::VanDeHulst || GloryCoefficientsOfBoxes(f))
            return false;
        for (tk::ComboBox* box : {&cboQmin(f), &cboQmax(f)})
            if (!rays::gloryCoefficient(box->text().toStdString()))
                mark(*box);
        return refuse("The two van de Hulst coefficients must be numbers");
    }

    // Heiligenschein: the fan of rays and the lobe width of the diffuse types, and tables that
    // fit in memory over the angles asked for.
    bool heiligenschein()
    {
        if (f.CalcMethod != Method::Heiligenschein)
            return false;
        const double lastAngle = step() > 0 ? xMax / step() + 200 : 0;
        const auto problem = HeiligenscheinInputProblem(
            f.dialog<dlogHeiligenschein>(), static_cast<std::int32_t>(std::min(lastAngle, 2.0e9)));
        return problem && refuse(*problem);
    }

    bool diffraction()
    {
        if (f.CalcMethod != Method::Diffraction || tk::valueOf(txtRefractReal(f)) > 1)
            return false;
        mark(txtRefractReal(f));
        return refuse("Refractive index must be greater than 1 for this calculation method");
    }

    bool surfaceWaves()
    {
        if (f.CalcMethod != Method::SurfaceWave)
            return false;
        const double jMin = tk::valueOf(cboQmin(f));
        const double jMax = tk::valueOf(cboQmax(f));
        if (jMin < 1) {
            mark(cboQmin(f));
            return refuse("Jmin must be >=1");
        }
        if (jMax < 1) {
            mark(cboQmax(f));
            return refuse("Jmax must be >=1");
        }
        if (jMin > jMax) {
            mark(cboQmin(f));
            mark(cboQmax(f));
            return refuse("Jmin > Jmax");
        }
        if (jMin > 25) {
            mark(cboQmin(f));
            return refuse("Jmin must be <=25");
        }
        if (jMax > 25) {
            mark(cboQmax(f));
            return refuse("Jmax must be <=25");
        }
        if (tk::valueOf(cboRays(f)) <= 0) {
            mark(cboRays(f));
            return refuse("Surface wave calculations are valid only for p > 0");
        }
        // The critical angle arcsin(1/m) and sqrt(m^2 - 1) need a relative index above 1.
        const double medium = tk::valueOf(txtRefractMedium(f));
        if (!(tk::valueOf(txtRefractReal(f)) / (medium > 0 ? medium : 1) > 1)) {
            mark(txtRefractReal(f));
            return refuse("Refractive index must be greater than 1 for this calculation method");
        }
        return false;
    }

    // Graphs against size or wavelength: range, step against the range, point count.
    bool xScan(const QString& orderPrompt, const QString& positivePrompt, bool pointLimit)
    {
        const double lo = tk::valueOf(txtXmin(f));
        const double hi = tk::valueOf(txtXmax(f));
        if (lo >= hi) {
            mark(txtXmin(f));
            mark(txtXmax(f));
            return refuse(orderPrompt);
        }
        if (lo <= 0) {
            mark(txtXmin(f));
            return refuse(positivePrompt);
        }
        if (!logSteps() && step() > 0.45 * (hi - lo)) {
            mark(cboStep(f));
            return refuse("Select a smaller step size");
        }
        if (pointLimit && !logSteps() && (hi - lo) / step() > 18000 && !expertMode()) {
            mark(cboStep(f));
            return refuse("Select a larger step size");
        }
        if (logSteps() && step() < 1) {
            mark(cboStep(f));
            return refuse("Number of steps must be >=1");
        }
        return false;
    }

    bool sizeGraphs()
    {
        if (f.GraphType != GraphFamily::Radius)
            return false;
        switch (f.GraphSubtype) {
        case 1:
            return xScan("Minimum value of radius must be less than maximum value", "Radius must be > 0", true);
        case 2:
            return xScan("Minimum value must be less than maximum value", "Size parameter x must be > 0", true);
        default:
            return xScan("Minimum value of diameter must be less than maximum value", "Diameter must be > 0", true);
        }
    }

    bool wavelengthGraphs()
    {
        if (f.graphKind() != kinds::Graph::IntensityWavelength)
            return false;
        return xScan("Minimum value of wavelength must be less than maximum value", "Wavelength must be > 0", false);
    }

    void pointSource()
    {
        if (!(optSun(f).value() && (kinds::isXScan(f.GraphType) || f.GraphType == GraphFamily::ImpulseResponse)))
            return;
        tell("Point source only for these calculations", "Input parameters");
        optPoint(f).setValue(true);
    }

    bool leeSteps()
    {
        if (f.GraphType != GraphFamily::LeeDiagram)
            return false;
        if (tk::valueOf(txtRstep(f)) > 400) {
            mark(txtRstep(f));
            refuse("Maximum number of steps = 400");
            clear(txtRstep(f));
            return true;
        }
        if (tk::valueOf(txtRstep(f)) < 1) {
            mark(txtRstep(f));
            refuse("Number of steps must be 1 or more");
            clear(txtRstep(f));
            return true;
        }
        // The diagram's rows run from the first angle up to the last: a window that does not
        // rise has no row to colour.
        if (angleOrderRefused(txtXmin(f), txtXmax(f), xMin, xMax, false))
            return true;
        if (pointCount(xMin, xMax) > 1000) {
            mark(cboStep(f));
            return refuse("Increase the step size or reduce the maximum/minimum range");
        }
        return false;
    }

    // The deviation is judged on the radius grid of the diagram about to be drawn (from the
    // size boxes), not on the grid of the last one; a grid without rising radii has no step
    // to judge against and is refused as a range.
    bool leeDeviation()
    {
        if (!(f.GraphType == GraphFamily::LeeDiagram && optDisp(f).value()))
            return false;
        f.RelativeSD = single(tk::valueOf(cboSD(f)) / 100);
        if (radiusRangeRefused())
            return true;
        const auto grid = check_rules::leeRadiusGrid(tk::valueOf(txtRadius(f)), tk::valueOf(txtRmax(f)), tk::valueOf(txtRstep(f)));
        const auto verdict = check_rules::leeDeviationVerdict(f.RelativeSD, grid);
        if (verdict == check_rules::DeviationVerdict::Accepted)
            return false;
        mark(cboSD(f));
        if (verdict == check_rules::DeviationVerdict::TooLarge)
            refuse("Reduce the Standard Deviation");
        else
            refuse("Increase the Standard Deviation to at least" + q(check_rules::leastDeviationText(grid)) + "%");
        clear(cboSD(f));
        return true;
    }

    bool variableGraphs()
    {
        const auto t = f.GraphType;
        if (!kinds::isXScan(t) || f.graphKind() == kinds::Graph::DebyeAnalysis)
            return false;
        if (xMin <= 0) {
            mark(txtXmin(f));
            return refuse("Value must be > 0");
        }
        if (xMax <= 0) {
            mark(txtXmax(f));
            return refuse("Value must be > 0");
        }
        if (xMin >= xMax) {
            mark(txtXmin(f));
            mark(txtXmax(f));
            return refuse("Minimum value >= Maximum value");
        }
        if (pointCount(xMin, xMax) > 18000 && !expertMode() && t != GraphFamily::Wavelength && !pulseBand()) {
            mark(cboStep(f));
            refuse("Increase the step size or reduce the maximum/minimum range"); // refused when the run ends
        }
        return false;
    }

    bool sunDisc()
    {
        if (!(optSun(f).value() && step() >= 0.25))
            return false;
        mark(cboStep(f));
        tell("Sun requires angular resolution < 0.25 degrees", "Input error");
        optPoint(f).setValue(true);
        clear(cboStep(f));
        error = 1;
        return true;
    }

    // A warning only: the angle and amplitude checks still follow.
    void rayleighWarning()
    {
        if (f.CalcMethod != Method::Rayleigh)
            return;
        const double r = radiusOfBox(f);
        if (r > 0 && tk::valueOf(txtLambda(f)) / r < 13)
            tell("Rayleigh approximation is valid only when r << wavelength", "Warning . . .");
    }

    // The boxes of an angle window: a step, its first and its last angle (degrees).
    struct AngleBoxes {
        tk::Control& stepBox;
        QString stepText;
        tk::Control& minBox;
        tk::Control& maxBox;
        double step, lo, hi;
    };

    // An angle window on the grid of its step: a step above zero that divides 90 degrees,
    // ends within 0 .. 180 degrees when `within180`, the first end not beyond the last (nor
    // equal to it unless `oneAngle`), and arrays of the grid that fit in memory.
    bool angleWindow(const AngleBoxes& b, bool within180, bool beyond180, bool oneAngle)
    {
        if (b.step <= 0) {
            mark(b.stepBox);
            return refuse("Step size must be greater than zero");
        }
        if (!check_rules::isSubMultipleOf90(b.step)) {
            mark(b.stepBox);
            return refuse("Must be a sub-multiple of 90 degrees");
        }
        if (within180) {
            if (b.lo < 0) {
                mark(b.minBox);
                return refuse("Minimum angle < 0 degrees");
            }
            if (b.lo > 180 && !beyond180) {
                mark(b.minBox);
                return refuse("Minimum angle > 180 degrees");
            }
            if (b.hi < 0) {
                mark(b.maxBox);
                return refuse("Maximum angle < 0 degrees");
            }
            if (b.hi > 180 && !beyond180) {
                mark(b.maxBox);
                return refuse("Maximum angle > 180 degrees");
            }
        }
        if (angleOrderRefused(b.minBox, b.maxBox, b.lo, b.hi, oneAngle))
            return true;
        // The arrays of the angle grid must fit in memory.
        const double points = control::anglePointsFor(b.step, b.lo, b.hi);
        if (points <= control::kMaxAnglePoints + 0.5)
            return false;
        mark(b.stepBox);
        return refuse("A step of " + b.stepText + " degrees gives " + q(formatNumber(points, "#,##0")) +
                      " angles, more than the result arrays can hold in memory (" +
                      q(formatNumber(control::kMaxAnglePoints, "#,##0")) + " at most)." + kCR +
                      "The smallest step for this range is " +
                      q(plainText(control::smallestAngleStepFor(b.lo, b.hi))) + " degrees.");
    }

    // The first angle of a window comes before its last (or equals it when `oneAngle`).
    bool angleOrderRefused(tk::Control& minBox, tk::Control& maxBox, double lo, double hi, bool oneAngle)
    {
        if (lo < hi || (lo == hi && oneAngle))
            return false;
        mark(minBox);
        mark(maxBox);
        return refuse(lo > hi ? "Minimum angle > Maximum angle" : "Minimum angle = Maximum angle");
    }

    bool angleRange()
    {
        // The angle maps and the impulse response compute on the grid of their step over
        // 0 .. 180 degrees whatever the light: an angle beyond it has no row to compute.
        const bool angleMap = kinds::isAngleMap(f.GraphType);
        const bool impulseMap = f.GraphType == GraphFamily::ImpulseResponse;
        if (f.GraphType != GraphFamily::Angle && !angleMap && !impulseMap)
            return false;
        return angleWindow({cboStep(f), cboStep(f).text(), txtXmin(f), txtXmax(f), step(), xMin, xMax},
                           planeWave() || angleMap || impulseMap, f.CalcMethod == Method::Heiligenschein && !impulseMap,
                           false);
    }

    // The aperture sum computes the angles from 0 to 90 degrees only: a range wholly beyond
    // them would draw an empty graph; a range across 90 degrees is computed up to 90 only.
    bool apertureAngles()
    {
        if (f.CalcMethod != Method::Aperture || f.GraphType != GraphFamily::Angle)
            return false;
        if (xMin > 90) {
            mark(txtXmin(f));
            return refuse(kApertureRange);
        }
        if (xMax > 90)
            tell(kApertureRange + kCR + "The angles beyond 90 degrees are left at 0.", "Warning . . .");
        return false;
    }

    // The power graphs sum over the angle window of the second-parameter boxes, on the grid of
    // their step over 0 .. 180 degrees: a step of 0 would size that grid without end.
    bool powerAngleWindow()
    {
        if (f.GraphType != GraphFamily::ScatteredPower)
            return false;
        return angleWindow({txtF9_step(f), txtF9_step(f).text(), txtF9_min(f), txtF9_max(f), tk::valueOf(txtF9_step(f)),
                            tk::valueOf(txtF9_min(f)), tk::valueOf(txtF9_max(f))},
                           true, false, true);
    }

    // Amplitude limits of angle graphs. A limit that reads "Automatic" is not compared: its
    // value is only the last graph's.
    void amplitudeLimits()
    {
        if (f.GraphType != GraphFamily::Angle)
            return;
        const bool autoMin = cboYmin(f).text() == "Automatic";
        const bool autoMax = cboYmax(f).text() == "Automatic";
        if (autoMin && autoMax)
            return;
        const bool logScale = OptLog(f).value();
        if (!autoMin && logScale && yMin <= 0) {
            mark(cboYmin(f));
            if (f.LoadingFile == 0)
                tell("Minimum amplitude <= 0 not valid for logarithmic scale", "Input error");
            optLinear(f).setEnabled(true);
            optLinear(f).setValue(true);
            error = 1;
            return;
        }
        if (autoMax)
            return;
        if (logScale && yMax <= 0) {
            mark(cboYmax(f));
            refuse("Maximum amplitude <= 0 not valid for logarithmic scale");
            return;
        }
        if (!autoMin && yMin == yMax) {
            mark(cboYmax(f));
            mark(cboYmin(f));
            refuse("Minimum amplitude = Maximum amplitude");
            return;
        }
        if (!autoMin && yMin > yMax) {
            mark(cboYmax(f));
            mark(cboYmin(f));
            refuse("Minimum amplitude > Maximum amplitude");
            return;
        }
        if (logSteps() && step() < 1) {
            mark(cboStep(f));
            refuse("Number of steps must be >=1");
        }
    }
};

} // namespace

double radiusOfBox(Form1& f)
{
    const double v = tk::valueOf(txtRadius(f));
    if (mnuDiameter(f).checked())
        return v / 2;
    if (mnuRadiusX(f).checked())
        return radiusForSizeParameter(v, tk::valueOf(txtLambda(f)), f.RefractMedium);
    return v;
}

void CheckInput(Form1& f, double& xMin, double& xMax, double& yMin, double& yMax, std::int16_t& InputError)
{
    Checks(f, xMin, xMax, yMin, yMax, InputError).run();
}
