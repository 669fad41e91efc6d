#pragma once

#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Body.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

// Trigger entries and solid contacts, collected while Box2D steps (its world is locked
// then) and delivered after it to both sides, so that handlers may change the world.
class ContactEvents : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    // Kinematic bodies are neither pushed nor push: their contacts report and nothing more.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // Delivers this step's entries and contact starts.
    void dispatch();

    static bool kinematic(const Body& body) { return body.applied_.bodyType == BodyType::Kinematic; }

private:
    struct Event {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
    };
    static void deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool trigger);

    std::vector<Event> events_;
};

}  // namespace engine
