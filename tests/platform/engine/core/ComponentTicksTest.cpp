#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// Counts its frames and steps, calling the base hooks as an override may.
class CallsTheBase : public engine::Behaviour {
public:
    int frames = 0;
    int steps = 0;

protected:
    void frame() override {
        Behaviour::frame();
        ++frames;
    }
    void physicsStep() override {
        Behaviour::physicsStep();
        ++steps;
    }
};

// Takes frames through its base class's override.
class InheritsTheOverride : public CallsTheBase {};

class NoHooks : public engine::Behaviour {};

TEST_F(EngineFixture, AnOverrideThatCallsTheBaseKeepsGettingFramesAndSteps) {
    auto& calls = engine().createObject("A").addComponent<CallsTheBase>();
    auto& inherits = engine().createObject("B").addComponent<InheritsTheOverride>();
    frames(6);
    EXPECT_EQ(calls.frames, 6);
    EXPECT_EQ(inherits.frames, 6);
    EXPECT_GT(calls.steps, 2);
    EXPECT_EQ(calls.steps, inherits.steps);
}

TEST(ComponentTicks, TheTypeTellsWhichPerFrameCallsItTakes) {
    EXPECT_TRUE(engine::detail::HookProbe<CallsTheBase>::frames());
    EXPECT_TRUE(engine::detail::HookProbe<InheritsTheOverride>::physicsSteps());
    EXPECT_FALSE(engine::detail::HookProbe<NoHooks>::frames());
    EXPECT_FALSE(engine::detail::HookProbe<NoHooks>::physicsSteps());
}

TEST_F(EngineFixture, AComponentNotMadeByMakeComponentIsRefused) {
    auto& object = engine().createObject("C");
    EXPECT_THROW(object.addComponent(std::make_unique<NoHooks>()), std::invalid_argument);
    EXPECT_NO_THROW(object.addComponent(engine::makeComponent<NoHooks>()));
}

}  // namespace
