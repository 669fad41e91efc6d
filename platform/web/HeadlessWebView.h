#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WebView.h"
#include "platform/engine/core/Result.h"

namespace web {

// A web view without a screen: it records every operation for the driver and the tests,
// fetches http(s) addresses through the fetch it is given to report the load finished or
// failed, checks that a file:// address names a readable file, and runs the one kind of
// script a page's host evaluates, a call of the message function with texts and the user
// agent ("Unity.call('ua=' + navigator.userAgent)").
class HeadlessWebView : public WebView {
public:
    static constexpr const char* kUserAgent = "Mozilla/5.0 (X11; Linux x86_64) GhostMazeHeadless/1.0";

    // Completes with success or what went wrong; may run after the view is gone.
    using Done = std::function<void(const engine::Result<void>& loaded)>;
    using Fetch = std::function<void(const std::string& url, Done done)>;

    // Without a fetch, http(s) loads stay open until finish() or fail().
    HeadlessWebView(Sink sink, Fetch fetch);
    ~HeadlessWebView() override;

    void setMargins(const WebViewMargins& margins) override { margins_ = margins; }
    void loadUrl(const std::string& url) override;
    void setVisibility(bool visible) override { visible_ = visible; }
    void evaluateJs(const std::string& script) override;

    // The driver's hands: what the page would do.
    void finish();
    void fail(const std::string& error);
    void sendMessage(const std::string& text);
    // A link to the (absolute) address clicked in the page: loaded here when it stays on
    // the site of the page shown, reported as a link out otherwise.
    void clickLink(const std::string& url);

    const WebViewMargins& margins() const { return margins_; }
    bool visible() const { return visible_; }
    // Every address loaded, oldest first, and every script evaluated.
    const std::vector<std::string>& loads() const { return loads_; }
    const std::vector<std::string>& scripts() const { return scripts_; }
    // The address whose load is still open.
    const std::optional<std::string>& pending() const { return pending_; }

    // The message a script sends, if it is a call of the message function that this view
    // can run.
    static std::optional<std::string> messageOf(const std::string& script);

private:
    void loadFile(const std::string& url);
    void complete(const engine::Result<void>& loaded);

    Sink sink_;
    Fetch fetch_;
    WebViewMargins margins_;
    bool visible_ = false;
    std::vector<std::string> loads_;
    std::vector<std::string> scripts_;
    std::optional<std::string> pending_;
    // A fetch that completes after the view is gone finds this expired.
    std::shared_ptr<HeadlessWebView*> self_;
};

}  // namespace web
