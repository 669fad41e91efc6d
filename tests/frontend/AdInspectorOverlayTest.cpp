/*
 * Drives the ad inspector overlay through the ways it opens and closes: the F2 key, its Close
 * button and a three-finger hold. The fixture puts the overlay on an object called AdInspector and
 * finds its panel by path, so a missing Canvas child means closed. Input is set first and frames
 * are run afterwards, because the overlay only reacts while the engine ticks.
 */
#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "ads/mediation/PubliController.h"
#include "frontend/AdInspectorOverlay.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace {

class AdInspectorOverlayTest : public FrontendFixture {
protected:
    AdInspectorOverlayTest() {
        // The controller keeps class-wide state that would outlive the engine, so it is reset
        // before and after each test.
        PubliController::resetClassState();
        overlay_ = &engine().createObject("AdInspector").addComponent<AdInspectorOverlay>();
        frames(1);
    }
    ~AdInspectorOverlayTest() override { PubliController::resetClassState(); }

    void pressF2() {
        engine().input().keyDown("F2");
        frames(1);
        engine().input().keyUp("F2");
        frames(1);
    }
    engine::GameObject* panel() const { return engine().find("AdInspector/Canvas"); }

    AdInspectorOverlay* overlay_ = nullptr;
};

TEST_F(AdInspectorOverlayTest, F2OpensWithTheInspectorsLinesAndClosesLeavingNothing) {
    EXPECT_EQ(panel(), nullptr);
    pressF2();
    ASSERT_NE(panel(), nullptr);
    const auto* lines = engine().find("AdInspector/Canvas/Lines")->getComponent<engine::Text>();
    EXPECT_NE(lines->text.find("config read=no"), std::string::npos) << lines->text;
    EXPECT_NE(lines->text.find("adapters none"), std::string::npos) << lines->text;
    pressF2();
    frames(1);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(AdInspectorOverlayTest, CloseButtonCloses) {
    overlay_->open();
    engine().find("AdInspector/Canvas/Close")->getComponent<engine::Button>()->click();
    frames(1);
    EXPECT_FALSE(overlay_->isOpen());
    EXPECT_EQ(panel(), nullptr);
}

// Held three fingers toggle it once per hold, after a second; fewer fingers never do.
TEST_F(AdInspectorOverlayTest, ThreeFingersHeldToggleOncePerHold) {
    engine::Input& input = engine().input();
    input.setFingers(2);
    // 90 frames are 1.5 s, long enough to toggle if two fingers counted.
    frames(90);
    EXPECT_FALSE(overlay_->isOpen());
    input.setFingers(3);
    // 50 frames are about 0.83 s, still short of the second; the next 20 make 70 frames, about
    // 1.17 s.
    frames(50);
    EXPECT_FALSE(overlay_->isOpen());
    frames(20);
    EXPECT_TRUE(overlay_->isOpen());
    frames(120);
    EXPECT_TRUE(overlay_->isOpen());
    // The fingers must lift for a frame before a new hold can count.
    input.setFingers(0);
    frames(1);
    input.setFingers(3);
    frames(70);
    EXPECT_FALSE(overlay_->isOpen());
}

}  // namespace
