#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// A level written as a character grid:
//   { "name": "Level03", "cell": 2,
//     "grid": ["#####", "#P.E#", "#####"],
//     "legend": { "#": {"template": "Wall"}, "P": {"template": "Player"}, ".": null },
//     "objects": [ ...objects placed explicitly, e.g. ghosts with their paths... ],
//     "components": [ ... ] }
// Each cell whose character the legend maps to an object becomes a child at
// x = column * cell, z = -row * cell (row 0 is the top of the map). A legend object's
// own "position" is an offset within the cell. Characters missing from the legend
// are errors; a null entry is an empty cell.
//
// A text "@c" anywhere in a legend entry links the cell to another: it becomes the name
// of the object of the nearest cell holding character c (fewest steps along rows and
// columns, then the first in reading order), and "@c/Child" a path below it. So a switch
// names its laser: "s": {"template": "Switch", "components": [{"type": "Laser", "LaserObj": "@L"}]}.
//
// An entry with "merge": true (walls) is placed once per block of like cells instead of
// once per cell: the longest runs along rows, stacked where rows repeat them, each one
// object at the block's centre with its scale stretched over the block. Such an object
// is named after the block's top-left cell.
class GridTemplate {
public:
    using Cell = std::pair<int, int>;  // row, column

    static bool isGrid(const nlohmann::json& root);
    // The nearest cell of `rows` holding `ch`, as links choose it; nullopt when there is none.
    static std::optional<Cell> nearest(const nlohmann::json& rows, char ch, Cell from);
    // The ordinary object form. Throws ContentError naming `file`, the row and the column.
    static nlohmann::json expand(const nlohmann::json& root, const std::string& file);
};

}  // namespace engine
