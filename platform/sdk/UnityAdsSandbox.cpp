/*
 * Runs posted callbacks on a clock that advanceTo() moves forward and reset() sets back to zero,
 * and passes calls on to the registered listeners.
 */
#include "UnityAdsSandbox.h"

#include <algorithm>
#include <utility>

#include "TestAdScreen.h"
#include "platform/engine/core/AsciiCase.h"

namespace sdk::unityads {

UnityAdsSandbox& UnityAdsSandbox::instance() {
    static UnityAdsSandbox sandbox;
    return sandbox;
}

bool UnityAdsSandbox::isRewarded(std::string_view placementId) {
    return engine::AsciiCase::lower(placementId).find("rewarded") != std::string::npos;
}

void UnityAdsSandbox::post(double dueAt, std::function<void()> callback) { posted_.post(dueAt, std::move(callback)); }

void UnityAdsSandbox::advanceTo(double now) {
    // A smaller time leaves the clock alone: at 5.0, advanceTo(3.0) still takes jobs due by 5.0.
    now_ = std::max(now_, now);
    // A callback may post more; those due already run in this advance too.
    while (TimedJobs::Job callback = posted_.takeDue(now_)) callback();
}

void UnityAdsSandbox::tellListeners(const std::function<void(IUnityAdsListener&)>& call) {
    // Iterating a copy lets a call add or remove listeners; one removed midway is still told and
    // kept alive.
    const auto snapshot = listeners;
    for (const auto& l : snapshot) call(*l);
}

void UnityAdsSandbox::reset() {
    // Needs the screen id, so it comes before the banner is cleared.
    if (banner.screenId != 0) TestAdScreen::instance().hideBanner(banner.screenId);
    initialized = false;
    gameId.clear();
    testMode = false;
    ready.clear();
    listeners.clear();
    banner = {};
    steering_.clear();
    calls_.take();
    posted_.clear();
    now_ = 0.0;
}

}  // namespace sdk::unityads
