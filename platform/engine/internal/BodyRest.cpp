#include "BodyRest.h"

#include <box2d/box2d.h>

#include <array>

namespace engine {

namespace {

// Nothing for the solver to move. An off-centre mass would let it re-derive the position
// from the centre, with rounding, so only a centred one counts.
bool standsStill(const b2Body& b) {
    const b2Vec2 v = b.GetLinearVelocity();
    const b2Vec2 centre = b.GetLocalCenter();
    return v.x == 0.0f && v.y == 0.0f && b.GetAngularVelocity() == 0.0f && centre.x == 0.0f && centre.y == 0.0f;
}

int proxyOf(const b2Fixture& f, int child) {
    // The box handed out is the first member of the fixture's proxy, so shares its address.
    return reinterpret_cast<const b2FixtureProxy*>(&f.GetAABB(child))->proxyId;
}

// The broad-phase boxes of a body's shapes, as far as there is room for them. The engine
// makes circles and boxes, one broad-phase box each; a chain, which has more, or a shape
// out of the broad phase is not kept.
class Boxes {
public:
    Boxes(const b2Body& body, const b2BroadPhase& broadPhase) {
        for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
            const int proxy = f->GetType() == b2Shape::e_chain ? b2BroadPhase::e_nullProxy : proxyOf(*f, 0);
            if (count_ == boxes_.size() || proxy == b2BroadPhase::e_nullProxy) {
                complete_ = false;
                return;
            }
            boxes_[count_++] = broadPhase.GetFatAABB(proxy);
        }
    }
    bool sameAs(const Boxes& o) const {
        if (!complete_ || !o.complete_ || count_ != o.count_) return false;
        for (std::size_t i = 0; i < count_; ++i)
            if (!(boxes_[i].lowerBound == o.boxes_[i].lowerBound) || !(boxes_[i].upperBound == o.boxes_[i].upperBound))
                return false;
        return true;
    }

private:
    std::array<b2AABB, 4> boxes_{};
    std::size_t count_ = 0;
    bool complete_ = true;
};

}  // namespace

void BodyRest::settle(b2Body& body) {
    if (body.IsAwake() && standsStill(body) && body.GetContactList() == nullptr) body.SetAwake(false);
}

void BodyRest::place(b2Body& body, const b2BroadPhase& broadPhase, b2Vec2 position, float angle) {
    if (body.IsAwake()) {
        body.SetTransform(position, angle);
        return;
    }
    const Boxes before(body, broadPhase);
    body.SetTransform(position, angle);
    if (!Boxes(body, broadPhase).sameAs(before)) body.SetAwake(true);
}

}  // namespace engine
