/*
 * Turns a module file and a symbol name into an address: folders are tried in a fixed order,
 * dlopen loads the first match and dlsym searches it, with a failure handed back as text.
 */
#include "ModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

Result<void*> load(const char* moduleFile) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    for (const fs::path& dir : {ec ? fs::path() : self.parent_path(), fs::path(GM_MODULE_DIR)}) {
        if (dir.empty() || !fs::exists(dir / moduleFile, ec)) continue;
        // Loading it again only hands back the loaded one.
        if (void* module = dlopen((dir / moduleFile).c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        // A file that is present but does not load ends the search; the next folder is not tried.
        return fail(dlerror());
    }
    return fail(std::string("the module ") + moduleFile + " is not installed");
}

}  // namespace

Result<void*> ModuleLoader::entry(const char* moduleFile, const char* name) {
    auto module = load(moduleFile);
    if (!module) return module;
    if (void* found = dlsym(*module, name)) return found;
    return fail(std::string("the module ") + moduleFile + " has no " + name);
}

}  // namespace engine
