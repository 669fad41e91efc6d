#pragma once

#include <SDL_render.h>

#include <string>
#include <unordered_map>

#include "platform/engine/render/Sprite.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace desktop {

// Pictures as textures, loaded once by resource path from the content folder's PNGs.
// A picture that cannot be loaded is reported once and then drawn as nothing.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, const engine::Resources& resources, engine::Log& log);
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache();

    // nullptr for an empty sprite or one that cannot be loaded.
    SDL_Texture* texture(const engine::Sprite& sprite);

private:
    SDL_Texture* load(const std::string& path);

    SDL_Renderer* renderer_;
    const engine::Resources& resources_;
    engine::Log& log_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace desktop
