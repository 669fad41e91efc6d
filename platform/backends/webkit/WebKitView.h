#pragma once

#include <string>

#include "platform/backends/window/ScreenArea.h"
#include "platform/web/WebView.h"

using GtkWidget = struct _GtkWidget;
using WebKitWebView = struct _WebKitWebView;
using WebKitUserContentManager = struct _WebKitUserContentManager;

namespace desktop {

class WebKitViewHost;

// One page in a WebKit view, in a borderless window over the game's page area, inside the
// margins. The page reaches the app only through its message function, "Unity.call(text)",
// whose texts reach a script message handler in a world of its own; it cannot open windows,
// leave for addresses other than web and file pages, download, ask for permissions or show
// dialogs. A link the user follows to another site is not followed: the owner hears of it.
// Closing it ends its web process, however busy.
class WebKitView : public web::WebView {
public:
    WebKitView(WebKitViewHost& host, Sink sink);
    ~WebKitView() override;

    void setMargins(const web::WebViewMargins& margins) override;
    void loadUrl(const std::string& url) override;
    void setVisibility(bool visible) override;
    void evaluateJs(const std::string& script) override;

    // Follows the game's page area; the host calls it once a frame, and with `raise` to put
    // the page on top again.
    void place(const ScreenArea& area, bool raise = false);
    // Whether its window is on the screen.
    bool shown() const;
    // The host is going away: the page closes, later calls do nothing.
    void release();

    // Signal handlers (GTK calls them with this view).
    void onMessage(std::string text);
    void onOversizedMessage(std::size_t characters);
    void onLoadFinished();
    void onLoadFailed(const std::string& error, bool cancelled);
    bool onTlsError(const std::string& uri, void* certificate);
    void onProcessEnded();
    bool allowsNavigation(const std::string& uri) const;
    // A link the user followed (or a form sent) in the page: followed in the view (unless
    // `inView` is false) while it stays on the page's site, reported to the owner when it
    // leaves for another web site, refused otherwise.
    bool followsLink(const std::string& uri, bool inView = true);

private:
    void connect();
    void update();

    WebKitViewHost* host_;
    Sink sink_;
    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    WebKitUserContentManager* content_ = nullptr;
    web::WebViewMargins margins_;
    ScreenArea area_;
    bool visible_ = false;
    bool failed_ = false;
    bool placedOnce_ = false;
    // Loads refused for their certificate and tried again: their finish is not reported.
    int refusedLoads_ = 0;
};

}  // namespace desktop
