// Geometrical optics with interference and the rays of the Debye series' subtraction: the
// window reads its settings, then each selected order runs its angles as jobs on the
// workers (each angle index on its own, so the sums do not depend on the thread count).
#include "scattering/rays/ui/ray_sum_routines.h"

#include <algorithm>
#include <cmath>

#include "mainwindow/run_numbers.h"
#include "control/angle_results.h"
#include "control/commands.h"
#include "engine/result.h"
#include "mainwindow/form1.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "parallel/ui/run_jobs.h"
#include "platform/core/numbers.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/rays/debye_rays.h"
#include "scattering/rays/diffraction.h"
#include "scattering/rays/geometrical_optics.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "scattering/rays/ui/routine_helpers.h"
#include "settings/kinds_rows.h"
#include "settings/ray_efficiencies.h"

using namespace rays_ui;

namespace {

// Angles per job: some tens of ray searches each.
constexpr std::int32_t kAnglesPerJob = 32;

// Runs addAngles(window, from, to, hook) over the window in jobs, with the progress counted
// per angle and Stop read after each. False when stopped.
template <typename AddAngles>
bool RunOrderAngles(Form1& f, rays::WindowAmplitudes& w, const AddAngles& addAngles)
{
    const std::int32_t count = w.last - w.first + 1;
    if (count <= 0)
        return true;
    const std::int32_t jobs = (count + kAnglesPerJob - 1) / kAnglesPerJob;
    const double before = f.ProgressDone;
    const parallel::JobsResult run = parallel::runJobs(
        jobs,
        [&](std::int32_t job, parallel::JobControl& control) {
            const std::int32_t from = w.first + job * kAnglesPerJob;
            addAngles(w, from, from + kAnglesPerJob - 1, TermHook::Of(control));
        },
        {[&f] { return f.RunState == kRunStop; },
         [&](std::int32_t done, std::int32_t) {
             f.ProgressDone = before + std::min(count, done * kAnglesPerJob);
             Progress(f);
         }});
    const bool complete = !run.stopped && f.RunState != kRunStop;
    if (complete)
        f.ProgressDone = before + count;
    return complete;
}

// Index 0 takes index 1 when the x axis starts at 0 degrees, the end index the one before it
// when the axis ends at 180 degrees (the axial rays have no finite amplitude there), each only
// from an index the window first .. last computed.
void CopyEndValues(Form1& f, Array2<double>& S1, Array2<double>& S2, std::int32_t first, std::int32_t last,
                   std::int32_t end)
{
    auto copy = [&](std::int32_t to, std::int32_t from) {
        if (from < first || from > last || !S1.contains(1, std::max(to, from)) ||
            !S2.contains(1, std::max(to, from)))
            return;
        for (std::int32_t k = 0; k <= 1; ++k) {
            S1(k, to) = S1(k, from);
            S2(k, to) = S2(k, from);
        }
    };
    if (runValue(f, &settings::WindowValues::xmin) == 0)
        copy(0, 1);
    if (runValue(f, &settings::WindowValues::xmax) == 180)
        copy(end, end - 1);
}

// The arrays reach index `upper` at least, what they hold kept.
void growKeeping(Array2<double>& a, std::int32_t upper)
{
    if (a.upper1() >= 1 && a.upper2() >= upper)
        return;
    Array2<double> kept = a;
    a.redim(1, upper);
    for (std::int32_t k = 0; k <= std::min(1, kept.upper1()); ++k)
        for (std::int32_t j = 0; j <= std::min(upper, kept.upper2()); ++j)
            a(k, j) = kept(k, j);
}

// The diffraction term's variant: that of the diffraction chosen last.
rays::DiffractionVariant DiffractionVariantOf(const Form1& f)
{
    return f.CalcVariant == 1 ? rays::DiffractionVariant::PartialWaves : rays::DiffractionVariant::Disc;
}

rays::RaySum RaySumOfMethod(kinds::Method method)
{
    switch (method) {
    case kinds::Method::Descartes: return rays::RaySum::Descartes;
    case kinds::Method::Young: return rays::RaySum::Young;
    case kinds::Method::YoungAiry: return rays::RaySum::YoungAiry;
    default: return rays::RaySum::YoungMod;
    }
}

} // namespace

namespace {

// Whether the point is one of a graph against an x quantity: its angles are on the grid from 0
// degrees (the fixed angle, or the power's), not along the graph's x axis.
bool onScanGrid(const Form1& f)
{
    return kinds::scannedOf(f.GraphType, f.GraphSubtype) != kinds::Scanned::None;
}

// GO's window side before its sums: the settings of the sums, the beam's grid, the cleared arrays,
// the ray orders (false, with its message, when none is selected) and the progress. `first` and
// `last` become the beam's window under a beam.
bool BeginGO(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, std::int32_t& first,
             std::int32_t& last, rays::RaySumSettings& s, bool& diffraction)
{
    const bool central = f.values().centralBeam;
    const bool gaussian = f.values().illumination == kinds::Illumination::Gaussian, topHat = f.values().illumination == kinds::Illumination::TopHat;
    s.x = x;
    s.m = {f.RelIndexRe, f.RelIndexIm};
    s.method = RaySumOfMethod(f.CalcMethod);
    s.nang = NANG;
    s.conjugate = central;
    s.radius = radiusForSizeParameter(x, f.Wavelength, f.RefractMedium);  // a = x / k
    s.wavelength = f.Wavelength;

    // A shaped beam: the rays keep their whole deviations, the angles follow the x axis.
    s.beam = f.values().illumination != kinds::Illumination::PlaneWave;
    s.thetaStart = runValue(f, &settings::WindowValues::xmin) * kPi / 180;
    if (gaussian || topHat) {
        const dlogGaussianBeam& d = f.dialog<dlogGaussianBeam>();
        f.BeamX0 = textValue(d.values().x0);
        f.BeamY0 = -textValue(d.values().y0);
        f.BeamZ0 = textValue(d.values().z0);
        f.BeamW0 = textValue(d.values().w0);
        f.BeamPhi = textValue(d.values().tilt) * kPi / 180;
        s.profile = topHat ? rays::BeamProfile::TopHat
                           : (central ? rays::BeamProfile::Uniform : rays::BeamProfile::Gaussian);
        s.beamCentre = f.BeamY0 / s.radius;
        s.beamHalfWidth = f.BeamW0 / s.radius;
        if (!onScanGrid(f)) {
            // The range shown, and under the sun's disc the disc's angles on either side of it,
            // the angles shown reckoned from the least of them as without the disc.
            const bool sun = f.values().lightSource == settings::LightSource::Sun;
            const control::AnglePointRange range = control::beamPointRange(
                f.XStep, f.XMin, f.XMax, control::beamGridSpan(f.XStep, f.XMin, f.XMax, sun));
            f.FirstPointIndex = range.firstPoint;
            f.LastPointIndex = range.lastPoint;
            s.startIndex = range.firstPoint;
            first = 1;
            last = clampedInt32(range.anglePoints);
            f.AngleCountFull = last;
            if (central) {
                // The rays are added to the beam's sums, which the arrays hold on the same grid.
                growKeeping(S1, f.AngleCountFull);
                growKeeping(S2, f.AngleCountFull);
            } else {
                S1.redim(1, f.AngleCountFull);
                S2.redim(1, f.AngleCountFull);
            }
            for (auto* a : {&f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol})
                a->redim(f.AngleCountFull);
        } else {
            // A point of a graph against an x quantity (the central beam's rays): no angle axis.
            // The beam's sums are on the grid from 0 degrees over the point's window, and the
            // rays go there; the graph's points and their arrays are the scan's, not the rays'.
            s.thetaStart = 0;
            growKeeping(S1, last);
            growKeeping(S2, last);
        }
    }
    if (f.values().multipleBeams) {
        // The rays see a beam on the axis, 2 micrometres wide, whatever the dialog says.
        f.BeamX0 = 0;
        f.BeamY0 = 0;
        f.BeamW0 = 2;
        s.beamCentre = 0;
        s.beamHalfWidth = 2 / s.radius;
    }
    f.AngleStep = rays::angleStep(NANG);
    f.AnglePoints = last;
    f.AngleCountFull = s.beam ? 2 * NANG : NANG;
    if (!central || !s.beam) {
        // Cleared; arrays that reach further keep their length. (Only a beam's sums take the
        // central beam's rays on top: in a plane wave each call, a wavelength of white light say,
        // starts from nothing.)
        const std::int32_t top = std::max(last, std::max(S1.upper2(), S2.upper2()));
        S1.redim(1, top);
        S2.redim(1, top);
    }
    tk::DoEvents();
    diffraction = f.dialog<dlogP>().values().diffraction == 1;
    if (!SelectRayOrders(f, diffraction))
        return false;
    rays_ui::StartProgress(f, static_cast<double>(last - first + 1));
    return true;
}

} // namespace

void GO(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca,
        double& Qback, double& g, std::int32_t first, std::int32_t last)
{
    rays::RaySumSettings s;
    bool diffraction = false;
    if (!BeginGO(f, x, NANG, S1, S2, first, last, s, diffraction))
        return;
    // Under a shaped beam the angles follow the graph's x axis, not the plane wave's grid from 0
    // degrees: the diffraction term is added at the rays' angles, as the rays are (under the
    // Debye series' central beam onto the beam's sums the arrays hold); in a plane wave the sums
    // start from it.
    if (diffraction && !s.beam)
        Diffraction(f, x, NANG, S1, S2, Qext, Qsca, Qback, g, first, last);
    else if (diffraction)
        DiffractionWindowSteps(f, NANG, x, Qext, Qsca);

    rays::WindowAmplitudes w = WindowOf(S1, S2, NANG, first, last, s.beam);
    if (diffraction && s.beam)
        rays::addDiffractionTerm(s, DiffractionVariantOf(f), w);
    // The forward amplitude of the efficiencies, kept apart when the window leaves index 1 out.
    const bool clear = settings::clearToRays(x, f.RelIndexIm);
    const bool forwardApart = clear && !w.contains(1);
    std::complex<double> forward1, forward2;
    if (forwardApart && diffraction) {
        forward1 = rays::diffractionAmplitude(x, 0, DiffractionVariantOf(f)).s1;
    }
    const std::int32_t top = f.RayOrderMax;
    bool stopped = false;
    for (f.RayOrder = 0; f.RayOrder <= top && !stopped; ++f.RayOrder) {
        tk::DoEvents();
        if (!OrderSelected(f, f.RayOrder))
            continue;
        const rays::RaySumOrder order = rays::prepareRaySumOrder(s, f.RayOrder);
        stopped = !RunOrderAngles(f, w, [&](rays::WindowAmplitudes& a, std::int32_t from, std::int32_t to,
                                            TermHook hook) { rays::addRaySumAngles(s, order, a, from, to, hook); });
        if (forwardApart)
            rays::addRaySumAngle(s, order, 1, forward1, forward2);
    }
    StoreAmplitudes(w, S1, S2);
    // (A scan point under a beam keeps the sums at its own angles: it has no axis with ends.)
    if (!(s.beam && onScanGrid(f)))
        CopyEndValues(f, S1, S2, first, last, last);
    if (stopped || !clear)
        return;
    const double re = forwardApart ? forward1.real() : S1(0, 1);
    Qext = (4 / (x * x)) * re;
    Qsca = Qext;
    f.Qabs = 0;
}

bool GOWindowSteps(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                   double& Qsca, std::int32_t first, std::int32_t last)
{
    rays::RaySumSettings s;
    bool diffraction = false;
    if (!BeginGO(f, x, NANG, S1, S2, first, last, s, diffraction))
        return false;
    if (diffraction)
        DiffractionWindowSteps(f, NANG, x, Qext, Qsca);
    return true;
}

bool GOOnEngine(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                double& Qsca, std::int32_t first, std::int32_t last, const EngineRun& run)
{
    if (!GOWindowSteps(f, x, NANG, S1, S2, Qext, Qsca, first, last))
        return false;
    const engine::RunResult* result = run();
    if (result == nullptr || result->outcome == engine::Outcome::Refused)
        return false;
    // The engine's sums hold the diffraction term and the end values of the axial rays.
    StoreEngineAmplitudes(*result, S1, S2, first, last);
    if (!result->complete())
        return true;
    f.RayOrder = f.RayOrderMax + 1;
    if (!result->series.efficiencies)
        return true;
    Qext = result->efficiencies.qext;
    Qsca = Qext;
    f.Qabs = 0;
    return true;
}

namespace {

// GO2's window steps before its sums: the grid, the ray orders (false where none is selected), the
// progress over the window's angles.
bool BeginGO2(Form1& f, std::int32_t NANG, std::int32_t first, std::int32_t last, bool& diffraction)
{
    f.AngleCountFull = 2 * NANG - 1;
    tk::DoEvents();
    f.surface().setForeColor(tk::kBlack);
    const rays::WindowAmplitudes extent(NANG, first, last);
    const double angles = std::max(0, extent.last - extent.first + 1);
    f.AngleStep = rays::angleStep(NANG);
    diffraction = f.dialog<dlogP>().values().diffraction == 1;
    if (!SelectRayOrders(f, diffraction))
        return false;
    rays_ui::StartProgress(f, angles);
    return true;
}

} // namespace

bool GO2OnEngine(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                 double& Qsca, std::int32_t first, std::int32_t last, const engine::RunResult& rays)
{
    bool diffraction = false;
    if (!BeginGO2(f, NANG, first, last, diffraction))
        return false;
    if (diffraction)
        DiffractionWindowSteps(f, NANG, x, Qext, Qsca);
    // The engine's rays hold the diffraction term and the axial rays' end values.
    StoreEngineAmplitudes(rays, S1, S2, first, last);
    f.RayOrder = f.RayOrderMax + 1;
    return true;
}

void GO2(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
         double& Qsca, double& Qback, double& g, std::int32_t first, std::int32_t last)
{
    bool diffraction = false;
    if (!BeginGO2(f, NANG, first, last, diffraction))
        return;
    if (diffraction)
        Diffraction(f, x, NANG, S1, S2, Qext, Qsca, Qback, g, first, last);

    rays::DebyeRaySettings s;
    s.x = x;
    s.m = {f.RelIndexRe, f.RelIndexIm};
    s.nang = NANG;
    s.conjugate = f.values().centralBeam;
    rays::WindowAmplitudes w = WindowOf(S1, S2, NANG, first, last);
    const std::int32_t top = f.RayOrderMax;
    bool stopped = false;
    for (f.RayOrder = 0; f.RayOrder <= top && !stopped; ++f.RayOrder) {
        if (!OrderSelected(f, f.RayOrder))
            continue;
        tk::DoEvents();
        const std::int32_t p = f.RayOrder;
        const rays::RayTable table = rays::debyeRayTable(s.m.real(), p);
        stopped = !RunOrderAngles(f, w, [&](rays::WindowAmplitudes& a, std::int32_t from, std::int32_t to,
                                            TermHook hook) { rays::addDebyeRayAngles(s, p, table, a, from, to, hook); });
    }
    StoreAmplitudes(w, S1, S2);
    CopyEndValues(f, S1, S2, first, last, 2 * NANG - 1);
}
