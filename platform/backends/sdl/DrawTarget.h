#pragma once

#include <SDL_render.h>

#include <bit>
#include <cstddef>
#include <cstdint>

namespace desktop {

// What the renderers draw with: SDL's drawing calls, each one also folded into a
// fingerprint of the frame; on a dry run only folded in, nothing drawn. Frames with the
// same fingerprint look the same (the pictures behind textures do not change under them),
// so the window can tell an unchanged frame without drawing it.
class DrawTarget {
public:
    explicit DrawTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* renderer() const { return renderer_; }

    // A new frame's fingerprint; `dry`: count the calls only.
    void begin(bool dry);
    bool dry() const { return dry_; }
    std::uint64_t fingerprint() const { return hash_; }

    void geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                  int indexCount);
    void copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& destination);
    // `degrees` clockwise about the destination's centre.
    void copyTurned(SDL_Texture* texture, const SDL_FRect& destination, double degrees);
    void fillRect(const SDL_FRect& rect);
    void clear();
    void drawColor(SDL_Color color);
    void blendMode(SDL_BlendMode mode);
    // nullptr: no clip.
    void clip(const SDL_Rect* rect);
    // nullptr: the window.
    void target(SDL_Texture* texture);
    void textureTint(SDL_Texture* texture, SDL_Color color);

private:
    void fold(const void* data, std::size_t size);
    template <class T>
    void fold(const T& value) {
        fold(&value, sizeof value);
    }
    // A texture by its identity.
    void fold(SDL_Texture* texture) { fold(std::bit_cast<std::uintptr_t>(texture)); }

    SDL_Renderer* renderer_;
    bool dry_ = false;
    std::uint64_t hash_ = 0;
};

}  // namespace desktop
