#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A grid-written level read as a map of what each cell holds, for the content check.
// Cells are classified from the legend's objects (or the templates they name): the
// player start, the exit ("Stair"), keys ("Key"), bars ("Rods"), hazards that kill on
// entry ("Obstacle"), lasers ("Laser", shown or hidden at the start), walls (a solid
// collider; a pushed block counts as one), and the props: doors (open as they are
// approached), floor switches (toggle their laser), plates (send their block onto a
// switch, which toggles that switch's laser), crumbling walls (fall as they are
// approached) and plank floors (fall once walked on, so never crossed twice).
class LevelMap {
public:
    enum class Cell { Floor, Wall, Player, Exit, Key, Bars, Hazard, Laser, Door, Switch, Plate, Crumble, Planks };
    using Place = std::pair<int, int>;  // row, column

    // `templateFor` returns the root object of a named template.
    using TemplateLookup = std::function<nlohmann::json(const std::string&)>;
    static LevelMap fromGrid(const nlohmann::json& level, const TemplateLookup& templateFor);

    int players() const;
    // Whether the exit can be reached from the player's start, picking up keys and
    // opening bars on the way (each key opens one set of bars), switching lasers off,
    // never through a hazard, a shown laser or a fallen floor.
    bool exitReachable() const { return !route().empty(); }
    // The shortest such walk, start and exit included, one cell at a time; empty when
    // there is none. Of several shortest walks, one over the fewest avoided cells.
    std::vector<Place> route() const;
    // Where the way to the exit stops when there is none: the reachable cell nearest the
    // exit and what bars the way on from it.
    std::string whereRouteBreaks() const;

    // Marks a cell, e.g. one that a standing ghost watches. Throws std::out_of_range
    // outside the map.
    void setCell(Place place, Cell cell);
    // Marks a cell that a walk should keep off where an equally short way goes round it, e.g.
    // one that a patrolling ghost sweeps. Throws std::out_of_range outside the map.
    void avoid(Place place);

    const std::vector<std::vector<Cell>>& cells() const { return cells_; }

private:
    struct Search;

    std::vector<std::vector<Cell>> cells_;
    // The lasers each switch and each plate toggles, by cell.
    std::map<Place, std::vector<Place>> toggles_;
    // Lasers hidden at the start.
    std::vector<Place> lasersOff_;
    std::set<Place> avoided_;
};
