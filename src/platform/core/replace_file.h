#pragma once
// Files written whole or not at all.
//
// Every file we save (results, text exports, batch results, the materials list)
// is written to a temporary file beside its target, "<target>.new". Only when that file has
// been written and closed without a failure does it take the target's place, in one rename;
// a failure on the way (a full disc, a folder that cannot be written) removes the temporary
// file and leaves the target as it was, old content and all.

#include <functional>
#include <string>

#include "platform/core/text_file.h"

class ReplacingFileWriter {
public:
    // Opens "<path>.new" for writing. A failure to open shows in ok() / error() at once, and
    // every write then does nothing.
    explicit ReplacingFileWriter(std::string path);
    ReplacingFileWriter(const ReplacingFileWriter&) = delete;
    ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;
    // Without a commit the temporary file is removed and the target keeps its content.
    ~ReplacingFileWriter();

    // Where the content goes (print statements as TextFileWriter writes them).
    TextFileWriter& out() { return out_; }

    // Closes the temporary file and puts it in the target's place. False (with error())
    // when anything failed, from the first write on: the temporary file is then removed and
    // the target is untouched. A writer can be committed once.
    bool commit();
    // Gives up: removes the temporary file; the target is untouched.
    void abandon();

    bool ok() const { return error_.empty() && out_.ok(); }
    std::string error() const { return error_.empty() ? out_.error() : error_; }
    const std::string& path() const { return path_; }
    const std::string& temporaryPath() const { return temporary_; }

private:
    std::string path_;
    std::string temporary_;
    TextFileWriter out_;
    std::string error_;
    bool finished_ = false;
};

// Writes the file at `path` whole through a ReplacingFileWriter: `write` writes its lines.
// True when the file now holds them; otherwise false, with the reason in `error` when
// given, and the file at `path` as it was.
bool writeFileWhole(const std::string& path, const std::function<void(TextFileWriter&)>& write,
                    std::string* error = nullptr);
