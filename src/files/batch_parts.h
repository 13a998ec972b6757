#pragma once
// A batch cut into parts, for a cluster's job array: the runs of a batch script (one for each
// "run", one for each value of a stepped "run"), counted from 0 in the order the batch runs
// them, are cut into N contiguous shares; part K computes its share into a record file of its
// own, and the parts' files, joined in the order of K, are the record file the whole batch
// writes (the records hold no number or total of their own).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/batch_script.h"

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

// One part file read: its name (without a folder) and its bytes.
struct PartFile {
    std::string name;
    std::string bytes;
};

// Joins the files of every part of one batch into the bytes of the whole batch's record file,
// in the order of their numbers, whatever the order they are given in. Refused (with the
// reason) when a name is no part file's, when the parts are of different batches or numbers
// of parts, when one is missing or given twice, when a part's bytes are no batch record file
// (a part that computed no record is empty), or when no part holds a record: the whole batch
// then writes no file either.
struct JoinedParts {
    std::string bytes;
    std::string refusal;  // empty when joined
};
JoinedParts joinBatchParts(std::vector<PartFile> parts);

// The lines of a batch's refusal as one line: "FILE, line L: ITEM is not a valid parameter
// (expected: ...)", the line left out where the fault lies on none.
std::string batchRefusalLine(const BatchRefusal& r, const std::string& fileName);

} // namespace files
