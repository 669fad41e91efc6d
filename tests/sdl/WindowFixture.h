#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/backends/sdl/DesktopWindow.h"
#include "platform/backends/sdl/Letterbox.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

// An engine over a scratch content folder and a window on it; skipped where no window
// can open. Scenes are built in code; screenshots are read back as RGBA pixels.
class WindowFixture : public ::testing::Test {
protected:
    struct Rgba {
        int r = 0, g = 0, b = 0, a = 0;
        int luma() const { return (r * 3 + g * 6 + b) / 10; }
    };

    void SetUp() override {
        // No sound card is needed to draw; a silent driver keeps the log quiet.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("gm-sdl-test-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "sprites");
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
        for (SDL_Surface* s : shots_) SDL_FreeSurface(s);
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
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
        o.transform().localPosition = {x, y, z};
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
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        shots_.push_back(rgba);
        // GM_SDL_SHOTS=DIR keeps the pictures, to look at them.
        if (const char* keep = std::getenv("GM_SDL_SHOTS")) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name = std::string(test->test_suite_name()) + "." + test->name();
            std::replace(name.begin(), name.end(), '/', '_');
            std::error_code ec;
            std::filesystem::copy_file(
                file, std::filesystem::path(keep) / (name + "-" + std::to_string(shots_.size()) + ".png"),
                std::filesystem::copy_options::overwrite_existing, ec);
        }
    }
    Rgba pixel(SDL_FPoint p) const {
        const SDL_Surface* s = shots_.back();
        const int x = std::clamp(static_cast<int>(p.x), 0, s->w - 1);
        const int y = std::clamp(static_cast<int>(p.y), 0, s->h - 1);
        const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {px[0], px[1], px[2], px[3]};
    }
    // Share of the pixels of a window rectangle that pass a test.
    template <class Pred>
    double share(SDL_FRect r, Pred pred) const {
        int hits = 0;
        int total = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); y += 2)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); x += 2) {
                ++total;
                if (pred(pixel({static_cast<float>(x), static_cast<float>(y)}))) ++hits;
            }
        return total == 0 ? 0.0 : static_cast<double>(hits) / total;
    }
    // Close to a colour, within a tolerance per channel.
    static bool near(Rgba p, int r, int g, int b, int tolerance = 40) {
        return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
    }

    void frames(int n) { engine().stepFrames(n, 1.0f / 60.0f); }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<desktop::DesktopWindow> window_;
    std::vector<SDL_Surface*> shots_;
};

inline std::ostream& operator<<(std::ostream& out, const SDL_FPoint& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}
