#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/BuildSettings.h"

// One run of the game: the engine with every component type registered, the preference
// store at its file, the seeded random source and a clock that the frames drive. Each
// step() is one fixed frame, so a script plays the same way on every machine.
class GameSession {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr const char* kStartScene = "startup";

    struct Config {
        std::filesystem::path contentDir;
        std::filesystem::path prefsFile;  // empty: in memory only
        bool freshPrefs = false;          // delete the file before it is read
        std::optional<std::uint64_t> seed;
        bool keepLog = false;             // debug lines stay on when the game switches them off
        std::ostream* logEcho = nullptr;  // where every log line is also written, if anywhere
        // The desktop's locale ("es_ES.UTF-8") for the Java bridge's device profile; empty:
        // the stand-in's own profile, the same on every machine (scripts, tests).
        std::string deviceLocale;
    };

    explicit GameSession(const Config& config, engine::BuildSettings settings = {});
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    engine::Engine& engine() { return *engine_; }
    const engine::BuildSettings& settings() const { return engine_->settings(); }

    // Boots the game from the start-up scene. Fails with the engine's reason when the
    // scene cannot be read; the running scene is kept.
    engine::Result<void> start();
    // Replaces the running scene now, not at the end of a frame.
    engine::Result<void> load(const std::string& scene);

    // One frame of kFrameSeconds (or of the given real duration, in a window): the wall
    // clock moves with it.
    void step(float seconds = kFrameSeconds);
    // Down now, up after the next frame, so that the game sees one frame with it held.
    void pressKey(const std::string& key);

    // The clean end of a run (the window closed, the script ended, a stop signal): saves
    // the writes that were never flushed, as the settings toggles' are not.
    void end();

    // Runs after every frame (a window draws here).
    std::function<void()> afterFrame;
    // Writes a PNG of what the window shows; empty without a window.
    std::function<bool(const std::string& file)> screenshot;

private:
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> releaseAfterFrame_;
};
