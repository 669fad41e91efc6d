#include "SplinePath.h"

#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/math/Transform.h"

namespace controls {

using engine::Vec3;

void SplinePath::describe(engine::TypeBuilder<SplinePath>& t) {
    t.field("points", &SplinePath::points).field("closed", &SplinePath::closed).field("smooth", &SplinePath::smooth);
}

const SplineCurve& SplinePath::curve() const {
    if (!curve_.builtFrom(points, closed, smooth)) curve_ = SplineCurve(points, closed, smooth);
    return curve_;
}

Vec3 SplinePath::pointAt(float fraction) const { return transform().transformPoint(curve().pointAt(fraction)); }

Vec3 SplinePath::directionAt(float fraction) const { return sampleAt(fraction).direction; }

SplineCurve::Sample SplinePath::sampleAt(float fraction) const { return toWorld(curve().sampleAt(fraction)); }

SplineCurve::Sample SplinePath::toWorld(const SplineCurve::Sample& local) const {
    return {transform().transformPoint(local.point), transform().transformVector(local.direction).normalized()};
}

}  // namespace controls
