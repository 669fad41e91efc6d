#pragma once

#include <SDL_rect.h>

namespace desktop {

// Where a canvas sits in the window: the largest rectangle of the canvas's aspect,
// centred, with bars on the other sides. Maps canvas units to window pixels and back.
struct Letterbox {
    SDL_FRect area{0, 0, 0, 0};  // window pixels
    float referenceWidth = 1080.0f;
    float referenceHeight = 1920.0f;

    static Letterbox fit(const SDL_FRect& space, float referenceWidth, float referenceHeight);
    static Letterbox fit(int windowWidth, int windowHeight, float referenceWidth, float referenceHeight);

    // Pixels per canvas unit.
    float scale() const { return referenceWidth > 0.0f ? area.w / referenceWidth : 1.0f; }
    SDL_FPoint toPixels(float x, float y) const;
    SDL_FPoint toCanvas(float px, float py) const;
    // Another canvas (its own reference resolution) fitted into this area.
    Letterbox inner(float width, float height) const { return fit(area, width, height); }
};

}  // namespace desktop
