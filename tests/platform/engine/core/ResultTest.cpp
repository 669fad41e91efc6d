/*
 * Checks a return type that holds either a value or the text of a failure, and the macro that logs
 * a failure and leaves the function. Small helpers produce both outcomes, and the tests read them
 * back through the result or through the log.
 */
#include "platform/engine/core/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Log.h"

namespace {

engine::Result<int> half(int n) {
    if (n % 2 != 0) return engine::fail(std::to_string(n) + " is odd");
    return n / 2;
}

engine::Result<void> check(bool good) {
    if (!good) return engine::fail("not good");
    // Empty braces mean success when there is no value to carry.
    return {};
}

engine::Result<std::vector<std::string>> names() { return std::vector<std::string>{"a", "b"}; }

int halfOrZero(engine::Log& log, int n) {
    const auto r = half(n);
    // The last argument is what the caller gets on failure. The return below is reached with a
    // good result alone, so reading *r there is sound.
    ENGINE_FAIL_IF(!r, log, "cannot halve: " + r.error(), 0);
    return *r;
}

void noteOdd(engine::Log& log, int n, bool& reached) {
    // In a void function the macro takes no return value.
    ENGINE_FAIL_IF(n % 2 != 0, log, "odd");
    reached = true;
}

}  // namespace

TEST(ResultTest, HoldsTheValueOrTheReason) {
    const auto good = half(8);
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, 4);
    EXPECT_TRUE(good.error().empty());

    const auto bad = half(3);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "3 is odd");

    EXPECT_TRUE(check(true));
    EXPECT_FALSE(check(false));
    EXPECT_EQ(check(false).error(), "not good");
}

TEST(ResultTest, CarriesValuesThatOnlyMoveAndGivesATemporarysValueAway) {
    engine::Result<std::unique_ptr<int>> r = std::make_unique<int>(7);
    ASSERT_TRUE(r);
    std::unique_ptr<int> taken = std::move(*r);
    EXPECT_EQ(*taken, 7);

    // The loop's range outlives the temporary result only if the value was moved out of it.
    std::string joined;
    for (const std::string& n : names().value()) joined += n;
    EXPECT_EQ(joined, "ab");

    // Asking a failed result for its value throws.
    EXPECT_THROW((void)half(3).value(), std::logic_error);
}

TEST(ResultTest, FailIfLogsOnceAndReturnsOnlyWhenTheConditionHolds) {
    engine::Log log;
    EXPECT_EQ(halfOrZero(log, 6), 3);
    EXPECT_TRUE(log.captured().empty());

    // half(5) fails with "5 is odd", the macro puts its own text in front, and the caller gets 0.
    EXPECT_EQ(halfOrZero(log, 5), 0);
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_EQ(log.captured().back().level, engine::LogLevel::Error);
    EXPECT_EQ(log.captured().back().text, "cannot halve: 5 is odd");

    bool reached = false;
    noteOdd(log, 1, reached);
    EXPECT_FALSE(reached);
    noteOdd(log, 2, reached);
    EXPECT_TRUE(reached);
    // One line came from halving 5 and one from noteOdd with 1; the even call added none.
    EXPECT_EQ(log.captured().size(), 2u);
}
