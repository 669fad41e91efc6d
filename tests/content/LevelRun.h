#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "game/LEVEL_TYPE.h"
#include "platform/engine/math/Vec3.h"
#include "tests/content/ContentEngine.h"
#include "tools/LevelMap.h"

class CopController;
class PlayerController;

struct LevelCase {
    const char* name;
    LEVEL_TYPE type;
};
inline void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

// The hand-built levels in play order, with the type the game scene plays each with.
inline constexpr LevelCase kLevels[] = {
    {"Level01", LEVEL_TYPE::NORMAL}, {"Level02", LEVEL_TYPE::NORMAL}, {"Level13", LEVEL_TYPE::NORMAL},
    {"Level14", LEVEL_TYPE::NORMAL}, {"Level15", LEVEL_TYPE::NORMAL}, {"Level16", LEVEL_TYPE::NORMAL},
    {"Level17", LEVEL_TYPE::NORMAL}, {"Level18", LEVEL_TYPE::NORMAL}, {"Level19", LEVEL_TYPE::DARK},
    {"Level20", LEVEL_TYPE::TIME},   {"Level03", LEVEL_TYPE::NORMAL}, {"Level04", LEVEL_TYPE::NORMAL},
    {"Level21", LEVEL_TYPE::NORMAL}, {"Level05", LEVEL_TYPE::DARK},   {"Level06", LEVEL_TYPE::NORMAL},
    {"Level07", LEVEL_TYPE::TIME},   {"Level22", LEVEL_TYPE::NORMAL}, {"Level23", LEVEL_TYPE::NORMAL},
    {"Level24", LEVEL_TYPE::DARK},   {"Level09", LEVEL_TYPE::NORMAL}, {"Level25", LEVEL_TYPE::TIME},
    {"Level26", LEVEL_TYPE::NORMAL}, {"Level10", LEVEL_TYPE::TIME},   {"Level27", LEVEL_TYPE::NORMAL},
    {"Level11", LEVEL_TYPE::DARK},   {"Level28", LEVEL_TYPE::NORMAL}, {"Level12", LEVEL_TYPE::NORMAL},
    {"Level29", LEVEL_TYPE::NORMAL}, {"Level30", LEVEL_TYPE::DARK},   {"Level08", LEVEL_TYPE::DARK},
    {"Level31", LEVEL_TYPE::TIME},   {"Level32", LEVEL_TYPE::NORMAL}, {"Level33", LEVEL_TYPE::DARK},
    {"Level34", LEVEL_TYPE::NORMAL}, {"Level35", LEVEL_TYPE::NORMAL}, {"Level36", LEVEL_TYPE::TIME},
    {"Level37", LEVEL_TYPE::DARK},   {"Level38", LEVEL_TYPE::DARK},   {"Level39", LEVEL_TYPE::NORMAL},
    {"Level40", LEVEL_TYPE::DARK},
};

// One level placed as the level manager places it, in an engine with the game's types, the
// joystick "Movement" the character steers by and the lights the level's type calls for; and
// a hand that steers the character along a route, as a careful child would.
class LevelRun {
public:
    using Place = LevelMap::Place;
    static constexpr float kFrame = 1.0f / 60.0f;

    // `costume`: the album choice the character starts in (0: the default look).
    LevelRun(const std::string& name, LEVEL_TYPE type, int costume = 0);

    engine::Engine& engine() { return *game_; }
    void frames(int n) { game_.frames(n); }
    const nlohmann::json& grid() const { return grid_; }
    float cell() const { return cell_; }
    LevelMap& map() { return map_; }
    // Null unless the level holds exactly one player character.
    PlayerController* player() const { return players_.size() == 1 ? players_.front() : nullptr; }
    std::size_t players() const { return players_.size(); }
    const std::vector<CopController*>& ghosts() const { return ghosts_; }

    engine::Vec3 centre(Place p) const;
    Place placeOf(engine::Vec3 v) const;
    static bool patrols(const CopController& ghost);
    static float flat(engine::Vec3 a, engine::Vec3 b);

    // Takes the patrolling ghosts out of the level.
    void removePatrols();
    // Marks the cells a standing ghost's radar reaches as deadly, so that a route avoids them.
    void markStandingGhosts();
    // Marks the cells the patrols sweep as ones a route keeps off where it can, as a child walks
    // beside a ghost's corridor rather than along it.
    void avoidPatrols();

    struct Walk {
        bool won = false;
        bool lost = false;
        float seconds = 0.0f;  // from the first push to the end
        engine::Vec3 end;
        Place heading{0, 0};
    };
    // Steers from cell centre to cell centre with the stick pushed `push` of the way (1: full),
    // until the level is won or lost, the character has not moved for 2 seconds, or 90 seconds.
    Walk walk(const std::vector<Place>& route, float push);

private:
    ContentEngine game_;
    nlohmann::json grid_;
    float cell_ = 1.0f;
    LevelMap map_;
    std::vector<PlayerController*> players_;
    std::vector<CopController*> ghosts_;
};
