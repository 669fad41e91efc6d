/*
 * Polls the ghost's radar each frame and acts on a change in the reading, not on the reading
 * itself, so one notice gives one reaction. A ghost with a path speeds up for a moment and then
 * settles, while one without a path kills the player outright. Pausing stops both the polling and
 * the path. A laser hit hides the radar and leaves a delayed routine to destroy the ghost.
 */
#include "game/CopController.h"

#include "frontend/SoundManager.h"
#include "game/PlayerController.h"
#include "game/RadarInteractionController.h"
#include "platform/controls/SplineFollower.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/FieldCodec.h"
#include "platform/engine/data/TypeRegistry.h"

void CopController::describe(engine::TypeBuilder<CopController>& t) {
    t.field("lasserParticle", &CopController::lasserParticle)
        .field("radar", &CopController::radar)
        .field("playerDetected", &CopController::playerDetected)
        .field("isOnPause", &CopController::isOnPause)
        .entry("PauseCop", &CopController::PauseCop)
        .entry("ResumeCop", &CopController::ResumeCop)
        .entry("LasserCollides", &CopController::LasserCollides);
}

void CopController::started() {
    // A warning is enough: radarReading() takes a missing radar as no notice, so the ghost can
    // still follow its path.
    if (!radar || radar->getComponent<RadarInteractionController>() == nullptr)
        engine().log().warning("CopController on \"" + gameObject().path() +
                               "\": no radar with a RadarInteractionController; this ghost never notices the player");
}

controls::SplineFollower* CopController::follower() const {
    return gameObject().getComponent<controls::SplineFollower>();
}

// A hidden radar (the ghost is dying in a laser) notices nothing, even a notice it
// made just before it was hidden. Each handle is looked up once: every ghost asks every frame.
bool CopController::radarReading() const {
    engine::GameObject* ring = radar.get();
    if (ring == nullptr || !ring->activeInHierarchy()) return false;
    const RadarInteractionController* controller = radarController_.get();
    // The second test catches a radar field that now points at another object while the remembered
    // controller is still alive.
    if (controller == nullptr || &controller->gameObject() != ring) {
        radarController_ = ring->getComponent<RadarInteractionController>();
        controller = radarController_.get();
    }
    return controller != nullptr && controller->isPlayerDetected;
}

void CopController::frame() {
    // playerDetected keeps its value through a pause, so a reading that changed meanwhile is acted
    // on in the first frame after it.
    if (isOnPause) return;
    const bool reading = radarReading();
    if (reading == playerDetected) return;
    playerDetected = reading;
    if (reading) noticePlayer();
}

void CopController::noticePlayer() {
    controls::SplineFollower* path = follower();
    if (path == nullptr || !path->hasPath()) {
        killPlayer();
        return;
    }
    // The pace before the notice is not saved: after the rush the path keeps 20, not the value it
    // had here.
    path->traversalTime = kRushTraversalSeconds;
    startRoutine(Rush());
}

// Timed from its own notice: a rush that ends while a newer one runs settles the pace all
// the same.
engine::Routine CopController::Rush() {
    // With notices at 0 and 0.3 seconds, the first routine settles the pace at 0.5, only 0.2
    // seconds into the second rush.
    co_await engine::waitSeconds(kRushSeconds);
    if (controls::SplineFollower* path = follower()) path->traversalTime = kSettledTraversalSeconds;
}

void CopController::killPlayer() {
    engine::GameObject* player = engine().findWithTag("Player");
    auto* character = player != nullptr ? player->getComponent<PlayerController>() : nullptr;
    if (character == nullptr) {
        engine().log().warning(
            "CopController on \"" + gameObject().path() +
            "\": noticed the player, but no shown object tagged \"Player\" carries a PlayerController");
        return;
    }
    character->kidDie();
}

void CopController::PauseCop() {
    // Rush() and DieInLaser() do not look at this flag, so a paused ghost still settles its pace
    // and still gets destroyed.
    isOnPause = true;
    if (controls::SplineFollower* path = follower()) path->setRunning(false);
}

void CopController::ResumeCop() {
    // A flag and not a count: one resume undoes however many pauses came before it.
    isOnPause = false;
    if (controls::SplineFollower* path = follower()) path->setRunning(true);
}

// A body that touches two lasers, or one twice, dies once.
void CopController::LasserCollides() {
    if (hitByLaser_) return;
    hitByLaser_ = true;
    if (lasserParticle) lasserParticle->setActive(true);
    if (radar) radar->setActive(false);
    startRoutine(DieInLaser());
    SoundManager::playContinueOnce(&SoundManager::acLaserDeath);
}

engine::Routine CopController::DieInLaser() {
    co_await engine::waitSeconds(kDyingSeconds);
    engine().destroy(gameObject());
}
