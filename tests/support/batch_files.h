#pragma once
// Batch files as the batch tests write and read them: a script of keyword lines under the
// current header, and a file's bytes as they stand.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace batch_files {

inline const std::string kHeader = "Arcolux 4200 batch file\r\n";

inline std::string bytesOf(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The script of `items` (each a line, or lines joined by "\r\n"), ended by "Stop".
inline std::string scriptText(const std::vector<std::string>& items)
{
    std::string bytes = kHeader;
    for (const std::string& i : items)
        bytes += i + "\r\n";
    return bytes + "Stop\r\n";
}

} // namespace batch_files
