/*
 * Turns a template drawn as rows of characters into an ordinary one with a list of children. Each
 * character is looked up in the legend, whose entry is copied, placed by its row and column and
 * given a name. Entries marked "merge" are handled first, where blocks of like cells become single
 * stretched objects, and the cell-by-cell pass then skips them. Texts such as "@D" in the other
 * entries are replaced by the name of the nearest cell holding that character, so the naming in
 * cellName and in expand has to agree.
 */
#include "GridTemplate.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "ContentError.h"

namespace engine {

// expand reads root["grid"] from a const object without checking that it exists, so this must have
// returned true first.
bool GridTemplate::isGrid(const nlohmann::json& root) { return root.is_object() && root.contains("grid"); }

std::optional<GridTemplate::Cell> GridTemplate::nearest(const nlohmann::json& rows, char ch, Cell from) {
    std::optional<Cell> best;
    int bestSteps = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].is_string()) continue;
        const std::string& line = rows[r].get_ref<const std::string&>();
        for (std::size_t c = 0; c < line.size(); ++c) {
            if (line[c] != ch) continue;
            // Distance is counted in steps along rows and columns: from row 1, column 1 to row 3,
            // column 4 is 2 + 3 = 5. The strict comparison below keeps the first of equally near
            // cells in reading order.
            const int steps = std::abs(static_cast<int>(r) - from.first) + std::abs(static_cast<int>(c) - from.second);
            if (!best || steps < bestSteps) {
                best = Cell{static_cast<int>(r), static_cast<int>(c)};
                bestSteps = steps;
            }
        }
    }
    return best;
}

namespace {
// Must give the same name that expand gives a single cell, or links would point at nothing. An
// authored name is used as it is, without row and column. Otherwise a "Door" template at row 2,
// column 5 is "Door_2_5".
std::string cellName(const nlohmann::json& entry, std::size_t row, std::size_t col) {
    if (entry.contains("name") && entry["name"].is_string()) return entry["name"].get<std::string>();
    const std::string base = entry.value("template", std::string("Cell"));
    return base + "_" + std::to_string(row) + "_" + std::to_string(col);
}

// Replaces every "@c" text (and "@c/rest") below `value` with the linked object's path.
void resolveLinks(nlohmann::json& value, const nlohmann::json& grid, const nlohmann::json& legend,
                  GridTemplate::Cell from, const std::string& file) {
    // Goes down through nested lists and objects and changes the texts in place, so the caller
    // passes a copy of the legend entry.
    if (value.is_array() || value.is_object()) {
        for (auto& item : value) resolveLinks(item, grid, legend, from, file);
        return;
    }
    if (!value.is_string()) return;
    const std::string text = value.get<std::string>();
    // Only "@" with one character, alone or followed by "/", is a link. "@D" and "@D/Panel"
    // qualify, while "@Door" stays plain text.
    if (text.size() < 2 || text[0] != '@' || (text.size() > 2 && text[2] != '/')) return;
    const auto target = GridTemplate::nearest(grid, text[1], from);
    const std::string where = file + ": grid row " + std::to_string(from.first) + ", column " +
                              std::to_string(from.second) + ": link \"" + text + "\"";
    if (!target) throw ContentError(where + " names a character that no cell holds");
    const auto& entry = legend.value(std::string(1, text[1]), nlohmann::json());
    if (!entry.is_object()) throw ContentError(where + " names a character with no object");
    // The rest keeps its slash: "@D/Panel" with the nearest D at row 2, column 5 becomes
    // "Door_2_5/Panel".
    value = cellName(entry, static_cast<std::size_t>(target->first), static_cast<std::size_t>(target->second)) +
            text.substr(2);
}

// An authored position is an offset from the cell, not a replacement for it: a cell at x 8, z -6
// with [0.5, 1, 0] ends up at [8.5, 1, -6]. `name` is used only when the entry has none of its
// own.
nlohmann::json cellObject(const nlohmann::json& entry, float x, float z, const std::string& name) {
    nlohmann::json object = entry;
    float dx = 0.0f, dy = 0.0f, dz = 0.0f;
    if (entry.contains("position")) {
        const auto& p = entry["position"];
        dx = p.at(0).get<float>();
        dy = p.at(1).get<float>();
        dz = p.at(2).get<float>();
    }
    object["position"] = {x + dx, dy, z + dz};
    if (!object.contains("name")) object["name"] = name;
    return object;
}
}  // namespace

namespace {
// One box of like cells, in grid cells.
struct Block {
    std::size_t row, col, rows, cols;
};

// False outside the grid as well, so callers can probe past the last row or column, and rows may
// differ in length.
bool holds(const nlohmann::json& grid, std::size_t row, std::size_t col, char ch) {
    if (row >= grid.size() || !grid[row].is_string()) return false;
    const std::string& line = grid[row].get_ref<const std::string&>();
    return col < line.size() && line[col] == ch;
}

// Greedy boxes over the cells holding `ch`: the longest run along a row first, then as
// many rows below as repeat that run exactly.
std::vector<Block> blocksOf(const nlohmann::json& grid, char ch) {
    std::vector<std::vector<bool>> taken(grid.size());
    std::vector<Block> blocks;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        if (!grid[row].is_string()) continue;
        const std::size_t width = grid[row].get_ref<const std::string&>().size();
        // An earlier block may already have marked cells in this row. resize keeps those marks and
        // adds the missing ones as free.
        taken[row].resize(width, false);
        for (std::size_t col = 0; col < width; ++col) {
            if (taken[row][col] || !holds(grid, row, col, ch)) continue;
            // holds is asked before taken is read, which keeps the index within the row. For the
            // rows "##.", "##." and "#.." the first block is 2 columns by 2 rows, and the # left
            // in the last row becomes a block of its own.
            std::size_t cols = 1;
            while (holds(grid, row, col + cols, ch) && !taken[row][col + cols]) ++cols;
            std::size_t rows = 1;
            for (;; ++rows) {
                const std::size_t below = row + rows;
                bool whole = below < grid.size();
                // One missing or already taken cell ends the growth downwards. Flags that the row
                // below does not have yet count as free.
                for (std::size_t c = col; whole && c < col + cols; ++c)
                    whole = holds(grid, below, c, ch) && (taken[below].size() <= c || !taken[below][c]);
                if (!whole) break;
                // The row below may not have been visited yet and so have no flags. Taking the
                // larger size makes room without losing marks set by other blocks.
                taken[below].resize(std::max(taken[below].size(), col + cols), false);
                for (std::size_t c = col; c < col + cols; ++c) taken[below][c] = true;
            }
            for (std::size_t c = col; c < col + cols; ++c) taken[row][c] = true;
            blocks.push_back({row, col, rows, cols});
        }
    }
    return blocks;
}

// Both passes of expand ask this, so a cell is drawn either as part of a block or on its own, not
// twice.
bool merges(const nlohmann::json& entry, const std::string& ch, const std::string& file) {
    if (!entry.is_object() || !entry.contains("merge")) return false;
    if (!entry["merge"].is_boolean())
        throw ContentError(file + ": legend entry '" + ch + "': \"merge\" must be true or false");
    return entry["merge"].get<bool>();
}

// A merged block is one object over all its cells, its entry's scale stretched to them.
nlohmann::json blockObject(const nlohmann::json& entry, const Block& b, float cell, const std::string& name) {
    // The centre of the block: columns 2 to 4 with a cell size of 2 give (2 + 1) * 2 = 6, the
    // position of column 3. Rows work alike, but run towards negative z.
    const float x = (static_cast<float>(b.col) + (static_cast<float>(b.cols) - 1.0f) * 0.5f) * cell;
    const float z = -(static_cast<float>(b.row) + (static_cast<float>(b.rows) - 1.0f) * 0.5f) * cell;
    nlohmann::json object = cellObject(entry, x, z, name);
    std::array<float, 3> scale{1.0f, 1.0f, 1.0f};
    if (entry.contains("scale"))
        for (std::size_t i = 0; i < 3; ++i) scale[i] = entry["scale"].at(i).get<float>();
    // The entry's scale is that of one cell and is multiplied by the cell counts, not by the cell
    // size: [2, 1, 2] over 3 columns and 1 row becomes [6, 1, 2]. Height is left alone.
    object["scale"] = {scale[0] * static_cast<float>(b.cols), scale[1], scale[2] * static_cast<float>(b.rows)};
    return object;
}
}  // namespace

nlohmann::json GridTemplate::expand(const nlohmann::json& root, const std::string& file) {
    const auto& grid = root["grid"];
    if (!grid.is_array()) throw ContentError(file + ": \"grid\" must be a list of rows");
    const nlohmann::json legend = root.value("legend", nlohmann::json::object());
    if (!legend.is_object()) throw ContentError(file + ": \"legend\" must map characters to objects");
    const float cell = root.value("cell", 1.0f);

    nlohmann::json out = nlohmann::json::object();
    // Everything that is not grid notation is carried over. "children" is copied too, but the full
    // list replaces it at the end.
    for (const auto& [key, value] : root.items())
        if (key != "grid" && key != "legend" && key != "cell" && key != "objects") out[key] = value;
    nlohmann::json children = nlohmann::json::array();
    // Walls built of separate cell boxes catch a sliding body at every seam: cells whose
    // entry says "merge" become one box per block of like cells.
    for (const auto& [ch, entry] : legend.items()) {
        // Cells are single characters, so a longer legend key cannot match one and makes no
        // blocks.
        if (!merges(entry, ch, file) || ch.size() != 1) continue;
        nlohmann::json plain = entry;
        // "merge" is an instruction to this step and is not passed on to the finished object.
        plain.erase("merge");
        for (const Block& b : blocksOf(grid, ch[0]))
            children.push_back(blockObject(plain, b, cell, cellName(plain, b.row, b.col)));
    }
    for (std::size_t row = 0; row < grid.size(); ++row) {
        if (!grid[row].is_string()) throw ContentError(file + ": grid row " + std::to_string(row) + " is not a text");
        const std::string line = grid[row].get<std::string>();
        for (std::size_t col = 0; col < line.size(); ++col) {
            const std::string ch(1, line[col]);
            // A space is always an empty cell, even if the legend has an entry for it. Other
            // characters can be made empty with a null entry, while a character the legend lacks
            // is an error.
            if (ch == " ") continue;
            if (!legend.contains(ch))
                throw ContentError(file + ": grid row " + std::to_string(row) + ", column " + std::to_string(col) +
                                   ": character '" + ch + "' is not in the legend");
            const auto& entry = legend[ch];
            if (entry.is_null()) continue;
            if (!entry.is_object()) throw ContentError(file + ": legend entry '" + ch + "' must be an object or null");
            if (merges(entry, ch, file)) continue;
            const std::string base = entry.value("name", entry.value("template", std::string("Cell")));
            // Copied per cell, because the same link can lead to a different nearest target from
            // each place.
            nlohmann::json linked = entry;
            resolveLinks(linked, grid, legend, {static_cast<int>(row), static_cast<int>(col)}, file);
            // Column gives x and row gives negative z: with a cell size of 2, row 3 and column 4
            // stand at x 8, z -6.
            children.push_back(cellObject(linked, static_cast<float>(col) * cell, -static_cast<float>(row) * cell,
                                          base + "_" + std::to_string(row) + "_" + std::to_string(col)));
        }
    }
    // Freely placed objects follow the cells as they are, with their positions unchanged and "@"
    // texts not resolved.
    if (root.contains("objects")) {
        if (!root["objects"].is_array()) throw ContentError(file + ": \"objects\" must be a list");
        for (const auto& o : root["objects"]) children.push_back(o);
    }
    if (root.contains("children"))
        for (const auto& o : root["children"]) children.push_back(o);
    out["children"] = children;
    return out;
}

}  // namespace engine
