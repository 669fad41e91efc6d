#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "BenchLevel.h"
#include "app/GameSession.h"
#include "game/CopController.h"
#include "game/GhostInteraction.h"
#include "game/PlayerController.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/ContentLibrary.h"
#include "platform/engine/physics/Body.h"

// The maze of the performance comparison with a general-purpose engine (bench/README.md):
// the game scene playing bench/content/templates/PerfMaze.json with N ghosts added, each
// looping its own square path in 20 seconds.
namespace {

namespace fs = std::filesystem;

// The peer's player: a velocity that draws a Lissajous figure, 1.6 cells a second at most.
class LissajousPilot : public engine::Behaviour {
protected:
    void physicsStep() override {
        t_ += engine().time().stepDelta();
        if (auto* body = gameObject().getComponent<engine::Body>())
            body->setVelocity(engine::Vec3{std::cos(0.7f * t_), 0.0f, -std::sin(1.3f * t_)} * kSpeed);
    }

private:
    static constexpr float kSpeed = 1.6f;
    float t_ = 0.0f;
};

// The game's content with the game scene set to play only the bench's maze of N ghosts.
class MazeContent {
public:
    // Smooth paths turn their ghosts every frame; the game's own paths are straight legs.
    explicit MazeContent(int ghosts, bool smooth = true) : MazeContent(ghosts, temporaryDir(), false, smooth) {}
    // Kept: written for a run of the game itself.
    MazeContent(int ghosts, fs::path dir, bool keep, bool smooth = true) : dir_(std::move(dir)), keep_(keep) {
        const fs::path game = fs::path(GM_SOURCE_DIR) / "content";
        // Copied, not linked: the engine reads nothing from outside its content folder.
        fs::copy(game, dir_, fs::copy_options::recursive);
        writeScene(game / "scenes" / "NewGame.json");
        writeMaze(ghosts, smooth);
    }
    ~MazeContent() {
        std::error_code ec;
        if (!keep_) fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

private:
    static fs::path temporaryDir() {
        std::random_device rd;
        return fs::temp_directory_path() / ("gm-maze-" + std::to_string(rd()));
    }
    void write(const fs::path& relative, const nlohmann::json& j) {
        fs::remove(dir_ / relative);
        std::ofstream(dir_ / relative) << j.dump();
    }
    void writeScene(const fs::path& gameScene) {
        nlohmann::json scene = engine::ContentLibrary::readJsonFile(gameScene);
        for (auto& object : scene["objects"])
            for (auto& component : object["components"])
                if (component.value("type", "") == "GameManager")
                    component["Levels"] = nlohmann::json::array({{{"level", "PerfMaze"}, {"type", "NORMAL"}}});
        write("scenes/NewGame.json", scene);
    }
    // Ghost g loops a 2.4-cell square with its corner at 2 + 3.6 (g mod 5), 2 + 3.6 (g div 5).
    void writeMaze(int ghosts, bool smooth) {
        nlohmann::json maze = engine::ContentLibrary::readJsonFile(fs::path(GM_SOURCE_DIR) / "bench" / "content" /
                                                                   "templates" / "PerfMaze.json");
        auto& children = maze["children"];
        for (int g = 0; g < ghosts; ++g) {
            const std::string n = std::to_string(g);
            const int column = g % 5;
            const int row = g / 5;
            const nlohmann::json corner = {2.0f + 3.6f * static_cast<float>(column), 0.0f,
                                           -(2.0f + 3.6f * static_cast<float>(row))};
            children.push_back({{"name", "Path" + n},
                                {"position", corner},
                                {"components",
                                 {{{"type", "SplinePath"},
                                   {"points", {{0, 0, 0}, {2.4, 0, 0}, {2.4, 0, -2.4}, {0, 0, -2.4}}},
                                   {"closed", true},
                                   {"smooth", smooth}}}}});
            children.push_back(
                {{"name", "Ghost" + n},
                 {"template", "Ghost"},
                 {"position", corner},
                 {"components", {{{"type", "SplineFollower"}, {"path", "Path" + n}, {"traversalTime", 20}}}}});
        }
        write("templates/PerfMaze.json", maze);
    }

    fs::path dir_;
    bool keep_ = false;
};

// Nobody dies in this maze, as in the peer's: the pilot steers the player's body in place
// of its controller, and the ghosts' laser handling is off; radars, rushes and every
// trigger and contact of the level still run.
void disarm(engine::Engine& engine) {
    auto* player = engine.findObjectOfType<PlayerController>();
    player->setEnabled(false);
    player->gameObject().addComponent<LissajousPilot>();
    for (auto* body : engine.findObjectsOfType<GhostInteraction>()) body->setEnabled(false);
}

// Past the level's start and the first notices, so that the figure is the steady state.
bool enterMaze(GameSession& session, benchmark::State& state) { return enterLevel(session, state, 0, 120, disarm); }

// One game frame of the maze without drawing: behaviours, physics, routines.
void runMaze(benchmark::State& state, bool smooth) {
    const int ghosts = static_cast<int>(state.range(0));
    MazeContent content(ghosts, smooth);
    GameSession::Config config;
    config.contentDir = content.dir();
    config.seed = 1;
    GameSession session(config);
    if (!enterMaze(session, state)) return;
    for (auto _ : state) session.step();
    const auto left = static_cast<int>(session.engine().findObjectsOfType<CopController>().size());
    if (left != ghosts) state.SkipWithError(("ghosts died: " + std::to_string(ghosts - left)).c_str());
}
void BM_MazeFrame(benchmark::State& state) { runMaze(state, true); }
BENCHMARK(BM_MazeFrame)->Arg(0)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// The same maze with square paths of straight legs, as the game's levels have.
void BM_MazeLegsFrame(benchmark::State& state) { runMaze(state, false); }
BENCHMARK(BM_MazeLegsFrame)->Arg(20)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

// `--write-content DIR N` writes the content of the maze with N ghosts to DIR (which must not
// exist) and exits, so that the game itself can be started on the maze (bench/compare-peer).
int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--write-content") {
        try {
            const MazeContent written(std::stoi(argv[3]), argv[2], true);
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ghostmaze_maze_bench: cannot write the maze: %s\n", e.what());
            return 2;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
