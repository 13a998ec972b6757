/*
 * Reads batch result text back into records, checks whether some bytes look like such a file, and
 * puts a record into one line of summary. The bytes are split into lines first, and one line index
 * then runs through them: readBatchResults skips what lies between records, and a RecordReader
 * moves the same index over one record. Within a record the header lines come first, up to the
 * graph line, and then blocks of columns, each known by its first line, up to the asterisks. The
 * first line that does not fit ends the whole read with a refusal giving its line number and the
 * reason.
 */
#include "files/batch_results.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "files/batch_parts.h"
#include "platform/core/numbers.h"
#include "platform/core/program_version.h"
#include "platform/core/text_file.h"

namespace files {

namespace {

// Records carry the version line of the Arcolux that wrote them; earlier versions wrote v4.1.
constexpr std::string_view kEarlierVersion = "Arcolux v4.1";
// Compared with the whole line: a longer or shorter row, or one with a blank after it, does not
// end a record.
const std::string kAsterisks(42, '*');

// substr shortens the count to what is there, so a text shorter than the prefix simply compares
// unequal.
bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// A line of nothing but blanks and tabs becomes empty, which is how the reader tests for an empty
// line throughout.
std::string trimmed(std::string_view s)
{
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos)
        return {};
    const auto b = s.find_last_not_of(" \t");
    return std::string(s.substr(a, b - a + 1));
}

// Empty fields are kept, so "a", two tabs and "b" give three fields, and a value stays at its
// fixed position. Even an empty line gives one field, which is why callers may use front() without
// a test.
std::vector<std::string> fields(std::string_view line)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        out.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return out;
        start = tab + 1;
    }
}

// A field that is one finite number and nothing else.
std::optional<double> numberField(std::string_view field)
{
    const std::string t = trimmed(field);
    if (t.empty())
        return std::nullopt;
    const LeadingNumber n = leadingNumber(t);
    // What follows the number must be blank: "12 " is accepted, "12 um" is not. The blanks that
    // printed numbers carry for sign and spacing are trimmed away beforehand.
    if (n.length == 0 || !n.finite || trimmed(t.substr(n.length)).size() != 0)
        return std::nullopt;
    return n.value;
}

// The numbers of a line, split at tabs (or at blanks when it holds no tab: the print zones of
// the lines of several wavelengths); nothing when any item is no number.
std::optional<std::vector<double>> numbers(std::string_view line)
{
    std::vector<std::string> items;
    // One tab anywhere makes tabs the only separators. An empty field between two tabs then fails
    // the whole line, whereas a run of blanks in a line without tabs counts as one gap.
    if (line.find('\t') != std::string_view::npos) {
        items = fields(line);
    } else {
        std::size_t k = 0;
        while (k < line.size()) {
            while (k < line.size() && line[k] == ' ')
                ++k;
            const std::size_t start = k;
            while (k < line.size() && line[k] != ' ')
                ++k;
            if (k > start)
                items.emplace_back(line.substr(start, k - start));
        }
    }
    std::vector<double> out;
    for (const std::string& item : items) {
        const auto v = numberField(item);
        if (!v)
            return std::nullopt;
        out.push_back(*v);
    }
    // A blank line without tabs has no items and would pass the loop above, so it is turned away
    // here.
    if (out.empty())
        return std::nullopt;
    return out;
}

// The text after a "Name: " TAB label (the rest of the line after the first TAB).
std::string afterTab(std::string_view line)
{
    const std::size_t tab = line.find('\t');
    return tab == std::string_view::npos ? std::string() : trimmed(line.substr(tab + 1));
}

// Reads a single record. It keeps references to the caller's lines and index, so both must outlive
// it. After a success the index stands just past the asterisks, where the caller goes on; after a
// refusal it stands on the line the refusal names.
class RecordReader {
public:
    RecordReader(const std::vector<std::string>& lines, std::size_t& k) : lines_(lines), k_(k) {}

    std::optional<BatchResultsRefusal> read(BatchResult& r)
    {
        // Lines are counted from 1 for the user and from 0 in the index, here as in refusal().
        r.firstLine = static_cast<int>(k_ + 1);
        // The line is read without a bounds test, so the caller must pass an index inside the
        // file. Any version number is accepted here, unlike in isBatchResultFile, which compares
        // whole version lines.
        if (!startsWith(lines_[k_], "Arcolux v"))
            return refuse("a record must begin with the version line");
        ++k_;
        // The header, up to the graph line.
        for (;; ++k_) {
            if (k_ >= lines_.size())
                return refuse("the record ends before its \"Graph type\" line");
            const std::string& l = lines_[k_];
            // The graph line ends the header. The lines before it may come in any order, and a
            // repeated one overwrites the earlier value.
            if (startsWith(l, "Graph type: ")) {
                r.graphName = afterTab(l);
                ++k_;
                break;
            }
            if (const auto problem = header(r, l))
                return problem;
        }
        // The columns, up to the row of asterisks.
        while (k_ < lines_.size() && lines_[k_] != kAsterisks) {
            const std::string& l = lines_[k_];
            if (trimmed(l).empty()) {
                ++k_;
                continue;
            }
            // Each block reader must move the index past at least one line or return a problem, or
            // this loop would not end. They stop on the empty line or the asterisks after their
            // rows and leave that line to the loop.
            std::optional<BatchResultsRefusal> problem;
            if (startsWith(l, "Angle\tPerpendicular"))
                problem = angleColumns(r);
            else if (startsWith(l, "Scattering angle = "))
                problem = variableColumns(r);
            else if (startsWith(l, "Real and imaginary values of S1"))
                problem = amplitudeTable(r);
            else if (startsWith(l, kDebyeEntriesLine))
                problem = debyeEntries(r);
            else if (numbers(l) && numbers(l)->size() == 2)
                problem = waveLines(r);
            else
                return refuse("this line is no part of a batch record");
            if (problem)
                return problem;
        }
        // A record cut off before its asterisks, as when writing stopped halfway, is refused and
        // not returned in part.
        if (k_ >= lines_.size())
            return refuse("the record does not end with its row of asterisks");
        ++k_;
        return std::nullopt;
    }

private:
    BatchResultsRefusal refusal(std::string reason) const { return {static_cast<int>(k_ + 1), std::move(reason)}; }
    std::optional<BatchResultsRefusal> refuse(std::string reason) const { return refusal(std::move(reason)); }

    std::optional<BatchResultsRefusal> header(BatchResult& r, const std::string& l)
    {
        // The tests run from the particular to the general: the core, coating and medium lines all
        // begin with "Refractive index" and must be caught before the plain test for it, which
        // would take them for the sphere's index.
        if (startsWith(l, "Date & Time: ")) {
            // 13 is the length of the label "Date & Time: ", and 20 below that of "Calculation
            // Method: ". These two lines have no tab after the label, so afterTab would find
            // nothing.
            r.dateTime = trimmed(std::string_view(l).substr(13));
        } else if (startsWith(l, "Calculation Method: ")) {
            r.methodCaption = trimmed(std::string_view(l).substr(20));
        } else if (startsWith(l, "Sphere: ")) {
            r.sphere = afterTab(l);
        } else if (startsWith(l, "Medium: ")) {
            r.medium = afterTab(l);
        } else if (startsWith(l, "Radius of core: ") || startsWith(l, "Total radius: ")) {
            const std::vector<std::string> f = fields(l);
            const auto size = f.size() >= 2 ? numberField(f[1]) : std::nullopt;
            if (!size)
                return refuse("the layer's radius is no number");
            // Whichever layer line comes first creates the layers, and the later ones fill in the
            // same object.
            BatchResult::Layers& layers = r.layers ? *r.layers : r.layers.emplace();
            (startsWith(l, "Total radius: ") ? layers.overallRadius : layers.coreRadius) = *size;
        } else if (startsWith(l, "Refractive index (core)") || startsWith(l, "Refractive index (coating)")) {
            const std::vector<std::string> f = fields(l);
            BatchResult::Layers& layers = r.layers ? *r.layers : r.layers.emplace();
            const bool core = startsWith(l, "Refractive index (core)");
            // The fields are title, label, real part, label, imaginary part, so the values sit at
            // 2 and 4. A shorter line is passed over without a refusal, unlike a radius that is no
            // number.
            if (f.size() >= 5) {
                (core ? layers.coreReal : layers.coatingReal) = trimmed(f[2]);
                (core ? layers.coreImag : layers.coatingImag) = trimmed(f[4]);
            }
        } else if (startsWith(l, "Refractive index (medium)")) {
            r.refractMedium = afterTab(l);
        } else if (startsWith(l, "Refractive index")) {
            // title TAB "Real part: " TAB real TAB "Imaginary part: " TAB imaginary
            const std::vector<std::string> f = fields(l);
            if (f.size() >= 5) {
                r.refractReal = trimmed(f[2]);
                r.refractImag = trimmed(f[4]);
            }
        } else if (startsWith(l, "Wavelength: ")) {
            const std::vector<std::string> f = fields(l);
            if (f.size() >= 2)
                r.wavelength = trimmed(f[1]);
        } else if (startsWith(l, "Radius: ") || startsWith(l, "Diameter: ")) {
            const std::vector<std::string> f = fields(l);
            const auto size = f.size() >= 2 ? numberField(f[1]) : std::nullopt;
            if (!size)
                return refuse("the size is no number");
            r.diameter = startsWith(l, "Diameter: ");
            // The stored size is a radius in both cases: "Diameter: " 10 gives 5, with the flag
            // kept so that the summary can show 10 again.
            r.radius = r.diameter ? *size / 2 : *size;
            // The graphs against wavelength write a size line of three fields, without a size
            // parameter, and then this value is left as it was.
            if (f.size() >= 5)
                r.sizeParameter = numberField(f[4]);
        } else if (!trimmed(l).empty()) {
            return refuse("this line is no part of a record's header");
        }
        return std::nullopt;
    }

    // Rows of numbers of `count` items (or `alternative`) from the current line on, up to an
    // empty line or the asterisks.
    template <class Take>
    std::optional<BatchResultsRefusal> rows(std::size_t count, std::size_t alternative, Take&& take)
    {
        // A row is handed to take only once its count is right, yet the rows before a bad one are
        // already stored by then. The caller has to drop the record after a refusal, as
        // readBatchResults does. Blocks with one row width pass the same count twice.
        for (; k_ < lines_.size() && lines_[k_] != kAsterisks && !trimmed(lines_[k_]).empty(); ++k_) {
            const auto v = numbers(lines_[k_]);
            if (!v || (v->size() != count && v->size() != alternative))
                return refuse("a row of " + std::to_string(count) + " numbers was expected");
            take(*v);
        }
        return std::nullopt;
    }

    std::optional<BatchResultsRefusal> angleColumns(BatchResult& r)
    {
        const std::vector<std::string> names = fields(lines_[k_]);
        ++k_;
        // The second header line names the squared amplitudes; its unpolarised column is their
        // mean, whichever of the two names it carries.
        if (k_ >= lines_.size() || !startsWith(lines_[k_], "theta"))
            return refuse("the second header line of the angle columns is missing");
        ++k_;
        r.xName = "Angle";
        // Missing names become empty strings, so there are three names for the three value columns
        // in any case.
        r.columnNames = {names.size() > 1 ? names[1] : "", names.size() > 2 ? names[2] : "",
                         names.size() > 3 ? names[3] : ""};
        return rows(4, 4, [&](const std::vector<double>& v) {
            r.x.push_back(v[0]);
            for (int c = 0; c < 3; ++c)
                r.values[static_cast<std::size_t>(c)].push_back(v[static_cast<std::size_t>(c) + 1]);
        });
    }

    std::optional<BatchResultsRefusal> variableColumns(BatchResult& r)
    {
        // 19 is the length of "Scattering angle = ". The angle stays a text, as it was written.
        r.fixedAngle = trimmed(std::string_view(lines_[k_]).substr(19));
        ++k_;
        // The heading is optional. A line counts as one when it is neither empty nor the asterisks
        // and does not read as numbers; otherwise it is left in place as the first row.
        if (k_ < lines_.size() && !trimmed(lines_[k_]).empty() && lines_[k_] != kAsterisks && !numbers(lines_[k_])) {
            const std::vector<std::string> names = fields(lines_[k_]);
            r.xName = names.front();
            // The last three names stand over the value columns (the index columns come before).
            r.columnNames.clear();
            // Six names (Wavelength, two index parts, Qext, Qsca, Qabs) start at 3 and keep the
            // last three; four names start at 1. A heading of two, such as Radius and Asymmetry g,
            // also starts at 1 and gives a single name.
            for (std::size_t c = names.size() >= 4 ? names.size() - 3 : 1; c < names.size(); ++c)
                r.columnNames.push_back(names[c]);
            ++k_;
        } else {
            r.xName = "x";
            r.columnNames = {"Perpendicular", "Parallel", "Unpolarised"};
        }
        return rows(4, 6, [&](const std::vector<double>& v) {
            // In a row of six the values start at 3, behind x and the two index parts. The index
            // parts must be numbers but are not stored.
            const std::size_t first = v.size() == 6 ? 3 : 1;
            r.x.push_back(v[0]);
            for (std::size_t c = 0; c < 3; ++c)
                r.values[c].push_back(v[first + c]);
        });
    }

    std::optional<BatchResultsRefusal> amplitudeTable(BatchResult& r)
    {
        ++k_;
        // The writer leaves an empty line between the title and the column names, which is skipped
        // here.
        while (k_ < lines_.size() && trimmed(lines_[k_]).empty())
            ++k_;
        if (k_ >= lines_.size() || !startsWith(lines_[k_], "Angle\tS1 Real"))
            return refuse("the header of the amplitude table is missing");
        ++k_;
        // The nine numbers of each row are checked and then dropped; the record keeps just the
        // count of rows.
        return rows(9, 9, [&](const std::vector<double>&) { ++r.amplitudeRows; });
    }

    // The Debye analysis: its angle, the header row, then rows of the entry's name ("Mie" first,
    // then whole orders) and six numbers.
    std::optional<BatchResultsRefusal> debyeEntries(BatchResult& r)
    {
        r.fixedAngle = trimmed(std::string_view(lines_[k_]).substr(std::string_view(kDebyeEntriesLine).size()));
        ++k_;
        if (k_ >= lines_.size() || !startsWith(lines_[k_], "Order\tS1 real"))
            return refuse("the header of the Debye series' entries is missing");
        for (++k_; k_ < lines_.size() && lines_[k_] != kAsterisks && !trimmed(lines_[k_]).empty(); ++k_) {
            const std::vector<std::string> f = fields(lines_[k_]);
            const std::string name = f.empty() ? std::string() : trimmed(f.front());
            BatchResult::DebyeEntry e;
            // Only the first row may be called "Mie", and it keeps no order. A second "Mie" fails
            // as a number, and an order in the first row fails because no entry stands before it.
            // Zero is accepted as an order.
            if (name != "Mie" || !r.debyeEntries.empty()) {
                const auto order = numberField(name);
                // (An order past the int's range would not survive its conversion.)
                if (!order || *order < 0 || *order != std::floor(*order) ||
                    *order > std::numeric_limits<std::int32_t>::max() || r.debyeEntries.empty())
                    return refuse("an entry of the Debye series is \"Mie\" (the first) or a Debye order");
                e.order = static_cast<int>(*order);
            }
            // Skips the name and its tab: for "Mie" the numbers start at position 4. In a row
            // without a tab that position would lie one past the end, where substr throws, so it
            // is held to the line's length and the empty rest is refused below.
            const auto v = numbers(std::string_view(lines_[k_]).substr(std::min(f.front().size() + 1, lines_[k_].size())));
            if (!v || v->size() != 6)
                return refuse("a row of an order and six numbers was expected");
            // The two squared magnitudes at the end must be present but are not kept, since they
            // follow from these four parts.
            e.s1Re = (*v)[0], e.s1Im = (*v)[1], e.s2Re = (*v)[2], e.s2Im = (*v)[3];
            r.debyeEntries.push_back(e);
        }
        return std::nullopt;
    }

    std::optional<BatchResultsRefusal> waveLines(BatchResult& r)
    {
        // The pairs are counted and not stored, since they carry no angle to draw them against.
        // The test that leads here has already found two numbers on the current line, so at least
        // one row is taken.
        return rows(2, 2, [&](const std::vector<double>&) { ++r.waveLines; });
    }

    const std::vector<std::string>& lines_;
    std::size_t& k_;
};

std::vector<std::string> linesOf(std::string_view bytes)
{
    TextFileReader in = TextFileReader::fromBytes(bytes);
    std::vector<std::string> lines;
    while (!in.atEnd())
        lines.push_back(in.readLine());
    return lines;
}

}  // namespace

bool isBatchResultFile(std::string_view bytes)
{
    // A part of a batch begins with its own lines (files/batch_parts.h): its first line, and
    // those of the runs that failed before its first record.
    for (std::size_t lf = bytes.find('\n'); lf != std::string_view::npos && isPartLine(bytes); lf = bytes.find('\n'))
        bytes.remove_prefix(lf + 1);
    // The three lines tested lie at the very start of a record, so a large file need not be split
    // as a whole. The cut may fall inside a later line, which is not looked at.
    const std::vector<std::string> lines = linesOf(bytes.substr(0, std::min<std::size_t>(bytes.size(), 400)));
    return lines.size() >= 3 && (lines[0] == kProgramVersionLine || lines[0] == kEarlierVersion) &&
           startsWith(lines[2], "Date & Time: ");
}

// Returns either all records or a single refusal: one bad record also discards the good ones read
// before it.
BatchResultsRead readBatchResults(std::string_view bytes)
{
    const std::vector<std::string> lines = linesOf(bytes);
    std::vector<BatchResult> records;
    std::size_t k = 0;
    while (k < lines.size()) {
        // Between records: empty lines, and the lines a part of a batch holds of its own.
        if (trimmed(lines[k]).empty() || isPartLine(lines[k])) {
            ++k;
            continue;
        }
        BatchResult r;
        // The reader moves k itself. A success takes it past at least the version line and the
        // asterisks, so the loop always gets on.
        if (const auto problem = RecordReader(lines, k).read(r))
            return *problem;
        records.push_back(std::move(r));
    }
    if (records.empty())
        return BatchResultsRefusal{1, "the file holds no record"};
    return records;
}

std::string batchResultSummary(const BatchResult& r)
{
    std::string s = r.graphName;
    const auto shortNumber = [](double v) { return plainText(v); };
    // An imaginary part that is empty or zero is left out: "1.5" with "0" gives "m = 1.5", with
    // "0.01" it gives "m = 1.5 + 0.01i".
    const auto index = [](const std::string& real, const std::string& imag) {
        std::string m = "m = " + real;
        if (!imag.empty() && textValue(imag) != 0)
            m += " + " + imag + "i";
        return m;
    };
    if (r.layers) {
        // A coated sphere is told apart by its two layers: the size and index lines give the whole
        // particle and the coating alone.
        const BatchRecordLayers& l = *r.layers;
        s += " | core r = " + shortNumber(l.coreRadius) + " um, " + index(l.coreReal, l.coreImag);
        s += " | coating to r = " + shortNumber(l.overallRadius) + " um, " + index(l.coatingReal, l.coatingImag);
        if (!r.wavelength.empty())
            s += " | " + r.wavelength + " um";
    } else {
        // A file may lack the size line, and then the summary has no size. The diameter is formed
        // again from the stored radius, so a size of 10 reads "d = 10 um".
        if (r.radius)
            s += r.diameter ? " | d = " + shortNumber(2 * *r.radius) + " um" : " | r = " + shortNumber(*r.radius) + " um";
        if (!r.wavelength.empty())
            s += " | " + r.wavelength + " um";
        if (!r.refractReal.empty())
            s += " | " + index(r.refractReal, r.refractImag);
    }
    if (!r.fixedAngle.empty())
        s += " | angle " + r.fixedAngle;
    // The first entry is the whole Mie series, so five entries are reported as 4 Debye orders.
    // This test comes before drawable(), so a Debye record gets no note about missing columns.
    if (!r.debyeEntries.empty())
        s += " (the Mie series and " + std::to_string(r.debyeEntries.size() - 1) + " Debye orders)";
    else if (!r.drawable())
        s += r.waveLines > 0 ? " (several wavelengths: no angles)" : " (no columns)";
    return s;
}

}  // namespace files
