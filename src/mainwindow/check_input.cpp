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
#include "mainwindow/input_rules.h"
#include "mainwindow/form1.h"
#include "mainwindow/entry_check.h"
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
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optLinear.h"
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

    // What the rules read, as the window holds it now (a correction made by an earlier check
    // is seen by the later ones).
    input_rules::Inputs in() const
    {
        return {f.values(), f.GraphType, f.GraphSubtype, f.CalcMethod, count, xMin, xMax, yMin, yMax,
                f.LoadingFile != 0, cboWave(f).visible(), f.RefractMedium};
    }
    tk::Control& control(input_rules::Field field)
    {
        using F = input_rules::Field;
        switch (field) {
        case F::Xmin: return txtXmin(f);
        case F::Xmax: return txtXmax(f);
        case F::Step: return cboStep(f);
        case F::F9min: return txtF9_min(f);
        case F::F9max: return txtF9_max(f);
        case F::F9step: return txtF9_step(f);
        case F::F9fixed: return txtF9_fixed(f);
        case F::Angle: return txtAngle(f);
        case F::Lambda: return txtLambda(f);
        case F::Radius: return txtRadius(f);
        case F::Rmax: return txtRmax(f);
        case F::Rstep: return txtRstep(f);
        case F::Qmin: return cboQmin(f);
        case F::Qmax: return cboQmax(f);
        case F::Rays: return cboRays(f);
        case F::RefractReal: return txtRefractReal(f);
        case F::RefractImag: return txtRefractImag(f);
        case F::Ymin: return cboYmin(f);
        case F::Ymax: return cboYmax(f);
        case F::Wave: return cboWave(f);
        case F::Graph: return cboGraph(f);
        case F::Type: return cboType(f);
        case F::Deviation: return cboSD(f);
        case F::Distribution: return cboDistrib(f);
        }
        return txtXmin(f);
    }
    // Shows a rule's verdict: the boxes marked, the message, the marks taken back where the rule
    // says so. True when the verdict ends the run.
    bool apply(const input_rules::Verdict& v)
    {
        if (!v)
            return false;
        for (auto field : v->marks)
            mark(control(field));
        tell(q(v->prompt), q(v->title));
        if (v->unmarkAfter)
            for (auto field : v->marks)
                clear(control(field));
        if (v->severity != input_rules::Severity::Warn)
            error = 1;
        return v->severity == input_rules::Severity::Refuse;
    }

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

    bool unknownMethod() { return apply(input_rules::unknownMethod(in())); }

    bool powerLogSteps() { return apply(input_rules::powerLogSteps(in())); }

    // ---- Second parameter and x range of maps and of the impulse response.
    bool secondParameter()
    {
        if (apply(input_rules::secondParameterRange(in())))
            return true;
        if (f.GraphType == GraphFamily::ImpulseResponse && f.TimeWindowFs > 0) {
            const double window = RoundDecimals(f.TimeWindowFs, 2);
            if (tk::valueOf(txtF9_max(f)) > window) {
                mark(txtF9_max(f));
                tell("Value must not be greater than" + q(signedText(window)) + " fs", "Input error");
                txtF9_max(f).setText(q(timedomain::timeBoxText(static_cast<double>(f.TimeWindowFs) - 0.01)));
            }
        }
        return apply(input_rules::secondParameterSteps(in()));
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
        if (!apply(input_rules::polarPlot(in())))
            return false;
        mnuPolarPlot(f).setChecked(false);
        return true;
    }

    bool cubicInterpolation()
    {
        if (!apply(input_rules::cubicInterpolation(in())))
            return false;
        mnuInterpolate(f).setChecked(false);
        return true;
    }

    bool angleGraphVariants()
    {
        if (f.GraphType != GraphFamily::Angle && f.GraphType != GraphFamily::ImpulseResponse)
            return false;
        f.WavelengthCount = count;
        // The colour components are offered (by the layout of the count) for two to seven.
        if (count == 1 || count > 7)
            chkComponents(f).setValue(0);
        if (!apply(input_rules::angleGraphVariants(in())))
            return false;
        f.InputsChanged = 1;
        return true;
    }

    bool efficiencyGraphMethods()
    {
        if (!apply(input_rules::efficiencyGraphMethods(in())))
            return false;
        cboType(f).setText("Mie");
        return true;
    }

    // ---- Refractive-index models and sun spectra against the wavelengths of the calculation.
    // The table's band beside the band the run needs: its one wavelength, or the band judged.
    QString dataFilePrompt(float lo, float hi, const std::string& name, float needLo, float needHi)
    {
        return q(check_rules::dataFileBandPrompt(lo, hi, name, needLo, needHi));
    }
    QString metalTitle() { return "Refractive index of " + q(f.SphereMaterial); }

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
            return refuse(q(input_rules::metalPrompt(f.SphereMaterial)), metalTitle());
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
            return refuse(q(input_rules::segelsteinPrompt()), "Refractive index of water");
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
        return entry(txtAngle(f), 1) || apply(input_rules::fixedAngleRange(in()));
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
        if (segelstein() && row(10, 10000000000.0, true, q(input_rules::segelsteinPrompt()), water))
            return true;
        return metalSphere() && row(188, 1934, true, q(input_rules::metalPrompt(f.SphereMaterial)), metalTitle());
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
            {metalSphere(), 0.188f, 1.934f, q(input_rules::metalPrompt(f.SphereMaterial)), metalTitle()},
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
    bool stepPositive() { return apply(input_rules::stepPositive(in())); }

    // Both Lee diagrams (and the "Lee diagram" line of a batch file) step from the lower box to
    // txtRmax: a range that does not rise is refused before anything is computed. A diagram
    // being redrawn from a result file is drawn from its stored rows.
    bool leeRadiusRange()
    {
        if (!input_rules::leeDiagramRun(in()))
            return false;
        return entry(txtRmax(f), 1) || entry(txtRstep(f), 1) || apply(input_rules::leeRadiusSteps(in())) ||
               apply(input_rules::leeRadiusRange(in()));
    }

    bool colourCount() { return apply(input_rules::colourCount(in())) || spectrumSource(); }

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

    bool leeDistribution() { return apply(input_rules::leeDistribution(in())); }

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
        // The run's size parameter in vacuum, as the absorption test takes it.
        if (f.CalcMethod == Method::Debye && !cboRays(f).text().isEmpty())
            f.SizeParameter = sizeParameterFor(tk::valueOf(txtRadius(f)), tk::valueOf(txtLambda(f)), 1.0);
        return apply(input_rules::debyeSeries(in()));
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

    bool diffraction() { return apply(input_rules::diffraction(in())); }

    bool surfaceWaves() { return apply(input_rules::surfaceWaves(in())); }


    bool sizeGraphs() { return apply(input_rules::sizeGraphs(in())); }

    bool wavelengthGraphs() { return apply(input_rules::wavelengthGraphs(in())); }

    void pointSource()
    {
        const auto warning = input_rules::pointSource(in());
        apply(warning);
        if (warning)
            optPoint(f).setValue(true);
    }

    bool leeSteps() { return apply(input_rules::leeSteps(in())); }

    // The deviation is judged on the radius grid of the diagram about to be drawn (from the
    // size boxes), not on the grid of the last one; a grid without rising radii has no step
    // to judge against and is refused as a range.
    bool leeDeviation()
    {
        if (f.GraphType == GraphFamily::LeeDiagram && optDisp(f).value())
            f.RelativeSD = single(tk::valueOf(cboSD(f)) / 100);
        return apply(input_rules::leeDeviation(in()));
    }

    bool variableGraphs() { return apply(input_rules::variableGraphs(in())); }

    bool sunDisc()
    {
        if (!apply(input_rules::sunDisc(in())))
            return false;
        optPoint(f).setValue(true);
        return true;
    }

    // A warning only: the angle and amplitude checks still follow.
    void rayleighWarning() { apply(input_rules::rayleighWarning(in())); }

    bool angleRange() { return apply(input_rules::angleRange(in())); }

    // The aperture sum computes the angles from 0 to 90 degrees only: a range wholly beyond
    // them would draw an empty graph; a range across 90 degrees is computed up to 90 only.
    bool apertureAngles() { return apply(input_rules::apertureAngles(in())); }

    // The power graphs sum over the angle window of the second-parameter boxes, on the grid of
    // their step over 0 .. 180 degrees: a step of 0 would size that grid without end.
    bool powerAngleWindow() { return apply(input_rules::powerAngleWindow(in())); }

    // Amplitude limits of angle graphs. A limit that reads "Automatic" is not compared: its
    // value is only the last graph's.
    void amplitudeLimits()
    {
        // A minimum of 0 or less on a logarithmic scale turns the graph to the linear scale
        // (silently when a result file is drawn again).
        if (const auto v = input_rules::logScaleMinimum(in())) {
            mark(cboYmin(f));
            if (f.LoadingFile == 0)
                tell(q(v->prompt), q(v->title));
            optLinear(f).setValue(true);
            error = 1;
            return;
        }
        apply(input_rules::amplitudeLimits(in()));
    }
};

} // namespace


void CheckInput(Form1& f, double& xMin, double& xMax, double& yMin, double& yMax, std::int16_t& InputError)
{
    Checks(f, xMin, xMax, yMin, yMax, InputError).run();
}
