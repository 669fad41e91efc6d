#pragma once

#include <SDL_render.h>

#include <vector>

#include "LightMap.h"
#include "Painter.h"
#include "WorldView.h"

namespace engine {
class Camera;
class Engine;
class Light;
class ShapeRenderer;
}  // namespace engine

namespace controls {
class FieldOfView;
}

namespace desktop {

class SpriteCache;

// Draws the floor from above: every shown shape by layer (boxes, circles, characters,
// or their pictures), the ghosts' view cones as faint areas, and darkness with holes
// around the lights when the scene's ambient light is off or dim.
class WorldRenderer {
public:
    // Brightness of the floor where no light reaches on a dark level; not quite black,
    // so that a child still makes out the walls.
    static constexpr float kNightFloor = 0.06f;

    WorldRenderer(DrawTarget& target, SpriteCache& sprites);

    void draw(const engine::Engine& engine, const SDL_FRect& area, SDL_FPoint shake);

    // 0..1: how lit the floor is. A scene without any light at all (a menu) is lit;
    // otherwise the shown ambient lights decide, and none means night.
    static float ambientLevel(const engine::Engine& engine);

private:
    struct Scene {
        std::vector<const engine::ShapeRenderer*> shapes;
        std::vector<const engine::Light*> pointLights;
        std::vector<const controls::FieldOfView*> radars;
        const engine::Camera* camera = nullptr;
        WorldView::Bounds bounds;
    };

    static Scene collect(const engine::Engine& engine);
    void drawShape(const engine::ShapeRenderer& shape, const WorldView& view);
    void drawCharacter(const engine::ShapeRenderer& shape, SDL_FPoint centre, SDL_FPoint ax, SDL_FPoint az,
                       SDL_Texture* texture);
    void drawStairs(const engine::ShapeRenderer& shape, SDL_FPoint centre, SDL_FPoint ax, SDL_FPoint az);
    void drawKey(const engine::ShapeRenderer& shape, SDL_FPoint centre, SDL_FPoint ax, SDL_FPoint az);
    void drawRadar(const controls::FieldOfView& radar, const WorldView& view);
    void drawDarkness(const engine::Engine& engine, const Scene& scene, const WorldView& view, const SDL_FRect& area);

    Painter painter_;
    SpriteCache& sprites_;
    LightMap lightMap_;
};

}  // namespace desktop
