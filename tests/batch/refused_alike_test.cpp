// The window's checks of a run that the batch without a window applies too: a script whose run
// they refuse runs without a window, and both front ends refuse that run alike, naming the
// batch file, the line of its "run" and the window's reason, and write the same records of the
// runs they compute. The window's batch (arcolux --batch in a window never shown) is the oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/run_batch.h"
#include "files/batch_script.h"
#include "mainwindow/command_line_run.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "platform/core/memory_limits.h"
#include "platform/core/text_file.h"
#include "platform/messages.h"
#include "settings/kinds.h"
#include "settings/kinds_rows.h"
#include "support/batch_files.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

using batch_files::bytesOf;
using batch_files::runLines;

class RefusedAlike : public UiTest {
protected:
    void SetUp() override
    {
        dir_ = scratchPath("refusedalike");
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "window");
        fs::create_directories(dir_ / "runner");
    }
    void TearDown() override
    {
        memory_limits::fixRoomLeft(std::nullopt);
        tk::useUnattendedUi({});
        UiTest::TearDown();
        fs::remove_all(dir_);
    }

    // The script of `items` as NAME.min, run by the window's batch (never shown) and by the
    // runner: their exit statuses, terminal words and record files.
    struct BothRan {
        std::string file, bytes;
        int windowStatus = 0, runnerStatus = 0;
        std::string windowErr, runnerErr, windowRecords, runnerRecords;
    };
    BothRan runBoth(const std::string& name, const std::vector<std::string>& items)
    {
        BothRan b;
        b.bytes = "Arcolux 4200 batch file\r\n";
        for (const std::string& i : items)
            b.bytes += i + "\r\n";
        b.bytes += "Stop\r\n";
        const fs::path file = dir_ / (name + ".min");
        b.file = file.string();
        std::ofstream(file, std::ios::binary) << b.bytes;
        TextFileReader in = TextFileReader::fromBytes(b.bytes);
        const auto read = files::readBatchScript(in, files::BatchHeader::Required);
        EXPECT_TRUE(std::holds_alternative<files::BatchScript>(read));
        if (!std::holds_alternative<files::BatchScript>(read))
            return b;
        const auto why = batch::windowReason(std::get<files::BatchScript>(read));
        EXPECT_FALSE(why) << *why;

        FixedDateClock date("01-01-2000 00:00:00");
        ScopedClock clock(date);
        std::ostringstream windowOut, windowErr, runnerOut, runnerErr;
        b.windowStatus =
            runBatchCommand({b.file, (dir_ / "window").string(), 0, 0, true, true, false, {}}, windowOut, windowErr);
        tk::useUnattendedUi({});
        b.runnerStatus = batch::runBatchWithoutWindow({b.file, (dir_ / "runner").string(), 0, 0, true, true, false, {}},
                                                      runnerOut, runnerErr);
        b.windowErr = windowErr.str();
        b.runnerErr = runnerErr.str();
        b.windowRecords = bytesOf(dir_ / "window" / (name + ".mut"));
        b.runnerRecords = bytesOf(dir_ / "runner" / (name + ".mut"));
        return b;
    }
    // Both front ends refused a run and ended alike; each said the lines given (after "FILE:"),
    // its own words on the runs' lines.
    static void expectRefusedAlike(const BothRan& b, const std::vector<std::string>& runnerSaid,
                                   const std::vector<std::string>& windowSaid)
    {
        EXPECT_EQ(b.windowStatus, 1) << b.windowErr;
        EXPECT_EQ(b.runnerStatus, b.windowStatus) << b.runnerErr;
        const auto inFile = [&b](const std::vector<std::string>& said) {
            std::vector<std::string> lines;
            for (const std::string& l : said)
                lines.push_back(b.file + ":" + l);
            return lines;
        };
        EXPECT_EQ(runLines(b.runnerErr, b.file), inFile(runnerSaid));
        EXPECT_EQ(runLines(b.windowErr, b.file), inFile(windowSaid));
    }
    fs::path dir_;
};

TEST_F(RefusedAlike, TheWindowsChecksRefuseTheRunInBothFrontEnds)
{
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::string said;  // after "FILE:LINE: " of the refused run, the script's first "run"
    } cases[] = {
        {"debye", {"Debye\r\nP, 2\r\nRIreal, 1.33\r\nRIimag, 0.5\r\nRadius, 100", "run", "RIimag, 0.001", "Radius, 10", "run"},
         "Debye rays for p > 0 are suppressed by high absorption in the sphere due to the large imaginary value of the "
         "refractive index"},
        {"order", {"xmin, 100\r\nxmax, 50", "run", "xmax, 120", "run"}, ""},
        {"beyond", {"xmin, 100\r\nxmax, 200", "run", "xmax, 120", "run"}, ""},
        {"start", {"xmin, 190\r\nxmax, 200", "run", "xmin, 100\r\nxmax, 120", "run"}, ""},
        {"step", {"xmin, 100\r\nxstep, 0.7", "run", "xstep, 0.5", "run"}, ""},
        {"radii", {"Intensity v. radius\r\nxmin, 5\r\nxmax, 2", "run", "xmax, 5.5", "run"}, ""},
        // A graph of efficiencies by a method that computes none: refused, and the method set to
        // Mie, as the window's check sets it, so the next run computes by Mie.
        {"efficiencies", {"Qext/Qsca/Qabs v. radius\r\nAiry", "run", "run"},
         "Selected graph type is available only for Mie and Debye calculations"},
        // So the inhomogeneous sphere, which has no routine for a scan: the window's check says
        // so before any road is asked, and the method is set to Mie, on every family of the
        // particle's quantities.
        {"layered efficiencies", {"Inhomogeneous sphere\r\nQext/Qsca/Qabs v. radius", "run", "run"},
         "Selected graph type is available only for Mie and Debye calculations"},
        {"layered efficiencies against wavelength", {"Inhomogeneous sphere\r\nQext/Qsca/Qabs v. wavelength", "run", "run"},
         "Selected graph type is available only for Mie and Debye calculations"},
        {"layered cross sections", {"Inhomogeneous sphere\r\nCext/Csca/Cabs v. size x", "run", "run"},
         "Selected graph type is available only for Mie and Debye calculations"},
        {"layered asymmetry", {"Inhomogeneous sphere\r\nAsymmetry g v. radius", "run", "run"},
         "Selected graph type is available only for Mie and Debye calculations"},
        // The coated sphere computes its efficiencies, but not its albedo: refused in the road's
        // words on one line (the window's message breaks it), the method kept.
        {"coated albedo", {"Coated sphere\r\nAlbedo v. wavelength", "run", "Asymmetry g v. radius", "run"},
         "Coated sphere calculations are not available for graph type Albedo v. wavelength"},
        // A method the graph's road has no routine for.
        {"routine", {"Inhomogeneous sphere\r\nIntensity v. radius", "run", "Mie", "run"},
         "Inhomogeneous sphere calculations are not available for this graph type."},
        // So against wavelength, whose points' indices the sphere's layers give.
        {"routine against wavelength", {"Inhomogeneous sphere\r\nIntensity v. wavelength", "run", "Mie", "run"},
         "Inhomogeneous sphere calculations are not available for this graph type."},
        // The convergence graph shows a series' terms: a ray or approximation method sums none.
        {"convergence Rayleigh", {"Radius, 0.01\r\nRIimag, 0\r\nConvergence\r\nRayleigh", "run", "Mie", "run"},
         "Rayleigh calculations are not available for this graph type."},
        {"convergence Diffraction", {"Convergence\r\nDiffraction", "run", "Mie", "run"},
         "Diffraction calculations are not available for this graph type."},
        {"convergence Airy", {"RIimag, 0\r\nP, 2\r\nConvergence\r\nAiry", "run", "Mie", "run"},
         "Airy calculations are not available for this graph type."},
        {"convergence Descartes", {"Convergence\r\nDescartes", "run", "Mie", "run"},
         "Descartes calculations are not available for this graph type."},
        {"convergence Young", {"Convergence\r\nYoung", "run", "Debye", "run"},
         "Young calculations are not available for this graph type."},
        {"convergence Young mod", {"Convergence\r\nYoung mod", "run", "Mie", "run"},
         "Young mod calculations are not available for this graph type."},
        // A size distribution on the scattered power, which no run averages over the drops, in a beam:
        // refused, and the next run of single drops computed.
        {"powerdrops", {"Scattered power v. radius\r\nxmin, 2\r\nxmax, 3\r\nGaussian\r\nDisperse", "run", "Monodisperse", "run"},
         "This graph type is not available for size distributions."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothRan b = runBoth(c.name, c.items);
        const std::string& bytes = b.bytes;
        EXPECT_EQ(b.runnerStatus, b.windowStatus);
        EXPECT_EQ(b.runnerStatus, 1);
        const std::vector<std::string> lines = runLines(b.windowErr, b.file);
        EXPECT_EQ(runLines(b.runnerErr, b.file), lines);
        ASSERT_EQ(lines.size(), 1u) << b.windowErr;
        const std::string firstRun = bytes.substr(0, bytes.find("\r\nrun\r\n"));
        const std::string where = b.file + ":" + std::to_string(std::count(firstRun.begin(), firstRun.end(), '\n') + 2) + ": ";
        EXPECT_EQ(lines.front().rfind(where, 0), 0u) << lines.front();
        if (!c.said.empty()) {
            EXPECT_EQ(lines.front(), where + c.said);
        }
        // The run after it is computed, its record the same.
        EXPECT_NE(b.windowRecords.find("Graph type:"), std::string::npos);
        EXPECT_TRUE(b.runnerRecords == b.windowRecords);
    }
}

// The ray methods' own settings and an index with an imaginary part for a method without
// absorption: the window refuses the run (an Airy order below 2 or without a rainbow, a
// diffraction index not above 1), asks whether to drop the imaginary part (answered No by a batch,
// which refuses the run), or warns and computes (a Rayleigh radius near the wavelength). Both
// front ends say the same words on the same lines, end alike and write the same records.
TEST_F(RefusedAlike, TheRayMethodsMessagesAndTheRealIndexQuestionAlike)
{
    const struct {
        const char* name;
        std::vector<std::string> items;
        int status;
        std::vector<std::string> said;  // after "FILE:", the run's line and the window's words
    } cases[] = {
        {"airyorder", {"RIimag, 0", "P, 3", "Airy", "run", "P, 1", "run"}, 1,
         {"7: Airy theory is valid only for p > 1"}},
        {"rainbow", {"RIreal, 2.5", "RIimag, 0", "P, 2", "Airy", "run", "P, 5", "run"}, 1,
         {"6: No rainbow of order p = 2 for the relative refractive index 2.5: Airy theory needs 1 < m < p"}},
        {"diffraction", {"RIreal, 0.9", "RIimag, 0", "Diffraction", "run", "RIreal, 1.33", "run"}, 1,
         {"5: Refractive index must be greater than 1 for this calculation method"}},
        {"rayleigh", {"Radius, 0.01", "RIimag, 0", "Rayleigh", "Step, Radius, 0.01, 0.1, 0.03", "run"}, 0,
         {"6: Rayleigh approximation is valid only when r << wavelength"}},
        // A warning, then a refusal of the angle range on the same run.
        {"warnedrefused", {"Radius, 0.1", "RIimag, 0", "Rayleigh", "xmin, 100\r\nxmax, 50", "run", "xmax, 120", "run"}, 1,
         {"7: Rayleigh approximation is valid only when r << wavelength", "7: Minimum angle > Maximum angle",
          "9: Rayleigh approximation is valid only when r << wavelength"}},
        {"water", {"P, 2", "Airy", "run", "RIimag, 0", "run"}, 1,
         {"4: Airy theory takes a real refractive index. The imaginary part of the water index, "}},
        {"typed", {"RIimag, 0.01", "Rayleigh", "run", "RIimag, 0", "run"}, 1,
         {"4: The Rayleigh approximation takes a real refractive index: the imaginary part typed, 0.01, has no place "
          "in it. Set the imaginary part to 0?",
          "6: Rayleigh approximation is valid only when r << wavelength"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothRan b = runBoth(c.name, c.items);
        EXPECT_EQ(b.windowStatus, c.status) << b.windowErr;
        EXPECT_EQ(b.runnerStatus, b.windowStatus) << b.runnerErr;
        const std::vector<std::string> lines = runLines(b.windowErr, b.file);
        EXPECT_EQ(runLines(b.runnerErr, b.file), lines);
        ASSERT_EQ(lines.size(), c.said.size()) << b.windowErr;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(b.file + ":" + c.said[i], 0), 0u) << lines[i];
        EXPECT_NE(b.windowRecords.find("Graph type:"), std::string::npos);
        EXPECT_TRUE(b.runnerRecords == b.windowRecords);
    }
}

// The Debye series' orders of x = 15, m = 1.33 + 0.3i grow without bound (the partial wave n = 23
// reflects inside by |R11| = 6.37, tests/fixtures/mie/debye_absorbing.txt): each run of them says so
// once on its line in both front ends, the clear drop's run nothing; both compute every run alike.
TEST_F(RefusedAlike, TheDebyeOrdersThatGrowWithoutBoundAreToldAlike)
{
    const BothRan b = runBoth("orders", {"Debye", "P, 10", "RImedium, 1", "RIreal, 1.33", "RIimag, 0.3",
                                         "Wavelength, 0.418879", "Radius, 1", "xmin, 130", "xmax, 150", "run",
                                         "RIimag, 0", "run", "RIimag, 0.3", "Step, P, 9, 10, 1", "run"});
    EXPECT_EQ(b.windowStatus, 0) << b.windowErr;
    EXPECT_EQ(b.runnerStatus, 0) << b.runnerErr;
    const std::vector<std::string> lines = runLines(b.windowErr, b.file);
    EXPECT_EQ(runLines(b.runnerErr, b.file), lines);
    const std::string start = "The ray orders of this drop have no sum: the partial wave n = 23";
    const std::vector<std::string> where = {":11: ", ":16: ", ":16: "};
    ASSERT_EQ(lines.size(), where.size()) << b.windowErr;
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind(b.file + where[i] + start, 0), 0u) << lines[i];
    EXPECT_NE(lines[1], lines[2]) << "the orders 9 and 10 each told";
    EXPECT_TRUE(b.runnerRecords == b.windowRecords);
}

// Such a drop's orders over an impulse response's band (x near 16 at the carrier): the run says it
// once on its line in both front ends (the first sample whose orders have no sum), the clear drop's
// run nothing.
TEST_F(RefusedAlike, TheDebyeOrdersOfAnImpulseResponseAreToldAlike)
{
    const BothRan b = runBoth("impulseorders", {"Debye", "P, 10", "RImedium, 1", "RIreal, 1.33", "RIimag, 0.3",
                                                "Radius, 1.5", "Impulse response", "run", "RIimag, 0", "run"});
    EXPECT_EQ(b.windowStatus, 0) << b.windowErr;
    EXPECT_EQ(b.runnerStatus, 0) << b.runnerErr;
    const std::vector<std::string> lines = runLines(b.windowErr, b.file);
    EXPECT_EQ(runLines(b.runnerErr, b.file), lines);
    ASSERT_EQ(lines.size(), 1u) << b.windowErr;
    EXPECT_EQ(lines[0].rfind(b.file + ":9: The ray orders of this drop have no sum: the partial wave n = ", 0), 0u)
        << lines[0];
    EXPECT_TRUE(b.runnerRecords == b.windowRecords);
}

} // namespace

namespace {

// A run in a Gaussian beam whose steps before the sums speak: a half-width that is no number above
// 0 refuses the run with the window's words; the beam dialog's warnings and the series-limits
// dialog, which a batch closes as they stand, leave the run computed with the beam as written.
// The window's batch says nothing of the dialogs it closes; the runner says their warnings on the
// run's line. Both end alike and write the same records.
TEST_F(RefusedAlike, TheBeamStepsAlike)
{
    const std::string kPlaneWaveAlone = "The graphs of efficiencies, cross sections, asymmetry and albedo are computed "
                                        "for a plane wave alone: turn the illumination back to a plane wave";
    const struct {
        const char* name;
        std::vector<std::string> items;
        int status;
        std::vector<std::string> windowSaid, runnerSaid;  // after "FILE:"
    } cases[] = {
        {"zero", {"Gaussian w0, 0", "Gaussian", "run", "Gaussian w0, 5", "run"}, 1,
         {"4: The beam half-width w0 must be greater than 0"}, {"4: The beam half-width w0 must be greater than 0"}},
        // The half-width's warning, then the spreading's, each dialog closed as it stands.
        {"halfwidth", {"Gaussian w0, 0.5", "Gaussian", "run"}, 0, {},
         {"4: Recommended values of beam half-width w0 > 1.03 - 1.55 \u00b5m",
          "4: Set w0 > 1.44 \u00b5m to increase the spreading length of the Gaussian beam"}},
        {"spreading", {"Gaussian w0, 2", "Gaussian z0, 100", "Gaussian", "run"}, 0, {},
         {"5: Set w0 > 1.44 \u00b5m and/or set z0 = 0 to increase the spreading length of the Gaussian beam"}},
        // Many azimuthal orders (a large drop far off the beam's axis): the series-limits dialog.
        {"limits", {"Radius, 500", "Gaussian y0, -500", "Gaussian", "run"}, 0, {}, {}},
        // An angle map's steps at each column, its own drop's: of the drops of 5 to 20 um only the
        // last outgrows the beam's spreading length (pi w0^2 / lambda = 19.3 um).
        {"map", {"Gaussian w0, 2", "Gaussian", "Map: angle v. radius", "xmin, 140", "xmax, 142", "run"}, 0, {},
         {"7: column 5: Set w0 > 2.03 \u00b5m to increase the spreading length of the Gaussian beam"}},
        // The maps over the index in the beam: those of efficiencies refused (the beam's sums form
        // none), those of the intensities at one angle computed, each cell's drop through the beam's
        // steps (their warnings the same at every cell: said once).
        {"efficiencymaps", {"Gaussian", "Map: Q v. RI & size x", "run", "Map: Q v. Imag RI & size x", "run",
                            "Map: Q v. Real RI & Imag RI", "run", "Map: RI v. size x", "run"}, 1,
         {"4: " + kPlaneWaveAlone, "6: " + kPlaneWaveAlone, "8: " + kPlaneWaveAlone},
         {"4: " + kPlaneWaveAlone, "6: " + kPlaneWaveAlone, "8: " + kPlaneWaveAlone}},
        {"cellmapzero", {"Gaussian w0, 0", "Gaussian", "Map: RI v. size x", "run", "Gaussian w0, 5", "run"}, 1,
         {"5: The beam half-width w0 must be greater than 0"}, {"5: The beam half-width w0 must be greater than 0"}},
        // (The half-width's warning is the beam's, the same at every cell: said once. The window's
        // spreading check at each cell judges the radius box, not the cell's drop: the runner says
        // nothing of it.)
        {"cellmaphalfwidth", {"Gaussian w0, 1", "Gaussian", "Map: RI v. size x", "xmin, 1", "xmax, 5", "xstep, 4", "run"},
         0, {}, {"8: Recommended values of beam half-width w0 > 1.03 - 1.55 \u00b5m"}},
        // The impulse response's steps at each frequency sample, its drop at the sample's
        // wavelength: a drop of 15.5 um outgrows the spreading length pi w0^2 / lambda of the
        // band's four longest wavelengths alone (sample 1 the longest).
        {"impulse",
         {"Gaussian w0, 2", "Gaussian", "Radius, 15.5", "Impulse response", "xmin, 140", "xmax, 142", "run"},
         0,
         {},
         {"8: sample 1: Set w0 > 2.02 \u00b5m to increase the spreading length of the Gaussian beam",
          "8: sample 2: Set w0 > 2.01 \u00b5m to increase the spreading length of the Gaussian beam",
          "8: sample 3: Set w0 > 2.01 \u00b5m to increase the spreading length of the Gaussian beam",
          "8: sample 4: Set w0 > 2 \u00b5m to increase the spreading length of the Gaussian beam"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothRan b = runBoth(c.name, c.items);
        EXPECT_EQ(b.windowStatus, c.status) << b.windowErr;
        EXPECT_EQ(b.runnerStatus, b.windowStatus) << b.runnerErr;
        const auto expectSaid = [&](const std::vector<std::string>& lines, const std::vector<std::string>& said) {
            ASSERT_EQ(lines.size(), said.size());
            for (std::size_t i = 0; i < lines.size(); ++i)
                EXPECT_EQ(lines[i].rfind(b.file + ":" + said[i], 0), 0u) << lines[i];
        };
        expectSaid(runLines(b.windowErr, b.file), c.windowSaid);
        expectSaid(runLines(b.runnerErr, b.file), c.runnerSaid);
        EXPECT_NE(b.windowRecords.find("Graph type:"), std::string::npos);
        EXPECT_TRUE(b.runnerRecords == b.windowRecords);
    }
}

} // namespace

namespace {

// A number box the window refuses (a value out of its range, values written by a step, the fixed
// angle of a graph against a variable): the run is refused and the runs after it computed, in both
// front ends alike, with the same records and status. The runner names the keyword that wrote the
// box, its line and the value; the window names the box by its caption, on the same runs' lines.
TEST_F(RefusedAlike, ARefusedEntryAlike)
{
    const std::string above0 = "which is refused: enter a number greater than 0";
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::vector<std::string> runnerSaid;  // after "FILE:"
    } cases[] = {
        {"wavelength", {"Wavelength, -0.65", "run", "Wavelength, 0.65", "run"},
         {"3: \"Wavelength\" at line 2 gives -0.65, " + above0}},
        {"radius", {"Radius, 0", "run", "Radius, 2", "run"}, {"3: \"Radius\" at line 2 gives 0, " + above0}},
        // Each value of the step the box refuses, on the line of its "run".
        {"stepped", {"Step, Radius, -1, 1, 1", "run"},
         {"3: \"Step\" of Radius at line 2 gives -1, " + above0, "3: \"Step\" of Radius at line 2 gives 0, " + above0}},
        {"medium", {"RImedium, 0", "run", "RImedium, 1", "run"}, {"3: \"RImedium\" at line 2 gives 0, " + above0}},
        {"angle", {"Intensity v. radius", "Angle, 200", "run", "Angle, 30", "run"},
         {"4: \"Angle\" at line 3 gives 200, which is refused: Scattering angle > 180"}},
    };
    const auto lineNumbers = [](const std::vector<std::string>& lines, const std::string& file) {
        std::set<std::string> numbers;
        for (const std::string& l : lines)
            numbers.insert(l.substr(file.size() + 1, l.find(':', file.size() + 1) - file.size() - 1));
        return numbers;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothRan b = runBoth(c.name, c.items);
        EXPECT_EQ(b.windowStatus, 1) << b.windowErr;
        EXPECT_EQ(b.runnerStatus, b.windowStatus) << b.runnerErr;
        std::vector<std::string> said;
        for (const std::string& l : c.runnerSaid)
            said.push_back(b.file + ":" + l);
        EXPECT_EQ(runLines(b.runnerErr, b.file), said);
        EXPECT_EQ(lineNumbers(runLines(b.windowErr, b.file), b.file), lineNumbers(said, b.file)) << b.windowErr;
        EXPECT_NE(b.windowRecords.find("Graph type:"), std::string::npos);
        EXPECT_TRUE(b.runnerRecords == b.windowRecords);
    }
}

} // namespace

namespace {

// An index the window reports on: an imaginary part typed below 0 (by its keyword, by a step, on a
// scan against wavelength) refuses its run and the box takes 0, so the runs after it compute; a
// keyword whose look-up meets it says so, once, outside any run, however many keywords meet it.
// Both front ends end alike and write the same records; the runner names the keyword, its line and
// the value on the run's line, where the window's message boxes say their own words.
TEST_F(RefusedAlike, AnIndexTheWindowReportsOnAlike)
{
    const std::string refused = ", which is refused and the box set to 0: the imaginary part of the refractive "
                                "index must not be negative";
    // The window names the value refused too: a stepped imaginary part says a line for each value
    // that is refused, as the runner does, each a record missing.
    const auto windowWords = [](const std::string& value) {
        return "Imaginary value of RI must NOT be negative (" + value + "): the box is set to 0";
    };
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::vector<std::string> runnerSaid, windowSaid;  // after "FILE:"
        const char* aside;  // a line of both not on a run's line ("arcolux: ..."), said once
    } cases[] = {
        {"typed", {"RIimag, -0.01", "run", "run"}, {"3: \"RIimag\" at line 2 gives -0.01" + refused},
         {"3: " + windowWords("-0.01")}, ""},
        // The imaginary part is judged before the number boxes, as the window judges it.
        {"beforeboxes", {"Radius, 0", "RIimag, -0.01", "run", "run", "Radius, 2", "run"},
         {"4: \"RIimag\" at line 3 gives -0.01" + refused, "5: \"Radius\" at line 2 gives 0, which is refused: enter a number greater than 0"},
         {"4: " + windowWords("-0.01"), "5: Radius (\u00b5m): enter a number greater than 0."}, ""},
        // The wavelength's look-up meets the typed part first: said, and the boxes take the index.
        {"lookup", {"RIimag, -0.01", "Wavelength, 0.5", "run", "run"},
         {"4: \"RIimag\" at line 2 gives -1.00E-02" + refused},
         {"4: " + windowWords("-1.00E-02")},
         "arcolux: Refractive index error: Imaginary part of refractive index must not be negative\n"},
        {"lookups", {"RIimag, -0.01", "Wavelength, 0.5", "Wavelength, 0.6", "run", "run"},
         {"5: \"RIimag\" at line 2 gives -1.00E-02" + refused},
         {"5: " + windowWords("-1.00E-02")},
         "arcolux: Refractive index error: Imaginary part of refractive index must not be negative\n"},
        {"stepped", {"Step, RIimag, -0.02, 0.02, 0.01", "run"},
         {"3: \"Step\" of RIimag at line 2 gives -.02" + refused, "3: \"Step\" of RIimag at line 2 gives -.01" + refused},
         {"3: " + windowWords("-.02"), "3: " + windowWords("-.01")}, ""},
        {"scan", {"Intensity v. wavelength", "RIreal, 1.33", "Step, RIimag, -0.01, 0.01, 0.01", "run"},
         {"5: \"Step\" of RIimag at line 4 gives -.01" + refused}, {"5: " + windowWords("-.01")}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothRan b = runBoth(c.name, c.items);
        expectRefusedAlike(b, c.runnerSaid, c.windowSaid);
        const auto times = [&c](const std::string& err) {
            int n = 0;
            for (std::size_t at = err.find(c.aside); *c.aside != '\0' && at != std::string::npos;
                 at = err.find(c.aside, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(times(b.windowErr), *c.aside != '\0' ? 1 : 0) << b.windowErr;
        EXPECT_EQ(times(b.runnerErr), times(b.windowErr)) << b.runnerErr;
        EXPECT_NE(b.windowRecords.find("Graph type:"), std::string::npos);
        EXPECT_TRUE(b.runnerRecords == b.windowRecords);
    }
}

// The bytes a refusal's "would need about N MB|GB" says, and the value its ask gives after
// `before` (a step's or a count's); NaN where the line has none.
double neededBytes(const std::string& line)
{
    const std::string at = "would need about ";
    const auto i = line.find(at);
    if (i == std::string::npos)
        return std::nan("");
    std::istringstream in(line.substr(i + at.size()));
    double v = 0;
    std::string unit;
    in >> v >> unit;
    return v * (unit == "GB" ? 1e9 : unit == "TB" ? 1e12 : 1e6);
}
double askedValue(const std::string& line, const std::string& before)
{
    const auto i = line.rfind(before);
    if (i == std::string::npos)
        return std::nan("");
    std::string rest = line.substr(i + before.size());
    rest.erase(std::remove(rest.begin(), rest.end(), ','), rest.end());
    return std::atof(rest.c_str());
}

// A run too large for the memory this process may use (a room fixed for the test): both front
// ends refuse it before computing anything, the runs after it compute, and the records and exit
// status are the same. The runner says what the run would need, the room and the box to change,
// named by the keyword that wrote it, on the run's line; the window says the same room and about
// the same need: it also counts the arrays its graph on show holds and the run does not size
// anew (a fresh window's, a few megabytes), which the runner does not hold, so its figure may
// differ from the runner's in the last digit shown (as it does where the workers are two) and its
// ask by a few per cent.
TEST_F(RefusedAlike, ARunTooLargeForMemoryAlike)
{
    memory_limits::fixRoomLeft(100e6);
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::string ask;        // the runner's, after the figures
        std::string windowAsk;  // the window's words before the same value
    } cases[] = {
        {"anglestep", {"xstep, 0.0001", "run", "xstep, 0.5", "run"},
         "\"xstep\" at line 2, 0.0001: enter a step of at least ", "enter a step of at least "},
        // The cells of a map over two parameters: its inner steps.
        {"cells", {"Map: Q v. RI & size x", "xstep, 3000000", "run", "xstep, 20", "run"},
         "\"xstep\" at line 3, 3000000: enter at most ", "enter at most "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothRan b = runBoth(c.name, c.items);
        EXPECT_EQ(b.windowStatus, 1) << b.windowErr;
        EXPECT_EQ(b.runnerStatus, b.windowStatus) << b.runnerErr;
        const std::vector<std::string> runner = runLines(b.runnerErr, b.file), window = runLines(b.windowErr, b.file);
        ASSERT_EQ(runner.size(), 1u) << b.runnerErr;
        ASSERT_EQ(window.size(), 1u) << b.windowErr;
        // The same line, the same room, about the same need and the same box asked about the same
        // value.
        const std::string room = "; Arcolux may use about 100 MB here.";
        EXPECT_NE(window.front().find(room), std::string::npos) << window.front();
        EXPECT_NE(runner.front().find(room + " The run is not computed. " + c.ask), std::string::npos)
            << runner.front();
        const double runnerNeeds = neededBytes(runner.front()), windowNeeds = neededBytes(window.front());
        EXPECT_GT(runnerNeeds, 100e6) << runner.front();
        EXPECT_NEAR(runnerNeeds, windowNeeds, 0.01 * windowNeeds) << runner.front() << "\n" << window.front();
        const double runnerAsks = askedValue(runner.front(), c.ask), windowAsks = askedValue(window.front(), c.windowAsk);
        EXPECT_GT(runnerAsks, 0) << runner.front();
        // (The window's held arrays take a few per cent of the 100 MB room the asks are fitted to.)
        EXPECT_NEAR(runnerAsks, windowAsks, 0.1 * windowAsks) << runner.front() << "\n" << window.front();
        EXPECT_NE(b.windowRecords.find("Graph type:"), std::string::npos);
        EXPECT_TRUE(b.runnerRecords == b.windowRecords);
    }
}

} // namespace

namespace {

// The terminal's lines of a batch, without what the window says as it starts (a data file of its
// own it could not read), which is no part of the batch.
std::string batchSaid(const std::string& err)
{
    std::string kept;
    std::istringstream in(err);
    for (std::string l; std::getline(in, l);)
        if (l.find("Error in data file") == std::string::npos)
            kept += l + "\n";
    return kept;
}

// A graph against wavelength whose x range reaches beyond the band of the water's formula (the
// asymmetry and the albedo over their default 10 nm to 10 um), or a wavelength box beyond it (typed
// or stepped, on the curves and the maps): the window refuses the run with the formula's band before
// it looks any index up, and so does the runner, in the same words; a range or a wavelength within
// the band after it computes. Both front ends say the same lines, end alike and write the same
// records; none of these scripts needs the window.
TEST_F(RefusedAlike, ARangeBeyondTheWaterFormulaAlike)
{
    const std::string iapws = "IAPWS values are valid only for the 200 - 2000 nm band.  Use Segelstein's data (Menu: "
                              "Advanced -> Refractive index -> Sphere -> Water)";
    const std::string box = "IAPWS values for refractive index of water are valid only for the 0.2 - 2 \u00b5m band";
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::vector<int> refused;  // the lines of the runs refused
        const std::string& said;
    } cases[] = {
        {"asymmetry", {"Asymmetry g v. wavelength", "run", "xmin, 300", "run", "xmax, 1500", "run"}, {3, 5}, iapws},
        {"albedo", {"Albedo v. wavelength", "run", "xmax, 1500", "xmin, 400", "run"}, {3}, iapws},
        {"efficiencies", {"Qext/Qsca/Qabs v. wavelength", "xmax, 3000", "run", "xmax, 900", "run"}, {4}, iapws},
        {"intensity", {"Intensity v. wavelength", "xmin, 100", "run", "xmin, 400", "run"}, {4}, iapws},
        {"typed", {"run", "Wavelength, 50", "run", "Wavelength, 0.5", "run"}, {4}, box},
        {"stepped", {"Step, Wavelength, 1.5, 3.5, 1", "run"}, {3}, box},
        {"debye", {"Debye", "P, 2", "Wavelength, 50", "run", "Wavelength, 0.5", "run"}, {5}, box},
        {"distribution", {"Disperse", "Wavelength, 50", "run", "Wavelength, 0.5", "run"}, {4}, box},
        {"radius", {"Intensity v. radius", "Wavelength, 50", "run", "Wavelength, 0.5", "run"}, {4}, box},
        {"cross sections", {"Cext/Csca/Cabs v. radius", "Wavelength, 0.1", "run", "Wavelength, 0.5", "run"}, {4}, box},
        {"convergence", {"Convergence", "Wavelength, 50", "run", "Wavelength, 0.5", "run"}, {4}, box},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothRan b = runBoth(c.name, c.items);
        EXPECT_EQ(b.windowStatus, 1) << b.windowErr;
        EXPECT_EQ(b.runnerStatus, b.windowStatus) << b.runnerErr;
        EXPECT_EQ(batchSaid(b.runnerErr), batchSaid(b.windowErr));
        std::vector<std::string> said;
        for (const int line : c.refused)
            said.push_back(b.file + ":" + std::to_string(line) + ": " + c.said);
        EXPECT_EQ(runLines(b.runnerErr, b.file), said);
        EXPECT_NE(b.windowRecords.find("Graph type:"), std::string::npos);
        EXPECT_TRUE(b.runnerRecords == b.windowRecords);
    }
}

// A wavelength box beyond the water formula on the graphs whose wavelength no check of the
// window's judges before the run (the maps, the Lee diagram over radius, the impulse response):
// the run finds no index there, and both front ends refuse it in the same words on its line; the
// run after it, at a wavelength within the formula, is computed alike. None of these scripts
// needs the window.
TEST_F(RefusedAlike, AnIndexUndefinedAtTheWavelengthAlike)
{
    const std::vector<std::string> graphs[] = {
        {"Map: angle v. imaginary RI"}, {"Map: angle v. radius"}, {"Map: angle v. wavelength"},
        {"Map: Q v. RI & size x"}, {"Map: RI v. size x"}, {"Map: Q v. Imag RI & size x"},
        {"Map: Q v. Real RI & Imag RI"}, {"Map: real RI v. imag RI"}, {"Impulse response"},
        {"Debye", "P, 2", "Map: angle v. radius"}, {"Debye", "P, 2", "Impulse response"},
        // The map over the medium's index (its drop's radius in the angle box), and the Lee diagram
        // over radius, whose white light no check of one wavelength judges.
        {"Map: angle v. RI of medium", "Angle, 10"}, {"Lee diagram: radius"},
    };
    for (const std::vector<std::string>& graph : graphs) {
        SCOPED_TRACE(graph.back());
        std::vector<std::string> items = graph;
        for (const char* item : {"Wavelength, 50", "run", "Wavelength, 0.5", "run"})
            items.push_back(item);
        const BothRan b = runBoth("undefined", items);
        const std::string refused = std::to_string(graph.size() + 3);
        EXPECT_EQ(b.windowStatus, 1) << b.windowErr;
        EXPECT_EQ(b.runnerStatus, b.windowStatus) << b.runnerErr;
        EXPECT_EQ(batchSaid(b.runnerErr), batchSaid(b.windowErr));
        const std::vector<std::string> said = runLines(b.runnerErr, b.file);
        EXPECT_EQ(said.size(), 1u) << b.runnerErr;
        EXPECT_EQ(said.empty() ? std::string::npos : said[0].rfind(b.file + ":" + refused + ": ", 0), 0u) << b.runnerErr;
        // The window says the same on the run's line: a refusal is never without a word.
        EXPECT_EQ(runLines(b.windowErr, b.file), said) << b.windowErr;
        EXPECT_NE(b.windowRecords.find("Graph type:"), std::string::npos);
        EXPECT_TRUE(b.runnerRecords == b.windowRecords);
    }
}

// A Lee diagram's white light has no check of one wavelength judge its wavelength box, which its
// sphere's source may not cover (typed beyond the water formula's band of 0.2 to 2 um, before the
// graph was chosen or after, or stepped past it). Both front ends refuse that run in the index
// look-up's words on its line, and compute the runs after it; the band's edge itself computes.
TEST_F(RefusedAlike, ALeeDiagramsWavelengthBoxBeyondItsSourceAlike)
{
    const auto said = [](const char* wavelength) {
        return std::string("The refractive index of the sphere is undefined at the wavelength ") + wavelength +
               " um: the formula of water (IAPWS) holds from 0.2 to 2 um. Change the wavelength box, or choose another "
               "source of the sphere's index in the menu Advanced > Refractive index > Sphere.";
    };
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::vector<std::string> refused;  // after "FILE:"
        std::size_t records;
    } cases[] = {
        {"typed after", {"Lee diagram: radius", "Wavelength, 2.5", "run", "Wavelength, 0.5", "run"}, {"4: " + said("2.5")}, 1},
        {"typed before", {"Wavelength, 50", "Lee diagram: radius", "run", "Wavelength, 0.6", "run"}, {"4: " + said("50")}, 1},
        {"after a run", {"Lee diagram: radius", "run", "Wavelength, 0.1", "run", "Wavelength, 2", "run"},
         {"5: " + said("0.1")}, 2},
        {"stepped", {"Lee diagram: radius", "Step, Wavelength, 1.5, 2.5, 0.5", "run"}, {"4: " + said("2.5")}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothRan b = runBoth("lee", c.items);
        expectRefusedAlike(b, c.refused, c.refused);
        EXPECT_EQ(batchSaid(b.runnerErr), batchSaid(b.windowErr));
        std::size_t records = 0;
        for (std::size_t at = b.windowRecords.find("Graph type:"); at != std::string::npos;
             at = b.windowRecords.find("Graph type:", at + 1))
            ++records;
        EXPECT_EQ(records, c.records);
        EXPECT_TRUE(b.runnerRecords == b.windowRecords);
    }
}

} // namespace

namespace {

// The lines a batch says outside its script's runs and keywords ("arcolux: ..."), without what the
// window says as it starts.
std::vector<std::string> asideLines(const std::string& err, const std::string& file)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string l; std::getline(in, l);)
        if (l.rfind(file + ":", 0) != 0 && l.find("Error in data file") == std::string::npos)
            lines.push_back(l);
    return lines;
}

// The lines of `asideLines` that begin with `start`.
std::vector<std::string> asidesStarting(const std::string& err, const std::string& file, const std::string& start)
{
    std::vector<std::string> lines;
    for (const std::string& l : asideLines(err, file))
        if (l.rfind(start, 0) == 0)
            lines.push_back(l);
    return lines;
}

// How many records a record file holds.
std::size_t recordsIn(const std::string& records)
{
    std::size_t n = 0;
    for (std::size_t at = records.find("Graph type:"); at != std::string::npos; at = records.find("Graph type:", at + 1))
        ++n;
    return n;
}

// The impulse responses' pulse in both front ends: a band beyond the water formula's (the window
// opens the pulse dialog, its carrier marked, and refuses the run), no pulse at all (the graph
// chosen with a wavelength of 0 or below: each run refused until the graph is chosen again with
// a pulse, and nothing said outside the runs), and a carrier of 0 for the efficiencies' response
// (refused with the wavelength box's rule, no longer silently). Every script runs without a
// window; both front ends say as many lines on the same runs' lines, the same lines outside them,
// end alike and write the same records.
TEST_F(RefusedAlike, ThePulseAndItsCarrierAlike)
{
    const std::string iapws = "IAPWS values are valid only for the 200 - 2000 nm band.  Use Segelstein's data (Menu: "
                              "Advanced -> Refractive index -> Sphere -> Water)";
    const std::string noPulse = "Select another pulse shape or higher cut-off";
    const std::string boxWavelength = "Wavelength (\u00b5m) in vacuo: enter a number greater than 0.";
    const std::string cutOff = "arcolux: Pulse shape: Cut-off of -30dB is too low for this pulse shape";
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::vector<std::string> runnerSaid, windowSaid;  // after "FILE:"
        std::size_t records;
        std::vector<std::string> asides = {};  // said outside the runs
    } cases[] = {
        {"efficiencyband",
         {"Qext/Qsca/Qabs impulse response", "Wavelength, 1.9", "run", "Wavelength, 0.65", "run"},
         {"4: " + iapws},
         {"4: " + iapws},
         1},
        {"efficiencybandbefore",
         {"Wavelength, 1.9", "Qext/Qsca/Qabs impulse response", "run", "Step, Wavelength, 0.6, 0.65, 0.05", "run"},
         {"4: " + iapws},
         {"4: " + iapws},
         2},
        {"impulseband",
         {"Wavelength, 1.9", "Impulse response", "run", "Wavelength, 0.65", "Impulse response", "run"},
         {"4: " + iapws},
         {"4: " + iapws},
         1},
        {"nopulse",
         {"Wavelength, 0", "Impulse response", "run", "Wavelength, 0.5", "run", "Impulse response", "run"},
         {"4: " + noPulse, "6: " + noPulse},
         {"4: " + noPulse, "6: " + noPulse},
         1},
        {"nopulsebelow0",
         {"Wavelength, -0.5", "Impulse response", "run", "Step, Radius, 1, 2, 1", "run"},
         {"4: " + noPulse, "6: " + noPulse},
         {"4: " + noPulse, "6: " + noPulse},
         0},
        // A pulse formed before stays; the wavelength box's 0 is refused.
        {"pulsebefore",
         {"Impulse response", "run", "Wavelength, 0", "Impulse response", "run"},
         {"6: \"Wavelength\" at line 4 gives 0, which is refused: enter a number greater than 0"},
         {"6: " + boxWavelength},
         1},
        {"efficiencycarrier0",
         {"Wavelength, 0", "Qext/Qsca/Qabs impulse response", "run", "Wavelength, 0.65", "run"},
         {"4: \"Wavelength\" at line 2 gives 0, which is refused: enter a number greater than 0"},
         {"4: " + boxWavelength},
         1},
        // A carrier whose pulse the cut-off leaves no band: the dialog says so as the graph is
        // chosen, and the impulse response has no pulse until it is chosen again with one, even
        // where one was formed before.
        {"noband",
         {"Wavelength, 50", "Impulse response", "run", "Wavelength, 0.5", "Impulse response", "run"},
         {"4: " + noPulse},
         {"4: " + noPulse},
         1,
         {cutOff}},
        {"nobandafterapulse",
         {"Impulse response", "run", "Wavelength, 50", "Impulse response", "run"},
         {"6: " + noPulse},
         {"6: " + noPulse},
         1,
         {cutOff}},
        // The efficiencies' response forms its pulse again at the run, which says so on its line;
        // the band's bins before, at the new carrier, are beyond the water formula's band.
        {"nobandatrun",
         {"Qext/Qsca/Qabs impulse response", "Wavelength, 50", "run", "Wavelength, 0.6", "run"},
         {"4: Cut-off of -30dB is too low for this pulse shape", "4: " + iapws},
         {"4: Cut-off of -30dB is too low for this pulse shape", "4: " + iapws},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothRan b = runBoth(c.name, c.items);
        expectRefusedAlike(b, c.runnerSaid, c.windowSaid);
        EXPECT_EQ(asideLines(b.runnerErr, b.file), asideLines(b.windowErr, b.file)) << b.windowErr;
        EXPECT_EQ(asidesStarting(b.runnerErr, b.file, "arcolux: Pulse shape"), c.asides);
        EXPECT_EQ(recordsIn(b.runnerRecords), c.records);
        EXPECT_TRUE(b.runnerRecords == b.windowRecords);
    }
}

} // namespace

namespace {

// Both front ends said the same lines, the window's start aside, ended alike and wrote the same
// records (`Ran`: the fixture's BothRan).
template <class Ran>
void expectAlike(const Ran& b)
{
    EXPECT_EQ(b.runnerStatus, b.windowStatus) << b.runnerErr;
    EXPECT_EQ(runLines(b.runnerErr, b.file), runLines(b.windowErr, b.file)) << b.windowErr;
    EXPECT_EQ(asideLines(b.runnerErr, b.file), asideLines(b.windowErr, b.file)) << b.windowErr;
    EXPECT_TRUE(b.runnerRecords == b.windowRecords);
}

// Both alike, a run refused (exit status 1) and a record written all the same, and the lines both
// said on the runs' lines those of `said` (after "FILE:").
template <class Ran>
void expectRefusedSaying(const Ran& b, const std::vector<std::string>& said)
{
    expectAlike(b);
    std::vector<std::string> lines;
    for (const std::string& l : said)
        lines.push_back(b.file + ":" + l);
    EXPECT_EQ(runLines(b.windowErr, b.file), lines);
    EXPECT_EQ(b.windowStatus, 1);
    EXPECT_NE(b.windowRecords.find("Graph type:"), std::string::npos);
}

const std::string kNotAvailable = "arcolux: Error: Top hat beams are not available for this calculation method";
const std::string kYoungModOnly = "Top hat beam calculations are available only for the Young mod calculation method";

// Each method a script can name.
std::vector<kinds::Method> namedMethods()
{
    std::vector<kinds::Method> named;
    for (std::int16_t code = kinds::codeOf(kinds::Method::Mie); code <= kinds::codeOf(kinds::Method::Inhomogeneous); ++code) {
        const kinds::Method m = *kinds::methodOfCode(code);
        TextFileReader in = TextFileReader::fromBytes(batch_files::scriptText({std::string(kinds::rowOf(m).name)}));
        if (std::holds_alternative<files::BatchScript>(files::readBatchScript(in, files::BatchHeader::Required)))
            named.push_back(m);
    }
    return named;
}

// The top-hat beam chosen for each method a script can name: the menu says, for every method but
// Young mod, that it is not available, and ticks it all the same; the next run is refused and the
// light turned back to the plane wave, so the run after it computes. Chosen before the method
// (which chooses it again) and after it, with a run between and without. The window's batch is
// the oracle for every line said, the status and the records.
TEST_F(RefusedAlike, ATopHatForEveryMethodAlike)
{
    for (const kinds::Method m : namedMethods()) {
        const std::string method(kinds::rowOf(m).name);
        const bool takesIt = m == kinds::Method::YoungMod;
        const std::vector<std::vector<std::string>> scripts = {
            {"RIimag, 0\r\nP, 2", "Top hat", method, "run", "run", "Top hat", "run", "run"},
            {"RIimag, 0\r\nP, 2", method, "Top hat", "run", "run"},
        };
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            SCOPED_TRACE(method + ", script " + std::to_string(i + 1));
            const BothRan b = runBoth("hat" + std::to_string(kinds::codeOf(m)) + "_" + std::to_string(i), scripts[i]);
            expectAlike(b);
            // The first script's first "Top hat" is chosen under Mie, which says so.
            EXPECT_EQ(b.windowErr.find(kNotAvailable) != std::string::npos, !takesIt || i == 0) << b.windowErr;
            EXPECT_EQ(b.windowErr.find(b.file + ":6: " + kYoungModOnly) != std::string::npos, !takesIt) << b.windowErr;
        }
    }
}

// A shaped beam for a graph or a method without its sums: Young mod's top hat off a graph against
// scattering angle, and the Gaussian beam for a method of rays or approximations. The run is refused
// in the window's words, the light turned back to the plane wave, and the next run computed.
TEST_F(RefusedAlike, AShapedBeamAMethodOrGraphDoesNotTakeAlike)
{
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::vector<std::string> said;  // after "FILE:"
    } cases[] = {
        {"hatradius",
         {"RIimag, 0", "P, 2", "Young mod", "Top hat", "Intensity v. radius", "run", "run"},
         {"7: Top hat beam calculations by the Young mod method are available only for graphs against scattering angle"}},
        {"hatthenradius",
         {"RIimag, 0", "P, 2", "Young mod", "Top hat", "run", "Intensity v. radius", "run", "run"},
         {"8: Top hat beam calculations by the Young mod method are available only for graphs against scattering angle"}},
        // The coated sphere's refusal of the graph comes first: the light stays, and the next
        // run's check refuses it.
        {"coatedhat",
         {"Coated sphere", "Top hat", "Albedo v. wavelength", "run", "Intensity v. scattering angle", "run", "run"},
         {"5: Coated sphere calculations are not available for graph type Albedo v. wavelength",
          "7: Top hat beam calculations are available only for the Young mod calculation method"}},
        {"gaussiandescartes",
         {"RIimag, 0", "Gaussian", "Descartes", "run", "run"},
         {"5: Gaussian beam calculations are available only for Mie, Debye and Young mod calculation methods"}},
        {"descartesgaussian",
         {"RIimag, 0", "Descartes", "run", "Gaussian", "Central beam", "run", "run"},
         {"7: Gaussian beam calculations are available only for Mie, Debye and Young mod calculation methods"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedSaying(runBoth(c.name, c.items), c.said);
    }
}

// The Lee diagrams of the inhomogeneous sphere, whose profile takes the index sources over: the
// window's check refuses every such run in its words before any index is looked up over the band,
// and the runner refuses them alike, on each run's line (a stepped run's once a value), without
// the window; the runs after the method changes compute, with the same records.
TEST_F(RefusedAlike, TheLeeDiagramsOfTheInhomogeneousSphereAlike)
{
    const std::string refused = "Inhomogeneous sphere calculations are not available for white light or Lee diagrams.";
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::vector<std::string> said;  // after "FILE:"
    } cases[] = {
        {"leeradius", {"Inhomogeneous sphere", "Lee diagram: radius", "run", "run", "Mie", "run"},
         {"4: " + refused, "5: " + refused}},
        {"leeindex", {"Lee diagram: refractive index", "Inhomogeneous sphere", "run", "Profile cosine", "run", "Mie",
                      "run"},
         {"4: " + refused, "6: " + refused}},
        {"leestepped", {"Inhomogeneous sphere", "Lee diagram: radius", "Step, Angle, 10, 20, 10", "run", "Mie", "run"},
         {"5: " + refused}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedSaying(runBoth(c.name, c.items), c.said);
    }
}

// The run of a method of ray orders reads its orders from the ray box, one order or -n the orders
// 0 to n, the box as the program starts too (which no keyword has selected): the caption the plane
// wave's menu step makes after it names them as the window's does.
TEST_F(RefusedAlike, TheRayOrdersARunReadsAreNamedAlike)
{
    for (const kinds::Method m : namedMethods()) {
        if (!kinds::rowOf(m).rayOrders)
            continue;
        const std::string method(kinds::rowOf(m).name);
        for (const std::string p : {"", "P, 0", "P, 2", "P, -2"}) {
            SCOPED_TRACE(method + ", " + (p.empty() ? "the start's order" : p));
            const std::string typed = p.empty() ? "RIimag, 0" : "RIimag, 0\r\n" + p;
            expectAlike(runBoth("orders" + std::to_string(kinds::codeOf(m)) + "_" + std::to_string(p.size()),
                                {typed, method, "run", "Plane", "run"}));
        }
    }
}

// A ray order beyond the selection's limit: a keyword's is refused by the ray-order box in its
// message box, said outside any run, a step's on its run's line; a run that reads the orders is
// refused in the same words on its line, nothing computed, and the runs after it compute; a Mie
// run reads no orders and computes. Without a window as in the window's batch.
TEST_F(RefusedAlike, ARayOrderBeyondTheLimitAlike)
{
    const std::string beyond = "The ray order p must lie between -100000 and 100000";
    const std::string aside = "arcolux: Input error: " + beyond;
    const struct {
        const char* name;
        std::vector<std::string> items;
        int status;
        std::vector<std::string> said;   // after "FILE:", the runs' lines
        std::vector<std::string> asides;
        std::size_t records;
    } cases[] = {
        {"keyword", {"Descartes", "P, 200000", "run", "P, 2", "run"}, 1, {"4: " + beyond}, {aside}, 1},
        {"keyword under Mie", {"P, 200000", "run", "Descartes", "run", "P, -2", "run"}, 1, {"5: " + beyond}, {aside}, 2},
        {"step", {"Debye", "Step, P, 99999, 100001, 1", "run"}, 1, {"4: " + beyond}, {}, 2},
        {"step under Mie", {"Step, P, 99999, 100001, 1", "run"}, 0, {"3: " + beyond}, {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothRan b = runBoth(c.name, c.items);
        expectAlike(b);
        EXPECT_EQ(b.windowStatus, c.status) << b.windowErr;
        std::vector<std::string> lines;
        for (const std::string& l : c.said)
            lines.push_back(b.file + ":" + l);
        EXPECT_EQ(runLines(b.runnerErr, b.file), lines);
        EXPECT_EQ(asidesStarting(b.runnerErr, b.file, "arcolux: Input error"), c.asides);
        EXPECT_EQ(recordsIn(b.runnerRecords), c.records);
    }
}

} // namespace

namespace {

// A graph chosen after a run whose defaults give the polarisation back (leaving the efficiencies'
// "All 3") redraws the graph on show at once, checking the inputs as they stand: the new graph
// with the method, range and step boxes the run left. Its messages come outside any run, and its
// correction (a method without efficiencies set to Mie) holds for the run after it. Both front
// ends say the same lines in the same order, end alike and write the same records.
TEST_F(RefusedAlike, AGraphChosenAfterARunIsCheckedAlike)
{
    const std::string mieOnly = "arcolux: Error: Selected graph type is available only for Mie and Debye calculations";
    const std::string stepRefused = "arcolux: Input error: Must be a sub-multiple of 90 degrees No. of steps: enter a step "
                                    "above 0 and up to 90 degrees that divides 90 (such as 1, 0.5 or 0.1).";
    const struct {
        const char* name;
        std::vector<std::string> items;
        int status;
        std::vector<std::string> aside;  // the lines said outside the runs
    } cases[] = {
        {"airy", {"Qext/Qsca/Qabs v. radius", "run", "Airy", "Asymmetry g v. radius", "run"}, 0, {mieOnly}},
        // The sphere takes the index sources over without an input changed (its plane wave
        // already chosen): the same redraw.
        {"inhomogeneous", {"Qext/Qsca/Qabs v. radius", "run", "Inhomogeneous sphere", "Asymmetry g v. radius", "run"},
         0, {mieOnly}},
        // A range within the one computed changes nothing of it.
        {"within", {"Qext/Qsca/Qabs v. radius", "run", "Airy", "xmax, 30", "Asymmetry g v. radius", "run"}, 0,
         {mieOnly}},
        // Said once, the method set to Mie at the first; the second graph's redraw finds Mie.
        {"twice", {"Qext/Qsca/Qabs v. radius", "run", "Rayleigh", "Asymmetry g v. radius", "run", "Albedo v. wavelength",
                   "xmin, 400", "xmax, 700", "run"}, 0, {mieOnly}},
        // The angle graph checked with the radius graph's step, the box named by the caption it
        // shows until the window is laid out for the new graph.
        {"step", {"Qext/Qsca/Qabs v. radius", "xstep, 0.7", "run", "Intensity v. scattering angle", "run"}, 0,
         {stepRefused}},
        // The real-index question, answered No there and again at the run, which it refuses.
        {"question", {"Qext/Qsca/Qabs v. radius", "xstep, 0.7", "run", "Airy", "Intensity v. scattering angle", "run"}, 1,
         {"arcolux: Real refractive index: Airy theory takes a real refractive index. The imaginary part of the water "
          "index, 1.67E-08, is far below what it can show. Use the real part of the water index?",
          "arcolux: 1 of 2 runs did not complete: the records of those runs are missing"}},
        // A method that computes the graph: checked, nothing said.
        {"debye", {"Qext/Qsca/Qabs v. radius", "run", "Debye", "Asymmetry g v. radius", "run"}, 0, {}},
        // A range beyond the one computed: the window computes it at once, and the run again.
        {"beyond", {"Qext/Qsca/Qabs v. radius", "run", "xmax, 300", "Asymmetry g v. radius", "run"}, 0, {}},
        // A check that refuses ends the redraw before any range is computed anew, beyond the one
        // computed as within it: its words said, its correction kept.
        {"airy beyond", {"Qext/Qsca/Qabs v. radius", "run", "Airy", "xmax, 300", "Asymmetry g v. radius", "run"}, 0,
         {mieOnly}},
        {"airy below", {"Qext/Qsca/Qabs v. radius", "run", "Airy", "xmin, 0.005", "Asymmetry g v. radius", "run"}, 0,
         {mieOnly}},
        {"step beyond", {"Qext/Qsca/Qabs v. radius", "xstep, 0.7", "run", "xmax, 300", "Intensity v. scattering angle",
                         "run", "xmax, 180", "xstep, 0.5", "run"}, 1,
         {stepRefused, "arcolux: 1 of 3 runs did not complete: the records of those runs are missing"}},
        // The impulse response before any pulse is formed: its redraw has nothing to draw and
        // checks nothing (the efficiencies' step, no angle step, says nothing); its pulse dialog
        // follows, and the run computes the response.
        {"impulse", {"Qext/Qsca/Qabs v. radius", "run", "Impulse response", "xstep, 1", "run"}, 0, {}},
        // Once a pulse is formed, the impulse response is checked as the others are: the
        // efficiencies' step refused as an angle step, beyond the range computed too, and their
        // range as angles, its box named by the caption it still shows.
        {"impulse again", {"Impulse response", "xstep, 1", "run", "Qext/Qsca/Qabs v. radius", "run", "Impulse response",
                           "xstep, 1", "run"}, 0, {stepRefused}},
        {"impulse beyond", {"Impulse response", "xstep, 1", "run", "Qext/Qsca/Qabs v. radius", "run", "xmax, 300",
                            "Impulse response", "xstep, 1", "xmax, 180", "run"}, 0, {stepRefused}},
        {"impulse range", {"Impulse response", "xstep, 1", "run", "Qext/Qsca/Qabs v. radius", "xstep, 1", "run",
                           "xmax, 300", "Impulse response", "xmax, 180", "run"}, 0,
         {"arcolux: Input error: Maximum angle > 180 degrees Maximum (\xC2\xB5" "m): enter an angle from 0 to 180 degrees."}},
        // A range box the window's entry check refuses: its message, the redraw ended; the box
        // typed again before the run.
        {"entry minimum", {"Qext/Qsca/Qabs v. radius", "run", "xmin, -1", "Asymmetry g v. radius", "xmin, 1", "run"}, 0,
         {"arcolux: Input error: Minimum (\xC2\xB5" "m): enter a number of 0 or more."}},
        {"entry maximum", {"Qext/Qsca/Qabs v. radius", "run", "xmax, -1", "Asymmetry g v. radius", "xmax, 20", "run"}, 0,
         {"arcolux: Input error: Maximum (\xC2\xB5" "m): enter a number of 0 or more."}},
        // The step typed is an input changed: no redraw, nothing said.
        {"entry step", {"Qext/Qsca/Qabs v. radius", "run", "xstep, -1", "Asymmetry g v. radius", "xstep, 1", "run"}, 0,
         {}},
        // The map over wavelength after an impulse response finds the response's time axis in
        // its boxes: its steps refused at the redraw and at the run, the map after it computed.
        {"second parameter", {"Impulse response", "run", "Map: angle v. wavelength", "run", "Map: angle v. radius", "run"},
         1,
         {"arcolux: Input error: Number of steps must be 1 or more",
          "arcolux: 1 of 3 runs did not complete: the records of those runs are missing"}},
        // An input changed since the run (the radius typed): no redraw; the run is refused.
        {"changed", {"Qext/Qsca/Qabs v. radius", "run", "Airy", "Radius, 3", "Asymmetry g v. radius", "run"}, 1,
         {"arcolux: 1 of 2 runs did not complete: the records of those runs are missing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothRan b = runBoth(c.name, c.items);
        EXPECT_EQ(b.windowStatus, c.status) << b.windowErr;
        EXPECT_EQ(b.runnerStatus, b.windowStatus) << b.runnerErr;
        EXPECT_EQ(batchSaid(b.runnerErr), batchSaid(b.windowErr));
        EXPECT_EQ(asideLines(b.runnerErr, b.file), c.aside);
        EXPECT_NE(b.runnerRecords.find("Graph type:"), std::string::npos);
        EXPECT_TRUE(b.runnerRecords == b.windowRecords);
    }
}

} // namespace

namespace {

// Checks of a run that the window judges, then goes on judging before it refuses the run, and
// a look-up of the indices that the window makes with no word. Both front ends say the same lines
// in the same order, end alike and write the same records; none of these scripts needs the window.
TEST_F(RefusedAlike, ARefusalThatWaitsAndAQuietLookUpAlike)
{
    const std::string tooFine = "Increase the step size or reduce the maximum/minimum range";
    const std::string undefined = "The refractive index of the sphere is undefined at the wavelength 3000 um: the "
                                  "formula of water (IAPWS) holds from 0.2 to 2 um. Change the wavelength box, or choose "
                                  "another source of the sphere's index in the menu Advanced > Refractive index > "
                                  "Sphere.";
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::vector<std::string> said;  // the run lines, after "FILE:"
    } cases[] = {
        // Too many points of a graph against a variable: refused once the checks after it have
        // spoken; the next run, a coarser step, computes.
        {"fine", {"Intensity v. refractive index", "xmin, 1.1", "xmax, 1.5", "xstep, 0.00001", "run", "xstep, 0.01", "run"},
         {"6: " + tooFine}},
        {"fine radius", {"Gaussian w0, 2", "Monodisperse", "Central beam", "Intensity v. refractive index", "diameter, 2",
                         "Particle radius, 10", "run", "gaussian z0, 2", "xmax, 3000", "run", "run"},
         {"11: " + tooFine, "12: " + tooFine}},
        // The map over the sphere's index gives the sphere's source back to the water's formula when
        // another graph is chosen: a wavelength box beyond its band turns red there, with no word,
        // and the run is refused in the look-up's words on its line.
        {"given back", {"Map: angle v. RI of sphere", "Wavelength, 3000", "Scattered power v. wavelength", "run",
                        "Wavelength, 0.5", "Intensity v. radius", "run"},
         {"5: " + undefined}},
        // A coated sphere on a graph it has no calculation for is refused before its pulse, left
        // with no band by its carrier, refuses it; the method changed, the next run computes.
        {"coated pulse", {"Wavelength, 100", "Coated sphere", "Qext/Qsca/Qabs impulse response", "run", "Mie",
                          "Wavelength, 0.65", "Qext/Qsca/Qabs v. radius", "run"},
         {"5: Cut-off of -30dB is too low for this pulse shape",
          "5: Coated sphere calculations are not available for graph type Qext/Qsca/Qabs impulse response"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedSaying(runBoth(c.name, c.items), c.said);
    }
}

} // namespace
