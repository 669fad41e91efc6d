#include "ShapeSync.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "CollisionFilters.h"
#include "SimPose.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/math/Transform.h"
#include "platform/engine/physics/Body.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Box2D needs shapes with an extent; degenerate authored sizes are raised to this.
constexpr float kMinExtent = 0.001f;

bool near(float a, float b) { return std::fabs(a - b) <= 1e-5f * (1.0f + std::fabs(a)); }

float usableExtent(float v, bool& degenerate) {
    if (v >= kMinExtent) return v;  // false for NaN too
    degenerate = true;
    return kMinExtent;
}

float yawOf(const Transform& t) { return t.yaw(); }

// Where a collider sits against the body that carries it. An object keeps its parent for
// life, so this is known once the collider is built.
enum class Attachment : std::uint8_t { OnBody, OnChild, Deeper };

Attachment attachmentOf(const Collider& c, const Body* host) {
    if (host == nullptr || &host->gameObject() == &c.gameObject()) return Attachment::OnBody;
    return c.gameObject().parent() == &host->gameObject() ? Attachment::OnChild : Attachment::Deeper;
}

// What a shape in its carrier's frame depends on besides its inputs, when it sits on the
// body's object or on a direct child of it: while all of it stays the same, moving or
// turning the body about the vertical does not change the shape.
struct ShapeFrame {
    Vec3 scale;     // the collider's world scale
    Vec3 position;  // the child's local values
    Quat rotation;
    Vec3 childScale;
    bool upright = false;  // the body's world rotation is a turn about the vertical alone
    bool operator==(const ShapeFrame&) const = default;
};

// Fills `k` in place, for the step compares it at once, field by field: a whole new value
// would be built on the stack and copied over in pieces too small to be read back at once.
// False, with `k` left empty, when the shape depends on more than a ShapeFrame holds.
bool frameOf(const Collider& c, const Body* host, Attachment attachment, ShapeFrame& k) {
    const Transform& t = c.transform();
    const auto empty = [&k](Vec3 scale) {
        k.scale = scale;
        k.position = Vec3{};
        k.rotation = Quat{};
        k.childScale = Vec3{};
        k.upright = false;
    };
    if (attachment == Attachment::OnBody) {
        empty(t.lossyScale());
        return true;
    }
    if (attachment == Attachment::Deeper) {
        empty(Vec3{});
        return false;
    }
    const Transform& bt = host->transform();
    const Quat r = bt.rotation();
    // A parent of the body with an uneven scale would skew the child's offset as it turns.
    const GameObject* above = host->gameObject().parent();
    const Vec3 s = above != nullptr ? above->transform().lossyScale() : Vec3{1.0f, 1.0f, 1.0f};
    if (r.x != 0.0f || r.z != 0.0f || s.x != s.y || s.y != s.z) {
        empty(Vec3{});
        return false;
    }
    // The child's world scale, as its own world values would have it, without making them:
    // nothing else may need them this step.
    k.scale = bt.lossyScale().scaled(t.localScale());
    k.position = t.localPosition();
    k.rotation = t.localRotation();
    k.childScale = t.localScale();
    k.upright = true;
    return true;
}

std::uint64_t versionOf(const Body* host) { return host != nullptr ? host->transform().worldVersion() : 0; }

}  // namespace

// A collider's shape in the frame of the Box2D body that carries it.
struct ShapeSync::Shape {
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

// The simulation's record of one switched-on collider.
struct ShapeSync::Record {
    // What a collider's shape is measured from, besides the transforms.
    struct Inputs {
        bool trigger = false;
        Vec3 center;
        Collider::Outline outline;
        // Field by field against the collider itself, without a whole new value to compare:
        // every step asks this of every collider.
        bool matches(const Collider& c) const {
            const Collider::Outline o = c.outline();
            return c.isTrigger() == trigger && c.center() == center && o.form == outline.form &&
                   o.halfX == outline.halfX && o.halfZ == outline.halfZ;
        }
    };
    static Inputs inputsOf(const Collider& c) { return {c.isTrigger(), c.center(), c.outline()}; }

    // What every step reads first.
    Collider* collider = nullptr;
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;  // its static body when no Body carries it
    Body* host = nullptr;
    // The collider's: watched for its local values while it sits on a child of its body, for
    // its world values while it is static.
    Transform* transform = nullptr;
    const Transform* hostTransform = nullptr;
    Attachment attachment = Attachment::OnBody;
    bool rebuild = true;
    bool warnedPose = false;
    bool watchingLocal = false;
    bool watchingWorld = false;
    // `frame` is the collider's as of these versions; while they hold (and the body stays
    // upright), the shape needs no look at all.
    bool frameKnown = false;
    std::uint64_t frameLocalVersion = 0;
    std::uint64_t frameScaleWrites = 0;
    std::uint64_t seenChanges = 0;  // the collider's writes when it was last looked at
    // The transforms' versions and the inputs the shape and the static pose were last
    // checked against: while none changes, there is nothing to measure or compare.
    Inputs measuredFrom;
    std::uint64_t measuredVersion = 0;
    std::uint64_t measuredHostVersion = 0;
    std::uint64_t followedVersion = 0;
    std::vector<std::string> filteredMeets;  // the list the fixture's filter was made from
    // What is read only when something changed.
    Shape built;
    Vec3 syncedPosition;  // of the static body
    float syncedYaw = 0.0f;
    ShapeFrame frame;
};

ShapeSync::ShapeSync(b2World& world, CollisionFilters& filters, Log& log)
    : world_(world), filters_(filters), log_(log) {}

ShapeSync::~ShapeSync() = default;

ShapeSync::Record* ShapeSync::recordOf(const Collider& c) { return static_cast<Record*>(c.handle_); }
b2Body* ShapeSync::simOf(const Body& body) { return static_cast<b2Body*>(body.handle_); }
void ShapeSync::massChanged(Body& body) { body.massDirty_ = true; }

// Box2D offers no const access to user data.
Collider* ShapeSync::colliderOf(const b2Fixture& f) {
    return reinterpret_cast<Record*>(const_cast<b2Fixture&>(f).GetUserData().pointer)->collider;
}

Body* ShapeSync::hostOf(const Collider& c) {
    const Record* r = recordOf(c);
    return r != nullptr ? r->host : nullptr;
}

void ShapeSync::add(Collider& collider) {
    if (collider.handle_ != nullptr) return;
    auto record = std::make_unique<Record>();
    record->collider = &collider;
    collider.handle_ = record.get();
    records_.push_back(std::move(record));
    structureDirty_ = true;
}

void ShapeSync::remove(Collider& collider) {
    Record* record = recordOf(collider);
    if (record == nullptr) return;
    drop(*record);
    collider.handle_ = nullptr;
    std::erase_if(records_, [&](const std::unique_ptr<Record>& r) { return r.get() == record; });
}

void ShapeSync::bodyRemoved(const Body& body) {
    for (auto& r : records_)
        if (r->host == &body) {
            r->fixture = nullptr;
            r->host = nullptr;
            r->rebuild = true;
        }
    hostsChanged();
}

ShapeSync::Shape ShapeSync::measure(const Collider& c, const Body* host) {
    const Transform& t = c.transform();
    const Vec3 scale = t.lossyScale();
    const Collider::Outline o = c.outline();
    Shape s;
    s.circle = o.form == Collider::Form::Circle;
    s.trigger = c.isTrigger();
    if (s.circle) {
        s.halfX = s.halfZ = usableExtent(o.halfX * std::max(std::fabs(scale.x), std::fabs(scale.z)), s.degenerate);
    } else {
        s.halfX = usableExtent(o.halfX * std::fabs(scale.x), s.degenerate);
        s.halfZ = usableExtent(o.halfZ * std::fabs(scale.z), s.degenerate);
    }
    if (host == nullptr || &host->gameObject() == &c.gameObject()) {
        s.offset = {c.center().x * scale.x, c.center().z * scale.z};
    } else {
        // On a child: where the child puts it, seen from the body.
        const Transform& bt = host->transform();
        const Vec3 rel = t.transformPoint(c.center()) - bt.position();
        const float a = PhysicsWorld::toSimAngle(yawOf(bt));
        const float cs = std::cos(a);
        const float sn = std::sin(a);
        s.offset = {cs * rel.x + sn * rel.z, -sn * rel.x + cs * rel.z};
        s.angle = PhysicsWorld::toSimAngle(yawOf(t)) - a;
    }
    if (!std::isfinite(s.offset.x) || !std::isfinite(s.offset.y) || !std::isfinite(s.angle)) {
        s.offset = {0.0f, 0.0f};
        s.angle = 0.0f;
        s.degenerate = true;
    }
    return s;
}

void ShapeSync::reportDegenerate(const Record& r, const Shape& s) {
    if (s.degenerate)
        log_.warning("physics: collider on \"" + r.collider->gameObject().path() +
                     "\" has a size, scale or offset that is zero, negative or not a number; it is simulated as " +
                     std::to_string(kMinExtent) + " across");
}

void ShapeSync::drop(Record& r) {
    if (r.watchingLocal) r.transform->unwatchLocal();
    if (r.watchingWorld) r.transform->unwatchWorld();
    r.watchingLocal = r.watchingWorld = false;
    if (r.fixture != nullptr && r.host != nullptr) {
        simOf(*r.host)->DestroyFixture(r.fixture);
        massChanged(*r.host);
    }
    if (r.ownBody != nullptr) world_.DestroyBody(r.ownBody);
    r.fixture = nullptr;
    r.ownBody = nullptr;
    r.host = nullptr;
}

void ShapeSync::build(Record& r) {
    drop(r);
    r.rebuild = false;
    shapesMoved_ = true;
    Collider& c = *r.collider;
    Body* host = c.attachedBody();
    const Shape shape = measure(c, host);
    reportDegenerate(r, shape);
    b2Body* carrier = nullptr;
    if (host != nullptr) {
        carrier = simOf(*host);
        massChanged(*host);
    } else {
        const Vec3 p = c.transform().position();
        const float yaw = yawOf(c.transform());
        const bool usable = simpose::usable(p, yaw, r.warnedPose, c.gameObject(), log_);
        b2BodyDef def;
        def.type = b2_staticBody;
        if (usable) {
            def.position = simpose::onFloor(p);
            def.angle = PhysicsWorld::toSimAngle(yaw);
        }
        carrier = r.ownBody = world_.CreateBody(&def);
        r.syncedPosition = usable ? p : Vec3{};
        r.syncedYaw = usable ? yaw : 0.0f;
    }
    b2PolygonShape box;
    b2CircleShape circle;
    if (shape.circle) {
        circle.m_radius = shape.halfX;
        circle.m_p = shape.offset;
    } else {
        box.SetAsBox(shape.halfX, shape.halfZ, shape.offset, shape.angle);
    }
    b2FixtureDef def;
    def.shape = shape.circle ? static_cast<const b2Shape*>(&circle) : &box;
    def.density = 1.0f;
    def.isSensor = shape.trigger;
    def.filter = filters_.filterOf(c, r.filteredMeets);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
    r.fixture = carrier->CreateFixture(&def);
    r.host = host;
    r.transform = &c.transform();
    r.hostTransform = host != nullptr ? &host->transform() : nullptr;
    r.attachment = attachmentOf(c, host);
    r.watchingLocal = r.attachment == Attachment::OnChild;
    if (r.watchingLocal) r.transform->watchLocal();
    r.watchingWorld = r.ownBody != nullptr;
    if (r.watchingWorld) r.transform->watchWorld();
    r.built = shape;
    r.measuredFrom = Record::inputsOf(c);
    r.seenChanges = c.changes_;
    noteFrame(r, frameOf(c, host, r.attachment, r.frame));
    r.measuredVersion = c.transform().worldVersion();
    r.measuredHostVersion = versionOf(host);
    r.followedVersion = r.measuredVersion;
}

void ShapeSync::reshape(b2Fixture& fixture, const Shape& shape) {
    b2Shape* s = fixture.GetShape();
    if (shape.circle) {
        auto& circle = *static_cast<b2CircleShape*>(s);
        circle.m_radius = shape.halfX;
        circle.m_p = shape.offset;
    } else {
        static_cast<b2PolygonShape*>(s)->SetAsBox(shape.halfX, shape.halfZ, shape.offset, shape.angle);
    }
    fixture.SetSensor(shape.trigger);
    // Re-placing the carrier refreshes the fixture's broad-phase box at once.
    b2Body* carrier = fixture.GetBody();
    carrier->SetTransform(carrier->GetPosition(), carrier->GetAngle());
}

// The step's first look, at the collider's own fields and the transforms' versions: most
// steps end here.
void ShapeSync::reshapeIfChanged(Record& r) {
    const Collider& c = *r.collider;
    const bool sameInputs = r.measuredFrom.matches(c);
    const std::uint64_t hostVersion = versionOf(r.host);
    if (sameInputs && !c.transform().changedSince(r.measuredVersion) && hostVersion == r.measuredHostVersion) return;
    remeasure(r, sameInputs, hostVersion);
}

// Resized in place: a new fixture would end and restart its contacts.
void ShapeSync::remeasure(Record& r, bool sameInputs, std::uint64_t hostVersion) {
    const Collider& c = *r.collider;
    const Transform& t = c.transform();
    r.measuredHostVersion = hostVersion;
    ShapeFrame frame;
    const bool framed = frameOf(c, r.host, r.attachment, frame);
    if (sameInputs && framed && frame == r.frame) {
        noteFrame(r, true);
        return;
    }
    r.measuredVersion = t.worldVersion();
    r.measuredFrom = Record::inputsOf(c);
    r.frame = frame;
    noteFrame(r, framed);
    const Shape shape = measure(c, r.host);
    if (shape.same(r.built)) return;
    if (shape.degenerate && !r.built.degenerate) reportDegenerate(r, shape);
    reshape(*r.fixture, shape);
    shapesMoved_ = true;
    if (r.host != nullptr) massChanged(*r.host);
    r.built = shape;
}

void ShapeSync::followIfMoved(Record& r, std::uint64_t version) {
    if (version == r.followedVersion) return;
    r.followedVersion = version;
    const Transform& t = r.collider->transform();
    const Vec3 p = t.position();
    const float yaw = yawOf(t);
    if (!simpose::moved(p, r.syncedPosition) && !simpose::turned(yaw, r.syncedYaw)) return;
    if (!simpose::usable(p, yaw, r.warnedPose, r.collider->gameObject(), log_)) return;
    r.ownBody->SetTransform(simpose::onFloor(p), PhysicsWorld::toSimAngle(yaw));
    shapesMoved_ = true;
    r.syncedPosition = p;
    r.syncedYaw = yaw;
}

// A static collider: its shape and its place, when it was written or its transform moved.
void ShapeSync::syncStatic(Record& r, bool written) {
    const Transform& t = r.collider->transform();
    if (!written && !t.changedSince(r.followedVersion)) return;
    reshapeIfChanged(r);
    followIfMoved(r, t.worldVersion());
}

void ShapeSync::noteFrame(Record& r, bool framed) {
    r.frameKnown = framed;
    r.frameLocalVersion = r.transform->localVersion();
    r.frameScaleWrites = Transform::scaleWrites();
}

// Whether the collider's frame is still the one last measured, told from versions alone:
// moving or turning its body about the vertical leaves it as it was.
bool ShapeSync::frameHolds(const Record& r, std::uint64_t scaleWrites, bool watchedWritten) {
    if (!r.frameKnown || scaleWrites != r.frameScaleWrites) return false;
    if (r.attachment == Attachment::OnBody) return true;
    if (watchedWritten && r.transform->localVersion() != r.frameLocalVersion) return false;
    const Quat q = r.hostTransform->rotation();
    return q.x == 0.0f && q.z == 0.0f;
}

void ShapeSync::refilter(Record& r) {
    if (r.fixture == nullptr) return;
    if (filters_.refilter(*r.fixture, *r.collider, r.filteredMeets)) shapesMoved_ = true;
}

void ShapeSync::refreshHosts() {
    if (!hostsDirty_) return;
    hostsDirty_ = false;
    for (auto& r : records_)
        if (!r->rebuild && r->collider->attachedBody() != r->host) r->rebuild = true;
}

void ShapeSync::sync() {
    refreshHosts();
    const bool anyWritten = Collider::writes() != colliderWritesSeen_;
    colliderWritesSeen_ = Collider::writes();
    const std::uint64_t scaleWrites = Transform::scaleWrites();
    const bool watchedWritten = Transform::watchedLocalWrites() != watchedWritesSeen_;
    watchedWritesSeen_ = Transform::watchedLocalWrites();
    // Every static collider's transform was read at its last look: until one of them may
    // have moved again, none needs a look of its own.
    const bool staticsMoved = Transform::watchedWorldChanges() != worldChangesSeen_;
    worldChangesSeen_ = Transform::watchedWorldChanges();
    for (auto& r : records_) {
        if (r->rebuild) {
            build(*r);
            continue;
        }
        // The collider itself is read only when some collider was written.
        const bool written = anyWritten && r->collider->changes_ != r->seenChanges;
        if (written) r->seenChanges = r->collider->changes_;
        if (r->ownBody != nullptr) {
            if (written || staticsMoved) syncStatic(*r, written);
        } else if (written || !frameHolds(*r, scaleWrites, watchedWritten))
            reshapeIfChanged(*r);
        if (written && r->collider->meets() != r->filteredMeets) refilter(*r);
    }
    if (filters_.tagsChanged()) {
        for (auto& r : records_) refilter(*r);
        filters_.refiltered();
    }
    structureDirty_ = false;
}

bool ShapeSync::syncStructure() {
    if (!structureDirty_) return false;
    refreshHosts();
    for (auto& r : records_)
        if (r->rebuild) build(*r);
    structureDirty_ = false;
    return true;
}

bool ShapeSync::takeShapesMoved() {
    const bool moved = shapesMoved_;
    shapesMoved_ = false;
    return moved;
}

}  // namespace engine
