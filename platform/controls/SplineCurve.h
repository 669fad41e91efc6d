#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/math/Vec3.h"

namespace controls {

// A chain of cubic Bezier segments through a list of points. Smooth curves take their
// handles from the neighbouring points (Catmull-Rom tangents), so the curve passes
// through every point; straight ones put the handles on the segment, which keeps a
// patrol inside a maze corridor. A closed curve runs on from the last point back to
// the first. Positions are looked up by the fraction of the arc length, so an object
// driven by it moves at an even pace whatever the spacing of the points.
class SplineCurve {
public:
    SplineCurve() = default;
    SplineCurve(std::vector<engine::Vec3> points, bool closed, bool smooth);

    // Fewer than two points: nothing to travel along.
    bool usable() const { return !segments_.empty(); }
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    // `fraction` of the arc length, clamped to 0..1. An unusable curve gives its only
    // point, or the origin.
    engine::Vec3 pointAt(float fraction) const;
    // The unit direction of travel there; zero where the curve has no direction.
    engine::Vec3 directionAt(float fraction) const;
    struct Sample {
        engine::Vec3 point;
        engine::Vec3 direction;
    };
    // Both at once, for a follower that places and turns its object every frame.
    Sample sampleAt(float fraction) const;

    bool builtFrom(const std::vector<engine::Vec3>& points, bool closed, bool smooth) const;

private:
    struct Segment {
        engine::Vec3 start, handle1, handle2, end;
        engine::Vec3 at(float t) const;
        engine::Vec3 slope(float t) const;
    };
    struct Place {
        std::size_t segment;
        float t;
    };

    void buildSegments();
    void buildLengthTable();
    Place locate(float fraction) const;
    std::size_t intervalOf(float distance) const;

    std::vector<engine::Vec3> points_;
    bool closed_ = false;
    bool smooth_ = true;
    std::vector<Segment> segments_;
    // Arc length from the start at each sample; kSamples per segment, plus the start.
    std::vector<float> cumulative_;
    // The interval the last lookup landed in: a follower moves a little each frame, so the
    // next lookup usually lands in it again.
    mutable std::size_t lastInterval_ = 0;
};

}  // namespace controls
