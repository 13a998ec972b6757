// The project's own description of its code names only files that exist.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every source path of ARCHITECTURE.md (a name with a folder, in backticks) is a file of the
// tree: of src/, of src/scattering/ (where the text speaks of the scattering folders), or of the
// project's top.
TEST(ProjectDocuments, ArchitectureNamesOnlyFilesThatExist)
{
    const fs::path top = fs::path(ARCOLUX_DATA_DIR).parent_path();
    std::ifstream in(top / "ARCHITECTURE.md");
    ASSERT_TRUE(in) << "ARCHITECTURE.md";
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    const std::regex path("`([A-Za-z0-9_]+(/[A-Za-z0-9_]+)*/[A-Za-z0-9_]+\\.(h|cpp))`");
    int named = 0;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), path); it != std::sregex_iterator(); ++it) {
        const std::string p = (*it)[1];
        ++named;
        EXPECT_TRUE(fs::exists(top / "src" / p) || fs::exists(top / "src" / "scattering" / p) || fs::exists(top / p))
            << p;
    }
    EXPECT_GT(named, 20);
}

} // namespace
