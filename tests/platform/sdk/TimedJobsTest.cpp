#include <gtest/gtest.h>

#include <string>

#include "platform/sdk/TimedJobs.h"

namespace {

// Earlier due times first, the same due time in posting order, and nothing before its time.
TEST(TimedJobsTest, TakesDueJobsByTimeThenPostingOrder) {
    sdk::TimedJobs jobs;
    std::string ran;
    jobs.post(2.0, [&] { ran += "c"; });
    jobs.post(1.0, [&] { ran += "a"; });
    jobs.post(1.0, [&] { ran += "b"; });
    jobs.post(1.0, nullptr);
    while (auto job = jobs.takeDue(1.5)) job();
    EXPECT_EQ(ran, "ab");
    EXPECT_FALSE(jobs.empty());
    EXPECT_EQ(jobs.firstDue(), 2.0);
    jobs.takeFirst()();
    EXPECT_EQ(ran, "abc");
    EXPECT_TRUE(jobs.empty());
    EXPECT_FALSE(jobs.takeDue(10.0));
}

}  // namespace
