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
    // Where a lookup landed. A caller that moves a little at a time keeps one and hands it
    // back, so that the next lookup starts from there instead of searching the curve. Any
    // cursor gives the same result: a stale one, or one from another curve, costs the search.
    struct Cursor {
        std::size_t interval = 0;
    };
    struct Sample {
        engine::Vec3 point;
        engine::Vec3 direction;
    };
    // The point and the unit direction of travel at `fraction` of the arc length, clamped to
    // 0..1. An unusable curve gives its only point, or the origin, and no direction.
    Sample sampleAt(float fraction, Cursor& cursor) const;
    Sample sampleAt(float fraction) const {
        Cursor fresh;
        return sampleAt(fraction, fresh);
    }
    engine::Vec3 pointAt(float fraction) const { return sampleAt(fraction).point; }
    // Zero where the curve has no direction.
    engine::Vec3 directionAt(float fraction) const { return sampleAt(fraction).direction; }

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
    Place locate(float fraction, Cursor& cursor) const;
    bool holds(std::size_t interval, float distance) const;
    std::size_t intervalOf(float distance, Cursor& cursor) const;

    std::vector<engine::Vec3> points_;
    bool closed_ = false;
    bool smooth_ = true;
    std::vector<Segment> segments_;
    // Arc length from the start at each sample; kSamples per segment, plus the start.
    std::vector<float> cumulative_;
};

}  // namespace controls
