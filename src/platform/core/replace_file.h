#pragma once
// Files written whole or not at all, by one writer at a time.
//
// Every file we save (results, text exports, batch results, the joined parts, the materials
// list) is written to a temporary file of a name of its own beside its target
// (".NAME.XXXXXX", hidden), so that two writers never write into one file. Only when that file
// has been written and closed without a failure does it take the target's place, in one
// rename; a failure on the way (a full disc, a folder that cannot be written) removes the
// temporary file and leaves the target as it was, old content and all. Every failure gives the
// system's reason.
//
// While a writer lives it holds a lock on its target (OutputLock): a second writer of the same
// file, in this program or another, is refused at once, before it has written or computed
// anything, rather than replacing the first one's file with its own or mixing the two. A
// program ended by SIGTERM or SIGINT removes its temporary files and locks
// (interrupt_cleanup.h).

#include <functional>
#include <optional>
#include <string>

#include "platform/core/interrupt_cleanup.h"
#include "platform/core/text_file.h"

// The claim of one writer on the file at `target`: ".NAME.lock" beside it, locked (flock) while
// the claim lives, with the process that holds it written in it, and removed when it ends.
// Where the file system keeps no locks (some cluster file systems), the claim is granted
// without one: the unique temporary files still keep two writers' records apart.
class OutputLock {
public:
    explicit OutputLock(const std::string& target);
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;
    ~OutputLock() { release(); }

    bool held() const { return error_.empty(); }
    // Why the claim was refused: "results.mut is being written by another process (4242 on
    // node07); ...", or the system's reason the lock file could not be made.
    const std::string& error() const { return error_; }
    void release();

private:
    std::string path_;
    int fd_ = -1;
    std::string error_;
    InterruptCleanupTicket ticket_;
};

class ReplacingFileWriter {
public:
    // Replace: the file takes the target's place whatever is there (a dialog asked); Keep: a
    // target that exists is left as it is and the writer refused, at its start and at its
    // commit.
    enum class Existing { Replace, Keep };

    // Claims the target and opens a temporary file beside it. A failure (the target claimed by
    // another writer, a folder that cannot be written) shows in ok() / error() at once, and
    // every write then does nothing.
    explicit ReplacingFileWriter(std::string path, Existing existing = Existing::Replace);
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
    // Claims the target and makes the temporary file (temporary_): the reason it could not.
    std::string claim();
    std::string path_;
    Existing existing_;
    OutputLock lock_;
    std::string temporary_;
    std::string error_;
    InterruptCleanupTicket ticket_;
    TextFileWriter out_;
    bool finished_ = false;
};

// Writes the file at `path` whole through a ReplacingFileWriter: `write` writes its lines.
// True when the file now holds them; otherwise false, with the reason in `error` when
// given, and the file at `path` as it was.
bool writeFileWhole(const std::string& path, const std::function<void(TextFileWriter&)>& write,
                    std::string* error = nullptr, ReplacingFileWriter::Existing existing = ReplacingFileWriter::Existing::Replace);

// The same for bytes written as they are (a picture).
bool writeBytesWhole(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// Why no file can be written in `folder` (empty: the current folder), found by making one
// there and removing it: nothing when one can. For a program that must know before it
// computes what it will write.
std::optional<std::string> unwritableFolderReason(const std::string& folder);
