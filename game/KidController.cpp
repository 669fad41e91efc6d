/*
 * Steers a physics-driven character and handles what it runs into. frame() copies the stick into
 * movePosition, and physicsStep() turns that into a facing and a capped velocity. Trigger entries
 * end the level through win() or die(), or handle keys and bars. Both endings clear canControl,
 * which makes physicsStep() hold the body still, and raise a flag that over() reads so that a
 * second ending is ignored.
 */
#include "game/KidController.h"

#include "frontend/SoundManager.h"
#include "platform/controls/Joystick.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/FieldCodec.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

using engine::Vec3;

void KidController::describe(engine::TypeBuilder<KidController>& t) {
    t.field("ConfettiPartical", &KidController::ConfettiPartical)
        .field("testProperties", &KidController::testProperties)
        .field("rotationSpeed", &KidController::rotationSpeed)
        .field("accelerationSpeed", &KidController::accelerationSpeed)
        .field("maxSpeed", &KidController::maxSpeed)
        .field("myRigidbody", &KidController::myRigidbody)
        .field("playerVisuals", &KidController::playerVisuals)
        .field("canControl", &KidController::canControl)
        .field("movePosition", &KidController::movePosition)
        .field("LevelCompleted", &KidController::LevelCompleted)
        .field("LevelFailed", &KidController::LevelFailed)
        .field("hitKey", &KidController::hitKey)
        .field("hitRods", &KidController::hitRods)
        .field("audioManager", &KidController::audioManager)
        .field("KeyIndex", &KidController::KeyIndex);
}

void KidController::started() {
    // The body on this object replaces whatever the scene data assigned.
    myRigidbody = gameObject().getComponent<engine::Body>();
    if (!myRigidbody)
        engine().log().warning("KidController on \"" + gameObject().path() + "\": no physics body; it cannot move");
}

// Looks the stick up on first use and again while the reference is empty. The result can be null,
// so callers check it.
controls::Joystick* KidController::joystick() {
    if (!joystick_) joystick_ = controls::Joystick::findMovement(engine());
    return joystick_.get();
}

void KidController::frame() {
    const controls::Joystick* stick = joystick();
    // The stick's vertical axis is kept in y here; physicsStep() moves it to z, the floor's second
    // axis.
    movePosition = stick != nullptr ? Vec3{stick->Horizontal(), stick->Vertical(), 0.0f} : Vec3{};
}

void KidController::physicsStep() {
    if (!myRigidbody) return;
    // Repeated every step, so a push from another body cannot set the character drifting while
    // control is off.
    if (!canControl) {
        stopBody();
        return;
    }
    // A released stick gives no point to face: the facing stays.
    const Vec3 facing{movePosition.x, 0.0f, movePosition.y};
    if (facing.x != 0.0f || facing.z != 0.0f) transform().setRotation(engine::Quat::lookRotation(facing));
    const controls::Joystick* stick = joystick();
    const float push = stick != nullptr ? stick->pushDistance() : 0.0f;
    // The step's force is taken into the velocity here, before the cap, rather than handed to
    // the simulation after it: otherwise every step ends a force's worth above `maxSpeed`.
    const Vec3 force = transform().forward() * (push * kForceScale * accelerationSpeed * engine().time().stepDelta());
    // With a push of 1, the default acceleration of 2, a step of 0.02 s and a mass of 1, the force
    // is 1 * 1000 * 2 * 0.02 = 40 and adds 40 * 0.02 = 0.8 to the speed. From rest, without drag,
    // the fourth step would reach 3.2 and is capped at 3. The step length counts twice, so
    // changing it also changes how fast the character speeds up.
    Vec3 velocity = myRigidbody->velocity() + force * (engine().time().stepDelta() / myRigidbody->mass());
    // Scales the whole vector, so the cap keeps the direction of travel.
    if (velocity.length() > maxSpeed) velocity = velocity.normalized() * maxSpeed;
    myRigidbody->setVelocity(velocity);
}

void KidController::triggerEntered(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // A used key stays in the scene until its removal; a second entry in that time would count it
    // twice.
    if (object.isDestroyPending()) return;
    if (object.compareTag("Stair") && !over()) win();
    if ((object.compareTag("Obstacle") || object.compareTag("Laser")) && !over()) die();
    if (object.compareTag("Key")) pickUpKey(object);
    if (object.compareTag("Rods")) openBars(other);
}

void KidController::win() {
    stopBody();
    // The velocity is cleared before this, because a kinematic body would go on travelling with
    // it.
    if (myRigidbody) myRigidbody->setBodyType(engine::BodyType::Kinematic);
    canControl = false;
    transform().setRotation(engine::Quat::identity());
    // The animator is looked for on the first child only; without one the win simply goes
    // unanimated.
    if (!gameObject().children().empty())
        if (auto* animator = gameObject().children().front()->getComponent<engine::Animator>())
            animator->setTrigger("Win");
    LevelCompleted = true;
    if (ConfettiPartical) engine().instantiate(*ConfettiPartical, transform().position(), engine::Quat::identity());
    SoundManager::playOneShot(&SoundManager::acWin);
}

void KidController::die() {
    stopBody();
    if (myRigidbody) myRigidbody->setBodyType(engine::BodyType::Kinematic);
    canControl = false;
    // A stored 0 or no entry means vibration is on.
    if (engine().prefs().getInt(PrefKeys::kVib, 0) == 0) engine().device().vibrate();
    if (auto* shake = engine().findObjectOfType<CameraShake>()) shake->StartShake(testProperties);
    LevelFailed = true;
    SoundManager::playContinueOnce(&SoundManager::acLaserDeath);
}

void KidController::playOwn(const engine::ClipRef& clip) {
    // Plays only if the sound setting is 0 or absent and the source is idle: a clip still running
    // is left to finish and the new one is dropped.
    if (engine().prefs().getInt(PrefKeys::kSfxIndex, 0) != 0 || !audioManager || audioManager->isPlaying()) return;
    audioManager->playOneShot(clip);
}

void KidController::pickUpKey(engine::GameObject& key) {
    playOwn(hitKey);
    KeyIndex += 1;
    engine().destroy(key);
}

// The bars' own object stays, its colliders off (the solid one too, or the way would
// stay shut); only its first child goes.
void KidController::openBars(engine::Collider& bars) {
    // Without a key the bars stay shut and nothing is spent.
    if (KeyIndex <= 0) return;
    playOwn(hitRods);
    KeyIndex -= 1;
    // With its colliders off, the object also gives no further trigger entry, so the same bars
    // cannot take a second key.
    for (engine::Collider* collider : bars.gameObject().getComponents<engine::Collider>()) collider->setEnabled(false);
    if (!bars.gameObject().children().empty()) engine().destroy(*bars.gameObject().children().front());
}

void KidController::stopBody() {
    if (!myRigidbody) return;
    myRigidbody->setVelocity(Vec3{});
    myRigidbody->setAngularVelocity(0.0f);
}
