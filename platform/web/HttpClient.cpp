#include "HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <mutex>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/HookGuard.h"
#include "platform/engine/data/BuildSettings.h"

namespace web {

namespace {

CURLM* multiOf(void* p) { return static_cast<CURLM*>(p); }

HttpOptions optionsFrom(const engine::BuildSettings& s) {
    HttpOptions o;
    o.caFile = s.text("http.caFile", o.caFile);
    o.connectTimeoutMs = static_cast<long>(s.number("http.connectTimeoutSeconds", o.connectTimeoutMs / 1000.0) * 1000);
    o.totalTimeoutMs = static_cast<long>(s.number("http.timeoutSeconds", o.totalTimeoutMs / 1000.0) * 1000);
    const long long maxBody = s.integer("http.maxBodyBytes", static_cast<long long>(o.maxBodyBytes));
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
    bool owned = false;
    Callback done;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBody = 0;
    bool tooBig = false;
    char errorText[CURL_ERROR_SIZE] = {};
    HttpResponse canned;
    // Its place in the client's list of running transfers.
    std::size_t slot = 0;

    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
    }

    static size_t write(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = size * count;
        if (t.body.size() + n > t.maxBody) {
            t.tooBig = true;
            return 0;  // ends the transfer with a write error
        }
        t.body.append(data, n);
        return n;
    }
};

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

HttpClient::HttpClient(engine::Engine& engine) : HttpClient(optionsFrom(engine.settings())) { engine_ = &engine; }

HttpClient::~HttpClient() {
    for (const auto& t : transfers_) curl_multi_remove_handle(multiOf(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(multiOf(multi_));
}

HttpClient& HttpClient::of(engine::Engine& engine) { return engine.service<HttpClient>(); }

void HttpClient::get(const std::string& url, engine::Component& owner, Callback done) {
    start(url, engine::Ref<engine::Component>(&owner), true, std::move(done));
}

void HttpClient::get(const std::string& url, Callback done) { start(url, nullptr, false, std::move(done)); }

void HttpClient::route(std::string prefix, std::string replacement) {
    routes_.emplace_back(std::move(prefix), std::move(replacement));
}

void HttpClient::answerNext(std::string path, HttpResponse canned) {
    canned_.push_back({std::move(path), std::move(canned)});
}

std::size_t HttpClient::inFlight() const { return transfers_.size() + ready_.size(); }

std::string HttpClient::routed(const std::string& url) const {
    for (auto it = routes_.rbegin(); it != routes_.rend(); ++it)
        if (url.starts_with(it->first)) return it->second + url.substr(it->first.size());
    return url;
}

bool HttpClient::takeCanned(const std::string& url, HttpResponse& out) {
    const std::string_view path = pathOf(url);
    for (auto it = canned_.begin(); it != canned_.end(); ++it) {
        if (!path.ends_with(it->path)) continue;
        out = std::move(it->response);
        canned_.erase(it);
        return true;
    }
    return false;
}

void HttpClient::start(const std::string& url, engine::Ref<engine::Component> owner, bool owned, Callback done) {
    requested_.push_back(url);
    auto t = std::make_unique<Transfer>();
    t->url = routed(url);
    t->owner = std::move(owner);
    t->owned = owned;
    t->done = std::move(done);
    t->maxBody = options_.maxBodyBytes;
    if (takeCanned(t->url, t->canned)) {
        ready_.push_back(std::move(t));
        return;
    }
    CURL* easy = curl_easy_init();
    t->easy = easy;
    if (easy == nullptr) {
        t->canned.error = "cannot start a request to " + t->url;
        ready_.push_back(std::move(t));
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_multi_add_handle(multiOf(multi_), easy);
    t->slot = transfers_.size();
    transfers_.push_back(std::move(t));
}

void HttpClient::pump() {
    int running = 0;
    if (!transfers_.empty()) curl_multi_perform(multiOf(multi_), &running);
    // Gathered first and called back after, so that a callback may start a new request.
    std::vector<std::pair<std::unique_ptr<Transfer>, HttpResponse>> done;
    for (auto& t : ready_) {
        HttpResponse canned = std::move(t->canned);
        done.emplace_back(std::move(t), std::move(canned));
    }
    ready_.clear();
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multiOf(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        const CURLcode code = msg->data.result;
        curl_multi_remove_handle(multiOf(multi_), easy);
        std::unique_ptr<Transfer> t = takeRunning(easy);
        if (!t) continue;
        HttpResponse r;
        if (code == CURLE_OK) {
            r.ok = true;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
            r.body = std::move(t->body);
        } else if (t->tooBig || code == CURLE_FILESIZE_EXCEEDED) {
            r.error = "the answer is larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
        } else {
            r.error = curl_easy_strerror(code);
            if (t->errorText[0] != '\0') r.error += std::string(": ") + t->errorText;
        }
        done.emplace_back(std::move(t), std::move(r));
    }
    for (auto& [t, r] : done) finish(std::move(t), r);
}

std::unique_ptr<HttpClient::Transfer> HttpClient::takeRunning(void* easy) {
    char* data = nullptr;
    if (curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_PRIVATE, &data) != CURLE_OK || data == nullptr)
        return nullptr;
    auto* transfer = reinterpret_cast<Transfer*>(data);
    const std::size_t slot = transfer->slot;
    if (slot >= transfers_.size() || transfers_[slot].get() != transfer) return nullptr;
    std::unique_ptr<Transfer> taken = std::move(transfers_[slot]);
    // The last transfer takes the freed place, so that no search and no shift is needed.
    if (slot + 1 != transfers_.size()) {
        transfers_[slot] = std::move(transfers_.back());
        transfers_[slot]->slot = slot;
    }
    transfers_.pop_back();
    return taken;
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
    if (t.owned && !t.owner) {
        engine_->log().warning("http: the answer from " + t.url +
                               " dropped: the component it was for no longer exists");
        return;
    }
    engine::guardHook(
        *engine_, [&t] { return "http: the handler of " + t.url; }, [&] { t.done(response); });
}

}  // namespace web
