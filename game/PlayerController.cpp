/*
 * Runs the player character from the stick's input to the end of the level. Each frame, steer()
 * sets the facing and the move flag, and updateLights() matches the lights to the helps in the
 * preferences. physicsStep() then turns the flag and the stick into a velocity. Triggers and
 * contacts lead to win(), die(), pickUpKey() or openBars(). Both endings freeze the body, clear
 * canMove and raise LevelCompleted or LevelFailed, the flags that tell how the level ended.
 */
#include "game/PlayerController.h"

#include <string>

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

namespace {

constexpr float kFloorHeight = 0.1f;
constexpr double kElectrocutionSeconds = 0.5;

// Unset references are skipped, so a scene may leave out any of the lights.
void setShown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

// An unset light counts as shown, so that its absence never triggers a switch.
bool isHidden(const engine::Ref<engine::GameObject>& object) { return object && !object->activeSelf(); }

}  // namespace

void PlayerController::describe(engine::TypeBuilder<PlayerController>& t) {
    t.field("moveSpeed", &PlayerController::moveSpeed)
        .field("ConfettiPartical", &PlayerController::ConfettiPartical)
        .field("ElectroPartical", &PlayerController::ElectroPartical)
        .field("FlashLights", &PlayerController::FlashLights)
        .field("Lantern", &PlayerController::Lantern)
        .field("BigLight", &PlayerController::BigLight)
        .field("thisRigidbody", &PlayerController::thisRigidbody)
        .field("move", &PlayerController::move)
        .property("canMove", &PlayerController::getCanMove, &PlayerController::setCanMove)
        .field("KeyIndex", &PlayerController::KeyIndex)
        .field("LevelCompleted", &PlayerController::LevelCompleted)
        .field("LevelFailed", &PlayerController::LevelFailed)
        .field("hitKey", &PlayerController::hitKey)
        .field("hitRods", &PlayerController::hitRods)
        .field("audioManager", &PlayerController::audioManager)
        .field("adsIndex", &PlayerController::adsIndex)
        .entry("onPause", &PlayerController::onPause)
        .entry("onResume", &PlayerController::onResume)
        .entry("kidDie", &PlayerController::kidDie);
}

void PlayerController::started() {
    // In a dark level the small lights are on from the start.
    if (engine().prefs().getInt(PrefKeys::kLightsOff, 0) == 1) setShown(FlashLights, true);
    audioManager = engine().findObjectOfType<engine::AudioSource>();
    thisRigidbody = gameObject().getComponent<engine::Body>();
    engine().device().targetFrameRate = 60;
    // win() switches the stick off, so a new start has to switch it on. The call also fills
    // joystick_, which warnMissingSceneData() reads directly, so it must come before that check.
    if (auto* stick = joystick()) stick->setEnabled(true);
    canMove = true;
    warnMissingSceneData();
}

// Only logs: a character with parts missing still runs, without the features those parts carry.
void PlayerController::warnMissingSceneData() {
    auto warn = [this](const std::string& what) {
        engine().log().warning("PlayerController on \"" + gameObject().path() + "\": " + what);
    };
    // A character riding a parent's body (the force-driven one's) is moved by that body.
    bool ridden = false;
    // Climbs the parents until one with a body is found or the root is passed.
    for (const engine::GameObject* o = gameObject().parent(); o != nullptr && !ridden; o = o->parent())
        ridden = o->getComponent<engine::Body>() != nullptr;
    if (!thisRigidbody && !ridden) warn("no physics body on the character; it cannot move");
    if (gameObject().getComponent<engine::Animator>() == nullptr)
        warn("no animator; \"Death\" and \"Win\" are not shown");
    if (!joystick_) warn("no joystick named \"Movement\"; the character cannot be steered");
}

// ---- steering -------------------------------------------------------------------

controls::Joystick* PlayerController::joystick() {
    // Searches again while the reference is empty, so a stick that appears after the start is
    // still picked up.
    if (!joystick_) joystick_ = controls::Joystick::findMovement(engine());
    return joystick_.get();
}

// The stick's vertical axis becomes z, the floor's depth. Without a stick the result is zero and
// the character stands still.
Vec3 PlayerController::axes() {
    const controls::Joystick* stick = joystick();
    return stick != nullptr ? Vec3{stick->Horizontal(), 0.0f, stick->Vertical()} : Vec3{};
}

void PlayerController::frame() {
    if (canMove) steer();
    updateLights();
}

void PlayerController::steer() {
    const Vec3 push = axes();
    // Any push at all counts as moving; physicsStep() reads this flag until the next frame sets it
    // again.
    move = push.x != 0.0f || push.z != 0.0f;
    // A zero vector has no direction to face, so a released stick keeps the last facing.
    if (move) transform().setRotation(engine::Quat::lookRotation(push));
}

// The body keeps its own pose: only the height and the velocity are set here, so the
// character stays where the simulation put it and keeps the facing steer() gave it.
void PlayerController::physicsStep() {
    if (!canMove) return;
    Vec3 position = transform().position();
    // Pins the character to the floor: a body lifted to 0.25 goes back to 0.1, with x and z as the
    // simulation left them.
    if (position.y != kFloorHeight) {
        position.y = kFloorHeight;
        transform().setPosition(position);
    }
    if (!thisRigidbody) return;
    // A kinematic body would still travel with its velocity: after the end (a resume
    // may set canMove again) the frozen character must stay where it is.
    const bool frozen = thisRigidbody->bodyType() == engine::BodyType::Kinematic;
    // Without drive the velocity is set to zero rather than left alone, so the character stops in
    // the very step after the stick is released.
    const bool driven = move && !LevelCompleted && !frozen;
    // The step length scales the speed: a full push of 1 with a moveSpeed of 150 and a step of
    // 0.02 s gives 3 units per second. moveSpeed therefore has to be tuned together with the step.
    thisRigidbody->setVelocity(driven ? axes() * moveSpeed * engine().time().stepDelta() : Vec3{});
    thisRigidbody->setAngularVelocity(0.0f);
}

void PlayerController::onPause() {
    // Clearing the flag makes physicsStep() return early, so it would no longer zero the velocity
    // itself.
    canMove = false;
    // Steering stops with the flag; the body must not coast on through the pause.
    stopBody();
}

void PlayerController::onResume() { canMove = true; }

// ---- lights ---------------------------------------------------------------------

void PlayerController::updateLights() {
    auto& prefs = engine().prefs();
    const int lanternKey = prefs.getInt(PrefKeys::kLanternIsActivated, 0);
    const int lightsOnKey = prefs.getInt(PrefKeys::kLightsOnIsActivated, 0);
    // Acts only while the lantern is still hidden, so the lights are not switched anew each frame
    // that the help lasts.
    if (lanternKey == 1 && isHidden(Lantern)) {
        setShown(Lantern, true);
        setShown(FlashLights, false);
        setShown(BigLight, false);
    }
    // Comes after the lantern's test, so with both helps on and both lights set, the big light is
    // the one left showing.
    if (lightsOnKey == 1 && isHidden(BigLight)) {
        setShown(FlashLights, false);
        setShown(Lantern, false);
        setShown(BigLight, true);
    }
    // Brings the dark level's small lights back once a help's time is over.
    const bool helpsOff = lanternKey == 0 && lightsOnKey == 0;
    if (prefs.getInt(PrefKeys::kLightsOff, 0) == 1 && isHidden(FlashLights) && helpsOff) {
        setShown(FlashLights, true);
        setShown(Lantern, false);
        setShown(BigLight, false);
    }
}

// ---- what the character meets -----------------------------------------------------

void PlayerController::triggerEntered(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // A key or bars already used this frame waits for its end-of-frame removal.
    if (object.isDestroyPending()) return;
    // The endings are guarded by levelOver(), while keys and bars are handled without that test.
    if (object.compareTag("Stair") && !levelOver()) win();
    if (object.compareTag("Obstacle") && !levelOver()) die(Death::ByObstacle);
    if (object.compareTag("Laser") && !levelOver()) die(Death::ByLaser);
    if (object.compareTag("Key")) pickUpKey(object);
    if (object.compareTag("Rods")) openBars(other);
}

void PlayerController::contactBegan(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // Only a stored 1 makes ghosts harmless; any other value, or no entry, leaves the contact
    // deadly.
    if (object.compareTag("Cop") && engine().prefs().getInt(PrefKeys::kHideGhostIsActivated, 0) != 1)
        die(Death::ByGhost);
    if (object.name().find("Puerta") != std::string::npos) SoundManager::playContinueOnce(&SoundManager::acPuerta);
}

// Counts as a ghost's catch: it plays that sound and shows no electric effect.
void PlayerController::kidDie() { die(Death::ByGhost); }

void PlayerController::die(Death cause) {
    ended_ = true;
    // Stored before LevelFailed is raised, so code that reacts to the flag can already read the
    // cause.
    deathCause_ = cause;
    freeze();
    canMove = false;
    // Vibrates unless the setting holds something other than 0; a missing entry counts as 0.
    if (engine().prefs().getInt(PrefKeys::kVib, 0) == 0) engine().device().vibrate();
    LevelFailed = true;
    fireTrigger("Death");
    if (cause == Death::ByLaser && ElectroPartical) {
        ElectroPartical->setActive(true);
        // The effect is hidden by a routine half a second later, so die() returns at once and the
        // rest of the ending is not delayed.
        startRoutine(HideElectroPartical());
    }
    SoundManager::playContinueOnce(cause == Death::ByGhost ? &SoundManager::acHeroDie : &SoundManager::acLaserDeath);
}

engine::Routine PlayerController::HideElectroPartical() {
    co_await engine::waitSeconds(kElectrocutionSeconds);
    // Goes through setShown() because the object may be gone after the wait.
    setShown(ElectroPartical, false);
}

void PlayerController::win() {
    ended_ = true;
    adsIndex += 1;
    freeze();
    canMove = false;
    // Drops the last steering direction, so the win is always shown from the same facing. It holds
    // because steer() no longer runs once canMove is false.
    transform().setRotation(engine::Quat::identity());
    LevelCompleted = true;
    // The confetti is optional and appears where the character stands.
    if (ConfettiPartical) engine().instantiate(*ConfettiPartical, transform().position(), engine::Quat::identity());
    if (auto* stick = joystick()) stick->setEnabled(false);
    fireTrigger("Win");
    SoundManager::playContinueOnce(&SoundManager::acWin);
}

// Any key opens any bars.
void PlayerController::pickUpKey(engine::GameObject& key) {
    // Keys are a plain count: two picked up and one set of bars opened leave 1.
    KeyIndex += 1;
    engine().destroy(key);
    SoundManager::playContinueOnce(&SoundManager::acKey);
}

void PlayerController::openBars(engine::Collider& bars) {
    if (KeyIndex <= 0) return;
    KeyIndex -= 1;
    // The object goes only at the end of the frame; switching off this collider stops it from
    // acting in the meantime.
    bars.setEnabled(false);
    engine().destroy(bars.gameObject());
    SoundManager::playContinueOnce(&SoundManager::acPadLock);
}

// ---- helpers ----------------------------------------------------------------------

void PlayerController::freeze() {
    // Has to come first: made kinematic with its speed intact, the body would slide on.
    stopBody();
    if (thisRigidbody) thisRigidbody->setBodyType(engine::BodyType::Kinematic);
}

void PlayerController::stopBody() {
    if (!thisRigidbody) return;
    thisRigidbody->setVelocity(Vec3{});
    thisRigidbody->setAngularVelocity(0.0f);
}

void PlayerController::fireTrigger(const char* trigger) {
    // Without an animator the trigger is dropped; started() has already logged the lack.
    if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setTrigger(trigger);
}
