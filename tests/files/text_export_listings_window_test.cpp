// Save as text on the running program after an impulse response (its pulse, the spectrum
// listing with "Save all?", the time maps and local maxima, also of a coated sphere), after
// Huygens and, in the expert mode, after the Heiligenschein: the listings hold the run's
// arrays, labelled by the run's angles, and the window keeps its state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "control/services.h"
#include "files/result_fixtures.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "platform/keys.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "support/scratch.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::Method;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> f;
    std::istringstream in(line);
    for (std::string item; std::getline(in, item, '\t');)
        f.push_back(item);
    if (!line.empty() && line.back() == '\t')
        f.emplace_back();
    return f;
}

double number(const std::string& field) { return std::stod(field); }

// The index of the first line that begins with `head`.
std::size_t lineOf(const std::vector<std::string>& lines, const std::string& head)
{
    const auto i =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
    EXPECT_NE(i, lines.end()) << head;
    return static_cast<std::size_t>(i - lines.begin());
}

class TextExportListingsWindow : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        fs::create_directories(dir);
        // The map is drawn at the end of its run; the export needs only its arrays.
        control::services().PlotLee = [](Form1&) {};
    }
    void TearDown() override
    {
        control::resetServices();
        StartedWindow::TearDown();
        fs::remove_all(dir);
    }
    std::vector<std::string> saveAsText()
    {
        const fs::path file = dir / ("listing" + std::to_string(++saves) + ".txt");
        script().expectSaveFile(QString::fromStdString(file.string()));
        mnuSaveText(*f).userClick();
        return fixtures::linesOf(fixtures::bytesOf(file.string()));
    }
    // An impulse response over 0 to 10 degrees by 1; `inside` plays the user in the pulse
    // dialog before OK.
    void impulseResponse(std::function<void(dlogImpulse&)> inside = {})
    {
        script().expectDialog("dlogImpulse", [inside](QWidget& d) {
            auto& dialog = static_cast<dlogImpulse&>(d);
            if (inside)
                inside(dialog);
            dialog.OKButton.userClick();
        });
        choose("Impulse response");
        txtXmin(*f).userType("0");
        txtXmax(*f).userType("10");
        cboStep(*f).userType("1");
        const std::size_t shown = script().shown().size();
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(script().shown().size(), shown) << "no message";
        ASSERT_EQ(f->ImpulseState, 2);
    }
    void openExpertMode()
    {
        for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), k);
    }
    fs::path dir = scratchPath("listings");
    int saves = 0;
};

TEST_F(TextExportListingsWindow, ImpulseResponseTimeMapsAndLocalMaxima)
{
    Form1& w = *f;
    impulseResponse();
    const std::int32_t first = w.FirstPointIndex, last = w.LastPointIndex, firstCalc = w.FirstCalcIndex;
    ASSERT_EQ(first, 1);
    ASSERT_EQ(last, 11);
    ASSERT_LT(w.FirstPointIndex - firstCalc, 1);
    // Times 10 to 30 fs.
    txtF9_min(w).setText("10");
    txtF9_max(w).setText("30");
    const std::int32_t band = w.TimeIndexFirst;
    const auto lines = saveAsText();
    EXPECT_EQ(w.ImpulseState, 2);
    EXPECT_EQ(w.TimeIndexFirst, band);

    const std::size_t head = lineOf(lines, "Nominal wavelength = ");
    EXPECT_EQ(lines.at(head), "Nominal wavelength = " + txtLambda(w).text().toStdString() + " \xB5m");
    EXPECT_EQ(lines.at(head + 1), "Pulse shape = Gaussian");
    EXPECT_EQ(lines.at(head + 2), "Pulse duration = 10 femtoseconds");
    EXPECT_EQ(lines.at(head + 3), "Spectrum truncated at -30 dB");
    EXPECT_EQ(lines.at(head + 5), "Number of samples =  1024  Sampling factor = 1");
    EXPECT_EQ(lines.at(head + 6), "Radius = " + txtRadius(w).text().toStdString() + " \xB5m");
    EXPECT_EQ(lines.at(head + 7), "");

    // The perpendicular map: a column per displayed angle 0 .. 10 degrees, the run's rows.
    const std::size_t map = lineOf(lines, "Perpendicular polarisation") + 1;
    EXPECT_EQ(lines.at(map), "\tScattering angle (degrees)");  // names the row of angles under it
    const auto angles = fieldsOf(lines.at(map + 1));
    ASSERT_EQ(angles.size(), 12u);
    for (int a = 1; a <= 11; ++a)
        EXPECT_EQ(number(angles.at(static_cast<std::size_t>(a))), a - 1);
    const double dt = w.MapSampleIntervalFs;
    const auto k0 = static_cast<std::int32_t>(std::floor(10 / dt + 0.5));
    const auto k1 = static_cast<std::int32_t>(std::floor(30 / dt + 0.5));
    for (std::int32_t k = k0; k <= k1; ++k) {
        const auto row = fieldsOf(lines.at(map + 2 + static_cast<std::size_t>(k - k0)));
        ASSERT_EQ(row.size(), 12u);
        EXPECT_NEAR(number(row[0]), std::floor(k * dt * 1000 + 0.5) / 1000, 1e-12);
        for (int a = 1; a <= 11; ++a) {
            const float v = w.LeeComp1Perp(a - firstCalc, k);
            EXPECT_NEAR(number(row.at(static_cast<std::size_t>(a))), v, 1e-6 * v);
        }
    }
    EXPECT_EQ(lines.at(map + 2 + static_cast<std::size_t>(k1 - k0 + 1)), "");

    // Local maxima: two passes, 11 + 10 rows, each the angle and two blocks.
    const std::size_t maxima = lineOf(lines, "Local maxima");
    ASSERT_EQ(lines.size(), maxima + 3 + 21);
    for (std::size_t r = 0; r < 21; ++r) {
        const auto row = fieldsOf(lines.at(maxima + 3 + r));
        ASSERT_EQ(row.size(), 9u);
        EXPECT_EQ(number(row[0]), r < 11 ? static_cast<double>(r) : 20.0 - static_cast<double>(r));
        if (!row[1].empty()) {
            // The raw maximum is a sample of the row; the refined time lies within a sample.
            const double t = number(row[1]);
            const auto k = static_cast<std::int32_t>(std::lround(t / dt));
            const int a = static_cast<int>(number(row[0])) + 1;
            const double v = w.LeeComp1Perp(a - firstCalc, k);
            EXPECT_NEAR(number(row[2]), v, 1e-14 * v);
            EXPECT_LT(std::abs(number(row[3]) - t), dt);
            EXPECT_GE(number(row[4]), number(row[2]) * (1 - 1e-9));
        }
    }
}

// The pulse edited in its dialog after the run: the text export and the file of the
// impulse-response window both describe the pulse the map was computed with.
TEST_F(TextExportListingsWindow, ImpulseFilesWriteThePulseOfTheMap)
{
    Form1& w = *f;
    impulseResponse();
    const std::string lambda = txtLambda(w).text().toStdString();
    dlogImpulse& d = w.dialog<dlogImpulse>();
    auto editPulse = [&] {
        d.txtWavelength.setText("0.8");
        d.cboPulseDuration.setText("20");
    };

    // The impulse-response window of an angle, the pulse edited while it is open.
    const fs::path file = dir / "angle.txt";
    script().expectDialog("ImpulsePlot", [&](QWidget& p) {
        auto& plot = static_cast<ImpulsePlot&>(p);
        editPulse();
        plot.mnuSave.userClick();
        plot.cmdClose.userClick();
    });
    script().expectSaveFile(QString::fromStdString(file.string()));
    w.surface().onMouseDown(1, 0, 8000, (w.PlotTop + w.PlotBottom) / 2);
    ASSERT_NE(txtLambda(w).text().toStdString(), lambda);
    const auto lines = saveAsText();
    const std::size_t head = lineOf(lines, "Nominal wavelength = ");
    EXPECT_EQ(lines.at(head), "Nominal wavelength = " + lambda + " \xB5m");
    EXPECT_EQ(lines.at(head + 2), "Pulse duration = 10 femtoseconds");
    const auto plot = fixtures::linesOf(fixtures::bytesOf(file.string()));
    EXPECT_EQ(plot.at(lineOf(plot, "Wavelength: ")), "Wavelength: " + lambda + " um");
    EXPECT_EQ(plot.at(lineOf(plot, "PulseDuration: ")), "PulseDuration: 10 fs");
}

TEST_F(TextExportListingsWindow, SaveAllListsTheSpectrumAndKeepsTheWindowsBand)
{
    Form1& w = *f;
    impulseResponse([](dlogImpulse& d) { d.chkSave.setValue(1); });
    const std::int32_t first = w.TimeIndexFirst, last = w.TimeIndexLast;
    const float lambdaMin = w.LambdaMin, lambdaMax = w.LambdaMax;
    const std::string refractText = txtRefractReal(w).text().toStdString();
    auto lines = saveAsText();
    std::size_t limit = lineOf(lines, "Limit = ");
    EXPECT_EQ(lines.at(limit), "Limit = -30 dB");
    EXPECT_NEAR(number(lines.at(limit + 1).substr(20)), lambdaMax, 1e-6);
    EXPECT_NEAR(number(lines.at(limit + 2).substr(20)), lambdaMin, 1e-6);
    ASSERT_EQ(lines.size(), limit + 5 + static_cast<std::size_t>(last - first + 1) + 1);
    const double lambda0 = tk::valueOf(txtLambda(w));
    for (std::int32_t n = first; n <= last; ++n) {
        const auto row = fieldsOf(lines.at(limit + 5 + static_cast<std::size_t>(n - first)));
        ASSERT_EQ(row.size(), 5u);
        const double lambda = lambda0 * 1024 / (4.0 * n);
        EXPECT_NEAR(number(row[0]), lambda, 1e-13);
        EXPECT_NEAR(number(row[1]), 0.3 / lambda, 1e-13);
        EXPECT_NEAR(number(row[2]), std::hypot(w.PulseRealOut[n], w.PulseImagOut[n]), 1e-12);
    }
    EXPECT_EQ(lines.back(), "");
    // The sphere's index at the row's wavelength: water's real part there.
    const auto row = fieldsOf(lines.at(limit + 5));
    EXPECT_GT(number(row.at(3)), 1.3);
    EXPECT_LT(number(row.at(3)), 1.36);
    EXPECT_EQ(txtRefractReal(w).text().toStdString(), refractText);

    // A cut-off that the dialog has not taken yet, at which no band stands out: the message,
    // the window's band for the rows, and the window as it was.
    dlogImpulse& d = w.dialog<dlogImpulse>();
    d.FormReady = 0;
    d.cbodB.setText("0");
    d.FormReady = 1;
    const fs::path file = dir / "zero.txt";
    script().expectSaveFile(QString::fromStdString(file.string()));
    script().expectMessage("Pulse shape", "Cut-off of 0dB is too low for this pulse shape", tk::Ok);
    const std::size_t shown = script().shown().size();
    mnuSaveText(w).userClick();
    EXPECT_EQ(script().shown().size(), shown + 1);
    EXPECT_EQ(w.ImpulseState, 2);
    EXPECT_EQ(w.TimeIndexFirst, first);
    EXPECT_EQ(w.TimeIndexLast, last);
    EXPECT_EQ(w.LambdaMin, lambdaMin);
    EXPECT_EQ(w.LambdaMax, lambdaMax);
    lines = fixtures::linesOf(fixtures::bytesOf(file.string()));
    limit = lineOf(lines, "Limit = ");
    EXPECT_EQ(lines.at(limit), "Limit = 0 dB");
    EXPECT_EQ(lines.size(), limit + 5 + static_cast<std::size_t>(last - first + 1) + 1);
    // Graph 19 still runs.
    cmdNewPlot(w).userClick();
    EXPECT_EQ(w.ImpulseState, 2);
}

// Layers set in the coated sphere's dialog after a run, and not run, do not label its results:
// the particle's lines are the run's (written out here), the file the one saved right after the run.
TEST_F(TextExportListingsWindow, LayersSetAfterTheRunLeaveTheExportAsTheRunsOwn)
{
    FixedClock clock{0, fixtures::kFixedTime};
    ScopedClock fixed(clock);
    auto layers = [this](const QString& core, const QString& total, const QString& coreIndex) {
        script().expectDialog("dlogCoatedSphere", [=](QWidget& w) {
            auto& d = static_cast<dlogCoatedSphere&>(w);
            d.txtCoreRadius.userType(core);
            d.txtMantleRadius.userType(total);
            d.txtRIcore.userType(coreIndex);
            d.OKButton.userClick();
        });
        chooseMethod("Coated sphere");
        ASSERT_TRUE(script().pending().isEmpty()) << "the dialog was shown";
    };
    layers("3", "5", "1.5");
    const std::size_t shown = script().shown().size();
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(script().shown().size(), shown) << "no message";
    const auto ran = saveAsText();
    for (const char* line : {"Radius of core: 3\t um", "Total radius: 5\t um", "Refractive index of core: 1.5"})
        EXPECT_NE(std::find(ran.begin(), ran.end(), line), ran.end()) << line;

    chooseMethod("Mie");
    layers("2", "8", "1.7");
    EXPECT_EQ(saveAsText(), ran);
}

TEST_F(TextExportListingsWindow, CoatedSphereScansEachAngle)
{
    Form1& w = *f;
    script().expectDialog("dlogCoatedSphere", [](QWidget& d) { d.hide(); });
    chooseMethod("Coated sphere");
    ASSERT_EQ(w.CalcMethod, kinds::Method::CoatedSphere);
    impulseResponse();
    ASSERT_EQ(w.CalcMethod, kinds::Method::CoatedSphere);
    txtF9_min(w).setText("0");
    txtF9_max(w).setText("150");
    const auto lines = saveAsText();
    const std::size_t maxima = lineOf(lines, "Local maxima");
    ASSERT_EQ(lines.size(), maxima + 3 + 11);  // one pass
    const double dt = w.MapSampleIntervalFs;
    for (std::size_t r = 0; r < 11; ++r) {
        SCOPED_TRACE(r);
        const auto row = fieldsOf(lines.at(maxima + 3 + r));
        ASSERT_EQ(row.size(), 9u);
        EXPECT_EQ(number(row[0]), static_cast<double>(r));
        // The scan's times from the sixth sample of the window, one sample apart.
        // The perpendicular block's first value follows the times at once.
        std::istringstream in(row[1]);
        std::vector<double> times;
        for (double t; in >> t;)
            times.push_back(t);
        if (!row[2].empty())
            times.pop_back();
        ASSERT_GT(times.size(), 1u);
        double previous = 4 * dt;
        for (double t : times) {
            EXPECT_NEAR(t - previous, dt, 0.0011);
            previous = t;
        }
        // The strongest maximum of the whole window: the row's peak.
        if (!row[2].empty()) {
            const int a = static_cast<int>(r) + 1 - w.FirstCalcIndex;
            float peak = 0;
            const auto k1 = static_cast<std::int32_t>(std::floor(150 / dt + 0.5));
            for (std::int32_t k = 1; k <= std::min(k1, w.MapFFTPoints - 2); ++k)
                peak = std::max(peak, w.LeeComp1Perp(a, k));
            EXPECT_NEAR(number(row[2]), peak, 1e-9 * peak);
        }
    }
}

TEST_F(TextExportListingsWindow, HuygensWavefrontEndsEveryExport)
{
    Form1& w = *f;
    openExpertMode();
    chooseMethod("Huygens");
    txtAngle(w).userType("4");
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.RunState, kRunNewPlot);
    ASSERT_EQ(w.WavefrontX.upper(), 4);
    const auto lines = saveAsText();
    ASSERT_GE(lines.size(), 5u);
    const char* first[] = {" 0 ", " .25 ", " .5 ", " .75 ", " 1 "};
    for (std::size_t n = 0; n < 5; ++n) {
        const auto row = fieldsOf(lines.at(lines.size() - 5 + n));
        ASSERT_EQ(row.size(), 10u);
        EXPECT_EQ(row[0], first[n]);
        const auto j = static_cast<std::int32_t>(n);
        EXPECT_NEAR(number(row[1]), w.RayAmpPerp[j], 1e-14 * std::abs(w.RayAmpPerp[j]) + 1e-300);
        EXPECT_NEAR(number(row[7]), w.WavefrontX[j], 1e-14 * std::abs(w.WavefrontX[j]) + 1e-300);
        EXPECT_NEAR(number(row[9]), w.RayDeviation[j], 1e-14 * std::abs(w.RayDeviation[j]) + 1e-300);
    }
    // The aperture sum takes two of the arrays for its strips: no wavefront is listed then.
    chooseMethod("Aperture");
    txtXmin(w).userType("0");
    txtXmax(w).userType("90");
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.RunState, kRunNewPlot);
    w.CalcMethod = Method::Huygens; // as a result file would set it
    const auto after = saveAsText();
    EXPECT_NE(fieldsOf(after.back()).size(), 10u);
}

TEST_F(TextExportListingsWindow, HeiligenscheinTablesInTheExpertMode)
{
    Form1& w = *f;
    openExpertMode();
    cboType(w).addItem("Heiligenschein");
    script().expectDialog("dlogHeiligenschein", [](QWidget& d) {
        auto& h = static_cast<dlogHeiligenschein&>(d);
        h.optIsotropic.setValue(true);
        h.txtN.setText("10");
        h.hide();
    });
    chooseMethod("Heiligenschein");
    ASSERT_EQ(w.CalcMethod, kinds::Method::Heiligenschein);
    cboStep(w).userType("0.5");
    txtXmin(w).userType("0");
    txtXmax(w).userType("2");
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.RunState, kRunNewPlot);
    ASSERT_EQ(w.HeiligenscheinN, 10);
    auto lines = saveAsText();
    const std::size_t table = lineOf(lines, "\t\t 120 \t");
    // 11 ray positions from -1 to 1; then the table over the run's angle indices.
    for (int n = 0; n <= 10; ++n) {
        const auto row = fieldsOf(lines.at(table + 1 + static_cast<std::size_t>(n)));
        ASSERT_EQ(row.size(), 2u + 121 + 1);
        EXPECT_EQ(number(row[0]), n);
        EXPECT_NEAR(number(row[1]), -1 + 0.2 * n, 1e-14);
        EXPECT_NEAR(number(row[2]), w.HeiligenscheinRayTable(n, 120), 1e-14 * std::abs(w.HeiligenscheinRayTable(n, 120)) + 1e-300);
    }
    EXPECT_EQ(lines.at(table + 12), "");
    const auto heading = fieldsOf(lines.at(table + 13));
    ASSERT_EQ(heading.size(), 2u + static_cast<std::size_t>(w.LastCalcIndex - w.FirstCalcIndex + 1) + 1);
    EXPECT_EQ(number(heading[2]), w.FirstCalcIndex * 0.5);
    EXPECT_EQ(lines.size(), table + 14 + 11);

    // Specular reflection: the 101 lines of zeros end the file.
    w.dialog<dlogHeiligenschein>().optSpecular.setValue(true);
    cmdNewPlot(w).userClick();
    lines = saveAsText();
    ASSERT_GE(lines.size(), 101u);
    for (std::size_t n = lines.size() - 101; n < lines.size(); ++n)
        EXPECT_EQ(lines[n], " 0 \t 0 \t 0 ");
    EXPECT_NE(lines.at(lines.size() - 102), " 0 \t 0 \t 0 ");
}

} // namespace
