#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WebView.h"
#include "platform/engine/core/Component.h"

namespace web {

// The component of an in-app web view, on an object of its own. init() makes the view of
// the engine's web views (WebViews) and names the three callbacks; what the page does reaches them on
// the main thread, in this component's frames, so a callback may close the page. The
// component keeps the record of what it was asked (address, margins, visibility, scripts)
// for the driver and the tests. The view shows while it is set visible and the object is
// shown; destroying the object closes the page.
class WebViewObject : public engine::Component {
public:
    using Callback = std::function<void(const std::string& text)>;

    // What the page may queue before the game reads it, and what it reads in one frame,
    // in messages and in bytes (at least one a frame): a page that floods the message
    // function cannot stall the game. Loads and errors are queued beyond the messages'
    // share, so a flood does not hide them.
    static constexpr std::size_t kMaxQueued = 256;
    static constexpr std::size_t kPerFrame = 32;
    static constexpr std::size_t kBytesPerFrame = std::size_t{64} * 1024;
    // Longer messages are dropped whole: a cut text would be read as another one.
    static constexpr std::size_t kMaxMessage = std::size_t{16} * 1024;

    void init(Callback message, Callback error, Callback loaded);
    // Who hears of a link the user followed to another site, with its address; without
    // one such links are refused.
    void onLinkOut(Callback linkOut) { onLinkOut_ = std::move(linkOut); }
    void setMargins(int left, int top, int right, int bottom);
    void loadUrl(const std::string& url);
    void setVisibility(bool visible);
    void evaluateJs(const std::string& script);

    bool getVisibility() const { return visible_; }
    const WebViewMargins& margins() const { return margins_; }
    // The address last loaded ("" before any).
    const std::string& url() const { return url_; }
    const std::vector<std::string>& scripts() const { return scripts_; }
    WebView* view() const { return view_.get(); }

    // What the page would do, for the driver: send a message, fail or finish its load,
    // have a link to the address clicked.
    void pageSends(const std::string& text);
    void pageFails(const std::string& error);
    void pageFinishes();
    void pageClicksLink(const std::string& url);

protected:
    void frame() override;
    void enabled() override { showIfWanted(); }
    void disabled() override { showIfWanted(); }
    void destroyed() override;

private:
    void receive(WebViewEvent event);
    bool admits(const WebViewEvent& event);
    void showIfWanted();
    void dispatch(const WebViewEvent& event);

    std::unique_ptr<WebView> view_;
    Callback onMessage_;
    Callback onError_;
    Callback onLoaded_;
    Callback onLinkOut_;
    WebViewMargins margins_;
    bool visible_ = false;
    std::string url_;
    std::vector<std::string> scripts_;
    std::deque<WebViewEvent> queue_;
    std::size_t queuedMessages_ = 0;
    std::size_t dropped_ = 0;
    bool droppedLong_ = false;
};

}  // namespace web
