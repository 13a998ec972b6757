// Files written whole or not at all: the old file stays until the new one is complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/replace_file.h"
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
    fs::path dir_;
    std::string target_;
};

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
    EXPECT_FALSE(fs::exists(target_ + ".new"));
}

TEST_F(ReplaceFile, WithoutACommitTheOldFileStays)
{
    {
        ReplacingFileWriter w(target_);
        w.out().line("half a file");
    }
    EXPECT_EQ(bytesOf(target_), "old\r\n");
    EXPECT_FALSE(fs::exists(target_ + ".new"));

    ReplacingFileWriter w(target_);
    w.out().line("given up");
    w.abandon();
    EXPECT_FALSE(w.commit());
    EXPECT_EQ(bytesOf(target_), "old\r\n");
}

TEST_F(ReplaceFile, AFileThatCannotBeWrittenLeavesTheOldOneAndSaysWhy)
{
    // The temporary file cannot be created: a folder stands in its place.
    fs::create_directory(target_ + ".new");
    std::string why;
    EXPECT_FALSE(writeFileWhole(target_, [](TextFileWriter& out) { out.line("new"); }, &why));
    EXPECT_NE(why.find("cannot open"), std::string::npos) << why;
    EXPECT_EQ(bytesOf(target_), "old\r\n");
    fs::remove(target_ + ".new");

    // The target cannot be replaced: it is a folder that holds a file.
    const std::string folder = (dir_ / "folder.mie").string();
    fs::create_directories(fs::path(folder) / "inside");
    EXPECT_FALSE(writeFileWhole(folder, [](TextFileWriter& out) { out.line("new"); }, &why));
    EXPECT_NE(why.find("cannot replace"), std::string::npos) << why;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(folder + ".new"));

    // A folder that does not exist.
    EXPECT_FALSE(writeFileWhole((dir_ / "missing" / "x.mie").string(), [](TextFileWriter&) {}, &why));
}

TEST_F(ReplaceFile, WriteFileWholeCreatesANewFile)
{
    const std::string fresh = (dir_ / "fresh.txt").string();
    EXPECT_TRUE(writeFileWhole(fresh, [](TextFileWriter& out) { out.text("a").zone().number(1.5).endLine(); }));
    EXPECT_EQ(bytesOf(fresh), "a" + std::string(13, ' ') + " 1.5 \r\n");
}

} // namespace
