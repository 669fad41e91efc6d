#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "tests/support/EngineFixture.h"

namespace {

class Receiver : public engine::Behaviour {};

// Whatever a handed-over event throws, the events after it in the same batch still run,
// and the failure is logged, not lost.
TEST_F(EngineFixture, AHandedOverEventThatThrowsAnythingLeavesTheRestOfItsBatchToRun) {
    auto& receiver = engine().createObject("R").addComponent<Receiver>();
    std::vector<std::string> ran;
    auto& queue = engine().mainThread();
    queue.post(&receiver, [&] { ran.emplace_back("first"); });
    queue.post(&receiver, [] { throw std::runtime_error("bad answer"); });
    queue.post(&receiver, [] { throw 42; });
    queue.post(&receiver, [&] { ran.emplace_back("last"); });
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(logged("a handed-over event threw: bad answer"));
    EXPECT_TRUE(logged("a handed-over event threw an unknown exception"));
    EXPECT_EQ(queue.dropped(), 0u);
    EXPECT_EQ(queue.pending(), 0u);
}

// A drain that finds nothing waiting costs no lock; what is posted while a batch runs, or
// after a drain found the queue empty, still comes in the next frame.
TEST_F(EngineFixture, WorkPostedDuringOrAfterADrainRunsInTheNextFrame) {
    auto& receiver = engine().createObject("R").addComponent<Receiver>();
    std::vector<int> ran;
    auto& queue = engine().mainThread();
    frames(1);
    queue.post(&receiver, [&] {
        ran.push_back(1);
        queue.post(&receiver, [&] { ran.push_back(2); });
    });
    frames(1);
    EXPECT_EQ(ran, std::vector<int>{1});
    frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    frames(1);
    queue.post(&receiver, [&] { ran.push_back(3); });
    frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.pending(), 0u);
}

}  // namespace
