#pragma once
// arcolux --join OUT.mut PART.mut...: the record files of a batch's parts joined into the whole
// batch's record file (files/batch_parts.h), written whole or not at all.

#include <ostream>
#include <string>
#include <vector>

// The exit status: 0 when OUT was written; 1, with the reason on `err`, when a part cannot be
// read, the parts do not make one batch, or OUT cannot be written (it is then left as it was).
int joinPartFiles(const std::string& output, const std::vector<std::string>& parts, std::ostream& err);
