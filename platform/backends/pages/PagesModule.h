#pragma once

#include <memory>
#include <string>

#include "DesktopPages.h"
#include "platform/engine/core/Result.h"

namespace engine {
class Log;
}

namespace desktop {

// Loads the desktop's pages module (WebKitGTK and everything it brings) on first use, from
// the program's own folder or the build's, and opens its pages. The module stays loaded
// until the program ends. Fails, with the reason, when it cannot be loaded or opened.
class PagesModule {
public:
    static engine::Result<std::unique_ptr<DesktopPages>> open(engine::Log& log);
};

}  // namespace desktop
