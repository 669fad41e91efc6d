/*
 * Each drawing call mixes a tag and its arguments into hash_ and, unless dry_ is set, hands them
 * on to SDL. begin() restarts the hash, so it must come before a frame's first call, and the
 * fingerprint is complete only after the last one. A dry and a real pass that make the same calls
 * with the same values in the same order end with the same hash.
 */
#include "DrawTarget.h"

#include <cstring>

namespace desktop {

namespace {
constexpr std::uint64_t kSeed = 0x9e3779b97f4a7c15ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;

// Folded first in every drawing call, so that calls with equal arguments still differ; clear()
// adds nothing but its tag. A new kind of call needs a value of its own.
enum class Call : std::uint8_t { Geometry, Copy, CopyTurned, FillRect, Clear, DrawColor, Blend, Clip, Target, Tint };

std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
    hash ^= word + kSeed + (hash << 6) + (hash >> 2);
    return hash * kPrime;
}
}  // namespace

void DrawTarget::begin(bool dry) {
    dry_ = dry;
    hash_ = kSeed;
    int w = 0;
    int h = 0;
    // The size goes into the hash, so a resized output counts as a change even when the calls stay
    // the same.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    fold(w);
    fold(h);
}

void DrawTarget::fold(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t word = 0;
    for (; size >= sizeof word; size -= sizeof word, bytes += sizeof word) {
        std::memcpy(&word, bytes, sizeof word);
        hash_ = mix(hash_, word);
    }
    // Up to seven bytes remain. Assigning the whole word first replaces what the last full word
    // left in the bytes the tail does not reach. Three 20-byte vertices make 60 bytes: seven
    // words, then a tail of four.
    word = size;
    std::memcpy(&word, bytes, size);
    hash_ = mix(hash_, word);
}

void DrawTarget::geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                          int indexCount) {
    fold(Call::Geometry);
    fold(texture);
    fold(vertices, sizeof(SDL_Vertex) * static_cast<std::size_t>(vertexCount));
    if (indices != nullptr) fold(indices, sizeof(int) * static_cast<std::size_t>(indexCount));
    if (!dry_) SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
}

void DrawTarget::copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& destination) {
    fold(Call::Copy);
    fold(texture);
    if (source != nullptr) fold(*source);
    fold(destination);
    if (!dry_) SDL_RenderCopyF(renderer_, texture, source, &destination);
}

void DrawTarget::copyTurned(SDL_Texture* texture, const SDL_FRect& destination, double degrees) {
    fold(Call::CopyTurned);
    fold(texture);
    fold(destination);
    fold(degrees);
    if (!dry_) SDL_RenderCopyExF(renderer_, texture, nullptr, &destination, degrees, nullptr, SDL_FLIP_NONE);
}

void DrawTarget::fillRect(const SDL_FRect& rect) {
    fold(Call::FillRect);
    fold(rect);
    if (!dry_) SDL_RenderFillRectF(renderer_, &rect);
}

void DrawTarget::clear() {
    fold(Call::Clear);
    if (!dry_) SDL_RenderClear(renderer_);
}

void DrawTarget::drawColor(SDL_Color color) {
    fold(Call::DrawColor);
    fold(color);
    if (!dry_) SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
}

void DrawTarget::blendMode(SDL_BlendMode mode) {
    fold(Call::Blend);
    fold(mode);
    if (!dry_) SDL_SetRenderDrawBlendMode(renderer_, mode);
}

void DrawTarget::clip(const SDL_Rect* rect) {
    fold(Call::Clip);
    if (rect != nullptr) fold(*rect);
    if (!dry_) SDL_RenderSetClipRect(renderer_, rect);
}

void DrawTarget::target(SDL_Texture* texture) {
    fold(Call::Target);
    fold(texture);
    if (!dry_) SDL_SetRenderTarget(renderer_, texture);
}

void DrawTarget::textureTint(SDL_Texture* texture, SDL_Color color) {
    fold(Call::Tint);
    fold(texture);
    fold(color);
    if (dry_) return;
    // The tint is state kept in the texture: it holds for later copies until it is set again.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

}  // namespace desktop
