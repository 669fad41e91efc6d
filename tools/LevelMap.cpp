#include "tools/LevelMap.h"

#include <map>
#include <queue>
#include <stdexcept>
#include <tuple>

#include "platform/engine/ObjectBuilder.h"

namespace {

std::string typeOf(const nlohmann::json& component) {
    return component.value(engine::ObjectBuilder::typeKeyOf(component), "");
}

bool hasSolidCollider(const nlohmann::json& object) {
    for (const auto& c : object.value("components", nlohmann::json::array())) {
        const std::string type = typeOf(c);
        if ((type == "BoxCollider" || type == "CircleCollider") && !c.value("isTrigger", false)) return true;
    }
    return false;
}

bool hasComponent(const nlohmann::json& object, const std::string& type) {
    for (const auto& c : object.value("components", nlohmann::json::array()))
        if (typeOf(c) == type) return true;
    return false;
}

LevelMap::Cell classify(const nlohmann::json& entry, const LevelMap::TemplateLookup& templateFor) {
    nlohmann::json object = entry;
    if (entry.contains("template")) {
        object = templateFor(entry["template"].get<std::string>());
        for (const auto& [k, v] : entry.items()) object[k] = v;
    }
    const std::string tag = object.value("tag", "");
    if (hasComponent(object, "PlayerController") || tag == "Player") return LevelMap::Cell::Player;
    if (tag == "Stair") return LevelMap::Cell::Exit;
    if (tag == "Key") return LevelMap::Cell::Key;
    if (tag == "Rods") return LevelMap::Cell::Bars;
    if (tag == "Obstacle" || tag == "Laser") return LevelMap::Cell::Hazard;
    if (tag != "Cop" && hasSolidCollider(object)) return LevelMap::Cell::Wall;
    return LevelMap::Cell::Floor;
}

}  // namespace

LevelMap LevelMap::fromGrid(const nlohmann::json& level, const TemplateLookup& templateFor) {
    LevelMap map;
    const auto legend = level.value("legend", nlohmann::json::object());
    std::map<char, Cell> kinds;
    for (const auto& [ch, entry] : legend.items())
        kinds[ch.at(0)] = entry.is_null() ? Cell::Floor : classify(entry, templateFor);
    for (const auto& row : level.at("grid")) {
        std::vector<Cell> line;
        for (char ch : row.get<std::string>()) line.push_back(ch == ' ' ? Cell::Floor : kinds.at(ch));
        map.cells_.push_back(std::move(line));
    }
    return map;
}

int LevelMap::players() const {
    int n = 0;
    for (const auto& row : cells_)
        for (Cell c : row) n += c == Cell::Player;
    return n;
}

void LevelMap::setCell(Place place, Cell cell) { cells_.at(place.first).at(place.second) = cell; }

std::vector<LevelMap::Place> LevelMap::route() const {
    // Keys and bars are indexed so that a search state can record which are used.
    std::map<Place, int> keyIndex, barIndex;
    Place start{-1, -1};
    for (int r = 0; r < static_cast<int>(cells_.size()); ++r)
        for (int c = 0; c < static_cast<int>(cells_[r].size()); ++c) {
            if (cells_[r][c] == Cell::Key) keyIndex[{r, c}] = static_cast<int>(keyIndex.size());
            if (cells_[r][c] == Cell::Bars) barIndex[{r, c}] = static_cast<int>(barIndex.size());
            if (cells_[r][c] == Cell::Player) start = {r, c};
        }
    if (start.first < 0 || keyIndex.size() > 16 || barIndex.size() > 16) return {};

    using State = std::tuple<int, int, unsigned, unsigned>;  // row, column, keys taken, bars opened
    // Breadth first, so that the first visit of a state is by a shortest walk.
    std::map<State, State> cameFrom;
    std::queue<State> todo;
    const State first{start.first, start.second, 0u, 0u};
    cameFrom.emplace(first, first);
    todo.push(first);
    while (!todo.empty()) {
        const State at = todo.front();
        todo.pop();
        auto [r, c, keys, bars] = at;
        if (cells_[r][c] == Cell::Exit) {
            std::vector<Place> walk;
            for (State s = at;; s = cameFrom.at(s)) {
                walk.emplace_back(std::get<0>(s), std::get<1>(s));
                if (s == first) break;
            }
            return {walk.rbegin(), walk.rend()};
        }
        if (cells_[r][c] == Cell::Key) keys |= 1u << keyIndex.at({r, c});
        const int held = __builtin_popcount(keys) - __builtin_popcount(bars);
        constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : kSteps) {
            const int nr = r + d[0], nc = c + d[1];
            if (nr < 0 || nr >= static_cast<int>(cells_.size()) || nc < 0 || nc >= static_cast<int>(cells_[nr].size()))
                continue;
            const Cell next = cells_[nr][nc];
            if (next == Cell::Wall || next == Cell::Hazard) continue;
            unsigned nextBars = bars;
            if (next == Cell::Bars) {
                const unsigned bit = 1u << barIndex.at({nr, nc});
                if (!(bars & bit)) {
                    if (held <= 0) continue;
                    nextBars |= bit;
                }
            }
            const State step{nr, nc, keys, nextBars};
            if (cameFrom.emplace(step, at).second) todo.push(step);
        }
    }
    return {};
}
