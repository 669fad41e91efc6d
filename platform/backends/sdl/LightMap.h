#pragma once

#include <SDL_render.h>

#include <span>

#include "DrawTarget.h"

namespace desktop {

// Darkness over the floor. A texture the size of the play area is cleared to the
// ambient brightness, every point light adds a soft disc to it (additive blending),
// and the result multiplies what was drawn below (modulate blending), so the world
// shows only as bright as its light.
class LightMap {
public:
    struct Spot {
        SDL_FPoint centre;
        float radius;  // pixels
        SDL_Color color;
    };

    explicit LightMap(DrawTarget& target);
    LightMap(const LightMap&) = delete;
    LightMap& operator=(const LightMap&) = delete;
    ~LightMap();

    // `ambient` 0 (night) .. 1 (fully lit: nothing is drawn).
    void apply(const SDL_FRect& area, float ambient, std::span<const Spot> spots);

private:
    bool ensureTarget(int width, int height);
    void makeGlow();
    void applyWithoutTarget(const SDL_FRect& area, float ambient, std::span<const Spot> spots);

    DrawTarget& target_;
    SDL_Renderer* renderer_;
    SDL_Texture* map_ = nullptr;
    SDL_Texture* glow_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace desktop
