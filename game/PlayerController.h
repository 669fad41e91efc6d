#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TemplateRef.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/physics/Body.h"

namespace controls {
class Joystick;
}

class SoundManager;

// The character the joystick steers. It decides the end of a level (exit reached, or
// caught by a ghost or a hazard) by raising LevelCompleted or LevelFailed, which the
// level manager reads and clears; it never shows a screen itself.
class PlayerController : public engine::Behaviour {
public:
    float moveSpeed = 0.0f;
    engine::TemplateRef ConfettiPartical;
    engine::Ref<engine::GameObject> ElectroPartical;
    engine::Ref<engine::GameObject> FlashLights;
    engine::Ref<engine::GameObject> Lantern;
    engine::Ref<engine::GameObject> BigLight;
    engine::Ref<engine::Body> thisRigidbody;
    bool move = false;
    // Shared by every character; it outlives a scene reload until the next start-up.
    static inline bool canMove = false;
    int KeyIndex = 0;
    bool LevelCompleted = false;
    bool LevelFailed = false;
    engine::ClipRef hitKey;
    engine::ClipRef hitRods;
    engine::Ref<engine::AudioSource> audioManager;
    int adsIndex = 0;

    void onPause();
    void onResume();
    // Kills at once, whatever the level's flags say.
    void kidDie();

    enum class Death { ByGhost, ByObstacle, ByLaser };
    // What caught the character, for the failed card; meaningful once LevelFailed was raised.
    Death deathCause() const { return deathCause_; }

    static void describe(engine::TypeBuilder<PlayerController>& t);

protected:
    void started() override;
    void frame() override;
    void physicsStep() override;
    void triggerEntered(engine::Collider& other) override;
    void contactBegan(engine::Collider& other) override;

private:
    void steer();
    void updateLights();
    void die(Death cause);
    void win();
    void pickUpKey(engine::GameObject& key);
    void openBars(engine::Collider& bars);
    // The level manager clears the two flags once it has seen them; the character
    // itself stays won or dead, so that a later hazard or exit changes nothing.
    bool levelOver() const { return LevelCompleted || LevelFailed || ended_; }
    // Stops the body where it stands: a kinematic body would otherwise keep drifting
    // with the last velocity it was given.
    void freeze();
    void stopBody();
    void fireTrigger(const char* trigger);
    engine::Vec3 axes();
    controls::Joystick* joystick();
    void warnMissingSceneData();
    Death deathCause_ = Death::ByGhost;
    engine::Routine HideElectroPartical();

    bool getCanMove() const { return canMove; }
    void setCanMove(bool on) { canMove = on; }

    engine::Ref<controls::Joystick> joystick_;
    bool ended_ = false;
};
