#pragma once
// A map over two parameters run on one thread and on eight: the same cells, bit for bit (S1 and
// both values); and stopped after three of the progress's calls on one thread, its complete columns
// kept as they are.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "stop_after.h"

inline void expectTheSameCellsOnAnyThreadCountAndStop(engine::RunRequest q)
{
    q.threads = 1;
    const engine::RunResult one = engine::run(q);
    ASSERT_TRUE(one.complete()) << one.reason;
    q.threads = 8;
    const engine::RunResult many = engine::run(q);
    ASSERT_TRUE(many.complete()) << many.reason;
    ASSERT_EQ(many.cellMap.values.size(), one.cellMap.values.size());
    for (std::size_t k = 0; k < one.cellMap.values.size(); ++k) {
        ASSERT_EQ(many.cellMap.s1[k], one.cellMap.s1[k]) << "cell " << k;
        ASSERT_EQ(many.cellMap.values[k].first, one.cellMap.values[k].first) << "cell " << k;
        ASSERT_EQ(many.cellMap.values[k].second, one.cellMap.values[k].second) << "cell " << k;
    }
    q.threads = 1;
    StopAfter stop(3);
    const engine::RunResult stopped = engine::run(q, stop);
    ASSERT_EQ(stopped.outcome, engine::Outcome::Stopped);
    EXPECT_EQ(stopped.cellMap.complete, 3);
    for (std::int32_t i = 0; i < stopped.cellMap.complete; ++i)
        for (std::int32_t j = 0; j < stopped.cellMap.cells; ++j) {
            const std::size_t at = stopped.cellMap.at(i, j);
            ASSERT_EQ(stopped.cellMap.values[at].first, one.cellMap.values[one.cellMap.at(i, j)].first);
            ASSERT_EQ(stopped.cellMap.s1[at], one.cellMap.s1[one.cellMap.at(i, j)]);
        }
}
