#pragma once

#include <vector>

#include "SplineCurve.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/math/Vec3.h"

namespace controls {

// A path for followers to walk: the points it passes through, in this object's own
// space, so that moving the path object moves the whole path. Points are a list field
// rather than child objects, so that a level template or a grid legend can write a
// ghost's path in one line.
class SplinePath : public engine::Component {
public:
    std::vector<engine::Vec3> points;
    bool closed = false;  // runs on from the last point back to the first
    bool smooth = true;   // false: straight legs between the points

    bool usable() const { return curve().usable(); }
    // World position and unit direction at a fraction (0..1) of the path's length.
    engine::Vec3 pointAt(float fraction) const;
    engine::Vec3 directionAt(float fraction) const;
    // Both at once: pointAt() and directionAt().
    SplineCurve::Sample sampleAt(float fraction) const;
    // In the path object's own units.
    float length() const { return curve().length(); }

    // The curve in the path object's own space, rebuilt whenever the fields have changed
    // since the last look-up (scene data and the driver write the fields directly). Good
    // until they change again: a follower looks it up once a frame and samples it.
    const SplineCurve& curve() const;
    // A sample of curve(), in world terms.
    SplineCurve::Sample toWorld(const SplineCurve::Sample& local) const;

    static void describe(engine::TypeBuilder<SplinePath>& t);

private:
    mutable SplineCurve curve_;
};

}  // namespace controls
