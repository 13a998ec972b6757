#pragma once
// Reads a whitespace-separated table of numbers from tests/fixtures/, skipping '#' lines.

#include "arcolux_paths.h"
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

inline std::vector<std::vector<double>> ReadFixtureTable(const std::string& relativePath)
{
    const std::string path = std::string(ARCOLUX_FIXTURES) + "/" + relativePath;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    std::vector<std::vector<double>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::vector<double> row;
        double v;
        while (fields >> v)
            row.push_back(v);
        rows.push_back(row);
    }
    EXPECT_FALSE(rows.empty()) << path;
    return rows;
}
