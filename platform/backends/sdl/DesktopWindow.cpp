/*
 * Opens the SDL window and renderer and runs the game's frames on them. pumpEvents() feeds the
 * input, draw() renders and presents unless the picture is unchanged, and paceFrame() sleeps until
 * the next deadline. The scene is fitted into a letterboxed play area, whose size the engine gets
 * as its screen size. The drawing helpers share one renderer, so they are built after it and
 * destroyed before it. Window points, renderer pixels and canvas units are kept apart and
 * converted where they meet. The last windowed frame is remembered for leaving fullscreen and for
 * placement().
 */
#include "DesktopWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "DesktopInput.h"
#include "DrawTarget.h"
#include "Letterbox.h"
#include "SdlAudioOutput.h"
#include "SdlDevice.h"
#include "SdlSession.h"
#include "SpriteCache.h"
#include "TestAdOverlay.h"
#include "TextCache.h"
#include "UiRenderer.h"
#include "WorldRenderer.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiSystem.h"

namespace desktop {

namespace {
constexpr Uint32 kRumbleMilliseconds = 200;
constexpr SDL_Color kBars{18, 18, 30, 255};
// An unchanged screen is still drawn again this often, in case the window lost its
// contents without saying so.
constexpr auto kRefreshEvery = std::chrono::seconds(1);

// The canvas space of the scene: its primary canvas, or the default portrait one.
SDL_FPoint referenceSize(const engine::Engine& engine) {
    // A canvas without a positive size would spoil the aspect division in openingSize(), so the
    // default size stands in for it.
    if (const engine::Canvas* c = UiRenderer::primaryCanvas(engine))
        if (c->referenceWidth > 0 && c->referenceHeight > 0)
            return {static_cast<float>(c->referenceWidth), static_cast<float>(c->referenceHeight)};
    const engine::Canvas defaults;
    return {static_cast<float>(defaults.referenceWidth), static_cast<float>(defaults.referenceHeight)};
}

// Opening size: kDefaultHeight tall at the canvas's aspect, smaller on a small screen.
SDL_Point openingSize(SDL_FPoint reference) {
    float height = DesktopWindow::kDefaultHeight;
    SDL_Rect usable;
    // With 800 usable points the height is held to 720 at most, and a 1080 by 1920 reference then
    // gives a width of 405. If the bounds cannot be read, the default height stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        height = std::min(height, static_cast<float>(usable.h) * 0.9f);
    return {static_cast<int>(std::lround(height * reference.x / reference.y)), static_cast<int>(std::lround(height))};
}

bool headlessDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

bool isFullscreenKey(const SDL_Event& event) {
    // Key-ups match too, so that pumpEvents() can keep the release of F11 from the game along with
    // its press.
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
    return key == SDLK_F11 || altEnter;
}

// How much of a window must show on a screen for the window to be found again there.
constexpr int kVisibleEdge = 64;
}  // namespace

engine::Result<void> DesktopWindow::available() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return engine::fail(SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool asked = std::getenv("SDL_VIDEODRIVER") != nullptr;
    engine::Result<void> usable;
    // A driver that shows nothing counts as unusable unless SDL_VIDEODRIVER is set, so a run can
    // still ask for one on purpose.
    if (driver == nullptr || (!asked && headlessDriver(driver)))
        usable =
            engine::fail(std::string("SDL has only its ") + (driver != nullptr ? driver : "no") + " video driver here");
    // SDL counts the inits of a subsystem, so this balances the one above and leaves other users
    // of the video alone. The driver's name is needed before this point.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return usable;
}

DesktopWindow::DesktopWindow(engine::Engine& engine, const std::string& title)
    : engine_(engine), session_(std::make_unique<SdlSession>()) {
    if (!session_->ok()) throw std::runtime_error("no window can be opened: " + session_->error());
    // SDL reads this hint when a texture is created, so it has to be set before the caches make
    // any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const SDL_Point size = openingSize(referenceSize(engine));
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) throw std::runtime_error(std::string("no window can be opened: ") + SDL_GetError());
    // Below this the smallest labels (the help names) are no longer readable.
    SDL_SetWindowMinimumSize(window_, 360, 640);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // The software renderer is tried only when no accelerated one with render targets can be made.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        // Copied first, because destroying the window may change SDL's error text. The destructor
        // does not run when a constructor throws, so the window has to be destroyed here.
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("no renderer for the window: " + why);
    }
    // The draw target and the caches come first, as the world, UI and ad renderers are built from
    // them.
    draws_ = std::make_unique<DrawTarget>(renderer_);
    sprites_ = std::make_unique<SpriteCache>(renderer_, engine.resources(), engine.log());
    texts_ = std::make_unique<TextCache>(renderer_, engine.log());
    world_ = std::make_unique<WorldRenderer>(*draws_, *sprites_);
    ui_ = std::make_unique<UiRenderer>(*draws_, *sprites_, *texts_);
    ads_ = std::make_unique<TestAdOverlay>(*draws_, *texts_);
    input_ = std::make_unique<DesktopInput>(engine);
    audio_ = std::make_unique<SdlAudioOutput>(engine.log());
    // An output that did not open is not handed over; the engine keeps the one it had.
    if (audio_->isOpen()) engine.audio().setOutput(audio_.get());
    device_ = std::make_unique<SdlDevice>(engine.device(), engine.log(),
                                          [this] { return input_->rumble(kRumbleMilliseconds); });
    updateScreenSize();
    rememberWindowedFrame();
}

DesktopWindow::~DesktopWindow() {
    // Has to come before audio_ is reset, or the engine would keep a pointer to a destroyed
    // output. An output that someone else has set since is left in place.
    if (engine_.audio().output() == audio_.get()) engine_.audio().setOutput(nullptr);
    // The device goes before the input because its rumble callback calls input_. The drawing
    // helpers follow in reverse order of building, and the renderer and window go last.
    device_.reset();
    audio_.reset();
    input_.reset();
    ads_.reset();
    ui_.reset();
    world_.reset();
    texts_.reset();
    sprites_.reset();
    draws_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

// Worked out from the current output size on each call, so there is no stored box to go stale
// after a resize.
Letterbox DesktopWindow::playArea() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_FPoint reference = referenceSize(engine_);
    return Letterbox::fit(w, h, reference.x, reference.y);
}

ScreenArea DesktopWindow::onScreen(const SDL_FRect& pixels) const {
    int x = 0;
    int y = 0;
    int pointsW = 0;
    int pixelsW = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &pointsW, nullptr);
    SDL_GetRendererOutputSize(renderer_, &pixelsW, nullptr);
    ScreenArea out;
    // With 1600 pixels across 800 points the ratio is 2, so a part starting 100 pixels in lies 50
    // points from the window's left edge. The horizontal ratio serves both axes, and 1 replaces it
    // when either width is zero.
    out.pixelsPerPoint = pointsW > 0 && pixelsW > 0 ? static_cast<double>(pixelsW) / pointsW : 1.0;
    out.x = x + static_cast<int>(std::lround(pixels.x / out.pixelsPerPoint));
    out.y = y + static_cast<int>(std::lround(pixels.y / out.pixelsPerPoint));
    out.width = static_cast<int>(std::lround(pixels.w / out.pixelsPerPoint));
    out.height = static_cast<int>(std::lround(pixels.h / out.pixelsPerPoint));
    out.shown = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
    return out;
}

ScreenArea DesktopWindow::playAreaOnScreen() const { return onScreen(playArea().area); }

ScreenArea DesktopWindow::windowOnScreen() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return onScreen({0, 0, static_cast<float>(w), static_cast<float>(h)});
}

// SDL's desktop fullscreen flag contains the plain fullscreen bit, so this test is true for either
// kind.
bool DesktopWindow::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void DesktopWindow::rememberWindowedFrame() {
    // Sizes read in these states would overwrite the frame to go back to, so the last normal one
    // is kept.
    if (isFullscreen() || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    // The place is given to the window manager for the frame around the window, but read
    // back for the window inside it: kept as the frame's, so that it does not creep.
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        windowed_.x -= left;
        windowed_.y -= top;
    }
}

WindowPlacement DesktopWindow::placement() const {
    // Position and size are the windowed ones even in fullscreen, so a saved placement still knows
    // what to return to.
    WindowPlacement p = windowed_;
    p.fullscreen = isFullscreen();
    return p;
}

std::optional<SDL_Rect> DesktopWindow::screenShowing(const WindowPlacement& p) const {
    const SDL_Rect frame{p.x, p.y, p.width, p.height};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect screen;
        SDL_Rect seen;
        // A window 400 wide at x 1880 on a screen ending at 1920 shows only 40 columns, under the
        // 64 needed, so that screen does not count. Windows smaller than the edge have to show
        // whole. The first screen that passes is taken.
        if (SDL_GetDisplayBounds(i, &screen) == 0 && SDL_IntersectRect(&frame, &screen, &seen) == SDL_TRUE &&
            seen.w >= std::min(kVisibleEdge, p.width) && seen.h >= std::min(kVisibleEdge, p.height)) {
            SDL_Rect usable;
            return SDL_GetDisplayUsableBounds(i, &usable) == 0 ? usable : screen;
        }
    }
    return std::nullopt;
}

void DesktopWindow::place(const WindowPlacement& wanted) {
    const std::optional<SDL_Rect> screen = screenShowing(wanted);
    WindowPlacement p = wanted;
    if (screen) {
        // Wholly on that screen, as far as it fits: screens change between launches.
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
        // The borders take their share of the screen: on a usable width of 1000 with borders of 5
        // on each side, a width of 1200 shrinks to 990. The outer max keeps the size positive.
        p.width = std::max(1, std::min(p.width, screen->w - left - right));
        p.height = std::max(1, std::min(p.height, screen->h - top - bottom));
        // On that same screen, starting at 0, a window 600 wide wanted at x 700 moves to 1000 -
        // 600 - 10 = 390. The inner max keeps the upper bound from falling below the lower one,
        // which std::clamp does not allow.
        p.x = std::clamp(p.x, screen->x, std::max(screen->x, screen->x + screen->w - p.width - left - right));
        p.y = std::clamp(p.y, screen->y, std::max(screen->y, screen->y + screen->h - p.height - top - bottom));
    }
    if (!screen) {
        engine_.log().warning("window: the saved frame " + std::to_string(p.width) + "x" + std::to_string(p.height) +
                              " at " + std::to_string(p.x) + "," + std::to_string(p.y) +
                              " is on no screen; the window stays where it opened");
    } else {
        SDL_SetWindowSize(window_, p.width, p.height);
        SDL_SetWindowPosition(window_, p.x, p.y);
        // Until the window manager has answered, SDL reads back the asked place as the
        // window's own, which is not the frame's.
        windowed_ = p;
        windowed_.fullscreen = false;
    }
    // Applies also when the saved frame was on no screen: the fullscreen wish is kept even if the
    // place is not.
    if (p.fullscreen != isFullscreen()) toggleFullscreen();
    updateScreenSize();
}

void DesktopWindow::toggleFullscreen() {
    const bool goFull = !isFullscreen();
    // Has to happen before the switch, because rememberWindowedFrame() records nothing once the
    // window is fullscreen.
    if (goFull) rememberWindowedFrame();
    if (SDL_SetWindowFullscreen(window_, goFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        engine_.log().warning(std::string("window: fullscreen cannot be switched: ") + SDL_GetError());
    // Not every window manager gives the old frame back by itself.
    if (!goFull && windowed_.width > 0 && windowed_.height > 0) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    updateScreenSize();
}

void DesktopWindow::updateScreenSize() {
    const Letterbox box = playArea();
    // The bars around the play area are left out, so the engine lays itself out for the part it
    // really draws in.
    engine_.device().screenWidth = static_cast<int>(std::lround(box.area.w));
    engine_.device().screenHeight = static_cast<int>(std::lround(box.area.h));
}

bool DesktopWindow::pumpEvents() {
    int pointsW = 0;
    int pointsH = 0;
    int pixelsW = 0;
    int pixelsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
    const Letterbox box = playArea();
    // Mouse events come in points but the box is in pixels. A window without a size gives a ratio
    // of 1 instead of a division by zero.
    const SDL_FPoint pixelsPerPoint{pointsW > 0 ? static_cast<float>(pixelsW) / pointsW : 1.0f,
                                    pointsH > 0 ? static_cast<float>(pixelsH) / pointsH : 1.0f};
    input_->setPointerSpace(box, pixelsPerPoint.x, pixelsPerPoint.y);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (isFullscreenKey(event)) {
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0) toggleFullscreen();
            // Repeats and the release are dropped as well; only the first key-down toggles.
            continue;
        }
        // The ad overlay sees each event first, and one it takes does not reach the game. Window
        // events go on to windowEvent() in either case.
        if (!ads_->handle(event, box, pixelsPerPoint)) input_->handle(event);
        if (event.type == SDL_WINDOWEVENT) windowEvent(event.window.event);
    }
    input_->finishEvents();
    return !input_->quitRequested();
}

void DesktopWindow::windowEvent(int what) {
    // Whatever happened to the window may have cost it its contents, so the next draw() must not
    // be skipped.
    invalidated_ = true;
    switch (what) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateScreenSize();
            rememberWindowedFrame();
            break;
        case SDL_WINDOWEVENT_MOVED:
            rememberWindowedFrame();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            suspended_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            // These events also come to a window that was not suspended, whose pacing must run on
            // undisturbed.
            if (suspended_) pacer_.restart();
            suspended_ = false;
            break;
        default:
            break;
    }
}

// Sleeps one fixed step, not until the window is back: events have to be pumped between steps for
// suspended_ to clear.
void DesktopWindow::waitWhileSuspended() { SDL_Delay(kSuspendedWaitMs); }

// A dry pass makes the same sequence of drawing calls as a real one, so that their fingerprints
// can be compared.
void DesktopWindow::render(bool dry) {
    draws_->begin(dry);
    // Target and clip are reset first so that the clear covers the whole output, including the
    // bars around the play area.
    draws_->target(nullptr);
    draws_->clip(nullptr);
    draws_->blendMode(SDL_BLENDMODE_NONE);
    draws_->drawColor(kBars);
    draws_->clear();
    const Letterbox box = playArea();
    world_->draw(engine_, box.area, device_->shakeOffset(SdlDevice::nowSeconds()));
    // An SDL clip takes whole pixels: the corner is cut down and the size rounded up, so a width
    // of 300.2 clips at 301.
    const SDL_Rect clip{static_cast<int>(box.area.x), static_cast<int>(box.area.y),
                        static_cast<int>(std::ceil(box.area.w)), static_cast<int>(std::ceil(box.area.h))};
    draws_->clip(&clip);
    // Later calls paint over earlier ones: the UI over the world, ads over the UI, and overlays on
    // top of them all.
    ui_->draw(engine_, box, engine_.ui().pressed());
    ads_->draw(box);
    ui_->drawOverlays(engine_, box, engine_.ui().pressed());
    draws_->clip(nullptr);
}

void DesktopWindow::draw() {
    if (!showsSameFrame()) {
        render();
        SDL_RenderPresent(renderer_);
        ++framesShown_;
        // Compared before shown_ is overwritten: still_ becomes true once two drawn frames in a
        // row are the same.
        still_ = draws_->fingerprint() == shown_;
        shown_ = draws_->fingerprint();
        lastShown_ = FramePacer::Clock::now();
        invalidated_ = false;
    }
    // Reached for skipped frames too, so the text cache is told of the end of every draw().
    texts_->endFrame();
}

bool DesktopWindow::showsSameFrame() {
    // While the screen changes, every frame is drawn at once: looking first would only
    // add to the frame's cost.
    if (!still_ || invalidated_ || FramePacer::Clock::now() - lastShown_ >= kRefreshEvery) return false;
    render(true);
    if (draws_->fingerprint() == shown_) return true;
    still_ = false;
    return false;
}

void DesktopWindow::paceFrame() {
    const auto deadline = pacer_.nextDeadline(FramePacer::Clock::now(), engine_.device().targetFrameRate);
    // Waiting for a point in time rather than a fixed span lets the frame's own work count towards
    // it; a deadline already past returns at once.
    std::this_thread::sleep_until(deadline);
}

float DesktopWindow::frameSeconds() {
    return pacer_.frameSeconds(FramePacer::Clock::now(), engine_.device().targetFrameRate);
}

bool DesktopWindow::screenshot(const std::string& pngPath) {
    // Drawn afresh because the renderer's contents cannot be relied on after a present. Nothing is
    // presented here, so shown_ still describes what is in the window.
    render();
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool saved = false;
    if (surface != nullptr &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0)
        saved = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    // Logged before the surface is freed, while SDL's error text is still the one from the failed
    // step.
    if (!saved) engine_.log().error("screenshot " + pngPath + " not written: " + SDL_GetError());
    // SDL accepts a null surface here, so a failed creation needs no branch of its own.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace desktop
