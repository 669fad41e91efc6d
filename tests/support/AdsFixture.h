/*
 * Clears the static state around ads before and after a test's engine lives, so that this state
 * does not carry over from one test to the next.
 */
#pragma once

#include <string>

#include "ads/mediation/MediationTypes.h"
#include "ads/mediation/PubliController.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/sdk/AppEvents.h"
#include "tests/support/EngineFixture.h"

// An engine with the mediation types registered, over an empty content folder, and a
// fresh app-events stand-in.
class AdsFixture : public EngineFixture {
protected:
    AdsFixture() : EngineFixture(0) {
        registerMediationTypes(engine_->types());
        sdk::AppEvents::reset();
        PubliController::resetClassState();
        android::JavaBridge::reset();
    }
    ~AdsFixture() override {
        // The engine goes first, so that tearing down its objects cannot touch class state that
        // was already cleared.
        engine_.reset();
        sdk::AppEvents::reset();
        PubliController::resetClassState();
        android::JavaBridge::reset();
    }

    // Counts whole-line matches and hides the base's logged, which searches for a part.
    int logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : engine_->log().captured()) n += line.text == text ? 1 : 0;
        return n;
    }
};
