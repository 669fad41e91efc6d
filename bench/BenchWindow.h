#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/backends/sdl/DesktopWindow.h"

// Readies SDL for a drawing benchmark: without a display it draws offscreen (its software
// renderer if GL is unavailable), and it never needs a sound card. False, with the
// benchmark skipped, where no window can open.
inline bool prepareBenchWindow(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto available = desktop::DesktopWindow::available();
    if (available) return true;
    state.SkipWithError(("no window can be opened here: " + available.error()).c_str());
    return false;
}
