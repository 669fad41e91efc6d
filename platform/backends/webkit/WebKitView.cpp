/*
 * Shows one web page in a popup window laid over the game's page area. The constructor builds the
 * scripts, view and window, connects the signals and enlists with the host; the free functions
 * turn WebKit's callbacks into calls on the view, which reports to its owner through sink_. A
 * page's text travels from its message function as a document event to the handler's world, and
 * from there to messageReceived. Margins, visibility and area are stored separately, and update()
 * works out the window from all three. release() clears the pointers that the other methods test,
 * so loads, scripts and placement after it have no effect.
 */
#include "WebKitView.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "WebKitViewHost.h"
#include "platform/engine/core/Log.h"
#include "platform/web/Address.h"
#include "platform/web/WebViewObject.h"

namespace desktop {

namespace {

// The same name is written out in handlerBridge's script and forms part of the signal name in
// connect(); all of them must agree.
constexpr const char* kHandler = "ghostmaze";
// The handler lives in a script world of its own, out of the page's reach: the page's one
// way to the app is its message function, fixed before any of its scripts run so that a
// page cannot replace it. Its texts cross to the handler's world as events; a text over the
// app's limit (checked again there in bytes) goes no further than that world, only its
// length does, so a page cannot stall the game by what the crossing costs.
constexpr const char* kWorld = "ghostmaze-bridge";
// CustomEvent and dispatchEvent are kept in locals, so a page that later replaces them does not
// change what post uses. String(text) turns whatever the page passes into a text, the only type
// the other world accepts.
constexpr const char* kPageBridge =
    "(function () {"
    "  var target = document, Message = CustomEvent, dispatch = EventTarget.prototype.dispatchEvent;"
    "  var post = function (text) { dispatch.call(target, new Message('ghostmaze-message', {detail: String(text)})); };"
    "  Object.defineProperty(window, 'Unity', {value: Object.freeze({call: post}), writable: false,"
    "                                          configurable: false});"
    "})();";

// The type of the posted value carries meaning: a string is a message, a number is the length of
// one that was too long. Page scripts can raise this event themselves with any detail, so without
// the typeof test a number of theirs would pass for a length. The length counts UTF-16 units,
// which never exceed the UTF-8 bytes, so no text within the byte limit is dropped here.
std::string handlerBridge() {
    return "(function () {"
           "  var handler = window.webkit.messageHandlers.ghostmaze;"
           "  document.addEventListener('ghostmaze-message', function (event) {"
           "    var text = event.detail;"
           "    if (typeof text !== 'string') return;"
           "    handler.postMessage(text.length > " +
           std::to_string(web::WebViewObject::kMaxMessage) +
           " ? text.length : text);"
           "  });"
           "})();";
}

// A null `world` means the page's own world. Both kinds run at document start, before the page's
// scripts, and only in the top frame, so embedded frames get no bridge. The content manager keeps
// its own reference, hence the unref.
void addScript(WebKitUserContentManager* content, const char* source, const char* world) {
    WebKitUserScript* script =
        world == nullptr
            ? webkit_user_script_new(source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                     WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr)
            : webkit_user_script_new_for_world(source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
}

WebKitView* self(gpointer data) { return static_cast<WebKitView*>(data); }

void messageReceived(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    if (jsc_value_is_number(value)) {
        self(data)->onOversizedMessage(static_cast<std::size_t>(jsc_value_to_double(value)));
        return;
    }
    // The string is allocated for the caller; onMessage takes a std::string copy, so it can be
    // freed straight afterwards.
    gchar* text = jsc_value_to_string(value);
    self(data)->onMessage(text != nullptr ? text : "");
    g_free(text);
}

void loadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    if (event == WEBKIT_LOAD_FINISHED) self(data)->onLoadFinished();
}

gboolean loadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer data) {
    // A load replaced by the next one, or a navigation this view refused, is no error of
    // the page's.
    const bool cancelled =
        g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
    self(data)->onLoadFailed(error != nullptr ? error->message : "load failed", cancelled);
    return TRUE;  // no error page of WebKit's: the game's frame stays
}

// TRUE tells WebKit that the view has dealt with the error by loading again; FALSE leaves the
// failure to WebKit's further handling.
gboolean tlsErrors(WebKitWebView*, gchar* uri, GTlsCertificate* certificate, GTlsCertificateFlags, gpointer data) {
    return self(data)->onTlsError(uri, certificate) ? TRUE : FALSE;
}

void processEnded(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) { self(data)->onProcessEnded(); }

// Returning no widget turns down the page's request for a window.
GtkWidget* newWindow(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

WebKitNavigationAction* actionOf(WebKitPolicyDecision* decision) {
    return webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
}

std::string targetOf(WebKitNavigationAction* action) {
    const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    return uri != nullptr ? uri : "";
}

// A clicked link, a sent form, or a script's change of the page's address on the user's
// tap; not the game's own loads or their redirects.
bool startedInPage(WebKitNavigationAction* action) {
    switch (webkit_navigation_action_get_navigation_type(action)) {
        case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED:
        case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED:
        case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED:
            return true;
        // Loads started by loadUrl can arrive under this type too; they carry no user gesture, so
        // they are not taken for links.
        case WEBKIT_NAVIGATION_TYPE_OTHER:
            return webkit_navigation_action_is_user_gesture(action) && !webkit_navigation_action_is_redirect(action);
        // Back, forward and reload end here and are then judged by their scheme alone, in
        // allowsNavigation.
        default:
            return false;
    }
}

// TRUE means the decision was made here, FALSE leaves it to WebKit's default. Each navigation goes
// through just one entry point, because followsLink may also report to the owner, which must not
// happen for the game's own loads.
gboolean decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
            WebKitNavigationAction* action = actionOf(decision);
            const std::string uri = targetOf(action);
            const bool allowed =
                startedInPage(action) ? self(data)->followsLink(uri) : self(data)->allowsNavigation(uri);
            if (allowed)
                webkit_policy_decision_use(decision);
            else
                webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION: {
            // No window opens; a link meant for one is still a link the user followed.
            WebKitNavigationAction* action = actionOf(decision);
            // The result does not matter, as nothing loads either way; the call is made for its
            // report of a link to another site. A link within the same site is dropped without a
            // report.
            if (startedInPage(action)) self(data)->followsLink(targetOf(action), false);
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
            // Nothing is downloaded: what the view cannot show is not taken.
            if (!webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
                webkit_policy_decision_ignore(decision);
                return TRUE;
            }
            // A type the view can show is left to WebKit's default, which goes on with the load.
            return FALSE;
    }
    return FALSE;
}

gboolean denyPermission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    webkit_permission_request_deny(request);
    return TRUE;
}

gboolean noMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer) { return TRUE; }
// TRUE marks the dialog as handled, so an alert, confirm or prompt shows nothing and the script is
// not left waiting for the user.
gboolean noDialog(WebKitWebView*, WebKitScriptDialog*, gpointer) { return TRUE; }

// Setting each switch explicitly keeps the page's abilities independent of the defaults of the
// installed WebKitGTK.
void configure(WebKitSettings* settings) {
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, FALSE);
    webkit_settings_set_enable_webaudio(settings, FALSE);
    webkit_settings_set_enable_media_stream(settings, FALSE);
    webkit_settings_set_enable_webrtc(settings, FALSE);
    webkit_settings_set_javascript_can_access_clipboard(settings, FALSE);
}

// An address that cannot be parsed or has no host gives an empty string, which allowIfTrusted
// refuses. The host points into `parsed`, so it is copied before the unref.
std::string hostOf(const std::string& uri) {
    GUri* parsed = g_uri_parse(uri.c_str(), G_URI_FLAGS_NONE, nullptr);
    if (parsed == nullptr) return "";
    const gchar* host = g_uri_get_host(parsed);
    std::string out = host != nullptr ? host : "";
    g_uri_unref(parsed);
    return out;
}

}  // namespace

// The handler and both scripts are in place before the view exists, so its first document already
// has them. Enlisting comes last, so the host only gets to know a fully built view. The window is
// not shown here: visible_ starts false, and update() shows it later.
WebKitView::WebKitView(WebKitViewHost& host, Sink sink) : host_(&host), sink_(std::move(sink)) {
    content_ = webkit_user_content_manager_new();
    webkit_user_content_manager_register_script_message_handler_in_world(content_, kHandler, kWorld);
    addScript(content_, handlerBridge().c_str(), kWorld);
    addScript(content_, kPageBridge, nullptr);
    // The context and content manager can only be given at construction, hence g_object_new with
    // properties.
    view_ = WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", host.context(), "user-content-manager", content_, nullptr));
    configure(webkit_web_view_get_settings(view_));
    window_ = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show(GTK_WIDGET(view_));
    connect();
    host.enlist(*this);
}

// The host must forget this view before release() clears host_. If the host went first, it has
// already released the view, host_ is null and both steps do nothing.
WebKitView::~WebKitView() {
    if (host_ != nullptr) host_->dismiss(*this);
    release();
}

// Each handler gets `this` as its data, which is also the key by which release() disconnects them.
void WebKitView::connect() {
    g_signal_connect(content_, (std::string("script-message-received::") + kHandler).c_str(),
                     G_CALLBACK(messageReceived), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(loadChanged), this);
    g_signal_connect(view_, "load-failed", G_CALLBACK(loadFailed), this);
    g_signal_connect(view_, "load-failed-with-tls-errors", G_CALLBACK(tlsErrors), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(processEnded), this);
    g_signal_connect(view_, "create", G_CALLBACK(newWindow), this);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(decidePolicy), this);
    g_signal_connect(view_, "permission-request", G_CALLBACK(denyPermission), this);
    g_signal_connect(view_, "context-menu", G_CALLBACK(noMenu), this);
    g_signal_connect(view_, "script-dialog", G_CALLBACK(noDialog), this);
}

// May be called twice, by the host's destructor and then by the view's; the window_ test makes the
// second call return. Signals are disconnected first, so that ending the web process below does
// not reach onProcessEnded and report an error. Destroying the window takes the view inside it
// along, while content_ has a reference of its own to give back.
void WebKitView::release() {
    if (window_ == nullptr) return;
    g_signal_handlers_disconnect_by_data(view_, this);
    g_signal_handlers_disconnect_by_data(content_, this);
    webkit_user_content_manager_unregister_script_message_handler_in_world(content_, kHandler, kWorld);
    // A page busy in a script would keep its process running long after its window.
    webkit_web_view_terminate_web_process(view_);
    gtk_widget_destroy(window_);
    g_object_unref(content_);
    window_ = nullptr;
    view_ = nullptr;
    content_ = nullptr;
    host_ = nullptr;
}

void WebKitView::setMargins(const web::WebViewMargins& margins) {
    margins_ = margins;
    update();
}

void WebKitView::loadUrl(const std::string& url) {
    if (view_ == nullptr) return;
    // Without this reset, a page that loads after an earlier failure would never be reported as
    // loaded.
    failed_ = false;
    webkit_web_view_load_uri(view_, url.c_str());
}

void WebKitView::setVisibility(bool visible) {
    visible_ = visible;
    update();
}

void WebKitView::evaluateJs(const std::string& script) {
    if (view_ == nullptr) return;
    // The length of -1 means the script ends at its null byte; with no world named it runs in the
    // page's own, and with no callback its result is dropped.
    webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void WebKitView::place(const ScreenArea& area, bool raise) {
    // This runs every frame, so an unchanged area costs nothing; `raise` forces the update because
    // that is where the window is brought to the top.
    if (area == area_ && !raise) return;
    area_ = area;
    update();
}

bool WebKitView::shown() const { return window_ != nullptr && gtk_widget_get_visible(window_); }

void WebKitView::update() {
    if (window_ == nullptr) return;
    // Margins are in pixels and the area is in points. With 2 pixels per point, an area 400 wide
    // and margins of 40 left and 60 right, the window starts 20 points in and is 400 - 50 = 350
    // wide.
    const double scale = area_.pixelsPerPoint > 0 ? area_.pixelsPerPoint : 1.0;
    const int x = area_.x + static_cast<int>(std::lround(margins_.left / scale));
    const int y = area_.y + static_cast<int>(std::lround(margins_.top / scale));
    const int w = area_.width - static_cast<int>(std::lround((margins_.left + margins_.right) / scale));
    const int h = area_.height - static_cast<int>(std::lround((margins_.top + margins_.bottom) / scale));
    // Margins that leave no room hide the window, since GTK cannot give it a size of zero or less.
    if (!visible_ || !area_.shown || w <= 0 || h <= 0) {
        gtk_widget_hide(window_);
        return;
    }
    // Size and position are set before the window is shown, so it does not first appear in its old
    // place.
    gtk_widget_set_size_request(GTK_WIDGET(view_), w, h);
    gtk_window_resize(GTK_WINDOW(window_), w, h);
    gtk_window_move(GTK_WINDOW(window_), x, y);
    if (!gtk_widget_get_visible(window_)) gtk_widget_show(window_);
    if (GdkWindow* shown = gtk_widget_get_window(window_)) {
        gdk_window_raise(shown);
        // What another page covered until now is drawn again, not left to the window's
        // background.
        gtk_widget_queue_draw(window_);
    }
}

void WebKitView::onMessage(std::string text) { sink_({web::WebViewEvent::Kind::Message, std::move(text)}); }

// Only the length arrived, so there is no text to pass on; the owner gets no event, just the log
// gets a line.
void WebKitView::onOversizedMessage(std::size_t characters) {
    if (host_ != nullptr)
        host_->log().warning("web view: a message of " + std::to_string(characters) +
                             " characters from the page is over the limit; dropped");
}

void WebKitView::onLoadFinished() {
    // After one certificate retry the count is 1: the refused try's finish brings it back to 0
    // unreported, and the next finish is the real page's.
    if (refusedLoads_ > 0) {
        --refusedLoads_;
        return;
    }
    // WebKit signals a finish after a failed load as well; failed_ keeps that from following the
    // Error event as a Loaded one.
    if (failed_ || view_ == nullptr) return;
    const gchar* uri = webkit_web_view_get_uri(view_);
    sink_({web::WebViewEvent::Kind::Loaded, uri != nullptr ? uri : ""});
}

void WebKitView::onLoadFailed(const std::string& error, bool cancelled) {
    // A cancelled load leaves failed_ alone, so the load that replaced it can still be reported as
    // loaded.
    if (cancelled) return;
    failed_ = true;
    sink_({web::WebViewEvent::Kind::Error, error});
}

bool WebKitView::onTlsError(const std::string& uri, void* certificate) {
    // On success allowIfTrusted has also registered the certificate for this host with the web
    // context, which is what lets the second load through.
    if (host_ == nullptr || !host_->allowIfTrusted(static_cast<GTlsCertificate*>(certificate), hostOf(uri)))
        return false;
    // The refused try still finishes, after the new one has begun: that is no page loaded.
    ++refusedLoads_;
    webkit_web_view_load_uri(view_, uri.c_str());
    return true;
}

// The flag stays set until the next loadUrl, so no finish arriving after this is reported as a
// loaded page.
void WebKitView::onProcessEnded() {
    failed_ = true;
    sink_({web::WebViewEvent::Kind::Error, "the page's web process ended"});
}

// A false result makes decidePolicy drop the navigation. Before a first page there is no address
// to compare with, so any http or https link then counts as leaving.
bool WebKitView::followsLink(const std::string& uri, bool inView) {
    const gchar* shown = view_ != nullptr ? webkit_web_view_get_uri(view_) : nullptr;
    // Being on the same site is not enough: the scheme must also be one that allowsNavigation
    // accepts.
    if (shown != nullptr && web::Address::sameSite(shown, uri)) return inView && allowsNavigation(uri);
    if (web::Address::hasScheme(uri, "http") || web::Address::hasScheme(uri, "https")) {
        // Another site is out of the game: its owner decides, the view never goes there.
        sink_({web::WebViewEvent::Kind::LinkOut, uri});
        return false;
    }
    if (host_ != nullptr) host_->log().warning("web view: a link from the page to " + uri + " was refused");
    return false;
}

// Also judges loads that no user started, such as the game's own and redirects. A refusal, for
// example of a data: address, is logged but sends the owner no event.
bool WebKitView::allowsNavigation(const std::string& uri) const {
    for (const char* scheme : {"http", "https", "file"})
        if (web::Address::hasScheme(uri, scheme)) return true;
    if (uri.rfind("about:", 0) == 0) return true;
    if (host_ != nullptr) host_->log().warning("web view: a page's navigation to " + uri + " was refused");
    return false;
}

}  // namespace desktop
