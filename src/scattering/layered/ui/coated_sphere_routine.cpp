#include "scattering/layered/ui/coated_sphere_routine.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <vector>

#include "control/commands.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "refractive/layer_index.h"
#include "refractive/ui/refrel.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/ray_paths.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "settings/kind_traits.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "mainwindow/method_caption.h"
#include "mainwindow/run_numbers.h"

using kinds::GraphFamily;

using namespace layered;

namespace {

const QString kDebyeRealOnly = "Debye ray paths of a coated sphere are formed for real indices only: set the "
                               "imaginary parts of core and coating to 0, or clear \"Debye?\"";

QString plain(double v) { return QString::fromStdString(plainText(v)); }

double number(const std::string& text) { return tk::valueOf(QString::fromStdString(text)); }

// The list positions of the range from the first path of order Min to the last of order Max.
std::vector<std::int32_t> RangePositions(const dlogCoatedSphere& d, const CoatedValues& v)
{
    return PathRangePositions(v.rangeMin, v.rangeMax, d.cboRAB.listCount());
}

// The path the dialog shows: N, A, B and, with "Degeneracy?", its count.
CoatedPath PathOf(const CoatedValues& v)
{
    return {number(v.pathN), number(v.pathA), number(v.pathB), v.degeneracyTicked == 1 ? number(v.degeneracy) : 1.0};
}

// What a path start shows: the path in the time-plot dialog, the caption, and the line printed
// on the main window.
void ShowPath(Form1& f, const CoatedValues& v, const QString& head, const CoatedPath& p)
{
    dlogTimePlot& timePlot = f.dialog<dlogTimePlot>();
    timePlot.offerCoatedPath(true);
    timePlot.txtRaysGO.setText(QString::fromStdString(v.pathN));
    timePlot.txtQ.setText(QString::fromStdString(v.pathA));
    timePlot.txtB.setText(QString::fromStdString(v.pathB));
    const QString numbers = "N = " + plain(p.n) + ", A = " + plain(p.a) + ", B = " + plain(p.b);
    showMethodCaption(f, head + ": Debye " + numbers);
    tk::DoEvents();
    tk::Canvas& canvas = f.surface();
    canvas.setForeColor(tk::kButtonFace);
    canvas.fillBox(16000, 3000, 18000, 3200);
    canvas.setForeColor(tk::kBlack);
    canvas.setCurrentX(16000);
    canvas.setCurrentY(3000);
    canvas.print(numbers);
}

void Refuse(Form1& f, const QString& prompt, const QString& title)
{
    tk::MsgBox(prompt, tk::OkOnly, title);
    f.RunState = kRunStop;
}

// The sphere and the angles the series sums over. The series is that of a sphere in vacuum:
// the layers' indices relative to the medium, the size parameters in the wavelength in it.
CoatedSphereInput ReadCoatedInput(Form1& f, const CoatedValues& v, const CoatedLayers& layers, double lambda,
                                  std::int32_t NANG, std::int32_t na2, std::int32_t j1, std::int32_t j2)
{
    CoatedSphereInput in = CoatedInMedium(layers, lambda);
    in.recursion = v.recursion;
    in.lastIndex = na2;
    in.first = j1;
    in.last = j2;
    const auto type = f.GraphType;
    if (kinds::isXScan(type) && !kinds::integratesOverAngles(type)) {
        in.fixedAngle = true;
        in.angle = runValue(f, &settings::WindowValues::angle);
    } else if (kinds::integratesOverAngles(type)) {
        // The scattered power's window lies on its own grid of NANG angles up to 90 degrees.
        in.angleStep = NANG > 1 ? 90.0 / (NANG - 1) : 0;
    } else {
        in.angleStep = runStep(f);
    }
    in.convergence = kinds::scansSeriesTerms(type);
    return in;
}

// Which terms of the series the dialog chooses, and the caption that names them. The paths of
// a range are chosen one after the other in the path list; `positions` keeps their places.
void ChooseCoatedTerms(Form1& f, dlogCoatedSphere& d, const CoatedValues& v, const QString& head,
                       CoatedSphereInput& in, std::vector<std::int32_t>& positions)
{
    const bool debye = v.debye == 1;
    const bool range = debye && v.range == 1;
    if (Absorbing(in)) {
        // The whole series of complex indices: no recursion variant to name.
        showMethodCaption(f, "Coated sphere, absorbing");
    } else if (!debye) {
        showMethodCaption(f, head);
    } else if (v.way == CoatedPathWay::Name) {
        in.series = CoatedSeries::Label;
        in.label = v.rays;
        showMethodCaption(f, head + ": Debye " + QString::fromStdString(v.rays));
    } else if (v.way == CoatedPathWay::PQ) {
        in.series = CoatedSeries::PQ;
        in.p = number(v.p);
        in.q = number(v.q);
        showMethodCaption(f, head + ": Debye p = " + plain(in.p) + " q = " + plain(in.q));
    } else if (v.way == CoatedPathWay::NAB) {
        in.series = CoatedSeries::Paths;
        // Each path of a range is chosen in the path list, whose handler puts its numbers and
        // count into the dialog's boxes; the convergence graph computes the first path only.
        if (range) {
            positions = RangePositions(d, v);
            if (in.convergence)
                positions.resize(1);
            for (std::int32_t k : positions) {
                d.cboRAB.setListIndex(k);
                in.paths.push_back(PathOf(d.values()));
            }
        } else {
            in.paths.push_back(PathOf(v));
        }
    } else {
        // Debye terms with no way of choosing one: no term.
        in.series = CoatedSeries::Label;
    }
}

// Sums the series, showing each path as it starts and the progress over the paths and the
// orders, and stopping when the user stops the run.
CoatedSphereResult SumCoatedShowingProgress(Form1& f, dlogCoatedSphere& d, const CoatedSphereInput& in,
                                            const QString& head, const std::vector<std::int32_t>& positions,
                                            bool range, std::int32_t terms)
{
    // Progress counts the paths, then the orders of the sums; the counters of a loop that
    // calls this routine (the samples of a distribution) are put back afterwards.
    const double savedDone = f.ProgressDone, savedTotal = f.ProgressTotal;
    const auto paths = static_cast<double>(in.paths.size());
    f.ProgressTotal = paths + terms;
    auto pathStart = [&](std::int32_t i) {
        if (range)
            d.cboRAB.setListIndex(positions[static_cast<std::size_t>(i)]);
        ShowPath(f, d.values(), head, in.paths[static_cast<std::size_t>(i)]);
        f.ProgressDone = i;
        Progress(f);
        return f.RunState != kRunStop;
    };
    auto order = [&](std::int32_t n) {
        f.ProgressDone = paths + n;
        Progress(f);
        tk::DoEvents();
        return f.RunState != kRunStop;
    };
    CoatedSphereResult r = SumCoatedSphere(in, TermHook::Of(order), TermHook::Of(pathStart));
    f.ProgressDone = savedDone;
    f.ProgressTotal = savedTotal;
    return r;
}

// The convergence graph: the intensities after each term, index n from 1 to the terms summed.
struct TermIntensities {
    const std::vector<double>& perp;
    const std::vector<double>& para;
};

void StoreCoatedConvergence(Form1& f, const TermIntensities& r, std::int32_t terms)
{
    for (auto* a : {&f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol})
        if (a->upper() < terms)
            a->redim(terms);
    for (std::int32_t n = 1; n <= terms; ++n) {
        f.IntensityPerp[n] = r.perp[n];
        f.IntensityPara[n] = r.para[n];
        f.IntensityUnpol[n] = (f.IntensityPara[n] + f.IntensityPerp[n]) / 2;
    }
}

// What a run of the coated sphere sets up before its series: the kernel's input, the caption's
// head and the places of a range's paths in the path list.
struct CoatedStart {
    CoatedSphereInput in;
    QString head;
    std::vector<std::int32_t> positions;
    std::int32_t na2 = 0;
};

// The window's steps before the series: S1 and S2 sized to the grid, the medium's check, the
// size parameter the records give, the recursion's number and the caption. Nothing where the
// run is refused (with its message).
std::optional<CoatedStart> BeginCoatedSphere(Form1& f, dlogCoatedSphere& d, const CoatedValues& v, double r1,
                                             double m1, double r2, double m2, double medium, double lambda,
                                             std::int32_t NANG, Array2<double>& S1, Array2<double>& S2,
                                             std::int32_t j1, std::int32_t j2)
{
    CoatedStart start;
    start.na2 = static_cast<std::int32_t>(std::max(wholeNumber(NANG * 2.0 - 1), 0.0));
    S1.redim(1, start.na2);
    S2.redim(1, start.na2);
    if (!(medium > 0) || !std::isfinite(medium)) {
        Refuse(f, "The refractive index of the medium must not be 0", "Refractive index error");
        return std::nullopt;
    }
    const CoatedLayers layers{r1, r2, m1, f.CoreIndexImag, m2, f.ShellIndexImag, medium};
    start.in = ReadCoatedInput(f, v, layers, lambda, NANG, start.na2, j1, j2);
    // The size parameter of the particle the series computed: what the records of the run give.
    f.SizeParameter = start.in.y;
    f.CoatedSphereVariant = static_cast<std::int16_t>(ChosenRecursion(start.in));
    start.head = "Coated sphere " + QString::number(f.CoatedSphereVariant);
    if (Absorbing(start.in) && v.debye == 1) {
        // Debye terms are formed for real indices only (the input check refuses the run first).
        Refuse(f, kDebyeRealOnly, "Input error");
        return std::nullopt;
    }
    ChooseCoatedTerms(f, d, v, start.head, start.in, start.positions);
    return start;
}

// The amplitudes of the series over the window j1 .. j2 into S1 and S2.
void KeepCoatedAmplitudes(const std::vector<std::complex<double>>& s1,
                          const std::vector<std::complex<double>>& s2, std::int32_t na2, Array2<double>& S1,
                          Array2<double>& S2, std::int32_t j1, std::int32_t j2)
{
    const auto top = static_cast<std::int32_t>(std::min(s1.size(), s2.size())) - 1;
    for (std::int32_t j = std::max(j1, 0); j <= std::min({j2, na2, top}); ++j) {
        S1(0, j) = s1[j].real();
        S1(1, j) = s1[j].imag();
        S2(0, j) = s2[j].real();
        S2(1, j) = s2[j].imag();
    }
}

// The run arrays the coated sphere leaves as after its series.
void CoatedRunArrays(Form1& f, std::int32_t j1, std::int32_t j2)
{
    f.AngularPi.redim(1);
    f.PartialS1.redim(1, 1);
    f.PartialS2.redim(1, 1);
    f.LoopIndexN = j1 <= j2 ? j2 + 1 : j1;
}

} // namespace

void CoatedSphere(Form1& f, double r1, double m1, double r2, double m2, double medium, double& lambda,
                  std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca,
                  double& Qback, double& g, std::int32_t j1, std::int32_t j2)
{
    dlogCoatedSphere& d = f.dialog<dlogCoatedSphere>();
    const CoatedValues v = d.values();
    const bool range = v.debye == 1 && v.range == 1;
    std::optional<CoatedStart> start = BeginCoatedSphere(f, d, v, r1, m1, r2, m2, medium, lambda, NANG, S1, S2, j1, j2);
    if (!start)
        return;
    const CoatedSphereInput& in = start->in;

    const std::int32_t terms = CoatedTermCount(in);
    if (in.convergence)
        f.CalcXMax = terms;  // the convergence graph's range: the terms summed

    const CoatedSphereResult r = SumCoatedShowingProgress(f, d, in, start->head, start->positions, range, terms);

    CoatedRunArrays(f, j1, j2);
    switch (r.status) {
    case CoatedStatus::TooManyTerms:
        Refuse(f, "Reduce radius or increase wavelength", "Error");
        return;
    case CoatedStatus::Refused:
        Refuse(f, "The refractive indices of the core and of the coating must be greater than 0", "Input error");
        return;
    case CoatedStatus::RealOnly:
        Refuse(f, kDebyeRealOnly, "Input error");
        return;
    default:
        break;
    }
    KeepCoatedAmplitudes(r.s1, r.s2, start->na2, S1, S2, j1, j2);
    if (r.status == CoatedStatus::Stopped)
        return;
    if (!r.finite) {
        Refuse(f, "This ray path has no finite terms for this coated sphere", "Error");
        return;
    }
    Qext = r.qext;
    Qsca = r.qsca;
    f.Qabs = r.qabs;
    Qback = r.qback;
    g = r.g;
    if (in.convergence)
        StoreCoatedConvergence(f, {r.trackPerp, r.trackPara}, terms);
}

bool CoatedSphereOnEngine(Form1& f, double r1, double m1, double r2, double m2, double medium, double& lambda,
                          std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca,
                          double& Qback, double& g, std::int32_t j1, std::int32_t j2,
                          const std::function<const engine::RunResult*()>& run)
{
    dlogCoatedSphere& d = f.dialog<dlogCoatedSphere>();
    const std::optional<CoatedStart> start =
        BeginCoatedSphere(f, d, d.values(), r1, m1, r2, m2, medium, lambda, NANG, S1, S2, j1, j2);
    if (!start)
        return false;
    // The path shows as it starts; of a range, the last, where the path list stands after its
    // paths were chosen in turn, as the window's own road leaves it.
    if (start->in.series == CoatedSeries::Paths && !start->in.paths.empty())
        ShowPath(f, d.values(), start->head, start->in.paths.back());
    const std::int32_t terms = CoatedTermCount(start->in);
    if (start->in.convergence)
        f.CalcXMax = terms;  // the convergence graph's range: the terms summed
    const engine::RunResult* result = run();
    CoatedRunArrays(f, j1, j2);
    if (result == nullptr || result->outcome == engine::Outcome::Refused)
        return false;
    KeepCoatedAmplitudes(result->angles.s1, result->angles.s2, start->na2, S1, S2, j1, j2);
    if (!result->complete())
        return true;
    Qext = result->efficiencies.qext;
    Qsca = result->efficiencies.qsca;
    f.Qabs = result->efficiencies.qabs;
    Qback = result->efficiencies.qback;
    g = result->efficiencies.g;
    if (start->in.convergence)
        StoreCoatedConvergence(f, {result->convergence.perp, result->convergence.para}, terms);
    return true;
}

CoatedRadii LayerRadiiFor(const CoatedValues& v, double R)
{
    return radiiFollowing(v.variation, number(v.coreRadius), number(v.overallRadius), R);
}

void CoatedSphereLayers(Form1& f, double R)
{
    const CoatedRadii r = LayerRadiiFor(f.dialog<dlogCoatedSphere>().values(), R);
    f.CoreRadius = r.core;
    f.MantleRadius = r.mantle;
    CoatedLayerIndices(f, f.Wavelength);
}

std::optional<refractive::ComplexIndex> CoatedLayerIndex(Form1& f, int layer, double wavelength)
{
    dlogCoatedSphere& d = f.dialog<dlogCoatedSphere>();
    const auto source = d.layerSource(d.values(), layer);
    if (!source)
        return std::nullopt;
    return refractive::layerIndex(*source, coatedLayerTables(f), wavelength);
}

void CoatedLayerIndices(Form1& f, double wavelength)
{
    const CoatedValues v = f.dialog<dlogCoatedSphere>().values();
    struct Layer {
        std::int16_t number;
        const CoatedLayerValues& values;
        double& real;
        double& imag;
    };
    const Layer layers[] = {{1, v.core, f.CoreIndex, f.CoreIndexImag}, {2, v.coating, f.ShellIndex, f.ShellIndexImag}};
    for (const Layer& l : layers) {
        // The real part as it has always been found, for the materials that had one.
        RIcoat(f, l.number, wavelength, QString::fromStdString(l.values.material), l.real);
        l.imag = 0;
        const auto value = CoatedLayerIndex(f, l.number, wavelength);
        if (!value)
            continue;
        l.real = value->n;
        l.imag = value->k;
    }
    // The medium the layers lie in, at the same wavelength: the dialog shows it and keeps it.
    if (const auto medium = MediumIndexAt(f, wavelength)) {
        f.RefractMedium = *medium;
        f.dialog<dlogCoatedSphere>().showMedium(wavelength);
    }
}
