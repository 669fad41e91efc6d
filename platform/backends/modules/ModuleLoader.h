#pragma once

#include <string>

namespace desktop {

// Finds one of the desktop's backend modules in the program's own folder or the build's,
// loads it and looks up one of its entries. A module, once loaded, stays until the program
// ends. Nullptr, with the reason, when the module is not there, does not load or lacks the
// entry.
class ModuleLoader {
public:
    static void* entry(const char* moduleFile, const char* name, std::string& error);
};

}  // namespace desktop
