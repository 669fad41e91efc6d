#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "UrlBuilder.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Service.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace web {

class HttpTransport;

struct HttpOptions {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    std::size_t maxBodyBytes = 4u << 20;
    // A certificate bundle to trust besides the system's (the sample backend's own); empty:
    // the system's only.
    std::string caFile;
    long maxRedirects = 5;
    // The module that carries the requests, found beside the program or in the build.
    std::string transportModule = "gm_curl.so";
};

// What a finished request gives its caller. `ok` means an answer arrived, whatever its
// status; otherwise `error` says why none did (refused, timed out, too big, bad
// certificate, ...).
struct HttpResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

// HTTP(S) GET with the body as text. Nothing blocks: the transfers advance in pump(), once
// per frame, and each completion is called back there, on the main thread, never inside
// get(). The transport (libcurl, TLS verification always on) is loaded by the first pump
// after the first that has a request to send: a request made before the first frame leaves
// in the second, and the first frame is drawn before any of libcurl is loaded.
class HttpClient : public engine::Service {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // Options from the build settings "http.caFile", "http.connectTimeoutSeconds",
    // "http.timeoutSeconds", "http.maxBodyBytes" and "http.transportModule"; callback
    // failures and a transport that cannot be loaded go to its log.
    explicit HttpClient(engine::Engine& engine);
    explicit HttpClient(HttpOptions options);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The engine's client.
    static HttpClient& of(engine::Engine& engine);

    // `done` is dropped, not called, when `owner` no longer exists by then.
    void get(const std::string& url, engine::Component& owner, Callback done);
    void get(const std::string& url, Callback done);
    // An address built when it is sent, so that a request made before the first frame loads
    // nothing of the transport there; one that cannot be built completes with the reason.
    void get(UrlBuilder url, engine::Component& owner, Callback done);

    void pump() override;
    std::size_t inFlight() const;
    const HttpOptions& options() const { return options_; }

    // For QA and tests: requests whose address begins with `prefix` go to `replacement`
    // instead (a host pointed at a test server) ...
    void route(std::string prefix, std::string replacement);
    // ... and the next request whose path ends with `path` gets `canned` without the network.
    void answerNext(std::string path, HttpResponse canned);
    // Every address asked for, as the caller gave it, oldest first.
    const std::vector<std::string>& requested() const { return requested_; }

private:
    struct Transfer;
    struct Unbuilt {
        UrlBuilder url;
        engine::Ref<engine::Component> owner;
        Callback done;
    };
    struct Canned {
        std::string path;
        HttpResponse response;
    };

    std::string routed(const std::string& url) const;
    bool takeCanned(const std::string& url, HttpResponse& out);
    void start(const std::string& url, engine::Ref<engine::Component> owner, bool owned, Callback done);
    void send(std::unique_ptr<Transfer> transfer);
    bool openTransport();
    bool cannedFor(const std::string& url) const;
    void buildUnbuilt();
    void sendWaiting();
    void finish(std::unique_ptr<Transfer> transfer, const HttpResponse& response);

    HttpOptions options_;
    engine::Engine* engine_ = nullptr;
    std::unique_ptr<HttpTransport> transport_;
    // Why the transport could not be loaded; it is not tried again.
    std::string transportError_;
    bool pumped_ = false;
    std::uint64_t nextId_ = 1;
    std::vector<Unbuilt> unbuilt_;
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::unique_ptr<Transfer>> ready_;
    std::vector<std::pair<std::string, std::string>> routes_;
    std::vector<Canned> canned_;
    std::vector<std::string> requested_;
};

}  // namespace web
