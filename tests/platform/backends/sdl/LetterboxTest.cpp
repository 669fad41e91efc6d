/*
 * Checks how a canvas of a given aspect is fitted into a window and how points convert between the
 * two. A table of window and canvas sizes drives the fit test. The other tests take a fitted box
 * and check its mapping in both directions, then fit a second canvas inside it.
 */
#include <gtest/gtest.h>

#include "platform/backends/sdl/Letterbox.h"

namespace {

using desktop::Letterbox;

struct FitCase {
    const char* name;
    int windowW, windowH;
    float refW, refH;
    SDL_FRect area;
    friend std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, KeepsTheCanvasAspectCentredInTheWindow) {
    const auto& c = GetParam();
    const Letterbox box = Letterbox::fit(c.windowW, c.windowH, c.refW, c.refH);
    EXPECT_FLOAT_EQ(box.area.x, c.area.x);
    EXPECT_FLOAT_EQ(box.area.y, c.area.y);
    EXPECT_FLOAT_EQ(box.area.w, c.area.w);
    EXPECT_FLOAT_EQ(box.area.h, c.area.h);
}

// In "wide" the height limits the scale: min(800/1080, 720/1920) = 0.375 gives 405x720, and (800 -
// 405) / 2 leaves 197.5 on each side. A canvas without a usable size gets the whole window, and a
// window of no size gives an empty area.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         ::testing::Values(FitCase{"exact", 405, 720, 1080, 1920, {0, 0, 405, 720}},
                                           FitCase{"wide", 800, 720, 1080, 1920, {197.5f, 0, 405, 720}},
                                           FitCase{"tall", 405, 1000, 1080, 1920, {0, 140, 405, 720}},
                                           FitCase{"no size", 405, 720, 0, -3, {0, 0, 405, 720}},
                                           FitCase{"closed", 0, 0, 1080, 1920, {0, 0, 0, 0}}),
                         [](const auto& test) {
                             // Googletest accepts only letters, digits and underscores in these
                             // names, so "no size" becomes "no_size".
                             std::string n = test.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST(Letterbox, CanvasAndPixelsMapBothWays) {
    const Letterbox box = Letterbox::fit(800, 720, 1080, 1920);
    // With scale 0.375, x is 197.5 + 540 * 0.375 = 400.
    const SDL_FPoint centre = box.toPixels(540, 960);
    EXPECT_FLOAT_EQ(centre.x, 400.0f);
    EXPECT_FLOAT_EQ(centre.y, 360.0f);
    const SDL_FPoint back = box.toCanvas(197.5f, 720.0f);
    EXPECT_FLOAT_EQ(back.x, 0.0f);
    EXPECT_FLOAT_EQ(back.y, 1920.0f);
    // In the bar beside the play area the pointer reads outside the canvas.
    EXPECT_LT(box.toCanvas(10.0f, 10.0f).x, 0.0f);
}

TEST(Letterbox, AnotherCanvasFitsInsideTheArea) {
    // The square is limited by the width of 405, so it sits (720 - 405) / 2 = 157.5 down.
    const Letterbox box = Letterbox::fit(405, 720, 1080, 1920).inner(720, 720);
    EXPECT_FLOAT_EQ(box.area.w, 405.0f);
    EXPECT_FLOAT_EQ(box.area.y, 157.5f);
}

}  // namespace
