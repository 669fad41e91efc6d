/*
 * Looks up two entry points by name in a loadable module, calls them through casts to plain
 * function types, and turns the texts they fill in into failed Results. The casts are unchecked,
 * so the aliases below must match the module's own signatures exactly.
 */
#include "WindowModule.h"

#include "platform/engine/core/ModuleLoader.h"

namespace desktop {

namespace {
constexpr const char* kModuleFile = "gm_sdl.so";
using Available = bool (*)(std::string&);
using Open = GameWindow* (*)(engine::Engine&, const std::string&, std::string&);
}  // namespace

// The module's own entries keep a plain C signature: the reason comes back in a text.
engine::Result<void> WindowModule::available() {
    const auto entry = engine::ModuleLoader::entry(kModuleFile, "gm_window_available");
    if (!entry) return engine::fail(entry.error());
    std::string why;
    if (!reinterpret_cast<Available>(*entry)(why)) return engine::fail(why);
    return {};
}

engine::Result<std::unique_ptr<GameWindow>> WindowModule::open(engine::Engine& engine, const std::string& title) {
    const auto entry = engine::ModuleLoader::entry(kModuleFile, "gm_open_window");
    if (!entry) return engine::fail("no window can be opened here: " + entry.error());
    std::string error;
    // The raw pointer is owned from here on; null means failure, with the reason in error.
    std::unique_ptr<GameWindow> window(reinterpret_cast<Open>(*entry)(engine, title, error));
    if (!window) return engine::fail(error);
    return window;
}

}  // namespace desktop
