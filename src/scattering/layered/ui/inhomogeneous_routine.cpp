/*
 * Runs the series for an inhomogeneous sphere on behalf of the main window, either directly or
 * through an engine run handed in by the caller. Both ways start with BeginInhomogeneous, which
 * updates the caption and the angle grid, checks the layers and the profile, and packs the input.
 * Both end with KeepAmplitudes, which copies the complex amplitudes into the window's arrays. A
 * refusal on the window's side shows a message and sets RunState to kRunStop, and S1 and S2 then
 * keep their former contents.
 */
#include "scattering/layered/ui/inhomogeneous_routine.h"

#include <algorithm>
#include <complex>
#include <optional>
#include <vector>

#include "control/commands.h"
#include "mainwindow/debye_label.h"
#include "mainwindow/form1.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "scattering/layered/inhomogeneous_sphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "settings/profile_keywords.h"
#include "settings/profile_values.h"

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
    // For the other profiles the four Inhom fields keep what an earlier call left in them.
    if (s.profile == Profile::Linear || s.profile == Profile::Cosine) {
        f.InhomN1 = s.n1;
        f.InhomN2 = s.n2;
        f.InhomR1 = s.r1;
        f.InhomR2 = s.r2;
    } else if (s.profile == Profile::ThreeLayer) {
        // The first two of the four radii and indices bound the first of this profile's two
        // transitions.
        f.InhomN1 = s.layerN[0];
        f.InhomN2 = s.layerN[1];
        f.InhomR1 = s.layerR[0];
        f.InhomR2 = s.layerR[1];
    }
    return s;
}

namespace {

// The window's steps before the series: the caption's profile, the angle grid, and the checks of
// the layer count and the profile. Nothing (refused with a message) where the series cannot run.
std::optional<InhomogeneousInput> BeginInhomogeneous(Form1& f, double a, std::int16_t N, double lambda,
                                                     const Array2<double>& S1, const Array2<double>& S2,
                                                     std::int32_t j1, std::int32_t j2)
{
    dlogInhomSphere& d = f.dialog<dlogInhomSphere>();
    // The caption prints the transition of the profile as the dialog holds it now.
    const ProfileSettings settings = RefractiveIndex(f);
    DebyeLabel(f);
    // The grid covers 0 to 90 degrees and is mirrored to 180, with 90 shared by both halves. An
    // AngleCount of 91 gives 181 angles and a step of pi/2 / 90, one degree in radians. A single
    // angle gets step 0, which avoids a division by zero.
    f.AngleCountFull = 2 * f.AngleCount - 1;
    f.AngleStep = f.AngleCount > 1 ? 1.570796326794895 / (f.AngleCount - 1) : 0;
    // The reduction joins the layers pairwise, so their count must halve down to one.
    if (!IsLayerCount(N)) {
        // 128 halves seven times down to 1, whereas 100 would stick at 25.
        Refuse(f, "The number of layers must be a power of 2 from 2 to 8192");
        return std::nullopt;
    }
    // Transition points out of order or an index not above 0 would make layers no one meant.
    if (const auto fault = settings::profileFault(d.values())) {
        Refuse(f, QString::fromStdString(fault->reason));
        return std::nullopt;
    }
    const auto layers = LayerIndices(settings, N);
    if (!layers) {
        // With F of -2, for example, the expression is -1 at the centre and has no real root.
        Refuse(f, "The modified Luneburg profile has no refractive index where 1 + F - F r^2 is 0 or less");
        return std::nullopt;
    }
    InhomogeneousInput in;
    in.radius = a;
    in.wavelength = lambda;
    in.layers = *layers;
    // The local variable settings does not hide the namespace here, because a name before :: is
    // looked up among namespaces and types.
    in.code = settings::inhomCodeOf(d.values());
    // The highest angle index that both arrays can hold.
    in.lastIndex = std::min(S1.upper2(), S2.upper2());
    in.first = j1;
    in.last = j2;
    in.angleStep = f.AngleStep;
    return in;
}

void KeepAmplitudes(const std::vector<std::complex<double>>& s1, const std::vector<std::complex<double>>& s2,
                    std::int32_t last, Array2<double>& S1, Array2<double>& S2, std::int32_t j1, std::int32_t j2)
{
    // The copy ends at the smallest of the window's end, the given limit and the last element of
    // either vector. An empty vector makes the limit -1, so nothing is copied. Entries outside the
    // window stay untouched. Row 0 takes the real part and row 1 the imaginary part.
    last = std::min({j2, last, static_cast<std::int32_t>(s1.size()) - 1, static_cast<std::int32_t>(s2.size()) - 1});
    for (std::int32_t j = std::max(j1, 0); j <= last; ++j) {
        S1(0, j) = s1[j].real();
        S1(1, j) = s1[j].imag();
        S2(0, j) = s2[j].real();
        S2(1, j) = s2[j].imag();
    }
}

} // namespace

void Inhomogeneous(Form1& f, double a, std::int16_t N, double lambda, Array2<double>& S1, Array2<double>& S2,
                   std::int32_t j1, std::int32_t j2)
{
    const std::optional<InhomogeneousInput> begun = BeginInhomogeneous(f, a, N, lambda, S1, S2, j1, j2);
    if (!begun)
        return;
    const InhomogeneousInput& in = *begun;
    // Worked out before the series starts, so that the progress display has its total from the
    // first order on.
    const std::int32_t terms = InhomogeneousLength(in).termCount;
    // Called once per order; returning false ends the series. DoEvents has to come before the
    // test, since a click on Stop is handled there and shows in RunState afterwards.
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
        // Same effect as Refuse, but under a different message title.
        tk::MsgBox("Reduce radius, increase wavelength or use fewer layers", tk::OkOnly, "Error");
        f.RunState = kRunStop;
        return;
    default:
        break;
    }
    // Any status not handled above arrives here, and the amplitudes in the result are copied.
    KeepAmplitudes(r.s1, r.s2, in.lastIndex, S1, S2, j1, j2);
}

bool InhomogeneousOnEngine(Form1& f, double a, std::int16_t N, double lambda, Array2<double>& S1,
                           Array2<double>& S2, std::int32_t j1, std::int32_t j2,
                           const std::function<const engine::RunResult*()>& run)
{
    const std::optional<InhomogeneousInput> begun = BeginInhomogeneous(f, a, N, lambda, S1, S2, j1, j2);
    if (!begun)
        return false;
    // The window's counters follow the engine's orders (runOnEngine scales its fraction by them).
    f.TermCount = InhomogeneousLength(*begun).termCount;
    // The run starts after the checks have passed and TermCount is set, so a refused input does
    // not reach the engine.
    const engine::RunResult* result = run();
    // Any outcome other than a refusal has its amplitudes copied and counts as true.
    if (result == nullptr || result->outcome == engine::Outcome::Refused)
        return false;
    KeepAmplitudes(result->angles.s1, result->angles.s2, begun->lastIndex, S1, S2, j1, j2);
    return true;
}
