#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/WindowPlay.h"
#include "game/CopController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/ShapeRenderer.h"
#include "platform/engine/ui/Image.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempContent.h"

namespace {

namespace fs = std::filesystem;

// The real game in a window, driven by scripts, checked on its screenshots. The checks
// look for shapes by colour and compare where they stand with each other, so fonts,
// window size and scaling may change freely.
class GameScreenshotTest : public ::testing::Test, public TempContent {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!WindowPlay::available()) GTEST_SKIP() << "no window can be opened here";
        GameSession::Config config;
        config.contentDir = fs::path(GM_SOURCE_DIR) / "content";
        config.prefsFile = dir_ / "prefs.json";
        config.seed = 1;
        session_ = std::make_unique<GameSession>(config);
        window_ = std::make_unique<WindowPlay>(*session_);
        window_->attachToScript();
    }
    void TearDown() override {
        window_.reset();
        session_.reset();
    }

    // Runs a script and reads back the screenshot it ends with.
    std::unique_ptr<Screenshot> play(const std::string& script) {
        const std::string file = (dir_ / "shot.png").string();
        std::ostringstream out;
        std::ostringstream err;
        const int code = ScriptDriver(*session_, out, err).run(script + "\nscreenshot " + file + "\n", "shot");
        EXPECT_EQ(code, 0) << err.str();
        auto shot = std::make_unique<Screenshot>(file);
        EXPECT_TRUE(shot->ok());
        Screenshot::keep(file, ::testing::UnitTest::GetInstance()->current_test_info()->name());
        return shot;
    }
    engine::Engine& engine() { return session_->engine(); }
    static Screenshot::Rgba rgb(engine::Color c) {
        return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                static_cast<int>(std::lround(c.b * 255)), 255};
    }
    static engine::Color colourOf(const engine::GameObject& o) {
        return o.getComponentInChildren<engine::ShapeRenderer>()->color;
    }
    engine::GameObject& tagged(const char* tag) {
        engine::GameObject* o = engine().findWithTag(tag);
        EXPECT_NE(o, nullptr) << tag;
        return *o;
    }

    // Where a shape of the object's colour stands in the picture.
    SDL_FPoint onScreen(const Screenshot& shot, const engine::GameObject& o) {
        const auto centre = shot.centreOf(rgb(colourOf(o)), 10);
        EXPECT_TRUE(centre.has_value()) << o.name() << " not seen";
        return centre.value_or(SDL_FPoint{-1000, -1000});
    }

    static constexpr const char* kToMenu = R"(start
seconds 0.5
call Canvas/Tutorial GameObject.SetActive false
frames 2)";
    static constexpr const char* kToFirstLevel = R"(start
seconds 0.5
load NewGame
frames 10)";

    std::unique_ptr<GameSession> session_;
    std::unique_ptr<WindowPlay> window_;
};

TEST_F(GameScreenshotTest, MenuShowsItsPlayButton) {
    auto shot = play("start\nseconds 0.5\ncall Canvas/Tutorial GameObject.SetActive false\nframes 2");
    const auto& play = *engine().find("Canvas")->findChild("Play");
    const auto colour = rgb(play.getComponent<engine::Image>()->color);
    const auto centre = shot->centreOf(colour, 8, 500);
    ASSERT_TRUE(centre.has_value());
    // The play button sits in the middle column of the portrait screen.
    EXPECT_NEAR(centre->x, shot->width() / 2.0, shot->width() * 0.15);
}

// Level 1 puts the exit straight above the player and its ghost to the upper left.
TEST_F(GameScreenshotTest, NormalLevelShowsPlayerGhostAndExitWhereTheLevelPutsThem) {
    auto shot = play(kToFirstLevel);
    auto& player = tagged("Player");
    auto& exit = tagged("Stair");
    auto* ghost = engine().findObjectOfType<CopController>();
    ASSERT_NE(ghost, nullptr);
    const SDL_FPoint p = onScreen(*shot, player);
    const SDL_FPoint e = onScreen(*shot, exit);
    const SDL_FPoint g = onScreen(*shot, ghost->gameObject());

    // One scale maps the floor to the screen: x to the right, z up.
    const engine::Vec3 wp = player.transform().position();
    const engine::Vec3 we = exit.transform().position();
    const engine::Vec3 wg = ghost->transform().position();
    const float scale = std::hypot(e.x - p.x, e.y - p.y) / std::hypot(we.x - wp.x, we.z - wp.z);
    ASSERT_GT(scale, 5.0f);
    const float tolerance = 0.4f * scale;
    EXPECT_NEAR(e.x - p.x, (we.x - wp.x) * scale, tolerance);
    EXPECT_NEAR(e.y - p.y, -(we.z - wp.z) * scale, tolerance);
    EXPECT_NEAR(g.x - p.x, (wg.x - wp.x) * scale, tolerance);
    EXPECT_NEAR(g.y - p.y, -(wg.z - wp.z) * scale, tolerance);
}

TEST_F(GameScreenshotTest, DarkLevelWithLanternIsDarkExceptAroundThePlayer) {
    auto shot = play(R"(start
seconds 0.5
pref set level 13
load NewGame
frames 5
click "Canvas/Helps/Lantern"
frames 5)");
    auto& player = tagged("Player");
    const SDL_FPoint p = onScreen(*shot, player);
    const int w = shot->width();
    const int h = shot->height();
    // The maze area: the middle of the screen, below the top bar and above the help buttons.
    const SDL_Rect maze{0, h / 8, w, h * 5 / 8};
    const double dark = shot->share(maze, [](Screenshot::Rgba c) { return c.luma() < 60; });
    EXPECT_GT(dark, 0.5) << "most of a dark level is dark";
    const int r = w / 12;
    const SDL_Rect aroundPlayer{static_cast<int>(p.x) - r, static_cast<int>(p.y) - r, 2 * r, 2 * r};
    const double lit = shot->share(aroundPlayer, [](Screenshot::Rgba c) { return c.luma() > 90; });
    EXPECT_GT(lit, 0.5) << "the lantern lights the player's surroundings";
}

TEST_F(GameScreenshotTest, CompletedScreenCoversTheLevel) {
    auto shot = play(std::string(kToFirstLevel) + "\nmove tag:Player to tag:Stair\nseconds 2.5");
    const auto& panel = *engine().find("Canvas")->findChild("LevelCompletedMenu");
    ASSERT_TRUE(panel.activeInHierarchy());
    const engine::GameObject* box = panel.findChild("Box");
    ASSERT_NE(box, nullptr);
    const auto* image = box->getComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    const SDL_Rect middle{shot->width() / 4, shot->height() / 3, shot->width() / 2, shot->height() / 3};
    const auto colour = rgb(image->color);
    EXPECT_GT(shot->share(middle, [&](Screenshot::Rgba c) { return Screenshot::near(c, colour, 24); }), 0.2);
}

// The camera frames each maze as large as the play area allows, clear of the top bar, the
// clock and the help buttons: a tall maze fills the height between them, a wide one the
// width. Dark levels are framed as the others (their lights are put on to see the walls).
struct FramingCase {
    const char* name;
    int level;
    friend void PrintTo(const FramingCase& c, std::ostream* os) { *os << c.name; }
};

class MazeFramingTest : public GameScreenshotTest, public ::testing::WithParamInterface<FramingCase> {
protected:
    // The canvas rows the shown images below an object cover, as [top, bottom].
    static void rowsOf(const engine::GameObject& o, float& top, float& bottom) {
        if (const auto* image = o.getComponent<engine::Image>(); image != nullptr && image->isEnabled()) {
            top = std::min(top, image->rect().top);
            bottom = std::max(bottom, image->rect().bottom);
        }
        for (const auto& child : o.children())
            if (child->activeSelf()) rowsOf(*child, top, bottom);
    }
    // Where the HUD leaves the maze room, in canvas rows: below the top bar and the clock,
    // above the help buttons.
    std::pair<float, float> freeRows() {
        float top = 0.0f;
        float bottom = 1280.0f;
        for (const char* path : {"Canvas/TopBar", "Canvas/Timer", "Canvas/Helps"}) {
            const engine::GameObject* o = engine().find(path);
            if (o == nullptr || !o->activeInHierarchy()) continue;
            float from = 1e9f;
            float to = -1e9f;
            rowsOf(*o, from, to);
            if (from > to) continue;
            if (from + to < 1280.0f)
                top = std::max(top, to);
            else
                bottom = std::min(bottom, from);
        }
        return {top, bottom};
    }
};

TEST_P(MazeFramingTest, TheMazeFillsThePlayAreaClearOfTheHud) {
    auto shot = play("pref set level " + std::to_string(GetParam().level) +
                     "\nstart\nseconds 0.5\nload NewGame\nframes 10\ncall Lights GameObject.SetActive true\nframes 1");
    const auto walls = shot->boundsOf({0x5c, 0x6b, 0xc0, 255}, 10);
    ASSERT_TRUE(walls.has_value()) << "no wall seen";
    // The window opens at the canvas's aspect: the picture is the play area.
    const float scale = static_cast<float>(shot->height()) / 1280.0f;
    const auto [top, bottom] = freeRows();
    EXPECT_GE(walls->y, static_cast<int>(top * scale) - 1) << "under the top bar or the clock";
    EXPECT_LE(walls->y + walls->h, static_cast<int>(bottom * scale) + 1) << "under the help buttons";
    const double width = static_cast<double>(walls->w) / shot->width();
    const double height = static_cast<double>(walls->h) / ((bottom - top) * scale);
    EXPECT_GT(std::max(width, height), 0.88)
        << "the maze uses " << walls->w << " of " << shot->width() << " px of width and " << walls->h << " of "
        << (bottom - top) * scale << " px of height";
}

INSTANTIATE_TEST_SUITE_P(Levels, MazeFramingTest,
                         ::testing::Values(FramingCase{"First", 0}, FramingCase{"Timed", 9},
                                           FramingCase{"ForceDriven", 12}, FramingCase{"DarkFinale", 39}),
                         [](const auto& param) { return std::string(param.param.name); });

// Every level panel has a way home, through the navigator's history; from the completed
// card it pays the level first, as the next-level control does.
class HomeControlTest : public GameScreenshotTest, public ::testing::WithParamInterface<std::array<const char*, 3>> {};

TEST_P(HomeControlTest, LeadsBackToTheMenu) {
    const auto& [reach, panelName, savedLevel] = GetParam();
    const std::string panel = std::string("Canvas/") + panelName;
    auto shot = play(std::string(kToMenu) + "\ncall SplashManager SplashManager.StartGame\nframes 10\n" + reach +
                     "\nexpect active " + panel + " true\nclick " + panel +
                     "/Box/Home\nframes 3\nexpect scene Splash\nexpect pref level " + savedLevel);
    const auto* play = engine().find("Canvas")->findChild("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(shot->centreOf(rgb(play->getComponent<engine::Image>()->color), 8, 500).has_value())
        << "the menu is on screen";
}

INSTANTIATE_TEST_SUITE_P(
    LevelPanels, HomeControlTest,
    ::testing::Values(std::array<const char*, 3>{"click JoystickCanvas/Pause\nframes 2", "PausePanel", "absent"},
                      std::array<const char*, 3>{"call \"Game Manager\" GameManager.gameOver true\nframes 2",
                                                 "LevelFailedMenu", "absent"},
                      std::array<const char*, 3>{"move tag:Player to tag:Stair\nseconds 2.5", "LevelCompletedMenu",
                                                 "1"}),
    [](const auto& param) { return std::string(param.param[1]); });

// A minimised window stands still, as a phone app in the background; the level it left
// waits behind its pause panel.
TEST_F(GameScreenshotTest, HiddenWindowStandsStillAndComesBackPaused) {
    play(kToFirstLevel);
    auto send = [](Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    };
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    send(SDL_WINDOWEVENT_MINIMIZED);
    const auto frames = engine().time().frameCount;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(window_->playFrame());
    EXPECT_EQ(engine().time().frameCount, frames) << "no frame while minimised";

    send(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(window_->playFrame());
    EXPECT_GT(engine().time().frameCount, frames);
    const auto* pause = engine().find("Canvas")->findChild("PausePanel");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->activeInHierarchy()) << "the level waits behind its pause panel";
    EXPECT_FALSE(engine().find("JoystickCanvas/Movement")->activeInHierarchy());
}

// The window's hand play takes the desktop's language; a Spanish locale shows a Spanish menu.
TEST_F(GameScreenshotTest, SpanishLocaleShowsTheMenuInSpanish) {
    window_->useDesktopLanguage(
        [](const char* name) { return std::string_view(name) == "LANG" ? "es_ES.UTF-8" : nullptr; });
    auto shot = play(std::string(kToMenu) + "\nexpect text Canvas/Play/Label ¡Jugar!");
    EXPECT_TRUE(shot->ok());
}

}  // namespace
