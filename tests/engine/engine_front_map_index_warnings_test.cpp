// The map against wavelength at wavelengths where the sphere's index model warns: a Sellmeier
// material fitted from 0.3 to 2.5 um, mapped from 250 to 350 nm. The window hands such a map to the
// engine and says each column's warning as its own road says it (one message box per column below
// the material's range, every one before the first column is drawn, none again once the map is
// done), and paints the engine's columns of that request, bit for bit. The index at each column is
// held to the material's published formula, written out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "control/services.h"
#include "engine/engine.h"
#include "fitted_glass.h"
#include "front_window.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "refractive/ui/refractive_dialogs.h"

namespace {

// Schott BK7's index at `lambda` (um) from its published coefficients.
double bk7Index(double lambda)
{
    const double l2 = lambda * lambda;
    return std::sqrt(1 + 1.03961212 * l2 / (l2 - 6.00069867e-3) + 0.231792344 * l2 / (l2 - 2.00179144e-2) +
                     1.01046945 * l2 / (l2 - 103.560653));
}

const QString kTitle = "Refractive index calculations";
const QString kBeyond = "Wavelength is beyond the specified limits for\rthe Sellmeier equation for Schott BK7";

class MapIndexWarnings : public FrontWindow {
protected:
    struct Painted {
        std::vector<std::complex<double>> s1, s2;
    };

    void TearDown() override
    {
        control::resetServices();
        FrontWindow::TearDown();
    }

    // The map from `first` to `last` nm in 10 steps of a BK7 drop of radius 2 um in a vacuum, by
    // `method`.
    void typeTheMap(const std::string& method, const QString& first, const QString& last)
    {
        choose("Map: angle v. wavelength");
        chooseMethod(QString::fromStdString(method));
        if (method == "Debye")
            cboRays(*f).userType("-3");
        mnuRadius(*f).userClick();
        txtLambda(*f).userType("0.65");
        txtRadius(*f).userType("2");
        chooseFittedGlassInAVacuum(*f);
        typeRange("130", "150", "0.5");
        txtAngle(*f).userType("2");
        txtF9_min(*f).userType(first);
        txtF9_max(*f).userType(last);
        txtF9_step(*f).userType("10");
        ASSERT_TRUE(script().pending().isEmpty());
    }

    // New plot, each warning expected in its turn: the columns painted when each was shown, and
    // the request handed to the engine.
    std::optional<engine::RunRequest> runExpecting(int warnings, std::vector<std::size_t>& paintedAtWarning)
    {
        painted_.clear();
        for (int i = 0; i < warnings; ++i)
            script().expectMessage(kTitle, kBeyond, tk::Ok);
        const std::size_t before = script().shown().size();
        std::optional<engine::RunRequest> handed;
        control::setEngineRequestHook([&handed](const engine::RunRequest& r) { handed = r; });
        // (The scripted user records every box shown; the columns painted by then are counted as each
        // box is answered.)
        std::size_t seen = before;
        const auto paint = control::services().PlotBow;
        control::services().PlotBow = [&](Form1& w) {
            for (; seen < script().shown().size(); ++seen)
                paintedAtWarning.push_back(painted_.size());
            Painted column;
            for (std::int32_t j = w.FirstCalcIndex; j <= w.LastCalcIndex; ++j) {
                column.s1.emplace_back(w.AmplitudeS1(0, j), w.AmplitudeS1(1, j));
                column.s2.emplace_back(w.AmplitudeS2(0, j), w.AmplitudeS2(1, j));
            }
            painted_.push_back(std::move(column));
            paint(w);
        };
        cmdNewPlot(*f).userClick();
        for (; seen < script().shown().size(); ++seen)
            paintedAtWarning.push_back(painted_.size());
        control::services().PlotBow = paint;
        control::setEngineRequestHook({});
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("\n").toStdString();
        return handed;
    }

    std::vector<Painted> painted_;
};

// Each column outside 300 .. 2500 nm warns once (250 .. 290 nm; 2600 .. 3000 nm, the last column
// among them), before any column is drawn; the columns within it do not, and nothing is said again
// once the map is done. The request's indices are the material's formula at each column, and the
// columns painted are the engine's run of that request, bit for bit.
TEST_F(MapIndexWarnings, EachColumnBeyondTheMaterialsRangeIsWarnedOfBeforeTheEnginesRun)
{
    const struct {
        const char* first;
        const char* last;
        std::vector<std::int32_t> warnedAt;
    } ranges[] = {{"250", "350", {0, 1, 2, 3, 4}}, {"2000", "3000", {6, 7, 8, 9, 10}}};
    for (const std::string method : {"Mie", "Debye"})
        for (const auto& range : ranges) {
            SCOPED_TRACE(method + " from " + range.first + " nm");
            typeTheMap(method, range.first, range.last);
            std::vector<std::size_t> atWarning;
            const std::optional<engine::RunRequest> handed = runExpecting(5, atWarning);
            ASSERT_TRUE(handed) << "the map was not handed to the engine";
            EXPECT_EQ(atWarning, std::vector<std::size_t>(5, 0)) << "a warning after a column was drawn";
            ASSERT_EQ(painted_.size(), 11u);
            const std::vector<Painted> onEngine = painted_;

            // The request's indices and warnings, against the formula and the material's range.
            ASSERT_EQ(handed->light.wavelengths.size(), 11u);
            std::vector<std::int32_t> warnedAt;
            for (const engine::IndexWarning& w : handed->indexWarnings) {
                EXPECT_EQ(QString::fromStdString(w.prompt), kBeyond);
                EXPECT_EQ(QString::fromStdString(w.title), kTitle);
                warnedAt.push_back(w.at);
            }
            EXPECT_EQ(warnedAt, range.warnedAt);
            const double first = std::stod(range.first), last = std::stod(range.last);
            for (std::size_t i = 0; i < 11; ++i) {
                const double lambda = handed->light.wavelengths[i];
                EXPECT_NEAR(lambda, (first + (last - first) * static_cast<double>(i) / 10) / 1000, 1e-12) << i;
                EXPECT_NEAR(handed->sphere.index[i].n, bk7Index(lambda), 5e-8) << i;
            }
            // The engine's result carries them.
            const engine::RunResult result = engine::run(*handed);
            ASSERT_TRUE(result.complete()) << result.reason;
            EXPECT_EQ(result.indexWarnings, handed->indexWarnings);

            // Every column painted is the engine's run of that request, bit for bit.
            const engine::MapColumns& m = result.map;
            ASSERT_EQ(m.columns, 11);
            for (std::int32_t i = 0; i < m.columns; ++i) {
                const Painted& column = onEngine[static_cast<std::size_t>(i)];
                ASSERT_EQ(column.s1.size(), static_cast<std::size_t>(f->LastCalcIndex - f->FirstCalcIndex + 1));
                for (std::int32_t j = std::max(f->FirstCalcIndex, m.firstComputed);
                     j <= std::min(f->LastCalcIndex, m.lastComputed); ++j) {
                    const auto k = static_cast<std::size_t>(j - f->FirstCalcIndex);
                    ASSERT_EQ(column.s1[k], m.s1[m.at(i, j)]) << "column " << i << " angle index " << j;
                    ASSERT_EQ(column.s2[k], m.s2[m.at(i, j)]) << "column " << i << " angle index " << j;
                }
            }
        }
}

} // namespace
