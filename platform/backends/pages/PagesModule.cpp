/*
 * Resolves the pages module's entry through ModuleLoader, calls it with the log and takes
 * ownership of the pages it returns, null included.
 */
#include "PagesModule.h"

#include "platform/backends/modules/ModuleLoader.h"

namespace desktop {

namespace {
using Entry = DesktopPages* (*)(engine::Log&, std::string&);
}  // namespace

std::unique_ptr<DesktopPages> PagesModule::open(engine::Log& log, std::string& error) {
    auto entry = reinterpret_cast<Entry>(ModuleLoader::entry("gm_webkit.so", "gm_open_desktop_pages", error));
    if (entry == nullptr) return nullptr;
    return std::unique_ptr<DesktopPages>(entry(log, error));
}

}  // namespace desktop
