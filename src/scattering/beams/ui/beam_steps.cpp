#include "mainwindow/source_captions.h"
#include "scattering/beams/ui/beam_steps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "control/road_of.h"
#include "engine/request.h"
#include "mainwindow/form1.h"
#include "numeric/constants.h"
#include "parallel/ui/run_jobs.h"
#include "platform/colour.h"
#include "platform/core/clock.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "scattering/beams/series_limits.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/beams/ui/dlogMmax.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/controls/mnuHidden.h"
#include "settings/beam_choice.h"

namespace beam_steps {

namespace {

using tk::qs;


// The angular functions' tables of a run, one set a thread: a job borrows a set and gives it back
// when it ends, so that the tables (megabytes for a large drop) are sized and cleared once per
// thread rather than once per job of a few angles.
class SpareBlockWork {
public:
    class Lease {
    public:
        explicit Lease(SpareBlockWork& owner) : owner_(owner), af_(owner.take()) {}
        ~Lease() { owner_.giveBack(std::move(af_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        beams::BeamBlockWork& operator*() { return *af_; }

    private:
        SpareBlockWork& owner_;
        std::unique_ptr<beams::BeamBlockWork> af_;
    };

private:
    std::mutex lock_;
    std::vector<std::unique_ptr<beams::BeamBlockWork>> spare_;

    std::unique_ptr<beams::BeamBlockWork> take()
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (spare_.empty())
            return std::make_unique<beams::BeamBlockWork>();
        auto af = std::move(spare_.back());
        spare_.pop_back();
        return af;
    }
    void giveBack(std::unique_ptr<beams::BeamBlockWork> af)
    {
        const std::lock_guard<std::mutex> hold(lock_);
        spare_.push_back(std::move(af));
    }
};

// The listing strip of the beam-shape coefficients.
void listingStrip(Form1& f, double y, const std::string& line)
{
    tk::Canvas& c = f.surface();
    c.fillBox(f.PlotLeft + 2000, y, f.PlotLeft + 8000, y + 200, tk::kButtonFace);
    c.setForeColor(tk::kBlack);
    printAt(f, f.PlotLeft + 2000, y, line);
}

void fillLimitsDialog(Form1& f, const beams::SeriesLimits& l)
{
    dlogMmax& d = f.dialog<dlogMmax>();
    d.txtMmax.setText(QString::number(l.mmax));
    d.txtLmax.setText(QString::number(l.lmax));
    d.txtMmax1.setText(QString::number(l.mmax1));
    d.txtJmax1.setText(QString::number(l.jmax1));
}

void keepLimits(Form1& f, const beams::SeriesLimits& l)
{
    f.Lmax = l.lmax;
    f.Mmax = l.mmax;
    f.Mmax1 = l.mmax1;
    f.Jmax1 = static_cast<std::int16_t>(l.jmax1);  // within 1 .. 32767 once read
}

// The medium's index the beam travels in: the run's (a state that holds none yet, 0, is a vacuum,
// as the driver takes it).
double beamMedium(const Form1& f) { return f.RefractMedium > 0 ? f.RefractMedium : 1.0; }

// The beam a column's steps read before the map was summed, while a HeldBeamSteps holds it.
const engine::Light::BeamDialogs* gHeld = nullptr;

} // namespace

HeldBeamSteps::HeldBeamSteps(const engine::Light::BeamDialogs& read) { gHeld = &read; }
HeldBeamSteps::~HeldBeamSteps() { gHeld = nullptr; }

double now() { return currentClock().secondsSinceMidnight(); }

beams::BeamTexts beamTexts(Form1& f)
{
    const settings::BeamValues& d = f.dialog<dlogGaussianBeam>().values();
    return {d.x0, d.y0, d.z0, d.w0, d.tilt, d.lock == 1};
}

bool readBeam(Form1& f, BeamPass& pass, bool mirrored)
{
    const beams::BeamTexts t = beamTexts(f);
    if (const auto problem = beams::BeamProblem(t)) {
        tk::MsgBox(qs(*problem), tk::OkOnly, "Input error");
        f.RunState = kRunStop;
        return false;
    }
    pass.beam = beams::ReadBeam(t);
    if (mirrored) {
        pass.beam.x0 = -pass.beam.x0;
        pass.beam.y0 = -pass.beam.y0;
    }
    f.BeamX0 = pass.beam.x0;
    f.BeamY0 = pass.beam.y0;
    f.BeamZ0 = pass.beam.z0;
    f.BeamW0 = pass.beam.w0;
    f.BeamPhi = pass.beam.phiDegrees * kPi / 180;
    f.WaveNumber = beams::BeamWaveNumber(f.Wavelength, beamMedium(f));
    pass.k = f.WaveNumber;
    pass.s = 1 / (pass.k * pass.beam.w0);
    f.BeamS = pass.s;
    return true;
}

void chooseLimits(Form1& f, BeamPass& pass, std::int32_t lmax, bool halved)
{
    const beams::BeamValues& b = pass.beam;
    pass.factors = beams::GaussianBeamFactors({pass.k, b.x0, b.y0, b.z0, b.w0}, lmax);
    pass.limits = {lmax, beams::BeamMmax(pass.factors.besselArg[lmax], halved), 70, 1000};
    keepLimits(f, pass.limits);
    f.BeamOrdersFromDialog = 0;
    fillLimitsDialog(f, pass.limits);
    f.dialog<dlogGaussianBeam>().EntryLayout();
}

bool checkBeam(Form1& f, BeamPass& pass, std::int32_t lmax, bool halved)
{
    if (gHeld != nullptr)
        return true;
    dlogGaussianBeam& d = f.dialog<dlogGaussianBeam>();
    bool halfWidthSeen = false, spreadingSeen = false;
    for (;;) {
        const beams::BeamValues& b = pass.beam;
        std::optional<std::string> warning;
        bool centreToo = false;
        bool* seen = nullptr;
        // The beam's wavelength is the one in the medium, as its wave number.
        const double wavelength = f.Wavelength / beamMedium(f);
        if (!halfWidthSeen)
            if ((warning = beams::HalfWidthWarning(pass.s, wavelength)))
                seen = &halfWidthSeen;
        if (!warning && !spreadingSeen) {
            if (const auto w = beams::SpreadingCheck(b.w0, b.z0, wavelength, f.Radius)) {
                warning = w->text;
                centreToo = w->centreToo;
                seen = &spreadingSeen;
            }
        }
        if (!warning)
            return true;
        const beams::BeamTexts shown = beamTexts(f);
        d.WarningLayout(qs(*warning), centreToo);
        d.showModal();
        if (f.RunState == kRunStop)
            return false;
        // OK uses the values shown in the dialog: edited ones are read and checked again.
        const beams::BeamTexts after = beamTexts(f);
        if (after.x0 == shown.x0 && after.y0 == shown.y0 && after.z0 == shown.z0 && after.w0 == shown.w0 &&
            after.phi == shown.phi && after.lock == shown.lock) {
            *seen = true;
            continue;
        }
        if (!readBeam(f, pass))
            return false;
        chooseLimits(f, pass, lmax, halved);
        halfWidthSeen = spreadingSeen = false;
    }
}

void seriesLimits(Form1& f, BeamPass& pass)
{
    if (gHeld != nullptr) {
        pass.minValue = gHeld->minValue;
        if (const auto& typed = gHeld->limits) {
            f.BeamOrdersFromDialog = 1;
            pass.limits = {typed->lmax, typed->mmax, typed->mmax1, typed->jmax1};
            keepLimits(f, pass.limits);
            fillLimitsDialog(f, pass.limits);
            const beams::BeamValues& b = pass.beam;
            pass.factors = beams::GaussianBeamFactors({pass.k, b.x0, b.y0, b.z0, b.w0}, pass.limits.lmax);
        }
        return;
    }
    dlogMmax& d = f.dialog<dlogMmax>();
    bool show = beams::SeriesLimitsDialogWanted(pass.limits.mmax, f.values().dataVisible);
    for (;;) {
        if (show)
            d.showModal();
        const settings::BeamLimitsValues& v = d.values();
        const beams::TypedLimits typed{textValue(v.lmax), textValue(v.mmax), textValue(v.mmax1), textValue(v.jmax1),
                                       textValue(v.error)};
        const beams::LimitsOutcome out = beams::ReadTypedLimits(typed, pass.limits);
        if (out.problem.empty()) {
            pass.minValue = typed.minValue;
            if (out.changed) {
                f.BeamOrdersFromDialog = 1;
                pass.limits = out.limits;
                keepLimits(f, pass.limits);
                const beams::BeamValues& b = pass.beam;
                pass.factors = beams::GaussianBeamFactors({pass.k, b.x0, b.y0, b.z0, b.w0}, pass.limits.lmax);
            }
            return;
        }
        tk::MsgBox(qs(out.problem), tk::OkOnly, "Input error");
        show = true;
    }
}

void listBeamValues(Form1& f, const BeamPass& pass)
{
    if (!f.values().dataVisible)
        return;
    const double x0 = 0.66 * f.PlotRight;
    tk::Canvas& c = f.surface();
    c.fillBox(x0, f.PlotBottom + 400, x0 + 3000, f.PlotBottom + 1000, tk::kButtonFace);
    c.setForeColor(tk::kBlack);
    const beams::BeamValueLines lines =
        beams::BeamValueListing(pass.s, pass.beam.w0, pass.factors.besselArg[pass.limits.lmax]);
    printAt(f, x0 + 100, f.PlotBottom + 400, lines.s);
    printAt(f, x0 + 100, f.PlotBottom + 600, lines.length);
    printAt(f, x0 + 100, f.PlotBottom + 800, lines.q);
}

namespace {

const QString kForwardNoteHead = QStringLiteral("Incident beam within ");

} // namespace

// The note stands in the first of the distance's and the interpolation's rows left free (the
// layout's rule of the rows).
void ShowForwardNote(Form1& f, double s)
{
    if (!(s > 0) || !std::isfinite(s))
        return clearForwardNote(f);
    const double degrees = 10 * s * 180 / kPi;
    showForwardNote(f, kForwardNoteHead + QString::number(degrees, 'g', 3) + QChar(0xB0) + " of 0" + QChar(0xB0));
}

void ClearForwardNote(Form1& f) { clearForwardNote(f); }

void printAt(Form1& f, double x, double y, const std::string& line)
{
    tk::Canvas& c = f.surface();
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print(qs(line));
}

void clearTimingBox(Form1& f)
{
    tk::Canvas& c = f.surface();
    c.fillBox(20000, 0, 24000, 2000, tk::kButtonFace);
    c.setForeColor(tk::kBlack);
}

void timingLine(Form1& f, double y, const char* label, double seconds)
{
    printAt(f, 20000, y, beams::TimingText(label, seconds));
}

beams::BeamShapeCoefficients beamShape(Form1& f, const BeamPass& pass)
{
    beams::BeamShapeInput in;
    const beams::BeamValues& b = pass.beam;
    in.beam = {pass.k, b.x0, b.y0, b.z0, b.w0};
    in.lmax = pass.limits.lmax;
    in.mmax = pass.limits.mmax;
    in.mmax1 = pass.limits.mmax1;
    in.jmax1 = pass.limits.jmax1;
    in.minValue = pass.minValue;
    f.MinValue = pass.minValue;

    beams::BeamShapeCoefficients out =
        beams::BeamShapeInJobs(in, [&f](std::int32_t count, const std::function<void(std::int32_t)>& job) {
            return !parallel::runJobs(
                        count, [&job](std::int32_t i, parallel::JobControl&) { job(i); },
                        {[&f] { return f.RunState == kRunStop; }, {}})
                        .stopped;
        });
    if (out.status == beams::BeamShapeStatus::Stopped || out.status == beams::BeamShapeStatus::Refused)
        return out;
    listBeamShape(f, in, out.jmaxFirstPass, out.jmax);
    return out;
}

void listBeamShape(Form1& f, const beams::BeamShapeInput& in, std::int32_t jmaxFirstPass, std::int32_t jmax)
{
    // The lines of the last order of each pass, and the pass lines when the values are listed.
    const bool expert = mnuHidden(f).enabled();
    const bool visible = f.values().dataVisible;
    const std::string limits =
        "  Jmax1 = " + signedText(in.jmax1) + "  Min Value = " + signedText(in.minValue);
    if (visible)
        listingStrip(f, f.PlotBottom + 1000, "Jmax = " + signedText(jmaxFirstPass) + limits);
    else if (expert)
        listingStrip(f, f.PlotBottom + 1000,
                     "L = " + signedText(in.lmax) + "  M = " + signedText(in.mmax + 1) +
                         "  Jmax = " + signedText(jmaxFirstPass));
    if (visible)
        listingStrip(f, f.PlotBottom + 1200, "Jmax = " + signedText(jmax) + limits);
    else if (expert)
        listingStrip(f, f.PlotBottom + 1200,
                     "L = " + signedText(in.lmax - 1) + "  M = " + signedText(-in.mmax) +
                         "  Jmax = " + signedText(jmax));
    f.Jmax = jmax;
}

Records makeRecords(Form1& f, std::int32_t lmax, std::int32_t mmax, std::int32_t angleRows, bool mieRule)
{
    Records r;
    const bool terms = f.values().gaussianConvergenceLM, ratios = f.values().gaussianConvergenceAngle;
    if (!terms && !ratios)
        return r;
    const QString pol = QString::fromStdString(runInputs(f).polarisation);
    const bool s1 = pol == "Perpendicular" || pol == "Both";
    r.ratios = ratios;
    r.ratioAmplitude = s1 ? 1 : 2;
    // Both checked: the records take the shape of "Angle v M", and no single term is kept.
    r.terms = terms && !ratios;
    r.termAmplitude = !mieRule ? 1 : settings::termsMapAmplitude(pol.toStdString());
    r.rows = ratios ? angleRows : lmax + 1;
    r.columns = mmax + 1;
    for (auto& v : r.record)
        v.assign(static_cast<std::size_t>(r.rows) * static_cast<std::size_t>(r.columns), 0.0);
    for (auto* a : {&f.MieGConvTerm1, &f.MieGConvTerm2, &f.MieGConvTerm3})
        a->redim(r.rows - 1, r.columns - 1);
    for (auto* a : {&f.LeeComp1Perp, &f.LeeComp1Para, &f.BeamMapThird})
        a->redim(r.rows - 1, r.columns - 1);
    return r;
}

void keepRecords(Form1& f, const Records& r)
{
    if (r.rows == 0)
        return;
    Array2<double>* to[3] = {&f.MieGConvTerm1, &f.MieGConvTerm2, &f.MieGConvTerm3};
    for (int k = 0; k < 3; ++k)
        std::copy(r.record[k].begin(), r.record[k].end(), to[k]->data());
}

bool termsMapShown(Form1& f)
{
    return engine::Light::Beam::mapOf(f.values().gaussianConvergenceLM, f.values().gaussianConvergenceAngle) ==
           engine::Light::Beam::Map::Terms;
}

std::int32_t mapAngleIndex(Form1& f)
{
    return clampedInt32(runValue(f, &settings::WindowValues::angle) / runStep(f) + 1);
}

beams::BeamAngleRun angleRun(Form1& f, const BeamPass& pass)
{
    beams::BeamAngleRun run;
    const bool angleRoad = control::roadOf(f.GraphType, f.GraphSubtype) == control::Road::Angle;
    // An angle graph's grid holds, under the sun's disc, the disc's angles before the least shown:
    // the angles are reckoned from the least shown (index FirstPointIndex), as without the disc.
    const bool alongTheAxis = angleRoad && !termsMapShown(f);
    const bool sun = f.values().lightSource == settings::LightSource::Sun;
    run.origin = !alongTheAxis ? 0.0 : (sun ? f.XMin : f.CalcXMin) * kPi / 180;
    run.originIndex = alongTheAxis && sun ? f.FirstPointIndex : 1;
    run.step = f.AngleStep;
    run.lmax = pass.limits.lmax;
    run.mmax = pass.limits.mmax;
    run.mmax1 = pass.limits.mmax1;
    return run;
}

void sizeAmplitudes(Array2<double>& S1, Array2<double>& S2, std::int32_t nang, std::int32_t last)
{
    const std::int32_t top = std::max(2 * nang - 1, last);
    S1.redim(1, top);
    S2.redim(1, top);
}

bool sumAngles(Form1& f, const beams::BeamAngleRun& run, std::int32_t first, std::int32_t last, Records& records,
               Array2<double>& S1, Array2<double>& S2, const std::function<void(std::int32_t anglesDone)>& progress)
{
    const std::int32_t count = last - first + 1;
    if (count <= 0)
        return true;
    std::vector<Complex> s1(static_cast<std::size_t>(count)), s2(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t j = first + i;
        s1[i] = {S1(0, j), S1(1, j)};
        s2[i] = {S2(0, j), S2(1, j)};
    }
    const std::int32_t perJob = beams::BeamAnglesPerJob(count);
    const std::int32_t jobs = (count + perJob - 1) / perJob;
    SpareBlockWork spare;
    const parallel::JobsResult result = parallel::runJobs(
        jobs,
        [&](std::int32_t job, parallel::JobControl& control) {
            SpareBlockWork::Lease work(spare);
            const auto stopped = [&control] { return control.stopRequested(); };
            const std::int32_t to = std::min(count, (job + 1) * perJob);
            for (std::int32_t i = job * perJob; i < to; i += beams::kBeamAngleBlock) {
                const std::int32_t size = std::min(beams::kBeamAngleBlock, to - i);
                if (beams::AddRecordedBeamBlock(run, first + i, size, i, *work, &s1[i], &s2[i], records, stopped) < size)
                    return; // stopped: the angle it stopped at and those after keep what they held
            }
        },
        {[&f] { return f.RunState == kRunStop; },
         [&](std::int32_t done, std::int32_t) { progress(std::min(count, done * perJob)); }});
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t j = first + i;
        S1(0, j) = s1[i].real();
        S1(1, j) = s1[i].imag();
        S2(0, j) = s2[i].real();
        S2(1, j) = s2[i].imag();
    }
    return !result.stopped;
}

} // namespace beam_steps
