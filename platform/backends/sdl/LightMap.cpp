/*
 * Builds a map of the light and lays it over the play area. One white disc is prepared at
 * construction; apply() clears map_ to the ambient grey, adds the disc once per spot, tinted and
 * scaled, then multiplies the map onto whichever render target was current before. The map is kept
 * between frames while its size holds. Where no map can be had, the area is darkened and the glow
 * added to it directly.
 */
#include "LightMap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Painter.h"

namespace desktop {

namespace {
constexpr int kGlowSize = 128;

// Brightness of a light's disc at a distance (0 centre .. 1 rim): full in the middle,
// a soft fall to nothing at the range.
float glowAt(float d) {
    if (d >= 1.0f) return 0.0f;
    if (d <= 0.35f) return 1.0f;
    // An inverted smoothstep, level at both ends so that no ring shows: d = 0.675 gives t = 0.5
    // and a brightness of 0.25 * 2 = 0.5.
    const float t = (d - 0.35f) / 0.65f;
    return (1.0f - t) * (1.0f - t) * (1.0f + 2.0f * t);
}
}  // namespace

LightMap::LightMap(DrawTarget& target) : target_(target), renderer_(target.renderer()) { makeGlow(); }

// SDL textures belong to their renderer, so this must run before the renderer is destroyed.
LightMap::~LightMap() {
    if (map_ != nullptr) SDL_DestroyTexture(map_);
    if (glow_ != nullptr) SDL_DestroyTexture(glow_);
}

void LightMap::makeGlow() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kGlowSize, kGlowSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_LockSurface(surface);
    for (int y = 0; y < kGlowSize; ++y) {
        auto* row = reinterpret_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < kGlowSize; ++x) {
            // Measured at pixel centres, from -0.996 at x = 0 to 0.996 at x = 127, which keeps the
            // disc symmetric. The corners lie beyond the rim and get alpha 0.
            const float dx = (static_cast<float>(x) + 0.5f) / kGlowSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kGlowSize * 2.0f - 1.0f;
            Uint8* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            // White, so that the tint alone sets the colour; alpha carries the brightness.
            p[0] = p[1] = p[2] = 255;
            p[3] = Painter::byte(glowAt(std::sqrt(dx * dx + dy * dy)));
        }
    }
    SDL_UnlockSurface(surface);
    glow_ = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (glow_ != nullptr) SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_ADD);
}

bool LightMap::ensureTarget(int width, int height) {
    // This runs on a dry pass too, so a real pass of the same size finds the same map_ and folds
    // the same texture.
    if (map_ != nullptr && width == width_ && height == height_) return true;
    if (map_ != nullptr) SDL_DestroyTexture(map_);
    map_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
    width_ = width;
    height_ = height;
    // The new size is already stored, but a null map_ still makes the next call try again.
    if (map_ == nullptr) return false;
    SDL_SetTextureBlendMode(map_, SDL_BLENDMODE_MOD);
    return true;
}

void LightMap::apply(const SDL_FRect& area, float ambient, std::span<const Spot> spots) {
    ambient = std::clamp(std::isfinite(ambient) ? ambient : 0.0f, 0.0f, 1.0f);
    if (ambient >= 1.0f || glow_ == nullptr) return;
    const int width = std::max(1, static_cast<int>(std::ceil(area.w)));
    const int height = std::max(1, static_cast<int>(std::ceil(area.h)));
    if (!SDL_RenderTargetSupported(renderer_) || !ensureTarget(width, height)) {
        applyWithoutTarget(area, ambient, spots);
        return;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    target_.target(map_);
    const Uint8 level = Painter::byte(ambient);
    target_.blendMode(SDL_BLENDMODE_NONE);
    target_.drawColor({level, level, level, 255});
    target_.clear();
    for (const Spot& s : spots) {
        // The map's origin is the area's corner: with area.x at 100, a spot at x 150 with radius
        // 30 starts at 20 and is 60 wide.
        const SDL_FRect dst{s.centre.x - area.x - s.radius, s.centre.y - area.y - s.radius, s.radius * 2, s.radius * 2};
        target_.textureTint(glow_, s.color);
        target_.copy(glow_, nullptr, dst);
    }
    target_.target(previous);
    // Drawn at the map's rounded-up size, so it is not rescaled: an area 540.4 wide is covered by
    // 541 pixels.
    const SDL_FRect dst{area.x, area.y, static_cast<float>(width), static_cast<float>(height)};
    target_.copy(map_, nullptr, dst);
}

// Renderers without render targets: a plain veil of darkness with the lights' glow
// added on top. Coarser, but the level stays dark and the lights still show.
void LightMap::applyWithoutTarget(const SDL_FRect& area, float ambient, std::span<const Spot> spots) {
    target_.blendMode(SDL_BLENDMODE_BLEND);
    // Black at alpha 1 - ambient leaves the ambient share of the picture: 0.25 gives alpha 191.
    target_.drawColor({0, 0, 0, Painter::byte(1.0f - ambient)});
    target_.fillRect(area);
    for (const Spot& s : spots) {
        const SDL_FRect dst{s.centre.x - s.radius, s.centre.y - s.radius, s.radius * 2, s.radius * 2};
        // Here the glow is added to the picture instead of multiplying it, so a third of the
        // colour (255 becomes 85) keeps it from washing out the floor.
        target_.textureTint(glow_, {static_cast<Uint8>(s.color.r / 3), static_cast<Uint8>(s.color.g / 3),
                                    static_cast<Uint8>(s.color.b / 3), s.color.a});
        target_.copy(glow_, nullptr, dst);
    }
}

}  // namespace desktop
