#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "frontend/FrontendTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"

// An engine with the front-end types over a throw-away content folder that a test fills
// with scene files.
class FrontendFixture : public ::testing::Test {
protected:
    FrontendFixture() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("gm-frontend-test-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "scenes");
        engine_ = makeEngine(dir_);
    }
    ~FrontendFixture() override {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static std::unique_ptr<engine::Engine> makeEngine(const std::filesystem::path& contentDir) {
        engine::Engine::Options options;
        options.contentDir = contentDir;
        options.seeded = true;
        auto e = std::make_unique<engine::Engine>(options);
        registerFrontendTypes(e->types());
        return e;
    }

    void writeScene(const std::string& name, const std::string& json) {
        std::ofstream(dir_ / "scenes" / (name + ".json")) << json;
    }
    void frames(int n) { engine_->stepFrames(n, 1.0f / 60.0f); }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    int logged(engine::LogLevel level) const {
        int n = 0;
        for (const auto& line : engine_->log().captured()) n += line.level == level ? 1 : 0;
        return n;
    }
    bool loggedText(const std::string& part) const {
        for (const auto& line : engine_->log().captured())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    engine::Engine& engine() { return *engine_; }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};
