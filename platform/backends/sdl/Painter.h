#pragma once

#include <SDL_render.h>

#include <array>
#include <span>
#include <vector>

#include "DrawTarget.h"
#include "platform/engine/render/Color.h"

namespace desktop {

// Filled shapes over SDL's geometry call: polygons, ellipses, rounded rectangles,
// pies and textured quads, in window pixels. Angles are degrees clockwise from up,
// the way a clock (and a radial fill) reads.
class Painter {
public:
    explicit Painter(DrawTarget& target) : target_(target) {}

    DrawTarget& target() const { return target_; }

    // A 0..1 channel as a byte (anything not a number as 0), and an engine colour for SDL.
    static Uint8 byte(float unit);
    static SDL_Color toSdl(const engine::Color& c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

    // A convex outline, filled from its centre.
    void fillConvex(std::span<const SDL_FPoint> outline, SDL_Color color);
    // An ellipse with half-axes given as pixel vectors (so a rotated, scaled circle is one call).
    void fillEllipse(SDL_FPoint centre, SDL_FPoint halfAxisX, SDL_FPoint halfAxisY, SDL_Color color);
    void fillCircle(SDL_FPoint centre, float radius, SDL_Color color) {
        fillEllipse(centre, {radius, 0.0f}, {0.0f, radius}, color);
    }
    void fillRoundedRect(const SDL_FRect& rect, float radius, SDL_Color color);
    // A slice of an ellipse, from `startDegrees` clockwise over `sweepDegrees`, with
    // the colour fading from `centreColor` to `edgeColor`.
    void fillPie(SDL_FPoint centre, float radiusX, float radiusY, float startDegrees, float sweepDegrees,
                 SDL_Color centreColor, SDL_Color edgeColor);
    // A picture on a quad given by its corners top-left, top-right, bottom-right, bottom-left.
    void texturedQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners, SDL_Color tint);
    // A picture filling an ellipse (half-axes as pixel vectors), its top along -halfAxisY.
    void texturedEllipse(SDL_Texture* texture, SDL_FPoint centre, SDL_FPoint halfAxisX, SDL_FPoint halfAxisY,
                         SDL_Color tint);
    // The part of a picture in `rect` that a clock sweep of `fraction` from the top uncovers.
    void texturedRadial(SDL_Texture* texture, const SDL_FRect& rect, float fraction, SDL_Color tint);

    // The boundary of `rect` swept clockwise from the top centre over `fraction` of a
    // turn, as a fan: the rectangle's centre first.
    static std::vector<SDL_FPoint> radialFan(const SDL_FRect& rect, float fraction);
    // Points along an ellipse; enough for a smooth edge at its pixel size.
    static int segmentsFor(float radiusPixels);

private:
    void fan(std::span<const SDL_FPoint> points, SDL_Color centre, SDL_Color edge, bool closed);

    DrawTarget& target_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // Outline scratch, reused: shapes are drawn by the hundred every frame.
    std::vector<SDL_FPoint> points_;
};

}  // namespace desktop
