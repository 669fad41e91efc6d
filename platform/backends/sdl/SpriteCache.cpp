/*
 * Turns sprite paths into textures on first use and keeps them until the cache dies. The renderer
 * must outlive the cache, because SDL destroys a renderer's textures along with it.
 */
#include "SpriteCache.h"

#include <SDL_image.h>

#include "platform/engine/core/Log.h"
#include "platform/engine/data/Resources.h"

namespace desktop {

SpriteCache::SpriteCache(SDL_Renderer* renderer, const engine::Resources& resources, engine::Log& log)
    : renderer_(renderer), resources_(resources), log_(log) {}

SpriteCache::~SpriteCache() {
    for (auto& [path, texture] : textures_)
        if (texture != nullptr) SDL_DestroyTexture(texture);
}

SDL_Texture* SpriteCache::texture(const engine::Sprite& sprite) {
    if (sprite.empty()) return nullptr;
    if (auto it = textures_.find(sprite.path); it != textures_.end()) return it->second;
    SDL_Texture* loaded = load(sprite.path);
    // The nullptr of a failed load is kept as well: later draws find it here and neither touch the
    // disk nor log again.
    textures_.emplace(sprite.path, loaded);
    return loaded;
}

SDL_Texture* SpriteCache::load(const std::string& path) {
    if (!resources_.hasSprite(path)) {
        log_.warning("no picture \"" + path + "\" to draw");
        return nullptr;
    }
    const std::string file = resources_.spriteFile(path).string();
    SDL_Texture* texture = IMG_LoadTexture(renderer_, file.c_str());
    if (texture == nullptr) {
        log_.warning("picture \"" + path + "\" cannot be read: " + IMG_GetError());
        return nullptr;
    }
    // Makes the picture's alpha count when it is copied to the screen.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace desktop
