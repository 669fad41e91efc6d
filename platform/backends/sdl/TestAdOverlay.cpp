/*
 * Draws the test ads that the shared TestAdScreen reports and sends the person's answers back to
 * it. Layout is in units of a 1080 by 1920 canvas, fitted into the given letterbox on each call,
 * so drawing and hit testing must be given the same box to agree. The overlay holds no ad state:
 * each draw and each event asks the screen again for the current ad and time. canClose and canSkip
 * decide both which controls are drawn and which answers are accepted.
 */
#include "TestAdOverlay.h"

#include <cmath>

#include "TextCache.h"
#include "platform/sdk/TestAdScreen.h"

namespace desktop {

namespace {
using sdk::TestAdScreen;
using sdk::UserAction;

constexpr SDL_Color kBannerFill{250, 250, 250, 255};
constexpr SDL_Color kBannerEdge{66, 133, 244, 255};
constexpr SDL_Color kBackdrop{20, 24, 38, 255};
constexpr SDL_Color kPanel{44, 52, 80, 255};
constexpr SDL_Color kInk{255, 255, 255, 255};
constexpr SDL_Color kDarkInk{30, 30, 30, 255};
constexpr SDL_Color kAccent{255, 193, 7, 255};
constexpr SDL_Color kControl{0, 0, 0, 200};

bool inside(const SDL_FRect& r, SDL_FPoint p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

// What the person can do with the ad on screen right now.
bool canClose(const TestAdScreen::FullScreen& ad, double now) {
    // An interstitial can be closed from its first moment, a rewarded video only once watched.
    return ad.kind == TestAdScreen::Kind::Interstitial || ad.watched(now);
}
// For a rewarded ad this is the exact opposite of canClose at the same `now`, so one input never
// gives two answers.
bool canSkip(const TestAdScreen::FullScreen& ad, double now) {
    return ad.kind == TestAdScreen::Kind::Rewarded && !ad.watched(now);
}
}  // namespace

// Spans x 890 to 1020 and y 60 to 190, in the right corner; the skip control ends at x 320, so the
// two cannot overlap.
SDL_FRect TestAdOverlay::closeControl() { return {kWidth - 190.0f, 60.0f, 130.0f, 130.0f}; }
SDL_FRect TestAdOverlay::skipControl() { return {60.0f, 60.0f, 260.0f, 120.0f}; }

TestAdOverlay::TestAdOverlay(DrawTarget& target, TextCache& texts) : painter_(target), texts_(texts) {
    TestAdScreen::instance().setViewer(true);
}

TestAdOverlay::~TestAdOverlay() { TestAdScreen::instance().setViewer(false); }

SDL_FRect TestAdOverlay::toPixels(const SDL_FRect& r, const Letterbox& box) const {
    const Letterbox inner = box.inner(kWidth, kHeight);
    const SDL_FPoint tl = inner.toPixels(r.x, r.y);
    // The corner takes offset and scale, the size only the scale: at 0.5 the 260 by 120 skip
    // control becomes 130 by 60 pixels.
    const float s = inner.scale();
    return {tl.x, tl.y, r.w * s, r.h * s};
}

void TestAdOverlay::label(const std::string& text, float size, SDL_FPoint centre, const Letterbox& box,
                          SDL_Color color) {
    const Letterbox inner = box.inner(kWidth, kHeight);
    // Text is rendered at its final pixel size, not stretched, and never below 8: size 30 at scale
    // 0.2 would be 6 and becomes 8.
    const int pixels = std::max(8, static_cast<int>(std::lround(size * inner.scale())));
    const TextCache::Rendered* r = texts_.get(text, pixels, color, 0, engine::TextAlign::Center);
    if (r == nullptr) return;
    const SDL_FPoint c = inner.toPixels(centre.x, centre.y);
    const SDL_FRect dst{c.x - static_cast<float>(r->width) / 2.0f, c.y - static_cast<float>(r->height) / 2.0f,
                        static_cast<float>(r->width), static_cast<float>(r->height)};
    painter_.target().copy(r->texture, nullptr, dst);
}

void TestAdOverlay::draw(const Letterbox& box) {
    // Banners go first so that a full-screen ad covers them.
    drawBanners(box);
    drawFullScreen(box);
}

void TestAdOverlay::drawBanners(const Letterbox& box) {
    // Banners stack upwards from the bottom edge: the first strip starts at y 1770, the second at
    // 1620.
    float bottom = kHeight;
    for (const auto& banner : TestAdScreen::instance().banners()) {
        const SDL_FRect strip{90.0f, bottom - kBannerHeight, kWidth - 180.0f, kBannerHeight};
        // The edge is a full strip in the edge colour; the fill, 6 units smaller on each side,
        // leaves it showing as a border.
        painter_.fillRoundedRect(toPixels(strip, box), 0.0f, kBannerEdge);
        const SDL_FRect inner{strip.x + 6.0f, strip.y + 6.0f, strip.w - 12.0f, strip.h - 12.0f};
        painter_.fillRoundedRect(toPixels(inner, box), 0.0f, kBannerFill);
        label("Test Ad: " + banner.network + " banner", 44.0f, {kWidth / 2.0f, strip.y + 52.0f}, box, kDarkInk);
        label(banner.unit, 30.0f, {kWidth / 2.0f, strip.y + 106.0f}, box, kDarkInk);
        bottom -= kBannerHeight;
    }
}

void TestAdOverlay::drawFullScreen(const Letterbox& box) {
    const auto ad = TestAdScreen::instance().fullScreen();
    if (!ad) return;
    const double now = TestAdScreen::instance().now();
    // Fills the whole area of the outer box, which may have another shape than the ad's own
    // canvas.
    painter_.fillRoundedRect(box.area, 0.0f, kBackdrop);
    const bool rewarded = ad->kind == TestAdScreen::Kind::Rewarded;
    painter_.fillRoundedRect(toPixels({90.0f, 520.0f, kWidth - 180.0f, 880.0f}, box), 40.0f * box.scale(), kPanel);
    label("Test Ad", 110.0f, {kWidth / 2.0f, 680.0f}, box, kAccent);
    label(ad->network + (rewarded ? " rewarded video" : " interstitial"), 56.0f, {kWidth / 2.0f, 820.0f}, box, kInk);
    label(ad->unit, 34.0f, {kWidth / 2.0f, 910.0f}, box, kInk);
    if (rewarded) {
        // Rounded up so that the last part of a second still shows as 1: with 2.3 s left it says
        // 3, and "Reward earned" waits until nothing remains.
        const int left = static_cast<int>(std::ceil(ad->remaining(now)));
        label(left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned", 72.0f, {kWidth / 2.0f, 1150.0f},
              box, kAccent);
        // The floor of 0.001 avoids dividing by zero for a video of no length. With 7.5 of 30
        // seconds left, `done` is 0.75 and the bar covers 525 of its 700 units.
        const float done = static_cast<float>(1.0 - ad->remaining(now) / std::max(0.001, ad->videoSeconds));
        painter_.fillRoundedRect(toPixels({190.0f, 1260.0f, kWidth - 380.0f, 24.0f}, box), 0.0f, kControl);
        painter_.fillRoundedRect(toPixels({190.0f, 1260.0f, (kWidth - 380.0f) * done, 24.0f}, box), 0.0f, kAccent);
    }
    if (canSkip(*ad, now)) {
        painter_.fillRoundedRect(toPixels(skipControl(), box), 20.0f * box.scale(), kControl);
        const SDL_FRect s = skipControl();
        label("Skip", 56.0f, {s.x + s.w / 2.0f, s.y + s.h / 2.0f}, box, kInk);
    }
    if (canClose(*ad, now)) {
        // Drawn as a circle, but clickAt() accepts the full square around it.
        const SDL_FRect c = toPixels(closeControl(), box);
        painter_.fillCircle({c.x + c.w / 2.0f, c.y + c.h / 2.0f}, c.w / 2.0f, kControl);
        const SDL_FRect r = closeControl();
        label("X", 70.0f, {r.x + r.w / 2.0f, r.y + r.h / 2.0f}, box, kInk);
    }
}

bool TestAdOverlay::clickAt(SDL_FPoint p) {
    auto& screen = TestAdScreen::instance();
    const auto ad = screen.fullScreen();
    if (!ad) return false;
    const double now = screen.now();
    if (canClose(*ad, now) && inside(closeControl(), p)) screen.answer(UserAction::Close);
    if (canSkip(*ad, now) && inside(skipControl(), p)) screen.answer(UserAction::Skip);
    // A click that misses both controls is still taken, or it would press something in the game
    // under the ad.
    return true;
}

bool TestAdOverlay::handle(const SDL_Event& event, const Letterbox& box, SDL_FPoint pixelsPerPoint) {
    auto& screen = TestAdScreen::instance();
    const auto ad = screen.fullScreen();
    if (!ad) return false;
    const double now = screen.now();
    // Chooses what one "back" input means: close when that is offered, otherwise skip.
    const bool forward = canClose(*ad, now);
    switch (event.type) {
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Letterbox inner = box.inner(kWidth, kHeight);
                // Mouse events come in window points: at 2 pixels per point, (100, 50) is pixel
                // (200, 100), which the letterbox then turns into canvas units.
                return clickAt(inner.toCanvas(static_cast<float>(event.button.x) * pixelsPerPoint.x,
                                              static_cast<float>(event.button.y) * pixelsPerPoint.y));
            }
            return true;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE) screen.answer(forward ? UserAction::Close : UserAction::Skip);
            // Confirm keys do nothing during the countdown, so a stray press cannot skip the video
            // and lose the reward.
            if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_SPACE) && forward)
                screen.answer(UserAction::Close);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_B)
                screen.answer(forward ? UserAction::Close : UserAction::Skip);
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A && forward) screen.answer(UserAction::Close);
            return true;
        // Releases still reach the game, so that nothing it saw pressed stays held.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
            return true;
        default:
            // Window and quit events must go on to the rest of the program even while an ad is up.
            return false;
    }
}

}  // namespace desktop
