/*
 * Callback for a single Box2D ray cast: each accepted hit clips the ray to itself, and the
 * accessors give the result afterwards.
 */
#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

namespace engine {

// Keeps the nearest fixture a ray cast reports.
class NearestHit : public b2RayCastCallback {
public:
    explicit NearestHit(bool includeTriggers) : includeTriggers_(includeTriggers) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    const b2Fixture* fixture() const { return fixture_; }
    b2Vec2 point() const { return point_; }
    float fraction() const { return fraction_; }

private:
    bool includeTriggers_;
    const b2Fixture* fixture_ = nullptr;
    b2Vec2 point_{0.0f, 0.0f};
    // Box2D's fractions end at 1, so even a hit at the ray's very end beats this start value.
    float fraction_ = 2.0f;
};

}  // namespace engine
