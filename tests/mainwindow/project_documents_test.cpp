// The project's own description of its code (the map ARCHITECTURE.md and the reference pages
// of docs/) names only files that exist, and the map links every page and every page is linked.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path projectTop() { return fs::path(ARCOLUX_DATA_DIR).parent_path(); }

std::string textOf(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The map and the reference pages, the map first.
std::vector<fs::path> projectDocuments()
{
    std::vector<fs::path> files{projectTop() / "ARCHITECTURE.md"};
    std::set<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(projectTop() / "docs"))
        if (entry.path().extension() == ".md")
            pages.insert(entry.path());
    files.insert(files.end(), pages.begin(), pages.end());
    return files;
}

// Every source path of the documents (a name with a folder, in backticks) is a file of the
// tree: of src/, of src/scattering/ (where the text speaks of the scattering folders), or of the
// project's top.
TEST(ProjectDocuments, DocumentsNameOnlyFilesThatExist)
{
    const fs::path top = projectTop();
    const std::regex path("`([A-Za-z0-9_]+(/[A-Za-z0-9_]+)*/[A-Za-z0-9_]+\\.(h|cpp|md))`");
    int named = 0;
    for (const fs::path& file : projectDocuments()) {
        ASSERT_TRUE(fs::exists(file)) << file;
        const std::string s = textOf(file);
        for (auto it = std::sregex_iterator(s.begin(), s.end(), path); it != std::sregex_iterator(); ++it) {
            const std::string p = (*it)[1];
            ++named;
            EXPECT_TRUE(fs::exists(top / "src" / p) || fs::exists(top / "src" / "scattering" / p) ||
                        fs::exists(top / p))
                << p << " in " << file.filename();
        }
    }
    EXPECT_GT(named, 150);
}

// The map stays a map: short, linking every reference page, and every link of a document
// leads to a document that exists.
TEST(ProjectDocuments, TheMapIsShortAndLinksEveryPage)
{
    const std::vector<fs::path> files = projectDocuments();
    const std::string map = textOf(files.front());
    EXPECT_LE(std::count(map.begin(), map.end(), '\n'), 220);
    ASSERT_GT(files.size(), 10u);
    for (std::size_t i = 1; i < files.size(); ++i)
        EXPECT_NE(map.find("(docs/" + files[i].filename().string() + ")"), std::string::npos)
            << files[i].filename() << " is not linked from the map";
    const std::regex link("\\]\\(([^)#]+\\.md)\\)");
    for (const fs::path& file : files) {
        const std::string s = textOf(file);
        for (auto it = std::sregex_iterator(s.begin(), s.end(), link); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(fs::exists(file.parent_path() / std::string((*it)[1])))
                << (*it)[1] << " in " << file.filename();
    }
}

} // namespace
