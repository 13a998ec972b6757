#pragma once
// Reading a file whole, the one check every reader of ours makes first: a folder, a device, a
// pipe or a file the system will not let us read is refused with the reason, never read (a
// folder read as a stream throws, a device or a pipe may never end).

#include <optional>
#include <string>

// The system's words for an error number (strerror): "No space left on device".
std::string systemErrorText(int error);

// Why the file at `path` cannot be read as a file ("it is a folder, not a file", "No such file
// or directory"), or nothing when it is a regular file. The system's own words for its
// refusals (strerror).
std::optional<std::string> unreadableFileReason(const std::string& path);

// Whether anything (a file, a folder, a link, even a broken one) stands at `path`.
bool somethingAt(const std::string& path);

// The bytes of a whole file, or the reason they could not be read (error not empty).
struct FileBytes {
    std::string bytes;
    std::string error;
    bool ok() const { return error.empty(); }
};
FileBytes readFileBytes(const std::string& path);
