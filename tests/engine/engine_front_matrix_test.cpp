// The scattering matrix against angle, driven in the real window, by the Mie series, the Debye
// series and the ray methods in a plane wave and by the series in a Gaussian beam: the request New
// plot hands the engine against `requestOf` of the same choices, the four panels' elements and the
// curves Copy curves gives against the engine's run of that request, and the same bits (panels and
// copy) as the window's own road. A run of intensities without phases is refused at New plot.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/edit_menu.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "replot_choices.h"

namespace {

using replotcheck::Drops;
using replotcheck::Light;
using replotcheck::Panels;

struct MatrixChoice {
    const char* what;
    std::string radius, lambda, xmin, xmax, step, imag;
    std::string method = "Mie";
    Light light = Light::PlaneWave;
    std::string rays = "-2";  // the ray orders' box: orders 0 .. 2
};

std::string fifteenDigits(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

class EngineFrontMatrix : public replotcheck::ReplotWindow {
protected:
    static settings::Settings valueOf(const MatrixChoice& c)
    {
        settings::Settings s =
            valueOfMieGraph({"Scattering matrix", c.radius, c.lambda, c.xmin, c.xmax, c.step, "0", c.imag, Drops::One, c.light});
        s.window.method = c.method;
        s.window.rays = c.rays;
        return s;
    }

    std::optional<engine::RunRequest> draw(const MatrixChoice& c)
    {
        // (The method before the beam: choosing it under the beam asks for the beam again.)
        chooseGraphOf("Scattering matrix", Drops::One, Light::PlaneWave, Panels::One);
        chooseMethod(QString::fromStdString(c.method));
        if (c.light == Light::BeamBelow)
            chooseTheBeam("0", "-4", "0", "6");
        cboRays(*f).userType(QString::fromStdString(c.rays));
        mnuRI_Fixed1(*f).userClick();
        txtRefractReal(*f).userType("1.333");
        txtRefractImag(*f).userType(QString::fromStdString(c.imag));
        txtRefractMedium(*f).userType("1");
        typeSphereAndRange(c.radius, c.lambda, c.xmin, c.xmax, c.step);
        return newPlotRequestShowingNoMessage(c.what);
    }

    // The four panels' elements at the points first .. last.
    std::vector<double> panels(std::int32_t first, std::int32_t last) const
    {
        std::vector<double> v;
        for (const Array1<double>* a : {&f->MuellerS11, &f->MuellerS12, &f->MuellerS33, &f->MuellerS34})
            for (std::int32_t j = first; j <= last; ++j)
                v.push_back((*a)[j]);
        return v;
    }

    std::string copied()
    {
        QGuiApplication::clipboard()->clear();
        mnuCopyCurves(*f).userClick();
        return QGuiApplication::clipboard()->text().toStdString();
    }
};

// Each curve of the copy (a header of the angle and the curves' names, then a row a point) against
// the engine's curve of that name, written to 15 digits here: every curve there, every point.
void expectCopyOfTheCurves(const std::string& copy, const engine::RunResult& r, const std::string& what)
{
    std::istringstream lines(copy);
    std::string line;
    std::vector<const engine::Curve*> columns;
    std::vector<std::size_t> rows;
    std::size_t seen = 0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty()) {
            columns.clear();
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');)
            cells.push_back(cell);
        if (columns.empty()) {
            for (std::size_t k = 1; k < cells.size(); ++k) {
                const engine::Curve* found = nullptr;
                for (const engine::Curve& c : r.curves)
                    if (c.legend == cells[k])
                        found = &c;
                ASSERT_TRUE(found) << what << ": no curve of the engine is " << cells[k] << "\n" << copy;
                columns.push_back(found);
                ++seen;
            }
            rows.assign(columns.size(), 0);
            continue;
        }
        ASSERT_EQ(cells.size(), columns.size() + 1) << what << ": " << line;
        const double x = std::stod(cells[0]);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const engine::Curve& c = *columns[k];
            ASSERT_LT(rows[k], c.x.size()) << what << ": " << c.legend;
            EXPECT_NEAR(x, c.x[rows[k]], 1e-9) << what << ": " << c.legend;
            EXPECT_EQ(cells[k + 1], fifteenDigits(c.y[rows[k]])) << what << ": " << c.legend << " at " << x;
            if (++rows[k] == c.x.size())
                ++seen;
        }
    }
    EXPECT_EQ(seen, 2 * r.curves.size()) << what << ": every curve copied to its last point\n" << copy;
}

TEST_F(EngineFrontMatrix, ThePanelsAndTheCopyAreTheEnginesAndTheOldRoadsBits)
{
    const MatrixChoice choices[] = {
        {"a water drop over the whole range", "10", "0.6", "0", "180", "1", "0"},
        {"an absorbing drop over a part of the range", "3", "0.5", "30", "150", "0.5", "0.01"},
        {"the Debye series' orders", "5", "0.6", "0", "180", "1", "0", "Debye"},
        {"Young mod's rays", "20", "0.6", "10", "170", "0.5", "0", "Young mod"},
        {"Rayleigh", "0.02", "0.6", "0", "180", "2", "0", "Rayleigh"},
        {"Airy", "50", "0.6", "130", "150", "0.1", "0", "Airy", Light::PlaneWave, "2"},
        {"Mie in a Gaussian beam", "3", "0.6", "20", "160", "0.5", "0", "Mie", Light::BeamBelow},
        {"the Debye series in a Gaussian beam", "3", "0.6", "20", "160", "0.5", "0", "Debye", Light::BeamBelow},
    };
    for (const MatrixChoice& c : choices) {
        SCOPED_TRACE(c.what);
        const std::optional<engine::RunResult> run = sameRequestRun(draw(c), valueOf(c), c.what);
        ASSERT_TRUE(run);
        const engine::RunResult& r = *run;
        ASSERT_EQ(r.curves.size(), 4u);
        const std::int32_t first = std::max(r.angles.firstPoint, 1);
        const std::int32_t last = first + static_cast<std::int32_t>(r.curves[0].y.size()) - 1;
        ASSERT_GT(last, first + 10);
        std::vector<double> engine;
        for (const engine::Curve& curve : r.curves)
            engine.insert(engine.end(), curve.y.begin(), curve.y.end());
        const std::vector<double> shown = panels(first, last);
        EXPECT_TRUE(shown == engine) << "the panels are not the engine's curves";
        const std::string copy = copied();
        expectCopyOfTheCurves(copy, r, c.what);
        // (Values no run gives, so that a road that forms nothing is seen.)
        for (Array1<double>* a : {&f->MuellerS11, &f->MuellerS12, &f->MuellerS33, &f->MuellerS34})
            std::fill(a->begin(), a->end(), -7.0);
        const std::optional<engine::RunRequest> own = onTheWindowsOwnRoad([this] { return newPlotRequest(); });
        EXPECT_FALSE(own) << "the window's own road handed the engine a run";
        EXPECT_TRUE(panels(first, last) == shown) << "the window's own road gives other panels";
        EXPECT_EQ(copied(), copy) << "the window's own road gives another copy";
    }
}

// Descartes' ray sums, and the Debye series' central beam in a Gaussian beam, whose rays are added
// as intensities: New plot shows the engine's refusal of the same choices typed with no window and
// hands it nothing.
TEST_F(EngineFrontMatrix, IntensitiesWithoutPhasesAreRefusedAtNewPlotInTheEnginesWords)
{
    struct Refused {
        MatrixChoice c;
        bool central;
    };
    const Refused cases[] = {
        {{"Descartes", "20", "0.6", "0", "180", "1", "0", "Descartes"}, false},
        {{"the Debye series' central beam", "3", "0.6", "20", "160", "0.5", "0", "Debye", Light::BeamBelow}, true},
    };
    for (const Refused& e : cases) {
        SCOPED_TRACE(e.c.what);
        settings::Settings value = valueOf(e.c);
        value.window.centralBeam = e.central;
        const engine::RequestOf built = engine::requestOf(value, {});
        ASSERT_TRUE(built.request) << built.reason;
        const engine::RunResult refused = engine::run(*built.request);
        ASSERT_EQ(refused.outcome, engine::Outcome::Refused);
        chooseGraphOf("Scattering matrix", Drops::One, Light::PlaneWave, Panels::One);
        chooseMethod(QString::fromStdString(e.c.method));
        if (e.c.light == Light::BeamBelow)
            chooseTheBeam("0", "-4", "0", "6");
        if (mnuCentralBeam(*f).checked() != e.central)
            mnuCentralBeam(*f).click();
        typeSphereAndRange(e.c.radius, e.c.lambda, e.c.xmin, e.c.xmax, e.c.step);
        script().expectMessage(QString::fromStdString(refused.title), QString::fromStdString(refused.reason), tk::Ok);
        EXPECT_FALSE(newPlotRequest()) << "the window handed the engine a run";
    }
}

} // namespace
