/*
 * Mirrors the engine's bodies into a Box2D world that knows only the floor plane. A step runs in a
 * fixed order: changed settings, moved transforms, shapes and masses go in, Box2D advances, then
 * the resulting poses are written back to the transforms. Each body remembers the pose and
 * transform version last exchanged, so a body that did not change is skipped in both directions. A
 * ray cast brings in only the shapes' structure, not moved transforms or settings.
 */
#include "PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "Body.h"
#include "Collider.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/internal/BodyRest.h"
#include "platform/engine/internal/CollisionFilters.h"
#include "platform/engine/internal/ContactEvents.h"
#include "platform/engine/internal/Lifecycle.h"
#include "platform/engine/internal/NearestHit.h"
#include "platform/engine/internal/ShapeSync.h"
#include "platform/engine/internal/SimPose.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

float yawOf(const Transform& t) { return t.yaw(); }

}  // namespace

// The bodies' side of the simulation, and the parts that keep the colliders, their filters
// and their contacts.
struct PhysicsWorld::Impl {
    explicit Impl(Engine& e) : engine(e), filters(e.log()), shapes(world, filters, e.log()) {
        world.SetContactListener(&contacts);
        // A static collider moved onto a resting body must still meet it.
        world.SetAllowSleeping(false);
    }

    static b2Body* sim(const Body& body) { return static_cast<b2Body*>(body.handle_); }

    bool usablePose(Vec3 p, float yaw, Body& b) {
        return simpose::usable(p, yaw, b.warnedPose_, b.gameObject(), engine.log());
    }

    void sanitize(Body& b) {
        // Written as a negation so that NaN, which fails every comparison, is caught too; infinity
        // passes this test and needs the second.
        if (!(b.mass_ > 0.0f) || !std::isfinite(b.mass_)) {
            engine.log().warning("physics: Body on \"" + b.gameObject().path() + "\" has a mass of " +
                                 std::to_string(b.mass_) + "; using 1");
            b.mass_ = 1.0f;
        }
        auto damping = [&](float& v, const char* name) {
            // Unlike a mass, zero is valid here.
            if (v >= 0.0f && std::isfinite(v)) return;
            engine.log().warning("physics: Body on \"" + b.gameObject().path() + "\" has a negative or invalid " +
                                 name + "; using 0");
            v = 0.0f;
        };
        damping(b.linearDamping_, "linearDamping");
        damping(b.angularDamping_, "angularDamping");
    }

    // Only after a write: the settings are the body's own fields, written through its setters.
    void applySettings(Body& b) {
        if (!b.settingsWritten_) return;
        b.settingsWritten_ = false;
        const Body::Applied want{b.bodyType_, b.mass_, b.linearDamping_, b.angularDamping_, b.freezeRotation_};
        if (want == b.applied_) return;
        sanitize(b);
        b2Body* s = sim(b);
        s->SetAwake(true);  // only kinematic bodies rest
        // add() creates every body as dynamic, so Box2D would damp a kinematic one too and slow
        // its given velocity.
        const bool kinematic = b.bodyType_ == BodyType::Kinematic;
        s->SetLinearDamping(kinematic ? 0.0f : b.linearDamping_);
        s->SetAngularDamping(kinematic ? 0.0f : b.angularDamping_);
        // SetFixedRotation() makes Box2D work the mass out from the shapes again, which discards
        // the authored one.
        if (s->IsFixedRotation() != b.freezeRotation_) {
            s->SetFixedRotation(b.freezeRotation_);
            b.massDirty_ = true;
        }
        if (b.mass_ != b.applied_.mass) b.massDirty_ = true;
        // Built from the fields again because sanitize() may have corrected them: for a written
        // mass of -2 this stores the 1 in use, not the -2 in `want`.
        b.applied_ = {b.bodyType_, b.mass_, b.linearDamping_, b.angularDamping_, b.freezeRotation_};
    }

    // Box2D derives mass from shape areas; the authored mass wins, spread the same way.
    void applyMass(Body& b) {
        b.massDirty_ = false;
        b2Body* s = sim(b);
        s->SetAwake(true);  // a resting body's mass stays centred
        // Drops the mass set by an earlier call, so that the shapes' own mass, centre and inertia
        // are read below.
        s->ResetMassData();
        b2MassData data;
        s->GetMassData(&data);
        const float centreSq = b2Dot(data.center, data.center);
        // Box2D gives and takes inertia about the body's origin: move it to the centre of mass,
        // scale it, move it back. With shape mass 4, inertia 6, centre 1 away and authored mass 2:
        // (6 - 4) * (2 / 4) + 2 * 1 = 3. Without shape mass there is nothing to divide by.
        if (data.mass > 0.0f) data.I = (data.I - data.mass * centreSq) * (b.mass_ / data.mass) + b.mass_ * centreSq;
        data.mass = b.mass_;
        s->SetMassData(&data);
    }

    void teleport(Body& b) {
        const Transform& t = b.transform();
        const Vec3 p = t.position();
        const float yaw = yawOf(t);
        // An unusable pose leaves the simulated body where it was.
        if (!usablePose(p, yaw, b)) return;
        b2Body* s = sim(b);
        BodyRest::place(*s, world.GetContactManager().m_broadPhase, simpose::onFloor(p), toSimAngle(yaw));
        b.syncedPosition_ = p;
        b.syncedYaw_ = yaw;
        // Read back from Box2D, not kept from the conversion, because writeBack() compares it
        // exactly.
        b.writtenAngle_ = s->GetAngle();
        hold(b, *s);
    }

    // Records the simulated position as one the transform already agrees with; writeBack() skips
    // the body while position and angle stay exactly the same.
    static void hold(Body& b, const b2Body& s) {
        b.simX_ = s.GetPosition().x;
        b.simZ_ = s.GetPosition().y;
        b.simHeld_ = true;
    }

    void pushIfMoved(Body& b) {
        const Transform& t = b.transform();
        if (t.worldVersion() == b.syncedVersion_) return;
        // When neither threshold is passed, the body stays put, and clearing simHeld_ makes the
        // next writeBack() set the transform's position from it even if the body does not move.
        if (simpose::moved(t.position(), b.syncedPosition_) || simpose::turned(yawOf(t), b.syncedYaw_))
            teleport(b);
        else
            b.simHeld_ = false;  // a move too small to simulate is written over, as ever
        // Stored even when teleport() refused the pose, so it is not examined again until the
        // transform's version changes.
        b.syncedVersion_ = t.worldVersion();
    }

    void writeBack(Body& b) {
        const b2Body* s = sim(b);
        const b2Vec2 q = s->GetPosition();
        if (b.simHeld_ && q.x == b.simX_ && q.y == b.simZ_ && s->GetAngle() == b.writtenAngle_) return;
        Transform& t = b.transform();
        // Box2D's y is the world's z; the height is kept from the transform.
        t.setPosition({q.x, t.position().y, q.y});
        if (s->GetAngle() != b.writtenAngle_) {
            // Only the turn about y is the simulation's; any tilt stays as authored.
            const Vec3 e = t.rotation().eulerAngles();
            t.setRotation(Quat::fromEuler({e.x, toDegrees(s->GetAngle()), e.z}));
            b.writtenAngle_ = s->GetAngle();
            b.syncedYaw_ = yawOf(t);
        }
        b.syncedPosition_ = t.position();
        // Taken after the writes above, otherwise the next sync would treat them as a change made
        // by game code.
        b.syncedVersion_ = t.worldVersion();
        hold(b, *s);
    }

    void applyMasses() {
        for (Body* b : bodies)
            if (b->massDirty_) applyMass(*b);
    }

    // Everything game code may have changed since the last step.
    void sync() {
        for (Body* b : bodies) {
            applySettings(*b);
            pushIfMoved(*b);
        }
        shapes.sync();
        // Must follow the shapes: applyMass() spreads the authored mass as the shapes attached at
        // that moment do.
        applyMasses();
        // Shapes that are static, or new, or refiltered, may pair with any resting body.
        if (shapes.takeShapesMoved())
            for (Body* b : bodies) sim(*b)->SetAwake(true);
    }

    void syncStructure() {
        if (shapes.syncStructure()) applyMasses();
    }

    void add(Body& body) {
        const Transform& t = body.transform();
        const Vec3 p = t.position();
        const float yaw = yawOf(t);
        const bool usable = usablePose(p, yaw, body);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        if (usable) {
            def.position = simpose::onFloor(p);
            def.angle = toSimAngle(yaw);
        }
        def.linearVelocity = simpose::onFloor(body.pendingVelocity_);
        def.angularVelocity = toSimAngle(body.pendingAngular_);
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
        b2Body* s = world.CreateBody(&def);
        body.handle_ = s;
        // Forgets what an earlier Box2D body was given, so the settings are compared afresh for
        // this one.
        body.applied_ = {};
        body.settingsWritten_ = true;
        // Matches where Box2D puts a body whose pose was unusable: the origin, with no turn.
        body.syncedPosition_ = usable ? p : Vec3{};
        body.syncedYaw_ = usable ? yaw : 0.0f;
        body.writtenAngle_ = s->GetAngle();
        body.simHeld_ = false;
        applySettings(body);
        // Called directly, because applySettings() returns early when the settings equal a default
        // Applied, and the new body needs its mass even then.
        applyMass(body);
        bodies.push_back(&body);
        shapes.hostsChanged();
    }

    void remove(Body& body, b2Body& s) {
        // Kept for when the body joins again.
        body.pendingVelocity_ = body.velocity();
        body.pendingAngular_ = body.angularVelocity();
        // Before DestroyBody(), which frees the body's fixtures along with it.
        shapes.bodyRemoved(body);
        world.DestroyBody(&s);
        body.handle_ = nullptr;
        std::erase(bodies, &body);
    }

    Engine& engine;
    // Declared before `filters` and `shapes`: `shapes` is built from both of the others, and since
    // members are destroyed in reverse order, the world outlives them.
    b2World world{b2Vec2(0.0f, 0.0f)};
    CollisionFilters filters;
    ShapeSync shapes;
    ContactEvents contacts;
    std::vector<Body*> bodies;
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

// 90 degrees becomes about -1.571 radians.
float PhysicsWorld::toSimAngle(float degrees) { return -degrees * kRadiansPerDegree; }
float PhysicsWorld::toDegrees(float simAngle) { return -simAngle / kRadiansPerDegree; }

void PhysicsWorld::step(float dt) {
    impl_->sync();
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    for (Body* b : impl_->bodies) {
        impl_->writeBack(*b);
        if (ContactEvents::kinematic(*b)) BodyRest::settle(*Impl::sim(*b));
    }
}

void PhysicsWorld::dispatch() { impl_->contacts.dispatch(); }

std::optional<RayHit> PhysicsWorld::rayCast(Vec3 from, Vec3 to, bool includeTriggers) const {
    // Height is dropped here, so a vertical ray, say from (1, 0, 2) to (1, 5, 2), shrinks to a
    // point and hits nothing.
    const b2Vec2 a = simpose::onFloor(from);
    const b2Vec2 b = simpose::onFloor(to);
    // Box2D needs a segment with a length on the floor plane.
    if (!simpose::finite(from) || !simpose::finite(to) || b2DistanceSquared(a, b) <= 1e-12f) return std::nullopt;
    impl_->syncStructure();
    NearestHit nearest(includeTriggers);
    impl_->world.RayCast(&nearest, a, b);
    if (nearest.fixture() == nullptr) return std::nullopt;
    // The fraction also gives the height: from y 2 down to 0, a hit at 0.25 lies at 1.5.
    const float f = nearest.fraction();
    return RayHit{ShapeSync::colliderOf(*nearest.fixture()),
                  {nearest.point().x, from.y + (to.y - from.y) * f, nearest.point().y},
                  f};
}

void PhysicsWorld::teleport(Body& body) {
    // A body outside the simulation needs nothing: add() reads its transform when it joins.
    if (body.handle_ != nullptr) impl_->teleport(body);
}

void PhysicsWorld::add(Collider& collider) { impl_->shapes.add(collider); }

void PhysicsWorld::remove(Collider& collider) { impl_->shapes.remove(collider); }

void PhysicsWorld::add(Body& body) {
    // A second add() would create another Box2D body and lose the first one's handle.
    if (body.handle_ == nullptr) impl_->add(body);
}

void PhysicsWorld::remove(Body& body) {
    if (b2Body* s = Impl::sim(body)) impl_->remove(body, *s);
}

}  // namespace engine
