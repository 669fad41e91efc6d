#pragma once

#include <memory>

#include "HeadlessWebViewHost.h"
#include "WebViewHost.h"
#include "platform/engine/core/Service.h"

namespace engine {
class Engine;
}

namespace web {

// The engine's web views: made by the host the app chose (a window's browser engine), or
// else headless ones that fetch their pages through the engine's HTTP client. Pumped with
// the engine's frames.
class WebViews : public engine::Service {
public:
    explicit WebViews(engine::Engine& engine);

    static WebViews& of(engine::Engine& engine);

    // The host stays the app's; nullptr goes back to the headless views.
    void setHost(WebViewHost* host) { host_ = host; }
    WebViewHost& host() { return host_ != nullptr ? *host_ : headless_; }

    void pump() override { host().pump(); }

private:
    HeadlessWebViewHost headless_;
    WebViewHost* host_ = nullptr;
};

}  // namespace web
