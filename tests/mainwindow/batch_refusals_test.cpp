// A batch whose last run the input checks refuse leaves the window as it found it, whatever its
// keywords did (index sources, size unit, graph type, method, lists, illumination, steps): the
// whole window picture, the indices a run would take and what the next New plot computes are
// those of before the batch. After a completed run, "as it found it" is as that run left it:
// the window shows the settings of the graph on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "control/commands.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/walks.h"
#include "mainwindow/window_values.h"
#include "mainwindow/window_picture.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "refractive/index_sources.h"
#include "refractive/ui/refrel.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"

using namespace window_picture;

namespace {

namespace fs = std::filesystem;

const std::string kHeader = "Arcolux 4200 batch file\r\n";
// The run that the input checks refuse: a step of 0 degrees.
const std::string kRefusedRun = "xstep, 0\r\nrun\r\nStop\r\n";

// What a run would take and what it computed: the indices at 0.45 um as the sources give them,
// the codes of graph and method, and the results of a New plot.
struct RunInputs {
    double sphereN = 0, sphereK = 0, medium = 0;
    kinds::GraphFamily graphType = kinds::GraphFamily::None;
    int graphSubtype = 0, wavelengthCount = 0;
    double radius = 0, sizeParameter = 0, relativeIndex = 0;
    std::vector<double> unpolarised;
    bool operator==(const RunInputs&) const = default;
};

std::ostream& operator<<(std::ostream& os, const RunInputs& r)
{
    return os << "n " << r.sphereN << ", k " << r.sphereK << ", medium " << r.medium << ", graph "
              << kinds::codeOf(r.graphType) << "/" << r.graphSubtype << ", wavelengths " << r.wavelengthCount
              << ", radius " << r.radius << ", x " << r.sizeParameter << ", m " << r.relativeIndex << ", "
              << r.unpolarised.size() << " points";
}

// The picture without the boxes and dialogs that a walk showed on its way.
Picture seen(Walk& w)
{
    Picture p = w.picture();
    p.erase("asked");
    return p;
}

class BatchRefusals : public UiTest {
protected:
    void SetUp() override
    {
        dir_ = scratchPath("refusals");
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        tk::setDoEventsHook({});
        QDir::setCurrent(QDir::tempPath());
        fs::remove_all(dir_);
        UiTest::TearDown();
    }

    // Runs `script` (after the header) from the File menu; `refusals` runs of it are refused.
    // True when every box came as expected: the refusals, then (with `nothingRecorded`) the one
    // that says no result file was written.
    bool runBatch(Walk& w, const std::string& script, int refusals, bool nothingRecorded)
    {
        const fs::path file = dir_ / "walk.min";
        std::ofstream(file, std::ios::binary) << kHeader + script;
        fs::remove(dir_ / "walk.mut");
        tk::UiScript& s = tk::uiScript();
        // Results computed and not saved: the batch asks first, answered No.
        if (w.f->ShownUnsaved)
            s.expectMessage("Batch file", tk::No);
        s.expectOpenFile(QString::fromStdString(file.string()));
        s.expectSaveFile(QString::fromStdString((dir_ / "walk").string()));
        for (int i = 0; i < refusals; ++i)
            s.expectMessage("Input error", tk::Ok);
        if (nothingRecorded)
            s.expectMessage("Batch file: walk.min", tk::Ok);
        w.asked.clear();
        mnuBatchFile(*w.f).userClick();
        const QStringList left = s.pending();
        s.clear();
        EXPECT_TRUE(left.isEmpty()) << "never shown: " << left.join(", ").toStdString();
        EXPECT_TRUE(w.asked.isEmpty()) << "unexpected: " << w.asked.join(" | ").toStdString();
        return left.isEmpty() && w.asked.isEmpty();
    }

    // The inputs of a run, and a New plot's results.
    static RunInputs inputsOf(Form1& f)
    {
        RunInputs r;
        const refractive::IndexOutcome m = refractive::evaluate_indices(indexSourcesOf(f), 0.45);
        if (m.values) {
            r.sphereN = m.values->n;
            r.sphereK = m.values->k;
            r.medium = m.values->medium;
        }
        EXPECT_EQ(cmdNewPlot_Click(f), RunOutcome::Completed);
        r.graphType = f.GraphType;
        r.graphSubtype = f.GraphSubtype;
        r.wavelengthCount = f.WavelengthCount;
        r.radius = f.Radius;
        r.sizeParameter = f.SizeParameter;
        r.relativeIndex = f.RelIndexRe;
        for (std::int64_t n = f.FirstPointIndex; n <= f.LastPointIndex; n += 50)
            r.unpolarised.push_back(f.IntensityUnpol[n]);
        return r;
    }

    fs::path dir_;
};

// The refused batches of the walks users took, one keyword kind each.
struct Refused {
    const char* name;
    std::string script;
    int refusals = 1;
};

const std::vector<Refused> kRefused = {
    {"the sphere's and the medium's index", "RIreal, 1.5\r\nRIimag, 0.01\r\nRImedium, 1.2\r\n" + kRefusedRun},
    {"the size unit", "Diameter, 40\r\n" + kRefusedRun},
    {"a graph against wavelength", "Intensity v. wavelength\r\nAngle, 140\r\nxmin, 400\r\nxmax, 700\r\n" + kRefusedRun},
    {"the method and its ray order", "Debye\r\nP, 3\r\n" + kRefusedRun},
    {"the size distribution's lists", "Disperse\r\nNormal\r\nSD, 20\r\nN, 50\r\n" + kRefusedRun},
    {"the illumination", "Gaussian\r\nGaussian w0, 5\r\n" + kRefusedRun},
    {"a stepped diameter", "Step, Diameter, 10, 30, 10\r\n" + kRefusedRun, 3},
    {"a Lee diagram", "Lee diagram\r\nRadius, 5\r\n" + kRefusedRun},
};

TEST_F(BatchRefusals, ARefusedBatchLeavesTheWindowAsItWas)
{
    Walk w(Mode::Plain);
    ASSERT_TRUE(w.started);
    // The wavelength at which water and a fixed index part most.
    txtLambda(*w.f).userType("0.45");
    RunInputs before = inputsOf(*w.f);
    for (const Refused& r : kRefused) {
        SCOPED_TRACE(r.name);
        const Picture picture = seen(w);
        const settings::Settings value = settingsOf(*w.f);
        if (!runBatch(w, r.script, r.refusals, true))
            continue;
        // The window's inputs come back whole, as one value.
        const settings::Settings valueAfter = settingsOf(*w.f);
        EXPECT_TRUE(valueAfter == value);
        for (const std::string& d : settingsDifferences(*w.f, valueAfter, value))
            ADD_FAILURE() << d;
        const Picture after = seen(w);
        for (const std::string& d : differences(after, picture, {}))
            ADD_FAILURE() << d;
        if (std::string(r.name) == "a graph against wavelength") {
            QApplication::processEvents();
            EXPECT_TRUE(w.f->grab().save(picturePath("batch_refused_graph_type.png")));
        }
        const RunInputs again = inputsOf(*w.f);
        EXPECT_EQ(again, before);
        before = again;
    }
}

// After a completed run the refusal gives back the window that run left: the radius box shows
// the 33 um of the graph on screen, not the 10 um of before the batch, and the graph type is the
// one drawn.
TEST_F(BatchRefusals, ARefusalAfterACompletedRunLeavesTheWindowOfThatRun)
{
    const std::string completed = "Radius, 33\r\nxstep, 1\r\nrun\r\n";
    Walk done(Mode::Plain);
    ASSERT_TRUE(done.started);
    ASSERT_TRUE(runBatch(done, completed + "Stop\r\n", 0, false));
    Walk refused(Mode::Plain);
    ASSERT_TRUE(refused.started);
    ASSERT_TRUE(runBatch(refused,
                         completed + "Radius, 50\r\nRIreal, 1.5\r\nIntensity v. wavelength\r\nxmin, 400\r\n" +
                             kRefusedRun,
                         1, false));
    EXPECT_EQ(txtRadius(*refused.f).text(), "33");
    EXPECT_EQ(cboGraph(*refused.f).text(), "Intensity v. scattering angle");
    for (const std::string& d : differences(seen(refused), seen(done), {}))
        ADD_FAILURE() << d;
    QApplication::processEvents();
    EXPECT_TRUE(refused.f->grab().save(picturePath("batch_refused_after_run.png")));
    EXPECT_EQ(inputsOf(*refused.f), inputsOf(*done.f));
}

// Windows whose layout differs from what the keywords lay out: the coated sphere with the rows of
// its layers, a graph against wavelength of three wavelengths, a Lee diagram, a Gaussian beam under
// the Debye series.
struct Start {
    const char* name;
    void (*go)(Walk&);
};
const Start kStarts[] = {
    {"the coated sphere", [](Walk& w) { w.choose(cboType(*w.f), "Coated sphere"); }},
    {"three wavelengths against wavelength",
     [](Walk& w) {
         w.choose(cboGraph(*w.f), "Intensity v. wavelength");
         w.choose(cboWave(*w.f), "3");
     }},
    {"a Lee diagram", [](Walk& w) { w.choose(cboGraph(*w.f), "Lee diagram: radius"); }},
    {"a Gaussian beam", [](Walk& w) {
         w.choose(cboType(*w.f), "Debye series");
         mnuGaussian(*w.f).userClick();
     }},
};

// A batch runs from the File menu where the graph on show offers it.
bool batchOffered(Walk& w) { return mnuBatchFile(*w.f).visible() && mnuBatchFile(*w.f).enabled(); }

// Whatever a refused batch's keywords laid out, the window it gives back is the layout the table
// gives for the choices and the window's state put back, and those are the ones of before the batch;
// so are the window's title (it names the method chosen), the Information rows and the marks on the
// inputs (the refused step's red mark goes with the step).
TEST_F(BatchRefusals, TheWindowGivenBackIsTheLayoutOfItsChoices)
{
    const std::vector<std::string> scripts = {
        "Intensity v. scattering angle\r\nMie\r\nDiameter, 40\r\n" + kRefusedRun,
        "Mie\r\nLee diagram\r\nDisperse\r\nRadius, 5\r\n" + kRefusedRun,
        "Intensity v. refractive index\r\nDebye\r\nP, 3\r\n" + kRefusedRun,
        "Intensity v. wavelength\r\nAiry\r\nWavelength, 0.5\r\nRIreal, 1.5\r\n" + kRefusedRun,
    };
    for (const Start& start : kStarts)
        for (const std::string& script : scripts) {
            SCOPED_TRACE(std::string(start.name) + ": " + script);
            Walk w(Mode::Plain);
            ASSERT_TRUE(w.started);
            start.go(w);
            tk::uiScript().clear();
            const Picture picture = seen(w);
            const settings::Settings value = settingsOf(*w.f);
            const window_layout::LayoutState state = stateOf(*w.f);
            const QString title = w.f->windowTitle();
            const tk::Colour step = cboStep(*w.f).backColor();
            if (!batchOffered(w) || !runBatch(w, script, 1, true))
                continue;
            EXPECT_EQ(walks::differencesFromTable(*w.f), std::vector<std::string>());
            EXPECT_TRUE(stateOf(*w.f) == state);
            EXPECT_TRUE(settingsOf(*w.f) == value);
            for (const std::string& d : differences(seen(w), picture, {}))
                ADD_FAILURE() << d;
            EXPECT_EQ(w.f->windowTitle(), title);
            EXPECT_EQ(cboStep(*w.f).backColor(), step);
        }
}

// After a completed run, the window a refusal gives back is the window of that run, whatever the
// window laid out before the batch: a window that ran only the completed part shows it.
TEST_F(BatchRefusals, ARefusalAfterACompletedRunGivesBackThatRunsWindowFromAnyStart)
{
    const std::string completed = "Mie\r\nIntensity v. scattering angle\r\nRadius, 33\r\nxstep, 1\r\nrun\r\n";
    const std::string refused = "Lee diagram\r\nDisperse\r\nDiameter, 20\r\n" + kRefusedRun;
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.name);
        Walk done(Mode::Plain);
        ASSERT_TRUE(done.started);
        start.go(done);
        tk::uiScript().clear();
        if (!batchOffered(done) || !runBatch(done, completed + "Stop\r\n", 0, false))
            continue;
        Walk w(Mode::Plain);
        ASSERT_TRUE(w.started);
        start.go(w);
        tk::uiScript().clear();
        ASSERT_TRUE(runBatch(w, completed + refused, 1, false));
        EXPECT_EQ(walks::differencesFromTable(*w.f), walks::differencesFromTable(*done.f));
        EXPECT_TRUE(settingsOf(*w.f) == settingsOf(*done.f));
        EXPECT_TRUE(stateOf(*w.f) == stateOf(*done.f));
        for (const std::string& d : differences(seen(w), seen(done), {}))
            ADD_FAILURE() << d;
        EXPECT_EQ(w.f->windowTitle(), done.f->windowTitle());
        EXPECT_EQ(lblSphere(*w.f).caption(), lblSphere(*done.f).caption());
        EXPECT_EQ(lblRI_Medium(*w.f).caption(), lblRI_Medium(*done.f).caption());
    }
}

} // namespace
