#include "mainwindow/window_values.h"

#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "control/dlogTwoAngle.h"
#include "distributions/ui/dlogMultiModal.h"
#include "graph/dlogAverage.h"
#include "graph/dlogIncident.h"
#include "mainwindow/form1.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/beams/ui/dlogMmax.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "timedomain/ui/dlogImpulse.h"

using namespace settings;

void bindWindowValues(Form1& f)
{
    auto& b = f.boundValues();
    using V = WindowValues;
    b.text("cboGraph", &V::graph, f.cboGraph);
    b.text("cboType", &V::method, f.cboType);
    b.text("cboRays", &V::rays, f.cboRays);
    b.text("txtAngle", &V::angle, f.txtAngle);
    b.text("cboBright", &V::bright, f.cboBright);
    b.text("cboLee", &V::lee, f.cboLee);
    b.text("cboQmin", &V::qmin, f.cboQmin);
    b.text("cboQmax", &V::qmax, f.cboQmax);
    b.text("txtSWAmp", &V::surfaceWaveFactor, f.txtSWAmp);
    b.text("txtXmin", &V::xmin, f.txtXmin);
    b.text("txtXmax", &V::xmax, f.txtXmax);
    b.text("cboStep", &V::step, f.cboStep);
    b.text("cboYmax", &V::ymax, f.cboYmax);
    b.text("cboYmin", &V::ymin, f.cboYmin);
    b.option("optLinear/OptLog", &V::yScale, {{&f.optLinear, Scale::Linear}, {&f.OptLog, Scale::Log}}, Scale::None);
    b.text("txtRadius", &V::radius, f.txtRadius);
    b.text("txtRmax", &V::rmax, f.txtRmax);
    b.text("txtRstep", &V::rstep, f.txtRstep);
    b.option("optMono/optDisp", &V::sizes, {{&f.optMono, Sizes::Monodisperse}, {&f.optDisp, Sizes::Disperse}},
             Sizes::None);
    b.text("cboDistrib", &V::distribution, f.cboDistrib);
    b.text("cboSD", &V::deviation, f.cboSD);
    b.text("cboN", &V::sizeCount, f.cboN);
    b.text("txtLambda", &V::lambda, f.txtLambda);
    b.text("txtRefractReal", &V::refractReal, f.txtRefractReal);
    b.text("txtRefractImag", &V::refractImag, f.txtRefractImag);
    b.text("txtRefractMedium", &V::refractMedium, f.txtRefractMedium);
    b.text("cboWave", &V::wavelengths, f.cboWave);
    b.text("cboPol", &V::polarisation, f.cboPol);
    b.tick("chkComponents", &V::components, f.chkComponents);
    b.option("optSun/optPoint", &V::lightSource, {{&f.optSun, LightSource::Sun}, {&f.optPoint, LightSource::Point}},
             LightSource::None);
    b.option("OptXLinear/optXLog", &V::xScale, {{&f.OptXLinear, Scale::Linear}, {&f.optXLog, Scale::Log}},
             Scale::None);
    b.text("txtF9_min", &V::f9min, f.txtF9_min);
    b.text("txtF9_max", &V::f9max, f.txtF9_max);
    b.text("txtF9_step", &V::f9step, f.txtF9_step);
    b.text("txtF9_fixed", &V::f9fixed, f.txtF9_fixed);

    b.ticked("mnuGraph", &V::graphSize,
             {{&f.mnuSizeVariable, GraphSize::Variable}, {&f.mnuVLarge, GraphSize::VeryLarge},
              {&f.mnuLarge, GraphSize::Large}, {&f.mnuMedium, GraphSize::Medium}, {&f.mnuSmall, GraphSize::Small},
              {&f.mnuSizeSpecial, GraphSize::Special}},
             GraphSize::None);
    b.tick("mnuPolarPlot", &V::polarPlot, f.mnuPolarPlot);
    b.ticked("mnuPlotLine", &V::lineColour,
             {{&f.mnuTrueColour, LineColour::TrueColour}, {&f.mnuBlackLine, LineColour::Black},
              {&f.mnuGreyLine, LineColour::Grey}, {&f.mnuRedLine, LineColour::Red},
              {&f.mnuGreenLine, LineColour::Green}, {&f.mnuBlueLine, LineColour::Blue},
              {&f.mnuYellowLine, LineColour::Yellow}, {&f.mnuCyanLine, LineColour::Cyan},
              {&f.mnuMagentaLine, LineColour::Magenta}, {&f.mnuMoreColours, LineColour::More},
              {&f.mnuFalseColours, LineColour::False}},
             LineColour::None);
    b.ticked("mnuBackground", &V::background,
             {{&f.mnuDefault, Background::Default}, {&f.mnuWhite, Background::White}, {&f.mnuGrey, Background::Grey},
              {&f.mnuBlack, Background::Black}},
             Background::None);
    b.tick("mnuMajorGridX", &V::majorGridX, f.mnuMajorGridX);
    b.tick("mnuMinorGridX", &V::minorGridX, f.mnuMinorGridX);
    b.tick("mnuMajorGridY", &V::majorGridY, f.mnuMajorGridY);
    b.tick("mnuMinorGridY", &V::minorGridY, f.mnuMinorGridY);
    b.ticked("mnuSaturation", &V::saturation,
             {{&f.mnuPhoto, Saturation::Photo}, {&f.mnuFreeze, Saturation::Freeze},
              {&f.mnuPeakWhite, Saturation::PeakWhite}},
             Saturation::None);
    b.tick("mnuDataVisible", &V::dataVisible, f.mnuDataVisible);

    b.ticked("mnuSphere", &V::sphereIndex,
             {{&f.mnuRI_IAPWS, SphereIndex::IAPWS}, {&f.mnuRI_Segelstein, SphereIndex::Segelstein},
              {&f.mnuRI_Ray, SphereIndex::Ray}, {&f.mnuRI_KayeLaby, SphereIndex::KayeLaby},
              {&f.mnuRI_Au, SphereIndex::Gold}, {&f.mnuRI_Ag, SphereIndex::Silver}, {&f.mnuRI_Cu, SphereIndex::Copper},
              {&f.mnuRI_Air1, SphereIndex::Air}, {&f.mnuRI_Vacuum1, SphereIndex::Vacuum},
              {&f.mnuRI_Fixed1, SphereIndex::Fixed}, {&f.mnuRI_Perm1, SphereIndex::Dielectric},
              {&f.mnuRI_User1, SphereIndex::User}, {&f.mnuRI_Formula, SphereIndex::Sellmeier},
              {&f.mnuRI_File1, SphereIndex::File}},
             SphereIndex::None);
    b.ticked("mnuSurround", &V::mediumIndex,
             {{&f.mnuRI_Vacuum2, MediumIndex::Vacuum}, {&f.mnuRI_Air2, MediumIndex::Air},
              {&f.mnuRI_IAPWS2, MediumIndex::IAPWS}, {&f.mnuRI_Segelstein2, MediumIndex::Segelstein},
              {&f.mnuRI_Fixed2, MediumIndex::Fixed}, {&f.mnuRI_Perm2, MediumIndex::Dielectric},
              {&f.mnuRI_User2, MediumIndex::User}, {&f.mnuRI_File2, MediumIndex::File}},
             MediumIndex::None);
    using kinds::Illumination;
    b.ticked("mnuIllumination", &V::illumination,
             {{&f.mnuPlaneWave, Illumination::PlaneWave}, {&f.mnuGaussian, Illumination::Gaussian},
              {&f.mnuTopHat, Illumination::TopHat}},
             Illumination::PlaneWave);
    b.tick("mnuMultBeams", &V::multipleBeams, f.mnuMultBeams);
    b.tick("mnuCentralBeam", &V::centralBeam, f.mnuCentralBeam);
    b.shown("mnuMultBeams (offered)", &V::multipleBeamsOffered, f.mnuMultBeams);
    b.shown("mnuCentralBeam (offered)", &V::centralBeamOffered, f.mnuCentralBeam);
    b.shown("mnuTopHat (offered)", &V::topHatOffered, f.mnuTopHat);
    b.ticked("mnuSpectrum", &V::spectrum,
             {{&f.mnuSpectrumLee, Spectrum::Lee}, {&f.mnuSpectrumWernand2, Spectrum::Elevation},
              {&f.mnuSpectrumWernand, Spectrum::Wernand}, {&f.mnuSpectrumFlat, Spectrum::Flat},
              {&f.mnuBlackBody, Spectrum::BlackBody}, {&f.mnuSpectrumFile, Spectrum::File}},
             Spectrum::None);
    b.tick("mnuSpectrumBand", &V::spectrumBand, f.mnuSpectrumBand);
    b.ticked("mnuRadiusDiameter", &V::sizeUnit,
             {{&f.mnuRadius, SizeUnit::Radius}, {&f.mnuDiameter, SizeUnit::Diameter},
              {&f.mnuRadiusX, SizeUnit::SizeParameter}},
             SizeUnit::None);
    b.tick("mnuNormalised", &V::normalised, f.mnuNormalised);
    b.tick("mnuMapNormalise", &V::mapNormalise, f.mnuMapNormalise);
    b.tick("mnuKeepParameters", &V::keepParameters, f.mnuKeepParameters);
    b.tick("mnuInterpolate", &V::interpolate, f.mnuInterpolate);
    b.shown("mnuSurfaceWave (offered)", &V::surfaceWaveOffered, f.mnuSurfaceWave);
    b.ticked("mnuSurfaceWave paths", &V::surfacePaths,
             {{&f.mnuSurfaceShort, SurfacePaths::Short}, {&f.mnuSurfaceLong, SurfacePaths::Long},
              {&f.mnuSurfaceBoth, SurfacePaths::Both}},
             SurfacePaths::None);
    b.tick("mnuSWPhase", &V::surfacePhase, f.mnuSWPhase);
    b.shown("mnuSWPhase (offered)", &V::surfacePhaseOffered, f.mnuSWPhase);
    b.ticked("mnuSurfaceWave model", &V::surfaceModel,
             {{&f.mnuKhare, SurfaceModel::Khare}, {&f.mnuLock, SurfaceModel::Lock},
              {&f.mnuNussenzveig, SurfaceModel::Nussenzveig}},
             SurfaceModel::None);
    b.tick("mnuSW_Exp", &V::surfaceExponential, f.mnuSW_Exp);
    b.shown("mnuSW_Exp (offered)", &V::surfaceExponentialOffered, f.mnuSW_Exp);
    b.tick("mnuAverage", &V::average, f.mnuAverage);
    b.tick("mnuXStepLog", &V::logSteps, f.mnuXStepLog);
    b.tick("mnuAmpPhase", &V::ampPhase, f.mnuAmpPhase);
    b.tick("mnuIntPol", &V::intPol, f.mnuIntPol);
    b.tick("mnuFFT", &V::fft, f.mnuFFT);

    b.shown("mnuHidden", &V::expert, f.mnuHidden);
    b.tick("mnuMieDebye", &V::mieDebye, f.mnuMieDebye);
    b.tick("mnuGODebye", &V::goDebye, f.mnuGODebye);
    b.tick("mnuAmplitude", &V::amplitude, f.mnuAmplitude);
    b.tick("mnuInvWavelength", &V::inverseWavelength, f.mnuInvWavelength);
    b.tick("mnuSun", &V::sunRectangular, f.mnuSun);
    b.tick("mnuS1S2", &V::s1s2, f.mnuS1S2);
    b.tick("mnuMieGConv", &V::gaussianConvergenceLM, f.mnuMieGConv);
    b.tick("mnuMieGConv2", &V::gaussianConvergenceAngle, f.mnuMieGConv2);
    b.tick("mnuConstantVolume", &V::constantVolume, f.mnuConstantVolume);
    b.tick("mnuSaturated", &V::saturatedColours, f.mnuSaturated);
    b.ticked("mnuPlotLineStyle", &V::lineStyle,
             {{&f.mnuSolid, LineStyle::Solid}, {&f.mnuDot, LineStyle::Dot}, {&f.mnuDash, LineStyle::Dash}},
             LineStyle::None);
    b.ticked("mnudrawwidth", &V::lineWidth,
             {{&f.mnuDrawWidth0, LineWidth::Markers}, {&f.mnuDrawWidth1, LineWidth::One},
              {&f.mnuDrawWidth2, LineWidth::Two}},
             LineWidth::None);
    b.ticked("mnuLogoPosition", &V::logoPosition,
             {{&f.mnuLogoPositionTL, LogoPosition::TopLeft}, {&f.mnuLogoPositionTR, LogoPosition::TopRight},
              {&f.mnuLogoPositionBL, LogoPosition::BottomLeft}, {&f.mnuLogoPositionBR, LogoPosition::BottomRight}},
             LogoPosition::None);
    b.shown("mnuSpecial", &V::special, f.mnuSpecial);
    b.tick("mnuDebyeRecursion", &V::debyeRecursion, f.mnuDebyeRecursion);
    b.tick("mnuSize", &V::size, f.mnuSize);
    b.ticked("mnuGamma", &V::gamma,
             {{&f.mnuGammaNone, Gamma::Off}, {&f.mnuGammaA, Gamma::Individual}, {&f.mnuGammaB, Gamma::Group}},
             Gamma::None);
    b.tick("mnuSetNormal", &V::setNormalisation, f.mnuSetNormal);
    b.tick("mnuHideLogo", &V::hideLogo, f.mnuHideLogo);
    b.tick("mnuShowData", &V::showData, f.mnuShowData);
    b.tick("mnuSWsub", &V::surfaceWaveSubtraction, f.mnuSWsub);
    b.reread();
}

namespace {

// The window's dialog of class D if it has been created; a dialog not yet opened holds its
// default value, and taking or comparing the settings creates none.
template <class D>
D* existing(Form1& f)
{
    for (QWidget* w : f.findChildren<QWidget*>())
        if (auto* d = dynamic_cast<D*>(w))
            return d;
    return nullptr;
}

// Every dialog value of Settings with its dialog (null when not created), for the whole-value
// operations.
template <class Visit>
void eachDialog(Form1& f, Visit&& visit)
{
    visit(existing<dlogGaussianBeam>(f), &Settings::beam, [&f]() -> dlogGaussianBeam& { return f.dialog<dlogGaussianBeam>(); });
    visit(existing<dlogMmax>(f), &Settings::beamLimits, [&f]() -> dlogMmax& { return f.dialog<dlogMmax>(); });
    visit(existing<dlogPartial>(f), &Settings::partialWaves, [&f]() -> dlogPartial& { return f.dialog<dlogPartial>(); });
    visit(existing<dlogP>(f), &Settings::rayOrders, [&f]() -> dlogP& { return f.dialog<dlogP>(); });
    visit(existing<dlogTemp>(f), &Settings::water, [&f]() -> dlogTemp& { return f.dialog<dlogTemp>(); });
    visit(existing<dlogTemp2>(f), &Settings::mediumWater, [&f]() -> dlogTemp2& { return f.dialog<dlogTemp2>(); });
    visit(existing<dlogAir>(f), &Settings::air, [&f]() -> dlogAir& { return f.dialog<dlogAir>(); });
    visit(existing<dlogSegelstein>(f), &Settings::segelstein, [&f]() -> dlogSegelstein& { return f.dialog<dlogSegelstein>(); });
    visit(existing<dlogRay>(f), &Settings::rayTable, [&f]() -> dlogRay& { return f.dialog<dlogRay>(); });
    visit(existing<dlogDielectric>(f), &Settings::dielectric, [&f]() -> dlogDielectric& { return f.dialog<dlogDielectric>(); });
    visit(existing<dlogRI_Formula>(f), &Settings::sellmeier, [&f]() -> dlogRI_Formula& { return f.dialog<dlogRI_Formula>(); });
    visit(existing<dlogDielectric2>(f), &Settings::mediumDielectric, [&f]() -> dlogDielectric2& { return f.dialog<dlogDielectric2>(); });
    visit(existing<dlogIncident>(f), &Settings::incident, [&f]() -> dlogIncident& { return f.dialog<dlogIncident>(); });
    visit(existing<dlogTwoAngle>(f), &Settings::twoAngle, [&f]() -> dlogTwoAngle& { return f.dialog<dlogTwoAngle>(); });
    visit(existing<dlogAverage>(f), &Settings::average, [&f]() -> dlogAverage& { return f.dialog<dlogAverage>(); });
    visit(existing<dlogHeiligenschein>(f), &Settings::heiligenschein, [&f]() -> dlogHeiligenschein& { return f.dialog<dlogHeiligenschein>(); });
    visit(existing<dlogInhomSphere>(f), &Settings::inhomogeneous, [&f]() -> dlogInhomSphere& { return f.dialog<dlogInhomSphere>(); });
    visit(existing<dlogMultiModal>(f), &Settings::multiModal, [&f]() -> dlogMultiModal& { return f.dialog<dlogMultiModal>(); });
    visit(existing<dlogDebyeSeq>(f), &Settings::debyeAnalysis, [&f]() -> dlogDebyeSeq& { return f.dialog<dlogDebyeSeq>(); });
    visit(existing<dlogImpulse>(f), &Settings::impulse, [&f]() -> dlogImpulse& { return f.dialog<dlogImpulse>(); });
    visit(existing<dlogSpectrumBand>(f), &Settings::band, [&f]() -> dlogSpectrumBand& { return f.dialog<dlogSpectrumBand>(); });
    visit(existing<dlogBlackBody>(f), &Settings::blackBody, [&f]() -> dlogBlackBody& { return f.dialog<dlogBlackBody>(); });
    visit(existing<dlogWernand>(f), &Settings::elevation, [&f]() -> dlogWernand& { return f.dialog<dlogWernand>(); });
}

} // namespace

Settings settingsOf(Form1& f)
{
    Settings s;
    s.window = f.values();
    eachDialog(f, [&s](auto* dialog, auto member, auto) {
        if (dialog)
            s.*member = dialog->values();
    });
    return s;
}

void putSettings(Form1& f, const Settings& s)
{
    const Settings defaults;
    eachDialog(f, [&](auto* dialog, auto member, auto create) {
        if (dialog)
            dialog->bound.restore(s.*member);
        else if (!(s.*member == defaults.*member))
            create().bound.restore(s.*member);
    });
    f.boundValues().restore(s.window);
}

std::vector<std::string> settingsDifferences(Form1& f, const Settings& a, const Settings& b)
{
    std::vector<std::string> out = f.boundValues().differences(a.window, b.window);
    eachDialog(f, [&](auto*, auto member, auto create) {
        if (a.*member == b.*member)
            return;
        auto& dialog = create();
        for (const std::string& name : dialog.bound.differences(a.*member, b.*member))
            out.push_back(dialog.objectName().toStdString() + "." + name);
    });
    return out;
}

std::unordered_set<const void*> boundObjects(Form1& f)
{
    std::unordered_set<const void*> out(f.boundValues().boundObjects().begin(), f.boundValues().boundObjects().end());
    eachDialog(f, [&out](auto* dialog, auto, auto) {
        if (dialog)
            out.insert(dialog->bound.boundObjects().begin(), dialog->bound.boundObjects().end());
    });
    return out;
}
