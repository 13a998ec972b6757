/*
 * Turns the records of a batch's record file into something the main window can draw.
 * readBatchResultFile parses the bytes, shows the record list as a modal dialog and gets back
 * positions in the parsed vector. A Debye analysis chosen alone goes straight to its phasor
 * diagram. Other choices are converted by resultFileOfRecord into an ordinary result file, with
 * the window's current settings filling the fields the record leaves blank. They are screened
 * together, and only then applied to the window one by one.
 */
#include "files/ui/batch_results_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "control/debye_analysis.h"
#include "files/ui/result_file_window.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "settings/kind_traits.h"

using namespace layout;

namespace {

using tk::CR;

using tk::qs;

// A number of the record's columns as a box holds it: to 12 significant digits, so that a step
// of 0.1 read back as 0.09999999999999998 is 0.1 again.
std::string boxText(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.12g", v);
    return plainText(std::stod(buffer));
}

// The value is read back from the written text, so text and number agree exactly, and later
// comparisons do not meet digits the box never shows.
files::NumberItem numberItem(double v)
{
    const std::string t = boxText(v);
    return {t, textValue(t)};
}

// Whether x values are in equal ratios rather than equal steps (logarithmic steps of a scan).
bool equalRatios(const std::vector<double>& x)
{
    // Two points fit equal steps and equal ratios alike, and a first x of zero or less gives no
    // usable ratio, so both cases count as equal steps.
    if (x.size() < 3 || x.front() <= 0)
        return false;
    const double step = (x.back() - x.front()) / static_cast<double>(x.size() - 1);
    const double ratio = std::pow(x.back() / x.front(), 1.0 / static_cast<double>(x.size() - 1));
    // The largest miss from each ideal spacing decides. For 1, 10, 100 the mean step is 49.5 and
    // is missed by 40.5, while the ratio 10 fits exactly, so the scan is logarithmic. For 1, 2, 3
    // the step fits exactly and the ratio misses by about 0.27. A tie counts as equal steps.
    double stepMiss = 0, ratioMiss = 0;
    for (std::size_t k = 1; k < x.size(); ++k) {
        stepMiss = std::max(stepMiss, std::abs(x[k] - x[k - 1] - step));
        ratioMiss = std::max(ratioMiss, std::abs(x[k] - x[0] * std::pow(ratio, static_cast<double>(k))));
    }
    return ratioMiss < stepMiss;
}

}  // namespace

bool sameWrittenValue(double a, double b) { return signedText(a) == signedText(b); }

dlogBatchResults::dlogBatchResults(Form1& f) : tk::Dialog("dlogBatchResults", &f)
{
    setWindowTitle("Batch records");
    setSize(10800, 5400);
    label(Label1, client(), 120, 120, 10200, 255, QString());
    lstRecords.place(client(), 120, 480, 10320, 3720);
    // Both lists occupy the same rectangle; list() makes one visible and hides the other.
    lstRecordsMulti.place(client(), 120, 480, 10320, 3720);
    closeButton(OKButton, *this, client(), 7560, 4380, 1335, false, [this] {
        chosen_.clear();
        for (int k = 0; k < shown().listCount(); ++k)
            if (shown().selected(k))
                chosen_.push_back(k);
        hide();
    });
    closeButton(CancelButton, *this, client(), 9060, 4380, 1335, true, [this] {
        chosen_.clear();
        hide();
    });
    // A double click goes through the OK button, so the choice is collected in one place.
    lstRecords.onDblClick = [this] { OKButton.click(); };
}

tk::ListBox& dlogBatchResults::shown() { return several_ ? lstRecordsMulti : lstRecords; }

void dlogBatchResults::list(const std::vector<files::BatchResult>& records, bool several)
{
    several_ = several;
    // The choice of an earlier showing must not survive into this one, since the caller takes an
    // empty choice to mean that nothing is to be drawn.
    chosen_.clear();
    Label1.setCaption(several ? "Choose the records to draw over the graph (Ctrl+click for several)"
                              : "Choose the record to draw");
    lstRecords.setVisible(!several);
    lstRecordsMulti.setVisible(several);
    tk::ListBox& l = shown();
    l.clear();
    // Entries keep the order of the records: the number shown is k + 1, while chosen() returns the
    // zero-based k that indexes the same vector.
    for (std::size_t k = 0; k < records.size(); ++k)
        l.addItem(QString::number(k + 1) + ".  " + qs(files::batchResultSummary(records[k])));
    // With the first record preselected, OK pressed at once draws record 1. The multiple list
    // starts with no such preselection.
    if (!several && l.listCount() > 0)
        l.setListIndex(0);
}

std::optional<files::ResultFile> resultFileOfRecord(const Form1& f, const files::BatchResult& b)
{
    // The code below takes the first and last x and three value columns without testing again, so
    // it relies on drawable() having been checked here.
    const auto code = files::resultGraphCode(b.graphName);
    if (!b.drawable() || !code || !kinds::isCurveFamily(code->type))
        return std::nullopt;
    files::ResultFile r;
    r.graphText = b.graphName;
    r.graph = *code;
    r.sphereMaterial = b.sphere.empty() ? f.SphereMaterial : b.sphere;
    r.mediumName = b.medium.empty() ? f.MediumName : b.medium;
    // The window's method: the record names only its caption.
    r.methodText = f.values().method;
    r.raysText = f.values().rays;
    r.calcMethod = f.CalcMethod;
    // The record's index stands as a fixed index where it gives one; the medium likewise.
    r.sphereIndex = files::SphereIndexEntry{};
    if (!b.refractMedium.empty())
        r.mediumIndex = files::MediumIndexEntry{files::MediumSource::Fixed, b.refractMedium, {}, {}};
    r.wavelengthCountText = "1";
    r.wavelengthCount = 1;
    r.wavelength = b.wavelength.empty() ? f.run().lambda : b.wavelength;
    r.sizeWord = b.diameter ? "Diameter" : "Radius";
    // The record holds a radius, so a size shown as a diameter is doubled: radius 5 is written as
    // 10.
    r.size = b.radius ? plainText(b.diameter ? 2 * *b.radius : *b.radius) : f.run().radius;
    r.refractReal = b.refractReal.empty() ? f.values().refractReal : b.refractReal;
    r.refractImag = b.refractImag.empty() ? f.values().refractImag : b.refractImag;
    r.xMin = numberItem(b.x.front());
    r.xMax = numberItem(b.x.back());
    const std::size_t n = b.x.size();
    // The range starts from a real value rather than 0, so data lying wholly above or below zero
    // keeps its true limits. It spans all columns.
    double lo = b.values[0].front(), hi = lo;
    for (const auto& column : b.values)
        for (double v : column) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    r.dataMin = lo;
    r.dataMax = hi;
    if (kinds::isAngleGraph(code->type)) {
        // Angles (n - 1) step of the points first .. last on show. The step from the whole span:
        // the difference of two neighbouring angles near 135 keeps only 12 of its digits.
        const double step = n > 1 ? (b.x.back() - b.x.front()) / static_cast<double>(n - 1) : 1;
        r.step = boxText(step);
        // The indices are counted in the step as written. Angles 10 to 20 in 21 points give step
        // 0.5, first index 20 + 1 = 21 and last index 41, and (41 - 1) * 0.5 is 20 again. Rounding
        // matters because a quotient such as 0.3 / 0.1 falls just below 3 and would be cut to 2.
        const double s = textValue(r.step);
        r.firstIndex = static_cast<std::int32_t>(std::lround(b.x.front() / s)) + 1;
        r.lastIndex = r.firstIndex + static_cast<std::int32_t>(n) - 1;
        r.illumination = files::IlluminationSettings{};
        r.angleRows.perp = b.values[0];
        r.angleRows.para = b.values[1];
        r.angleRows.unpol = b.values[2];
    } else {
        const bool logarithmic = equalRatios(b.x);
        r.xLog = logarithmic;
        // For a logarithmic scan the step text is the number of intervals, so 1, 10, 100 gives 2;
        // otherwise it is the x increment. A single point gets step 1, which avoids dividing by
        // zero.
        r.step = logarithmic ? plainText(static_cast<std::int32_t>(n - 1))
                             : boxText(n > 1 ? (b.x.back() - b.x.front()) / static_cast<double>(n - 1) : 1);
        r.firstIndex = 1;
        r.lastIndex = static_cast<std::int32_t>(n);
        files::XScanRows rows;
        rows.fixedAngle = b.fixedAngle;
        rows.layout = files::XScanLayout::Intensities;
        // The record stores column by column and the scan rows point by point, so the copy swaps
        // the two subscripts.
        rows.values.resize(static_cast<std::int32_t>(n), 3);
        for (std::size_t k = 0; k < n; ++k)
            for (std::size_t c = 0; c < 3; ++c)
                rows.values(static_cast<std::int32_t>(k), static_cast<std::int32_t>(c)) = b.values[c][k];
        r.xScanRows = rows;
    }
    return r;
}

namespace {

// A Debye analysis' record drawn as the analysis draws its own: the phasor diagram of its
// entries, the Mie series and the orders it holds.
void drawAnalysisRecord(Form1& f, const files::BatchResult& b)
{
    engine::RunResult::DebyeAnalysis a;
    std::int32_t highest = 0;
    for (const files::BatchResult::DebyeEntry& e : b.debyeEntries)
        highest = std::max(highest, e.order.value_or(0));
    // Slot 0 is for the entry without an order, and order p goes to slot p + 1. A highest order of
    // 3 therefore needs 5 slots. Orders the record lacks stay zero.
    a.s1.assign(static_cast<std::size_t>(highest) + 2, {});
    a.s2.assign(a.s1.size(), {});
    for (const files::BatchResult::DebyeEntry& e : b.debyeEntries) {
        const std::size_t k = e.order ? static_cast<std::size_t>(*e.order) + 1 : 0;
        a.s1[k] = {e.s1Re, e.s1Im};
        a.s2[k] = {e.s2Re, e.s2Im};
    }
    control::drawReadDebyeAnalysis(f, a, b.sizeParameter.value_or(0), highest);
}

} // namespace

bool readBatchResultFile(Form1& f, std::string_view bytes)
{
    const files::BatchResultsRead read = files::readBatchResults(bytes);
    if (const auto* refused = std::get_if<files::BatchResultsRefusal>(&read)) {
        tk::MsgBox("Error in line " + QString::number(refused->line) + " of " + qs(f.FilePath) + ":" + CR +
                       qs(refused->reason) + "." + CR + "Nothing of the file has been used.",
                   tk::OkOnly | tk::IconExclamation, "File error");
        return false;
    }
    const auto& records = std::get<std::vector<files::BatchResult>>(read);
    const bool overplot = f.OverplotFromFile == 1;
    dlogBatchResults& d = f.dialog<dlogBatchResults>();
    d.list(records, overplot);
    d.showModal();
    if (d.chosen().empty())
        return false;
    // A Debye analysis read alone is its phasor diagram: it holds no rows of a graph.
    if (!overplot && d.chosen().size() == 1) {
        const files::BatchResult& b = records[static_cast<std::size_t>(d.chosen().front())];
        if (!b.debyeEntries.empty()) {
            drawAnalysisRecord(f, b);
            return true;
        }
    }
    // Records without rows, and (overplotting) records of other x values, are not drawn.
    QStringList refused;
    // Every choice is judged before anything is drawn, so one message names all the refused
    // records and the rest are still drawn.
    std::vector<std::pair<int, files::ResultFile>> drawn;
    for (int k : d.chosen()) {
        const files::BatchResult& b = records[static_cast<std::size_t>(k)];
        const auto r = resultFileOfRecord(f, b);
        const QString name = QString::number(k + 1) + ".  " + qs(files::batchResultSummary(b));
        if (!r) {
            refused << name + " (no rows to draw)";
            continue;
        }
        // The limits are compared with the text now in the window's boxes, and the graph type must
        // match as well.
        if (overplot && (!sameWrittenValue(r->xMin.value, textValue(f.values().xmin)) ||
                         !sameWrittenValue(r->xMax.value, textValue(f.values().xmax)) || r->graph.type != f.GraphType)) {
            refused << name + " (other x values)";
            continue;
        }
        drawn.emplace_back(k, *r);
    }
    if (!refused.isEmpty())
        tk::MsgBox("These records are not drawn:" + CR + refused.join(CR), tk::OkOnly | tk::IconExclamation,
                   overplot ? "Overplot from file" : "Read previous results");
    bool any = false;
    for (const auto& [k, r] : drawn) {
        f.ResultsAsRecorded = true;
        // A record that cannot be applied ends the loop, but those drawn before it stay and the
        // result is still true.
        if (!applyCheckedResultFile(f, r))
            break;
        any = true;
        f.LoadingFile = 0;
        if (!overplot)
            break;
    }
    return any;
}
