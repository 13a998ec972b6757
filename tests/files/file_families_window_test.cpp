// The files of every graph family, written by the program as the user saves them (File > Save and
// Save as text) and read by code that shares nothing with the program's writers and readers:
// tools/read_result_files.py reads each file by the layouts of our files and holds its rows to a
// table of each family's columns, and the rows it read must be the results on screen. And each
// result file, read back by the program into a window just started, gives the settings and the
// drawing it was saved with.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "arcolux_paths.h"
#include "mainwindow/dlogTwoAngle.h"
#include "graph/dlogIncident.h"
#include "mainwindow/startup.h"
#include "mainwindow/window_values.h"
#include "platform/core/numbers.h"
#include "platform/keys.h"
#include "settings/kind_traits.h"
#include "support/picture_checks.h"
#include "support/scratch.h"
#include "support/window_folder.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace file_families {

// Which of the results on screen the rows of a file hold, in their first columns: the per-point
// intensities (IntensityPerp, IntensityPara, IntensityUnpol: the curves over angle at one
// wavelength, and against a variable those of one drop, which the efficiencies, asymmetry and
// albedo fill with their own quantities) or the second set (PlotPerp, PlotPara, PlotUnpol, the
// scattered power of the text export); none where the rows are the pictures' colours.
enum class Rows { None, Intensity, Plot };

// One graph of each family, with the inputs that keep its run short, the dialogs its choice
// opens, and what its result file's and its text export's rows hold (no text export: the
// pictures' tables are not read here).
struct Family {
    const char* graph;
    std::function<void(Form1&)> inputs;
    const char* dialogs;  // "incident", "impulse"
    Rows fileRows;
    Rows textRows;
    bool text = true;
    // The program reads its result file back (the convergence and the scattered power stand
    // outside the reader's table of graphs).
    bool readBack = true;
};

void steps(Form1& f, const char* step) { cboStep(f).userType(step); }

void range(Form1& f, const char* minimum, const char* maximum, const char* step)
{
    txtXmin(f).userType(minimum);
    txtXmax(f).userType(maximum);
    cboStep(f).userType(step);
}

const std::vector<Family>& families()
{
    static const std::vector<Family> t = {
        {"Intensity v. scattering angle", [](Form1& f) { range(f, "0", "180", "0.5"); }, "", Rows::Intensity, Rows::Intensity},
        {"Intensity v. wavelength", [](Form1& f) { steps(f, "0.5"); }, "", Rows::Intensity, Rows::Intensity},
        {"Intensity v. radius", [](Form1& f) { steps(f, "0.02"); }, "", Rows::Intensity, Rows::Intensity},
        {"Intensity v. refractive index", [](Form1& f) { steps(f, "0.001"); }, "", Rows::Intensity, Rows::Intensity},
        {"Convergence", [](Form1& f) { range(f, "1", "60", "1"); }, "", Rows::Intensity, Rows::Intensity, true, false},
        {"Qext/Qsca/Qabs v. radius", [](Form1& f) { range(f, "0.1", "5", "20"); }, "", Rows::Intensity, Rows::Intensity},
        {"Qext/Qsca/Qabs v. wavelength", [](Form1& f) { steps(f, "20"); }, "", Rows::Intensity, Rows::Intensity},
        {"Asymmetry g v. radius", [](Form1& f) { range(f, "0.1", "5", "20"); }, "", Rows::Intensity, Rows::Intensity},
        {"Albedo v. size x", [](Form1& f) { range(f, "1", "50", "20"); }, "", Rows::Intensity, Rows::Intensity},
        {"Scattered power v. radius", [](Form1& f) { range(f, "0.1", "2", "4"); }, "incident", Rows::Intensity, Rows::Plot,
         true, false},
        {"Impulse response", [](Form1& f) { range(f, "170", "180", "1"); }, "impulse", Rows::None, Rows::None, false},
        {"Lee diagram: radius", [](Form1&) {}, "", Rows::None, Rows::None, false},
        {"Map: angle v. RI of sphere", [](Form1&) {}, "", Rows::None, Rows::None, false},
        {"Map: angle v. imaginary RI", [](Form1& f) { range(f, "137", "145", "0.2"); }, "", Rows::None, Rows::None, false},
        {"Map: angle v. radius", [](Form1& f) { range(f, "137", "145", "0.2"); }, "", Rows::None, Rows::None, false},
        {"Map: angle v. wavelength", [](Form1& f) { range(f, "137", "145", "0.2"); }, "", Rows::None, Rows::None, false},
        {"Map: Q v. RI & size x", [](Form1&) {}, "", Rows::None, Rows::None, false},
        {"Map: Q v. Imag RI & size x", [](Form1&) {}, "", Rows::None, Rows::None, false},
        {"Map: Q v. Real RI & Imag RI", [](Form1&) {}, "", Rows::None, Rows::None, false},
    };
    return t;
}

class FileFamilies : public WindowWithFolder {
protected:
    void restart()
    {
        f.reset();
        f = std::make_unique<Form1>();
        ASSERT_TRUE(Form_Load(*f));
        f->show();
        for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), k, Qt::NoModifier);
        // Black curves: in true colour a curve takes the colour of the window's wavelength, which
        // a scan over wavelengths leaves at its last point and a file read at the wavelength box.
        mnuBlackLine(*f).userClick();
    }
    void expectDialogs(const std::string& dialogs)
    {
        Form1& w = *f;
        if (dialogs.find("incident") != std::string::npos)
            script().expectDialog("dlogIncident", [&w](QWidget&) { w.dialog<dlogIncident>().OKButton.userClick(); });
        if (dialogs.find("impulse") != std::string::npos)
            script().expectDialog("dlogImpulse", [&w](QWidget&) { w.dialog<dlogImpulse>().OKButton.userClick(); });
    }
    void saveAs(tk::MenuItem& item, const std::string& name)
    {
        script().expectSaveFile(path(name));
        item.userClick();
    }
};

// What the impulse response's file does not hold, found and left open: the image's scale, which
// its run leaves at "Absolute" (and a reading at the list's "Normalised"), and the time axis of
// the response's own window, which its run sets.
bool notHeldByTheImpulseFile(const std::string& d)
{
    return d.rfind("cboLee:", 0) == 0 || d.rfind("ImpulsePlot.", 0) == 0;
}

// The settings of two windows alike, but for numbers written in another form (".5" for "0.5").
std::string differencesBut(Form1& f, const settings::Settings& a, const settings::Settings& b)
{
    std::string out;
    const bool impulse = a.window.graph == "Impulse response";
    const bool lee = a.window.graph.rfind("Lee diagram", 0) == 0;
    for (const std::string& d : settingsDifferences(f, a, b)) {
        if (impulse && notHeldByTheImpulseFile(d))
            continue;
        // A Lee diagram's file holds no tick of "Show components", which its layout hides.
        if (lee && d.rfind("chkComponents:", 0) == 0)
            continue;
        // Nor does a file of single sizes hold the distribution's entry.
        if (a.window.sizes == settings::Sizes::Monodisperse && d.rfind("cboDistrib:", 0) == 0)
            continue;
        // "name: "x" / "y"": the same number in two forms is the same setting.
        const auto first = d.find('"'), second = d.find('"', first + 1), third = d.find('"', second + 1),
                   fourth = d.find('"', third + 1);
        if (fourth != std::string::npos) {
            const std::string x = d.substr(first + 1, second - first - 1), y = d.substr(third + 1, fourth - third - 1);
            bool okX = false, okY = false;
            const double vx = QString::fromStdString(x).toDouble(&okX), vy = QString::fromStdString(y).toDouble(&okY);
            if (okX && okY && vx == vy)
                continue;
        }
        out += "\n  " + d;
    }
    return out;
}

bool near(double a, double b) { return std::abs(a - b) <= 1e-13 * std::max(std::abs(a), std::abs(b)) + 1e-300; }

TEST_F(FileFamilies, EveryFamilysFilesReadByAnotherReaderAndTheProgramsOwn)
{
    QStringList arguments{QString::fromStdString(std::string(ARCOLUX_DATA_DIR) + "/../tools/read_result_files.py"),
                          "--json"};
    struct Saved {
        const Family* family;
        std::array<std::vector<double>, 3> intensity, plot;
    };
    std::vector<Saved> saved;
    int k = 0;
    for (const Family& fam : families()) {
        SCOPED_TRACE(fam.graph);
        const std::string name = "family" + std::to_string(++k);
        restart();
        expectDialogs(fam.dialogs);
        choose(fam.graph);
        fam.inputs(*f);
        // A drop, a wavelength and curves of the user's own (where the graph shows their boxes),
        // so that the window reading the file must take them from it.
        txtRadius(*f).userType("12");
        txtLambda(*f).userType("0.6");
        cboPol(*f).userSelect(cboPol(*f).items().indexOf("Parallel"));
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->InputsChanged, 0) << "not computed";
        saveAs(mnuSave(*f), name + ".mie");
        arguments << path(name + ".mie");
        if (fam.text) {
            saveAs(mnuSaveText(*f), name + ".txt");
            arguments << path(name + ".txt") + "=" + fam.graph;
        }
        Saved s{&fam, {}, {}};
        const Array1<double>* arrays[2][3] = {{&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol},
                                              {&f->PlotPerp, &f->PlotPara, &f->PlotUnpol}};
        for (int set = 0; set < 2; ++set)
            for (int c = 0; c < 3; ++c)
                for (std::int32_t i = 0; i <= arrays[set][c]->upper(); ++i)
                    (set ? s.plot : s.intensity)[static_cast<std::size_t>(c)].push_back((*arrays[set][c])[i]);
        saved.push_back(std::move(s));
        const settings::Settings before = settingsOf(*f);
        const QImage drawn = f->surface().image().copy();

        // The program's reader, in a window just started.
        restart();
        script().expectOpenFile(path(name + ".mie"));
        if (!fam.readBack) {
            // The reader's table of graphs leaves this one out, as our files' description says:
            // its file is refused.
            script().expectMessage("File error", "Error in Graph Type", tk::Ok);
            mnuRead(*f).userClick();
            continue;
        }
        mnuRead(*f).userClick();
        EXPECT_EQ(f->LoadingFile, 0);
        const settings::Settings read = settingsOf(*f);
        EXPECT_EQ(read.window.graph, fam.graph);
        EXPECT_EQ(differencesBut(*f, read, before), "");
        // The colour images' logo is written in another weight after a reading (found and left
        // open): a few hundred pixels of text on each panel, where a column of a panel drawn
        // otherwise is thousands.
        const int different = picturecheck::differentPixels(f->surface().image(), drawn);
        EXPECT_LE(different, kinds::isColourImage(f->GraphType) ? 1500 : 0) << "the drawing differs";
        if (different) {
            drawn.save(picturePath(QString::fromStdString(name + "_saved.png")));
            f->surface().image().save(picturePath(QString::fromStdString(name + "_read.png")));
        }
        if (::testing::Test::HasFailure())
            return;
    }

    // The other reader, over every file.
    QProcess reader;
    reader.start("python3", arguments);
    ASSERT_TRUE(reader.waitForFinished(120000));
    const QJsonDocument doc = QJsonDocument::fromJson(reader.readAllStandardOutput());
    ASSERT_TRUE(doc.isArray()) << reader.readAllStandardError().toStdString();
    const QJsonArray files = doc.array();
    std::size_t at = 0;
    for (const Saved& s : saved) {
        for (int kind = 0; kind < (s.family->text ? 2 : 1); ++kind) {
            ASSERT_LT(at, static_cast<std::size_t>(files.size()));
            const QJsonObject file = files[static_cast<int>(at++)].toObject();
            SCOPED_TRACE(std::string(s.family->graph) + (kind ? " (text)" : " (result file)"));
            for (const auto& p : file["problems"].toArray())
                ADD_FAILURE() << p.toString().toStdString();
            const QJsonArray rows = file["rows"].toArray();
            EXPECT_GT(rows.size(), 0);
            const Rows held = kind ? s.family->textRows : s.family->fileRows;
            if (held == Rows::None)
                continue;
            const auto& values = held == Rows::Intensity ? s.intensity : s.plot;
            // The result file's rows start at its first point index and hold the three values;
            // a text row starts with the scanned value (and the relative index at a wavelength)
            // and holds as many values as its header names.
            const int first = kind ? 1 : file["first"].toInt();
            int skip = 0;
            if (kind) {
                const QJsonArray header = file["header"].toArray();
                skip = 1 + (header.size() > 1 && header[1].toString() == "Ref Index (real)" ? 2 : 0);
            }
            for (int r = 0; r < rows.size(); ++r) {
                const QJsonArray row = rows[r].toArray();
                const std::size_t n = static_cast<std::size_t>(first + r);
                const int count = std::min(3, static_cast<int>(row.size()) - skip);
                for (int c = 0; c < count; ++c) {
                    const auto& column = values[static_cast<std::size_t>(c)];
                    ASSERT_LT(n, column.size());
                    if (!near(row[skip + c].toDouble(), column[n])) {
                        ADD_FAILURE() << "row " << r << ", value " << c << ": " << row[skip + c].toDouble()
                                      << "; on screen " << column[n];
                        r = static_cast<int>(rows.size());
                        break;
                    }
                }
            }
        }
    }
    EXPECT_EQ(at, static_cast<std::size_t>(files.size()));
}

// A batch script run on each graph on axes (chosen in the window with its range): the record its
// run appends to the batch result file, read by the other reader, holds its graph's header and
// columns, and its values are the results the run left on screen.
TEST_F(FileFamilies, EveryFamilysBatchRecordReadByAnotherReader)
{
    struct Run {
        const char* graph;
        const char* xmin;
        const char* xmax;
        const char* step;
        int firstValue;  // the column of the perpendicular value (after x and the relative index)
        int values;      // the value columns that hold IntensityPerp, IntensityPara, IntensityUnpol
    };
    const Run runs[] = {
        {"Intensity v. scattering angle", "0", "180", "1", 1, 3},
        {"Intensity v. wavelength", "490", "510", "0.5", 3, 3},
        {"Intensity v. radius", "8.8", "9.2", "0.02", 1, 3},
        {"Intensity v. refractive index", "1.33", "1.34", "0.001", 1, 3},
        {"Qext/Qsca/Qabs v. radius", "0.1", "5", "20", 1, 3},
        {"Qext/Qsca/Qabs v. wavelength", "200", "1000", "20", 3, 3},
        {"Asymmetry g v. radius", "0.1", "5", "20", 1, 1},
        {"Albedo v. size x", "1", "50", "20", 1, 1},
    };
    // Each run's results on screen, by the index of its point.
    std::vector<std::array<std::vector<double>, 3>> onScreen;
    std::vector<std::pair<int, int>> points;  // first point, count
    QStringList arguments{QString::fromStdString(std::string(ARCOLUX_DATA_DIR) + "/../tools/read_result_files.py"),
                          "--json"};
    int k = 0;
    for (const Run& run : runs) {
        SCOPED_TRACE(run.graph);
        const std::string name = "batch" + std::to_string(++k);
        const std::string batch = (dir_ / (name + ".min")).string();
        // The graph and its range chosen in the window (the scripts' graph keywords name the
        // intensities only); the script runs it.
        choose(run.graph);
        range(*f, run.xmin, run.xmax, run.step);
        std::ofstream(batch, std::ios::binary) << "Arcolux 4200 batch file\r\nrun\r\nStop\r\n";
        script().expectOpenFile(QString::fromStdString(batch));
        script().expectSaveFile(path(name));
        mnuBatchFile(*f).userClick();
        ASSERT_TRUE(script().pending().isEmpty());
        arguments << path(name + ".mut");
        // The rows run over the points of the run (from 1; the angle graph's from its first).
        const int first = kinds::isAngleGraph(f->GraphType) ? f->FirstPointIndex : 1;
        points.push_back({first, f->LastPointIndex - first + 1});
        std::array<std::vector<double>, 3> values;
        const Array1<double>* arrays[] = {&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol};
        for (int c = 0; c < 3; ++c)
            for (std::int32_t i = 0; i <= arrays[c]->upper(); ++i)
                values[static_cast<std::size_t>(c)].push_back((*arrays[c])[i]);
        onScreen.push_back(std::move(values));
    }
    QProcess reader;
    reader.start("python3", arguments);
    ASSERT_TRUE(reader.waitForFinished(120000));
    const QJsonArray files = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    ASSERT_EQ(files.size(), static_cast<int>(std::size(runs))) << reader.readAllStandardError().toStdString();
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        const Run& run = runs[i];
        SCOPED_TRACE(run.graph);
        const QJsonObject file = files[static_cast<int>(i)].toObject();
        for (const auto& p : file["problems"].toArray())
            ADD_FAILURE() << p.toString().toStdString();
        const QJsonArray records = file["records"].toArray();
        ASSERT_EQ(records.size(), 1);
        const QJsonObject record = records[0].toObject();
        EXPECT_EQ(record["graph"].toString().toStdString(), run.graph);
        const QJsonArray rows = record["rows"].toArray();
        const auto [first, count] = points[i];
        EXPECT_EQ(rows.size(), count);
        for (int r = 0; r < rows.size(); ++r) {
            const QJsonArray row = rows[r].toArray();
            for (int c = 0; c < run.values; ++c) {
                const auto& column = onScreen[i][static_cast<std::size_t>(c)];
                const std::size_t n = static_cast<std::size_t>(first + r);
                ASSERT_LT(n, column.size());
                const double written = row[run.firstValue + c].toDouble();
                if (!near(written, column[n])) {
                    ADD_FAILURE() << "row " << r << ", value " << c << ": " << written << "; on screen " << column[n];
                    r = static_cast<int>(rows.size());
                    break;
                }
            }
        }
    }
}

} // namespace file_families
