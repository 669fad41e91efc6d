#include "PagesOnDemand.h"

#include <utility>

#include "platform/engine/core/Log.h"

namespace desktop {

PagesOnDemand::PagesOnDemand(engine::Log& log, web::WebViewHost& fallback, Opener open)
    : log_(log), fallback_(fallback), open_(std::move(open)) {}

PagesOnDemand::~PagesOnDemand() = default;

void PagesOnDemand::open() {
    tried_ = true;
    std::string error;
    pages_ = open_(log_, error);
    if (!pages_) {
        log_.warning("web pages are not shown in the window: " + error);
        return;
    }
    if (!certificateFile_.empty() && !pages_->trustCertificateFile(certificateFile_, error))
        log_.error("web view: the CA file " + certificateFile_ + " cannot be read: " + error);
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

bool PagesOnDemand::trustCertificateFile(const std::string& file, std::string& error) {
    certificateFile_ = file;
    return !pages_ || pages_->trustCertificateFile(file, error);
}

void PagesOnDemand::pump() {
    if (pages_) pages_->pump();
}

bool PagesOnDemand::showsPages() const { return pages_ && pages_->showsPages(); }

bool PagesOnDemand::captureScreen(const ScreenArea& area, const std::string& png, std::string& error) const {
    if (pages_) return pages_->captureScreen(area, png, error);
    error = "no page has been opened";
    return false;
}

}  // namespace desktop
