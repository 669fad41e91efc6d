/*
 * Gives each test its own engine over its own folder, with helpers to step it at a fixed frame
 * time and to search its captured log.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/core/Engine.h"
#include "tests/support/TempContent.h"

// A seeded engine over a throw-away content folder that a test fills with scene and
// template files.
class EngineFixture : public ::testing::Test, public TempContent {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // options() already reads dir_ here, which works because TempContent is a base and so is built
    // before engine_.
    explicit EngineFixture(std::uint64_t seed = 7) : engine_(std::make_unique<engine::Engine>(options(seed))) {}
    // A derived fixture may have emptied engine_ already; a second reset does nothing.
    ~EngineFixture() override { engine_.reset(); }

    engine::Engine::Options options(std::uint64_t seed) const {
        engine::Engine::Options o;
        o.contentDir = dir_;
        o.seed = seed;
        o.seeded = true;
        return o;
    }

    void frames(int n) { engine_->stepFrames(n, kFrame); }
    bool logged(const std::string& part) const {
        for (const auto& line : engine_->log().captured())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    engine::Engine& engine() const { return *engine_; }

    std::unique_ptr<engine::Engine> engine_;
};
