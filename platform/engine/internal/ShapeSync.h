#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <box2d/b2_math.h>

#include "platform/engine/math/Quat.h"
#include "platform/engine/math/Vec3.h"
#include "platform/engine/physics/Collider.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Body;
class CollisionFilters;
class Log;

// The colliders' side of the simulation: a fixture for each switched-on collider, on its
// body or on a static body of its own, built, resized, refiltered and moved as game code
// changes the collider and its transforms.
class ShapeSync {
public:
    ShapeSync(b2World& world, CollisionFilters& filters, Log& log);
    ShapeSync(const ShapeSync&) = delete;
    ShapeSync& operator=(const ShapeSync&) = delete;
    ~ShapeSync();

    void add(Collider& collider);
    void remove(Collider& collider);
    // The body's fixtures went with it; their colliders find their new carrier when next synced.
    void bodyRemoved(const Body& body);
    // A body switched on or off changes which body each collider belongs to.
    void hostsChanged() {
        hostsDirty_ = true;
        structureDirty_ = true;
    }

    // Everything game code may have changed since the last step.
    void sync();
    // Only what was switched on or off, for queries between steps; false when nothing was.
    bool syncStructure();
    // Whether a shape was built, resized, refiltered or moved other than with its body since
    // the last call: such a shape may pair with any resting body.
    bool takeShapesMoved();

    static Collider* colliderOf(const b2Fixture& fixture);
    // The body whose fixture carries the collider, if any.
    static Body* hostOf(const Collider& collider);

private:
    struct Shape;
    struct Record;
    static Record* recordOf(const Collider& c);
    static b2Body* simOf(const Body& body);
    static void massChanged(Body& body);
    static Shape measure(const Collider& c, const Body* host);
    static void reshape(b2Fixture& fixture, const Shape& shape);
    void build(Record& r);
    void drop(Record& r);
    void reshapeIfChanged(Record& r);
    void remeasure(Record& r, bool sameInputs, std::uint64_t hostVersion);
    void followIfMoved(Record& r, std::uint64_t version);
    void syncStatic(Record& r, bool written);
    static void noteFrame(Record& r, bool framed);
    static bool frameHolds(const Record& r, std::uint64_t scaleWrites, bool watchedWritten);
    void refilter(Record& r);
    void refreshHosts();
    void reportDegenerate(const Record& r, const Shape& s);

    b2World& world_;
    CollisionFilters& filters_;
    Log& log_;
    std::vector<std::unique_ptr<Record>> records_;  // in the order they were switched on, for determinism
    bool hostsDirty_ = false;
    bool structureDirty_ = false;
    bool shapesMoved_ = false;
    std::uint64_t colliderWritesSeen_ = 0;
    std::uint64_t watchedWritesSeen_ = 0;
    std::uint64_t worldChangesSeen_ = 0;
};

}  // namespace engine
