/*
 * Checks curves through given points and the follower that walks an object along one. The curve
 * tests need no engine: they ask for points and directions by fraction of the length, with and
 * without a cursor kept between lookups. The follower tests run frames on a path object and
 * compare the walker's position with its traversal time, mode and progress. The later ones set
 * paths up from scene data and change them during the walk, where curve, path and follower have to
 * agree on the same points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "ControlsFixture.h"
#include "platform/controls/SplineCurve.h"
#include "platform/controls/SplineFollower.h"
#include "platform/controls/SplinePath.h"
#include "platform/engine/data/EntryPoints.h"
#include "platform/engine/data/TypeRegistry.h"

namespace {

using controls::SplineCurve;
using controls::SplineFollower;
using controls::SplineFollowerMode;
using controls::SplinePath;
using engine::Vec3;

void expectNear(Vec3 got, Vec3 want, float tolerance, const std::string& why) {
    EXPECT_NEAR(got.x, want.x, tolerance) << why;
    EXPECT_NEAR(got.y, want.y, tolerance) << why;
    EXPECT_NEAR(got.z, want.z, tolerance) << why;
}

TEST(SplineCurveTest, PaceIsEvenAlongTheLengthWhateverThePointSpacing) {
    // The legs are 1 and 9 long. Half of 10 is x = 5, where counting by points would give x = 1,
    // and 0.05 of 10 is x = 0.5.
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
        // Sampling at 2001 even fractions puts neighbours about 0.01 apart on a curve little
        // longer than the square's 16, which is fine enough for the limit of 0.02.
        for (int i = 0; i <= 2000; ++i)
            nearest = std::min(nearest, Vec3::distance(closed.pointAt(static_cast<float>(i) / 2000.0f), p));
        EXPECT_LT(nearest, 0.02f) << "misses " << p.x << "," << p.z;
    }
    expectNear(closed.pointAt(1.0f), square.front(), 1e-4f, "a closed curve ends where it began");
    // The neighbours of the first point are (0, 0, 4) before it and (4, 0, 0) after it, so a
    // smooth way through heads towards +x and -z at once.
    const Vec3 startWay = closed.directionAt(0.0f);
    EXPECT_GT(startWay.x, 0.0f);
    EXPECT_LT(startWay.z, 0.0f) << "it enters the first point from the last one, turning the corner";
}

// A cursor only says where to start looking. Kept through lookups in any order (forward,
// back, jumps, ends, a leg of no length, a step at a time both ways), or carried over from
// another curve, it gives what a fresh lookup gives.
TEST(SplineCurveTest, AKeptCursorGivesWhatAFreshLookupGives) {
    // The repeated point makes a leg of no length, where a direction cannot be taken from the two
    // ends.
    const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    const SplineCurve curve(points, true, true);
    // The cursor is passed by reference and carries its place from one call to the next. The
    // results are compared exactly, without a tolerance, so a cursor may change the search but not
    // the outcome.
    const auto expectFresh = [&curve](float f, SplineCurve::Cursor& cursor, const std::string& why) {
        const SplineCurve::Sample fresh = curve.sampleAt(f);
        const SplineCurve::Sample kept = curve.sampleAt(f, cursor);
        EXPECT_EQ(kept.point, fresh.point) << why << " at " << f;
        EXPECT_EQ(kept.direction, fresh.direction) << why << " at " << f;
    };
    SplineCurve::Cursor kept;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The fractions outside 0 to 1 and the NaN share one cursor with the rest, so they must not
    // leave it in a bad state. A NaN coordinate would not even equal itself, so the NaN fraction
    // has to give ordinary numbers.
    for (const float f : {0.0f, 0.01f, 0.02f, 0.5f, 0.49f, 0.3f, 1.0f, 0.999f, 0.0f, 2.0f, -1.0f, 0.25f, 0.25f, nan})
        expectFresh(f, kept, "jumping");
    // Runs from 1 down to 0 and back up to 1 in steps of 1/2000, so the cursor has to move both
    // ways.
    for (int i = 0; i <= 4000; ++i) expectFresh(static_cast<float>(std::abs(i - 2000)) / 2000.0f, kept, "stepping");

    const SplineCurve longer({{0, 0, 0}, {9, 0, 0}, {9, 0, 9}, {0, 0, 9}, {0, 0, 5}, {5, 0, 5}, {5, 0, 0}}, true, true);
    SplineCurve::Cursor stale;
    // Seven legs against the five of the curve under test, so a cursor near the end of this one
    // points past the end of the other.
    longer.sampleAt(0.99f, stale);
    expectFresh(0.5f, stale, "a cursor past this curve's end");
    // The largest value would wrap round to 0 if 1 were added to it before the range check.
    for (const std::size_t wild : {std::size_t{0}, std::size_t{1}, std::numeric_limits<std::size_t>::max()}) {
        SplineCurve::Cursor cursor{wild};
        expectFresh(0.0f, cursor, "the first interval from " + std::to_string(wild));
        expectFresh(0.75f, cursor, "from " + std::to_string(wild));
    }

    // At the very distance of a leg of no length, the lookup lands at the end of the leg
    // before it, which has a direction, wherever the cursor stood on the empty one.
    const SplineCurve stop({{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 4}}, false, false);
    // The first leg's length, summed as the longer curve sums it.
    const float atStop = SplineCurve({{0, 0, 0}, {4, 0, 0}}, false, false).length();
    // The division may round, so the fraction times the length can miss the stop by a hair. The
    // loops nudge it one float at a time, up and then down, until the product is exact, and the
    // assertion confirms it. Roughly, f is 4 / 8 = 0.5.
    float f = atStop / stop.length();
    while (f * stop.length() < atStop) f = std::nextafter(f, 1.0f);
    while (f * stop.length() > atStop) f = std::nextafter(f, 0.0f);
    ASSERT_EQ(f * stop.length(), atStop);
    ASSERT_EQ(stop.sampleAt(f).direction, (Vec3{1, 0, 0}));
    // These have to be intervals on the empty second leg. They depend on how many intervals the
    // curve cuts a leg into, so if that number changes, choose them again, or the check may no
    // longer start from the empty leg.
    for (const std::size_t on : {std::size_t{24}, std::size_t{30}, std::size_t{47}}) {
        SplineCurve::Cursor cursor{on};
        EXPECT_EQ(stop.sampleAt(f, cursor).direction, (Vec3{1, 0, 0})) << "from " << on;
    }
}

TEST(SplineCurveTest, TooFewPointsIsNotUsable) {
    EXPECT_FALSE(SplineCurve({}, false, true).usable());
    // A single point still answers with itself but has no direction, so callers get the zero
    // vector and must ask usable() first.
    const SplineCurve one({{3, 0, 4}}, true, true);
    EXPECT_FALSE(one.usable());
    EXPECT_EQ(one.pointAt(0.5f), (Vec3{3, 0, 4}));
    EXPECT_EQ(one.directionAt(0.5f), Vec3{});
}

class SplineFollowerTest : public ControlsFixture {
protected:
    // A 10-unit straight path along +x, two seconds per traversal.
    SplineFollowerTest() {
        auto& pathObject = engine().createObject("Path");
        path = &pathObject.addComponent<SplinePath>();
        path->setPoints({{0, 0, 0}, {10, 0, 0}});
        ghost = &engine().createObject("Ghost");
        follower = &ghost->addComponent<SplineFollower>();
        follower->path = path;
        // 10 units in 2 s make 5 units a second, the pace behind the expected positions below.
        follower->traversalTime = 2.0f;
    }
    float x() const { return ghost->transform().position().x; }

    SplinePath* path = nullptr;
    engine::GameObject* ghost = nullptr;
    SplineFollower* follower = nullptr;
};

TEST_F(SplineFollowerTest, PositionAndFacingFollowTheTraversalTime) {
    struct Case {
        SplineFollowerMode mode;
        float seconds, wantX, wantForwardX;
    };
    // At 2.5 s the walk has covered 1.25 traversals. Loop starts over and stands at 0.25, x = 2.5;
    // PingPong is on its way back at 0.75, x = 7.5, facing -x. After 4.5 s, 2.25 traversals, it is
    // going forward again at 0.25.
    for (const Case& c :
         {Case{SplineFollowerMode::Loop, 0.5f, 2.5f, 1}, Case{SplineFollowerMode::Loop, 1.5f, 7.5f, 1},
          Case{SplineFollowerMode::Loop, 2.5f, 2.5f, 1}, Case{SplineFollowerMode::PingPong, 1.0f, 5, 1},
          Case{SplineFollowerMode::PingPong, 2.5f, 7.5f, -1}, Case{SplineFollowerMode::PingPong, 4.5f, 2.5f, 1}}) {
        const std::string why = std::string(c.mode == SplineFollowerMode::Loop ? "Loop" : "PingPong") + " after " +
                                std::to_string(c.seconds) + " s";
        follower->mode = c.mode;
        // Only the progress is set back, not the direction. The 2.5 s PingPong case ends on the
        // way back, and a walker that turns at 0 still reaches the same place in the last case.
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
    // Progress has to carry over: 0.25 so far plus 0.25 s of a 1 s traversal is 0.5, x = 5.
    // Working from total running time, 0.75 s over 1 s, would jump to x = 7.5.
    follower->traversalTime = 1.0f;  // the ghost's rush
    seconds(0.25f);
    EXPECT_NEAR(x(), 5.0f, 0.02f);
}

// Its pace is the game's time: stopped time holds it, slowed time slows it.
TEST_F(SplineFollowerTest, GameTimeScaleSetsThePace) {
    seconds(0.5f);
    engine().setTimeScale(0.0f);
    seconds(1.0f);
    EXPECT_NEAR(x(), 2.5f, 0.02f) << "held while time stands";
    engine().setTimeScale(0.5f);
    seconds(1.0f);
    EXPECT_NEAR(x(), 5.0f, 0.02f) << "half a second of game time in one second";
}

TEST_F(SplineFollowerTest, WithoutAPathItStandsStillQuietly) {
    follower->path = nullptr;
    // Off the path's line, so any placing by the follower would show.
    ghost->transform().setPosition({3, 0, 4});
    seconds(1.0f);
    EXPECT_FALSE(follower->hasPath());
    EXPECT_EQ(ghost->transform().position(), (Vec3{3, 0, 4}));

    follower->path = path;
    seconds(0.5f);
    // The object lasts to the end of the next frame, in which the follower takes one more step of
    // 5 * kFrame.
    engine().destroy(path->gameObject());
    seconds(1.0f);
    EXPECT_FALSE(follower->hasPath()) << "a destroyed path reads as no path";
    EXPECT_NEAR(x(), 2.5f + 5 * kFrame, 0.02f) << "it went on to the end of the frame that destroyed the path";
    // Having no path is an allowed state, unlike a path that cannot be walked, which is warned
    // about.
    EXPECT_EQ(warningsAndErrors(), 0);
}

TEST_F(SplineFollowerTest, BadPathOrTimeIsReportedOnceAndItStandsStill) {
    follower->traversalTime = 0;
    // A whole second of frames runs on the bad value, so the count of 1 shows that the warning is
    // not repeated on each of them.
    seconds(1.0f);
    EXPECT_EQ(x(), 0.0f) << "placed at its start, then held";
    EXPECT_EQ(loggedCount(engine::LogLevel::Warning, "traversal time 0"), 1);

    follower->traversalTime = 2;
    // The lone point lies at x = 1, so x staying 0 shows that a path too short to walk does not
    // even place the follower.
    path->setPoints({{1, 0, 1}});
    seconds(1.0f);
    EXPECT_EQ(loggedCount(engine::LogLevel::Warning, "fewer than two points"), 1);
    EXPECT_EQ(x(), 0.0f);
    EXPECT_TRUE(follower->hasPath()) << "a path is set, however poor";
}

TEST_F(SplineFollowerTest, SceneDataSetsPathModeAndStartInThePathsOwnSpace) {
    writeFile("scenes/Level.json", R"({"objects": [
        {"name": "Route", "position": [0, 0, 5],
         "components": [{"type": "SplinePath", "points": [[0, 0, 0], [10, 0, 0]], "smooth": false}]},
        {"name": "Cop", "components": [{"type": "SplineFollower", "path": "Route", "traversalTime": 4,
                                        "mode": "PingPong", "progress": 0.75, "lookForward": false}]}]})");
    ASSERT_TRUE(engine().loadSceneNow("Level"));
    auto* cop = engine().find("Cop");
    ASSERT_NE(cop, nullptr);
    frames(1);
    // The path object stands at z = 5 and its points are relative to it, hence the 5 here.
    // Starting at 0.75 of 10 gives 7.5, and the one frame already run adds its share of a 4 s
    // traversal.
    expectNear(cop->transform().position(), {7.5f + 10.0f * kFrame / 4, 0, 5}, 1e-3f, "starts three quarters along");
    // The remaining quarter of 4 s takes 1 s. With the frame before, the walk is just past the end
    // and has turned.
    seconds(1.0f);
    EXPECT_FALSE(cop->getComponent<SplineFollower>()->goingForward());
    EXPECT_EQ(cop->transform().rotation(), engine::Quat::identity()) << "lookForward off";
}

// The curve is built again after every write of a path's points or settings, made in code
// or, as scene data and the driver make them, through the path's fields; a follower on it
// walks the new curve from the next frame, wherever it was on the old one.
TEST_F(SplineFollowerTest, EveryWriteOfAPathsPointsOrSettingsIsWalkedFromTheNextFrame) {
    follower->mode = SplineFollowerMode::PingPong;
    // As the scene loader and the driver's "set" write a field.
    const auto field = [this](const char* name, const char* json) {
        const engine::FieldInfo* info = engine().types().find("SplinePath")->field(name);
        // Inside the lambda a failed assertion leaves only the lambda, so the test itself goes on
        // to the checks after the write.
        ASSERT_NE(info, nullptr) << name;
        info->read(*path, nlohmann::json::parse(json), engine::RunningSceneContext(engine()));
    };
    // The writes build on each other, and each has to change the length, so their order matters.
    // With smoothing off the corner path is 20 long, closing it adds 14.14, and the points after
    // that give 7 + 3 + 7.62 = 17.62. The smoothing step relies on a new path being smooth, and
    // the closing step on its being open.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"points in code",
         [&] {
             path->setPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
         }},
        {"smooth as data", [&] { field("smooth", "false"); }},
        {"closed as data", [&] { field("closed", "true"); }},
        {"points as data", [&] { field("points", "[[0, 0, 0], [0, 0, -7], [3, 0, -7]]"); }},
        {"smooth in code", [&] { path->setSmooth(true); }},
        {"closed in code", [&] { path->setClosed(false); }},
    };
    for (const auto& [what, write] : writes) {
        // Walking first puts the follower partway along the old curve, so one that held on to it
        // would be caught after the write.
        seconds(0.3f);
        const float before = path->length();
        write();
        // Built from what the path now reports, as the measure of what its own curve should be.
        const SplineCurve fresh(path->points(), path->isClosed(), path->isSmooth());
        EXPECT_EQ(path->length(), fresh.length()) << what;
        EXPECT_NE(path->length(), before) << what;
        frames(1);
        // Exact, because the follower should have asked the same curve at the same progress. The
        // path object stands at the origin, so its own space and the world agree.
        EXPECT_EQ(ghost->transform().position(), path->pointAt(follower->progress)) << what;
    }
}

}  // namespace
