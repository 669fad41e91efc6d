#pragma once

#include <string>

namespace engine {
class Engine;
}
namespace desktop {
class GameWindow;
}

// What the window module offers the program that loads it (WindowModule).
// Whether a window can be opened here; `why` says why not.
extern "C" bool gm_window_available(std::string& why);
// The game's window, or nullptr with the reason when it cannot be opened.
extern "C" desktop::GameWindow* gm_open_window(engine::Engine& engine, const std::string& title, std::string& error);
