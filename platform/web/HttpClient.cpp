/*
 * Carries GET requests from get() to their callbacks through a few queues, all moved on by pump().
 * A request with a plain address is routed, then answered from the canned list, sent, or left
 * waiting until the transport is loaded; one given as a builder is first turned into an address.
 * Failures to build, load or start become ordinary responses with an error, so they reach the
 * callback by the same path as canned answers. pump() collects everything finished before it calls
 * anyone back.
 */
#include "HttpClient.h"

#include <curl/curl.h>
#include <algorithm>
#include <exception>

#include "HttpTransport.h"
#include "TransportModule.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/HookGuard.h"
#include "platform/engine/data/BuildSettings.h"

namespace web {

namespace {

HttpOptions optionsFrom(const engine::BuildSettings& s) {
    HttpOptions o;
    o.caFile = s.text("http.caFile", o.caFile);
    o.transportModule = s.text("http.transportModule", o.transportModule);
    // The settings hold seconds, fractions allowed: 2.5 becomes 2500 milliseconds.
    o.connectTimeoutMs = static_cast<long>(s.number("http.connectTimeoutSeconds", o.connectTimeoutMs / 1000.0) * 1000);
    o.totalTimeoutMs = static_cast<long>(s.number("http.timeoutSeconds", o.totalTimeoutMs / 1000.0) * 1000);
    const long long maxBody = s.integer("http.maxBodyBytes", static_cast<long long>(o.maxBodyBytes));
    // A zero or negative limit is ignored and the default kept.
    if (maxBody > 0) o.maxBodyBytes = static_cast<std::size_t>(maxBody);
    return o;
}

// The path of an address: after the host, before the query.
std::string_view pathOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    std::size_t begin = scheme == std::string_view::npos ? 0 : url.find('/', scheme + 3);
    if (begin == std::string_view::npos) return {};
    const std::size_t end = url.find_first_of("?#", begin);
    return url.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

}  // namespace

struct HttpClient::Transfer {
    std::string url;
    engine::Ref<engine::Component> owner;
    // Tells a request made without an owner from one whose owner is gone, as `owner` tests false
    // in both cases.
    bool owned = false;
    Callback done;
    // Also carries the reason when the request could not be built or sent.
    HttpResponse canned;
};

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {}

HttpClient::HttpClient(engine::Engine& engine) : HttpClient(optionsFrom(engine.settings())) { engine_ = &engine; }

// The transport ends its transfers before the callbacks that wait for them go.
HttpClient::~HttpClient() { transport_.reset(); }

HttpClient& HttpClient::of(engine::Engine& engine) { return engine.service<HttpClient>(); }

void HttpClient::get(const std::string& url, engine::Component& owner, Callback done) {
    start(url, engine::Ref<engine::Component>(&owner), true, std::move(done));
}

void HttpClient::get(const std::string& url, Callback done) { start(url, nullptr, false, std::move(done)); }

void HttpClient::get(UrlBuilder url, engine::Component& owner, Callback done) {
    // Queued before the check, so that builders leave in the order they came. The base is enough
    // to look for a canned answer, since only the path is compared.
    unbuilt_.push_back({std::move(url), engine::Ref<engine::Component>(&owner), std::move(done)});
    // A canned answer is the driver's, in its own frame; a loaded transport sends at once.
    if (transport_ || !transportError_.empty() || cannedFor(unbuilt_.back().url.base())) buildUnbuilt();
}

void HttpClient::route(std::string prefix, std::string replacement) {
    routes_.emplace_back(std::move(prefix), std::move(replacement));
}

void HttpClient::answerNext(std::string path, HttpResponse canned) {
    canned_.push_back({std::move(path), std::move(canned)});
}

// Answers already gathered by pump() no longer count while their callbacks run.
std::size_t HttpClient::inFlight() const {
    return unbuilt_.size() + waiting_.size() + transfers_.size() + ready_.size();
}

std::string HttpClient::routed(const std::string& url) const {
    // Newest route first, and only one is applied: with "ab" routed to "x", "abc" becomes "xc",
    // which is not routed again.
    for (auto it = routes_.rbegin(); it != routes_.rend(); ++it)
        if (url.starts_with(it->first)) return it->second + url.substr(it->first.size());
    return url;
}

bool HttpClient::takeCanned(const std::string& url, HttpResponse& out) {
    const std::string_view path = pathOf(url);
    // Tried oldest first and used up on a match. The address is already routed here, so the
    // replacement's path is what counts.
    for (auto it = canned_.begin(); it != canned_.end(); ++it) {
        if (!path.ends_with(it->path)) continue;
        out = std::move(it->response);
        canned_.erase(it);
        return true;
    }
    return false;
}

bool HttpClient::cannedFor(const std::string& url) const {
    const std::string address = routed(url);
    const std::string_view path = pathOf(address);
    for (const Canned& c : canned_)
        if (path.ends_with(c.path)) return true;
    return false;
}

void HttpClient::buildUnbuilt() {
    std::vector<Unbuilt> unbuilt = std::move(unbuilt_);
    unbuilt_.clear();
    for (Unbuilt& u : unbuilt) {
        if (const std::optional<std::string> address = u.url.address()) {
            start(*address, std::move(u.owner), true, std::move(u.done));
            continue;
        }
        auto t = std::make_unique<Transfer>();
        t->url = u.url.base();
        t->owner = std::move(u.owner);
        t->owned = true;
        t->done = std::move(u.done);
        t->canned.error = u.url.error();
        ready_.push_back(std::move(t));
    }
}

void HttpClient::start(const std::string& url, engine::Ref<engine::Component> owner, bool owned, Callback done) {
    requested_.push_back(url);
    auto t = std::make_unique<Transfer>();
    t->url = routed(url);
    t->owner = std::move(owner);
    t->owned = owned;
    t->done = std::move(done);
    if (takeCanned(t->url, t->canned)) {
        ready_.push_back(std::move(t));
        return;
    }
    // Until the first pump that sends, nothing of the transport is loaded.
    if (transport_) return send(std::move(t));
    waiting_.push_back(std::move(t));
}

void HttpClient::send(std::unique_ptr<Transfer> t) {
    const std::uint64_t id = nextId_++;
    std::string error;
    // A refused start never enters transfers_; its reason goes out with the next gathering of
    // ready_, in the same pump() when that sent it.
    if (!transport_->start(id, t->url, options_, error)) {
        t->canned.error = error;
        ready_.push_back(std::move(t));
        return;
    }
    transfers_.emplace(id, std::move(t));
}

bool HttpClient::openTransport() {
    if (transport_) return true;
    // One failed attempt is final. The fixed text put before `why` keeps this string non-empty
    // even if no reason was given.
    if (!transportError_.empty()) return false;
    std::string why;
    transport_ = TransportModule::open(options_.transportModule, why);
    if (transport_) return true;
    transportError_ = "no HTTP transport: " + why;
    if (engine_ != nullptr) engine_->log().error("http: requests cannot be sent, " + transportError_);
    return false;
}

void HttpClient::sendWaiting() {
    // Built before the waiting list is looked at, since start() may add to it; when canned answers
    // cover everything, the transport stays unloaded.
    buildUnbuilt();
    if (waiting_.empty()) return;
    std::vector<std::unique_ptr<Transfer>> waiting = std::move(waiting_);
    waiting_.clear();
    const bool open = openTransport();
    for (auto& t : waiting) {
        if (open) {
            send(std::move(t));
            continue;
        }
        t->canned.error = transportError_;
        ready_.push_back(std::move(t));
    }
}

void HttpClient::pump() {
    // The first pump is the program's first frame: it is not kept waiting for the transport.
    if (pumped_) sendWaiting();
    pumped_ = true;
    HttpTransport::Finished finished;
    if (transport_ && !transfers_.empty()) transport_->advance(finished);
    // Gathered first and called back after, so that a callback may start a new request.
    std::vector<std::pair<std::unique_ptr<Transfer>, HttpResponse>> done;
    for (auto& t : ready_) {
        HttpResponse canned = std::move(t->canned);
        done.emplace_back(std::move(t), std::move(canned));
    }
    ready_.clear();
    for (auto& [id, response] : finished) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        done.emplace_back(std::move(it->second), std::move(response));
        transfers_.erase(it);
    }
    // Requests made by these callbacks land in the members, not in `done`, so they are answered by
    // a later pump().
    for (auto& [t, r] : done) finish(std::move(t), r);
}

void HttpClient::finish(std::unique_ptr<Transfer> transfer, const HttpResponse& response) {
    if (!transfer->done) return;
    const Transfer& t = *transfer;
    if (engine_ == nullptr) {
        // A client of its own (tools, tests) has no log to tell of a failing handler.
        try {
            if (!t.owned || t.owner) t.done(response);
        } catch (...) {
        }
        return;
    }
    // Checked only now, since an earlier callback of the same pump() may have destroyed the owner.
    if (t.owned && !t.owner) {
        engine_->log().warning("http: the answer from " + t.url +
                               " dropped: the component it was for no longer exists");
        return;
    }
    // The transfer is held by this call, so the reference stays valid while the handler runs.
    engine::guardHook(
        *engine_, [&t] { return "http: the handler of " + t.url; }, [&] { t.done(response); });
}

}  // namespace web
