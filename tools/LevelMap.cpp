/*
 * Turns a level's character grid into cells and finds the shortest walk from the player's start to
 * the exit. fromGrid classifies the legend's characters, then fills cells_, toggles_ and
 * lasersOff_; setCell and avoid can adjust the map afterwards. route and whereRouteBreaks each
 * build a fresh Search, which numbers the keys, bars, lasers and plank floors and looks for the
 * cheapest path over the position together with what the walk has changed so far. step holds the
 * rules of movement, run works the queue and walkTo traces the result back. A failed run leaves
 * the cells it reached, from which whereRouteBreaks words its message.
 */
#include "tools/LevelMap.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <queue>
#include <set>
#include <stdexcept>
#include <tuple>

#include "platform/engine/data/GridTemplate.h"
#include "platform/engine/data/ObjectBuilder.h"

namespace {

using nlohmann::json;

std::string typeOf(const json& component) { return component.value(engine::ObjectBuilder::typeKeyOf(component), ""); }

// Looks at the object's own components and not at its children, which is why classify tests the
// pieces of a breakable object one by one.
bool hasSolidCollider(const json& object) {
    for (const auto& c : object.value("components", json::array())) {
        const std::string type = typeOf(c);
        // A collider that does not mention isTrigger counts as solid.
        if ((type == "BoxCollider" || type == "CircleCollider") && !c.value("isTrigger", false)) return true;
    }
    return false;
}

// Returns the first component of the type, as a pointer into `object`, so it is valid only while
// that object lives unchanged.
const json* component(const json& object, const std::string& type) {
    const auto list = object.find("components");
    if (list == object.end() || !list->is_array()) return nullptr;
    for (const auto& c : *list)
        if (typeOf(c) == type) return &c;
    return nullptr;
}

// The character of a link "@c" in a component's field; 0 when the field is no link.
char linkOf(const json* comp, const char* field) {
    if (comp == nullptr || !comp->contains(field) || !(*comp)[field].is_string()) return 0;
    const std::string text = (*comp)[field].get<std::string>();
    return text.size() == 2 && text[0] == '@' ? text[1] : '\0';
}

// Searches the whole subtree, so a player whose controller sits on a child object is still found.
bool carries(const json& object, const std::string& type) {
    if (component(object, type) != nullptr) return true;
    for (const auto& child : object.value("children", json::array()))
        if (carries(child, type)) return true;
    return false;
}

// What one legend character stands for.
struct Kind {
    LevelMap::Cell cell = LevelMap::Cell::Floor;
    char laser = 0;   // a switch's laser
    char target = 0;  // a plate's switch
    bool shown = true;
};

// Merges the entry over its template, then picks the cell by the first test that matches. Tags and
// special components come before the plain collider test because such objects may be solid too: a
// "Rods" object with a solid BoxCollider must become Bars, not Wall. Whatever matches no test
// stays Floor.
Kind classify(const json& entry, const LevelMap::TemplateLookup& templateFor) {
    json object = entry;
    if (entry.contains("template")) {
        object = templateFor(entry["template"].get<std::string>());
        for (const auto& [k, v] : entry.items()) {
            // Components are added to the template's, while other fields replace the template's
            // value whole, children included. As the additions go to the end and component() takes
            // the first match, a template's component wins over an entry's of the same type.
            if (k == "components" && object.contains("components"))
                for (const auto& c : v) object["components"].push_back(c);
            else
                object[k] = v;
        }
    }
    using Cell = LevelMap::Cell;
    Kind kind;
    const std::string tag = object.value("tag", "");
    kind.shown = object.value("active", true);
    if (carries(object, "PlayerController") || tag == "Player")
        kind.cell = Cell::Player;
    else if (tag == "Stair")
        kind.cell = Cell::Exit;
    else if (tag == "Key")
        kind.cell = Cell::Key;
    else if (tag == "Rods")
        kind.cell = Cell::Bars;
    else if (tag == "Obstacle")
        kind.cell = Cell::Hazard;
    else if (tag == "Laser")
        kind.cell = Cell::Laser;
    else if (component(object, "Door2") != nullptr)
        kind.cell = Cell::Door;
    else if (const json* sw = component(object, "Laser")) {
        // The "Laser" component marks the switch; the beam itself was recognised above by its
        // "Laser" tag.
        kind.cell = Cell::Switch;
        kind.laser = linkOf(sw, "LaserObj");
    } else if (const json* plate = component(object, "Cannon")) {
        kind.cell = Cell::Plate;
        kind.target = linkOf(plate, "Target");
    } else if (component(object, "CellFrectureWall") != nullptr) {
        // The pieces decide between the two breakable kinds: one solid piece is enough for
        // Crumble, which step lets through freely, while Planks can be entered once.
        bool solidPieces = false;
        for (const auto& piece : object.value("children", json::array())) solidPieces |= hasSolidCollider(piece);
        // A solid "Cop" is left as Floor, so it does not block the walk by itself.
        kind.cell = solidPieces ? Cell::Crumble : Cell::Planks;
    } else if (tag != "Cop" && hasSolidCollider(object))
        kind.cell = Cell::Wall;
    return kind;
}

// Words the obstacle for whereRouteBreaks; the named cases are the kinds that step can refuse.
const char* describe(LevelMap::Cell cell) {
    switch (cell) {
        case LevelMap::Cell::Wall:
            return "a wall";
        case LevelMap::Cell::Bars:
            return "bars with no key left";
        case LevelMap::Cell::Hazard:
            return "a hazard";
        case LevelMap::Cell::Laser:
            return "a laser no reachable switch turns off";
        case LevelMap::Cell::Planks:
            return "a fallen floor";
        default:
            return "nothing";
    }
}

}  // namespace

// Reads the legend first, since a plate needs the kind of the switch it points at, which may stand
// anywhere in the grid. Throws when the level has no "grid".
LevelMap LevelMap::fromGrid(const json& level, const TemplateLookup& templateFor) {
    LevelMap map;
    const json legend = level.value("legend", json::object());
    const json& rows = level.at("grid");
    std::map<char, Kind> kinds;
    for (const auto& [ch, entry] : legend.items())
        kinds[ch.at(0)] = entry.is_null() ? Kind{} : classify(entry, templateFor);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<Cell> line;
        const std::string row = rows[r].get<std::string>();
        for (std::size_t c = 0; c < row.size(); ++c) {
            // A space is floor without a legend entry; any other character absent from the legend
            // makes at() throw std::out_of_range.
            const Kind kind = row[c] == ' ' ? Kind{} : kinds.at(row[c]);
            const Place here{static_cast<int>(r), static_cast<int>(c)};
            line.push_back(kind.cell);
            if (kind.cell == Cell::Laser && !kind.shown) map.lasersOff_.push_back(here);
            // For cells other than switches and plates, target is 0 and the next line skips them.
            const char link = kind.cell == Cell::Switch ? kind.laser : kind.target;
            if (kind.cell != Cell::Switch && kind.cell != Cell::Plate) continue;
            const auto linked = link != 0 ? engine::GridTemplate::nearest(rows, link, here) : std::nullopt;
            // A switch or plate whose link is missing or finds no cell stays in the map but
            // toggles nothing.
            if (!linked) continue;
            if (kind.cell == Cell::Switch) {
                map.toggles_[here].push_back(*linked);
                continue;
            }
            // A plate's block presses the switch at its target, which toggles that switch's laser.
            const char targetCh = rows[linked->first].get<std::string>().at(linked->second);
            const Kind& target = kinds.at(targetCh);
            if (target.cell != Cell::Switch || target.laser == 0) continue;
            // The laser is sought from the switch's place, not the plate's, so that the plate
            // toggles the same laser as stepping on that switch would.
            if (const auto laser = engine::GridTemplate::nearest(rows, target.laser, *linked))
                map.toggles_[here].push_back(*laser);
        }
        map.cells_.push_back(std::move(line));
    }
    return map;
}

// Counts without judging: a map with no player or several is still built, and the caller decides
// what that means.
int LevelMap::players() const {
    int n = 0;
    for (const auto& row : cells_)
        for (Cell c : row) n += c == Cell::Player;
    return n;
}

// Changes the cell alone; toggles_ and lasersOff_ keep what fromGrid read. Each search numbers the
// cells anew, so the change counts from the next route on.
void LevelMap::setCell(Place place, Cell cell) { cells_.at(place.first).at(place.second) = cell; }

// The discarded at() calls are there for their range check, which throws before anything is
// stored.
void LevelMap::avoid(Place place) {
    (void)cells_.at(place.first).at(place.second);
    avoided_.insert(place);
}

// Breadth first over (place, keys taken, bars opened, lasers toggled, floors fallen), so
// that the first visit of a state is by a shortest walk.
struct LevelMap::Search {
    using State = std::tuple<int, int, unsigned, unsigned, unsigned, unsigned>;
    // Each numbered item takes one bit of an unsigned mask in State. The limit keeps the shifts in
    // range and bounds the number of states, which can double with every item.
    static constexpr std::size_t kMaxIndexed = 16;

    const LevelMap& map;
    // Bit numbers by cell, counted separately for each kind.
    std::map<Place, int> keys, bars, lasers, planks;
    Place start{-1, -1};
    std::map<State, State> cameFrom;
    std::set<Place> reached;

    explicit Search(const LevelMap& m) : map(m) {
        for (int r = 0; r < static_cast<int>(m.cells_.size()); ++r)
            for (int c = 0; c < static_cast<int>(m.cells_[r].size()); ++c) {
                const Cell cell = m.cells_[r][c];
                // The right side of the assignment is evaluated before the left, so size() is read
                // before the new entry exists and the first item gets bit 0.
                auto index = [&](std::map<Place, int>& of) { of[{r, c}] = static_cast<int>(of.size()); };
                if (cell == Cell::Key) index(keys);
                if (cell == Cell::Bars) index(bars);
                if (cell == Cell::Laser) index(lasers);
                if (cell == Cell::Planks) index(planks);
                // With several player cells the last one in reading order becomes the start; with
                // none, start keeps its row of -1.
                if (cell == Cell::Player) start = {r, c};
            }
    }
    bool feasible() const {
        return start.first >= 0 && keys.size() <= kMaxIndexed && bars.size() <= kMaxIndexed &&
               lasers.size() <= kMaxIndexed && planks.size() <= kMaxIndexed;
    }
    bool laserShown(Place p, unsigned toggled) const {
        bool shown = std::find(map.lasersOff_.begin(), map.lasersOff_.end(), p) == map.lasersOff_.end();
        // A set toggle bit inverts the starting state: a laser hidden at the start (false) with
        // its bit set (1) is shown.
        return shown != ((toggled >> lasers.at(p)) & 1u);
    }
    // The state after stepping from `at` onto (nr, nc); nullopt when the step is barred.
    std::optional<State> step(const State& at, int nr, int nc) const {
        // These are copies, so the masks can be changed freely and `at` remains intact for the
        // other directions.
        auto [r, c, keysTaken, barsOpened, toggled, fallen] = at;
        const Cell next = map.cells_[nr][nc];
        if (next == Cell::Wall || next == Cell::Hazard) return std::nullopt;
        if (next == Cell::Laser && laserShown({nr, nc}, toggled)) return std::nullopt;
        if (next == Cell::Planks) {
            const unsigned bit = 1u << planks.at({nr, nc});
            // The bit is set on entering, so the walk can step off the floor again but never back
            // onto it.
            if (fallen & bit) return std::nullopt;
            fallen |= bit;
        }
        if (next == Cell::Bars) {
            const unsigned bit = 1u << bars.at({nr, nc});
            if (!(barsOpened & bit)) {
                // Keys in hand are those taken less the bars opened. With keys 0b101 and bars
                // 0b001 that is 2 - 1 = 1, enough for one more set; bars already open cost
                // nothing.
                if (__builtin_popcount(keysTaken) - __builtin_popcount(barsOpened) <= 0) return std::nullopt;
                barsOpened |= bit;
            }
        }
        // The toggle happens on each entry, so stepping on a switch a second time turns its laser
        // back. A linked cell that is not a laser has no bit and is passed over.
        if (const auto it = map.toggles_.find({nr, nc}); it != map.toggles_.end())
            for (const Place& laser : it->second)
                if (lasers.contains(laser)) toggled ^= 1u << lasers.at(laser);
        if (next == Cell::Key) keysTaken |= 1u << keys.at({nr, nc});
        return State{nr, nc, keysTaken, barsOpened, toggled, fallen};
    }
    // The state that reached the exit, if any. Of the shortest walks, the one over the fewest
    // cells to avoid: a step costs far more than crossing such a cell.
    std::optional<State> run() {
        if (!feasible()) return std::nullopt;
        // One avoided cell adds 1 and one step 65536, so avoidance only breaks ties: 10 steps over
        // 3 avoided cells cost 655363, still less than 11 steps over none at 720896.
        constexpr long kStepCost = 1 << 16;
        using Item = std::pair<long, State>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> todo;
        std::map<State, long> cost;
        const State first{start.first, start.second, 0u, 0u, 0u, 0u};
        cameFrom.emplace(first, first);
        cost.emplace(first, 0);
        todo.emplace(0, first);
        while (!todo.empty()) {
            const auto [spent, at] = todo.top();
            todo.pop();
            // A state is queued again when a cheaper way to it turns up; the dearer entry left in
            // the queue is dropped here.
            if (spent > cost.at(at)) continue;
            const int r = std::get<0>(at), c = std::get<1>(at);
            reached.insert({r, c});
            // Tested when the state leaves the queue, not when it is found, because only then is
            // its cost known to be the lowest.
            if (map.cells_[r][c] == Cell::Exit) return at;
            constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : kSteps) {
                const int nr = r + d[0], nc = c + d[1];
                if (nr < 0 || nr >= static_cast<int>(map.cells_.size()) || nc < 0 ||
                    nc >= static_cast<int>(map.cells_[nr].size()))
                    continue;
                const auto next = step(at, nr, nc);
                if (!next) continue;
                const long to = spent + kStepCost + (map.avoided_.contains({nr, nc}) ? 1 : 0);
                const auto known = cost.find(*next);
                if (known != cost.end() && known->second <= to) continue;
                cost[*next] = to;
                cameFrom[*next] = at;
                todo.emplace(to, *next);
            }
        }
        return std::nullopt;
    }
    std::vector<Place> walkTo(State end) const {
        std::vector<Place> walk;
        const State first{start.first, start.second, 0u, 0u, 0u, 0u};
        for (State s = end;; s = cameFrom.at(s)) {
            walk.emplace_back(std::get<0>(s), std::get<1>(s));
            // Compares the whole state and not just the place, as a walk may cross the start cell
            // again with a key in hand.
            if (s == first) break;
        }
        return {walk.rbegin(), walk.rend()};
    }
};

std::vector<LevelMap::Place> LevelMap::route() const {
    Search search(*this);
    const auto end = search.run();
    return end ? search.walkTo(*end) : std::vector<Place>{};
}

// Returns an empty string when a route exists. The missing start is tested before feasible(),
// which is false in that case too and would give the wrong reason.
std::string LevelMap::whereRouteBreaks() const {
    Search search(*this);
    if (search.start.first < 0) return "the grid has no player start";
    if (!search.feasible()) return "too many keys, bars, lasers or plank floors to check (16 of each at most)";
    // This call also fills search.reached, which the rest relies on; having failed, it has visited
    // every place that can be reached.
    if (search.run()) return "";
    std::optional<Place> exit;
    for (int r = 0; r < static_cast<int>(cells_.size()) && !exit; ++r)
        for (int c = 0; c < static_cast<int>(cells_[r].size()); ++c)
            if (cells_[r][c] == Cell::Exit) exit = Place{r, c};
    if (!exit) return "the grid has no exit";
    // Distance is counted in rows plus columns, ignoring walls. On a tie the start is kept, then
    // the earlier cell in row and column order.
    Place best = search.start;
    auto distance = [&](Place p) { return std::abs(p.first - exit->first) + std::abs(p.second - exit->second); };
    for (const Place& p : search.reached)
        if (distance(p) < distance(best)) best = p;
    std::string blocked;
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : kSteps) {
        const Place n{best.first + d[0], best.second + d[1]};
        if (n.first < 0 || n.first >= static_cast<int>(cells_.size()) || n.second < 0 ||
            n.second >= static_cast<int>(cells_[n.first].size()) || search.reached.contains(n))
            continue;
        // Only a neighbour nearer the exit is worth naming; if there is none inside the map, the
        // message gives the place alone.
        if (distance(n) >= distance(best)) continue;
        blocked = std::string(", barred by ") + describe(cells_[n.first][n.second]) + " at row " +
                  std::to_string(n.first) + ", column " + std::to_string(n.second);
        break;
    }
    return "the way stops at row " + std::to_string(best.first) + ", column " + std::to_string(best.second) + blocked;
}
