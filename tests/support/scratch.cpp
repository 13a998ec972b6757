#include "support/scratch.h"

#include <gtest/gtest.h>

#include <filesystem>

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

} // namespace

std::string scratchPath(const std::string& name)
{
    const std::string unique = "arcolux_" + std::to_string(::getpid()) + "_" + runningTest() + "_" + name;
    return (std::filesystem::temp_directory_path() / unique).string();
}
