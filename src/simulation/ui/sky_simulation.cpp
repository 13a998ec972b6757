#include "simulation/ui/sky_simulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QDir>
#include <QStandardPaths>

#include "colour/colour_cells.h"
#include "colour/ui/colour_strips.h"
#include "colour/ui/colour_window.h"
#include "colour/ui/kept_colours.h"
#include "control/commands.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "settings/kinds_rows.h"
#include "simulation/lee_frames.h"
#include "simulation/lee_image.h"
#include "simulation/ui/Form2.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/run_display.h"

using kinds::GraphFamily;

namespace {

QString fixedFrameFolder;

} // namespace

QString leeFrameFolder()
{
    if (!fixedFrameFolder.isEmpty())
        return fixedFrameFolder;
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QDir::homePath();
    return QDir(pictures).filePath(QStringLiteral("Arcolux frames"));
}

void setLeeFrameFolder(const QString& folder) { fixedFrameFolder = folder; }

void cmdSimulation_Click(Form1& f)
{
    f.SimulationCapture = 1;
    // Neither the button nor Window > Simulation while the sky is painted.
    enableSimulation(f, false);
    showSimulationItem(f, false);
    LockON(f);
    PlotBow(f);
    LockOFF(f);
    Form2& w = f.dialog<Form2>();
    const bool prepared = w.txtX1.backColor() == 0x00FF00;
    if (!w.isVisible() || prepared)
        w.Form_Load();
    // A window opened afresh looks from the point the graph's angles lie about: angles all
    // below 90 degrees (a corona, the light about the sun) from the sun, the others from the
    // anti-solar point, where the painting of a forward graph would stay black.
    if (prepared && !f.SimColourTable.empty() && f.SimColourXMax <= 90 && w.values().point != "Sun")
        w.cboPoint.setText("Sun");
    // The button is greyed while the window is open; Window > Simulation brings the window back,
    // also after its close box put it away.
    enableSimulation(f, false);
    showSimulationItem(f, true);
    simulationWindowOpened(f);
    // The window opens over the whole screen; once open, it keeps the size the user gives it.
    if (!w.isVisible())
        tk::fillAvailableArea(w);
    w.show();
    w.Picture1.setVisible(true);
}

namespace {

// Whether the kept colours of a Lee diagram are there to paint from; if not, the user is told.
bool leeDiagramHeld(Form1& f)
{
    const Array2<float>* comp[6] = {&f.LeeComp1Perp, &f.LeeComp2Perp, &f.LeeComp3Perp,
                                    &f.LeeComp1Para, &f.LeeComp2Para, &f.LeeComp3Para};
    bool held = f.PlotStep > 0;
    for (const Array2<float>* a : comp)
        held = held && !a->empty() && a->upper1() == f.LeeComp1Perp.upper1() &&
               a->upper2() == f.LeeComp1Perp.upper2();
    if (!held)
        tk::MsgBox("There is no Lee diagram to simulate: calculate one first", tk::OkOnly, "Simulation");
    return held;
}

// The painted colours of every frame are kept in LeeOut1Perp .. LeeOut3Para, of the kept
// colours' shape.
std::array<Array2<float>*, 6> paintedColours(Form1& f)
{
    std::array<Array2<float>*, 6> out = {&f.LeeOut1Perp, &f.LeeOut2Perp, &f.LeeOut3Perp,
                                         &f.LeeOut1Para, &f.LeeOut2Para, &f.LeeOut3Para};
    for (Array2<float>* a : out)
        if (a->upper1() != f.LeeComp1Perp.upper1() || a->upper2() != f.LeeComp1Perp.upper2())
            a->redim(f.LeeComp1Perp.upper1(), f.LeeComp1Perp.upper2());
    return out;
}

// The colour table the painting reads for one frame: its rows finished as the strips are
// (brightness, overflow, gamma), each frame on the scale of its own light.
void frameColourTable(Form1& f, const std::vector<sky::LeeRow>& cells, double brightness, double normaliser,
                      std::int32_t first, std::int32_t last)
{
    f.SimColourTable.redim(8, last - first);
    f.SimLight = {};
    f.SimColourXMin = (first - 1) * f.PlotStep;
    f.SimColourXMax = (last - 1) * f.PlotStep;
    f.SimColourStep = f.PlotStep;
    for (std::int32_t k = 0; k <= last - first; ++k) {
        float v[9];
        sky::frameRowValues(cells[static_cast<size_t>(k)], brightness, normaliser, v);
        for (int t = 0; t < 9; t += 3) {
            if (v[t] > 255 || v[t + 1] > 255 || v[t + 2] > 255)
                Saturation(f, v[t], v[t + 1], v[t + 2]);
            GammaCorrectRGB(f, v[t], v[t + 1], v[t + 2]);
            for (int i = 0; i < 3; ++i)
                f.SimColourTable(t + i, k) = v[t + i];
        }
    }
}

// The frame's caption over its painting, then the picture into the folder. The caption's place
// is cleared first (as wide as the widest caption so far): where the painting leaves the picture
// as it was, the caption of the frame before would show through. False when it was not written.
bool writeFrame(Form1& f, Form2& w, const QString& folder, const std::string& caption, std::int32_t s,
                double& captionWidth)
{
    tk::Canvas& canvas = w.Picture1.canvas();
    canvas.setForeColor(tk::kYellow);
    canvas.setFontSize(24);
    f.TempText = caption;
    const QString text = QString::fromStdString(caption);
    captionWidth = std::max(captionWidth, canvas.textWidth(text));
    canvas.fillBox(0, 0, std::ceil(captionWidth) + 2, std::ceil(canvas.textHeight(text)) + 2, tk::kBlack);
    canvas.setCurrentX(0);
    canvas.setCurrentY(0);
    canvas.print(text);
    f.TempText = sky::frameFileName(s);
    const QString path = QDir(folder).filePath(QString::fromStdString(f.TempText));
    if (canvas.savePicture(path))
        return true;
    tk::MsgBox("The frame " + path + " could not be written; the series ends here", tk::OkOnly, "Error");
    return false;
}

} // namespace

void SimLee(Form1& f)
{
    if (!kinds::isLeeDiagram(f.GraphType))
        return;
    if (!leeDiagramHeld(f))
        return;
    // The rows of the stored diagram start at the calculation's first angle index.
    const std::int32_t storedFirst = f.FirstCalcIndex;
    f.XMin = textValue(f.values().xmin);
    f.XMax = textValue(f.values().xmax);
    f.StepIndex2 = clampedInt32(textValue(f.values().rstep));
    const bool radius = kinds::xAxisOf(f.graphKind()) == kinds::XTitle::Radius;
    if (radius && f.StepIndex2 != 0)
        f.LogStepRatio = static_cast<float>(std::pow(double(f.MapParamMax) / f.MapParamMin, 1.0 / f.StepIndex2));
    f.FirstPointIndex = clampedInt32(f.XMin / f.PlotStep + 1);
    f.LastPointIndex = clampedInt32(f.XMax / f.PlotStep + 1);
    const std::int32_t first = f.FirstPointIndex, last = std::max(f.LastPointIndex, first);
    const double brightness = textValue(f.values().bright);
    // Only the columns the diagram holds.
    const std::int32_t columns = std::min(f.StepIndex2, f.LeeComp1Perp.upper2());

    const QString folder = leeFrameFolder();
    if (!QDir().mkpath(folder)) {
        tk::MsgBox("The frame folder " + folder + " cannot be made", tk::OkOnly, "Error");
        return;
    }
    Form2& w = f.dialog<Form2>();
    colour::ImageColumnRules rules;
    rules.firstCalc = storedFirst;
    rules.sun = f.values().lightSource == settings::LightSource::Sun;
    rules.disc = sunDiscOf(f);
    const std::array<Array2<float>*, 6> out = paintedColours(f);
    // The cells of column s smoothed over the sun's disc.
    auto sunDiscColumn = [&](std::int32_t s) {
        const colour::StoredColumn perp = keptColumn(f.LeeComp1Perp, f.LeeComp2Perp, f.LeeComp3Perp, s);
        const colour::StoredColumn para = keptColumn(f.LeeComp1Para, f.LeeComp2Para, f.LeeComp3Para, s);
        std::vector<sky::LeeRow> cells(static_cast<size_t>(last - first + 1));
        for (std::int32_t n = first; n <= last; ++n) {
            const colour::ImageCell c = colour::imageCell(perp, para, rules, n);
            cells[static_cast<size_t>(n - first)] = {{c.perp.red, c.perp.green, c.perp.blue},
                                                     {c.para.red, c.para.green, c.para.blue}};
        }
        return cells;
    };
    // A size distribution mixes every frame with its neighbours: the columns of the diagram after
    // the sun's disc, each worked out once.
    const bool sizes = f.values().sizes == settings::Sizes::Disperse;
    std::vector<std::vector<sky::LeeRow>> sunDisc;
    std::int32_t reach = 0;
    if (sizes) {
        reach = simulation::leeSizeSpread(f.RelativeSD, f.LogStepRatio).reach;
        const std::int32_t neighbourLast =
            std::max(std::min(clampedInt32(f.MapParamSteps), f.LeeComp1Perp.upper2()), columns);
        for (std::int32_t s = 0; s <= neighbourLast; ++s)
            sunDisc.push_back(sunDiscColumn(s));
    }

    double captionWidth = 0; // the widest caption printed so far
    for (std::int32_t s = 0; s <= columns; ++s) {
        f.StepIndex = s;
        const std::vector<sky::LeeRow> cells =
            sizes ? sky::sizeSmoothedFrame(sunDisc, f.LeeSizeWeights, reach, s) : sunDiscColumn(s);
        for (std::int32_t n = first; n <= last; ++n) {
            const sky::LeeRow& r = cells[static_cast<size_t>(n - first)];
            const std::int64_t row = n - storedFirst;
            const double v[6] = {r.perp[0], r.perp[1], r.perp[2], r.para[0], r.para[1], r.para[2]};
            for (int i = 0; i < 6; ++i)
                if (out[static_cast<std::size_t>(i)]->contains(row, s))
                    (*out[static_cast<std::size_t>(i)])(static_cast<std::int32_t>(row), s) = static_cast<float>(v[i]);
        }
        const sky::FrameMaxima m = sky::frameMaxima(cells);
        f.ColourMaxPerp = m.perp;
        f.ColourMaxPar = m.par;
        f.ColourMaxUnpol = m.unpol;
        f.MapValueMax = m.normaliser();
        frameColourTable(f, cells, brightness, m.normaliser(), first, last);
        w.cmdSimPlot_Click();
        const std::string caption =
            sky::frameCaption(radius, f.MapParamMin, f.MapParamMax, f.LogStepRatio, f.StepIndex2, s);
        if (!writeFrame(f, w, folder, caption, s, captionWidth))
            return;
    }
    tk::MsgBox(QString::number(columns + 1) + " frames, " + QString::fromStdString(sky::frameFileName(0)) + " to " +
                   QString::fromStdString(sky::frameFileName(columns)) + ", were written to the folder " +
                   QDir::toNativeSeparators(folder),
               tk::OkOnly, "Simulation from Lee diagram");
}
