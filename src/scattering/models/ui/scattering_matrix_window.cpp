/*
 * Turns stored complex amplitudes into four plotted series. The input check comes first and can
 * end the run; then the source arrays and index range are chosen, and models::matrixSeries fills
 * the series and reports their extremes. Those extremes feed the automatic limits of the first
 * panel, so the panel table is built only after the limits are settled. Frames, curves and labels
 * then go through the same table, with the form's KeepYLimits and ShownPanelName switched around
 * the drawing calls.
 */
#include "scattering/models/ui/scattering_matrix_window.h"

#include <algorithm>
#include <array>

#include "control/services.h"
#include "graph/graph_window.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/controls.h"
#include "scattering/models/scattering_matrix.h"
#include "settings/kind_traits.h"

using kinds::GraphFamily;

namespace {

// One quarter of the plot area. The series pointer refers to an array of the form and owns
// nothing.
struct Panel {
    Array1<double>* series;
    float left, right, top, bottom;
    double yMin, yMax;
    const char* label;
};

} // namespace

void Mueller(Form1& f)
{
    auto& svc = control::services();
    double xmin = textValue(f.values().xmin), xmax = textValue(f.values().xmax);
    svc.CheckInput(f, xmin, xmax, f.YMin, f.YMax, f.InputError);
    if (f.InputError == 1)
        return;

    // The larger of the two last indices, so the series can be indexed by calculation or by
    // plotted point.
    const std::int32_t n = std::max(f.LastPointIndex, f.LastCalcIndex);
    for (auto* a : {&f.MuellerS11, &f.MuellerS12, &f.MuellerS33, &f.MuellerS34})
        a->redim(n);
    // Angle graphs read the amplitudes of the angle run, other graphs the stored pair; the index
    // range must come from the same choice.
    const bool overAngle = kinds::isAngleGraph(f.GraphType);
    const Array2<double>& s1 = overAngle ? f.AmplitudeS1 : f.StoredPairA;
    const Array2<double>& s2 = overAngle ? f.AmplitudeS2 : f.StoredPairB;
    const std::int32_t first = overAngle ? f.FirstCalcIndex : f.FirstPointIndex;
    // Only the points that the amplitudes and the series hold.
    const std::int32_t last =
        std::min({overAngle ? f.LastCalcIndex : f.LastPointIndex, n, s1.upper2(), s2.upper2()});
    f.ColourMax = 0;
    models::MatrixExtremes extremes;
    // Row 0 holds the real and row 1 the imaginary parts, so arrays without a row 1 are not read
    // and the extremes keep their defaults.
    if (first >= 0 && s1.upper1() >= 1 && s2.upper1() >= 1) {
        extremes = models::matrixSeries({s1.row(0), s1.row(1), s2.row(0), s2.row(1)}, first, last,
                                        {f.MuellerS11.span(), f.MuellerS12.span(), f.MuellerS33.span(),
                                         f.MuellerS34.span()});
    }
    f.ColourMax = extremes.largest;
    // The index one past the last point: 182 after 1 to 181, or first itself when the range is
    // empty.
    f.AngleIndex = std::max(first, last + 1);

    // In other run states, such as overplotting, the stored limits stay, so a new curve keeps the
    // scale of the frames already drawn.
    if (f.RunState == kRunNewPlot || f.RunState == kRunReplot) {
        if (f.values().ymin == "Automatic") {
            double lowest = extremes.lowest;
            svc.GridYmin(f, lowest, f.MuellerYMin);
        } else {
            f.MuellerYMin = textValue(f.values().ymin);
        }
        if (f.values().ymax == "Automatic")
            svc.GridYmax(f, f.ColourMax, f.MuellerYMax);
        else
            f.MuellerYMax = textValue(f.values().ymax);
    }

    // The panels leave a gap of 4 % of the width and 8 % of the height between them: a plot from
    // 100 to 1100 splits at 580 and 620.
    const float w = f.PlotRight - f.PlotLeft, h = f.PlotBottom - f.PlotTop;
    const float xA = f.PlotLeft + 0.48f * w, xB = f.PlotLeft + 0.52f * w;
    const float yA = f.PlotTop + 0.46f * h, yB = f.PlotTop + 0.54f * h;
    const std::array<Panel, 4> panels{{
        {&f.MuellerS11, f.PlotLeft, xA, f.PlotTop, yA, f.MuellerYMin, f.MuellerYMax, "S11"},
        {&f.MuellerS12, xB, f.PlotRight, f.PlotTop, yA, -1, 1, "S12/S11"},
        {&f.MuellerS33, f.PlotLeft, xA, yB, f.PlotBottom, -1, 1, "S33/S11"},
        {&f.MuellerS34, xB, f.PlotRight, yB, f.PlotBottom, -1, 1, "S34/S11"},
    }};
    // The first panel's frame clears the window (unless overplotting); the others keep it.
    if (f.RunState != kRunOverplot) {
        for (std::size_t i = 0; i < panels.size(); ++i) {
            const Panel& p = panels[i];
            f.KeepYLimits = i == 0 ? 0 : 1;
            svc.Grid(f, p.left, p.right, p.top, p.bottom, f.XMin, f.XMax, p.yMin, p.yMax);
        }
    }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Plot gets copies of the limits and the count, so the table and the form keep theirs for
        // the next panel and the labels.
        Panel p = panels[i];
        f.KeepYLimits = i == 0 ? 0 : 1;
        // Each panel's curve is kept under its element's name: copied and read out as such.
        f.ShownPanelName = p.label;
        LineColour(f);
        std::int32_t count = f.AngleCount;
        double x0 = f.XMin, x1 = f.XMax;
        Plot(f, count, *p.series, p.left, p.right, p.top, p.bottom, x0, x1, p.yMin, p.yMax);
    }
    // Both are reset so that later plots are not taken for a panel or held to these limits.
    f.ShownPanelName.clear();
    f.KeepYLimits = 0;
    tk::Canvas& c = f.surface();
    c.setFontSize(16);
    for (const Panel& p : panels) {
        f.TempText = p.label;
        const QString text = QString::fromStdString(f.TempText);
        c.setCurrentX(p.right - c.textWidth(text));
        c.setCurrentY(p.top);
        c.print(text);
    }
    c.setFontSize(8.25);
}
