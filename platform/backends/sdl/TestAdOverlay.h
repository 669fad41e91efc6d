#pragma once

#include <SDL_events.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include <string>

#include "Letterbox.h"
#include "Painter.h"

namespace desktop {

class TextCache;

// The sandbox SDKs' test ads in the window: banner strips along the bottom and, over
// everything, a full-screen test interstitial with a close control or a rewarded test
// video with its countdown, a skip control and, once watched, a close control. While a
// full-screen ad is up it takes every click, touch, key and gamepad button: the game
// below gets none.
//
// Keys: Escape (gamepad B) skips or closes; Return or Space (gamepad A) closes when
// closing is offered.
class TestAdOverlay {
public:
    // Canvas units of the default portrait canvas.
    static constexpr float kWidth = 1080.0f;
    static constexpr float kHeight = 1920.0f;
    static constexpr float kBannerHeight = 150.0f;

    // Where the controls sit, in canvas units, for the window and its tests.
    static SDL_FRect closeControl();
    static SDL_FRect skipControl();

    TestAdOverlay(DrawTarget& target, TextCache& texts);

    // Marks the window as the sandbox's viewer for as long as the overlay lives.
    ~TestAdOverlay();

    void draw(const Letterbox& box);
    // True when the event was for the ad, so the game must not get it. `pixelsPerPoint`:
    // window pixels per event coordinate unit.
    bool handle(const SDL_Event& event, const Letterbox& box, SDL_FPoint pixelsPerPoint);

private:
    void drawBanners(const Letterbox& box);
    void drawFullScreen(const Letterbox& box);
    void label(const std::string& text, float size, SDL_FPoint centre, const Letterbox& box, SDL_Color color);
    SDL_FRect toPixels(const SDL_FRect& canvasRect, const Letterbox& box) const;
    bool clickAt(SDL_FPoint canvasPoint);

    Painter painter_;
    TextCache& texts_;
};

}  // namespace desktop
