/*
 * Lays computed ray arrival times over the impulse-response map, as curves of angle against time
 * repeated in its three panels. Pressing a button hides the dialog, draws and shows the dialog
 * again. The geometrical-optics drawing picks an arrival formula from the kind of particle, leaves
 * its samples in the form's ArrivalTime and ArrivalAngle, and then draws them. The surface-wave
 * drawing starts from the last two of those stored samples, so it needs an earlier
 * geometrical-optics drawing. Both lines are drawn by inversion, so the same drawing with the same
 * settings undoes itself.
 */
#include "timedomain/ui/dlogTimePlot.h"

#include <cmath>
#include <QCloseEvent>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "numeric/constants.h"
#include "platform/core/numbers.h"
#include "platform/text_conversion.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "settings/kind_traits.h"
#include "timedomain/arrival_times.h"
#include "timedomain/impulse_pulse.h"

using kinds::Method;

using namespace layout;

namespace {


using tk::qs;

// Position of a (time, angle) on the first panel of the map: time across, angle down.
struct MapPlace {
    double timeMin = 0, timeMax = 0;
    double left = 0, top = 0, bottom = 0, panel = 0, xmin = 0, xmax = 0;
    // The panel value is both the right edge of the first panel and the distance from one panel to
    // the next. With left 500, panel 3500 and times 0 to 100, time 50 falls at 2000 in the first
    // panel and at 5500 in the second.
    double x(double t) const { return left + (t - timeMin) / (timeMax - timeMin) * (panel - left); }
    double y(double angle) const { return top + (angle - xmin) / (xmax - xmin) * (bottom - top); }
    bool timeInside(double t) const
    {
        // The limits were narrowed to float in placeOf, so the time is narrowed too. Compared as
        // doubles, a time of 0.1 would fall before a typed minimum of 0.1, whose float value is
        // slightly larger.
        const auto v = static_cast<float>(t);
        return v >= static_cast<float>(timeMin) && v <= static_cast<float>(timeMax);
    }
    bool angleInside(double a) const { return a >= xmin && a <= xmax; }
};

// Takes the time limits from the form's settings and the rest from the plot frame kept on the
// form, and writes the limits back to MapParamMin and MapParamMax. It checks no range: a caller
// must reject an empty one before using x() or y(), which divide by it.
MapPlace placeOf(Form1& f)
{
    MapPlace m;
    f.MapParamMin = static_cast<float>(textValue(f.values().f9min));
    f.MapParamMax = static_cast<float>(textValue(f.values().f9max));
    m.timeMin = f.MapParamMin;
    m.timeMax = f.MapParamMax;
    m.left = f.PlotLeft;
    m.top = f.PlotTop;
    m.bottom = f.PlotBottom;
    m.panel = f.MapPanelWidth;
    m.xmin = f.XMin;
    m.xmax = f.XMax;
    return m;
}

// A line or a text in each of the three panels.
void lineInPanels(tk::Canvas& c, double panel, double x1, double y1, double x2, double y2)
{
    for (int p = 0; p < 3; ++p)
        c.line(x1 + p * panel, y1, x2 + p * panel, y2);
}

void printInPanels(tk::Canvas& c, double panel, double x, double y, const QString& text)
{
    for (int p = 0; p < 3; ++p) {
        c.setCurrentX(x + p * panel);
        c.setCurrentY(y);
        c.print(text);
    }
}

// Puts the canvas back to plain solid black, so that later drawing does not invert the map.
void endDrawing(tk::Canvas& c)
{
    c.setDrawMode(tk::Canvas::CopyPen);
    c.setDrawStyle(tk::Canvas::Solid);
    c.setForeColor(tk::kBlack);
}

// Chooses the arrival formula by the kind of calculation. Only the order p comes from the caller;
// q and b are read here, for a particle with core and mantle. That branch also refreshes the
// form's radii and indices from the coated-sphere dialog, so drawing a curve changes them.
timedomain::ArrivalCurve curveOf(Form1& f, int p)
{
    dlogTimePlot& d = f.dialog<dlogTimePlot>();
    if (kinds::hasCoreAndMantle(f.CalcMethod)) {
        const layered::CoatedValues coated = f.dialog<dlogCoatedSphere>().values();
        auto number = [](const std::string& t) { return static_cast<float>(tk::valueOf(QString::fromStdString(t))); };
        f.ShellIndex = number(coated.coating.real);
        f.CoreIndex = number(coated.core.real);
        f.MantleRadius = number(coated.overallRadius);
        f.CoreRadius = number(coated.coreRadius);
        timedomain::CoatedRays r;
        r.outerRadius = f.MantleRadius;
        r.coreRadius = f.CoreRadius;
        r.mediumIndex = static_cast<float>(f.RefractMedium);
        r.shellIndex = f.ShellIndex;
        r.coreIndex = f.CoreIndex;
        r.p = p;
        // Rounds down, not towards zero: 2.7 gives 2 and -0.5 gives -1.
        r.q = static_cast<int>(std::floor(tk::valueOf(d.txtQ)));
        r.b = static_cast<int>(std::floor(tk::valueOf(d.txtB)));
        return timedomain::coatedArrivalTimes(r);
    }
    if (kinds::hasRadialProfile(f.CalcMethod)) {
        const settings::InhomogeneousValues& inhom = f.dialog<dlogInhomSphere>().values();
        if (inhom.profile == settings::Profile::ModifiedLuneburg)
            return timedomain::modifiedLuneburgArrivalTimes(f.Radius, textValue(inhom.f), p);
        if (inhom.profile == settings::Profile::Luneburg)
            return timedomain::luneburgArrivalTimes(f.Radius, textValue(inhom.lb), textValue(inhom.lc), p);
    }
    if (!kinds::hasRadialProfile(f.CalcMethod))
        return timedomain::sphereArrivalTimes(f.Radius, textValue(f.values().refractMedium),
                                              textValue(f.values().refractReal), p);
    // A radial profile other than the two above gets a full-length curve of zeros, so TimePlot can
    // copy its samples without checking the size.
    timedomain::ArrivalCurve none;
    none.time.assign(timedomain::kArrivalSamples, 0.0);
    none.angle.assign(timedomain::kArrivalSamples, 0.0);
    return none;
}

} // namespace

dlogTimePlot::dlogTimePlot(Form1& f) : tk::Dialog("dlogTimePlot", &f), f_(f)
{
    setWindowTitle("Time plot");
    setSize(3525, 2610);
    // Each box has its caption: the path's orders above their boxes, the others to the left.
    label(lblP, client(), 120, 60, 375, 225, "p");
    label(lblQ, client(), 600, 60, 375, 225, "q");
    label(lblB, client(), 1080, 60, 375, 225, "b");
    text(txtRaysGO, client(), 120, 300, 375, "2");
    text(txtQ, client(), 600, 300, 375, "0");
    text(txtB, client(), 1080, 300, 375, "2");
    offerCoatedPath(false);
    check(chkNS, client(), 120, 720, 1455, 255, "Beyond core");
    label(lblSurface, client(), 120, 1110, 900, 225, "Surface n");
    text(txtRI_Surface, client(), 1080, 1080, 375, "1");
    check(chkValues, client(), 120, 1470, 975, 255, "Values");
    chkValues.setValue(1);
    chkValues.setEnabled(false);
    label(lblStep, client(), 120, 1860, 600, 225, "Ticks");
    editable(cboStep, client(), 780, 1830, 735);
    button(cmdGO, client(), 1680, 120, 1575, "Geometrical optics");
    button(cmdSW, client(), 1680, 600, 1575, "Surface wave");
    cmdSW.setVisible(false);
    closeButton(CancelButton, *this, client(), 1680, 1080, 1575, true, [this] {
        // hide() sends no close event, so the button has to record the user's choice itself;
        // closeEvent does it for the window's own close box.
        closedByUser_ = true;
        hide();
    });
    // This hide is not a closing by the user: closedByUser_ stays as it was, and showWithMap can
    // still show the dialog.
    cmdGO.onClick = [this] {
        hide();
        TimePlot(f_);
        showModeless();
    };
    cmdSW.onClick = [this] {
        hide();
        TimePlotSW(f_);
        showModeless();
    };
}

void dlogTimePlot::showWithMap()
{
    if (!closedByUser_)
        showModeless();
}

void dlogTimePlot::closeEvent(QCloseEvent* event)
{
    closedByUser_ = true;
    tk::Dialog::closeEvent(event);
}

void dlogTimePlot::offerCoatedPath(bool coated)
{
    for (tk::Control* c : std::initializer_list<tk::Control*>{&lblQ, &txtQ, &lblB, &txtB})
        c->setVisible(coated);
}

void TimePlot(Form1& f)
{
    dlogTimePlot& d = f.dialog<dlogTimePlot>();
    const int p = static_cast<int>(std::floor(tk::valueOf(d.txtRaysGO)));
    const timedomain::ArrivalCurve curve = curveOf(f, p);
    // A value of 1 or more names the sample at which the curve breaks; a smaller one means no
    // break.
    f.CoreMissIndex = curve.coreMissIndex;
    f.ArrivalTime.redim(timedomain::kArrivalSamples - 1);
    f.ArrivalAngle.redim(timedomain::kArrivalSamples - 1);
    for (int k = 0; k < timedomain::kArrivalSamples; ++k) {
        f.ArrivalTime[k] = curve.time[static_cast<std::size_t>(k)];
        f.ArrivalAngle[k] = curve.angle[static_cast<std::size_t>(k)];
    }

    const MapPlace m = placeOf(f);
    // The negated comparisons also turn away limits that are not numbers. The arrival samples are
    // already stored by now, and the canvas has not yet been switched to inverting.
    if (!(m.timeMax > m.timeMin) || !(m.xmax > m.xmin))
        return;
    tk::Canvas& c = f.surface();
    c.setForeColor(tk::RGB(255, 255, 0));
    c.setDrawMode(tk::Canvas::XorPen);
    // Ticks every 100 samples at "0.1", every 10 at "0.01"; any other text keeps 100.
    f.VolumePoints = d.cboStep.text() == "0.01" ? 10 : 100;
    const int spacing = f.VolumePoints;
    const bool values = d.chkValues.value() == 1;
    const int miss = f.CoreMissIndex;
    // The curve and its ticks invert what lies under them, three pixels wide: they show on
    // every colour of the map, and drawing them again takes them away.
    std::vector<tk::Canvas::Segment> marks;
    auto markInPanels = [&](double x1, double y1, double x2, double y2) {
        for (int panel = 0; panel < 3; ++panel)
            marks.push_back({x1 + panel * m.panel, y1, x2 + panel * m.panel, y2});
    };
    bool started = false;
    double lastX = 0, lastY = 0;
    for (int k = 0; k < timedomain::kArrivalSamples; ++k) {
        const double t = f.ArrivalTime[k], angle = f.ArrivalAngle[k];
        // The started flag and the last position change only for samples that pass this test, so a
        // join always begins at a point that lies on the map.
        if ((miss >= 1 && k == miss) || t == timedomain::kNoRay || !m.timeInside(t) || !m.angleInside(angle))
            continue;
        const double x = m.x(t), y = m.y(angle);
        // The sample index is the impact parameter in thousandths: sample 200 stands for 0.2.
        const double impact = k / 1000.0;
        // The join into the sample after the break is left out as well, because the last position
        // is still the one before the break and the line would bridge two separate branches. The
        // core limit governs joins only; ticks are still drawn beyond it.
        if (started && !(miss >= 1 && k == miss + 1) && (impact <= curve.coreLimit || d.chkNS.value() == 1))
            markInPanels(lastX, lastY, x, y);
        if (k == 0 && values)
            printInPanels(c, m.panel, x - 250, y - 100, "0");
        if (k % spacing == 0) {
            // The direction of the curve is taken from the sample 30 places back when its angle is
            // on the map, otherwise from the last drawn point. Sample 0 has neither and gets no
            // tick, only its printed value.
            double refX = lastX, refY = lastY;
            const bool hasRef = started || (k >= 30 && m.angleInside(f.ArrivalAngle[k - 30]));
            if (k >= 30 && m.angleInside(f.ArrivalAngle[k - 30])) {
                refX = m.x(f.ArrivalTime[k - 30]);
                refY = m.y(f.ArrivalAngle[k - 30]);
            }
            // A reference at the same height would make the slope a division by zero, so no tick
            // is drawn there.
            if (hasRef && refY != y) {
                // The slope is that of the line at right angles to the curve, and the root keeps
                // the tick's length the same at every slope. From reference (100, 100) to (130,
                // 140) the slope is -0.75 and half is 90 / 1.25 = 72, so the tick runs from (202,
                // 86) to (58, 194), 90 to each side. Ticks between the hundreds reach 50.
                const double slope = (x - refX) / (refY - y);
                const double half = (k % 100 == 0 ? 90 : 50) / std::sqrt(1 + slope * slope);
                markInPanels(x + half, y + slope * half, x - half, y - slope * half);
                if (k % 200 == 0 && values) {
                    QString text = qs(signedText(impact));
                    // The value at sample 1000 is printed to the right of the curve. The others go
                    // to the left, 50 further for each character, so a text of three characters
                    // starts 400 before the point.
                    if (k == 1000)
                        printInPanels(c, m.panel, x + 100, y - 150, text);
                    else
                        printInPanels(c, m.panel, x - 250 - 50 * text.size(), y - 100, text);
                }
            }
        }
        started = true;
        lastX = x;
        lastY = y;
    }
    c.invertLines(marks, 3);
    endDrawing(c);
    c.setFontSize(8.25);
}

void TimePlotSW(Form1& f)
{
    const MapPlace m = placeOf(f);
    dlogTimePlot& d = f.dialog<dlogTimePlot>();
    tk::Canvas& c = f.surface();
    const double index = tk::valueOf(d.txtRI_Surface);
    const std::int32_t last = timedomain::kArrivalSamples - 1;
    // The wave starts at the grazing ray of the last TimePlot; without it there is nothing to draw.
    if (!f.ArrivalTime.contains(last) || !(m.timeMax > m.timeMin) || !(m.xmax > m.xmin))
        return;
    const double t0 = f.ArrivalTime[last], a0 = f.ArrivalAngle[last];
    if (t0 == timedomain::kNoRay || !m.timeInside(t0))
        return;
    // Time the wave needs for one degree of arc along the surface. For a radius of 10 micrometres
    // and index 1 it is about 0.1745 / 0.2998 = 0.58 fs.
    const double creep = kPi / 180 * f.Radius * index / timedomain::kLightMicronsPerFs;
    double t1 = 0, end1 = 0, t2 = 0, end2 = 0;
    bool second = true;
    // The last two samples tell which way the angle was moving, and the wave goes on that way to
    // the edge of the map, then back across it. With a map of 0 to 180 degrees, a falling angle of
    // 60 at time 100 and 0.5 per degree, it reaches 0 at time 130 and 180 at time 220.
    if (f.ArrivalAngle[last] > f.ArrivalAngle[last - 1]) {
        t1 = t0 + creep * (m.xmax - a0);
        end1 = m.xmax;
        t2 = t1 + creep * (m.xmax - m.xmin);
        end2 = m.xmin;
    } else {
        t1 = t0 + creep * (a0 - m.xmin);
        end1 = m.xmin;
        // Round the back only from 0 degrees: otherwise where the wave goes on is not on the map.
        second = m.xmin == 0;
        t2 = t1 + creep * (m.xmax - m.xmin);
        end2 = m.xmax;
    }
    c.setForeColor(tk::RGB(255, 255, 0));
    c.setDrawMode(tk::Canvas::XorPen);
    if (m.timeInside(t1)) {
        c.setDrawStyle(tk::Canvas::Dash);
        lineInPanels(c, m.panel, m.x(t0), m.y(a0), m.x(t1), m.y(end1));
        if (second) {
            if (m.timeInside(t2)) {
                lineInPanels(c, m.panel, m.x(t1), m.y(end1), m.x(t2), m.y(end2));
            } else if (t2 > m.timeMax) {
                // The second leg is cut at the right edge of the panel, at the angle reached by
                // then. In a leg from 0 degrees at time 130 to 180 at time 220, a map ending at
                // time 200 cuts it at 140 degrees.
                const double angle = end1 + (end2 - end1) * (m.timeMax - t1) / (t2 - t1);
                lineInPanels(c, m.panel, m.x(t1), m.y(end1), m.panel, m.y(angle));
            }
        }
    }
    endDrawing(c);
}
