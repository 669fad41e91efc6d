#include "PagesModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

constexpr const char* kModuleFile = "gm_webkit.so";
constexpr const char* kEntry = "gm_open_desktop_pages";
using Entry = DesktopPages* (*)(engine::Log&, std::string&);

void* loadModule(std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    for (const fs::path& dir : {ec ? fs::path() : self.parent_path(), fs::path(GM_MODULE_DIR)}) {
        if (dir.empty() || !fs::exists(dir / kModuleFile, ec)) continue;
        if (void* module = dlopen((dir / kModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        error = dlerror();
        return nullptr;
    }
    error = std::string("the pages module ") + kModuleFile + " is not installed";
    return nullptr;
}

}  // namespace

std::unique_ptr<DesktopPages> PagesModule::open(engine::Log& log, std::string& error) {
    static void* module = nullptr;
    if (module == nullptr) module = loadModule(error);
    if (module == nullptr) return nullptr;
    auto entry = reinterpret_cast<Entry>(dlsym(module, kEntry));
    if (entry == nullptr) {
        error = std::string("the pages module has no ") + kEntry;
        return nullptr;
    }
    return std::unique_ptr<DesktopPages>(entry(log, error));
}

}  // namespace desktop
