#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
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
#include "tests/content/LevelRun.h"
#include "tools/LevelMap.h"

namespace {

using engine::Vec3;
using Cell = LevelMap::Cell;
using Place = LevelMap::Place;

constexpr float kNear = 0.1f;
// A timed level runs 25 seconds; a straight walk must leave a young child plenty of it.
constexpr float kTimedWalkLimit = 15.0f;
// The costume every level's character is started in: the cat, whose hat and tail show.
constexpr int kWornCostume = 5;

std::string at(Vec3 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.z) + ")"; }

class LevelPlayTest : public ::testing::TestWithParam<LevelCase> {
protected:
    void SetUp() override {
        run_.emplace(GetParam().name, GetParam().type, kWornCostume);
        ASSERT_EQ(run_->players(), 1u);
        player_ = run_->player();
        ghosts_ = run_->ghosts();
    }

    Vec3 centre(Place p) const { return run_->centre(p); }
    std::vector<Vec3> cellsOf(Cell kind) {
        std::vector<Vec3> out;
        const auto& cells = run_->map().cells();
        for (int r = 0; r < static_cast<int>(cells.size()); ++r)
            for (int c = 0; c < static_cast<int>(cells[r].size()); ++c)
                if (cells[r][c] == kind) out.push_back(centre({r, c}));
        return out;
    }
    // The grid cells whose legend entry is a copy of the "Ghost" template.
    std::vector<Vec3> ghostCells() const {
        std::vector<Vec3> out;
        const auto& grid = run_->grid();
        const auto& rows = grid.at("grid");
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const std::string row = rows[r].get<std::string>();
            for (int c = 0; c < static_cast<int>(row.size()); ++c) {
                const auto& entry = grid.at("legend").value(std::string(1, row[c]), nlohmann::json());
                if (entry.is_object() && entry.value("template", "") == "Ghost") out.push_back(centre({r, c}));
            }
        }
        return out;
    }
    static float flat(Vec3 a, Vec3 b) { return LevelRun::flat(a, b); }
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

    std::optional<LevelRun> run_;
    std::vector<CopController*> ghosts_;
    PlayerController* player_ = nullptr;
};

TEST_P(LevelPlayTest, ActorsStandWhereTheGridPutsThem) {
    EXPECT_TRUE(sameSpots({player_->transform().position()}, cellsOf(Cell::Player), "player"));
    EXPECT_NEAR(player_->transform().position().y, 0.1f, 1e-3f);
    std::vector<Vec3> exits;
    run_->engine().visitShown([&](engine::GameObject& o) {
        if (o.compareTag("Stair")) exits.push_back(o.transform().position());
        return true;
    });
    EXPECT_TRUE(sameSpots(exits, cellsOf(Cell::Exit), "exit"));
    std::vector<Vec3> ghosts;
    for (CopController* g : ghosts_) ghosts.push_back(g->transform().position());
    EXPECT_TRUE(sameSpots(ghosts, ghostCells(), "ghost"));
    for (const char* tag : {"Key", "Rods"}) {
        std::vector<Vec3> props;
        run_->engine().visitShown([&](engine::GameObject& o) {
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
        if (!LevelRun::patrols(*ghost)) continue;
        const auto& path = *ghost->gameObject().getComponent<controls::SplineFollower>()->path;
        float nearest = 1e9f;
        for (int i = 0; i <= 100; ++i) {
            const Vec3 point = path.pointAt(static_cast<float>(i) / 100.0f);
            nearest = std::min(nearest, flat(point, start));
            const Place p = run_->placeOf(point);
            const Cell under = run_->map().cells().at(p.first).at(p.second);
            EXPECT_TRUE(under != Cell::Wall && under != Cell::Bars)
                << ghost->gameObject().name() << " crosses cell " << p.first << ", " << p.second;
        }
        EXPECT_GE(nearest, 1.5f * run_->cell()) << ghost->gameObject().name() << " passes by the start";
    }
}

// With the patrols out of the way, the character walks from its start to the exit through
// keys and bars, past the standing ghosts' radars and the hazards, and wins; a timed level
// with time to spare.
TEST_P(LevelPlayTest, TheLevelCanBeWalkedToTheExit) {
    run_->removePatrols();
    run_->markStandingGhosts();
    const std::vector<Place> route = run_->map().route();
    ASSERT_FALSE(route.empty()) << "no route avoids the standing ghosts' radars";
    const LevelRun::Walk walk = run_->walk(route, 1.0f);
    EXPECT_TRUE(walk.won) << "the walk ended at " << at(walk.end) << " heading for cell " << walk.heading.first << ", "
                          << walk.heading.second << (walk.lost ? " (the player died)" : "");
    if (GetParam().type == LEVEL_TYPE::TIME) {
        EXPECT_LT(walk.seconds, kTimedWalkLimit);
    }
    RecordProperty("walkSeconds", std::to_string(walk.seconds));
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
