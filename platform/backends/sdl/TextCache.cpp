/*
 * Renders labels into textures and finds the largest font size at which a text fits a box. fit()
 * measures only and remembers its answers; get() renders on a miss and stamps the entry with the
 * current frame. Both draw on one table of fonts, opened per pixel size on demand. endFrame() must
 * be called once per frame, since its counter is what ages unused textures and lets them be
 * destroyed.
 */
#include "TextCache.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/Log.h"

namespace desktop {

namespace {
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;
// Fits are a few bytes each; a countdown adds one a second, so the table is simply
// started over when it grows this large.
constexpr std::size_t kMaxFits = 4096;

// The words of a text and where it breaks lines of its own ('\n').
std::vector<std::vector<std::string>> linesOfWords(const std::string& text) {
    // Starts with one line, so an empty text gives one line without words, and "a\n\nb" gives
    // three with the middle one empty. Runs of spaces give no empty words.
    std::vector<std::vector<std::string>> lines(1);
    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) lines.back().push_back(word);
        word.clear();
    };
    for (char ch : text) {
        if (ch == '\n') {
            endWord();
            lines.emplace_back();
        } else if (ch == ' ') {
            endWord();
        } else {
            word += ch;
        }
    }
    endWord();
    return lines;
}

int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    // A text that cannot be measured counts as width 0 and so as fitting.
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

std::string keyOf(const std::string& text, int size, SDL_Color c, int wrap, engine::TextAlign align) {
    std::string key;
    key.reserve(text.size() + 24);
    key += std::to_string(size);
    key += '/';
    // Red of 128 or more sets the sign bit, so opaque white is written as -1; the number is still
    // unique per colour.
    key += std::to_string(c.r << 24 | c.g << 16 | c.b << 8 | c.a);
    key += '/';
    key += std::to_string(wrap);
    key += '/';
    key += std::to_string(static_cast<int>(align));
    key += '|';
    // The text comes last, after the numbers, so that a '/' or '|' inside it cannot make two keys
    // equal.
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
    // Needs the renderer and SDL_ttf still running, so the cache must go before both.
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.rendered.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::font(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    // After one failure no further size is tried; sizes opened earlier keep working.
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
    // Alignment is a setting of the font, which labels of the same size share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(f, wrappedAlign(align));
    SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), color, wrapWidth)
                                         : TTF_RenderUTF8_Blended(f, text.c_str(), color);
    if (surface == nullptr) return {};
    Rendered out{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (out.texture != nullptr) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out;
}

bool TextCache::fitsAt(const std::string& text, int pixelSize, int boxWidth, int boxHeight, bool mayWrap,
                       bool& wrapped) {
    TTF_Font* f = font(pixelSize);
    // Without a font nothing is drawn, so the requested size is accepted as it is.
    if (f == nullptr) return true;
    const int lineHeight = TTF_FontLineSkip(f);
    const auto parts = linesOfWords(text);
    wrapped = false;
    if (parts.size() == 1 && widthOf(f, text) <= boxWidth) return TTF_FontHeight(f) <= boxHeight;
    // Greedy wrapping, as the renderer wraps: a word goes on the line while it fits.
    int lines = 0;
    for (const auto& words : parts) {
        std::string line;
        ++lines;
        for (const auto& w : words) {
            // A word is never split: one that is too wide rejects this size, and fit() goes on to
            // a smaller one.
            if (widthOf(f, w) > boxWidth) return false;
            const std::string longer = line.empty() ? w : line + " " + w;
            if (line.empty() || widthOf(f, longer) <= boxWidth) {
                line = longer;
            } else {
                if (!mayWrap) return false;
                ++lines;
                line = w;
            }
        }
    }
    // Also set for a text that has only its own line breaks, since it too takes more than one
    // line.
    wrapped = true;
    // The last line needs its height, the others the line skip: three lines with skip 50 and
    // height 48 take 148.
    return (lines - 1) * lineHeight + TTF_FontHeight(f) <= boxHeight;
}

TextCache::Fit TextCache::fit(const std::string& text, int pixelSize, int minPixelSize, int boxWidth, int boxHeight) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Clamped after pixelSize, which is its upper bound: a minimum of 60 for a size of 40 becomes
    // 40.
    minPixelSize = std::clamp(minPixelSize, kMinPixelSize, pixelSize);
    const std::string key = std::to_string(pixelSize) + '/' + std::to_string(minPixelSize) + '/' +
                            std::to_string(boxWidth) + '/' + std::to_string(boxHeight) + '|' + text;
    if (const auto it = fits_.find(key); it != fits_.end()) return it->second;
    // A box made for one line at the label's size keeps it on one line ("Next level" on a
    // button), however small that makes it; a taller box lets it wrap.
    TTF_Font* full = font(pixelSize);
    // Two lines must fit at full size: with skip 50 and height 48 the box needs 98 pixels.
    const bool mayWrap = full == nullptr || TTF_FontLineSkip(full) + TTF_FontHeight(full) <= boxHeight;
    Fit found{minPixelSize, false};
    bool wrapped = false;
    if (fitsAt(text, pixelSize, boxWidth, boxHeight, mayWrap, wrapped)) {
        found = {pixelSize, wrapped};
    } else {
        // The largest size that fits, between the smallest allowed and the one that did not.
        int low = minPixelSize;
        int high = pixelSize - 1;
        // Called only for the wrap flag of the fallback: if no size fits, the smallest is returned
        // although it overflows.
        fitsAt(text, low, boxWidth, boxHeight, mayWrap, found.wrapped);
        // Relies on smaller sizes fitting whenever a larger one does. With 20 to 39 open and 29
        // the largest that fits, it tries 29, 34, 31 and 30, then stops with 29 in `found`.
        while (low <= high) {
            const int mid = (low + high) / 2;
            if (fitsAt(text, mid, boxWidth, boxHeight, mayWrap, wrapped)) {
                found = {mid, wrapped};
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
    }
    if (fits_.size() >= kMaxFits) fits_.clear();
    fits_.emplace(key, found);
    return found;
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
        // A failed rendering is not stored, so the next call tries again.
        if (r.texture == nullptr) return nullptr;
        it = entries_.emplace(key, Entry{r, frame_}).first;
    }
    it->second.lastUsed = frame_;
    // The pointer is good until endFrame() drops the entry, so callers should ask again each
    // frame.
    return &it->second.rendered;
}

void TextCache::endFrame() {
    ++frame_;
    // The sweep runs once every kKeepFrames frames, so an unused texture lasts at least that long
    // but less than twice as long: one last used in frame 1 survives the first sweep and goes at
    // the second.
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_, [&](auto& item) {
        if (frame_ - item.second.lastUsed < kKeepFrames) return false;
        // Erasing the entry would not free the texture, so it is destroyed here first.
        SDL_DestroyTexture(item.second.rendered.texture);
        return true;
    });
}

}  // namespace desktop
