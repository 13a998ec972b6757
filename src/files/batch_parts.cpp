/*
 * Cuts a batch's runs into shares, names and labels the part file of each share, and joins the
 * part files again after checking them. PartFileLines writes a first line, a line for each failed
 * run and a last line with the counts; the parsers here read the same lines back. joinBatchParts
 * settles from the file names alone whether the set is complete, then has readPart compare each
 * file's name, label, records and counts. Runs are counted from 0 in half-open shares inside the
 * code and from 1 in text.
 */
#include "files/batch_parts.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include "files/batch_results.h"
#include "platform/core/text_file.h"

namespace files {

namespace {

// Used both to build a part's name and to take it apart, so a change here makes part files already
// written unrecognisable to the join.
constexpr std::string_view kPartMark = "-part";
constexpr std::string_view kRecordExtension = ".mut";

// A whole number of digits alone, from 1 up; nothing for anything else.
std::optional<int> positiveNumber(std::string_view digits)
{
    // A number too large for int comes back from from_chars as an error and is refused like any
    // other bad text; a negative one is parsed but fails the test for at least 1.
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || value < 1 ||
        digits.front() == '+')
        return std::nullopt;
    return value;
}

// Fills up with zeros on the left and never cuts: 3 at width 2 gives "03", while 12 at width 1
// stays "12".
std::string padded(int value, std::size_t width)
{
    std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

} // namespace

void forEachRun(const BatchScript& script, const std::function<void(const PlannedRun&)>& visit)
{
    // The step definition last met stays in force for every later "run" until another replaces it;
    // a "run" before the first definition is a single run without a parameter.
    std::optional<StepDefinition> step;
    for (const BatchItem& item : script.items) {
        if (item.keyword == BatchKeyword::Step) {
            step = item.step;
        } else if (item.keyword == BatchKeyword::Run) {
            if (!step) {
                visit({item.line, {}, 0});
                continue;
            }
            // Built afresh for each "run", so two runs under one definition each go through its
            // values from the start.
            StepValues values(*step);
            for (float value = 0; values.next(value);)
                visit({item.line, step->parameter, value});
        }
    }
}

// Counts by walking the script with forEachRun, so the total cannot drift from the order and
// number of runs that the shares are cut from.
std::int64_t batchRunCount(const BatchScript& script)
{
    std::int64_t runs = 0;
    forEachRun(script, [&runs](const PlannedRun&) { ++runs; });
    return runs;
}

// The end of part K and the start of part K + 1 are the same expression, which leaves no gap and
// no overlap whatever the rounding. For 10 runs in 4 parts the shares are [0, 2), [2, 5), [5, 7)
// and [7, 10). With more parts than runs some shares are empty. `parts` must not be 0.
RunShare partShare(std::int64_t runs, int part, int parts)
{
    // runs * part stays far inside 64 bits: a batch's runs are counted one by one.
    return {runs * (part - 1) / parts, runs * part / parts};
}

std::string partFileName(const std::string& outputName, int part, int parts)
{
    std::string base = outputName;
    // Only this extension is taken off; a name with another ending keeps it in front of the part
    // mark.
    if (base.size() >= kRecordExtension.size() && base.ends_with(kRecordExtension))
        base.resize(base.size() - kRecordExtension.size());
    // The width comes from the number of parts: part 3 of 10 is written "03", part 3 of 4 just
    // "3".
    const std::size_t width = std::to_string(parts).size();
    return base + std::string(kPartMark) + padded(part, width) + "of" + std::to_string(parts) +
           std::string(kRecordExtension);
}

std::optional<PartName> partOfFileName(const std::string& fileName)
{
    std::string_view name = fileName;
    if (!name.ends_with(kRecordExtension))
        return std::nullopt;
    name.remove_suffix(kRecordExtension.size());
    // The last mark counts, so a batch whose own name contains "-part" still gives its full base:
    // "a-part-part1of2.mut" has the base "a-part".
    const std::size_t mark = name.rfind(kPartMark);
    if (mark == std::string_view::npos)
        return std::nullopt;
    const std::string_view numbers = name.substr(mark + kPartMark.size());
    const std::size_t of = numbers.find("of");
    if (of == std::string_view::npos)
        return std::nullopt;
    const std::string_view partDigits = numbers.substr(0, of);
    const auto part = positiveNumber(partDigits);
    const auto parts = positiveNumber(numbers.substr(of + 2));
    // The part's digits must be padded just as partFileName pads them: with 10 parts "03" is
    // accepted, "3" and "003" are not.
    if (!part || !parts || *part > *parts || partDigits != padded(*part, std::to_string(*parts).size()))
        return std::nullopt;
    return PartName{std::string(name.substr(0, mark)), *part, *parts};
}

// The identity is stored in part files and compared as text, so any change to the hash or its
// digits makes existing parts look like those of another batch.
std::string batchIdentity(std::string_view scriptBytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : scriptBytes) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise be
        // sign-extended and change the upper bits of the hash too, giving another identity on
        // another platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Digits are filled from the right, lowest four bits first. Leading zeros stay, so the text
    // has the 16 characters partHeaderOf requires.
    for (int i = 15; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[hash & 15];
    return text;
}

// Turns a half-open share counted from 0 into an inclusive one counted from 1: {3, 7} becomes
// "4-7" and {4, 5} becomes "5". Only the first number shifts, since the exclusive end already
// equals the last run counted from 1.
std::string runsText(const RunShare& share)
{
    if (share.end <= share.first)
        return "none";
    if (share.end == share.first + 1)
        return std::to_string(share.first + 1);
    return std::to_string(share.first + 1) + "-" + std::to_string(share.end);
}

namespace {

// These labels, with their trailing spaces, are what the writer puts out and the parsers take off;
// both sides must change together, and files written before a change can then no longer be read.
constexpr std::string_view kPartLine = "Batch part: ";
constexpr std::string_view kFailedLine = "Batch run failed: ";
constexpr std::string_view kEndLine = "End of batch part: ";

std::string partOfText(std::int64_t a, std::int64_t b) { return std::to_string(a) + " of " + std::to_string(b); }

// A whole number of digits alone, from 0 up.
std::optional<std::int64_t> partLineNumber(std::string_view digits)
{
    std::int64_t value = 0;
    // A value beyond 64 bits is reported through `ec` and refused, not wrapped or cut to the
    // largest number.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || digits.front() == '-' || digits.front() == '+' || ec != std::errc() ||
        end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// "A of B" as two numbers.
std::optional<std::pair<std::int64_t, std::int64_t>> partLinePair(std::string_view text)
{
    const std::size_t of = text.find(" of ");
    if (of == std::string_view::npos)
        return std::nullopt;
    const auto a = partLineNumber(text.substr(0, of));
    const auto b = partLineNumber(text.substr(of + 4));
    if (!a || !b)
        return std::nullopt;
    return std::pair{*a, *b};
}

// The fields of a part line after its label, split at tabs, each with its own label taken off:
// nothing when a field does not carry the label expected of it.
std::optional<std::vector<std::string_view>> partLineFields(std::string_view line,
                                                             std::initializer_list<std::string_view> labels)
{
    // The values are views into `line`, valid only while its bytes are; callers that keep a field
    // copy it into a string.
    std::vector<std::string_view> values;
    auto label = labels.begin();
    for (;;) {
        const std::size_t tab = line.find('\t');
        std::string_view field = line.substr(0, tab);
        // A field beyond the last label is refused here, and a line with too few fields after the
        // loop, so the number of fields must match exactly.
        if (label == labels.end() || !field.starts_with(*label))
            return std::nullopt;
        field.remove_prefix(label->size());
        values.push_back(field);
        ++label;
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    if (label != labels.end())
        return std::nullopt;
    return values;
}

// Checks the form of the line only. Whether the label agrees with the file's name and with the
// share it ought to have is left to readPart.
std::optional<PartLabel> partHeaderOf(std::string_view line)
{
    const auto f = partLineFields(line, {kPartLine, "Runs: ", "Batch identity: "});
    if (!f)
        return std::nullopt;
    const auto part = partLinePair((*f)[0]);
    const std::string_view runs = (*f)[1];
    const std::size_t of = runs.find(" of ");
    // The bound on the number of parts, with part <= parts, keeps both inside int for the casts
    // below.
    if (!part || of == std::string_view::npos || part->first < 1 || part->first > part->second ||
        part->second > (1 << 30) || (*f)[2].size() != 16)
        return std::nullopt;
    PartLabel label;
    label.identity = std::string((*f)[2]);
    label.part = static_cast<int>(part->first);
    label.parts = static_cast<int>(part->second);
    const auto total = partLineNumber(runs.substr(of + 4));
    if (!total || *total > (std::int64_t(1) << 40))
        return std::nullopt;
    label.runs = *total;
    const std::string_view share = runs.substr(0, of);
    if (share == "none") {
        label.share = {0, 0};
        return label;
    }
    // Without a dash the single number is both first and last: "5" becomes {4, 5}, and "4-7"
    // becomes {3, 7}, the reverse of runsText.
    const std::size_t dash = share.find('-');
    const auto first = partLineNumber(share.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : partLineNumber(share.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first)
        return std::nullopt;
    label.share = {*first - 1, *last};
    return label;
}

struct FailedRun {
    std::int64_t run = 0, runs = 0;  // run from 1
    std::string what;
};

// The text after the tab is kept as the reason. A further tab in it would make a third field, and
// the line would be refused.
std::optional<FailedRun> failedRunOf(std::string_view line)
{
    const auto f = partLineFields(line, {kFailedLine, ""});
    if (!f)
        return std::nullopt;
    const auto n = partLinePair((*f)[0]);
    if (!n)
        return std::nullopt;
    return FailedRun{n->first, n->second, std::string((*f)[1])};
}

// The numbers as the last line states them; they prove nothing until readPart has compared them
// with what it counted itself.
struct PartEnd {
    std::int64_t part = 0, parts = 0, records = 0, failed = 0;
};

std::optional<PartEnd> partEndOf(std::string_view line)
{
    const auto f = partLineFields(line, {kEndLine, "Records: ", "Failed runs: "});
    if (!f)
        return std::nullopt;
    const auto n = partLinePair((*f)[0]);
    const auto records = partLineNumber((*f)[1]);
    const auto failed = partLineNumber((*f)[2]);
    if (!n || !records || !failed)
        return std::nullopt;
    return PartEnd{n->first, n->second, *records, *failed};
}

bool blankPartLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// A part file read: its label, its records' bytes without its own lines, the runs it says
// failed; or why it cannot be joined.
struct ReadPart {
    // The first line's claims about the part; the join also compares its identity and total
    // between parts.
    PartLabel label;
    std::string records;
    std::vector<FailedRun> failed;
};

// Returns the part, or as a string the reason it cannot be joined. One pass sorts the lines into
// label, failures, end and records; the checks across them come after the loop, because the end
// line can only be judged once the whole file is seen.
std::variant<ReadPart, std::string> readPart(const PartFile& p, const PartName& n)
{
    const std::string again = "; compute part " + partOfText(n.part, n.parts) + " again";
    if (p.bytes.empty())
        return p.name + " is empty (0 bytes): its part was never written whole" + again;
    ReadPart r;
    std::optional<PartEnd> end;
    int lineNumber = 0;
    bool contentAfterEnd = false;
    for (std::size_t at = 0; at < p.bytes.size();) {
        const std::size_t lf = p.bytes.find('\n', at);
        const std::size_t next = lf == std::string::npos ? p.bytes.size() : lf + 1;
        std::string_view line(p.bytes.data() + at, next - at);
        // Parsing uses the line without its line ending, but the records keep this untouched view,
        // so the joined bytes are those the part wrote, CR LF or LF alike.
        const std::string_view whole = line;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        ++lineNumber;
        at = next;
        if (lineNumber == 1) {
            const auto label = partHeaderOf(line);
            if (!label)
                return p.name + " does not begin with a part's line (\"Batch part: " + partOfText(n.part, n.parts) +
                       " ...\"): it is no part of a batch, or one written before parts said what they hold" + again;
            r.label = *label;
            continue;
        }
        // Blank lines may follow the end line; anything else after it, even another line of the
        // part's own, marks the file as going on too long.
        if (end && !blankPartLine(line))
            contentAfterEnd = true;
        // A failure line that cannot be parsed is not taken for a record: it falls through to the
        // isPartLine test below and is refused there.
        if (const auto f = line.starts_with(kFailedLine) ? failedRunOf(line) : std::nullopt) {
            r.failed.push_back(*f);
            continue;
        }
        if (line.starts_with(kEndLine)) {
            end = partEndOf(line);
            if (!end)
                return p.name + ", line " + std::to_string(lineNumber) + ": this part's last line cannot be read" + again;
            continue;
        }
        // Also catches a second first line further down, as when two part files have been run
        // together.
        if (isPartLine(line))
            return p.name + ", line " + std::to_string(lineNumber) + ": this part's line cannot be read" + again;
        r.records += whole;
    }
    const PartLabel& l = r.label;
    // The name and the label are written independently, so a difference shows that the file has
    // been given another part's name.
    if (l.part != n.part || l.parts != n.parts)
        return p.name + " says it is part " + partOfText(l.part, l.parts) + ": it was renamed" + again;
    // The share is worked out again from the totals and must match the label, so the formula in
    // partShare is in effect part of the file format.
    const RunShare share = partShare(l.runs, l.part, l.parts);
    if (share.first != l.share.first || share.end != l.share.end)
        return p.name + " holds runs " + runsText(l.share) + " of " + std::to_string(l.runs) + ", not part " +
               partOfText(l.part, l.parts) + "'s share (" + runsText(share) + ")" + again;
    if (!end || contentAfterEnd)
        return p.name + (contentAfterEnd ? " goes on after its last line (\"End of batch part\")"
                                         : " ends before its last line (\"End of batch part\"): it was cut short") +
               again;
    std::int64_t records = 0;
    if (r.records.find_first_not_of(" \t\r\n") != std::string::npos) {
        // The whole file is read, not r.records, so that a refusal's line number is that of the
        // part file itself. This relies on the reader passing over the part's own lines.
        const BatchResultsRead read = readBatchResults(p.bytes);
        if (const auto* refused = std::get_if<BatchResultsRefusal>(&read))
            return p.name + ", line " + std::to_string(refused->line) + ": " + refused->reason + again;
        records = static_cast<std::int64_t>(std::get<std::vector<BatchResult>>(read).size());
    }
    // The share starts at 0-based `first` while failed runs count from 1, so "greater than
    // previous" is the right lower bound: for {3, 7} runs 4 to 7 are accepted. Carrying `previous`
    // along also refuses a run listed twice or out of order.
    std::int64_t previous = l.share.first;
    for (const FailedRun& f : r.failed) {
        if (f.runs != l.runs || f.run <= previous || f.run > l.share.end)
            return p.name + ": run " + partOfText(f.run, f.runs) + " is not one of its share (" + runsText(l.share) +
                   " of " + std::to_string(l.runs) + ")" + again;
        previous = f.run;
    }
    const auto failed = static_cast<std::int64_t>(r.failed.size());
    // The end line must agree with the counts made here, and records and failures together must
    // fill the share: {3, 7} needs 4, for example 3 records and 1 failed run.
    if (end->part != l.part || end->parts != l.parts || end->records != records || end->failed != failed ||
        records + failed != l.share.end - l.share.first)
        return p.name + " holds " + std::to_string(records) + " records and " + std::to_string(failed) +
               " failed runs where its share has " + std::to_string(l.share.end - l.share.first) +
               " runs and its last line says " + std::to_string(end->records) + " and " +
               std::to_string(end->failed) + again;
    return r;
}

} // namespace

// Looks at the label alone, so a damaged line still counts as the part's own; readPart depends on
// that to refuse it and not copy it into the records.
bool isPartLine(std::string_view line)
{
    return line.starts_with(kPartLine) || line.starts_with(kFailedLine) || line.starts_with(kEndLine);
}

// Must be written before anything else, because readPart accepts this line only as the first of
// the file.
void PartFileLines::begin(TextFileWriter& out) const
{
    out.line(std::string(kPartLine) + partOfText(label_.part, label_.parts) + "\tRuns: " + runsText(label_.share) +
             " of " + std::to_string(label_.runs) + "\tBatch identity: " + label_.identity);
}

// `run` counts from 0 and is written from 1. `what` must hold no tab or line break, or the line
// cannot be read back and the part is refused at the join.
void PartFileLines::failed(TextFileWriter& out, std::int64_t run, std::string_view what)
{
    ++failed_;
    out.line(std::string(kFailedLine) + partOfText(run + 1, label_.runs) + "\t" + std::string(what));
}

// Call it once, after the last completed or failed: it writes the counts gathered so far, and
// readPart takes a file without this line as cut short.
void PartFileLines::end(TextFileWriter& out) const
{
    out.line(std::string(kEndLine) + partOfText(label_.part, label_.parts) + "\tRecords: " + std::to_string(records_) +
             "\tFailed runs: " + std::to_string(failed_));
}

// Cheap checks on the names come first, then the script, then the contents part by part. The first
// fault ends the join with empty bytes, so a caller never gets a partly joined file.
JoinedParts joinBatchParts(std::vector<PartFile> parts, const std::optional<JoinScript>& script)
{
    if (parts.empty())
        return {{}, "no part file was given", {}};
    // Points into `parts`, which must therefore not be changed or moved from until the join is
    // done.
    std::vector<std::pair<PartName, const PartFile*>> named;
    for (const PartFile& p : parts) {
        const auto n = partOfFileName(p.name);
        if (!n)
            return {{}, p.name + " is not the name of a part file (NAME-partKofN.mut)", {}};
        named.push_back({*n, &p});
    }
    // After sorting, equal part numbers stand side by side, so comparing neighbours is enough to
    // find a part given twice, and the records can be appended in plain loop order.
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first.part < b.first.part; });
    const PartName& first = named.front().first;
    for (std::size_t i = 0; i < named.size(); ++i) {
        const PartName& n = named[i].first;
        const std::string& name = named[i].second->name;
        if (n.base != first.base || n.parts != first.parts)
            return {{}, name + " is not a part of the same batch as " + named.front().second->name, {}};
        if (i > 0 && n.part == named[i - 1].first.part)
            return {{}, "part " + partOfText(n.part, n.parts) + " is given twice", {}};
    }
    // `i` moves on only when part k is present; with no duplicates left, the first mismatch is the
    // missing part. Given parts 1 and 3 of 3, k = 2 meets part 3 and part 2 is reported with the
    // file name it should have.
    for (int k = 1, i = 0; k <= first.parts; ++k) {
        if (i < static_cast<int>(named.size()) && named[static_cast<std::size_t>(i)].first.part == k) {
            ++i;
            continue;
        }
        return {{}, "part " + partOfText(k, first.parts) + " (" + partFileName(first.base, k, first.parts) + ") is missing", {}};
    }
    // The batch file as it is now, when given: its identity and its runs.
    std::optional<PartLabel> expected;
    // The script is parsed only to count its runs, while its identity comes from the raw bytes, so
    // even a changed comment or line ending makes the parts differ from it.
    if (script) {
        TextFileReader in = TextFileReader::fromBytes(script->bytes);
        const BatchReadResult read = readBatchScript(in, BatchHeader::Required);
        if (const auto* refusal = std::get_if<BatchRefusal>(&read))
            return {{}, batchRefusalLine(*refusal, script->name), {}};
        expected = PartLabel{batchIdentity(script->bytes), 0, 0, batchRunCount(std::get<BatchScript>(read)), {}};
    }
    JoinedParts joined;
    std::optional<std::pair<PartLabel, std::string>> firstLabel;
    for (const auto& [n, p] : named) {
        auto read = readPart(*p, n);
        if (const auto* refusal = std::get_if<std::string>(&read))
            return {{}, *refusal, {}};
        ReadPart& r = std::get<ReadPart>(read);
        const std::string again = "; compute part " + partOfText(n.part, n.parts) + " again";
        // Tested before the parts are compared with each other, so when a script is given the
        // message names the file that does not match it.
        if (expected && (r.label.identity != expected->identity || r.label.runs != expected->runs))
            return {{}, p->name + " was not computed from " + script->name + " as it is now (batch " +
                            r.label.identity + ", not " + expected->identity + ")" + again, {}};
        // The first part read sets the identity and total that the later ones must share; its name
        // is kept for the message.
        if (!firstLabel) {
            firstLabel = {r.label, p->name};
        } else if (r.label.identity != firstLabel->first.identity || r.label.runs != firstLabel->first.runs) {
            return {{}, p->name + " is a part of another batch than " + firstLabel->second + " (batch " +
                            r.label.identity + " of " + std::to_string(r.label.runs) + " runs, not " +
                            firstLabel->first.identity + " of " + std::to_string(firstLabel->first.runs) +
                            " runs): a part left from an earlier batch of the same name, or a batch file changed between"
                            " its parts; compute the parts of one batch file again", {}};
        }
        // Parts come in order and each one's failures rise, so this list follows the order of the
        // runs in the batch.
        for (const FailedRun& f : r.failed)
            joined.failedRuns.push_back("run " + partOfText(f.run, f.runs) + " (part " + partOfText(n.part, n.parts) +
                                        "): " + f.what);
        // No separator is needed: the end line follows the records in each part, so every record
        // line already carries its line break.
        joined.bytes += r.records;
    }
    if (joined.bytes.find_first_not_of(" \t\r\n") == std::string::npos)
        return {{}, "no part holds a record: no run of the batch completed", {}};
    return joined;
}

std::string batchRefusalLine(const BatchRefusal& r, const std::string& fileName)
{
    std::string line = fileName;
    if (r.line > 0)
        line += ":" + std::to_string(r.line);
    switch (r.fault) {
    case BatchFault::NotABatchFile: line += ": not a valid batch file"; break;
    case BatchFault::FileName: line += ": " + r.item + " is not a valid file name"; break;
    case BatchFault::Parameter: line += ": " + r.item + " is not a valid parameter"; break;
    }
    return line + " (" + r.reason + ")";
}

} // namespace files
