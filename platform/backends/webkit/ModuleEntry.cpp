/*
 * Exports a C-named function that opens the WebKit host and passes its ownership to the caller.
 */
#include "ModuleEntry.h"

#include "WebKitViewHost.h"

extern "C" desktop::DesktopPages* gm_open_desktop_pages(engine::Log& log, std::string& error) {
    return desktop::WebKitViewHost::open(log, error).release();
}
