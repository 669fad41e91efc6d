#include "PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "Body.h"
#include "Collider.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/internal/BodyRest.h"
#include "platform/engine/internal/Lifecycle.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D needs shapes with an extent; degenerate authored sizes are raised to this.
constexpr float kMinExtent = 0.001f;
// Differences below these are the rounding of parent transforms, not a move by game code.
constexpr float kPositionTolerance = 1e-4f;
constexpr float kYawTolerance = 1e-3f;  // degrees
// Collision filtering (Collider::meets): each tag a `meets` list names gets a category bit
// of its own; colliders on objects with any other tag share the first.
constexpr std::uint16_t kOtherTags = 1;
constexpr std::uint16_t kEverything = 0xFFFF;
constexpr std::size_t kMaxFilterTags = 15;

b2Vec2 onFloor(Vec3 v) { return {v.x, v.z}; }
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
float yawOf(const Transform& t) { return t.yaw(); }

float wrappedDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
bool moved(Vec3 now, Vec3 before) {
    return std::fabs(now.x - before.x) > kPositionTolerance || std::fabs(now.z - before.z) > kPositionTolerance;
}
bool turned(float now, float before) { return std::fabs(wrappedDegrees(now - before)) > kYawTolerance; }
bool near(float a, float b) { return std::fabs(a - b) <= 1e-5f * (1.0f + std::fabs(a)); }

// A collider's shape in the frame of the Box2D body that carries it.
struct Shape {
    bool circle = false;
    bool trigger = false;
    float halfX = 0.0f;  // a circle's radius
    float halfZ = 0.0f;
    b2Vec2 offset{0.0f, 0.0f};
    float angle = 0.0f;
    bool degenerate = false;  // raised to the minimum extent

    bool same(const Shape& o) const {
        return circle == o.circle && trigger == o.trigger && near(halfX, o.halfX) && near(halfZ, o.halfZ) &&
               near(offset.x, o.offset.x) && near(offset.y, o.offset.y) && near(angle, o.angle);
    }
};

float usableExtent(float v, bool& degenerate) {
    if (v >= kMinExtent) return v;  // false for NaN too
    degenerate = true;
    return kMinExtent;
}

}  // namespace

struct PhysicsWorld::Impl : b2ContactListener {
    // What a collider's shape is measured from, besides the transforms.
    struct ShapeInputs {
        bool trigger = false;
        Vec3 center;
        Collider::Outline outline;
        bool operator==(const ShapeInputs& o) const {
            return trigger == o.trigger && center == o.center && outline.form == o.outline.form &&
                   outline.halfX == o.outline.halfX && outline.halfZ == o.outline.halfZ;
        }
    };
    // What a shape in its carrier's frame depends on besides its inputs, when it sits on the
    // body's object or on a direct child of it: while all of it stays the same, moving or
    // turning the body about the vertical does not change the shape.
    struct Carriage {
        Vec3 scale;     // the collider's world scale
        Vec3 position;  // the child's local values
        Quat rotation;
        Vec3 childScale;
        bool upright = false;  // the body's world rotation is a turn about the vertical alone
        bool operator==(const Carriage&) const = default;
    };
    // Where a collider sits against the body that carries it. An object keeps its parent for
    // life, so this is known once the collider is built.
    enum class Seat : std::uint8_t { OnBody, OnChild, Deeper };
    // The simulation's record of one switched-on collider.
    struct Slot {
        // What every step reads first.
        Collider* collider = nullptr;
        b2Fixture* fixture = nullptr;
        b2Body* ownBody = nullptr;  // its static body when no Body carries it
        Body* host = nullptr;
        Seat seat = Seat::OnBody;
        bool rebuild = true;
        bool warnedPose = false;
        // The transforms' versions and the inputs the shape and the static pose were last
        // checked against: while none changes, there is nothing to measure or compare.
        ShapeInputs measuredFrom;
        std::uint64_t measuredVersion = 0;
        std::uint64_t measuredHostVersion = 0;
        std::uint64_t followedVersion = 0;
        std::vector<std::string> filteredMeets;  // the list the fixture's filter was made from
        // What is read only when something changed.
        Shape built;
        Vec3 syncedPosition;  // of the static body
        float syncedYaw = 0.0f;
        Carriage carriage;
    };
    struct Event {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
    };

    explicit Impl(Engine& e) : engine(e) {
        world.SetContactListener(this);
        // A static collider moved onto a resting body must still meet it.
        world.SetAllowSleeping(false);
    }

    static b2Body* sim(const Body& body) { return static_cast<b2Body*>(body.handle_); }
    static Slot* slotOf(const Collider& c) { return static_cast<Slot*>(c.handle_); }
    // Box2D offers no const access to user data.
    static Slot* slotOf(const b2Fixture* f) {
        return reinterpret_cast<Slot*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    }
    static Body* bodyOf(const b2Body* b) {
        return reinterpret_cast<Body*>(const_cast<b2Body*>(b)->GetUserData().pointer);
    }
    static bool appliedKinematic(const Body& body) { return body.applied_.bodyType == BodyType::Kinematic; }
    static bool engineKinematic(const b2Body* b) {
        const Body* body = bodyOf(b);
        return body != nullptr && appliedKinematic(*body);
    }

    // Box2D callbacks: collect only, the world is locked during the step.
    void BeginContact(b2Contact* contact) override {
        const b2Fixture* fa = contact->GetFixtureA();
        const b2Fixture* fb = contact->GetFixtureB();
        events.push_back({slotOf(fa)->collider, slotOf(fb)->collider, fa->IsSensor() || fb->IsSensor()});
    }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        // Kinematic bodies are neither pushed nor push: their contacts report and nothing more.
        if (engineKinematic(contact->GetFixtureA()->GetBody()) || engineKinematic(contact->GetFixtureB()->GetBody()))
            contact->SetEnabled(false);
    }

    // Bad poses would poison Box2D's broad phase; such a move is skipped once reported.
    bool usablePose(Vec3 p, float yaw, bool& warned, const GameObject& o) {
        if (finite(p) && std::isfinite(yaw)) {
            warned = false;
            return true;
        }
        if (!warned)
            engine.log().warning("physics: \"" + o.path() +
                                 "\" has a position or rotation that is not a number; its last good one is kept");
        warned = true;
        return false;
    }

    // Bodies ---------------------------------------------------------------

    void sanitize(Body& b) {
        if (!(b.mass > 0.0f) || !std::isfinite(b.mass)) {
            engine.log().warning("physics: Body on \"" + b.gameObject().path() + "\" has a mass of " +
                                 std::to_string(b.mass) + "; using 1");
            b.mass = 1.0f;
        }
        auto damping = [&](float& v, const char* name) {
            if (v >= 0.0f && std::isfinite(v)) return;
            engine.log().warning("physics: Body on \"" + b.gameObject().path() + "\" has a negative or invalid " +
                                 name + "; using 0");
            v = 0.0f;
        };
        damping(b.linearDamping, "linearDamping");
        damping(b.angularDamping, "angularDamping");
    }

    void applySettings(Body& b) {
        const Body::Applied want{b.bodyType, b.mass, b.linearDamping, b.angularDamping, b.freezeRotation};
        if (want == b.applied_) return;
        sanitize(b);
        b2Body* s = sim(b);
        s->SetAwake(true);  // only kinematic bodies rest
        const bool kinematic = b.bodyType == BodyType::Kinematic;
        s->SetLinearDamping(kinematic ? 0.0f : b.linearDamping);
        s->SetAngularDamping(kinematic ? 0.0f : b.angularDamping);
        if (s->IsFixedRotation() != b.freezeRotation) {
            s->SetFixedRotation(b.freezeRotation);
            b.massDirty_ = true;
        }
        if (b.mass != b.applied_.mass) b.massDirty_ = true;
        b.applied_ = {b.bodyType, b.mass, b.linearDamping, b.angularDamping, b.freezeRotation};
    }

    // Box2D derives mass from shape areas; the authored mass wins, spread the same way.
    void applyMass(Body& b) {
        b.massDirty_ = false;
        b2Body* s = sim(b);
        s->SetAwake(true);  // a resting body's mass stays centred
        s->ResetMassData();
        b2MassData data;
        s->GetMassData(&data);
        const float centreSq = b2Dot(data.center, data.center);
        if (data.mass > 0.0f) data.I = (data.I - data.mass * centreSq) * (b.mass / data.mass) + b.mass * centreSq;
        data.mass = b.mass;
        s->SetMassData(&data);
    }

    void teleport(Body& b) {
        const Transform& t = b.transform();
        const Vec3 p = t.position();
        const float yaw = yawOf(t);
        if (!usablePose(p, yaw, b.warnedPose_, b.gameObject())) return;
        b2Body* s = sim(b);
        BodyRest::place(*s, world.GetContactManager().m_broadPhase, onFloor(p), toSimAngle(yaw));
        b.syncedPosition_ = p;
        b.syncedYaw_ = yaw;
        b.writtenAngle_ = s->GetAngle();
        hold(b, *s);
    }

    static void hold(Body& b, const b2Body& s) {
        b.simX_ = s.GetPosition().x;
        b.simZ_ = s.GetPosition().y;
        b.simHeld_ = true;
    }

    void pushIfMoved(Body& b) {
        const Transform& t = b.transform();
        if (t.worldVersion() == b.syncedVersion_) return;
        if (moved(t.position(), b.syncedPosition_) || turned(yawOf(t), b.syncedYaw_))
            teleport(b);
        else
            b.simHeld_ = false;  // a move too small to simulate is written over, as ever
        b.syncedVersion_ = t.worldVersion();
    }

    void writeBack(Body& b) {
        const b2Body* s = sim(b);
        const b2Vec2 q = s->GetPosition();
        if (b.simHeld_ && q.x == b.simX_ && q.y == b.simZ_ && s->GetAngle() == b.writtenAngle_) return;
        Transform& t = b.transform();
        t.setPosition({q.x, t.position().y, q.y});
        if (s->GetAngle() != b.writtenAngle_) {
            // Only the turn about y is the simulation's; any tilt stays as authored.
            const Vec3 e = t.rotation().eulerAngles();
            t.setRotation(Quat::fromEuler({e.x, toDegrees(s->GetAngle()), e.z}));
            b.writtenAngle_ = s->GetAngle();
            b.syncedYaw_ = yawOf(t);
        }
        b.syncedPosition_ = t.position();
        b.syncedVersion_ = t.worldVersion();
        hold(b, *s);
    }

    // Filters --------------------------------------------------------------

    std::uint16_t categoryOf(const std::string& tag) const {
        for (std::size_t i = 0; i < filterTags.size(); ++i)
            if (filterTags[i] == tag) return static_cast<std::uint16_t>(2u << i);
        return kOtherTags;
    }

    // Gives every tag of the list a bit of its own; false when the bits run out.
    bool allot(const std::vector<std::string>& tags) {
        for (const std::string& tag : tags) {
            if (std::find(filterTags.begin(), filterTags.end(), tag) != filterTags.end()) continue;
            if (filterTags.size() == kMaxFilterTags) return false;
            filterTags.push_back(tag);
        }
        return true;
    }

    b2Filter filterOf(Slot& slot) {
        const Collider& c = *slot.collider;
        slot.filteredMeets = c.meets;
        b2Filter f;
        f.categoryBits = categoryOf(c.gameObject().tag());
        f.maskBits = kEverything;
        if (c.meets.empty()) return f;
        if (!allot(c.meets)) {
            if (!warnedFilterTags)
                engine.log().warning("physics: more than " + std::to_string(kMaxFilterTags) +
                                     " tags are named in colliders' meets lists; the collider on \"" +
                                     c.gameObject().path() + "\" meets everything");
            warnedFilterTags = true;
            return f;
        }
        f.maskBits = 0;
        for (const std::string& tag : c.meets) f.maskBits |= categoryOf(tag);
        return f;
    }

    void refilter(Slot& slot) {
        if (slot.fixture == nullptr) return;
        const b2Filter f = filterOf(slot);
        const b2Filter& now = slot.fixture->GetFilterData();
        if (f.categoryBits == now.categoryBits && f.maskBits == now.maskBits) return;
        slot.fixture->SetFilterData(f);
        shapesMoved = true;
    }

    // A tag that got its bit, or an object's tag that changed, moves colliders between
    // categories.
    void refilterIfTagsChanged() {
        const std::uint64_t writes = GameObject::tagWrites();
        if (filterTags.size() == filteredTags && writes == tagWritesSeen) return;
        for (auto& slot : slots) refilter(*slot);
        filteredTags = filterTags.size();
        tagWritesSeen = writes;
    }

    // Colliders ------------------------------------------------------------

    static ShapeInputs inputsOf(const Collider& c) { return {c.isTrigger, c.center, c.outline()}; }

    static Seat seatOf(const Collider& c, const Body* host) {
        if (host == nullptr || &host->gameObject() == &c.gameObject()) return Seat::OnBody;
        return c.gameObject().parent() == &host->gameObject() ? Seat::OnChild : Seat::Deeper;
    }

    // Fills `k` in place, for the step compares it at once. False, with `k` left empty, when
    // the shape depends on more than a Carriage holds.
    static bool carriageOf(const Collider& c, const Body* host, Seat seat, Carriage& k) {
        const Transform& t = c.transform();
        k = {};
        if (seat == Seat::OnBody) {
            k.scale = t.lossyScale();
            return true;
        }
        if (seat == Seat::Deeper) return false;
        const Transform& bt = host->transform();
        const Quat r = bt.rotation();
        // A parent of the body with an uneven scale would skew the child's offset as it turns.
        const GameObject* above = host->gameObject().parent();
        const Vec3 s = above != nullptr ? above->transform().lossyScale() : Vec3{1.0f, 1.0f, 1.0f};
        if (r.x != 0.0f || r.z != 0.0f || s.x != s.y || s.y != s.z) return false;
        // The child's world scale, as its own world values would have it, without making them:
        // nothing else may need them this step.
        k.scale = bt.lossyScale().scaled(t.localScale());
        k.position = t.localPosition();
        k.rotation = t.localRotation();
        k.childScale = t.localScale();
        k.upright = true;
        return true;
    }
    static std::uint64_t versionOf(const Body* host) { return host != nullptr ? host->transform().worldVersion() : 0; }

    Shape measure(const Collider& c, const Body* host) const {
        const Transform& t = c.transform();
        const Vec3 scale = t.lossyScale();
        const Collider::Outline o = c.outline();
        Shape s;
        s.circle = o.form == Collider::Form::Circle;
        s.trigger = c.isTrigger;
        if (s.circle) {
            s.halfX = s.halfZ = usableExtent(o.halfX * std::max(std::fabs(scale.x), std::fabs(scale.z)), s.degenerate);
        } else {
            s.halfX = usableExtent(o.halfX * std::fabs(scale.x), s.degenerate);
            s.halfZ = usableExtent(o.halfZ * std::fabs(scale.z), s.degenerate);
        }
        if (host == nullptr || &host->gameObject() == &c.gameObject()) {
            s.offset = {c.center.x * scale.x, c.center.z * scale.z};
        } else {
            // On a child: where the child puts it, seen from the body.
            const Transform& bt = host->transform();
            const Vec3 rel = t.transformPoint(c.center) - bt.position();
            const float a = toSimAngle(yawOf(bt));
            const float cs = std::cos(a);
            const float sn = std::sin(a);
            s.offset = {cs * rel.x + sn * rel.z, -sn * rel.x + cs * rel.z};
            s.angle = toSimAngle(yawOf(t)) - a;
        }
        if (!std::isfinite(s.offset.x) || !std::isfinite(s.offset.y) || !std::isfinite(s.angle)) {
            s.offset = {0.0f, 0.0f};
            s.angle = 0.0f;
            s.degenerate = true;
        }
        return s;
    }

    void reportDegenerate(const Slot& slot, const Shape& s) {
        if (s.degenerate)
            engine.log().warning(
                "physics: collider on \"" + slot.collider->gameObject().path() +
                "\" has a size, scale or offset that is zero, negative or not a number; it is simulated as " +
                std::to_string(kMinExtent) + " across");
    }

    static void setCircle(b2CircleShape& circle, const Shape& s) {
        circle.m_radius = s.halfX;
        circle.m_p = s.offset;
    }
    static void setBox(b2PolygonShape& box, const Shape& s) { box.SetAsBox(s.halfX, s.halfZ, s.offset, s.angle); }

    void drop(Slot& slot) {
        if (slot.fixture != nullptr && slot.host != nullptr) {
            sim(*slot.host)->DestroyFixture(slot.fixture);
            slot.host->massDirty_ = true;
        }
        if (slot.ownBody != nullptr) world.DestroyBody(slot.ownBody);
        slot.fixture = nullptr;
        slot.ownBody = nullptr;
        slot.host = nullptr;
    }

    void build(Slot& slot) {
        drop(slot);
        slot.rebuild = false;
        shapesMoved = true;
        Collider& c = *slot.collider;
        Body* host = c.attachedBody();
        const Shape shape = measure(c, host);
        reportDegenerate(slot, shape);
        b2Body* carrier = nullptr;
        if (host != nullptr) {
            carrier = sim(*host);
            host->massDirty_ = true;
        } else {
            const Vec3 p = c.transform().position();
            const float yaw = yawOf(c.transform());
            const bool usable = usablePose(p, yaw, slot.warnedPose, c.gameObject());
            b2BodyDef def;
            def.type = b2_staticBody;
            if (usable) {
                def.position = onFloor(p);
                def.angle = toSimAngle(yaw);
            }
            carrier = slot.ownBody = world.CreateBody(&def);
            slot.syncedPosition = usable ? p : Vec3{};
            slot.syncedYaw = usable ? yaw : 0.0f;
        }
        b2PolygonShape box;
        b2CircleShape circle;
        if (shape.circle)
            setCircle(circle, shape);
        else
            setBox(box, shape);
        b2FixtureDef def;
        def.shape = shape.circle ? static_cast<const b2Shape*>(&circle) : &box;
        def.density = 1.0f;
        def.isSensor = shape.trigger;
        def.filter = filterOf(slot);
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&slot);
        slot.fixture = carrier->CreateFixture(&def);
        slot.host = host;
        slot.seat = seatOf(c, host);
        slot.built = shape;
        slot.measuredFrom = inputsOf(c);
        carriageOf(c, host, slot.seat, slot.carriage);
        slot.measuredVersion = c.transform().worldVersion();
        slot.measuredHostVersion = versionOf(host);
        slot.followedVersion = slot.measuredVersion;
    }

    // Resized in place: a new fixture would end and restart its contacts.
    void reshapeIfChanged(Slot& slot) {
        const Collider& c = *slot.collider;
        const Transform& t = c.transform();
        const ShapeInputs inputs = inputsOf(c);
        const std::uint64_t hostVersion = versionOf(slot.host);
        const bool sameInputs = inputs == slot.measuredFrom;
        if (sameInputs && !t.changedSince(slot.measuredVersion) && hostVersion == slot.measuredHostVersion) return;
        slot.measuredHostVersion = hostVersion;
        Carriage carriage;
        const bool carried = carriageOf(c, slot.host, slot.seat, carriage);
        if (sameInputs && carried && carriage == slot.carriage) return;
        slot.measuredVersion = t.worldVersion();
        slot.measuredFrom = inputs;
        slot.carriage = carriage;
        const Shape shape = measure(c, slot.host);
        if (shape.same(slot.built)) return;
        if (shape.degenerate && !slot.built.degenerate) reportDegenerate(slot, shape);
        b2Shape* s = slot.fixture->GetShape();
        if (shape.circle)
            setCircle(*static_cast<b2CircleShape*>(s), shape);
        else
            setBox(*static_cast<b2PolygonShape*>(s), shape);
        slot.fixture->SetSensor(shape.trigger);
        // Re-placing the carrier refreshes the fixture's broad-phase box at once.
        b2Body* carrier = slot.fixture->GetBody();
        carrier->SetTransform(carrier->GetPosition(), carrier->GetAngle());
        shapesMoved = true;
        if (slot.host != nullptr) slot.host->massDirty_ = true;
        slot.built = shape;
    }

    void followIfMoved(Slot& slot, std::uint64_t version) {
        if (version == slot.followedVersion) return;
        slot.followedVersion = version;
        const Transform& t = slot.collider->transform();
        const Vec3 p = t.position();
        const float yaw = yawOf(t);
        if (!moved(p, slot.syncedPosition) && !turned(yaw, slot.syncedYaw)) return;
        if (!usablePose(p, yaw, slot.warnedPose, slot.collider->gameObject())) return;
        slot.ownBody->SetTransform(onFloor(p), toSimAngle(yaw));
        shapesMoved = true;
        slot.syncedPosition = p;
        slot.syncedYaw = yaw;
    }

    // A body switched on or off changes which body each collider belongs to.
    void refreshHosts() {
        if (!hostsDirty) return;
        hostsDirty = false;
        for (auto& slot : slots)
            if (!slot->rebuild && slot->collider->attachedBody() != slot->host) slot->rebuild = true;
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
        refreshHosts();
        for (auto& slot : slots) {
            if (slot->rebuild) {
                build(*slot);
                continue;
            }
            reshapeIfChanged(*slot);
            if (slot->ownBody != nullptr) followIfMoved(*slot, slot->collider->transform().worldVersion());
            if (slot->collider->meets != slot->filteredMeets) refilter(*slot);
        }
        refilterIfTagsChanged();
        structureDirty = false;
        applyMasses();
        wakeAllIfShapesMoved();
    }

    // Shapes that are static, or new, or refiltered, may pair with any resting body.
    void wakeAllIfShapesMoved() {
        if (!shapesMoved) return;
        shapesMoved = false;
        for (Body* b : bodies) sim(*b)->SetAwake(true);
    }

    // Only what was switched on or off, for queries between steps.
    void syncStructure() {
        if (!structureDirty) return;
        refreshHosts();
        for (auto& slot : slots)
            if (slot->rebuild) build(*slot);
        structureDirty = false;
        applyMasses();
    }

    // Events ---------------------------------------------------------------

    static void collect(const GameObject& o, std::vector<Ref<Component>>& out) {
        for (const auto& c : o.components()) out.emplace_back(c.get());
    }

    // Both colliders are checked again before every call: an earlier handler may have
    // switched either off.
    void deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool trigger) {
        auto live = [&] { return self && other && Lifecycle::isOn(*self) && Lifecycle::isOn(*other); };
        if (!live()) return;
        std::vector<Ref<Component>> targets;
        collect(self->gameObject(), targets);
        const Slot* slot = slotOf(*self);
        if (slot != nullptr && slot->host != nullptr && &slot->host->gameObject() != &self->gameObject())
            collect(slot->host->gameObject(), targets);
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

    Engine& engine;
    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<std::unique_ptr<Slot>> slots;  // in the order they were switched on, for determinism
    std::vector<Body*> bodies;
    std::vector<Event> events;
    bool hostsDirty = false;
    bool structureDirty = false;
    bool shapesMoved = false;             // other than by placing a body, since the last step
    std::vector<std::string> filterTags;  // tag i has category bit i + 1
    std::size_t filteredTags = 0;         // how many had their bits when the filters were last made
    std::uint64_t tagWritesSeen = 0;
    bool warnedFilterTags = false;
};

namespace {

// Keeps the nearest fixture the ray reports.
class NearestHit : public b2RayCastCallback {
public:
    explicit NearestHit(bool includeTriggers) : includeTriggers_(includeTriggers) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
        if (fixture->IsSensor() && !includeTriggers_) return -1.0f;
        if (fraction < fraction_) {
            fixture_ = fixture;
            point_ = point;
            fraction_ = fraction;
        }
        return fraction;
    }

    const b2Fixture* fixture() const { return fixture_; }
    b2Vec2 point() const { return point_; }
    float fraction() const { return fraction_; }

private:
    bool includeTriggers_;
    const b2Fixture* fixture_ = nullptr;
    b2Vec2 point_{0.0f, 0.0f};
    float fraction_ = 2.0f;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

float PhysicsWorld::toSimAngle(float degrees) { return -degrees * kRadiansPerDegree; }
float PhysicsWorld::toDegrees(float simAngle) { return -simAngle / kRadiansPerDegree; }

void PhysicsWorld::step(float dt) {
    impl_->sync();
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    for (Body* b : impl_->bodies) {
        impl_->writeBack(*b);
        if (Impl::appliedKinematic(*b)) BodyRest::settle(*Impl::sim(*b));
    }
}

void PhysicsWorld::dispatch() {
    const auto events = std::move(impl_->events);
    impl_->events.clear();
    for (const auto& e : events) {
        impl_->deliver(e.a, e.b, e.trigger);
        impl_->deliver(e.b, e.a, e.trigger);
    }
}

std::optional<RayHit> PhysicsWorld::rayCast(Vec3 from, Vec3 to, bool includeTriggers) const {
    const b2Vec2 a = onFloor(from);
    const b2Vec2 b = onFloor(to);
    // Box2D needs a segment with a length on the floor plane.
    if (!finite(from) || !finite(to) || b2DistanceSquared(a, b) <= 1e-12f) return std::nullopt;
    impl_->syncStructure();
    NearestHit nearest(includeTriggers);
    impl_->world.RayCast(&nearest, a, b);
    if (nearest.fixture() == nullptr) return std::nullopt;
    const float f = nearest.fraction();
    return RayHit{Impl::slotOf(nearest.fixture())->collider,
                  {nearest.point().x, from.y + (to.y - from.y) * f, nearest.point().y},
                  f};
}

void PhysicsWorld::teleport(Body& body) {
    if (body.handle_ != nullptr) impl_->teleport(body);
}

void PhysicsWorld::add(Collider& collider) {
    if (collider.handle_ != nullptr) return;
    auto slot = std::make_unique<Impl::Slot>();
    slot->collider = &collider;
    collider.handle_ = slot.get();
    impl_->slots.push_back(std::move(slot));
    impl_->structureDirty = true;
}

void PhysicsWorld::remove(Collider& collider) {
    Impl::Slot* slot = Impl::slotOf(collider);
    if (slot == nullptr) return;
    impl_->drop(*slot);
    collider.handle_ = nullptr;
    std::erase_if(impl_->slots, [&](const std::unique_ptr<Impl::Slot>& s) { return s.get() == slot; });
}

void PhysicsWorld::add(Body& body) {
    if (body.handle_ != nullptr) return;
    const Transform& t = body.transform();
    const Vec3 p = t.position();
    const float yaw = yawOf(t);
    const bool usable = impl_->usablePose(p, yaw, body.warnedPose_, body.gameObject());
    b2BodyDef def;
    def.type = b2_dynamicBody;
    if (usable) {
        def.position = onFloor(p);
        def.angle = toSimAngle(yaw);
    }
    def.linearVelocity = onFloor(body.pendingVelocity_);
    def.angularVelocity = toSimAngle(body.pendingAngular_);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    b2Body* s = impl_->world.CreateBody(&def);
    body.handle_ = s;
    body.applied_ = {};
    body.syncedPosition_ = usable ? p : Vec3{};
    body.syncedYaw_ = usable ? yaw : 0.0f;
    body.writtenAngle_ = s->GetAngle();
    body.simHeld_ = false;
    impl_->applySettings(body);
    impl_->applyMass(body);
    impl_->bodies.push_back(&body);
    impl_->hostsDirty = true;
    impl_->structureDirty = true;
}

void PhysicsWorld::remove(Body& body) {
    b2Body* s = Impl::sim(body);
    if (s == nullptr) return;
    // Kept for when the body joins again.
    body.pendingVelocity_ = body.velocity();
    body.pendingAngular_ = body.angularVelocity();
    // Its fixtures go with it; their colliders find their new carrier at the next sync.
    for (auto& slot : impl_->slots)
        if (slot->host == &body) {
            slot->fixture = nullptr;
            slot->host = nullptr;
            slot->rebuild = true;
        }
    impl_->world.DestroyBody(s);
    body.handle_ = nullptr;
    std::erase(impl_->bodies, &body);
    impl_->hostsDirty = true;
    impl_->structureDirty = true;
}

}  // namespace engine
