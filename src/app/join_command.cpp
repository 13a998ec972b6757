/*
 * Reads the part files and the optional batch file whole into memory, has files::joinBatchParts
 * check and join them, and only then turns to the output. Each failure returns at once with its
 * reason on `err`, so nothing is written until all the input has been accepted.
 */
#include "app/join_command.h"

#include <filesystem>

#include "files/batch_parts.h"
#include "platform/core/file_access.h"
#include "platform/core/replace_file.h"

int joinPartFiles(const JoinCommand& c, std::ostream& err)
{
    // Ends each refusal made before writing starts; a failed write has its own wording.
    const std::string unwritten = "; " + c.output + " was not written\n";
    std::vector<files::PartFile> read;
    for (const std::string& path : c.parts) {
        FileBytes file = readFileBytes(path);
        if (!file.ok()) {
            err << "arcolux: " << path << ": the file cannot be read: " << file.error << unwritten;
            return 1;
        }
        // Only the file name goes along with the bytes, without its folder.
        read.push_back({std::filesystem::path(path).filename().string(), std::move(file.bytes)});
    }
    std::optional<files::JoinScript> script;
    if (!c.script.empty()) {
        FileBytes file = readFileBytes(c.script);
        if (!file.ok()) {
            err << "arcolux: " << c.script << ": the file cannot be read: " << file.error << unwritten;
            return 1;
        }
        script = files::JoinScript{c.script, std::move(file.bytes)};
    }
    const files::JoinedParts joined = files::joinBatchParts(std::move(read), script);
    if (!joined.refusal.empty()) {
        err << "arcolux: " << joined.refusal << unwritten;
        return 1;
    }
    if (!c.force && somethingAt(c.output)) {
        err << "arcolux: " << c.output << " exists; give --force to replace it" << unwritten;
        return 1;
    }
    std::string error;
    // The writer is told as well, since the check above speaks only for the moment it was made.
    const auto existing = c.force ? ReplacingFileWriter::Existing::Replace : ReplacingFileWriter::Existing::Keep;
    if (!writeFileWhole(c.output, [&](TextFileWriter& out) { out.bytes(joined.bytes); }, &error,
                        existing)) {
        err << "arcolux: " << c.output << " could not be written (" << error << ")\n";
        return 1;
    }
    for (const std::string& run : joined.failedRuns)
        err << "arcolux: " << run << ": its record is missing, as in the whole batch's file\n";
    return joined.failedRuns.empty() ? 0 : 1;
}
