#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "game/CopController.h"
#include "game/LEVEL_TYPE.h"
#include "game/PlayerController.h"
#include "platform/controls/Joystick.h"
#include "platform/controls/SplineFollower.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/ContentLibrary.h"
#include "platform/engine/data/FieldCodec.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/CircleCollider.h"
#include "platform/engine/render/ShapeRenderer.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/ClothesManager.h"
#include "progress/PrefKeys.h"
#include "tests/content/ContentEngine.h"
#include "tools/LevelMap.h"

namespace {

using engine::Vec3;
using Cell = LevelMap::Cell;
using Place = LevelMap::Place;

struct LevelCase {
    const char* name;
    LEVEL_TYPE type;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

// The hand-built levels in play order, with the type the game scene plays each with.
const LevelCase kLevels[] = {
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

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kNear = 0.1f;
// A timed level runs 25 seconds; a straight walk must leave a young child plenty of it.
constexpr float kTimedWalkLimit = 15.0f;
// Room left around a standing ghost's radar for a steering hand that is not exact.
constexpr float kRadarMargin = 0.3f;
// The costume every level's character is started in: the cat, whose hat and tail show.
constexpr int kWornCostume = 5;

std::string at(Vec3 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.z) + ")"; }

// One level placed as the level manager places it, in an engine with the game's types, the
// joystick "Movement" the character steers by, and the lights the level's type calls for.
class LevelPlayTest : public ::testing::TestWithParam<LevelCase> {
protected:
    void SetUp() override {
        grid_ = engine::ContentLibrary::readJsonFile(std::string(GM_SOURCE_DIR "/content/templates/") +
                                                     GetParam().name + ".json");
        cell_ = grid_.value("cell", 1.0f);
        map_ = LevelMap::fromGrid(grid_, [this](const std::string& t) { return game->content().templ(t).root(); });
        game->createObject("Movement").addComponent<controls::Joystick>();
        if (GetParam().type == LEVEL_TYPE::DARK) game->prefs().setInt(PrefKeys::kLightsOff, 1);
        game->prefs().setInt(PrefKeys::kCostume, kWornCostume);
        const engine::Template& level = game->content().templ(GetParam().name);
        game->instantiate(level);
        game.frames(2);  // the starts, and a first physics step
        players_ = game->findObjectsOfType<PlayerController>();
        ghosts_ = game->findObjectsOfType<CopController>();
        ASSERT_EQ(players_.size(), 1u);
        player_ = players_.front();
    }

    Vec3 centre(Place p) const {
        return {static_cast<float>(p.second) * cell_, 0.0f, -static_cast<float>(p.first) * cell_};
    }
    Place placeOf(Vec3 v) const {
        return {static_cast<int>(std::lround(-v.z / cell_)), static_cast<int>(std::lround(v.x / cell_))};
    }
    std::vector<Vec3> cellsOf(Cell kind) const {
        std::vector<Vec3> out;
        for (int r = 0; r < static_cast<int>(map_.cells().size()); ++r)
            for (int c = 0; c < static_cast<int>(map_.cells()[r].size()); ++c)
                if (map_.cells()[r][c] == kind) out.push_back(centre({r, c}));
        return out;
    }
    // The grid cells whose legend entry is a copy of the "Ghost" template.
    std::vector<Vec3> ghostCells() const {
        std::vector<Vec3> out;
        const auto& rows = grid_.at("grid");
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const std::string row = rows[r].get<std::string>();
            for (int c = 0; c < static_cast<int>(row.size()); ++c) {
                const auto& entry = grid_.at("legend").value(std::string(1, row[c]), nlohmann::json());
                if (entry.is_object() && entry.value("template", "") == "Ghost") out.push_back(centre({r, c}));
            }
        }
        return out;
    }
    static bool patrols(const CopController& ghost) {
        const auto* follower = ghost.gameObject().getComponent<controls::SplineFollower>();
        return follower != nullptr && follower->hasPath();
    }
    static float flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    static ::testing::AssertionResult sameSpots(std::vector<Vec3> got, const std::vector<Vec3>& want,
                                                const char* what) {
        for (Vec3 w : want) {
            auto it = std::find_if(got.begin(), got.end(), [&](Vec3 g) { return flat(g, w) < kNear; });
            if (it == got.end()) return ::testing::AssertionFailure() << "no " << what << " at " << at(w);
            got.erase(it);
        }
        if (!got.empty()) return ::testing::AssertionFailure() << what << " off the grid at " << at(got.front());
        return ::testing::AssertionSuccess();
    }

    // The cells a standing ghost's radar reaches: entering it is death.
    void markStandingGhosts() {
        const auto* body = player_->gameObject().getComponent<engine::CircleCollider>();
        const float reach = body != nullptr ? body->radius : 0.0f;
        for (CopController* ghost : ghosts_) {
            if (patrols(*ghost) || !ghost->radar) continue;
            const auto* radar = ghost->radar->getComponent<engine::CircleCollider>();
            ASSERT_NE(radar, nullptr) << ghost->gameObject().path();
            const Vec3 g = ghost->transform().position();
            for (int r = 0; r < static_cast<int>(map_.cells().size()); ++r)
                for (int c = 0; c < static_cast<int>(map_.cells()[r].size()); ++c)
                    if (flat(centre({r, c}), g) < radar->radius + reach + kRadarMargin &&
                        map_.cells()[r][c] == Cell::Floor)
                        map_.setCell({r, c}, Cell::Hazard);
        }
    }

    // Steers from cell centre to cell centre along the route, as a careful hand would;
    // returns the seconds until the level is won (or lost, or the walk gives up).
    float walk(const std::vector<Place>& route) {
        std::size_t next = 1;
        float seconds = 0.0f, stuckFor = 0.0f;
        Vec3 last = player_->transform().position();
        while (!player_->LevelCompleted && !player_->LevelFailed && seconds < 90.0f && stuckFor < 2.0f) {
            const Vec3 here = player_->transform().position();
            while (next + 1 < route.size() && flat(here, centre(route[next])) < 0.12f) ++next;
            Vec3 way = centre(route[next]) - here;
            way.y = 0.0f;
            way = way.normalized();
            game->input().setStick(way.x, way.z);
            game.frames(1);
            seconds += kFrame;
            stuckFor = flat(player_->transform().position(), last) < 1e-4f ? stuckFor + kFrame : 0.0f;
            last = player_->transform().position();
        }
        game->input().setStick(0.0f, 0.0f);
        if (!player_->LevelCompleted)
            ADD_FAILURE() << "the walk ended at " << at(last) << " heading for cell " << route[next].first << ", "
                          << route[next].second << (player_->LevelFailed ? " (the player died)" : "");
        return seconds;
    }

    ContentEngine game;
    nlohmann::json grid_;
    float cell_ = 1.0f;
    LevelMap map_;
    std::vector<PlayerController*> players_;
    std::vector<CopController*> ghosts_;
    PlayerController* player_ = nullptr;
};

TEST_P(LevelPlayTest, ActorsStandWhereTheGridPutsThem) {
    EXPECT_TRUE(sameSpots({player_->transform().position()}, cellsOf(Cell::Player), "player"));
    EXPECT_NEAR(player_->transform().position().y, 0.1f, 1e-3f);
    std::vector<Vec3> exits;
    game->visitShown([&](engine::GameObject& o) {
        if (o.compareTag("Stair")) exits.push_back(o.transform().position());
        return true;
    });
    EXPECT_TRUE(sameSpots(exits, cellsOf(Cell::Exit), "exit"));
    std::vector<Vec3> ghosts;
    for (CopController* g : ghosts_) ghosts.push_back(g->transform().position());
    EXPECT_TRUE(sameSpots(ghosts, ghostCells(), "ghost"));
    for (const char* tag : {"Key", "Rods"}) {
        std::vector<Vec3> props;
        game->visitShown([&](engine::GameObject& o) {
            if (o.compareTag(tag)) props.push_back(o.transform().position());
            return true;
        });
        EXPECT_TRUE(sameSpots(props, cellsOf(tag == std::string("Key") ? Cell::Key : Cell::Bars), tag));
    }
}

// Small lights on a dark level only, and every light hidden otherwise until a help asks.
TEST_P(LevelPlayTest, TheCharacterCarriesTheLightsOfTheLevelsType) {
    ASSERT_TRUE(player_->FlashLights && player_->Lantern && player_->BigLight);
    EXPECT_EQ(player_->FlashLights->activeSelf(), GetParam().type == LEVEL_TYPE::DARK);
    EXPECT_FALSE(player_->Lantern->activeSelf());
    EXPECT_FALSE(player_->BigLight->activeSelf());
}

// The costume chosen in the album is worn on every level, force-driven riders included.
TEST_P(LevelPlayTest, TheCharacterWearsTheChosenCostume) {
    const auto* clothes = player_->gameObject().getComponent<ClothesManager>();
    ASSERT_NE(clothes, nullptr) << "the character cannot be dressed";
    const auto* look = player_->gameObject().getComponent<engine::ShapeRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sprite.path, "costumes/look_cat");
    EXPECT_TRUE(clothes->catHat && clothes->catHat->activeSelf());
    EXPECT_TRUE(clothes->tail && clothes->tail->activeSelf());
}

// A patrol walks open floor, never through a wall or a set of bars, and never comes near
// enough to the player's start to catch a child who has not moved yet.
TEST_P(LevelPlayTest, PatrolsKeepToTheCorridorsAndAwayFromTheStart) {
    const Vec3 start = player_->transform().position();
    for (CopController* ghost : ghosts_) {
        if (!patrols(*ghost)) continue;
        const auto& path = *ghost->gameObject().getComponent<controls::SplineFollower>()->path;
        float nearest = 1e9f;
        for (int i = 0; i <= 100; ++i) {
            const Vec3 point = path.pointAt(static_cast<float>(i) / 100.0f);
            nearest = std::min(nearest, flat(point, start));
            const Place p = placeOf(point);
            const Cell under = map_.cells().at(p.first).at(p.second);
            EXPECT_TRUE(under != Cell::Wall && under != Cell::Bars)
                << ghost->gameObject().name() << " crosses cell " << p.first << ", " << p.second;
        }
        EXPECT_GE(nearest, 1.5f * cell_) << ghost->gameObject().name() << " passes by the start";
    }
}

// With the patrols out of the way, the character walks from its start to the exit through
// keys and bars, past the standing ghosts' radars and the hazards, and wins; a timed level
// with time to spare.
TEST_P(LevelPlayTest, TheLevelCanBeWalkedToTheExit) {
    for (CopController* ghost : ghosts_)
        if (patrols(*ghost)) game->destroy(ghost->gameObject());
    game.frames(1);
    ghosts_ = game->findObjectsOfType<CopController>();
    markStandingGhosts();
    const std::vector<Place> route = map_.route();
    ASSERT_FALSE(route.empty()) << "no route avoids the standing ghosts' radars";
    const float seconds = walk(route);
    EXPECT_FALSE(player_->LevelFailed);
    if (GetParam().type == LEVEL_TYPE::TIME) {
        EXPECT_LT(seconds, kTimedWalkLimit);
    }
    RecordProperty("walkSeconds", std::to_string(seconds));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPlayTest, ::testing::ValuesIn(kLevels),
                         [](const auto& param) { return std::string(param.param.name); });

// The game scene plays the levels in this order with these types.
TEST(LevelList, TheGameSceneListsTheLevelsInOrder) {
    const std::string file = GM_SOURCE_DIR "/content/scenes/NewGame.json";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no game scene yet";
    const nlohmann::json scene = engine::ContentLibrary::readJsonFile(file);
    nlohmann::json levels;
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& o) {
        for (const auto& c : o.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "GameManager") levels = c.value("Levels", nlohmann::json::array());
        for (const auto& child : o.value("children", nlohmann::json::array())) find(child);
    };
    for (const auto& o : scene.at("objects")) find(o);
    ASSERT_EQ(levels.size(), std::size(kLevels));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].value("level", ""), kLevels[i].name) << i;
        EXPECT_EQ(levels[i].value("type", ""), engine::FieldCodec<LEVEL_TYPE>::print(kLevels[i].type)) << i;
    }
}

}  // namespace
