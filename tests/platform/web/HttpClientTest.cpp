#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestServer.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/web/HttpClient.h"

namespace {

using web::HttpClient;
using web::HttpOptions;
using web::HttpResponse;

// Pumps as a frame loop would until the request has called back (or 20 s have passed).
std::optional<HttpResponse> fetch(HttpClient& client, const std::string& url) {
    std::optional<HttpResponse> got;
    client.get(url, [&](const HttpResponse& r) { got = r; });
    // A callback from inside get would run before the caller has finished its own setup, so the
    // result must still be empty here.
    EXPECT_FALSE(got) << "a request never completes inside get()";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The deadline makes a request that never completes return an empty optional, which the
    // callers turn into a failure with ASSERT_TRUE.
    while (!got && std::chrono::steady_clock::now() < end) {
        client.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return got;
}

class HttpClientTest : public ::testing::Test {
protected:
    TestServer server;
};

TEST_F(HttpClientTest, AnswersArriveWhateverTheirStatus) {
    HttpClient client(HttpOptions{});
    const auto ok = fetch(client, server.url("/hello"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "hi");

    const auto missing = fetch(client, server.url("/missing"));
    ASSERT_TRUE(missing);
    // ok says that an answer arrived, not that its status is good; a 404 keeps its status and
    // body.
    EXPECT_TRUE(missing->ok);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->body, "nope");
    EXPECT_EQ(client.inFlight(), 0u);
}

// Transfers end in another order than they began; each answer still reaches its own caller.
TEST_F(HttpClientTest, RequestsEndingInAnyOrderEachGetTheirOwnAnswer) {
    HttpClient client(HttpOptions{});
    bool stalled = false;
    client.get(server.url("/stall"), [&](const HttpResponse&) { stalled = true; });
    const std::vector<std::string> paths{"/hello", "/missing", "/hello", "/missing", "/hello", "/missing"};
    std::vector<std::string> got(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        client.get(server.url(paths[i]),
                   [&got, i](const HttpResponse& r) { got[i] = std::to_string(r.status) + r.body; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (client.inFlight() > 1 && std::chrono::steady_clock::now() < end) {
        client.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"200hi", "404nope", "200hi", "404nope", "200hi", "404nope"}));
    EXPECT_FALSE(stalled);
    EXPECT_EQ(client.inFlight(), 1u);
}

struct FailureCase {
    std::string name;
    // An empty path selects the address where a refused connection is expected instead of the test
    // server.
    std::string path;
    HttpOptions options;
    // A part of the expected reason, so the wording around it may vary.
    std::string error;
};

class HttpFailures : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailures, FailedRequestCompletesWithItsReason) {
    const FailureCase& c = GetParam();
    HttpClient client(c.options);
    // The test counts on nothing listening on port 1 of the loopback address.
    const std::string url = c.path.empty() ? "http://127.0.0.1:1/" : server.url(c.path);
    const auto r = fetch(client, url);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok);
    EXPECT_NE(r->error.find(c.error), std::string::npos) << r->error;
}

HttpOptions withTimeout(long ms) {
    HttpOptions o;
    o.totalTimeoutMs = ms;
    return o;
}
HttpOptions withCap(std::size_t bytes) {
    HttpOptions o;
    o.maxBodyBytes = bytes;
    return o;
}

// Each case trips one limit. The 300 ms timeout ends well inside fetch's 20 s. The cap is 64 *
// 1024 = 65536 bytes, the number the message must contain, and the server sends blocks of 16 KiB,
// so the fifth block goes past it. The case names become part of the test names and must be
// unique.
INSTANTIATE_TEST_SUITE_P(Server, HttpFailures,
                         ::testing::Values(FailureCase{"Refused", "", {}, "Couldn't connect"},
                                           FailureCase{"Stalls", "/stall", withTimeout(300), "Timeout"},
                                           FailureCase{"Floods", "/flood", withCap(std::size_t{64} * 1024),
                                                       "larger than 65536 bytes"},
                                           FailureCase{"RedirectsForever", "/loop", {}, "redirects"}),
                         [](const auto& param) { return param.param.name; });

TEST_F(HttpClientTest, OtherSchemesAreRefused) {
    HttpClient client(HttpOptions{});
    // Even a refused scheme completes through the callback, so callers have one path for every
    // failure.
    const auto r = fetch(client, "file:///etc/hostname");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok);
}

TEST_F(HttpClientTest, CannedAnswersAndRoutesStandInForTheNetwork) {
    HttpClient client(HttpOptions{});
    // Canned answers match on a part of the address and are used in the order they were queued:
    // the success first, then the failure.
    client.answerNext("get_app_cliente", HttpResponse{true, 200, "[{}]", ""});
    client.answerNext("get_app_cliente", HttpResponse{false, 0, "", "canned failure"});
    client.route("https://mediation.invalid/", server.url("/"));

    EXPECT_EQ(fetch(client, "https://mediation.invalid/get_app_cliente?id=1")->body, "[{}]");
    EXPECT_EQ(fetch(client, "https://mediation.invalid/get_app_cliente?id=1")->error, "canned failure");
    // Used up: the next one goes to the network, through the route.
    EXPECT_EQ(fetch(client, "https://mediation.invalid/hello")->body, "hi");
    // Canned requests are recorded too, under the address the caller gave.
    EXPECT_EQ(client.requested().size(), 3u);
    EXPECT_EQ(client.requested()[0], "https://mediation.invalid/get_app_cliente?id=1");
}

class Owner : public engine::Behaviour {};

TEST_F(HttpClientTest, TheEnginePumpsItsClientAndDropsCallbacksOfDestroyedOwners) {
    engine::Engine e(engine::Engine::Options{});
    ASSERT_EQ(e.settings().loadText(R"({"http.timeoutSeconds": 0.3})", "test").error(), "");
    HttpClient& client = HttpClient::of(e);
    EXPECT_EQ(&client, &HttpClient::of(e));
    EXPECT_EQ(client.options().totalTimeoutMs, 300);

    engine::GameObject& kept = e.createObject("Kept");
    engine::GameObject& gone = e.createObject("Gone");
    int keptCalls = 0, goneCalls = 0;
    client.get(server.url("/hello"), kept.addComponent<Owner>(), [&](const HttpResponse&) { ++keptCalls; });
    client.get(server.url("/hello"), gone.addComponent<Owner>(), [&](const HttpResponse&) { ++goneCalls; });
    e.destroy(gone);
    for (int i = 0; i < 5000 && client.inFlight() > 0; ++i) {
        e.step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(goneCalls, 0);
    int dropped = 0;
    for (const auto& line : e.log().captured())
        dropped += line.text.find("dropped: the component it was for no longer exists") != std::string::npos;
    EXPECT_EQ(dropped, 1);
}

TEST_F(HttpClientTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    engine::Engine e(engine::Engine::Options{});
    HttpClient& client = HttpClient::of(e);
    client.answerNext("a", HttpResponse{true, 200, "", ""});
    client.answerNext("b", HttpResponse{true, 200, "", ""});
    bool second = false;
    client.get("http://x.invalid/a", [](const HttpResponse&) { throw std::runtime_error("boom"); });
    client.get("http://x.invalid/b", [&](const HttpResponse&) { second = true; });
    e.step(1.0f / 60.0f);
    EXPECT_TRUE(second);
    ASSERT_FALSE(e.log().captured().empty());
    EXPECT_EQ(e.log().captured().back().text, "http: the handler of http://x.invalid/a threw: boom");
}

// Whether this process has libcurl mapped.
bool curlLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libcurl") != std::string::npos) return true;
    return false;
}

// A request made before the first frame, as the ad library's configuration request is: the
// first frame runs without libcurl, the request still leaves in the next.
TEST_F(HttpClientTest, TheTransportIsLoadedAfterTheFirstFrameByTheFirstRequest) {
    if (curlLoaded()) GTEST_SKIP() << "an earlier test of this process loaded libcurl";
    engine::Engine e(engine::Engine::Options{});
    HttpClient& client = HttpClient::of(e);
    e.step(1.0f / 60.0f);
    EXPECT_FALSE(curlLoaded()) << "a client without requests loads nothing";
    std::optional<HttpResponse> got;
    client.get(server.url("/hello"), [&](const HttpResponse& r) { got = r; });
    engine::Engine fresh(engine::Engine::Options{});
    std::optional<HttpResponse> early;
    HttpClient::of(fresh).get(server.url("/hello"), [&](const HttpResponse& r) { early = r; });
    fresh.step(1.0f / 60.0f);
    EXPECT_FALSE(curlLoaded()) << "the first frame loaded libcurl";
    for (int i = 0; i < 5000 && (!got || !early); ++i) {
        e.step(1.0f / 60.0f);
        fresh.step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(curlLoaded());
    ASSERT_TRUE(got && early);
    EXPECT_EQ(got->body, "hi");
    EXPECT_EQ(early->body, "hi");
}

// Without its transport every request fails with the reason, logged once, and nothing waits.
TEST_F(HttpClientTest, RequestsWithoutATransportFailWithTheReason) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path broken = fs::read_symlink("/proc/self/exe", ec).parent_path() / "gm_broken_transport.so";
    std::ofstream(broken) << "not a shared object";
    struct Case {
        std::string module;
        std::string reason;
    };
    for (const Case& c : {Case{"gm_missing.so", "the module gm_missing.so is not installed"},
                          Case{broken.filename().string(), "gm_broken_transport.so"}}) {
        engine::Engine e(engine::Engine::Options{});
        ASSERT_EQ(e.settings().loadText(R"({"http.transportModule": ")" + c.module + R"("})", "test").error(), "");
        HttpClient& client = HttpClient::of(e);
        std::vector<HttpResponse> got;
        for (int i = 0; i < 2; ++i) client.get(server.url("/hello"), [&](const HttpResponse& r) { got.push_back(r); });
        e.step(1.0f / 60.0f);
        e.step(1.0f / 60.0f);
        client.get(server.url("/hello"), [&](const HttpResponse& r) { got.push_back(r); });
        e.step(1.0f / 60.0f);
        e.step(1.0f / 60.0f);
        ASSERT_EQ(got.size(), 3u) << c.module;
        for (const HttpResponse& r : got) {
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        }
        EXPECT_EQ(client.inFlight(), 0u);
        int lines = 0;
        for (const auto& line : e.log().captured())
            lines += line.text.starts_with("http: requests cannot be sent, no HTTP transport: ") ? 1 : 0;
        EXPECT_EQ(lines, 1) << c.module;
    }
    fs::remove(broken, ec);
}

}  // namespace
