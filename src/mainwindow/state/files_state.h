#pragma once
// Window-level values of result files and batch runs.

#include <cstdint>
#include <string>

struct FilesState {
    std::int16_t SaveType = 0;          // 1 result file, 2 text export, 3 batch output, ...
    std::string DataFileName;           // path of the data file being read (UTF-8)
};
