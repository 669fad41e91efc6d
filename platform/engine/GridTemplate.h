#pragma once

#include <nlohmann/json.hpp>
#include <string>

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
class GridTemplate {
public:
    static bool isGrid(const nlohmann::json& root);
    // The ordinary object form. Throws ContentError naming `file`, the row and the column.
    static nlohmann::json expand(const nlohmann::json& root, const std::string& file);
};

}  // namespace engine
