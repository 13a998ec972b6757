// The command line as a system administrator and a cluster's scheduler meet it: output files
// that two writers cannot mix and that are not replaced without a word, temporary files that a
// signal does not leave behind, a folder that cannot be written found before anything is
// computed, readers that refuse what is no file, part files that a join cannot take for others,
// and a batch without a window that keeps no window settings and speaks in a terminal's words.
#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/program_process.h"
#include "files/result_fixtures.h"
#include "mainwindow/command_line_run.h"
#include "mainwindow/main_window_fixture.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace program;

class CommandLineSafety : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        dir_ = scratchPath("safety");
        fs::create_directories(dir_ / "out");
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    QString arg(const std::string& name) const { return QString::fromStdString(path(name)); }
    QString write(const std::string& name, const std::string& bytes) const
    {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(path(name), std::ios::binary) << bytes;
        return arg(name);
    }
    std::string bytes(const std::string& name) const { return fixtures::bytesOf(path(name)); }
    // Every name in a folder, hidden ones (temporary files, locks) included.
    std::set<std::string> names(const std::string& folder) const
    {
        std::set<std::string> found;
        for (const auto& e : fs::directory_iterator(dir_ / folder))
            found.insert(e.path().filename().string());
        return found;
    }
    // The records the batch file `name` writes alone, into a folder of their own.
    std::string wholeRecords(const std::string& name, const std::string& folder)
    {
        fs::create_directories(dir_ / folder);
        const Finished r = run({"--batch", arg(name), "--output", arg(folder), "--quiet"});
        EXPECT_EQ(r.status, 0) << r.err;
        return bytes(folder + "/" + fs::path(name).replace_extension(".mut").filename().string());
    }
    fs::path dir_;
};

TEST_F(CommandLineSafety, TwoWritersOfOneFileGiveOneWholeBatchOrARefusalNeverAMixture)
{
    // Two batches of the same name, at two wavelengths, into one folder.
    write("a/radii.min", radiiBatch("0.65", 10));
    write("b/radii.min", radiiBatch("0.45", 10));
    const std::string a = wholeRecords("a/radii.min", "wholeA"), b = wholeRecords("b/radii.min", "wholeB");
    ASSERT_NE(a, b);
    int refusals = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        fs::remove(dir_ / "out/radii.mut");
        auto first = start({"--batch", arg("a/radii.min"), "--output", arg("out"), "--force", "--quiet"});
        auto second = start({"--batch", arg("b/radii.min"), "--output", arg("out"), "--force", "--quiet"});
        const Finished ra = finish(*first), rb = finish(*second);
        const std::string written = bytes("out/radii.mut");
        EXPECT_TRUE(written == a || written == b) << "attempt " << attempt << ": a mixture of " << written.size()
                                                  << " bytes";
        for (const Finished* r : {&ra, &rb}) {
            // Either it wrote its batch, or it was refused at its start with a clear message.
            if (r->status == 0) {
                EXPECT_EQ(r->err, "");
            } else {
                EXPECT_EQ(r->status, 1) << r->err;
                EXPECT_NE(r->err.find("radii.mut is being written by another process ("), std::string::npos) << r->err;
                EXPECT_EQ(r->err.find("run 1 of"), std::string::npos) << r->err;
                ++refusals;
            }
        }
        EXPECT_TRUE(ra.status == 0 || rb.status == 0);
        EXPECT_EQ(names("out"), std::set<std::string>{"radii.mut"}) << "attempt " << attempt;
    }
    // The two overlapped at least once: the refusal is what kept them apart.
    EXPECT_GT(refusals, 0);
}

TEST_F(CommandLineSafety, AnExistingFileIsNotReplacedWithoutForce)
{
    write("radii.min", radiiBatch("0.65", 2));
    write("out/radii.mut", "old");
    write("out/all.mut", "old");
    const struct {
        QStringList args;
        std::string output;
    } cases[] = {
        {{"--batch", arg("radii.min"), "--output", arg("out")}, "out/radii.mut"},
        {{"--join", arg("out/all.mut"), arg("out/radii-part1of1.mut")}, "out/all.mut"},
    };
    // The part to join: computed first.
    ASSERT_EQ(run({"--batch", arg("radii.min"), "--output", arg("out"), "--part", "1/1", "--quiet"}).status, 0);
    for (const auto& c : cases) {
        const Finished refused = run(c.args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find(path(c.output) + " exists; give --force to replace it"), std::string::npos)
            << refused.err;
        EXPECT_EQ(refused.err.find("run 1 of"), std::string::npos) << refused.err;  // nothing computed
        EXPECT_EQ(bytes(c.output), "old");
        const Finished forced = run(QStringList(c.args) << "--force");
        EXPECT_EQ(forced.status, 0) << forced.err;
        EXPECT_EQ(bytes(c.output).substr(0, 16), "Arcolux v4.4.00\r");
    }
}

TEST_F(CommandLineSafety, ASignalEndsTheBatchAndLeavesNoTemporaryFile)
{
    write("big.min", radiiBatch("0.65", 200));
    for (const int signal : {SIGTERM, SIGINT}) {
        auto p = start({"--batch", arg("big.min"), "--output", arg("out"), "--force"});
        // Until some runs have been recorded in the temporary file.
        std::string err;
        while (err.find("run 3 of 200: completed") == std::string::npos && p->state() != QProcess::NotRunning) {
            p->waitForReadyRead(100);
            err += p->readAllStandardError().toStdString();
        }
        const std::set<std::string> during = names("out");
        ASSERT_EQ(during.size(), 2u) << err;  // the temporary file and the lock
        ::kill(static_cast<pid_t>(p->processId()), signal);
        const Finished r = finish(*p);
        EXPECT_EQ(r.status, 128 + signal) << r.err;
        EXPECT_TRUE(names("out").empty()) << *names("out").begin();
    }
}

TEST_F(CommandLineSafety, AFolderThatCannotBeWrittenIsFoundBeforeAnythingIsComputed)
{
    write("radii.min", radiiBatch("0.65", 2));
    write("plain", "x");
    const struct {
        std::string folder;
        std::string says;
    } cases[] = {
        // The system's reason (as root too: sysfs takes no new file).
        {"/sys", "arcolux: cannot write in the folder /sys: "},
        {path("missing"), "arcolux: the folder " + path("missing") + " cannot be used: No such file or directory"},
        {path("plain"), "arcolux: " + path("plain") + " is not a folder"},
    };
    for (const auto& c : cases) {
        const Finished r = run({"--batch", arg("radii.min"), "--output", QString::fromStdString(c.folder)});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.substr(0, c.says.size()), c.says) << r.err;
        EXPECT_NE(r.err.find("; nothing was computed\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("run 1 of"), std::string::npos) << r.err;
    }
}

TEST_F(CommandLineSafety, EveryReaderRefusesAFolderOrADeviceWithItsReason)
{
    fs::create_directories(dir_ / "folder.min");
    fs::create_directories(dir_ / "folder-part1of1.mut");
    write("radii.min", radiiBatch("0.65", 1));
    ASSERT_EQ(run({"--batch", arg("radii.min"), "--output", arg("out"), "--part", "1/1", "--quiet"}).status, 0);
    const std::string folder = "it is a folder, not a file", device = "it is a device, a pipe or a socket, not a file";
    const struct {
        QStringList args;
        std::string says;
    } cases[] = {
        {{"--batch", arg("folder.min")}, path("folder.min") + ": the file cannot be read: " + folder},
        {{"--batch", "/dev/zero"}, "/dev/zero: the file cannot be read: " + device},
        {{"--batch", arg("absent.min")}, path("absent.min") + ": the file cannot be read: No such file or directory"},
        {{"--join", arg("out/all.mut"), arg("folder-part1of1.mut")},
         path("folder-part1of1.mut") + ": the file cannot be read: " + folder},
        {{"--join", arg("out/all.mut"), "/dev/zero"}, "/dev/zero: the file cannot be read: " + device},
        {{"--join", arg("out/all.mut"), arg("out/radii-part1of1.mut"), "--script", arg("folder.min")},
         path("folder.min") + ": the file cannot be read: " + folder},
    };
    for (const auto& c : cases) {
        const Finished r = run(c.args);
        EXPECT_EQ(r.status, 1) << r.err;  // not 134, an abort
        EXPECT_EQ(r.err.substr(0, 9 + c.says.size()), "arcolux: " + c.says) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir_ / "out/all.mut"));

    // arcolux DIR.mie: the window says so and goes on.
    fs::create_directories(dir_ / "folder.mie");
    script().expectMessage("File error", "folder.mie\rThis file cannot be opened (" + QString::fromStdString(folder) + ").",
                           tk::Ok);
    openGivenFiles(*f, {path("folder.mie")});
}

TEST_F(CommandLineSafety, AJoinRefusesPartsThatAreNotTheWholePartsOfOneBatch)
{
    write("radii.min", radiiBatch("0.65", 3));
    write("other/radii.min", radiiBatch("0.45", 3));
    for (const char* part : {"1/3", "2/3", "3/3"}) {
        ASSERT_EQ(run({"--batch", arg("radii.min"), "--output", arg("out"), "--part", part, "--quiet"}).status, 0);
        ASSERT_EQ(run({"--batch", arg("other/radii.min"), "--output", arg("other"), "--part", part, "--quiet"}).status, 0);
    }
    const std::string whole = wholeRecords("radii.min", "whole");
    const auto part = [&](int k) { return arg("out/radii-part" + std::to_string(k) + "of3.mut"); };
    const Finished joined = run({"--join", arg("joined.mut"), part(1), part(2), part(3), "--script", arg("radii.min")});
    ASSERT_EQ(joined.status, 0) << joined.err;
    ASSERT_EQ(bytes("joined.mut"), whole);
    fs::remove(dir_ / "joined.mut");

    // Each case spoils part 2 (or the batch file) and puts it back after.
    const std::string good = bytes("out/radii-part2of3.mut");
    const std::string cut = good.substr(0, good.find("End of batch part"));
    const struct {
        const char* what;
        std::string part2;  // the bytes part 2 is given
        QStringList args;   // the parts given
        std::string says;
    } cases[] = {
        {"of a batch of the same name from another folder", bytes("other/radii-part2of3.mut"), {part(1), part(2), part(3)},
         "radii-part2of3.mut is a part of another batch than radii-part1of3.mut"},
        {"cut at a record boundary", cut, {part(1), part(2), part(3)},
         "radii-part2of3.mut ends before its last line (\"End of batch part\"): it was cut short"},
        {"empty", "", {part(1), part(2), part(3)}, "radii-part2of3.mut is empty (0 bytes)"},
        {"missing", good, {part(1), part(3)}, "part 2 of 3 (radii-part2of3.mut) is missing"},
        {"given twice", good, {part(1), part(2), part(2), part(3)}, "part 2 of 3 is given twice"},
        {"of the batch file before it changed", good,
         {part(1), part(2), part(3), "--script", write("changed/radii.min", radiiBatch("0.65", 4))},
         "radii-part1of3.mut was not computed from " + path("changed/radii.min") + " as it is now"},
    };
    for (const auto& c : cases) {
        write("out/radii-part2of3.mut", c.part2);
        const Finished r = run(QStringList{"--join", arg("joined.mut")} << c.args);
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(r.err.substr(0, 9 + c.says.size()), "arcolux: " + c.says) << c.what << ": " << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "joined.mut")) << c.what;
    }
}

TEST_F(CommandLineSafety, ABatchWithoutAWindowKeepsNoSettingsAndSpeaksATerminalsWords)
{
    // A run refused at run time: its file and the line of its "run", once for the three runs,
    // without the window's words.
    write("bad.min", kBatchHeader + "Mie\r\nIntensity v. scattering angle\r\nWavelength, -0.65\r\nStep, Radius, 1, 3, 1\r\n"
                               "run\r\nStop\r\n");
    QProcessEnvironment env = program::withoutDisplay();
    env.insert("XDG_CONFIG_HOME", arg("config"));
    env.remove("XDG_RUNTIME_DIR");
    fs::create_directories(dir_ / "config");
    const Finished bad = run({"--batch", arg("bad.min"), "--output", arg("out")}, env);
    EXPECT_EQ(bad.status, 1);
    // The batch says first which way it runs: without a window, which names the keyword that
    // wrote the box refused, its line and its value.
    const std::string way = "arcolux: bad.min: runs without a window: the engine computes every run\n";
    const std::string said =
        path("bad.min") + ":6: \"Wavelength\" at line 4 gives -0.65, which is refused: enter a number greater than 0\n";
    EXPECT_EQ(bad.err.substr(0, way.size() + said.size()), way + said) << bad.err;
    EXPECT_EQ(bad.err.find(said, way.size() + 1), std::string::npos) << bad.err;
    EXPECT_EQ(bad.err.find("red highlighted"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("bad.min: run 3 of 3: refused\n"), std::string::npos) << bad.err;

    // A batch that computes: no settings file, no recent files, no line of Qt's about a runtime
    // folder; --quiet leaves out the line of each run.
    write("radii.min", radiiBatch("0.65", 2));
    const Finished quiet = run({"--batch", arg("radii.min"), "--output", arg("out"), "--quiet"}, env);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
    EXPECT_TRUE(names("config").empty()) << *names("config").begin();

    // --dry-run: the runs listed and counted, nothing computed or written.
    fs::remove(dir_ / "out/radii.mut");
    const Finished dry = run({"--batch", arg("radii.min"), "--output", arg("out"), "--dry-run"}, env);
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(dry.out, path("radii.min") + ":6: run 1 of 2: Radius 1\n" + path("radii.min") + ":6: run 2 of 2: Radius 2\n" +
                           path("radii.min") + ": 2 runs, records to " + path("out/radii.mut") + "\n");
    EXPECT_EQ(dry.err, "");
    EXPECT_TRUE(names("out").empty());
}

} // namespace
