/*
 * Starts an engine on the content folder, loads the start-up scene and then the wheel scene, and
 * looks up the wheel by its object path. The first failure stores its reason in error_ and ends
 * the constructor early. An owner must therefore find error() empty before calling wheel() or
 * store(), since both dereference pointers that may still be null.
 */
#include "WheelContent.h"

#include "app/SystemTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "progress/SpinWheel.h"
#include "progress/StickersData.h"

namespace {
constexpr const char* kStartScene = "startup";
constexpr const char* kWheelScene = "WheelFortune";
constexpr const char* kWheelObject = "Canvas/Wheel";
constexpr float kFrameSeconds = 1.0f / 60.0f;
}  // namespace

WheelContent::WheelContent(const std::filesystem::path& contentDir, std::uint64_t seed) {
    engine::Engine::Options options;
    options.contentDir = contentDir;
    options.seed = seed;
    options.seeded = true;
    engine_ = std::make_unique<engine::Engine>(options);
    registerSystemTypes(engine_->types());
    // The sticker store lives in the start-up scene and stays for the wheel's.
    if (!loadScene(kStartScene) || !loadScene(kWheelScene)) return;
    if (!StickersData::instance) {
        error_ = std::string("no sticker store in the scene \"") + kStartScene + "\"";
        return;
    }
    engine::GameObject* object = engine_->find(kWheelObject);
    wheel_ = object == nullptr ? nullptr : object->getComponent<SpinWheel>();
    if (wheel_ == nullptr) error_ = std::string("no SpinWheel at ") + kWheelObject + " in \"" + kWheelScene + "\"";
}

// Defined here, where Engine is a complete type: the header only declares it, and unique_ptr needs
// the full type to delete it.
WheelContent::~WheelContent() = default;

// One frame after the load starts the scene's objects: the store numbers its stickers then.
bool WheelContent::loadScene(const std::string& name) {
    // On failure no frame is stepped, and the constructor's || skips the scenes that remain, so
    // error_ keeps the first reason.
    if (const auto load = engine_->loadSceneNow(name); !load) {
        error_ = "cannot load the scene \"" + name + "\": " + load.error();
        return false;
    }
    engine_->stepFrames(1, kFrameSeconds);
    return true;
}

StickersData& WheelContent::store() const { return *StickersData::instance; }
engine::Random& WheelContent::random() const { return engine_->random(); }
