#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Log.h"

namespace {

// Hours of play write far more lines than anyone reads back: only the newest are kept.
TEST(LogTest, KeepsTheNewestLinesOnly) {
    engine::Log log;
    const std::size_t total = engine::Log::kCapturedLines + 5;
    for (std::size_t i = 0; i < total; ++i) log.warning("line " + std::to_string(i));
    ASSERT_EQ(log.captured().size(), engine::Log::kCapturedLines);
    EXPECT_EQ(log.captured().front().text, "line 5");
    EXPECT_EQ(log.captured().back().text, "line " + std::to_string(total - 1));
    log.clearCaptured();
    log.error("after");
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_EQ(log.captured().front().level, engine::LogLevel::Error);
}

// Without capture every line still goes to the sink (the terminal), none stays behind.
TEST(LogTest, WithoutCaptureLinesOnlyGoOut) {
    engine::Log log;
    std::vector<std::string> out;
    log.setSink([&](const engine::LogLine& line) { out.push_back(line.text); });
    log.debug("kept");
    log.setCapturing(false);
    EXPECT_TRUE(log.captured().empty());
    log.debug("a");
    log.error("b");
    EXPECT_TRUE(log.captured().empty());
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "a", "b"}));
    log.setDebugEnabled(false);
    log.debug("dropped");
    EXPECT_EQ(out.size(), 3u);
}

}  // namespace
