#include "scattering/layered/ui/inhomogeneous_routine.h"

#include <algorithm>

#include "control/commands.h"
#include "control/debye_label.h"
#include "mainwindow/form1.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "scattering/layered/inhomogeneous_sphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"

using namespace layered;

namespace {

void Refuse(Form1& f, const QString& prompt)
{
    tk::MsgBox(prompt, tk::OkOnly, "Input error");
    f.RunState = kRunStop;
}

} // namespace

ProfileSettings RefractiveIndex(Form1& f)
{
    const ProfileSettings s = f.dialog<dlogInhomSphere>().settings();
    if (s.profile == Profile::Linear || s.profile == Profile::Cosine) {
        f.InhomN1 = s.n1;
        f.InhomN2 = s.n2;
        f.InhomR1 = s.r1;
        f.InhomR2 = s.r2;
    } else if (s.profile == Profile::ThreeLayer) {
        f.InhomN1 = s.layerN[0];
        f.InhomN2 = s.layerN[1];
        f.InhomR1 = s.layerR[0];
        f.InhomR2 = s.layerR[1];
    }
    return s;
}

void Inhomogeneous(Form1& f, double a, std::int16_t N, double lambda, Array2<double>& S1, Array2<double>& S2,
                   std::int32_t j1, std::int32_t j2)
{
    dlogInhomSphere& d = f.dialog<dlogInhomSphere>();
    // The caption prints the transition of the profile as the dialog holds it now.
    const ProfileSettings settings = RefractiveIndex(f);
    DebyeLabel(f);
    f.AngleCountFull = 2 * f.AngleCount - 1;
    f.AngleStep = f.AngleCount > 1 ? 1.570796326794895 / (f.AngleCount - 1) : 0;
    // The reduction joins the layers pairwise, so their count must halve down to one.
    if (!IsLayerCount(N)) {
        Refuse(f, "The number of layers must be a power of 2 from 2 to 8192");
        return;
    }
    const auto layers = LayerIndices(settings, N);
    if (!layers) {
        Refuse(f, "The modified Luneburg profile has no refractive index where 1 + F - F r^2 is 0 or less");
        return;
    }

    InhomogeneousInput in;
    in.radius = a;
    in.wavelength = lambda;
    in.layers = *layers;
    in.code = d.values().code == settings::InhomogeneousCode::Old ? InhomCode::Old : InhomCode::New;
    in.lastIndex = std::min(S1.upper2(), S2.upper2());
    in.first = j1;
    in.last = j2;
    in.angleStep = f.AngleStep;
    const std::int32_t terms = InhomogeneousLength(in).termCount;
    auto order = [&](std::int32_t n) {
        f.TermCount = terms;
        f.ProgressDone = n;
        Progress(f);
        tk::DoEvents();
        return f.RunState != kRunStop;
    };
    const InhomogeneousResult r = SumInhomogeneousSphere(in, TermHook::Of(order));
    switch (r.status) {
    case InhomStatus::BadLayers: // refused above
    case InhomStatus::BadIndex:
        Refuse(f, "Every layer of the sphere must have a refractive index greater than 0");
        return;
    case InhomStatus::TooManyTerms:
        tk::MsgBox("Reduce radius, increase wavelength or use fewer layers", tk::OkOnly, "Error");
        f.RunState = kRunStop;
        return;
    default:
        break;
    }
    for (std::int32_t j = std::max(j1, 0); j <= std::min(j2, in.lastIndex); ++j) {
        S1(0, j) = r.s1[j].real();
        S1(1, j) = r.s1[j].imag();
        S2(0, j) = r.s2[j].real();
        S2(1, j) = r.s2[j].imag();
    }
}
