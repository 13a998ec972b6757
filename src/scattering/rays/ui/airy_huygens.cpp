// Airy theory of the rainbow and Huygens wavefront integration over the selected ray orders:
// both show their progress and let pending events run between orders and angles. Huygens'
// angles run on all cores.
#include <algorithm>

#include "control/commands.h"
#include "engine/result.h"
#include "mainwindow/form1.h"
#include "numeric/sphere_size.h"
#include "parallel/ui/run_jobs.h"
#include "platform/core/numbers.h"
#include "platform/events.h"
#include "scattering/rays/airy_theory.h"
#include "scattering/rays/huygens.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "scattering/rays/ui/routine_helpers.h"

using namespace rays_ui;

namespace {

// Progress counted per angle of every selected order.
void StartProgress(Form1& f)
{
    rays_ui::StartProgress(f, static_cast<double>(f.LastPointIndex - f.FirstPointIndex + 1));
}

// The caption of a Huygens calculation: the orders in increasing order, each after a blank and
// separated by commas ("(p = 1, 2) "), then the materials.
void HuygensCaption(Form1& f)
{
    std::string t = "Ray tracing: Huygens (p =";
    std::vector<std::int32_t> orders;
    for (std::int32_t p = 0; p <= f.RayOrderMax; ++p)
        if (OrderSelected(f, p))
            orders.push_back(p);
    for (std::size_t k = 0; k < orders.size(); ++k)
        t += " " + std::to_string(orders[k]) + (k + 1 < orders.size() ? "," : ") ");
    if (f.UserSphereRI == 0)
        t += " " + f.SphereMaterial + " in " + f.MediumName;
    f.TempText = t;
    f.setWindowTitle(QString::fromStdString(t));
}

void KeepRays(Form1& f, const rays::HuygensRays& r, double radius)
{
    const auto n = static_cast<std::int32_t>(r.ampPerp.size()) - 1;
    struct Copy {
        const std::vector<double>& from;
        Array1<double>& to;
        double scale;
    };
    for (const Copy& c : {Copy{r.ampPerp, f.RayAmpPerp, 1}, Copy{r.phasePerp, f.RayPhasePerp, 1},
                          Copy{r.ampPara, f.RayAmpPara, 1}, Copy{r.phasePara, f.RayPhasePara, 1},
                          Copy{r.exitX, f.RayExitX, radius}, Copy{r.exitY, f.RayExitY, radius},
                          Copy{r.wavefrontX, f.WavefrontX, radius}, Copy{r.wavefrontY, f.WavefrontY, radius},
                          Copy{r.deviation, f.RayDeviation, 1}}) {
        c.to.redim(n);
        for (std::int32_t j = 0; j <= n; ++j)
            c.to[j] = c.from[static_cast<std::size_t>(j)] * c.scale;
    }
}

} // namespace

namespace {

// Airy theory's window side before its sums: the cleared arrays, the grid, the progress and the ray
// orders (false, with its message, when none is selected).
bool BeginAiry(Form1& f, std::int32_t NANG, Array2<double>& S1, Array2<double>& S2)
{
    f.AngleCountFull = 2 * NANG - 1;
    S1.redim(1, f.AngleCountFull);
    S2.redim(1, f.AngleCountFull);
    tk::DoEvents();
    f.surface().setForeColor(tk::kBlack);
    StartProgress(f);
    f.AngleStep = rays::angleStep(NANG);
    return SelectRayOrders(f);
}

} // namespace

void Airy(Form1& f, double x, double, double Wavelength, double mRe, double, std::int32_t& NANG, Array2<double>& S1,
          Array2<double>& S2, double&, double&, double&, double&, std::int32_t first, std::int32_t last)
{
    if (!BeginAiry(f, NANG, S1, S2))
        return;

    // The radius of the size parameter, so that every sample of a size distribution has its own.
    const double radius = radiusForSizeParameter(x, Wavelength, f.RefractMedium);
    rays::WindowAmplitudes s(NANG, first, last);
    auto angle = [&f](std::int32_t) {
        f.ProgressDone = f.ProgressDone + 1;
        Progress(f);
        return true;
    };
    const std::int32_t top = f.RayOrderMax;
    for (f.RayOrder = 0; f.RayOrder <= top; ++f.RayOrder) {
        if (!OrderSelected(f, f.RayOrder))
            continue;
        const auto bow = rays::airyRainbow(mRe, f.RayOrder, radius, Wavelength);
        if (!bow)
            continue;  // no rainbow of this order at this index
        tk::DoEvents();
        rays::addAiryOrder(*bow, x, s, TermHook::Of(angle));
        tk::DoEvents();
    }
    StoreAmplitudes(s, S1, S2);
}

bool AiryOnEngine(Form1& f, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, std::int32_t first,
                  std::int32_t last, const EngineRun& run)
{
    if (!BeginAiry(f, NANG, S1, S2))
        return false;
    const engine::RunResult* result = run();
    if (result == nullptr || result->outcome == engine::Outcome::Refused)
        return false;
    if (result->complete())
        f.RayOrder = f.RayOrderMax + 1;
    StoreEngineAmplitudes(*result, S1, S2, first, last);
    return true;
}

namespace {

// Huygens' window side before its sums: the ray arrays, the grid, the progress, the ray orders
// (false, with its message, when none is selected) and the caption; the count of rays, or nothing
// when the angle box holds none (the input checks refuse it before a run).
std::optional<std::int32_t> BeginHuygens(Form1& f, std::int32_t NANG, Array2<double>& S1, Array2<double>& S2)
{
    const auto rayCount = RaysOfBox(f);
    if (!rayCount) {
        f.RunState = kRunStop;
        return std::nullopt;
    }
    for (auto* a : {&f.RayAmpPerp, &f.RayPhasePerp, &f.RayAmpPara, &f.RayPhasePara, &f.RayExitX, &f.RayExitY,
                    &f.WavefrontX, &f.WavefrontY, &f.RayDeviation})
        a->redim(*rayCount);
    f.HuygensRaysHeld = true;
    f.AngleCountFull = 2 * NANG - 1;
    f.AngleStep = rays::angleStep(NANG);
    S1.redim(1, f.AngleCountFull);
    S2.redim(1, f.AngleCountFull);
    StartProgress(f);
    if (!SelectRayOrders(f))
        return std::nullopt;
    HuygensCaption(f);
    return rayCount;
}

} // namespace

bool HuygensOnEngine(Form1& f, double Radius, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2,
                     std::int32_t first, std::int32_t last, const EngineRun& run)
{
    if (!BeginHuygens(f, NANG, S1, S2))
        return false;
    const engine::RunResult* result = run();
    if (result == nullptr || result->outcome == engine::Outcome::Refused)
        return false;
    if (result->huygensRays)
        KeepRays(f, *result->huygensRays, Radius);
    if (result->complete())
        f.RayOrder = f.RayOrderMax + 1;
    StoreEngineAmplitudes(*result, S1, S2, first, last);
    return true;
}

void Huygens(Form1& f, double x, double Radius, double, double mRe, double, std::int32_t& NANG, Array2<double>& S1,
             Array2<double>& S2, double&, double&, double&, double&, std::int32_t first, std::int32_t last)
{
    const auto rayCount = BeginHuygens(f, NANG, S1, S2);
    if (!rayCount)
        return;

    rays::WindowAmplitudes s(NANG, first, last);
    const std::vector<std::int32_t> angles = rays::huygensAngles(s);
    const auto count = static_cast<std::int32_t>(angles.size());
    // The angles of an order run on all cores, a few at a time: each job is worth some 20000
    // terms of the sum. Each angle's sum is its own, added to the orders before it afterwards
    // in the same order as one thread would, so the amplitudes do not depend on the thread
    // count.
    std::vector<rays::AmplitudePair> values(angles.size());
    std::vector<std::uint8_t> computed(angles.size());
    const std::int32_t top = f.RayOrderMax;
    for (f.RayOrder = 0; f.RayOrder <= top; ++f.RayOrder) {
        if (!OrderSelected(f, f.RayOrder))
            continue;
        tk::DoEvents();
        const rays::HuygensRays traced = rays::traceHuygensRays(x, mRe, f.RayOrder, *rayCount);
        KeepRays(f, traced, Radius);
        const rays::HuygensWavefront wave = rays::huygensWavefront(traced);
        const auto points = static_cast<std::int64_t>(wave.px.size());
        const auto perJob = static_cast<std::int32_t>(std::max<std::int64_t>(1, 20000 / std::max<std::int64_t>(1, points)));
        const std::int32_t jobs = (count + perJob - 1) / perJob;
        std::fill(computed.begin(), computed.end(), 0);
        const double before = f.ProgressDone;
        const parallel::JobsResult run = parallel::runJobs(
            jobs,
            [&](std::int32_t job, parallel::JobControl& control) {
                const std::int32_t end = std::min(count, (job + 1) * perJob);
                for (std::int32_t k = job * perJob; k < end; ++k) {
                    values[static_cast<std::size_t>(k)] = rays::huygensDirection(wave, x, NANG, angles[k]);
                    computed[static_cast<std::size_t>(k)] = 1;
                    // Stop ends the sums after the angle being computed.
                    if (!control(k))
                        return;
                }
            },
            {[&f] { return f.RunState == kRunStop; },
             [&](std::int32_t done, std::int32_t) {
                 f.ProgressDone = before + std::min(count, done * perJob);
                 Progress(f);
             }});
        for (std::size_t k = 0; k < angles.size(); ++k) {
            if (!computed[k])
                continue;
            s.S1(angles[k]) += values[k].s1;
            s.S2(angles[k]) += values[k].s2;
        }
        if (run.stopped || f.RunState == kRunStop)
            break;
        f.ProgressDone = before + count;
    }
    StoreAmplitudes(s, S1, S2);
}
