#pragma once
// A batch cut into parts, for a cluster's job array: the runs of a batch script (one for each
// "run", one for each value of a stepped "run"), counted from 0 in the order the batch runs
// them, are cut into N contiguous shares; part K computes its share into a record file of its
// own, and the parts' files, joined in the order of K, are the record file the whole batch
// writes (the records hold no number or total of their own: each part's lines of its own say
// which batch and which runs it holds, and the join removes them).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/batch_script.h"

class TextFileWriter;

namespace files {

// The runs [first, end) of a batch that one part computes.
struct RunShare {
    std::int64_t first = 0;
    std::int64_t end = INT64_MAX;
    bool contains(std::int64_t run) const { return run >= first && run < end; }
};

// The number of runs of a script: each "run" one, or as many as its stepped parameter has
// values (the step definition in force then, files::StepValues). A file list has no runs of
// its own.
std::int64_t batchRunCount(const BatchScript& script);

// Each run of a script in the order the batch takes them: the line of its "run" and, for a
// stepped run, the stepped parameter (empty for a run that is not stepped) and its value.
struct PlannedRun {
    int line = 0;
    std::string parameter;
    float value = 0;
};
void forEachRun(const BatchScript& script, const std::function<void(const PlannedRun&)>& visit);

// Part `part` (1 .. parts) of `runs` runs: runs * (part - 1) / parts up to runs * part / parts,
// so that the shares differ by one run at most and together take every run once, in order.
RunShare partShare(std::int64_t runs, int part, int parts);

// The record file of a part, beside the whole batch's `outputName` ("radii.mut"):
// "radii-part03of10.mut", the part's number padded to the width of the number of parts so that
// the files list in their order.
std::string partFileName(const std::string& outputName, int part, int parts);

// What a part file's name says (the name only, without a folder): the whole batch's name
// ("radii"), the part and the number of parts. Nothing for a name partFileName does not give.
struct PartName {
    std::string base;
    int part = 0;
    int parts = 0;
};
std::optional<PartName> partOfFileName(const std::string& fileName);

// The identity of a batch: a hash of its batch file's bytes (64-bit FNV-1a, 16 hexadecimal
// digits). Parts of one batch carry the same; a part computed from another batch file of the
// same name, or from the file before it was changed, carries another.
std::string batchIdentity(std::string_view scriptBytes);

// What a part file says of itself, besides its name: the batch it belongs to, its number and
// the number of parts, the runs of the whole batch and its share of them.
struct PartLabel {
    std::string identity;
    int part = 0, parts = 0;
    std::int64_t runs = 0;
    RunShare share;
};

// A part file is the records of its share as the whole batch writes them, with lines of its
// own that the join removes:
//   first,            "Batch part: 2 of 3<TAB>Runs: 4-7 of 10<TAB>Batch identity: 0123456789abcdef"
//                     ("Runs: none of 2" for a part with no run);
//   for a run that did not complete, in its place among the records,
//                     "Batch run failed: 6 of 10<TAB>refused" (or stopped);
//   last,             "End of batch part: 2 of 3<TAB>Records: 3<TAB>Failed runs: 1".
// A part cut short has no last line; a part that is not whole cannot pass for one. The reader
// of record files passes over these lines (isPartLine), so a part opens as a record file.
bool isPartLine(std::string_view line);

// Writes those lines as a part's runs end.
class PartFileLines {
public:
    explicit PartFileLines(PartLabel label) : label_(std::move(label)) {}
    void begin(TextFileWriter& out) const;
    // A run (counted from 0 in the whole batch) whose record was written.
    void completed() { ++records_; }
    // A run that wrote no record, and what it came to ("refused", "stopped").
    void failed(TextFileWriter& out, std::int64_t run, std::string_view what);
    void end(TextFileWriter& out) const;

private:
    PartLabel label_;
    std::int64_t records_ = 0, failed_ = 0;
};

// The runs of a share as people count them: "4-7", "5" or "none".
std::string runsText(const RunShare& share);

// One part file read: its name (without a folder) and its bytes.
struct PartFile {
    std::string name;
    std::string bytes;
};

// Joins the files of every part of one batch into the bytes of the whole batch's record file,
// in the order of their numbers, whatever the order they are given in: the records, without the
// parts' own lines. Refused (with the reason, naming the part) when a name is no part file's;
// when the parts are of different batches (their identities differ: a part left from an earlier
// batch of the same name), of different numbers of parts, or not of the batch file `script`
// when it is given (its bytes as they are now); when one is missing or given twice; when a
// part is empty (0 bytes), has no part line, was cut short (its last line missing, at a record
// boundary or inside a record), holds a damaged record, or holds other records than its line
// says; or when no part holds a record: the whole batch then writes no file either. A run
// that failed in its part is no refusal: the whole batch's file lacks its record too, and the
// join names it in `failedRuns` ("run 6 of 10 (part 2 of 3): refused").
struct JoinedParts {
    std::string bytes;
    std::string refusal;  // empty when joined
    std::vector<std::string> failedRuns;
};
struct JoinScript {
    std::string name;
    std::string bytes;
};
JoinedParts joinBatchParts(std::vector<PartFile> parts, const std::optional<JoinScript>& script = std::nullopt);

// The lines of a batch's refusal as one line, as compilers and other terminal programs say
// where a fault lies: "FILE:L: ITEM is not a valid parameter (...)", the line left out where the
// fault lies on none.
std::string batchRefusalLine(const BatchRefusal& r, const std::string& fileName);

} // namespace files
