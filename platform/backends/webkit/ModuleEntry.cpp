/*
 * Opens the page host and releases it from its unique_ptr, so the caller owns it.
 */
#include "ModuleEntry.h"

#include "WebKitViewHost.h"

extern "C" desktop::DesktopPages* gm_open_desktop_pages(engine::Log& log, std::string& error) {
    auto host = desktop::WebKitViewHost::open(log);
    if (!host) {
        error = host.error();
        return nullptr;
    }
    return host->release();
}
