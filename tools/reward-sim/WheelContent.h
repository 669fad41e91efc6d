#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Engine;
class Random;
}  // namespace engine
class SpinWheel;
class StickersData;

// The game's own wheel and sticker store, built from a content folder the way the game
// builds them (the start-up scene, then the wheel scene), over a seeded random source and
// a preference store kept in memory. Nothing is played; the owner draws from them.
class WheelContent {
public:
    WheelContent(const std::filesystem::path& contentDir, std::uint64_t seed);
    ~WheelContent();
    WheelContent(const WheelContent&) = delete;
    WheelContent& operator=(const WheelContent&) = delete;

    // Why the content could not be built; empty when it was.
    const std::string& error() const { return error_; }
    SpinWheel& wheel() const { return *wheel_; }
    StickersData& store() const;
    engine::Random& random() const;

private:
    bool loadScene(const std::string& name);

    std::unique_ptr<engine::Engine> engine_;
    SpinWheel* wheel_ = nullptr;
    std::string error_;
};
