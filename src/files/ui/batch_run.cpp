// The batch runner: the menu entry, the choice of the batch file and of its result file, the
// keywords performed on the main window, and the runs with their records.
#include "files/ui/batch_run.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <utility>
#include <vector>

#include "control/commands.h"
#include "distributions/ui/distributions.h"
#include "files/batch_script.h"
#include "files/ui/file_dialog.h"
#include "files/ui/save_commands.h"
#include "mainwindow/commands.h"
#include "mainwindow/form1.h"
#include "scattering/beams/ui/illumination.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "platform/core/replace_file.h"
#include "platform/core/text_file.h"
#include "platform/messages.h"
#include "refractive/ui/refractive_menus.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/mie/ui/ray_orders.h"

namespace {

using files::BatchHeader;
using files::BatchItem;
using files::BatchScript;
using K = files::BatchKeyword;

const QString CR = QStringLiteral("\r");

QString qs(const std::string& s) { return QString::fromStdString(s); }

void batchMessage(const Form1& f, const QString& text)
{
    tk::MsgBox(text, tk::OkOnly, "Error in batch file: " + qs(f.BatchInputName));
}

// A keyword's number as a user would type it ("0.65", "10").
QString keywordText(double value) { return qs(plainText(value)); }

// The path of a name given relative to a folder (an absolute name stays as it is).
std::string inFolder(const std::string& folder, const std::string& name)
{
    return QDir(qs(folder)).filePath(qs(name)).toStdString();
}

bool sameFile(const std::string& a, const std::string& b) { return QFileInfo(qs(a)) == QFileInfo(qs(b)); }

// Reads and checks the batch file at `path`, shown as `name`: the script, or nothing after
// its message when the file cannot be read or is refused.
std::optional<BatchScript> checkedScript(const Form1& f, const std::string& path, const std::string& name,
                                         BatchHeader header)
{
    TextFileReader in(path);
    if (!in.ok() || QFileInfo(qs(path)).isDir()) {
        batchMessage(f, qs(name) + CR + "This file cannot be opened.");
        return std::nullopt;
    }
    files::BatchReadResult r = files::readBatchScript(in, header);
    if (const auto* refusal = std::get_if<files::BatchRefusal>(&r)) {
        batchMessage(f, qs(files::batchRefusalText(*refusal, name)));
        return std::nullopt;
    }
    return std::get<BatchScript>(std::move(r));
}

// ---- The keywords.

void setSizeUnit(Form1& f, tk::MenuItem& unit)
{
    for (tk::MenuItem* m : {&f.mnuRadius, &f.mnuDiameter, &f.mnuRadiusX})
        m->setChecked(m == &unit);
}

// The boxes of the beam dialog: centre x0, y0, z0 and half-width w0.
void setBeamBox(Form1& f, int which, const QString& text)
{
    auto& beam = f.dialog<dlogGaussianBeam>();
    tk::TextBox* boxes[] = {&beam.txtBeamXF, &beam.txtBeamYF, &beam.txtBeamZF, &beam.txtBeamWo};
    boxes[which]->setText(text);
}

void perform(Form1& f, const BatchItem& item)
{
    const QString number = keywordText(item.number);
    switch (item.keyword) {
    case K::Method: f.cboType.setText(qs(item.text)); return;
    case K::Graph: f.cboGraph.setText(qs(item.text)); return;
    case K::Radius:
        setSizeUnit(f, f.mnuRadius);
        f.txtRadius.setText(number);
        return;
    case K::Diameter:
        setSizeUnit(f, f.mnuDiameter);
        f.txtRadius.setText(number);
        return;
    case K::RayOrder:
        // The box's own reaction waits while a file is applied; the order is a number, which
        // opens no dialog, so it is taken at once as a user's entry would be: the next run
        // computes that order.
        f.cboRays.setText(number);
        cborays_Click(f);
        return;
    case K::Wavelength: f.txtLambda.setText(number); return;
    case K::XMin:
        f.txtXmin.setText(number);
        f.BatchWroteRange.min = true;
        return;
    case K::XMax:
        f.txtXmax.setText(number);
        f.BatchWroteRange.max = true;
        return;
    case K::XStep:
        f.cboStep.setText(number);
        f.BatchWroteRange.step = true;
        return;
    case K::Angle: f.txtAngle.setText(number); return;
    // The index keywords act as typing into their boxes: the source turns to the fixed index,
    // so the run computes the number the script gives.
    case K::MediumIndex: typeIndexBox(f, f.txtRefractMedium, number); return;
    case K::RealIndex: typeIndexBox(f, f.txtRefractReal, number); return;
    case K::ImagIndex: typeIndexBox(f, f.txtRefractImag, number); return;
    case K::PlaneWave: mnuPlaneWave_Click(f); return;
    case K::Gaussian: mnuGaussian_Click(f); return;
    case K::Disperse:
        optDisp_Click(f);
        f.optDisp.setValue(true);
        return;
    case K::Monodisperse:
        optMono_Click(f);
        f.optMono.setValue(true);
        return;
    case K::NormalDistribution: f.cboDistrib.setListIndex(0); return;
    case K::LogNormalDistribution: f.cboDistrib.setListIndex(1); return;
    case K::StandardDeviation: f.cboSD.setText(number); return;
    case K::SampleCount: f.cboN.setText(number); return;
    case K::BeamX0: setBeamBox(f, 0, number); return;
    case K::BeamY0: setBeamBox(f, 1, number); return;
    case K::BeamZ0: setBeamBox(f, 2, number); return;
    case K::BeamW0: setBeamBox(f, 3, number); return;
    case K::Step: {
        const files::StepDefinition& d = item.step;
        f.StepActive = 1;
        f.StepParameter = d.parameter;
        f.StepStart = d.start;
        f.StepEnd = d.end;
        f.StepIncrement = d.increment;
        if (d.parameter == "Diameter" || d.parameter == "diameter")
            mnuDiameter_Click(f);
        if (d.parameter == "Radius" || d.parameter == "radius")
            mnuRadius_Click(f);
        return;
    }
    case K::Run: return;
    }
}

// Writes the value of a stepped run into the control of the stepped parameter.
void writeStepValue(Form1& f, float value)
{
    const std::string& p = f.StepParameter;
    const QString text = qs(signedText(value));
    if (p == "RImedium")
        typeIndexBox(f, f.txtRefractMedium, text);
    else if (p == "RIreal")
        typeIndexBox(f, f.txtRefractReal, text);
    else if (p == "RIimag")
        typeIndexBox(f, f.txtRefractImag, text);
    else if (p == "Wavelength" || p == "wavelength")
        f.txtLambda.setText(qs(signedText(static_cast<float>(RoundDecimals(value, 6)))));
    else if (p == "Radius" || p == "radius" || p == "Diameter" || p == "diameter")
        f.txtRadius.setText(text);
    else if (p == "Angle" || p == "angle")
        f.txtAngle.setText(text);
    else if (p == "Gaussian x0" || p == "gaussian x0")
        setBeamBox(f, 0, text);
    else if (p == "Gaussian y0" || p == "gaussian y0")
        setBeamBox(f, 1, text);
    else if (p == "Gaussian z0" || p == "gaussian z0")
        setBeamBox(f, 2, text);
    else if (p == "Gaussian w0" || p == "gaussian w0")
        setBeamBox(f, 3, text);
    else if (p == "P" || p == "p")
        f.cboRays.setText(text);
}

// ---- Runs.

// What the runs of a batch came to: records written, and whether its last run was refused by
// the input checks.
struct BatchOutcome {
    int records = 0;
    bool refused = false;
};

// The boxes a batch writes, with their texts before it: a refused batch gives them back, so
// that its settings (a step no run could take) do not stay for the next plot or batch.
class BatchBoxes {
public:
    explicit BatchBoxes(Form1& f)
    {
        auto& beam = f.dialog<dlogGaussianBeam>();
        for (tk::TextBox* b : {&f.txtRadius, &f.txtLambda, &f.txtXmin, &f.txtXmax, &f.txtAngle, &f.txtRefractMedium,
                               &f.txtRefractReal, &f.txtRefractImag, &beam.txtBeamXF, &beam.txtBeamYF,
                               &beam.txtBeamZF, &beam.txtBeamWo})
            texts_.push_back({b, b->text()});
        for (tk::ComboBox* b : {&f.cboStep, &f.cboRays, &f.cboSD, &f.cboN})
            lists_.push_back({b, b->text()});
    }
    void restore()
    {
        for (auto& [box, text] : texts_)
            box->setText(text);
        for (auto& [box, text] : lists_)
            box->setText(text);
    }

private:
    std::vector<std::pair<tk::TextBox*, QString>> texts_;
    std::vector<std::pair<tk::ComboBox*, QString>> lists_;
};

// One calculation and, when it completed, its record. False when the record could not be
// written.
bool calculateAndRecord(Form1& f, TextFileWriter& out, BatchOutcome& outcome)
{
    const RunOutcome r = cmdNewPlot_Click(f);
    outcome.refused = r == RunOutcome::Refused;
    if (r != RunOutcome::Completed)
        return true;
    ++outcome.records;
    return Save_Batch(f, out);
}

// A "run": one calculation, or one per value of the stepped parameter.
bool run(Form1& f, TextFileWriter& out, BatchOutcome& outcome)
{
    f.LoadingFile = 0;
    bool written = true;
    if (f.StepActive != 1) {
        written = calculateAndRecord(f, out, outcome);
    } else {
        files::StepValues values({f.StepParameter, f.StepStart, f.StepEnd, f.StepIncrement});
        while (written && values.next(f.StepValue)) {
            writeStepValue(f, f.StepValue);
            written = calculateAndRecord(f, out, outcome);
        }
    }
    f.LoadingFile = 1;
    return written;
}

// Runs a checked script into the result file at `path` (shown as `name`). False when the
// file could not be written: its message is shown and the old file is left. A script that
// recorded nothing leaves no result file (an old one stays as it was).
bool runScript(Form1& f, const BatchScript& script, const std::string& path, const std::string& name,
               BatchOutcome& outcome)
{
    ReplacingFileWriter out(path);
    bool written = out.ok();
    for (std::size_t i = 0; written && i < script.items.size(); ++i) {
        const BatchItem& item = script.items[i];
        if (item.keyword == K::Run)
            written = run(f, out.out(), outcome) && out.ok();
        else
            perform(f, item);
    }
    if (written && outcome.records == 0) {
        out.abandon();
        return true;
    }
    if (written && out.commit())
        return true;
    const std::string reason = out.error();
    out.abandon();
    reportWriteFailure(name, reason);
    return false;
}

// A result file must not take the place of the batch file it comes from.
bool refusedOutput(const Form1& f, const std::string& output, const std::string& outputName,
                   const std::string& batchFile)
{
    if (!sameFile(output, batchFile))
        return false;
    batchMessage(f, qs(outputName) + " is the batch file itself: its results cannot be written there");
    return true;
}

// List mode: each listed file in turn, checked when its turn comes, into its own result file.
void runList(Form1& f, const std::vector<std::string>& entries, const std::string& folder, const std::string& list,
             BatchOutcome& outcome)
{
    f.FileNamesMode = 1;
    for (const std::string& entry : entries) {
        f.ListedInputName = entry;
        f.ListedOutputName = files::listedOutputName(entry);
        const auto script = checkedScript(f, inFolder(folder, entry), entry, BatchHeader::AnyItem);
        if (!script)
            return;
        const std::string output = inFolder(folder, f.ListedOutputName);
        if (refusedOutput(f, output, f.ListedOutputName, list))
            return;
        if (!runScript(f, *script, output, f.ListedOutputName, outcome))
            return;
    }
}

} // namespace

void mnuBatchFile_Click(Form1& f)
{
    if (f.mnuBatchFile.checked()) {
        f.mnuBatchFile.setChecked(false);
        return;
    }
    // A batch under way whose mark was taken off, or a calculation of the user's own: a batch
    // started now would run inside it.
    if (f.BatchRunning || CalculationIsRunning(f))
        return;
    f.mnuBatchFile.setChecked(true);
    Read_Batch(f);
}

void Read_Batch(Form1& f)
{
    f.BatchRunning = true;
    f.LoadingFile = 1;
    f.StepActive = 0;
    f.FileNamesMode = 0;
    f.BatchWroteRange = {};
    BatchBoxes before(f);
    BatchOutcome outcome;
    [&f, &outcome] {
        OpenBatchFile(f);
        if (f.CancelFlag == 1)
            return;
        f.BatchInputName = f.FilePath;
        const std::string folder = f.FileFolder;
        const std::string input = chosenFile(f);
        const auto script = checkedScript(f, input, f.BatchInputName, BatchHeader::Required);
        if (!script)
            return;
        if (script->fileList)
            return runList(f, script->fileNames, folder, input, outcome);
        f.SaveType = 3;
        select_save_filename(f);
        if (f.CancelFlag == 1)
            return;
        f.BatchOutputName = f.FilePath;
        const std::string output = chosenFile(f);
        if (refusedOutput(f, output, f.BatchOutputName, input))
            return;
        runScript(f, *script, output, f.BatchOutputName, outcome);
    }();
    // The end of every batch, whatever the way to it. A batch that ended on a refused run gives
    // the boxes back as they were before it. A batch that chose a graph type it did not draw
    // leaves the graph on screen out of date, so that the next choice of graph type starts
    // afresh rather than redrawing the other graph's results under its captions.
    if (outcome.refused)
        before.restore();
    f.mnuBatchFile.setChecked(false);
    const bool onScreen = f.PrevGraphType == f.GraphType && f.PrevGraphSubtype == f.GraphSubtype;
    f.InputsChanged = onScreen ? 0 : 1;
    f.LoadingFile = 0;
    f.BatchRunning = false;
}
