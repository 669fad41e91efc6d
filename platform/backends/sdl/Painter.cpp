/*
 * Turns shapes into triangles and sends them through DrawTarget::geometry(), so they are
 * fingerprinted and a dry pass draws none of them. Plain shapes collect a centre and rim points in
 * points_, and fan() turns these into vertices_ and indices_; textured shapes build their vertices
 * themselves, because fan() carries no texture coordinates. The scratch vectors are overwritten
 * from shape to shape, so one Painter cannot build two at once. No blend mode is set here:
 * untextured shapes use the target's current one.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Window y grows downwards, hence the minus: 0 degrees is (0, -1), up, and 90 degrees is (1, 0),
// right.
SDL_FPoint direction(float degrees) { return {std::sin(degrees * kDegrees), -std::cos(degrees * kDegrees)}; }

SDL_Vertex vertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0.0f, 0.0f}) { return SDL_Vertex{p, c, uv}; }

// Where the ray from the centre of `rect` at `degrees` leaves it.
SDL_FPoint rectEdge(const SDL_FRect& rect, float degrees) {
    const SDL_FPoint d = direction(degrees);
    const float hw = rect.w * 0.5f;
    const float hh = rect.h * 0.5f;
    // The distance along the ray to the vertical sides, and below it to the horizontal ones; the
    // nearer is where the ray leaves. In a 100 by 50 rectangle at 45 degrees these are about 70.7
    // and 35.4, so the exit is 25 right of and 25 above the centre. A ray parallel to a pair of
    // sides never meets them, hence INFINITY.
    const float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : INFINITY;
    const float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : INFINITY;
    const float t = std::min(tx, ty);
    return {rect.x + hw + d.x * t, rect.y + hh + d.y * t};
}

// The angle (clockwise from up) of a rectangle's corner seen from its centre.
float cornerAngle(float dx, float dy) { return std::atan2(dx, -dy) / kDegrees; }
}  // namespace

// A radius of 50 gives 30 segments; 20 and below stay at 12, 120 and above at 72.
int Painter::segmentsFor(float radiusPixels) { return std::clamp(static_cast<int>(radiusPixels * 0.6f), 12, 72); }

Uint8 Painter::byte(float unit) {
    // Rounds to the nearest byte, so 0.5 becomes 128. Infinity counts as 0, not as full.
    return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(unit) ? unit : 0.0f, 0.0f, 1.0f) * 255.0f));
}

// The first point is the hub and the rest the rim, in order. Five points give the triangles 0-1-2,
// 0-2-3 and 0-3-4; `closed` adds 0-4-1, which joins the rim's end to its start.
void Painter::fan(std::span<const SDL_FPoint> points, SDL_Color centre, SDL_Color edge, bool closed) {
    if (points.size() < 3) return;
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertex(points[0], centre));
    for (std::size_t i = 1; i < points.size(); ++i) vertices_.push_back(vertex(points[i], edge));
    const int rim = static_cast<int>(points.size()) - 1;
    for (int i = 1; i < rim; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    if (closed) indices_.insert(indices_.end(), {0, rim, 1});
    target_.geometry(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

// The average of the corners lies inside any convex outline, so the triangles around it cover the
// shape without overlapping. `outline` must not view points_, which is cleared before the outline
// is read.
void Painter::fillConvex(std::span<const SDL_FPoint> outline, SDL_Color color) {
    if (outline.size() < 3) return;
    std::vector<SDL_FPoint>& points = points_;
    points.clear();
    points.reserve(outline.size() + 1);
    SDL_FPoint c{0.0f, 0.0f};
    for (const auto& p : outline) {
        c.x += p.x;
        c.y += p.y;
    }
    c.x /= static_cast<float>(outline.size());
    c.y /= static_cast<float>(outline.size());
    points.push_back(c);
    points.insert(points.end(), outline.begin(), outline.end());
    fan(points, color, color, true);
}

void Painter::fillEllipse(SDL_FPoint centre, SDL_FPoint halfAxisX, SDL_FPoint halfAxisY, SDL_Color color) {
    const float radius = std::max(std::hypot(halfAxisX.x, halfAxisX.y), std::hypot(halfAxisY.x, halfAxisY.y));
    const int n = segmentsFor(radius);
    std::vector<SDL_FPoint>& points = points_;
    points.clear();
    points.reserve(n + 1);
    points.push_back(centre);
    for (int i = 0; i < n; ++i) {
        // Stops one step short of the full turn: the closed fan joins the last point to the first,
        // so none is repeated.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        const float u = std::cos(a);
        const float v = std::sin(a);
        points.push_back({centre.x + halfAxisX.x * u + halfAxisY.x * v, centre.y + halfAxisX.y * u + halfAxisY.y * v});
    }
    fan(points, color, color, true);
}

void Painter::fillRoundedRect(const SDL_FRect& rect, float radius, SDL_Color color) {
    // At most half the shorter side, so that corners cannot overlap: a 100 by 40 rectangle asked
    // for radius 30 gets 20.
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (radius < 0.5f) {
        const SDL_FPoint quad[] = {
            {rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
        fillConvex(quad, color);
        return;
    }
    // Steps per corner, each arc having one point more: radius 20 gives 10 steps, so 44 rim points
    // and the centre.
    const int perCorner = std::clamp(static_cast<int>(radius * 0.5f), 3, 16);
    std::vector<SDL_FPoint>& points = points_;
    points.clear();
    points.reserve(4 * (perCorner + 1) + 1);
    points.push_back({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f});
    // Corner centres clockwise from the top right, each arc sweeping 90 degrees.
    const SDL_FPoint corners[] = {{rect.x + rect.w - radius, rect.y + radius},
                                  {rect.x + rect.w - radius, rect.y + rect.h - radius},
                                  {rect.x + radius, rect.y + rect.h - radius},
                                  {rect.x + radius, rect.y + radius}};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= perCorner; ++i) {
            // Measured clockwise from up, while cos and sin start at the right, hence the quarter
            // turn taken off below. Corner 0 runs from its top to its right side, and corner 1
            // goes on from the right, so the straight sides come from joining neighbouring arcs.
            const float a =
                (90.0f * static_cast<float>(c) + 90.0f * static_cast<float>(i) / static_cast<float>(perCorner)) *
                kDegrees;
            points.push_back({corners[c].x + std::cos(a - std::numbers::pi_v<float> / 2) * radius,
                              corners[c].y + std::sin(a - std::numbers::pi_v<float> / 2) * radius});
        }
    }
    fan(points, color, color, true);
}

void Painter::fillPie(SDL_FPoint centre, float radiusX, float radiusY, float startDegrees, float sweepDegrees,
                      SDL_Color centreColor, SDL_Color edgeColor) {
    sweepDegrees = std::clamp(sweepDegrees, 0.0f, 360.0f);
    if (sweepDegrees <= 0.0f) return;
    // The full ellipse's segments in proportion to the sweep: radius 50 has 30, so 90 degrees gets
    // 7.
    const int n = std::max(
        2, static_cast<int>(static_cast<float>(segmentsFor(std::max(radiusX, radiusY))) * sweepDegrees / 360.0f));
    std::vector<SDL_FPoint>& points = points_;
    points.clear();
    points.reserve(n + 2);
    points.push_back(centre);
    for (int i = 0; i <= n; ++i) {
        const SDL_FPoint d = direction(startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(n));
        points.push_back({centre.x + d.x * radiusX, centre.y + d.y * radiusY});
    }
    // Left open, since the two straight cuts bound the slice. At 360 degrees the last rim point
    // falls on the first and the shape closes by itself.
    fan(points, centreColor, edgeColor, false);
}

void Painter::texturedQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners, SDL_Color tint) {
    const SDL_Vertex v[] = {vertex(corners[0], tint, {0, 0}), vertex(corners[1], tint, {1, 0}),
                            vertex(corners[2], tint, {1, 1}), vertex(corners[3], tint, {0, 1})};
    // Two triangles sharing the diagonal from the top-left to the bottom-right corner.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    target_.geometry(texture, v, 4, indices, 6);
}

void Painter::texturedEllipse(SDL_Texture* texture, SDL_FPoint centre, SDL_FPoint halfAxisX, SDL_FPoint halfAxisY,
                              SDL_Color tint) {
    const float radius = std::max(std::hypot(halfAxisX.x, halfAxisX.y), std::hypot(halfAxisY.x, halfAxisY.y));
    const int n = segmentsFor(radius);
    vertices_.clear();
    indices_.clear();
    // The texture coordinates follow the same cos and sin as the rim, not the pixel positions, so
    // the picture turns and stretches with the half-axes.
    vertices_.push_back(vertex(centre, tint, {0.5f, 0.5f}));
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        const float u = std::cos(a);
        const float v = std::sin(a);
        const SDL_FPoint p{centre.x + halfAxisX.x * u + halfAxisY.x * v, centre.y + halfAxisX.y * u + halfAxisY.y * v};
        // The picture's top lies along the shape's forward axis, as on a textured quad.
        vertices_.push_back(vertex(p, tint, {0.5f + 0.5f * u, 0.5f - 0.5f * v}));
    }
    for (int i = 1; i < n; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    indices_.insert(indices_.end(), {0, n, 1});
    target_.geometry(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

std::vector<SDL_FPoint> Painter::radialFan(const SDL_FRect& rect, float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    std::vector<SDL_FPoint> points{{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}};
    // The centre alone, which texturedRadial() takes as nothing to draw.
    if (fraction <= 0.0f) return points;
    const float end = 360.0f * fraction;
    // Between corners the boundary is straight, so the corners and the two ends are enough.
    float corners[] = {cornerAngle(rect.w, -rect.h), cornerAngle(rect.w, rect.h), cornerAngle(-rect.w, rect.h) + 360.0f,
                       cornerAngle(-rect.w, -rect.h) + 360.0f};
    points.push_back(rectEdge(rect, 0.0f));
    // The corner angles ascend, since 360 was added to the two left ones; for a square they are
    // 45, 135, 225 and 315. Only those strictly before the end count, as the end point is added
    // separately. Half a turn of a square thus gives the centre, top middle, two right corners and
    // bottom middle.
    for (float a : corners)
        if (a > 0.0f && a < end) points.push_back(rectEdge(rect, a));
    points.push_back(rectEdge(rect, end));
    return points;
}

void Painter::texturedRadial(SDL_Texture* texture, const SDL_FRect& rect, float fraction, SDL_Color tint) {
    const auto points = radialFan(rect, fraction);
    // The size check also protects the divisions below.
    if (points.size() < 3 || rect.w <= 0.0f || rect.h <= 0.0f) return;
    vertices_.clear();
    indices_.clear();
    for (const auto& p : points)
        vertices_.push_back(vertex(p, tint, {(p.x - rect.x) / rect.w, (p.y - rect.y) / rect.h}));
    // Each point's texture coordinate is its place within the rectangle, so a growing fraction
    // uncovers more of the picture without moving it.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    target_.geometry(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace desktop
