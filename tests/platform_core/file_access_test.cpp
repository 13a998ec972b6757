// Reading a file whole: every kind of path that is no readable file is refused with its reason,
// and nothing waits or throws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/file_access.h"
#include "platform/core/text_file.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

TEST(FileAccess, OnlyARegularFileThatCanBeReadIsRead)
{
    const fs::path dir = scratchPath("access");
    fs::create_directories(dir / "folder.mie");
    std::ofstream((dir / "file.mie").string(), std::ios::binary) << "a\r\nb";
    std::ofstream((dir / "empty.mie").string(), std::ios::binary);
    // A pipe: opening it to read would wait for a writer for ever.
    ASSERT_EQ(::mkfifo((dir / "pipe.mie").c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string bytes;  // when read
        std::string reason; // when refused
    } cases[] = {
        {(dir / "file.mie").string(), "a\r\nb", ""},
        {(dir / "empty.mie").string(), "", ""},
        {(dir / "folder.mie").string(), "", "it is a folder, not a file"},
        {(dir / "pipe.mie").string(), "", "it is a device, a pipe or a socket, not a file"},
        {"/dev/zero", "", "it is a device, a pipe or a socket, not a file"},
        {(dir / "missing.mie").string(), "", "No such file or directory"},
        {(dir / "file.mie" / "x").string(), "", "Not a directory"},
        // A file the system lists as regular whose reading fails (there is no memory at
        // address 0): the reason is the system's.
        {"/proc/self/mem", "", "Input/output error"},
    };
    for (const auto& c : cases) {
        const FileBytes r = readFileBytes(c.path);
        EXPECT_EQ(r.error, c.reason) << c.path;
        EXPECT_EQ(r.bytes, c.bytes) << c.path;
        const auto reason = unreadableFileReason(c.path);
        if (c.reason.empty() || c.path == "/proc/self/mem") {
            EXPECT_FALSE(reason) << c.path;
        } else {
            EXPECT_EQ(reason.value_or(""), c.reason) << c.path;
        }
        // The text reader of every file reader takes the same road and says the same.
        const TextFileReader text(c.path);
        EXPECT_EQ(text.ok(), c.reason.empty()) << c.path;
        if (!c.reason.empty()) {
            EXPECT_EQ(text.error().message, "the file cannot be read: " + c.reason);
        }
    }
    // Permissions bind everyone but root.
    if (::geteuid() != 0) {
        fs::permissions(dir / "file.mie", fs::perms::none);
        EXPECT_EQ(readFileBytes((dir / "file.mie").string()).error, "Permission denied");
        EXPECT_EQ(unreadableFileReason((dir / "file.mie").string()).value_or(""), "Permission denied");
    }
}

} // namespace
