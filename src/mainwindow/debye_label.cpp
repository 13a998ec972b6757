#include "mainwindow/debye_label.h"
#include "mainwindow/source_captions.h"

#include <algorithm>
#include <utility>

#include "control/calculation_caption.h"
#include "mainwindow/form1.h"
#include "scattering/beams/ui/beam_steps.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "mainwindow/method_caption.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "platform/text_conversion.h"

namespace {

control::CaptionInputs captionInputs(Form1& f)
{
    const WindowState& s = f;
    // The dialogs' values as the dialogs hold them (each made here if it was not yet).
    settings::Settings values;
    values.window = f.values();
    values.beam = f.dialog<dlogGaussianBeam>().values();
    values.rayOrders = f.dialog<dlogP>().values();
    values.partialWaves = f.dialog<dlogPartial>().values();
    values.heiligenschein = f.dialog<dlogHeiligenschein>().values();
    values.inhomogeneous = f.dialog<dlogInhomSphere>().values();
    control::CaptionInputs in = control::captionInputsOf(values, s.CalcMethod);
    in.lmax = s.Lmax;
    in.mmax = s.Mmax;
    in.mmax1 = s.Mmax1;
    in.beamOrdersFromDialog = s.BeamOrdersFromDialog == 1;

    // The coated-sphere dialog: whether it gives Debye ray paths, and its path N, A, B.
    const layered::CoatedValues coated = f.dialog<dlogCoatedSphere>().values();
    in.coatedDebye = coated.debye == 1;
    in.coatedN = coated.pathN;
    in.coatedA = coated.pathA;
    in.coatedB = coated.pathB;
    in.coatedVariant = s.CoatedSphereVariant;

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
    WindowState& s = f;
    beam_steps::ClearForwardNote(f);
    const control::CaptionInputs in = captionInputs(f);
    control::RayOrders orders;
    orders.flags.assign(s.RayOrderFlags.begin(), s.RayOrderFlags.end());
    orders.count = s.RayOrderCount;
    orders.max = s.RayOrderMax;
    const control::Caption c = control::composeCaption(in, orders);

    s.RayOrderFlags.redim(static_cast<std::int32_t>(orders.flags.size()) - 1);
    std::copy(orders.flags.begin(), orders.flags.end(), s.RayOrderFlags.begin());
    s.RayOrderCount = orders.count;
    s.RayOrderMax = orders.max;
    if (c.title)
        setTitleCaption(f, tk::qs(*c.title));
    if (c.label)
        setMethodCaption(f, tk::qs(*c.label));
    // The profile's rows describe the sphere of the graph on show: its run or its result file
    // names them, not a choice made before that run.
    if (c.sphereText && !captionsWait(f)) {
        lblSphere(f).setForeColor(tk::kBlack);
        lblRI_Medium(f).setForeColor(tk::kBlack);
        nameProfile(f, tk::qs(*c.sphereText), tk::qs(*c.mediumText));
    }
}
