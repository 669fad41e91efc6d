#include "TextCache.h"

#include <algorithm>

#include "platform/engine/core/Log.h"

namespace desktop {

namespace {
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;

std::string keyOf(const std::string& text, int size, SDL_Color c, int wrap, engine::TextAlign align) {
    std::string key;
    key.reserve(text.size() + 24);
    key += std::to_string(size);
    key += '/';
    key += std::to_string(c.r << 24 | c.g << 16 | c.b << 8 | c.a);
    key += '/';
    key += std::to_string(wrap);
    key += '/';
    key += std::to_string(static_cast<int>(align));
    key += '|';
    key += text;
    return key;
}

int wrappedAlign(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case engine::TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case engine::TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, engine::Log& log, std::string fontFile)
    : renderer_(renderer), log_(log), fontFile_(std::move(fontFile)) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.rendered.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::font(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    if (fontFailed_) return nullptr;
    TTF_Font* opened = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (opened == nullptr) {
        // Said once: without the font every label is left out, the game still runs.
        fontFailed_ = true;
        log_.error("font " + fontFile_ + " cannot be opened (" + TTF_GetError() + "); labels are not drawn");
        return nullptr;
    }
    fonts_.emplace(pixelSize, opened);
    return opened;
}

TextCache::Rendered TextCache::render(const std::string& text, int pixelSize, SDL_Color color, int wrapWidth,
                                      engine::TextAlign align) {
    TTF_Font* f = font(pixelSize);
    if (f == nullptr) return {};
    TTF_SetFontWrappedAlign(f, wrappedAlign(align));
    SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), color, wrapWidth)
                                         : TTF_RenderUTF8_Blended(f, text.c_str(), color);
    if (surface == nullptr) return {};
    Rendered out{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (out.texture != nullptr) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out;
}

const TextCache::Rendered* TextCache::get(const std::string& text, int pixelSize, SDL_Color color, int wrapWidth,
                                          engine::TextAlign align) {
    if (text.empty() || color.a == 0) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    wrapWidth = std::max(0, wrapWidth);
    const std::string key = keyOf(text, pixelSize, color, wrapWidth, align);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Rendered r = render(text, pixelSize, color, wrapWidth, align);
        if (r.texture == nullptr) return nullptr;
        it = entries_.emplace(key, Entry{r, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return &it->second.rendered;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_, [&](auto& item) {
        if (frame_ - item.second.lastUsed < kKeepFrames) return false;
        SDL_DestroyTexture(item.second.rendered.texture);
        return true;
    });
}

}  // namespace desktop
