#pragma once

#include <string>

#include "platform/engine/core/Result.h"

namespace desktop {

// Finds one of the desktop's backend modules in the program's own folder or the build's,
// loads it and looks up one of its entries. A module, once loaded, stays until the program
// ends. Fails, with the reason, when the module is not there, does not load or lacks the
// entry.
class ModuleLoader {
public:
    static engine::Result<void*> entry(const char* moduleFile, const char* name);
};

}  // namespace desktop
