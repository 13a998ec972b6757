// Walks through Arcolux that run over several calculations, files or windows: the volume graphs
// and their files, a batch file of three runs, each of whose records holds what New plot
// computes for the same inputs, and the sky painted in the simulation window from the colours
// of a white-light angle graph.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "files/ui/batch_run.h"
#include "round_trip.h"
#include "simulation/sky_geometry.h"
#include "simulation/ui/Form2.h"
#include "simulation/ui/sky_simulation.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

using namespace endtoend;

constexpr double kDegree = 3.14159265358979323846 / 180;

using WholeProgram = WindowSteps;

// The records of a batch result file: the first from the top, each further one after a row of
// asterisks.
std::vector<std::vector<std::string>> recordsOf(const std::vector<std::string>& lines)
{
    const std::string asterisks(42, '*');
    std::vector<std::vector<std::string>> records(lines.empty() ? 0 : 1);
    for (const std::string& l : lines) {
        if (l == asterisks)
            records.emplace_back();
        else
            records.back().push_back(l);
    }
    // The last row of asterisks closes the last record.
    if (!records.empty() && std::all_of(records.back().begin(), records.back().end(),
                                        [](const std::string& l) { return l.empty(); }))
        records.pop_back();
    return records;
}

// The volume graphs from the angle graph of start-up: each New plot writes its volume file, one
// row per point it computed, and Save as text writes the header of the graph. No list offers
// these graphs: they are added to the list of graphs as a file would name them.
TEST_F(WholeProgram, EachVolumeGraphWritesItsFile)
{
    ScratchFolder folder("volume");
    const struct {
        const char* graph;
        const char* heading;
        std::size_t rows;
    } graphs[] = {{"Vol: Int v. xPart", "xPart", 2000},
                  {"Vol: Int v. N", "NPart", 71},
                  {"Vol: Int v. time", "xPart", 2000},
                  {"Vol: Int v. radius", "Angle", 200}};
    for (const auto& g : graphs) {
        SCOPED_TRACE(g.graph);
        cboGraph(*f).addItem(g.graph);
        choose(g.graph);
        const std::string name = std::string(g.heading) + std::to_string(kinds::codeOf(f->GraphType)) + ".txt";
        script().expectSaveFile(folder.path(name));
        cmdNewPlot(*f).userClick();
        expectIdle(g.graph);
        const auto lines = linesOf(folder.dir / name);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "Arcolux Volume");
        const auto heading = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(g.heading, 0) == 0;
        });
        ASSERT_NE(heading, lines.end());
        EXPECT_EQ(static_cast<std::size_t>(lines.end() - heading - 1), g.rows);
        EXPECT_TRUE(std::all_of(heading + 1, lines.end(), [](const std::string& l) { return !numbersOf(l).empty(); }));

        const std::string exported = "export" + std::to_string(kinds::codeOf(f->GraphType)) + ".txt";
        saveText(folder.path(exported));
        const auto text = linesOf(folder.dir / exported);
        ASSERT_GT(text.size(), 5u);
        EXPECT_EQ(text[0].rfind("Arcolux v", 0), 0u);
        EXPECT_NE(std::find(text.begin(), text.end(), "Graph type: \t" + std::string(g.graph)), text.end());
    }
    f->grab().save(picturePath("endtoend_volume.png"));
}

// Three runs of a script: two radii on the angle graph, then the Debye series of the second.
// Each record must hold the rows that New plot gives for the same inputs typed by hand.
TEST_F(WholeProgram, ABatchOfThreeRunsWritesARecordPerRunAsNewPlotComputesIt)
{
    ScratchFolder folder("batch");
    const std::string batch = "Arcolux 4200 batch file\r\n"
                               "Mie\r\nIntensity v. scattering angle\r\nWavelength, 0.65\r\nxmin, 0\r\nxmax, 180\r\n"
                               "xstep, 1\r\nRadius, 4\r\nrun\r\nRadius, 6\r\nrun\r\nDebye\r\nP, 2\r\nrun\r\nStop\r\n";
    std::ofstream((folder.dir / "three.min").string(), std::ios::binary) << batch;
    script().expectOpenFile(folder.path("three.min"));
    script().expectSaveFile(folder.path("three"));
    mnuBatchFile(*f).userClick();
    EXPECT_FALSE(f->BatchRunning);
    const fs::path output = folder.dir / "three.mut";
    ASSERT_TRUE(fs::exists(output));
    const auto records = recordsOf(linesOf(output));
    ASSERT_EQ(records.size(), 3u);

    struct Run {
        const char* method;
        const char* radius;
        const char* rays;
    };
    const Run runs[] = {{"Mie", "4", nullptr}, {"Mie", "6", nullptr}, {"Debye", "6", "2"}};
    restoreDefaults();
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        chooseMethod(runs[k].method);
        if (runs[k].rays)
            cboRays(*f).userType(runs[k].rays);
        txtRadius(*f).userType(runs[k].radius);
        cboStep(*f).userType("1");
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->FirstCalcIndex, 1);
        ASSERT_EQ(f->LastCalcIndex, 181);
        // The rows of the record: angle and the three intensities.
        std::vector<std::vector<double>> rows;
        for (const std::string& l : records[k]) {
            const auto v = numbersOf(l);
            if (v.size() == 4)
                rows.push_back(v);
        }
        ASSERT_EQ(rows.size(), 181u);
        for (std::int32_t j = 1; j <= 181; j += 6) {
            const auto& r = rows[static_cast<std::size_t>(j - 1)];
            EXPECT_EQ(r[0], j - 1);
            EXPECT_NEAR(r[1], f->IntensityPerp[j], 1e-12 * f->IntensityPerp[j]) << j;
            EXPECT_NEAR(r[2], f->IntensityPara[j], 1e-12 * f->IntensityPara[j]) << j;
            EXPECT_NEAR(r[3], f->IntensityUnpol[j], 1e-12 * f->IntensityUnpol[j]) << j;
        }
    }
}

// White light from drops of 100 um over 130 to 150 degrees, painted about the anti-solar point:
// the primary bow is the brightest ring between 30 and 50 degrees from it, at 40 to 43 degrees.
TEST_F(WholeProgram, TheSkyIsPaintedFromTheAngleGraph)
{
    txtRadius(*f).userType("100");
    cboWave(*f).userType("RGB");
    txtXmin(*f).userType("130");
    txtXmax(*f).userType("150");
    cboStep(*f).userType("0.1");
    cmdNewPlot(*f).userClick();
    expectIdle("New plot");
    ASSERT_TRUE(cmdSimulation(*f).seen() && cmdSimulation(*f).enabled());
    cmdSimulation(*f).userClick();
    Form2& w = f->dialog<Form2>();
    ASSERT_TRUE(w.isVisible());
    ASSERT_EQ(w.cboPoint.text(), "Anti-solar point");
    w.cboScale.setText("14");  // a wide lens: the whole primary bow is in the picture
    const QImage before = w.Picture1.canvas().image().copy();
    ASSERT_EQ(w.cmdSimPlot.caption(), "Show simulation");
    w.cmdSimPlot.userClick();
    EXPECT_FALSE(w.cmdStopSim.visible());
    const QImage sky = w.Picture1.canvas().image().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(sky.save(picturePath("endtoend_sky.png")));
    EXPECT_GT(differentPixels(before, sky), 1000);

    // Mean brightness per whole degree from the reference point.
    const sky::Camera cam = w.camera();
    const sky::PixelDirection ref = sky::pixelDirection(cam, 340, 192);
    std::map<int, std::pair<double, int>> rings;
    for (int x = 0; x < sky.width(); x += 2)
        for (int y = 0; y < sky.height(); y += 2) {
            const sky::PixelDirection d = sky::pixelDirection(cam, x, y);
            const double from = sky::angularDistance(d.elevation, d.bearing, ref.elevation, ref.bearing) / kDegree;
            const QRgb c = sky.pixel(x, y);
            auto& ring = rings[static_cast<int>(from)];
            ring.first += qRed(c) + qGreen(c) + qBlue(c);
            ++ring.second;
        }
    int brightest = -1;
    double most = -1;
    for (int a = 30; a < 50; ++a) {
        const auto& ring = rings[a];
        if (ring.second == 0) {
            EXPECT_TRUE(a < 36 || a > 48) << "the picture holds no point " << a << " degrees from the reference";
            continue;
        }
        const double mean = ring.first / ring.second;
        if (mean > most) {
            most = mean;
            brightest = a;
        }
    }
    EXPECT_GE(brightest, 40);
    EXPECT_LE(brightest, 42);
}

} // namespace
