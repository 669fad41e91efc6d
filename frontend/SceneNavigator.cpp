#include "frontend/SceneNavigator.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"
#include "progress/SavedCount.h"
#include "progress/TimeStamp.h"

namespace {
constexpr const char* kSplashScene = "Splash";
constexpr double kSplashDelaySeconds = 0.2;
constexpr int kFirstRunHelps = 3;
constexpr int kFirstRunWheelTickets = 1;
// Used when the app runs without its settings file (tests building an engine directly).
constexpr const char* kDefaultPackage = "com.example.ghostmaze";
constexpr const char* kStoreAppPrefix = "market://details?id=";
constexpr const char* kDefaultStoreWebLink = "https://play.google.com/store/apps/details?id=";
}  // namespace

void SceneNavigator::describe(engine::TypeBuilder<SceneNavigator>& t) {
    t.field("scenesNamesHeap", &SceneNavigator::scenesNamesHeap)
        .entry("goToScene", &SceneNavigator::goToScene)
        .entry("goBack", &SceneNavigator::goBack)
        .entry("addTicketIfDayPassed", &SceneNavigator::addTicketIfDayPassed);
}

void SceneNavigator::created() {
    if (instance) {
        standingDown_ = true;
        engine().destroy(gameObject());
        return;
    }
    engine().log().setDebugEnabled(false);
    instance = this;
    engine().keepAcrossScenes(gameObject());
}

void SceneNavigator::started() {
    // A stood-down copy is only gone at the end of the frame; it must not start.
    if (standingDown_) return;
    if (engine().prefs().getInt(PrefKeys::kFirstTimeGame) == 0) writeFirstRunValues();
    engine().log().debug(PrefKeys::kStickerCountPrefix);
    // Every arrival at the menu may grant the day's ticket, before the menu's badge looks.
    engine().onSceneLoaded(*this, [this](const std::string& scene) {
        if (scene == kSplashScene) addTicketIfDayPassed();
    });
    startRoutine(OpenSplashLater());
}

void SceneNavigator::writeFirstRunValues() {
    auto& prefs = engine().prefs();
    prefs.setInt(PrefKeys::kFirstTimeGame, 1);
    for (const char* help :
         {PrefKeys::kNumberLantern, PrefKeys::kNumberLightsOn, PrefKeys::kNumberHideGhost, PrefKeys::kNumberMoreTime})
        prefs.setInt(help, kFirstRunHelps);
    prefs.setInt(PrefKeys::kFreeWheelTickets, kFirstRunWheelTickets);
    prefs.setString(PrefKeys::kSysString, TimeStamp::now(engine().clock()));
    prefs.flush();
}

engine::Routine SceneNavigator::OpenSplashLater() {
    co_await engine::waitSeconds(kSplashDelaySeconds);
    goToScene(kSplashScene);
}

void SceneNavigator::goToScene(const std::string& sceneName) {
    if (scenesNamesHeap.empty() || scenesNamesHeap.back() != sceneName) scenesNamesHeap.push_back(sceneName);
    engine().loadScene(sceneName);
}

void SceneNavigator::goBack() {
    if (scenesNamesHeap.empty()) {
        engine().log().warning("SceneNavigator: a back request before any scene was opened is ignored");
        return;
    }
    // The bottom entry is the menu and stays: a back request there reloads the menu.
    if (scenesNamesHeap.size() > 1) scenesNamesHeap.pop_back();
    engine().loadScene(scenesNamesHeap.back());
}

void SceneNavigator::addTicketIfDayPassed() {
    auto& prefs = engine().prefs();
    const auto last = TimeStamp::decodeLocalTicks(prefs.getString(PrefKeys::kSysString), engine().clock());
    if (!last) return;
    const std::int64_t now = TimeStamp::nowLocalTicks(engine().clock());
    // Whole days, truncated towards zero: a clock set back never grants a ticket.
    if ((now - *last) / TimeStamp::kTicksPerDay < 1) return;
    prefs.setString(PrefKeys::kSysString, TimeStamp::now(engine().clock()));
    SavedCount::add(prefs, PrefKeys::kFreeWheelTickets, 1);
    prefs.flush();
}

std::string SceneNavigator::packageName() const { return engine().settings().text("app.package", kDefaultPackage); }

std::string SceneNavigator::storeAppLink() const { return kStoreAppPrefix + packageName(); }

std::string SceneNavigator::storeWebLink() const {
    return engine().settings().text("store.webLink", kDefaultStoreWebLink) + packageName();
}
