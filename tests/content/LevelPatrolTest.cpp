#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/LEVEL_TYPE.h"
#include "tests/content/LevelRun.h"

namespace {

// A young child's easy walking pace: the stick pushed most of the way, not hard against its rim.
constexpr float kChildPush = 0.7f;
// The child sets off 0, 0.5 ... 14 seconds after the level appears.
constexpr int kStarts = 29;
constexpr float kStartStep = 0.5f;
// A timed level's clock, which starts at the first move.
constexpr float kTimedLevelSeconds = 25.0f;

class LevelPatrolTest : public ::testing::TestWithParam<LevelCase> {};

// With the ghosts on their rounds, a child who walks the level's route without stopping, from
// whenever it happens to set off, wins from most start times: a level won only from a few
// asks for a timing that no child of that age has.
TEST_P(LevelPatrolTest, MostStartTimesWinWithTheGhostsMoving) {
    int won = 0;
    std::string outcomes, ends;
    for (int i = 0; i < kStarts; ++i) {
        LevelRun run(GetParam().name, GetParam().type);
        ASSERT_EQ(run.players(), 1u);
        run.markStandingGhosts();
        run.avoidPatrols();
        const auto route = run.map().route();
        ASSERT_FALSE(route.empty());
        run.frames(static_cast<int>(std::lround(i * kStartStep * 60.0f)));
        const LevelRun::Walk walk = run.walk(route, kChildPush);
        const bool inTime = GetParam().type != LEVEL_TYPE::TIME || walk.seconds < kTimedLevelSeconds;
        const bool win = walk.won && inTime;
        won += win;
        outcomes += win ? '+' : walk.lost ? 'x' : '.';
        if (!win) {
            const auto cell = run.placeOf(walk.end);
            ends += " " + std::to_string(cell.first) + "," + std::to_string(cell.second);
        }
    }
    RecordProperty("startsWon", won);
    EXPECT_GE(won * 4, kStarts) << GetParam().name << " is won from " << won << " of " << kStarts
                                << " start times (+ won, x lost, . neither): " << outcomes
                                << "\nwhere the walks that were not won ended (row,column):" << ends;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPatrolTest, ::testing::ValuesIn(kLevels),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
