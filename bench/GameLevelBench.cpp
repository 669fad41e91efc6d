#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchLevel.h"
#include "BenchWindow.h"
#include "app/GameSession.h"
#include "platform/backends/sdl/DesktopWindow.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/ContentLibrary.h"

namespace {

// The busiest hand-built levels: the one with the most walls, ghosts, bars and hazards
// of the first set, and the finale with the most ghosts, props and lights.
constexpr const char* kBusiestLevel = "Level12";
constexpr const char* kBusiestPropsLevel = "Level40";

GameSession::Config gameConfig() {
    GameSession::Config config;
    config.contentDir = std::filesystem::path(GM_SOURCE_DIR) / "content";
    config.seed = 1;
    return config;
}

// Where the game scene lists a level, so that "level" can name it.
int playIndexOf(const std::string& name) {
    const auto scene =
        engine::ContentLibrary::readJsonFile(std::filesystem::path(GM_SOURCE_DIR) / "content/scenes/NewGame.json");
    for (const auto& object : scene.at("objects"))
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "GameManager") {
                const auto& levels = component.at("Levels");
                for (std::size_t i = 0; i < levels.size(); ++i)
                    if (levels[i].value("level", "") == name) return static_cast<int>(i);
            }
    return -1;
}

bool enterLevel(GameSession& session, benchmark::State& state, const char* name) {
    const int index = playIndexOf(name);
    if (index < 0) {
        state.SkipWithError("the game scene does not list the level");
        return false;
    }
    return enterLevel(session, state, index, 10);
}

// One game frame of a level without drawing: behaviours, physics, routines.
void gameFrame(benchmark::State& state, const char* level) {
    GameSession session(gameConfig());
    if (!enterLevel(session, state, level)) return;
    for (auto _ : state) session.step();
}
void BM_GameFrameBusiestLevel(benchmark::State& state) { gameFrame(state, kBusiestLevel); }
BENCHMARK(BM_GameFrameBusiestLevel)->Unit(benchmark::kMicrosecond);
void BM_GameFrameBusiestPropsLevel(benchmark::State& state) { gameFrame(state, kBusiestPropsLevel); }
BENCHMARK(BM_GameFrameBusiestPropsLevel)->Unit(benchmark::kMicrosecond);

// Drawing one frame of a level in the window, with its HUD. The game steps between the
// frames (untimed), so that its ghosts move and every frame is drawn.
void drawFrame(benchmark::State& state, const char* level) {
    if (!prepareBenchWindow(state)) return;
    GameSession session(gameConfig());
    desktop::DesktopWindow window(session.engine(), "Ghost Maze bench");
    if (!enterLevel(session, state, level)) return;
    window.draw();
    const long shown = window.framesShown();
    for (auto _ : state) {
        state.PauseTiming();
        session.step();
        state.ResumeTiming();
        window.draw();
    }
    state.counters["shown"] =
        benchmark::Counter(static_cast<double>(window.framesShown() - shown), benchmark::Counter::kAvgIterations);
}
void BM_DrawBusiestLevel(benchmark::State& state) { drawFrame(state, kBusiestLevel); }
BENCHMARK(BM_DrawBusiestLevel)->Unit(benchmark::kMillisecond);
void BM_DrawBusiestPropsLevel(benchmark::State& state) { drawFrame(state, kBusiestPropsLevel); }
BENCHMARK(BM_DrawBusiestPropsLevel)->Unit(benchmark::kMillisecond);

}  // namespace
