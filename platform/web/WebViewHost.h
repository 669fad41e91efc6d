#pragma once

#include <memory>

#include "WebView.h"

namespace web {

// Makes the web views of one kind of backend: a real browser engine on the desktop, or
// the headless recorder.
class WebViewHost {
public:
    WebViewHost() = default;
    WebViewHost(const WebViewHost&) = delete;
    WebViewHost& operator=(const WebViewHost&) = delete;
    virtual ~WebViewHost() = default;

    virtual std::unique_ptr<WebView> create(WebView::Sink sink) = 0;
    // Runs the backend's own events, once a frame.
    virtual void pump() {}
};

}  // namespace web
