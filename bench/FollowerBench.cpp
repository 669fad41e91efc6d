/*
 * Times engine steps on a generated scene of path followers. The scene text pairs each follower
 * with a path object of its own at the same corner; the benchmark writes it to a temporary folder,
 * loads it, lets it run for a second of game time and then times single frames.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/controls/ControlTypes.h"
#include "platform/engine/core/Engine.h"

// The ghosts' path following alone: N followers under a level object, each looping its own
// closed, smooth square of 2.4 units in 20 s, as the maze of BM_MazeFrame lays them out, with
// no bodies, no colliders and no other behaviour.
namespace {

namespace fs = std::filesystem;

std::string followersScene(int count) {
    std::string children;
    for (int g = 0; g < count; ++g) {
        const std::string n = std::to_string(g);
        // Five squares to a row, 3.6 apart, which leaves 1.2 between squares of 2.4. Follower 7
        // has column 2 and row 1, so its corner is at x 9.2, z -5.6.
        const int column = g % 5;
        const int row = g / 5;
        const std::string corner = "[" + std::to_string(2.0f + 3.6f * static_cast<float>(column)) + ", 0, " +
                                   std::to_string(-(2.0f + 3.6f * static_cast<float>(row))) + "]";
        if (g > 0) children += ",";
        // The follower finds its path by name from the root object down, so "Level" and the "Path"
        // names here must stay in step with that reference.
        children += R"({"name": "Path)" + n + R"(", "position": )" + corner +
                    R"(, "components": [{"type": "SplinePath", "closed": true,
                        "points": [[0, 0, 0], [2.4, 0, 0], [2.4, 0, -2.4], [0, 0, -2.4]]}]},
                       {"name": "Ghost)" +
                    n + R"(", "position": )" + corner +
                    R"(, "components": [{"type": "SplineFollower", "path": "Level/Path)" + n +
                    R"(", "traversalTime": 20}]})";
    }
    return R"({"objects": [{"name": "Level", "children": [)" + children + "]}]}";
}

void BM_FollowerFrame(benchmark::State& state) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("gm-followers-" + std::to_string(rd()));
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "Followers.json") << followersScene(static_cast<int>(state.range(0)));
    {
        // This inner scope ends the engine's life before its content folder is deleted below.
        engine::Engine::Options options;
        options.contentDir = dir;
        options.seed = 1;
        options.seeded = true;
        engine::Engine e(options);
        // The scene names control types, so they have to be known before it loads.
        controls::registerControlTypes(e.types());
        if (const auto loaded = e.loadSceneNow("Followers"); !loaded) {
            // No return here: the folder still has to be removed after a failed load.
            state.SkipWithError(loaded.error().c_str());
        } else {
            for (int i = 0; i < 60; ++i) e.step(1.0f / 60.0f);
            for (auto _ : state) e.step(1.0f / 60.0f);
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_FollowerFrame)->Arg(20)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
