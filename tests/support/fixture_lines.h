#pragma once
// Walks the lines of a reference file in tests/fixtures/: blank lines and '#' comments are
// skipped, every other line is handed on with a stream over its words.

#include "arcolux_paths.h"
#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// each(words, line) for every line of ARCOLUX_FIXTURES/relativePath that holds data. A file
// that cannot be opened fails the test.
template <class Each> void ForEachFixtureLine(const std::string& relativePath, Each each)
{
    const std::string path = std::string(ARCOLUX_FIXTURES) + "/" + relativePath;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        each(words, line);
    }
}

// Numbers of a line of tab- or blank-separated items; empty when any item is no number.
inline std::vector<double> numbersOf(const std::string& line)
{
    std::string spaced = line;
    std::replace(spaced.begin(), spaced.end(), '\t', ' ');
    std::istringstream in(spaced);
    std::vector<double> v;
    for (std::string item; in >> item;) {
        std::size_t used = 0;
        try {
            v.push_back(std::stod(item, &used));
        } catch (const std::exception&) {
            return {};
        }
        if (used != item.size())
            return {};
    }
    return v;
}
