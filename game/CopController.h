#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace controls {
class SplineFollower;
}

class RadarInteractionController;

// A ghost: patrols its path (or stands still), reacts when its radar notices the
// player, freezes while paused, and dies in a laser.
class CopController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> lasserParticle;
    engine::Ref<engine::GameObject> radar;
    bool playerDetected = false;
    bool isOnPause = false;

    void PauseCop();
    void ResumeCop();
    void LasserCollides();

    static void describe(engine::TypeBuilder<CopController>& t);

protected:
    void started() override;
    void frame() override;

private:
    static constexpr float kRushTraversalSeconds = 3.0f;
    static constexpr float kSettledTraversalSeconds = 20.0f;
    static constexpr double kRushSeconds = 0.5;
    static constexpr double kDyingSeconds = 0.5;

    void noticePlayer();
    void killPlayer();
    bool radarReading() const;
    controls::SplineFollower* follower() const;
    engine::Routine Rush();
    engine::Routine DieInLaser();

    bool hitByLaser_ = false;
    // The radar's controller, looked up again only when the radar or its controller changes.
    mutable engine::Ref<RadarInteractionController> radarController_;
};
