// The views of the graph on show (Copy curves, the maxima's table, the readout under the mouse)
// read each drawing's values from its run's result: on a table of graphs (angle graphs, a variant,
// scans, size distributions, overplotted drawings, the two-panel displays, the scattering
// matrix's panels) their texts are those the kept points alone gave, bit for bit, and their
// numbers those of the engine's run of a request built with no window, formatted here. The
// lower panel of the two-panel displays and the scattering matrix's panels read their curves there
// too: their values the engine's, and the surface painted, at New plot, at another graph size and
// by Replot over a narrower range, the same pixels as the kept points gave.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QImage>
#include <QStatusBar>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "graph/dlogMaxima.h"
#include "graph/shown_curves.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/edit_menu.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "replot_choices.h"
#include "support/picture_checks.h"
#include "support/scratch.h"

namespace {

using replotcheck::Drops;
using replotcheck::Light;
using replotcheck::Panels;

// The wavelengths of the drawings: New plot at the first, an Overplot at each further one.
const std::vector<std::string> kLambdas = {"0.5", "0.6", "0.4"};

// A graph on show: its choices, how many drawings it holds, whether each of its curves is drawn
// with its result's values unchanged (false: a graph whose drawings hold no result) and how many
// curves a drawing copies (the main graph's and those of its further panels).
struct ShownGraph {
    const char* name;
    std::string graph, radius, xmin, xmax, step, angle, imag;
    Drops drops = Drops::One;
    Panels panels = Panels::One;
    std::size_t drawings = 1;
    bool fromResults = true;
    std::size_t curves = 3;
};

const ShownGraph kGraphs[] = {
    {"angles", "Intensity v. scattering angle", "10", "120", "160", "0.1", "0", "0"},
    {"phase_function", "Phase function", "3", "0", "180", "0.5", "0", "0.001"},
    {"intensity_v_radius", "Intensity v. radius", "10", "5", "6", "0.01", "140", "0"},
    {"q_v_radius", "Qext/Qsca/Qabs v. radius", "10", "0.5", "3", "0.01", "0", "0.01"},
    {"distribution_angles", "Intensity v. scattering angle", "10", "120", "160", "0.1", "0", "0", Drops::Distribution},
    {"distribution_v_radius", "Intensity v. radius", "10", "5", "6", "0.05", "140", "0", Drops::Distribution},
    {"overplotted_angles", "Intensity v. scattering angle", "10", "130", "145", "0.05", "0", "0", Drops::One,
     Panels::One, 3},
    {"overplotted_q", "Qext/Qsca/Qabs v. radius", "10", "0.5", "3", "0.02", "0", "0.01", Drops::One, Panels::One, 3},
    {"amplitude_and_phase", "Intensity v. scattering angle", "10", "120", "160", "0.1", "0", "0", Drops::One,
     Panels::AmplitudeAndPhase, 2},
    {"intensity_and_polarisation", "Intensity v. scattering angle", "10", "120", "160", "0.1", "0", "0", Drops::One,
     Panels::IntensityAndPolarisation},
    {"scattering_matrix", "Scattering matrix", "10", "0", "180", "1", "0", "0", Drops::One, Panels::One, 1, true, 4},
    {"matrix_v_wavelength", "Scattering matrix: wavelength", "10", "400", "700", "5", "60", "0.001", Drops::One,
     Panels::One, 1, true, 4},
};

// What the views show: the curves copied, the maxima's tables (as read, and every local maximum)
// and the readout at a few places of the graph.
struct Views {
    std::string copied, maximaRead, maximaEvery;
    std::vector<std::string> readouts;
};

// Each line of a text, without the CR LF between lines.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        out.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos)
            break;
        from = end + 2;
    }
    return out;
}

std::vector<std::string> split(const std::string& s, const std::string& by)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at = s.find(by); at != std::string::npos; at = s.find(by, from)) {
        out.push_back(s.substr(from, at - from));
        from = at + by.size();
    }
    out.push_back(s.substr(from));
    return out;
}

std::string fifteenDigits(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

// A value written to `digits` significant digits holds it to within half a unit of the last.
void expectDigits(double shown, double want, int digits, const std::string& what)
{
    EXPECT_LE(std::abs(shown - want), 0.50000001 * std::pow(10.0, 1 - digits) * std::abs(want) + 1e-300)
        << what << ": " << shown << " against " << want << " to " << digits << " digits";
}
void expectSixDigits(double shown, double want, const std::string& what) { expectDigits(shown, want, 6, what); }

// The significant digits a number is written with ("0.001250" 4, "3.24155E+07" 6).
int significantDigits(const std::string& number)
{
    std::string mantissa = number.substr(0, number.find_first_of("Ee"));
    int digits = 0;
    bool leading = true;
    for (char c : mantissa) {
        if (c < '0' || c > '9')
            continue;
        if (leading && c == '0')
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

class ShownViews : public replotcheck::ReplotWindow {
protected:
    void TearDown() override
    {
        setCurvesReadFromResults(true);
        replotcheck::ReplotWindow::TearDown();
    }

    static settings::Settings valueOf(const ShownGraph& g, const std::string& lambda)
    {
        return valueOfMieGraph({g.graph, g.radius, lambda, g.xmin, g.xmax, g.step, g.angle, g.imag, g.drops,
                                Light::PlaneWave, g.panels});
    }

    // The graph chosen and its sphere, range and angle typed at the first wavelength, as the user
    // does.
    void typeGraph(const ShownGraph& g)
    {
        chooseGraphOf(g.graph, g.drops, Light::PlaneWave, g.panels);
        mnuRI_Fixed1(*f).userClick();
        txtRefractReal(*f).userType("1.333");
        txtRefractImag(*f).userType(QString::fromStdString(g.imag));
        txtRefractMedium(*f).userType("1");
        typeSphereAndRange(g.radius, kLambdas[0], g.xmin, g.xmax, g.step);
        txtAngle(*f).userType(QString::fromStdString(g.angle));
    }

    // New plot of the graph and an Overplot at each further wavelength: the requests handed.
    std::vector<std::optional<engine::RunRequest>> draw(const ShownGraph& g)
    {
        typeGraph(g);
        if (g.fromResults)
            pick(cboPol(*f), "All 3");
        std::vector<std::optional<engine::RunRequest>> handed{newPlotRequestShowingNoMessage(g.name)};
        for (std::size_t k = 1; k < g.drawings; ++k) {
            txtLambda(*f).userType(QString::fromStdString(kLambdas[k]));
            handed.push_back(overplotRequest());
        }
        EXPECT_EQ(f->ShownSources.size(), g.drawings) << g.name;
        EXPECT_TRUE(curvesOnShow(*f)) << g.name;
        return handed;
    }

    // The surface as painted, saved for a person to look at as `name`.png.
    QImage painted(const std::string& name)
    {
        f->surface().save(picturePath(QString::fromStdString(name + ".png")));
        return f->surface().image().copy();
    }

    // What the graph on show paints and holds in a window just started, at each step its panels
    // are drawn in: New plot and an Overplot of another wavelength (at another step, the drawings
    // not on one grid, a Replot draws them from what they hold; none for an empty step), another
    // graph size, and Replot over a narrower range. The requests handed at New plot and Overplot.
    struct Steps {
        std::vector<QImage> pictures;
        std::vector<Views> views;
        std::vector<std::optional<engine::RunRequest>> handed;
    };
    Steps drawSteps(const ShownGraph& g, const std::string& pol, const std::string& overplotStep,
                         const std::string& narrowMin, const std::string& narrowMax, const std::string& name,
                         const std::function<void(const std::string&,
                                                  const std::vector<std::optional<engine::RunRequest>>&)>& atEachStep)
    {
        Steps out;
        f.reset();
        f = startedWindow(1024, 768);
        typeGraph(g);
        pick(cboPol(*f), QString::fromStdString(pol));
        const auto step = [&](const std::string& what) {
            EXPECT_TRUE(script().shown().empty()) << g.name << " " << what << ": a message";
            out.pictures.push_back(painted(name + "_" + what));
            out.views.push_back(views());
            atEachStep(what, out.handed);
        };
        out.handed.push_back(newPlotRequestShowingNoMessage(g.name));
        if (!overplotStep.empty()) {
            txtLambda(*f).userType(QString::fromStdString(kLambdas[1]));
            cboStep(*f).userType(QString::fromStdString(overplotStep));
            out.handed.push_back(overplotRequest());
        }
        EXPECT_EQ(f->ShownSources.size(), out.handed.size()) << g.name;
        step("drawn");
        mnuLarge(*f).userClick();
        step("large");
        txtXmin(*f).userType(QString::fromStdString(narrowMin));
        txtXmax(*f).userType(QString::fromStdString(narrowMax));
        EXPECT_TRUE(cmdReplot(*f).visible() && cmdReplot(*f).enabled()) << g.name << ": Replot not offered";
        cmdReplot(*f).userClick();
        step("narrower");
        return out;
    }

    // The steps painted and read the same, pixel for pixel and text for text.
    static void expectSameSteps(const Steps& now, const Steps& before)
    {
        ASSERT_EQ(now.pictures.size(), before.pictures.size());
        for (std::size_t i = 0; i < now.pictures.size(); ++i) {
            EXPECT_EQ(picturecheck::differentPixels(now.pictures[i], before.pictures[i]), 0) << "step " << i;
            EXPECT_EQ(now.views[i].copied, before.views[i].copied) << "step " << i;
            EXPECT_EQ(now.views[i].maximaRead, before.views[i].maximaRead) << "step " << i;
            EXPECT_EQ(now.views[i].maximaEvery, before.views[i].maximaEvery) << "step " << i;
            EXPECT_EQ(now.views[i].readouts, before.views[i].readouts) << "step " << i;
        }
    }

    // Every curve of the lower panel holds, point by point, the engine's curve of its drawing's
    // result of its legend (the phase of its polarisation, or the degree of polarisation), bit for
    // bit, over every point of that curve within the panel's axes. Each drawing's curves are
    // counted in `seen`.
    void expectLowerCurvesOfResults(const std::vector<engine::RunResult>& results, Panels panels,
                                    const std::string& what, std::vector<int>& seen)
    {
        const std::vector<ShownCurve> lower = curvesWithValues(f->ShownLowerCurves, f->ShownSources);
        seen.resize(results.size());
        for (const ShownCurve& c : lower) {
            ASSERT_GE(c.drawing, 0) << what;
            ASSERT_LT(static_cast<std::size_t>(c.drawing), results.size()) << what;
            const char* phases[] = {"Phase of S1", "Phase of S2", "Phase of (S1 + S2) / 2"};
            const std::string legend = panels == Panels::IntensityAndPolarisation
                                           ? std::string("Degree of polarisation")
                                           : phases[std::clamp<int>(c.series, 1, 3) - 1];
            const engine::RunResult& r = results[static_cast<std::size_t>(c.drawing)];
            const auto e = std::find_if(r.curves.begin(), r.curves.end(),
                                        [&](const engine::Curve& k) { return k.legend == legend; });
            ASSERT_NE(e, r.curves.end()) << what << ": no curve " << legend;
            ++seen[static_cast<std::size_t>(c.drawing)];
            const ShownFrame& a = f->ShownLowerAxes;
            const double slack = 1e-9 * std::max({1.0, std::abs(a.xMin), std::abs(a.xMax)});
            std::vector<std::size_t> within;
            for (std::size_t i = 0; i < e->x.size(); ++i)
                if (e->x[i] >= a.xMin - slack && e->x[i] <= a.xMax + slack)
                    within.push_back(i);
            ASSERT_EQ(c.x.size(), within.size()) << what << ": the points of " << c.name << " of drawing " << c.drawing;
            ASSERT_EQ(c.y.size(), c.x.size()) << what << ": " << c.name;
            for (std::size_t k = 0; k < within.size(); ++k) {
                ASSERT_NEAR(c.x[k], e->x[within[k]], slack) << what << ": " << c.name;
                ASSERT_EQ(c.y[k], e->y[within[k]]) << what << ": " << legend << " of drawing " << c.drawing
                                                    << " at " << c.x[k];
            }
        }
    }

    // Whether every curve of every panel reads its values from its drawing's result (true) or
    // keeps them itself; none holds both.
    void expectCurvesRead(bool read, const std::string& what)
    {
        for (const auto* curves : {&f->ShownCurves, &f->ShownLowerCurves, &f->ShownPanels})
            for (const ShownCurve& c : *curves) {
                const std::string lower = curves == &f->ShownLowerCurves ? " (lower panel)"
                                          : curves == &f->ShownPanels    ? " (a further panel)"
                                                                         : "";
                EXPECT_EQ(c.column != ShownColumn::None, read) << what << ": " << c.name << lower << " of drawing " << c.drawing;
                EXPECT_EQ(c.y.empty(), read) << what << ": " << c.name << lower << " of drawing " << c.drawing;
            }
    }

    void moveMouse(double x, double y)
    {
        const QPointF at(x / 15, y / 15);
        QMouseEvent move(QEvent::MouseMove, at, f->surface().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&f->surface(), &move);
    }

    std::string maximaCopied(bool every)
    {
        std::string copied;
        script().expectDialog("dlogMaxima", [&](QWidget&) {
            dlogMaxima& d = f->dialog<dlogMaxima>();
            if ((d.chkEvery.value() == 1) != every)
                d.chkEvery.userClick();
            QGuiApplication::clipboard()->clear();
            d.cmdCopy.userClick();
            copied = QGuiApplication::clipboard()->text().toStdString();
            d.cmdClose.userClick();
        });
        mnuMaxima(*f).userClick();
        return copied;
    }

    // The views of the graph on show, as the user reaches them.
    Views views()
    {
        Views v;
        QGuiApplication::clipboard()->clear();
        mnuCopyCurves(*f).userClick();
        v.copied = QGuiApplication::clipboard()->text().toStdString();
        v.maximaRead = maximaCopied(false);
        v.maximaEvery = maximaCopied(true);
        const ShownFrame& a = f->ShownAxes;
        for (double share : {0.03, 0.31, 0.5, 0.77, 0.97}) {
            moveMouse(a.left + share * (a.right - a.left), (a.top + a.bottom) / 2);
            v.readouts.push_back(f->statusBar()->currentMessage().toStdString());
        }
        return v;
    }

    // The engine's curve of a title in the views ("Perpendicular", "Qext (0.6 um)"): the
    // drawing's result's curve of that legend.
    const engine::Curve* curveOfTitle(const std::vector<engine::RunResult>& results, const std::string& title,
                                      const std::string& what)
    {
        const std::vector<std::string> legends = shownLegends(*f);
        for (std::size_t d = 0; d < results.size(); ++d)
            for (const engine::Curve& c : results[d].curves) {
                const bool plain = legends.size() < 2 || legends[d].empty();
                if (title == (plain ? c.legend : c.legend + " (" + legends[d] + ")"))
                    return &c;
            }
        ADD_FAILURE() << what << ": no curve of the results is " << title;
        return nullptr;
    }

    // The copy as text: every row of every column the engine's value at the row's x, as this test
    // writes it; every point of each curve within the axes there.
    void expectCopiedResults(const std::string& copied, const std::vector<engine::RunResult>& results,
                             std::size_t curvesADrawing, const std::string& what)
    {
        const ShownFrame& a = f->ShownAxes;
        const double slack = 1e-9 * std::max({1.0, std::abs(a.xMin), std::abs(a.xMax)});
        const auto within = [&](const engine::Curve& c) {
            std::vector<std::size_t> out;
            for (std::size_t i = 0; i < c.x.size(); ++i)
                if (c.x[i] >= a.xMin - slack && c.x[i] <= a.xMax + slack)
                    out.push_back(i);
            return out;
        };
        const std::vector<std::string> lines = linesOf(copied);
        std::size_t columns = 0;
        for (std::size_t at = 0; at < lines.size();) {
            const std::vector<std::string> header = split(lines[at], "\t");
            ASSERT_EQ(header.front(), f->ShownAxes.xName) << what;
            std::vector<const engine::Curve*> curves;
            for (std::size_t k = 1; k < header.size(); ++k) {
                curves.push_back(curveOfTitle(results, header[k], what));
                ASSERT_TRUE(curves.back()) << what;
            }
            columns += curves.size();
            std::size_t rows = 0;
            for (++at; at < lines.size() && !lines[at].empty(); ++at, ++rows) {
                const std::vector<std::string> row = split(lines[at], "\t");
                ASSERT_EQ(row.size(), header.size()) << what << ": " << lines[at];
                const double x = std::stod(row[0]);
                for (std::size_t k = 0; k < curves.size(); ++k) {
                    const engine::Curve& c = *curves[k];
                    const std::vector<std::size_t> in = within(c);
                    ASSERT_LT(rows, in.size()) << what << ": " << header[k + 1];
                    const std::size_t i = in[rows];
                    EXPECT_NEAR(x, c.x[i], 1e-9 * std::max(1.0, std::abs(x))) << what << ": " << header[k + 1];
                    EXPECT_EQ(row[k + 1], fifteenDigits(c.y[i])) << what << ": " << header[k + 1] << " at " << x;
                }
            }
            for (const engine::Curve* c : curves)
                EXPECT_EQ(rows, within(*c).size()) << what << ": the points of " << c->legend;
            while (at < lines.size() && lines[at].empty())
                ++at;
        }
        // Every drawing's curves: the main graph's (those of the upper panel) and its further panels'.
        EXPECT_EQ(columns, curvesADrawing * results.size()) << what;
    }

    // Every local maximum listed is one of the engine's curve within the axes, and each of them is
    // listed: a point above the one before it and not below the one after it.
    void expectEveryMaximumOfResults(const std::string& table, const std::vector<engine::RunResult>& results,
                                     const std::string& what)
    {
        std::map<const engine::Curve*, std::vector<std::pair<double, double>>> listed;
        const std::vector<std::string> lines = linesOf(table);
        ASSERT_FALSE(lines.empty()) << what;
        for (std::size_t k = 1; k < lines.size(); ++k) {
            if (lines[k].empty())
                continue;
            const std::vector<std::string> cells = split(lines[k], "\t");
            ASSERT_EQ(cells.size(), 6u) << what << ": " << lines[k];
            const engine::Curve* c = curveOfTitle(results, cells[0], what);
            ASSERT_TRUE(c) << what;
            listed[c].emplace_back(std::stod(cells[1]), std::stod(cells[2]));
        }
        const ShownFrame& a = f->ShownAxes;
        for (const engine::RunResult& r : results)
            for (const engine::Curve& c : r.curves) {
                std::vector<std::pair<double, double>> want;
                for (std::size_t k = 1; k + 1 < c.y.size(); ++k)
                    if (c.y[k] > c.y[k - 1] && c.y[k] >= c.y[k + 1] && c.x[k] >= a.xMin - 1e-9 && c.x[k] <= a.xMax + 1e-9)
                        want.emplace_back(c.x[k], c.y[k]);
                const std::vector<std::pair<double, double>>& got = listed[&c];
                if (c.legend.rfind("Phase", 0) == 0 || c.legend.rfind("Degree", 0) == 0 ||
                    c.legend.find("/S11") != std::string::npos)
                    continue;  // the lower panel and the matrix's further panels are not read
                ASSERT_EQ(got.size(), want.size()) << what << ": the maxima of " << c.legend;
                for (std::size_t k = 0; k < want.size(); ++k) {
                    expectSixDigits(got[k].first, want[k].first, what + ": " + c.legend + "'s maximum's x");
                    expectSixDigits(got[k].second, want[k].second, what + ": " + c.legend + "'s maximum");
                }
            }
    }

    // Each value of the readout is the engine's at the computed point nearest the x it shows, in
    // the order of the curves on show.
    void expectReadoutOfResults(const std::string& line, const std::vector<engine::RunResult>& results,
                                std::size_t curvesADrawing, const std::string& what)
    {
        ASSERT_EQ(line.rfind(f->ShownAxes.xName + " ", 0), 0u) << what << ": " << line;
        std::vector<std::string> values;
        const std::vector<std::string> groups = split(line, "  |  ");
        if (groups.size() == 1) {
            const std::vector<std::string> parts = split(line, "   ");
            values.assign(parts.begin() + 1, parts.end());
        } else {
            for (std::size_t k = 1; k < groups.size(); ++k) {
                const std::size_t colon = groups[k].find(": ");
                for (const std::string& v : split(colon == std::string::npos ? groups[k] : groups[k].substr(colon + 2), ", "))
                    values.push_back(v);
            }
        }
        const std::string head = split(groups.front(), "   ").front();
        const double x = std::stod(head.substr(head.rfind(' ') + 1));
        // The values are written to as many digits as the status line has room for, the same for
        // every one of them (a trailing zero left out).
        int digits = 0;
        for (const std::string& v : values)
            digits = std::max(digits, significantDigits(v.substr(v.rfind(' ') + 1)));
        ASSERT_GE(digits, 3) << what << ": " << line;
        std::size_t k = 0;
        for (const engine::RunResult& r : results)
            for (std::size_t c = 0; c < curvesADrawing && c < r.curves.size(); ++c, ++k) {
                ASSERT_LT(k, values.size()) << what << ": " << line;
                const engine::Curve& curve = r.curves[c];
                std::size_t nearest = 0;
                for (std::size_t i = 1; i < curve.x.size(); ++i)
                    if (std::abs(curve.x[i] - x) < std::abs(curve.x[nearest] - x))
                        nearest = i;
                const double shown = std::stod(values[k].substr(values[k].rfind(' ') + 1));
                expectDigits(shown, curve.y[nearest], digits, what + ": " + curve.legend + " in " + line);
            }
        EXPECT_EQ(k, values.size()) << what << ": " << line;
    }

    // The graph drawn with the views reading the kept points alone, then drawn again with them
    // reading the results: the same texts; these the engine's values.
    void expectViewsOfResults(const ShownGraph& g)
    {
        SCOPED_TRACE(g.name);
        setCurvesReadFromResults(false);
        draw(g);
        const Views before = views();
        setCurvesReadFromResults(true);
        const std::vector<std::optional<engine::RunRequest>> handed = draw(g);
        // A curve whose values its drawing's result holds keeps none of its own.
        expectCurvesRead(g.fromResults, g.name);
        const Views now = views();
        EXPECT_EQ(now.copied, before.copied) << g.name;
        EXPECT_EQ(now.maximaRead, before.maximaRead) << g.name;
        EXPECT_EQ(now.maximaEvery, before.maximaEvery) << g.name;
        EXPECT_EQ(now.readouts, before.readouts) << g.name;
        if (!g.fromResults)
            return;
        std::vector<engine::RunResult> results;
        for (std::size_t k = 0; k < handed.size(); ++k) {
            const std::optional<engine::RunResult> r = sameRequestRun(handed[k], valueOf(g, kLambdas[k]), g.name);
            ASSERT_TRUE(r) << g.name;
            results.push_back(*r);
        }
        expectCopiedResults(now.copied, results, g.curves, g.name);
        expectEveryMaximumOfResults(now.maximaEvery, results, g.name);
        for (const std::string& line : now.readouts)
            expectReadoutOfResults(line, results, g.curves, g.name);
    }
};

} // namespace

TEST_F(ShownViews, TheViewsReadEachDrawingsResultAsTheKeptPointsGaveIt)
{
    for (const ShownGraph& g : kGraphs)
        expectViewsOfResults(g);
}

// The lower panel of the two panels, of an angle graph and of a scan against size, the phases of
// every polarisation and the degree of polarisation drawn as the curve of a polarisation other
// than the first: its curves read their values from their drawings' results at every step, the
// values the engine's of a request built with no window, and the surface painted and the views
// bit for bit what the kept points gave.
TEST_F(ShownViews, TheLowerPanelReadsEachDrawingsResultAsTheKeptPointsPaintedIt)
{
    struct LowerGraph {
        ShownGraph g;
        std::string pol, overplotStep, narrowMin, narrowMax;
    };
    const LowerGraph cases[] = {
        {{"angles_phase", "Intensity v. scattering angle", "10", "120", "160", "0.1", "0", "0", Drops::One,
          Panels::AmplitudeAndPhase, 2},
         "All 3", "0.2", "130", "150"},
        {{"angles_polarisation", "Intensity v. scattering angle", "10", "120", "160", "0.1", "0", "0", Drops::One,
          Panels::IntensityAndPolarisation, 2},
         "Parallel", "0.2", "130", "150"},
        {{"radius_phase", "Intensity v. radius", "10", "5", "6", "0.01", "140", "0", Drops::One,
          Panels::AmplitudeAndPhase, 2},
         "All 3", "0.02", "5.2", "5.8"},
        // (On one grid: Replot draws both panels from each drawing's result.)
        {{"radius_polarisation", "Intensity v. radius", "10", "5", "6", "0.01", "140", "0", Drops::One,
          Panels::IntensityAndPolarisation, 2},
         "Unpolarised", "0.01", "5.2", "5.8"},
    };
    for (const LowerGraph& k : cases) {
        const ShownGraph& g = k.g;
        SCOPED_TRACE(g.name);
        setCurvesReadFromResults(false);
        const Steps before = drawSteps(g, k.pol, k.overplotStep, k.narrowMin, k.narrowMax,
                                            std::string("shown_lower_kept_") + g.name,
                                            [&](const std::string& what, const auto&) { expectCurvesRead(false, what); });
        setCurvesReadFromResults(true);
        // The engine's runs of the two drawings' requests, built with no window.
        std::vector<engine::RunResult> results;
        std::vector<int> seen;
        const auto atEachStep = [&](const std::string& what, const std::vector<std::optional<engine::RunRequest>>& handed) {
            expectCurvesRead(true, what);
            if (results.empty()) {
                ShownGraph over = g;
                over.step = k.overplotStep;
                for (const auto& [request, value] : {std::pair{handed[0], valueOf(g, kLambdas[0])},
                                                     std::pair{handed[1], valueOf(over, kLambdas[1])}}) {
                    settings::Settings v = value;
                    v.window.polarisation = k.pol;
                    const std::optional<engine::RunResult> r = sameRequestRun(request, v, g.name);
                    ASSERT_TRUE(r) << g.name;
                    results.push_back(*r);
                }
            }
            expectLowerCurvesOfResults(results, g.panels, std::string(g.name) + " " + what, seen);
        };
        const Steps now = drawSteps(g, k.pol, k.overplotStep, k.narrowMin, k.narrowMax,
                                         std::string("shown_lower_read_") + g.name, atEachStep);
        ASSERT_EQ(seen.size(), 2u);
        for (std::size_t d = 0; d < seen.size(); ++d)
            EXPECT_GT(seen[d], 0) << "no curve of drawing " << d << " in the lower panel";
        expectSameSteps(now, before);
    }
}

// New plot of a two-panel display draws both panels, as any redraw of it does: the lower panel's
// curves are the engine's of a request built with no window (every polarisation's phase, or the
// degree of polarisation), and the surface painted is, pixel for pixel, the one another graph size
// and back paints.
TEST_F(ShownViews, NewPlotDrawsBothPanelsAsARedrawDoes)
{
    const ShownGraph cases[] = {
        {"new_plot_radius_polarisation", "Intensity v. radius", "10", "5", "6", "0.01", "140", "0", Drops::One,
         Panels::IntensityAndPolarisation},
        {"new_plot_radius_phase", "Intensity v. radius", "10", "5", "6", "0.01", "140", "0", Drops::One,
         Panels::AmplitudeAndPhase},
        {"new_plot_angles_polarisation", "Intensity v. scattering angle", "10", "120", "160", "0.1", "0", "0",
         Drops::One, Panels::IntensityAndPolarisation},
        {"new_plot_angles_phase", "Intensity v. scattering angle", "10", "120", "160", "0.1", "0", "0", Drops::One,
         Panels::AmplitudeAndPhase},
    };
    for (const ShownGraph& g : cases) {
        SCOPED_TRACE(g.name);
        f.reset();
        f = startedWindow(1024, 768);
        typeGraph(g);
        pick(cboPol(*f), "All 3");
        const std::optional<engine::RunRequest> handed = newPlotRequestShowingNoMessage(g.name);
        const QImage drawn = painted(std::string(g.name) + "_drawn");
        EXPECT_TRUE(f->ShownLowerAxes.axes) << "no lower panel";
        const std::optional<engine::RunResult> r = sameRequestRun(handed, valueOf(g, kLambdas[0]), g.name);
        ASSERT_TRUE(r);
        std::vector<int> seen;
        expectLowerCurvesOfResults({*r}, g.panels, "New plot", seen);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], g.panels == Panels::AmplitudeAndPhase ? 3 : 1) << "the lower panel's curves";
        expectCurvesRead(true, "New plot");

        // Another graph size, and back to the one New plot drew at.
        tk::MenuItem* sizes[] = {&mnuVLarge(*f), &mnuLarge(*f), &mnuMedium(*f), &mnuSmall(*f)};
        const auto at = std::find_if(std::begin(sizes), std::end(sizes), [](tk::MenuItem* m) { return m->checked(); });
        ASSERT_NE(at, std::end(sizes)) << "no graph size ticked";
        tk::MenuItem& other = *at == &mnuLarge(*f) ? mnuMedium(*f) : mnuLarge(*f);
        other.userClick();
        (*at)->userClick();
        EXPECT_TRUE(script().shown().empty()) << "a message";
        const QImage redrawn = painted(std::string(g.name) + "_redrawn");
        EXPECT_EQ(picturecheck::differentPixels(drawn, redrawn), 0);
        seen.clear();
        expectLowerCurvesOfResults({*r}, g.panels, "redrawn", seen);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], g.panels == Panels::AmplitudeAndPhase ? 3 : 1) << "the lower panel's curves redrawn";
    }
}

// The scattering matrix's panels, over angle and against wavelength, at New plot, another graph
// size and Replot over a narrower range: every panel's curve reads its values from the drawing's
// result, the copy is the engine's of a request built with no window, and the surface painted and
// the views are, bit for bit, what the kept points gave.
TEST_F(ShownViews, TheMatrixPanelsReadTheirDrawingsResultAsTheKeptPointsPaintedThem)
{
    struct MatrixGraph {
        ShownGraph g;
        std::string narrowMin, narrowMax;
    };
    const MatrixGraph cases[] = {
        {{"matrix_angles", "Scattering matrix", "10", "0", "180", "0.5", "0", "0", Drops::One, Panels::One, 1, true,
          4},
         "60", "150"},
        {{"matrix_wavelength", "Scattering matrix: wavelength", "10", "400", "700", "5", "60", "0.001", Drops::One,
          Panels::One, 1, true, 4},
         "450", "600"},
    };
    for (const MatrixGraph& k : cases) {
        const ShownGraph& g = k.g;
        SCOPED_TRACE(g.name);
        setCurvesReadFromResults(false);
        const Steps before = drawSteps(g, "All 3", "", k.narrowMin, k.narrowMax,
                                            std::string("shown_matrix_kept_") + g.name,
                                            [&](const std::string& what, const auto&) { expectCurvesRead(false, what); });
        setCurvesReadFromResults(true);
        std::optional<engine::RunResult> result;
        const auto atEachStep = [&](const std::string& what, const std::vector<std::optional<engine::RunRequest>>& handed) {
            expectCurvesRead(true, what);
            EXPECT_EQ(f->ShownPanels.size(), 3u) << what;
            if (!result)
                result = sameRequestRun(handed[0], valueOf(g, kLambdas[0]), g.name);
            ASSERT_TRUE(result) << what;
            QGuiApplication::clipboard()->clear();
            mnuCopyCurves(*f).userClick();
            expectCopiedResults(QGuiApplication::clipboard()->text().toStdString(), {*result}, g.curves,
                                std::string(g.name) + " " + what);
        };
        const Steps now = drawSteps(g, "All 3", "", k.narrowMin, k.narrowMax,
                                         std::string("shown_matrix_read_") + g.name, atEachStep);
        expectSameSteps(now, before);
    }
}
