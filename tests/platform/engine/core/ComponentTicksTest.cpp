/*
 * Checks which components receive per-frame and physics calls, and in what order. Small behaviours
 * count their calls or write their object's name into a shared list, and the tests compare those
 * records after stepping the engine. The probe test asks the same question of the types alone,
 * with no engine running. The last test covers how a component has to be made before an object
 * accepts it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
    // Physics steps run on their own interval, so their number need not equal the frame count. The
    // test asks for more than two and for the same number on both components.
    EXPECT_GT(calls.steps, 2);
    EXPECT_EQ(calls.steps, inherits.steps);
}

// Writes its object's name into a shared order of calls.
class Named : public engine::Behaviour {
public:
    // Both lists belong to the test and must be set before the first step, because the hooks use
    // the pointers unchecked.
    std::vector<std::string>* frameOrder = nullptr;
    std::vector<std::string>* stepOrder = nullptr;

protected:
    void frame() override { frameOrder->push_back(gameObject().name()); }
    void physicsStep() override { stepOrder->push_back(gameObject().name()); }
};

// The per-frame lists are pruned only after a component left them: one that goes off and on
// within a frame keeps its place and one call a frame; one off across a frame end joins last.
TEST_F(EngineFixture, ComponentsSwitchedOffAndOnGetOneCallAFrameInTheOrderTheyCameOn) {
    std::vector<std::string> order;
    std::vector<std::string> steps;
    auto add = [&](const char* name) -> Named& {
        auto& n = engine().createObject(name).addComponent<Named>();
        n.frameOrder = &order;
        n.stepOrder = &steps;
        return n;
    };
    add("A");
    auto& b = add("B");
    auto& c = add("C");
    struct Case {
        const char* what;
        std::function<void()> before;
        std::vector<std::string> frame;
    };
    // The cases run in turn on the same three objects, so each starts where the last one ended.
    // After "on again" B stays behind C, which is why the later rows read A, C, B.
    const std::vector<Case> cases = {
        {"as made", [] {}, {"A", "B", "C"}},
        {"off and on in one frame",
         [&] {
             b.setEnabled(false);
             b.setEnabled(true);
         },
         {"A", "B", "C"}},
        {"off over a frame end", [&] { b.setEnabled(false); }, {"A", "C"}},
        {"on again", [&] { b.setEnabled(true); }, {"A", "C", "B"}},
        {"hidden and shown in one frame",
         [&] {
             c.gameObject().setActive(false);
             c.gameObject().setActive(true);
         },
         {"A", "C", "B"}},
        {"destroyed", [&] { engine().destroy(c.gameObject()); }, {"A", "C", "B"}},
        {"gone", [] {}, {"A", "B"}},
    };
    for (const Case& k : cases) {
        k.before();
        // Cleared after the case's action, so the lists hold just what the step itself calls.
        order.clear();
        steps.clear();
        // A frame of 0.02 seconds takes exactly one physics step here, so one expected list serves
        // both orders. In the "destroyed" case C is still called, since it leaves at the end of
        // that frame; "gone" shows the list without it.
        engine().step(0.02f);
        EXPECT_EQ(order, k.frame) << k.what;
        EXPECT_EQ(steps, k.frame) << k.what;
    }
}

TEST(ComponentTicks, TheTypeTellsWhichPerFrameCallsItTakes) {
    EXPECT_TRUE(engine::detail::HookProbe<CallsTheBase>::frames());
    // InheritsTheOverride declares no hook itself, so the probe has to see an override that comes
    // from a base class.
    EXPECT_TRUE(engine::detail::HookProbe<InheritsTheOverride>::physicsSteps());
    EXPECT_FALSE(engine::detail::HookProbe<NoHooks>::frames());
    EXPECT_FALSE(engine::detail::HookProbe<NoHooks>::physicsSteps());
}

TEST_F(EngineFixture, AComponentNotMadeByMakeComponentIsRefused) {
    auto& object = engine().createObject("C");
    // A plain make_unique gives the right type but skips makeComponent, and addComponent answers
    // with an exception instead of taking it.
    EXPECT_THROW(object.addComponent(std::make_unique<NoHooks>()), std::invalid_argument);
    EXPECT_NO_THROW(object.addComponent(engine::makeComponent<NoHooks>()));
}

}  // namespace
