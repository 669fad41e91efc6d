/*
 * Gives each test its own engine over a temporary folder with empty scenes and templates
 * directories. Tests write content there, step frames of a sixtieth of a second and search the
 * captured log. The engine is built after the folder and destroyed before it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/engine/Engine.h"

// An engine over a throw-away content folder that a test fills with scene and
// template files.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        std::random_device rd;
        // The random suffix keeps test processes that run side by side out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() / ("gm-engine-test-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "scenes");
        std::filesystem::create_directories(dir_ / "templates");
        engine::Engine::Options options;
        options.contentDir = dir_;
        options.seed = 7;
        options.seeded = true;
        engine_ = std::make_unique<engine::Engine>(options);
    }
    ~EngineFixture() override {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The stream is a temporary, so the file is closed and complete when the call returns. The
    // parent directory must already exist, as a stream creates none.
    void writeFile(const std::string& relative, const std::string& text) { std::ofstream(dir_ / relative) << text; }
    void frames(int n) { engine_->stepFrames(n, 1.0f / 60.0f); }
    bool logged(const std::string& part) const {
        for (const auto& line : engine_->log().captured())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    engine::Engine& engine() { return *engine_; }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};
