/*
 * Collects the maxima of the curves on show and lists them in a dialog, one row per maximum.
 * mnuMaxima_Click refuses when there is no curve to read and otherwise refills the dialog before
 * showing it, so the list belongs to the graph as it stands at that moment. fill keeps what
 * shownMaxima returned in lists_; Copy formats that stored result and does not read the curves
 * again.
 */
#include "graph/dlogMaxima.h"

#include <algorithm>
#include <cmath>

#include "graph/shown_curves_window.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "platform/messages.h"
#include "platform/surface_picture.h"
#include "settings/kind_traits.h"

using namespace layout;

namespace {

// Pads but does not cut: a text longer than width comes back whole and pushes the later columns of
// its row to the right.
QString padded(const std::string& s, int width)
{
    QString q = QString::fromStdString(s);
    return q.leftJustified(width, QLatin1Char(' '));
}

}  // namespace

std::vector<std::pair<std::string, std::vector<graph::Maximum>>> shownMaxima(const Form1& f, bool every)
{
    std::vector<std::pair<std::string, std::vector<graph::Maximum>>> out;
    if (!curvesOnShow(f))
        return out;
    const ShownFrame& a = f.ShownAxes;
    const std::vector<std::string> legends = shownLegends(f);
    // A frame 9000 units wide counts as 600 pixels; the floor of 1 keeps a frame narrower than 15
    // units from giving 0.
    const int pixels = std::max(1, static_cast<int>((a.right - a.left) / 15));
    const bool angles = kinds::isAngleGraph(a.graphType) && !f.values().fft && a.xName == "Angle";
    for (const ShownCurve& c : shownCurvesRead(f)) {
        // The index of the curve's entry in ShownSources. The size checks below let a curve
        // without such an entry through, with a ripple width of 0 and no rainbow names.
        const auto k = static_cast<std::size_t>(c.drawing);
        // An angle graph of a drop is read with its fine ripple smoothed out, whatever the zoom.
        const double ripple =
            angles && k < f.ShownSources.size() ? graph::rippleWidthOf(f.ShownSources[k].sizeParameter) : 0.0;
        std::vector<graph::Maximum> m = every ? graph::localMaxima(c, a.xMin, a.xMax)
                                              : graph::readMaxima(c, a.xMin, a.xMax, a.logX, pixels, ripple);
        // The bows of the sphere each drawing was computed for.
        if (!every && angles && k < f.ShownSources.size() && f.ShownSources[k].relativeIndex > 1)
            graph::nameRainbows(m, f.ShownSources[k].relativeIndex);
        // A curve without maxima still gets its entry, with an empty list; fill then adds no row
        // for it.
        out.emplace_back(graph::curveTitle(c, legends), std::move(m));
    }
    return out;
}

dlogMaxima::dlogMaxima(Form1& f) : tk::Dialog("dlogMaxima", &f), f_(f)
{
    setWindowTitle("Maxima");
    setSize(9600, 6600);
    label(Label1, client(), 120, 120, 7000, 255, "Maxima of the curves on show, as read off the graph");
    check(chkEvery, client(), 120, 420, 4000, 255, "Every local maximum");
    lstMaxima.place(client(), 120, 780, 9240, 4560);
    // The columns are made by padding with spaces, so they line up only in a fixed-width font.
    lstMaxima.setFont("Liberation Mono", 8);
    button(cmdCopy, client(), 6000, 5520, 1500, "Copy");
    closeButton(cmdClose, *this, client(), 7740, 5520, 1500);
    cmdClose.setCaption("Close");
    cmdClose.setCancel(true);
    chkEvery.onClick = [this] { chkEvery_Click(); };
    cmdCopy.onClick = [this] { cmdCopy_Click(); };
}

void dlogMaxima::fill()
{
    const bool every = chkEvery.value() == 1;
    Label1.setCaption(every ? "Every local maximum of the curves on show, within the axes"
                            : "Maxima of the curves on show, as read off the graph");
    // Replaces the stored lists before the rows are built from them, so that the list box and Copy
    // give the same maxima.
    lists_ = shownMaxima(f_, every);
    lstMaxima.clear();
    const std::string x = f_.ShownAxes.xName;
    lstMaxima.addItem(padded("Curve", 26) + padded(x, 14) + padded("Value", 14) + "Reading");
    for (const auto& [title, maxima] : lists_)
        for (const graph::Maximum& m : maxima)
            lstMaxima.addItem(padded(title, 26) + padded(graph::readable(m.peakX), 14) +
                              padded(graph::readable(m.peakY), 14) + QString::fromStdString(m.reading));
}

void dlogMaxima::chkEvery_Click() { fill(); }

void dlogMaxima::cmdCopy_Click() { tk::copyTextToClipboard(QString::fromStdString(graph::maximaTable(f_.ShownAxes, lists_))); }

void mnuMaxima_Click(Form1& f)
{
    if (!curvesOnShow(f) || f.ShownCurves.empty()) {
        tk::MsgBox("No curves are on show: the maxima are read from the curves of an axes graph.", tk::OkOnly,
                   "Maxima");
        return;
    }
    dlogMaxima& d = f.dialog<dlogMaxima>();
    d.fill();
    d.showModal();
}
