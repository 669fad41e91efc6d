#include "app/GameSession.h"

#include "ads/mediation/AdJournal.h"
#include "frontend/AdInspectorOverlay.h"

#include "app/SystemTypes.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/sdk/AppEvents.h"
#include "platform/sdk/Sandbox.h"

namespace {

engine::Engine::Options engineOptions(const GameSession::Config& config) {
    engine::Engine::Options options;
    options.contentDir = config.contentDir;
    options.seeded = config.seed.has_value();
    options.seed = config.seed.value_or(0);
    return options;
}

void removePrefs(const std::filesystem::path& file, engine::Log& log) {
    std::error_code ec;
    for (const auto& path : {file, std::filesystem::path(file.string() + ".tmp")}) {
        std::filesystem::remove(path, ec);
        if (ec) log.error("preferences: could not delete " + path.string() + ": " + ec.message());
    }
}

// The Java bridge answers from the desktop's locale and an id kept beside the prefs; the
// "device.*" settings override what they name.
void setUpDeviceProfile(const GameSession::Config& config, const engine::BuildSettings& settings) {
    android::JavaBridge::reset();
    android::DeviceProfile& p = android::JavaBridge::profile();
    if (!config.deviceLocale.empty()) p = android::DeviceProfile::fromLocale(config.deviceLocale);
    if (!config.prefsFile.empty())
        p.androidId = android::DeviceProfile::stableId(config.prefsFile.string() + ".android_id");
    for (const auto& [key, field] : {std::pair{"device.country", &p.country}, std::pair{"device.language", &p.language},
                                     std::pair{"device.displayLanguage", &p.displayLanguage}})
        if (const std::string v = settings.text(key); !v.empty()) *field = v;
}

}  // namespace

// The engine registers its own component types when it is made; the system's are added here.
GameSession::GameSession(const Config& config, engine::BuildSettings settings)
    : engine_(std::make_unique<engine::Engine>(engineOptions(config))) {
    engine::Engine& e = *engine_;
    e.settings() = std::move(settings);
    if (config.logEcho != nullptr) {
        std::ostream* echo = config.logEcho;
        e.log().setSink([echo](const engine::LogLine& line) {
            *echo << engine::logLevelName(line.level) << ": " << line.text << '\n';
        });
    }
    e.log().forceDebug(config.keepLog);
    // Recorded from the first line on, so that the inspector can tell the whole start-up.
    AdJournal::instance().attach(e);
    registerSystemTypes(e.types());
    sdk::AppEvents::reset();
    resetClassWideState();
    setUpDeviceProfile(config, e.settings());
    sdk::Sandbox::reset();
    for (const auto& problem : sdk::Sandbox::configure(e.settings())) e.log().error("sandbox SDKs: " + problem);
    // A manual clock from the real time on: frames move it, scripts can set it.
    e.clock().set(e.clock().nowSeconds());
    if (config.freshPrefs && !config.prefsFile.empty()) removePrefs(config.prefsFile, e.log());
    e.prefs().open(config.prefsFile);
}

// The SDKs' callbacks of this run must not reach the next one.
GameSession::~GameSession() {
    AdJournal::instance().detach(*engine_);
    engine_.reset();
    sdk::Sandbox::reset();
}

engine::Result<void> GameSession::start() {
    // QA's inspector of the ad mediation, there in every scene; closed, it only watches its key.
    engine::GameObject& inspector = engine_->createObject("AdInspector");
    engine_->keepAcrossScenes(inspector);
    inspector.addComponent<AdInspectorOverlay>();
    return load(kStartScene);
}

engine::Result<void> GameSession::load(const std::string& scene) { return engine_->loadSceneNow(scene); }

void GameSession::step(float seconds) {
    engine_->clock().advance(seconds);
    // The SDKs' callbacks due by now arrive first, so the frame sees them.
    sdk::Sandbox::advance(seconds);
    for (const std::string& failure : sdk::Sandbox::takeCallbackFailures()) engine_->reportError(failure);
    engine_->step(seconds);
    auto releases = std::move(releaseAfterFrame_);
    releaseAfterFrame_.clear();
    for (const auto& key : releases) engine_->input().keyUp(key);
    if (afterFrame) afterFrame();
}

void GameSession::end() {
    if (engine_->prefs().dirty()) engine_->prefs().flush();
}

void GameSession::pressKey(const std::string& key) {
    engine_->input().keyDown(key);
    releaseAfterFrame_.push_back(key);
}
