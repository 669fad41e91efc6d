/*
 * Checks how the wheel screen charges, refunds and listens for events by running a whole scene
 * rather than its parts alone. A test stores coins and tickets, loads the scene, presses a button
 * or calls the handler behind it, steps frames at 60 per second, then reads preferences, labels
 * and pictures back. The wheel holds a single prize, so a finished spin adds one lantern, and the
 * lantern count doubles as the sign that the prize was granted. Preferences outlast a scene
 * change, so they can still be checked after leaving.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProgressFixture.h"
#include "ads/mediation/PubliController.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "progress/FortuneWheelSceneManager.h"
#include "progress/PrefKeys.h"
#include "progress/SpinWheel.h"

namespace {

// The wheel screen with its buttons, a one-prize wheel (a lantern), the mediation
// controller and two scenes to leave to.
class FortuneWheelSceneManagerTest : public ProgressFixture {
protected:
    FortuneWheelSceneManagerTest() {
        writeScene("Elsewhere", R"({"objects": [{"name": "Marker"}]})");
        // The helpers and tests look objects up by these paths, so renaming one here means
        // renaming it there too. The two buttons reach the manager through their onClick entries,
        // by object and method name.
        writeScene("WheelFortune", R"({"objects": [
          {"name": "Ads", "components": [{"type": "PubliController"}]},
          {"name": "Manager", "components": [{"type": "FortuneWheelSceneManager",
            "FreeButton": "Canvas/Free", "MoneyButton": "Canvas/Money", "moneySpin": "Canvas/Money/Price",
            "MoneyButtonEn": "wheel/coins_en", "MoneyButtonEs": "wheel/coins_es",
            "AdButtonEn": "wheel/video_en", "AdButtonEs": "wheel/video_es", "spinWheel": "Canvas/Wheel"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Wheel", "components": [{"type": "Image"}, {"type": "SpinWheel",
              "prizes": [{"type": "GAME_HELP_LANTERN", "probability": 100}], "animationCurves": ["linear"],
              "PrizePanel": "Canvas/Panel", "PrizeImg": "Canvas/Panel", "prizeText": "Canvas/Panel/Caption",
              "newText": "Canvas/Panel/New", "wheelFrame": "Canvas/Wheel"}]},
            {"name": "Free", "components": [{"type": "Image"}, {"type": "Button",
              "onClick": [{"target": "Manager", "call": "FortuneWheelSceneManager.StartSpinWheelByTicket"}]}],
             "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
            {"name": "Money", "components": [{"type": "Image"}, {"type": "Button",
              "onClick": [{"target": "Manager", "call": "FortuneWheelSceneManager.StartSpinWheelByMoney"}]}],
             "children": [{"name": "Price", "components": [{"type": "Text"}]}]},
            {"name": "Panel", "active": false, "components": [{"type": "Image"}], "children": [
              {"name": "Caption", "components": [{"type": "Text"}]}, {"name": "New", "active": false}]}]}]})");
    }
    // Stores the balance before loading, then steps one frame so that labels and pictures already
    // reflect it when a test reads them.
    void open(int coins, int tickets) {
        prefs().setInt(PrefKeys::kCoins, coins);
        prefs().setInt(PrefKeys::kFreeWheelTickets, tickets);
        load("WheelFortune");
        frames(1);
    }
    // Looked up anew at each call: open() replaces the scene, and a kept reference would point at
    // an object of the old one.
    FortuneWheelSceneManager& screen() { return component<FortuneWheelSceneManager>("Manager"); }
    SpinWheel& wheel() { return component<SpinWheel>("Canvas/Wheel"); }
    bool click(const std::string& path) { return component<engine::Button>(path).click(); }
    std::string text(const std::string& path) { return component<engine::Text>(path).text; }
    void leave() {
        engine().loadScene("Elsewhere");
        frames(1);
    }
};

TEST_F(FortuneWheelSceneManagerTest, TheTicketButtonShowsTheCountAndSpendsOneTicketPerSpin) {
    open(0, 2);
    EXPECT_EQ(text("Canvas/Free/Label"), "x2 Free");
    EXPECT_TRUE(click("Canvas/Free"));
    EXPECT_TRUE(wheel().spinning);
    EXPECT_EQ(pref(PrefKeys::kFreeWheelTickets), 1);
    // The spent ticket must already be saved when the click returns, before another frame runs.
    EXPECT_FALSE(prefs().dirty());
    // While spinning a second press spends nothing.
    screen().StartSpinWheelByTicket();
    EXPECT_EQ(pref(PrefKeys::kFreeWheelTickets), 1);
    // A four-turn spin takes 8 s and the panel follows 2 s later, so 11 s outlasts it.
    seconds(11);
    ASSERT_FALSE(wheel().spinning);
    EXPECT_EQ(pref(PrefKeys::kNumberLantern), 1);
    screen().StartSpinWheelByTicket();
    frames(1);
    EXPECT_EQ(pref(PrefKeys::kFreeWheelTickets), 0);
    seconds(11);
    // The language changes while the scene is open; the label has to follow on the next frame,
    // without a reload.
    engine().device().systemLanguage = engine::SystemLanguage::Spanish;
    frames(1);
    EXPECT_EQ(text("Canvas/Free/Label"), "x0 Gratis");
    EXPECT_FALSE(component<engine::Button>("Canvas/Free").interactable);
    // Calling the handler directly goes past the disabled button, so the handler itself must
    // refuse to spin with no tickets.
    screen().StartSpinWheelByTicket();
    EXPECT_FALSE(wheel().spinning);
}

TEST_F(FortuneWheelSceneManagerTest, AHundredCoinsBuyASpinAndNinetyNineOfferAVideo) {
    open(100, 0);
    EXPECT_EQ(component<engine::Image>("Canvas/Money").sprite.path, "wheel/coins_en");
    EXPECT_EQ(text("Canvas/Money/Price"), "100");
    EXPECT_TRUE(click("Canvas/Money"));
    EXPECT_TRUE(wheel().spinning);
    EXPECT_TRUE(screen().spiningByMoney);
    EXPECT_EQ(pref(PrefKeys::kCoins), 0);
    // The purchase took the coins from 100 to 0; the button turns into the video offer only once a
    // frame has refreshed it.
    frames(1);
    EXPECT_EQ(component<engine::Image>("Canvas/Money").sprite.path, "wheel/video_en");
    EXPECT_EQ(text("Canvas/Money/Price"), " ");
    seconds(11);

    // One coin short of the price: the click is still accepted, but it neither starts the wheel
    // nor takes the 99 coins.
    prefs().setInt(PrefKeys::kCoins, 99);
    engine().device().systemLanguage = engine::SystemLanguage::Spanish;
    frames(1);
    EXPECT_EQ(component<engine::Image>("Canvas/Money").sprite.path, "wheel/video_es");
    EXPECT_TRUE(click("Canvas/Money"));
    EXPECT_FALSE(wheel().spinning);
    EXPECT_EQ(pref(PrefKeys::kCoins), 99);
}

TEST_F(FortuneWheelSceneManagerTest, TheVideoRewardStartsAFreeSpin) {
    open(0, 0);
    // Raises the reward straight on the controller, as if a video had been watched to its end. The
    // spin must not count as paid with coins, because that flag goes with the refund on leaving.
    PubliController::publiController->RecompensaIncentivado("Admob");
    EXPECT_TRUE(wheel().spinning);
    EXPECT_FALSE(screen().spiningByMoney);
    EXPECT_EQ(pref(PrefKeys::kCoins), 0);
    PubliController::publiController->IncentivadoCargado("Unity");
    EXPECT_TRUE(screen().activarBotonRecompensa);
}

TEST_F(FortuneWheelSceneManagerTest, LeavingRefundsTheCoinsOnlyBeforeThePrizeIsGranted) {
    enum class When { MidSpin, RevealWait, AfterPanel };
    struct Case {
        const char* what;
        bool byMoney;
        When when;
        int coins;  // after leaving
        int lanterns;
    };
    // A paid spin takes 150 coins down to 50. Leaving mid-spin gives the 100 back, while leaving
    // after the grant keeps 50 and the lantern. The ticket case guards against refunding coins
    // that were never spent, which would give 250.
    const Case cases[] = {
        {"mid-spin, paid with coins", true, When::MidSpin, 150, 0},
        {"during the reveal wait", true, When::RevealWait, 50, 1},
        {"after the panel", true, When::AfterPanel, 50, 1},
        {"mid-spin, paid with a ticket", false, When::MidSpin, 150, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The count survives from the previous case, and the loop below waits for it to leave 0.
        prefs().setInt(PrefKeys::kNumberLantern, 0);
        open(150, 1);
        ASSERT_TRUE(click(c.byMoney ? "Canvas/Money" : "Canvas/Free"));
        if (c.when == When::MidSpin) {
            // Three seconds is well short of the 6 s that a three-turn spin needs, so nothing has
            // been granted yet.
            seconds(3);
        } else {
            while (pref(PrefKeys::kNumberLantern) == 0) frames(1);
            // The panel opens 2 s after the grant: 1 s lands inside the wait, 2.5 s beyond it.
            seconds(c.when == When::RevealWait ? 1.0 : 2.5);
            EXPECT_EQ(shown("Canvas/Panel"), c.when == When::AfterPanel);
        }
        leave();
        EXPECT_EQ(pref(PrefKeys::kCoins), c.coins);
        EXPECT_EQ(pref(PrefKeys::kNumberLantern), c.lanterns);
        EXPECT_FALSE(prefs().dirty());
    }
}

TEST_F(FortuneWheelSceneManagerTest, LeavingRemovesTheFourHandlers) {
    open(0, 0);
    PubliController& ads = *PubliController::publiController;
    EXPECT_EQ(ads.DarRecompensaIncentivado.count(), 1u);
    EXPECT_EQ(ads.OnInterstitialClosed.count(), 1u);
    // Keeps the controller alive past the scene change, so that its handler counts can still be
    // read through this reference. A handler left behind would call into a manager that is gone.
    engine().keepAcrossScenes(ads.gameObject());
    leave();
    EXPECT_EQ(ads.OnIncentivadoCargado.count(), 0u);
    EXPECT_EQ(ads.DarRecompensaIncentivado.count(), 0u);
    EXPECT_EQ(ads.OnInterstitialOpened.count(), 0u);
    EXPECT_EQ(ads.OnInterstitialClosed.count(), 0u);
}

}  // namespace
