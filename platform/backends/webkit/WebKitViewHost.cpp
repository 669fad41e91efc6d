#include "WebKitViewHost.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "WebKitView.h"
#include "platform/engine/core/Log.h"

namespace desktop {

namespace {
// GTK's events of one frame are many small ones; this bounds a frame's share, in events
// and in time, so that a page that floods the app cannot stall the game.
constexpr int kMaxIterations = 200;
constexpr auto kPumpBudget = std::chrono::milliseconds(3);
// Views are raised above the game's window this often, in frames, in case a window
// manager put the game's window on top.
constexpr int kRaiseEvery = 30;

// A page never writes to the player's disk, however its download starts (a link, a
// script's click, an attachment): each one is cancelled before it has a file.
void downloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer data) {
    WebKitURIRequest* request = webkit_download_get_request(download);
    const gchar* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
    static_cast<WebKitViewHost*>(data)->log().warning(std::string("web view: a page's download of ") +
                                                      (uri != nullptr ? uri : "?") + " was cancelled");
    g_signal_connect(download, "decide-destination", G_CALLBACK(+[](WebKitDownload* d, gchar*, gpointer) -> gboolean {
                         webkit_download_cancel(d);
                         return TRUE;
                     }),
                     nullptr);
    webkit_download_cancel(download);
}
}  // namespace

engine::Result<std::unique_ptr<WebKitViewHost>> WebKitViewHost::open(engine::Log& log) {
    // Views are placed at screen positions, which only X11 offers to a window.
    gdk_set_allowed_backends("x11");
    if (gtk_init_check(nullptr, nullptr) == FALSE) return engine::fail("GTK cannot start on this display");
    return std::unique_ptr<WebKitViewHost>(new WebKitViewHost(log));
}

WebKitViewHost::WebKitViewHost(engine::Log& log) : log_(log) {
    context_ = webkit_web_context_new_ephemeral();
    webkit_web_context_set_cache_model(context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    g_signal_connect(context_, "download-started", G_CALLBACK(downloadStarted), this);
}

WebKitViewHost::~WebKitViewHost() {
    // Views outlive the host when their objects do; they go blank.
    for (WebKitView* view : std::vector<WebKitView*>(views_)) view->release();
    views_.clear();
    g_clear_object(&trusted_);
    g_signal_handlers_disconnect_by_data(context_, this);
    g_object_unref(context_);
    for (int i = 0; i < kMaxIterations && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

std::unique_ptr<web::WebView> WebKitViewHost::create(web::WebView::Sink sink) {
    auto view = std::make_unique<WebKitView>(*this, std::move(sink));
    if (area_) view->place(area_());
    return view;
}

engine::Result<void> WebKitViewHost::trustCertificateFile(const std::string& file) {
    GError* failure = nullptr;
    GTlsCertificate* certificate = g_tls_certificate_new_from_file(file.c_str(), &failure);
    if (certificate == nullptr) {
        auto unreadable = engine::fail(failure != nullptr ? failure->message : "unreadable certificate");
        g_clear_error(&failure);
        return unreadable;
    }
    g_clear_object(&trusted_);
    trusted_ = certificate;
    return {};
}

bool WebKitViewHost::allowIfTrusted(GTlsCertificate* certificate, const std::string& host) {
    if (trusted_ == nullptr || certificate == nullptr || host.empty()) return false;
    // Signed by the trusted certificate (or that certificate itself), in date, and made out
    // to the host the page came from: anything else stays refused.
    GSocketConnectable* identity = g_network_address_new(host.c_str(), 0);
    const GTlsCertificateFlags problems = g_tls_certificate_verify(certificate, identity, trusted_);
    g_object_unref(identity);
    if (problems != 0) {
        log_.warning("web view: the certificate of " + host + " is not trusted (flags " +
                     std::to_string(static_cast<int>(problems)) + ")");
        return false;
    }
    webkit_web_context_allow_tls_certificate_for_host(context_, certificate, host.c_str());
    return true;
}

void WebKitViewHost::pump() {
    const ScreenArea area = area_ ? area_() : ScreenArea{};
    // All together and oldest first, so that the newest page (an interstitial over the
    // banner) stays on top.
    const bool raise = ++frames_ % kRaiseEvery == 0;
    for (WebKitView* view : views_) view->place(area, raise);
    const auto end = std::chrono::steady_clock::now() + kPumpBudget;
    for (int i = 0; i < kMaxIterations && g_main_context_iteration(nullptr, FALSE); ++i)
        if (std::chrono::steady_clock::now() >= end) break;
}

bool WebKitViewHost::showsPages() const {
    return std::any_of(views_.begin(), views_.end(), [](const WebKitView* v) { return v->shown(); });
}

engine::Result<void> WebKitViewHost::captureScreen(const ScreenArea& area, const std::string& png) const {
    gdk_display_sync(gdk_display_get_default());
    GdkPixbuf* picture =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y, area.width, area.height);
    if (picture == nullptr) return engine::fail("the screen cannot be read there");
    GError* failure = nullptr;
    engine::Result<void> saved;
    if (gdk_pixbuf_save(picture, png.c_str(), "png", &failure, nullptr) == FALSE)
        saved = engine::fail(failure != nullptr ? failure->message : "not written");
    g_clear_error(&failure);
    g_object_unref(picture);
    return saved;
}

void WebKitViewHost::enlist(WebKitView& view) { views_.push_back(&view); }

void WebKitViewHost::dismiss(WebKitView& view) { std::erase(views_, &view); }

}  // namespace desktop
