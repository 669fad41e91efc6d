/*
 * Follows a toast's label, and the plate behind it, through fading in, holding and fading out.
 * Time advances in frames, and the tests compare colour, enabled state and total length; without a
 * given hold time a toast lasts 3 seconds.
 */
#include <string>

#include "FrontendFixture.h"
#include "frontend/toastMessage.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

class ToastTest : public FrontendFixture {
protected:
    ToastTest() {
        engine::GameObject& object = engine().createObject("Toast");
        engine::GameObject& labelObject = engine().createObject("Label", &object);
        label_ = &labelObject.addComponent<engine::Text>();
        label_->setEnabled(false);
        toast_ = &object.addComponent<toastMessage>();
        toast_->txt = label_;
        frames(1);
    }

    // Seconds until the label is switched off again, at 60 frames a second.
    double visibleFor() {
        // The count stops at 600 frames, so a label that never goes off yields 10 s and a failed
        // check instead of an endless loop.
        int n = 0;
        while (label_->isEnabled() && n < 600) {
            frames(1);
            ++n;
        }
        return n / 60.0;
    }

    engine::Ref<engine::Text> label_;
    engine::Ref<toastMessage> toast_;
};

TEST_F(ToastTest, FadesInBlackHoldsAndFadesOut) {
    toast_->showToast("Link copied");
    EXPECT_EQ(label_->text, "Link copied");
    EXPECT_TRUE(label_->isEnabled());
    seconds(0.25);
    // Halfway through a half-second fade; the tolerance allows for a couple of frames.
    EXPECT_NEAR(label_->color.a, 0.5f, 0.07f);
    seconds(1.0);
    EXPECT_EQ(label_->color, (engine::Color{0, 0, 0, 1}));
    seconds(1.5);  // 2.75 s in: fading out
    EXPECT_LT(label_->color.a, 0.75f);
    EXPECT_EQ(label_->color.r, 0.0f);
    const double rest = visibleFor();
    EXPECT_NEAR(2.75 + rest, 3.0, 0.05);
    EXPECT_EQ(label_->color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(ToastTest, HoldTimeSetsTheLength) {
    // The total is the hold time plus one second for the two fades, so a hold of 4 gives 5.
    for (const auto& [hold, total] : {std::pair{0, 1.0}, std::pair{1, 2.0}, std::pair{4, 5.0}}) {
        SCOPED_TRACE(hold);
        toast_->showToast("hi", hold);
        EXPECT_NEAR(visibleFor(), total, 0.05);
    }
}

TEST_F(ToastTest, ASecondToastTakesTheLabelAndTheFirstToEndSwitchesItOff) {
    toast_->showToast("first");
    seconds(1.0);
    toast_->showToast("second");
    EXPECT_EQ(label_->text, "second");
    // The first toast ends at 3 s and hides the second, which would otherwise run until 4 s.
    EXPECT_NEAR(1.0 + visibleFor(), 3.0, 0.05);
    EXPECT_EQ(label_->text, "second");
}

TEST_F(ToastTest, ThePlateFadesWithTheLabelAndKeepsItsOwnOpacity) {
    auto& plate = engine().createObject("Plate", &toast_->gameObject()).addComponent<engine::Image>();
    plate.color = {1.0f, 0.9f, 0.8f, 0.8f};
    plate.setEnabled(false);
    toast_->plate = &plate;
    toast_->showToast("Link copied");
    EXPECT_TRUE(plate.isEnabled());
    seconds(0.25);
    // Half of the plate's own 0.8, not half of full opacity.
    EXPECT_NEAR(plate.color.a, 0.4f, 0.06f);
    seconds(1.0);
    EXPECT_EQ(plate.color, (engine::Color{1.0f, 0.9f, 0.8f, 0.8f}));
    visibleFor();
    EXPECT_FALSE(plate.isEnabled());
    toast_->showToast("again");
    seconds(1.0);
    EXPECT_NEAR(plate.color.a, 0.8f, 1e-5f) << "the faded opacity is not taken for the authored one";
}

}  // namespace
