#include "WebViews.h"

#include "HttpClient.h"
#include "platform/engine/core/Engine.h"

namespace web {

WebViews::WebViews(engine::Engine& engine)
    : headless_([&engine](const std::string& url, HeadlessWebView::Done done) {
          HttpClient::of(engine).get(url, [done = std::move(done)](const HttpResponse& r) {
              if (r.ok && r.status < 400)
                  done({});
              else
                  done(engine::fail(r.ok ? "HTTP status " + std::to_string(r.status) : r.error));
          });
      }) {}

WebViews& WebViews::of(engine::Engine& engine) { return engine.service<WebViews>(); }

}  // namespace web
