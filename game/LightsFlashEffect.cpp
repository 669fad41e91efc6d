/*
 * Animates a light's range as lightning, with thunder at each peak. Flashes() is a coroutine that
 * waits out a calm spell, climbs, snaps to the peak, falls and starts again. Its cycles share
 * light, randRange and isFlash, which is true from the first rising step until the range is back
 * at minRange.
 */
#include "game/LightsFlashEffect.h"

#include "frontend/SoundManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"

namespace {
constexpr float kRangeStep = 1.0f;
constexpr float kCalmMin = 0.7f, kCalmMax = 2.0f;
constexpr float kStepMin = 0.01f, kStepMax = 0.05f;
constexpr float kPeakSpread = 3.0f;
}  // namespace

void LightsFlashEffect::describe(engine::TypeBuilder<LightsFlashEffect>& t) {
    t.field("light", &LightsFlashEffect::light)
        .field("maxRange", &LightsFlashEffect::maxRange)
        .field("minRange", &LightsFlashEffect::minRange)
        .field("isFlash", &LightsFlashEffect::isFlash)
        .field("randRange", &LightsFlashEffect::randRange);
}

void LightsFlashEffect::created() { startRoutine(Flashes()); }

void LightsFlashEffect::enabled() {
    // Cleared before the start, since a cycle that finds it true ends at its first test.
    isFlash = false;
    startRoutine(Flashes());
}

float LightsFlashEffect::briefPause() { return engine().random().randomFloat(kStepMin, kStepMax); }

engine::Routine LightsFlashEffect::Flashes() {
    // A cycle that finds a flash under way (the other cycle's) ends.
    while (!isFlash) {
        // With a maxRange of 10 the peak lies between 7 and 10.
        randRange = engine().random().randomFloat(maxRange - kPeakSpread, maxRange);
        co_await engine::waitSeconds(engine().random().randomFloat(kCalmMin, kCalmMax));
        // Tested again after each wait, since the light may be gone by the time the cycle resumes.
        if (!light) co_return;
        do {
            isFlash = true;
            light->range += kRangeStep;
            co_await engine::waitSeconds(briefPause());
        } while (light && light->range < randRange);
        if (!light) co_return;
        SoundManager::playContinueOnceOf(&SoundManager::acTruenos);
        // Steps of 1 overshoot: from 2 towards a peak of 8.4 the range climbs to 9 and is set back
        // to 8.4.
        light->range = randRange;
        co_await engine::waitSeconds(briefPause());
        while (light && light->range > minRange) {
            light->range -= kRangeStep;
            co_await engine::waitSeconds(briefPause());
        }
        if (!light) co_return;
        // The fall overshoots too: from 8.4 with a minRange of 2 it ends at 1.4 and is raised to
        // 2.
        light->range = minRange;
        isFlash = false;
    }
}
