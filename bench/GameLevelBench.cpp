#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchWindow.h"
#include "app/GameSession.h"
#include "platform/backends/sdl/DesktopWindow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PreferenceStore.h"

namespace {

// The last hand-built level has the most walls, ghosts, bars and hazards.
constexpr int kBusiestLevel = 11;

GameSession::Config gameConfig() {
    GameSession::Config config;
    config.contentDir = std::filesystem::path(GM_SOURCE_DIR) / "content";
    config.seed = 1;
    return config;
}

bool enterBusiestLevel(GameSession& session, benchmark::State& state) {
    std::string error;
    if (!session.start(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    // The navigator opens the menu 0.2 s after the start; the level comes after it.
    for (int i = 0; i < 30; ++i) session.step();
    session.engine().prefs().setInt("level", kBusiestLevel);
    if (!session.load("NewGame", error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    for (int i = 0; i < 10; ++i) session.step();
    if (session.engine().sceneName() != "NewGame") {
        state.SkipWithError("the level did not stay on screen");
        return false;
    }
    return true;
}

// One game frame of the busiest level without drawing: behaviours, physics, routines.
void BM_GameFrameBusiestLevel(benchmark::State& state) {
    GameSession session(gameConfig());
    if (!enterBusiestLevel(session, state)) return;
    for (auto _ : state) session.step();
}
BENCHMARK(BM_GameFrameBusiestLevel)->Unit(benchmark::kMicrosecond);

// Drawing one frame of the busiest level in the window, with its HUD.
void BM_DrawBusiestLevel(benchmark::State& state) {
    if (!prepareBenchWindow(state)) return;
    GameSession session(gameConfig());
    desktop::DesktopWindow window(session.engine(), "Ghost Maze bench");
    if (!enterBusiestLevel(session, state)) return;
    window.draw();
    for (auto _ : state) window.draw();
}
BENCHMARK(BM_DrawBusiestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
