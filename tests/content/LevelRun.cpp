/*
 * Plays one level in an engine of its own and steers its character over the level's grid. The grid
 * JSON gives both the map used for planning and the scale between cells and world positions.
 * Marking ghosts and avoiding patrols change that map, so both must come before the route is asked
 * for; the walk then follows the route it is handed and does not replan.
 */
#include "tests/content/LevelRun.h"

#include <cmath>

#include "game/CopController.h"
#include "game/PlayerController.h"
#include "platform/controls/Joystick.h"
#include "platform/controls/SplineFollower.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/ContentLibrary.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/CircleCollider.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

using engine::Vec3;

namespace {
using Cell = LevelMap::Cell;
// Room left around a standing ghost's radar for a steering hand that is not exact.
constexpr float kRadarMargin = 0.3f;
}  // namespace

// The joystick and preferences are set up before the level is created, so they are in place when
// its starts run. A costume of 0 leaves the preference untouched.
LevelRun::LevelRun(const std::string& name, LEVEL_TYPE type, int costume) {
    grid_ = engine::ContentLibrary::readJsonFile(std::string(GM_SOURCE_DIR "/content/templates/") + name + ".json");
    cell_ = grid_.value("cell", 1.0f);
    map_ = LevelMap::fromGrid(grid_, [this](const std::string& t) { return game_->content().templ(t).root(); });
    game_->createObject("Movement").addComponent<controls::Joystick>();
    if (type == LEVEL_TYPE::DARK) game_->prefs().setInt(PrefKeys::kLightsOff, 1);
    if (costume != 0) game_->prefs().setInt(PrefKeys::kCostume, costume);
    game_->instantiate(game_->content().templ(name));
    game_.frames(2);  // the starts, and a first physics step
    players_ = game_->findObjectsOfType<PlayerController>();
    ghosts_ = game_->findObjectsOfType<CopController>();
}

// Rows grow towards negative z and columns towards positive x: with a cell of 2, row 3, column 1
// is at (2, 0, -6).
Vec3 LevelRun::centre(Place p) const {
    return {static_cast<float>(p.second) * cell_, 0.0f, -static_cast<float>(p.first) * cell_};
}

// Inverse of centre, rounding to the nearest cell. A point off the grid gives a negative or too
// large index, so callers must check the range before indexing.
LevelRun::Place LevelRun::placeOf(Vec3 v) const {
    return {static_cast<int>(std::lround(-v.z / cell_)), static_cast<int>(std::lround(v.x / cell_))};
}

bool LevelRun::patrols(const CopController& ghost) {
    const auto* follower = ghost.gameObject().getComponent<controls::SplineFollower>();
    return follower != nullptr && follower->hasPath();
}

float LevelRun::flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The list is rebuilt after the frame because the old one still points at the removed ghosts;
// copies taken earlier go stale.
void LevelRun::removePatrols() {
    for (CopController* ghost : ghosts_)
        if (patrols(*ghost)) game_->destroy(ghost->gameObject());
    game_.frames(1);
    ghosts_ = game_->findObjectsOfType<CopController>();
}

// Blocks floor cells whose centre is closer than radar radius, body radius and margin together.
// With radii 1.0 and 0.3 the limit is 1.6, so on a grid of 1 the diagonal neighbours are blocked
// and cells two away are not. Keys, bars and exits keep their kind.
void LevelRun::markStandingGhosts() {
    const auto* body = player() != nullptr ? player()->gameObject().getComponent<engine::CircleCollider>() : nullptr;
    const float reach = body != nullptr ? body->radius() : 0.0f;
    for (CopController* ghost : ghosts_) {
        if (patrols(*ghost) || !ghost->radar) continue;
        const auto* radar = ghost->radar->getComponent<engine::CircleCollider>();
        if (radar == nullptr) continue;
        const Vec3 g = ghost->transform().position();
        for (int r = 0; r < static_cast<int>(map_.cells().size()); ++r)
            for (int c = 0; c < static_cast<int>(map_.cells()[r].size()); ++c)
                if (flat(centre({r, c}), g) < radar->radius() + reach + kRadarMargin &&
                    map_.cells()[r][c] == Cell::Floor)
                    map_.setCell({r, c}, Cell::Hazard);
    }
}

void LevelRun::avoidPatrols() {
    const auto& cells = map_.cells();
    for (CopController* ghost : ghosts_) {
        if (!patrols(*ghost)) continue;
        const auto& path = *ghost->gameObject().getComponent<controls::SplineFollower>()->path;
        for (int i = 0; i <= 100; ++i) {
            const Place p = placeOf(path.pointAt(static_cast<float>(i) / 100.0f));
            // A curve can swing outside the grid, where indexing the cells would be invalid.
            if (p.first >= 0 && p.first < static_cast<int>(cells.size()) && p.second >= 0 &&
                p.second < static_cast<int>(cells[p.first].size()))
                map_.avoid(p);
        }
    }
}

// Starts at the second cell, since the first is where the character stands. Ends on a win, a loss,
// 90 seconds or 2 seconds without movement; the last two leave both won and lost false.
LevelRun::Walk LevelRun::walk(const std::vector<Place>& route, float push) {
    Walk out;
    PlayerController* character = player();
    if (character == nullptr || route.size() < 2) return out;
    std::size_t next = 1;
    float stuckFor = 0.0f;
    Vec3 last = character->transform().position();
    while (!character->LevelCompleted && !character->LevelFailed && out.seconds < 90.0f && stuckFor < 2.0f) {
        const Vec3 here = character->transform().position();
        while (next + 1 < route.size() && flat(here, centre(route[next])) < 0.12f) ++next;
        Vec3 way = centre(route[next]) - here;
        // Height is dropped before normalizing so that push is the full stick length: an offset of
        // (3, -4) at 0.7 gives (0.42, -0.56).
        way.y = 0.0f;
        way = way.normalized() * push;
        game_->input().setStick(way.x, way.z);
        game_.frames(1);
        out.seconds += kFrame;
        stuckFor = flat(character->transform().position(), last) < 1e-4f ? stuckFor + kFrame : 0.0f;
        last = character->transform().position();
    }
    game_->input().setStick(0.0f, 0.0f);
    out.won = character->LevelCompleted;
    out.lost = character->LevelFailed;
    out.end = last;
    out.heading = route[next];
    return out;
}
