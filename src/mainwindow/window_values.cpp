/*
 * Ties the inputs of the main window to the members of one WindowValues, and gathers, restores or
 * compares that value together with the values of the dialogs as one Settings. bindWindowValues
 * comes first: it fills the binder that Form1 holds, and restoring and comparing the window's part
 * go through that same binder. The dialogs' parts go through eachDialog, which hands a visitor the
 * dialog if it exists, the Settings member that belongs to it and a way to create it. A dialog
 * that does not exist stands for its default value, so dialogs are created only where a value
 * makes it necessary.
 */
#include "mainwindow/window_values.h"

#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "mainwindow/dlogTwoAngle.h"
#include "distributions/ui/dlogDistDisplay.h"
#include "distributions/ui/dlogDistOption.h"
#include "distributions/ui/dlogMultiModal.h"
#include "graph/dlogAverage.h"
#include "graph/dlogIncident.h"
#include "graph/dlogPlotColour.h"
#include "mainwindow/form1.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/beams/ui/dlogMmax.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/models/ui/dlogBurgeroid.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "simulation/ui/Form2.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "timedomain/ui/dlogFFT.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/background_menu.h"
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
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/gamma_menu.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/line_style_menu.h"
#include "mainwindow/controls/logo_position_menu.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuFFT.h"
#include "mainwindow/controls/mnuFalseColours.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/mnuIntPol.h"
#include "mainwindow/controls/mnuInvWavelength.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuRadiusX.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/plot_line_menu.h"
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
#include "mainwindow/controls/interpolation_menu.h"

using namespace settings;

namespace {

using Binder = tk::Bound<WindowValues>;
using V = WindowValues;

// The boxes, lists and option pairs of the window.
void bindInputControls(Binder& b, Form1& f)
{
    // The string given first names the binding, the member pointer says where the value is kept,
    // and the control comes last. The text members that unmarkMended compares are std::string, so
    // a number stays as it was typed: "1" and "1.0" are two different values here, although they
    // mean the same quantity.
    b.text("cboGraph", &V::graph, cboGraph(f));
    b.text("cboType", &V::method, cboType(f));
    // The diffraction chosen last lives in the window's state, which the runs read.
    b.custom("CalcVariant", &V::diffractionVariant, {}, [&f] { return f.CalcVariant; },
             [&f](std::int16_t v, bool) { f.CalcVariant = v; });
    b.text("cboRays", &V::rays, cboRays(f));
    b.text("txtAngle", &V::angle, txtAngle(f));
    b.text("cboBright", &V::bright, cboBright(f));
    b.text("cboLee", &V::lee, cboLee(f));
    b.text("cboQmin", &V::qmin, cboQmin(f));
    b.text("cboQmax", &V::qmax, cboQmax(f));
    b.text("txtSWAmp", &V::surfaceWaveFactor, txtSWAmp(f));
    b.text("txtXmin", &V::xmin, txtXmin(f));
    b.text("txtXmax", &V::xmax, txtXmax(f));
    b.text("cboStep", &V::step, cboStep(f));
    b.text("cboYmax", &V::ymax, cboYmax(f));
    b.text("cboYmin", &V::ymin, cboYmin(f));
    // Two option buttons share one member: optLinear stands for Scale::Linear and OptLog for
    // Scale::Log. Scale::None belongs to neither button and is handed over separately, after the
    // table. This is the vertical scale; the horizontal one has a member and a pair of buttons of
    // its own further down.
    b.option("optLinear/OptLog", &V::yScale, {{&optLinear(f), Scale::Linear}, {&OptLog(f), Scale::Log}}, Scale::None);
    b.text("txtRadius", &V::radius, txtRadius(f));
    b.text("txtRmax", &V::rmax, txtRmax(f));
    b.text("txtRstep", &V::rstep, txtRstep(f));
    // Only the choice between one size and a spread of sizes is kept here. The distribution, its
    // deviation and the number of sizes are members of their own, so they stay part of the value
    // under either choice.
    b.option("optMono/optDisp", &V::sizes, {{&optMono(f), Sizes::Monodisperse}, {&optDisp(f), Sizes::Disperse}},
             Sizes::None);
    b.text("cboDistrib", &V::distribution, cboDistrib(f));
    b.text("cboSD", &V::deviation, cboSD(f));
    b.text("cboN", &V::sizeCount, cboN(f));
    b.text("txtLambda", &V::lambda, txtLambda(f));
    b.text("txtRefractReal", &V::refractReal, txtRefractReal(f));
    b.text("txtRefractImag", &V::refractImag, txtRefractImag(f));
    b.text("txtRefractMedium", &V::refractMedium, txtRefractMedium(f));
    b.text("cboWave", &V::wavelengths, cboWave(f));
    b.text("cboPol", &V::polarisation, cboPol(f));
    b.tick("chkComponents", &V::components, chkComponents(f));
    b.option("optSun/optPoint", &V::lightSource, {{&optSun(f), LightSource::Sun}, {&optPoint(f), LightSource::Point}},
             LightSource::None);
    // Same Scale type as yScale but another member and other buttons; exchanging the two members
    // would compile and silently swap the axes in a stored value.
    b.option("OptXLinear/optXLog", &V::xScale, {{&OptXLinear(f), Scale::Linear}, {&optXLog(f), Scale::Log}},
             Scale::None);
    b.text("txtF9_min", &V::f9min, txtF9_min(f));
    b.text("txtF9_max", &V::f9max, txtF9_max(f));
    b.text("txtF9_step", &V::f9step, txtF9_step(f));
    b.text("txtF9_fixed", &V::f9fixed, txtF9_fixed(f));
}

// The menus of the graph's look: size, lines, background, grids, saturation.
void bindViewMenus(Binder& b, Form1& f)
{
    // A group of menu items stands for one member: each row pairs an item with the value it means,
    // and the value after the table is the one that no row has. An item added to such a menu needs
    // a row here, or the member has no way to express that choice.
    b.ticked("mnuGraph", &V::graphSize,
             {{&mnuVLarge(f), GraphSize::VeryLarge}, {&mnuLarge(f), GraphSize::Large}, {&mnuMedium(f), GraphSize::Medium},
              {&mnuSmall(f), GraphSize::Small}},
             GraphSize::None);
    // These two are flags beside the size group and not rows of it, so a value carries them along
    // with whatever graphSize says. Code that changes the size has to consider all three members.
    b.tick("mnuSizeVariable", &V::sizeVariable, mnuSizeVariable(f));
    b.tick("mnuSizeSpecial", &V::sizeSpecial, mnuSizeSpecial(f));
    b.tick("mnuPolarPlot", &V::polarPlot, mnuPolarPlot(f));
    // mnuMoreColours and mnuFalseColours are rows like the plain colours. For the first, the
    // member records only LineColour::More; a particular colour is not part of this member.
    b.ticked("mnuPlotLine", &V::lineColour,
             {{&mnuTrueColour(f), LineColour::TrueColour}, {&mnuBlackLine(f), LineColour::Black},
              {&mnuGreyLine(f), LineColour::Grey}, {&mnuRedLine(f), LineColour::Red},
              {&mnuGreenLine(f), LineColour::Green}, {&mnuBlueLine(f), LineColour::Blue},
              {&mnuYellowLine(f), LineColour::Yellow}, {&mnuCyanLine(f), LineColour::Cyan},
              {&mnuMagentaLine(f), LineColour::Magenta}, {&mnuMoreColours(f), LineColour::More},
              {&mnuFalseColours(f), LineColour::False}},
             LineColour::None);
    b.ticked("mnuBackground", &V::background,
             {{&mnuDefault(f), Background::Default}, {&mnuWhite(f), Background::White}, {&mnuGrey(f), Background::Grey},
              {&mnuBlack(f), Background::Black}},
             Background::None);
    b.tick("mnuMajorGridX", &V::majorGridX, mnuMajorGridX(f));
    b.tick("mnuMinorGridX", &V::minorGridX, mnuMinorGridX(f));
    b.tick("mnuMajorGridY", &V::majorGridY, mnuMajorGridY(f));
    b.tick("mnuMinorGridY", &V::minorGridY, mnuMinorGridY(f));
    b.ticked("mnuSaturation", &V::saturation,
             {{&mnuPhoto(f), Saturation::Photo}, {&mnuFreeze(f), Saturation::Freeze},
              {&mnuPeakWhite(f), Saturation::PeakWhite}},
             Saturation::None);
    b.tick("mnuDataVisible", &V::dataVisible, mnuDataVisible(f));
}

// The menus of the calculation: indices, illumination, spectrum, sizes and options.
void bindChoiceMenus(Binder& b, Form1& f)
{
    // The sphere and the surrounding medium have separate menu items and separate enumerations,
    // even where the source is the same: mnuRI_Air1 sets the index of the sphere and mnuRI_Air2
    // that of the medium. The items with a 1 or no digit belong to this table.
    b.ticked("mnuSphere", &V::sphereIndex,
             {{&mnuRI_IAPWS(f), SphereIndex::IAPWS}, {&mnuRI_Segelstein(f), SphereIndex::Segelstein},
              {&mnuRI_Ray(f), SphereIndex::Ray}, {&mnuRI_KayeLaby(f), SphereIndex::KayeLaby},
              {&mnuRI_Au(f), SphereIndex::Gold}, {&mnuRI_Ag(f), SphereIndex::Silver}, {&mnuRI_Cu(f), SphereIndex::Copper},
              {&mnuRI_Air1(f), SphereIndex::Air}, {&mnuRI_Vacuum1(f), SphereIndex::Vacuum},
              {&mnuRI_Fixed1(f), SphereIndex::Fixed}, {&mnuRI_Perm1(f), SphereIndex::Dielectric},
              {&mnuRI_User1(f), SphereIndex::User}, {&mnuRI_Formula(f), SphereIndex::Sellmeier},
              {&mnuRI_File1(f), SphereIndex::File}},
             SphereIndex::None);
    // The medium has eight sources against fourteen for the sphere: Ray, KayeLaby, the three
    // metals and Sellmeier have no row here. Code that copies a choice from sphere to medium must
    // therefore deal with six values that have no counterpart.
    b.ticked("mnuSurround", &V::mediumIndex,
             {{&mnuRI_Vacuum2(f), MediumIndex::Vacuum}, {&mnuRI_Air2(f), MediumIndex::Air},
              {&mnuRI_IAPWS2(f), MediumIndex::IAPWS}, {&mnuRI_Segelstein2(f), MediumIndex::Segelstein},
              {&mnuRI_Fixed2(f), MediumIndex::Fixed}, {&mnuRI_Perm2(f), MediumIndex::Dielectric},
              {&mnuRI_User2(f), MediumIndex::User}, {&mnuRI_File2(f), MediumIndex::File}},
             MediumIndex::None);
    using kinds::Illumination;
    // The value after the table is PlaneWave, which is also one of the rows, while the other
    // groups pass a None. Code that reads the illumination thus has no separate "nothing chosen"
    // case to handle from this binding.
    b.ticked("mnuIllumination", &V::illumination,
             {{&mnuPlaneWave(f), Illumination::PlaneWave}, {&mnuGaussian(f), Illumination::Gaussian},
              {&mnuTopHat(f), Illumination::TopHat}},
             Illumination::PlaneWave);
    // The tick and the offer of one item are two members: multipleBeams is the user's choice,
    // multipleBeamsOffered whether the item is shown. Keeping both lets a restored value bring
    // back the menu as it stood and not only its ticks. The "(offered)" in the name keeps the two
    // bindings of one item apart.
    b.tick("mnuMultBeams", &V::multipleBeams, mnuMultBeams(f));
    b.tick("mnuCentralBeam", &V::centralBeam, mnuCentralBeam(f));
    b.shown("mnuMultBeams (offered)", &V::multipleBeamsOffered, mnuMultBeams(f));
    b.shown("mnuCentralBeam (offered)", &V::centralBeamOffered, mnuCentralBeam(f));
    // The tick of mnuTopHat is already covered by the illumination group, where it is one of three
    // exclusive choices, so only its offer is bound here.
    b.shown("mnuTopHat (offered)", &V::topHatOffered, mnuTopHat(f));
    // Mind the pairing of the two similar items: mnuSpectrumWernand2 means Spectrum::Elevation and
    // mnuSpectrumWernand means Spectrum::Wernand. Exchanging the rows would still compile and give
    // each menu item the other's spectrum.
    b.ticked("mnuSpectrum", &V::spectrum,
             {{&mnuSpectrumLee(f), Spectrum::Lee}, {&mnuSpectrumWernand2(f), Spectrum::Elevation},
              {&mnuSpectrumWernand(f), Spectrum::Wernand}, {&mnuSpectrumFlat(f), Spectrum::Flat},
              {&mnuBlackBody(f), Spectrum::BlackBody}, {&mnuSpectrumFile(f), Spectrum::File}},
             Spectrum::None);
    // The band is a flag of its own, so it combines with any of the spectra above instead of
    // replacing one.
    b.tick("mnuSpectrumBand", &V::spectrumBand, mnuSpectrumBand(f));
    // One member decides how the sizes are expressed, and mnuRadiusX is the row for the size
    // parameter. The radius boxes are bound as plain text elsewhere, so their strings have a
    // meaning only together with this member.
    b.ticked("mnuRadiusDiameter", &V::sizeUnit,
             {{&mnuRadius(f), settings::SizeUnit::Radius}, {&mnuDiameter(f), settings::SizeUnit::Diameter},
              {&mnuRadiusX(f), settings::SizeUnit::SizeParameter}},
             settings::SizeUnit::None);
    b.tick("mnuNormalised", &V::normalised, mnuNormalised(f));
    b.tick("mnuMapNormalise", &V::mapNormalise, mnuMapNormalise(f));
    b.tick("mnuKeepParameters", &V::keepParameters, mnuKeepParameters(f));
    b.tick("mnuInterpolate", &V::interpolate, mnuInterpolate(f));
    b.shown("mnuSurfaceWave (offered)", &V::surfaceWaveOffered, mnuSurfaceWave(f));
    // The surface wave menu yields several independent members: which paths are taken, which model
    // is used, and flags for the phase and the exponential. The suffixes "paths" and "model" tell
    // the two groups apart, as both are named after the same menu.
    b.ticked("mnuSurfaceWave paths", &V::surfacePaths,
             {{&mnuSurfaceShort(f), SurfacePaths::Short}, {&mnuSurfaceLong(f), SurfacePaths::Long},
              {&mnuSurfaceBoth(f), SurfacePaths::Both}},
             SurfacePaths::None);
    b.tick("mnuSWPhase", &V::surfacePhase, mnuSWPhase(f));
    b.shown("mnuSWPhase (offered)", &V::surfacePhaseOffered, mnuSWPhase(f));
    b.ticked("mnuSurfaceWave model", &V::surfaceModel,
             {{&mnuKhare(f), SurfaceModel::Khare}, {&mnuLock(f), SurfaceModel::Lock},
              {&mnuNussenzveig(f), SurfaceModel::Nussenzveig}},
             SurfaceModel::None);
    // As with the phase, the tick and the offer are separate members, so a value can hold a ticked
    // item that is not offered at the moment. Readers that care about the difference must look at
    // both.
    b.tick("mnuSW_Exp", &V::surfaceExponential, mnuSW_Exp(f));
    b.shown("mnuSW_Exp (offered)", &V::surfaceExponentialOffered, mnuSW_Exp(f));
    b.tick("mnuAverage", &V::average, mnuAverage(f));
    b.tick("mnuXStepLog", &V::logSteps, mnuXStepLog(f));
    b.tick("mnuAmpPhase", &V::ampPhase, mnuAmpPhase(f));
    b.tick("mnuIntPol", &V::intPol, mnuIntPol(f));
    b.tick("mnuFFT", &V::fft, mnuFFT(f));
}

// The hidden menu of the expert mode and the special menu.
void bindExpertMenus(Binder& b, Form1& f)
{
    // The expert mode has no tick: the member is whether the hidden menu itself is shown. Putting
    // back a value with `expert` set therefore brings the menu into view along with the choices
    // made in it. mnuSpecial is handled in the same way below.
    b.shown("mnuHidden", &V::expert, mnuHidden(f));
    b.tick("mnuMieDebye", &V::mieDebye, mnuMieDebye(f));
    b.tick("mnuGODebye", &V::goDebye, mnuGODebye(f));
    b.tick("mnuAmplitude", &V::amplitude, mnuAmplitude(f));
    b.tick("mnuInvWavelength", &V::inverseWavelength, mnuInvWavelength(f));
    b.tick("mnuSun", &V::sunRectangular, mnuSun(f));
    b.tick("mnuS1S2", &V::s1s2, mnuS1S2(f));
    // Two flags with nearly the same item name: mnuMieGConv is the convergence over LM and
    // mnuMieGConv2 the one over the angle. They are independent, so both can be set.
    b.tick("mnuMieGConv", &V::gaussianConvergenceLM, mnuMieGConv(f));
    b.tick("mnuMieGConv2", &V::gaussianConvergenceAngle, mnuMieGConv2(f));
    b.tick("mnuConstantVolume", &V::constantVolume, mnuConstantVolume(f));
    b.tick("mnuSaturated", &V::saturatedColours, mnuSaturated(f));
    b.ticked("mnuPlotLineStyle", &V::lineStyle,
             {{&mnuSolid(f), LineStyle::Solid}, {&mnuDot(f), LineStyle::Dot}, {&mnuDash(f), LineStyle::Dash}},
             LineStyle::None);
    // The first row is not a width of zero: mnuDrawWidth0 means LineWidth::Markers. Code that
    // turns this member into a pen width has to treat that value apart from One and Two.
    b.ticked("mnudrawwidth", &V::lineWidth,
             {{&mnuDrawWidth0(f), LineWidth::Markers}, {&mnuDrawWidth1(f), LineWidth::One},
              {&mnuDrawWidth2(f), LineWidth::Two}},
             LineWidth::None);
    b.ticked("mnuLogoPosition", &V::logoPosition,
             {{&mnuLogoPositionTL(f), LogoPosition::TopLeft}, {&mnuLogoPositionTR(f), LogoPosition::TopRight},
              {&mnuLogoPositionBL(f), LogoPosition::BottomLeft}, {&mnuLogoPositionBR(f), LogoPosition::BottomRight}},
             LogoPosition::None);
    b.shown("mnuSpecial", &V::special, mnuSpecial(f));
    b.tick("mnuDebyeRecursion", &V::debyeRecursion, mnuDebyeRecursion(f));
    b.tick("mnuSize", &V::size, mnuSize(f));
    // Gamma::Off and Gamma::None differ. Off is a choice the user can make, with mnuGammaNone as
    // its item, whereas None is the value that has no item at all.
    b.ticked("mnuGamma", &V::gamma,
             {{&mnuGammaNone(f), Gamma::Off}, {&mnuGammaA(f), Gamma::Individual}, {&mnuGammaB(f), Gamma::Group}},
             Gamma::None);
    b.tick("mnuSetNormal", &V::setNormalisation, mnuSetNormal(f));
    b.tick("mnuHideLogo", &V::hideLogo, mnuHideLogo(f));
    b.tick("mnuShowData", &V::showData, mnuShowData(f));
    b.tick("mnuSWsub", &V::surfaceWaveSubtraction, mnuSWsub(f));
}

// A box the checks of the last New plot marked red is white again once the user changes what it
// holds: the mark says what to mend, and New plot judges the box anew (a handler that judges the
// box as it is typed marks it again at once).
void unmarkMended(Form1& f, const V& before, const V& after)
{
    // The table pairs each std::string member with the box that shows it, and must agree with the
    // text bindings above; a wrong pair would whiten a box the user has not touched. A box that a
    // check may mark red needs a row here if an edit is to clear the mark.
    const std::pair<std::string V::*, tk::Control*> boxes[] = {
        {&V::angle, &txtAngle(f)},        {&V::xmin, &txtXmin(f)},
        {&V::xmax, &txtXmax(f)},          {&V::step, &cboStep(f)},
        {&V::ymax, &cboYmax(f)},          {&V::ymin, &cboYmin(f)},
        {&V::radius, &txtRadius(f)},      {&V::rmax, &txtRmax(f)},
        {&V::rstep, &txtRstep(f)},        {&V::deviation, &cboSD(f)},
        {&V::sizeCount, &cboN(f)},        {&V::lambda, &txtLambda(f)},
        {&V::refractReal, &txtRefractReal(f)}, {&V::refractImag, &txtRefractImag(f)},
        {&V::refractMedium, &txtRefractMedium(f)}, {&V::wavelengths, &cboWave(f)},
        {&V::f9min, &txtF9_min(f)},       {&V::f9max, &txtF9_max(f)},
        {&V::f9step, &txtF9_step(f)},     {&V::f9fixed, &txtF9_fixed(f)},
        {&V::qmin, &cboQmin(f)},          {&V::qmax, &cboQmax(f)},
        {&V::rays, &cboRays(f)},          {&V::method, &cboType(f)},
    };
    // Both conditions are needed. The comparison leaves the marks on boxes that did not change,
    // and the colour test leaves alone any box whose background is something other than the red
    // mark. If txtXmin and txtXmax are both red and the user changes xmin from "5" to "1", only
    // txtXmin turns white.
    for (const auto& [member, box] : boxes)
        if (before.*member != after.*member && box->backColor() == tk::kRed)
            box->setBackColor(tk::kWhite);
}

} // namespace

// The binder belongs to the window and is taken by reference, so the bindings outlast this call.
// The callbacks hold `f` by reference too, which requires the Form1 to live as long as its binder
// can call them.
void bindWindowValues(Form1& f)
{
    auto& b = f.boundValues();
    bindInputControls(b, f);
    bindViewMenus(b, f);
    bindChoiceMenus(b, f);
    bindExpertMenus(b, f);
    // Reads the controls once every one is bound, so that the value starts from what the window
    // really holds. It comes before the edit handler is set, hence this first reading cannot be
    // taken for something the user did.
    b.reread();
    // What the user types, picks or clicks is the user's value, also where it is the very value
    // a graph or a method wrote over the user's earlier one.
    b.onUserEdit([&f](const V& before, const V& after) {
        // Both calls get the whole value from before and after the edit and find out for
        // themselves which members changed.
        f.valuesAside().edited(before, after);
        unmarkMended(f, before, after);
    });
}

namespace {

// The window's dialog of class D if it has been created; a dialog not yet opened holds its
// default value, and taking or comparing the settings creates none. The window's dialogs are
// its own children: `made` lists them, gathered once for all the dialogs rather than a search
// through every widget of the window and of its dialogs for each one (New plot reads the
// settings before every run).
template <class D>
D* existing(const QList<tk::Dialog*>& made)
{
    // The cast also accepts a class derived from D, and the first match ends the search. The
    // result is therefore exact as long as no dialog class visited below derives from another one.
    for (tk::Dialog* w : made)
        if (auto* d = dynamic_cast<D*>(w))
            return d;
    // Null is an ordinary answer and means "still at its defaults"; the visitors must test for it
    // before they use the dialog.
    return nullptr;
}

// Every dialog value of Settings with its dialog (null when not created), for the whole-value
// operations.
template <class Visit>
void eachDialog(Form1& f, Visit&& visit)
{
    // Only direct children of the window are listed, so a dialog with another parent would count
    // as not created. The list is taken before the visits and does not show dialogs a visitor
    // creates on the way. That does no harm, because each class is visited once.
    const QList<tk::Dialog*> made = f.findChildren<tk::Dialog*>(Qt::FindDirectChildrenOnly);
    // The three arguments are the existing dialog or null, the member of Settings that holds its
    // value, and a function that returns the dialog and creates it if need be. Nothing is created
    // unless the visitor calls that function. The types change from line to line, so a visitor
    // needs generic parameters. A dialog without a line here would be missed in gathering,
    // restoring and comparing alike.
    visit(existing<dlogGaussianBeam>(made), &Settings::beam, [&f]() -> dlogGaussianBeam& { return f.dialog<dlogGaussianBeam>(); });
    visit(existing<dlogMmax>(made), &Settings::beamLimits, [&f]() -> dlogMmax& { return f.dialog<dlogMmax>(); });
    visit(existing<dlogPartial>(made), &Settings::partialWaves, [&f]() -> dlogPartial& { return f.dialog<dlogPartial>(); });
    visit(existing<dlogP>(made), &Settings::rayOrders, [&f]() -> dlogP& { return f.dialog<dlogP>(); });
    visit(existing<dlogTemp>(made), &Settings::water, [&f]() -> dlogTemp& { return f.dialog<dlogTemp>(); });
    // The medium has dialogs of its own: dlogTemp2 goes with mediumWater as dlogTemp goes with
    // water, and dlogDielectric2 with mediumDielectric as dlogDielectric with dielectric.
    visit(existing<dlogTemp2>(made), &Settings::mediumWater, [&f]() -> dlogTemp2& { return f.dialog<dlogTemp2>(); });
    visit(existing<dlogAir>(made), &Settings::air, [&f]() -> dlogAir& { return f.dialog<dlogAir>(); });
    visit(existing<dlogSegelstein>(made), &Settings::segelstein, [&f]() -> dlogSegelstein& { return f.dialog<dlogSegelstein>(); });
    visit(existing<dlogRay>(made), &Settings::rayTable, [&f]() -> dlogRay& { return f.dialog<dlogRay>(); });
    visit(existing<dlogDielectric>(made), &Settings::dielectric, [&f]() -> dlogDielectric& { return f.dialog<dlogDielectric>(); });
    visit(existing<dlogRI_Formula>(made), &Settings::sellmeier, [&f]() -> dlogRI_Formula& { return f.dialog<dlogRI_Formula>(); });
    visit(existing<dlogDielectric2>(made), &Settings::mediumDielectric, [&f]() -> dlogDielectric2& { return f.dialog<dlogDielectric2>(); });
    visit(existing<dlogIncident>(made), &Settings::incident, [&f]() -> dlogIncident& { return f.dialog<dlogIncident>(); });
    visit(existing<dlogTwoAngle>(made), &Settings::twoAngle, [&f]() -> dlogTwoAngle& { return f.dialog<dlogTwoAngle>(); });
    visit(existing<dlogAverage>(made), &Settings::average, [&f]() -> dlogAverage& { return f.dialog<dlogAverage>(); });
    visit(existing<dlogHeiligenschein>(made), &Settings::heiligenschein, [&f]() -> dlogHeiligenschein& { return f.dialog<dlogHeiligenschein>(); });
    visit(existing<dlogInhomSphere>(made), &Settings::inhomogeneous, [&f]() -> dlogInhomSphere& { return f.dialog<dlogInhomSphere>(); });
    visit(existing<dlogMultiModal>(made), &Settings::multiModal, [&f]() -> dlogMultiModal& { return f.dialog<dlogMultiModal>(); });
    visit(existing<dlogDebyeSeq>(made), &Settings::debyeAnalysis, [&f]() -> dlogDebyeSeq& { return f.dialog<dlogDebyeSeq>(); });
    visit(existing<dlogImpulse>(made), &Settings::impulse, [&f]() -> dlogImpulse& { return f.dialog<dlogImpulse>(); });
    visit(existing<dlogSpectrumBand>(made), &Settings::band, [&f]() -> dlogSpectrumBand& { return f.dialog<dlogSpectrumBand>(); });
    visit(existing<dlogBlackBody>(made), &Settings::blackBody, [&f]() -> dlogBlackBody& { return f.dialog<dlogBlackBody>(); });
    visit(existing<dlogWernand>(made), &Settings::elevation, [&f]() -> dlogWernand& { return f.dialog<dlogWernand>(); });
    visit(existing<dlogFFT>(made), &Settings::fourier, [&f]() -> dlogFFT& { return f.dialog<dlogFFT>(); });
    visit(existing<dlogDistOption>(made), &Settings::distributionFile, [&f]() -> dlogDistOption& { return f.dialog<dlogDistOption>(); });
    visit(existing<dlogDistDisplay>(made), &Settings::distributionAxis, [&f]() -> dlogDistDisplay& { return f.dialog<dlogDistDisplay>(); });
    visit(existing<dlogPlotColour>(made), &Settings::plotColour, [&f]() -> dlogPlotColour& { return f.dialog<dlogPlotColour>(); });
    visit(existing<dlogBurgeroid>(made), &Settings::dropShape, [&f]() -> dlogBurgeroid& { return f.dialog<dlogBurgeroid>(); });
    // ImpulsePlot and Form2 are looked up in the same list of tk::Dialog children, so their
    // settings are kept and restored like those of the input dialogs.
    visit(existing<ImpulsePlot>(made), &Settings::impulsePlot, [&f]() -> ImpulsePlot& { return f.dialog<ImpulsePlot>(); });
    visit(existing<Form2>(made), &Settings::sky, [&f]() -> Form2& { return f.dialog<Form2>(); });
}

} // namespace

// Starts from a default Settings and overwrites the window's part and the part of each dialog that
// exists. If only dlogTemp has been created, `water` comes from it and the other dialog members
// keep their defaults.
Settings settingsOf(Form1& f)
{
    Settings s;
    s.window = f.values();
    // The creating function is left unnamed and unused, which is what keeps this reading free of
    // side effects on the set of dialogs.
    eachDialog(f, [&s](auto* dialog, auto member, auto) {
        if (dialog)
            s.*member = dialog->values();
    });
    return s;
}

// An existing dialog is restored in any case, even to default values, since it may hold something
// else at present. One that does not exist is created only if its part of `s` differs from the
// defaults; otherwise its absence already stands for the right value, and settingsOf gives it back
// unchanged.
void putSettings(Form1& f, const Settings& s)
{
    // The yardstick for the test below. It works only while a newly created dialog starts with the
    // same values as a default Settings.
    const Settings defaults;
    eachDialog(f, [&](auto* dialog, auto member, auto create) {
        if (dialog)
            dialog->bound.restore(s.*member);
        else if (!(s.*member == defaults.*member))
            create().bound.restore(s.*member);
    });
    // The window's own part goes in last, after the dialogs have their values.
    f.boundValues().restore(s.window);
}

// Compares the two values given, not the present contents of the window; `f` serves for its
// binders, which know the names. The window's names come first and bare, then those of the dialogs
// in the order of eachDialog. Equal values give an empty list.
std::vector<std::string> settingsDifferences(Form1& f, const Settings& a, const Settings& b)
{
    std::vector<std::string> out = f.boundValues().differences(a.window, b.window);
    eachDialog(f, [&](auto*, auto member, auto create) {
        // Equal parts are left before create() is called, so a dialog comes into being here only
        // when its part differs and its binder is needed to name the controls.
        if (a.*member == b.*member)
            return;
        auto& dialog = create();
        // The dialog's object name and a dot go in front, because controls in different dialogs
        // may share a name.
        for (const std::string& name : dialog.bound.differences(a.*member, b.*member))
            out.push_back(dialog.objectName().toStdString() + "." + name);
    });
    return out;
}
