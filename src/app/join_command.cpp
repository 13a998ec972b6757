#include "app/join_command.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/batch_parts.h"
#include "platform/core/codepage.h"
#include "platform/core/replace_file.h"

int joinPartFiles(const std::string& output, const std::vector<std::string>& parts, std::ostream& err)
{
    std::vector<files::PartFile> read;
    for (const std::string& path : parts) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad() || std::filesystem::is_directory(path)) {
            err << "arcolux: " << path << ": this file cannot be read; nothing was written\n";
            return 1;
        }
        read.push_back({std::filesystem::path(path).filename().string(), std::move(bytes)});
    }
    const files::JoinedParts joined = files::joinBatchParts(std::move(read));
    if (!joined.refusal.empty()) {
        err << "arcolux: " << joined.refusal << "; " << output << " was not written\n";
        return 1;
    }
    // The writer takes our texts and writes their code-page bytes: the bytes read, as a text,
    // write back as they were.
    std::string error;
    if (!writeFileWhole(output, [&](TextFileWriter& out) { out.text(windows1252ToUtf8(joined.bytes)); }, &error)) {
        err << "arcolux: " << output << " could not be written (" << error << ")\n";
        return 1;
    }
    return 0;
}
