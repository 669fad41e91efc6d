/*
 * Gives each ad test its own engine over a temporary folder, and resets the process-wide app
 * events before and after it so that no test sees what another left behind.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "ads/mediation/MediationTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/sdk/AppEvents.h"

// An engine with the mediation types registered, over an empty content folder, and a
// fresh app-events stand-in.
class AdsFixture : public ::testing::Test {
protected:
    // The random number keeps test processes that run at the same time out of each other's folder.
    AdsFixture() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("gm-ads-test-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "scenes");
        engine::Engine::Options options;
        options.contentDir = dir_;
        options.seeded = true;
        engine_ = std::make_unique<engine::Engine>(options);
        registerMediationTypes(engine_->types());
        sdk::AppEvents::reset();
    }
    // The engine goes before the folder it works on. The error code overload keeps a failed
    // removal from throwing out of the destructor.
    ~AdsFixture() override {
        engine_.reset();
        sdk::AppEvents::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void frames(int n) { engine_->stepFrames(n, 1.0f / 60.0f); }
    // Counts lines whose whole text is equal; a matching part does not count.
    int logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : engine_->log().captured()) n += line.text == text ? 1 : 0;
        return n;
    }

    engine::Engine& engine() const { return *engine_; }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};
