/*
 * Gives each test its own engine with the control types registered, backed by a temporary folder
 * that holds an empty scenes directory. Tests write files there, advance time in fixed frames and
 * count the captured log lines.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/controls/ControlTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"

// An engine with the controls registered, over a throw-away content folder.
class ControlsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    ControlsFixture() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("gm-controls-test-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "scenes");
        engine::Engine::Options options;
        options.contentDir = dir_;
        options.seeded = true;
        engine_ = std::make_unique<engine::Engine>(options);
        controls::registerControlTypes(engine_->types());
    }
    ~ControlsFixture() override {
        // The engine goes first, so that nothing in it outlives the folder it was built over.
        engine_.reset();
        // With an error code the removal does not throw, which in a destructor would end the test
        // program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void writeFile(const std::string& relative, const std::string& text) { std::ofstream(dir_ / relative) << text; }
    void frames(int n) { engine_->stepFrames(n, kFrame); }
    // Adding a half before the cut rounds to the nearest frame: 0.5 s gives 30 frames, and 0.29 s,
    // which is 17.4 frames, gives 17.
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    int loggedCount(engine::LogLevel level, const std::string& part) const {
        int n = 0;
        for (const auto& line : engine_->log().captured())
            if (line.level == level && line.text.find(part) != std::string::npos) ++n;
        return n;
    }
    int warningsAndErrors() const {
        int n = 0;
        for (const auto& line : engine_->log().captured()) n += line.level != engine::LogLevel::Debug ? 1 : 0;
        return n;
    }

    engine::Engine& engine() { return *engine_; }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};
