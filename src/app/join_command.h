#pragma once
// arcolux --join OUT.mut PART.mut... [--script FILE.min] [--force]: the record files of a batch's
// parts joined into the whole batch's record file (files/batch_parts.h), written whole or not at
// all.

#include <ostream>
#include <string>
#include <vector>

struct JoinCommand {
    std::string output;
    std::vector<std::string> parts;
    std::string script;  // empty: the parts are checked against one another only
    bool force = false;  // an OUT that exists is replaced
};

// The exit status: 0 when OUT was written; 1, with the reason on `err`, when a part or the
// batch file cannot be read, the parts do not make one batch (of that batch file), OUT exists
// and `force` is not given, or OUT cannot be written (it is then left as it was). When a part
// records a run that failed, OUT is written as the whole batch would write it, without that
// run's record; each such run is named on `err` and the status is 1, as the whole batch's.
int joinPartFiles(const JoinCommand& c, std::ostream& err);
