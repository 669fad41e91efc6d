/*
 * Runs HTTP transfers side by side on one libcurl multi handle, without blocking the caller for a
 * whole transfer. start() prepares an easy handle with its Running record; each advance() lets
 * libcurl move data into the records and turns ended transfers into responses. running_ owns the
 * records, while each easy handle carries a plain pointer back to its own. Transfers progress only
 * inside advance(), so it must be called repeatedly.
 */
#include "CurlTransport.h"

#include <curl/curl.h>

#include <mutex>

namespace desktop {

namespace {

CURLM* multiOf(void* p) { return static_cast<CURLM*>(p); }

}  // namespace

// One transfer and the buffers libcurl fills for it. libcurl holds raw pointers to the record and
// its errorText, so it must keep its address; the list therefore stores unique_ptrs, which can
// move without moving the record.
struct CurlTransport::Running {
    Id id = 0;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBody = 0;
    bool tooBig = false;
    char errorText[CURL_ERROR_SIZE] = {};
    // Its place in the list of running transfers.
    std::size_t slot = 0;

    // The easy handle must have left the multi handle by now; advance() and ~CurlTransport() both
    // remove it first.
    ~Running() {
        if (easy != nullptr) curl_easy_cleanup(easy);
    }

    static size_t write(char* data, size_t size, size_t count, void* self) {
        auto& r = *static_cast<Running*>(self);
        const size_t n = size * count;
        // The limit is inclusive: with maxBody 10 and 8 bytes held, 2 more are taken, but 3 end
        // the transfer.
        if (r.body.size() + n > r.maxBody) {
            r.tooBig = true;
            return 0;  // ends the transfer with a write error
        }
        r.body.append(data, n);
        return n;
    }
};

CurlTransport::CurlTransport() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    // The order matters to libcurl: easy handles are removed, then cleaned up with their records,
    // and the multi handle goes last.
    for (const auto& r : running_) curl_multi_remove_handle(multiOf(multi_), r->easy);
    running_.clear();
    curl_multi_cleanup(multiOf(multi_));
}

bool CurlTransport::start(Id id, const std::string& url, const web::HttpOptions& options, std::string& error) {
    CURL* easy = multi_ == nullptr ? nullptr : curl_easy_init();
    if (easy == nullptr) {
        error = "cannot start a request to " + url;
        return false;
    }
    auto r = std::make_unique<Running>();
    r->id = id;
    r->easy = easy;
    r->maxBody = options.maxBodyBytes;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, r.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Running::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Stops an answer whose announced length is too large; one that announces no length is caught
    // in Running::write.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
    curl_multi_add_handle(multiOf(multi_), easy);
    // Must equal the record's index in running_, since takeRunning() looks it up by this number.
    r->slot = running_.size();
    running_.push_back(std::move(r));
    return true;
}

void CurlTransport::advance(Finished& finished) {
    if (running_.empty()) return;
    int active = 0;
    curl_multi_perform(multiOf(multi_), &active);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multiOf(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // The result is copied before the handle is removed, because the removal makes `msg`
        // invalid.
        const CURLcode code = msg->data.result;
        curl_multi_remove_handle(multiOf(multi_), easy);
        std::unique_ptr<Running> r = takeRunning(easy);
        if (r) finished.emplace_back(r->id, responseOf(*r, code));
    }
}

web::HttpResponse CurlTransport::responseOf(Running& r, int code) {
    web::HttpResponse response;
    if (code == CURLE_OK) {
        // Means only that the transfer completed: a 404 answer also has ok set, with 404 in
        // status.
        response.ok = true;
        curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(r.body);
    } else if (r.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(r.maxBody) + " bytes";
    } else {
        response.error = curl_easy_strerror(static_cast<CURLcode>(code));
        if (r.errorText[0] != '\0') response.error += std::string(": ") + r.errorText;
    }
    return response;
}

std::unique_ptr<CurlTransport::Running> CurlTransport::takeRunning(void* easy) {
    char* data = nullptr;
    if (curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_PRIVATE, &data) != CURLE_OK || data == nullptr)
        return nullptr;
    auto* running = reinterpret_cast<Running*>(data);
    const std::size_t slot = running->slot;
    // A record that is not at its noted slot yields null, so a wrong one is never taken.
    if (slot >= running_.size() || running_[slot].get() != running) return nullptr;
    std::unique_ptr<Running> taken = std::move(running_[slot]);
    // The last transfer takes the freed place, so that no search and no shift is needed.
    if (slot + 1 != running_.size()) {
        // With four transfers and slot 1 freed, the one at 3 moves to 1 and notes slot 1. The list
        // therefore keeps no starting order.
        running_[slot] = std::move(running_.back());
        running_[slot]->slot = slot;
    }
    running_.pop_back();
    return taken;
}

}  // namespace desktop
