/*
 * Raises `isPlayerDetected` when the player enters and starts a routine that lowers it again.
 */
#include "game/RadarInteractionController.h"

#include "platform/engine/Collider.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

void RadarInteractionController::describe(engine::TypeBuilder<RadarInteractionController>& t) {
    t.field("isPlayerDetected", &RadarInteractionController::isPlayerDetected);
}

// Only entries count: a player who stays inside is noticed once.
void RadarInteractionController::triggerEntered(engine::Collider& other) {
    // An entry while the notice is up is ignored and does not prolong it: entering at 0 and again
    // at 0.3 seconds still clears it at 0.5.
    if (!other.gameObject().compareTag("Player") || isPlayerDetected) return;
    isPlayerDetected = true;
    startRoutine(ForgetPlayer());
}

engine::Routine RadarInteractionController::ForgetPlayer() {
    co_await engine::waitSeconds(kNoticeSeconds);
    isPlayerDetected = false;
}
