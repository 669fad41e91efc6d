/*
 * Puts test ads on an open window, answers them with synthetic SDL events, and judges the result
 * by screenshot colours and by the list of user actions. A test shows an ad or banner on the
 * shared ad screen, then queues clicks or keys and pumps the window so that they reach the ad.
 * Positions are given in ad units and mapped through the play area. Pixels are read from the
 * latest screenshot, so shoot() has to follow a change before its colours are checked.
 */
#include <SDL.h>

#include <vector>

#include "WindowFixture.h"
#include "platform/backends/sdl/TestAdOverlay.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/sdk/Sandbox.h"
#include "platform/sdk/TestAdScreen.h"

namespace {

using desktop::TestAdOverlay;
using sdk::TestAdScreen;
using sdk::UserAction;

class TestAdOverlayTest : public WindowFixture {
protected:
    // The sandbox is process-wide, so it is reset on both sides of a test: here before the window
    // opens, and in TearDown() after the window is gone.
    void SetUp() override {
        sdk::Sandbox::reset();
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        sdk::Sandbox::reset();
    }

    TestAdScreen& screen() { return TestAdScreen::instance(); }
    void show(TestAdScreen::Kind kind) {
        TestAdScreen::FullScreen ad;
        ad.network = "AdMob";
        ad.unit = "test-unit";
        ad.kind = kind;
        sdk::AdSteering asks;
        // Answers are appended in order, so a test that shows several ads can compare the whole
        // sequence at its end.
        screen().present(ad, asks, [this](UserAction a) { answers.push_back(a); });
    }
    SDL_FPoint adPixel(float x, float y) { return window().playArea().inner(1080, 1920).toPixels(x, y); }
    SDL_FPoint centreOf(const SDL_FRect& r) { return adPixel(r.x + r.w / 2.0f, r.y + r.h / 2.0f); }
    // SDL_PushEvent() returns 1 for a queued event, 0 for a filtered one and a negative number on
    // failure, so anything but 1 fails the test.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Press and release are both queued before the single pump, so the window sees one whole
    // click.
    void click(SDL_FPoint p) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
            push(e);
        }
        window().pumpEvents();
    }
    void key(SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        push(e);
        window().pumpEvents();
    }

    std::vector<UserAction> answers;
};

TEST_F(TestAdOverlayTest, TheWindowIsTheViewerWhileItLives) { EXPECT_TRUE(screen().hasViewer()); }

TEST_F(TestAdOverlayTest, RewardedVideoCountsDownOffersSkipThenClose) {
    canvas();
    show(TestAdScreen::Kind::Rewarded);
    shoot();
    const SDL_FRect area = window().playArea().area;
    EXPECT_GT(
        share({area.x, area.y + area.h * 0.8f, area.w, area.h * 0.15f}, [](auto p) { return near(p, 20, 24, 38); }),
        0.9)
        << "the game is covered";
    EXPECT_TRUE(near(pixel(centreOf(TestAdOverlay::skipControl())), 0, 0, 0, 80)) << "skip offered";
    click(centreOf(TestAdOverlay::closeControl()));
    EXPECT_TRUE(answers.empty()) << "no close before the video's end";

    // The sandbox clock is moved instead of waited for; the extra tenth of a second puts it
    // clearly past the end of the video.
    sdk::Sandbox::advance(TestAdScreen::kRewardedVideoSeconds + 0.1);
    shoot();
    EXPECT_TRUE(near(pixel(centreOf(TestAdOverlay::skipControl())), 20, 24, 38)) << "skip gone once watched";
    click(centreOf(TestAdOverlay::closeControl()));
    EXPECT_EQ(answers, std::vector<UserAction>{UserAction::Earn});
    EXPECT_FALSE(screen().fullScreen());
}

TEST_F(TestAdOverlayTest, SkipAndKeysAnswerAndTheGameGetsNothing) {
    canvas();
    show(TestAdScreen::Kind::Rewarded);
    click(centreOf(TestAdOverlay::skipControl()));
    EXPECT_FALSE(engine().input().pointer().held);
    show(TestAdScreen::Kind::Interstitial);
    key(SDLK_RETURN);
    show(TestAdScreen::Kind::Rewarded);
    key(SDLK_ESCAPE);
    // In the order shown: the skip control, Return on an interstitial, and Escape on a rewarded
    // video that was not watched to its end.
    EXPECT_EQ(answers, (std::vector<UserAction>{UserAction::Skip, UserAction::Close, UserAction::Skip}));
}

TEST_F(TestAdOverlayTest, BannersStackAlongTheBottom) {
    canvas();
    const int admob = screen().showBanner("AdMob", "banner-unit");
    screen().showBanner("Unity Ads", "banner");
    shoot();
    // This is the middle of the lowest strip; one banner height less is the middle of the strip
    // above it.
    const float edge = TestAdOverlay::kHeight - TestAdOverlay::kBannerHeight / 2.0f;
    EXPECT_TRUE(near(pixel(adPixel(200, edge)), 250, 250, 250)) << "first strip";
    EXPECT_TRUE(near(pixel(adPixel(200, edge - TestAdOverlay::kBannerHeight)), 250, 250, 250)) << "second strip";
    screen().hideBanner(admob);
    shoot();
    EXPECT_FALSE(near(pixel(adPixel(200, edge - TestAdOverlay::kBannerHeight)), 250, 250, 250));
}

// A toast's canvas is an overlay: drawn over the banner, where a plain canvas is covered.
TEST_F(TestAdOverlayTest, AnOverlayCanvasDrawsOverTheTestAds) {
    auto& ui = canvas();
    const float y = TestAdOverlay::kHeight - TestAdOverlay::kBannerHeight / 2.0f;
    // Both panels sit at banner height. Being 200 wide and centred on 150 and 930, they span 50 to
    // 250 and 830 to 1030, so neither hides the other's sample point.
    const auto panel = [&](engine::GameObject* parent, const char* name, float x, engine::Color color) {
        auto& image = at(parent, name, x, y, 0).addComponent<engine::Image>();
        image.width = 200;
        image.height = 100;
        image.color = color;
    };
    panel(&ui, "Under", 150, {1, 0, 0, 1});
    auto& toast = at(nullptr, "Toast", 0, 0, 0);
    toast.addComponent<engine::Canvas>().overlay = true;
    panel(&toast, "Plate", 930, {0, 0, 1, 1});
    screen().showBanner("AdMob", "banner-unit");
    shoot();
    EXPECT_TRUE(near(pixel(adPixel(150, y)), 250, 250, 250)) << "a plain canvas is under the banner";
    EXPECT_TRUE(near(pixel(adPixel(930, y)), 0, 0, 255)) << "the overlay is over it";
}

}  // namespace
