/*
 * Refreshes the window title, the method label and the sphere and medium texts from the current
 * settings. DebyeLabel gathers what the wording depends on, from the form's values, several
 * dialogs and the window state, into one CaptionInputs; composeCaption works on that and on a copy
 * of the ray orders. The orders go back into the window state before the captions are shown, so
 * whatever composeCaption leaves in them becomes the window's ray selection.
 */
#include "control/debye_label.h"
#include "mainwindow/source_captions.h"

#include <algorithm>
#include <utility>

#include "control/calculation_caption.h"
#include "control/form_access.h"
#include "scattering/beams/ui/beam_steps.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "control/method_caption.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"

using namespace control;

namespace {

std::string text(const QString& s) { return s.toStdString(); }

// The caption's profile of the dialog's (the sinusoidal one has no caption lines of its own).
InhomProfile profileOf(settings::Profile p)
{
    using settings::Profile;
    switch (p) {
    case Profile::Linear: return InhomProfile::Linear;
    case Profile::Cosine: return InhomProfile::Cosine;
    case Profile::ModifiedLuneburg: return InhomProfile::ModifiedLuneburg;
    case Profile::Exponential: return InhomProfile::Exponential;
    case Profile::Polynomial: return InhomProfile::Polynomial;
    case Profile::Luneburg: return InhomProfile::Luneburg;
    case Profile::ThreeLayer: return InhomProfile::ThreeLayer;
    // These two leave the switch for the final return, as would a value not listed, so a new
    // profile counts as None until it gets a case here.
    case Profile::Sinusoidal:
    case Profile::None: break;
    }
    return InhomProfile::None;
}

CaptionInputs captionInputs(Form1& f)
{
    auto& s = st(f);
    CaptionInputs in;
    in.method = s.CalcMethod;
    in.methodName = text(QString::fromStdString(f.values().method));
    in.rays = text(QString::fromStdString(f.values().rays));
    // The three flags come from one setting, so at most one is true. The surface-path flags below
    // work the same way.
    in.planeWave = f.values().illumination == kinds::Illumination::PlaneWave;
    in.gaussian = f.values().illumination == kinds::Illumination::Gaussian;
    in.topHat = f.values().illumination == kinds::Illumination::TopHat;
    in.multBeams = f.values().multipleBeams;
    in.centralBeam = f.values().centralBeam;
    in.dataVisible = f.values().dataVisible;
    in.goDebye = f.values().goDebye;
    in.mieDebye = f.values().mieDebye;
    in.surfaceBoth = f.values().surfacePaths == settings::SurfacePaths::Both;
    in.surfaceShort = f.values().surfacePaths == settings::SurfacePaths::Short;
    in.surfaceLong = f.values().surfacePaths == settings::SurfacePaths::Long;

    auto& beam = f.dialog<dlogGaussianBeam>();
    in.beamX = beam.values().x0;
    in.beamY = beam.values().y0;
    in.beamZ = beam.values().z0;
    in.beamW = beam.values().w0;
    in.beamPhi = beam.values().tilt;
    // Settings held as numbers count as on only at exactly 1, here and in the similar tests below.
    in.lock = beam.values().lock == 1;
    in.lmax = s.Lmax;
    in.mmax = s.Mmax;
    in.mmax1 = s.Mmax1;
    in.beamOrdersFromDialog = s.BeamOrdersFromDialog == 1;

    // The ray-order dialog: step mode with its entries, and the diffraction term.
    auto& rays = f.dialog<dlogP>();
    in.stepMode = rays.values().stepMode == 1;
    in.diffraction = rays.values().diffraction == 1;
    // Copied whether or not step mode is on, so they must be read together with stepMode.
    in.pMin = rays.values().pmin;
    in.pMax = rays.values().pmax;
    in.pStep = rays.values().pstep;

    const settings::PartialWaveValues& partial = f.dialog<dlogPartial>().values();
    in.partialWaves = partial.waves == settings::PartialWaves::Partial;
    in.partialMin = partial.min;
    in.partialMax = partial.max;

    // The coated-sphere dialog: whether it gives Debye ray paths, and its path N, A, B.
    const layered::CoatedValues coated = f.dialog<dlogCoatedSphere>().values();
    in.coatedDebye = coated.debye == 1;
    in.coatedN = coated.pathN;
    in.coatedA = coated.pathA;
    in.coatedB = coated.pathB;
    in.coatedVariant = s.CoatedSphereVariant;

    auto& heiligenschein = f.dialog<dlogHeiligenschein>();
    in.heiligenscheinDistance = heiligenschein.values().distance;
    in.heiligenscheinSlope = heiligenschein.values().slope;

    // The inhomogeneous sphere: the chosen profile, the layer count and the profile's formula.
    auto& inhom = f.dialog<dlogInhomSphere>();
    const settings::InhomogeneousValues& profile = inhom.values();
    in.profile = profileOf(profile.profile);
    in.layers = profile.layers;
    // Both formulas are built whichever profile is chosen; in.profile tells which one, if either,
    // applies.
    in.exponentialFormula = settings::exponentialFormula(profile.j, profile.k, profile.l);
    in.polynomialFormula = settings::polynomialFormula(profile.j1, profile.k1, profile.l1, profile.m1);
    in.luneburgB = inhom.values().lb;
    in.luneburgC = inhom.values().lc;
    in.modifiedLuneburgF = inhom.values().f;
    // debyeAnalysisRoad stores its lowest and highest orders in these same two state fields, so
    // after such a run they hold those orders until something else writes them.
    in.inhomN1 = s.InhomN1;
    in.inhomN2 = s.InhomN2;
    in.inhomR1 = s.InhomR1;
    in.inhomR2 = s.InhomR2;
    in.radius = s.Radius;

    in.userSphereIndex = s.UserSphereRI == 1;
    in.sphereMaterial = s.SphereMaterial;
    in.mediumName = s.MediumName;
    return in;
}

} // namespace

void DebyeLabel(Form1& f)
{
    auto& s = st(f);
    beam_steps::ClearForwardNote(f);
    const CaptionInputs in = captionInputs(f);
    RayOrders orders;
    // The copy lets composeCaption alter flags, count and max without touching the window's array.
    orders.flags.assign(s.RayOrderFlags.begin(), s.RayOrderFlags.end());
    orders.count = s.RayOrderCount;
    orders.max = s.RayOrderMax;
    const Caption c = composeCaption(in, orders);

    // The flag list may come back with another length, so the array is resized first; otherwise
    // the copy could run past its end. redim takes the last index, not the count: 21 flags need
    // redim(20).
    s.RayOrderFlags.redim(static_cast<std::int32_t>(orders.flags.size()) - 1);
    std::copy(orders.flags.begin(), orders.flags.end(), s.RayOrderFlags.begin());
    s.RayOrderCount = orders.count;
    s.RayOrderMax = orders.max;
    // An absent title or label leaves the one on show as it is.
    if (c.title)
        setTitleCaption(f, qs(*c.title));
    if (c.label)
        setMethodCaption(f, qs(*c.label));
    // The profile's rows describe the sphere of the graph on show: its run or its result file
    // names them, not a choice made before that run.
    if (c.sphereText && !captionsWait(f)) {
        lblSphere(f).setForeColor(tk::kBlack);
        lblRI_Medium(f).setForeColor(tk::kBlack);
        // The two texts go as a pair: only sphereText is tested, so composeCaption has to set
        // mediumText whenever it sets sphereText.
        nameProfile(f, qs(*c.sphereText), qs(*c.mediumText));
    }
}
