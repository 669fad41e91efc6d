/*
 * Puts off opening the real pages until the first create() and forwards calls to them from then
 * on. A page area or certificate file given earlier is stored and handed over by open(), so both
 * may be set before or after the first page.
 */
#include "PagesOnDemand.h"

#include <utility>

#include "platform/engine/core/Log.h"

namespace desktop {

PagesOnDemand::PagesOnDemand(engine::Log& log, web::WebViewHost& fallback, Opener open)
    : log_(log), fallback_(fallback), open_(std::move(open)) {}

PagesOnDemand::~PagesOnDemand() = default;

void PagesOnDemand::open() {
    // Set before the attempt, so that a failed opening is not repeated and later pages go straight
    // to the fallback.
    tried_ = true;
    auto opened = open_(log_);
    ENGINE_FAIL_IF(!opened, log_, "web pages are not shown in the window: " + opened.error());
    pages_ = std::move(*opened);
    if (!certificateFile_.empty())
        if (const auto trusted = pages_->trustCertificateFile(certificateFile_); !trusted)
            log_.error("web view: the CA file " + certificateFile_ + " cannot be read: " + trusted.error());
    if (area_) pages_->setPageArea(area_);
}

std::unique_ptr<web::WebView> PagesOnDemand::create(web::WebView::Sink sink) {
    if (!tried_) open();
    return pages_ ? pages_->create(std::move(sink)) : fallback_.create(std::move(sink));
}

void PagesOnDemand::setPageArea(std::function<ScreenArea()> area) {
    area_ = std::move(area);
    if (pages_) pages_->setPageArea(area_);
}

engine::Result<void> PagesOnDemand::trustCertificateFile(const std::string& file) {
    certificateFile_ = file;
    // Nothing can read the file yet, so this reports success; open() only logs a file that turns
    // out unreadable.
    if (!pages_) return {};
    return pages_->trustCertificateFile(file);
}

void PagesOnDemand::pump() {
    if (pages_) pages_->pump();
}

bool PagesOnDemand::showsPages() const { return pages_ && pages_->showsPages(); }

engine::Result<void> PagesOnDemand::captureScreen(const ScreenArea& area, const std::string& png) const {
    if (pages_) return pages_->captureScreen(area, png);
    return engine::fail("no page has been opened");
}

}  // namespace desktop
