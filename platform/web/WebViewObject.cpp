/*
 * Connects a game object to a web view and passes the page's events on to the game's callbacks.
 * What the view posts goes through receive and admits into a queue, and frame hands it out within
 * a limit per call, so a busy page cannot flood one frame. The view exists only from init to
 * destroyed; margins and visibility set earlier are applied by init, while an earlier load is
 * refused. The page methods play the page's part, through a headless view where there is one.
 */
#include "WebViewObject.h"

#include <utility>

#include "HeadlessWebView.h"
#include "WebViews.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace web {

namespace {

// The text as a quoted script string.
std::string scriptText(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        // A bare backslash or single quote would change or end the literal; control characters go
        // out as hex, a line feed as \x0a.
        if (c == '\\' || c == '\'') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[(c >> 4) & 0x0F];
            out += kHex[c & 0x0F];
        } else {
            out += c;
        }
    }
    return out + "'";
}

}  // namespace

void WebViewObject::init(Callback message, Callback error, Callback loaded) {
    onMessage_ = std::move(message);
    onError_ = std::move(error);
    onLoaded_ = std::move(loaded);
    // The sink holds a plain pointer to this object, so the view must not outlive it; destroyed()
    // drops the view.
    auto sink = [this](WebViewEvent event) { receive(std::move(event)); };
    view_ = WebViews::of(engine()).host().create(sink);
    view_->setMargins(margins_);
    showIfWanted();
}

void WebViewObject::setMargins(int left, int top, int right, int bottom) {
    margins_ = {left, top, right, bottom};
    if (view_) view_->setMargins(margins_);
}

void WebViewObject::loadUrl(const std::string& url) {
    // Kept even when the load is refused, as pageFinishes reports this address.
    url_ = url;
    if (!view_) {
        engine().log().error("web view " + gameObject().path() + ": load of " + url + " before init, not loaded");
        return;
    }
    view_->loadUrl(url);
}

void WebViewObject::setVisibility(bool visible) {
    visible_ = visible;
    showIfWanted();
}

void WebViewObject::evaluateJs(const std::string& script) {
    // Recorded with or without a view; init does not run earlier scripts again.
    scripts_.push_back(script);
    if (view_) view_->evaluateJs(script);
}

void WebViewObject::showIfWanted() {
    // Shown only if the game wants it, the object is active in its hierarchy and the component is
    // enabled. Call this again after any of the three changes.
    if (view_) view_->setVisibility(visible_ && gameObject().activeInHierarchy() && isEnabled());
}

void WebViewObject::pageSends(const std::string& text) { receive({WebViewEvent::Kind::Message, text}); }

void WebViewObject::pageFails(const std::string& error) {
    // A headless view with a load pending settles that load itself; otherwise the event goes
    // straight into the queue.
    if (auto* headless = dynamic_cast<HeadlessWebView*>(view_.get()); headless && headless->pending())
        return headless->fail(error);
    receive({WebViewEvent::Kind::Error, error});
}

void WebViewObject::pageFinishes() {
    if (auto* headless = dynamic_cast<HeadlessWebView*>(view_.get()); headless && headless->pending())
        return headless->finish();
    receive({WebViewEvent::Kind::Loaded, url_});
}

void WebViewObject::pageClicksLink(const std::string& url) {
    if (auto* headless = dynamic_cast<HeadlessWebView*>(view_.get())) return headless->clickLink(url);
    // A real page is given the link and clicks it, as a child would.
    evaluateJs("(function () { var a = document.createElement('a'); a.href = " + scriptText(url) +
               "; document.body.appendChild(a); a.click(); })();");
}

void WebViewObject::receive(WebViewEvent event) {
    if (!admits(event)) return;
    // queuedMessages_ must equal the number of Message events in queue_: admits subtracts it from
    // the queue's size to count the others.
    if (event.kind == WebViewEvent::Kind::Message) ++queuedMessages_;
    queue_.push_back(std::move(event));
}

bool WebViewObject::admits(const WebViewEvent& event) {
    if (event.kind != WebViewEvent::Kind::Message) {
        // Load events and links have a limit of their own, so a flood of messages cannot crowd
        // them out.
        if (queue_.size() - queuedMessages_ < kMaxQueued) return true;
        engine().log().warning("web view " + gameObject().path() + ": the page's load events are not read; dropped");
        return false;
    }
    if (event.text.size() > kMaxMessage) {
        // Warns once per run of overlong messages; one of allowed length ends the run.
        if (!droppedLong_)
            engine().log().warning("web view " + gameObject().path() + ": a message of " +
                                   std::to_string(event.text.size()) + " bytes from the page is over the limit of " +
                                   std::to_string(kMaxMessage) + "; dropped");
        droppedLong_ = true;
        return false;
    }
    droppedLong_ = false;
    if (queuedMessages_ >= kMaxQueued) {
        // Only the first drop is logged, until a message is admitted again and resets the count.
        if (dropped_++ == 0)
            engine().log().warning("web view " + gameObject().path() + ": the page sends faster than it is read; " +
                                   "dropping what it sends until the game catches up");
        return false;
    }
    dropped_ = 0;
    return true;
}

void WebViewObject::frame() {
    std::size_t bytes = 0;
    // The first event goes out whatever its size, so a large one cannot block the queue. Bytes are
    // checked before an event is taken, so the last may overshoot the limit.
    for (std::size_t n = 0; n < kPerFrame && !queue_.empty() && (n == 0 || bytes < kBytesPerFrame); ++n) {
        // Taken off the queue before its callback runs, so a callback that leads to destroyed()
        // may clear the queue.
        WebViewEvent event = std::move(queue_.front());
        queue_.pop_front();
        bytes += event.text.size();
        if (event.kind == WebViewEvent::Kind::Message) --queuedMessages_;
        dispatch(event);
    }
}

void WebViewObject::dispatch(const WebViewEvent& event) {
    switch (event.kind) {
        case WebViewEvent::Kind::Message:
            if (onMessage_) onMessage_(event.text);
            return;
        case WebViewEvent::Kind::Error:
            if (onError_) onError_(event.text);
            return;
        case WebViewEvent::Kind::Loaded:
            if (onLoaded_) onLoaded_(event.text);
            return;
        case WebViewEvent::Kind::LinkOut:
            if (onLinkOut_) return onLinkOut_(event.text);
            engine().log().warning("web view " + gameObject().path() + ": the page's link to " + event.text +
                                   " leaves its site and nothing here may open it; refused");
            return;
    }
}

void WebViewObject::destroyed() {
    // The view goes first, so anything it posts while closing is cleared with the rest.
    view_.reset();
    queue_.clear();
    queuedMessages_ = 0;
}

}  // namespace web
