#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/SystemTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PreferenceStore.h"

// An engine over a content folder (the game's own by default) with every component type
// that content may name registered, and a throw-away preference file.
class ContentEngine {
public:
    explicit ContentEngine(std::filesystem::path contentDir = GM_SOURCE_DIR "/content") {
        std::random_device rd;
        prefsFile_ = std::filesystem::temp_directory_path() / ("gm-content-test-" + std::to_string(rd()) + ".json");
        engine::Engine::Options options;
        options.contentDir = std::move(contentDir);
        options.seed = 5;
        options.seeded = true;
        engine_ = std::make_unique<engine::Engine>(options);
        registerSystemTypes(engine_->types());
        engine_->prefs().open(prefsFile_);
    }
    ContentEngine(const ContentEngine&) = delete;
    ContentEngine& operator=(const ContentEngine&) = delete;
    ~ContentEngine() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove(prefsFile_, ec);
    }

    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    void frames(int n) { engine_->stepFrames(n, 1.0f / 60.0f); }

private:
    std::filesystem::path prefsFile_;
    std::unique_ptr<engine::Engine> engine_;
};
