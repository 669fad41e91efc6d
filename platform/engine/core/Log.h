#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

std::string_view logLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log. The game can switch debug lines off (as it does in normal play);
// warnings and errors always go out so that faults stay visible to maintainers.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    void debug(std::string_view text);
    void warning(std::string_view text);
    void error(std::string_view text);
    void write(LogLevel level, std::string_view text);

    void setDebugEnabled(bool on) { debugEnabled_ = on || forceDebug_; }
    bool debugEnabled() const { return debugEnabled_; }
    // Keeps debug lines on even after the game switches them off (the driver's --keep-log).
    void forceDebug(bool on) {
        forceDebug_ = on;
        if (on) debugEnabled_ = true;
    }

    // The last lines that went out, for the driver's `print log` and for tests. A ring, so
    // that hours of play cannot fill memory; far more than a script writes between prints.
    static constexpr std::size_t kCapturedLines = 10000;
    const std::deque<LogLine>& captured() const { return captured_; }
    void clearCaptured() { captured_.clear(); }
    // Window play without a script: nothing reads the captured lines, so none are kept.
    void setCapturing(bool on);

    void setSink(Sink sink) { sink_ = std::move(sink); }
    // Sees every line written, debug ones too while they are switched off, before the sink:
    // for a recorder that must not depend on what goes out. One at a time; empty: none.
    using Tap = std::function<void(LogLevel, std::string_view)>;
    void setTap(Tap tap) { tap_ = std::move(tap); }

private:
    bool debugEnabled_ = true;
    bool forceDebug_ = false;
    bool capturing_ = true;
    std::deque<LogLine> captured_;
    Sink sink_;
    Tap tap_;
};

}  // namespace engine
