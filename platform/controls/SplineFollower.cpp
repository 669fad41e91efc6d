#include "SplineFollower.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/FieldCodec.h"
#include "platform/engine/data/TypeRegistry.h"

namespace controls {

namespace {
// std::fmod, which gives back any value under one period unchanged, as a frame's step mostly leaves it.
float wrapped(float value, float period) { return std::fabs(value) < period ? value : std::fmod(value, period); }

// Bitwise: a zero's sign changes a quotient's.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
}  // namespace

void SplineFollower::describe(engine::TypeBuilder<SplineFollower>& t) {
    t.field("path", &SplineFollower::path)
        .field("traversalTime", &SplineFollower::traversalTime)
        .field("mode", &SplineFollower::mode)
        .field("lookForward", &SplineFollower::lookForward)
        .field("progress", &SplineFollower::progress)
        .property("running", &SplineFollower::isRunning, &SplineFollower::setRunning);
}

void SplineFollower::started() {
    if (!std::isfinite(progress) || progress < 0.0f || progress > 1.0f) {
        engine().log().warning("SplineFollower on \"" + gameObject().path() + "\": progress " +
                               engine::printFloat(progress) + " is outside 0..1; clamped");
        progress = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
    }
    const SplinePath* route = path.get();
    if (route == nullptr) return;
    const SplineCurve& curve = route->curve();
    if (pathReady(curve)) place(*route, curve);
}

// Without a path it is a standing object: nothing to report.
void SplineFollower::frame() {
    // The path looked up once for the whole turn.
    const SplinePath* route = running_ ? path.get() : nullptr;
    if (route == nullptr) return;
    const SplineCurve& curve = route->curve();
    if (!pathReady(curve) || !timeReady()) return;
    advance(engine().time().deltaTime);
    place(*route, curve);
}

bool SplineFollower::pathReady(const SplineCurve& curve) {
    if (curve.usable()) {
        // Clearing the flag lets a path that breaks again later be reported again.
        warnedPath_ = false;
        return true;
    }
    if (!warnedPath_)
        engine().log().warning("SplineFollower on \"" + gameObject().path() + "\": path \"" +
                               path->gameObject().path() + "\" has fewer than two points; standing still");
    warnedPath_ = true;
    return false;
}

bool SplineFollower::timeReady() {
    if (traversalTime > 0.0f && std::isfinite(traversalTime)) {
        warnedTime_ = false;
        return true;
    }
    if (!warnedTime_)
        engine().log().warning("SplineFollower on \"" + gameObject().path() + "\": traversal time " +
                               engine::printFloat(traversalTime) +
                               " is not a positive number of seconds; standing still");
    warnedTime_ = true;
    return false;
}

// Ping-pong runs over a phase of 0..2 (out, then back), so that a long frame that passes
// an end, or both, lands where continuous motion would have.
void SplineFollower::advance(float seconds) {
    const float step = stepOf(seconds);
    const float at = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
    if (mode == SplineFollowerMode::PingPong) {
        const float phase = wrapped((goingForward_ ? at : 2.0f - at) + step, 2.0f);
        goingForward_ = phase <= 1.0f;
        progress = goingForward_ ? phase : 2.0f - phase;
        return;
    }
    goingForward_ = true;
    progress = wrapped(at + step, 1.0f);
}

// A frame's length and the traversal time seldom change: the division is made again only
// when one does, one less for every frame to wait on.
float SplineFollower::stepOf(float seconds) {
    if (!sameBits(seconds, stepSeconds_) || !sameBits(traversalTime, stepTime_)) {
        stepSeconds_ = seconds;
        stepTime_ = traversalTime;
        step_ = seconds / traversalTime;
    }
    return step_;
}

void SplineFollower::place(const SplinePath& route, const SplineCurve& curve) {
    const SplineCurve::Sample at = route.toWorld(curve.sampleAt(progress, cursor_));
    transform().setPosition(at.point);
    if (!lookForward) return;
    // Level, so the turn is about the vertical alone.
    const float sign = goingForward_ ? 1.0f : -1.0f;
    const float x = at.direction.x * sign;
    const float z = at.direction.z * sign;
    if (x * x + z * z > 1e-8f) transform().setRotation(engine::Quat::yawTowards(x, z));
}

}  // namespace controls
