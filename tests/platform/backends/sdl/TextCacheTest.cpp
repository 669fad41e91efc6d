#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backends/sdl/TextCache.h"
#include "platform/engine/core/Log.h"

namespace {

using desktop::TextCache;

// Labels render on a software renderer over a plain surface: no window needed.
class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(TextCache::kDefaultFont)) GTEST_SKIP() << "the DejaVu font is not installed";
        ASSERT_EQ(TTF_Init(), 0);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        cache_ = std::make_unique<TextCache>(renderer_, log_);
    }
    void TearDown() override {
        // Torn down in reverse: the cache goes while the renderer and SDL_ttf are still alive, and
        // the renderer before the surface it draws on. This also runs after a skipped SetUp, when
        // the pointers are still null.
        cache_.reset();
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
        if (surface_ != nullptr) TTF_Quit();
    }

    engine::Log log_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextCache> cache_;
};

constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};

TEST_F(TextCacheTest, SameLabelIsRenderedOnceAndEachLookIsItsOwnEntry) {
    const auto* first = cache_->get("Level 3", 32, kBlack, 0, engine::TextAlign::Center);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width, first->height);
    // The same pointer means that the entry was reused and not rendered again.
    EXPECT_EQ(cache_->get("Level 3", 32, kBlack, 0, engine::TextAlign::Center), first);
    EXPECT_EQ(cache_->size(), 1u);
    // Colour, size and text each differ once from the first label, which makes three more entries.
    cache_->get("Level 3", 32, kRed, 0, engine::TextAlign::Center);
    cache_->get("Level 3", 48, kBlack, 0, engine::TextAlign::Center);
    cache_->get("Level 4", 32, kBlack, 0, engine::TextAlign::Center);
    EXPECT_EQ(cache_->size(), 4u);
}

TEST_F(TextCacheTest, WrappedTextStaysWithinItsWidth) {
    const auto* line = cache_->get("one two three four five six", 24, kBlack, 0, engine::TextAlign::Left);
    // A width of 120 turns wrapping on, while 0 above leaves the text on one line.
    const auto* wrapped = cache_->get("one two three four five six", 24, kBlack, 120, engine::TextAlign::Left);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_LE(wrapped->width, 120);
    // More than twice the height of one line means at least three lines.
    EXPECT_GT(wrapped->height, line->height * 2);
}

TEST_F(TextCacheTest, UnusedLabelsAreDroppedAndUsedOnesKept) {
    cache_->get("12", 32, kBlack, 0, engine::TextAlign::Center);
    cache_->get("kept", 32, kBlack, 0, engine::TextAlign::Center);
    // "12" is asked for only once, before the loop, while "kept" is renewed in each frame. Twice
    // the keeping time is long enough that the exact frame of the clean-up doesn't matter.
    for (std::uint64_t i = 0; i < 2 * TextCache::kKeepFrames; ++i) {
        cache_->get("kept", 32, kBlack, 0, engine::TextAlign::Center);
        cache_->endFrame();
    }
    EXPECT_EQ(cache_->size(), 1u);
}

TEST_F(TextCacheTest, NothingToDrawGivesNoTexture) {
    // Empty text and a fully transparent colour have nothing to show, so callers must expect null
    // here.
    EXPECT_EQ(cache_->get("", 32, kBlack, 0, engine::TextAlign::Center), nullptr);
    EXPECT_EQ(cache_->get("x", 32, {0, 0, 0, 0}, 0, engine::TextAlign::Center), nullptr);
    EXPECT_NE(cache_->get("huge", 100000, kBlack, 0, engine::TextAlign::Center), nullptr) << "the size is bounded";
}

// A label keeps its size where it fits, wraps where the box was made for more than one
// line, and shrinks only as far as it must; once drawn as fitted, it stays inside its box.
TEST_F(TextCacheTest, LabelsShrinkAndWrapToFitTheirBox) {
    struct Case {
        const char* text;
        int size, minSize, boxWidth, boxHeight;
        bool shrinks, wraps;
    };
    const Case cases[] = {
        {"Home", 48, 12, 380, 100, false, false},
        {"Siguiente nivel", 48, 12, 260, 100, true, false},       // a box for one line: smaller, not wrapped
        {"one two three", 24, 12, 120, 200, false, true},         // room for three lines
        {"Supercalifragilistic", 40, 12, 240, 200, true, false},  // one word is never split
        {"x2", 200, 12, 60, 30, true, false},                     // too tall for the box
    };
    for (const auto& c : cases) {
        const auto fit = cache_->fit(c.text, c.size, c.minSize, c.boxWidth, c.boxHeight);
        EXPECT_EQ(fit.pixelSize < c.size, c.shrinks) << c.text << " at " << fit.pixelSize;
        EXPECT_EQ(fit.wrapped, c.wraps) << c.text;
        EXPECT_GE(fit.pixelSize, c.minSize) << c.text;
        const auto* r =
            cache_->get(c.text, fit.pixelSize, kBlack, fit.wrapped ? c.boxWidth : 0, engine::TextAlign::Center);
        ASSERT_NE(r, nullptr) << c.text;
        EXPECT_LE(r->width, c.boxWidth) << c.text;
        EXPECT_LE(r->height, c.boxHeight + 2) << c.text;  // the wrapped renderer adds no more than a pixel or so
        // Not shrunk further than needed: one size larger no longer fits on its line.
        if (c.shrinks) {
            const auto* larger = cache_->get(c.text, fit.pixelSize + 1, kBlack, 0, engine::TextAlign::Center);
            ASSERT_NE(larger, nullptr);
            EXPECT_TRUE(larger->width > c.boxWidth || larger->height > c.boxHeight) << c.text;
        }
    }
    // The smallest allowed size is kept even when the label still does not fit.
    EXPECT_EQ(cache_->fit("a long sentence that cannot fit", 40, 20, 30, 10).pixelSize, 20);
}

TEST(TextCacheFont, MissingFontIsReportedOnceAndLabelsAreLeftOut) {
    ASSERT_EQ(TTF_Init(), 0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    engine::Log log;
    {
        // The inner block ends the cache before its renderer is destroyed and SDL_ttf is shut
        // down.
        TextCache cache(renderer, log, "/nonexistent/font.ttf");
        EXPECT_EQ(cache.get("a", 20, kBlack, 0, engine::TextAlign::Center), nullptr);
        // Another text and size, so no earlier entry can answer. The log still gets a single line,
        // because the missing font is reported once and not per label.
        EXPECT_EQ(cache.get("b", 30, kBlack, 0, engine::TextAlign::Center), nullptr);
    }
    EXPECT_EQ(log.captured().size(), 1u);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
}

}  // namespace
