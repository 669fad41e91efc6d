/*
 * Plays the part of a page on screen: a load is recorded and held open in pending_, then ended by
 * complete(), whether the answer comes from a file check, the fetch, or finish() and fail().
 * Scripts are recorded and, if they match a small grammar, turned into messages without a script
 * engine. Load results, messages and outgoing links all go to the one sink.
 */
#include "HeadlessWebView.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <utility>

#include "Address.h"

namespace web {

namespace {

constexpr std::string_view kFileScheme = "file://";

void skipBlanks(std::string_view s, std::size_t& i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
}

// On a mismatch only blanks have been consumed, so the caller can try another word from the same
// place. The position never passes the end, which substr() requires.
bool take(std::string_view s, std::size_t& i, std::string_view word) {
    skipBlanks(s, i);
    if (s.substr(i, word.size()) != word) return false;
    i += word.size();
    return true;
}

// A quoted text without escapes, or the user agent.
bool takeTerm(std::string_view s, std::size_t& i, std::string& out) {
    skipBlanks(s, i);
    if (take(s, i, "navigator.userAgent")) {
        out += HeadlessWebView::kUserAgent;
        return true;
    }
    if (i >= s.size() || (s[i] != '\'' && s[i] != '"')) return false;
    const char quote = s[i];
    const std::size_t end = s.find(quote, i + 1);
    if (end == std::string_view::npos) return false;
    const std::string_view body = s.substr(i + 1, end - i - 1);
    if (body.find('\\') != std::string_view::npos) return false;
    out += body;
    i = end + 1;
    return true;
}

}  // namespace

HeadlessWebView::HeadlessWebView(Sink sink, Fetch fetch)
    : sink_(std::move(sink)), fetch_(std::move(fetch)), self_(std::make_shared<HeadlessWebView*>(this)) {}

HeadlessWebView::~HeadlessWebView() = default;

void HeadlessWebView::loadUrl(const std::string& url) {
    loads_.push_back(url);
    // Set before anything is read or fetched, because complete() reports nothing without an open
    // load and may be reached inside this call.
    pending_ = url;
    if (Address::hasScheme(url, "file")) return loadFile(url);
    if (!Address::hasScheme(url, "http") && !Address::hasScheme(url, "https"))
        return complete(engine::fail("unsupported address: " + url));
    if (!fetch_) return;
    std::weak_ptr<HeadlessWebView*> alive = self_;
    // The count serves as the load's number: after a second load it is 2, so an answer carrying 1
    // is dropped.
    const std::size_t load = loads_.size();
    fetch_(url, [alive, load](const engine::Result<void>& loaded) {
        const auto self = alive.lock();
        // A later load replaced this one: its answer no longer matters.
        if (self && (*self)->loads_.size() == load) (*self)->complete(loaded);
    });
}

void HeadlessWebView::loadFile(const std::string& url) {
    // The query and the fragment are the page's, not part of the file's name.
    std::string_view path = std::string_view(url).substr(kFileScheme.size());
    path = path.substr(0, path.find_first_of("?#"));
    const std::filesystem::path file = Address::decoded(path);
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    // Opening a directory can succeed on some platforms, hence the second check; the form with an
    // error code does not throw.
    if (!in || std::filesystem::is_directory(file, ec)) return complete(engine::fail("cannot read " + file.string()));
    complete({});
}

void HeadlessWebView::complete(const engine::Result<void>& loaded) {
    // A second end for the same load, such as fail() after finish(), goes unreported.
    if (!pending_) return;
    WebViewEvent event;
    event.kind = loaded ? WebViewEvent::Kind::Loaded : WebViewEvent::Kind::Error;
    event.text = loaded ? *pending_ : loaded.error();
    // Cleared before the sink runs, so that a load started from within the sink keeps its own
    // pending address.
    pending_.reset();
    sink_(std::move(event));
}

void HeadlessWebView::finish() { complete({}); }

void HeadlessWebView::fail(const std::string& error) { complete(engine::fail(error)); }

void HeadlessWebView::sendMessage(const std::string& text) { sink_({WebViewEvent::Kind::Message, text}); }

void HeadlessWebView::clickLink(const std::string& url) {
    if (!loads_.empty() && Address::sameSite(loads_.back(), url)) return loadUrl(url);
    sink_({WebViewEvent::Kind::LinkOut, url});
}

void HeadlessWebView::evaluateJs(const std::string& script) {
    scripts_.push_back(script);
    if (auto message = messageOf(script)) sendMessage(*message);
}

std::optional<std::string> HeadlessWebView::messageOf(const std::string& script) {
    const std::string_view s = script;
    std::size_t i = 0;
    std::string message;
    // For "Unity.call('a' + 'b');" the terms append to `message` in turn, giving "ab"; at least
    // one term is required.
    if (!take(s, i, "Unity.call") || !take(s, i, "(") || !takeTerm(s, i, message)) return std::nullopt;
    while (take(s, i, "+"))
        if (!takeTerm(s, i, message)) return std::nullopt;
    if (!take(s, i, ")")) return std::nullopt;
    take(s, i, ";");
    skipBlanks(s, i);
    if (i != s.size()) return std::nullopt;
    return message;
}

}  // namespace web
