// The samples of the chosen size distribution and its picture in the top right corner of the
// main window.
#include <algorithm>

#include "distributions/panel_layout.h"
#include "distributions/ui/distributions.h"
#include "distributions/ui/dlogDistDisplay.h"
#include "distributions/ui/dlogMultiModal.h"
#include "graph/axis_layout.h"
#include "mainwindow/entry_check.h"
#include "mainwindow/input_rules.h"
#include "mainwindow/commands.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "settings/kind_traits.h"
#include "mainwindow/run_display.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"

using kinds::GraphFamily;

using namespace distributions;

namespace {

// The window is at most this wide (twips) for the information frame to give way to the picture.
constexpr double kWidthForBoth = 15825;

tk::Colour colourOf(Ink ink)
{
    switch (ink) {
    case Ink::ButtonFace: return tk::kButtonFace;
    case Ink::Paper: return tk::RGB(255, 255, 224);
    case Ink::Grid: return tk::RGB(0, 255, 255);
    case Ink::Curve: return tk::RGB(0, 0, 255);
    case Ink::Mark: return tk::RGB(255, 0, 0);
    case Ink::Black: break;
    }
    return tk::kBlack;
}

// The text of a step as it fits before its right bound and the window's edge: what follows
// its kept head loses characters from its start, marked by "...".
QString fitted(const tk::Canvas& c, const PanelStep& s, double x)
{
    const QString text = QString::fromStdString(s.text);
    if (!(s.right > 0))
        return text;
    const double room = std::min(s.right, c.scaleWidth() - 60) - x;
    if (c.textWidth(text) <= room)
        return text;
    const QString head = QString::fromStdString(s.text.substr(0, s.kept));
    QString rest = text.mid(head.size());
    while (!rest.isEmpty() && c.textWidth(head + "..." + rest) > room)
        rest.remove(0, 1);
    return head + "..." + rest;
}

// The panel moved left by `dx` where the window is too narrow for its place.
void draw(tk::Canvas& c, const Panel& panel, double dx)
{
    const tk::Colour fore = c.foreColor();
    for (PanelStep s : panel.steps) {
        s.x1 += dx;
        s.x2 += dx;
        if (s.right > 0)
            s.right += dx;
        const tk::Colour colour = colourOf(s.ink);
        switch (s.kind) {
        case PanelStep::Kind::FillBox: c.fillBox(s.x1, s.y1, s.x2, s.y2, colour); break;
        case PanelStep::Kind::Box: c.box(s.x1, s.y1, s.x2, s.y2, colour); break;
        case PanelStep::Kind::Line: c.line(s.x1, s.y1, s.x2, s.y2, colour); break;
        case PanelStep::Kind::Text: {
            const QString text = fitted(c, s, s.x1);
            c.setForeColor(tk::kBlack);
            c.setCurrentX(s.centred ? s.x1 - c.textWidth(text) / 2 : s.x1);
            c.setCurrentY(s.y1);
            c.print(text);
            break;
        }
        }
    }
    c.setForeColor(fore);
}

int sampleCount(Form1& f) { return toInt16(textValue(f.values().sizeCount)).value_or(0); }

void fileInput(Form1& f, PanelInput& in)
{
    const std::int32_t n = f.SizeFileCount;
    auto copy = [n](const Array1<float>& from, std::vector<float>& to) {
        to.assign(static_cast<std::size_t>(n) + 1, 0.0f);
        for (std::int32_t i = 0; i <= n && from.contains(i); ++i)
            to[static_cast<std::size_t>(i)] = from[i];
    };
    copy(f.DistFileRadius, in.fileRadius);
    copy(f.DistFileUpperRadius, in.fileUpperRadius);
    copy(f.DistFileNumber, in.fileNumber);
    if (n < 1)
        in.fileRadius.clear();
    in.fileUniform = f.DistFileUniform != 0;
    in.fileMin = f.DistRadiusMin;
    in.fileMax = f.DistRadiusMax;
    in.fileMaxNumber = f.DistFileMaxNumber;
    in.fileName = f.DistFileName;
    in.fileLogAxis = f.dialog<dlogDistDisplay>().values().axis != settings::Scale::Linear;
}

} // namespace

void Disperse(Form1& f)
{
    f.RelativeSD = static_cast<float>(textValue(f.values().deviation) / 100);
    f.NumberSamples = static_cast<std::int16_t>(sampleCount(f));
    fillOffsets(f.NumberSamples, f.DistSampleTable);
}

SampledDistribution MakeSamples(Form1& f, double radius)
{
    const int n = sampleCount(f);
    f.NumberSamples = static_cast<std::int16_t>(n);
    SampledDistribution d;
    switch (shapeOf(f.values().distribution)) {
    case Shape::Gamma: d = gammaSamples(textValue(f.values().deviation), radius, n); break;
    case Shape::CumulusCloud: d = cumulusCloudSamples(n); break;
    case Shape::Haze: d = hazeSamples(n); break;
    case Shape::Multimodal: {
        const MultimodalSettings s = f.dialog<dlogMultiModal>().settings();
        if (n >= 1) {
            f.Mode1Radius = s.modes[0].radius;
            f.Mode1SD = s.modes[0].deviation;
            f.Mode1N = s.modes[0].concentration;
            f.Mode2Radius = s.modes[1].radius;
            f.Mode2SD = s.modes[1].deviation;
            f.Mode2N = s.modes[1].concentration;
            f.Mode3Radius = s.modes[2].radius;
            f.Mode3SD = s.modes[2].deviation;
            f.Mode3N = s.modes[2].concentration;
        }
        d = multimodalSamples(s, n);
        break;
    }
    default: d.problem = "The distribution has no samples of its own"; return d;
    }
    if (!d.made)
        return d;
    f.SampleRadius.redim(n);
    f.SampleWeight.redim(n);
    for (int i = 1; i <= n; ++i) {
        f.SampleRadius[i] = d.radius[static_cast<std::size_t>(i)];
        f.SampleWeight[i] = d.weight[static_cast<std::size_t>(i)];
    }
    f.DistRadiusMin = d.rangeMin;
    f.DistRadiusMax = d.rangeMax;
    return d;
}

void ClearDistributionPanel(Form1& f)
{
    tk::Canvas& c = f.surface();
    const double dx = panelShift(c.scaleWidth());
    c.fillBox(kPanelLeft + dx, 0, kPanelRight + dx, kPanelBottom, tk::kButtonFace);
    f.DistPanelDrawn.reset();
}

void keepDistributionOfGraph(Form1& f, bool disperse)
{
    f.DistPanelOfGraph = disperse ? f.DistPanelDrawn : std::nullopt;
}

void DrawDistributionOfGraph(Form1& f)
{
    if (!f.DistPanelOfGraph)
        return;
    draw(f.surface(), *f.DistPanelOfGraph, panelShift(f.surface().scaleWidth()));
    f.DistPanelDrawn = f.DistPanelOfGraph;
}

void DistDisplay(Form1& f)
{
    if (informationShown(f) && tk::windowWidth(f) < kWidthForBoth)
        cmdInfo_Click(f);
    PanelInput in;
    in.shape = shapeOf(f.values().distribution);
    in.disperse = f.values().sizes == settings::Sizes::Disperse;
    in.graphType = f.GraphType;
    in.graphSubtype = f.GraphSubtype;
    in.countText = f.values().sizeCount;
    in.shapeText = f.values().distribution;
    switch (in.shape) {
    case Shape::Normal:
    case Shape::LogNormal:
        // A count the run would refuse is not drawn either: the count box turns red, the place
        // of the picture is cleared, and New plot says what the box takes.
        if (in.disperse && input_rules::sampleCount({.w = f.values()})) {
            cboN(f).setBackColor(tk::kRed);
            ClearDistributionPanel(f);
            return;
        }
        Disperse(f);
        // The size box in its unit, as the input checks read it before a run.
        f.Radius = radiusOfBox(f);
        in.median = f.Radius;
        in.relativeSD = f.RelativeSD;
        in.count = f.NumberSamples;
        in.offsets = f.DistSampleTable;
        break;
    case Shape::Special:
        if (in.disperse)
            fileInput(f, in);
        break;
    case Shape::Unknown:
        break;
    default:
        if (in.disperse) {
            in.samples = MakeSamples(f, textValue(f.values().radius));
            in.logSteps = in.shape != Shape::Multimodal || f.dialog<dlogMultiModal>().values().bins != settings::Bins::Linear;
        }
        break;
    }
    const Panel panel = distributionPanel(in, [](double min, double max) {
        const graph::TickSteps t = graph::GridxStep(min, max);
        return AxisSteps{t.step, t.labelStep};
    });
    if (panel.axisSet) {
        f.DistAxisMin = panel.axisMin;
        f.DistAxisMax = panel.axisMax;
    }
    if (panel.fileStartMoved) {
        f.DistRadiusMin = panel.fileStart;
        if (f.DistFileRadius.contains(1))
            f.DistFileRadius[1] = panel.fileStart;
    }
    draw(f.surface(), panel, panelShift(f.surface().scaleWidth()));
    f.DistPanelDrawn = panel;
    if (!in.disperse)
        return;

    // (The deviation and count boxes the distribution reads are shown by the window's layout of
    // the size mode and the distribution chosen.)
    // A normal distribution wide enough to reach radii of 0 or below.
    if (in.shape == Shape::Normal && !kinds::isLeeDiagram(f.GraphType) && hasOffsets(in.count) &&
        panel.smallestRadius <= 0) {
        cboSD(f).setBackColor(tk::kRed);
        tk::MsgBox("Reduce standard deviation to avoid negative values of radius", tk::OkOnly, "Input error");
    }
}
