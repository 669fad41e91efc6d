/*
 * Asks the parental gate's question and answers it with button taps, counting how often each of
 * the two callbacks runs. The fixture builds the gate by hand: a hidden panel with a question text
 * and a row of buttons, each with a label as its first child. A question ends in one callback,
 * passed or dismissed, so the two counters together tell how many questions are over. The tests
 * also cover the gate switched off, absent, replaced by a newer question and closed from the
 * keyboard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FrontendFixture.h"
#include "frontend/ParentalGate.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Text.h"

namespace {

class ParentalGateTest : public FrontendFixture {
protected:
    ParentalGateTest() {
        engine::GameObject& root = engine().createObject("ParentalGate");
        engine::GameObject& panel = engine().createObject("Panel", &root);
        panel.setActive(false);
        engine::GameObject& choices = engine().createObject("Choices", &panel);
        // The position among the children is the button's identity: child i shows digits()[i] and
        // is what pick(i) taps.
        for (int i = 0; i < ParentalGate::kSteps; ++i) {
            engine::GameObject& button = engine().createObject("Choice" + std::to_string(i), &choices);
            engine().createObject("Label", &button).addComponent<engine::Text>();
        }
        engine::GameObject& question = engine().createObject("Question", &panel);
        gate_ = &root.addComponent<ParentalGate>();
        gate_->panel = &panel;
        gate_->choices = &choices;
        gate_->question = &question.addComponent<engine::Text>();
        // The references are wired before this first frame, so the gate never runs without them.
        frames(1);
    }

    // The request goes through the engine rather than through gate_, so it can still be made after
    // the gate is destroyed.
    void ask() {
        ParentalGate::ask(
            engine(), [this] { ++passed_; }, [this] { ++dismissed_; });
    }
    // Turns a digit into the index of the button that shows it: with digits 7, 2, 5, the digit 5
    // gives 2. A digit that is not shown gives the number of digits, which is no button.
    int buttonOf(int digit) const {
        const auto digits = gate_->digits();
        return static_cast<int>(std::find(digits.begin(), digits.end(), digit) - digits.begin());
    }

    engine::Ref<ParentalGate> gate_;
    int passed_ = 0;
    int dismissed_ = 0;
};

TEST_F(ParentalGateTest, TheWrittenOrderPassesAndShowsDigitsOnTheButtons) {
    ask();
    ASSERT_TRUE(gate_->isOpen());
    const auto digits = gate_->digits();
    for (int i = 0; i < ParentalGate::kSteps; ++i) {
        const auto& label = gate_->choices->children()[i]->children()[0]->getComponent<engine::Text>()->text;
        EXPECT_EQ(label, std::to_string(digits[i]));
    }
    // The digits must differ, or one digit would match two buttons and the written order would be
    // ambiguous.
    EXPECT_TRUE(digits[0] != digits[1] && digits[1] != digits[2] && digits[0] != digits[2]);
    // answer() lists digits in the order asked for, while pick() takes a button index, hence the
    // conversion.
    for (int d : gate_->answer()) gate_->pick(buttonOf(d));
    EXPECT_EQ(passed_, 1);
    EXPECT_EQ(dismissed_, 0);
    EXPECT_FALSE(gate_->isOpen());
}

// Tapping around: of the 27 ways to tap three buttons, only the written one gets through.
TEST_F(ParentalGateTest, OnlyOneOfAllTapSequencesPasses) {
    for (int seq = 0; seq < 27; ++seq) {
        engine().random().seed(42);  // the same question every time
        ask();
        // Reads seq as three base-3 digits, lowest first: 14 gives 14 % 3 = 2, 4 % 3 = 1 and 14 /
        // 9 = 1, so taps 2, 1, 1.
        const int taps[3] = {seq % 3, seq / 3 % 3, seq / 9};
        for (int tap : taps) gate_->pick(tap);
        // Ends a question that the taps left open, so each round adds exactly one to one of the
        // counters: 1 + 26 = 27.
        if (gate_->isOpen()) gate_->close();
    }
    EXPECT_EQ(passed_, 1);
    EXPECT_EQ(dismissed_, 26);
}

TEST_F(ParentalGateTest, SwitchedOffOrMissingGates) {
    ASSERT_EQ(engine().settings().loadText(R"({"parentalGate.enabled": false})", "test").error(), "");
    // With the gate off, the pass callback runs within the call and no panel opens.
    ask();
    EXPECT_EQ(passed_, 1);
    EXPECT_FALSE(gate_->isOpen());

    // On, with no gate in the scenes: nothing leaves the game.
    ASSERT_EQ(engine().settings().loadText(R"({"parentalGate.enabled": true})", "test").error(), "");
    engine().destroy(gate_->gameObject());
    frames(1);
    ask();
    EXPECT_EQ(passed_, 1);
    EXPECT_EQ(dismissed_, 1);
    EXPECT_TRUE(loggedText("parental gate: there is no gate"));
}

TEST_F(ParentalGateTest, ANewQuestionDismissesTheOpenOneAndClosingPassesNothing) {
    ask();
    // The second question replaces the first, whose asker is told by its dismiss callback; the
    // gate stays open for the new one.
    ask();
    EXPECT_EQ(dismissed_, 1);
    EXPECT_TRUE(gate_->isOpen());
    gate_->close();
    EXPECT_EQ(dismissed_, 2);
    EXPECT_EQ(passed_, 0);
    gate_->pick(0);  // closed: a late tap does nothing
    EXPECT_EQ(passed_ + dismissed_, 2);

    ask();
    engine().input().keyDown("Escape");
    // The key is only seen while a frame runs, so it is held across one.
    frames(1);
    engine().input().keyUp("Escape");
    EXPECT_FALSE(gate_->isOpen());
    EXPECT_EQ(dismissed_, 3);
}

TEST_F(ParentalGateTest, TheQuestionIsWrittenInTheDevicesLanguage) {
    ask();
    EXPECT_TRUE(gate_->question->text.starts_with("Tap in this order: ")) << gate_->question->text;
    gate_->close();
    // The language is read anew for each question, so a change shows without reloading the gate.
    engine().device().systemLanguage = engine::SystemLanguage::Spanish;
    ask();
    EXPECT_TRUE(gate_->question->text.starts_with("Toca en este orden: ")) << gate_->question->text;
    EXPECT_NE(gate_->question->text.find(" y "), std::string::npos);
}

}  // namespace
