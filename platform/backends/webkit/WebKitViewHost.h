#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/pages/DesktopPages.h"

using WebKitWebContext = struct _WebKitWebContext;
using GTlsCertificate = struct _GTlsCertificate;

namespace engine {
class Log;
}

namespace desktop {

class WebKitView;

// The desktop's web views: WebKitGTK pages in borderless windows kept over the game's
// page area. GTK runs on the game's thread: pump() once a frame runs its pending events
// and places the views. The pages share one context that keeps nothing on disk.
class WebKitViewHost : public DesktopPages {
public:
    // Nullptr, with the reason, when GTK cannot start on this display.
    static engine::Result<std::unique_ptr<WebKitViewHost>> open(engine::Log& log);
    ~WebKitViewHost() override;

    std::unique_ptr<web::WebView> create(web::WebView::Sink sink) override;

    void setPageArea(std::function<ScreenArea()> area) override { area_ = std::move(area); }
    engine::Result<void> trustCertificateFile(const std::string& file) override;
    void pump() override;
    bool showsPages() const override;
    engine::Result<void> captureScreen(const ScreenArea& area, const std::string& png) const override;

    // For the views.
    WebKitWebContext* context() const { return context_; }
    engine::Log& log() const { return log_; }
    // Whether a certificate a page was refused for is the trusted one or signed by it, and
    // made out to `host`; if so it is allowed for that host from now on.
    bool allowIfTrusted(GTlsCertificate* certificate, const std::string& host);
    void enlist(WebKitView& view);
    void dismiss(WebKitView& view);

private:
    explicit WebKitViewHost(engine::Log& log);

    engine::Log& log_;
    WebKitWebContext* context_ = nullptr;
    GTlsCertificate* trusted_ = nullptr;
    std::function<ScreenArea()> area_;
    // Oldest first.
    std::vector<WebKitView*> views_;
    int frames_ = 0;
};

}  // namespace desktop
