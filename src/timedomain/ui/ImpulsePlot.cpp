#include "timedomain/ui/ImpulsePlot.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "files/ui/save_commands.h"
#include "graph/axis_layout.h"
#include "graph/graph_window.h"
#include "graph/y_limits.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "timedomain/impulse_graph.h"

using kinds::GraphFamily;

using namespace layout;

namespace {

constexpr tk::Colour kCyan = tk::RGB(0, 255, 255);
constexpr tk::Colour kBlue = tk::RGB(0, 0, 255);

QString q(const std::string& s) { return QString::fromStdString(s); }

QMenuBar* menuBarOf(QDialog& d)
{
    auto* bar = new QMenuBar(&d);
    d.layout()->setMenuBar(bar);
    return bar;
}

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
    if (text.size() > 4)
        printAt(c, 50, y, q(scientificText(v)));
    else
        printAt(c, left - 150 - 100 * text.size(), y, text);
}

// One curve through the points k = 0 .. last - first, cut at the top and bottom of the box.
void PlotImpulseCurve(tk::Canvas& c, const std::vector<double>& x, const std::vector<double>& y, std::int64_t count,
                      double left, double right, double top, double bottom, double xmin, double xmax, double ymin,
                      double ymax, int yMode)
{
    bool started = false;
    double px = 0, py = 0;
    for (std::int64_t k = 0; k <= count && k < static_cast<std::int64_t>(x.size()); ++k) {
        const auto i = static_cast<std::size_t>(k);
        const double sx = left + (right - left) * (x[i] - xmin) / (xmax - xmin);
        double sy = bottom;
        if (yMode == 1)
            sy = bottom + (top - bottom) * (y[i] - ymin) / (ymax - ymin);
        else if (y[i] != 0)
            sy = bottom + (top - bottom) * std::log(y[i] / ymin) / std::log(ymax / ymin);
        if (started && std::isfinite(sy) && std::isfinite(py)) {
            if (auto s = timedomain::impulseSegment(px, py, sx, sy, left, right, top, bottom))
                c.line(s->x1, s->y1, s->x2, s->y2);
        }
        started = true;
        px = sx;
        py = sy;
    }
}

struct MapScale {
    std::int32_t n = 0;
    double dt = 0;
    double window = 0;
};

MapScale scaleOf(const Form1& f)
{
    if (f.GraphType == GraphFamily::ImpulseResponse)
        return {f.MapFFTPoints, f.MapSampleIntervalFs, f.MapTimeWindowFs};
    return {f.FFTPoints, f.SampleIntervalFs, f.TimeWindowFs};
}

void white(ImpulsePlot& w)
{
    w.txtXmin.setBackColor(tk::kWhite);
    w.txtXmax.setBackColor(tk::kWhite);
}

} // namespace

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

    cmdReplot.onClick = [this] { cmdReplot_Click(); };
    cmdClose.onClick = [this] { hide(); };
    cboTheta.onClick = cboTheta.onChange = [this] { cmdReplot_Click(); };
    cboPol.onClick = [this] { cmdReplot_Click(); };
    cboYmax.onChange = cboYmax.onClick = [this] { cboYmax_Change(); };
    cboYmin.onChange = cboYmin.onClick = [this] { cboYmin_Change(); };
    optLinear.onClick = [this] { optLinear_Click(); };
    OptLog.onClick = [this] { optLog_Click(); };
    txtXmin.onChange = txtXmax.onChange = [this] { cmdReplot.setDefault(true); };
    surface().onMouseDown = [this](int button, int shift, double x, double y) { Form_MouseDown(button, shift, x, y); };
    mnuSave.onClick = [this] { Save_ImpulsePlot1(f_); };
    // The openers draw before they show the window.
    surface().setMinimumImageSize(static_cast<int>(tk::windowWidth(f) / 15) + 1, 3225 / 15 + 1);
    Form_Load();
}

void ImpulsePlot::Form_Load()
{
    FillingLists = 1;
    tk::setWindowSize(*this, 0.98 * tk::windowWidth(f_), 3225 + 700);
    cboPol.clear();
    for (const char* p : {"Perpendicular", "Parallel", "Both", "Unpolarised", "All 3"})
        cboPol.addItem(p);
    cboPol.setListIndex(2);
    txtXmin.setText(q(plainText(tk::valueOf(f_.txtF9_min))));
    txtXmax.setText(q(plainText(tk::valueOf(f_.txtF9_max))));
    OptLog.setValue(true);
    logarithmicLists();
    FillingLists = 0;
}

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
    event->ignore();
}

void ImpulsePlot::cmdReplot_Click()
{
    if (FillingLists == 1)
        return;
    IPgraph(f_);
}

void ImpulsePlot::optLog_Click()
{
    FillingLists = 1;
    logarithmicLists();
    FillingLists = 0;
    cmdReplot_Click();
}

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
    if (cboYmax.text() != "Automatic" && !(tk::valueOf(cboYmax) > 0))
        cboYmax.setText("Automatic");
    cmdReplot_Click();
}

void ImpulsePlot::cboYmin_Change()
{
    if (OptLog.value() && cboYmin.text() != "Automatic" && !(tk::valueOf(cboYmin) > 0))
        cboYmin.setText("Automatic");
    cmdReplot_Click();
}

void ImpulsePlot::Form_MouseDown(int, int, double x, double y)
{
    cmdReplot_Click();
    InversePlot(f_, x, y);
}

std::int32_t impulseMapRow(Form1& f)
{
    const int entry = f.dialog<ImpulsePlot>().cboTheta.listIndex();
    if (entry < 0)
        return entry;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{entry} + f.FirstPointIndex - f.FirstCalcIndex, 0, INT32_MAX));
}

void IPgraph(Form1& f)
{
    ImpulsePlot& w = f.dialog<ImpulsePlot>();
    tk::Canvas& c = w.surface();
    const bool map = f.GraphType == GraphFamily::ImpulseResponse;
    const bool overplot = f.RunState == kRunOverplot;
    const MapScale scale = scaleOf(f);
    const std::int32_t n = scale.n;
    const double dt = scale.dt;

    // 1. The box.
    const double left = 5000, right = 0.96 * tk::windowWidth(f), top = 100, bottom = 2200;
    f.ImpulseLeft = static_cast<float>(left);
    f.ImpulseRight = static_cast<float>(right);
    f.ImpulseTop = static_cast<float>(top);
    f.ImpulseBottom = static_cast<float>(bottom);
    if (!overplot) {
        c.cls();
        c.fillBox(left, top, right, bottom, tk::kWhite);
        c.box(left, top, right, bottom, tk::kBlack);
        c.line(left, bottom, left, bottom + 50, tk::kBlack);
        c.line(right, bottom, right, bottom + 50, tk::kBlack);
    }

    // 2. Row and arrays.
    f.StepIndex = map ? impulseMapRow(f) : w.cboTheta.listIndex();
    if (map)
        for (Array1<double>* a : {&f.XValues, &f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol})
            a->redim(n);

    // Without a map or a pulse there is nothing to draw (and no range to check).
    if (n < 2 || !(dt > 0) || (map && f.LeeComp1Perp.empty())) {
        white(w);
        f.InputError = 0;
        return;
    }

    // 3, 4. The time range and its checks.
    f.XMin = std::floor(tk::valueOf(w.txtXmin));
    f.XMax = std::floor(tk::valueOf(w.txtXmax));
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
    if (map && scale.window > 0 && tk::valueOf(w.txtXmax) > RoundDecimals(scale.window, 2))
        w.txtXmax.setText(q(timedomain::timeBoxText(static_cast<double>(static_cast<float>(scale.window)) - 0.01)));
    if (f.InputError == 1) {
        white(w);
        f.InputError = 0;
        return;
    }
    // The maximum as corrected must still lie above the minimum.
    const double xmaxCorrected = std::floor(tk::valueOf(w.txtXmax));
    if (xmaxCorrected <= f.XMin) {
        refuse({&w.txtXmin, &w.txtXmax}, "Minimum value must be less than maximum value");
        white(w);
        f.InputError = 0;
        return;
    }
    // At most the N samples of the window (a negative minimum could ask for more).
    const timedomain::SampleRange range = timedomain::sampleRange(f.XMin, f.XMax, dt, n);

    // 5. Data of the range.
    f.ImpulseMax = 0;
    f.ImpulseMin = 1e12;
    auto extremes = [&](double v) {
        if (v > f.ImpulseMax)
            f.ImpulseMax = v;
        if (v < f.ImpulseMin)
            f.ImpulseMin = v;
    };
    const std::int32_t row = f.StepIndex;
    const double h = n / 2 * dt;
    if (map) {
        std::int32_t d = 0;
        for (std::int64_t i = range.first; i <= range.last; ++i, ++d) {
            if (d >= n)
                d -= n;
            const std::int32_t j = timedomain::wrappedSample(i, n);
            const bool inMap = f.LeeComp1Perp.contains(row, j) && f.LeeComp1Para.contains(row, j);
            f.IntensityPerp[d] = inMap ? f.LeeComp1Perp(row, j) : 0.0;
            f.IntensityPara[d] = inMap ? f.LeeComp1Para(row, j) : 0.0;
            extremes(f.IntensityPerp[d]);
            extremes(f.IntensityPara[d]);
            f.IntensityUnpol[d] = (f.IntensityPara[d] + f.IntensityPerp[d]) / 2;
        }
    } else {
        // The efficiencies hold the response at (k - N/2) dt in element k: the displayed range.
        const std::int64_t a = static_cast<std::int64_t>(std::floor((f.XMin + h) / dt));
        const std::int64_t b = static_cast<std::int64_t>(std::floor((f.XMax + h) / dt));
        // The responses repeat with the window: a range past its end reads its start again.
        for (std::int64_t k = a; k <= b && k - a < n; ++k) {
            const std::int32_t i = timedomain::wrappedSample(k, n);
            if (f.IntensityPerp.contains(i) && f.IntensityPara.contains(i)) {
                extremes(f.IntensityPerp[i]);
                extremes(f.IntensityPara[i]);
            }
        }
    }

    // 7. Intensity limits (overplot keeps the previous ones).
    const bool logAxis = w.OptLog.value();
    if (!overplot) {
        graph::YLimitOptions o;
        o.logScale = logAxis;
        o.keepLimits = f.KeepYLimits == 1;
        if (w.cboYmax.text() == "Automatic") {
            o.automatic = f.cboYmax.text() == "Automatic";
            o.typed = tk::valueOf(f.cboYmax);
            f.YMax = graph::GridYmax(f.ImpulseMax, f.YMax, f.AutoYMax, o);
        } else {
            f.YMax = tk::valueOf(w.cboYmax);
        }
        if (w.cboYmin.text() == "Automatic") {
            o.automatic = f.cboYmin.text() == "Automatic";
            o.typed = tk::valueOf(f.cboYmin);
            f.YMin = graph::GridYmin(f.ImpulseMin, f.YMin, f.YMax, f.AutoYMin, o);
            f.AutoYMin = f.YMin;
        } else {
            f.YMin = tk::valueOf(w.cboYmin);
        }
    }

    // 8. The time range again: a corrected maximum takes effect here.
    f.XMin = std::floor(tk::valueOf(w.txtXmin));
    f.XMax = std::floor(tk::valueOf(w.txtXmax));
    const double span = f.XMax - f.XMin;
    auto X = [&](double x) { return left + (right - left) * (x - f.XMin) / span; };

    // 9. Time grid.
    const graph::TickSteps steps = graph::GridxStep(f.XMin, f.XMax);
    const double s = steps.step, labelStep = steps.labelStep;
    if (f.mnuWhite.checked()) {
        c.setFontBold(true);
        c.setFontSize(12);
    }
    auto tickLabel = [&](double x, double sx) {
        c.line(sx, bottom, sx, bottom + 150, tk::kBlack);
        const QString t = q(plainText(RoundDecimals(x, 3)));
        const double tw = c.textWidth(t);
        if (f.mnuWhite.checked())
            printAt(c, sx - (tw / 2) / 7 * c.fontSize(), bottom + 150, t);
        else
            printAt(c, sx - tw / 2, bottom + 200, t);
    };
    if (s > 0 && std::isfinite(s)) {
        const double from = RoundDecimals(std::floor(f.XMin / s + 1) * s, 2);
        const double to = RoundDecimals(std::floor(f.XMax / s + 1) * s, 2);
        for (double x = from; x <= to; x += s) {
            const auto sx = static_cast<float>(X(x));
            if (sx >= static_cast<float>(left) && sx <= static_cast<float>(right))
                c.line(sx, top, sx, bottom + 100, x == f.XMin || x == f.XMax ? tk::kBlack : kCyan);
        }
    }
    c.setForeColor(tk::kBlack);
    if (labelStep > 0 && std::isfinite(labelStep)) {
        const double from = RoundDecimals(std::floor(f.XMin / labelStep + 1) * labelStep, 3);
        const double to = RoundDecimals(std::floor(f.XMax / labelStep + 1) * labelStep, 3);
        for (double x = from; x <= to; x += labelStep)
            if (f.XMin + 0.02 * span <= x && x <= f.XMin + 0.98 * span)
                tickLabel(x, X(x));
    }
    tickLabel(f.XMin, left);
    tickLabel(f.XMax, right);
    const QString title = QStringLiteral("Time (femtoseconds)");
    printAt(c, (left + right) / 2 - c.textWidth(title) / 2, bottom + 400, title);

    // 10, 11. Intensity grid.
    if (!w.optLinear.value()) {
        if (f.YMin > 0 && f.YMax > f.YMin) {
            const timedomain::Decades d = timedomain::logDecades(f.YMin, f.YMax);
            for (int p = d.d1; p <= d.d2 + 1; p += d.q) {
                const double v = std::pow(10.0, p);
                const double y = bottom + (top - bottom) * std::log(v / f.YMin) / std::log(f.YMax / f.YMin);
                c.line(left, y, right, y, kCyan);
                c.setForeColor(tk::kBlack);
                printAt(c, left - 750, y - 100, q(scientificText(v)));
            }
        }
    } else if (f.YMax > f.YMin) {
        const double r = f.YMax - f.YMin;
        const double t = timedomain::linearSpacing(f.YMin, f.YMax);
        auto Y = [&](double v) { return bottom - (bottom - top) * (v - f.YMin) / r; };
        if (t > 0 && std::isfinite(t)) {
            for (double v = t; v <= f.YMax - 0.1 * t; v += t)
                if (f.YMin < v && v < f.YMax)
                    c.line(left - 20, Y(v), right, Y(v), kCyan);
            c.setForeColor(tk::kBlack);
            for (double v = 0; v <= f.YMax - 0.1 * t; v += 2 * t) {
                if (!(f.YMin < v && v < f.YMax))
                    continue;
                QString text = q(plainText(v));
                if (f.YMax <= 1)
                    text = q(NumberText(v, 6));
                else if (f.YMax < 5)
                    text = q(NumberText(v, 4));
                axisLabel(c, left, Y(v) - 100, v, text.trimmed());
            }
        }
        c.setForeColor(tk::kBlack);
        axisLabel(c, left, top - 100, f.YMax, q(plainText(f.YMax)));
        axisLabel(c, left, bottom - 100, f.YMin, q(plainText(f.YMin)));
    }

    // 12. Curve scale.
    double ymin = f.YMin, ymax = f.YMax;
    if (logAxis) {
        f.ImpulseYMode = 2;
    } else {
        f.ImpulseYMode = 1;
        if (w.cboYmax.text() == "Automatic") {
            ymin = 0;
            ymax = f.ImpulseMax;
        }
    }
    f.ImpulseXMode = 1;
    const bool drawable = ymax > ymin && (f.ImpulseYMode == 1 || ymin > 0);

    // 13. Times of the displayed samples, and the values drawn at them.
    std::int64_t a = 0, b = 0;
    std::vector<double> xs(static_cast<std::size_t>(n));
    std::vector<double> perp(xs.size()), para(xs.size()), unpol(xs.size());
    if (map) {
        a = static_cast<std::int64_t>(std::floor(f.XMin / dt));
        b = static_cast<std::int64_t>(std::floor(f.XMax / dt));
        for (std::int32_t k = 0; k < n; ++k) {
            xs[static_cast<std::size_t>(k)] = (k + a) * dt;
            f.XValues[k] = xs[static_cast<std::size_t>(k)];
            perp[static_cast<std::size_t>(k)] = f.IntensityPerp[k];
            para[static_cast<std::size_t>(k)] = f.IntensityPara[k];
            unpol[static_cast<std::size_t>(k)] = f.IntensityUnpol[k];
        }
    } else {
        a = static_cast<std::int64_t>(std::floor((f.XMin + h) / dt));
        b = static_cast<std::int64_t>(std::floor((f.XMax + h) / dt));
        auto at = [&](const Array1<double>& v, std::int64_t k) {
            const std::int32_t i = timedomain::wrappedSample(k, n);
            return v.contains(i) ? v[i] : 0.0;
        };
        for (std::int32_t k = 0; k < n; ++k) {
            xs[static_cast<std::size_t>(k)] = (k + a) * dt - h;
            perp[static_cast<std::size_t>(k)] = at(f.IntensityPerp, k + a);
            para[static_cast<std::size_t>(k)] = at(f.IntensityPara, k + a);
            unpol[static_cast<std::size_t>(k)] = at(f.IntensityUnpol, k + a);
        }
    }
    const std::int64_t count = std::min<std::int64_t>(b - a, n - 1);

    // 14. Curves and legends.
    const QString pol = w.cboPol.text();
    struct Curve {
        bool shown;
        const std::vector<double>* values;
        tk::Colour colour;
        double legendLeft;
        const char* mapLegend;
        const char* efficiencyLegend;
    };
    const Curve curves[] = {
        {pol == "Unpolarised" || pol == "All 3", &unpol, tk::kBlack, 4000, "Unpolarised", "Qabs"},
        {pol == "Both" || pol == "Parallel" || pol == "All 3", &para, kBlue, 2000, "Parallel", "Qsca"},
        {pol == "Both" || pol == "Perpendicular" || pol == "All 3", &perp, tk::kRed, 0, "Perpendicular", "Qext"},
    };
    for (const Curve& cv : curves) {
        if (!cv.shown)
            continue;
        tk::Colour colour = cv.colour;
        if (overplot && cv.colour != tk::kBlack) {
            LineColour(f);
            colour = cv.colour == kBlue ? static_cast<tk::Colour>(f.CurveColour) : f.surface().foreColor();
        }
        c.setForeColor(colour);
        if (drawable)
            PlotImpulseCurve(c, xs, *cv.values, count, left, right, top, bottom, f.XMin, f.XMax, ymin, ymax,
                             f.ImpulseYMode);
        c.line(left + cv.legendLeft, bottom + 550, left + cv.legendLeft + 400, bottom + 550, colour);
        c.setForeColor(tk::kBlack);
        printAt(c, left + cv.legendLeft + 500, bottom + 450, map ? cv.mapLegend : cv.efficiencyLegend);
    }

    // 15, 16.
    c.box(left, top, right, bottom, tk::kBlack);
    c.setForeColor(tk::kBlack);
    f.InputError = 0;
}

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
    const double m = std::floor(t / dt + 0.5);
    const double tm = m * dt;
    x = left + (right - left) * (tm - f.XMin) / (f.XMax - f.XMin);
    const auto i = static_cast<std::int64_t>(m - std::floor(f.XMin / dt + 0.5));
    auto at = [&](const Array1<double>& v) { return v.contains(i) ? v[static_cast<std::int32_t>(i)] : 0.0; };
    const double i1 = at(f.IntensityPerp), i2 = at(f.IntensityPara);
    c.setForeColor(tk::kBlack);
    printAt(c, x + 100, y, "Time = " + q(signedText(RoundDecimals(tm, 2))) + " fs");
    printAt(c, x + 100, y + 200, "Intensity 1 = " + q(scientificText(i1)));
    printAt(c, x + 100, y + 400, "Intensity 2 = " + q(scientificText(i2)));
    c.setDrawStyle(tk::Canvas::Dot);
    c.line(x, top, x, bottom, tk::kRed);
    c.setForeColor(tk::kBlack);
    c.setDrawStyle(tk::Canvas::Solid);
}
