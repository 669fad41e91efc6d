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
    const std::vector<engine::Vec3>& points() const { return points_; }
    void setPoints(const std::vector<engine::Vec3>& points);
    // Runs on from the last point back to the first.
    bool isClosed() const { return closed_; }
    void setClosed(bool closed);
    // False: straight legs between the points.
    bool isSmooth() const { return smooth_; }
    void setSmooth(bool smooth);

    bool usable() const { return curve().usable(); }
    // World position and unit direction at a fraction (0..1) of the path's length.
    engine::Vec3 pointAt(float fraction) const;
    engine::Vec3 directionAt(float fraction) const;
    // Both at once: pointAt() and directionAt().
    SplineCurve::Sample sampleAt(float fraction) const;
    // In the path object's own units.
    float length() const { return curve().length(); }

    // The curve in the path object's own space, built at the first look after the points or
    // settings were written: a follower looks it up every frame, and they seldom change.
    const SplineCurve& curve() const {
        if (curveStale_) rebuild();
        return curve_;
    }
    // A sample of curve(), in world terms.
    SplineCurve::Sample toWorld(const SplineCurve::Sample& local) const;

    static void describe(engine::TypeBuilder<SplinePath>& t);

private:
    void rebuild() const;

    std::vector<engine::Vec3> points_;
    bool closed_ = false;
    bool smooth_ = true;
    mutable SplineCurve curve_;
    mutable bool curveStale_ = true;
};

}  // namespace controls
