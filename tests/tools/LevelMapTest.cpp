/*
 * Checks how a level drawn as rows of characters is turned into a map and searched for a way from
 * the player to the exit. mapOf joins a grid with a fixed legend, and templateFor stands in for
 * the template files, so the tests need no content folder. The parameterised cases ask just
 * whether the exit can be reached; the later tests pin the exact route, the effect of changed or
 * avoided cells, and the text that tells where the way stops.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tools/LevelMap.h"

namespace {

// The templates carry just the tag, collider and component types that tell one kind of cell from
// another. A name not listed gets an object with nothing but its name.
nlohmann::json templateFor(const std::string& name) {
    if (name == "Wall") return {{"name", "Wall"}, {"components", {{{"type", "BoxCollider"}}}}};
    if (name == "Player") return {{"name", "Player"}, {"tag", "Player"}};
    if (name == "Exit") return {{"name", "Exit"}, {"tag", "Stair"}};
    if (name == "Key") return {{"name", "Key"}, {"tag", "Key"}};
    if (name == "Bars") return {{"name", "Bars"}, {"tag", "Rods"}, {"components", {{{"type", "BoxCollider"}}}}};
    // The outermost braces make this a list holding one object, the shape "components" has in the
    // other templates.
    const nlohmann::json trigger = {{{"type", "BoxCollider"}, {"isTrigger", true}}};
    if (name == "Spikes") return {{"name", "Spikes"}, {"tag", "Obstacle"}, {"components", trigger}};
    if (name == "Beam") return {{"name", "Beam"}, {"tag", "Laser"}, {"components", trigger}};
    if (name == "Ghost") return {{"name", "Ghost"}, {"tag", "Cop"}, {"components", {{{"type", "BoxCollider"}}}}};
    if (name == "Door") return {{"name", "Puerta"}, {"components", {{{"type", "Door2"}}, {{"type", "BoxCollider"}}}}};
    if (name == "Switch" || name == "Plate") return {{"name", name}, {"components", trigger}};
    if (name == "Block") return {{"name", "Block"}, {"tag", "Object"}, {"components", {{{"type", "BoxCollider"}}}}};
    // Crumble and Planks share these root components and differ in the child: a solid Piece for
    // the wall, a trigger Plank for the planks. The cases below expect the wall to let the player
    // through and the planks to bear one crossing.
    const nlohmann::json crumble = {{{"type", "CellFrectureWall"}}, {{"type", "BoxCollider"}, {"isTrigger", true}}};
    if (name == "Crumble")
        return {{"name", name},
                {"components", crumble},
                {"children", {{{"name", "Piece"}, {"components", {{{"type", "BoxCollider"}}}}}}}};
    if (name == "Planks")
        return {{"name", name}, {"components", crumble}, {"children", {{{"name", "Plank"}, {"components", trigger}}}}};
    return {{"name", name}};
}

// References such as "@L" name another legend character, so a switch finds its laser by the letter
// drawn in the grid. Capital L is a beam that is on, small l the same template set inactive, and a
// dot places nothing.
LevelMap mapOf(std::vector<std::string> rows) {
    nlohmann::json level = {
        {"grid", rows},
        {"legend",
         {{"#", {{"template", "Wall"}}},
          {"P", {{"template", "Player"}}},
          {"E", {{"template", "Exit"}}},
          {"k", {{"template", "Key"}}},
          {"B", {{"template", "Bars"}}},
          {"G", {{"template", "Ghost"}}},
          {"X", {{"template", "Spikes"}}},
          {"L", {{"template", "Beam"}}},
          {"l", {{"template", "Beam"}, {"active", false}}},
          {"D", {{"template", "Door"}}},
          {"s", {{"template", "Switch"}, {"components", {{{"type", "Laser"}, {"LaserObj", "@L"}}}}}},
          {"p", {{"template", "Plate"}, {"components", {{{"type", "Cannon"}, {"CannonObj", "@b"}, {"Target", "@s"}}}}}},
          {"b", {{"template", "Block"}}},
          {"C", {{"template", "Crumble"}}},
          {"=", {{"template", "Planks"}}},
          {".", nullptr}}}};
    return LevelMap::fromGrid(level, templateFor);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool reachable;
};

class LevelMapTest : public ::testing::TestWithParam<Case> {};

TEST_P(LevelMapTest, ExitReachability) { EXPECT_EQ(mapOf(GetParam().rows).exitReachable(), GetParam().reachable); }

// Many cases come in pairs that differ in one thing. In "#kPBE#" the player steps left for the key
// and then passes the bars, while "#kPBBE#" fails because one key opens one set of bars. In
// "#EBP=k#" the key lies beyond the planks and the exit on the other side, so the planks would
// have to be crossed twice; with floor in their place the same walk works.
INSTANTIATE_TEST_SUITE_P(
    Grids, LevelMapTest,
    ::testing::Values(Case{"Open", {"#####", "#P.E#", "#####"}, true},
                      Case{"Walled", {"#####", "#P#E#", "#####"}, false},
                      Case{"BarsWithoutKey", {"#####", "#PBE#", "#####"}, false},
                      Case{"KeyOpensBars", {"######", "#kPBE#", "######"}, true},
                      Case{"OneKeyTwoBars", {"#######", "#kPBBE#", "#######"}, false},
                      Case{"GhostsDoNotBlock", {"#####", "#PGE#", "#####"}, true},
                      Case{"KeyBehindBars", {"#######", "#PBkBE#", "#######"}, false},
                      Case{"ObstacleBlocks", {"#####", "#PXE#", "#####"}, false},
                      Case{"LaserBlocks", {"#####", "#PLE#", "#####"}, false},
                      Case{"HazardWalkedAround", {"#####", "#PXE#", "#...#", "#####"}, true},
                      Case{"HiddenLaser", {"#####", "#PlE#", "#####"}, true},
                      Case{"DoorOpens", {"#####", "#PDE#", "#####"}, true},
                      Case{"SwitchTurnsTheLaserOff", {"######", "#sPLE#", "######"}, true},
                      Case{"SwitchOutOfReach", {"######", "#s#PLE#", "#######"}, false},
                      Case{"PlateSendsTheBlockOntoTheSwitch", {"#######", "#bs####", "#pPLE##", "#######"}, true},
                      Case{"CrumblingWallFalls", {"#####", "#PCE#", "#####"}, true},
                      Case{"PlanksCrossedOnce", {"#####", "#P=E#", "#####"}, true},
                      Case{"PlanksNeededTwice", {"#######", "#EBP=k#", "#######"}, false},
                      Case{"FloorInsteadOfPlanks", {"#######", "#EBP.k#", "#######"}, true}),
    [](const auto& param) { return std::string(param.param.name); });

using Place = LevelMap::Place;

// The walk fetches the key first, comes back, opens the bars and ends on the exit.
TEST(LevelMap, RouteIsTheShortestWalkThroughKeysAndBars) {
    // Places are row and column, counted from 0, and the start is part of the route. The player's
    // cell shows up twice here, since the walk passes it again on the way back from the key.
    EXPECT_EQ(mapOf({"######", "#kPBE#", "######"}).route(),
              (std::vector<Place>{{1, 2}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}));
    EXPECT_EQ(mapOf({"#####", "#P.E#", "#.#.#", "#####"}).route(), (std::vector<Place>{{1, 1}, {1, 2}, {1, 3}}));
    // Without a way to the exit the route is empty rather than a partial walk.
    EXPECT_TRUE(mapOf({"#####", "#PBE#", "#####"}).route().empty());
}

// The marks add up on one map: the first forces the walk down through row 2, five places instead
// of three, and the second closes that way too.
TEST(LevelMap, MarkedCellsChangeTheRoute) {
    LevelMap map = mapOf({"#####", "#P.E#", "#...#", "#####"});
    map.setCell({1, 2}, LevelMap::Cell::Hazard);
    EXPECT_EQ(map.route(), (std::vector<Place>{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {1, 3}}));
    map.setCell({2, 2}, LevelMap::Cell::Hazard);
    EXPECT_FALSE(map.exitReachable());
    // The grid has 4 rows and 5 columns, so row 4 and column 5 are each the first one outside.
    EXPECT_THROW(map.setCell({4, 0}, LevelMap::Cell::Wall), std::out_of_range);
    EXPECT_THROW(map.setCell({0, 5}, LevelMap::Cell::Wall), std::out_of_range);
}

// Of the shortest walks, one that keeps off the avoided cells; none longer for their sake.
TEST(LevelMap, AvoidedCellsBreakTiesOnly) {
    // The exit is one row down and three columns right, so each shortest walk has five places, and
    // they differ in the column where they go down. Avoiding row 2 leaves the walk that goes down
    // last, because the exit itself cannot be left out.
    LevelMap map = mapOf({"######", "#P...#", "#...E#", "######"});
    for (int c = 1; c <= 4; ++c) map.avoid({2, c});
    EXPECT_EQ(map.route(), (std::vector<Place>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}}));
    // Now every open cell is avoided and the shortest walks tie again, so just the length is
    // checked.
    for (int c = 1; c <= 4; ++c) map.avoid({1, c});
    EXPECT_EQ(map.route().size(), 5u);
    // Going round the avoided cell would take five places instead of three, so the walk goes
    // straight through it.
    LevelMap corridor = mapOf({"#####", "#P.E#", "#...#", "#####"});
    corridor.avoid({1, 2});
    EXPECT_EQ(corridor.route(), (std::vector<Place>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_THROW(corridor.avoid({4, 0}), std::out_of_range);
}

TEST(LevelMap, CountsPlayers) {
    // These grids have no wall around them, so the map's edge has to hold without one. A map with
    // no player is valid, and its exit counts as out of reach.
    EXPECT_EQ(mapOf({"P.P", "..E"}).players(), 2);
    EXPECT_EQ(mapOf({"..E"}).players(), 0);
    EXPECT_FALSE(mapOf({"..E"}).exitReachable());
}

TEST(LevelMapBreaks, SaysWhereTheWayStops) {
    // The message gives the last cell reached and the cell that bars the way, with the same
    // numbering from 0 as Place. In the second grid the player gets one step on, to column 2,
    // before the laser. A level that can be finished gives an empty text.
    EXPECT_EQ(mapOf({"#####", "#P#E#", "#####"}).whereRouteBreaks(),
              "the way stops at row 1, column 1, barred by a wall at row 1, column 2");
    EXPECT_EQ(mapOf({"######", "#P.LE#", "######"}).whereRouteBreaks(),
              "the way stops at row 1, column 2, barred by a laser no reachable switch turns off at row 1, column 3");
    EXPECT_EQ(mapOf({"#####", "#P.E#", "#####"}).whereRouteBreaks(), "");
}

}  // namespace
