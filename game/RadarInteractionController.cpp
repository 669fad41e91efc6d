/*
 * Raises isPlayerDetected when a collider tagged Player enters, and lowers it again after
 * kNoticeSeconds in a routine that the same entry starts.
 */
#include "game/RadarInteractionController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/FieldCodec.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/physics/Collider.h"

void RadarInteractionController::describe(engine::TypeBuilder<RadarInteractionController>& t) {
    t.field("isPlayerDetected", &RadarInteractionController::isPlayerDetected);
}

// Only entries count: a player who stays inside is noticed once.
void RadarInteractionController::triggerEntered(engine::Collider& other) {
    // Entries while the flag is up are dropped, so they neither prolong the notice nor start
    // another routine.
    if (!other.gameObject().compareTag("Player") || isPlayerDetected) return;
    isPlayerDetected = true;
    startRoutine(ForgetPlayer());
}

engine::Routine RadarInteractionController::ForgetPlayer() {
    co_await engine::waitSeconds(kNoticeSeconds);
    isPlayerDetected = false;
}
