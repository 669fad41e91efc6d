#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/math/Vec3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace controls {

class ViewTarget;

// A view on the floor plane: a cone of `viewRadius` and `viewAngle` degrees (the whole
// opening) around the object's forward direction, plus a full circle of
// `peripheralRadius` (0: none). Every `checkInterval` seconds of game time it looks at
// each shown ViewTarget (only those on objects tagged `targetTag`, when set) within its
// reach, the larger radius: a target in the cone or the circle, with no obstacle on
// the straight line to it, is in view. A target is told OnFOVEnter() or OnFOVLeave()
// the first time it is looked at and then whenever that changes; targets beyond the
// reach are told nothing and keep their last state.
//
// Obstacles are solid colliders found by ray cast (triggers never block). With
// `obstacleTag` set, only colliders on objects with that tag (or below one) block;
// others are seen through, as are the viewer's own colliders and the target's.
class FieldOfView : public engine::Component {
public:
    float viewRadius = 5.0f;
    float viewAngle = 90.0f;
    float peripheralRadius = 0.0f;
    float checkInterval = 0.2f;
    std::string targetTag;
    std::string obstacleTag;

    // Whether the last check found this target in view (false if it was never looked at).
    bool sees(const ViewTarget& target) const;

    static void describe(engine::TypeBuilder<FieldOfView>& t);

protected:
    void started() override;
    void frame() override;

private:
    struct Seen {
        engine::Ref<engine::Component> target;
        bool inView;
    };

    void check();
    void look(engine::Component& target, ViewTarget& view);
    bool inReach(engine::Vec3 offset) const;
    bool inCone(engine::Vec3 offset) const;
    bool unobstructed(const engine::GameObject& target) const;
    bool blocks(engine::Collider& collider) const;
    void tell(engine::Component& target, ViewTarget& view, bool inView);
    Seen* record(const engine::Component& target);

    std::vector<Seen> seen_;
    float sinceCheck_ = 0.0f;
    bool checkedOnce_ = false;
};

}  // namespace controls
