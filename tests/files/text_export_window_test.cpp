// Save as text on the real window: after New plot, the file holds the header, the tables and
// the listings of the run, labelled as the run was computed, and the window is left as it was.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <complex>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "control/commands.h"
#include "control/services.h"
#include "files/result_fixtures.h"
#include "files/ui/save_commands.h"
#include "files/ui/text_export_window.h"
#include "mainwindow/form1.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "platform/environment.h"
#include "refractive/ui/refrel.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "support/angle_graph_window.h"
#include "support/fixture_lines.h"
#include "support/file_size_limit.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuRadiusX.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

namespace fs = std::filesystem;

// The lines of a file, and the lines from the first that begins with `head` to the next empty line.
std::vector<std::string> block(const std::vector<std::string>& lines, const std::string& head)
{
    auto i = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
    return {i, std::find(i, lines.end(), std::string())};
}

// Reference amplitudes S1, S2 per angle index (index 0 unused) of a fixture in tests/fixtures/mie.
void readReference(const std::string& name, std::vector<std::complex<double>>& s1,
                   std::vector<std::complex<double>>& s2)
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/mie/" + name);
    ASSERT_TRUE(in.good()) << name;
    s1.assign(1, {});
    s2.assign(1, {});
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line[0] == 'c' || line[0] == 'q')
            continue;
        std::istringstream words(line);
        int j;
        double theta, a, b, c, d;
        words >> j >> theta >> a >> b >> c >> d;
        s1.emplace_back(a, b);
        s2.emplace_back(c, d);
    }
}

// A folder of the test's own for the files it saves; the dialog makes it the current folder.
struct ScratchFolder {
    fs::path dir = scratchPath("export");
    ScratchFolder() { fs::create_directories(dir); }
    ~ScratchFolder()
    {
        QDir::setCurrent(QDir::tempPath());
        fs::remove_all(dir);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

class TextExportWindow : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        control::resetServices();
        form = angleGraphWindow();
        Form1& f = *form;
        cboType(f).addItem("Debye");
        // x = 10 and m = 1.33 in a vacuum, on the 5-degree grid of the reference amplitudes.
        mnuRadius(f).setChecked(false);
        mnuRadiusX(f).setChecked(true);
        mnuRI_Fixed1(f).setChecked(true);
        mnuRI_Fixed2(f).setChecked(true);
        txtRefractReal(f).setText("1.33");
        txtRefractImag(f).setText("0");
        txtRefractMedium(f).setText("1");
        cboStep(f).setText("5");
    }
    void TearDown() override
    {
        control::resetServices();
        form.reset();
        UiTest::TearDown();
    }

    QString path(const char* name) const { return QString::fromStdString((dir / name).string()); }

    // Save as text through the menu, into `name`; the lines of the file.
    std::vector<std::string> saveAsText(const char* name = "results.txt")
    {
        script().expectSaveFile(path(name));
        mnuSaveText(*form).userClick();
        return fixtures::linesOf(fixtures::bytesOf((dir / name).string()));
    }

    std::unique_ptr<Form1> form;
    ScratchFolder folder;
    const fs::path& dir = folder.dir;
    FixedClock clock{0, fixtures::kFixedTime};
};

TEST_F(TextExportWindow, AngleGraphHeaderTableAndAmplitudesOfTheRun)
{
    ScopedClock fixed(clock);
    Form1& f = *form;
    cmdNewPlot_Click(f);  // x = 10, m = 1.33, 0 .. 180 degrees by 5
    ASSERT_NEAR(f.SizeParameter, 10, 1e-12);
    const int beeps = tk::beepCount();
    const auto lines = saveAsText();
    EXPECT_EQ(tk::beepCount(), beeps + 1);
    EXPECT_EQ(tk::mousePointer(), tk::MousePointer::Default);
    EXPECT_EQ(lines.at(0), "Arcolux v4.4.00");
    EXPECT_EQ(lines.at(2), "Date & Time: 2024-05-06 07:08:09");
    EXPECT_EQ(lines.at(4), "Calculation Method:         " + lblDebyeRays(f).caption().toStdString());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Graph type: \t" + cboGraph(f).text().toStdString()), lines.end());

    // The table of the angle graph: one row per displayed angle, the intensities of the run.
    const auto table = block(lines, "Angle\tPerpendicular");
    ASSERT_EQ(table.size(), 2u + 37);
    for (int j = 1; j <= 37; ++j) {
        const auto row = numbersOf(table[static_cast<std::size_t>(j + 1)]);
        ASSERT_EQ(row.size(), 4u);
        EXPECT_EQ(row[0], 5.0 * (j - 1));
        EXPECT_NEAR(row[1], f.IntensityPerp[j], 1e-14 * std::abs(f.IntensityPerp[j]) + 1e-300);
    }

    // S1 and S2 against the reference amplitudes of this sphere (mpmath).
    std::vector<std::complex<double>> s1, s2;
    readReference("mie_x10_m1.33.txt", s1, s2);
    const auto listing = block(lines, "Angle\tS1 Real");
    ASSERT_EQ(listing.size(), 1u + 37);
    double largest = 0;
    for (int j = 1; j <= 37; ++j)
        largest = std::max({largest, std::abs(s1[static_cast<std::size_t>(j)]), std::abs(s2[static_cast<std::size_t>(j)])});
    for (int j = 1; j <= 37; ++j) {
        SCOPED_TRACE(j);
        const auto row = numbersOf(listing[static_cast<std::size_t>(j)]);
        ASSERT_EQ(row.size(), 9u);
        const std::complex<double> a = s1[static_cast<std::size_t>(j)], b = s2[static_cast<std::size_t>(j)];
        EXPECT_EQ(row[0], 5.0 * (j - 1));
        EXPECT_NEAR(row[1], a.real(), 1e-9 * largest);
        EXPECT_NEAR(row[2], a.imag(), 1e-9 * largest);
        EXPECT_NEAR(row[3], std::abs(a), 1e-9 * largest);
        EXPECT_NEAR(row[5], b.real(), 1e-9 * largest);
        EXPECT_NEAR(row[6], b.imag(), 1e-9 * largest);
        EXPECT_NEAR(row[7], std::abs(b), 1e-9 * largest);
        if (std::abs(a) > 1e-6 * largest) {
            const double phase = std::arg(a) * 180 / 3.141592653589793;
            EXPECT_NEAR(std::remainder(row[4] - phase, 360), 0, 1e-6);
        }
    }
    EXPECT_EQ(lines.back(), listing.back());  // nothing after the listing
}

TEST_F(TextExportWindow, LabelsAreTheRunsAfterBoxesWereEdited)
{
    Form1& f = *form;
    cmdNewPlot_Click(f);
    cboStep(f).setText("2");
    txtXmin(f).setText("10");
    const auto table = block(saveAsText(), "Angle\tPerpendicular");
    ASSERT_EQ(table.size(), 2u + 37);
    EXPECT_EQ(numbersOf(table[3])[0], 5);
    EXPECT_EQ(numbersOf(table.back())[0], 180);
}

// The header gives the wavelength of the run on show, not one typed after it, nor one typed
// for a New plot that was refused before it computed anything.
TEST_F(TextExportWindow, WavelengthLineIsTheRunsAfterTheBoxWasEdited)
{
    Form1& f = *form;
    const std::string ran = txtLambda(f).text().toStdString();
    cmdNewPlot_Click(f);
    const std::string line = "Wavelength: \t" + ran + "\t um";
    txtLambda(f).setText("0.5");
    auto lines = saveAsText();
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end());

    txtRadius(f).setText("1e9");  // no series this long
    script().expectMessage("Input error");
    EXPECT_EQ(cmdNewPlot_Click(f), RunOutcome::Refused);
    EXPECT_TRUE(script().pending().isEmpty());
    lines = saveAsText("again.txt");
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end());
}

// Inputs typed after the run and not run do not label its results: the export is the one made
// right after the run, its index and size lines the run's.
TEST_F(TextExportWindow, InputsTypedAfterTheRunLeaveTheExportAsTheRunsOwn)
{
    ScopedClock fixed(clock);
    Form1& f = *form;
    // Typed before the run too, so that the index sources' names are those of typed indices.
    txtRefractReal(f).userType("1.33");
    txtRefractMedium(f).userType("1");
    cmdNewPlot_Click(f);
    const auto ran = saveAsText("ran.txt");
    auto lineStarting = [](const std::vector<std::string>& lines, const std::string& start) {
        const auto at = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        return at == lines.end() ? std::string("(no line)") : *at;
    };
    ASSERT_NE(lineStarting(ran, "Refractive index (sphere)").find("1.33"), std::string::npos);

    txtRefractReal(f).userType("1.5");
    txtRefractImag(f).userType("0.1");
    txtRefractMedium(f).userType("1.2");
    txtRadius(f).userType("20");
    txtLambda(f).userType("0.5");
    const auto typed = saveAsText("typed.txt");
    EXPECT_EQ(typed, ran);
    EXPECT_EQ(lineStarting(typed, "Refractive index (sphere)"), lineStarting(ran, "Refractive index (sphere)"));
}

// A number of wavelengths typed after the run is the window's alone: the export of three
// wavelengths' results is the one made right after their run, not a table of five.
TEST_F(TextExportWindow, ANumberOfWavelengthsTypedAfterTheRunLeavesTheExportAsTheRunsOwn)
{
    ScopedClock fixed(clock);
    Form1& f = *form;
    cboWave(f).userType("3");
    cmdNewPlot_Click(f);
    ASSERT_EQ(f.WavelengthCount, 3);
    const auto ran = saveAsText("ran.txt");
    cboWave(f).userType("5");
    EXPECT_EQ(saveAsText("typed.txt"), ran);
}

TEST_F(TextExportWindow, SeriesListingsOfADebyeRunAgreeWithMpmath)
{
    Form1& f = *form;
    txtRadius(f).setText("100");  // x
    cboType(f).setText("Debye");
    TypeCalc(f);
    cboRays(f).setText("0");
    f.RayOrderFlags.redim(50);
    f.RayOrderFlags[0] = 1;
    f.RayOrderCount = 1;
    f.RayOrderMax = 50;
    mnuS1S2(f).setChecked(true);
    cmdNewPlot_Click(f);
    ASSERT_NEAR(f.SizeParameter, 100, 1e-10);
    ASSERT_GE(f.TermCount, 117);
    const std::int32_t terms = f.TermCount;
    const auto lines = saveAsText();
    EXPECT_EQ(f.TermCount, terms);
    const auto x = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("x = ", 0) == 0; });
    ASSERT_NE(x, lines.end());
    EXPECT_EQ(lines.end() - x + 1, 1324);

    // j_n(x) and y_n(x) at the size parameter of the run, from mpmath.
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/export/spherical_bessel_x100.txt");
    ASSERT_TRUE(in.good());
    std::vector<std::pair<double, double>> reference;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        int n;
        double j, y;
        words >> n >> j >> y;
        reference.emplace_back(j, y);
    }
    ASSERT_EQ(reference.size(), 118u);
    const auto listing = block(lines, "jnx  & ynx");
    ASSERT_EQ(listing.size(), 1u + 118);
    for (std::size_t n = 0; n < 118; ++n) {
        SCOPED_TRACE(n);
        const auto row = numbersOf(listing[n + 1]);
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[0], static_cast<double>(n));
        EXPECT_NEAR(row[1], reference[n].first, 1e-9 * std::max(1e-3, std::abs(reference[n].first)));
        EXPECT_NEAR(row[2], reference[n].second, 1e-9 * std::max(1e-3, std::abs(reference[n].second)));
    }
}

TEST_F(TextExportWindow, AFileThatCannotBeWrittenKeepsItsOldContent)
{
    Form1& f = *form;
    cmdNewPlot_Click(f);
    std::ofstream((dir / "results.txt").string(), std::ios::binary) << "old\r\n";
    const int beeps = tk::beepCount();
    script().expectSaveFile(path("results.txt"));
    script().expectMessage("Select a file name for saving numerical data as a text file", tk::Yes);
    script().expectMessage("File error", tk::Ok);
    {
        const FileSizeLimit full(4);  // the new content has nowhere to go
        mnuSaveText(f).userClick();
    }
    EXPECT_EQ(fixtures::bytesOf((dir / "results.txt").string()), "old\r\n");
    EXPECT_EQ(tk::beepCount(), beeps);
    EXPECT_EQ(tk::mousePointer(), tk::MousePointer::Default);
}

TEST_F(TextExportWindow, ImpulseResponseFileOfTheChosenAngle)
{
    ScopedClock fixed(clock);
    Form1& f = *form;
    ImpulsePlot& w = f.dialog<ImpulsePlot>();
    for (const char* angle : {"140", "140.5"})
        w.cboTheta.addItem(angle);
    f.FFTPoints = 8;
    f.SampleIntervalFs = 0.41666666f;
    // The map as its run keeps it: its N and spacing, its rows from the list's first angle.
    f.MapFFTPoints = 8;
    f.MapSampleIntervalFs = 0.41666666f;
    f.FirstPointIndex = f.FirstCalcIndex;
    w.txtXmin.setText("0");
    w.txtXmax.setText("3");
    f.PulseShapeName = "Gaussian";
    f.PulseDuration = 1e-14;
    f.CutOffDB = -30;
    f.LeeComp1Perp.redim(2, 8);
    f.LeeComp1Para.redim(2, 8);
    for (int k = 0; k <= 8; ++k) {
        f.LeeComp1Perp(1, k) = static_cast<float>(k) / 8;
        f.LeeComp1Para(1, k) = static_cast<float>(k) / 4;
    }
    // No angle chosen: refused before a file is asked for.
    script().expectMessage("No scattering angle", tk::Ok);
    Save_ImpulsePlot1(f);
    EXPECT_FALSE(fs::exists(dir / "impulse.txt"));

    w.cboTheta.setListIndex(1);
    script().expectSaveFile(path("impulse.txt"));
    Save_ImpulsePlot1(f);
    const auto lines = fixtures::linesOf(fixtures::bytesOf((dir / "impulse.txt").string()));
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[10], "PulseDuration: 10 fs");
    EXPECT_EQ(lines[12], "Limit: -30 dB");
    EXPECT_EQ(lines[14], "Number of points in FFT: 8");
    EXPECT_EQ(lines[16], "Impulse response as a function of time at scattering angle = 140.5 degrees");
    EXPECT_EQ(lines[20], " .833 \t .25 \t .5 ");
    EXPECT_EQ(f.DataFileName, (dir / "impulse.txt").string());
}

// The started program, for the graphs against a scanned parameter.
class TextExportScan : public StartedWindow {
protected:
    void TearDown() override
    {
        control::resetServices();
        StartedWindow::TearDown();
    }
    // Intensity against wavelength from 400 nm to `last` by 10 nm.
    void wavelengthScan(const char* last)
    {
        const int i = cboGraph(*f).items().indexOf("Intensity v. wavelength");
        ASSERT_GE(i, 0);
        cboGraph(*f).userSelect(i);
        txtXmin(*f).userType("400");
        txtXmax(*f).userType(last);
        cboStep(*f).setText("10");
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->RunState, 1);
    }
    ScratchFolder folder;
    const fs::path& dir = folder.dir;
};

TEST_F(TextExportScan, WavelengthScanLeavesTheWindowAndItsIndicesAlone)
{
    Form1& f = *this->f;
    wavelengthScan("440");
    ASSERT_EQ(f.GraphType, kinds::GraphFamily::Wavelength);
    ASSERT_EQ(f.LastPointIndex, 5);
    const QString real = txtRefractReal(f).text(), imag = txtRefractImag(f).text(), medium = txtRefractMedium(f).text();
    const double radius = f.Radius, refractReal = f.RefractReal, relImag = f.RelRefractImag;
    const std::int32_t terms = f.TermCount;
    // Boxes edited since the run: the rows stay those of the run.
    cboStep(f).setText("7");
    mnuXStepLog(f).setChecked(true);
    f.FirstPointIndex = 3;
    script().expectSaveFile(QString::fromStdString((dir / "results.txt").string()));
    mnuSaveText(f).userClick();
    const auto lines = fixtures::linesOf(fixtures::bytesOf((dir / "results.txt").string()));
    const auto table = block(lines, "Wavelength (nm)\tRef Index (real)");
    ASSERT_EQ(table.size(), 1u + 5);
    for (int n = 1; n <= 5; ++n) {
        const auto row = numbersOf(table[static_cast<std::size_t>(n)]);
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(row[0], 400 + 10 * (n - 1));
        const auto m = RefRel(f, row[0] / 1000);  // the index the row shows, as RefRel gives it
        ASSERT_TRUE(m);
        EXPECT_NEAR(row[1], *m, 1e-14);
        EXPECT_NEAR(row[2], f.RelRefractImag, 1e-20);
        txtRefractReal(f).setText(real);
        txtRefractImag(f).setText(imag);
        txtRefractMedium(f).setText(medium);
        f.RefractReal = refractReal;
        f.RelRefractImag = relImag;
    }
    EXPECT_EQ(f.FirstPointIndex, 1);
    EXPECT_EQ(f.LastPointIndex, 5);
    EXPECT_EQ(f.Radius, radius);
    EXPECT_EQ(f.TermCount, terms);
    EXPECT_EQ(block(lines, "Wavelength (nm)\tS1 Real").size(), 1u + 5);
}

TEST_F(TextExportScan, AnIndexProblemIsToldOnceAfterTheFileIsWritten)
{
    Form1& f = *this->f;
    wavelengthScan("700");
    ASSERT_EQ(f.LastPointIndex, 31);
    // The sphere's index now typed with a negative imaginary part: every row meets it.
    lblSphere(f).setCaption("Sphere: Refractive index set by user");
    txtRefractImag(f).setText("-0.01");
    script().expectSaveFile(QString::fromStdString((dir / "results.txt").string()));
    script().expectMessage("Refractive index error", "Imaginary part of refractive index must not be negative", tk::Ok);
    mnuSaveText(f).userClick();
    EXPECT_EQ(script().shown().size(), 1u);  // one message for 31 rows
    EXPECT_EQ(txtRefractImag(f).text(), "-0.01");
    const auto lines = fixtures::linesOf(fixtures::bytesOf((dir / "results.txt").string()));
    EXPECT_EQ(block(lines, "Wavelength (nm)\tRef Index").size(), 1u + 31);
}

TEST_F(TextExportScan, StartUpGraphSavedAsText)
{
    Form1& f = *this->f;
    script().expectSaveFile(QString::fromStdString((dir / "start.txt").string()));
    mnuSaveText(f).userClick();
    const auto lines = fixtures::linesOf(fixtures::bytesOf((dir / "start.txt").string()));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Arcolux v4.4.00");
    const std::size_t points = static_cast<std::size_t>(f.LastPointIndex - f.FirstPointIndex + 1);
    EXPECT_EQ(block(lines, "Angle\tPerpendicular").size(), 2 + points);
    EXPECT_EQ(block(lines, "Angle\tS1 Real").size(), 1 + points);
    EXPECT_EQ(lines.back(), block(lines, "Angle\tS1 Real").back());
}

} // namespace
