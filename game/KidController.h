#pragma once

#include "game/CameraShake.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TemplateRef.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/math/Vec3.h"
#include "platform/engine/physics/Body.h"

namespace controls {
class Joystick;
}

// The character steered by forces: the joystick pushes it forward up to `maxSpeed`. It
// follows the exit, hazard, key and bars rules of the player character, shakes the
// camera when a hazard kills it and plays its key and bar sounds on its own source.
// Nothing reads its flags: a level manager watches only the player character.
class KidController : public engine::Behaviour {
public:
    engine::TemplateRef ConfettiPartical;
    CameraShake::Properties testProperties;
    float rotationSpeed = 45.0f;
    float accelerationSpeed = 2.0f;
    float maxSpeed = 3.0f;
    engine::Ref<engine::Body> myRigidbody;
    engine::Ref<engine::GameObject> playerVisuals;
    bool canControl = true;
    engine::Vec3 movePosition;
    bool LevelCompleted = false;
    bool LevelFailed = false;
    engine::ClipRef hitKey;
    engine::ClipRef hitRods;
    engine::Ref<engine::AudioSource> audioManager;
    int KeyIndex = 0;

    static void describe(engine::TypeBuilder<KidController>& t);

protected:
    void started() override;
    void frame() override;
    void physicsStep() override;
    void triggerEntered(engine::Collider& other) override;

private:
    static constexpr float kForceScale = 1000.0f;

    void win();
    void die();
    void pickUpKey(engine::GameObject& key);
    void openBars(engine::Collider& bars);
    void stopBody();
    void playOwn(const engine::ClipRef& clip);
    bool over() const { return LevelCompleted || LevelFailed; }
    controls::Joystick* joystick();

    engine::Ref<controls::Joystick> joystick_;
};
