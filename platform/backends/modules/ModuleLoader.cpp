/*
 * Looks for a shared library in the running program's own folder, then in GM_MODULE_DIR, loads it
 * and resolves one symbol in it. entry() takes its handle from load(); both write the error text
 * only when they return null.
 */
#include "ModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

void* load(const char* moduleFile, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the first folder is empty and skipped, which leaves only
    // GM_MODULE_DIR.
    for (const fs::path& dir : {ec ? fs::path() : self.parent_path(), fs::path(GM_MODULE_DIR)}) {
        if (dir.empty() || !fs::exists(dir / moduleFile, ec)) continue;
        // Loading it again only hands back the loaded one.
        if (void* module = dlopen((dir / moduleFile).c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        // A file that is there but does not load ends the search, so the second folder is not
        // tried.
        error = dlerror();
        return nullptr;
    }
    error = std::string("the module ") + moduleFile + " is not installed";
    return nullptr;
}

}  // namespace

void* ModuleLoader::entry(const char* moduleFile, const char* name, std::string& error) {
    void* module = load(moduleFile, error);
    if (module == nullptr) return nullptr;
    void* found = dlsym(module, name);
    if (found == nullptr) error = std::string("the module ") + moduleFile + " has no " + name;
    return found;
}

}  // namespace desktop
