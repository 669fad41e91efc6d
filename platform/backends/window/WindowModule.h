#pragma once

#include <memory>
#include <string>

#include "GameWindow.h"
#include "platform/engine/core/Result.h"

namespace engine {
class Engine;
}

namespace desktop {

// Loads the desktop's window module (SDL and everything it brings: sound servers, X11,
// Wayland, fonts, pictures) on first use, from the program's own folder or the build's.
// Asking whether a window can be opened loads it too: only SDL's video can tell.
class WindowModule {
public:
    // Whether a window can be opened here, or why not.
    static engine::Result<void> available();
    // The window (never null), or the reason (a line for the user) when the module cannot be
    // loaded or the window not opened.
    static engine::Result<std::unique_ptr<GameWindow>> open(engine::Engine& engine, const std::string& title);
};

}  // namespace desktop
