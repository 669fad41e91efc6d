/*
 * Checks the wheel on two levels: the draw alone, as a function of running totals and a number,
 * and whole spins inside a loaded scene. Scene tests put all the weight on one sector, so the
 * prize and the stopping angle are known although the number of turns is drawn. They follow one
 * order: wheelScene, StartWheel, framesUntilGranted, then about two seconds until the panel opens
 * and the wheel accepts another start. Angle, preferences, events and panel contents are read at
 * those points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/AppEvents.h"
#include "progress/PrefKeys.h"
#include "progress/SpinWheel.h"
#include "progress/StickersData.h"

namespace {

// Fills probability with totals that are already added up, the form sectorFor expects, not with
// single weights. Type and amount are the same throughout, so only the totals tell the sectors
// apart.
std::vector<Prize> runningTotals(const std::vector<float>& totals) {
    std::vector<Prize> out;
    out.reserve(totals.size());
    for (float t : totals) out.push_back({TypePrize::GAME_HELP_LANTERN, t, 1});
    return out;
}

TEST(SpinWheelDraw, PicksTheFirstSectorWhoseRunningTotalReachesTheDraw) {
    struct Case {
        std::vector<float> totals;
        float r;
        int sector;
    };
    // The draw 0.50001 is past 0.5 but within 0.8, which gives sector 1; a draw of 1.0 is still
    // reached by the last total.
    const std::vector<Case> cases = {
        {{0.5f, 0.8f, 1.0f}, 0.5f, 0},      // 50/30/20: a tie goes to the earlier sector
        {{0.5f, 0.8f, 1.0f}, 0.50001f, 1},  //
        {{0.5f, 0.8f, 1.0f}, 1.0f, 2},      //
        {{0.0f, 0.3f, 1.0f}, 0.0f, 0},      // a zero-weight first prize wins at exactly 0
    };
    for (const auto& c : cases) EXPECT_EQ(SpinWheel::sectorFor(runningTotals(c.totals), c.r), c.sector) << c.r;
}

// Builds a wheel scene per prize table and offers the measurements shared by the spin tests. Call
// wheelScene first, since the other helpers look objects up in the loaded scene.
class SpinWheelTest : public ProgressFixture {
protected:
    // A wheel with its panel and frame, the sticker store and the given prize table.
    void wheelScene(const std::string& prizes, const std::string& curves = R"(["linear"])") {
        // Scene files are read once per engine: each table gets a name of its own.
        const std::string name = "Wheel" + std::to_string(++scenes_);
        // The prizes and curves arguments are pasted in as raw JSON, so each must be a complete
        // array.
        writeScene(name, std::string(R"({"objects": [
          {"name": "Store", "components": [{"type": "StickersData", "collections": )") +
                             kTwoCollections + R"(}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Wheel", "components": [{"type": "Image"}, {"type": "SpinWheel",
              "prizes": )" + prizes +
                             R"(, "animationCurves": )" + curves + R"(,
              "PrizePanel": "Canvas/Panel", "PrizeImg": "Canvas/Panel/Picture", "prizeText": "Canvas/Panel/Caption",
              "newText": "Canvas/Panel/New", "wheelFrame": "Canvas/Frame",
              "spriteWheel1": "wheel/frame_1", "spriteWheel2": "wheel/frame_2"}]},
            {"name": "Frame", "components": [{"type": "Image", "sprite": "wheel/frame_1"}]},
            {"name": "Panel", "active": false, "children": [
              {"name": "Picture", "components": [{"type": "Image"}]},
              {"name": "Caption", "components": [{"type": "Text"}]},
              {"name": "New", "active": false}]}]}]})");
        load(name);
        frames(1);
    }
    // Goes up with each wheelScene call and is not reset, which keeps the scene names distinct
    // within a test.
    int scenes_ = 0;
    SpinWheel& wheel() { return component<SpinWheel>("Canvas/Wheel"); }
    // Degrees around z, folded into one turn: a stop at 1170 degrees reads as 90.
    float angle() { return wheel().transform().localRotation().eulerAngles().z; }
    // Frames until the prize is granted; the number of frames it took.
    int framesUntilGranted() {
        bool granted = false;
        // The callback holds a reference to the local flag, so it must be cleared before
        // returning; a later spin would otherwise write to a dead variable.
        wheel().onPrizeGranted = [&] { granted = true; };
        int n = 0;
        // The cap of 2000 frames, about 33 s, ends the loop if no prize ever comes; the caller's
        // checks then fail instead of the test hanging.
        while (!granted && n < 2000) {
            frames(1);
            ++n;
        }
        wheel().onPrizeGranted = nullptr;
        return n;
    }
    // A prize table of `count` lantern sectors with all the weight on `winner`.
    static std::string oneWinner(int count, int winner, const std::string& type = "GAME_HELP_LANTERN") {
        // For count 3 and winner 1 the weights come out as 0, 100, 0.
        std::string out = "[";
        for (int i = 0; i < count; ++i)
            out += std::string(i ? ", " : "") + R"({"type": ")" + type + R"(", "probability": )" +
                   (i == winner ? "100" : "0") + "}";
        return out + "]";
    }
};

TEST_F(SpinWheelTest, SetUpComputesTheSectorAngleInWholeDegreesAndTheRunningTotals) {
    wheelScene(oneWinner(7, 3));
    // 360 / 7 is 51.43, and the fraction is dropped.
    EXPECT_EQ(wheel().anglePerItem, 51.0f);
    ASSERT_EQ(wheel().convertedPrizes.size(), 7u);
    // With the full weight on index 3, the running total stays 0 up to index 2 and jumps to 1 at
    // the winner.
    EXPECT_FLOAT_EQ(wheel().convertedPrizes[2].probability, 0.0f);
    EXPECT_FLOAT_EQ(wheel().convertedPrizes[3].probability, 1.0f);
    EXPECT_FLOAT_EQ(wheel().sum, 1.0f);
    EXPECT_FALSE(wheel().spinning);
}

TEST_F(SpinWheelTest, SevenSectorsStopAtFiftyOneDegreesTimesTheIndex) {
    wheelScene(oneWinner(7, 3));
    wheel().StartWheel();
    framesUntilGranted();
    // 3 x 51 is 153; an exact seventh of a turn would have stopped at 154.3.
    EXPECT_NEAR(angle(), 153.0f, 0.01f);
}

// Spins from 300 degrees until the draw gives three turns: 3 x 360 + 90 is 870 degrees of travel.
TEST_F(SpinWheelTest, TheSpinTurnsForwardOntoTheAbsoluteTargetInTwoSecondsPerTurn) {
    wheelScene(oneWinner(4, 1));
    for (int turns : {3, 4}) {
        SCOPED_TRACE(turns);
        int attempts = 0;
        // The number of turns is drawn at random, so the wheel is spun until the wanted number
        // comes up. An unwanted spin has to run through the grant and the 2 s wait, because a
        // start is ignored while spinning. The break leaves the wanted spin freshly started.
        do {
            wheel().transform().setLocalRotation(engine::Quat::fromEuler({0, 0, 300}));
            wheel().StartWheel();
            ASSERT_TRUE(wheel().spinning);
            if (wheel().randomTime == turns) break;
            framesUntilGranted();
            seconds(2.1);
            engine().find("Canvas/Panel")->setActive(false);
        } while (++attempts < 20);
        ASSERT_EQ(wheel().randomTime, turns);
        // Halfway through a linear curve the wheel has done half of its travel.
        seconds(turns * 1.0);
        // For three turns the target is 1170 and the travel 870, so halfway is 300 + 435 = 735,
        // which reads as 15 degrees. For four turns it is 300 + 615 = 915, or 195. A frame turns
        // the wheel about 2.4 degrees, hence the tolerance.
        EXPECT_NEAR(angle(), std::fmod(300.0f + (turns * 360.0f + 90.0f - 300.0f) * 0.5f, 360.0f), 1.5f);
        const int rest = framesUntilGranted();
        EXPECT_NEAR(rest, turns * 60, 2);  // 6 s for three turns, 8 s for four
        EXPECT_NEAR(angle(), 90.0f, 0.01f);
        // The grant comes first; the panel and the end of spinning follow together 2 s later. The
        // checks at 1.95 s and 2.05 s close in on that moment.
        EXPECT_FALSE(shown("Canvas/Panel"));
        EXPECT_TRUE(wheel().spinning);
        seconds(1.95);
        EXPECT_FALSE(shown("Canvas/Panel"));
        seconds(0.1);
        EXPECT_TRUE(shown("Canvas/Panel"));
        EXPECT_FALSE(wheel().spinning);
        // The next round expects a hidden panel at its grant.
        engine().find("Canvas/Panel")->setActive(false);
    }
}

TEST_F(SpinWheelTest, AStartWhileSpinningIsIgnoredAndTheFrameBlinksUntilThePanel) {
    wheelScene(oneWinner(4, 2));
    wheel().StartWheel();
    const int turns = wheel().randomTime;
    wheel().StartWheel();
    EXPECT_EQ(wheel().randomTime, turns);
    // One second of frames must show both pictures; a set ignores how often each appeared.
    std::set<std::string> looks;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        looks.insert(component<engine::Image>("Canvas/Frame").sprite.path);
    }
    EXPECT_EQ(looks, (std::set<std::string>{"wheel/frame_1", "wheel/frame_2"}));
    framesUntilGranted();
    seconds(2.5);
    // Which of the two pictures remains is left open; it only has to stay the same for another
    // second.
    const std::string settled = component<engine::Image>("Canvas/Frame").sprite.path;
    seconds(1);
    EXPECT_EQ(component<engine::Image>("Canvas/Frame").sprite.path, settled);
}

TEST_F(SpinWheelTest, SpaceSpinsInOneSecondPerTurnWithTwoTurnsOfTravelEach) {
    wheelScene(oneWinner(8, 2));
    // The key is held for exactly one frame, and that frame must already start the spin.
    engine().input().keyDown("Space");
    frames(1);
    engine().input().keyUp("Space");
    ASSERT_TRUE(wheel().spinning);
    const int turns = wheel().randomTime;
    const int rest = framesUntilGranted();
    // 60 frames per turn is half the time of a spin begun by StartWheel. Sector 2 of 8 lies at 2 x
    // 45 = 90 degrees.
    EXPECT_NEAR(rest, turns * 60, 2);
    EXPECT_NEAR(angle(), 90.0f, 0.01f);
}

TEST_F(SpinWheelTest, EachCountingPrizeAddsOneWithItsPictureCaptionAndEvent) {
    struct Case {
        const char* type;
        const char* key;
        const char* picture;
        const char* english;
        const char* spanish;
        std::vector<std::string> events;
    };
    // The empty event list of the ticket is a check as well: winning one must report nothing.
    const std::vector<Case> cases = {
        {"WHEEL_TICKET",
         PrefKeys::kFreeWheelTickets,
         "helps/premio_volveratirar",
         "Wheel Ticket!",
         "¡Boleto gratis!",
         {}},
        {"GAME_HELP_LANTERN",
         PrefKeys::kNumberLantern,
         "helps/game_help_lantern",
         "A flashlight!",
         "¡Una linterna!",
         {"WON_LANTERN"}},
        {"GAME_HELP_LIGHT",
         PrefKeys::kNumberLightsOn,
         "helps/game_help_light",
         "Lights on!",
         "¡Luces encendidas!",
         {"WON_LIGHT"}},
        {"GAME_HELP_TIME",
         PrefKeys::kNumberMoreTime,
         "helps/game_help_time",
         "Time is money!",
         "¡El tiempo es oro!",
         {"WON_TIME"}},
        {"GAME_HELP_GHOST",
         PrefKeys::kNumberHideGhost,
         "helps/game_help_ghost",
         "Ghost help!",
         "¡Ayuda fantasma!",
         {"WON_GHOST"}},
    };
    for (const auto& c : cases) {
        for (bool spanish : {false, true}) {
            SCOPED_TRACE(std::string(c.type) + (spanish ? " es" : " en"));
            // French has no captions of its own here, so it shows that languages other than
            // Spanish can fall back to English.
            engine().device().systemLanguage =
                spanish ? engine::SystemLanguage::Spanish : engine::SystemLanguage::French;
            wheelScene(oneWinner(2, 1, c.type));
            // Starting from 2 tells adding one apart from setting the count to 1.
            prefs().setInt(c.key, 2);
            // Cleared after the scene has loaded, so that only events from this spin are compared.
            sdk::AppEvents::reset();
            wheel().StartWheel();
            framesUntilGranted();
            EXPECT_EQ(pref(c.key), 3);
            EXPECT_FALSE(prefs().dirty());
            EXPECT_EQ(sdk::AppEvents::take(), c.events);
            EXPECT_EQ(component<engine::Image>("Canvas/Panel/Picture").sprite.path, c.picture);
            EXPECT_EQ(component<engine::Text>("Canvas/Panel/Caption").text, spanish ? c.spanish : c.english);
        }
    }
}

TEST_F(SpinWheelTest, AMoneySectorGrantsNothingAndLeavesThePanelAsItWas) {
    wheelScene(oneWinner(2, 1, "MONEY"));
    component<engine::Text>("Canvas/Panel/Caption").text = "before";
    // Comparing the whole store catches a change to any key, not just to the prize counters.
    const auto before = prefs().entries();
    wheel().StartWheel();
    framesUntilGranted();
    seconds(2.1);
    EXPECT_TRUE(shown("Canvas/Panel"));
    EXPECT_EQ(component<engine::Text>("Canvas/Panel/Caption").text, "before");
    EXPECT_EQ(prefs().entries(), before);
}

TEST_F(SpinWheelTest, AStickerPrizeSavesOneMoreAndTellsWhetherItIsNew) {
    wheelScene(oneWinner(3, 2, "STICKER_C"));
    for (bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime);
        // Reset on each round so that the 1 read below comes from this spin.
        prefs().setInt(PrefKeys::kNewSticker, 0);
        wheel().StartWheel();
        EXPECT_FALSE(shown("Canvas/Panel/New"));
        framesUntilGranted();
        EXPECT_EQ(pref(PrefKeys::kNewSticker), 1);
        // Each collection holds one VIP sticker, the third.
        const std::string picture = component<engine::Image>("Canvas/Panel/Picture").sprite.path;
        // The draw may pick either collection, and the picture tells which. Anything but the first
        // collection's path is taken as the second, and the comparison after it fails if that was
        // wrong.
        const int c = picture == "Collection1/obj_c_col_1_3_on" ? 0 : 1;
        EXPECT_EQ(picture, StickersData::spritePath(c, 2, STICKER_TYPE::VIP, true));
        EXPECT_EQ(component<engine::Text>("Canvas/Panel/Caption").text, "Collectible chest!");
        const int owned = StickersData::instance->collections[static_cast<std::size_t>(c)].stickers[2].amount;
        EXPECT_EQ(pref(StickersData::countKey(c, 2).c_str()), owned);
        // The second draw may land in the other collection: new there as well.
        EXPECT_EQ(engine().find("Canvas/Panel/New")->activeSelf(), owned == 1);
        seconds(2.1);
        engine().find("Canvas/Panel")->setActive(false);
    }
}

}  // namespace
