#pragma once

#include <array>
#include <limits>
#include <utility>

#include "SplinePath.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace controls {

enum class SplineFollowerMode { Loop, PingPong };

}  // namespace controls

template <>
struct engine::EnumNames<controls::SplineFollowerMode> {
    static constexpr std::array values{std::pair{controls::SplineFollowerMode::Loop, "Loop"},
                                       std::pair{controls::SplineFollowerMode::PingPong, "PingPong"}};
};

namespace controls {

// Walks its object along a path, one traversal of the whole path in `traversalTime`
// seconds of game time: Loop starts over from the beginning, PingPong turns back at
// each end (a traversal each way). With `lookForward` the object turns about the
// vertical axis to face its way along the path. Without a path it stands still.
//
// It places the object's transform every frame. The physics world takes moved
// transforms into the simulation before each step, so a ghost's kinematic body and its
// child triggers overlap static triggers where the ghost is drawn, and trigger entries
// come from those overlaps; no body velocity is involved.
class SplineFollower : public engine::Component {
public:
    engine::Ref<SplinePath> path;
    float traversalTime = 20.0f;
    SplineFollowerMode mode = SplineFollowerMode::Loop;
    bool lookForward = true;
    float progress = 0.0f;  // 0..1 along the path; its authored value is the starting point

    bool hasPath() const { return path.alive(); }
    // The on/off switch: off, it stops where it is; on again, it goes on from there.
    bool isRunning() const { return running_; }
    void setRunning(bool on) { running_ = on; }
    bool goingForward() const { return goingForward_; }

    static void describe(engine::TypeBuilder<SplineFollower>& t);

protected:
    void started() override;
    void frame() override;

private:
    void advance(float seconds);
    float stepOf(float seconds);
    void place(const SplinePath& route, const SplineCurve& curve);
    bool pathReady(const SplineCurve& curve);
    bool timeReady();

    bool running_ = true;
    bool goingForward_ = true;
    // Where it is on its path's curve, so that the next frame's lookup starts there.
    SplineCurve::Cursor cursor_;
    // The last step and what it was divided from; not a number at first, so that the first
    // frame divides.
    float stepSeconds_ = std::numeric_limits<float>::quiet_NaN();
    float stepTime_ = std::numeric_limits<float>::quiet_NaN();
    float step_ = 0.0f;
    // One warning per fault, not one per frame.
    bool warnedPath_ = false;
    bool warnedTime_ = false;
};

}  // namespace controls
