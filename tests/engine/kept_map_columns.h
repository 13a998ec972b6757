#pragma once
// The columns an angle map refused at a column keeps, held against the map of their wavelengths
// alone: bit for bit each column's value, drop, efficiencies and cells.
#include <gtest/gtest.h>

#include <string>

#include "engine/result.h"

inline void expectKeptColumns(const engine::MapColumns& kept, const engine::MapColumns& alone, std::int32_t count,
                              const std::string& on)
{
    ASSERT_EQ(alone.columns, count) << on;
    ASSERT_EQ(kept.complete, count) << on << ": the columns kept";
    ASSERT_EQ(kept.rows(), alone.rows()) << on;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string column = on + " column " + std::to_string(i);
        ASSERT_EQ(kept.parameter[k], alone.parameter[k]) << column;
        ASSERT_EQ(kept.spheres[k].refractMedium, alone.spheres[k].refractMedium) << column;
        ASSERT_EQ(kept.spheres[k].relIndexRe, alone.spheres[k].relIndexRe) << column;
        ASSERT_EQ(kept.spheres[k].relIndexIm, alone.spheres[k].relIndexIm) << column;
        EXPECT_EQ(kept.efficiencies[k].qsca, alone.efficiencies[k].qsca) << column;
        EXPECT_EQ(kept.efficiencies[k].qext, alone.efficiencies[k].qext) << column;
        for (std::int32_t j = kept.firstComputed; j <= kept.lastComputed; ++j) {
            ASSERT_EQ(kept.s1[kept.at(i, j)], alone.s1[alone.at(i, j)]) << column << ", " << j;
            ASSERT_EQ(kept.s2[kept.at(i, j)], alone.s2[alone.at(i, j)]) << column << ", " << j;
            ASSERT_EQ(kept.perp[kept.at(i, j)], alone.perp[alone.at(i, j)]) << column << ", " << j;
            ASSERT_EQ(kept.para[kept.at(i, j)], alone.para[alone.at(i, j)]) << column << ", " << j;
        }
    }
}
