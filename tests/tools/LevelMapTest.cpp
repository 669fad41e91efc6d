#include <gtest/gtest.h>

#include "tools/LevelMap.h"

namespace {

nlohmann::json templateFor(const std::string& name) {
    if (name == "Wall") return {{"name", "Wall"}, {"components", {{{"type", "BoxCollider"}}}}};
    if (name == "Player") return {{"name", "Player"}, {"tag", "Player"}};
    if (name == "Exit") return {{"name", "Exit"}, {"tag", "Stair"}};
    if (name == "Key") return {{"name", "Key"}, {"tag", "Key"}};
    if (name == "Bars") return {{"name", "Bars"}, {"tag", "Rods"}, {"components", {{{"type", "BoxCollider"}}}}};
    if (name == "Ghost") return {{"name", "Ghost"}, {"tag", "Cop"}, {"components", {{{"type", "BoxCollider"}}}}};
    return {{"name", name}};
}

LevelMap mapOf(std::vector<std::string> rows) {
    nlohmann::json level = {{"grid", rows},
                            {"legend",
                             {{"#", {{"template", "Wall"}}},
                              {"P", {{"template", "Player"}}},
                              {"E", {{"template", "Exit"}}},
                              {"k", {{"template", "Key"}}},
                              {"B", {{"template", "Bars"}}},
                              {"G", {{"template", "Ghost"}}},
                              {".", nullptr}}}};
    return LevelMap::fromGrid(level, templateFor);
}

struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool reachable;
};

class LevelMapTest : public ::testing::TestWithParam<Case> {};

TEST_P(LevelMapTest, ExitReachability) { EXPECT_EQ(mapOf(GetParam().rows).exitReachable(), GetParam().reachable); }

INSTANTIATE_TEST_SUITE_P(
    Grids, LevelMapTest,
    ::testing::Values(Case{"Open", {"#####", "#P.E#", "#####"}, true},
                      Case{"Walled", {"#####", "#P#E#", "#####"}, false},
                      Case{"BarsWithoutKey", {"#####", "#PBE#", "#####"}, false},
                      Case{"KeyOpensBars", {"######", "#kPBE#", "######"}, true},
                      Case{"OneKeyTwoBars", {"#######", "#kPBBE#", "#######"}, false},
                      Case{"GhostsDoNotBlock", {"#####", "#PGE#", "#####"}, true},
                      Case{"KeyBehindBars", {"#######", "#PBkBE#", "#######"}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LevelMap, CountsPlayers) {
    EXPECT_EQ(mapOf({"P.P", "..E"}).players(), 2);
    EXPECT_EQ(mapOf({"..E"}).players(), 0);
    EXPECT_FALSE(mapOf({"..E"}).exitReachable());
}

}  // namespace
