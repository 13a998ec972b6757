/*
 * Draws the response in time of a scattered pulse in its own dialog and reads values back with the
 * mouse. Each control handler leads to cmdReplot_Click, which calls IPgraph unless FillingLists is
 * 1; IPgraph settles the time range, then the samples, then the intensity limits, and draws axes
 * and curves in that order, since each step reads what the one before left in Form1. Form1 also
 * carries the box and axis modes from the drawing to InversePlot, so a click means something after
 * a graph has been drawn. drawnAxes keeps the axes of the last fresh graph, so that overplots land
 * on the same scale.
 */
#include "timedomain/ui/ImpulsePlot.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "graph/axis_layout.h"
#include "graph/graph_window.h"
#include "graph/y_limits.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "mainwindow/selection_services.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "settings/kind_traits.h"
#include "timedomain/impulse_graph.h"
#include "mainwindow/controls/file_menu.h"

using kinds::GraphFamily;

using namespace layout;

namespace {

using tk::kBlue;
using tk::kCyan;

using tk::qs;

// The dialog must already have its layout, as the bar is hung on it. The bar is a child of the
// dialog, so Qt deletes it together with the window.
QMenuBar* menuBarOf(QDialog& d)
{
    auto* bar = new QMenuBar(&d);
    d.layout()->setMenuBar(bar);
    return bar;
}

// Both intensity boxes offer this list on the logarithmic scale. "Automatic" has to stay first,
// because logarithmicLists selects index 0, and the other entries must be positive numbers that
// the change handlers accept.
const char* const kLogLimits[] = {"Automatic", "1E+12", "1E+11", "1E+10", "1E+9",  "1E+8",  "1E+7",  "1E+6",
                                  "1E+5",      "1E+4",  "1E+3",  "1E+2",  "1E+1",  "1",     "1E-1",  "1E-2",
                                  "1E-3",      "1E-4",  "1E-5",  "1E-6",  "1E-7",  "1E-8",  "1E-9",  "1E-10",
                                  "1E-11",     "1E-12", "1E-13", "1E-14", "1E-15", "1E-16", "1E-17", "1E-18"};

void printAt(tk::Canvas& c, double x, double y, const QString& text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print(text);
}

// A label printed left of the axis; longer than 4 characters it is written in the scientific
// format at the window's left edge.
void axisLabel(tk::Canvas& c, double left, double y, double v, const QString& text)
{
    // With the axis at 5000, the four characters "1000" start at 5000 - 150 - 400 = 4450; a fifth
    // character switches to the scientific form at 50.
    if (text.size() > 4)
        printAt(c, 50, y, qs(scientificText(v)));
    else
        printAt(c, left - 150 - 100 * text.size(), y, text);
}

// One curve through the points k = 0 .. last - first, cut at the top and bottom of the box.
void PlotImpulseCurve(tk::Canvas& c, const std::vector<double>& x, const std::vector<double>& y, std::int64_t count,
                      double left, double right, double top, double bottom, double xmin, double xmax, double ymin,
                      double ymax, int yMode)
{
    // px and py hold the point before, and no segment is drawn until there is one.
    bool started = false;
    double px = 0, py = 0;
    // count is the index of the last point, not the number of points, hence the <=. The bound is
    // checked on x alone, so y must be at least as long.
    for (std::int64_t k = 0; k <= count && k < static_cast<std::int64_t>(x.size()); ++k) {
        const auto i = static_cast<std::size_t>(k);
        const double sx = left + (right - left) * (x[i] - xmin) / (xmax - xmin);
        // A zero has no logarithm, so in log mode it stays on the bottom edge. Otherwise height
        // goes by the ratio of logarithms: with limits 1 and 1E+4 the value 100 falls at
        // log(100)/log(1E+4) = 0.5, halfway up.
        double sy = bottom;
        if (yMode == 1)
            sy = bottom + (top - bottom) * (y[i] - ymin) / (ymax - ymin);
        else if (y[i] != 0)
            sy = bottom + (top - bottom) * std::log(y[i] / ymin) / std::log(ymax / ymin);
        // A value that gives no finite height, such as a negative one in log mode, breaks the
        // curve: neither the segment into it nor the one out of it is drawn.
        if (started && std::isfinite(sy) && std::isfinite(py)) {
            if (auto s = timedomain::impulseSegment(px, py, sx, sy, left, right, top, bottom))
                c.line(s->x1, s->y1, s->x2, s->y2);
        }
        started = true;
        px = sx;
        py = sy;
    }
}

// The samples in the time window, their spacing and the window's length, both in femtoseconds.
struct MapScale {
    std::int32_t n = 0;
    double dt = 0;
    double window = 0;
};

// Impulse response maps keep their own window apart from that of the efficiencies. IPgraph and
// InversePlot both take the scale from here, so a click is converted with the same spacing as the
// curve was drawn.
MapScale scaleOf(const Form1& f)
{
    if (kinds::isImpulseResponse(f.GraphType))
        return {f.MapFFTPoints, f.MapSampleIntervalFs, f.MapTimeWindowFs};
    return {f.FFTPoints, f.SampleIntervalFs, f.TimeWindowFs};
}

// Takes back the red that a refused time range leaves on its boxes.
void white(ImpulsePlot& w)
{
    w.txtXmin.setBackColor(tk::kWhite);
    w.txtXmax.setBackColor(tk::kWhite);
}

} // namespace

// The menu bar is made in the initialiser list because mnuFile and mnuSave are built on it; bar_
// therefore has to be declared before them.
ImpulsePlot::ImpulsePlot(Form1& f)
    : tk::Dialog("ImpulsePlot", &f), bar_(menuBarOf(*this)), mnuFile(bar_, "File"),
      mnuSave(mnuFile, "Save as text file"), f_(f)
{
    setWindowTitle("Impulse response");
    frame(Frame4, client(), 120, 0, 1575, 615, "Scattering angle");
    listOnly(cboTheta, Frame4.container(), 240, 240, 975);
    frame(Frame3, client(), 120, 600, 1575, 615, "Polarisation");
    editable(cboPol, Frame3.container(), 120, 240, 1360, "Perpendicular");
    frame(Frame1, client(), 120, 1200, 1575, 1215, "Time axis (fs)");
    label(Label2, Frame1.container(), 40, 400, 855, 255, "Minimum");
    text(txtXmin, Frame1.container(), 750, 360, 735, "0");
    label(Label1, Frame1.container(), 40, 840, 855, 255, "Maximum");
    text(txtXmax, Frame1.container(), 750, 840, 735, "Text2");
    frame(Frame2, client(), 1800, 0, 1575, 2415, "Intensity axis");
    label(Label3, Frame2.container(), 50, 280, 855, 375, "Maximum");
    editable(cboYmax, Frame2.container(), 400, 500, 1095, "Automatic");
    label(Label4, Frame2.container(), 50, 850, 700, 255, "Minimum");
    editable(cboYmin, Frame2.container(), 400, 1080, 1095, "Automatic");
    option(OptLog, Frame2.container(), 240, 1600, 1200, "Logarithmic");
    option(optLinear, Frame2.container(), 240, 2000, 1200, "Linear");
    OptLog.setValue(true);
    button(cmdReplot, client(), 120, 2520, 1575, "Replot");
    button(cmdClose, client(), 1800, 2520, 1575, "Close");

    // Handlers are attached after the controls have been created and given their first texts, so
    // the setup above starts no replot.
    cmdReplot.onClick = [this] { cmdReplot_Click(); };
    // Closing by this button keeps the choices as they are, whereas closeEvent resets them through
    // Form_Load.
    cmdClose.onClick = [this] { hide(); };
    cboTheta.onClick = cboTheta.onChange = [this] { cmdReplot_Click(); };
    cboPol.onClick = [this] { cmdReplot_Click(); };
    cboYmax.onChange = cboYmax.onClick = [this] { cboYmax_Change(); };
    cboYmin.onChange = cboYmin.onClick = [this] { cboYmin_Change(); };
    optLinear.onClick = [this] { optLinear_Click(); };
    OptLog.onClick = [this] { optLog_Click(); };
    // Typing a time does not redraw, since a half-typed number could be refused with a message. It
    // makes Replot the default button instead, so Enter draws.
    txtXmin.onChange = txtXmax.onChange = [this] { cmdReplot.setDefault(true); };
    surface().onMouseDown = [this](int button, int shift, double x, double y) { Form_MouseDown(button, shift, x, y); };
    mnuSave.onClick = [this] { selection::services().Save_ImpulsePlot1(f_); };
    // The openers draw before they show the window.
    surface().setMinimumImageSize(static_cast<int>(tk::windowWidth(f) / 15) + 1, 3225 / 15 + 1);
    Form_Load();
}

void ImpulsePlot::bindValues(tk::Bound<settings::ImpulsePlotValues>& b)
{
    using V = settings::ImpulsePlotValues;
    using settings::Scale;
    b.text("cboTheta", &V::angle, cboTheta);
    b.text("cboPol", &V::polarisation, cboPol);
    b.text("txtXmin", &V::tMin, txtXmin);
    b.text("txtXmax", &V::tMax, txtXmax);
    b.text("cboYmax", &V::ymax, cboYmax);
    b.text("cboYmin", &V::ymin, cboYmin);
    b.option("optLinear/OptLog", &V::scale, {{&optLinear, Scale::Linear}, {&OptLog, Scale::Log}}, Scale::None);
}

// Puts the dialog into its starting state, both on construction and after it is closed from the
// title bar. The time limits come from the main window's settings, so edits made here are lost.
void ImpulsePlot::Form_Load()
{
    // While this is 1 cmdReplot_Click returns at once, so filling the lists does not draw from
    // half-set controls. It must go back to 0 on the way out or the window would stop redrawing.
    FillingLists = 1;
    tk::setWindowSize(*this, 0.98 * tk::windowWidth(f_), 3225 + 700);
    cboPol.clear();
    for (const char* p : {"Perpendicular", "Parallel", "Both", "Unpolarised", "All 3"})
        cboPol.addItem(p);
    // Index 2 is "Both", so a fresh window shows the parallel and perpendicular curves.
    cboPol.setListIndex(2);
    txtXmin.setText(qs(plainText(textValue(f_.values().f9min))));
    txtXmax.setText(qs(plainText(textValue(f_.values().f9max))));
    OptLog.setValue(true);
    logarithmicLists();
    FillingLists = 0;
}

// Callers raise FillingLists around this, because changing the boxes can run their change
// handlers, which replot.
void ImpulsePlot::logarithmicLists()
{
    for (tk::ComboBox* box : {&cboYmax, &cboYmin}) {
        box->clear();
        for (const char* limit : kLogLimits)
            box->addItem(limit);
        box->setListIndex(0);
        box->setText("Automatic");
    }
}

void ImpulsePlot::closeEvent(QCloseEvent* event)
{
    // Closed from its title bar the window starts afresh next time.
    hide();
    Form_Load();
    // The window is already hidden; ignoring the event keeps Qt from closing it as well.
    event->ignore();
}

void ImpulsePlot::cmdReplot_Click()
{
    if (FillingLists == 1)
        return;
    IPgraph(f_);
}

// The limits of the linear scale are replaced, as its minimum of "0" has no logarithm. The single
// replot comes after the flag is lowered.
void ImpulsePlot::optLog_Click()
{
    FillingLists = 1;
    logarithmicLists();
    FillingLists = 0;
    cmdReplot_Click();
}

// The linear scale starts from a minimum of 0 with an automatic maximum; limits chosen for the
// logarithmic scale are dropped.
void ImpulsePlot::optLinear_Click()
{
    cboYmax.clear();
    cboYmax.addItem("Automatic");
    cboYmax.setListIndex(0);
    cboYmax.setText("Automatic");
    cboYmin.clear();
    cboYmin.addItem("Automatic");
    cboYmin.addItem("0");
    cboYmin.setListIndex(1);
    cboYmin.setText("0");
    cmdReplot_Click();
}

void ImpulsePlot::cboYmax_Change()
{
    // Written as !(v > 0) so that a NaN is rejected along with zero and negative numbers.
    if (cboYmax.text() != "Automatic" && !(tk::valueOf(cboYmax) > 0))
        cboYmax.setText("Automatic");
    cmdReplot_Click();
}

void ImpulsePlot::cboYmin_Change()
{
    // Zero or a negative minimum is refused on the logarithmic scale but accepted on the linear
    // one.
    if (OptLog.value() && cboYmin.text() != "Automatic" && !(tk::valueOf(cboYmin) > 0))
        cboYmin.setText("Automatic");
    cmdReplot_Click();
}

void ImpulsePlot::Form_MouseDown(int, int, double x, double y)
{
    // Redrawing first wipes the marker and texts of the previous click, unless the run state is
    // overplot, when IPgraph does not clear the box.
    cmdReplot_Click();
    // InversePlot moves x to the nearest sample, but here x is this method's own copy, so the
    // snapped position goes no further.
    InversePlot(f_, x, y);
}

// Turns the chosen angle into a row of the map. The list starts at FirstPointIndex and the rows at
// FirstCalcIndex: with 10 and 8, entry 3 is row 3 + 10 - 8 = 5.
std::int32_t impulseMapRow(Form1& f)
{
    const int entry = f.dialog<ImpulsePlot>().cboTheta.listIndex();
    // With no angle chosen the negative index is passed on, and impulseSamples then finds no such
    // row.
    if (entry < 0)
        return entry;
    // The sum is made in 64 bits and clamped, so extreme indices can neither overflow nor give a
    // negative row.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{entry} + f.FirstPointIndex - f.FirstCalcIndex, 0, INT32_MAX));
}

namespace {

// The graph's box in twips, kept in the window state for the mouse.
struct ImpulseBox {
    double left = 5000, right = 0, top = 100, bottom = 2200;
};

ImpulseBox impulseBox(Form1& f)
{
    ImpulseBox b;
    // The right edge follows the main window's width, not the dialog's: a width of 20000 twips
    // puts it at 19200. The other three edges are fixed.
    b.right = 0.96 * tk::windowWidth(f);
    // InversePlot tests clicks against these four values, so they must be stored on each drawing,
    // before the mouse is used.
    f.ImpulseLeft = static_cast<float>(b.left);
    f.ImpulseRight = static_cast<float>(b.right);
    f.ImpulseTop = static_cast<float>(b.top);
    f.ImpulseBottom = static_cast<float>(b.bottom);
    return b;
}

void drawEmptyBox(tk::Canvas& c, const ImpulseBox& b)
{
    c.cls();
    c.fillBox(b.left, b.top, b.right, b.bottom, tk::kWhite);
    c.box(b.left, b.top, b.right, b.bottom, tk::kBlack);
    c.line(b.left, b.bottom, b.left, b.bottom + 50, tk::kBlack);
    c.line(b.right, b.bottom, b.right, b.bottom + 50, tk::kBlack);
}

// The time range of the boxes, checked: a refused range turns its boxes red with a message; a
// maximum past the map's window is brought back inside it. The samples of the range as asked
// (at most the N of the window), or nothing.
std::optional<timedomain::SampleRange> checkedTimeRange(Form1& f, ImpulsePlot& w, const MapScale& scale, bool map)
{
    // Limits are taken down to whole femtoseconds, so 12.7 counts as 12 and two entries within the
    // same femtosecond are refused as an empty range.
    f.XMin = std::floor(tk::valueOf(w.txtXmin));
    f.XMax = std::floor(tk::valueOf(w.txtXmax));
    // Refusing marks the boxes and sets InputError but does not leave the function, so the tests
    // below still run; the return comes where InputError is read.
    auto refuse = [&](std::initializer_list<tk::TextBox*> boxes, const char* message) {
        for (tk::TextBox* b : boxes)
            b->setBackColor(tk::kRed);
        tk::MsgBox(message, tk::OkOnly, "Input error");
        f.InputError = 1;
    };
    if (f.XMin >= f.XMax)
        refuse({&w.txtXmin, &w.txtXmax}, "Minimum value must be less than maximum value");
    if (f.XMax <= 0)
        refuse({&w.txtXmax}, "Value must be positive");
    // The correction rewrites the box, not f.XMax, so the sample range below still comes from the
    // maximum as typed. IPgraph reads the box again afterwards.
    if (map && scale.window > 0 && tk::valueOf(w.txtXmax) > RoundDecimals(scale.window, 2))
        w.txtXmax.setText(qs(timedomain::timeBoxText(static_cast<double>(static_cast<float>(scale.window)) - 0.01)));
    if (f.InputError == 1)
        return std::nullopt;
    // The maximum as corrected must still lie above the minimum.
    if (std::floor(tk::valueOf(w.txtXmax)) <= f.XMin) {
        refuse({&w.txtXmin, &w.txtXmax}, "Minimum value must be less than maximum value");
        return std::nullopt;
    }
    return timedomain::sampleRange(f.XMin, f.XMax, scale.dt, scale.n);
}

// The values to draw, from the map's row of the chosen angle or from the efficiencies'
// responses, written back where the text export and the mouse read them.
timedomain::ImpulseSamples impulseSamples(Form1& f, const MapScale& scale, bool map,
                                          const timedomain::SampleRange& range)
{
    const std::int32_t n = scale.n;
    // For the efficiencies the three intensity arrays already hold the responses, so they are the
    // input here.
    if (!map)
        return timedomain::efficiencyImpulseSamples(f.IntensityPerp.span(), f.IntensityPara.span(),
                                                    f.IntensityUnpol.span(), f.XMin, f.XMax, scale.dt, n);
    const std::int32_t row = f.StepIndex;
    // Both polarisations must hold the row; if either lacks it, or the row is negative, empty
    // spans are passed for both.
    const bool held = f.LeeComp1Perp.contains(row, 0) && f.LeeComp1Para.contains(row, 0);
    const std::span<const float> none;
    timedomain::ImpulseSamples s = timedomain::mapImpulseSamples(
        held ? f.LeeComp1Perp.row(row) : none, held ? f.LeeComp1Para.row(row) : none, range, f.XMin, f.XMax, scale.dt, n);
    // The arrays were sized to n by IPgraph before this call. Element 0 is the first sample of the
    // time range, not time 0, and InversePlot counts from there.
    for (std::int32_t k = 0; k < n; ++k) {
        const auto e = static_cast<std::size_t>(k);
        f.XValues[k] = s.x[e];
        f.IntensityPerp[k] = s.perp[e];
        f.IntensityPara[k] = s.para[e];
        f.IntensityUnpol[k] = s.unpol[e];
    }
    return s;
}

// The intensity limits: the dialog's own, or by the main window's rule from the extremes.
void intensityLimits(Form1& f, ImpulsePlot& w)
{
    graph::YLimitOptions o;
    o.logScale = w.OptLog.value();
    o.keepLimits = f.KeepYLimits == 1;
    if (w.cboYmax.text() == "Automatic") {
        // "Automatic" in the dialog hands the choice to the main window, whose own limit may be a
        // typed number.
        o.automatic = f.values().ymax == "Automatic";
        o.typed = textValue(f.values().ymax);
        f.YMax = graph::GridYmax(f.ImpulseMax, f.YMax, f.AutoYMax, o);
    } else {
        f.YMax = tk::valueOf(w.cboYmax);
    }
    // The minimum has to come second, because GridYmin works from the maximum just settled.
    if (w.cboYmin.text() == "Automatic") {
        o.automatic = f.values().ymin == "Automatic";
        o.typed = textValue(f.values().ymin);
        f.YMin = graph::GridYmin(f.ImpulseMin, f.YMin, f.YMax, f.AutoYMin, o);
        f.AutoYMin = f.YMin;
    } else {
        f.YMin = tk::valueOf(w.cboYmin);
    }
}

// The time axis under the box: grid lines, ticks with their numbers, the ends and the title.
void drawTimeAxis(Form1& f, tk::Canvas& c, const ImpulseBox& b)
{
    const double span = f.XMax - f.XMin;
    // Divides by the span, so XMax must be above XMin; IPgraph ensures this by its range check or
    // by reusing a range drawn before.
    auto X = [&](double x) { return b.left + (b.right - b.left) * (x - f.XMin) / span; };
    const graph::TickSteps steps = graph::GridxStep(f.XMin, f.XMax);
    const double s = steps.step, labelStep = steps.labelStep;
    if (f.values().background == settings::Background::White) {
        c.setFontBold(true);
        c.setFontSize(12);
    }
    auto tickLabel = [&](double x, double sx) {
        c.line(sx, b.bottom, sx, b.bottom + 150, tk::kBlack);
        const QString t = qs(plainText(RoundDecimals(x, 3)));
        const double tw = c.textWidth(t);
        // On a white background the shift grows with the font size: a text 700 wide at size 12
        // moves left by 350 / 7 x 12 = 600 rather than 350.
        if (f.values().background == settings::Background::White)
            printAt(c, sx - (tw / 2) / 7 * c.fontSize(), b.bottom + 150, t);
        else
            printAt(c, sx - tw / 2, b.bottom + 200, t);
    };
    // A step of zero would keep the loop from ending.
    if (s > 0 && std::isfinite(s)) {
        // Starts at the first multiple of the step above the minimum: from 120 with step 50,
        // floor(2.4 + 1) x 50 = 150. The end can lie one step past the maximum, and the test in
        // the loop drops what falls outside.
        const double from = RoundDecimals(std::floor(f.XMin / s + 1) * s, 2);
        const double to = RoundDecimals(std::floor(f.XMax / s + 1) * s, 2);
        for (double x = from; x <= to; x += s) {
            // Position and edges are compared in single precision, so a rounding error in the last
            // digits of a double does not lose a line on the edge.
            const auto sx = static_cast<float>(X(x));
            if (sx >= static_cast<float>(b.left) && sx <= static_cast<float>(b.right))
                c.line(sx, b.top, sx, b.bottom + 100, x == f.XMin || x == f.XMax ? tk::kBlack : kCyan);
        }
    }
    c.setForeColor(tk::kBlack);
    if (labelStep > 0 && std::isfinite(labelStep)) {
        const double from = RoundDecimals(std::floor(f.XMin / labelStep + 1) * labelStep, 3);
        const double to = RoundDecimals(std::floor(f.XMax / labelStep + 1) * labelStep, 3);
        // Labels within 2 % of either end are left out, to keep clear of the two end labels below:
        // for 0 to 1000 those from 20 to 980 remain.
        for (double x = from; x <= to; x += labelStep)
            if (f.XMin + 0.02 * span <= x && x <= f.XMin + 0.98 * span)
                tickLabel(x, X(x));
    }
    tickLabel(f.XMin, b.left);
    tickLabel(f.XMax, b.right);
    const QString title = QStringLiteral("Time (femtoseconds)");
    printAt(c, (b.left + b.right) / 2 - c.textWidth(title) / 2, b.bottom + 400, title);
}

// The intensity axis left of the box: decades or linear steps, with their numbers.
void drawIntensityAxis(Form1& f, ImpulsePlot& w, tk::Canvas& c, const ImpulseBox& b, bool onShow)
{
    // An overplot follows the scale recorded with the graph underneath, since the option buttons
    // may have been changed in the meantime. drawnAxes is read just when onShow is true, which
    // implies that it holds a value.
    if (onShow ? w.drawnAxes->yMode == 2 : !w.optLinear.value()) {
        // Both logarithms below need a positive minimum and a maximum above it; otherwise the axis
        // is left without decades.
        if (f.YMin > 0 && f.YMax > f.YMin) {
            const timedomain::Decades d = timedomain::logDecades(f.YMin, f.YMax);
            for (int p = d.d1; p <= d.d2 + 1; p += d.q) {
                const double v = std::pow(10.0, p);
                const double y = b.bottom + (b.top - b.bottom) * std::log(v / f.YMin) / std::log(f.YMax / f.YMin);
                c.line(b.left, y, b.right, y, kCyan);
                c.setForeColor(tk::kBlack);
                printAt(c, b.left - 750, y - 100, qs(scientificText(v)));
            }
        }
        return;
    }
    if (!(f.YMax > f.YMin))
        return;
    const double r = f.YMax - f.YMin;
    const double t = timedomain::linearSpacing(f.YMin, f.YMax);
    auto Y = [&](double v) { return b.bottom - (b.bottom - b.top) * (v - f.YMin) / r; };
    if (t > 0 && std::isfinite(t)) {
        // Stopping a tenth of a step below the maximum keeps a line from crowding the top edge.
        // Counting starts at one step, so negative values get no grid lines.
        for (double v = t; v <= f.YMax - 0.1 * t; v += t)
            if (f.YMin < v && v < f.YMax)
                c.line(b.left - 20, Y(v), b.right, Y(v), kCyan);
        c.setForeColor(tk::kBlack);
        // Every second line is labelled: with a spacing of 10 and limits 0 and 100 the numbers are
        // 20, 40, 60 and 80. The 0 fails the strict test and is written with the end labels below.
        for (double v = 0; v <= f.YMax - 0.1 * t; v += 2 * t) {
            if (!(f.YMin < v && v < f.YMax))
                continue;
            QString text = qs(plainText(v));
            if (f.YMax <= 1)
                text = qs(NumberText(v, 6));
            else if (f.YMax < 5)
                text = qs(NumberText(v, 4));
            // Padding has to go first, as axisLabel goes by the number of characters both for
            // placing the text and for switching to the scientific form.
            axisLabel(c, b.left, Y(v) - 100, v, text.trimmed());
        }
    }
    c.setForeColor(tk::kBlack);
    axisLabel(c, b.left, b.top - 100, f.YMax, qs(plainText(f.YMax)));
    axisLabel(c, b.left, b.bottom - 100, f.YMin, qs(plainText(f.YMin)));
}

// The curves of the polarisations chosen and their legends; an overplot takes the next colours.
// `onShow`: an overplot on the axes of the graph underneath, scaled as its curves were.
void drawImpulseCurves(Form1& f, ImpulsePlot& w, tk::Canvas& c, const ImpulseBox& b,
                       const timedomain::ImpulseSamples& s, bool map, bool overplot, bool onShow)
{
    double ymin = f.YMin, ymax = f.YMax;
    if (onShow) {
        ymin = w.drawnAxes->curveMin;
        ymax = w.drawnAxes->curveMax;
        f.ImpulseYMode = w.drawnAxes->yMode;
    } else if (w.OptLog.value()) {
        f.ImpulseYMode = 2;
    } else {
        f.ImpulseYMode = 1;
        if (w.cboYmax.text() == "Automatic") {
            ymin = 0;
            ymax = f.ImpulseMax;
        }
    }
    // A fresh graph records its axes for later overplots. An overplot leaves the record alone, so
    // a series of them keeps to the first graph's scale.
    if (!overplot)
        w.drawnAxes = ImpulsePlot::DrawnAxes{f.XMin, f.XMax, f.YMin, f.YMax, ymin, ymax, f.ImpulseYMode};
    // Tells InversePlot that a time axis has been drawn; without it clicks are ignored.
    f.ImpulseXMode = 1;
    // When the limits allow no scaling the curves are skipped, but their legends still appear.
    const bool drawable = ymax > ymin && (f.ImpulseYMode == 1 || ymin > 0);
    const QString pol = w.cboPol.text();
    // One entry serves two kinds of graph: the same three sample rows carry polarisations for a
    // map and efficiencies otherwise, so each has two legends.
    struct Curve {
        bool shown;
        const std::vector<double>* values;
        tk::Colour colour;
        double legendLeft;
        const char* mapLegend;
        const char* efficiencyLegend;
    };
    // The order is the drawing order, so the perpendicular curve ends on top. A text in the box
    // that matches none of the names draws no curve.
    const Curve curves[] = {
        {pol == "Unpolarised" || pol == "All 3", &s.unpol, tk::kBlack, 4000, "Unpolarised", "Qabs"},
        {pol == "Both" || pol == "Parallel" || pol == "All 3", &s.para, kBlue, 2000, "Parallel", "Qsca"},
        {pol == "Both" || pol == "Perpendicular" || pol == "All 3", &s.perp, tk::kRed, 0, "Perpendicular", "Qext"},
    };
    for (const Curve& cv : curves) {
        if (!cv.shown)
            continue;
        tk::Colour colour = cv.colour;
        // The black curve stays black in an overplot; the other two take a new colour from
        // LineColour, called once for each.
        if (overplot && cv.colour != tk::kBlack) {
            LineColour(f);
            colour = cv.colour == kBlue ? static_cast<tk::Colour>(f.CurveColour) : f.surface().foreColor();
        }
        c.setForeColor(colour);
        if (drawable)
            PlotImpulseCurve(c, s.x, *cv.values, s.count, b.left, b.right, b.top, b.bottom, f.XMin, f.XMax, ymin,
                             ymax, f.ImpulseYMode);
        // Each legend has its fixed place, 2000 twips apart, whichever curves are shown, so an
        // overplot writes its legends over the earlier ones.
        c.line(b.left + cv.legendLeft, b.bottom + 550, b.left + cv.legendLeft + 400, b.bottom + 550, colour);
        c.setForeColor(tk::kBlack);
        printAt(c, b.left + cv.legendLeft + 500, b.bottom + 450, map ? cv.mapLegend : cv.efficiencyLegend);
    }
}

} // namespace

// Draws the whole graph from the dialog's controls and the results in Form1. When there is nothing
// to draw or the range is refused, it stops after the empty box, and an overplot leaves the graph
// underneath as it was.
void IPgraph(Form1& f)
{
    ImpulsePlot& w = f.dialog<ImpulsePlot>();
    tk::Canvas& c = w.surface();
    const bool map = kinds::isImpulseResponse(f.GraphType);
    const bool overplot = f.RunState == kRunOverplot;
    const MapScale scale = scaleOf(f);
    const ImpulseBox box = impulseBox(f);
    if (!overplot)
        drawEmptyBox(c, box);

    f.StepIndex = map ? impulseMapRow(f) : w.cboTheta.listIndex();
    // Just the map needs its arrays sized here, as impulseSamples fills them from the chosen row.
    // For the efficiencies they hold the input and must not be touched.
    if (map)
        for (Array1<double>* a : {&f.XValues, &f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol})
            a->redim(scale.n);
    // Without a map or a pulse there is nothing to draw (and no range to check).
    const bool nothing = scale.n < 2 || !(scale.dt > 0) || (map && f.LeeComp1Perp.empty());
    // An overplot lies on the axes of the graph underneath: its samples are those of that time range
    // at its own spacing, and it is drawn within the intensity limits drawn there (the main
    // window's limits, which its checks have read since, belong to the main window's graphs).
    const bool onShow = overplot && w.drawnAxes.has_value();
    // Set before the range is worked out, because the samples, the time axis and InversePlot all
    // read these two. The time boxes are then not checked at all.
    if (onShow) {
        f.XMin = w.drawnAxes->tMin;
        f.XMax = w.drawnAxes->tMax;
    }
    const std::optional<timedomain::SampleRange> range =
        nothing ? std::nullopt
        : onShow ? std::optional(timedomain::sampleRange(f.XMin, f.XMax, scale.dt, scale.n))
                 : checkedTimeRange(f, w, scale, map);
    // Reached with no data as well as after a refusal. Clearing the colour and the flag lets the
    // next replot start without the old error.
    if (!range) {
        white(w);
        f.InputError = 0;
        return;
    }
    // The samples are those of the range as checked; the times and the axis take a maximum
    // brought back inside the map's window.
    if (!onShow) {
        f.XMin = std::floor(tk::valueOf(w.txtXmin));
        f.XMax = std::floor(tk::valueOf(w.txtXmax));
    }
    const timedomain::ImpulseSamples samples = impulseSamples(f, scale, map, *range);
    f.ImpulseMax = samples.highest;
    f.ImpulseMin = samples.lowest;
    // An overplot with no recorded axes takes neither branch and uses the limits Form1 already
    // holds.
    if (onShow) {
        f.YMin = w.drawnAxes->yMin;
        f.YMax = w.drawnAxes->yMax;
    } else if (!overplot) {
        // Needs the extremes stored just above, from which automatic limits are derived.
        intensityLimits(f, w);
    }
    drawTimeAxis(f, c, box);
    drawIntensityAxis(f, w, c, box, onShow);
    drawImpulseCurves(f, w, c, box, samples, map, overplot, onShow);
    // The frame is drawn again because grid lines and curves have gone over its edges.
    c.box(box.left, box.top, box.right, box.bottom, tk::kBlack);
    c.setForeColor(tk::kBlack);
    f.InputError = 0;
}

// Marks the sample nearest to a click and prints its time and two intensities. x is changed to
// that sample's position; a click outside the box leaves it as it was.
void InversePlot(Form1& f, double& x, double y)
{
    const double left = f.ImpulseLeft, right = f.ImpulseRight, top = f.ImpulseTop, bottom = f.ImpulseBottom;
    if (!(left <= x && x <= right && top <= y && y <= bottom) || f.ImpulseXMode != 1)
        return;
    const double dt = scaleOf(f).dt;
    if (!(dt > 0) || !(f.XMax > f.XMin))
        return;
    tk::Canvas& c = f.dialog<ImpulsePlot>().surface();
    const double t = f.XMin + (x - left) * (f.XMax - f.XMin) / (right - left);
    // Rounds to the nearest sample: with a spacing of 0.5 fs a click at 10.3 gives floor(20.6 +
    // 0.5) = 21, so the time shown is 10.5.
    const double m = std::floor(t / dt + 0.5);
    const double tm = m * dt;
    x = left + (right - left) * (tm - f.XMin) / (f.XMax - f.XMin);
    // Counts from the first sample drawn: sample 21 with a minimum of 5 fs and a spacing of 0.5 is
    // element 21 - 10 = 11.
    const auto i = static_cast<std::int64_t>(m - std::floor(f.XMin / dt + 0.5));
    // The index is tested before it is narrowed to 32 bits, and one outside the array reads as 0.
    auto at = [&](const Array1<double>& v) { return v.contains(i) ? v[static_cast<std::int32_t>(i)] : 0.0; };
    const double i1 = at(f.IntensityPerp), i2 = at(f.IntensityPara);
    c.setForeColor(tk::kBlack);
    printAt(c, x + 100, y, "Time = " + qs(signedText(RoundDecimals(tm, 2))) + " fs");
    printAt(c, x + 100, y + 200, "Intensity 1 = " + qs(scientificText(i1)));
    printAt(c, x + 100, y + 400, "Intensity 2 = " + qs(scientificText(i2)));
    c.setDrawStyle(tk::Canvas::Dot);
    c.line(x, top, x, bottom, tk::kRed);
    c.setForeColor(tk::kBlack);
    // The canvas keeps its style between drawings, so it must be set back or the next graph would
    // be dotted.
    c.setDrawStyle(tk::Canvas::Solid);
}
