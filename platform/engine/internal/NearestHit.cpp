/*
 * Answers Box2D's ray cast reports, which arrive in no particular order.
 */
#include "NearestHit.h"

#include <box2d/b2_fixture.h>

namespace engine {

float NearestHit::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) {
    // -1 skips this fixture and leaves the ray unclipped.
    if (fixture->IsSensor() && !includeTriggers_) return -1.0f;
    if (fraction < fraction_) {
        fixture_ = fixture;
        point_ = point;
        fraction_ = fraction;
    }
    return fraction;
}

}  // namespace engine
