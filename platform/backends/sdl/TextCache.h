#pragma once

#include <SDL_render.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/engine/ui/Text.h"

namespace engine {
class Log;
}

namespace desktop {

// Rendered labels, cached by text, pixel size, colour, wrap width and alignment, so
// that a label that does not change is rendered once. Entries unused for a while are
// dropped (a countdown makes a new text every second).
class TextCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr std::uint64_t kKeepFrames = 120;

    TextCache(SDL_Renderer* renderer, engine::Log& log, std::string fontFile = kDefaultFont);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // The pixel size and wrapping at which a label fits its box: the largest size up to
    // `pixelSize` (and not under `minPixelSize`) at which it fits on one line, or, in a box
    // tall enough for two lines at `pixelSize`, wrapped at the box's width without
    // splitting a word, within the box's height.
    struct Fit {
        int pixelSize = 0;
        bool wrapped = false;
    };
    Fit fit(const std::string& text, int pixelSize, int minPixelSize, int boxWidth, int boxHeight);

    // nullptr for an empty text or when no font can be opened. `wrapWidth` 0: one line.
    const Rendered* get(const std::string& text, int pixelSize, SDL_Color color, int wrapWidth,
                        engine::TextAlign align);
    void endFrame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* font(int pixelSize);
    // Whether the text fits the box at this size, and if it needs wrapping for that.
    bool fitsAt(const std::string& text, int pixelSize, int boxWidth, int boxHeight, bool mayWrap, bool& wrapped);
    Rendered render(const std::string& text, int pixelSize, SDL_Color color, int wrapWidth, engine::TextAlign align);

    SDL_Renderer* renderer_;
    engine::Log& log_;
    std::string fontFile_;
    bool fontFailed_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, Fit> fits_;
    std::uint64_t frame_ = 0;
};

}  // namespace desktop
