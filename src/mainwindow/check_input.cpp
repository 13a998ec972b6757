// The input checks, in the order they run. Each group applies only under its condition; the
// first refusal ends the run (except the point count of graphs against a variable, which
// refuses only when the run is over). The rules are pure functions of the settings value
// (input_rules.h); this file gathers their inputs, shows each verdict (marks, dialog, message)
// and makes the corrections that go with it. Left here: the number entries (getval shows its
// own message), the complex index offers (a question whose answer changes the settings), the
// rays or strips of Huygens and the aperture (the routines' own reading of the box), and the
// sampling of the sampled size distributions (it keeps the samples in the window).
//
//  1  InputError := 0
//  2  coated sphere: graph type, core radius below the overall radius, typed indices, Debye paths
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
// 16  number entries (the medium's index a finite number above 0): a box that holds no number is
//     named as such before any model judges the number it would mean
// 17  refractive-index models and sun spectra against the wavelength or band; the fixed
//     scattering angle
// 18  water and metal models over the wavelength axis
// 19  step > 0; "Lee diagram" radius range; colours 1 .. 2000 and a light source whose
//     weights are finite; log-normal for Lee diagrams;
//     complex index (the methods of a real index); Debye series; Airy theory (orders, their rainbows);
//     diffraction; surface waves; rays or strips (Huygens, aperture); van de Hulst coefficients;
//     the Heiligenschein's diffuse settings;
//     graphs against size; graphs against wavelength; point source; Lee-diagram steps, angle order and
//     deviation; graphs against a variable; sun disc; Rayleigh warning (goes on); angle
//     graphs, angle maps and the impulse response: step, angle range within 0 .. 180 degrees,
//     angle count within the memory bound; angle
//     graphs: the aperture sum up to 90 degrees; amplitude limits, logarithmic step count.
#include "mainwindow/check_input.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include <QString>

#include "control/array_sizing.h"
#include "mainwindow/check_rules.h"
#include "mainwindow/input_rules.h"
#include "mainwindow/form1.h"
#include "mainwindow/entry_check.h"
#include "mainwindow/number_entry.h"
#include "mainwindow/window_values.h"
#include "refractive/index_sources.h"
#include "refractive/ui/refractive_menus.h"
#include "colour/ui/light_source_menu.h"
#include "distributions/ui/distributions.h"
#include "scattering/mie/ui/ray_orders.h"
#include "scattering/beams/ui/illumination.h"
#include "numeric/elementary.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "colour/ui/band_dialog.h"
#include "colour/ui/wavelengths.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "scattering/mie/ui/series_seams.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "timedomain/ui/dlogImpulse.h"
#include "settings/kinds_rows.h"
#include "settings/method_routine_choice.h"
#include "settings/white_light_choice.h"
#include "timedomain/impulse_graph.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/source_controls.h"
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
#include "mainwindow/controls/mnuPolarPlot.h"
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

const QString kCR = QString(QChar(13));


using tk::qs;

void mark(tk::Control& c) { c.setBackColor(tk::kRed); }
void clear(tk::Control& c) { c.setBackColor(tk::kWhite); }

bool wavelengthGraph(GraphFamily type, std::int16_t subtype) { return kinds::isAgainstWavelength(type, subtype); }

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
        dialogs = settingsOf(f);
        if (layeredSphereMap() || coatedSphere())
            return;
        layerBands = coatedLayerBands();
        sellmeierRange();
        if (beams() || negativeImaginaryIndex() || unknownMethod() || powerLogSteps() || powerAngleWindow() ||
            secondParameter() ||
            distributionDeviation())
            return;
        axisLimits();
        if (polarPlot() || cubicInterpolation() || angleGraphVariants() || matrixAgainstWavelength() ||
            efficiencyGraphMethods())
            return;
        f.WavelengthCount = count;
        if (numberEntries() || refractiveIndexAndSpectrum() || coatedLayersAtTheWavelength() || fixedAngle() ||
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
    settings::Settings dialogs; // the dialogs' values as the run begins (and after a dialog shown)
    std::vector<input_rules::LayerBand> layerBands; // the coated sphere's layers known over a band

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
        input_rules::Inputs v{f.values(), f.GraphType, f.GraphSubtype, f.CalcMethod, count, xMin, xMax, yMin, yMax,
                              f.LoadingFile != 0, cboWave(f).visible(), f.RefractMedium};
        v.dialogs = &dialogs;
        v.lambdaMin = f.LambdaMin, v.lambdaMax = f.LambdaMax;
        v.sphereFileMin = f.RIFileLambdaMin1, v.sphereFileMax = f.RIFileLambdaMax1;
        v.mediumFileMin = f.RIFileLambdaMin2, v.mediumFileMax = f.RIFileLambdaMax2;
        v.sphereMaterial = f.SphereMaterial, v.mediumName = f.MediumName;
        v.spectrumFileRead = f.SpectrumFileLoaded != 0 && f.SpectrumFilePoints >= 1;
        v.layerBands = layerBands;
        v.deviationMarked = cboSD(f).backColor() == tk::kRed;
        v.sizeFileRead = f.SizeDistFileLoaded != 0 && f.SizeFileCount >= 1;
        v.timeWindowFs = f.TimeWindowFs;
        v.radiusShown = txtRadius(f).visible();
        v.angleShown = txtAngle(f).visible();
        v.sphereTyped = sphereIndexTyped();
        return v;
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
        case F::RefractMedium: return txtRefractMedium(f);
        case F::Samples: return cboN(f);
        case F::Ymin: return cboYmin(f);
        case F::Ymax: return cboYmax(f);
        case F::Wave: return cboWave(f);
        case F::Graph: return cboGraph(f);
        case F::Type: return cboType(f);
        case F::Deviation: return cboSD(f);
        case F::Distribution: return cboDistrib(f);
        case F::BandMin: return f.dialog<dlogSpectrumBand>().txtSpectrumMin;
        case F::BandMax: return f.dialog<dlogSpectrumBand>().txtSpectrumMax;
        case F::PulseWavelength: return f.dialog<dlogImpulse>().txtWavelength;
        case F::HeiligenscheinN: return f.dialog<dlogHeiligenschein>().txtN;
        case F::HeiligenscheinWidth: return f.dialog<dlogHeiligenschein>().txtBeamWidth;
        case F::CoreRadius: return f.dialog<dlogCoatedSphere>().txtCoreRadius;
        case F::CoreReal: return f.dialog<dlogCoatedSphere>().txtRIcore;
        case F::CoreImag: return f.dialog<dlogCoatedSphere>().txtRIcoreImag;
        case F::CoatingReal: return f.dialog<dlogCoatedSphere>().txtRIshell;
        case F::CoatingImag: return f.dialog<dlogCoatedSphere>().txtRIshellImag;
        }
        return txtXmin(f);
    }
    // The caption a main window's box shows beside it, as a refusal names the box (without a
    // closing colon); the dialogs' boxes are named by their messages.
    std::string caption(input_rules::Field field)
    {
        using F = input_rules::Field;
        const auto text = [](const tk::Label& label) {
            std::string t = label.caption().trimmed().toStdString();
            while (!t.empty() && (t.back() == ':' || t.back() == ' '))
                t.pop_back();
            return t;
        };
        const auto index = [&](const tk::Label& part) { return text(Label8(f)) + ", " + text(part); };
        switch (field) {
        case F::Xmin: return text(Label3(f));
        case F::Xmax: return text(Label2(f));
        case F::Step: return text(Label5(f));
        case F::Ymax: return text(Label15(f)) + " (" + Frame1(f).caption().toStdString() + ")";
        case F::Ymin: return text(Label16(f)) + " (" + Frame1(f).caption().toStdString() + ")";
        case F::Radius: return text(Label7(f));
        case F::Rmax: return text(Label24(f));
        case F::Rstep: return text(Label25(f));
        case F::Deviation: return text(Label11(f));
        case F::Samples: return text(Label13(f)) + " (" + cboN(f).toolTipText().toStdString() + ")";
        case F::Lambda: return text(Label6(f));
        case F::RefractReal: return index(Label9(f));
        case F::RefractImag: return index(Label10(f));
        case F::RefractMedium: return text(Label14(f));
        case F::Wave: return text(Label27(f));
        case F::Angle: return text(Label19(f));
        // The range's own caption, or the frame's where the layout hides it (the power graphs'
        // scattering angles).
        case F::F9min: return (Label32(f).visible() ? text(Label32(f)) : Frame9(f).caption().toStdString()) + ", minimum";
        case F::F9max: return (Label32(f).visible() ? text(Label32(f)) : Frame9(f).caption().toStdString()) + ", maximum";
        case F::F9step: return text(Label35(f));
        case F::F9fixed: return text(Label30(f));
        default: return {};
        }
    }
    // Shows a rule's verdict: the boxes marked, the dialog it opens, the message, the correction
    // that goes with it (`correct`), the marks taken back where the rule says so. True when the
    // verdict ends the run.
    bool apply(const input_rules::Verdict& v, const std::function<void()>& correct = {})
    {
        using input_rules::Opens;
        if (!v)
            return false;
        const auto markAll = [&] {
            for (auto field : v->marks)
                mark(control(field));
        };
        if (!v->marksAfterMessage)
            markAll();
        if (v->opens == Opens::PulseDialog)
            f.dialog<dlogImpulse>().show();
        if (v->opens == Opens::CoatedDialog)
            f.dialog<dlogCoatedSphere>().show();
        const std::string prompt =
            v->marks.empty() ? v->prompt : input_rules::withAcceptance(v->prompt, caption(v->marks.front()), v->accepts);
        tell(qs(prompt), qs(v->title));
        if (v->marksAfterMessage)
            markAll();
        if (correct)
            correct();
        if (v->unmarkAfter)
            for (auto field : v->marks)
                clear(control(field));
        if (v->opens == Opens::BandDialog)
            mnuSpectrumBand_Click(f);
        if (v->opens == Opens::SellmeierDialog) {
            tk::showModal(f.dialog<dlogRI_Formula>());
            dialogs = settingsOf(f);
        }
        if (v->severity != input_rules::Severity::Warn)
            error = 1;
        return v->severity == input_rules::Severity::Refuse;
    }

    bool planeWave() const { return f.values().illumination == kinds::Illumination::PlaneWave; }

    // ---- Coated and inhomogeneous spheres.
    bool layeredSphereMap() { return apply(input_rules::layeredSphereMap(in())); }

    bool coatedSphere()
    {
        if (!kinds::hasCoreAndMantle(f.CalcMethod))
            return false;
        if (apply(input_rules::coatedGraph(in())))
            return true;
        const layered::CoatedValues v = f.dialog<dlogCoatedSphere>().values();
        input_rules::Inputs inputs = in();
        inputs.coated = &v;
        inputs.coatedLayersAbsorb = f.dialog<dlogCoatedSphere>().absorbing(v);
        return apply(input_rules::coatedSphere(inputs));
    }

    // The materials of the coated sphere's layers at the run's one wavelength.
    bool coatedLayersAtTheWavelength() { return apply(input_rules::layersAtTheWavelength(in())); }

    // The bands of the coated sphere's layer materials that have one (the dialog knows its
    // Sellmeier materials' ranges).
    std::vector<input_rules::LayerBand> coatedLayerBands()
    {
        std::vector<input_rules::LayerBand> bands;
        if (!kinds::hasCoreAndMantle(f.CalcMethod))
            return bands;
        auto& d = f.dialog<dlogCoatedSphere>();
        const layered::CoatedValues v = d.values();
        for (int layer : {1, 2}) {
            const auto source = d.layerSource(v, layer);
            if (!source)
                continue;
            const layered::CoatedLayerValues& l = layer == 1 ? v.core : v.coating;
            const auto range = d.sellmeierRange(l.material);
            if (const auto b = refractive::layerBand(source->material, source->table, range.first, range.second))
                bands.push_back({b->lo, b->hi, layer == 1 ? "core" : "coating", l.material});
        }
        return bands;
    }

    // ---- A Sellmeier material used beyond its stated range: warn, then let the user adjust the
    // material in its dialog.
    void sellmeierRange() { apply(input_rules::sellmeierRange(in())); }

    // ---- Shaped beams: only the methods that compute them (the window turns to the plane wave
    // with the refusal), the graphs their series form, and a beam its dialog describes.
    bool beams()
    {
        return apply(input_rules::beamMethods(in()), [this] { mnuPlaneWave_Click(f); }) ||
               apply(input_rules::beamGraphs(in())) || apply(input_rules::beamSettings(in()));
    }

    // The box takes the index's place-holder (0) while the message shows it red.
    bool negativeImaginaryIndex()
    {
        return apply(input_rules::negativeImaginaryIndex(in()),
                     [this] { txtRefractImag(f).setText(refractive::kImaginaryPartInPlace); });
    }

    bool unknownMethod() { return apply(input_rules::unknownMethod(in())); }

    bool powerLogSteps() { return apply(input_rules::powerLogSteps(in())); }

    // ---- Second parameter and x range of maps and of the impulse response.
    bool secondParameter()
    {
        if (apply(input_rules::secondParameterRange(in())))
            return true;
        apply(input_rules::impulseTimeWindow(in()), [this] {
            txtF9_max(f).setText(qs(timedomain::timeBoxText(static_cast<double>(f.TimeWindowFs) - 0.01)));
        });
        return apply(input_rules::secondParameterSteps(in()));
    }

    bool distributionDeviation()
    {
        if (apply(input_rules::distributionSettings(in())))
            return true;
        if (const auto problem = DistributionInputRefusal(f))
            return refuse(qs(*problem));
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
        if (!kinds::anglesAlongX(f.GraphType))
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

    // (The matrix against angle is judged with the other angle graphs, above.)
    bool matrixAgainstWavelength() { return !kinds::anglesAlongX(f.GraphType) && apply(input_rules::matrixMethods(in())); }

    bool efficiencyGraphMethods()
    {
        if (!apply(input_rules::efficiencyGraphMethods(in())))
            return false;
        cboType(f).setText("Mie");
        return true;
    }

    // ---- Refractive-index models and sun spectra against the wavelengths of the calculation.
    // A run over a band keeps the band of the boxes as the run's (the impulse response of the
    // efficiencies keeps its pulse's).
    bool refractiveIndexAndSpectrum()
    {
        if (count >= 2 || wavelengthGraph(f.GraphType, f.GraphSubtype)) {
            const input_rules::Band b = input_rules::runBandOf(in());
            f.LambdaMin = b.lo;
            f.LambdaMax = b.hi;
        }
        return apply(input_rules::indexSources(in()));
    }

    // ---- Number entries, each judged by its rule; the refusal names the box and what it takes.
    bool entry(const input_rules::EntryRule& rule)
    {
        if (judgeEntryByRule(f, control(rule.field), rule, caption(rule.field)))
            return false;
        error = 1;
        return true;
    }
    bool entry(input_rules::Field field) { return entry(input_rules::plainEntry(in(), field)); }

    bool numberEntries()
    {
        const auto rules = input_rules::numberEntryRules(in());
        return std::any_of(rules.begin(), rules.end(), [this](const input_rules::EntryRule& r) { return entry(r); }) ||
               apply(input_rules::typedSphereIndex(in()));
    }

    // The sphere's index is the boxes' own: typed by the user, or the Fixed item.
    bool sphereIndexTyped() const
    {
        return lblSphere(f).caption() == "Sphere: Refractive index set by user" ||
               f.values().sphereIndex == settings::SphereIndex::Fixed;
    }

    bool fixedAngle()
    {
        const auto graph = f.graphKind();
        const auto rule = graph ? input_rules::fixedAngleEntry(in(), *graph) : std::nullopt;
        if (!rule)
            return false;
        return entry(*rule) || apply(input_rules::fixedAngleRange(in()));
    }

    bool wavelengthAxis() { return apply(input_rules::wavelengthAxis(in())); }

    // ---- The tables of indices against every wavelength a run over many computes.
    bool indexTablesOverTheRun() { return apply(input_rules::indexTables(in())); }

    // ---- Ranges, steps, angles and scales, with the method limits among them.
    bool stepPositive() { return apply(input_rules::stepPositive(in())); }

    // Both Lee diagrams (and the "Lee diagram" line of a batch file) step from the lower box to
    // txtRmax: a range that does not rise is refused before anything is computed. A diagram
    // being redrawn from a result file is drawn from its stored rows.
    bool leeRadiusRange()
    {
        if (!input_rules::leeDiagramRun(in()))
            return false;
        return entry(input_rules::Field::Rmax) || entry(input_rules::Field::Rstep) || apply(input_rules::leeRadiusSteps(in())) ||
               apply(input_rules::leeRadiusRange(in()));
    }

    bool colourCount()
    {
        return apply(input_rules::colourCount(in())) || apply(input_rules::lightWeights(in()));
    }

    bool leeDistribution() { return apply(input_rules::leeDistribution(in())); }

    // The methods without absorption take a real index. The refusal says what would do, and
    // offers it where one click does it: the water of the formula or of Segelstein's table without
    // its imaginary part ("Complex" unticked in its dialog, which is not opened: no key typed
    // next lands in it), or 0 in the Imaginary box of a typed index. Declined, nothing changes.
    bool complexIndex()
    {
        // A map stepping the imaginary index has no column such a method can compute but one at 0.
        if (const auto graph = kinds::graphOf(f.GraphType, f.GraphSubtype)) {
            if (const auto why = settings::realIndexMapRefusal(f.CalcMethod, *graph))
                return refuse(QString::fromStdString(why->text), QString::fromStdString(why->title));
            if (!settings::readsTheSphereIndexBoxes(*graph))
                return false;
        }
        if (!kinds::rowOf(f.CalcMethod).realIndexOnly || tk::valueOf(txtRefractImag(f)) == 0)
            return false;
        const std::string_view name = kinds::rowOf(f.CalcMethod).sentenceName;
        const QString method = QString::fromUtf8(name.data(), qsizetype(name.size()));
        const QString imaginary = txtRefractImag(f).text();
        const QString title = input_rules::kRealIndexTitle;
        const bool complexWater =
            (f.values().sphereIndex == settings::SphereIndex::IAPWS || f.values().sphereIndex == settings::SphereIndex::Segelstein) && f.dialog<dlogTemp>().values().complexIndex == 1;
        const bool typed = sphereIndexTyped();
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
        if (f.values().sphereIndex == settings::SphereIndex::IAPWS)
            formula.OKButton_Click();
        else
            f.dialog<dlogSegelstein>().OKButton_Click();
        txtRefractImag(f).setBackColor(tk::kWhite);
    }

    bool debyeSeries()
    {
        // The run's size parameter in vacuum, as the absorption test takes it.
        if (f.CalcMethod == Method::Debye && !cboRays(f).text().isEmpty())
            f.SizeParameter = sizeParameterFor(textValue(f.values().radius), textValue(f.values().lambda), 1.0);
        return apply(input_rules::debyeSeries(in()));
    }

    // Airy theory: "Multiple" takes the orders of the ray-order dialog, which the window reads
    // first (refusing a range it cannot select).
    bool airyTheory()
    {
        if (f.CalcMethod == Method::Airy && cboRays(f).text() == "Multiple")
            RaysCheck(f);
        return apply(input_rules::airyOrders(in()));
    }

    // Huygens and aperture: the number of rays or strips in txtAngle.
    bool raysOrStrips()
    {
        if (!kinds::rowOf(f.CalcMethod).pointsInAngleBox || RaysOfBox(f))
            return false;
        // A Lee diagram by the aperture is refused whatever the box holds (the road's refusal
        // follows), and its layout does not show the box to be corrected.
        if (settings::whiteLightMethodRefusal(f.CalcMethod, in().type, false))
            return false;
        // Likewise a graph whose road has no routine for the method (Huygens' angle maps, whose
        // layout hides the box).
        if (const auto graph = kinds::graphOf(f.GraphType, f.GraphSubtype);
            graph && settings::methodRoutineRefusal(f.CalcMethod, *graph))
            return false;
        mark(txtAngle(f));
        return refuse(QString(f.CalcMethod == Method::Huygens ? "The number of rays" : "The number of strips") +
                      " must be a whole number from 1 to " + qs(plainText(kMostRays)));
    }

    bool gloryCoefficients() { return apply(input_rules::gloryCoefficients(in())); }

    // The Heiligenschein's boxes are shown as they stand: those that pass turn white.
    bool heiligenschein()
    {
        if (f.CalcMethod != Method::Heiligenschein)
            return false;
        auto& d = f.dialog<dlogHeiligenschein>();
        clear(d.txtN);
        clear(d.txtBeamWidth);
        return apply(input_rules::heiligenschein(in()));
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
        if (kinds::isLeeDiagram(f.GraphType) && f.values().sizes == settings::Sizes::Disperse)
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
                tell(qs(v->prompt), qs(v->title));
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
