/*
 * Computes a centred, aspect-preserving rectangle and converts points between it and canvas units.
 * Both conversions use the scale derived from the fitted area, so they undo each other while that
 * scale is positive.
 */
#include "Letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
constexpr float kFallbackWidth = 1080.0f;
constexpr float kFallbackHeight = 1920.0f;

bool usable(float v) { return std::isfinite(v) && v > 0.0f; }
}  // namespace

Letterbox Letterbox::fit(const SDL_FRect& space, float referenceWidth, float referenceHeight) {
    // A canvas with no size cannot be scaled; it is laid out as the default portrait one.
    if (!usable(referenceWidth) || !usable(referenceHeight)) {
        referenceWidth = kFallbackWidth;
        referenceHeight = kFallbackHeight;
    }
    Letterbox box;
    box.referenceWidth = referenceWidth;
    box.referenceHeight = referenceHeight;
    // The tighter axis decides: a 1080x1920 canvas in a 1920x1080 window gets min(1.78, 0.5625) =
    // 0.5625, so the area is 607.5x1080 with 656.25 pixels of bar on either side.
    const float scale = std::max(0.0f, std::min(space.w / referenceWidth, space.h / referenceHeight));
    box.area.w = referenceWidth * scale;
    box.area.h = referenceHeight * scale;
    box.area.x = space.x + (space.w - box.area.w) * 0.5f;
    box.area.y = space.y + (space.h - box.area.h) * 0.5f;
    return box;
}

Letterbox Letterbox::fit(int windowWidth, int windowHeight, float referenceWidth, float referenceHeight) {
    const SDL_FRect space{0.0f, 0.0f, static_cast<float>(std::max(0, windowWidth)),
                          static_cast<float>(std::max(0, windowHeight))};
    return fit(space, referenceWidth, referenceHeight);
}

SDL_FPoint Letterbox::toPixels(float x, float y) const {
    const float s = scale();
    return {area.x + x * s, area.y + y * s};
}

SDL_FPoint Letterbox::toCanvas(float px, float py) const {
    const float s = scale();
    // An empty window gives scale 0, which must not reach the divisions below.
    if (s <= 0.0f) return {0.0f, 0.0f};
    return {(px - area.x) / s, (py - area.y) / s};
}

}  // namespace desktop
