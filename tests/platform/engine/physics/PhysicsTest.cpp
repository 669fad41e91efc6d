#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Body.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CircleCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "tests/support/EngineFixture.h"

namespace {

// Notes what touched its object, and may switch things off from inside the hook.
class Touches : public engine::Behaviour {
public:
    std::vector<std::string> triggers;
    std::vector<std::string> contacts;
    bool destroySelfOnTrigger = false;

protected:
    void triggerEntered(engine::Collider& other) override {
        triggers.push_back(other.gameObject().name());
        if (destroySelfOnTrigger) engine().destroy(gameObject());
    }
    void contactBegan(engine::Collider& other) override { contacts.push_back(other.gameObject().name()); }
};

// Notes the physics step at which its object first met something.
class FirstMeeting : public engine::Behaviour {
public:
    int steps = 0;
    int metAt = -1;

protected:
    void physicsStep() override { ++steps; }
    void triggerEntered(engine::Collider&) override { note(); }
    void contactBegan(engine::Collider&) override { note(); }

private:
    void note() {
        if (metAt < 0) metAt = steps;
    }
};

class PhysicsTest : public EngineFixture {
protected:
    engine::GameObject& mover(const std::string& name, engine::BodyType type, engine::Vec3 at) {
        auto& o = engine().createObject(name);
        o.transform().setPosition(at);
        auto& body = o.addComponent<engine::Body>();
        body.setBodyType(type);
        o.addComponent<engine::CircleCollider>().setRadius(0.5f);
        o.addComponent<Touches>();
        return o;
    }
    engine::GameObject& wall(const std::string& name, engine::Vec3 at, bool trigger) {
        auto& o = engine().createObject(name);
        o.transform().setPosition(at);
        auto& box = o.addComponent<engine::BoxCollider>();
        box.setSize({1.0f, 1.0f, 1.0f});
        box.setTrigger(trigger);
        o.addComponent<Touches>();
        return o;
    }
    static Touches& touches(engine::GameObject& o) { return *o.getComponent<Touches>(); }
};

// Ghosts are engine-kinematic yet must be told when they enter a static laser.
TEST_F(PhysicsTest, KinematicBodyEnteringStaticTriggerIsReportedToBoth) {
    auto& ghost = mover("Ghost", engine::BodyType::Kinematic, {0, 0, 0});
    auto& laser = wall("Laser", {3, 0, 0}, true);
    ghost.getComponent<engine::Body>()->setVelocity({5, 0, 0});
    frames(60);
    EXPECT_EQ(touches(ghost).triggers, std::vector<std::string>{"Laser"});
    EXPECT_EQ(touches(laser).triggers, std::vector<std::string>{"Ghost"});
    // Not pushed back by the contact: it passed through at its own speed.
    EXPECT_GT(ghost.transform().position().x, 4.0f);
}

TEST_F(PhysicsTest, DynamicBodyStopsAtSolidWallAndBothHearTheContact) {
    auto& ball = mover("Ball", engine::BodyType::Dynamic, {0, 0, 0});
    auto& solid = wall("Wall", {3, 0, 0}, false);
    ball.getComponent<engine::Body>()->setVelocity({5, 0, 0});
    frames(60);
    EXPECT_EQ(touches(ball).contacts, std::vector<std::string>{"Wall"});
    EXPECT_EQ(touches(solid).contacts, std::vector<std::string>{"Ball"});
    EXPECT_LT(ball.transform().position().x, 2.6f);
}

// A radar that only reacts to the player: the walls and lasers it sweeps over and the
// untagged things it crosses are not met, on either side; what it names is, including an
// object tagged after it was switched on.
TEST_F(PhysicsTest, ColliderWithMeetsListMeetsOnlyThoseTags) {
    auto& radar = mover("Radar", engine::BodyType::Kinematic, {0, 0, 0});
    radar.getComponent<engine::CircleCollider>()->setTrigger(true);
    radar.getComponent<engine::CircleCollider>()->setMeets({"Player"});
    auto& solid = wall("Wall", {2, 0, 0}, false);
    auto& laser = wall("Laser", {4, 0, 0}, true);
    laser.setTag("Laser");
    auto& player = wall("Player", {6, 0, 0}, true);
    auto& late = wall("Late", {8, 0, 0}, false);
    player.setTag("Player");
    frames(1);
    late.setTag("Player");
    // Unfiltered colliders still meet each other and the radar's body moves through all.
    auto& ball = mover("Ball", engine::BodyType::Kinematic, {-0.5f, 0, 0});
    ball.getComponent<engine::Body>()->setVelocity({5, 0, 0});
    radar.getComponent<engine::Body>()->setVelocity({5, 0, 0});
    frames(150);
    EXPECT_EQ(touches(radar).triggers, (std::vector<std::string>{"Player", "Late"}));
    EXPECT_TRUE(touches(solid).triggers.empty());
    EXPECT_EQ(touches(solid).contacts, std::vector<std::string>{"Ball"});
    EXPECT_EQ(touches(laser).triggers, std::vector<std::string>{"Ball"});
    EXPECT_EQ(touches(player).triggers, (std::vector<std::string>{"Radar", "Ball"}));
    EXPECT_EQ(touches(late).triggers, std::vector<std::string>{"Radar"});
    EXPECT_EQ(touches(ball).triggers, (std::vector<std::string>{"Laser", "Player"}));
    EXPECT_EQ(touches(ball).contacts, (std::vector<std::string>{"Wall", "Late"}));
}

TEST_F(PhysicsTest, DisabledColliderMeetsNothing) {
    auto& ball = mover("Ball", engine::BodyType::Dynamic, {0, 0, 0});
    auto& trigger = wall("Gate", {3, 0, 0}, true);
    trigger.getComponent<engine::BoxCollider>()->setEnabled(false);
    ball.getComponent<engine::Body>()->setVelocity({5, 0, 0});
    frames(60);
    EXPECT_TRUE(touches(ball).triggers.empty());
}

// Handlers run after the step, so destroying from one is safe.
TEST_F(PhysicsTest, HandlerMayDestroyItsOwnObject) {
    auto& ghost = mover("Ghost", engine::BodyType::Kinematic, {0, 0, 0});
    touches(ghost).destroySelfOnTrigger = true;
    engine::Ref<engine::GameObject> ref(&ghost);
    wall("Laser", {2, 0, 0}, true);
    ghost.getComponent<engine::Body>()->setVelocity({5, 0, 0});
    frames(60);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(logged("error"));
}

TEST_F(PhysicsTest, RayCastFindsNearestSolidAndSkipsTriggersUnlessAsked) {
    wall("Near", {2, 0, 0}, true);
    wall("Far", {5, 0, 0}, false);
    auto solid = engine().physics().rayCast({0, 0, 0}, {10, 0, 0});
    ASSERT_TRUE(solid.has_value());
    EXPECT_EQ(solid->collider->gameObject().name(), "Far");
    auto any = engine().physics().rayCast({0, 0, 0}, {10, 0, 0}, true);
    ASSERT_TRUE(any.has_value());
    EXPECT_EQ(any->collider->gameObject().name(), "Near");
}

// The simulation takes only changed transforms and shapes: every change made between
// steps must still reach it, whichever object it was made on.
TEST_F(PhysicsTest, MovedResizedAndCarriedCollidersAreSeenAtTheNextStep) {
    auto& ghost = mover("Ghost", engine::BodyType::Kinematic, {0, 0, 0});
    auto& gate = wall("Gate", {5, 0, 0}, true);
    frames(5);
    EXPECT_TRUE(touches(ghost).triggers.empty());

    gate.transform().setLocalPosition({0.5f, 0, 0});  // a static collider moved by game code
    frames(2);
    EXPECT_EQ(touches(ghost).triggers, std::vector<std::string>{"Gate"});

    auto& far = wall("Far", {0, 0, 3}, true);
    frames(2);
    EXPECT_TRUE(touches(far).triggers.empty());
    far.getComponent<engine::BoxCollider>()->setSize({1, 1, 5});  // grown onto the ghost
    frames(2);
    EXPECT_EQ(touches(far).triggers, std::vector<std::string>{"Ghost"});

    // A trigger on a child, carried by its parent's body: the parent turns and moves it.
    auto& radar = engine().createObject("Radar", &ghost);
    radar.transform().setLocalPosition({0, 0, 2});
    radar.addComponent<engine::CircleCollider>().setTrigger(true);
    radar.addComponent<Touches>();
    auto& post = wall("Post", {-8, 0, 0}, false);
    frames(2);
    EXPECT_TRUE(touches(post).triggers.empty());
    ghost.transform().setLocalPosition({-6, 0, 0});
    ghost.transform().setLocalRotation(engine::Quat::angleAxis(-90, {0, 1, 0}));
    frames(2);
    EXPECT_EQ(touches(post).triggers, std::vector<std::string>{"Radar"});
}

// Moves and turns its object a little every frame, as a path follower does.
class Drifts : public engine::Behaviour {
protected:
    void frame() override {
        engine::Transform& t = transform();
        t.setLocalPosition(t.localPosition() + engine::Vec3{0.002f, 0, 0});
        t.setLocalRotation(t.localRotation() * engine::Quat::angleAxis(1, {0, 1, 0}));
    }
};

// A collider carried by a moving body is looked at again only when something its shape is
// made from changed: each of those must still reach the simulation at the next step.
TEST_F(PhysicsTest, WhatACarriedShapeIsMadeFromIsSeenWhileItsBodyMoves) {
    using engine::GameObject;
    struct Case {
        const char* what;
        std::function<void(GameObject& level, GameObject& ghost, GameObject& radar)> act;
        std::vector<std::string> meets;  // the radar's, before the act
        engine::Vec3 radarAt{};
    };
    auto shape = [](GameObject& radar) { return radar.getComponent<engine::CircleCollider>(); };
    const Case cases[] = {
        {"the radar grown", [&](GameObject&, GameObject&, GameObject& r) { shape(r)->setRadius(3); }, {}},
        {"the radar moved on its body",
         [](GameObject&, GameObject&, GameObject& r) {
             r.transform().setLocalPosition({0, 0, -2.5f});
         },
         {}},
        {"the radar's centre moved",
         [&](GameObject&, GameObject&, GameObject& r) {
             shape(r)->setCenter({0, 0, -2.5f});
         },
         {}},
        {"the body's object scaled",
         [](GameObject&, GameObject& g, GameObject&) {
             g.transform().setLocalScale({5, 5, 5});
         },
         {}},
        {"a parent of the body scaled",
         [](GameObject& l, GameObject&, GameObject&) {
             l.transform().setLocalScale({5, 5, 5});
         },
         {}},
        {"the body tilted, its radar above it",
         [](GameObject&, GameObject& g, GameObject&) {
             g.transform().setLocalRotation(engine::Quat::angleAxis(-90, {1, 0, 0}));
         },
         {},
         {0, 2.5f, 0}},
        {"the radar's meets list widened",
         [&](GameObject&, GameObject&, GameObject& r) {
             shape(r)->setMeets({"Untagged", "Laser"});
         },
         {"Untagged"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& level = engine().createObject("Level");
        auto& ghost = engine().createObject("Ghost", &level);
        ghost.addComponent<engine::Body>().setBodyType(engine::BodyType::Kinematic);
        ghost.addComponent<Drifts>();
        auto& radar = engine().createObject("Radar", &ghost);
        radar.transform().setLocalPosition(c.radarAt);
        auto& radarShape = radar.addComponent<engine::CircleCollider>();
        radarShape.setTrigger(true);
        radarShape.setMeets(c.meets);
        if (!c.meets.empty()) radarShape.setRadius(3);
        auto& post = wall("Post", {0, 0, -2.5f}, true);
        post.setTag("Laser");
        frames(10);
        ASSERT_TRUE(touches(post).triggers.empty());
        c.act(level, ghost, radar);
        frames(2);
        EXPECT_EQ(touches(post).triggers, std::vector<std::string>{"Radar"});
        engine().destroy(level);
        engine().destroy(post);
        frames(1);
    }
}

// A kinematic body that stands still between steps rests inside the simulation. Whatever
// brings it and another collider together must still be met at the very next step.
TEST_F(PhysicsTest, AStillKinematicBodyMeetsAtTheNextStepWhateverBringsItTogether) {
    using engine::GameObject;
    enum class Other { Trigger, TriggerSwitchedOff, TriggerOnAnArm, Ghost };
    struct Case {
        const char* what;
        Other other;
        std::function<void(GameObject& ghost, GameObject& other)> act;
    };
    const Case cases[] = {
        {"the ghost placed on a trigger", Other::Trigger,
         [](GameObject& g, GameObject&) {
             g.transform().setPosition({6, 0, 0});
         }},
        {"the ghost teleported by its body", Other::Trigger,
         [](GameObject& g, GameObject&) {
             g.getComponent<engine::Body>()->setPosition({6, 0, 0});
         }},
        {"a trigger placed on the ghost", Other::Trigger,
         [](GameObject&, GameObject& o) {
             o.transform().setPosition({0, 0, 0});
         }},
        {"a trigger carried over the ghost by its parent", Other::TriggerOnAnArm,
         [](GameObject&, GameObject& o) {
             o.parent()->transform().setPosition({-6, 0, 0});
         }},
        {"a trigger grown over the ghost", Other::Trigger,
         [](GameObject&, GameObject& o) {
             o.getComponent<engine::BoxCollider>()->setSize({14, 1, 1});
         }},
        {"a trigger switched on over the ghost", Other::TriggerSwitchedOff,
         [](GameObject&, GameObject& o) {
             o.transform().setPosition({0, 0, 0});
             o.getComponent<engine::BoxCollider>()->setEnabled(true);
         }},
        {"the ghost placed on another still ghost", Other::Ghost,
         [](GameObject& g, GameObject&) {
             g.transform().setPosition({6, 0, 0});
         }},
    };
    auto made = [&](Other kind) -> GameObject& {
        if (kind == Other::Ghost) return mover("Other", engine::BodyType::Kinematic, {6, 0, 0});
        if (kind != Other::TriggerOnAnArm) return wall("Laser", {6, 0, 0}, true);
        auto& onArm = engine().createObject("Laser", &engine().createObject("Arm"));
        onArm.transform().setLocalPosition({6, 0, 0});
        onArm.addComponent<engine::BoxCollider>().setTrigger(true);
        return onArm;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& ghost = mover("Ghost", engine::BodyType::Kinematic, {0, 0, 0});
        auto& meeting = ghost.addComponent<FirstMeeting>();
        auto& other = made(c.other);
        if (c.other == Other::TriggerSwitchedOff) other.getComponent<engine::BoxCollider>()->setEnabled(false);
        frames(10);
        ASSERT_EQ(meeting.metAt, -1);
        const int placedAt = meeting.steps;
        c.act(ghost, other);
        frames(3);
        EXPECT_EQ(meeting.metAt, placedAt + 1);
        engine().destroy(ghost);
        engine().destroy(other.parent() != nullptr ? *other.parent() : other);
        frames(1);
    }
}

// Pushes its body along x at every step.
class Pushes : public engine::Behaviour {
protected:
    void physicsStep() override { gameObject().getComponent<engine::Body>()->addForce({4, 0, 0}); }
};

// A body's settings written during play reach the simulation at the next step.
TEST_F(PhysicsTest, ASettingWrittenDuringPlayIsTakenAtTheNextStep) {
    struct Case {
        const char* what;
        std::function<void(engine::Body&)> write;
        std::function<void(engine::GameObject&)> check;
    };
    const Case cases[] = {
        {"made kinematic, it passes the wall",
         [](engine::Body& b) {
             b.setBodyType(engine::BodyType::Kinematic);
             b.setVelocity({10, 0, 0});
         },
         [](engine::GameObject& o) { EXPECT_GT(o.transform().position().x, 4.0f); }},
        {"heavier, the same push speeds it less", [](engine::Body& b) { b.setMass(4); },
         [](engine::GameObject& o) { EXPECT_LT(o.getComponent<engine::Body>()->speed(), 1.0f); }},
        {"damped, it slows", [](engine::Body& b) { b.setLinearDamping(20); },
         [](engine::GameObject& o) { EXPECT_LT(o.getComponent<engine::Body>()->speed(), 1.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& ball = mover("Ball", engine::BodyType::Dynamic, {0, 0, 0});
        auto& wallObject = wall("Wall", {3, 0, 0}, false);
        frames(5);
        auto& body = *ball.getComponent<engine::Body>();
        c.write(body);
        ball.addComponent<Pushes>();
        frames(30);  // half a second: pushed alone, 2 a second fast and not yet at the wall
        c.check(ball);
        engine().destroy(ball);
        engine().destroy(wallObject);
        frames(1);
    }
}

// A resting body still moves at the speed and turn that game code gives its body.
TEST_F(PhysicsTest, AStillKinematicBodyMovesAgainWhenGivenASpeedOrATurn) {
    auto& ghost = mover("Ghost", engine::BodyType::Kinematic, {0, 0, 0});
    auto& laser = wall("Laser", {3, 0, 0}, true);
    auto& body = *ghost.getComponent<engine::Body>();
    frames(10);
    body.setAngularVelocity(90);
    frames(30);
    EXPECT_NEAR(ghost.transform().yaw(), 45.0f, 2.0f);
    body.setAngularVelocity(0);
    frames(10);
    body.setVelocity({5, 0, 0});
    frames(60);
    EXPECT_EQ(touches(laser).triggers, std::vector<std::string>{"Ghost"});
    EXPECT_GT(ghost.transform().position().x, 4.0f);
}

}  // namespace

// Box2D reaches its profile timer through the dynamic linker; the program's own definitions
// must be the ones it finds, or every island of every step reads the clock again.
TEST(Box2DTimer, TheLibraryFindsTheProgramsTimer) {
    Dl_info timer{};
    Dl_info program{};
    void* reset = dlsym(RTLD_DEFAULT, "_ZN7b2Timer5ResetEv");
    ASSERT_NE(reset, nullptr);
    ASSERT_NE(dladdr(reset, &timer), 0);
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&engine::PhysicsWorld::toSimAngle), &program), 0);
    EXPECT_EQ(timer.dli_fbase, program.dli_fbase) << "the timer comes from " << timer.dli_fname;
}
