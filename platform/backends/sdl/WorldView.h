#pragma once

#include <SDL_rect.h>

#include "platform/engine/math/Vec3.h"

namespace engine {
class Camera;
}

namespace desktop {

// The top-down view of one frame: world x to the right, world z up the screen.
// The shown camera decides what is framed (its object's position and view height, or
// every shape with fitToContent); without a camera every shape is framed.
class WorldView {
public:
    // The floor area that shapes cover.
    struct Bounds {
        float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
        bool empty = true;
        void add(float x, float z);
    };

    // Shares of the screen's height that the camera's shown hud objects cover, from the
    // top and from the bottom.
    struct Cover {
        float top = 0.0f;
        float bottom = 0.0f;
    };

    static constexpr float kDefaultViewHeight = 20.0f;
    static constexpr float kDefaultMargin = 1.0f;

    static WorldView frame(const engine::Camera* camera, const Bounds& content, const SDL_FRect& area);
    static WorldView frame(const engine::Camera* camera, const Bounds& content, const SDL_FRect& area, Cover cover);
    // What the camera's hud objects cover now.
    static Cover coverOf(const engine::Camera& camera);
    // A view of `viewHeight` world units, top to bottom, centred on (x, z).
    static WorldView centred(float x, float z, float viewHeight, const SDL_FRect& area);

    SDL_FPoint toPixels(engine::Vec3 world) const;
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    SDL_FPoint areaCentre_{0, 0};
    float centreX_ = 0.0f;
    float centreZ_ = 0.0f;
    float pixelsPerUnit_ = 1.0f;
};

}  // namespace desktop
