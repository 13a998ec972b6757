/*
 * Works out which texts, sample lines and markers go beside a graph and where, in twips, without
 * drawing anything. legendLayout(), printedValues() and mapLogo() are independent of each other:
 * each takes a plain record of inputs and returns lists that PolarLabel, VisibleData and LogoLee
 * then paint. They keep no state between calls, so the same inputs give the same layout. The graph
 * type is tested first in the legend and the logo, and decides whether there is anything to place
 * at all.
 */
#include "graph/text_layout.h"
#include "scattering/mie/efficiencies.h"

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::Method;

namespace graph {

namespace {

struct Slots {
    double s1, s2, s3;
};

// Slot positions by graph size; Variable (fitted to the window, like Very large) takes the
// large slots and Special (the Medium rectangle) the medium ones. Each text ends before the
// next sample line: "Perpendicular polarisation" takes some 2100 twips in its bold font and
// "Parallel polarisation" 1600, after the 800 of its sample line.
Slots legendSlots(GraphSize size, bool special)
{
    switch (size) {
    case GraphSize::VeryLarge:
    case GraphSize::Large:
        return {1400, 6500, 12000};
    case GraphSize::Medium:
        return {1000, 4300, 6800};
    case GraphSize::Small:
        return {1000, 4000, 6600};
    default:
        return special ? Slots{1000, 4300, 6800} : Slots{1400, 6500, 12000};
    }
}

void legend(LegendLayout& l, double slot, LegendColour colour, const std::string& text, int width = 1,
            double row = 0)
{
    l.lines.push_back({slot, 3100 + row, slot + 700, 3100 + row, colour, width});
    l.texts.push_back({slot + 800, 3000 + row, text});
}

// The third legend, in slot 3 of the legend row at every size: a row higher it would lie under
// the command buttons.
void thirdLegend(LegendLayout& l, const Slots& s, const std::string& text)
{
    legend(l, s.s3, LegendColour::Black, text);
}

std::string number(double v)
{
    return signedText(v) + " ";
}

}  // namespace

LegendLayout legendLayout(const LegendInputs& in)
{
    LegendLayout l;
    // These graphs have no strip, so PolarLabel leaves the area untouched. The returns further
    // down keep `any` true, and the strip is then painted over even when no entry follows, which
    // removes an earlier legend.
    if (kinds::isSingleQuantity(in.graphType) || kinds::isPictureFamily(in.graphType) || kinds::isVolume(in.graphType) || in.wavelengthCount != 1) {
        l.any = false;
        return l;
    }
    l.clearStrip = true;
    const Slots s = legendSlots(in.size, in.sizeSpecial);
    if (kinds::isEfficiencyFamily(in.graphType)) {
        // The efficiencies against wavelength number their variants as those against size do.
        const kinds::Efficiency efficiency =
            kinds::efficiencyOf(GraphFamily::EfficiencyRadius, static_cast<std::int16_t>(in.graphSubtype));
        if (efficiency != kinds::Efficiency::Q && efficiency != kinds::Efficiency::C)
            return l;
        const std::string k = efficiency == kinds::Efficiency::Q ? "Q" : "C";
        if (in.curveMode == 2) {
            legend(l, s.s1, LegendColour::First, k + "ext");
            legend(l, s.s2, LegendColour::Second, k + "sca");
            thirdLegend(l, s, k + "abs");
        } else {
            // Outside mode 2 a single entry stands for both extinction and scattering, stating
            // that they are equal and that absorption is zero.
            legend(l, s.s1, LegendColour::First, k + "ext = " + k + "sca   " + k + "abs = 0");
        }
        return l;
    }
    if (kinds::curvesOf(kinds::graphOf(in.graphType, static_cast<std::int16_t>(in.graphSubtype))) == kinds::Curves::Matrix)
        return l;
    // The choice is compared by its exact text, so these spellings must stay the same as those of
    // the control. Other choices leave the strip cleared but empty.
    const bool both = in.polarisation == "Both";
    if (!both && in.polarisation != "All 3")
        return l;
    const int width = in.width2 ? 2 : 1;
    legend(l, s.s1, LegendColour::First, "Perpendicular polarisation", width);
    legend(l, s.s2, LegendColour::Second, "Parallel polarisation", width);
    if (both && in.markers) {
        // Half of the 700 twip sample line is 350, so the marker sits over its middle. At height
        // 3000 with a radius of 70 it reaches down to 3070 and stays clear of the line at 3100.
        l.markers.push_back({true, s.s1 + 350, 3000, LegendColour::First});
        l.markers.push_back({false, s.s2 + 350, 3000, LegendColour::Second});
    }
    if (!both)
        thirdLegend(l, s, "Unpolarised");
    return l;
}

// Lists the areas to paint over and the lines to print after them. The order of the lines matters:
// one without a height of its own is printed wherever the previous one left the cursor.
PrintedValues printedValues(const PrintedValuesInputs& in)
{
    PrintedValues p;
    if (in.screenWidthPx <= 800 || kinds::isLeeDiagram(in.graphType) || in.disperse)
        return p;
    p.shown = true;
    // The results block reaches down to the power lines at 2000, one text line high.
    p.clears = {{12000, 500, 15980, 2200}, {20000, 0, 24000, 2000}};
    if (!in.sizeSpecial && !in.polar)
        p.clears.push_back({in.plotLeft, in.plotBottom + 750, 0.9 * in.plotRight, in.plotBottom + 1000});
    if (kinds::isAngleGraph(in.graphType) && in.dataVisible) {
        const auto m = in.calcMethod;
        if (in.planeWave && kinds::rowOf(m).efficiencies) {
            p.lines.push_back({12000, 600, "Qsca = " + NumberText(in.qsca, 6)});
            p.lines.push_back({12000, 800, "Qext = " + NumberText(in.qext, 6)});
            // The modulus keeps a scattering value that rounding puts slightly above the
            // extinction from printing as a negative absorption.
            p.lines.push_back({12000, 1000, "Qabs = " + NumberText(std::abs(in.qsca - in.qext), 6)});
            if (in.backscatterFormed) {
                p.lines.push_back({12000, 1200, "Qback = " + NumberText(in.qback, 6)});
                p.lines.push_back({12000, 1400, "Qradar = " + NumberText(mie::radarEfficiency(in.qback), 6)});
                p.lines.push_back({12000, 1600, "g = " + NumberText(in.asymmetry, 6)});
            }
            if (kinds::curvesOf(kinds::graphOf(in.graphType, static_cast<std::int16_t>(in.graphSubtype))) == kinds::Curves::Irradiance) {
                // Heights in this block are fixed, so the power lines stay at 1800 and 2000 even
                // when the three backscatter lines above are left out.
                p.lines.push_back({12000, 1800, "Scattered power = " + NumberText(in.scatteredPower, 6) + " W"});
                p.lines.push_back(
                    {12000, 2000, "Backscattered power = " + NumberText(in.backscatteredPower, 6) + " W"});
            }
        }
        if (in.expert && in.gaussian && kinds::isSphereSeries(m)) {
            // The same box is already in `clears`, but VisibleData paints this one in the button
            // face colour, which differs from the earlier fill on a white background.
            p.timeClears.push_back({20000, 0, 24000, 2000});
            struct Stage {
                double reading, since;
                const char* text;
                int decimals;
            };
            // Each timer is a clock reading taken at the end of its stage, so a duration is the
            // reading less the one before. A start of 10, then 10.5 and 12.25, gives 0.5 and 1.75.
            const Stage stages[] = {
                {in.timerBessel, in.timerStart, "Modified Bessel functions: ", 6},
                {in.timerBeamCoeffs, in.timerBessel, "Beam shape coefficients: ", 2},
                {in.timerRiccati, in.timerBeamCoeffs, "Riccati-Bessel functions: ", 2},
                {in.timerScattering, in.timerRiccati, "Scattering calculations: ", 2},
            };
            bool first = true;
            for (const Stage& s : stages) {
                if (s.reading <= 0)
                    continue;
                PrintedLine line{20000, std::nullopt, s.text + number(RoundDecimals(s.reading - s.since, s.decimals))};
                // Only the first stage actually printed is given the top height; a skipped stage
                // does not use it up.
                if (first)
                    line.y = 0;
                first = false;
                p.lines.push_back(line);
            }
        }
    }
    if (in.dataVisible && in.planeWave && kinds::isAngleGraph(in.graphType)) {
        const double y = in.plotBottom + 750;
        p.lines.push_back({1000, y, "  0 deg: " + scientificText(in.forwardIntensity)});
        p.lines.push_back({0.4 * in.plotRight, y, "  180 deg: " + scientificText(in.backwardIntensity)});
        p.lines.push_back({0.7 * in.plotRight, y, "X = " + formatNumber(in.sizeParameter, "#,##0.######")});
    }
    return p;
}

MapLogo mapLogo(const MapLogoInputs& in)
{
    MapLogo m;
    if (kinds::isCurveFamily(in.graphType))
        return m;
    m.applies = true;
    // Other sizes leave the font size unset, and LogoLee then keeps the canvas's current one.
    if (in.size == GraphSize::VeryLarge || in.size == GraphSize::Large)
        m.fontSize = 16;
    else if (in.size == GraphSize::Medium)
        m.fontSize = 10;
    else if (in.size == GraphSize::Small)
        m.fontSize = 8;
    m.endFontSize = in.sizeSpecial ? 16 : 8;
    // Hidden logos still return `applies` and the font sizes, so the text that follows is set the
    // same way with or without them.
    if (in.hideLogo)
        return m;
    const bool pale = in.background == Background::Default || in.background == Background::White;
    m.colour = in.wavelengthCount == 1 && pale ? tk::RGB(200, 200, 200) : tk::RGB(100, 100, 100);
    const bool top = in.corner == LogoCorner::TopLeft || in.corner == LogoCorner::TopRight;
    const bool right = in.corner == LogoCorner::TopRight || in.corner == LogoCorner::BottomRight;
    const double y = top ? in.plotTop + 100 : in.plotBottom - 500;
    const double w = in.panelWidth;
    for (int k = 0; k < 3; ++k) {
        // With the default panels the left corners fall at 1100, 6100 and 11100.
        double x = in.plotLeft + k * w + 100;
        if (right)
            x = in.screenWidthPx <= 1024 ? in.plotLeft + (k + 0.35) * w : (k + 1) * w - 2700;
        // The text stays empty because LogoLee prints the logo label's caption at each place.
        m.places.push_back({x, y, ""});
    }
    return m;
}

}  // namespace graph
