// The real window on which the front-end checks drive a run: the request it hands the engine
// caught, the irradiance dialog answered as the user answers it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "graph/shown_curves_window.h"
#include "control/angle_graphs.h"
#include "control/engine_front.h"
#include "distributions/sample_set.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "graph/dlogIncident.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"

// v with so many decimals, as the user types it.
inline std::string typed(double v, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// An angle range as the user types it.
struct TypedRange {
    std::string xmin, xmax, step;
};

// A random range of whole degrees starting at most at `greatestStart` and at least `leastSpan` wide,
// up to 180, and one of the steps the box offers: drawn in this order from `random`.
inline TypedRange randomAngleRange(std::mt19937& random, int greatestStart, int leastSpan)
{
    static const char* const steps[] = {"0.1", "0.2", "0.25", "0.5", "1"};
    const int a = std::uniform_int_distribution<int>(0, greatestStart)(random);
    TypedRange r;
    r.xmin = typed(a, 0);
    r.xmax = typed(std::uniform_int_distribution<int>(a + leastSpan, 180)(random), 0);
    r.step = steps[random() % 5];
    return r;
}

// The weighted mean over the drops of `request`'s size distribution of each drop's run alone (the
// request with one drop of the sample's radius), summed in sample order over the divisor: |S1|^2
// and |S2|^2 at each angle index of the grid, and each curve's value keyed by its angle in steps
// of `step` degrees.
struct MeanOfTheDrops {
    std::vector<double> perp, para;
    std::vector<std::map<long, double>> curves;
};
inline MeanOfTheDrops meanOfEachDropsRun(const engine::RunRequest& request, double step)
{
    MeanOfTheDrops mean;
    const distributions::SampleSet& set = request.distribution;
    for (const distributions::WeightedSample& drop : set.samples) {
        engine::RunRequest one = request;
        one.distribution = {};
        one.sphere.radius = drop.radius;
        const engine::RunResult r = engine::run(one);
        EXPECT_TRUE(r.complete()) << "the drop of radius " << drop.radius << ": " << r.reason;
        const std::size_t n = r.angles.s1.size();
        mean.perp.resize(std::max(mean.perp.size(), n));
        mean.para.resize(std::max(mean.para.size(), n));
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; ++j) {
            mean.perp[static_cast<std::size_t>(j)] += drop.weight * std::norm(r.angles.s1[static_cast<std::size_t>(j)]);
            mean.para[static_cast<std::size_t>(j)] += drop.weight * std::norm(r.angles.s2[static_cast<std::size_t>(j)]);
        }
        mean.curves.resize(std::max(mean.curves.size(), r.curves.size()));
        for (std::size_t k = 0; k < r.curves.size(); ++k)
            for (std::size_t i = 0; i < r.curves[k].x.size(); ++i)
                mean.curves[k][std::lround(r.curves[k].x[i] / step)] += drop.weight * r.curves[k].y[i];
    }
    for (std::vector<double>* v : {&mean.perp, &mean.para})
        for (double& y : *v)
            y /= set.divisor;
    for (auto& curve : mean.curves)
        for (auto& point : curve)
            point.second /= set.divisor;
    return mean;
}

class FrontWindow : public StartedWindow {
protected:
    void TearDown() override
    {
        control::setEngineRequestHook({});
        control::setEngineResultHook({});
        StartedWindow::TearDown();
    }

    // From now on the request the window hands the engine lands in `handed`.
    void catchRequest(std::optional<engine::RunRequest>& handed)
    {
        control::setEngineRequestHook([&handed](const engine::RunRequest& r) { handed = r; });
    }

    // The graph's range typed as the user types it: least and greatest value, then the step.
    void typeRange(const std::string& xmin, const std::string& xmax, const std::string& step)
    {
        txtXmin(*f).userType(QString::fromStdString(xmin));
        txtXmax(*f).userType(QString::fromStdString(xmax));
        cboStep(*f).userType(QString::fromStdString(step));
    }

    // The sphere's radius and the wavelength typed, then the range.
    void typeSphereAndRange(const std::string& radius, const std::string& lambda, const std::string& xmin,
                            const std::string& xmax, const std::string& step)
    {
        txtRadius(*f).userType(QString::fromStdString(radius));
        txtLambda(*f).userType(QString::fromStdString(lambda));
        typeRange(xmin, xmax, step);
    }

    // `button` pressed: the request it hands the engine, none where it hands it nothing (a request
    // handed by an earlier step does not count).
    template <class Button>
    std::optional<engine::RunRequest> requestHandedBy(Button& button)
    {
        std::optional<engine::RunRequest> handed;
        catchRequest(handed);
        button.userClick();
        control::setEngineRequestHook({});
        return handed;
    }
    // New plot pressed, or Overplot: the request it hands the engine.
    std::optional<engine::RunRequest> newPlotRequest() { return requestHandedBy(cmdNewPlot(*f)); }
    std::optional<engine::RunRequest> overplotRequest() { return requestHandedBy(cmdOverPlot(*f)); }

    // What `run` gives with a look-up of the indices of the window's own standing in RefRel's place,
    // which keeps a run on the window's own road.
    template <class Run>
    auto onTheWindowsOwnRoad(Run run)
    {
        auto& lookUp = control::services().RefRel;
        const auto models = lookUp;
        lookUp = [models](Form1& w, double lambda) { return models(w, lambda); };
        auto out = run();
        lookUp = models;
        return out;
    }
    // Overplot pressed so: the request it hands the engine (none is due).
    std::optional<engine::RunRequest> overplotOnTheWindowsOwnRoad()
    {
        return onTheWindowsOwnRoad([this] { return overplotRequest(); });
    }

    // New plot pressed and no message shown on the way: the request it hands the engine.
    std::optional<engine::RunRequest> newPlotRequestShowingNoMessage(const std::string& what)
    {
        const std::size_t messages = script().shown().size();
        std::optional<engine::RunRequest> handed = newPlotRequest();
        EXPECT_EQ(script().shown().size(), messages) << what << ": a message";
        return handed;
    }

    // The range as a settings value holds it, as typed.
    static void putRange(settings::Settings& s, const std::string& xmin, const std::string& xmax,
                         const std::string& step)
    {
        s.window.xmin = xmin;
        s.window.xmax = xmax;
        s.window.step = step;
    }

    // The radius, the wavelength and the range as a settings value holds them, as typed.
    static void putSphereAndRange(settings::Settings& s, const std::string& radius, const std::string& lambda,
                                  const std::string& xmin, const std::string& xmax, const std::string& step)
    {
        s.window.radius = radius;
        s.window.lambda = lambda;
        putRange(s, xmin, xmax, step);
    }

    // The request the window handed against `requestOf` of the same choices typed into a settings
    // value with no window (and `data`: the index boxes typed, say), and the engine's result of
    // that request; none (a failure) where the window handed nothing or the run did not complete.
    std::optional<engine::RunResult> sameRequestRun(const std::optional<engine::RunRequest>& handed,
                                                    const settings::Settings& value, const std::string& what,
                                                    const engine::IndexData& data = {})
    {
        const engine::RequestOf built = engine::requestOf(value, data);
        if (!built.request) {
            ADD_FAILURE() << what << ": " << built.reason;
            return std::nullopt;
        }
        if (!handed) {
            ADD_FAILURE() << what << ": the window handed the engine nothing";
            return std::nullopt;
        }
        EXPECT_EQ(*handed, *built.request) << what << "\nwindow:\n"
                                           << engine::describe(*handed) << "built:\n"
                                           << engine::describe(*built.request);
        engine::RunResult r = engine::run(*built.request);
        if (!r.complete()) {
            ADD_FAILURE() << what << ": " << r.reason;
            return std::nullopt;
        }
        return r;
    }

    // The window's amplitudes, intensities and curves of an angle graph against the engine's result,
    // bit for bit, at every `every`-th computed angle.
    void expectWindowHoldsTheAngles(const engine::RunResult& r, const std::string& what, std::int32_t every = 7)
    {
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; j += every) {
            ASSERT_EQ(f->AmplitudeS1(0, j), r.angles.s1[j].real()) << what << " j=" << j;
            ASSERT_EQ(f->AmplitudeS2(1, j), r.angles.s2[j].imag()) << what << " j=" << j;
            ASSERT_EQ(f->IntensityPerp[j], r.angles.perp[j]) << what << " j=" << j;
            ASSERT_EQ(f->IntensityPara[j], r.angles.para[j]) << what << " j=" << j;
            ASSERT_EQ(f->PlotUnpol[j], r.angles.curveUnpol[j]) << what << " j=" << j;
        }
    }

    // Amplitudes a window routine summed against the engine's result, bit for bit, at every
    // computed angle.
    static void expectSameAmplitudes(const Array2<double>& s1, const Array2<double>& s2, const engine::RunResult& r,
                                     const std::string& what)
    {
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; ++j) {
            ASSERT_EQ(s1(0, j), r.angles.s1[j].real()) << what << " j=" << j;
            ASSERT_EQ(s1(1, j), r.angles.s1[j].imag()) << what << " j=" << j;
            ASSERT_EQ(s2(0, j), r.angles.s2[j].real()) << what << " j=" << j;
            ASSERT_EQ(s2(1, j), r.angles.s2[j].imag()) << what << " j=" << j;
        }
    }

    // New plot pressed and Stop answered at its first event: whether it was stopped.
    bool newPlotStoppedAsItBegins()
    {
        bool stopped = false;
        tk::setDoEventsHook([&] {
            if (!std::exchange(stopped, true))
                cmdStop(*f).userClick();
        });
        script().expectMessage("Calculation in progress!", tk::Yes);
        cmdNewPlot(*f).userClick();
        tk::setDoEventsHook({});
        return stopped;
    }

    // Overplot over the graph on show after a New plot of the choices typed since was stopped as it
    // began (they stay in the boxes, the graph it gave way to on show), no message shown on the
    // way: the request Overplot hands the engine, none where it hands it nothing.
    std::optional<engine::RunRequest> overplotAfterAStoppedNewPlot(const std::string& what)
    {
        const ShownFrame axes = f->ShownAxes;
        EXPECT_TRUE(newPlotStoppedAsItBegins()) << what;
        EXPECT_TRUE(f->ShownAxes.xMin == axes.xMin && f->ShownAxes.xMax == axes.xMax) << what << ": another graph";
        EXPECT_TRUE(cmdOverPlot(*f).visible() && cmdOverPlot(*f).enabled()) << what;
        const std::size_t messages = script().shown().size();
        std::optional<engine::RunRequest> handed = overplotRequest();
        EXPECT_EQ(script().shown().size(), messages) << what << ": a message";
        return handed;
    }
    // The same after a New plot from another least angle.
    std::optional<engine::RunRequest> overplotAfterAStoppedRunFrom(const std::string& xmin)
    {
        txtXmin(*f).userType(QString::fromStdString(xmin));
        return overplotAfterAStoppedNewPlot("a run from " + xmin);
    }

    // The last drawing of the curves on show.
    std::int32_t lastDrawing() const
    {
        std::int32_t last = 0;
        for (const ShownCurve& c : shownCurvesRead(*f))
            last = std::max(last, c.drawing);
        return last;
    }

    // The curves of the drawings after `drawing` (an overplot's), each from the axes' first value to
    // their last: those curves.
    std::vector<ShownCurve> curvesOverTheAxes(std::int32_t drawing, const ShownFrame& axes,
                                              const std::string& what) const
    {
        std::vector<ShownCurve> over;
        for (const ShownCurve& c : shownCurvesRead(*f)) {
            if (c.drawing <= drawing || c.x.empty())
                continue;
            over.push_back(c);
            EXPECT_NEAR(c.x.front(), axes.xMin, 1e-9 * axes.xMax) << what << ", " << c.name;
            EXPECT_NEAR(c.x.back(), axes.xMax, 1e-9 * axes.xMax) << what << ", " << c.name;
        }
        EXPECT_FALSE(over.empty()) << what << ": no overplot drawn";
        return over;
    }

    // A scan's points as the window counts them, the first at the axes' first value, the last at
    // their last.
    void expectPointsOverTheAxes(const engine::ScanColumns& k, const ShownFrame& axes, const std::string& what)
    {
        ASSERT_EQ(f->FirstPointIndex, k.first) << what;
        ASSERT_EQ(f->LastPointIndex, k.last) << what;
        EXPECT_EQ(k.x[static_cast<std::size_t>(k.first)], axes.xMin) << what;
        EXPECT_NEAR(k.x[static_cast<std::size_t>(k.last)], axes.xMax, 1e-9 * axes.xMax) << what;
    }

    // The means of an angle graph the window keeps, from angle index `first` on, against those kept
    // before (`perp`, `para` and the curve's `plot`, kept from the array `plotted`), bit for bit.
    void expectSameMeans(std::int32_t first, const std::vector<double>& perp, const std::vector<double>& para,
                         const Array1<double>& plotted, const std::vector<double>& plot, const std::string& what)
    {
        std::size_t k = 0;
        for (std::int32_t j = first; k < perp.size(); ++j, ++k) {
            ASSERT_EQ(f->IntensityPerp[j], perp[k]) << what << ", j=" << j;
            ASSERT_EQ(f->IntensityPara[j], para[k]) << what << ", j=" << j;
            ASSERT_EQ(plotted[j], plot[k]) << what << ", j=" << j;
        }
    }

    // An overplot of a size distribution over the graph on show (an angle graph), after a New plot of
    // the choices `typeOver` types (the boxes' range among them) was stopped as it began: the request
    // Overplot hands the engine against `requestOf` of `overValue` (the overplot's choices over the
    // axes underneath) built with no window; the means the window keeps against the engine's result
    // of it, bit for bit, and against the weighted mean of each drop's run alone; the axes and the
    // curves of the graph underneath as they were; the overplot's curves from the axes' first angle
    // to their last, in colours of their own, and (`meanCurves`: the intensities, a linear view of
    // the means) each point the weighted mean of the drops' curves.
    void expectAnOverplotOverTheAxesUnderneath(const std::function<void()>& typeOver,
                                               const settings::Settings& overValue, bool meanCurves,
                                               const std::string& what)
    {
        const ShownFrame axes = f->ShownAxes;
        const std::vector<ShownCurve> under = shownCurvesRead(*f);
        ASSERT_FALSE(under.empty()) << what << ": no graph underneath";
        const std::int32_t drawing = lastDrawing();
        typeOver();
        const std::optional<engine::RunRequest> handed = overplotAfterAStoppedNewPlot(what);
        const std::optional<engine::RunResult> run = sameRequestRun(handed, overValue, what);
        if (!run)
            return;
        const engine::RunResult& r = *run;
        ASSERT_FALSE(r.request.distribution.samples.empty()) << what;
        EXPECT_EQ(r.request.angles.min, axes.xMin) << what;
        EXPECT_EQ(r.request.angles.max, axes.xMax) << what;

        const MeanOfTheDrops mean = meanOfEachDropsRun(r.request, r.request.angles.step);
        std::int32_t compared = 0;
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed && f->IntensityUnpol.contains(j);
             ++j, ++compared) {
            const auto k = static_cast<std::size_t>(j);
            ASSERT_EQ(f->IntensityPerp[j], r.angles.perp[k]) << what << " j=" << j;
            ASSERT_EQ(f->IntensityPara[j], r.angles.para[k]) << what << " j=" << j;
            ASSERT_EQ(f->IntensityUnpol[j], r.angles.unpol[k]) << what << " j=" << j;
            ASSERT_NEAR(f->IntensityPerp[j], mean.perp.at(k), 1e-12 * mean.perp[k]) << what << " j=" << j;
            ASSERT_NEAR(f->IntensityPara[j], mean.para.at(k), 1e-12 * mean.para[k]) << what << " j=" << j;
        }
        EXPECT_GT(compared, 100) << what;

        EXPECT_TRUE(f->ShownAxes.xMin == axes.xMin && f->ShownAxes.xMax == axes.xMax) << what << ": other axes";
        EXPECT_TRUE(f->ShownAxes.yMin == axes.yMin && f->ShownAxes.yMax == axes.yMax) << what << ": other limits";
        std::size_t kept = 0;
        for (const ShownCurve& c : shownCurvesRead(*f))
            if (c.drawing <= drawing) {
                EXPECT_TRUE(kept < under.size() && c.x == under[kept].x && c.y == under[kept].y)
                    << what << ": the curve underneath " << c.name << " changed";
                ++kept;
            }
        EXPECT_EQ(kept, under.size()) << what << ": the curves underneath lost";
        for (const ShownCurve& over : curvesOverTheAxes(drawing, axes, what)) {
            const ShownCurve* c = &over;
            for (const ShownCurve& u : under)
                if (u.component == c->component)
                    EXPECT_NE(u.colour, c->colour) << what << ", " << c->name << ": the colour of the curve underneath";
            if (!meanCurves)
                continue;
            const auto& drops = mean.curves.at(static_cast<std::size_t>(c->component - 1));
            for (std::size_t i = 0; i < c->x.size(); ++i) {
                const double y = drops.at(std::lround(c->x[i] / r.request.angles.step));
                ASSERT_NEAR(c->y[i], y, 1e-12 * std::fabs(y)) << what << ", " << c->name << " at " << c->x[i];
            }
        }
    }

    // The curve on show at the window's points `first .. last` (point j at `origin + (j - 1) * step`
    // degrees) against the engine's run of the handed request over 0 .. 180 degrees at those angles,
    // then again after the window's redraw, which leaves every point as it was.
    void expectTheWholeRangesValues(const engine::RunRequest& handed, std::int32_t first, std::int32_t last,
                                    double origin, double step)
    {
        engine::RunRequest whole = handed;
        whole.angles.min = 0;
        whole.angles.max = 180;
        const engine::RunResult w = engine::run(whole);
        ASSERT_TRUE(w.complete()) << w.reason;
        const engine::Curve& unpol = w.curves.at(2);
        std::vector<double> shown;
        for (std::int32_t j = first; j <= last; ++j) {
            const auto k = static_cast<std::size_t>(std::lround(origin / step) + j - 1);
            ASSERT_EQ(unpol.x.at(k), origin + (j - 1) * step);
            EXPECT_NEAR(f->PlotUnpol[j], unpol.y[k], 1e-12 * unpol.y[k]) << "j=" << j;
            shown.push_back(f->PlotUnpol[j]);
        }
        control::replotAngleGraph(*f);
        for (std::int32_t j = first; j <= last; ++j)
            EXPECT_EQ(f->PlotUnpol[j], shown[static_cast<std::size_t>(j - first)]) << "redrawn, j=" << j;
    }

    // The irradiance dialog the graph asks in as it is chosen: the distance (where it shows) and
    // the irradiance typed, then OK.
    void answerIncident(const std::string& distance, const std::string& irradiance)
    {
        script().expectDialog("dlogIncident", [this, distance, irradiance](QWidget&) {
            dlogIncident& d = f->dialog<dlogIncident>();
            d.txtDistance.userType(QString::fromStdString(distance));
            d.txtIncidentPD.userType(QString::fromStdString(irradiance));
            d.OKButton.userClick();
        });
    }

    // The light the Gaussian beam whose waist centre and half-width the user types in its dialog
    // (chosen again, the beam opens its dialog once more).
    void chooseTheBeam(const std::string& x0, const std::string& y0, const std::string& z0, const std::string& w0)
    {
        dlogGaussianBeam& d = f->dialog<dlogGaussianBeam>();
        script().expectDialog("dlogGaussianBeam", [&d, x0, y0, z0, w0](QWidget&) {
            d.txtBeamXF.userType(QString::fromStdString(x0));
            d.txtBeamYF.userType(QString::fromStdString(y0));
            d.txtBeamZF.userType(QString::fromStdString(z0));
            d.txtBeamWo.userType(QString::fromStdString(w0));
            d.OKButton.userClick();
        });
        mnuGaussian(*f).userClick();
    }

    // The expert mode on, as the user opens it with its key sequence (once): the hidden menu, the
    // expert's graphs and methods.
    void openExpertMode()
    {
        if (!mnuHidden(*f).enabled())
            for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
                tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    }

    // The Heiligenschein's dialog as these checks fill it: the specular zones of a drop one radius
    // before a surface sloped by 30 degrees, or a diffuse reflection with a fan of `intervals`.
    static settings::HeiligenscheinValues specularSurface()
    {
        settings::HeiligenscheinValues v;
        v.reflection = settings::Reflection::Specular;
        v.distance = "1";
        v.slope = "30";
        return v;
    }
    static settings::HeiligenscheinValues diffuseSurface(settings::Reflection reflection, const std::string& intervals)
    {
        settings::HeiligenscheinValues v;
        v.reflection = reflection;
        v.intervals = intervals;
        return v;
    }

    // The Heiligenschein chosen (the expert's methods first, once) with its dialog, which opens as
    // the method is chosen after another, typed as the user types it from `v`.
    void chooseHeiligenschein(const settings::HeiligenscheinValues& v)
    {
        openExpertMode();
        chooseMethod("Mie");
        script().expectDialog("dlogHeiligenschein", [this, v](QWidget&) {
            dlogHeiligenschein& d = f->dialog<dlogHeiligenschein>();
            d.txtDistance.userType(QString::fromStdString(v.distance));
            d.txtSlope.userType(QString::fromStdString(v.slope));
            switch (v.reflection) {
            case settings::Reflection::Specular: d.optSpecular.userClick(); break;
            case settings::Reflection::Gaussian: d.optGaussian.userClick(); break;
            case settings::Reflection::Backscatter: d.optBackscatter.userClick(); break;
            default: d.optIsotropic.userClick(); break;
            }
            d.txtN.userType(QString::fromStdString(v.intervals));
            d.txtBeamWidth.userType(QString::fromStdString(v.beamWidth));
            tk::CheckBox* boxes[] = {&d.chkZoneA, &d.chkZoneB1, &d.chkZoneC1, &d.chkZoneC2, &d.chkZoneC3, &d.chkZoneB2};
            const int zones[] = {v.zoneA, v.zoneB1, v.zoneC1, v.zoneC2, v.zoneC3, v.zoneB2};
            for (std::size_t z = 0; z < std::size(boxes); ++z)
                if (boxes[z]->value() != zones[z])
                    boxes[z]->userClick();
            d.OKButton.userClick();
        });
        chooseMethod("Heiligenschein");
        EXPECT_EQ(f->CalcMethod, kinds::Method::Heiligenschein);
    }
};
