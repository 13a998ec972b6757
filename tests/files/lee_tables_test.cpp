// The text export of a Lee diagram: its eight tables (red, green, blue and intensity of each
// polarisation), rows of the angles on show, columns of the diagram's radii, each cell the
// colour the diagram painted it from; and the readout of a cell says the same.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "control/commands.h"
#include "control/white_light_road.h"
#include "graph/picture_commands.h"
#include "graph/shown_curves.h"
#include "mainwindow/main_window_fixture.h"
#include "support/fixture_lines.h"
#include "support/scratch.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

class LeeTables : public StartedWindow {
protected:
    void drawDiagram()
    {
        choose("Lee diagram: radius");
        txtXmin(*f).setText("178");
        txtXmax(*f).setText("180");
        cboStep(*f).setText("0.1");
        cboWave(*f).setText("3");
        txtRadius(*f).setText("5");
        txtRmax(*f).setText("20");
        txtRstep(*f).setText("4");
        cmdNewPlot(*f).userClick();
    }
    std::vector<std::string> exported()
    {
        const std::string path = scratchPath("lee.txt");
        script().expectSaveFile(QString::fromStdString(path));
        mnuSaveText(*f).userClick();
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        std::filesystem::remove(path);
        return lines;
    }
};

} // namespace

TEST_F(LeeTables, TheExportWritesTheColoursOfEveryCellAsTheDiagramPaintedIt)
{
    drawDiagram();
    ASSERT_EQ(f->GraphType, kinds::GraphFamily::LeeDiagram);
    const std::vector<std::string> lines = exported();
    const auto heading = std::find(lines.begin(), lines.end(),
                                   "Lee diagram: rows of scattering angles (degrees), columns of radii (\xB5m)");
    ASSERT_NE(heading, lines.end());

    const control::LeeRange range{f->MapParamMin, f->MapParamMax, f->MapParamSteps, f->LogStepRatio};
    const Array2<float>* perp[] = {&f->LeeOut1Perp, &f->LeeOut2Perp, &f->LeeOut3Perp};
    const Array2<float>* para[] = {&f->LeeOut1Para, &f->LeeOut2Para, &f->LeeOut3Para};
    const char* parts[] = {"red", "green", "blue", "intensity (red + green + blue)"};
    const std::int32_t rows = f->LastPointIndex - f->FirstPointIndex + 1;
    ASSERT_EQ(rows, 21);
    for (int polarisation = 0; polarisation < 2; ++polarisation)
        for (int part = 0; part < 4; ++part) {
            const std::string caption =
                std::string(polarisation == 0 ? "Perpendicular" : "Parallel") + " polarisation: " + parts[part];
            SCOPED_TRACE(caption);
            const auto at = std::find(heading, lines.end(), caption);
            ASSERT_NE(at, lines.end());
            // The column line: the radius of each of the five steps.
            const std::string columns = *(at + 1);
            ASSERT_EQ(columns.rfind("Angle \\ Radius\t", 0), 0u);
            const std::vector<double> radii = numbersOf(columns.substr(columns.find('\t') + 1));
            ASSERT_EQ(radii.size(), 5u);
            for (int s = 0; s < 5; ++s)
                EXPECT_NEAR(radii[static_cast<std::size_t>(s)], control::leeStepRadius(range, s), 1e-12 * radii[0]);
            for (std::int32_t k = 0; k < rows; ++k) {
                const std::vector<double> row = numbersOf(*(at + 2 + k));
                ASSERT_EQ(row.size(), 6u);
                const std::int32_t n = f->FirstPointIndex + k;
                EXPECT_NEAR(row[0], (n - 1) * 0.1, 1e-12);
                const std::int32_t r = n - f->FirstCalcIndex;
                for (int s = 0; s < 5; ++s) {
                    const auto& cells = polarisation == 0 ? perp : para;
                    double want = 0;
                    if (part < 3)
                        want = (*cells[part])(r, s);
                    else
                        want = static_cast<float>(static_cast<double>((*cells[0])(r, s)) + (*cells[1])(r, s) + (*cells[2])(r, s));
                    EXPECT_NEAR(row[static_cast<std::size_t>(s) + 1], want, 1e-6 * std::abs(want)) << n << " " << s;
                }
            }
            // The diagram's colours, not an empty table: the bow's light at 180 degrees.
            EXPECT_GT(numbersOf(*(at + 2 + rows - 1))[1], 0);
            // An empty line after each table.
            EXPECT_TRUE((at + 2 + rows)->empty());
        }

    // The readout of a cell: its angle, its radius and the components it was painted from.
    const ShownImage& m = f->ShownMap;
    ASSERT_TRUE(m.shown);
    const double x = (m.columnFrom[2] + m.columnTo[2]) / 2, y = (m.rowFrom[4] + m.rowTo[4]) / 2;
    const QString reading = graphReading(*f, x, y);
    EXPECT_TRUE(reading.startsWith("Angle 178.4   Radius (\xC2\xB5m) 10")) << reading.toStdString();
    EXPECT_TRUE(reading.contains("Perpendicular: colour ")) << reading.toStdString();
    const std::int32_t r = f->FirstPointIndex + 4 - f->FirstCalcIndex;
    EXPECT_TRUE(reading.contains(QString::fromStdString("red " + graph::readable((*perp[0])(r, 2)))))
        << reading.toStdString();
    const QString parallel = graphReading(*f, x + f->MapPanelWidth, y);
    EXPECT_TRUE(parallel.contains("Parallel: colour ")) << parallel.toStdString();
    f->surface().save(picturePath("lee_tables_diagram.png"));

    // The diagram drawn again from its kept colours holds the same cells (and the same table).
    const auto cells = [&] {
        const auto n = static_cast<std::size_t>(f->LeeOut2Para.upper1() + 1) * static_cast<std::size_t>(f->LeeOut2Para.upper2() + 1);
        return std::vector<float>(f->LeeOut2Para.data(), f->LeeOut2Para.data() + n);
    };
    const std::vector<float> live = cells();
    cmdReplot_Click(*f);
    EXPECT_EQ(cells(), live);
    // The same table; only the date line may have moved on by a second.
    const auto undated = [](std::vector<std::string> v) {
        for (std::string& line : v)
            if (line.rfind("Date & Time: ", 0) == 0)
                line = "Date & Time: ";
        return v;
    };
    EXPECT_EQ(undated(exported()), undated(lines));
}

// The table says what light the colours were summed over and what its numbers are, and holds
// the diagram's third panel: the unpolarised block, each cell as the readout of that panel
// gives it.
TEST_F(LeeTables, TheTableNamesItsLightAndHoldsTheUnpolarisedPanel)
{
    drawDiagram();
    const std::vector<std::string> lines = exported();
    const auto has = [&](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(has("Light source: "));
    EXPECT_TRUE(has("Band: "));
    EXPECT_TRUE(has("Number of wavelengths:  3")) << [&] {
        std::string all;
        for (std::size_t k = 0; k < std::min<std::size_t>(lines.size(), 40); ++k)
            all += lines[k] + "\n";
        return all;
    }();
    EXPECT_TRUE(has("Values: "));

    const ShownImage& m = f->ShownMap;
    ASSERT_TRUE(m.shown);
    const char* parts[] = {"red", "green", "blue"};
    for (int part = 0; part < 3; ++part) {
        SCOPED_TRACE(parts[part]);
        const auto at = std::find(lines.begin(), lines.end(), std::string("Unpolarised: ") + parts[part]);
        ASSERT_NE(at, lines.end());
        for (const auto& [column, row] : {std::pair{0, 20}, std::pair{2, 4}, std::pair{4, 12}}) {
            // The readout of the cell in the third panel.
            const double x = (m.columnFrom[column] + m.columnTo[column]) / 2 + 2 * m.panelWidth;
            const double y = (m.rowFrom[row] + m.rowTo[row]) / 2;
            const QString reading = graphReading(*f, x, y);
            ASSERT_TRUE(reading.contains("Unpolarised: colour ")) << reading.toStdString();
            QString after = reading.section(QString(parts[part]) + " ", 1, 1).section(' ', 0, 0);
            after.remove(',').remove(')');
            const double read = after.toDouble();
            // The row of the same angle in the table.
            std::vector<double> cells;
            for (auto line = at + 2; line != lines.end() && !line->empty(); ++line) {
                const std::vector<double> numbers = numbersOf(*line);
                if (!numbers.empty() && std::abs(numbers[0] - m.rowValue[static_cast<std::size_t>(row)]) < 1e-9)
                    cells = numbers;
            }
            ASSERT_EQ(cells.size(), 6u);
            EXPECT_NEAR(cells[static_cast<std::size_t>(column) + 1], read, 1e-5 * std::abs(read) + 1e-30)
                << reading.toStdString();
            EXPECT_GT(read, 0);
        }
    }
}
