#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include "platform/engine/core/Result.h"

namespace engine {
class Log;
}

namespace desktop {

// Where the game's window stood and how big it was (its windowed frame, in screen points),
// and whether it filled the screen: kept in a small file beside the preferences, so that
// the next launch opens the window as it was left. The file is one line of five numbers,
// "x y width height fullscreen".
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    // Sizes and places beyond these are not a window anyone left.
    static constexpr int kLargestSize = 16384;
    static constexpr int kFarthestPlace = 32768;

    // "prefs.json" keeps its window in "prefs.window" beside it.
    static std::filesystem::path fileBeside(const std::filesystem::path& prefsFile);

    // The saved placement; nothing for an absent file, and nothing with a log line for one
    // that cannot be read or holds values no window can have.
    static std::optional<WindowPlacement> load(const std::filesystem::path& file, engine::Log& log);
    static engine::Result<WindowPlacement> parse(const std::string& text);

    // Written whole or not at all (a temporary file renamed over the old one).
    engine::Result<void> save(const std::filesystem::path& file) const;
    std::string text() const;

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace desktop
