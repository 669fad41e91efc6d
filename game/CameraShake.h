#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// Shakes its object (normally the camera) around its parent's origin, one step per
// frame, towards waypoints that swing roughly opposite each other and fade with the
// damping until the object rests at the origin again, untilted.
class CameraShake : public engine::Behaviour {
public:
    static constexpr float maxAngle = 10.0f;

    struct Properties {
        float angle = 0.0f;
        float strength = 0.0f;
        float maxSpeed = 0.0f;
        float minSpeed = 0.0f;
        float duration = 0.0f;
        float noisePercent = 0.0f;
        float dampingPercent = 0.0f;
        float rotationPercent = 0.0f;

        Properties() = default;
        Properties(float angleIn, float strengthIn, float speed, float durationIn, float noise, float damping,
                   float rotation);

        static void describe(engine::RecordBuilder<Properties>& r);
    };

    // Stops the shake under way, if any, and starts this one from wherever the object is.
    void StartShake(Properties properties);
    bool shaking() const { return shaking_; }

    static void describe(engine::TypeBuilder<CameraShake>& t);

private:
    engine::Routine Shake(Properties p);

    bool shaking_ = false;
};
