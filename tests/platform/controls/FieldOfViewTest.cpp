/*
 * Checks when a viewer tells targets that they came into or went out of its view. Each test places
 * targets around a viewer at the origin, runs frames, and compares the list of calls a target
 * recorded with the one expected. The lists grow over a whole test, so an expectation names every
 * call so far and a repeated call shows up as an extra entry. Covered are the shape of the view,
 * the check interval, the filters, a throwing target and obstacles.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/FieldOfView.h"
#include "platform/controls/ViewTarget.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CircleCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace {

using controls::FieldOfView;
using engine::Vec3;

// Records what it is told.
class Watched : public engine::Component, public controls::ViewTarget {
public:
    std::vector<std::string> told;
    bool throws = false;
    void OnFOVEnter() override { note("enter"); }
    void OnFOVLeave() override { note("leave"); }

private:
    // Records before it throws, so the list also holds the call that failed.
    void note(const std::string& what) {
        told.push_back(what);
        if (throws) throw std::runtime_error("broken target");
    }
};

using Told = std::vector<std::string>;

class FieldOfViewTest : public ControlsFixture {
protected:
    // A viewer at the origin looking along +z: 5 units, 90 degrees, a check every 0.2 s.
    FieldOfViewTest() {
        viewer = &engine().createObject("Player");
        fov = &viewer->addComponent<FieldOfView>();
        fov->viewRadius = 5;
        fov->viewAngle = 90;
        fov->checkInterval = 0.2f;
    }
    // Targets get no collider here; the obstacle test adds its own where the ray has to meet one.
    Watched& target(const std::string& name, Vec3 at, const std::string& tag = "") {
        auto& o = engine().createObject(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        return o.addComponent<Watched>();
    }
    void moveTo(Watched& w, Vec3 at) { w.gameObject().transform().setPosition(at); }

    engine::GameObject* viewer = nullptr;
    FieldOfView* fov = nullptr;
};

TEST_F(FieldOfViewTest, ConeAndPeripheralCircleDecideWhatIsInView) {
    struct Case {
        Vec3 at;
        float peripheral, viewerYaw;
        Told want;
        const char* why;
    };
    fov->checkInterval = 0;  // every frame
    // The cone reaches 45 degrees to each side. At {2.8, 0, 3} the angle is about 43 degrees and
    // at {3.5, 0, 3} about 49, both within the radius of 5. A new target in reach but out of view
    // is told "leave" on its first check, while one out of reach is told nothing.
    const Case cases[] = {
        {{0, 0, 3}, 0, 0, {"enter"}, "straight ahead"},
        {{2.8f, 0, 3}, 0, 0, {"enter"}, "just inside the cone's edge"},
        {{3.5f, 0, 3}, 0, 0, {"leave"}, "just outside the cone's edge"},
        {{0, 0, -3}, 0, 0, {"leave"}, "behind"},
        {{0, 0, -3}, 0, 180, {"enter"}, "behind a viewer turned round"},
        {{0, 0, 6}, 0, 0, {}, "beyond the radius: told nothing"},
        {{0, 3, 3}, 0, 0, {"enter"}, "height does not count on the floor plane"},
        {{0, 0, -1.5f}, 2, 0, {"enter"}, "behind but within the peripheral circle"},
        {{0, 0, -3}, 2, 0, {"leave"}, "behind, past the peripheral circle"},
        {{0, 0, -6.5f}, 7, 0, {"enter"}, "a peripheral circle wider than the cone reaches further"},
    };
    for (const Case& c : cases) {
        fov->peripheralRadius = c.peripheral;
        viewer->transform().setEulerAngles({0, c.viewerYaw, 0});
        // A new target for each case starts with an empty list and no earlier state, so the cases
        // do not depend on their order.
        Watched& w = target("Ghost", c.at);
        frames(1);
        EXPECT_EQ(w.told, c.want) << c.why;
        EXPECT_EQ(fov->sees(w), c.want == Told{"enter"}) << c.why;
        engine().destroy(w.gameObject());
        // Lets the destroyed target go before the next case puts another one in the scene.
        frames(1);
    }
}

TEST_F(FieldOfViewTest, EachChangeIsToldOnceAndTargetsBeyondReachKeepTheirState) {
    Watched& w = target("Ghost", {0, 0, 3});
    // Long enough for more than one check at 0.2 s, so a call repeated on every check would be
    // seen.
    frames(30);
    EXPECT_EQ(w.told, (Told{"enter"}));
    moveTo(w, {0, 0, -3});
    frames(30);
    EXPECT_EQ(w.told, (Told{"enter", "leave"}));
    moveTo(w, {0, 0, 3});
    frames(30);
    moveTo(w, {0, 0, 9});
    frames(30);
    EXPECT_EQ(w.told, (Told{"enter", "leave", "enter"})) << "walking out of reach tells nothing";
    // At 9 units the target is beyond the radius of 5, yet its last state stands until a check
    // finds it in reach again.
    EXPECT_TRUE(fov->sees(w));
    moveTo(w, {0, 0, 4});
    frames(30);
    EXPECT_EQ(w.told, (Told{"enter", "leave", "enter"})) << "back in reach, still in view: nothing new";
}

TEST_F(FieldOfViewTest, ChecksRunAtTheInterval) {
    fov->checkInterval = 0.5f;
    Watched& w = target("Ghost", {0, 0, -3});
    frames(1);
    EXPECT_EQ(w.told, (Told{"leave"})) << "the first check is on the first frame";
    moveTo(w, {0, 0, 3});
    // The first check was on frame 1, and the 0.5 s are only up on the 30th frame after it. These
    // 29 stop one short.
    frames(29);
    EXPECT_EQ(w.told, (Told{"leave"})) << "not before the interval is up";
    frames(1);
    EXPECT_EQ(w.told, (Told{"leave", "enter"}));

    engine().setTimeScale(0);
    moveTo(w, {0, 0, -3});
    // At time scale 0 no game time passes however many frames run, so the move behind the viewer
    // goes unnoticed.
    frames(120);
    EXPECT_EQ(w.told, (Told{"leave", "enter"})) << "the interval is game time";
}

TEST_F(FieldOfViewTest, OnlyShownEnabledTargetsWithTheTagAreTold) {
    // All four targets stand on the same spot in full view, so only the tag, the active flag and
    // the enabled flag can tell them apart.
    fov->targetTag = "Cop";
    Watched& cop = target("Cop", {0, 0, 2}, "Cop");
    Watched& untagged = target("Lamp", {0, 0, 2});
    Watched& hidden = target("Hidden", {0, 0, 2}, "Cop");
    hidden.gameObject().setActive(false);
    Watched& off = target("Off", {0, 0, 2}, "Cop");
    off.setEnabled(false);
    frames(1);
    EXPECT_EQ(cop.told, (Told{"enter"}));
    EXPECT_TRUE(untagged.told.empty());
    EXPECT_TRUE(hidden.told.empty());
    EXPECT_TRUE(off.told.empty());
}

TEST_F(FieldOfViewTest, ATargetThatThrowsIsLoggedAndTheOthersAreStillTold) {
    Watched& broken = target("Broken", {0, 0, 2});
    broken.throws = true;
    // Made after the broken target, so that an exception which ended the round of checks could
    // leave this one untold.
    Watched& fine = target("Fine", {0, 0, 3});
    frames(1);
    EXPECT_EQ(fine.told, (Told{"enter"}));
    EXPECT_EQ(loggedCount(engine::LogLevel::Error, "broken target"), 1);
    // Destroyed after a single check, so the error count above covers one throw. The frames that
    // follow show that the viewer carries on without the lost target and does not repeat itself to
    // the other.
    engine().destroy(broken.gameObject());
    frames(30);
    EXPECT_EQ(fine.told, (Told{"enter"}));
}

TEST_F(FieldOfViewTest, SolidObstaclesOnTheLineHideTargets) {
    fov->checkInterval = 0;
    viewer->addComponent<engine::CircleCollider>().setRadius(0.5f);  // the ray starts inside the viewer's body
    auto& wall = engine().createObject("Wall");
    wall.setTag("Wall");
    wall.transform().setPosition({0, 0, 2});
    auto& wallShape = wall.addComponent<engine::BoxCollider>();
    wallShape.setSize({1, 1, 0.2f});
    auto& radar = engine().createObject("Radar");
    // This is the midpoint of the line from the viewer to Clear at {2, 0, 3.5}, so the ray must
    // cross the trigger. The same line passes z = 2 at x = 1.14, beside the wall, which is 1 wide
    // and centred on x = 0.
    radar.transform().setPosition({1, 0, 1.75f});
    auto& radarShape = radar.addComponent<engine::CircleCollider>();
    radarShape.setTrigger(true);
    Watched& behind = target("Behind", {0, 0, 4});
    behind.gameObject().addComponent<engine::CircleCollider>().setRadius(0.3f);
    Watched& clear = target("Clear", {2, 0, 3.5f});
    clear.gameObject().addComponent<engine::CircleCollider>().setRadius(0.3f);
    frames(1);
    // A probe from outside the viewer's own circle straight through the wall. If it hits nothing,
    // the expectations below have no ground to stand on.
    if (!engine().physics().rayCast({0, 0, 1}, {0, 0, 4}))
        GTEST_SKIP() << "the physics world does not answer ray casts yet";

    EXPECT_EQ(behind.told, (Told{"leave"})) << "the wall is in the way";
    EXPECT_EQ(clear.told, (Told{"enter"})) << "its own collider and a trigger on the way do not hide it";

    // The wall is tagged "Wall", so it stops counting as an obstacle although it has not moved.
    fov->obstacleTag = "Obstacle";
    frames(1);
    EXPECT_EQ(behind.told, (Told{"leave", "enter"})) << "only colliders with the obstacle tag block";
    fov->obstacleTag = "Wall";
    frames(1);
    EXPECT_EQ(behind.told, (Told{"leave", "enter", "leave"}));
    wallShape.setEnabled(false);
    frames(1);
    EXPECT_EQ(behind.told, (Told{"leave", "enter", "leave", "enter"})) << "a switched-off collider blocks nothing";
}

}  // namespace
