#pragma once

#include <functional>
#include <memory>
#include <string>

#include "DesktopPages.h"

namespace engine {
class Log;
}

namespace desktop {

// The desktop's pages, opened when the first page is made: until then neither the browser
// engine's module nor any of its processes run (a game resting on its menu shows no page).
// Where they cannot open, pages are made by the fallback (headless ones), with one warning.
class PagesOnDemand : public DesktopPages {
public:
    using Opener = std::function<engine::Result<std::unique_ptr<DesktopPages>>(engine::Log& log)>;

    PagesOnDemand(engine::Log& log, web::WebViewHost& fallback, Opener open);
    ~PagesOnDemand() override;

    std::unique_ptr<web::WebView> create(web::WebView::Sink sink) override;
    void setPageArea(std::function<ScreenArea()> area) override;
    // Kept until the pages open; its file is read then.
    engine::Result<void> trustCertificateFile(const std::string& file) override;
    void pump() override;
    bool showsPages() const override;
    engine::Result<void> captureScreen(const ScreenArea& area, const std::string& png) const override;

    bool isOpen() const { return pages_ != nullptr; }

private:
    void open();

    engine::Log& log_;
    web::WebViewHost& fallback_;
    Opener open_;
    bool tried_ = false;
    std::unique_ptr<DesktopPages> pages_;
    std::function<ScreenArea()> area_;
    std::string certificateFile_;
};

}  // namespace desktop
