// The angle maps and the maps over two parameters: the request the window hands the engine against
// the request of the same choices typed into a settings value with no window, and every column the
// window paints against the engine's result of that request. A handler that binds the wrong box, a run that reads the
// radius from another box or unit, or a window that computes a column beside the engine fails
// here.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "control/map_steps.h"
#include "control/method_dispatch.h"
#include "control/services.h"
#include "engine/cell_grid.h"
#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_fixed.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "platform/keys.h"
#include "refractive/relative_index.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refrel.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/beams/ui/dlogMmax.h"
#include "control/series_costs_here.h"
#include "scattering/beams/ui/beam_steps.h"
#include "scattering/beams/series_limits.h"
#include "mainwindow/controls/view_menu.h"
#include "scattering/mie/ui/dlog_partial.h"

namespace {

// One angle map as the user sets it up: the angle range, the second axis, the drop (its radius in
// the angle box but for the map against radius), the wavelength and a typed index.
struct AngleMap {
    std::string graph;
    std::string xmin, xmax, step;
    std::string f9min, f9max, f9step, f9fixed = "";
    std::string angle = "10", lambda = "0.65", radius = "10";
    std::string real = "1.33", imag = "0", medium = "1";
    // The sphere of the window's own choice (water by the formula) instead of a typed index, and
    // the medium of its own choice (a vacuum) instead of a typed one.
    bool water = false, typedMedium = true;
    bool waterMedium = false;  // the medium water by the formula (its dialog's values as they come)
    std::string method = "Mie";
    std::string rays = "";  // the ray-order box as typed (untouched where empty)
    // The Debye series compared with the Mie series ("Mie - Debye") or with geometrical optics
    // ("GO-Debye"), ticked in the hidden menu (none where empty); "both" as a value set apart from
    // the menus may hold them.
    std::string comparison = "";
    bool lessRays = false;  // the Debye series' orders less their rays ("Surface wave subtraction")
    // A Gaussian beam chosen, its dialog's waist centre x0, y0, z0 and half-width w0 as typed.
    std::optional<std::array<std::string, 4>> beam{};
    bool central = false;  // the Debye series' central beam ticked (in a beam)
    // The beam's convergence map ticked in the hidden menu: "L v M" or "Angle v M" (in a beam).
    bool termsMap = false, anglesMap = false;
};

class EngineFrontMaps : public FrontWindow {
protected:
    void SetUp() override
    {
        FrontWindow::SetUp();
        auto& svc = control::services();
        paint_ = svc.PlotBow;
        svc.PlotBow = [this](Form1& w) {
            std::vector<double> perp, para;
            for (std::int32_t j = w.FirstCalcIndex; j <= w.LastCalcIndex; ++j) {
                perp.push_back(w.WaveIntensityPerp(1, j));
                para.push_back(w.WaveIntensityPara(1, j));
            }
            // A map over two parameters paints a column of cells (rows 1 .. cells).
            if (kinds::isTwoParameterMap(w.GraphType)) {
                perp.clear();
                para.clear();
                for (std::int32_t j = 1; j <= control::qMapCellCount(w.MapXStep); ++j) {
                    perp.push_back(w.WaveIntensityPerp(1, j));
                    para.push_back(w.WaveIntensityPara(1, j));
                }
            }
            std::vector<std::complex<double>> s1, s2;
            if (kinds::isAngleMap(w.GraphType))
                for (std::int32_t j = w.FirstCalcIndex; j <= w.LastCalcIndex; ++j) {
                    s1.emplace_back(w.AmplitudeS1(0, j), w.AmplitudeS1(1, j));
                    s2.emplace_back(w.AmplitudeS2(0, j), w.AmplitudeS2(1, j));
                }
            painted_.push_back({w.StepIndex, std::move(perp), std::move(para), std::move(s1), std::move(s2)});
            paint_(w);
        };
    }
    void TearDown() override
    {
        control::resetServices();
        FrontWindow::TearDown();
    }

    std::optional<engine::RunRequest> runInTheWindow(const AngleMap& c)
    {
        typeTheMap(c);
        return newPlotRequestShowingNoMessage(c.graph);
    }

    // The map's choices made in the window as the user makes them, the columns painted forgotten.
    void typeTheMap(const AngleMap& c)
    {
        // Back to the plane wave, so that the methods are chosen without the beam's dialog.
        if (f->values().illumination != kinds::Illumination::PlaneWave)
            mnuPlaneWave(*f).userClick();
        choose(QString::fromStdString(c.graph));
        chooseMethod(QString::fromStdString(c.method));
        if (!c.rays.empty())
            cboRays(*f).userType(QString::fromStdString(c.rays));
        // (The maps over two parameters ask no partial waves' dialog before their cells.)
        if (!c.comparison.empty())
            tickComparison(c.comparison,
                           !kinds::isTwoParameterMap(kinds::rowOf(*kinds::graphOfText(c.graph)).family));
        mnuSWsub(*f).setChecked(c.lessRays);
        if (c.beam)
            chooseTheBeam((*c.beam)[0], (*c.beam)[1], (*c.beam)[2], (*c.beam)[3]);
        if (mnuCentralBeam(*f).checked() != c.central)
            mnuCentralBeam(*f).click();
        for (const auto& [ticked, item] : {std::pair{c.termsMap, &mnuMieGConv(*f)}, {c.anglesMap, &mnuMieGConv2(*f)}})
            if (item->checked() != ticked)
                item->click();
        mnuRadius(*f).userClick();
        txtLambda(*f).userType(QString::fromStdString(c.lambda));
        txtRadius(*f).userType(QString::fromStdString(c.radius));
        if (!c.water) {
            mnuRI_Fixed1(*f).userClick();
            txtRefractReal(*f).userType(QString::fromStdString(c.real));
            txtRefractImag(*f).userType(QString::fromStdString(c.imag));
        }
        if (c.typedMedium) {
            mnuRI_Fixed2(*f).userClick();
            txtRefractMedium(*f).userType(QString::fromStdString(c.medium));
        }
        if (c.waterMedium) {
            script().expectDialog(f->dialog<dlogTemp2>().objectName(),
                                  [this](QWidget&) { f->dialog<dlogTemp2>().OKButton.userClick(); });
            mnuRI_IAPWS2(*f).userClick();
        }
        typeRange(c.xmin, c.xmax, c.step);
        if (txtAngle(*f).visible())
            txtAngle(*f).userType(QString::fromStdString(c.angle));
        txtF9_min(*f).userType(QString::fromStdString(c.f9min));
        txtF9_max(*f).userType(QString::fromStdString(c.f9max));
        txtF9_step(*f).userType(QString::fromStdString(c.f9step));
        if (txtF9_fixed(*f).visible())
            txtF9_fixed(*f).userType(QString::fromStdString(c.f9fixed));
        // The maps over two parameters hold the method list at the Mie series; another method comes
        // with a settings file or a batch script, as set here.
        if (f->values().method != c.method) {
            f->boundValues().change(&settings::WindowValues::method, c.method);
            if (!c.rays.empty())
                f->boundValues().change(&settings::WindowValues::rays, c.rays);
        }
        painted_.clear();
    }

    static settings::Settings valueOf(const AngleMap& c)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = c.graph;
        w.method = c.method;
        if (!c.rays.empty())
            w.rays = c.rays;
        w.mieDebye = c.comparison == "Mie - Debye" || c.comparison == "both";
        w.goDebye = c.comparison == "GO-Debye" || c.comparison == "both";
        w.surfaceWaveSubtraction = c.lessRays;
        w.sizeUnit = settings::SizeUnit::Radius;
        w.radius = c.radius;
        w.lambda = c.lambda;
        w.xmin = c.xmin;
        w.xmax = c.xmax;
        w.step = c.step;
        w.angle = c.angle;
        if (!c.water) {
            w.sphereIndex = settings::SphereIndex::Fixed;
            w.refractReal = c.real;
            w.refractImag = c.imag;
        }
        if (c.typedMedium) {
            w.mediumIndex = settings::MediumIndex::Fixed;
            w.refractMedium = c.medium;
        }
        if (c.waterMedium)
            w.mediumIndex = settings::MediumIndex::IAPWS;
        w.f9min = c.f9min;
        w.f9max = c.f9max;
        w.f9step = c.f9step;
        w.f9fixed = c.f9fixed;
        if (c.beam) {
            w.illumination = kinds::Illumination::Gaussian;
            s.beam = {(*c.beam)[0], (*c.beam)[1], (*c.beam)[2], (*c.beam)[3], "90", 0};
        }
        w.centralBeam = c.central;
        w.gaussianConvergenceLM = c.termsMap;
        w.gaussianConvergenceAngle = c.anglesMap;
        return s;
    }

    // The map run in the window, its request held against that of the value, and that run.
    std::optional<engine::RunResult> runBothWays(const AngleMap& c, const std::string& what)
    {
        return sameRequestRun(runInTheWindow(c), valueOf(c), what, typedIndices(c));
    }

    // The index boxes as the map's choices type them.
    static engine::IndexData typedIndices(const AngleMap& c)
    {
        engine::IndexData typed;
        typed.sphereTyped = !c.water;
        typed.mediumTyped = c.typedMedium;
        typed.previousMedium = c.typedMedium ? std::stod(c.medium) : 1.0;
        return typed;
    }

    void expectSameMap(const AngleMap& c, const std::string& what)
    {
        const std::optional<engine::RunResult> run = runBothWays(c, what);
        if (!run)
            return;
        const engine::MapColumns& m = run->map;
        ASSERT_EQ(static_cast<std::int32_t>(painted_.size()), m.columns) << what;
        for (std::int32_t i = 0; i < m.columns; ++i) {
            const Painted& p = painted_[static_cast<std::size_t>(i)];
            ASSERT_EQ(p.step, i) << what;
            ASSERT_EQ(static_cast<std::int32_t>(p.perp.size()), m.rows()) << what << " column " << i;
            for (std::int32_t j = m.firstComputed; j <= m.lastComputed; ++j) {
                const auto k = static_cast<std::size_t>(j - m.firstComputed);
                ASSERT_EQ(p.perp[k], m.perp[m.at(i, j)]) << what << " column " << i << " angle index " << j;
                ASSERT_EQ(p.para[k], m.para[m.at(i, j)]) << what << " column " << i << " angle index " << j;
            }
        }
        EXPECT_EQ(f->FirstCalcIndex, m.firstComputed) << what;
        EXPECT_EQ(f->SizeParameter, m.spheres.back().sizeParameter) << what;
        EXPECT_EQ(f->Qsca, m.efficiencies.back().qsca) << what;
    }

    // Every cell the window paints against the engine's cells, bit for bit.
    void expectSameCellMap(const AngleMap& c, const std::string& what)
    {
        const std::optional<engine::RunResult> run = runBothWays(c, what);
        if (!run)
            return;
        const engine::CellMapCells& m = run->cellMap;
        ASSERT_EQ(static_cast<std::int32_t>(painted_.size()), m.columns) << what;
        for (std::int32_t i = 0; i < m.columns; ++i) {
            const Painted& p = painted_[static_cast<std::size_t>(i)];
            ASSERT_EQ(p.step, i) << what;
            ASSERT_EQ(static_cast<std::int32_t>(p.perp.size()), m.cells) << what << " column " << i;
            for (std::int32_t j = 0; j < m.cells; ++j) {
                const control::QMapCell& v = m.values[m.at(i, j)];
                ASSERT_EQ(p.perp[static_cast<std::size_t>(j)], v.first) << what << " column " << i << " cell " << j;
                ASSERT_EQ(p.para[static_cast<std::size_t>(j)], v.second) << what << " column " << i << " cell " << j;
            }
        }
        EXPECT_EQ(f->Qext, m.efficiencies.back().qext) << what;
        EXPECT_EQ(f->Qsca, m.efficiencies.back().qsca) << what;
        // The window's own grid (its last cell, set up from its boxes) is the engine's. (The Debye
        // series' routine leaves the size of the boxes' drop, on the window's own road too.)
        if (c.method != "Debye")
            EXPECT_EQ(f->SizeParameter, m.lastCell.sizeParameter) << what;
        EXPECT_EQ(f->RelIndexRe, m.lastCell.relIndexRe) << what;
        EXPECT_EQ(f->RelIndexIm, m.lastCell.relIndexIm) << what;
    }

    // New plot refuses the map in a message box of `title` saying `words`, hands the engine nothing
    // and paints no column; the engine answers the request of the same value with those words.
    void expectRefusedAtNewPlot(const AngleMap& c, const QString& title, const QString& words, const std::string& what)
    {
        typeTheMap(c);
        script().expectMessage(title, words, tk::Ok);
        EXPECT_FALSE(newPlotRequest()) << what << ": a request handed to the engine";
        EXPECT_TRUE(script().pending().isEmpty()) << what << ": the refusal not shown";
        EXPECT_TRUE(painted_.empty()) << what << ": " << painted_.size() << " columns painted";
        const engine::RequestOf built = engine::requestOf(valueOf(c), typedIndices(c));
        ASSERT_TRUE(built.request) << what << ": " << built.reason;
        const engine::RunResult run = engine::run(*built.request);
        EXPECT_EQ(run.outcome, engine::Outcome::Refused) << what;
        EXPECT_EQ(QString::fromStdString(run.reason), words) << what;
        EXPECT_EQ(QString::fromStdString(run.title), title) << what;
    }

    // New plot pressed: "engine" added to `said` when the window hands the engine its request, which
    // `handed` keeps; every box and dialog the test expected shown by then.
    void newPlotSaying(std::vector<std::string>& said, std::optional<engine::RunRequest>& handed)
    {
        handed.reset();
        control::setEngineRequestHook([&](const engine::RunRequest& r) {
            said.push_back("engine");
            handed = r;
        });
        cmdNewPlot(*f).userClick();
        control::setEngineRequestHook({});
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("; ").toStdString();
    }

    struct Painted {
        std::int32_t step = 0;
        std::vector<double> perp, para;
        std::vector<std::complex<double>> s1, s2;  // the angle maps' amplitudes of the column
    };

    // The amplitudes of every column painted against the engine's, bit for bit.
    void expectPaintedAmplitudes(const engine::MapColumns& m, const std::string& what)
    {
        ASSERT_EQ(static_cast<std::int32_t>(painted_.size()), m.columns) << what;
        for (std::int32_t i = 0; i < m.columns; ++i) {
            const Painted& p = painted_[static_cast<std::size_t>(i)];
            ASSERT_EQ(p.step, i) << what;
            ASSERT_EQ(static_cast<std::int32_t>(p.s1.size()), m.rows()) << what << " column " << i;
            for (std::int32_t j = m.firstComputed; j <= m.lastComputed; ++j) {
                const auto k = static_cast<std::size_t>(j - m.firstComputed);
                ASSERT_EQ(p.s1[k], m.s1[m.at(i, j)]) << what << " column " << i << " angle index " << j;
                ASSERT_EQ(p.s2[k], m.s2[m.at(i, j)]) << what << " column " << i << " angle index " << j;
            }
        }
    }

    // The map against wavelength: the window draws each column's amplitudes weighted by the light
    // and divided by k^2 of the column's medium; the amplitudes are the engine's, bit for bit, and
    // the window is left as after its own road: the last column's indices in the boxes.
    void expectSameWavelengthMap(const AngleMap& c, const std::string& what)
    {
        const std::optional<engine::RunResult> run = runBothWays(c, what);
        if (!run)
            return;
        const engine::MapColumns& m = run->map;
        expectPaintedAmplitudes(m, what);
        const control::MapStepValues& last = m.spheres.back();
        EXPECT_EQ(f->Wavelength, last.wavelength) << what;
        // (The Debye series' routine leaves the size of the boxes' drop, on the window's own road
        // as on the engine's.)
        if (c.method != "Debye")
            EXPECT_EQ(f->SizeParameter, last.sizeParameter) << what;
        EXPECT_EQ(f->RelIndexRe, last.relIndexRe) << what;
        EXPECT_EQ(f->Qsca, m.efficiencies.back().qsca) << what;
        if (c.method == "Mie")
            EXPECT_EQ(f->TermCount, run->series.termCount) << what;
        EXPECT_EQ(txtRefractReal(*f).text().toStdString(), refractive::index_box_text(last.refractReal)) << what;
        EXPECT_EQ(txtRefractMedium(*f).text().toStdString(), refractive::index_box_text(last.refractMedium)) << what;

        // Each column's indices are those the window's own look-up gives at its wavelength (which
        // writes them to the boxes: the window's state is not looked at after this): the sphere's
        // index, and the medium as its box then reads (a medium's model gives more digits than the
        // box keeps; the relative index follows from those within the box's rounding).
        const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-7 * std::fabs(b); };
        for (std::size_t i = 0; i < m.spheres.size(); ++i) {
            const control::MapStepValues& column = m.spheres[i];
            const std::optional<double> relativeRe = RefRel(*f, column.wavelength);
            ASSERT_TRUE(relativeRe) << what << " column " << i;
            EXPECT_EQ(f->RefractReal, column.refractReal) << what << " column " << i;
            EXPECT_EQ(txtRefractMedium(*f).text().toDouble(), column.refractMedium) << what << " column " << i;
            EXPECT_TRUE(near(*relativeRe, column.relIndexRe)) << what << " column " << i;
            EXPECT_TRUE(near(f->RelRefractImag, column.relIndexIm)) << what << " column " << i;
        }
    }
    std::vector<Painted> painted_;
    std::function<void(Form1&)> paint_;

    // The window's amplitudes against the map's last column at every `every`-th angle, bit for bit.
    void expectLeftWithTheLastColumn(const engine::MapColumns& m, const std::string& what, std::int32_t every)
    {
        const std::int32_t c = m.columns - 1;
        for (std::int32_t j = m.firstComputed; j <= m.lastComputed; j += every) {
            ASSERT_EQ(std::complex<double>(f->AmplitudeS1(0, j), f->AmplitudeS1(1, j)), m.s1[m.at(c, j)])
                << what << " j=" << j;
            ASSERT_EQ(std::complex<double>(f->AmplitudeS2(0, j), f->AmplitudeS2(1, j)), m.s2[m.at(c, j)])
                << what << " j=" << j;
        }
    }

    // The map run in the window and by its value's request, every column painted against the
    // engine's amplitudes; nothing where it did not run whole (the failure said).
    std::optional<engine::RunResult> paintedMap(const AngleMap& c, const std::string& what)
    {
        std::optional<engine::RunResult> run = runBothWays(c, what);
        if (!run)
            return std::nullopt;
        if (!run->complete()) {
            ADD_FAILURE() << what << ": " << run->reason;
            return std::nullopt;
        }
        expectPaintedAmplitudes(run->map, what);
        return run;
    }

    // The window's routine of the method run again on the map's last column, its sphere set up as
    // its step sets it.
    void runTheLastColumnAgain(const engine::MapColumns& m)
    {
        const control::MapStepValues& lastColumn = m.spheres.back();
        f->SizeParameter = lastColumn.sizeParameter;
        f->RelIndexRe = lastColumn.relIndexRe;
        f->RelIndexIm = lastColumn.relIndexIm;
        control::runScatteringRoutine(*f, f->FirstCalcIndex, f->LastCalcIndex);
    }

    // The comparison ticked alone in the hidden menu (the expert mode shows it), and the partial
    // waves' dialog the hidden menu's Debye runs ask first (where `asksPartialWaves`) answered with
    // the whole series.
    void tickComparison(const std::string& comparison, bool asksPartialWaves = true)
    {
        if (!mnuHidden(*f).visible())
            for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
                tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
        mnuMieDebye(*f).setChecked(false);
        mnuGODebye(*f).setChecked(false);
        tk::MenuItem& item = comparison == "Mie - Debye" ? mnuMieDebye(*f) : mnuGODebye(*f);
        item.userClick();
        EXPECT_TRUE(item.checked()) << comparison;
        // (Each item unticks the other: both only as a value holds them.)
        if (comparison == "both")
            mnuMieDebye(*f).setChecked(true);
        if (asksPartialWaves)
            script().expectDialog("dlogPartial", [this](QWidget&) { f->dialog<dlogPartial>().OKButton.userClick(); });
    }

    // Every cell of the engine's map painted by the window, column after column, bit for bit.
    void expectEveryCellPainted(const engine::CellMapCells& m)
    {
        ASSERT_EQ(static_cast<std::int32_t>(painted_.size()), m.columns);
        for (std::int32_t i = 0; i < m.columns; ++i)
            for (std::int32_t j = 0; j < m.cells; ++j) {
                ASSERT_EQ(painted_[static_cast<std::size_t>(i)].perp[static_cast<std::size_t>(j)],
                          m.values[m.at(i, j)].first) << "column " << i << " cell " << j;
                ASSERT_EQ(painted_[static_cast<std::size_t>(i)].para[static_cast<std::size_t>(j)],
                          m.values[m.at(i, j)].second) << "column " << i << " cell " << j;
            }
    }

    // The window's own routine of the method run on each cell of the map's last column, its sphere
    // set up as the window's own cells set it (on the maps of efficiencies the forward angle of a
    // grid of 2): its amplitudes at the map's angle, or its efficiencies, are the engine's cells,
    // bit for bit. (The maps here draw Qext and Qsca, or the intensities at the angle.)
    void expectTheRoutineGivesTheLastColumn(const engine::RunResult& run, const std::string& what)
    {
        const engine::CellMapCells& m = run.cellMap;
        const bool atOneAngle =
            kinds::particleCellsOf(f->GraphType, f->GraphSubtype) == kinds::ParticleCells::FixedAngle;
        const std::int32_t angle = atOneAngle ? m.angleIndex : 1;
        f->AngleCount = m.angleCount;
        for (std::int32_t j = 0; j < m.cells; ++j) {
            const control::QMapCellInput drop = engine::cellSphereOf(run.request, m.parameter.back(), j);
            f->SizeParameter = drop.sizeParameter;
            f->RelIndexRe = drop.relIndexRe;
            f->RelIndexIm = drop.relIndexIm;
            f->Qext = f->Qsca = -1;
            f->FirstCalcIndex = f->LastCalcIndex = angle;
            control::runScatteringRoutine(*f, angle, angle);
            const std::size_t at = m.at(m.columns - 1, j);
            if (atOneAngle) {
                EXPECT_EQ(std::complex<double>(f->AmplitudeS1(0, angle), f->AmplitudeS1(1, angle)), m.s1[at])
                    << what << " cell " << j;
                EXPECT_EQ(std::complex<double>(f->AmplitudeS2(0, angle), f->AmplitudeS2(1, angle)), m.s2[at])
                    << what << " cell " << j;
            } else {
                EXPECT_EQ(f->Qext, m.efficiencies[at].qext) << what << " cell " << j;
                EXPECT_EQ(f->Qsca, m.efficiencies[at].qsca) << what << " cell " << j;
                EXPECT_EQ(f->Qext, m.values[at].first) << what << " cell " << j;
                EXPECT_EQ(f->Qsca, m.values[at].second) << what << " cell " << j;
            }
        }
    }

    // The map by the Debye series' orders in a beam run in the window: the beam's questions asked
    // once for the map (its warning, where `warns`, at the largest drop), the request handed the
    // value's, every cell painted the engine's, bit for bit; and the window's own Debye routine of
    // the beam, run on each cell of the last column with the beam as read (no question asked
    // again), gives the engine's amplitudes there, bit for bit.
    void expectDebyeBeamMap(const AngleMap& c, bool warns, bool methodSetInTheBeam)
    {
        // The Debye series set while the beam is chosen opens the beam's dialog, as choosing it does
        // (where the map's defaults turned the method to the Mie series).
        if (methodSetInTheBeam)
            script().expectDialog("dlogGaussianBeam",
                                  [this](QWidget&) { f->dialog<dlogGaussianBeam>().OKButton.userClick(); });
        typeTheMap(c);
        ASSERT_TRUE(script().pending().isEmpty());
        mnuDataVisible(*f).setChecked(false);
        int warnings = 0;
        if (warns)
            script().expectDialog("dlogGaussianBeam", [this, &warnings](QWidget&) {
                ++warnings;
                f->dialog<dlogGaussianBeam>().OKButton.userClick();
            });
        const std::optional<engine::RunRequest> handed = newPlotRequest();
        EXPECT_EQ(warnings, warns ? 1 : 0);
        const std::optional<engine::RunResult> run = sameRequestRun(handed, valueOf(c), c.graph, typedIndices(c));
        if (!run)
            return;
        const engine::CellMapCells& m = run->cellMap;
        expectEveryCellPainted(m);
        const beam_steps::HeldBeamSteps held(handed->light.beam);
        for (std::int32_t j = 0; j < m.cells; ++j) {
            const control::QMapCellInput drop = engine::cellSphereOf(run->request, m.parameter.back(), j);
            f->SizeParameter = drop.sizeParameter;
            f->RelIndexRe = drop.relIndexRe;
            f->RelIndexIm = drop.relIndexIm;
            f->AngleCount = m.angleCount;
            f->FirstCalcIndex = f->LastCalcIndex = m.angleIndex;
            control::runScatteringRoutine(*f, m.angleIndex, m.angleIndex);
            const std::size_t at = m.at(m.columns - 1, j);
            EXPECT_EQ(std::complex<double>(f->AmplitudeS1(0, m.angleIndex), f->AmplitudeS1(1, m.angleIndex)), m.s1[at])
                << "the window's own routine, cell " << j;
            EXPECT_EQ(std::complex<double>(f->AmplitudeS2(0, m.angleIndex), f->AmplitudeS2(1, m.angleIndex)), m.s2[at])
                << "the window's own routine, cell " << j;
        }
    }
};

TEST_F(EngineFrontMaps, NamedChoicesAskForTheRunOfTheirValue)
{
    const std::pair<const char*, AngleMap> maps[] = {
        {"against radius",
         {.graph = "Map: angle v. radius", .xmin = "130", .xmax = "145", .step = "0.05", .f9min = "10",
          .f9max = "20", .f9step = "20"}},
        {"against the sphere's index in water",
         {.graph = "Map: angle v. RI of sphere", .xmin = "0", .xmax = "180", .step = "0.5", .f9min = "1.4",
          .f9max = "1.6", .f9step = "8", .f9fixed = "0.001", .angle = "3", .medium = "1.33"}},
        {"against the medium",
         {.graph = "Map: angle v. RI of medium", .xmin = "170", .xmax = "180", .step = "0.1", .f9min = "1",
          .f9max = "1.2", .f9step = "5", .angle = "4", .real = "1.5", .imag = "0.01"}},
        {"against the imaginary index",
         {.graph = "Map: angle v. imaginary RI", .xmin = "20", .xmax = "60", .step = "0.25", .f9min = "0",
          .f9max = "0.05", .f9step = "10", .f9fixed = "1.45", .angle = "2.5", .lambda = "0.5"}},
    };
    for (const auto& [what, c] : maps)
        expectSameMap(c, what);
}

// Against wavelength each column's indices are looked up at its wavelength: water by the formula in
// a vacuum and in a typed medium.
TEST_F(EngineFrontMaps, TheMapAgainstWavelengthAsksForTheRunOfItsValue)
{
    const std::pair<const char*, AngleMap> maps[] = {
        {"water in a vacuum",
         {.graph = "Map: angle v. wavelength", .xmin = "130", .xmax = "145", .step = "0.1", .f9min = "400",
          .f9max = "700", .f9step = "30", .angle = "20", .water = true, .typedMedium = false}},
        {"water in a typed medium",
         {.graph = "Map: angle v. wavelength", .xmin = "0", .xmax = "180", .step = "1", .f9min = "380",
          .f9max = "720", .f9step = "17", .angle = "5", .medium = "1.2", .water = true}},
        {"a typed index in water",
         {.graph = "Map: angle v. wavelength", .xmin = "130", .xmax = "150", .step = "0.25", .f9min = "420",
          .f9max = "680", .f9step = "13", .angle = "15", .real = "1.6", .typedMedium = false, .waterMedium = true}},
        {"a typed index in a vacuum",
         {.graph = "Map: angle v. wavelength", .xmin = "170", .xmax = "180", .step = "0.05", .f9min = "500",
          .f9max = "600", .f9step = "4", .angle = "8", .real = "1.5", .imag = "0.001"}},
    };
    for (const auto& [what, c] : maps)
        expectSameWavelengthMap(c, what);
}

// The angle maps by the Debye series' ray orders and by the ray and approximation methods: the
// window hands the engine the request of its value, paints every column the engine computed, and is
// left with the last column's values as its own steps leave it.
TEST_F(EngineFrontMaps, MapsByOtherMethodsAskForTheRunOfTheirValue)
{
    const std::pair<const char*, AngleMap> maps[] = {
        {"the Debye series against radius",
         {.graph = "Map: angle v. radius", .xmin = "130", .xmax = "150", .step = "0.1", .f9min = "10",
          .f9max = "30", .f9step = "8", .method = "Debye", .rays = "-3"}},
        {"the Debye series against the imaginary index",
         {.graph = "Map: angle v. imaginary RI", .xmin = "0", .xmax = "180", .step = "1", .f9min = "0",
          .f9max = "0.01", .f9step = "5", .f9fixed = "1.333", .angle = "8", .method = "Debye", .rays = "-3"}},
        {"Descartes against the sphere's index",
         {.graph = "Map: angle v. RI of sphere", .xmin = "120", .xmax = "170", .step = "0.25", .f9min = "1.3",
          .f9max = "1.4", .f9step = "10", .f9fixed = "0", .angle = "100", .method = "Descartes", .rays = "2"}},
        {"Young mod against the medium",
         {.graph = "Map: angle v. RI of medium", .xmin = "130", .xmax = "160", .step = "0.1", .f9min = "1",
          .f9max = "1.1", .f9step = "4", .angle = "50", .method = "Young mod", .rays = "2"}},
        {"Airy against radius",
         {.graph = "Map: angle v. radius", .xmin = "135", .xmax = "145", .step = "0.05", .f9min = "100",
          .f9max = "300", .f9step = "4", .method = "Airy", .rays = "2"}},
        {"Young + Airy against radius",
         {.graph = "Map: angle v. radius", .xmin = "130", .xmax = "150", .step = "0.1", .f9min = "100",
          .f9max = "200", .f9step = "3", .method = "Young + Airy", .rays = "2"}},
        {"Rayleigh against radius",
         {.graph = "Map: angle v. radius", .xmin = "0", .xmax = "180", .step = "1", .f9min = "0.001",
          .f9max = "0.005", .f9step = "4", .lambda = "200", .radius = "0.01", .method = "Rayleigh"}},
        {"diffraction against radius",
         {.graph = "Map: angle v. radius", .xmin = "0", .xmax = "20", .step = "0.1", .f9min = "5",
          .f9max = "50", .f9step = "5", .method = "Diffraction"}},
    };
    for (const auto& [what, c] : maps) {
        // (The columns painted are held against the engine's run of the value's request even where
        // the window handed nothing: its own road's columns are then those checked.)
        const std::optional<engine::RunRequest> handed = runInTheWindow(c);
        const engine::RequestOf built = engine::requestOf(valueOf(c), typedIndices(c));
        ASSERT_TRUE(built.request) << what << ": " << built.reason;
        if (handed)
            EXPECT_EQ(*handed, *built.request) << what << "\nwindow:\n"
                                               << engine::describe(*handed) << "built:\n"
                                               << engine::describe(*built.request);
        else
            ADD_FAILURE() << what << ": the window handed the engine nothing";
        const std::optional<engine::RunResult> run = engine::run(*built.request);
        ASSERT_TRUE(run->complete()) << what << ": " << run->reason;
        const engine::MapColumns& m = run->map;
        expectPaintedAmplitudes(m, what);
        // The window's amplitudes are the last column's, as its own steps leave them.
        expectLeftWithTheLastColumn(m, what, 5);
    }
}

// A map against the imaginary index (its columns, or the rows of the map over the real and the
// imaginary index) by a method that takes a real index alone can compute no column but one at 0:
// New plot refuses it in the words the engine answers a window-less request with,
// hands the engine nothing and paints no column.
TEST_F(EngineFrontMaps, AMapAgainstTheImaginaryIndexByAMethodOfARealIndexIsRefusedAtNewPlot)
{
    const std::pair<const char*, AngleMap> maps[] = {
        {"The Rayleigh approximation takes a real refractive index.",
         {.graph = "Map: angle v. imaginary RI", .xmin = "0", .xmax = "180", .step = "1", .f9min = "0",
          .f9max = "0.01", .f9step = "4", .f9fixed = "1.333", .angle = "0.01", .lambda = "200",
          .method = "Rayleigh"}},
        {"Airy theory takes a real refractive index.",
         {.graph = "Map: angle v. imaginary RI", .xmin = "135", .xmax = "145", .step = "0.05", .f9min = "0",
          .f9max = "0.01", .f9step = "4", .f9fixed = "1.333", .angle = "100", .method = "Airy", .rays = "2"}},
        // The map over the real and the imaginary index steps the imaginary one down its rows: it
        // was once handed over, and the run ended at its first cell.
        {"Airy theory takes a real refractive index.",
         {.graph = "Map: real RI v. imag RI", .xmin = "0.001", .xmax = "0.01", .step = "2", .f9min = "1.3",
          .f9max = "1.4", .f9step = "2", .f9fixed = "50", .angle = "140", .method = "Airy", .rays = "2"}},
        {"The Rayleigh approximation takes a real refractive index.",
         {.graph = "Map: real RI v. imag RI", .xmin = "0.001", .xmax = "0.01", .step = "2", .f9min = "1.3",
          .f9max = "1.4", .f9step = "2", .f9fixed = "0.1", .angle = "60", .method = "Rayleigh"}},
    };
    for (const auto& [words, c] : maps)
        expectRefusedAtNewPlot(c, "Real refractive index", QString::fromUtf8(words), words);
}

// Against wavelength, a ray method's columns each at their own indices, those the window's own
// look-up gives at each column's wavelength.
TEST_F(EngineFrontMaps, ARayMethodAgainstWavelengthAsksForTheRunOfItsValue)
{
    const std::pair<const char*, AngleMap> maps[] = {
        {"Descartes, water in a vacuum",
         {.graph = "Map: angle v. wavelength", .xmin = "130", .xmax = "145", .step = "0.1", .f9min = "400",
          .f9max = "700", .f9step = "15", .angle = "20", .water = true, .typedMedium = false,
          .method = "Descartes", .rays = "2"}},
        {"the Debye series, a typed index in water",
         {.graph = "Map: angle v. wavelength", .xmin = "130", .xmax = "150", .step = "0.25", .f9min = "420",
          .f9max = "680", .f9step = "6", .angle = "15", .real = "1.6", .typedMedium = false, .waterMedium = true,
          .method = "Debye", .rays = "-3"}},
    };
    for (const auto& [what, c] : maps)
        expectSameWavelengthMap(c, what);
}

// The Debye series' orders compared with the Mie series or with geometrical optics on the angle
// maps: the window hands the engine the request of its value and paints every column of the
// engine's difference; the window's own routines of the comparison, run again on the last column
// it is left with, give that column's bits and the efficiencies and counts the window shows.
TEST_F(EngineFrontMaps, ComparedMapsAskForTheRunOfTheirValue)
{
    // (The map against wavelength first: its fixed box, hidden, keeps what a map before it typed.)
    const std::pair<const char*, AngleMap> maps[] = {
        {"Mie - Debye against wavelength, water in a vacuum",
         {.graph = "Map: angle v. wavelength", .xmin = "130", .xmax = "145", .step = "0.1", .f9min = "400",
          .f9max = "700", .f9step = "6", .angle = "20", .water = true, .typedMedium = false, .method = "Debye",
          .rays = "-3", .comparison = "Mie - Debye"}},
        {"Mie - Debye against radius",
         {.graph = "Map: angle v. radius", .xmin = "130", .xmax = "150", .step = "0.1", .f9min = "10",
          .f9max = "30", .f9step = "8", .method = "Debye", .rays = "-3", .comparison = "Mie - Debye"}},
        {"GO-Debye against the sphere's index",
         {.graph = "Map: angle v. RI of sphere", .xmin = "120", .xmax = "170", .step = "0.25", .f9min = "1.3",
          .f9max = "1.4", .f9step = "5", .f9fixed = "0", .angle = "30", .method = "Debye", .rays = "2",
          .comparison = "GO-Debye"}},
        {"GO-Debye against the imaginary index",
         {.graph = "Map: angle v. imaginary RI", .xmin = "0", .xmax = "180", .step = "1", .f9min = "0",
          .f9max = "0.01", .f9step = "4", .f9fixed = "1.333", .angle = "8", .method = "Debye", .rays = "-3",
          .comparison = "GO-Debye"}},
        {"both ticked against the imaginary index: GO-Debye",
         {.graph = "Map: angle v. imaginary RI", .xmin = "120", .xmax = "170", .step = "0.5", .f9min = "0",
          .f9max = "0.01", .f9step = "4", .f9fixed = "1.333", .angle = "8", .method = "Debye", .rays = "-3",
          .comparison = "both"}},
    };
    for (const auto& [what, c] : maps) {
        const std::optional<engine::RunResult> run = paintedMap(c, what);
        if (!run)
            continue;
        const engine::MapColumns& m = run->map;
        EXPECT_EQ(f->CalcMethod, kinds::Method::Debye) << what;
        // The window is left with the last column's difference and the reference's efficiencies.
        expectLeftWithTheLastColumn(m, what, 3);
        EXPECT_EQ(f->Qsca, m.efficiencies.back().qsca) << what;
        const std::vector<double> shown{f->Qext, f->Qsca, f->Qback, f->Asymmetry, f->Qabs,
                                        static_cast<double>(f->TermCount)};
        // (The Debye series' routine leaves the size of the boxes' drop: the last column's is put
        // back, as its step sets it up.)
        runTheLastColumnAgain(m);
        const std::int32_t first = f->FirstCalcIndex, last = f->LastCalcIndex;
        control::debyeReferencePass(*f, first, last);
        control::subtractDebyeOrders(*f, first, last);
        expectLeftWithTheLastColumn(m, std::string(what) + ", own road", 1);
        const std::vector<double> own{f->Qext, f->Qsca, f->Qback, f->Asymmetry, f->Qabs,
                                      static_cast<double>(f->TermCount)};
        EXPECT_EQ(shown, own) << what << ": Qext, Qsca, Qback, g, Qabs, terms";
    }
}

// The angle maps in a Gaussian beam: the window hands the engine the request of its value and paints
// every column of the engine's map; the window's own beam routine, run again on the last column it
// is left with (the beam read and checked there), gives that column's bits.
TEST_F(EngineFrontMaps, MapsInAGaussianBeamAskForTheRunOfTheirValue)
{
    const std::array<std::string, 4> below{"0", "-3", "0", "8"}, aside{"1.5", "-2", "0.5", "6"};
    const std::pair<const char*, AngleMap> maps[] = {
        {"Mie against radius",
         {.graph = "Map: angle v. radius", .xmin = "120", .xmax = "170", .step = "0.25", .f9min = "2",
          .f9max = "4", .f9step = "4", .beam = below}},
        {"Mie against the medium",
         {.graph = "Map: angle v. RI of medium", .xmin = "0", .xmax = "180", .step = "1", .f9min = "1",
          .f9max = "1.1", .f9step = "3", .angle = "50", .radius = "3", .beam = aside}},
        {"Debye orders 0 to 2 against the sphere's index",
         {.graph = "Map: angle v. RI of sphere", .xmin = "120", .xmax = "170", .step = "0.25", .f9min = "1.3",
          .f9max = "1.4", .f9step = "4", .f9fixed = "0", .angle = "3", .method = "Debye", .rays = "-2",
          .beam = below}},
    };
    for (const auto& [what, c] : maps) {
        const std::optional<engine::RunResult> run = paintedMap(c, what);
        if (!run)
            continue;
        const engine::MapColumns& m = run->map;
        expectLeftWithTheLastColumn(m, what, 3);
        runTheLastColumnAgain(m);
        expectLeftWithTheLastColumn(m, std::string(what) + ", own road", 1);
    }
}

// Under the Debye series' central beam each column's rays are added where its beam's sums are, on
// the map's grid from 0 degrees: the window hands the engine the request of its value, paints every
// column of the engine's map and is left with the last column's run.
TEST_F(EngineFrontMaps, MapsUnderTheCentralBeamAskForTheRunOfTheirValue)
{
    const std::array<std::string, 4> below{"0", "-3", "0", "8"};
    const std::pair<const char*, AngleMap> maps[] = {
        {"Debye orders 0 to 2 under the central beam against radius",
         {.graph = "Map: angle v. radius", .xmin = "120", .xmax = "170", .step = "0.25", .f9min = "2",
          .f9max = "4", .f9step = "4", .method = "Debye", .rays = "-2", .beam = below, .central = true}},
        {"the rainbow under the central beam against the sphere's index, to 180 degrees",
         {.graph = "Map: angle v. RI of sphere", .xmin = "100", .xmax = "180", .step = "0.5", .f9min = "1.3",
          .f9max = "1.4", .f9step = "2", .f9fixed = "0", .angle = "3", .method = "Debye", .rays = "2", .beam = below,
          .central = true}},
    };
    for (const auto& [what, c] : maps) {
        const std::optional<engine::RunResult> run = paintedMap(c, what);
        if (!run)
            continue;
        EXPECT_TRUE(run->request.light.beam.central) << what;
        expectLeftWithTheLastColumn(run->map, what, 3);
    }
}

// "Angle v M" ticked on an angle map in a beam: the window hands the engine the request of its
// value, paints every column of the engine's map and keeps the records of its last column's drop,
// the engine's; "L v M", which sums one angle of one drop, is refused at New plot in the engine's
// words, nothing handed to it.
TEST_F(EngineFrontMaps, MapsInAGaussianBeamKeepTheLastColumnsRecords)
{
    const std::array<std::string, 4> below{"0", "-3", "0", "8"};
    AngleMap c{.graph = "Map: angle v. radius", .xmin = "100", .xmax = "170", .step = "1", .f9min = "2",
               .f9max = "4", .f9step = "2", .beam = below, .anglesMap = true};
    if (const std::optional<engine::RunResult> run = paintedMap(c, "Angle v M")) {
        ASSERT_TRUE(run->mapLastColumn);
        const engine::RunResult::BeamMaps& maps = run->mapLastColumn->beamMaps;
        const Array2<double>* window[3] = {&f->MieGConvTerm1, &f->MieGConvTerm2, &f->MieGConvTerm3};
        ASSERT_GT(maps.rows, 70);
        double largest = 0;
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(window[k]->upper1(), maps.rows - 1);
            ASSERT_EQ(window[k]->upper2(), maps.columns - 1);
            for (std::int32_t n = 0; n < maps.rows; ++n)
                for (std::int32_t m = 0; m < maps.columns; ++m) {
                    const double v = maps.record[k][static_cast<std::size_t>(n * maps.columns + m)];
                    ASSERT_EQ((*window[k])(n, m), v) << "pass " << k + 1 << " (" << n << ", " << m << ")";
                    largest = std::max(largest, std::abs(v));
                }
        }
        EXPECT_GT(largest, 0) << "the records are empty";
    }
    c.anglesMap = false;
    c.termsMap = true;
    typeTheMap(c);
    script().expectMessage("Error: Gaussian beam", tk::Ok);
    EXPECT_FALSE(newPlotRequest()) << "L v M handed to the engine";
    ASSERT_FALSE(script().shown().empty());
    const engine::RunResult refused = engine::run(*engine::requestOf(valueOf(c), typedIndices(c)).request);
    EXPECT_EQ(refused.outcome, engine::Outcome::Refused);
    EXPECT_EQ(script().shown().back().prompt.toStdString(), refused.reason);
    EXPECT_TRUE(painted_.empty()) << painted_.size() << " columns painted";
}

// In a beam the window's steps of every column come before any column is summed, each column's its
// own: the beam dialog's warning a column's drop calls for is shown at that column, a half-width
// typed into it there is taken from that column on (the columns before it keep theirs), and Cancel
// stops the map with nothing handed to the engine and no column painted. The last column's steps
// after the run show nothing again.
TEST_F(EngineFrontMaps, MapsInAGaussianBeamTakeEachColumnsStepsBeforeAnyIsSummed)
{
    // A beam 1.1 um wide spreads within pi w0^2 / lambda = 5.85 um of its waist: the drops of 6 and
    // 8 um are longer, and their columns (the last two) warn.
    const AngleMap c{.graph = "Map: angle v. radius", .xmin = "120", .xmax = "170", .step = "0.5", .f9min = "2",
                     .f9max = "8", .f9step = "3", .beam = std::array<std::string, 4>{"0", "0", "0", "1.1"}};
    std::vector<std::string> said;  // what happened, in order
    std::optional<engine::RunRequest> handed;
    const auto warningAt = [this, &said](const char* typed, bool ok) {
        script().expectDialog("dlogGaussianBeam", [this, &said, typed, ok](QWidget&) {
            dlogGaussianBeam& d = f->dialog<dlogGaussianBeam>();
            said.push_back("warning at radius " + std::to_string(f->Radius));
            if (*typed != 0)
                d.txtBeamWo.userType(QString::fromStdString(typed));
            (ok ? d.OKButton : d.cmdCancel).userClick();
        });
    };
    const auto newPlot = [&] {
        said.clear();
        newPlotSaying(said, handed);
    };
    const std::string at6 = "warning at radius " + std::to_string(6.0), at8 = "warning at radius " + std::to_string(8.0);

    // Each warning closed as it stands: the run of the value's request, every column painted.
    typeTheMap(c);
    warningAt("", true);
    warningAt("", true);
    newPlot();
    EXPECT_EQ(said, (std::vector<std::string>{at6, at8, "engine"}));
    const std::optional<engine::RunResult> asTyped = sameRequestRun(handed, valueOf(c), "OK as they stand", typedIndices(c));
    if (asTyped)
        expectPaintedAmplitudes(asTyped->map, "OK as they stand");

    // A wider beam typed at the first warning: no warning after it, and the last two columns' beam
    // is the wider one, the first two's as typed before.
    typeTheMap(c);
    warningAt("1.5", true);
    newPlot();
    EXPECT_EQ(said, (std::vector<std::string>{at6, "engine"}));
    ASSERT_TRUE(handed);
    ASSERT_EQ(handed->map.beams.size(), 4u);
    const std::vector<double> widths{handed->map.beams[0].w0, handed->map.beams[1].w0, handed->map.beams[2].w0,
                                     handed->map.beams[3].w0};
    EXPECT_EQ(widths, (std::vector<double>{1.1, 1.1, 1.5, 1.5}));
    const engine::RunResult edited = engine::run(*handed);
    ASSERT_TRUE(edited.complete()) << edited.reason;
    expectPaintedAmplitudes(edited.map, "a wider beam typed at the third column");
    // Its last column is that of the map whose beam is 1.5 um wide throughout; its first that of
    // the map as typed.
    AngleMap wider = c;
    wider.beam = std::array<std::string, 4>{"0", "0", "0", "1.5"};
    const engine::RequestOf widerRequest = engine::requestOf(valueOf(wider), typedIndices(wider));
    ASSERT_TRUE(widerRequest.request) << widerRequest.reason;
    const engine::RunResult widerRun = engine::run(*widerRequest.request);
    ASSERT_TRUE(widerRun.complete() && asTyped);
    const engine::MapColumns& m = edited.map;
    for (std::int32_t j = m.firstComputed; j <= m.lastComputed; ++j) {
        ASSERT_EQ(m.s1[m.at(3, j)], widerRun.map.s1[widerRun.map.at(3, j)]) << "j=" << j;
        ASSERT_EQ(m.s1[m.at(0, j)], asTyped->map.s1[asTyped->map.at(0, j)]) << "j=" << j;
    }

    // Cancel at the last column's warning: nothing handed to the engine, no column painted.
    typeTheMap(c);
    warningAt("", true);
    warningAt("", false);
    newPlot();
    EXPECT_EQ(said, (std::vector<std::string>{at6, at8}));
    EXPECT_TRUE(painted_.empty()) << painted_.size() << " columns painted";
}

// The series-limits dialog at each column of a map in a Gaussian beam (shown at every column while
// the data are visible): limits typed at one column are that column's alone in the request handed
// to the engine, which is the request of the same choices built with no window and those limits
// written in by hand; the column painted is that request's column, and differs from the column
// summed with the limits the steps chose.
TEST_F(EngineFrontMaps, SeriesLimitsTypedAtOneColumnAreThatColumnsAlone)
{
    const AngleMap c{.graph = "Map: angle v. radius", .xmin = "120", .xmax = "170", .step = "0.5", .f9min = "2",
                     .f9max = "6", .f9step = "2", .beam = std::array<std::string, 4>{"0", "-4", "0", "20"}};
    std::optional<engine::RunRequest> handed;
    std::vector<engine::Light::BeamDialogs::Limits> shown;  // what the dialog showed at each column
    const auto newPlot = [&](int typedAt) {
        handed.reset();
        shown.clear();
        for (int column = 0; column < 3; ++column)
            script().expectDialog("dlogMmax", [this, &shown, column, typedAt](QWidget&) {
                dlogMmax& d = f->dialog<dlogMmax>();
                shown.push_back({d.txtLmax.text().toInt(), d.txtMmax.text().toInt(), d.txtMmax1.text().toInt(),
                                 d.txtJmax1.text().toInt()});
                if (column == typedAt) {
                    d.txtLmax.setText("40");
                    d.txtMmax.setText("9");
                }
                d.OKButton.userClick();
            });
        control::setEngineRequestHook([&](const engine::RunRequest& r) { handed = r; });
        cmdNewPlot(*f).userClick();
        control::setEngineRequestHook({});
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("; ").toStdString();
    };
    typeTheMap(c);
    mnuDataVisible(*f).setChecked(true);
    settings::Settings value = valueOf(c);
    value.window.dataVisible = true;

    // Every dialog closed as it stands: the request of the value, no column's own beam.
    newPlot(-1);
    ASSERT_EQ(shown.size(), 3u);
    const std::optional<engine::RunResult> asChosen = sameRequestRun(handed, value, "closed as they stand", typedIndices(c));
    ASSERT_TRUE(asChosen);
    expectPaintedAmplitudes(asChosen->map, "closed as they stand");

    // Limits typed at the middle column.
    typeTheMap(c);
    newPlot(1);
    ASSERT_EQ(shown.size(), 3u);
    const engine::RequestOf built = engine::requestOf(value, typedIndices(c));
    ASSERT_TRUE(built.request && handed) << built.reason;
    engine::RunRequest expected = *built.request;
    expected.map.beams.assign(3, expected.light.beam);
    expected.map.beams[1].limits = engine::Light::BeamDialogs::Limits{40, 9, shown[1].mmax1, shown[1].jmax1};
    EXPECT_EQ(*handed, expected) << "window:\n" << engine::describe(*handed) << "by hand:\n" << engine::describe(expected);
    const engine::RunResult typed = engine::run(expected);
    ASSERT_TRUE(typed.complete()) << typed.reason;
    expectPaintedAmplitudes(typed.map, "limits typed at the middle column");
    const engine::MapColumns& a = asChosen->map;
    const engine::MapColumns& b = typed.map;
    bool differs = false;
    for (std::int32_t j = b.firstComputed; j <= b.lastComputed; ++j) {
        for (const std::int32_t i : {0, 2}) {
            ASSERT_EQ(b.s1[b.at(i, j)], a.s1[a.at(i, j)]) << "column " << i << " j=" << j;
            ASSERT_EQ(b.s2[b.at(i, j)], a.s2[a.at(i, j)]) << "column " << i << " j=" << j;
        }
        differs = differs || b.s1[b.at(1, j)] != a.s1[a.at(1, j)];
    }
    EXPECT_TRUE(differs) << "the typed limits changed nothing of the middle column";
    EXPECT_NE(shown[1].lmax, 40);
    EXPECT_NE(shown[1].mmax, 9);
}

// The maps over two parameters: the cells' range in the x range's boxes, the columns' in the map's.
TEST_F(EngineFrontMaps, MapsOverTwoParametersAskForTheRunOfTheirValue)
{
    const std::pair<const char*, AngleMap> maps[] = {
        {"Q over index and size",
         {.graph = "Map: Q v. RI & size x", .xmin = "0.5", .xmax = "40", .step = "30", .f9min = "1.2",
          .f9max = "1.8", .f9step = "12", .f9fixed = "0.001"}},
        {"intensities at one angle in water",
         {.graph = "Map: RI v. size x", .xmin = "1", .xmax = "30", .step = "20", .f9min = "1.4", .f9max = "1.6",
          .f9step = "8", .f9fixed = "0", .angle = "140", .medium = "1.33"}},
        {"Q over imaginary index and size",
         {.graph = "Map: Q v. Imag RI & size x", .xmin = "1", .xmax = "25", .step = "16", .f9min = "0",
          .f9max = "0.2", .f9step = "10", .f9fixed = "1.5"}},
        {"Q over real and imaginary index",
         {.graph = "Map: Q v. Real RI & Imag RI", .xmin = "0.001", .xmax = "1", .step = "10", .f9min = "1.1",
          .f9max = "1.9", .f9step = "8", .f9fixed = "15"}},
    };
    for (const auto& [what, c] : maps)
        expectSameCellMap(c, what);
}

// The maps over two parameters by the Debye series' orders: the request of the value, every cell
// painted the engine's; and the window's own Debye routine on cells of the last column gives the
// engine's cells, bit for bit (on the maps of efficiencies the efficiencies of the light the orders
// scatter).
TEST_F(EngineFrontMaps, MapsOverTwoParametersByTheDebyeSeriesAreTheEnginesAndTheRoutines)
{
    const std::pair<const char*, AngleMap> maps[] = {
        {"Q over index and size, orders 0 to 3",
         {.graph = "Map: Q v. RI & size x", .xmin = "2", .xmax = "30", .step = "6", .f9min = "1.3", .f9max = "1.5",
          .f9step = "3", .f9fixed = "0.01", .method = "Debye", .rays = "-3"}},
        {"Q over imaginary index and size, the reflection and the rainbow",
         {.graph = "Map: Q v. Imag RI & size x", .xmin = "2", .xmax = "20", .step = "5", .f9min = "0",
          .f9max = "0.05", .f9step = "2", .f9fixed = "1.33", .method = "Debye", .rays = "-2"}},
        {"the rainbow at 138 degrees over index and size",
         {.graph = "Map: RI v. size x", .xmin = "10", .xmax = "40", .step = "6", .f9min = "1.32", .f9max = "1.34",
          .f9step = "2", .f9fixed = "0", .angle = "138", .method = "Debye", .rays = "2"}},
        // Less their rays a cell of efficiencies is the orders' (the rays form none to take away).
        {"Q over index and size, orders 0 to 2 less their rays",
         {.graph = "Map: Q v. RI & size x", .xmin = "2", .xmax = "30", .step = "6", .f9min = "1.3", .f9max = "1.5",
          .f9step = "3", .f9fixed = "0.01", .method = "Debye", .rays = "-2", .lessRays = true}},
        {"Q over imaginary index and size, clear and absorbing drops, orders 0 to 3 less their rays",
         {.graph = "Map: Q v. Imag RI & size x", .xmin = "3", .xmax = "25", .step = "5", .f9min = "0",
          .f9max = "0.04", .f9step = "2", .f9fixed = "1.4", .method = "Debye", .rays = "-3", .lessRays = true}},
        {"Q over real and imaginary index, the rainbow less its rays",
         {.graph = "Map: Q v. Real RI & Imag RI", .xmin = "0.001", .xmax = "0.05", .step = "4", .f9min = "1.3",
          .f9max = "1.5", .f9step = "2", .f9fixed = "12", .method = "Debye", .rays = "2", .lessRays = true}},
    };
    for (const auto& [what, c] : maps) {
        expectSameCellMap(c, what);
        const std::optional<engine::RunResult> run = engine::run(*engine::requestOf(valueOf(c), typedIndices(c)).request);
        ASSERT_TRUE(run && run->complete()) << what;
        expectTheRoutineGivesTheLastColumn(*run, what);
    }
}

// The maps over two parameters by the ray and approximation methods: the request of the value, every
// cell painted the engine's; and the window's own routine of the method on the cells of the last
// column, the step its own cells took, gives the engine's cells there, bit for bit. (Rayleigh's
// routine writes its efficiencies in the expert mode alone: its own cells of a map of efficiencies
// repeated what the run before left; the engine's are its closed form.)
TEST_F(EngineFrontMaps, MapsOverTwoParametersByTheRayMethodsAreTheEnginesAndTheRoutines)
{
    // (The expert mode lists Huygens.)
    for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    const std::pair<const char*, AngleMap> maps[] = {
        {"Descartes, Q over index and size, orders 0 to 2",
         {.graph = "Map: Q v. RI & size x", .xmin = "20", .xmax = "80", .step = "3", .f9min = "1.3", .f9max = "1.5",
          .f9step = "2", .f9fixed = "0", .method = "Descartes", .rays = "-2"}},
        {"Young mod at 140 degrees over index and size in water",
         {.graph = "Map: RI v. size x", .xmin = "50", .xmax = "100", .step = "4", .f9min = "1.32", .f9max = "1.36",
          .f9step = "3", .f9fixed = "0", .angle = "140", .medium = "1.33", .method = "Young mod", .rays = "-3"}},
        {"the diffraction, Q over imaginary index and size",
         {.graph = "Map: Q v. Imag RI & size x", .xmin = "5", .xmax = "40", .step = "3", .f9min = "0",
          .f9max = "0.00005", .f9step = "2", .f9fixed = "1.33", .method = "Diffraction"}},
        {"Rayleigh, Q over index and size",
         {.graph = "Map: Q v. RI & size x", .xmin = "0.05", .xmax = "0.5", .step = "3", .f9min = "1.3",
          .f9max = "1.6", .f9step = "3", .f9fixed = "0", .method = "Rayleigh"}},
        {"Rayleigh at 60 degrees over index and size",
         {.graph = "Map: RI v. size x", .xmin = "0.05", .xmax = "0.5", .step = "3", .f9min = "1.3", .f9max = "1.6",
          .f9step = "3", .f9fixed = "0", .angle = "60", .method = "Rayleigh"}},
        {"Airy at 139 degrees over index and size",
         {.graph = "Map: RI v. size x", .xmin = "200", .xmax = "400", .step = "2", .f9min = "1.32", .f9max = "1.34",
          .f9step = "2", .f9fixed = "0", .angle = "139", .method = "Airy", .rays = "2"}},
        {"Young + Airy, Q over real and imaginary index",
         {.graph = "Map: Q v. Real RI & Imag RI", .xmin = "0.00001", .xmax = "0.00005", .step = "2", .f9min = "1.3",
          .f9max = "1.5", .f9step = "2", .f9fixed = "30", .method = "Young + Airy", .rays = "-2"}},
        {"Huygens at 137.5 degrees over real and imaginary index",
         {.graph = "Map: real RI v. imag RI", .xmin = "0.001", .xmax = "0.01", .step = "2", .f9min = "1.3",
          .f9max = "1.4", .f9step = "2", .f9fixed = "100", .angle = "137.5", .method = "Huygens", .rays = "2"}},
        {"the surface waves at 150 degrees over index and size",
         {.graph = "Map: RI v. size x", .xmin = "50", .xmax = "100", .step = "2", .f9min = "1.32", .f9max = "1.34",
          .f9step = "2", .f9fixed = "0", .angle = "150", .method = "Surface wave", .rays = "2"}},
    };
    for (const auto& [what, c] : maps) {
        expectSameCellMap(c, what);
        const engine::RequestOf made = engine::requestOf(valueOf(c), typedIndices(c));
        ASSERT_TRUE(made.request) << what << ": " << made.reason;
        const engine::RunResult run = engine::run(*made.request);
        ASSERT_TRUE(run.complete()) << what << ": " << run.reason;
        if (c.method != "Rayleigh" ||
            kinds::particleCellsOf(f->GraphType, f->GraphSubtype) == kinds::ParticleCells::FixedAngle)
            expectTheRoutineGivesTheLastColumn(run, what);
    }
}

// A ray or approximation method's efficiencies it does not form, of the map's quantity or of a cell's
// drop: New plot refuses the map in the words of the graphs of efficiencies (and of the engine's
// answer to a window-less request), hands the engine nothing and paints no column. (The window's own
// cells repeated what the run before left in the efficiencies.)
TEST_F(EngineFrontMaps, RayMethodsEfficienciesTheyDoNotFormAreRefusedAtNewPlot)
{
    const std::pair<const char*, AngleMap> maps[] = {
        {"Surface wave calculations give no efficiencies for this sphere: select Mie or Debye for this graph",
         {.graph = "Map: Q v. RI & size x", .xmin = "20", .xmax = "80", .step = "3", .f9min = "1.3", .f9max = "1.5",
          .f9step = "2", .f9fixed = "0", .method = "Surface wave", .rays = "2"}},
        {"Young mod calculations give no asymmetry parameter g: select Mie or Debye for this graph",
         {.graph = "Map: Q1 v. RI and size x", .xmin = "20", .xmax = "80", .step = "3", .f9min = "1.3",
          .f9max = "1.5", .f9step = "2", .f9fixed = "0", .method = "Young mod", .rays = "-2"}},
        {"Descartes calculations give no efficiencies for this sphere: select Mie or Debye for this graph",
         {.graph = "Map: Q v. Imag RI & size x", .xmin = "5", .xmax = "40", .step = "3", .f9min = "0",
          .f9max = "0.01", .f9step = "2", .f9fixed = "1.33", .method = "Descartes", .rays = "-2"}},
    };
    // (The expert mode lists the map of Qext / x and (1 - g) Qsca.)
    for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    for (const auto& [words, c] : maps)
        expectRefusedAtNewPlot(c, "Error", QString::fromUtf8(words), words);
}

// The maps over two parameters of efficiencies by the Debye series compared with the Mie series or
// with geometrical optics have no amplitude to subtract: New plot refuses them in the words of the
// graphs of efficiencies (and of the engine's answer to a window-less request), hands the engine
// nothing and paints no column. (The window's own cells once held the orders' efficiencies under the
// comparison's name.)
TEST_F(EngineFrontMaps, ComparedMapsOfEfficienciesAreRefusedAtNewPlotInTheWordsOfTheGraphsOfEfficiencies)
{
    const QString words = "The Debye series is compared with the Mie series or with geometrical optics on the "
                          "intensity and the scattered power: untick \"Mie - Debye\" and \"GO-Debye\" for this graph";
    const std::pair<const char*, AngleMap> maps[] = {
        {"Mie - Debye, Q over index and size",
         {.graph = "Map: Q v. RI & size x", .xmin = "2", .xmax = "30", .step = "6", .f9min = "1.3", .f9max = "1.5",
          .f9step = "3", .f9fixed = "0.01", .method = "Debye", .rays = "-3", .comparison = "Mie - Debye"}},
        {"GO-Debye, Q over index and size",
         {.graph = "Map: Q v. RI & size x", .xmin = "2", .xmax = "30", .step = "6", .f9min = "1.3",
          .f9max = "1.5", .f9step = "3", .f9fixed = "0", .method = "Debye", .rays = "2", .comparison = "GO-Debye"}},
        {"Mie - Debye, Q over imaginary index and size",
         {.graph = "Map: Q v. Imag RI & size x", .xmin = "2", .xmax = "20", .step = "5", .f9min = "0",
          .f9max = "0.05", .f9step = "2", .f9fixed = "1.33", .method = "Debye", .rays = "-2",
          .comparison = "Mie - Debye"}},
        {"GO-Debye, Q over real and imaginary index",
         {.graph = "Map: Q v. Real RI & Imag RI", .xmin = "0.001", .xmax = "0.05", .step = "4", .f9min = "1.3",
          .f9max = "1.5", .f9step = "2", .f9fixed = "12", .method = "Debye", .rays = "2", .comparison = "GO-Debye"}},
    };
    for (const auto& [what, c] : maps)
        expectRefusedAtNewPlot(c, "Input error", words, what);
}

// The maps over two parameters at one angle by the Debye series' orders compared with the Mie series
// or with geometrical optics, and less their rays: the request of the value, every cell painted the
// engine's; and compared with the Mie series the window's own routines on the cells of the last
// column (the orders' routine, the reference's pass, the reference less the orders), the steps its
// own cells take, give the engine's amplitudes there, bit for bit.
TEST_F(EngineFrontMaps, ComparedMapsOverTwoParametersAtOneAngleAreTheEnginesAndTheRoutines)
{
    const std::pair<const char*, AngleMap> maps[] = {
        {"Mie - Debye, the rainbow at 138 degrees over index and size",
         {.graph = "Map: RI v. size x", .xmin = "10", .xmax = "40", .step = "6", .f9min = "1.32", .f9max = "1.34",
          .f9step = "2", .f9fixed = "0", .angle = "138", .method = "Debye", .rays = "2", .comparison = "Mie - Debye"}},
        {"GO-Debye, the orders 0 .. 3 over real and imaginary index at 30 degrees",
         {.graph = "Map: real RI v. imag RI", .xmin = "0.001", .xmax = "0.01", .step = "3", .f9min = "1.3",
          .f9max = "1.5", .f9step = "2", .f9fixed = "15", .angle = "30", .method = "Debye", .rays = "-3",
          .comparison = "GO-Debye"}},
        {"the rainbow's order less its rays at 150 degrees over index and size",
         {.graph = "Map: RI v. size x", .xmin = "100", .xmax = "300", .step = "4", .f9min = "1.33", .f9max = "1.34",
          .f9step = "2", .f9fixed = "0", .angle = "150", .method = "Debye", .rays = "2", .lessRays = true}},
    };
    for (const auto& [what, c] : maps) {
        expectSameCellMap(c, what);
        const engine::RequestOf made = engine::requestOf(valueOf(c), typedIndices(c));
        ASSERT_TRUE(made.request) << what << ": " << made.reason;
        EXPECT_TRUE(engine::covers(*made.request)) << what;
        // (Called here, outside a run, the window's ray routines and its subtraction of the rays do
        // not give the cells its run gives; the cells it paints are the engine's, above.)
        if (c.comparison != "Mie - Debye")
            continue;
        const engine::RunResult run = engine::run(*made.request);
        ASSERT_TRUE(run.complete()) << what << ": " << run.reason;
        const engine::CellMapCells& m = run.cellMap;
        const std::int32_t angle = m.angleIndex;
        for (std::int32_t j = 0; j < m.cells; ++j) {
            const control::QMapCellInput drop = engine::cellSphereOf(run.request, m.parameter.back(), j);
            f->SizeParameter = drop.sizeParameter;
            f->RelIndexRe = drop.relIndexRe;
            f->RelIndexIm = drop.relIndexIm;
            f->FirstCalcIndex = f->LastCalcIndex = angle;
            control::runScatteringRoutine(*f, angle, angle);
            control::debyeReferencePass(*f, angle, angle);
            control::subtractDebyeOrders(*f, angle, angle);
            const std::size_t at = m.at(m.columns - 1, j);
            EXPECT_EQ(std::complex<double>(f->AmplitudeS1(0, angle), f->AmplitudeS1(1, angle)), m.s1[at])
                << what << " cell " << j;
            EXPECT_EQ(std::complex<double>(f->AmplitudeS2(0, angle), f->AmplitudeS2(1, angle)), m.s2[at])
                << what << " cell " << j;
        }
    }
}

// The maps over two parameters at one angle in a Gaussian beam by the Debye series' orders compared
// with the Mie series or with geometrical optics: the request of the value, every cell painted the
// engine's run of the value (the window's own cells compared with geometrical optics painted the
// orders' intensities alone under the comparison's name); and, compared with the Mie series, every
// cell painted is the Mie series' beam map less the orders' beam map, each a run built with no
// window and their difference formed here.
TEST_F(EngineFrontMaps, ComparedMapsOverTwoParametersInABeamPaintTheReferenceLessTheOrders)
{
    const std::array<std::string, 4> below{"0", "-2", "0", "6"};
    const std::pair<const char*, AngleMap> maps[] = {
        {"Mie - Debye, the rainbow at 138 degrees over index and size",
         {.graph = "Map: RI v. size x", .xmin = "10", .xmax = "30", .step = "4", .f9min = "1.32", .f9max = "1.34",
          .f9step = "2", .f9fixed = "0", .angle = "138", .method = "Debye", .rays = "2", .comparison = "Mie - Debye",
          .beam = below}},
        {"GO-Debye, the orders 0 .. 2 over real and imaginary index at 140 degrees",
         {.graph = "Map: real RI v. imag RI", .xmin = "0.001", .xmax = "0.01", .step = "3", .f9min = "1.3",
          .f9max = "1.5", .f9step = "2", .f9fixed = "15", .angle = "140", .method = "Debye", .rays = "-2",
          .comparison = "GO-Debye", .beam = below}},
    };
    for (const auto& [what, c] : maps) {
        SCOPED_TRACE(what);
        // The Debye series set while the beam is chosen opens the beam's dialog, as choosing it does
        // (where the map's defaults turned the method to the Mie series); the series-limits dialog is
        // not asked for.
        if (f->values().method != c.method)
            script().expectDialog("dlogGaussianBeam",
                                  [this](QWidget&) { f->dialog<dlogGaussianBeam>().OKButton.userClick(); });
        mnuDataVisible(*f).setChecked(false);
        expectSameCellMap(c, what);
        // Every cell painted is the engine's run of the value, whatever road the window took.
        const engine::RequestOf value = engine::requestOf(valueOf(c), typedIndices(c));
        ASSERT_TRUE(value.request) << value.reason;
        const engine::RunResult run = engine::run(*value.request);
        ASSERT_TRUE(run.complete()) << run.reason;
        expectEveryCellPainted(run.cellMap);
        if (c.comparison != "Mie - Debye")
            continue;
        settings::Settings orders = valueOf(c);
        orders.window.mieDebye = false;
        settings::Settings mie = orders;
        mie.window.method = "Mie";
        const auto runOf = [&c](const settings::Settings& s) {
            const engine::RequestOf made = engine::requestOf(s, typedIndices(c));
            EXPECT_TRUE(made.request && engine::covers(*made.request)) << made.reason;
            return made.request ? engine::run(*made.request) : engine::RunResult{};
        };
        const engine::RunResult o = runOf(orders), m = runOf(mie);
        ASSERT_TRUE(o.complete() && m.complete()) << o.reason << m.reason;
        ASSERT_EQ(static_cast<std::int32_t>(painted_.size()), o.cellMap.columns);
        for (std::int32_t i = 0; i < o.cellMap.columns; ++i)
            for (std::int32_t j = 0; j < o.cellMap.cells; ++j) {
                const std::size_t at = o.cellMap.at(i, j);
                const double perp = std::norm(m.cellMap.s1[at] - o.cellMap.s1[at]);
                const double para = std::norm(m.cellMap.s2[at] - o.cellMap.s2[at]);
                const Painted& p = painted_[static_cast<std::size_t>(i)];
                ASSERT_EQ(static_cast<std::int32_t>(p.perp.size()), o.cellMap.cells);
                EXPECT_NEAR(p.perp[static_cast<std::size_t>(j)], perp, 1e-12 * perp) << "column " << i << " cell " << j;
                EXPECT_NEAR(p.para[static_cast<std::size_t>(j)], para, 1e-12 * para) << "column " << i << " cell " << j;
                // (The run's amplitudes, whose sign the intensities painted lose.)
                const std::complex<double> s1 = m.cellMap.s1[at] - o.cellMap.s1[at];
                EXPECT_LT(std::abs(run.cellMap.s1[at] - s1), 1e-12 * std::abs(s1)) << "column " << i << " cell " << j;
            }
    }
}

// A map over two parameters in a Gaussian beam asks the beam's questions once for the map, not once
// a cell: the beam's warning (the beam, the wavelength and the radius box are every cell's) and the
// series-limits dialog, at the map's largest drop. Closed as they stand, the request handed is the
// value's and every cell painted the engine's; limits typed go to every cell; Cancel at the warning
// hands nothing over and paints nothing.
TEST_F(EngineFrontMaps, AMapOverTwoParametersInABeamAsksOnceForTheMap)
{
    // A beam 0.5 um wide at 0.65 um is narrower than the half-width the beam's series take well; it
    // spreads within pi w0^2 / lambda = 1.21 um of its waist, past the largest drop's radius (x = 10:
    // 1.03 um), so that it warns once.
    const AngleMap c{.graph = "Map: RI v. size x", .xmin = "2", .xmax = "10", .step = "8", .f9min = "1.3",
                     .f9max = "1.4", .f9step = "3", .f9fixed = "0", .angle = "140",
                     .beam = std::array<std::string, 4>{"0", "0", "0", "0.5"}};
    std::optional<engine::RunRequest> handed;
    std::vector<std::string> said;
    const auto newPlot = [&] { newPlotSaying(said, handed); };
    const auto warning = [&](bool ok) {
        script().expectDialog("dlogGaussianBeam", [this, &said, ok](QWidget&) {
            said.push_back("warning");
            dlogGaussianBeam& d = f->dialog<dlogGaussianBeam>();
            (ok ? d.OKButton : d.cmdCancel).userClick();
        });
    };
    settings::Settings value = valueOf(c);
    value.window.dataVisible = true;

    // The warning and the limits' dialog once each, then the engine's run of the value's request.
    typeTheMap(c);
    mnuDataVisible(*f).setChecked(true);
    warning(true);
    std::vector<std::int32_t> lmax;
    script().expectDialog("dlogMmax", [this, &said, &lmax](QWidget&) {
        said.push_back("limits");
        lmax.push_back(f->dialog<dlogMmax>().txtLmax.text().toInt());
        f->dialog<dlogMmax>().OKButton.userClick();
    });
    said.clear();
    newPlot();
    EXPECT_EQ(said, (std::vector<std::string>{"warning", "limits", "engine"}));
    const std::optional<engine::RunResult> run = sameRequestRun(handed, value, "closed as they stand", typedIndices(c));
    if (run) {
        const engine::CellMapCells& m = run->cellMap;
        expectEveryCellPainted(m);
    }
    // The dialog showed the largest drop's limits (x = 10).
    ASSERT_EQ(lmax.size(), 1u);
    EXPECT_EQ(lmax.front(), beams::MieBeamLmax(10));

    // Limits typed in the one dialog are every cell's.
    typeTheMap(c);
    mnuDataVisible(*f).setChecked(true);
    warning(true);
    script().expectDialog("dlogMmax", [this](QWidget&) {
        dlogMmax& d = f->dialog<dlogMmax>();
        d.txtLmax.setText("30");
        d.txtMmax.setText("8");
        d.OKButton.userClick();
    });
    said.clear();
    newPlot();
    ASSERT_TRUE(handed);
    ASSERT_TRUE(handed->light.beam.limits);
    EXPECT_EQ(handed->light.beam.limits->lmax, 30);
    EXPECT_EQ(handed->light.beam.limits->mmax, 8);
    EXPECT_TRUE(handed->map.beams.empty());

    // Cancel at the warning: nothing handed to the engine, no column painted.
    typeTheMap(c);
    mnuDataVisible(*f).setChecked(false);
    warning(false);
    said.clear();
    newPlot();
    EXPECT_EQ(said, (std::vector<std::string>{"warning"}));
    EXPECT_TRUE(painted_.empty()) << painted_.size() << " columns painted";
}

// The Debye series' orders in a beam over index and size: the orders 0 to 2 in a beam narrow enough
// to warn; the rainbow over the real and imaginary index in a medium, in a beam off the axis.
TEST_F(EngineFrontMaps, TheDebyeOrdersMapInABeamIsTheEnginesAndTheWindowsOwnRoutine)
{
    expectDebyeBeamMap({.graph = "Map: RI v. size x", .xmin = "2", .xmax = "6", .step = "4", .f9min = "1.3",
                        .f9max = "1.4", .f9step = "2", .f9fixed = "0", .angle = "140", .method = "Debye", .rays = "-2",
                        .beam = std::array<std::string, 4>{"0", "0", "0", "0.5"}},
                       true, true);
}

TEST_F(EngineFrontMaps, TheDebyeOrdersMapOverBothIndicesInABeamIsTheEnginesAndTheWindowsOwnRoutine)
{
    expectDebyeBeamMap({.graph = "Map: real RI v. imag RI", .xmin = "0.001", .xmax = "0.1", .step = "3",
                        .f9min = "1.3", .f9max = "1.5", .f9step = "2", .f9fixed = "8", .angle = "137.5",
                        .medium = "1.1", .method = "Debye", .rays = "2",
                        .beam = std::array<std::string, 4>{"0", "-2", "0", "6"}},
                       false, false);
}

// A map over two parameters by the Debye series' orders in a beam estimated long asks "Long
// calculation !" once, at New plot; its cells ask no more (the cells' own routine estimated the
// whole map again at every cell, asking the question mid-map, once a cell).
TEST_F(EngineFrontMaps, TheDebyeOrdersMapInABeamAsksOnceWhetherToRunLong)
{
    // Plainly, and with the beam's convergence map "Angle v M" ticked.
    for (const bool anglesMap : {false, true}) {
        SCOPED_TRACE(anglesMap ? "Angle v M ticked" : "no convergence map");
        const AngleMap c{.graph = "Map: RI v. size x", .xmin = "2", .xmax = "4", .step = "2", .f9min = "1.3",
                         .f9max = "1.4", .f9step = "2", .f9fixed = "0", .angle = "140", .method = "Debye", .rays = "2",
                         .beam = std::array<std::string, 4>{"0", "0", "0", "4"}, .anglesMap = anglesMap};
        // (The map chosen again keeps the Debye series, whose setting in the beam opens no dialog.)
        if (!anglesMap)
            script().expectDialog("dlogGaussianBeam",
                                  [this](QWidget&) { f->dialog<dlogGaussianBeam>().OKButton.userClick(); });
        typeTheMap(c);
        ASSERT_TRUE(script().pending().isEmpty());
        // A hundred seconds a term: the nine small cells of this map (some 150 terms) would be hours.
        control::SeriesCosts slow;
        slow.mieTerm = slow.mieTermAngle = slow.debyeTerm = slow.debyeTermOrderAngle = slow.beamModelSecond = 100;
        fixSeriesCosts(slow);
        script().expectMessage("Long calculation !", tk::Yes);
        const std::size_t before = script().shown().size();
        const std::optional<engine::RunRequest> handed = newPlotRequest();
        fixSeriesCosts(std::nullopt);
        EXPECT_EQ(script().shown().size(), before + 1);
        EXPECT_TRUE(handed);
        EXPECT_EQ(painted_.size(), 3u);
    }
}

// The Debye series compared with the Mie series under the beam's convergence map "Angle v M" keeps
// a map over two parameters in a beam on the window's own road, cell after cell: its beam's warning
// is asked once for the map there too, and the map is drawn whole.
TEST_F(EngineFrontMaps, TheWindowsOwnCellsInABeamAskOnceForTheMap)
{
    const AngleMap c{.graph = "Map: RI v. size x", .xmin = "2", .xmax = "6", .step = "4", .f9min = "1.3",
                     .f9max = "1.4", .f9step = "2", .f9fixed = "0", .angle = "140", .method = "Debye", .rays = "-2",
                     .beam = std::array<std::string, 4>{"0", "0", "0", "0.5"}, .anglesMap = true};
    // The Debye series set while the beam is chosen opens the beam's dialog, as choosing it does.
    script().expectDialog("dlogGaussianBeam", [this](QWidget&) { f->dialog<dlogGaussianBeam>().OKButton.userClick(); });
    typeTheMap(c);
    ASSERT_TRUE(script().pending().isEmpty());
    // "Mie - Debye" ticked in the hidden menu (the expert mode shows it).
    if (!mnuHidden(*f).visible())
        for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
    mnuMieDebye(*f).userClick();
    ASSERT_TRUE(mnuMieDebye(*f).checked());
    mnuDataVisible(*f).setChecked(false);
    int warnings = 0;
    script().expectDialog("dlogGaussianBeam", [this, &warnings](QWidget&) {
        ++warnings;
        f->dialog<dlogGaussianBeam>().OKButton.userClick();
    });
    EXPECT_FALSE(newPlotRequest()) << "the map of the Debye series compared under the beam's maps handed to the engine";
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(painted_.size(), 3u);
}

// The beam's convergence maps ticked on a map over two parameters in a beam: the window hands the
// engine the request of its value, asks the beam's warning once for the map, paints every cell the
// engine's and keeps the engine's records of the last cell (with its limits), which the Replot that
// ends the map draws. The engine's run is of the value's request, built with no window. (The
// window's own cells summed "L v M" at the angle box over the step box, a count of cells here, not
// at the map's angle, and under the central beam added the rays on a grid from the columns' range.)
TEST_F(EngineFrontMaps, TheBeamsConvergenceMapsOnAMapOverTwoParametersAreTheEngines)
{
    struct MapCase {
        const char* what;
        AngleMap map;
        bool warns, methodSetInTheBeam;
    };
    const MapCase cases[] = {
        {"Mie, Angle v M over index and size, a beam that warns",
         {.graph = "Map: RI v. size x", .xmin = "2", .xmax = "10", .step = "4", .f9min = "1.3", .f9max = "1.4",
          .f9step = "2", .f9fixed = "0", .angle = "140", .beam = std::array<std::string, 4>{"0", "0", "0", "0.5"},
          .anglesMap = true},
         true, false},
        {"Mie, L v M over both indices in a medium",
         {.graph = "Map: real RI v. imag RI", .xmin = "0.001", .xmax = "0.1", .step = "10", .f9min = "1.3",
          .f9max = "1.5", .f9step = "2", .f9fixed = "8", .angle = "137.5", .medium = "1.1",
          .beam = std::array<std::string, 4>{"0", "-2", "0", "6"}, .termsMap = true},
         false, false},
        {"Debye's rainbow under the central beam, Angle v M",
         {.graph = "Map: RI v. size x", .xmin = "20", .xmax = "30", .step = "2", .f9min = "1.32", .f9max = "1.34",
          .f9step = "2", .f9fixed = "0", .angle = "138", .method = "Debye", .rays = "2",
          .beam = std::array<std::string, 4>{"0", "-2", "0", "12"}, .central = true, .anglesMap = true},
         false, true},
        {"Debye orders 0 to 2 under the central beam, L v M",
         {.graph = "Map: RI v. size x", .xmin = "20", .xmax = "30", .step = "10", .f9min = "1.32", .f9max = "1.34",
          .f9step = "2", .f9fixed = "0", .angle = "138", .method = "Debye", .rays = "-2",
          .beam = std::array<std::string, 4>{"0", "-2", "0", "12"}, .central = true, .termsMap = true},
         false, false},  // (the map chosen again keeps the Debye series: no dialog)
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The Debye series set while the beam is chosen opens the beam's dialog, as choosing it does.
        if (c.methodSetInTheBeam)
            script().expectDialog("dlogGaussianBeam",
                                  [this](QWidget&) { f->dialog<dlogGaussianBeam>().OKButton.userClick(); });
        // "L v M" hides the x range (the cells') and writes 10 into its step: ticked after the range
        // is typed, as a user reaches such a map.
        AngleMap typed = c.map;
        typed.termsMap = false;
        typeTheMap(typed);
        if (c.map.termsMap)
            mnuMieGConv(*f).click();
        ASSERT_TRUE(script().pending().isEmpty());
        mnuDataVisible(*f).setChecked(false);
        int warnings = 0;
        if (c.warns)
            script().expectDialog("dlogGaussianBeam", [this, &warnings](QWidget&) {
                ++warnings;
                f->dialog<dlogGaussianBeam>().OKButton.userClick();
            });
        const std::optional<engine::RunRequest> handed = newPlotRequest();
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("; ").toStdString();
        EXPECT_EQ(warnings, c.warns ? 1 : 0);
        const engine::RequestOf built = engine::requestOf(valueOf(c.map), typedIndices(c.map));
        ASSERT_TRUE(built.request) << built.reason;
        EXPECT_TRUE(engine::covers(*built.request));
        EXPECT_TRUE(handed) << "the window handed the engine nothing";
        if (handed)
            EXPECT_EQ(*handed, *built.request) << "window:\n"
                                               << engine::describe(*handed) << "built:\n"
                                               << engine::describe(*built.request);
        const engine::RunResult run = engine::run(*built.request);
        ASSERT_TRUE(run.complete()) << run.reason;
        expectEveryCellPainted(run.cellMap);
        // The records the window keeps, and the limits that size them.
        const engine::RunResult::BeamMaps& maps = run.beamMaps;
        ASSERT_GT(maps.rows, 0);
        ASSERT_TRUE(run.beam);
        EXPECT_EQ(f->Lmax, run.beam->lmax);
        EXPECT_EQ(f->Mmax, run.beam->mmax);
        const Array2<double>* kept[3] = {&f->MieGConvTerm1, &f->MieGConvTerm2, &f->MieGConvTerm3};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(kept[k]->upper1(), maps.rows - 1) << "record " << k;
            ASSERT_EQ(kept[k]->upper2(), maps.columns - 1) << "record " << k;
            for (std::int32_t n = 0; n < maps.rows; ++n)
                for (std::int32_t m = 0; m < maps.columns; ++m)
                    ASSERT_EQ((*kept[k])(n, m), maps.record[static_cast<std::size_t>(k)][static_cast<std::size_t>(n) * maps.columns + m])
                        << "record " << k << " row " << n << " m " << m;
        }
        // The Replot that ends the map drew the records (its panels' arrays hold them, in single
        // precision), "Angle v M"'s one row labelled with the map's angle.
        const Array2<float>* drawn[3] = {&f->LeeComp1Perp, &f->LeeComp1Para, &f->BeamMapThird};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(drawn[k]->upper1(), maps.rows - 1) << "panel " << k;
            for (std::int32_t n = 0; n < maps.rows; ++n)
                for (std::int32_t m = 0; m < maps.columns; ++m)
                    ASSERT_EQ((*drawn[k])(n, m), static_cast<float>((*kept[k])(n, m))) << "panel " << k;
        }
        if (c.map.anglesMap) {
            EXPECT_EQ(f->XMin, std::stod(c.map.angle));
            EXPECT_EQ(f->XMax, std::stod(c.map.angle));
        }
    }
}

} // namespace
