#include "support/scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <system_error>

#include <unistd.h>

namespace {

std::string runningTest()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("none");
    for (char& c : name)
        if (c == '/')
            c = '_'; // parameterised tests have "/" in their names
    return name;
}

// One folder per test process, made new when the first file is asked for and removed with
// everything in it when the process ends. A name made of the process id alone is not enough:
// the temp folder outlives the runs, process ids come round again, and a file an earlier run
// left behind made a save ask "already exists. Do you want to replace it?", which no test
// expects. create_directory reports whether it made the folder, so an existing one (another
// process's, or a leftover) is never taken over.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::random_device entropy;
        const auto temp = std::filesystem::temp_directory_path();
        for (;;) {
            path_ = temp / ("arcolux_" + std::to_string(::getpid()) + "_" + std::to_string(entropy()));
            if (std::filesystem::create_directory(path_))
                break;
        }
    }
    ~ScratchFolder()
    {
        // A forked child (a death test) that exits normally must not take its parent's files.
        if (::getpid() != owner_)
            return;
        std::error_code ignored; // a test may still hold a file open; the folder then stays
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    pid_t owner_ = ::getpid();
};

} // namespace

std::string scratchPath(const std::string& name)
{
    static const ScratchFolder folder;
    return (folder.path() / (runningTest() + "_" + name)).string();
}
