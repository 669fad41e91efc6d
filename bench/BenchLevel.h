#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "app/GameSession.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/store/PreferenceStore.h"

// Boots the game, opens the menu and then the game scene on the saved level `level`;
// `ready` runs as soon as the level is placed, then `settle` frames pass. False, with the
// benchmark skipped, when the level does not stay on screen.
inline bool enterLevel(GameSession& session, benchmark::State& state, int level, int settle,
                       const std::function<void(engine::Engine&)>& ready = {}) {
    if (const auto started = session.start(); !started) {
        state.SkipWithError(started.error().c_str());
        return false;
    }
    // The navigator opens the menu 0.2 s after the start; the level comes after it.
    for (int i = 0; i < 30; ++i) session.step();
    session.engine().prefs().setInt("level", level);
    if (const auto loaded = session.load("NewGame"); !loaded) {
        state.SkipWithError(loaded.error().c_str());
        return false;
    }
    if (ready) ready(session.engine());
    for (int i = 0; i < settle; ++i) session.step();
    if (session.engine().sceneName() != "NewGame") {
        state.SkipWithError("the level did not stay on screen");
        return false;
    }
    return true;
}
