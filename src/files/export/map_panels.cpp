// The three-panel table that every map writes: a caption line, a parameter line and a line of
// column values above the panels, then one row per point of the map's first parameter with
// the cells of the three panels side by side.
#include <algorithm>

#include "files/export/blocks.h"

namespace textexport {

namespace {

// TAB, the text, then columns + 1 TABs: the text stands above the first value column of its
// panel.
void panelCaptions(TextFileWriter& out, const std::array<std::string_view, 3>& texts, std::int32_t lastColumn)
{
    for (std::size_t k = 0; k < texts.size(); ++k) {
        out.text(TAB).text(texts[k]);
        if (k + 1 < texts.size())
            for (std::int32_t t = 0; t <= lastColumn; ++t)
                out.text(TAB);
    }
    out.endLine();
}

}  // namespace

std::vector<double> columnValues(double first, double last, double divisor, std::int32_t lastColumn)
{
    std::vector<double> c;
    for (std::int32_t j = 0; j <= lastColumn; ++j)
        c.push_back(divisor != 0 ? (last - first) * j / divisor + first : first);
    return c;
}

std::int32_t lastMapColumn(const TextExport& s)
{
    return std::min({s.mapParamSteps, s.mapPerp.columns - 1, s.mapPara.columns - 1});
}

void panelHeader(TextFileWriter& out, const PanelLayout& p)
{
    const auto lastColumn = static_cast<std::int32_t>(p.columns.size()) - 1;
    if (p.captionLine)
        panelCaptions(out, p.captions, lastColumn);
    panelCaptions(out, {p.parameter, p.parameter, p.parameter}, lastColumn);
    for (int k = 0; k < 3; ++k) {
        out.text(p.rowLabel).text(TAB);
        for (double c : p.columns)
            out.number(c).text(TAB);
    }
    out.endLine();
}

void panelRow(TextFileWriter& out, const TextExport& s, const PanelLayout& p, double label, std::int64_t i)
{
    const auto lastColumn = static_cast<std::int32_t>(p.columns.size()) - 1;
    out.number(label).text(TAB);
    for (std::int32_t j = 0; j <= lastColumn; ++j)
        out.number(s.mapPerp(i, j)).text(TAB);
    out.number(label).text(TAB);
    for (std::int32_t j = 0; j <= lastColumn; ++j)
        out.number(s.mapPara(i, j)).text(TAB);
    out.number(label).text(TAB);
    if (p.third != ThirdPanel::None) {
        for (std::int32_t j = 0; j <= lastColumn; ++j) {
            const double a = s.mapPerp(i, j), b = s.mapPara(i, j);
            out.number(static_cast<float>(p.third == ThirdPanel::Difference ? a - b : (a + b) / 2)).text(TAB);
        }
    }
    out.text(TAB).endLine();
}

}  // namespace textexport
