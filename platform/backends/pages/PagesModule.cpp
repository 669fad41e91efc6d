#include "PagesModule.h"

#include "platform/engine/core/ModuleLoader.h"

namespace desktop {

namespace {
using Entry = DesktopPages* (*)(engine::Log&, std::string&);
}  // namespace

// The module's entry keeps a plain C signature: the reason comes back in a text.
engine::Result<std::unique_ptr<DesktopPages>> PagesModule::open(engine::Log& log) {
    const auto entry = engine::ModuleLoader::entry("gm_webkit.so", "gm_open_desktop_pages");
    if (!entry) return engine::fail(entry.error());
    std::string error;
    std::unique_ptr<DesktopPages> pages(reinterpret_cast<Entry>(*entry)(log, error));
    if (!pages) return engine::fail(error);
    return pages;
}

}  // namespace desktop
