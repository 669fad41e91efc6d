/*
 * Times window drawing on a scene built in code, with no level file involved. Both benchmarks
 * ready the video environment, build the same scene, open a window over its engine and draw before
 * timing. They part in the loop: one moves a single shape before each draw, the other changes
 * nothing.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchWindow.h"
#include "platform/backends/sdl/DesktopWindow.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/ShapeRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

// A busy dark level: a 15 x 20 maze of walls, coins and characters, eight lights and a
// full HUD of forty elements.
void buildBusyScene(engine::Engine& engine) {
    auto& camera = engine.createObject("Main Camera").addComponent<engine::Camera>();
    camera.fitToContent = true;
    for (int i = 0; i < 300; ++i) {
        auto& o = engine.createObject("Shape " + std::to_string(i));
        // Fills the grid row by row: shape 299 gets column 14 and row 19, so it stands at x 7, z
        // 9.
        const int column = i % 15;
        const int row = i / 15;
        o.transform().setLocalPosition({static_cast<float>(column) - 7.0f, 0.0f, static_cast<float>(row) - 10.0f});
        // 37 shares no factor with 360, so no two of the 300 shapes get the same angle; shape 10
        // gets 370 % 360 = 10 degrees.
        o.transform().setEulerAngles({0.0f, static_cast<float>(i * 37 % 360), 0.0f});
        auto& s = o.addComponent<engine::ShapeRenderer>();
        // The same remainder picks the layer below, so each kind of shape has a layer to itself.
        s.shape = static_cast<engine::Shape>(i % 3);
        s.color = {0.2f + (i % 5) * 0.15f, 0.5f, 0.9f - (i % 4) * 0.2f, 1.0f};
        s.width = s.depth = 0.9f;
        s.layer = i % 3;
    }
    for (int i = 0; i < 8; ++i) {
        auto& o = engine.createObject("Light " + std::to_string(i));
        // The remainder scatters the lights over the rows: light 4 gets x 1 and z 20 % 18 - 9 =
        // -7.
        o.transform().setLocalPosition({static_cast<float>(i * 2 - 7), 0.0f, static_cast<float>((i * 5) % 18 - 9)});
        o.addComponent<engine::Light>().range = 2.5f;
    }
    auto& canvas = engine.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    for (int i = 0; i < 40; ++i) {
        auto& o = engine.createObject("Ui " + std::to_string(i), &canvas);
        const int column = i % 8;
        const int row = i / 8;
        o.transform().setLocalPosition(
            {static_cast<float>(100 + column * 120), static_cast<float>(150 + row * 360), 0});
        // Of the forty elements 14 become texts and 26 images; 13 of the images are partly filled
        // radials, and five (5, 10, 20, 25, 35) are buttons.
        if (i % 3 == 0) {
            auto& t = o.addComponent<engine::Text>();
            t.text = "Level " + std::to_string(i);
            t.fontSize = 40;
        } else {
            auto& image = o.addComponent<engine::Image>();
            image.color = {1.0f, 0.7f, 0.1f, 1.0f};
            if (i % 3 == 1) image.fillMethod = engine::FillMethod::Radial, image.fillAmount = 0.6f;
            if (i % 5 == 0) o.addComponent<engine::Button>();
        }
    }
}

// A frame of the level while something on it moves: the window draws every frame.
void BM_DrawBusyDarkLevel(benchmark::State& state) {
    // Must come before the window opens; the benchmark is already marked as skipped when this
    // returns false.
    if (!prepareBenchWindow(state)) return;
    engine::Engine::Options options;
    auto engine = std::make_unique<engine::Engine>(options);
    buildBusyScene(*engine);
    desktop::DesktopWindow window(*engine, "Ghost Maze bench");
    window.draw();
    engine::Transform& moving = engine->find("Shape 0")->transform();
    float x = -7.0f;
    for (auto _ : state) {
        // Creeps through one cell and jumps back once past -6, so the shape has a new place before
        // every draw.
        x = x > -6.0f ? -7.0f : x + 0.01f;
        moving.setLocalPosition({x, 0.0f, -10.0f});
        window.draw();
    }
}
BENCHMARK(BM_DrawBusyDarkLevel)->Unit(benchmark::kMillisecond);

// The same level standing still: the window only looks at the frame, it does not draw it.
void BM_DrawBusyDarkLevelStill(benchmark::State& state) {
    if (!prepareBenchWindow(state)) return;
    engine::Engine::Options options;
    auto engine = std::make_unique<engine::Engine>(options);
    buildBusyScene(*engine);
    desktop::DesktopWindow window(*engine, "Ghost Maze bench");
    window.draw();
    window.draw();
    // Taken after the untimed draws, so that the counter holds only frames shown inside the loop,
    // as a total and not per iteration.
    const long shown = window.framesShown();
    for (auto _ : state) window.draw();
    state.counters["shown"] = static_cast<double>(window.framesShown() - shown);
}
BENCHMARK(BM_DrawBusyDarkLevelStill)->Unit(benchmark::kMillisecond);

}  // namespace
