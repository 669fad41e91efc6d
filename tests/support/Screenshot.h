#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// A PNG read back as RGBA pixels, with the tolerant looks the screenshot checks need.
class Screenshot {
public:
    struct Rgba {
        int r = 0, g = 0, b = 0, a = 0;
        int luma() const { return (r * 3 + g * 6 + b) / 10; }
    };

    explicit Screenshot(const std::string& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;
    ~Screenshot() { SDL_FreeSurface(surface_); }

    // GM_SDL_SHOTS=DIR keeps a copy of each picture there under `name`, to look at them.
    static void keep(const std::string& file, const std::string& name) {
        const char* dir = std::getenv("GM_SDL_SHOTS");
        if (dir == nullptr) return;
        std::error_code ec;
        std::filesystem::copy_file(file, std::filesystem::path(dir) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    Rgba pixel(int x, int y) const {
        x = std::clamp(x, 0, surface_->w - 1);
        y = std::clamp(y, 0, surface_->h - 1);
        const auto* px = static_cast<const Uint8*>(surface_->pixels) +
                         static_cast<std::ptrdiff_t>(y) * surface_->pitch + static_cast<std::ptrdiff_t>(x) * 4;
        return {px[0], px[1], px[2], px[3]};
    }
    static bool near(Rgba p, Rgba want, int tolerance) {
        return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
               std::abs(p.b - want.b) <= tolerance;
    }

    // Share of the pixels of a rectangle that pass a test, looking at every `step`-th one.
    template <class Pred>
    double share(SDL_Rect r, Pred pred, int step = 1) const {
        int hits = 0;
        int total = 0;
        forEach(r, step, [&](int, int, Rgba p) {
            ++total;
            if (pred(p)) ++hits;
        });
        return total == 0 ? 0.0 : static_cast<double>(hits) / total;
    }

    // The centre of the pixels close to a colour, if there are enough of them to be a shape.
    std::optional<SDL_FPoint> centreOf(Rgba want, int tolerance, int minPixels = 20) const {
        double sx = 0, sy = 0;
        int n = 0;
        forEach({0, 0, surface_->w, surface_->h}, 1, [&](int x, int y, Rgba p) {
            if (!near(p, want, tolerance)) return;
            sx += x;
            sy += y;
            ++n;
        });
        if (n < minPixels) return std::nullopt;
        return SDL_FPoint{static_cast<float>(sx / n), static_cast<float>(sy / n)};
    }

    // The smallest rectangle holding every pixel close to a colour, if any is.
    std::optional<SDL_Rect> boundsOf(Rgba want, int tolerance) const {
        int left = surface_->w, top = surface_->h, right = -1, bottom = -1;
        forEach({0, 0, surface_->w, surface_->h}, 1, [&](int x, int y, Rgba p) {
            if (!near(p, want, tolerance)) return;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        });
        if (right < 0) return std::nullopt;
        return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    }

private:
    template <class F>
    void forEach(SDL_Rect r, int step, F f) const {
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, surface_->h); y += step)
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, surface_->w); x += step) f(x, y, pixel(x, y));
    }

    SDL_Surface* surface_ = nullptr;
};
