// The program from the command line, run as a process without a display: --version, --help and
// a wrong option; a batch without a window, whole and in parts, against the records the
// window's Batch file writes; a refused batch. And the files named on the command line, opened
// in the started window.
#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "app/command_line.h"
#include "app/program_process.h"
#include "files/result_fixtures.h"
#include "files/ui/result_file_window.h"
#include "mainwindow/command_line_run.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "platform/core/program_version.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/window_help_menus.h"

namespace {

namespace fs = std::filesystem;

using program::finish;
using program::Finished;
using program::run;
using program::start;

// The window's fixed clock: the date SOURCE_DATE_EPOCH gives the program's records.
const std::string kDate = "2000-01-01 00:00:00";
const std::string& kHeader = program::kBatchHeader;
// Ten radii, each a run of its own.
const std::string kRadii = program::radiiBatch("0.65", 10);

// Where the bytes of a written file first differ from the expected ones (the line, both ways),
// or nothing when they are the same: a record file is megabytes long.
std::string difference(const std::string& written, const std::string& expected)
{
    if (written == expected)
        return {};
    const auto a = fixtures::linesOf(written), b = fixtures::linesOf(expected);
    std::size_t line = 0;
    while (line < a.size() && line < b.size() && a[line] == b[line])
        ++line;
    return std::to_string(written.size()) + " bytes, expected " + std::to_string(expected.size()) + "; line " +
           std::to_string(line + 1) + ": \"" + (line < a.size() ? a[line] : "(none)") + "\", expected \"" +
           (line < b.size() ? b[line] : "(none)") + "\"";
}

class CommandLineProgram : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        dir_ = scratchPath("cli");
        fs::create_directories(dir_ / "out");
    }
    QString path(const std::string& name) const { return QString::fromStdString((dir_ / name).string()); }
    QString write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream((dir_ / name).string(), std::ios::binary) << bytes;
        return path(name);
    }
    std::string bytes(const std::string& name) const { return fixtures::bytesOf((dir_ / name).string()); }
    std::vector<std::string> folder(const std::string& name) const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_ / name))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // What the window's Batch file writes for the batch file `name` from a fresh start.
    std::string windowRecords(const std::string& name)
    {
        FixedClock clock(0, kDate);
        ScopedClock scope(clock);
        script().expectOpenFile(path(name));
        script().expectSaveFile(path("window.mut"));
        mnuBatchFile(*f).userClick();
        return bytes("window.mut");
    }
    fs::path dir_;
};

TEST_F(CommandLineProgram, VersionAndHelpPrintAndAWrongCommandLineIsRefused)
{
    // The name and version as About shows them, in its title.
    script().expectMessage(QString::fromUtf8(kProgramVersionLine.data(), kProgramVersionLine.size()));
    mnuAbout(*f).userClick();
    const std::string about = tk::uiScript().shown().back().title.toStdString();
    const struct {
        QStringList args;
        int status;
        std::string out;
        std::string errStart;
    } cases[] = {
        {{"--version"}, 0, about + "\n", ""},
        {{"--help"}, 0, usageText(), ""},
        {{"-h", "file.mie"}, 0, usageText(), ""},
        {{"--frobnicate"}, 2, "", "arcolux: unknown option '--frobnicate'; try 'arcolux --help'\n"},
        {{"--batch", "x.min", "--part", "4/3"}, 2, "", "arcolux: --part takes K/N"},
        {{"--join", "all.mut"}, 2, "", "arcolux: --join needs"},
    };
    for (const auto& c : cases) {
        const Finished r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart) << r.err;
        // A wrong command line gets one line, not the whole usage.
        if (c.status == 2) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_NE(r.err.find("; try 'arcolux --help'\n"), std::string::npos) << r.err;
        }
    }
}

TEST_F(CommandLineProgram, ABatchWithoutAWindowWritesWhatTheWindowsBatchFileWrites)
{
    write("radii.min", kRadii);
    const std::string reference = windowRecords("radii.min");
    ASSERT_EQ(std::count(reference.begin(), reference.end(), '*'), 10 * 42);

    const Finished whole = run({"--batch", path("radii.min"), "--output", path("out")});
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(difference(bytes("out/radii.mut"), reference), "");
    EXPECT_NE(whole.err.find("arcolux: radii.min: run 10 of 10: completed\n"), std::string::npos) << whole.err;
    // The engine computes every run: the batch runs without a window, and says so first. A
    // script with a run it does not compute runs in the window, and says why.
    const std::string way = "arcolux: radii.min: runs without a window: the engine computes every run\n";
    EXPECT_EQ(whole.err.substr(0, way.size()), way) << whole.err;
    fs::create_directories(dir_ / "win");
    // (The coated sphere over a size distribution is the window's.)
    write("radius.min", program::kBatchHeader + "Coated sphere\r\nrun\r\nDisperse\r\nrun\r\nStop\r\n");
    const Finished windowed = run({"--batch", path("radius.min"), "--output", path("win")});
    EXPECT_EQ(windowed.status, 0) << windowed.err;
    const std::string why = "arcolux: radius.min: runs in the window: the script's run 2 asks for Intensity v. "
                            "scattering angle/Coated sphere, which runs in the window\n";
    EXPECT_EQ(windowed.err.substr(0, why.size()), why) << windowed.err;

    // Three parts side by side, one of them on one thread, joined in any order.
    std::vector<std::unique_ptr<QProcess>> parts;
    for (const char* part : {"1/3", "2/3", "3/3"})
        parts.push_back(start({"--batch", path("radii.min"), "--output", path("out"), "--part", part, "--threads",
                               std::string(part) == "2/3" ? "1" : "2"}));
    for (auto& p : parts) {
        const Finished r = finish(*p);
        EXPECT_EQ(r.status, 0) << r.err;
    }
    EXPECT_EQ(folder("out"),
              (std::vector<std::string>{"radii-part1of3.mut", "radii-part2of3.mut", "radii-part3of3.mut", "radii.mut"}));
    const Finished joined = run({"--join", path("out/all.mut"), path("out/radii-part3of3.mut"),
                                 path("out/radii-part1of3.mut"), path("out/radii-part2of3.mut")});
    EXPECT_EQ(joined.status, 0) << joined.err;
    EXPECT_EQ(difference(bytes("out/all.mut"), reference), "");

    // Without a part the join is refused and writes nothing.
    const Finished short_ = run({"--join", path("out/none.mut"), path("out/radii-part1of3.mut"),
                                 path("out/radii-part3of3.mut")});
    EXPECT_EQ(short_.status, 1);
    EXPECT_EQ(short_.err, "arcolux: part 2 of 3 (radii-part2of3.mut) is missing; " + path("out/none.mut").toStdString() +
                              " was not written\n");
    EXPECT_FALSE(fs::exists(dir_ / "out/none.mut"));
}

// A list of batch files runs without a window when the engine computes every run of its files,
// each file's records beside it; a list one of whose files needs the window runs there, and says
// which file's run took it there.
TEST_F(CommandLineProgram, AListOfBatchFilesRunsWithoutAWindowWhereItsFilesDo)
{
    fs::create_directories(dir_ / "list");
    write("list/a.min", program::kBatchHeader + "Mie\r\nRadius, 2\r\nrun\r\nStop\r\n");
    write("list/b.min", program::kBatchHeader + "Step, Radius, 3, 4, 1\r\nrun\r\nStop\r\n");
    write("list/c.min", program::kBatchHeader + "Coated sphere\r\nrun\r\nDisperse\r\nrun\r\nStop\r\n");
    write("list/ab.min", program::kBatchHeader + "FileNames\r\na.min\r\nb.min\r\nStop\r\n");
    const Finished engine = run({"--batch", path("list/ab.min")});
    EXPECT_EQ(engine.status, 0) << engine.err;
    const std::string way = "arcolux: ab.min: runs without a window: the engine computes every run\n";
    EXPECT_EQ(engine.err.substr(0, way.size()), way) << engine.err;
    EXPECT_NE(engine.err.find("arcolux: b.min: run 2 of 2: completed\n"), std::string::npos) << engine.err;
    EXPECT_EQ(folder("list"), (std::vector<std::string>{"a.min", "a.mut", "ab.min", "b.min", "b.mut", "c.min"}));

    write("list/ca.min", program::kBatchHeader + "FileNames\r\nc.min\r\na.min\r\nStop\r\n");
    const Finished windowed = run({"--batch", path("list/ca.min"), "--force"});
    const std::string why =
        "arcolux: ca.min: runs in the window: the listed c.min's run 2 asks for Intensity v. scattering "
        "angle/Coated sphere, which runs in the window\n";
    EXPECT_EQ(windowed.err.substr(0, why.size()), why) << windowed.err;
}

TEST_F(CommandLineProgram, ARefusedBatchNamesItsFileAndLineAndWritesNothing)
{
    write("bad.min", kHeader + "Mie\r\nRaduis, 10\r\nrun\r\nStop\r\n");
    const Finished r = run({"--batch", path("bad.min"), "--output", path("out")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(path("bad.min").toStdString() + ":3: Raduis is not a valid parameter"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(folder("out").empty());
    EXPECT_EQ(folder(""), (std::vector<std::string>{"bad.min", "out"}));
}

// The files named on the command line, opened in the started window as main() opens them.
TEST_F(CommandLineProgram, AResultFileNamedIsShownAsReadPreviousResultsShowsIt)
{
    const std::string file = fixtures::goldenPath("angle-30-wavelengths.mie");
    const QImage start = f->surface().image();
    openGivenFiles(*f, {file});
    EXPECT_EQ(f->LoadingFile, 0);
    EXPECT_EQ(cboWave(*f).text(), "30");

    auto menu = startedWindow(1024, 768);
    script().expectOpenFile(QString::fromStdString(file));
    mnuRead(*menu).userClick();
    EXPECT_EQ(cboGraph(*f).text(), cboGraph(*menu).text());
    EXPECT_EQ(f->surface().image(), menu->surface().image());
    EXPECT_NE(f->surface().image(), start);
}

TEST_F(CommandLineProgram, FurtherFilesAreDrawnOverTheFirstWhereTheyFit)
{
    const std::string file = fixtures::goldenPath("angle-30-wavelengths.mie");
    write("notes.txt", "x");
    // The same file again fits; a batch file after the first and a file of another kind are
    // refused with a message.
    script().expectMessage("Open a file", "radii.min\rA batch file runs only as the first file named.\r"
                                          "The file was not opened.",
                           tk::Ok);
    script().expectMessage("Open a file", "notes.txt\rArcolux opens result files (.mie), batch result files (.mut), "
                                          "batch files (.min) and the data files of refractive index (.rix), size "
                                          "distribution (.dis) and light source (.spe).\rThe file was not opened.",
                           tk::Ok);
    openGivenFiles(*f, {file, file, path("radii.min").toStdString(), path("notes.txt").toStdString()});
    EXPECT_EQ(f->RunState, kRunOverplot);
    EXPECT_EQ(f->OverplotFromFile, 0);
    EXPECT_TRUE(f->GivenFiles.empty());
}

// The data files the desktop entry offers are read as their menu items read them: the sphere's
// index (Sphere > File), the size distribution (Size distribution file) and the light source
// (Light source > Data file); the window is then as after the menu item with the same file.
TEST_F(CommandLineProgram, TheInputDataFilesNamedAreReadAsTheirMenusReadThem)
{
    const QString examples = QString(ARCOLUX_DATA_DIR) + "/examples/";
    struct Case {
        const char* file;
        std::function<void(Form1&)> menu;
        std::function<bool(const Form1&)> read;
        const char* dialog = nullptr;  // the dialog the reading opens first (answered OK)
        bool whiteLight = false;       // the menu item is offered with several wavelengths
    };
    const Case cases[] = {
        {"refractive-index.rix", [](Form1& w) { mnuRI_File1(w).userClick(); },
         [](const Form1& w) { return w.RIFileCount1 > 0 && w.values().sphereIndex == settings::SphereIndex::File; }},
        {"size-distribution.dis", [](Form1& w) { mnuSizeDist(w).userClick(); },
         [](const Form1& w) { return w.SizeDistFileLoaded != 0 && w.values().distribution == "Special"; },
         "dlogDistOption"},
        {"light-source.spe", [](Form1& w) { mnuSpectrumFile(w).userClick(); },
         [](const Form1& w) { return w.SpectrumFileLoaded != 0; }, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto answerDialog = [&] {
            if (c.dialog)
                script().expectDialog(c.dialog, [](QWidget& d) { d.hide(); });
        };
        const auto whiteLight = [&](Form1& w) {
            if (c.whiteLight)
                pick(cboWave(w), "3");
        };
        auto given = startedWindow(1024, 768);
        whiteLight(*given);
        script().clear();
        answerDialog();
        openGivenFiles(*given, {(examples + c.file).toStdString()});
        EXPECT_TRUE(script().pending().isEmpty());
        for (const auto& shown : script().shown())
            ADD_FAILURE() << "a message: " << shown.prompt.toStdString();
        EXPECT_TRUE(c.read(*given));
        EXPECT_TRUE(given->GivenFiles.empty());

        auto menu = startedWindow(1024, 768);
        whiteLight(*menu);
        answerDialog();
        script().expectOpenFile(examples + c.file);
        c.menu(*menu);
        EXPECT_TRUE(c.read(*menu));
        EXPECT_EQ(given->values(), menu->values());
        EXPECT_EQ(given->SphereMaterial, menu->SphereMaterial);
    }
}

TEST_F(CommandLineProgram, ABatchFileNamedRunsAfterAQuestion)
{
    write("radii.min", kRadii);
    script().expectMessage("Batch file: radii.min", tk::No);
    openGivenFiles(*f, {path("radii.min").toStdString()});
    EXPECT_TRUE(folder("out").empty());
    EXPECT_EQ(folder(""), (std::vector<std::string>{"out", "radii.min"}));

    script().expectMessage("Batch file: radii.min", tk::Yes);
    script().expectSaveFile(path("out/chosen"));
    openGivenFiles(*f, {path("radii.min").toStdString()});
    const std::string written = bytes("out/chosen.mut");
    EXPECT_EQ(std::count(written.begin(), written.end(), '*'), 10 * 42);
    EXPECT_FALSE(f->BatchRunning);
}

} // namespace
