/*
 * Measures the engine without a window: one frame step at three scene sizes, and the loading of a
 * scene. Each benchmark generates its scene as JSON, writes it to a scratch folder and points an
 * engine at that folder. The behaviour in the scene is defined here, so it has to be registered
 * before the scene is loaded.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/physics/Body.h"
#include "platform/engine/physics/CircleCollider.h"

namespace {

namespace fs = std::filesystem;

// Does what a typical game behaviour does each frame: reads its transform, nudges its body.
class Wanderer : public engine::Behaviour {
public:
    static void describe(engine::TypeBuilder<Wanderer>&) {}

protected:
    void frame() override {
        // Looked up anew every frame, so the lookup is part of the measured cost. Any object with
        // this behaviour needs a Body, as sceneOf gives it.
        auto* body = gameObject().getComponent<engine::Body>();
        const engine::Vec3 p = transform().position();
        // The sign of z steers x and the sign of x steers z: at x 3, z 5 the velocity is (-1, 0,
        // -1).
        body->setVelocity({p.z > 0 ? -1.0f : 1.0f, 0.0f, p.x > 0 ? -1.0f : 1.0f});
    }
};

// A throw-away content folder for the scene-load figures.
class ScratchContent {
public:
    ScratchContent() {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("gm-bench-" + std::to_string(rd()));
        fs::create_directories(dir_ / "scenes");
        fs::create_directories(dir_ / "templates");
    }
    ~ScratchContent() {
        // With an error code a failed removal is ignored; without one it could throw out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The temporary stream closes at the end of the statement, so the text is on file before a
    // load reads it.
    void write(const std::string& relative, const std::string& text) { std::ofstream(dir_ / relative) << text; }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

std::unique_ptr<engine::Engine> makeEngine(const fs::path& content) {
    engine::Engine::Options options;
    options.contentDir = content;
    options.seed = 1;
    options.seeded = true;
    auto e = std::make_unique<engine::Engine>(options);
    // The name must match the "type" that sceneOf writes.
    e->types().add<Wanderer>("Wanderer");
    return e;
}

std::string sceneOf(int objects) {
    std::string s = R"({"objects":[)";
    for (int i = 0; i < objects; ++i) {
        if (i > 0) s += ",";
        // Rows of 20, one unit apart: object 45 starts at (5, 0, 2). With radius 0.4, neighbours
        // start 0.2 apart and do not touch.
        s +=
            R"({"name":"O)" + std::to_string(i) + R"(","position":[)" + std::to_string(i % 20) + ",0," +
            std::to_string(i / 20) +
            R"(],"components":[{"type":"Body","bodyType":"Kinematic"},{"type":"CircleCollider","radius":0.4},{"type":"Wanderer"}]})";
    }
    return s + "]}";
}

// One frame of a scene of N objects, each with a behaviour, a body and a collider.
void BM_FrameOfBusyScene(benchmark::State& state) {
    // Declared before the engine, so the folder is removed only after the engine is gone.
    ScratchContent content;
    content.write("scenes/Busy.json", sceneOf(static_cast<int>(state.range(0))));
    auto e = makeEngine(content.dir());
    if (!e->loadSceneNow("Busy")) {
        state.SkipWithError("scene did not load");
        return;
    }
    for (auto _ : state) e->step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOfBusyScene)->Arg(50)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SceneLoad(benchmark::State& state) {
    ScratchContent content;
    content.write("scenes/Busy.json", sceneOf(static_cast<int>(state.range(0))));
    auto e = makeEngine(content.dir());
    for (auto _ : state) {
        if (!e->loadSceneNow("Busy")) {
            state.SkipWithError("scene did not load");
            // Marking the benchmark as skipped does not leave the loop by itself.
            break;
        }
    }
}
BENCHMARK(BM_SceneLoad)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
