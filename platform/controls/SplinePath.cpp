/*
 * Keeps the authored points and two shape flags, and turns them into a curve on demand. Each
 * setter only stores its value and marks the curve stale, so several writes in a row cost a single
 * rebuild, made at the next curve() call. Lookups run in the object's own space and are carried to
 * world space afterwards, so moving the object needs no rebuild.
 */
#include "SplinePath.h"

#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/math/Transform.h"

namespace controls {

using engine::Vec3;

// Through the setters, so that the curve is rebuilt when scene data or the driver writes them.
void SplinePath::describe(engine::TypeBuilder<SplinePath>& t) {
    t.property("points", &SplinePath::points, &SplinePath::setPoints)
        .property("closed", &SplinePath::isClosed, &SplinePath::setClosed)
        .property("smooth", &SplinePath::isSmooth, &SplinePath::setSmooth);
}

void SplinePath::setPoints(const std::vector<Vec3>& points) {
    points_ = points;
    curveStale_ = true;
}

void SplinePath::setClosed(bool closed) {
    closed_ = closed;
    curveStale_ = true;
}

void SplinePath::setSmooth(bool smooth) {
    smooth_ = smooth;
    curveStale_ = true;
}

void SplinePath::rebuild() const {
    curve_ = SplineCurve(points_, closed_, smooth_);
    curveStale_ = false;
}

Vec3 SplinePath::pointAt(float fraction) const { return transform().transformPoint(curve().pointAt(fraction)); }

Vec3 SplinePath::directionAt(float fraction) const { return sampleAt(fraction).direction; }

SplineCurve::Sample SplinePath::sampleAt(float fraction) const { return toWorld(curve().sampleAt(fraction)); }

SplineCurve::Sample SplinePath::toWorld(const SplineCurve::Sample& local) const {
    // Normalized after the transform, so that a change of length on the way does not reach the
    // caller.
    return {transform().transformPoint(local.point), transform().transformVector(local.direction).normalized()};
}

}  // namespace controls
