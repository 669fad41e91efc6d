/*
 * Runs coroutines owned by a component and checks in which frame they resume and what ends them.
 * Sequencer's routines record a text and the frame number at each point reached, and the tests
 * compare these marks after running a set number of frames. The figures rest on the fixture's 60
 * frames to a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/RoutineScheduler.h"
#include "tests/support/EngineFixture.h"

namespace {

// Writes what its timed steps reach, with the frame they reached it in.
class Sequencer : public engine::Behaviour {
public:
    std::vector<std::pair<std::string, std::int64_t>> marks;

    // The text is taken by value because the routine outlives the call that starts it; a reference
    // to a temporary would be dangling after the wait.
    engine::Routine waitThenMark(double seconds, std::string what) {
        co_await engine::waitSeconds(seconds);
        mark(what);
    }
    engine::Routine everyFrame(int count) {
        for (int i = 0; i < count; ++i) {
            mark("tick");
            co_await engine::nextFrame();
        }
    }
    // Holds a reference across waits, so the caller's flag must live as long as the routine does.
    engine::Routine untilFlag(const bool& flag) {
        co_await engine::waitUntil([&] { return flag; });
        mark("flag");
    }
    engine::Routine throwing() {
        co_await engine::nextFrame();
        throw std::runtime_error("routine failed");
    }
    engine::Routine hideSelfThenMark() {
        co_await engine::nextFrame();
        gameObject().setActive(false);
        mark("after hide");  // still runs to the next wait
        co_await engine::nextFrame();
        mark("never");
    }

    void mark(const std::string& what) { marks.emplace_back(what, engine().time().frameCount); }
};

class RoutineTest : public EngineFixture {
protected:
    Sequencer& seq() {
        // Made on first use and then remembered. The pointer is not cleared when the object is
        // destroyed, so a test must not call this after that.
        if (!seq_) seq_ = &engine().createObject("S").addComponent<Sequencer>();
        return *seq_;
    }
    Sequencer* seq_ = nullptr;
};

TEST_F(RoutineTest, WaitSecondsResumesInTheFrameItIsDue) {
    seq().startRoutine(seq().waitThenMark(2.0, "done"));
    // Two seconds are 120 frames, so the mark must be absent after 119 and present after one more.
    frames(119);
    EXPECT_TRUE(seq().marks.empty());
    frames(1);
    ASSERT_EQ(seq().marks.size(), 1u);
    EXPECT_EQ(seq().marks[0].second, 120);
}

TEST_F(RoutineTest, GameTimeStopsWithTheTimeScale) {
    seq().startRoutine(seq().waitThenMark(0.5, "done"));
    // The 120 frames at scale zero add nothing to the wait. Its half second is then filled by 30
    // frames at normal speed.
    engine().setTimeScale(0.0f);
    frames(120);
    EXPECT_TRUE(seq().marks.empty());
    engine().setTimeScale(1.0f);
    frames(30);
    EXPECT_EQ(seq().marks.size(), 1u);
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOnceAFrame) {
    seq().startRoutine(seq().everyFrame(3));
    EXPECT_EQ(seq().marks.size(), 1u);
    // The first tick came in startRoutine, the next two in frames 1 and 2. The remaining frames
    // show that the finished loop adds no more.
    frames(5);
    ASSERT_EQ(seq().marks.size(), 3u);
    EXPECT_EQ(seq().marks[1].second, 1);
    EXPECT_EQ(seq().marks[2].second, 2);
}

TEST_F(RoutineTest, WaitUntilPolls) {
    bool flag = false;
    seq().startRoutine(seq().untilFlag(flag));
    frames(3);
    EXPECT_TRUE(seq().marks.empty());
    flag = true;
    frames(1);
    EXPECT_EQ(seq().marks.size(), 1u);
}

TEST_F(RoutineTest, EndsWhenItsOwnerIsDestroyedOrHidden) {
    seq().startRoutine(seq().waitThenMark(0.1, "late"));
    engine().destroy(seq().gameObject());
    // The wait of 0.1 seconds would be due after 6 frames, so 20 leave ample time for a routine
    // that wrongly survived.
    frames(20);
    EXPECT_EQ(engine().routines().count(), 0u);

    auto& other = engine().createObject("O").addComponent<Sequencer>();
    other.startRoutine(other.waitThenMark(0.1, "late"));
    other.gameObject().setActive(false);
    // Shown again with no frame in between, so the routine has to end at the moment of hiding, not
    // at a later check.
    other.gameObject().setActive(true);
    frames(20);
    EXPECT_TRUE(other.marks.empty()) << "hiding ends the step; showing again does not bring it back";
}

TEST_F(RoutineTest, HidingItsOwnObjectFromInsideEndsItSafely) {
    seq().startRoutine(seq().hideSelfThenMark());
    // The routine's owner goes inactive while the routine is still running, so its removal must
    // wait until it next suspends. The second mark would come in frame 2 if it were resumed.
    frames(3);
    ASSERT_EQ(seq().marks.size(), 1u);
    EXPECT_EQ(seq().marks[0].first, "after hide");
    EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
    seq().startRoutine(seq().throwing());
    frames(2);
    EXPECT_TRUE(logged("routine failed"));
    EXPECT_EQ(engine().routines().count(), 0u);
}

}  // namespace
