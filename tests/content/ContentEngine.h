#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/SystemTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/store/PreferenceStore.h"
#include "tests/support/TempContent.h"

// An engine over a content folder (the game's own by default) with every component type
// that content may name registered, and a throw-away preference file.
class ContentEngine : private TempContent {
public:
    explicit ContentEngine(std::filesystem::path contentDir = GM_SOURCE_DIR "/content") : TempContent({}) {
        engine::Engine::Options options;
        options.contentDir = std::move(contentDir);
        options.seed = 5;
        options.seeded = true;
        engine_ = std::make_unique<engine::Engine>(options);
        registerSystemTypes(engine_->types());
        engine_->prefs().open(dir_ / "prefs.json");
    }
    ContentEngine(const ContentEngine&) = delete;
    ContentEngine& operator=(const ContentEngine&) = delete;
    ~ContentEngine() { engine_.reset(); }

    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    void frames(int n) { engine_->stepFrames(n, 1.0f / 60.0f); }

private:
    std::unique_ptr<engine::Engine> engine_;
};
