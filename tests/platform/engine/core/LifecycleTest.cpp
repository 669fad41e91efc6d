/*
 * Drives components through scene loads, hiding, copying, destruction and failing hooks, and
 * compares the hooks they receive with an exact order. Recorder writes its hooks into a list that
 * the fixture owns and reaches through a global pointer; Counter and Thrower show that frames go
 * on around a failure. Most tests act through the engine, while the table test applies single
 * actions to a component directly, to cover each pair of state and action. The last group loads
 * broken scenes and checks both the error text and that the current scene survives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/ContentLibrary.h"
#include "platform/engine/data/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

#include "platform/engine/internal/Lifecycle.h"

namespace {

// Global because scene loading makes Recorders itself, leaving no moment to hand them a list
// before their first hook. While it is null, note() drops the call.
std::vector<std::string>* gCalls = nullptr;

// Records every hook it receives as "NAME.hook".
class Recorder : public engine::Behaviour {
public:
    std::string label;
    bool throwInFrame = false;

    // These names are what scene files use: "label" sets the field, and "Recorder.poke" can be
    // named as the call of a button.
    static void describe(engine::TypeBuilder<Recorder>& t) {
        t.field("label", &Recorder::label)
            .field("throwInFrame", &Recorder::throwInFrame)
            .entry("poke", &Recorder::poke);
    }
    void poke() { note("poke"); }

protected:
    void created() override { note("created"); }
    void enabled() override { note("enabled"); }
    void started() override { note("started"); }
    void frame() override {
        // Notes the first frame alone, so expected lists do not grow with the number of frames a
        // test runs. The throw below is not limited this way and repeats each frame.
        if (frames_++ == 0) note("frame");
        if (throwInFrame) throw std::runtime_error("boom");
    }
    void disabled() override { note("disabled"); }
    void destroyed() override { note("destroyed"); }

private:
    void note(const std::string& hook) {
        if (gCalls) gCalls->push_back(label + "." + hook);
    }
    int frames_ = 0;
};

// Counts its frames; never overrides anything else.
class Counter : public engine::Behaviour {
public:
    int frames = 0;

protected:
    void frame() override { ++frames; }
};

// Throws from where it is armed: a std::exception ("bad") when `plain`, else an int.
class Thrower : public engine::Behaviour {
public:
    bool plain = true;
    bool inFrame = false;

    // Being noreturn lets the bool lambda in failingWait end with this call and no return
    // statement.
    [[noreturn]] void fail() const {
        if (plain) throw std::runtime_error("bad");
        throw 7;
    }
    engine::Routine failingStep() {
        // Waits once first, so the exception comes out of a later resume by the engine and not out
        // of startRoutine.
        co_await engine::nextFrame();
        fail();
    }
    engine::Routine failingWait() {
        // Here the condition itself throws, not the body of the routine, and the log names it
        // differently.
        co_await engine::waitUntil([this]() -> bool { fail(); });
    }

protected:
    void frame() override {
        if (inFrame) fail();
    }
};

class LifecycleTest : public EngineFixture {
protected:
    // Types go in before a test loads a scene, since loading looks components up by these names.
    // Counter is added from code alone and needs no name.
    LifecycleTest() {
        gCalls = &calls;
        engine().types().add<Recorder>("Recorder");
        engine().types().add<Thrower>("Thrower");
    }
    // The list is a member of this class, so it is gone before the base fixture's members are.
    // Clearing the pointer first keeps hooks that run during engine teardown from writing into a
    // destroyed vector.
    ~LifecycleTest() override { gCalls = nullptr; }

    Recorder& recorder(engine::GameObject& o, const std::string& label) {
        auto& r = o.addComponent<Recorder>();
        // The label is set after addComponent returns, so a hook that runs inside that call is
        // noted with an empty label. Tests that compare lists hide the object first or clear the
        // calls afterwards.
        r.label = label;
        return r;
    }

    std::vector<std::string> calls;
};

TEST_F(LifecycleTest, SceneLoadRunsCreatedEnabledThenHandlersThenStartsThenFrames) {
    writeFile("scenes/One.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "A"}],
         "children": [{"name": "B", "components": [{"type": "Recorder", "label": "B"}]}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Recorder", "label": "H"}]}]})");
    writeFile("scenes/Two.json", R"({"objects": [{"name": "C", "components": [{"type": "Recorder", "label": "C"}]}]})");

    auto& keeper = engine().createObject("Keeper");
    auto& k = recorder(keeper, "K");
    engine().keepAcrossScenes(keeper);
    engine().onSceneLoaded(k, [&](const std::string& name) { calls.push_back("loaded " + name); });
    // Drops what the Keeper's own set-up noted, so the list below begins with the load.
    calls.clear();

    // Created and enabled run inside this call, parent before child, followed by the handler. The
    // started hooks wait for the next frame, where all three come before the first frame hook.
    // Hidden is inactive, so "H" appears nowhere.
    ASSERT_TRUE(engine().loadSceneNow("One"));
    frames(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"A.created", "A.enabled", "B.created", "B.enabled", "loaded One", "K.started",
                                        "A.started", "B.started", "K.frame", "A.frame", "B.frame"}));

    calls.clear();
    // Unlike loadSceneNow, this leaves the change to the frame run below. K, A and B may have a
    // frame before it, but their first frames are already noted, so the list shows just the change
    // of scene.
    engine().loadScene("Two");
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"B.disabled", "B.destroyed", "A.disabled", "A.destroyed", "C.created",
                                               "C.enabled", "loaded Two"}))
        << "the old scene goes children first, the kept object stays, and the new scene starts on the next frame";
    EXPECT_EQ(engine().sceneName(), "Two");
    EXPECT_NE(engine().find("Keeper"), nullptr);
    EXPECT_EQ(engine().find("A"), nullptr);
}

TEST_F(LifecycleTest, HiddenObjectIsCreatedWhenFirstShown) {
    auto& parent = engine().createObject("P");
    // Hidden before the child exists, so the Recorder is attached under a hidden parent and gets
    // no hook until the parent is shown.
    parent.setActive(false);
    auto& child = engine().createObject("C", &parent);
    recorder(child, "C");
    frames(2);
    EXPECT_TRUE(calls.empty());
    parent.setActive(true);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"C.created", "C.enabled", "C.started", "C.frame"}));
    calls.clear();
    // The disabled hook runs inside setActive, so no frame is needed before the check.
    parent.setActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"C.disabled"}));
}

TEST_F(LifecycleTest, PlacedCopyIsCreatedInsideTheCallAndStartedBeforeItsFirstFrame) {
    writeFile("templates/Thing.json", R"({"name": "Thing", "position": [1, 0, 2],
        "components": [{"type": "Recorder", "label": "T"}]})");
    // Unlike a start, creation does not wait for a frame: the copy has had both hooks, and its
    // position from the template, when the call returns.
    auto& copy = engine().instantiate(engine().content().templ("Thing"));
    EXPECT_EQ(calls, (std::vector<std::string>{"T.created", "T.enabled"}));
    EXPECT_FLOAT_EQ(copy.transform().position().z, 2.0f);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"T.created", "T.enabled", "T.started", "T.frame"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesRefs) {
    auto& o = engine().createObject("Doomed");
    auto& r = recorder(o, "D");
    engine::Ref<engine::GameObject> objectRef(&o);
    engine::Ref<Recorder> componentRef(&r);
    frames(1);
    calls.clear();
    engine().destroy(o);
    EXPECT_TRUE(objectRef) << "still there until the frame ends";
    frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    // Using an emptied reference throws, so a stale one shows up as an error instead of a read of
    // freed memory.
    EXPECT_THROW((void)componentRef->label, std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"D.disabled", "D.destroyed"}));
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndOthersStillRun) {
    auto& bad = recorder(engine().createObject("Bad"), "Bad");
    bad.throwInFrame = true;
    // Made after Bad, so its frame comes behind the one that throws. Three frames counted means
    // the exception stopped neither the rest of a frame nor the following ones.
    auto& good = engine().createObject("Good").addComponent<Counter>();
    frames(3);
    EXPECT_EQ(good.frames, 3);
    EXPECT_TRUE(logged("Recorder.frame on \"Bad\" threw: boom"));
}

// Whatever throws, a hook, a timed step, its wait or a scene-loaded handler, and whatever
// it throws, the error is logged in one shape and the next frames still run.
TEST_F(LifecycleTest, EveryFailingCallIsLoggedTheSameWayAndTheEngineGoesOn) {
    writeFile("scenes/Empty.json", R"({"objects": []})");
    struct Case {
        const char* name;
        std::function<void(engine::Engine&, Thrower&)> arm;
        std::string who;
    };
    const std::vector<Case> cases = {
        {"frame", [](engine::Engine&, Thrower& t) { t.inFrame = true; }, "Thrower.frame on \"T\""},
        {"timed step", [](engine::Engine&, Thrower& t) { t.startRoutine(t.failingStep()); }, "a timed step of \"T\""},
        {"wait", [](engine::Engine&, Thrower& t) { t.startRoutine(t.failingWait()); }, "a timed step's wait condition"},
        {"scene loaded",
         [](engine::Engine& e, Thrower& t) {
             e.onSceneLoaded(t, [&t](const std::string&) { t.fail(); });
             // The load still reports success although its handler throws: a handler's failure is
             // logged and does not undo the scene.
             ASSERT_TRUE(e.loadSceneNow("Empty"));
         },
         "a scene-loaded handler of \"T\""},
    };
    for (const auto& c : cases) {
        for (const bool plain : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (plain ? ", std::exception" : ", an int"));
            // A new engine for each pass keeps an armed Thrower or a waiting routine from reaching
            // the next one. The registered types went with the old engine, so Thrower has to be
            // added again.
            engine_ = std::make_unique<engine::Engine>(options(7));
            engine().types().add<Thrower>("Thrower");
            auto& keeper = engine().createObject("T");
            // The "scene loaded" case replaces the scene. Without this the counter would be
            // destroyed with it, and the frame count below could not be read.
            engine().keepAcrossScenes(keeper);
            auto& thrower = keeper.addComponent<Thrower>();
            thrower.plain = plain;
            auto& counter = keeper.addComponent<Counter>();
            // Clears earlier lines, so the first error found below comes from the armed failure.
            engine().log().clearCaptured();
            c.arm(engine(), thrower);
            frames(3);
            // For the "frame" case this gives: Thrower.frame on "T" threw: bad. With an int there
            // is no text to show, so the line ends in "threw an unknown exception".
            const std::string line = c.who + (plain ? " threw: bad" : " threw an unknown exception");
            std::vector<std::string> errors;
            for (const auto& l : engine().log().captured())
                if (l.level == engine::LogLevel::Error) errors.push_back(l.text);
            ASSERT_FALSE(errors.empty());
            // A failing frame hook throws again in each of the three frames, so there can be
            // several errors; the first is enough to check the wording.
            EXPECT_EQ(errors.front(), line);
            EXPECT_EQ(counter.frames, 3);
        }
    }
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoFrames) {
    auto& c = engine().createObject("C").addComponent<Counter>();
    frames(1);
    c.setEnabled(false);
    frames(2);
    // Switched on between frames, the component takes part in the very next one: 1 + 0 + 1 = 2.
    c.setEnabled(true);
    frames(1);
    EXPECT_EQ(c.frames, 2);
}

TEST_F(LifecycleTest, FindsByPathTagAndType) {
    auto& a = engine().createObject("A");
    auto& b = engine().createObject("B", &a);
    b.setTag("Player");
    recorder(b, "B");
    EXPECT_EQ(engine().find("A/B"), &b);
    EXPECT_EQ(engine().findWithTag("Player"), &b);
    EXPECT_EQ(engine().findComponentByTypeName("Recorder")->gameObject().path(), "A/B");
    // Hiding the parent hides B as well, though B's own active flag was not touched.
    a.setActive(false);
    EXPECT_EQ(engine().findWithTag("Player"), nullptr) << "only shown objects are found by tag";
    EXPECT_EQ(engine().find("A/B"), &b) << "paths find hidden objects too";
}

// Every (state, action) pair: the hooks a component receives and where it ends up. The
// pairs not listed must do nothing at all.
TEST_F(LifecycleTest, EachActionInEachStateDeliversItsHooksAndMovesOn) {
    using S = engine::LifeState;
    using A = engine::LifeAction;
    struct Row {
        S from;
        A action;
        std::vector<std::string> hooks;
        S to;
    };
    // A component that stops after it has started returns straight to Running, so started is not
    // delivered twice. One turned off while still Starting goes back to Created and gets its
    // started hook later. The three queued states remember what is still owed at destruction:
    // nothing if never created, destroyed if off, disabled and then destroyed if on.
    const std::vector<Row> table = {
        {S::Attached, A::Create, {"created"}, S::Created},
        {S::Attached, A::QueueDestroy, {}, S::QueuedUncreated},
        {S::Attached, A::Destroy, {}, S::Destroyed},
        {S::Created, A::TurnOn, {"enabled"}, S::Starting},
        {S::Created, A::QueueDestroy, {}, S::QueuedOff},
        {S::Created, A::Destroy, {"destroyed"}, S::Destroyed},
        {S::Starting, A::TurnOff, {"disabled"}, S::Created},
        {S::Starting, A::Start, {"started"}, S::Running},
        {S::Starting, A::QueueDestroy, {}, S::QueuedOn},
        {S::Starting, A::Destroy, {"disabled", "destroyed"}, S::Destroyed},
        {S::Running, A::TurnOff, {"disabled"}, S::Stopped},
        {S::Running, A::QueueDestroy, {}, S::QueuedOn},
        {S::Running, A::Destroy, {"disabled", "destroyed"}, S::Destroyed},
        {S::Stopped, A::TurnOn, {"enabled"}, S::Running},
        {S::Stopped, A::QueueDestroy, {}, S::QueuedOff},
        {S::Stopped, A::Destroy, {"destroyed"}, S::Destroyed},
        {S::QueuedUncreated, A::Destroy, {}, S::Destroyed},
        {S::QueuedOff, A::Destroy, {"destroyed"}, S::Destroyed},
        {S::QueuedOn, A::TurnOff, {"disabled"}, S::QueuedOff},
        {S::QueuedOn, A::Destroy, {"disabled", "destroyed"}, S::Destroyed},
    };
    // How a fresh component reaches each state.
    const std::vector<std::pair<S, std::vector<A>>> paths = {
        {S::Attached, {}},
        {S::Created, {A::Create}},
        {S::Starting, {A::Create, A::TurnOn}},
        {S::Running, {A::Create, A::TurnOn, A::Start}},
        {S::Stopped, {A::Create, A::TurnOn, A::Start, A::TurnOff}},
        {S::QueuedUncreated, {A::QueueDestroy}},
        {S::QueuedOff, {A::Create, A::QueueDestroy}},
        {S::QueuedOn, {A::Create, A::TurnOn, A::QueueDestroy}},
        {S::Destroyed, {A::Destroy}},
    };
    const std::vector<A> actions = {A::Create, A::TurnOn, A::TurnOff, A::Start, A::QueueDestroy, A::Destroy};
    // Nine states and six actions make 54 pairs. The table lists 20 of them; the other 34 must be
    // refused. A new state needs a path here as well as its table rows, or it goes untested.
    for (const auto& [from, path] : paths) {
        for (A action : actions) {
            SCOPED_TRACE("state " + std::to_string(static_cast<int>(from)) + ", action " +
                         std::to_string(static_cast<int>(action)));
            // Starts from "no hooks, same state", which is the expectation for a pair without a
            // row; a matching row replaces it.
            Row expected{from, action, {}, from};
            for (const auto& row : table)
                if (row.from == from && row.action == action) expected = row;
            // An object the engine has not adopted: only the actions below reach it.
            engine::GameObject object(engine(), "T");
            Recorder& r = recorder(object, "T");
            // Each step of the path must itself be accepted, otherwise the pair would be tested
            // from the wrong state.
            for (A a : path) ASSERT_TRUE(engine::Lifecycle::apply(r, a));
            ASSERT_EQ(engine::Lifecycle::state(r), from);
            // Forgets the hooks delivered on the way, so the comparison sees those of the tested
            // action alone.
            calls.clear();
            // apply() reports whether the state moved. No row leads back to its own state, so
            // comparing the two states is enough.
            EXPECT_EQ(engine::Lifecycle::apply(r, action), expected.to != from);
            std::vector<std::string> hooks;
            // Cuts off the "T." prefix: "T.created" becomes "created". The cut of 2 fits a label
            // of one letter.
            for (const auto& call : calls) hooks.push_back(call.substr(2));
            EXPECT_EQ(hooks, expected.hooks);
            EXPECT_EQ(engine::Lifecycle::state(r), expected.to);
            EXPECT_EQ(engine::Lifecycle::isOn(r),
                      expected.to == S::Starting || expected.to == S::Running || expected.to == S::QueuedOn);
        }
    }
}

// A disabled component is not turned on, whatever its object does.
TEST_F(LifecycleTest, TurningOnNeedsTheEnabledFlag) {
    engine::GameObject object(engine(), "T");
    Recorder& r = recorder(object, "T");
    // The flag blocks turning on, not creation: Create still succeeds and delivers its hook, and
    // the component then stays in Created.
    r.setEnabled(false);
    ASSERT_TRUE(engine::Lifecycle::apply(r, engine::LifeAction::Create));
    EXPECT_FALSE(engine::Lifecycle::apply(r, engine::LifeAction::TurnOn));
    EXPECT_EQ(engine::Lifecycle::state(r), engine::LifeState::Created);
    EXPECT_EQ(calls, (std::vector<std::string>{"T.created"}));
}

// The name becomes part of the test's name, so it must be made of letters, digits or underscores.
// The message is matched as a part of the logged line, not as the whole of it.
struct BadSceneCase {
    const char* name;
    const char* scene;
    const char* message;
};

class BadSceneTest : public LifecycleTest, public ::testing::WithParamInterface<BadSceneCase> {};

// Recorder is registered by the inherited fixture, so the cases with a wrong field get past the
// type lookup and fail at the field.
TEST_P(BadSceneTest, ErrorNamesFileObjectAndFieldAndKeepsTheCurrentScene) {
    writeFile("scenes/Good.json", R"({"objects": [{"name": "Stay"}]})");
    writeFile("scenes/Bad.json", GetParam().scene);
    // A good scene goes in first, so there is something to lose if a failed load tore down the
    // current scene before reading the new one.
    ASSERT_TRUE(engine().loadSceneNow("Good"));
    EXPECT_FALSE(engine().loadSceneNow("Bad"));
    EXPECT_EQ(engine().sceneName(), "Good");
    EXPECT_NE(engine().find("Stay"), nullptr);
    ASSERT_FALSE(engine().log().captured().empty());
    // Reads the last captured line, so the error must be the final thing the failed load logs.
    const std::string& line = engine().log().captured().back().text;
    EXPECT_NE(line.find(GetParam().message), std::string::npos) << line;
    // The scene file must be named even when the fault lies elsewhere: with the missing template,
    // the line holds both Ghost.json and Bad.json.
    EXPECT_NE(line.find("Bad.json"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    ::testing::Values(
        BadSceneCase{"UnknownField", R"({"objects": [{"name": "X", "children": [{"name": "Y",
            "components": [{"type": "Recorder", "lable": "oops"}]}]}]})",
                     "X/Y: Recorder.lable: unknown field"},
        BadSceneCase{"BrokenReference", R"({"objects": [{"name": "X", "components": [{"type": "Button",
            "onClick": [{"target": "Nowhere", "call": "Recorder.poke"}]}]}]})",
                     "X: Button.onClick: [0]: target: no object at path \"Nowhere\""},
        BadSceneCase{"WrongType", R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "label": 3.5}]}]})",
                     "X: Recorder.label: expected a text"},
        BadSceneCase{"UnknownComponent", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
                     "X: unknown component type \"Nope\""},
        BadSceneCase{"NotJson", R"({"objects": [)", "not valid JSON"},
        BadSceneCase{"MissingTemplate", R"({"objects": [{"name": "X", "template": "Ghost"}]})",
                     "Ghost.json: cannot open"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
