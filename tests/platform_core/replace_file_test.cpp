// Files written whole or not at all: the old file stays until the new one is complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <unistd.h>

#include "platform/core/replace_file.h"
#include "support/file_size_limit.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

class ReplaceFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = scratchPath("replace");
        fs::create_directories(dir_);
        target_ = (dir_ / "results.mie").string();
        std::ofstream(target_, std::ios::binary) << "old\r\n";
    }
    void TearDown() override { fs::remove_all(dir_); }
    static std::string bytesOf(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The names in the folder: the target alone once a writer has ended (no temporary file, no
    // lock file).
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& e : fs::directory_iterator(dir_))
            found.insert(e.path().filename().string());
        return found;
    }
    fs::path dir_;
    std::string target_;
};

const std::set<std::string> kTargetAlone = {"results.mie"};

TEST_F(ReplaceFile, CommitPutsTheNewContentInPlaceAndLeavesNoTemporaryFile)
{
    {
        ReplacingFileWriter w(target_);
        w.out().line("new");
        // Until the commit the old content is what a reader sees.
        EXPECT_EQ(bytesOf(target_), "old\r\n");
        ASSERT_TRUE(w.commit()) << w.error();
    }
    EXPECT_EQ(bytesOf(target_), "new\r\n");
    EXPECT_EQ(names(), kTargetAlone);
}

TEST_F(ReplaceFile, WithoutACommitTheOldFileStays)
{
    {
        ReplacingFileWriter w(target_);
        w.out().line("half a file");
    }
    EXPECT_EQ(bytesOf(target_), "old\r\n");
    EXPECT_EQ(names(), kTargetAlone);

    ReplacingFileWriter w(target_);
    w.out().line("given up");
    w.abandon();
    EXPECT_FALSE(w.commit());
    EXPECT_EQ(bytesOf(target_), "old\r\n");
}

TEST_F(ReplaceFile, AFileThatCannotBeWrittenLeavesTheOldOneAndSaysWhy)
{
    std::string why;
    {
        // The disc is full: the new content cannot be written whole.
        const FileSizeLimit full(4);
        EXPECT_FALSE(writeFileWhole(target_, [](TextFileWriter& out) { out.line("new content"); }, &why));
    }
    EXPECT_NE(why.find("cannot write to "), std::string::npos) << why;
    EXPECT_NE(why.find(": File too large"), std::string::npos) << why;
    EXPECT_EQ(bytesOf(target_), "old\r\n");
    EXPECT_EQ(names(), kTargetAlone);

    // The target cannot be replaced: it is a folder that holds a file.
    const std::string folder = (dir_ / "folder.mie").string();
    fs::create_directories(fs::path(folder) / "inside");
    EXPECT_FALSE(writeFileWhole(folder, [](TextFileWriter& out) { out.line("new"); }, &why));
    EXPECT_EQ(why, "cannot replace " + folder + ": Is a directory");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(names(), (std::set<std::string>{"folder.mie", "results.mie"}));

    // A folder that does not exist, and a file that stands where a folder should.
    EXPECT_FALSE(writeFileWhole((dir_ / "missing" / "x.mie").string(), [](TextFileWriter&) {}, &why));
    EXPECT_EQ(why, "cannot write in the folder " + (dir_ / "missing").string() + ": No such file or directory");
    EXPECT_FALSE(writeFileWhole(target_ + "/x.mie", [](TextFileWriter&) {}, &why));
    EXPECT_EQ(why, "cannot write in the folder " + target_ + ": Not a directory");
}

TEST_F(ReplaceFile, ASecondWriterOfTheSameFileIsRefusedWhileTheFirstWrites)
{
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    {
        ReplacingFileWriter first(target_);
        first.out().line("first");
        // Another writer of the same file, in this program or another, is refused before it
        // writes anything, and names the one that writes.
        ReplacingFileWriter second(target_);
        EXPECT_FALSE(second.ok());
        EXPECT_EQ(second.error(), target_ + " is being written by another process (" + std::to_string(::getpid()) +
                                      " on " + host + "); try again when it has finished");
        second.out().line("second");
        EXPECT_FALSE(second.commit());
        std::string why;
        EXPECT_FALSE(writeFileWhole(target_, [](TextFileWriter& out) { out.line("third"); }, &why));
        EXPECT_NE(why.find("is being written by another process"), std::string::npos);
        // A file of another name in the same folder is no one else's.
        EXPECT_TRUE(writeFileWhole((dir_ / "other.mie").string(), [](TextFileWriter& out) { out.line("other"); }));
        // The temporary file has a name of its own, hidden, beside its target.
        const fs::path temporary = first.temporaryPath();
        EXPECT_EQ(temporary.parent_path(), dir_);
        EXPECT_TRUE(temporary.filename().string().starts_with(".results.mie.")) << temporary;
        EXPECT_TRUE(fs::exists(temporary));
        ASSERT_TRUE(first.commit()) << first.error();
    }
    EXPECT_EQ(bytesOf(target_), "first\r\n");
    // Once the first has ended, the next writer writes.
    EXPECT_TRUE(writeFileWhole(target_, [](TextFileWriter& out) { out.line("next"); }));
    EXPECT_EQ(bytesOf(target_), "next\r\n");
    EXPECT_EQ(names(), (std::set<std::string>{"other.mie", "results.mie"}));

    // A lock file left by a writer that was killed holds no lock.
    std::ofstream((dir_ / ".results.mie.lock").string()) << "1 on elsewhere\n";
    EXPECT_TRUE(writeFileWhole(target_, [](TextFileWriter& out) { out.line("after"); }));
    EXPECT_EQ(bytesOf(target_), "after\r\n");
}

TEST_F(ReplaceFile, AWriterThatKeepsAnExistingFileIsRefusedAtItsStartAndAtItsEnd)
{
    ReplacingFileWriter refused(target_, ReplacingFileWriter::Existing::Keep);
    EXPECT_EQ(refused.error(), target_ + " exists already");
    EXPECT_FALSE(refused.commit());
    EXPECT_EQ(bytesOf(target_), "old\r\n");

    // A file made by someone else while the writer wrote stays.
    const std::string fresh = (dir_ / "fresh.mie").string();
    ReplacingFileWriter w(fresh, ReplacingFileWriter::Existing::Keep);
    ASSERT_TRUE(w.ok()) << w.error();
    w.out().line("ours");
    std::ofstream(fresh, std::ios::binary) << "theirs";
    EXPECT_FALSE(w.commit());
    EXPECT_EQ(w.error(), fresh + " exists already");
    EXPECT_EQ(bytesOf(fresh), "theirs");
    EXPECT_EQ(names(), (std::set<std::string>{"fresh.mie", "results.mie"}));
}

TEST_F(ReplaceFile, AFolderIsFoundWritableByAFileMadeAndRemovedThere)
{
    EXPECT_EQ(unwritableFolderReason(dir_.string()), std::nullopt);
    EXPECT_EQ(names(), kTargetAlone);
    EXPECT_EQ(unwritableFolderReason((dir_ / "missing").string()).value_or(""),
              "the folder " + (dir_ / "missing").string() + " cannot be used: No such file or directory");
    EXPECT_EQ(unwritableFolderReason(target_).value_or(""), target_ + " is not a folder");
}

TEST_F(ReplaceFile, WriteFileWholeCreatesANewFile)
{
    const std::string fresh = (dir_ / "fresh.txt").string();
    EXPECT_TRUE(writeFileWhole(fresh, [](TextFileWriter& out) { out.text("a").zone().number(1.5).endLine(); }));
    EXPECT_EQ(bytesOf(fresh), "a" + std::string(13, ' ') + " 1.5 \r\n");
}

} // namespace
