/*
 * Records contacts while Box2D steps and passes them to components afterwards. BeginContact queues
 * an event, PreSolve switches off the physical response for kinematic bodies, and dispatch(),
 * called after the step, tells both sides through Lifecycle.
 */
#include "ContactEvents.h"

#include <box2d/box2d.h>

#include "Lifecycle.h"
#include "ShapeSync.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Body.h"

namespace engine {

namespace {

// Box2D offers no const access to user data.
const Body* bodyOf(const b2Body& b) {
    return reinterpret_cast<const Body*>(const_cast<b2Body&>(b).GetUserData().pointer);
}
// A Box2D body without a Body in its user data counts as not kinematic.
bool kinematicSim(const b2Body& b) {
    const Body* body = bodyOf(b);
    return body != nullptr && ContactEvents::kinematic(*body);
}
void collect(const GameObject& o, std::vector<Ref<Component>>& out) {
    for (const auto& c : o.components()) out.emplace_back(c.get());
}

}  // namespace

void ContactEvents::BeginContact(b2Contact* contact) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    // One sensor among the two fixtures is enough to make the event a trigger entry.
    events_.push_back({ShapeSync::colliderOf(*fa), ShapeSync::colliderOf(*fb), fa->IsSensor() || fb->IsSensor()});
}

void ContactEvents::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D enables a contact again at each update, so this has to be repeated in every step.
    if (kinematicSim(*contact->GetFixtureA()->GetBody()) || kinematicSim(*contact->GetFixtureB()->GetBody()))
        contact->SetEnabled(false);
}

void ContactEvents::dispatch() {
    // The queue is taken out first, so events added while handlers run don't disturb this loop.
    const auto events = std::move(events_);
    events_.clear();
    for (const auto& e : events) {
        deliver(e.a, e.b, e.trigger);
        deliver(e.b, e.a, e.trigger);
    }
}

// Both colliders are checked again before every call: an earlier handler may have
// switched either off.
void ContactEvents::deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool trigger) {
    auto live = [&] { return self && other && Lifecycle::isOn(*self) && Lifecycle::isOn(*other); };
    if (!live()) return;
    // Gathered before the first call, since a handler may add or remove components and so change
    // the lists being walked.
    std::vector<Ref<Component>> targets;
    collect(self->gameObject(), targets);
    const Body* host = ShapeSync::hostOf(*self);
    // A collider may sit on a different object from its body; that object's components are told
    // too, but not twice when both are the same object.
    if (host != nullptr && &host->gameObject() != &self->gameObject()) collect(host->gameObject(), targets);
    for (const auto& target : targets) {
        if (!live()) return;
        Component* c = target.get();
        if (c == nullptr || !Lifecycle::isOn(*c)) continue;
        if (trigger)
            Lifecycle::triggerEntered(*c, *other);
        else
            Lifecycle::contactBegan(*c, *other);
    }
}

}  // namespace engine
