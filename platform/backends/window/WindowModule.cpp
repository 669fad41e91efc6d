/*
 * Looks up two functions by name in the window module and calls them; the caller gets a yes or no,
 * or a window to own.
 */
#include "WindowModule.h"

#include "platform/backends/modules/ModuleLoader.h"

namespace desktop {

namespace {
constexpr const char* kModuleFile = "gm_sdl.so";
using Available = bool (*)(std::string&);
using Open = GameWindow* (*)(engine::Engine&, const std::string&, std::string&);
}  // namespace

bool WindowModule::available(std::string& why) {
    auto entry = reinterpret_cast<Available>(ModuleLoader::entry(kModuleFile, "gm_window_available", why));
    return entry != nullptr && entry(why);
}

std::unique_ptr<GameWindow> WindowModule::open(engine::Engine& engine, const std::string& title, std::string& error) {
    auto entry = reinterpret_cast<Open>(ModuleLoader::entry(kModuleFile, "gm_open_window", error));
    if (entry == nullptr) {
        // The loader's reason is kept behind the prefix; a failure inside the module's own
        // function reaches the caller as that function worded it.
        error = "no window can be opened here: " + error;
        return nullptr;
    }
    return std::unique_ptr<GameWindow>(entry(engine, title, error));
}

}  // namespace desktop
