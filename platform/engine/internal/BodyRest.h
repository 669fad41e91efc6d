#pragma once

#include <box2d/b2_math.h>

class b2Body;
class b2BroadPhase;

namespace engine {

// Box2D solves every awake body at every step: an island of its own for each, and its
// shapes measured twice more. A kinematic body that stands still to Box2D, because its
// transform places it before each step, gains nothing from that while it meets nothing, so
// it rests between steps. It is awake at every step in which Box2D could pair it with
// something, so that each of its contacts is still evaluated in the same step as before.
//
// Box2D pairs shapes at a step only where a moved broad-phase box overlaps another, and it
// keeps evaluating a pair while either side is awake. So a resting body wakes when one of
// its own boxes moves, and the physics world wakes them all when a static shape moved or a
// shape was built, resized or refiltered. A pair made with a moving awake body keeps that
// body awake, since only a body without contacts rests.
class BodyRest {
public:
    // After a step: lets a kinematic body that stands still and meets nothing rest.
    static void settle(b2Body& body);
    // Box2D's SetTransform, waking a resting body whose broad-phase boxes it moves.
    static void place(b2Body& body, const b2BroadPhase& broadPhase, b2Vec2 position, float angle);
};

}  // namespace engine
