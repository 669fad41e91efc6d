/*
 * Checks a curve drawn through a list of points and a component that carries its object along such
 * a curve. The curve tests build SplineCurve directly from points, a closed flag and a smooth
 * flag, and compare positions, directions and the change check without an engine. The follower
 * tests share a fixture with one path object and one ghost: a test sets the follower's fields,
 * lets engine time pass with seconds() or frames(), then reads the ghost's transform. Expected
 * positions there are speed times time, with the length of a frame as the margin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ControlsFixture.h"
#include "platform/controls/SplineCurve.h"
#include "platform/controls/SplineFollower.h"
#include "platform/controls/SplinePath.h"

namespace {

using controls::SplineCurve;
using controls::SplineFollower;
using controls::SplineFollowerMode;
using controls::SplinePath;
using engine::Vec3;

// Each axis is held to the tolerance on its own, so a failure shows which coordinate is off; it is
// not a limit on the distance between the points.
void expectNear(Vec3 got, Vec3 want, float tolerance, const std::string& why) {
    EXPECT_NEAR(got.x, want.x, tolerance) << why;
    EXPECT_NEAR(got.y, want.y, tolerance) << why;
    EXPECT_NEAR(got.z, want.z, tolerance) << why;
}

TEST(SplineCurveTest, PaceIsEvenAlongTheLengthWhateverThePointSpacing) {
    // The legs are 1 and 9 units long, so a lookup that shared the fraction out by point count
    // would land elsewhere: 0.5 would give x = 1 instead of 5, and 0.05 would give 0.1 instead of
    // 0.5.
    const SplineCurve straight({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, false, false);
    EXPECT_NEAR(straight.length(), 10.0f, 1e-3f);
    expectNear(straight.pointAt(0.5f), {5, 0, 0}, 1e-3f, "half the length, not the second point");
    expectNear(straight.pointAt(0.05f), {0.5f, 0, 0}, 1e-3f, "inside the short first leg");
    expectNear(straight.pointAt(2.0f), {10, 0, 0}, 1e-6f, "fractions past the end are clamped");
}

TEST(SplineCurveTest, SmoothCurvePassesThroughEveryPointAndAClosedOneComesBack) {
    const std::vector<Vec3> square{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    const SplineCurve closed(square, true, true);
    for (const Vec3& p : square) {
        float nearest = std::numeric_limits<float>::max();
        // The loop is at least 16 units round, so 2,000 steps put samples roughly 0.01 apart,
        // finer than the 0.02 allowed below.
        for (int i = 0; i <= 2000; ++i)
            nearest = std::min(nearest, Vec3::distance(closed.pointAt(static_cast<float>(i) / 2000.0f), p));
        EXPECT_LT(nearest, 0.02f) << "misses " << p.x << "," << p.z;
    }
    expectNear(closed.pointAt(1.0f), square.front(), 1e-4f, "a closed curve ends where it began");
    // The first point lies between (0,0,4) before it and (4,0,0) after it. The way from one to the
    // other is (4,0,-4), hence a positive x and a negative z.
    const Vec3 startWay = closed.directionAt(0.0f);
    EXPECT_GT(startWay.x, 0.0f);
    EXPECT_LT(startWay.z, 0.0f) << "it enters the first point from the last one, turning the corner";
}

// A curve remembers where its last lookup landed; whatever order the lookups come in
// (forward, back, jumps, ends, a leg of no length), each gives what a fresh curve gives.
TEST(SplineCurveTest, LookupsInAnyOrderAgreeWithAFreshCurve) {
    const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    const SplineCurve reused(points, true, true);
    // 2.0 and -1.0 lie outside the curve, and 0.25 comes twice so that a lookup is also repeated
    // on the spot.
    const float fractions[] = {0.0f, 0.01f, 0.02f, 0.5f, 0.49f, 0.3f, 1.0f, 0.999f, 0.0f, 2.0f, -1.0f, 0.25f, 0.25f};
    for (const float f : fractions) {
        const SplineCurve fresh(points, true, true);
        // Compared exactly, not nearly: the remembered place may save work but must not change
        // even the last bit of the result.
        EXPECT_EQ(reused.pointAt(f), fresh.pointAt(f)) << f;
        EXPECT_EQ(reused.directionAt(f), fresh.directionAt(f)) << f;
    }
    for (int i = 0; i <= 400; ++i) {
        // Sweeps from 0 to 1 in 200 lookups, twice, and ends with one more at 0, so it also jumps
        // from the end straight back to the start.
        const float f = static_cast<float>(i % 200) / 199.0f;
        EXPECT_EQ(reused.pointAt(f), SplineCurve(points, true, true).pointAt(f)) << f;
    }
}

TEST(SplineCurveTest, TooFewPointsIsNotUsable) {
    EXPECT_FALSE(SplineCurve({}, false, true).usable());
    const SplineCurve one({{3, 0, 4}}, true, true);
    EXPECT_FALSE(one.usable());
    // A single point still gives a position, but there is no way to go, so the direction is the
    // zero vector.
    EXPECT_EQ(one.pointAt(0.5f), (Vec3{3, 0, 4}));
    EXPECT_EQ(one.directionAt(0.5f), Vec3{});
}

// A path's curve is rebuilt when its points or settings change: each edit must count as one.
TEST(SplineCurveTest, EveryEditOfThePointsOrSettingsIsSeen) {
    const std::vector<Vec3> square{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    for (const bool closed : {false, true}) {
        for (const bool smooth : {false, true}) {
            const SplineCurve curve(square, closed, smooth);
            EXPECT_TRUE(curve.builtFrom(square, closed, smooth));
            EXPECT_FALSE(curve.builtFrom(square, !closed, smooth));
            EXPECT_FALSE(curve.builtFrom(square, closed, !smooth));
            for (std::size_t i = 0; i < square.size(); ++i) {
                std::vector<Vec3> moved = square;
                // One point at a time moves, and only in height, so comparing the count, the ends
                // or just x and z would miss an edit.
                moved[i].y += 0.5f;
                EXPECT_FALSE(curve.builtFrom(moved, closed, smooth)) << "point " << i << " moved";
            }
            std::vector<Vec3> longer = square;
            // The longer list begins with the whole square and the shorter one below is a prefix
            // of it; only the number of points tells them apart.
            longer.emplace_back(0, 0, 2);
            EXPECT_FALSE(curve.builtFrom(longer, closed, smooth));
            EXPECT_FALSE(curve.builtFrom({square.begin(), square.end() - 1}, closed, smooth));
            EXPECT_FALSE(curve.builtFrom({}, closed, smooth));
        }
    }
    // A curve too short to use still knows what it was built from.
    const SplineCurve one({{3, 0, 4}}, false, true);
    EXPECT_TRUE(one.builtFrom({{3, 0, 4}}, false, true));
    EXPECT_FALSE(one.builtFrom({{3, 0, 5}}, false, true));
    EXPECT_FALSE(one.builtFrom({{3, 0, 4}, {5, 0, 4}}, false, true));
}

class SplineFollowerTest : public ControlsFixture {
protected:
    // A 10-unit straight path along +x, two seconds per traversal.
    SplineFollowerTest() {
        auto& pathObject = engine().createObject("Path");
        path = &pathObject.addComponent<SplinePath>();
        path->points = {{0, 0, 0}, {10, 0, 0}};
        ghost = &engine().createObject("Ghost");
        follower = &ghost->addComponent<SplineFollower>();
        follower->path = path;
        follower->traversalTime = 2.0f;
    }
    float x() const { return ghost->transform().position().x; }

    // The engine creates and holds these objects and the pointers only borrow them, so path must
    // not be used once its object has been destroyed.
    SplinePath* path = nullptr;
    engine::GameObject* ghost = nullptr;
    SplineFollower* follower = nullptr;
};

TEST_F(SplineFollowerTest, PositionAndFacingFollowTheTraversalTime) {
    struct Case {
        SplineFollowerMode mode;
        float seconds, wantX, wantForwardX;
    };
    // Ten units in two seconds is 5 units a second. Loop after 2.5 s has gone 12.5 units and wraps
    // to 2.5. PingPong after 2.5 s has turned at 10 and come back to 7.5, facing -x; after 4.5 s
    // it has gone 22.5, a full round trip of 20 plus 2.5 forward.
    for (const Case& c :
         {Case{SplineFollowerMode::Loop, 0.5f, 2.5f, 1}, Case{SplineFollowerMode::Loop, 1.5f, 7.5f, 1},
          Case{SplineFollowerMode::Loop, 2.5f, 2.5f, 1}, Case{SplineFollowerMode::PingPong, 1.0f, 5, 1},
          Case{SplineFollowerMode::PingPong, 2.5f, 7.5f, -1}, Case{SplineFollowerMode::PingPong, 4.5f, 2.5f, 1}}) {
        const std::string why = std::string(c.mode == SplineFollowerMode::Loop ? "Loop" : "PingPong") + " after " +
                                std::to_string(c.seconds) + " s";
        follower->mode = c.mode;
        // One follower serves all the cases, so each starts again from x = 0.
        follower->progress = 0;
        seconds(c.seconds);
        EXPECT_NEAR(x(), c.wantX, 0.02f) << why;
        EXPECT_NEAR(ghost->transform().forward().x, c.wantForwardX, 1e-3f) << why;
        EXPECT_NEAR(ghost->transform().eulerAngles().x, 0.0f, 1e-3f) << why << ": it turns about the vertical only";
    }
}

TEST_F(SplineFollowerTest, OffStopsWhereItIsAndANewPaceGoesOnFromThere) {
    seconds(0.5f);
    follower->setRunning(false);
    seconds(1.0f);
    EXPECT_NEAR(x(), 2.5f, 0.02f);
    follower->setRunning(true);
    // The pace doubles to 10 units a second, so 0.25 s adds 2.5 to the 2.5 already covered. The
    // ghost must not jump when the time changes.
    follower->traversalTime = 1.0f;  // the ghost's rush
    seconds(0.25f);
    EXPECT_NEAR(x(), 5.0f, 0.02f);
}

TEST_F(SplineFollowerTest, WithoutAPathItStandsStillQuietly) {
    follower->path = nullptr;
    ghost->transform().setPosition({3, 0, 4});
    seconds(1.0f);
    EXPECT_FALSE(follower->hasPath());
    EXPECT_EQ(ghost->transform().position(), (Vec3{3, 0, 4}));

    follower->path = path;
    // Progress must not have built up during the second without a path: half a second from the
    // start gives x = 2.5.
    seconds(0.5f);
    engine().destroy(path->gameObject());
    seconds(1.0f);
    EXPECT_FALSE(follower->hasPath()) << "a destroyed path reads as no path";
    EXPECT_NEAR(x(), 2.5f + 5 * kFrame, 0.02f) << "it went on to the end of the frame that destroyed the path";
    // Having no path is a permitted state, so neither the unset path nor the destroyed one may be
    // logged.
    EXPECT_EQ(warningsAndErrors(), 0);
}

TEST_F(SplineFollowerTest, BadPathOrTimeIsReportedOnceAndItStandsStill) {
    follower->traversalTime = 0;
    seconds(1.0f);
    EXPECT_EQ(x(), 0.0f) << "placed at its start, then held";
    EXPECT_EQ(loggedCount(engine::LogLevel::Warning, "traversal time 0"), 1);

    follower->traversalTime = 2;
    // The lone point is at x = 1, so an x of 0 below shows that the ghost was not moved onto it.
    path->points = {{1, 0, 1}};
    seconds(1.0f);
    EXPECT_EQ(loggedCount(engine::LogLevel::Warning, "fewer than two points"), 1);
    EXPECT_EQ(x(), 0.0f);
    EXPECT_TRUE(follower->hasPath()) << "a path is set, however poor";
}

TEST_F(SplineFollowerTest, SceneDataSetsPathModeAndStartInThePathsOwnSpace) {
    // Route stands at z = 5 while its points have z = 0, so Cop reaches z = 5 only if the points
    // are taken relative to the path object.
    writeFile("scenes/Level.json", R"({"objects": [
        {"name": "Route", "position": [0, 0, 5],
         "components": [{"type": "SplinePath", "points": [[0, 0, 0], [10, 0, 0]], "smooth": false}]},
        {"name": "Cop", "components": [{"type": "SplineFollower", "path": "Route", "traversalTime": 4,
                                        "mode": "PingPong", "progress": 0.75, "lookForward": false}]}]})");
    ASSERT_TRUE(engine().loadSceneNow("Level"));
    auto* cop = engine().find("Cop");
    ASSERT_NE(cop, nullptr);
    frames(1);
    // Three quarters of 10 is 7.5, and the one frame already run adds its share of 10 units in 4
    // seconds.
    expectNear(cop->transform().position(), {7.5f + 10.0f * kFrame / 4, 0, 5}, 1e-3f, "starts three quarters along");
    // One second covers 2.5 units, just what was left before the first frame moved it, so it has
    // now passed the end and turned back.
    seconds(1.0f);
    EXPECT_FALSE(cop->getComponent<SplineFollower>()->goingForward());
    EXPECT_EQ(cop->transform().rotation(), engine::Quat::identity()) << "lookForward off";
}

}  // namespace
