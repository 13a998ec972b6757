// Batch runs from the File menu of the started window: scripts, stepped runs, file lists, the
// result files they write, and what a refused, cancelled or failing batch leaves.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "colour/ui/colour_window.h"
#include "colour/ui/wavelengths.h"
#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/commands.h"
#include "files/batch_script.h"
#include "files/ui/batch_results_window.h"
#include "files/ui/batch_run.h"
#include "refractive/index_sources.h"
#include "refractive/ui/refrel.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "files/result_fixtures.h"
#include "files/ui/file_dialog.h"
#include "files/window_snapshot.h"
#include "support/window_folder.h"
#include "platform/core/clock.h"
#include "platform/core/text_file.h"
#include "platform/events.h"
#include "support/file_size_limit.h"
#include "support/scratch.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuInvWavelength.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuRadiusX.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "platform/text_conversion.h"

namespace {

using fixtures::linesOf;
namespace fs = std::filesystem;

using tk::CR;
const QString kOutputTitle = "Select a file name for saving batch data";
const std::string kHeader = "Arcolux 4200 batch file\r\n";
const std::string kAsterisks = "******************************************";

// The example of a batch file: two angle graphs at 0.65 um, then three more radii.
const std::string kExample = kHeader +
                             "Mie\r\nIntensity v. scattering angle\r\nWavelength, 0.65\r\nRadius, 10\r\nrun\r\n"
                             "Radius, 20\r\nrun\r\nStep, Radius, 5, 15, 5\r\nrun\r\nStop\r\n";

class BatchRun : public WindowWithFolder {
protected:
    BatchRun() : WindowWithFolder("batch") {}
    void TearDown() override
    {
        tk::setDoEventsHook({});
        WindowWithFolder::TearDown();
    }
    QString write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream((dir_ / name).string(), std::ios::binary) << bytes;
        return path(name);
    }
    std::string file(const std::string& name) const { return fixtures::bytesOf((dir_ / name).string()); }
    std::set<std::string> folder() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.insert(e.path().filename().string() + " " + fixtures::bytesOf(e.path().string()));
        return names;
    }
    // Runs the batch file `name` from the menu; its results go to `output` (empty: no output
    // dialog is expected); `then` queues what the batch shows after its dialogs.
    void runBatch(const std::string& name, const std::string& output = {}, const std::function<void()>& then = {})
    {
        script().expectOpenFile(path(name));
        if (!output.empty())
            script().expectSaveFile(path(output));
        if (then)
            then();
        mnuBatchFile(*f).userClick();
    }
    // The lines of every record of a result file that begin with `start`.
    std::vector<std::string> linesStarting(const std::string& name, const std::string& start) const
    {
        std::vector<std::string> found;
        for (const std::string& l : linesOf(file(name)))
            if (l.rfind(start, 0) == 0)
                found.push_back(l);
        return found;
    }
    // Closes the window and starts a new one, as Arcolux starts.
    void freshWindow()
    {
        f.reset();
        f = std::make_unique<Form1>();
        ASSERT_TRUE(Form_Load(*f));
        f->show();
    }
    std::size_t records(const std::string& name) const { return linesStarting(name, kAsterisks).size(); }
    // The coated sphere chosen (its dialog's OK), then a batch of one run after `keywords`, whose
    // one record goes to coated.mut.
    void runCoatedBatch(const std::string& keywords)
    {
        script().expectDialog("dlogCoatedSphere", [this](QWidget&) { f->dialog<dlogCoatedSphere>().OKButton.userClick(); });
        cboType(*f).setText("Coated sphere");
        write("coated.min", kHeader + keywords + "run\r\nStop\r\n");
        runBatch("coated.min", "coated");
        expectIdleAfterTheBatch();
        ASSERT_EQ(records("coated.mut"), 1u);
    }
    // The lines of the last record of a result file.
    std::vector<std::string> lastRecord(const std::string& name) const
    {
        std::vector<std::string> lines = linesOf(file(name));
        if (lines.size() < 2)
            return {};
        lines.pop_back();  // the empty line that ends the record
        const auto end = lines.end() - 1;
        const auto start = std::find(std::make_reverse_iterator(end), lines.rend(), kAsterisks).base();
        return {start, end};
    }
    // The box that says a result file was not written, no run of the batch having completed.
    static void expectNothingWritten(const std::string& name, bool kept = false)
    {
        tk::uiScript().expectMessage("Batch file: " + QString::fromStdString(name) + ".min",
                               "No run of the batch completed, so " + QString::fromStdString(name) +
                                   ".mut was not written." + (kept ? CR + "The file of that name is left as it was." : ""),
                               tk::Ok);
    }
    void expectIdleAfterTheBatch() const
    {
        EXPECT_FALSE(mnuBatchFile(*f).checked());
        EXPECT_FALSE(f->BatchRunning);
        EXPECT_EQ(f->LoadingFile, 0);
        EXPECT_EQ(f->InputsChanged, 0);
    }
};

TEST_F(BatchRun, TheExampleWritesFiveRecords)
{
    write("example.min", kExample);
    bool markShown = false;
    tk::setDoEventsHook([&] { markShown = markShown || mnuBatchFile(*f).checked(); });
    runBatch("example.min", "results");
    EXPECT_TRUE(markShown);
    expectIdleAfterTheBatch();
    EXPECT_EQ(f->SaveType, 3);
    EXPECT_EQ(f->BatchInputName, "example.min");
    EXPECT_EQ(f->BatchOutputName, "results.mut");
    EXPECT_EQ(records("results.mut"), 5u);
    EXPECT_EQ(linesStarting("results.mut", "Radius: "),
              (std::vector<std::string>{"Radius: \t 10 \t um\tSize parameter x: \t 96.6644 ",
                                        "Radius: \t 20 \t um\tSize parameter x: \t 193.3288 ",
                                        "Radius: \t 5 \t um\tSize parameter x: \t 48.3322 ",
                                        "Radius: \t 10 \t um\tSize parameter x: \t 96.6644 ",
                                        "Radius: \t 15 \t um\tSize parameter x: \t 144.9966 "}));
    EXPECT_EQ(linesStarting("results.mut", "Wavelength: ").front(), "Wavelength: \t0.65\t um");
    // The step wrote the radius box with the loop value; the settings stay after the batch.
    EXPECT_EQ(txtRadius(*f).text(), "15");
    EXPECT_EQ(f->StepActive, 1);
    // No temporary file or lock is left.
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
}

// "P" chooses the order of the Debye series that the next run computes, as typing it does.
TEST_F(BatchRun, TheRayOrderOfTheScriptIsComputed)
{
    write("debye.min", kHeader + "Debye\r\nP, 2\r\nxmin, 130\r\nxmax, 150\r\nrun\r\nStop\r\n");
    runBatch("debye.min", "debye");
    expectIdleAfterTheBatch();
    EXPECT_EQ(f->RayOrderCount, 1);
    EXPECT_EQ(f->RayOrderFlags[2], 1);
    const auto method = linesStarting("debye.mut", "Calculation Method:");
    ASSERT_EQ(method.size(), 1u);
    EXPECT_NE(method[0].find("p = 2"), std::string::npos) << method[0];
    // The primary bow of a 10 um drop lies in the range: the rows hold light.
    double most = 0;
    for (std::string l : linesOf(file("debye.mut"))) {
        std::replace(l.begin(), l.end(), '\t', ' ');
        std::istringstream items(l);
        std::vector<double> v;
        for (double x; items >> x;)
            v.push_back(x);
        if (v.size() == 4 && items.eof())
            most = std::max(most, v[3]);
    }
    EXPECT_GT(most, 0);
}

TEST_F(BatchRun, StepsRunDownwardsAndWavelengthsRoundedToSixDecimals)
{
    write("steps.min", kHeader + "Step, Radius, 10, 1, -1\r\nrun\r\nStep, Wavelength, 0.4, 0.7, 0.1\r\n"
                                 "Radius, 1\r\nrun\r\nStop\r\n");
    runBatch("steps.min", "steps");
    const auto radii = linesStarting("steps.mut", "Radius: ");
    ASSERT_EQ(radii.size(), 14u);
    for (int r = 10; r >= 1; --r)
        EXPECT_EQ(radii[static_cast<std::size_t>(10 - r)].rfind("Radius: \t " + std::to_string(r) + " \t", 0), 0u) << r;
    const auto wavelengths = linesStarting("steps.mut", "Wavelength: ");
    const std::vector<std::string> last4(wavelengths.end() - 4, wavelengths.end());
    // Written " .4" and so on; the input checks of the run leave the box's text as ".4".
    EXPECT_EQ(last4, (std::vector<std::string>{"Wavelength: \t.4\t um", "Wavelength: \t.5\t um",
                                               "Wavelength: \t.6\t um", "Wavelength: \t.7\t um"}));
    EXPECT_FLOAT_EQ(f->StepValue, 0.7f);
}

TEST_F(BatchRun, KeywordsSetTheControlsAsAUserWould)
{
    mnuDiameter_Click(*f);
    const QString sizeLabel = Label7(*f).caption();
    write("keys.min", kHeader + "Radius, 12.5\r\nN, 7\r\nWavelength, .5\r\nRIreal, 1.5\r\nRImedium, 1\r\nxmin, 10\r\n"
                                "Angle, 140\r\nGaussian x0, 1.5\r\ngaussian w0, 15\r\n"
                                "Step, Radius, 5, 15, 5\r\nStop\r\n");
    runBatch("keys.min", "keys", [] { expectNothingWritten("keys"); });
    expectIdleAfterTheBatch();
    EXPECT_TRUE(mnuRadius(*f).checked());
    EXPECT_FALSE(mnuDiameter(*f).checked());
    EXPECT_FALSE(mnuRadiusX(*f).checked());
    // The size label names the unit the run reads the box in: it follows the mark.
    EXPECT_NE(Label7(*f).caption(), sizeLabel);
    EXPECT_EQ(Label7(*f).caption(), QString("Radius (") + QChar(0xB5) + "m)");
    EXPECT_EQ(txtRadius(*f).text(), "12.5");
    EXPECT_EQ(cboN(*f).text(), "10");
    EXPECT_EQ(txtLambda(*f).text(), "0.5");
    EXPECT_EQ(txtRefractReal(*f).text(), "1.5");
    EXPECT_EQ(txtRefractMedium(*f).text(), "1");
    EXPECT_EQ(txtAngle(*f).text(), "140");
    EXPECT_EQ(f->dialog<dlogGaussianBeam>().txtBeamXF.text(), "1.5");
    EXPECT_EQ(f->dialog<dlogGaussianBeam>().txtBeamWo.text(), "15");
    EXPECT_EQ(f->StepParameter, "Radius");
    // No run: no result file, and the box above said so.
    EXPECT_FALSE(fs::exists(dir_ / "keys.mut"));
}

// "Lee diagram" chooses the graph as a user would, and its layout acts as while a file is read;
// what the script wrote before it stands: the range, the lower box (the minimum radius, in
// micrometres), the angle box and the sphere's fixed index. The range boxes it did not write
// take the diagram's own.
TEST_F(BatchRun, LeeDiagramKeywordLaysOutTheWindowAndKeepsWhatTheScriptWrote)
{
    mnuDiameter_Click(*f);
    write("lee.min", kHeader + "RIreal, 1.5\r\nxmin, 10\r\nRadius, 12.5\r\nAngle, 140\r\nLee diagram\r\nStop\r\n");
    runBatch("lee.min", "lee", [] { expectNothingWritten("lee"); });
    EXPECT_FALSE(mnuBatchFile(*f).checked());
    EXPECT_FALSE(f->BatchRunning);
    EXPECT_EQ(f->LoadingFile, 0);
    EXPECT_EQ(f->InputsChanged, 1);  // the diagram was chosen, not drawn
    EXPECT_EQ(cboGraph(*f).text(), "Lee diagram: radius");
    EXPECT_TRUE(mnuRadius(*f).checked());
    EXPECT_FALSE(mnuDiameter(*f).checked());
    EXPECT_EQ(txtRadius(*f).text(), "12.5");
    EXPECT_EQ(Label7(*f).caption(), "Minimum radius");
    EXPECT_EQ(txtXmin(*f).text(), "10");
    EXPECT_EQ(txtXmax(*f).text(), "180");
    EXPECT_EQ(cboStep(*f).text(), "0.05");
    EXPECT_EQ(txtAngle(*f).text(), "140");
    EXPECT_EQ(txtRefractReal(*f).text(), "1.5");
    EXPECT_TRUE(mnuRI_Fixed1(*f).checked());
    EXPECT_FALSE(mnuRI_IAPWS(*f).checked());
    EXPECT_TRUE(mnuRI_Vacuum2(*f).checked());
    EXPECT_FALSE(fs::exists(dir_ / "lee.mut"));  // nothing recorded, no empty file
}

// A batch that chooses the Lee diagram from a fresh window and runs it computes the diagram as
// choosing it by hand does: the boxes no keyword can set (the largest radius and the number of
// radius steps) are not left empty, and the run writes the short record of a Lee diagram.
TEST_F(BatchRun, LeeDiagramKeywordThenRunComputesTheDiagram)
{
    write("leerun.min", kHeader + "Lee diagram\r\nRadius, 5\r\nrun\r\nStop\r\n");
    runBatch("leerun.min", "leerun");
    expectIdleAfterTheBatch();
    EXPECT_EQ(cboGraph(*f).text(), "Lee diagram: radius");
    EXPECT_EQ(txtRadius(*f).text(), "5");
    EXPECT_EQ(txtRmax(*f).text(), "20");
    EXPECT_EQ(txtRstep(*f).text(), "4");
    EXPECT_EQ(txtXmin(*f).text(), "178");
    EXPECT_EQ(txtXmax(*f).text(), "180");
    EXPECT_EQ(cboStep(*f).text(), "0.05");
    EXPECT_EQ(cboWave(*f).text(), "3");  // coloured, as by hand
    // The diagram was computed over the radius steps, with light in it.
    EXPECT_EQ(f->MapParamSteps, 4.0f);
    ASSERT_FALSE(f->LeeComp1Perp.empty());
    EXPECT_GT(*std::max_element(f->LeeComp1Perp.data(),
                                f->LeeComp1Perp.data() + (f->LeeComp1Perp.upper1() + 1) * (f->LeeComp1Perp.upper2() + 1)),
              0.0f);
    // One record, the header lines and the graph's name only.
    EXPECT_EQ(records("leerun.mut"), 1u);
    const auto record = lastRecord("leerun.mut");
    ASSERT_EQ(record.size(), 11u) << file("leerun.mut");
    EXPECT_EQ(record[0], "Arcolux v4.4.00");
    EXPECT_EQ(record[2].rfind("Date & Time: ", 0), 0u);
    EXPECT_EQ(record[4].rfind("Calculation Method:        ", 0), 0u);
    EXPECT_EQ(record[6].rfind("Sphere: \t", 0), 0u);
    EXPECT_EQ(record[7].rfind("Medium: \t", 0), 0u);
    EXPECT_EQ(record[9], "Graph type: \tLee diagram: radius");
    for (std::size_t i : {1u, 3u, 5u, 8u, 10u})
        EXPECT_EQ(record[i], "") << i;
    f->show();
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(picturePath("batch_lee_run.png")));
}

// A Lee diagram whose angle window falls ("xmin, 180" / "xmax, 178") has no row to colour: the
// run is refused with the input check's message before anything is computed, and nothing is
// recorded.
TEST_F(BatchRun, LeeDiagramOverFallingAnglesIsRefused)
{
    write("leedown.min", kHeader + "Lee diagram\r\nRadius, 5\r\nxmin, 180\r\nxmax, 178\r\nrun\r\nStop\r\n");
    runBatch("leedown.min", "leedown", [this] {
        script().expectMessage("Input error", "Minimum angle > Maximum angle", tk::Ok);
        expectNothingWritten("leedown");
    });
    EXPECT_FALSE(f->BatchRunning);
    EXPECT_FALSE(fs::exists(dir_ / "leedown.mut"));
}

// A script is checked whole before it acts: a refused one shows its message and leaves the
// window and the folder as they were, with no result file.
TEST_F(BatchRun, ARefusedScriptChangesNothing)
{
    write("bad.min", kHeader + "Radius, 20\r\nrun\r\nmie\r\nStop\r\n");
    const auto window = fixtures::controlsAndValues(*f);
    const auto files = folder();
    runBatch("bad.min", {}, [&] {
        script().expectMessage("Error in batch file: bad.min",
                               "mie is not a valid parameter" + CR + CR +
                                   "Line 4 of bad.min: a keyword was expected (the help page on batch runs lists "
                                   "them; capitals count)." +
                                   CR + "Nothing of the batch has been run.",
                               tk::Ok);
    });
    EXPECT_EQ(fixtures::controlsAndValues(*f), window);
    EXPECT_EQ(folder(), files);
    expectIdleAfterTheBatch();
}

// Scripts made from the example by changing, dropping or cutting items: each one the checks
// refuse leaves the window and the folder untouched.
TEST_F(BatchRun, MutatedScriptsThatAreRefusedLeaveEverythingAsItWas)
{
    const std::vector<std::string> lines = linesOf(kExample);
    std::vector<std::string> mutants;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto changed = lines, dropped = lines;
        changed[i] = "bogus, 1";
        dropped.erase(dropped.begin() + static_cast<std::ptrdiff_t>(i));
        mutants.push_back(fixtures::fileOf(changed));
        mutants.push_back(fixtures::fileOf(dropped));
        mutants.push_back(fixtures::fileOf({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i)}));
        auto numbers = lines;
        for (const char* from : {"0.65", "10", "20", "15"})
            if (const auto at = numbers[i].find(from); at != std::string::npos)
                numbers[i].replace(at, std::string(from).size(), "1O");
        mutants.push_back(fixtures::fileOf(numbers));
    }
    mutants.push_back(kHeader + "Step, Radius, 5, 15, 0\r\nrun\r\nStop\r\n");
    mutants.push_back(kHeader + "Mie\r\n\"Radius, 10\r\nStop\r\n");
    int refused = 0;
    for (const std::string& bytes : mutants) {
        TextFileReader in = TextFileReader::fromBytes(bytes);
        const auto r = files::readBatchScript(in, files::BatchHeader::Required);
        if (!std::holds_alternative<files::BatchRefusal>(r))
            continue;  // still a valid script: running it is the other tests' business
        ++refused;
        SCOPED_TRACE(bytes);
        write("m.min", bytes);
        const auto window = fixtures::controlsAndValues(*f);
        const auto files = folder();
        const QString message =
            QString::fromStdString(files::batchRefusalText(std::get<files::BatchRefusal>(r), "m.min"));
        runBatch("m.min", {}, [&] { script().expectMessage("Error in batch file: m.min", message, tk::Ok); });
        EXPECT_EQ(fixtures::controlsAndValues(*f), window);
        EXPECT_EQ(folder(), files);
        expectIdleAfterTheBatch();
    }
    EXPECT_GE(refused, 30);
}

TEST_F(BatchRun, ACancelledResultFileEndsTheBatchAndKeepsTheScript)
{
    write("keep.min", kExample);
    const auto window = fixtures::controlsAndValues(*f);
    script().expectOpenFile(path("keep.min"));
    script().expectSaveFile("");
    script().expectMessage(kOutputTitle, "No file was selected", tk::Ok);
    mnuBatchFile(*f).userClick();
    EXPECT_EQ(file("keep.min"), kExample);
    EXPECT_EQ(fixtures::controlsAndValues(*f), window);
    EXPECT_EQ(folder().size(), 1u);
    expectIdleAfterTheBatch();
}

TEST_F(BatchRun, TheResultsCannotBeWrittenOverTheScript)
{
    write("same.min", kExample);
    script().expectOpenFile(path("same.min"));
    script().expectSaveFile(path("same.min"));
    script().expectMessage(kOutputTitle, "same.min already exists." + CR + "Do you want to replace it?", tk::Yes);
    script().expectMessage("Error in batch file: same.min", tk::Ok);
    mnuBatchFile(*f).userClick();
    EXPECT_EQ(file("same.min"), kExample);
    EXPECT_EQ(folder().size(), 1u);
    expectIdleAfterTheBatch();
}

TEST_F(BatchRun, AMissingScriptIsReported)
{
    runBatch("gone.min", {}, [&] {
        script().expectMessage("Error in batch file: gone.min",
                               "gone.min" + CR + "This file cannot be opened (No such file or directory).", tk::Ok);
    });
    EXPECT_TRUE(folder().empty());
    // A folder of that name.
    fs::create_directory(dir_ / "gone.min");
    runBatch("gone.min", {}, [&] {
        script().expectMessage("Error in batch file: gone.min",
                               "gone.min" + CR + "This file cannot be opened (it is a folder, not a file).", tk::Ok);
    });
    expectIdleAfterTheBatch();
}

// The result file takes the place of an older one only when its script has run to the end.
TEST_F(BatchRun, AnOlderResultFileIsReplacedWhenTheScriptEnds)
{
    write("new.min", kHeader + "run\r\nrun\r\nStop\r\n");
    write("old.mut", "old\r\n");
    std::vector<std::string> seenDuring;
    tk::setDoEventsHook([&] {
        if (seenDuring.empty())
            seenDuring.push_back(file("old.mut"));
    });
    script().expectOpenFile(path("new.min"));
    script().expectSaveFile(path("old"));
    script().expectMessage(kOutputTitle, tk::Yes);
    mnuBatchFile(*f).userClick();
    ASSERT_FALSE(seenDuring.empty());
    EXPECT_EQ(seenDuring.front(), "old\r\n");
    EXPECT_EQ(records("old.mut"), 2u);
}

TEST_F(BatchRun, AFailedWriteEndsTheBatchAndLeavesTheOldFile)
{
    write("w.min", kExample);
    write("out.mut", "old\r\n");
    script().expectOpenFile(path("w.min"));
    script().expectSaveFile(path("out.mut"));
    script().expectMessage(kOutputTitle, tk::Yes);
    script().expectMessage("File error", tk::Ok);
    {
        const FileSizeLimit full(4);  // the new content has nowhere to go
        mnuBatchFile(*f).userClick();
    }
    EXPECT_NE(script().shown().back().prompt.indexOf("File too large"), -1) << script().shown().back().prompt.toStdString();
    EXPECT_EQ(file("out.mut"), "old\r\n");
    expectIdleAfterTheBatch();
}

// A run that does not complete writes no record; the batch goes on with its next item.
TEST_F(BatchRun, RunsThatDoNotCompleteWriteNoRecord)
{
    write("runs.min", kHeader + "Radius, 11\r\nrun\r\nxstep, 0\r\nrun\r\nxstep, 1\r\nRadius, 12\r\nrun\r\n"
                                "Radius, 13\r\nrun\r\nRadius, 14\r\nrun\r\nStop\r\n");
    // The user stops the calculation at 13 um.
    bool stopped = false;
    tk::setDoEventsHook([&] {
        if (stopped || !f->CalculationRunning || txtRadius(*f).text() != "13")
            return;
        stopped = true;
        script().expectMessage("Calculation in progress!", tk::Yes);
        cmdStop(*f).userClick();
    });
    runBatch("runs.min", "runs", [&] { script().expectMessage("Input error", tk::Ok); });  // the step of 0
    EXPECT_TRUE(stopped);
    const auto radii = linesStarting("runs.mut", "Radius: ");
    ASSERT_EQ(radii.size(), 3u);
    EXPECT_EQ(radii[0].rfind("Radius: \t 11 \t", 0), 0u);
    EXPECT_EQ(radii[1].rfind("Radius: \t 12 \t", 0), 0u);
    EXPECT_EQ(radii[2].rfind("Radius: \t 14 \t", 0), 0u);
    expectIdleAfterTheBatch();
}

// Choosing the entry during a batch takes its mark off; choosing it again starts nothing
// over the batch's open files (no dialog appears), and the batch goes on to its end.
TEST_F(BatchRun, TheEntryStartsNoSecondBatchWhileOneRuns)
{
    write("one.min", kHeader + "run\r\nrun\r\nStop\r\n");
    bool clicked = false;
    tk::setDoEventsHook([&] {
        if (clicked || !f->CalculationRunning)
            return;
        clicked = true;
        mnuBatchFile(*f).userClick();
        EXPECT_FALSE(mnuBatchFile(*f).checked());
        mnuBatchFile(*f).userClick();
        EXPECT_FALSE(mnuBatchFile(*f).checked());
    });
    runBatch("one.min", "one");
    EXPECT_TRUE(clicked);
    EXPECT_EQ(records("one.mut"), 2u);
    expectIdleAfterTheBatch();
    EXPECT_TRUE(control::services().writingBatchResults(*f));
}

TEST_F(BatchRun, AListRunsEachScriptIntoItsOwnResultFile)
{
    write("list.min", kHeader + "FileNames\r\na.min\r\n\r\nb.min\r\nStop\r\nnot read\r\n");
    write("a.min", kHeader + "Radius, 20\r\nrun\r\nStop\r\n");
    write("b.min", "no header here\r\nrun\r\nrun\r\nStop\r\n");  // a listed file's header is not checked
    write("a.mut", "old\r\n");
    f->SaveType = 1;
    runBatch("list.min");
    expectIdleAfterTheBatch();
    EXPECT_EQ(f->FileNamesMode, 1);
    EXPECT_EQ(f->SaveType, 1);
    EXPECT_EQ(f->ListedInputName, "b.min");
    EXPECT_EQ(f->ListedOutputName, "b.mut");
    EXPECT_EQ(records("a.mut"), 1u);
    EXPECT_EQ(records("b.mut"), 2u);
    EXPECT_EQ(linesStarting("a.mut", "Radius: ").front().substr(0, 14), "Radius: \t 20 \t");
}

TEST_F(BatchRun, AnEmptyListRunsNothing)
{
    write("empty.min", kHeader + "FileNames\r\nStop\r\n");
    const auto files = folder();
    runBatch("empty.min");
    EXPECT_EQ(folder(), files);
    expectIdleAfterTheBatch();
}

// The whole list is checked before any of it runs: a listed script that is refused, or cannot be
// opened, stops the batch before the files listed before it have run and written over their
// result files. The message names the list in its caption and the listed file in its text.
TEST_F(BatchRun, AListIsCheckedWholeBeforeAnyOfItRuns)
{
    write("list.min", kHeader + "FileNames\r\na.min\r\nbad.min\r\nc.min\r\nStop\r\n");
    write("a.min", kHeader + "run\r\nStop\r\n");
    write("bad.min", kHeader + "run\r\n\r\nmie\r\nStop\r\n");
    write("c.min", kHeader + "run\r\nStop\r\n");
    write("a.mut", "old\r\n");
    const auto window = fixtures::controlsAndValues(*f);
    runBatch("list.min", {}, [&] {
        script().expectMessage("Error in batch file: list.min",
                               "mie is not a valid parameter" + CR + CR +
                                   "Line 4 of bad.min: a keyword was expected (the help page on batch runs lists "
                                   "them; capitals count)." +
                                   CR + "Nothing of the batch has been run.",
                               tk::Ok);
    });
    EXPECT_EQ(file("a.mut"), "old\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "bad.mut"));
    EXPECT_FALSE(fs::exists(dir_ / "c.mut"));
    EXPECT_EQ(fixtures::controlsAndValues(*f), window);
    expectIdleAfterTheBatch();

    write("list.min", kHeader + "FileNames\r\na.min\r\ngone.min\r\nStop\r\n");
    runBatch("list.min", {}, [&] {
        script().expectMessage("Error in batch file: list.min",
                               "gone.min" + CR + "This file cannot be opened (No such file or directory).", tk::Ok);
    });
    EXPECT_EQ(file("a.mut"), "old\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "gone.mut"));
}

// A list file named like the result file of one of its entries is not written over.
TEST_F(BatchRun, AListedResultFileCannotReplaceTheList)
{
    write("a.mut", kHeader + "FileNames\r\na.min\r\nStop\r\n");
    write("a.min", kHeader + "run\r\nStop\r\n");
    runBatch("a.mut", {}, [&] { script().expectMessage("Error in batch file: a.mut", tk::Ok); });
    EXPECT_EQ(file("a.mut"), kHeader + "FileNames\r\na.min\r\nStop\r\n");
}

// The fields of a line of tab-separated numbers.
std::vector<double> numbers(const std::string& line)
{
    std::vector<double> values;
    for (const QString& item : QString::fromStdString(line).split('\t'))
        values.push_back(textValue(item.toStdString()));
    return values;
}

// Without the solar weighting the record holds the intensities as stored, and the amplitudes.
TEST_F(BatchRun, TheRecordHoldsTheResultsOfItsCalculation)
{
    write("one.min", kHeader + "Radius, 3\r\nxstep, 1\r\nrun\r\nStop\r\n");
    runBatch("one.min", "one");
    const auto lines = lastRecord("one.mut");
    const auto angle = std::find(lines.begin(), lines.end(), "Angle\tPerpendicular\tParallel\tUnpolarised");
    ASSERT_NE(angle, lines.end());
    ASSERT_EQ(f->FirstPointIndex, 1);
    ASSERT_EQ(f->LastPointIndex, 181);
    // Row 91 is 90 degrees.
    const std::string row90 = *(angle + 2 + 90);
    EXPECT_EQ(row90, " 90 \t" + signedText(f->IntensityPerp[91]) + " \t" + signedText(f->IntensityPara[91]) + " \t" +
                         signedText(f->IntensityUnpol[91]) + " ");
    const auto table = std::find(lines.begin(), lines.end(),
                                 "Real and imaginary values of S1 (perpendicular polarisation) and S2 (parallel "
                                 "polarisation) ");
    ASSERT_NE(table, lines.end());
    const std::vector<double> amplitude = numbers(*(table + 3 + 90));
    ASSERT_EQ(amplitude.size(), 9u);
    EXPECT_EQ(amplitude[0], 90);
    // 15 significant digits.
    EXPECT_NEAR(amplitude[1] / f->AmplitudeS1(0, 91), 1, 1e-14);
    EXPECT_NEAR(amplitude[6] / f->AmplitudeS2(1, 91), 1, 1e-14);
    EXPECT_EQ(table + 3 + 181, lines.end());
}

// With the "Sun" and inverse-wavelength weighting the intensities are smoothed over the sun's
// disc as the graph smooths them and scaled by the spectrum weight over k^2; no amplitude
// table follows.
TEST_F(BatchRun, TheSolarWeightingScalesTheIntensitiesAndDropsTheAmplitudes)
{
    mnuInvWavelength(*f).setChecked(true);
    optSun(*f).setValue(true);
    ASSERT_TRUE(mnuSpectrumLee(*f).checked());
    write("sun.min", kHeader + "Radius, 3\r\nrun\r\nStop\r\n");
    runBatch("sun.min", "sun");
    const auto lines = lastRecord("sun.mut");
    EXPECT_EQ(std::find(lines.begin(), lines.end(),
                        "Real and imaginary values of S1 (perpendicular polarisation) and S2 (parallel "
                        "polarisation) "),
              lines.end());
    ASSERT_EQ(f->SunDiscSteps, 2);  // 0.1 degrees: two steps within the sun's radius
    const double k = 6.28318530717958 / (0.65 * 1e-6);
    EXPECT_DOUBLE_EQ(f->MediumWaveNumberSq, k * k);
    const double sun = colour::spectrumWeight(spectrumSourceOf(*f), 0.65);
    EXPECT_GT(sun, 0.5);
    const auto angle = std::find(lines.begin(), lines.end(), "Angle\tPerpendicular\tParallel\tUnpolarised");
    ASSERT_NE(angle, lines.end());
    // 90 degrees is row 901.
    const std::vector<double> row = numbers(*(angle + 2 + 900));
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], 90);
    const colour::SunDisc disc = sunDiscOf(*f);
    const auto smoothed = [&](const Array1<double>& a) {
        return colour::smoothOverSunDisc(disc, 901, [&](std::int64_t i) { return a[i]; });
    };
    EXPECT_NEAR(row[1] / (smoothed(f->IntensityPerp) * sun / (k * k)), 1, 1e-14);
    EXPECT_NEAR(row[3] / (smoothed(f->IntensityUnpol) * sun / (k * k)), 1, 1e-14);
    EXPECT_NE(smoothed(f->IntensityPerp), f->IntensityPerp[901]);
}

// The graphs against a variable, on stored results (their calculation is another part's):
// log steps 400 to 6400 nm in four, the relative index per row evaluated without touching the
// window; the two wavelengths beyond the water formula's band give one message for the record.
TEST_F(BatchRun, RowsAgainstWavelengthCarryTheIndexAndLeaveTheWindowAlone)
{
    cboGraph(*f).setText("Intensity v. wavelength");
    ASSERT_EQ(f->GraphType, kinds::GraphFamily::Wavelength);
    ASSERT_EQ(f->GraphSubtype, 1);
    txtXmin(*f).setText("400");
    txtXmax(*f).setText("6400");
    cboStep(*f).setText("4");
    mnuXStepLog(*f).setChecked(true);
    f->takeRunValues();  // the results below are those of a run of these boxes
    f->XMax = 6400;
    for (int n = 1; n <= 5; ++n) {
        f->IntensityPerp[n] = n;
        f->IntensityPara[n] = 0.5 * n;
        f->IntensityUnpol[n] = 0.75 * n;
    }
    const auto window = fixtures::controlsAndValues(*f);
    const refractive::IndexSources sources = indexSourcesOf(*f);
    const std::string out = (dir_ / "rows.mut").string();
    // The first row the formula leaves without an index, named with the boxes of its wavelengths.
    script().expectMessage("Refractive index error",
                           "The refractive index of the sphere is undefined at the wavelength 3.2 um:\rthe formula of "
                           "water (IAPWS) holds from 0.2 to 2 um.\rChange the range of the x axis (its minimum and "
                           "maximum), or choose another source of the sphere's index in the menu Advanced > "
                           "Refractive index > Sphere.",
                           tk::Ok);
    {
        TextFileWriter writer(out);
        ASSERT_TRUE(Save_Batch(*f, writer));
    }
    EXPECT_EQ(fixtures::controlsAndValues(*f), window);
    EXPECT_EQ(f->FirstPointIndex, 1);
    EXPECT_EQ(f->LastPointIndex, 5);
    const auto lines = lastRecord("rows.mut");
    const auto names = std::find(lines.begin(), lines.end(),
                                 "Wavelength\tRef Index (real)\tRef Index (imaginary)\tPerpendicular |S1|^2/k^2 (m^2)\t"
                                 "Parallel |S2|^2/k^2 (m^2)\tUnpolarised (|S1|^2 + |S2|^2)/2k^2 (m^2)");
    ASSERT_NE(names, lines.end());
    ASSERT_EQ(lines.end() - names, 6);
    const double xs[] = {400, 800, 1600, 3200, 6400};
    int refused = 0;
    for (int n = 1; n <= 5; ++n) {
        const std::vector<double> row = numbers(*(names + n));
        ASSERT_EQ(row.size(), 6u);
        EXPECT_NEAR(row[0], xs[n - 1], 1e-9);
        const refractive::IndexOutcome m = refractive::evaluate_indices(sources, xs[n - 1] / 1000);
        refused += m.values ? 0 : 1;
        // 15 significant digits; a row without an index has 0 there.
        EXPECT_NEAR(row[1], m.values ? m.values->m.re : 0, 1e-14 * std::abs(row[1])) << n;
        EXPECT_NEAR(row[2], m.values ? m.values->m.im : 0, 1e-14 * std::abs(row[2])) << n;
        EXPECT_EQ(row[3], n);
    }
    EXPECT_GE(refused, 1);
}

// A graph against wavelength run from a batch: its rows carry the relative index of water at
// each wavelength.
TEST_F(BatchRun, AGraphAgainstWavelengthRecordsItsRowsWithTheIndex)
{
    write("scan.min", kHeader + "Intensity v. wavelength\r\nxmin, 400\r\nxmax, 700\r\nxstep, 100\r\n"
                                "Angle, 140\r\nRadius, 5\r\nrun\r\nStop\r\n");
    runBatch("scan.min", "scan");
    const auto lines = lastRecord("scan.mut");
    const auto angle = std::find(lines.begin(), lines.end(), "Scattering angle = 140");
    ASSERT_NE(angle, lines.end());
    EXPECT_EQ(*(angle + 1), "Wavelength\tRef Index (real)\tRef Index (imaginary)\tPerpendicular |S1|^2/k^2 (m^2)\t"
                            "Parallel |S2|^2/k^2 (m^2)\tUnpolarised (|S1|^2 + |S2|^2)/2k^2 (m^2)");
    ASSERT_EQ(lines.end() - angle, 6);
    for (int n = 1; n <= 4; ++n) {
        const std::vector<double> row = numbers(*(angle + 1 + n));
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(row[0], 300 + 100 * n);
        EXPECT_NEAR(row[1], 1.335, 0.01);  // water
        EXPECT_NEAR(row[3] / f->IntensityPerp[n], 1, 1e-14);
    }
    EXPECT_EQ(f->LastPointIndex, 4);
}

} // namespace

// A batch that only chooses a graph against wavelength computes nothing: it leaves no result
// file, and the angle graph chosen afterwards is laid out as after start-up, not as a redraw of
// a graph against wavelength.
TEST_F(BatchRun, ABatchWithoutRunsLeavesNoFileAndNoLayout)
{
    write("only.min", kHeader + "Intensity v. wavelength\r\nStop\r\n");
    runBatch("only.min", "only", [] { expectNothingWritten("only"); });
    EXPECT_FALSE(fs::exists(dir_ / "only.mut"));
    choose("Intensity v. scattering angle");
    EXPECT_EQ(Label3(*f).caption(), "Minimum angle");
    EXPECT_EQ(Label2(*f).caption(), "Maximum angle");
    EXPECT_EQ(txtXmin(*f).text(), "0");
    EXPECT_EQ(txtXmax(*f).text(), "180");
    EXPECT_EQ(f->InputsChanged, 1);
}

// A batch whose run the input checks refuse gives the boxes back as they were (a step no run
// can take does not wait for the next plot or batch) and leaves no empty result file.
TEST_F(BatchRun, ARefusedBatchGivesBackItsSettings)
{
    const QString step = cboStep(*f).text(), radius = txtRadius(*f).text();
    write("refused.min", kHeader + "Radius, 12\r\nxstep, 0\r\nrun\r\nStop\r\n");
    runBatch("refused.min", "refused", [&] {
        script().expectMessage("Input error", tk::Ok);
        expectNothingWritten("refused");
    });
    EXPECT_FALSE(fs::exists(dir_ / "refused.mut"));
    EXPECT_EQ(cboStep(*f).text(), step);
    EXPECT_EQ(txtRadius(*f).text(), radius);
    EXPECT_FALSE(f->BatchRunning);
}

namespace {

// Every line of a record but its date.
std::vector<std::string> withoutDate(std::vector<std::string> lines)
{
    std::erase_if(lines, [](const std::string& l) { return l.rfind("Date & Time: ", 0) == 0; });
    return lines;
}

// The index keywords switch the sphere and the medium to the fixed index they give, as typing
// it into the boxes does: the record of a window that shows water in a vacuum is the record of
// a run at the typed index.
TEST_F(BatchRun, IndexKeywordsRunAtTheFixedIndexTheyGive)
{
    ASSERT_TRUE(mnuRI_IAPWS(*f).checked());
    ASSERT_TRUE(mnuRI_Vacuum2(*f).checked());
    const std::string run = "Radius, 3\r\nxstep, 1\r\nrun\r\nStop\r\n";
    write("typed.min", kHeader + "RIreal, 1.5\r\nRIimag, 0.01\r\nRImedium, 1.2\r\n" + run);
    runBatch("typed.min", "typed");
    expectIdleAfterTheBatch();
    EXPECT_TRUE(mnuRI_Fixed1(*f).checked());
    EXPECT_FALSE(mnuRI_IAPWS(*f).checked());
    EXPECT_TRUE(mnuRI_Fixed2(*f).checked());
    EXPECT_FALSE(mnuRI_Vacuum2(*f).checked());
    EXPECT_NEAR(f->RelIndexRe, 1.5 / 1.2, 1e-6);
    EXPECT_NEAR(f->RelIndexIm, 0.01 / 1.2, 1e-8);
    const auto keyed = withoutDate(lastRecord("typed.mut"));
    EXPECT_NE(std::find(keyed.begin(), keyed.end(), "Sphere: \tSphere of fixed RI"), keyed.end());

    // The same index typed by a user, the same run.
    txtRefractReal(*f).userType("1.5");
    txtRefractImag(*f).userType("0.01");
    txtRefractMedium(*f).userType("1.2");
    write("plain.min", kHeader + run);
    runBatch("plain.min", "plain");
    EXPECT_EQ(keyed, withoutDate(lastRecord("plain.mut")));
    EXPECT_GT(keyed.size(), 181u);
}

// A stepped index is the typed index of each run.
TEST_F(BatchRun, ASteppedIndexRunsAtEachTypedIndex)
{
    write("steps.min", kHeader + "Radius, 3\r\nxstep, 10\r\nStep, RIreal, 1.4, 1.6, 0.2\r\nrun\r\nStop\r\n");
    runBatch("steps.min", "steps");
    EXPECT_TRUE(mnuRI_Fixed1(*f).checked());
    EXPECT_EQ(linesStarting("steps.mut", "Sphere: "),
              (std::vector<std::string>{"Sphere: \tSphere of fixed RI", "Sphere: \tSphere of fixed RI"}));
    EXPECT_NEAR(f->RelIndexRe, 1.6, 1e-6);
}

} // namespace

namespace {

// The scattering-volume graphs have no way in from a batch file: a script that names one is
// refused as the help and the README say, and nothing runs.
TEST_F(BatchRun, AVolumeGraphIsNoKeyword)
{
    write("vol.min", kHeader + "Vol: Int v. xPart\r\nrun\r\nStop\r\n");
    const auto window = fixtures::controlsAndValues(*f);
    runBatch("vol.min", {}, [&] {
        script().expectMessage("Error in batch file: vol.min",
                               "Vol: Int v. xPart is not a valid parameter" + CR + CR +
                                   "Line 2 of vol.min: a keyword was expected (the help page on batch runs lists "
                                   "them; capitals count)." +
                                   CR + "Nothing of the batch has been run.",
                               tk::Ok);
    });
    EXPECT_EQ(fixtures::controlsAndValues(*f), window);
    expectIdleAfterTheBatch();
}

} // namespace

namespace {

// A result file the user agreed to replace stays as it was when no run of the batch completes,
// and a box says so (before, nothing said that the old file was still there).
TEST_F(BatchRun, AnOldResultFileKeptForWantOfRecordsIsNamed)
{
    write("r.min", kHeader + "Radius, 12\r\nxstep, 0\r\nrun\r\nStop\r\n");
    write("r.mut", "old\r\n");
    script().expectOpenFile(path("r.min"));
    script().expectSaveFile(path("r"));
    script().expectMessage(kOutputTitle, tk::Yes);
    script().expectMessage("Input error", tk::Ok);
    expectNothingWritten("r", true);
    mnuBatchFile(*f).userClick();
    EXPECT_EQ(file("r.mut"), "old\r\n");
    expectIdleAfterTheBatch();
}

// The message of a refused script, as the window shows it: the item, its line and what the
// line should hold.
TEST_F(BatchRun, ARefusedStepNamesItsLineAndWhatItNeeds)
{
    write("step.min", kHeader + "Mie\r\n\"Step\", \"Radius\", 5, 15, 0\r\nrun\r\nStop\r\n");
    runBatch("step.min", {}, [&] {
        script().expectMessage("Error in batch file: step.min",
                               "0 is not a valid parameter" + CR + CR +
                                   "Line 3 of step.min: the increment of \"Step\" must lead from the first value to "
                                   "the last: it may not be 0, nor so small that adding it leaves a value unchanged "
                                   "in single precision." +
                                   CR + "Nothing of the batch has been run.",
                               tk::Ok);
    });
    expectIdleAfterTheBatch();
    write("cut.min", kHeader + "Mie\r\nRadius, 10\r\nrun\r\n");
    runBatch("cut.min", {}, [&] {
        script().expectMessage("Error in batch file: cut.min",
                               "cut.min is not a valid batch file" + CR + CR +
                                   "cut.min: the file ends where a keyword or the final \"Stop\" was expected." + CR +
                                   "Nothing of the batch has been run.",
                               tk::Ok);
    });
}

// The lines of a record that tell what was computed: all but its date and its rows of numbers.
std::vector<std::string> settingsLines(const std::vector<std::string>& record)
{
    std::vector<std::string> lines;
    for (const std::string& l : record)
        if (l.rfind("Date & Time: ", 0) != 0 && (l.empty() || l[0] != ' '))
            lines.push_back(l);
    return lines;
}

// Within a batch what the script wrote stands whatever the order of its keywords: a graph type
// or a method chosen after the settings lays the window out as choosing it does, but its
// defaults (water in a vacuum, a radius of 10 um, the ray order) do not replace them. Each pair
// of scripts differs in order only and computes the same record, and the record shows the
// script's values.
TEST_F(BatchRun, KeywordsBeforeOrAfterAGraphTypeOrAMethodComputeTheSame)
{
    const std::string scan = "Angle, 140\r\nxmin, 400\r\nxmax, 700\r\nxstep, 100\r\n";
    const std::string angles = "xmin, 130\r\nxmax, 150\r\nxstep, 1\r\nRadius, 3\r\n";
    struct Pair {
        const char* name;
        std::string settings, layout, rest;
        std::vector<std::string> shown;  // texts that lines of the record must hold
    };
    const std::vector<Pair> pairs{
        {"index and radius, graph against wavelength", "RIreal, 1.5\r\nRImedium, 1.2\r\nRadius, 50\r\n",
         "Intensity v. wavelength\r\n", scan,
         {"Sphere: \tSphere of fixed RI", "Radius: \t 50 \t um", "Scattering angle = 140"}},
        {"wavelength and index, graph against radius", "Wavelength, 0.5\r\nRIreal, 1.4\r\nRIimag, 0.01\r\n",
         "Intensity v. radius\r\n", "Angle, 140\r\nxmin, 1\r\nxmax, 3\r\nxstep, 0.1\r\n",
         {"Refractive index\tReal part: \t1.4\tImaginary part: \t0.01", "Wavelength: \t0.5\t um"}},
        {"ray order, Debye series", "P, 2\r\n", "Debye\r\n", angles, {"Calculation Method:", "p = 2"}},
        {"diameter and index, angle graph", "Diameter, 8\r\nRIreal, 1.31\r\n", "Intensity v. scattering angle\r\n",
         "xmin, 0\r\nxmax, 180\r\nxstep, 1\r\n",
         {"Refractive index (sphere)\tReal part: \t1.31\t", "Diameter: \t 8 \t um\tSize parameter x: \t 38.6658 "}},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        write("before.min", kHeader + p.settings + p.layout + p.rest + "run\r\nStop\r\n");
        write("after.min", kHeader + p.layout + p.settings + p.rest + "run\r\nStop\r\n");
        // Each script from a fresh window, into a new result file.
        fs::remove(dir_ / "before.mut");
        fs::remove(dir_ / "after.mut");
        freshWindow();
        runBatch("before.min", "before");
        freshWindow();
        runBatch("after.min", "after");
        ASSERT_EQ(records("before.mut"), 1u);
        ASSERT_EQ(records("after.mut"), 1u);
        const auto before = lastRecord("before.mut"), after = lastRecord("after.mut");
        EXPECT_EQ(settingsLines(before), settingsLines(after));
        EXPECT_EQ(withoutDate(before), withoutDate(after));
        for (const std::string& part : p.shown)
            EXPECT_TRUE(std::any_of(before.begin(), before.end(),
                                    [&](const std::string& l) { return l.find(part) != std::string::npos; }))
                << part << "\n" << file("before.mut");
    }
}

// An x range belongs to the graph it was written for: written before the graph type, it is that
// graph's, and it comes back with that graph; it is not carried to a graph of another type,
// which lays out its own range in its own unit.
TEST_F(BatchRun, AnXRangeBelongsToTheGraphItWasWrittenFor)
{
    write("range.min", kHeader + "Radius, 2\r\nxmin, 400\r\nxmax, 700\r\nxstep, 100\r\nIntensity v. wavelength\r\n"
                                 "Angle, 140\r\nrun\r\nIntensity v. scattering angle\r\nxmin, 100\r\nxmax, 120\r\n"
                                 "xstep, 10\r\nrun\r\nIntensity v. wavelength\r\nrun\r\nIntensity v. radius\r\nrun\r\n"
                                 "Stop\r\n");
    runBatch("range.min", "range");
    ASSERT_EQ(records("range.mut"), 4u);
    const auto rows = linesStarting("range.mut", " ");
    // 400 to 700 nm in steps of 100; 100, 110 and 120 degrees with their amplitudes; 400 to
    // 700 nm again; then the graph against radius's own range, 8.8 to 9.2 um in steps of 0.001.
    ASSERT_EQ(rows.size(), 4u + 6u + 4u + 401u);
    EXPECT_EQ(rows[0].substr(0, 6), " 400 \t");
    EXPECT_EQ(rows[3].substr(0, 6), " 700 \t");
    EXPECT_EQ(rows[4].substr(0, 6), " 100 \t");
    EXPECT_EQ(rows[10].substr(0, 6), " 400 \t");
    EXPECT_EQ(rows[14].substr(0, 6), " 8.8 \t");
    EXPECT_EQ(linesStarting("range.mut", "Scattering angle = "),
              std::vector<std::string>(3, "Scattering angle = 140"));
}

// The numbers of one row of a record, by its first item.
std::vector<double> rowAt(const std::vector<std::string>& record, const std::string& first)
{
    for (const std::string& l : record)
        if (l.rfind(first, 0) == 0)
            return numbers(l);
    return {};
}

// The help's own example computes what the help says it does: two graphs of a sphere of index
// 1.5 + 0.001i in a vacuum, 10 um in radius; its records say so, and the graph against
// wavelength gives at 650 nm and 140 degrees what the angle graph gives there, over the square
// of the wave number (the graphs against wavelength are drawn over 1 / k^2).
TEST_F(BatchRun, TheHelpsExampleComputesWhatItPromises)
{
    write("example.min", fixtures::bytesOf(std::string(ARCOLUX_DATA_DIR) + "/examples/batch-example.min"));
    runBatch("example.min", "example");
    ASSERT_EQ(records("example.mut"), 2u) << file("example.mut");
    EXPECT_EQ(linesStarting("example.mut", "Sphere: "),
              (std::vector<std::string>{"Sphere: \tSphere of fixed RI", "Sphere: \tSphere of fixed RI"}));
    EXPECT_EQ(linesStarting("example.mut", "Refractive index (sphere)"),
              (std::vector<std::string>{"Refractive index (sphere)\tReal part: \t1.5\tImaginary part: \t0.001"}));
    // Both records name the medium: the scan's indices are relative to it.
    EXPECT_EQ(linesStarting("example.mut", "Refractive index (medium)"),
              (std::vector<std::string>{"Refractive index (medium)\t1", "Refractive index (medium)\t1"}));
    EXPECT_EQ(linesStarting("example.mut", "Radius: "),
              (std::vector<std::string>{"Radius: \t 10 \t um\tSize parameter x: \t 96.6644 ", "Radius: \t 10 \t um"}));
    EXPECT_EQ(linesStarting("example.mut", "Scattering angle = "), (std::vector<std::string>{"Scattering angle = 140"}));
    const auto scan = lastRecord("example.mut");
    const auto names = std::find(scan.begin(), scan.end(),
                                 "Wavelength\tRef Index (real)\tRef Index (imaginary)\tPerpendicular |S1|^2/k^2 (m^2)\t"
                                 "Parallel |S2|^2/k^2 (m^2)\tUnpolarised (|S1|^2 + |S2|^2)/2k^2 (m^2)");
    ASSERT_NE(names, scan.end());
    ASSERT_EQ(scan.end() - names, 32);  // 400 to 700 nm in steps of 10
    for (auto row = names + 1; row != scan.end(); ++row) {
        const std::vector<double> v = numbers(*row);
        ASSERT_EQ(v.size(), 6u);
        EXPECT_NEAR(v[1], 1.5, 1e-12) << *row;
        EXPECT_NEAR(v[2], 0.001, 1e-12) << *row;
    }
    const std::vector<double> at650 = rowAt(scan, " 650 \t");
    const std::vector<std::string> lines = linesOf(file("example.mut"));
    const std::vector<std::string> angleRecord(lines.begin(), std::find(lines.begin(), lines.end(), kAsterisks));
    const std::vector<double> at140 = rowAt(angleRecord, " 140 \t");
    ASSERT_EQ(at650.size(), 6u);
    ASSERT_EQ(at140.size(), 4u);
    const double k = 2 * 3.14159265358979 / 0.65e-6;  // per metre, in a vacuum
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(at650[3 + c] * k * k / at140[1 + c], 1, 1e-9) << c;
}

} // namespace

// The coated sphere's layers: their keywords type the dialog's boxes (the layer takes the typed
// index), and the record of a sphere with an absorbing layer names both layers.
TEST_F(BatchRun, CoatedLayerKeywordsAndTheirRecord)
{
    script().expectDialog("dlogCoatedSphere", [this](QWidget&) { f->dialog<dlogCoatedSphere>().OKButton.userClick(); });
    cboType(*f).setText("Coated sphere");
    write("coated.min", kHeader + "RIcore, 1.75\r\nRIcoreImag, 0.63\r\nRIcoating, 1.333\r\nRIcoatingImag, 0\r\n"
                                  "run\r\nStop\r\n");
    runBatch("coated.min", "coated");
    expectIdleAfterTheBatch();
    const layered::CoatedValues v = f->dialog<dlogCoatedSphere>().values();
    EXPECT_EQ(v.core.material, "Fixed");
    EXPECT_EQ(v.core.real, "1.75");
    EXPECT_EQ(v.core.imag, "0.63");
    EXPECT_EQ(v.coating.real, "1.333");
    EXPECT_EQ(records("coated.mut"), 1u);
    EXPECT_EQ(linesStarting("coated.mut", "Refractive index (core)"),
              (std::vector<std::string>{"Refractive index (core) \tReal part: \t1.75\tImaginary part: \t0.63"}));
    EXPECT_EQ(linesStarting("coated.mut", "Refractive index (coating)"),
              (std::vector<std::string>{"Refractive index (coating) \tReal part: \t1.333\tImaginary part: \t0"}));
    EXPECT_EQ(linesStarting("coated.mut", "Radius of core: "),
              (std::vector<std::string>{"Radius of core: \t7.5\t um"}));
}

// Read previous results lists a coated sphere's record with its layers: the core's radius and
// index and the coating's, as the record names them.
TEST_F(BatchRun, TheRecordsWindowListsACoatedRecordsLayers)
{
    runCoatedBatch("Core radius, 1\r\nRIcore, 1.75\r\nRIcoreImag, 0.63\r\nParticle radius, 2.5\r\n"
                   "RIcoating, 1.4\r\nRIcoatingImag, 0.002\r\n");
    QString listed;
    script().expectOpenFile(path("coated.mut"));
    script().expectDialog("dlogBatchResults", [&](QWidget&) {
        dlogBatchResults& d = f->dialog<dlogBatchResults>();
        tk::ListBox& list = d.lstRecords.seen() ? d.lstRecords : d.lstRecordsMulti;
        if (list.listCount() > 0)
            listed = list.list(0);
        d.CancelButton.userClick();
    });
    mnuRead(*f).userClick();
    EXPECT_TRUE(listed.contains("core r = 1 um, m = 1.75 + 0.63i")) << listed.toStdString();
    EXPECT_TRUE(listed.contains("coating to r = 2.5 um, m = 1.4 + 0.002i")) << listed.toStdString();
}

// A coated sphere's record gives on its size and index lines the particle the run computed, the
// whole particle's radius and the coating's index, not the size box and the sphere's boxes, which
// the coated run does not read. The lines are parsed here field by field.
TEST_F(BatchRun, ACoatedRecordNamesTheParticleThatWasComputed)
{
    runCoatedBatch("Radius, 3\r\nRIreal, 1.5\r\nRIimag, 0.1\r\nCore radius, 1\r\n"
                   "Particle radius, 2.5\r\nRIcoating, 1.4\r\nRIcoatingImag, 0.002\r\n");
    const auto fieldsOf = [](const std::string& line) {
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        return fields;
    };
    const std::vector<std::string> size = linesStarting("coated.mut", "Radius: ");
    ASSERT_EQ(size.size(), 1u);
    const std::vector<std::string> sizeFields = fieldsOf(size.front());
    ASSERT_GE(sizeFields.size(), 2u);
    EXPECT_EQ(std::stod(sizeFields[1]), 2.5) << size.front();
    const std::vector<std::string> index = linesStarting("coated.mut", "Refractive index (sphere)");
    ASSERT_EQ(index.size(), 1u);
    const std::vector<std::string> indexFields = fieldsOf(index.front());
    ASSERT_EQ(indexFields.size(), 5u) << index.front();
    EXPECT_EQ(std::stod(indexFields[2]), 1.4) << index.front();
    EXPECT_EQ(std::stod(indexFields[4]), 0.002) << index.front();
}

namespace {

// The window writes no record of the Debye analysis: a script with its graph or a box of its
// dialog is refused before it acts, naming the line and the command that runs it, and leaves the
// window and the folder as they were.
TEST_F(BatchRun, TheDebyeAnalysisIsLeftToTheBatchWithoutAWindow)
{
    struct Case {
        std::string script;
        int line;
    };
    const Case cases[] = {
        {"Radius, 20\r\nDebye analysis\r\nrun\r\n", 3},
        {"Mie\r\nDebye N2, 40\r\nrun\r\n", 3},
    };
    for (const Case& c : cases) {
        write("analysis.min", kHeader + c.script + "Stop\r\n");
        const auto window = fixtures::controlsAndValues(*f);
        const auto files = folder();
        runBatch("analysis.min", {}, [&] {
            script().expectMessage("Error in batch file: analysis.min",
                                   "The Debye analysis cannot be run from this window" + CR + CR + "Line " +
                                       QString::number(c.line) +
                                       " of analysis.min: the record of a Debye analysis is written by the batch "
                                       "without a window: run \"arcolux --batch analysis.min\"." +
                                       CR + "Nothing of the batch has been run.",
                                   tk::Ok);
        });
        EXPECT_EQ(fixtures::controlsAndValues(*f), window) << c.script;
        EXPECT_EQ(folder(), files) << c.script;
        expectIdleAfterTheBatch();
    }
}

} // namespace

namespace {

// The Debye series' orders of x = 15, m = 1.33 + 0.3i: the partial wave n = 23 reflects inside by
// |R11| = 6.37 and its coefficient |T21 T12| |R11|^(p - 1) / 2 is 4.53e3 in the order 10 (the mpmath
// values of tests/fixtures/mie/debye_absorbing.txt), where a whole sphere's is at most 1. Each run
// of a batch that sums such orders says so once, whatever run came before it; a clear drop's run
// says nothing.
TEST_F(BatchRun, EachRunOfOrdersThatGrowWithoutBoundSaysSoOnce)
{
    const QString told = "The ray orders of this drop have no sum: the partial wave n = 23 reflects inside by |R11| = "
                         "6.37, more than 1," + CR + "so its orders grow without bound: in the order p = 10 its "
                         "coefficient is 4.53E+03, where a whole sphere's is at most 1." + CR + "The orders from p = 2 "
                         "on show this growth, not the light of a ray.";
    // x = 2 pi 1 / 0.418879 = 15.0000007; two runs of the drop, a clear drop between them.
    write("orders.min", kHeader + "Debye\r\nP, 10\r\nRImedium, 1\r\nRIreal, 1.33\r\nRIimag, 0.3\r\n"
                                  "Wavelength, 0.418879\r\nRadius, 1\r\nxmin, 130\r\nxmax, 150\r\nrun\r\n"
                                  "RIimag, 0\r\nrun\r\nRIimag, 0.3\r\nrun\r\nStop\r\n");
    runBatch("orders.min", "orders", [&] {
        script().expectMessage("Debye series", told, tk::Ok);
        script().expectMessage("Debye series", told, tk::Ok);
    });
    expectIdleAfterTheBatch();
    EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join(", ").toStdString();
    EXPECT_EQ(script().shown().size(), 2u);
    EXPECT_EQ(records("orders.mut"), 3u);
}

} // namespace
