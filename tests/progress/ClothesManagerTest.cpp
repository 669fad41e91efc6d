/*
 * Checks that the character wears the costume number kept in the preferences and that the menu
 * markers, coin label and badges follow their own keys. Control runs through the preferences: a
 * test writes a key, runs a frame, and reads the sprite, accessories, colours or text that the
 * components set. The scene comes in two forms, one that follows later costume changes and one
 * that keeps the look it started with.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProgressFixture.h"
#include "platform/engine/render/ShapeRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "progress/ClothesManager.h"
#include "progress/PrefKeys.h"

namespace {

class ClothesManagerTest : public ProgressFixture {
protected:
    // A character wearing the saved costume, with or without following later changes; a
    // worn-costume marker for the cat, a coin label and the two menu badges.
    void scene(bool dressing) {
        // Each mode gets its own scene name, so the two forms never share one.
        const std::string name = std::string("Looks") + (dressing ? "Dressing" : "Fixed");
        // A costume's number is its place in this list: 0 plain, 1 pyjama, 2 wizard, 3 pirate, 4
        // zombie, 5 cat. The marker's index 5 therefore stands for the cat, and the list has to
        // keep this order for the tests to hold.
        writeScene(name, std::string(R"({"objects": [
          {"name": "Kid", "components": [{"type": "ShapeRenderer", "shape": "Character"}, {"type": "ClothesManager",
            "isDressingMode": )") +
                             (dressing ? "true" : "false") + R"(,
            "mat": "Kid", "tail": "Kid/Tail", "catHat": "Kid/CatHat", "pirateHat": "Kid/PirateHat",
            "wizardHat": "Kid/WizardHat", "costumes": [
              {"type": "NORMAL", "matTexture": "looks/plain"}, {"type": "PIJAMA", "matTexture": "looks/pyjama"},
              {"type": "WIZARD", "matTexture": "looks/wizard"}, {"type": "PIRATE", "matTexture": "looks/pirate"},
              {"type": "ZOMBIE", "matTexture": "looks/zombie"}, {"type": "CAT", "matTexture": "looks/cat"}]}],
           "children": [{"name": "Tail"}, {"name": "CatHat"}, {"name": "PirateHat"}, {"name": "WizardHat"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "CatChoice", "components": [{"type": "Image", "color": "#808080"}, {"type": "CheckClothesSelected",
              "index": 5, "checkImage": "Canvas/CatChoice/Tick", "backgroundImg": "Canvas/CatChoice",
              "selected": "#00FF00", "unselected": "#FF0000"}],
             "children": [{"name": "Tick", "components": [{"type": "Image"}]}]},
            {"name": "Coins", "components": [{"type": "Text"}, {"type": "UpdateMoneyScript"}]},
            {"name": "WheelButton", "components": [{"type": "AlertWheelTickets", "alert": "Canvas/WheelButton/Badge"}],
             "children": [{"name": "Badge"}]},
            {"name": "AlbumButton", "components": [{"type": "AlertNewSticker", "alert": "Canvas/AlbumButton/Badge"}],
             "children": [{"name": "Badge"}]}]}]})");
        load(name);
        frames(1);
    }
    std::string texture() { return component<engine::ShapeRenderer>("Kid").sprite.path; }
    // Which of tail, cat hat, pirate hat and wizard hat are worn.
    std::string accessories() {
        // One digit for each accessory, in the order of the loop: the cat, with its tail and hat,
        // gives "1100" and the wizard "0001".
        std::string out;
        for (const char* a : {"Tail", "CatHat", "PirateHat", "WizardHat"})
            out += shown(std::string("Kid/") + a) ? "1" : "0";
        return out;
    }
    // Only the stored number is changed; the frame that follows gives the components the chance to
    // notice it.
    void wear(int costume) {
        prefs().setInt(PrefKeys::kCostume, costume);
        frames(1);
    }
};

TEST_F(ClothesManagerTest, EachCostumeShowsItsAccessoriesAndTexture) {
    // Stored before the scene loads, so this checks the look at the start; the wear() calls below
    // check later changes.
    prefs().setInt(PrefKeys::kCostume, 5);
    scene(true);
    EXPECT_EQ(component<ClothesManager>("Kid").costumeIndex, 5);
    EXPECT_EQ(accessories(), "1100");
    EXPECT_EQ(texture(), "looks/cat");
    wear(2);  // cat to wizard: tail and cat hat off, wizard hat on
    EXPECT_EQ(accessories(), "0001");
    EXPECT_EQ(texture(), "looks/wizard");
    wear(4);  // to zombie: every accessory off while the texture changes
    EXPECT_EQ(accessories(), "0000");
    EXPECT_EQ(texture(), "looks/zombie");
    // From a look without accessories to one with a hat: only the pirate hat may come on.
    wear(3);
    EXPECT_EQ(accessories(), "0010");
    wear(0);
    EXPECT_EQ(accessories(), "0000");
    EXPECT_EQ(texture(), "looks/plain");
}

TEST_F(ClothesManagerTest, WithoutDressingModeTheLookStaysAsItStarted) {
    prefs().setInt(PrefKeys::kCostume, 3);
    scene(false);
    // The stored number is now 5 while the character still wears 3, so the two differ until the
    // look is saved.
    wear(5);
    EXPECT_EQ(accessories(), "0010");
    EXPECT_EQ(texture(), "looks/pirate");
    // Writes the worn costume back over the stored one, so 5 becomes 3 again, and leaves nothing
    // unsaved.
    component<ClothesManager>("Kid").saveCurrentlyClothes();
    EXPECT_EQ(pref(PrefKeys::kCostume), 3);
    EXPECT_FALSE(prefs().dirty());
}

TEST_F(ClothesManagerTest, ACostumeOutsideTheListPutsOnThePlainLookWithAWarning) {
    // The list has six entries, 0 to 5: 6 is the first number past its end, -1 lies just before
    // its start and 99999 far outside.
    for (int bad : {6, -1, 99999}) {
        SCOPED_TRACE(bad);
        // Cleared on each pass, so that the warning found below belongs to this number and not to
        // the one before.
        engine().log().clearCaptured();
        prefs().setInt(PrefKeys::kCostume, bad);
        scene(true);
        EXPECT_EQ(texture(), "looks/plain");
        EXPECT_EQ(accessories(), "0000");
        EXPECT_TRUE(logged("the plain look is worn"));
        // Said once, not every frame.
        engine().log().clearCaptured();
        // The bad number is still stored during these frames, so a component that warned whenever
        // it read it would log again.
        frames(3);
        EXPECT_FALSE(logged("the plain look is worn"));
    }
}

TEST_F(ClothesManagerTest, TheMarkerTicksTheWornCostumeAndRepaintsOnChange) {
    scene(true);
    EXPECT_FALSE(shown("Canvas/CatChoice/Tick"));
    // Still the grey #808080 from the scene: the marker paints its background only when the
    // costume changes, not at the start.
    EXPECT_EQ(component<engine::Image>("Canvas/CatChoice").color,
              (engine::Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
    wear(5);
    EXPECT_TRUE(shown("Canvas/CatChoice/Tick"));
    EXPECT_EQ(component<engine::Image>("Canvas/CatChoice").color, (engine::Color{0, 1, 0, 1}));
    // Changing to a costume other than the marker's own removes the tick and paints the unselected
    // colour, not the grey it began with.
    wear(1);
    EXPECT_FALSE(shown("Canvas/CatChoice/Tick"));
    EXPECT_EQ(component<engine::Image>("Canvas/CatChoice").color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(ClothesManagerTest, TheCoinLabelAndTheBadgesFollowTheirKeysEveryFrame) {
    prefs().setInt(PrefKeys::kCoins, 40);
    prefs().setInt(PrefKeys::kFreeWheelTickets, 1);
    scene(true);
    EXPECT_EQ(component<engine::Text>("Canvas/Coins").text, "40");
    EXPECT_TRUE(shown("Canvas/WheelButton/Badge"));
    // The new-sticker key has not been set in this test, and an unset key must leave the badge
    // hidden.
    EXPECT_FALSE(shown("Canvas/AlbumButton/Badge"));
    // A negative amount is shown as it is, with its sign, and not held at zero.
    prefs().setInt(PrefKeys::kCoins, -60);
    prefs().setInt(PrefKeys::kFreeWheelTickets, 0);
    prefs().setInt(PrefKeys::kNewSticker, 1);
    frames(1);
    EXPECT_EQ(component<engine::Text>("Canvas/Coins").text, "-60");
    EXPECT_FALSE(shown("Canvas/WheelButton/Badge"));
    EXPECT_TRUE(shown("Canvas/AlbumButton/Badge"));
}

}  // namespace
