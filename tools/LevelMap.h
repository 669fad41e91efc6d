#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

// A grid-written level read as a map of what each cell holds, for the content check.
// Cells are classified from the legend's objects (or the templates they name): the
// player start, the exit ("Stair"), keys ("Key"), bars ("Rods"), hazards that kill on
// entry ("Obstacle", "Laser"), walls (a solid collider) and open floor.
class LevelMap {
public:
    enum class Cell { Floor, Wall, Player, Exit, Key, Bars, Hazard };
    using Place = std::pair<int, int>;  // row, column

    // `templateFor` returns the root object of a named template.
    using TemplateLookup = std::function<nlohmann::json(const std::string&)>;
    static LevelMap fromGrid(const nlohmann::json& level, const TemplateLookup& templateFor);

    int players() const;
    // Whether the exit can be reached from the player's start, picking up keys and
    // opening bars on the way (each key opens one set of bars), never through a hazard.
    bool exitReachable() const { return !route().empty(); }
    // The shortest such walk, start and exit included, one cell at a time; empty when
    // there is none.
    std::vector<Place> route() const;

    // Marks a cell, e.g. one that a standing ghost watches. Throws std::out_of_range
    // outside the map.
    void setCell(Place place, Cell cell);

    const std::vector<std::vector<Cell>>& cells() const { return cells_; }

private:
    std::vector<std::vector<Cell>> cells_;
};
