// The texts beside a graph: the legend strip, the printed results and the logo of map panels.
#include <algorithm>

#include <QString>

#include "graph/display_options.h"
#include "graph/graph_window.h"
#include "graph/shown_curves_window.h"
#include "graph/text_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/progress_controls.h"
#include "platform/text_conversion.h"
#include "settings/debye_comparison_choice.h"
#include "settings/kind_traits.h"


namespace {

using tk::qs;

void printAt(tk::Canvas& c, double x, double y, const std::string& text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print(qs(text));
}

// The face of the window behind texts: white on the white background, else the controls' face.
tk::Colour faceColour(Form1& f)
{
    return f.values().background == settings::Background::White ? tk::kWhite : tk::kButtonFace;
}

void fill(tk::Canvas& c, const graph::TextBox& b, tk::Colour colour)
{
    c.setForeColor(colour);
    c.fillBox(b.left, b.top, b.right, b.bottom);
}

// The foot of the legend strip's clearing: below its texts, which are printed from 3000 twips and
// hang below the strip's nominal 3100, so that a strip drawn again over itself (an Overplot's
// run draws it after the drawing's) paints the same pixels instead of darkening the lower part
// of every text, and a text that changed leaves nothing of the old one behind. (The plot's frame
// begins at 3400 at every graph size.)
double stripFoot(const tk::Canvas& c)
{
    return std::max(3100.0, 3000 + c.textHeight());
}

double squaredModulus(const Array2<double>& s, std::int32_t j)
{
    if (s.upper1() < 1 || j < 0 || j > s.upper2())
        return 0;
    return s(0, j) * s(0, j) + s(1, j) * s(1, j);
}

}  // namespace

void PolarLabel(Form1& f)
{
    tk::Canvas& c = f.surface();
    const graph::FrameOptions o = graphFrameOptions(f);
    graph::LegendInputs in;
    in.graphType = f.GraphType;
    in.graphSubtype = f.GraphSubtype;
    in.wavelengthCount = f.WavelengthCount;
    in.curveMode = f.CurveMode;
    in.polarisation = f.values().polarisation;
    in.markers = f.values().lineWidth == settings::LineWidth::Markers;
    in.width2 = f.values().lineWidth == settings::LineWidth::Two;
    in.size = o.size;
    in.sizeSpecial = o.sizeSpecial;
    const graph::LegendLayout l = graph::legendLayout(in);
    if (!l.any) {
        if (!kinds::isSingleQuantity(f.GraphType) && kinds::isCurveFamily(f.GraphType))
            c.setFontBold(false);
        return;
    }
    c.setFontBold(true);
    fill(c, {1000, 2800, 15000, stripFoot(c)}, faceColour(f));
    // The sample lines repeat the colours of the curves: those of the first drawing on show, the
    // graph the strip names (an overplot's own colours are in the legend on the graph; the
    // line colour now may be another wavelength's).
    LineColour(f);
    tk::Colour first = c.foreColor();
    tk::Colour second = static_cast<tk::Colour>(f.CurveColour);
    if (curvesOnShow(f)) {
        for (const ShownCurve& curve : f.ShownCurves) {
            if (curve.drawing == 0 && curve.series == 1)
                first = curve.colour;
            else if (curve.drawing == 0 && curve.series == 2)
                second = curve.colour;
        }
    }
    const auto colour = [&](graph::LegendColour k) {
        switch (k) {
        case graph::LegendColour::First: return first;
        case graph::LegendColour::Second: return second;
        default: return tk::kBlack;
        }
    };
    for (const graph::LegendLine& s : l.lines) {
        c.setDrawWidth(s.width);
        c.line(s.x0, s.y0, s.x1, s.y1, colour(s.colour));
    }
    c.setDrawWidth(1);
    for (const graph::LegendMarker& m : l.markers) {
        if (m.circle) {
            c.circle(m.x, m.y, 70, colour(m.colour));
        } else {
            c.line(m.x - 70, m.y - 70, m.x + 70, m.y + 70, colour(m.colour));
            c.line(m.x + 70, m.y - 70, m.x - 70, m.y + 70, colour(m.colour));
        }
    }
    c.setForeColor(tk::kBlack);
    for (const graph::LegendText& t : l.texts)
        printAt(c, t.x, t.y, t.text);
    c.setFontBold(false);
}

graph::PrintedValuesInputs printedValuesInputs(Form1& f)
{
    graph::PrintedValuesInputs in;
    in.screenWidthPx = f.ScreenWidthPx;
    in.graphType = f.GraphType;
    in.graphSubtype = f.GraphSubtype;
    in.calcMethod = f.CalcMethod;
    in.disperse = f.values().sizes == settings::Sizes::Disperse;
    in.sizeSpecial = f.values().sizeSpecial;
    in.polar = f.values().polarPlot;
    in.dataVisible = f.values().dataVisible;
    in.planeWave = f.values().illumination == kinds::Illumination::PlaneWave;
    in.gaussian = f.values().illumination == kinds::Illumination::Gaussian;
    in.expert = mnuHidden(f).visible();
    in.qsca = f.Qsca;
    in.qext = f.Qext;
    in.qback = f.Qback;
    in.asymmetry = f.Asymmetry;
    in.backscatterFormed = !settings::angleRunLeavesBackscatterUnformed(
        f.CalcMethod, settings::debyeComparisonOf(f.ranWith().settings.window));
    in.scatteredPower = f.ScatteredPower;
    in.backscatteredPower = f.BackscatteredPower;
    in.timerStart = f.TimerStart;
    in.timerBessel = f.TimerBessel;
    in.timerBeamCoeffs = f.TimerBeamCoeffs;
    in.timerRiccati = f.TimerRiccati;
    in.timerScattering = f.TimerScattering;
    in.forwardIntensity = squaredModulus(f.AmplitudeS1, 1);
    in.backwardIntensity = squaredModulus(f.AmplitudeS1, 2 * f.AngleCount - 1);
    in.sizeParameter = f.SizeParameter;
    in.plotLeft = f.PlotLeft;
    in.plotRight = f.PlotRight;
    in.plotBottom = f.PlotBottom;
    return in;
}

void VisibleData(Form1& f)
{
    const graph::PrintedValues p = graph::printedValues(printedValuesInputs(f));
    if (!p.shown)
        return;
    tk::Canvas& c = f.surface();
    for (const graph::TextBox& b : p.clears)
        fill(c, b, faceColour(f));
    c.setForeColor(tk::kBlack);
    for (const graph::TextBox& b : p.timeClears)
        fill(c, b, tk::kButtonFace);
    c.setForeColor(tk::kBlack);
    for (const graph::PrintedLine& line : p.lines) {
        c.setCurrentX(line.x);
        if (line.y)
            c.setCurrentY(*line.y);
        c.print(qs(line.text));
    }
}

void LogoLee(Form1& f)
{
    const graph::FrameOptions o = graphFrameOptions(f);
    graph::MapLogoInputs in;
    in.graphType = f.GraphType;
    in.wavelengthCount = f.WavelengthCount;
    in.screenWidthPx = f.ScreenWidthPx;
    in.size = o.size;
    in.sizeSpecial = o.sizeSpecial;
    in.hideLogo = o.hideLogo;
    in.background = o.background;
    in.corner = o.logoCorner;
    in.plotLeft = f.PlotLeft;
    in.plotTop = f.PlotTop;
    in.plotBottom = f.PlotBottom;
    in.panelWidth = f.MapPanelWidth;
    const graph::MapLogo m = graph::mapLogo(in);
    if (!m.applies)
        return;
    tk::Canvas& c = f.surface();
    if (m.fontSize)
        c.setFontSize(*m.fontSize);
    c.setFontBold(false);
    c.setForeColor(m.colour);
    for (const graph::PolarText& p : m.places)
        printAt(c, p.x, p.y, lblLogo(f).caption().toStdString());
    c.setFontSize(m.endFontSize);
    c.setForeColor(tk::kBlack);
}
