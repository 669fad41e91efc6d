/*
 * Funnels every level through write(), where the tap sees the line first, the debug switch may
 * then stop it, and what remains is captured if capturing is on and passed to the sink.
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
    if (tap_) tap_(level, text);
    if (level == LogLevel::Debug && !debugEnabled_) return;
    if (!capturing_) {
        if (sink_) sink_(LogLine{level, std::string(text)});
        return;
    }
    // Dropping the oldest line before adding the new one keeps the count within kCapturedLines.
    if (captured_.size() >= kCapturedLines) captured_.pop_front();
    captured_.push_back({level, std::string(text)});
    if (sink_) sink_(captured_.back());
}

void Log::setCapturing(bool on) {
    capturing_ = on;
    if (!on) captured_.clear();
}

}  // namespace engine
