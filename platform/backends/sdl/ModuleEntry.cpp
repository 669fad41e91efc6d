/*
 * Two C-linkage entry points that turn the window's result or a std::runtime_error into a plain
 * return value and a message.
 */
#include "ModuleEntry.h"

#include <memory>
#include <stdexcept>

#include "DesktopWindow.h"

extern "C" bool gm_window_available(std::string& why) {
    const auto available = desktop::DesktopWindow::available();
    if (!available) why = available.error();
    return available.ok();
}

extern "C" desktop::GameWindow* gm_open_window(engine::Engine& engine, const std::string& title, std::string& error) {
    try {
        // release() hands ownership of the window to the caller.
        return std::make_unique<desktop::DesktopWindow>(engine, title).release();
    } catch (const std::runtime_error& e) {
        error = e.what();
        return nullptr;
    }
}
