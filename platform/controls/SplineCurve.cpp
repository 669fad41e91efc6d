/*
 * Builds a chain of cubic Bezier segments through the given points and samples it by fraction of
 * its length, so equal steps cover about equal distances. The constructor makes the segments
 * first, as the table of running lengths is measured from them. sampleAt() turns a fraction into a
 * distance, finds its table interval, and evaluates the segment there. Sampling changes only the
 * caller's cursor, which is a search hint.
 */
#include "SplineCurve.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace controls {

using engine::Vec3;

namespace {
// Samples per segment for the arc-length table; enough for the few-unit curves of a level.
constexpr std::size_t kSamples = 24;

// Infinity becomes 0 like NaN, not 1.
float clampFraction(float f) { return std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f; }
}  // namespace

Vec3 SplineCurve::Segment::at(float t) const {
    const float u = 1.0f - t;
    return start * (u * u * u) + handle1 * (3.0f * u * u * t) + handle2 * (3.0f * u * t * t) + end * (t * t * t);
}

// The derivative by t; its length varies, so sampleAt() normalises it.
Vec3 SplineCurve::Segment::slope(float t) const {
    const float u = 1.0f - t;
    return (handle1 - start) * (3.0f * u * u) + (handle2 - handle1) * (6.0f * u * t) + (end - handle2) * (3.0f * t * t);
}

SplineCurve::SplineCurve(std::vector<Vec3> points, bool closed, bool smooth)
    : points_(std::move(points)), closed_(closed), smooth_(smooth) {
    buildSegments();
    buildLengthTable();
}

void SplineCurve::buildSegments() {
    const std::size_t n = points_.size();
    if (n < 2) return;
    // Four points make three segments when open, four when closed, the last leading back to the
    // first point.
    const std::size_t count = closed_ ? n : n - 1;
    // Open ends repeat their end point, so the curve leaves and arrives along its first and last leg.
    auto point = [&](std::ptrdiff_t i) {
        const auto size = static_cast<std::ptrdiff_t>(n);
        // The remainder of a negative number is negative, so size is added: for four points, -1
        // becomes 3.
        if (closed_) return points_.at(static_cast<std::size_t>(((i % size) + size) % size));
        return points_.at(static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, size - 1)));
    };
    for (std::size_t s = 0; s < count; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        const Vec3 a = point(i);
        const Vec3 b = point(i + 1);
        if (smooth_) {
            // Each handle lies a sixth of the distance between the neighbouring points away from
            // its end. For x values 0, 6, 12, 18, the segment from 6 to 12 gets handles 8 and 10.
            // The next segment uses the same difference at the shared point, so direction does not
            // jump there.
            segments_.push_back({a, a + (b - point(i - 1)) / 6.0f, b - (point(i + 2) - a) / 6.0f, b});
        } else {
            // Handles at the thirds make a straight leg run at even speed in t.
            segments_.push_back({a, Vec3::lerp(a, b, 1.0f / 3.0f), Vec3::lerp(a, b, 2.0f / 3.0f), b});
        }
    }
}

void SplineCurve::buildLengthTable() {
    if (segments_.empty()) return;
    // One entry for the start and kSamples per segment: three segments give 73. locate() relies on
    // this layout to get the segment from an index.
    cumulative_.reserve(segments_.size() * kSamples + 1);
    cumulative_.push_back(0.0f);
    for (const Segment& segment : segments_) {
        Vec3 previous = segment.start;
        for (std::size_t k = 1; k <= kSamples; ++k) {
            const Vec3 next = segment.at(static_cast<float>(k) / kSamples);
            cumulative_.push_back(cumulative_.back() + Vec3::distance(previous, next));
            previous = next;
        }
    }
}

// An interval ends at the first sample at or past the distance.
bool SplineCurve::holds(std::size_t interval, float distance) const {
    // The first test is needed for the wrapped index: adding 1 to it gives 0, which would pass the
    // second.
    if (interval >= cumulative_.size() || interval + 1 >= cumulative_.size()) return false;
    return (interval == 0 || cumulative_[interval] < distance) && cumulative_[interval + 1] >= distance;
}

std::size_t SplineCurve::intervalOf(float distance, Cursor& cursor) const {
    // Where the last lookup landed, or the next interval either way: a follower moves a
    // little each frame. The index before the first wraps around and holds nothing.
    const std::size_t last = cursor.interval;
    for (const std::size_t guess : {last, last + 1, last - 1})
        if (holds(guess, distance)) return cursor.interval = guess;
    // The search skips the first entry, so distance 0 lands in interval 0 and the subtraction
    // below cannot wrap.
    auto it = std::lower_bound(cumulative_.begin() + 1, cumulative_.end(), distance);
    if (it == cumulative_.end()) it = std::prev(cumulative_.end());
    cursor.interval = static_cast<std::size_t>(std::distance(cumulative_.begin(), it)) - 1;
    return cursor.interval;
}

SplineCurve::Place SplineCurve::locate(float fraction, Cursor& cursor) const {
    const float total = length();
    // A curve without length, such as one of coinciding points, would have nothing to divide by;
    // the fraction then serves as t.
    if (!(total > 0.0f)) return {0, clampFraction(fraction)};
    const float distance = clampFraction(fraction) * total;
    const std::size_t index = intervalOf(distance, cursor);
    const float span = cumulative_.at(index + 1) - cumulative_.at(index);
    // Repeated points make intervals of zero length.
    const float within = span > 0.0f ? (distance - cumulative_.at(index)) / span : 0.0f;
    const std::size_t segment = std::min(index / kSamples, segments_.size() - 1);
    // Index 30, halfway through its interval, is segment 1 at t = 6.5 / 24, about 0.27.
    const float t = (static_cast<float>(index - segment * kSamples) + within) / kSamples;
    return {segment, std::clamp(t, 0.0f, 1.0f)};
}

SplineCurve::Sample SplineCurve::sampleAt(float fraction, Cursor& cursor) const {
    if (!usable()) return {points_.empty() ? Vec3{} : points_.front(), {}};
    const Place place = locate(fraction, cursor);
    const Segment& segment = segments_.at(place.segment);
    return {segment.at(place.t), segment.slope(place.t).normalized()};
}

}  // namespace controls
