#pragma once

#include <functional>
#include <string>

#include "platform/backends/window/ScreenArea.h"
#include "platform/engine/core/Result.h"
#include "platform/web/WebViewHost.h"

namespace desktop {

// In-app pages over the desktop window, as the window sees them. The browser engine behind
// them lives in a module of its own (PagesModule), so that a run without a window never
// loads it.
class DesktopPages : public web::WebViewHost {
public:
    // Where the views go; asked once a frame.
    virtual void setPageArea(std::function<ScreenArea()> area) = 0;
    // Trusts the certificate in this PEM file (and what it signs) for https pages, as the
    // sample backend's own certificate is trusted by the game's HTTP client.
    virtual engine::Result<void> trustCertificateFile(const std::string& file) = 0;
    // Whether a page shows now.
    virtual bool showsPages() const = 0;
    // A PNG of that part of the screen, pages and the game's window as the user sees them.
    virtual engine::Result<void> captureScreen(const ScreenArea& area, const std::string& png) const = 0;
};

}  // namespace desktop
