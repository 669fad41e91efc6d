#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A grid-written level read as a map of what each cell holds, for the content check.
// Cells are classified from the legend's objects (or the templates they name): the
// player start, the exit ("Stair"), keys ("Key"), bars ("Rods"), walls (a solid
// collider) and open floor.
class LevelMap {
public:
    enum class Cell { Floor, Wall, Player, Exit, Key, Bars };

    // `templateFor` returns the root object of a named template.
    using TemplateLookup = std::function<nlohmann::json(const std::string&)>;
    static LevelMap fromGrid(const nlohmann::json& level, const TemplateLookup& templateFor);

    int players() const;
    // Whether the exit can be reached from the player's start, picking up keys and
    // opening bars on the way (each key opens one set of bars).
    bool exitReachable() const;

    const std::vector<std::vector<Cell>>& cells() const { return cells_; }

private:
    std::vector<std::vector<Cell>> cells_;
};
