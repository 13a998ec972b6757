#include "platform/core/numbers.h"
#include "scattering/models/ui/heiligenschein_routine.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <span>

#include "mainwindow/form1.h"
#include "mainwindow/input_rules.h"
#include "engine/result.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "scattering/models/heiligenschein.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "mainwindow/run_numbers.h"

namespace {

// The real parts (row 0) of an amplitude array, grown to reach index last if it does not.
std::span<double> realParts(Array2<double>& s, std::int32_t last)
{
    if (s.upper2() < last) {
        Array2<double> grown;
        grown.redim(1, last);
        for (std::int32_t i = 0; i <= std::min(s.upper1(), 1); ++i)
            for (std::int32_t j = 0; j <= s.upper2(); ++j)
                grown(i, j) = s(i, j);
        s = std::move(grown);
    }
    return {s.data(), static_cast<std::size_t>(s.upper2()) + 1};
}

void copyInto(Array1<double>& a, const double* from, std::size_t count)
{
    a.redim(static_cast<std::int32_t>(count) - 1);
    std::copy_n(from, count, a.data());
}

void keepRay(Form1& f, const models::RayPoints& p)
{
    f.IncidenceAngle = p.IncidenceAngle;
    f.RefractionAngle = p.RefractionAngle;
    f.IncidenceAngle2 = p.IncidenceAngle2;
    f.RefractionAngle2 = p.RefractionAngle2;
    f.EntryX = p.EntryX, f.EntryY = p.EntryY, f.ExitX = p.ExitX, f.ExitY = p.ExitY;
    f.SurfaceHitX = p.SurfaceHitX, f.SurfaceHitY = p.SurfaceHitY;
    f.ReturnX = p.ReturnX, f.ReturnY = p.ReturnY;
    f.ReturnIncidenceDeg = p.ReturnIncidenceDeg, f.ReturnRefractionDeg = p.ReturnRefractionDeg;
    f.ReturnExitX = p.ReturnExitX, f.ReturnExitY = p.ReturnExitY;
}

void keepTables(Form1& f, const models::DiffuseTables& t, std::int32_t last)
{
    const auto spots = static_cast<std::size_t>(t.spots) + 1;
    copyInto(f.SpotX, t.SpotX.data(), spots);
    copyInto(f.SpotY, t.SpotY.data(), spots);
    copyInto(f.SpotWeight, t.SpotWeight.data(), spots);
    copyInto(f.LobeDirection, t.LobeDirection.data(), spots);
    f.HeiligenscheinRayTable.redim(t.spots, 360);
    std::memcpy(f.HeiligenscheinRayTable.data(), t.rayTable.data(), t.rayTable.size() * sizeof(double));
    f.HeiligenscheinAngleTable.redim(t.spots, std::max(last, 0));
    std::memcpy(f.HeiligenscheinAngleTable.data(), t.angleTable.data(), t.angleTable.size() * sizeof(double));
}

} // namespace

std::optional<QString> HeiligenscheinInputProblem(dlogHeiligenschein& d, std::int32_t last)
{
    const auto v = input_rules::heiligenscheinSettings(d.values(), last);
    const auto marked = [&v](input_rules::Field box) {
        return v && std::find(v->marks.begin(), v->marks.end(), box) != v->marks.end();
    };
    d.txtN.setBackColor(marked(input_rules::Field::HeiligenscheinN) ? tk::kRed : tk::kWhite);
    d.txtBeamWidth.setBackColor(marked(input_rules::Field::HeiligenscheinWidth) ? tk::kRed : tk::kWhite);
    if (!v)
        return std::nullopt;
    return QString::fromStdString(v->prompt);
}

namespace {

// The routine's window side before the model: the caption, the gap's box, the surface kept for
// the drawing, and the dialog's diffuse settings checked. The model's input, or nothing when the
// run stops here.
std::optional<models::HeiligenscheinInput> BeginHeiligenschein(Form1& f, double x, double m, std::int32_t first,
                                                               std::int32_t last)
{
    f.setWindowTitle("Heiligenschein");
    dlogHeiligenschein& d = f.dialog<dlogHeiligenschein>();
    const double gap = textValue(d.values().distance);
    // A drop that reaches into the surface: the box shows it, the calculation goes on.
    d.txtDistance.setBackColor(gap + 1 < 1 ? tk::kRed : tk::kWhite);

    models::HeiligenscheinInput in;
    in.x = x;
    in.m = m;
    in.gap = gap;
    in.slope = textValue(d.values().slope);
    in.step = runStep(f);
    in.reflection = input_rules::reflectionOf(d.values().reflection);
    const settings::HeiligenscheinValues& v = d.values();
    const int zones[] = {v.zoneA, v.zoneB1, v.zoneC1, v.zoneC2, v.zoneC3, v.zoneB2};
    for (std::size_t z = 0; z < std::size(zones); ++z)
        in.zones[z] = zones[z] == 1;
    in.n = textValue(v.intervals);
    in.beamWidth = textValue(d.values().beamWidth);
    in.first = first;
    in.last = last;
    in.firstPointIndex = f.FirstPointIndex;
    in.xMin = f.XMin;

    const models::Surface surface = models::surfaceOf(in.gap, in.slope);
    f.SurfaceSlope = in.slope;
    f.SurfaceSlopeRad = in.slope * 3.14159265358979 / 180;
    f.SurfaceLineAngle = surface.lineAngle;
    f.SurfacePointX = surface.pointX;
    f.SurfacePointY = surface.pointY;
    f.HeiligenscheinStep = in.step;

    // The input checks refuse these settings before a run; a caller that skipped them gets the
    // same message here and no calculation.
    if (const auto problem = HeiligenscheinInputProblem(d, last)) {
        tk::MsgBox(*problem, tk::OkOnly, "Input error");
        f.RunState = kRunStop;
        return std::nullopt;
    }
    return in;
}

// The routine's window side after the model: the last ray, the survey or the spots and their
// tables, which the drawing and the listings read, and the last angle.
void EndHeiligenschein(Form1& f, const models::HeiligenscheinInput& in, const models::HeiligenscheinResult& r)
{
    keepRay(f, r.lastRay);
    if (in.reflection == models::Reflection::Specular) {
        for (Array1<double>* a : {&f.HeiligenscheinAux1, &f.HeiligenscheinAux2, &f.HeiligenscheinAux3})
            a->redim(101);
        copyInto(f.SampleImpact, r.survey.SampleImpact.data(), r.survey.SampleImpact.size());
        copyInto(f.SampleDiscriminant, r.survey.SampleDiscriminant.data(), r.survey.SampleDiscriminant.size());
        copyInto(f.SampleDirection, r.survey.SampleDirection.data(), r.survey.SampleDirection.size());
    } else if (in.reflection != models::Reflection::None) {
        f.HeiligenscheinN = in.n;
        f.BeamWidth = in.beamWidth;
        if (r.diffuse)
            keepTables(f, *r.diffuse, in.last);
    }
    if (in.last >= in.first)
        f.Theta = (in.last - in.firstPointIndex) * in.step + in.xMin;
}

} // namespace

void Heiligenschein(Form1& f, double x, double, double m, Array2<double>& S1, Array2<double>& S2,
                    std::int32_t first, std::int32_t last)
{
    const std::optional<models::HeiligenscheinInput> in = BeginHeiligenschein(f, x, m, first, last);
    if (!in)
        return;
    const std::span<double> s1 = realParts(S1, last);
    const std::span<double> s2 = realParts(S2, last);
    // The diffuse types add each spot's light into the bins: they start from zero, not from the
    // bins of the wavelength (or the Lee diagram's step) before, which the arrays still hold.
    for (std::int32_t j = std::max(first, 0); j <= last; ++j) {
        s1[static_cast<std::size_t>(j)] = 0;
        s2[static_cast<std::size_t>(j)] = 0;
    }
    const models::HeiligenscheinResult r = models::heiligenschein(*in, s1, s2, [&f] {
        tk::DoEvents();
        return f.RunState != kRunStop;
    });
    EndHeiligenschein(f, *in, r);
}

bool HeiligenscheinOnEngine(Form1& f, double x, double m, Array2<double>& S1, Array2<double>& S2,
                            std::int32_t first, std::int32_t last,
                            const std::function<const engine::RunResult*()>& run)
{
    const std::optional<models::HeiligenscheinInput> in = BeginHeiligenschein(f, x, m, first, last);
    if (!in)
        return false;
    const engine::RunResult* result = run();
    if (result == nullptr || result->outcome == engine::Outcome::Refused || !result->heiligenschein)
        return false;
    // The engine's bins as the model's own: the real parts over the window.
    const std::span<double> s1 = realParts(S1, last);
    const std::span<double> s2 = realParts(S2, last);
    const std::vector<std::complex<double>>& b1 = result->angles.s1;
    const std::vector<std::complex<double>>& b2 = result->angles.s2;
    for (std::int32_t j = std::max(first, 0); j <= last; ++j) {
        const auto u = static_cast<std::size_t>(j);
        if (u < b1.size() && u < b2.size()) {
            s1[u] = b1[u].real();
            s2[u] = b2[u].real();
        }
    }
    EndHeiligenschein(f, *in, *result->heiligenschein);
    return true;
}
