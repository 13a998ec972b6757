#include "graph/graph_window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "control/maps_driver.h"
#include "control/services.h"
#include "engine/result.h"
#include "files/intensity_quantity.h"
#include "graph/display_plan.h"
#include "graph/colour_curve.h"
#include "graph/dlogAverage.h"
#include "graph/dlogPlotColour.h"
#include "graph/line_colours.h"
#include "graph/graph_drawing.h"
#include "graph/series_layout.h"
#include "graph/shown_curves.h"
#include "graph/shown_curves_window.h"
#include "graph/y_limits.h"
#include "mainwindow/form1.h"
#include "colour/colour_of_wavelength.h"
#include "colour/rgb.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "platform/events.h"
#include "mainwindow/controls/xscale_controls.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/run_numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;

namespace {

using graph::PlotRect;

std::span<const double> view(const Array1<double>& a)
{
    return {a.data(), static_cast<std::size_t>(a.upper() + 1)};
}


// An amplitude limit's box left on "Automatic".
bool automatic(const std::string& box) { return box == "Automatic"; }

tk::Colour colourOf(float rgb)
{
    return static_cast<tk::Colour>(rgb);
}

graph::GraphSize graphSize(const Form1& f)
{
    if (f.values().graphSize == settings::GraphSize::VeryLarge)
        return graph::GraphSize::VeryLarge;
    if (f.values().graphSize == settings::GraphSize::Large)
        return graph::GraphSize::Large;
    if (f.values().graphSize == settings::GraphSize::Medium)
        return graph::GraphSize::Medium;
    if (f.values().graphSize == settings::GraphSize::Small)
        return graph::GraphSize::Small;
    return graph::GraphSize::Other;
}

// The response in time of the efficiencies ("Qext/Qsca/Qabs impulse response"): its points
// are the samples of the transform, its x axis the time range of the second-parameter frame.
bool efficiencyResponse(const Form1& f)
{
    return kinds::efficiencyOf(f.GraphType, f.GraphSubtype) == kinds::Efficiency::Impulse && f.SampleIntervalFs > 0 &&
           f.FFTPoints > 0;
}

// The two-angle contour draws its curves in a square frame, linear on both axes, whatever the
// scale options the window holds for the graphs over angle.
bool linearSquareFrame(const Form1& f)
{
    return kinds::curvesOf(kinds::graphOf(f.GraphType, f.GraphSubtype)) == kinds::Curves::Contour;
}

graph::YLimitOptions limitOptions(Form1& f, const std::string& box)
{
    graph::YLimitOptions o;
    o.logScale = f.values().yScale == settings::Scale::Log && !linearSquareFrame(f);
    o.polar = f.values().polarPlot;
    o.overplot = f.RunState == kRunOverplot;
    o.keepLimits = f.KeepYLimits == 1;
    o.automatic = automatic(box);
    o.typed = textValue(box);
    return o;
}

}  // namespace

graph::FrameOptions graphFrameOptions(Form1& f)
{
    graph::FrameOptions o;
    o.graphType = f.GraphType;
    o.graphSubtype = f.GraphSubtype;
    o.wavelengthCount = f.WavelengthCount;
    o.runState = f.RunState;
    o.keepYLimits = f.KeepYLimits != 0;
    o.size = graphSize(f);
    o.sizeSpecial = f.values().sizeSpecial;
    o.background = f.values().background == settings::Background::White   ? graph::Background::White
                   : f.values().background == settings::Background::Black ? graph::Background::Black
                   : f.values().background == settings::Background::Grey  ? graph::Background::Grey
                                          : graph::Background::Default;
    o.polar = f.values().polarPlot;
    o.ampPhase = f.values().ampPhase;
    o.intPol = f.values().intPol;
    o.amplitude = f.values().amplitude;
    o.fourier = f.values().fft;
    // A transform's axis is of frequencies of the quantity, not the quantity itself.
    if (!o.fourier)
        o.intensityQuantity = files::axisQuantity(files::intensityQuantity(
            f.GraphType, f.GraphSubtype, f.CalcMethod, f.values().inverseWavelength, o.amplitude));
    o.majorGridX = f.values().majorGridX;
    o.minorGridX = f.values().minorGridX;
    o.majorGridY = f.values().majorGridY;
    o.minorGridY = f.values().minorGridY;
    o.xScaleChoice = Frame8(f).visible();
    o.logX = f.values().xScale == settings::Scale::Log && !linearSquareFrame(f);
    o.logY = f.values().yScale != settings::Scale::Linear && !linearSquareFrame(f);
    o.graphBackground = colourOf(f.GraphBackground);
    o.colourPlotBackground = colourOf(f.ColourPlotBackground);
    o.logoColour = colourOf(f.LogoColour);
    o.logoCorner = f.values().logoPosition == settings::LogoPosition::TopRight   ? graph::LogoCorner::TopRight
                   : f.values().logoPosition == settings::LogoPosition::BottomRight ? graph::LogoCorner::BottomRight
                   : f.values().logoPosition == settings::LogoPosition::TopLeft ? graph::LogoCorner::TopLeft
                                                   : graph::LogoCorner::BottomLeft;
    o.hideLogo = f.values().hideLogo;
    o.polarCentreX = f.PolarCentreX;
    o.polarCentreY = f.PolarCentreY;
    o.polarRadius = f.GraphScaleLength;
    o.polarLinear = f.values().yScale == settings::Scale::Linear;
    return o;
}

void Grid(Form1& f, float& left, float& right, float& top, float& bottom, double& xmin,
          double& xmax, double& ymin, double& ymax)
{
    // A graph without a choice of horizontal scale has a linear one.
    if (!Frame8(f).visible() && f.values().xScale != settings::Scale::Linear)
        OptXLinear(f).setValue(true);
    graph::FrameOptions o = graphFrameOptions(f);
    if (o.wavelengthCount != 1)
        f.LogoColour = static_cast<float>(tk::RGB(100, 100, 100));

    graph::FrameLimits lim{xmin, xmax, ymin, ymax, f.DataMin};
    const PlotRect r{left, right, top, bottom};
    const graph::LogoPlacement logo = graph::drawGraphFrame(f.surface(), r, lim, o);
    xmin = lim.xmin;
    ymin = lim.ymin;
    f.DataMin = lim.dataMin;
    // The frame of the main graph (not a lower panel) is the one the curves on show are read in.
    if (f.KeepYLimits == 0)
        keepShownFrame(f, left, right, top, bottom, xmin, xmax, ymin, ymax);

    lblLogo(f).setLeft(logo.left);
    lblLogo(f).setTop(logo.top);
    if (logo.sizeSet)
        lblLogo(f).setFont(QStringLiteral("MS Sans Serif"), logo.fontSize);
    lblLogo(f).setForeColor(logo.colour);
    // Whether the logo stands is the layout's: a graph on axes, unless Hide logo is ticked.
}

void GridYmax(Form1& f, double& dataMax, double& yMax)
{
    yMax = graph::GridYmax(dataMax, yMax, f.AutoYMax, limitOptions(f, f.values().ymax));
}

void GridYmin(Form1& f, double& dataMin, double& yMin)
{
    yMin = graph::GridYmin(dataMin, yMin, f.YMax, f.AutoYMin, limitOptions(f, f.values().ymin));
    f.AutoYMin = yMin;
}

namespace {

// How the display options lay out the points of a curve on axes.
graph::SeriesSettings seriesSettings(Form1& f)
{
    graph::SeriesSettings s;
    s.graphType = f.GraphType;
    s.planeWave = f.values().illumination == kinds::Illumination::PlaneWave;
    s.step = runStep(f);
    s.calcXMin = f.CalcXMin;
    s.calcXMax = f.CalcXMax;
    s.calcXStep = f.XStep;
    s.logSteps = f.values().logSteps;
    s.logStepRatio = f.LogStepRatio;
    s.xMinBox = textValue(shownRangeValues(f).xmin);
    s.logX = f.values().xScale != settings::Scale::Linear;
    s.logY = f.values().yScale == settings::Scale::Log;
    s.keepYLimits = f.KeepYLimits != 0;
    s.average = f.values().average;
    if (s.average)
        s.averageWidth = textValue(f.dialog<dlogAverage>().values().width);
    s.sun = smoothedOverTheSun(f);
    s.sunDiscSteps = f.SunDiscSteps;
    s.sunDiscWeights = view(f.SunDiscWeights);
    s.sunDiscWeightSum = f.SunDiscWeightSum;
    s.calcMethod = f.CalcMethod;
    s.interpolate = f.values().interpolate;
    s.markers = f.values().lineWidth == settings::LineWidth::Markers;
    s.curveComponent = f.CurveComponent;
    s.fourier = f.values().fft;
    s.fourierPoints = f.FFTPlotPoints;
    if (efficiencyResponse(f)) {
        s.sampleInterval = f.SampleIntervalFs;
        s.transformPoints = f.FFTPoints;
        s.step = f.SampleIntervalFs;
        s.logSteps = false;
        s.logX = false;
        s.fourier = false;
    }
    return s;
}

// How the display options draw a curve: its line style and width.
graph::CurveStyle curveStyle(Form1& f)
{
    graph::CurveStyle style;
    style.lineStyle = f.values().lineStyle == settings::LineStyle::Dash ? tk::Canvas::Dash : f.values().lineStyle == settings::LineStyle::Dot ? tk::Canvas::Dot : tk::Canvas::Solid;
    style.lineWidth = f.values().lineWidth == settings::LineWidth::Two ? 2 : f.surface().drawWidth();
    if (f.values().lineWidth == settings::LineWidth::One)
        style.lineWidth = 1;
    style.graphType = f.GraphType;
    style.frame = !f.values().polarPlot;
    return style;
}

}  // namespace

namespace {

// The part of the progress box's "Drawing: NN%" that the curve being plotted fills, while a run
// draws its curves at its end (displayCurves); none otherwise.
struct PlottedCurveShare {
    double from = 0, to = 0;
};
std::optional<PlottedCurveShare> plottedCurveShare;

// A curve of the finest grid is laid out in a second and drawn in another: the box moves and the
// window answers (Stop asks its question) as its points go.
graph::CurveProgress plottedCurveProgress(Form1& f, double from, double to)
{
    if (!plottedCurveShare || !f.CalculationRunning)
        return {};
    const double a = plottedCurveShare->from, b = plottedCurveShare->to;
    return [&f, from = a + (b - a) * from, to = a + (b - a) * to](double share) {
        control::drawingProgress(f, from + (to - from) * share);
        tk::DoEvents();
    };
}

} // namespace

void Plot(Form1& f, std::int32_t& n, const Array1<double>& values, float& left, float& right,
          float& top, float& bottom, double& xmin, double& xmax, double& ymin, double& ymax)
{
    tk::DoEvents();
    graph::SeriesSettings s = seriesSettings(f);

    // The polar forms: the scattering pattern on the disc, or the amplitudes in the complex
    // plane.
    std::vector<double> re, im;
    if (f.values().polarPlot) {
        graph::PolarMapping& m = s.polar;
        m.form = f.values().ampPhase ? graph::PolarForm::ComplexPlane : graph::PolarForm::Intensity;
        m.centreX = f.PolarCentreX;
        m.centreY = f.PolarCentreY;
        m.radius = f.GraphScaleLength;
        m.planeWave = s.planeWave;
        m.xmin = f.XMin;
        m.xmax = f.XMax;
        m.ymin = ymin;
        m.ymax = ymax;
        m.dataMax = f.DataMax;
        if (m.form == graph::PolarForm::Intensity) {
            m.logScale = f.values().yScale == settings::Scale::Log && f.KeepYLimits == 0;
        } else {
            m.logScale = f.values().yScale == settings::Scale::Log;
            m.amplitudeScale = std::sqrt(automatic(f.values().ymax) ? f.DataMax : ymax);
            // Amplitude arrays without their two parts hold no amplitudes: the curve stays at the
            // centre.
            const bool pairs = f.AmplitudeS1.upper1() >= 1 && f.AmplitudeS2.upper1() >= 1;
            const std::int32_t last = pairs ? std::min(f.AmplitudeS1.upper2(), f.AmplitudeS2.upper2()) : -1;
            re.assign(static_cast<std::size_t>(std::max(last + 1, 0)), 0.0);
            im.assign(re.size(), 0.0);
            for (std::int32_t j = 0; j <= last; ++j) {
                const std::size_t k = static_cast<std::size_t>(j);
                switch (f.CurveComponent) {
                case 1: re[k] = f.AmplitudeS1(0, j); im[k] = f.AmplitudeS1(1, j); break;
                case 2: re[k] = f.AmplitudeS2(0, j); im[k] = f.AmplitudeS2(1, j); break;
                default:
                    re[k] = (f.AmplitudeS1(0, j) + f.AmplitudeS2(0, j)) / 2;
                    im[k] = (f.AmplitudeS1(1, j) + f.AmplitudeS2(1, j)) / 2;
                }
            }
            s.amplitudeRe = re;
            s.amplitudeIm = im;
        }
    }

    const PlotRect r{left, right, top, bottom};
    // Laying out takes about as long as drawing.
    constexpr double kLaidOut = 0.5;
    const graph::SeriesLayout layout =
        graph::seriesLayout(n, view(values), r, xmin, xmax, ymin, ymax, s, plottedCurveProgress(f, 0, kLaidOut));
    if (kinds::isAngleGraph(s.graphType) && s.planeWave)
        n = static_cast<std::int32_t>(layout.angleCount);
    if (s.fourier)
        n = f.FFTPlotPoints;
    f.DisplayFirstIndex = layout.first;
    f.DisplayLastIndex = layout.last;
    f.AnglePoints = layout.anglePoints;
    f.LogStepRatio = static_cast<float>(layout.logStepRatio);

    const graph::CurveStyle style = curveStyle(f);
    const tk::Colour colour = f.surface().foreColor();
    graph::drawSeries(f.surface(), r, layout, style, plottedCurveProgress(f, kLaidOut, 1));
    keepShownCurve(f, layout, f.ShownSeries, colour, style.lineStyle);
    if (layout.hasLastPiece) {
        f.PrevScreenX = layout.lastPiece.x0;
        f.PrevScreenY = layout.lastPiece.y0;
        f.ScreenX = layout.lastPiece.x1;
        f.ScreenY = layout.lastPiece.y1;
    }
}

namespace {

// The x range of the window and the indices of the stored points it shows (DisplayFirstIndex .. DisplayLastIndex).
void displayRange(Form1& f)
{
    // An overplot of an angle graph or of a scan lies on the axes of the graph underneath, over
    // which it was computed, whatever the range boxes hold (a scan's drawn over the boxes' range
    // showed points it never computed where that range passed the axes).
    const bool computedOverAxes =
        kinds::isAngleGraph(f.GraphType) || (kinds::isXScan(f.GraphType) && !kinds::scansSeriesTerms(f.GraphType));
    if (f.RunState != kRunOverplot || f.OverplotFromFile == 1 || !computedOverAxes) {
        f.XMin = textValue(shownRangeValues(f).xmin);
        f.XMax = graph::shownXMax(f.GraphType, textValue(shownRangeValues(f).xmax), f.CalcXMax);
    }
    f.XStep = runStep(f);
    if (kinds::scansSeriesTerms(f.GraphType))
        f.CurveMode = 1;
    graph::DisplayRangeSettings rs;
    rs.graphType = f.GraphType;
    rs.planeWave = f.values().illumination == kinds::Illumination::PlaneWave;
    rs.angleCount = f.AngleCount;
    rs.calcXMin = f.CalcXMin;
    rs.calcXMax = f.CalcXMax;
    rs.calcXStep = f.XStep;
    rs.step = f.XStep;
    rs.logSteps = f.values().logSteps;
    f.DisplayFirstIndex = graph::displayIndex(f.XMin, rs);
    f.DisplayLastIndex = graph::displayIndex(f.XMax, rs);
    if (efficiencyResponse(f)) {
        f.XMin = textValue(f.values().f9min);
        f.XMax = textValue(f.values().f9max);
        const graph::IndexRange samples = graph::responseSamples(f.XMin, f.XMax, f.SampleIntervalFs, f.FFTPoints);
        f.DisplayFirstIndex = samples.first;
        f.DisplayLastIndex = samples.last;
    }
}

// The automatic limits from the extremes of the first two series over the shown points (one
// series on the graphs of a single curve); a typed limit stays as typed.
void automaticLimits(Form1& f, const Array1<double>& first, const Array1<double>& second, bool autoMin,
                     bool autoMax)
{
    // The response in time is periodic: its range may reach into the next period.
    const long period = efficiencyResponse(f) ? f.FFTPoints : 0;
    graph::Extremes a = graph::seriesExtremes(view(first), f.DisplayFirstIndex, f.DisplayLastIndex, 1e30, period);
    graph::Extremes b = graph::seriesExtremes(view(second), f.DisplayFirstIndex, f.DisplayLastIndex, 1e31, period);
    // The albedo, the backscattering efficiencies and the radar efficiency against wavelength draw
    // one curve.
    const auto g = kinds::graphOf(f.GraphType, f.GraphSubtype);
    const bool singleCurve =
        kinds::dropQuantityOf(f.GraphType) == kinds::DropQuantity::Albedo ||
        (g && kinds::efficiencyOf(*g) == kinds::Efficiency::Qback) ||
        (g && kinds::efficiencyOf(*g) == kinds::Efficiency::Qradar && kinds::isAgainstWavelength(f.GraphType, f.GraphSubtype));
    if (singleCurve)
        b = a;
    if (!autoMax) {
        a.max = b.max = 0;
    }
    if (!autoMin) {
        a.min = 1e30;
        b.min = 1e31;
    }
    if (autoMax && f.RunState != kRunOverplot && f.WavelengthCount == 1) {
        f.DataMax = AMAX(a.max, b.max);
        GridYmax(f, f.DataMax, f.YMax);
        if (f.KeepYLimits == 0) {
            f.SavedDataMax = f.DataMax;
            f.SavedYMax = f.YMax;
            f.AutoYMax = f.DataMax;
        }
    }
    if (autoMin && f.RunState != kRunOverplot) {
        f.DataMin = AMIN(a.min, b.min);
        GridYmin(f, f.DataMin, f.YMin);
    }
}

// The y limits of the drawing; whether it draws a frame (an overplot, a redraw of the limits
// alone and the further wavelengths of white light draw none).
bool displayLimits(Form1& f, const Array1<double>& first, const Array1<double>& second)
{
    const bool autoMax = automatic(f.values().ymax);
    const bool autoMin = automatic(f.values().ymin);
    const bool several = f.WavelengthCount != 1;
    const bool intPol = f.values().intPol;
    if (f.RunState == kRunOverplot || f.OverplotFromFile == 1)
        return false;
    if (f.KeepYLimits == 0 && f.RunState == kRunNoPlot) {
        f.YMin = autoMin ? f.DataMin : textValue(f.values().ymin);
        f.YMax = autoMax ? f.DataMax : textValue(f.values().ymax);
        return false;
    }
    if (!(several && !intPol)) {
        if (!autoMin)
            f.YMin = textValue(f.values().ymin);
        if (!autoMax)
            f.YMax = textValue(f.values().ymax);
        if (f.LoadingFile == 1) {
            GridYmax(f, f.DataMax, f.YMax);
            GridYmin(f, f.DataMin, f.YMin);
        } else {
            automaticLimits(f, first, second, autoMin, autoMax);
        }
    }
    if (several && f.WavelengthIndex > 1 && !intPol) {
        f.YMin = f.AutoYMin;
        return false;
    }
    return true;
}

// The frame of the graph (or of the lower panel of phase or polarisation) where the run draws
// one.
void displayFrame(Form1& f, bool frame)
{
    // A run with one wavelength may not have set the wavelength index: it counts as the first.
    const bool firstWavelength = f.WavelengthIndex <= 1;
    float left = f.PlotLeft, right = f.PlotRight, top = f.PlotTop, bottom = f.PlotBottom;
    const bool runDraws = (f.RunState == kRunNewPlot && firstWavelength) || f.RunState == kRunReplot ||
                          f.LoadingFile == 1 ||
                          !(kinds::isAngleGraph(f.GraphType) ||
                            (kinds::intensityAtFixedAngle(f.GraphType) && !kinds::stepsAnIndex(f.GraphType)));
    const bool lowerPanel = f.KeepYLimits == 1 && !f.values().polarPlot;
    if (!frame || !runDraws)
        return;
    // (::Grid: the result file's Grid template may be in sight where the files share a batch.)
    if (f.KeepYLimits == 0) {
        ::Grid(f, left, right, top, bottom, f.XMin, f.XMax, f.YMin, f.YMax);
        f.SavedYMin = f.YMin;
        f.SavedYMax = f.YMax;
    } else if (lowerPanel) {
        if (f.values().ampPhase) {
            double lo = 0, hi = 360;
            ::Grid(f, left, right, top, bottom, f.XMin, f.XMax, lo, hi);
            keepShownLowerFrame(f, left, right, top, bottom, f.XMin, f.XMax, lo, hi);
        }
        if (f.values().intPol) {
            double lo = -1, hi = 1;
            ::Grid(f, left, right, top, bottom, f.XMin, f.XMax, lo, hi);
            keepShownLowerFrame(f, left, right, top, bottom, f.XMin, f.XMax, lo, hi);
            const double m = (f.PlotTop + f.PlotBottom) / 2.0;
            f.surface().line(f.PlotLeft, m, f.PlotRight, m, tk::kBlack);
        }
        f.YMin = f.SavedYMin;
        f.YMax = f.SavedYMax;
    }
}

// The curves of the polarisations the window shows now, in drawing order.
std::vector<graph::CurveBlock> curveBlocksNow(Form1& f)
{
    // A coated sphere's absorption is its layers'.
    const double absorption =
        kinds::hasCoreAndMantle(f.CalcMethod) ? std::max<double>(f.CoreIndexImag, f.ShellIndexImag) : f.RelIndexIm;
    return graph::curveBlocks(f.values().polarisation, f.CurveMode, f.GraphType, absorption, f.GraphSubtype);
}

// The drawing colour of the first drawing's curves of a shade: the line colour (in true colours
// that of the wavelength `light`), its darker companion, or black.
void shadeColour(Form1& f, graph::CurveShade shade, double light)
{
    if (shade == graph::CurveShade::Black) {
        f.surface().setForeColor(tk::kBlack);
        return;
    }
    lineColourIn(f, light);
    if (shade == graph::CurveShade::Darker)
        f.surface().setForeColor(colourOf(f.CurveColour));
}

// The curves, the first series last so that it lies on top; an overplot draws its curves in
// colours of their own, and the legend says what differs.
void displayCurves(Form1& f, const Array1<double>& first, const Array1<double>& second, const Array1<double>& third)
{
    float left = f.PlotLeft, right = f.PlotRight, top = f.PlotTop, bottom = f.PlotBottom;
    const bool several = f.WavelengthCount != 1;
    const bool intPol = f.values().intPol;
    const bool lowerPanel = f.KeepYLimits == 1 && !f.values().polarPlot;
    const Array1<double>* series[] = {nullptr, &first, &second, &third};
    const Array1<double>* phase[] = {nullptr, &f.PlotPerp, &f.PlotPara, &f.PlotUnpol};
    const int drawing = beginShownDrawing(f);
    const std::vector<graph::CurveBlock> blocks = curveBlocksNow(f);
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const graph::CurveBlock& b = blocks[k];
        // At the finest grids a curve takes a second to lay out and draw: the progress box of a
        // run says how many are drawn (the events run as each begins). A curve a wavelength is
        // drawn between the wavelengths' steps, whose progress the box shows.
        if (!several) {
            const double curves = static_cast<double>(blocks.size());
            plottedCurveShare = PlottedCurveShare{100.0 * static_cast<double>(k) / curves,
                                                  100.0 * static_cast<double>(k + 1) / curves};
            control::drawingProgress(f, plottedCurveShare->from);
        }
        if (several && !intPol) {
            const int i = f.WavelengthIndex;
            f.surface().setForeColor(i >= 0 && i < static_cast<int>(f.WavelengthColour.size())
                                         ? colourOf(f.WavelengthColour[static_cast<std::size_t>(i)])
                                         : tk::kBlack);
        } else {
            shadeColour(f, b.shade, lightOfDrawing(f));
        }
        colourOfDrawing(f, drawing, b.shade);
        f.CurveComponent = static_cast<std::int16_t>(b.component);
        if (f.KeepYLimits == 0) {
            f.ShownSeries = static_cast<std::int16_t>(b.series);
            Plot(f, f.AngleCount, *series[b.series], left, right, top, bottom, f.XMin, f.XMax,
                 f.YMin, f.YMax);
            plottedCurveShare.reset();
            f.ShownSeries = 0;
            f.SavedYMin = f.YMin;
            f.SavedYMax = f.YMax;
        }
        if (lowerPanel) {
            f.ShownLowerPanel = true;
            f.ShownSeries = static_cast<std::int16_t>(b.series);
            // (A file saved without the amplitudes gives no phases.)
            if (f.values().ampPhase && !f.AmplitudesUnknown) {
                double lo = 0, hi = 360;
                Plot(f, f.AngleCount, *phase[b.series], left, right, top, bottom, f.XMin, f.XMax,
                     lo, hi);
            }
            if (intPol && b.polarisationPanel) {
                double lo = -1, hi = 1;
                Plot(f, f.AngleCount, f.PlotPerp, left, right, top, bottom, f.XMin, f.XMax, lo, hi);
            }
            f.ShownLowerPanel = false;
            f.ShownSeries = 0;
            f.YMin = f.SavedYMin;
            f.YMax = f.SavedYMax;
        }
    }
    plottedCurveShare.reset();
    if (drawing > 0 && !f.ShownFromResults)
        drawShownLegend(f);
}

// Whether two drawings' results lie on one grid, each point of one at the same place as the
// other's: the same angles, or the same points of a scan.
bool onOneGrid(const engine::RunResult& a, const engine::RunResult& b)
{
    const engine::AngleGrid &g = a.angles, &h = b.angles;
    const engine::ScanColumns &c = a.scan, &d = b.scan;
    return g.angleCount == h.angleCount && g.step == h.step && g.firstComputed == h.firstComputed &&
           g.lastComputed == h.lastComputed && c.first == d.first && c.last == d.last && c.x == d.x;
}

// Replot of overplotted drawings that each hold their run's result, of the graph chosen and on
// one grid of angles or scan points, shown as their runs drew them (one panel or the two of
// amplitude and phase or polarisation): every drawing can be drawn again from its result rather
// than from the points it was drawn through. (One drop or a size distribution, in a plane wave
// or a beam: the result holds what the drawing shows of each.)
bool drawingsHoldResults(Form1& f)
{
    const auto& v = f.values();
    if (!f.ShownRedrawReplot || !control::services().takeDrawingResult || f.WavelengthCount != 1 ||
        !(kinds::isAngleGraph(f.GraphType) || kinds::isXScan(f.GraphType)) || v.polarPlot || v.fft ||
        f.RedrawSources.empty() || !f.RedrawSources.back().result)
        return false;
    const auto graph = kinds::graphOf(f.GraphType, f.GraphSubtype);
    const engine::RunResult& last = *f.RedrawSources.back().result;
    return std::all_of(f.RedrawSources.begin(), f.RedrawSources.end(), [&](const ShownSource& s) {
        return s.result && s.result->request.graph == graph && onOneGrid(*s.result, last);
    });
}

// Each drawing in turn, its result back in the arrays the curves are drawn from, in the colours
// Display gives an overplot; the last drawing's result, the last run's, stays in them. Of the
// two panels, the panel the display draws now (the lower one formed from each result again).
void drawEachFromItsResult(Form1& f, const Array1<double>& first, const Array1<double>& second,
                           const Array1<double>& third)
{
    f.ShownSources = f.RedrawSources;
    f.ShownFromResults = true;
    for (std::size_t k = 0; k < f.ShownSources.size(); ++k) {
        control::services().takeDrawingResult(f, *f.ShownSources[k].result);
        f.ShownDrawingNow = static_cast<std::int32_t>(k);
        displayCurves(f, first, second, third);
    }
    f.ShownFromResults = false;
    f.ShownAside = f.RedrawAside;
    drawShownLegend(f);
}

} // namespace

void Display(Form1& f, const Array1<double>& first, const Array1<double>& second,
             const Array1<double>& third)
{
    displayRange(f);
    const bool frame = displayLimits(f, first, second);
    // The graph on show drawn again at another size keeps its own limits and all its curves, the
    // overplotted ones too, not only those of the last run's stored results; so does the lower
    // panel of a two-panel display.
    const bool lowerPanel = f.KeepYLimits == 1 && !f.values().polarPlot;
    const bool fromShownGraph =
        redrawingShownGraph(f) && (f.KeepYLimits == 0 || (lowerPanel && f.RedrawLowerAxes.axes));
    if (fromShownGraph && f.KeepYLimits == 0)
        shownGraphLimits(f);
    displayFrame(f, frame);
    if (fromShownGraph && curvesOnShow(f) && f.KeepYLimits != 0 && drawingsHoldResults(f))
        drawEachFromItsResult(f, first, second, third);
    else if (fromShownGraph && curvesOnShow(f) && f.KeepYLimits != 0)
        drawKeptLowerCurves(f);
    else if (fromShownGraph && curvesOnShow(f) && drawingsHoldResults(f))
        drawEachFromItsResult(f, first, second, third);
    else if (fromShownGraph && curvesOnShow(f))
        drawKeptCurves(f);
    else
        displayCurves(f, first, second, third);
}

void shownGraphLimits(Form1& f)
{
    if (!f.ShownRedrawReplot) {
        f.YMin = f.RedrawAxes.yMin;
        f.YMax = f.RedrawAxes.yMax;
        return;
    }
    f.RedrawCurves = replottedCurves(f, f.RedrawCurves, &f.RedrawAside);
    // "Automatic" fits every curve the graph shows, not only the last calculation's.
    const std::optional<graph::Extremes> e = graph::curvesExtremes(curvesWithValues(f.RedrawCurves, f.RedrawSources));
    if (automatic(f.values().ymax)) {
        f.DataMax = e ? e->max : f.DataMax;
        GridYmax(f, f.DataMax, f.YMax);
        f.SavedDataMax = f.DataMax;
        f.SavedYMax = f.YMax;
        f.AutoYMax = f.DataMax;
    } else {
        f.YMax = textValue(f.values().ymax);
    }
    if (automatic(f.values().ymin)) {
        f.DataMin = e ? e->min : f.DataMin;
        GridYmin(f, f.DataMin, f.YMin);
    } else {
        f.YMin = textValue(f.values().ymin);
    }
}

bool shownGraphFitsOptions(Form1& f)
{
    const ShownFrame& a = f.ShownAxes;
    if (f.values().polarPlot || f.values().fft != a.fourier || f.values().average != a.average)
        return false;
    if (a.average && textValue(f.dialog<dlogAverage>().values().width) != a.averageWidth)
        return false;
    if (kinds::isAngleGraph(f.GraphType) && smoothedOverTheSun(f) != a.sun)
        return false;
    // A second panel that was not on show has no kept curves; one taken away leaves the first.
    const int panels = f.values().ampPhase ? 1 : f.values().intPol ? 2 : 0;
    if (panels != 0 && panels != a.panels)
        return false;
    const double xMin = textValue(shownRangeValues(f).xmin);
    const double xMax = graph::shownXMax(f.GraphType, textValue(shownRangeValues(f).xmax), f.CalcXMax);
    const double slack = 1e-9 * std::max({1.0, std::abs(a.xMin), std::abs(a.xMax)});
    if (xMin < a.xMin - slack || xMax > a.xMax + slack)
        return false;
    const auto firstDrawingHas = [](const std::vector<ShownCurve>& curves, int series) {
        return std::any_of(curves.begin(), curves.end(),
                           [&](const ShownCurve& c) { return c.drawing == 0 && c.series == series; });
    };
    for (const graph::CurveBlock& b : curveBlocksNow(f))
        if (!firstDrawingHas(f.ShownCurves, b.series) && !firstDrawingHas(f.ShownAside, b.series))
            return false;
    return true;
}

std::vector<ShownCurve> replottedCurves(Form1& f, const std::vector<ShownCurve>& curves,
                                        std::vector<ShownCurve>* aside)
{
    const std::vector<graph::CurveBlock> blocks = curveBlocksNow(f);
    // Every curve of the graph on show, drawn or set aside, in the order of its drawings.
    std::vector<ShownCurve> all = curves;
    if (aside) {
        all.insert(all.end(), aside->begin(), aside->end());
        std::stable_sort(all.begin(), all.end(), [](const ShownCurve& a, const ShownCurve& b) {
            return a.drawing != b.drawing ? a.drawing < b.drawing : a.series < b.series;
        });
        aside->clear();
    }
    std::vector<ShownCurve> shown;
    for (ShownCurve& c : all) {
        if (std::any_of(blocks.begin(), blocks.end(), [&](const graph::CurveBlock& b) { return b.series == c.series; }))
            shown.push_back(std::move(c));
        else if (aside)
            aside->push_back(std::move(c));
    }
    return graph::curvesWithin(std::move(shown), f.XMin, f.XMax);
}

namespace {

// On a Replot, each curve of one colour (not white light's) takes the colour the display gives
// its drawing's curves of its polarisation now: the first drawing's the line colour, the
// others' their own colours apart from it.
void recolourReplotted(Form1& f, std::vector<ShownCurve>& curves, bool upperPanel)
{
    if (!f.ShownRedrawReplot || f.WavelengthCount != 1)
        return;
    const std::vector<graph::CurveBlock> blocks = curveBlocksNow(f);
    const tk::Colour fore = f.surface().foreColor();
    const auto colourOfCurve = [&](const ShownCurve& c) {
        const auto b = std::find_if(blocks.begin(), blocks.end(),
                                    [&](const graph::CurveBlock& k) { return k.series == c.series; });
        const graph::CurveShade shade = b == blocks.end() ? graph::CurveShade::LineColour : b->shade;
        // The colour of the light: of the drawing's own wavelength, kept with it, not of the
        // last run's nor of the box's.
        const auto k = static_cast<std::size_t>(c.drawing);
        const bool kept = k < f.ShownSources.size() && f.ShownSources[k].lambda > 0;
        shadeColour(f, shade, kept ? f.ShownSources[k].lambda : lightOfDrawing(f));
        colourOfDrawing(f, c.drawing, shade);
        return f.surface().foreColor();
    };
    // The first drawing's colours first: the further drawings' are chosen apart from them.
    for (ShownCurve& c : curves)
        if (c.drawing == 0 && c.colours.empty())
            c.colour = colourOfCurve(c);
    // The further drawings' colours are read apart from the first drawing's curves on show.
    if (upperPanel) {
        std::vector<ShownCurve> first;
        for (const ShownCurve& c : curves)
            if (c.drawing == 0)
                first.push_back(c);
        f.ShownCurves = std::move(first);
    }
    for (ShownCurve& c : curves)
        if (c.drawing != 0 && c.colours.empty())
            c.colour = colourOfCurve(c);
    f.surface().setForeColor(fore);
}

// Kept curves drawn into the frame `a` (a frame just drawn at the new size), each in its
// colour (a curve of white light in the colours it was drawn in) and line style.
void drawKeptCurvesInto(Form1& f, const ShownFrame& a, std::vector<ShownCurve> curves)
{
    graph::SeriesSettings s = seriesSettings(f);
    s.logX = a.logX;
    s.logY = a.logY;
    graph::CurveStyle style = curveStyle(f);
    const PlotRect r{a.left, a.right, a.top, a.bottom};
    curves = curvesWithValues(std::move(curves), f.RedrawSources);
    // Each drawing's first column last, to lie on top, as the display drew them.
    std::stable_sort(curves.begin(), curves.end(), [](const ShownCurve& p, const ShownCurve& q) {
        return p.drawing != q.drawing ? p.drawing < q.drawing : p.series > q.series;
    });
    tk::Canvas& canvas = f.surface();
    for (const ShownCurve& c : curves) {
        std::vector<graph::DataPoint> points(c.x.size());
        for (std::size_t k = 0; k < points.size(); ++k)
            points[k] = {c.x[k], c.y[k]};
        if (!c.colours.empty()) {
            graph::ColourCurveSettings cs;
            cs.rect = r;
            cs.ymin = a.yMin;
            cs.ymax = a.yMax;
            cs.logY = a.logY;
            cs.interpolate = s.interpolate;
            std::vector<colour::Rgb> hues(c.colours.size());
            for (std::size_t k = 0; k < hues.size(); ++k) {
                const graph::Components part = graph::componentsOf(c.colours[k]);
                hues[k] = {part.red, part.green, part.blue};
            }
            canvas.setDrawStyle(f.ShownRedrawReplot ? style.lineStyle : c.lineStyle);
            canvas.setDrawWidth(style.lineWidth);
            for (const graph::ColourPiece& p : graph::keptColourCurve(points, hues, a.xMin, a.xMax, a.logX, cs).pieces)
                canvas.line(p.x0, p.y0, p.x1, p.y1, static_cast<tk::Colour>(colour::displayColour(p.colour)));
            canvas.setDrawStyle(tk::Canvas::Solid);
            canvas.setDrawWidth(1);
            continue;
        }
        s.curveComponent = c.component;
        // A Replot draws with the line style chosen now.
        if (!f.ShownRedrawReplot)
            style.lineStyle = c.lineStyle;
        canvas.setForeColor(c.colour);
        graph::drawSeries(canvas, r, graph::pointsLayout(points, r, a.xMin, a.xMax, a.yMin, a.yMax, s), style);
    }
}

} // namespace

void drawKeptCurves(Form1& f)
{
    f.ShownSources = f.RedrawSources;
    recolourReplotted(f, f.RedrawCurves, true);
    drawKeptCurvesInto(f, f.ShownAxes, f.RedrawCurves);
    f.ShownCurves = f.RedrawCurves;
    f.ShownAside = f.RedrawAside;
    f.ShownDrawingNow = f.ShownCurves.empty() ? 0 : f.ShownCurves.back().drawing;
    drawShownLegend(f);
}

void drawKeptLowerCurves(Form1& f)
{
    if (f.ShownRedrawReplot)
        f.RedrawLowerCurves = replottedCurves(f, f.RedrawLowerCurves);
    recolourReplotted(f, f.RedrawLowerCurves, false);
    drawKeptCurvesInto(f, f.ShownLowerAxes, f.RedrawLowerCurves);
    f.ShownLowerCurves = f.RedrawLowerCurves;
}

void LineColour(Form1& f) { lineColourIn(f, lightOfDrawing(f)); }

void lineColourIn(Form1& f, double light)
{
    // The items are tested in this order; the last checked one sets the colours. "False
    // colours" (the maps) and no checked item leave both as they were.
    const auto set = [&f](const graph::LineColours& c) {
        f.surface().setForeColor(c.first);
        f.CurveColour = static_cast<float>(c.second);
    };
    if (f.values().lineColour == settings::LineColour::TrueColour) {
        colRGB2(light, f.ColourRed, f.ColourGreen, f.ColourBlue);
        set(graph::lineColoursOf(f.ColourRed, f.ColourGreen, f.ColourBlue));
    }
    struct Item {
        tk::MenuItem& item;
        tk::Colour first, second;
    };
    const Item items[] = {
        {mnuBlackLine(f), tk::RGB(0, 0, 0), tk::RGB(100, 100, 100)},
        {mnuRedLine(f), tk::RGB(255, 0, 0), tk::RGB(128, 0, 0)},
        {mnuGreenLine(f), tk::RGB(0, 255, 0), tk::RGB(0, 128, 0)},
        {mnuBlueLine(f), tk::RGB(0, 0, 255), tk::RGB(0, 0, 128)},
        {mnuGreyLine(f), tk::RGB(128, 128, 128), tk::RGB(40, 40, 40)},
        {mnuCyanLine(f), tk::RGB(0, 255, 255), tk::RGB(0, 128, 128)},
        {mnuMagentaLine(f), tk::RGB(255, 0, 255), tk::RGB(128, 0, 128)},
        {mnuYellowLine(f), tk::RGB(255, 255, 0), tk::RGB(128, 128, 0)},
    };
    for (const Item& i : items) {
        if (i.item.checked())
            set({i.first, i.second});
    }
    if (f.values().lineColour == settings::LineColour::More) {
        // The colour button picked in the plot-colour dialog (loading the dialog picks one). An
        // index that names no button (the box can be typed into) leaves the colours as they were.
        dlogPlotColour& d = f.dialog<dlogPlotColour>();
        const double index = wholeNumber(textValue(d.values().index), Rounding::HalfEven);
        if (index >= 0 && index <= 48) {
            const tk::Colour c = d.cmdColour[static_cast<std::size_t>(index)].backColor();
            const graph::Components k = graph::componentsOf(c);
            f.ColourRed = k.red;
            f.ColourGreen = k.green;
            f.ColourBlue = k.blue;
            set({c, graph::lineColoursOf(k.red, k.green, k.blue).second});
        }
    }
}
