/*
 * Turns each line handed over by ForEachFixtureLine into one row of doubles; row lengths may
 * differ, and an empty table is recorded as a test failure.
 */
#pragma once
// Reads a whitespace-separated table of numbers from tests/fixtures/, skipping '#' lines.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fixture_lines.h"

inline std::vector<std::vector<double>> ReadFixtureTable(const std::string& relativePath)
{
    std::vector<std::vector<double>> rows;
    ForEachFixtureLine(relativePath, [&](std::istringstream& fields, const std::string&) {
        std::vector<double> row;
        double v;
        // Stops at the first field that doesn't parse as a number.
        while (fields >> v)
            row.push_back(v);
        rows.push_back(row);
    });
    EXPECT_FALSE(rows.empty()) << relativePath;
    return rows;
}
