/*
 * Runs the reward simulation on small made-up prize tables whose outcome can be worked out by
 * hand. play() writes the scenes, loads them and returns one record per simulated child; the tests
 * then check the prize counts or ask levelReachedBy at which level a share of the children had
 * filled a given number of pages. The last test feeds that function hand-made records, without a
 * simulation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardSimulation.h"
#include "WheelContent.h"
#include "tests/support/TempContent.h"

namespace {

// A content folder with only what the simulation builds: the sticker store's scene and the
// wheel's, with the given prize table and collections.
class RewardSimulationTest : public ::testing::Test, private TempContent {
protected:
    RewardSimulationTest() : TempContent({"scenes"}) {}

    // Both arguments are JSON arrays pasted into the scene text as they are. The scenes must be on
    // disk before WheelContent is made from the folder. A load error is reported and gives an
    // empty list, which the callers' ASSERT on the number of children then stops at.
    std::vector<RewardSimulation::Child> play(const std::string& prizes, const std::string& collections,
                                              RewardSimulation::Plan plan) {
        writeFile("scenes/startup.json",
                  R"({"objects": [{"name": "Services", "children": [{"name": "StickersData",
                       "components": [{"type": "StickersData", "collections": )" +
                      collections + "}]}]}]}");
        writeFile("scenes/WheelFortune.json",
                  R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                       {"name": "Wheel", "components": [{"type": "SpinWheel", "animationCurves": ["linear"],
                        "prizes": )" +
                      prizes + "}]}]}]}");
        WheelContent content(dir_, 7);
        EXPECT_EQ(content.error(), "");
        if (!content.error().empty()) return {};
        return RewardSimulation(content).run(plan);
    }
};

// Two pages of one sticker each, so a single sticker prize is enough to fill a page.
constexpr const char* kTwoSingleStickers = R"([
    {"type": "PIJAMA", "stickers": [{"type": "NORMAL"}]},
    {"type": "WIZARD", "stickers": [{"type": "NORMAL"}]}])";

TEST_F(RewardSimulationTest, TheFirstRunTicketSpinsAfterTheFirstLevel) {
    const auto children = play(R"([{"type": "STICKER_A", "probability": 100}])", kTwoSingleStickers,
                               {.children = 50, .levelsPerDay = 5, .maxLevel = 40});
    ASSERT_EQ(children.size(), 50u);
    // Every sticker prize fills a one-sticker page; the second page waits for the other one.
    EXPECT_EQ(levelReachedBy(children, 1, 1.0), 1);
    // More than 1 also rules out 0, which levelReachedBy returns when the share never got there.
    EXPECT_GT(levelReachedBy(children, 2, 0.5), 1);
    for (const auto& child : children) EXPECT_EQ(child.stickerPrizes, child.spins);
}

// The spin count has exact bounds: five tickets plus four or five paid spins make 9 or 10.
TEST_F(RewardSimulationTest, SpinsAreTheDailyTicketsAndEveryHundredCoins) {
    // Ten levels at two a day: five tickets and 400 to 590 coins, so four or five paid spins.
    const auto children = play(R"([{"type": "GAME_HELP_LANTERN", "probability": 50},
                                   {"type": "MONEY", "probability": 50}])",
                               kTwoSingleStickers, {.children = 100, .levelsPerDay = 2, .maxLevel = 10});
    ASSERT_EQ(children.size(), 100u);
    int helps = 0, spins = 0;
    for (const auto& child : children) {
        EXPECT_GE(child.spins, 9);
        EXPECT_LE(child.spins, 10);
        EXPECT_EQ(child.stickerPrizes + child.ticketPrizes, 0);
        helps += child.helpPrizes;
        spins += child.spins;
    }
    // The money sector grants nothing: about half of the spins pay a help.
    EXPECT_NEAR(static_cast<double>(helps) / spins, 0.5, 0.08);
    EXPECT_EQ(levelReachedBy(children, 1, 0.5), 0) << "no page without sticker prizes";
}

// Each spin pays a ticket here, so a simulation that spun again for every ticket won would never
// return; that the run ends at all is part of the check.
TEST_F(RewardSimulationTest, AWheelOfTicketsOnlyEndsWithNothingWon) {
    const auto children = play(R"([{"type": "WHEEL_TICKET", "probability": 100}])", kTwoSingleStickers,
                               {.children = 2, .levelsPerDay = 5, .maxLevel = 2});
    ASSERT_EQ(children.size(), 2u);
    for (const auto& child : children) EXPECT_EQ(child.ticketPrizes, child.spins);
    EXPECT_EQ(levelReachedBy(children, 1, 0.5), 0);
}

// Sorted, the pages were filled at levels 5, 10 and 20, and the 0 stands for a child who never
// filled one. One child of four is 0.25, hence level 5; 0.75 needs the third, hence 20; 0.9 and
// 1.0 need the fourth, so the answer is 0. Sorting that 0 first would wrongly give 0 for 0.25.
TEST(LevelReachedBy, TakesTheLevelByWhichTheShareGotThereAndNeverCountsLast) {
    std::vector<RewardSimulation::Child> children;
    for (int level : {20, 5, 0, 10}) children.push_back({.pageLevels = {level}});
    struct Case {
        double share;
        int level;
    };
    for (const Case& c : {Case{0.25, 5}, Case{0.5, 10}, Case{0.75, 20}, Case{0.9, 0}, Case{1.0, 0}})
        EXPECT_EQ(levelReachedBy(children, 1, c.share), c.level) << c.share;
    // Each record holds one page level, so asking for a second page must give 0 and not read past
    // the end.
    EXPECT_EQ(levelReachedBy(children, 2, 0.25), 0) << "a page the children's albums do not have";
}

}  // namespace
