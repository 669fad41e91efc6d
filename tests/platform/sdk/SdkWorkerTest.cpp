#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdk/SdkWorker.h"

namespace {

// A callback that throws on the SDK's thread ends that callback only; what it said reaches
// the host, and a flood of them costs bounded memory.
TEST(SdkWorkerTest, WhatAThrowingCallbackSaysReachesTheHostAndTheThreadGoesOn) {
    sdk::SdkWorker worker;
    bool after = false;
    worker.post(0.0, [] { throw std::runtime_error("no fill table"); });
    worker.post(0.0, [] { throw 7; });
    worker.post(0.0, [&] { after = true; });
    worker.advanceTo(1.0);
    EXPECT_TRUE(after);
    EXPECT_EQ(worker.takeFailures(), (std::vector<std::string>{"an SDK callback threw: no fill table",
                                                               "an SDK callback threw an unknown exception"}));
    EXPECT_TRUE(worker.takeFailures().empty());

    const std::size_t flood = sdk::SdkWorker::kMaxFailures + 36;
    for (std::size_t i = 0; i < flood; ++i) worker.post(2.0, [] { throw std::runtime_error("x"); });
    worker.advanceTo(2.0);
    const std::vector<std::string> failures = worker.takeFailures();
    ASSERT_EQ(failures.size(), sdk::SdkWorker::kMaxFailures + 1);
    EXPECT_EQ(failures.back(), "and 36 more SDK callbacks threw");
}

}  // namespace
