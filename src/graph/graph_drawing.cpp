/*
 * Draws the frame of a graph (background, grid, axes, labels, titles) with drawGraphFrame and one
 * curve per call with drawSeries. Positions and label texts come from layout functions such as
 * linearXAxis and polarGridLayout; the code here turns them into lines and prints. The canvas
 * carries state from one step to the next, above all the font and the fore colour, so the order of
 * the steps matters. drawGraphFrame may change the limits it is given, and curves have to be laid
 * out with the limits as it leaves them. It does not draw the logo but returns where and how it is
 * to stand.
 */
#include "graph/graph_drawing.h"

#include <QString>

#include "graph/axis_titles.h"
#include "platform/canvas.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;

namespace graph {

namespace {

using tk::Canvas;
using tk::Colour;
using tk::kBlack;

QString q(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

void printAt(Canvas& c, double x, double y, const std::string& text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print(q(text));
}

// The width is measured in the font the canvas holds at the call, so the font has to be set
// before.
void printCentredAt(Canvas& c, double centreX, double y, const std::string& text)
{
    printAt(c, centreX - c.textWidth(q(text)) / 2, y, text);
}

bool largeSize(const FrameOptions& o)
{
    return o.size == GraphSize::Large || o.size == GraphSize::VeryLarge;
}

// 0 stands for a size without a logo font of its own; drawGraphFrame then leaves sizeSet false.
double logoFontSize(GraphSize s)
{
    switch (s) {
    case GraphSize::VeryLarge:
        return 18;
    case GraphSize::Large:
        return 16;
    case GraphSize::Medium:
        return 10;
    case GraphSize::Small:
        return 8;
    default:
        return 0;
    }
}

// The scattering matrix (against angle or wavelength): its elements are normalised, drawn on
// the fixed axis of the polarisation.
bool scatteringMatrix(const FrameOptions& o)
{
    return kinds::curvesOf(kinds::graphOf(o.graphType, static_cast<std::int16_t>(o.graphSubtype))) == kinds::Curves::Matrix;
}

// Whether the frame starts on an emptied canvas; otherwise it is drawn over what is there. A
// matrix graph with kept limits and one wavelength is not cleared, the same graph with five
// wavelengths is. An intPol graph that is neither polar nor a matrix is left uncleared whatever
// the wavelength count.
bool clears(const FrameOptions& o)
{
    const bool matrix = scatteringMatrix(o);
    if ((o.ampPhase || o.intPol) && o.polar)
        return true;
    if (!matrix && !o.ampPhase && !o.intPol)
        return true;
    if (matrix && !(o.runState == 2 || o.keepYLimits))
        return true;
    return o.wavelengthCount != 1 && !o.intPol;
}

void drawLinearX(Canvas& c, const PlotRect& r, double xmin, double xmax, const FrameOptions& o,
                 Colour grid)
{
    const LinearXAxis a = linearXAxis(xmin, xmax, r, o.size);
    c.line(r.left, r.bottom, r.left, r.bottom + 50, kBlack);
    c.line(r.right, r.bottom, r.right, r.bottom + 100, kBlack);
    for (const XTick& t : a.ticks) {
        if (t.atEnd)
            c.line(t.screenX, r.top, t.screenX, r.bottom, kBlack);
        // An end tick has its black line already; with the grid on it is drawn again in black,
        // since the grid colour would cover it.
        if (o.majorGridX)
            c.line(t.screenX, r.top, t.screenX, r.bottom, t.atEnd ? kBlack : grid);
        c.line(t.screenX, r.bottom, t.screenX, r.bottom + 75, kBlack);
    }
    c.setForeColor(kBlack);
    for (const XLabel& l : a.labels) {
        c.line(l.screenX, r.bottom, l.screenX, r.bottom + 120, kBlack);
        printCentredAt(c, l.screenX, r.bottom + 150, l.text);
    }
    for (const XLabel* l : {&a.minLabel, &a.maxLabel}) {
        printCentredAt(c, l->screenX, r.bottom + 150, l->text);
        c.line(l->screenX, r.bottom, l->screenX, r.bottom + 120, kBlack);
    }
}

void drawLogX(Canvas& c, const PlotRect& r, double xmin, double xmax, const FrameOptions& o,
              Colour grid)
{
    const LogXAxis a = logXAxis(xmin, xmax, r, o.majorGridX, o.minorGridX,
                                o.background == Background::White, largeSize(o));
    c.setForeColor(kBlack);
    c.line(r.left, r.bottom, r.left, r.bottom + 50, grid);
    // The x of a logarithmic label is the left edge of its text, so it is printed as it comes,
    // while drawLinearX centres its labels on their marks.
    printAt(c, a.minLabel.screenX, r.bottom + 100, a.minLabel.text);
    c.line(r.right, r.bottom, r.right, r.bottom + 50, grid);
    printAt(c, a.maxLabel.screenX, r.bottom + 100, a.maxLabel.text);
    for (const LogXMark& m : a.marks) {
        if (m.line)
            c.line(m.screenX, r.top, m.screenX, r.bottom, m.blackLine ? kBlack : grid);
        if (m.label) {
            c.line(m.screenX, r.bottom, m.screenX, r.bottom + 50, kBlack);
            c.setForeColor(kBlack);
            printAt(c, m.textX, r.bottom + 100, m.text);
        }
    }
}

void drawYLabels(Canvas& c, const PlotRect& r, const LinearYAxis& a, Colour grid, bool fixed,
                 bool majorGrid)
{
    for (const YGridLine& g : a.gridLines) {
        // A fixed axis gets its grid lines whatever majorGrid says, and no ticks. A linear axis
        // gets these lines, and the ticks that go with them, only when the major grid is on.
        if (fixed) {
            c.line(r.left + 20, g.screenY, r.right, g.screenY, grid);
        } else if (majorGrid) {
            c.line(r.left + 20, g.screenY, r.right, g.screenY, grid);
            c.line(r.left - 70, g.screenY, r.left, g.screenY, kBlack);
        }
    }
    c.setForeColor(kBlack);
    for (const YLabel& l : a.labels) {
        if (!fixed)
            c.line(r.left - 100, l.screenY, r.left, l.screenY, kBlack);
        // Raised by 100 so that the text stands beside its line and not below it.
        printAt(c, l.textX, l.screenY - 100, l.text);
    }
    c.line(r.left - 100, r.top, r.left, r.top, kBlack);
    printAt(c, a.maxLabel.textX, r.top - 100, a.maxLabel.text);
    c.line(r.left - 100, r.bottom, r.left, r.bottom, kBlack);
    printAt(c, a.minLabel.textX, r.bottom - 100, a.minLabel.text);
}

// Prints one label of the logarithmic y axis in one of two forms: a plain number, or a text
// followed by a raised exponent in a font of its own. The first is complete after one print and
// returns early, before the font is touched.
void drawLogYLabel(Canvas& c, const PlotRect& r, const LogYLabel& l, const FrameOptions& o)
{
    c.line(r.left - 50, l.screenY, r.left, l.screenY, kBlack);
    c.setForeColor(kBlack);
    c.setCurrentY(l.screenY - 100);
    if (l.plain) {
        // The room is estimated at 100 per character, not measured: a text of four characters
        // starts 150 + 400 = 550 left of the axis.
        printAt(c, r.left - 150 - 100.0 * static_cast<double>(l.text.size()), l.screenY - 100,
                l.text);
        return;
    }
    if (l.mantissaOne) {
        // With sizeSpecial the text is measured, so that it ends 300 left of the axis and is
        // centred on the height of its tick. Otherwise it starts at a fixed x, which does not
        // follow the frame's left edge.
        if (o.sizeSpecial)
            printAt(c, r.left - 300 - c.textWidth(q(l.text)), l.screenY - c.textHeight(q(l.text)) / 2,
                    l.text);
        else
            printAt(c, 550, l.screenY - 100, l.text);
    } else {
        printAt(c, 160, l.screenY - 100, l.text);
    }
    // The exponent as a superscript, in its own small font.
    const QString font = c.fontName();
    const double size = c.fontSize();
    const bool bold = c.fontBold();
    double x = o.size == GraphSize::Large ? 775 : 750;
    double y = l.screenY - 200;
    if (o.sizeSpecial) {
        c.setFontSize(11);
        c.setFontBold(true);
        x = r.left - 350;
        y = l.screenY - 300;
    } else {
        c.setFontName(QStringLiteral("Small Fonts"));
        c.setFontSize(7);
        c.setFontBold(false);
    }
    printAt(c, x, y, l.exponent);
    // Put back for the next label, which is printed and measured in whatever font the canvas
    // holds.
    c.setFontName(font);
    c.setFontSize(size);
    c.setFontBold(bold);
}

void drawLogY(Canvas& c, const PlotRect& r, double ymin, double ymax, const FrameOptions& o,
              Colour grid)
{
    const LogYAxis a = logYAxis(ymin, ymax, r, o.size, o.majorGridY, o.minorGridY);
    for (const LogYLine& l : a.lines) {
        if (l.across)
            c.line(r.left, l.screenY, r.right, l.screenY, l.black ? kBlack : grid);
        if (l.tick)
            c.line(r.left - 100, l.screenY, r.left, l.screenY, kBlack);
    }
    for (const LogYLabel& l : a.labels)
        drawLogYLabel(c, r, l, o);
}

void drawTitles(Canvas& c, const PlotRect& r, const FrameOptions& o)
{
    const std::string x = xAxisTitle(o.graphType, o.graphSubtype, o.fourier);
    c.setForeColor(kBlack);
    // Printed before the y title, because the pieces of that title change the font.
    if (!x.empty())
        printCentredAt(c, (r.left + r.right) / 2, r.bottom + (o.sizeSpecial ? 450 : 350), x);
    // With several wavelengths the frame keeps its x title but gets no y title.
    if (o.wavelengthCount > 1)
        return;
    YTitleOptions yo;
    yo.keepYLimits = o.keepYLimits;
    yo.amplitude = o.amplitude;
    yo.ampPhase = o.ampPhase;
    yo.intPol = o.intPol;
    yo.quantity = o.intensityQuantity;
    for (const TitlePiece& p : yAxisTitle(o.graphType, o.graphSubtype, r.top, r.bottom, yo)) {
        c.setFontName(q(p.font));
        c.setFontSize(p.size);
        c.setFontBold(p.bold);
        c.setCurrentX(p.x);
        // For a piece on the next line p.y is an offset from where the piece before left the
        // canvas; otherwise it is a position. The pieces must therefore be printed in the order
        // given.
        c.setCurrentY(p.nextLine ? c.currentY() + p.y : p.y);
        if (p.newLineFirst)
            c.print(QString());
        c.print(q(p.text));
    }
}

}  // namespace

Colour gridLineColour(const FrameOptions& o)
{
    switch (o.background) {
    case Background::White:
        return tk::RGB(192, 192, 192);
    case Background::Black:
        return tk::RGB(64, 128, 128);
    case Background::Grey:
        return tk::RGB(64, 64, 64);
    default:
        // On the remaining background the colour depends on the wavelength count: pale cyan for a
        // single wavelength, dark grey otherwise.
        return o.wavelengthCount == 1 ? tk::RGB(128, 255, 255) : tk::RGB(64, 64, 64);
    }
}

// Works in layers, each over the one before: clearing, the filled plot area, axes with their grid,
// the black border, the titles. The fill has to come before the axes or it would cover the grid.
// At the end the font and fore colour are set to fixed values, whatever the titles left behind;
// the polar branch returns earlier and skips that.
LogoPlacement drawGraphFrame(Canvas& c, const PlotRect& r, FrameLimits& lim,
                             const FrameOptions& o)
{
    LogoPlacement logo;
    c.setFontBold(true);
    c.setBackColor(o.background == Background::White ? tk::kWhite : tk::kButtonFace);
    if (o.sizeSpecial)
        c.setFontSize(14);
    if (clears(o))
        c.cls();

    const bool single = o.wavelengthCount == 1;
    // fillBox below is given no colour and paints with this one, so nothing on the way there may
    // change the fore colour.
    c.setForeColor(single ? o.graphBackground : o.colourPlotBackground);
    logo.colour = single ? o.logoColour : tk::RGB(100, 100, 100);
    const Colour grid = gridLineColour(o);

    const bool right = o.logoCorner == LogoCorner::TopRight || o.logoCorner == LogoCorner::BottomRight;
    // The corner decides only the left position here; the top is set further down, 3200 for a
    // polar graph and 3480 for the others.
    logo.left = right ? r.right - 3000 : 1080;
    logo.fontSize = logoFontSize(o.size);
    logo.sizeSet = logo.fontSize > 0;

    if (o.polar) {
        // The polar display draws its own grid; no axes, frame or titles here.
        PolarGridOptions po;
        po.centreX = o.polarCentreX;
        po.centreY = o.polarCentreY;
        po.radius = o.polarRadius;
        po.ymin = lim.ymin;
        po.ymax = lim.ymax;
        po.linearRings = o.polarLinear;
        po.logCaption = o.logY;
        po.amplitude = o.ampPhase;
        drawPolarGrid(c, polarGridLayout(po), grid, o.graphBackground);
        // Set after the grid is drawn, so the grid's own captions do not get this size; it stays
        // in force on return.
        if (o.sizeSpecial) {
            c.setFontSize(24);
            c.setFontBold(true);
        }
        logo.colour = tk::RGB(100, 100, 100);
        logo.top = 3200;
        return logo;
    }

    c.fillBox(r.left, r.top, r.right, r.bottom);
    logo.top = 3480;
    if (kinds::isCurveFamily(o.graphType)) {
        if (o.hideLogo) {
            logo.visible = false;
        } else if (!single) {
            logo.colour = tk::RGB(100, 100, 100);
        } else {
            // Light grey on a pale background and a darker grey on the others replace the
            // logoColour taken above.
            const bool pale = o.background == Background::Default || o.background == Background::White;
            logo.colour = pale ? tk::RGB(200, 200, 200) : tk::RGB(100, 100, 100);
        }
    } else {
        // Graphs outside the curve family carry no logo, and sizeSet is taken back so that the
        // font size found above is not applied.
        logo.visible = false;
        logo.sizeSet = false;
    }
    c.setCurrentX(r.left + 100);
    c.setCurrentY(r.top + 200);

    // A logarithmic x axis needs a positive range; otherwise the axis is drawn linear.
    const bool logX = o.xScaleChoice && o.logX && lim.xmin > 0 && lim.xmax > lim.xmin;
    if (logX) {
        drawLogX(c, r, lim.xmin, lim.xmax, o, grid);
    } else {
        // The start of the axis may move; it goes back through lim so that axis and curves share
        // the same left limit.
        lim.xmin = linearXAxisStart(lim.xmin, lim.xmax, o.graphType);
        drawLinearX(c, r, lim.xmin, lim.xmax, o, grid);
    }

    // Three kinds of y axis. The logarithmic one is drawn only when the limits are not kept. Kept
    // limits give the fixed axis for ampPhase, intPol and matrix graphs; the remaining cases get
    // the linear axis, even with logY set when the limits are kept.
    if (!o.keepYLimits && o.logY) {
        // Not used for the axis here: it is raised for the caller, who gets it back in lim,
        // because 0 has no finite logarithm.
        if (lim.dataMin == 0)
            lim.dataMin = 0.0001;
        // The lower limit of a logarithmic axis must be positive.
        if (lim.ymin <= 0)
            lim.ymin = 0.0001;
        drawLogY(c, r, lim.ymin, lim.ymax, o, grid);
    } else if (o.keepYLimits && (o.ampPhase || o.intPol || scatteringMatrix(o))) {
        // The phase ticks are left for an ampPhase graph that is neither intPol nor a matrix;
        // those two take precedence.
        const FixedTicks kind = (o.intPol || scatteringMatrix(o))
                                    ? FixedTicks::Polarisation
                                    : FixedTicks::Phase;
        drawYLabels(c, r, fixedYAxis(kind, lim.ymin, lim.ymax, r, largeSize(o)), grid, true, false);
    } else {
        drawYLabels(c, r, linearYAxis(lim.ymin, lim.ymax, r), grid, false, o.majorGridY);
    }

    // The border comes after the grid, so it must be hollow: a solid fill would paint over the
    // plot area.
    c.setFillStyle(Canvas::FillTransparent);
    c.box(r.left, r.top, r.right, r.bottom, kBlack);
    drawTitles(c, r, o);

    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontBold(false);
    c.setFontSize(8);
    c.setForeColor(kBlack);
    return logo;
}

// Draws one laid-out curve in the fore colour the canvas holds at the call, since its lines,
// markers and circles are given no colour. The caller sets that colour first and must set it again
// for the next curve, because the canvas is left with a black, solid line of width 1.
void drawSeries(Canvas& c, const PlotRect& r, const SeriesLayout& layout, const CurveStyle& style,
                const CurveProgress& progress)
{
    c.setDrawStyle(style.lineStyle);
    c.setDrawWidth(style.lineWidth);
    const std::size_t pieces = layout.pieces.size();
    for (std::size_t k = 0; k < pieces; ++k) {
        const ScreenPiece& p = layout.pieces[k];
        c.line(p.x0, p.y0, p.x1, p.y1);
        // Reports the share drawn after each full batch of kCurveProgressPoints pieces. A last
        // batch that is not full is not reported, so 1 is reached only when the number of pieces
        // is a multiple of it. An empty progress is skipped.
        if (progress && k % kCurveProgressPoints == kCurveProgressPoints - 1)
            progress(static_cast<double>(k + 1) / static_cast<double>(pieces));
    }
    for (const ScreenMarker& m : layout.markers) {
        // Kind 1 is a circle of radius 70; any other kind is a cross of the same reach.
        if (m.kind == 1) {
            c.circle(m.x, m.y, 70);
        } else {
            c.line(m.x - 70, m.y - 70, m.x + 70, m.y + 70);
            c.line(m.x + 70, m.y - 70, m.x - 70, m.y + 70);
        }
    }
    for (const ScreenCircle& k : layout.circles)
        c.circle(k.x, k.y, k.radius);
    for (const PolarText& t : layout.labels)
        printAt(c, t.x, t.y, t.text);
    // Set back before the frame is redrawn, or its edges would come out in the curve's colour,
    // style and width.
    c.setForeColor(kBlack);
    c.setDrawStyle(Canvas::Solid);
    c.setDrawWidth(1);
    // Redraws the edges over a curve that ran along or across them; without style.frame the curve
    // stays on top.
    if (!style.frame)
        return;
    c.line(r.left, r.bottom, r.right, r.bottom);
    // The top edge is left out on an albedo graph, so a curve running along it stays visible.
    if (kinds::dropQuantityOf(style.graphType) != kinds::DropQuantity::Albedo)
        c.line(r.left, r.top, r.right, r.top);
    c.line(r.left, r.top, r.left, r.bottom);
    c.line(r.right, r.top, r.right, r.bottom);
}

}  // namespace graph
