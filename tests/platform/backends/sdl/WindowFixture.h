#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backends/sdl/DesktopWindow.h"
#include "platform/backends/sdl/Letterbox.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempContent.h"

// An engine over a scratch content folder and a window on it; skipped where no window
// can open. Scenes are built in code; screenshots are read back as RGBA pixels.
class WindowFixture : public ::testing::Test, public TempContent {
protected:
    using Rgba = Screenshot::Rgba;

    WindowFixture() : TempContent({"sprites"}) {}

    void SetUp() override {
        // No sound card is needed to draw; a silent driver keeps the log quiet.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Engine::Options options;
        options.contentDir = dir_;
        options.seeded = true;
        engine_ = std::make_unique<engine::Engine>(options);
        if (!desktop::DesktopWindow::available()) GTEST_SKIP() << "no window can be opened here";
        window_ = std::make_unique<desktop::DesktopWindow>(*engine_, "Ghost Maze test");
        settle();
    }

    // The X server's own pointer would enter the new window and move the engine's
    // pointer; it is parked outside, and the events of the window's opening drained.
    void settle() {
        SDL_WarpMouseGlobal(0, 0);
        for (int i = 0; i < 15; ++i) {
            window_->pumpEvents();
            SDL_Delay(10);
        }
        engine_->input().endFrame();
    }

    void TearDown() override {
        window_.reset();
        shots_.clear();
        engine_.reset();
    }

    engine::Engine& engine() { return *engine_; }
    desktop::DesktopWindow& window() { return *window_; }

    // A camera over the origin showing 20 world units top to bottom.
    engine::Camera& fixedCamera() {
        auto& camera = engine().createObject("Main Camera").addComponent<engine::Camera>();
        camera.fitToContent = false;
        camera.viewHeight = 20.0f;
        camera.background = {0.2f, 0.22f, 0.3f, 1.0f};
        return camera;
    }
    engine::GameObject& canvas() {
        auto& o = engine().createObject("Canvas");
        o.addComponent<engine::Canvas>();
        return o;
    }
    engine::GameObject& at(engine::GameObject* parent, const std::string& name, float x, float y, float z) {
        auto& o = engine().createObject(name, parent);
        o.transform().setLocalPosition({x, y, z});
        return o;
    }

    // Window pixel of a floor point under fixedCamera().
    SDL_FPoint worldPixel(float x, float z) {
        const auto box = window().playArea();
        const float ppu = box.area.h / 20.0f;
        return {box.area.x + box.area.w * 0.5f + x * ppu, box.area.y + box.area.h * 0.5f - z * ppu};
    }
    SDL_FPoint canvasPixel(float x, float y) { return window().playArea().toPixels(x, y); }

    // Draws, saves a screenshot into the scratch folder and reads it back.
    void shoot() {
        window().draw();
        const auto file = (dir_ / ("shot" + std::to_string(shots_.size()) + ".png")).string();
        ASSERT_TRUE(window().screenshot(file));
        auto shot = std::make_unique<Screenshot>(file);
        ASSERT_TRUE(shot->ok()) << IMG_GetError();
        shots_.push_back(std::move(shot));
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        Screenshot::keep(file, name + "-" + std::to_string(shots_.size()));
    }
    Rgba pixel(SDL_FPoint p) const { return shots_.back()->pixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
    // Share of the pixels of a window rectangle that pass a test (every other pixel).
    template <class Pred>
    double share(SDL_FRect r, Pred pred) const {
        const SDL_Rect area{static_cast<int>(r.x), static_cast<int>(r.y),
                            static_cast<int>(r.x + r.w) - static_cast<int>(r.x),
                            static_cast<int>(r.y + r.h) - static_cast<int>(r.y)};
        return shots_.back()->share(area, pred, 2);
    }
    // Close to a colour, within a tolerance per channel.
    static bool near(Rgba p, int r, int g, int b, int tolerance = 40) {
        return Screenshot::near(p, {r, g, b, 255}, tolerance);
    }

    void frames(int n) { engine().stepFrames(n, 1.0f / 60.0f); }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<desktop::DesktopWindow> window_;
    std::vector<std::unique_ptr<Screenshot>> shots_;
};

inline std::ostream& operator<<(std::ostream& out, const SDL_FPoint& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}
