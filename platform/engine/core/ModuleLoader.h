#pragma once

#include <string>

#include "Result.h"

namespace engine {

// Finds a module (a backend or the HTTP transport) in the program's own folder or the build's,
// loads it and looks up one of its entries. A module, once loaded, stays until the program
// ends. Fails, with the reason, when the module is not there, does not load or lacks the
// entry.
class ModuleLoader {
public:
    static Result<void*> entry(const char* moduleFile, const char* name);
};

}  // namespace engine
