/*
 * Passes each message through one function, which filters it, stores it and then hands the stored
 * entry to the sink if one is set. A debug message with debugging off is neither stored nor
 * forwarded.
 */
#include "Log.h"

namespace engine {

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "error";
}

void Log::debug(std::string_view text) { write(LogLevel::Debug, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Debug && !debugEnabled_) return;
    // Bounded so that a chatty long session cannot grow without end.
    constexpr std::size_t kMaxCaptured = 100000;
    // Drops the oldest 50000 entries in one go, so the cost of shifting the rest is not paid on
    // each message.
    if (captured_.size() >= kMaxCaptured) captured_.erase(captured_.begin(), captured_.begin() + kMaxCaptured / 2);
    captured_.push_back({level, std::string(text)});
    if (sink_) sink_(captured_.back());
}

}  // namespace engine
