#pragma once

#include "HeadlessWebView.h"
#include "WebViewHost.h"

namespace web {

// Makes headless views that fetch their http(s) pages through the given fetch.
class HeadlessWebViewHost : public WebViewHost {
public:
    explicit HeadlessWebViewHost(HeadlessWebView::Fetch fetch) : fetch_(std::move(fetch)) {}

    std::unique_ptr<WebView> create(WebView::Sink sink) override {
        return std::make_unique<HeadlessWebView>(std::move(sink), fetch_);
    }

private:
    HeadlessWebView::Fetch fetch_;
};

}  // namespace web
