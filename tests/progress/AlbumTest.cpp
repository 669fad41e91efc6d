/*
 * Builds album scenes as JSON text, loads them and checks the sticker pages, their costume
 * buttons, the arrows and the slide between pages. Tests that need owned stickers store the counts
 * first and then call album(), which writes the scene, loads it and runs one frame. After that
 * they call the component methods a press would reach and read the outcome from the components and
 * the saved preferences.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProgressFixture.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/render/ShapeRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "progress/ClothesManager.h"
#include "progress/PageCollectionsManager.h"
#include "progress/PaginableScroll.h"
#include "progress/PrefKeys.h"
#include "progress/StickersData.h"

namespace {

// A page of the album: three sticker slots (one nested, one hidden) and its costume button.
std::string page(int number, int slots) {
    // The number goes into the object's name, its pageNumber and the paths to its title and
    // button, so these have to agree. The paths also expect the page to be a child of
    // Canvas/Pager.
    const std::string n = std::to_string(number);
    std::string stickers;
    for (int i = 0; i < slots; ++i)
        stickers += std::string(i ? ", " : "") + R"({"name": "S)" + std::to_string(i) +
                    R"(", "tag": "Sticker", "components": [{"type": "Image"}]})";
    // The hidden slot stands before the row. If it were counted, it would take sticker 0 and shift
    // the visible slots by one.
    return R"({"name": "Page)" + n + R"(", "components": [{"type": "PageCollectionsManager", "pageNumber": )" + n +
           R"(, "title": "Canvas/Pager/Page)" + n + R"(/Title", "selectKid": "Canvas/Pager/Page)" + n + R"(/Wear"}],
      "children": [{"name": "Title", "components": [{"type": "Text"}]},
        {"name": "Wear", "components": [{"type": "Button"}]},
        {"name": "Hidden", "tag": "Sticker", "active": false, "components": [{"type": "Image"}]},
        {"name": "Row", "children": [)" +
           stickers + "]}]}";
}

class AlbumTest : public ProgressFixture {
protected:
    // An album of `pages` pages over the two-collection store, with the preview character
    // and the page indicator.
    void album(int pages, int slots = 3) {
        std::string pageList;
        std::string images;
        std::string dots;
        // The three lists grow together, because page i, image Raw i and dot i belong to each
        // other by position.
        for (int i = 0; i < pages; ++i) {
            pageList += (i ? ", " : "") + page(i, slots);
            images += std::string(i ? ", " : "") + "\"Canvas/Raw" + std::to_string(i) + "\"";
            dots += std::string(i ? ", " : "") + R"({"name": "Dot)" + std::to_string(i) +
                    R"(", "children": [{"name": "Lit", "components": [{"type": "Image"}]}]})";
        }
        // Each entry starts with a comma, even the first, because this text is appended after the
        // Dots object in the Canvas children.
        std::string raws;
        for (int i = 0; i < pages; ++i)
            raws += R"(, {"name": "Raw)" + std::to_string(i) + R"(", "components": [{"type": "Image"}]})";
        // The counter gives each call a scene name of its own, so a test can build a second album
        // of another size.
        const std::string name = "Album" + std::to_string(++scenes_);
        // The pager starts at x 360 on a canvas 720 wide, which are the numbers the slide test
        // reckons with. The costume list begins with the plain look, so page n goes with costume n
        // + 1: page 0 with the pyjama, page 1 with the wizard.
        writeScene(name, std::string(R"({"objects": [
          {"name": "Store", "components": [{"type": "StickersData", "collections": )") +
                             kTwoCollections + R"(}]},
          {"name": "Kid", "components": [{"type": "ShapeRenderer", "shape": "Character"}, {"type": "ClothesManager",
            "mat": "Kid", "tail": "Kid/Tail", "catHat": "Kid/CatHat", "pirateHat": "Kid/PirateHat",
            "wizardHat": "Kid/WizardHat", "costumes": [{"type": "NORMAL", "matTexture": "looks/plain"},
            {"type": "PIJAMA", "matTexture": "looks/pyjama"}, {"type": "WIZARD", "matTexture": "looks/wizard"}]}],
           "children": [{"name": "Tail"}, {"name": "CatHat"}, {"name": "PirateHat"}, {"name": "WizardHat"}]},
          {"name": "Canvas", "components": [{"type": "Canvas", "referenceWidth": 720}], "children": [
            {"name": "Left"}, {"name": "Right"},
            {"name": "Pager", "position": [360, 600, 0], "components": [{"type": "Image"}, {"type": "PaginableScroll",
              "speed": 8, "buttonLeft": "Canvas/Left", "buttonRight": "Canvas/Right", "kidsClothes": "Kid",
              "rawImages": [)" +
                             images + R"(]}], "children": [)" + pageList + R"(]},
            {"name": "Dots", "components": [{"type": "CheckCurrentPage", "scroll": "Canvas/Pager"}],
             "children": [)" +
                             dots + "]}" + raws + "]}]}");
        load(name);
        frames(1);
    }
    PaginableScroll& pager() { return component<PaginableScroll>("Canvas/Pager"); }
    PageCollectionsManager& pageOf(int n) {
        return component<PageCollectionsManager>("Canvas/Pager/Page" + std::to_string(n));
    }
    // An empty path means that the slot was given no picture.
    std::string picture(const std::string& path) { return component<engine::Image>(path).sprite.path; }
    bool arrowsAre(bool left, bool right) { return shown("Canvas/Left") == left && shown("Canvas/Right") == right; }
    int scenes_ = 0;
};

TEST_F(AlbumTest, APageLightsItsOwnedStickersAndClearsTheNewStickerBadge) {
    prefs().setInt(PrefKeys::kNewSticker, 1);
    // Collection 1, sticker 0. Owning it twice still counts as one collected item below.
    prefs().setInt("Amount_Stick_1_0", 2);
    engine().device().systemLanguage = engine::SystemLanguage::Spanish;
    album(2);
    // Loading the album is enough to clear the badge, and the change must be saved too, not left
    // pending.
    EXPECT_EQ(pref(PrefKeys::kNewSticker), 0);
    EXPECT_FALSE(prefs().dirty());
    EXPECT_EQ(component<engine::Text>("Canvas/Pager/Page1/Title").text, "Magos");
    // The hidden slot is skipped; the nested ones count in order.
    EXPECT_EQ(pageOf(1).stickers.size(), 3u);
    // Pages and stickers count from 0 in the keys but from 1 in the picture names: sticker 0 of
    // page 1 is "col_2_1". The ending tells owned (_on) from missing (_off).
    EXPECT_EQ(picture("Canvas/Pager/Page1/Row/S0"), "Collection2/obj_a_col_2_1_on");
    EXPECT_EQ(picture("Canvas/Pager/Page1/Row/S1"), "Collection2/obj_b_col_2_2_off");
    EXPECT_EQ(picture("Canvas/Pager/Page1/Row/S2"), "Collection2/obj_c_col_2_3_off");
    EXPECT_EQ(picture("Canvas/Pager/Page1/Hidden"), "");
    EXPECT_EQ(pageOf(1).numberItemsCollected, 1);
    EXPECT_FALSE(component<engine::Button>("Canvas/Pager/Page1/Wear").interactable);
}

TEST_F(AlbumTest, OnlyACompletePageWearsItsCostumeAndASecondPressTakesItOff) {
    for (int s = 0; s < 3; ++s) prefs().setInt(StickersData::countKey(0, s).c_str(), 1);
    album(2);
    EXPECT_TRUE(component<engine::Button>("Canvas/Pager/Page0/Wear").interactable);
    EXPECT_EQ(pageOf(0).numberItemsCollected, 3);
    // The first press stores costume 1, the one of page 0; the second stores 0, the plain look.
    // Both have to end up saved.
    pageOf(0).kidSelected();
    EXPECT_EQ(pref(PrefKeys::kCostume), 1);
    pageOf(0).kidSelected();
    EXPECT_EQ(pref(PrefKeys::kCostume), 0);
    EXPECT_FALSE(prefs().dirty());
}

TEST_F(AlbumTest, APageWithMoreSlotsThanStickersNeverCompletes) {
    for (int s = 0; s < 3; ++s) prefs().setInt(StickersData::countKey(0, s).c_str(), 1);
    // The collection has three stickers, so the fourth slot gets no picture and can never be
    // collected. With 3 of 4 the button stays off, although every sticker is owned.
    album(1, 4);
    EXPECT_EQ(pageOf(0).numberItemsCollected, 3);
    EXPECT_FALSE(component<engine::Button>("Canvas/Pager/Page0/Wear").interactable);
    EXPECT_EQ(picture("Canvas/Pager/Page0/Row/S3"), "");
}

TEST_F(AlbumTest, TheArrowsHideAtTheEnds) {
    album(2);
    EXPECT_TRUE(arrowsAre(false, true));
    pager().MoveRight();
    EXPECT_TRUE(arrowsAre(true, false));
    // Already on the last page: the index must stay at 1 and not run past the end. The second
    // MoveLeft below checks the same at 0.
    pager().MoveRight();
    EXPECT_EQ(pager().index, 1);
    EXPECT_TRUE(arrowsAre(true, false));
    pager().MoveLeft();
    pager().MoveLeft();
    EXPECT_EQ(pager().index, 0);
    EXPECT_TRUE(arrowsAre(false, true));
}

TEST_F(AlbumTest, AMiddlePageShowsBothArrowsAndASinglePageOnlyTheLeft) {
    album(2);
    pager().numberElements = 3;  // the arrows' rule alone, for a page between two others
    pager().index = 1;
    pager().changeVisibleButtons();
    EXPECT_TRUE(arrowsAre(true, true));
    album(1);
    // With one page, index 0 is both the first and the last, and the rule for the last page wins:
    // left shown, right hidden.
    EXPECT_TRUE(arrowsAre(true, false));
    pager().MoveRight();
    EXPECT_EQ(pager().index, 0);
    // A move with nowhere to go must not start a slide.
    EXPECT_FALSE(pager().ismoving);
}

TEST_F(AlbumTest, PagesSlideOneScreenWidthWithTheirImageDotAndPreviewCostume) {
    album(2);
    EXPECT_EQ(pager().positions.size(), 2u);
    // The pager itself moves, not the pages: to show page 1 it goes one reference width to the
    // left, from 360 to -360.
    EXPECT_FLOAT_EQ(pager().positions[1].x, 360.0f - 720.0f);
    EXPECT_TRUE(component<engine::Image>("Canvas/Raw0").isEnabled());
    EXPECT_FALSE(component<engine::Image>("Canvas/Raw1").isEnabled());
    EXPECT_EQ(component<engine::ShapeRenderer>("Kid").sprite.path, "looks/pyjama");
    EXPECT_FALSE(pager().ismoving);

    pager().MoveRight();
    EXPECT_TRUE(pager().ismoving);
    // Index, raw image and preview costume change as soon as the move begins; the dots follow when
    // the next frame runs.
    EXPECT_EQ(component<ClothesManager>("Kid").costumeIndex, 2);
    EXPECT_EQ(component<engine::ShapeRenderer>("Kid").sprite.path, "looks/wizard");
    EXPECT_TRUE(shown("Kid/WizardHat"));
    EXPECT_TRUE(component<engine::Image>("Canvas/Raw1").isEnabled());
    frames(1);
    EXPECT_TRUE(component<engine::Image>("Canvas/Dots/Dot1/Lit").isEnabled());
    EXPECT_FALSE(component<engine::Image>("Canvas/Dots/Dot0/Lit").isEnabled());
    const float x = pager().transform().position().x;
    // After one frame the pager is on its way, strictly between its start and its target.
    EXPECT_LT(x, 360.0f);
    EXPECT_GT(x, -360.0f);
    seconds(3);
    EXPECT_FALSE(pager().ismoving);
    // Compared exactly on purpose: the slide has to end on the target and not just close to it.
    EXPECT_EQ(pager().transform().position().x, -360.0f);
}

}  // namespace
