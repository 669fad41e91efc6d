#pragma once

#include <functional>
#include <string>

namespace web {

// What a page tells the app: a text sent through the page's message function, a load
// that failed, a load that finished (with the loaded address), or a link the user followed
// to another site, which the view did not follow (with its address).
struct WebViewEvent {
    enum class Kind { Message, Error, Loaded, LinkOut };
    Kind kind = Kind::Message;
    std::string text;
};

// Where a view sits: pixels kept free on each side of the screen's page area.
struct WebViewMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const WebViewMargins&) const = default;
};

// One in-app web view of a backend (a real browser engine, or the headless recorder).
// The view posts what its page does to the sink it was made with; the sink may be called
// at any time on the main thread, never after the view is gone. Destroying the view
// closes the page.
class WebView {
public:
    using Sink = std::function<void(WebViewEvent)>;

    WebView() = default;
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;
    virtual ~WebView() = default;

    virtual void setMargins(const WebViewMargins& margins) = 0;
    virtual void loadUrl(const std::string& url) = 0;
    virtual void setVisibility(bool visible) = 0;
    virtual void evaluateJs(const std::string& script) = 0;
};

}  // namespace web
