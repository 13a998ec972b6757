#pragma once
// Batch files as the batch tests write and read them: a script of keyword lines under the
// current header, a file's bytes as they stand, and the lines a batch says of its script.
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

// The lines a batch says of its script's runs and keywords ("FILE:LINE: ..."), in their order,
// without its other lines (the way it runs, the counts).
inline std::vector<std::string> runLines(const std::string& err, const std::string& file)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string l; std::getline(in, l);)
        if (l.rfind(file + ":", 0) == 0)
            lines.push_back(l);
    return lines;
}

} // namespace batch_files
