/*
 * Runs the sample backend for real and talks to it over loopback, either through the game's
 * HttpClient or through a bare socket. The fixture binds and serves on a thread of its own, and
 * its destructor stops the server, joins the thread and then removes the state folder. fetch()
 * turns the client's callback into a blocking call by pumping until an answer or a deadline comes.
 * Most tests compare answers with the data folder of the source tree, so changing campaigns or
 * pages there can change their results.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "SampleBackend.h"
#include "platform/web/HttpClient.h"

namespace {

using web::HttpClient;
using web::HttpOptions;
using web::HttpResponse;

// The real backend over HTTPS on a free loopback port, with its certificate in a
// throw-away folder.
class SampleBackendTest : public ::testing::Test {
protected:
    explicit SampleBackendTest(bool plainHttp = false) {
        std::random_device rd;
        // The random suffix gives runs in parallel a folder each, so the clean-up of one does not
        // delete the certificate of another.
        state_ = std::filesystem::temp_directory_path() / ("gm-backend-" + std::to_string(rd()));
        SampleBackend::Options o;
        o.dataDir = std::filesystem::path(GM_SOURCE_DIR) / "tools/sample-backend/data";
        o.stateDir = state_;
        o.plainHttp = plainHttp;
        backend_ = std::make_unique<SampleBackend>(o);
        // bind() answers with an error text, and an empty one means success. ASSERT macros return
        // from the function and do not compile in a constructor, hence EXPECT.
        EXPECT_EQ(backend_->bind().error(), "");
        thread_ = std::thread([this] { backend_->serve(); });
        // stop() before the loop runs would leave it waiting for ever.
        while (!backend_->running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters: stop() lets serve() return, join() waits for that, and only then may the
    // folder and the members go. Destroying a thread that is still joinable would end the process.
    ~SampleBackendTest() override {
        backend_->stop();
        thread_.join();
        // With an error_code a failed delete is ignored; an exception leaving a destructor would
        // end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(state_, ec);
    }

    // Empty means no answer within 20 seconds. A request that fails still gives a response, with
    // ok false and an error text, so the tests check the optional first and ok second.
    std::optional<HttpResponse> fetch(const std::string& path, bool trustBackend = true) {
        HttpOptions options;
        if (trustBackend) options.caFile = backend_->caFile().string();
        HttpClient client(options);
        std::optional<HttpResponse> got;
        client.get(backend_->baseUrl() + path, [&](const HttpResponse& r) { got = r; });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!got && std::chrono::steady_clock::now() < end) {
            client.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return got;
    }

    // A loopback connection to the backend, or -1.
    int connectRaw() const {
        // The caller owns the returned descriptor and closes it; a socket that fails to connect is
        // closed here.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(backend_->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
        if (fd >= 0) ::close(fd);
        return -1;
    }

    std::filesystem::path state_;
    std::unique_ptr<SampleBackend> backend_;
    std::thread thread_;
};

TEST_F(SampleBackendTest, ServesTheConfigurationOverHttpsToClientsThatTrustIt) {
    const auto r = fetch("get_app_cliente?id=1&version=1.0.0&user=admin");
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->ok) << r->error;
    EXPECT_EQ(r->status, 200);
    // These two checks pin the layout as well as the content: anything after the closing bracket,
    // even a newline, fails the test.
    EXPECT_TRUE(r->body.starts_with("[{")) << r->body;
    EXPECT_TRUE(r->body.ends_with("}\n]")) << r->body;

    // Without the backend's CA file the connection must be refused, and the refusal must still
    // arrive as a response.
    const auto untrusted = fetch("get_app_cliente?id=1", false);
    ASSERT_TRUE(untrusted);
    EXPECT_FALSE(untrusted->ok);
    EXPECT_NE(untrusted->error.find("certificate"), std::string::npos) << untrusted->error;
}

TEST_F(SampleBackendTest, FiltersCampaignsAndGivesCreativesItsOwnAddress) {
    const auto spain = fetch("get_campanas_cliente?pais=ES&idioma=es&categorias[]=kids&plataforma=Android");
    ASSERT_TRUE(spain && spain->ok);
    EXPECT_NE(spain->body.find("c-sticker-zoo"), std::string::npos);
    EXPECT_NE(spain->body.find("c-ghost-race"), std::string::npos);
    EXPECT_NE(spain->body.find(backend_->baseUrl() + "creatives/race_inter.html"), std::string::npos);

    EXPECT_EQ(spain->body.find("c-star-puzzle"), std::string::npos) << "an English-only campaign in Spanish";

    // A query that matches no campaign is a success with an empty JSON array, not an error.
    const auto us = fetch("get_campanas_cliente?pais=US&idioma=en&categorias[]=sports");
    ASSERT_TRUE(us && us->ok);
    EXPECT_EQ(us->body, "[]");

    // The game's encoded names and values ask for the same.
    const auto encoded = fetch("get_campanas_cliente?pais=ES&idioma=es&categorias%5b%5d=kids&plataforma=Android");
    ASSERT_TRUE(encoded && encoded->ok);
    // "%5b%5d" is "[]" percent-encoded, so both queries must decode to the same filter and give
    // equal bodies.
    EXPECT_EQ(encoded->body, spain->body);
}

// Clients that connect and never speak (nor start TLS) hold a worker for a short while only,
// and there are workers enough: the game is still answered.
TEST_F(SampleBackendTest, SilentConnectionsDoNotStarveTheGame) {
    std::vector<int> silent;
    for (int i = 0; i < 100; ++i)
        if (const int fd = connectRaw(); fd >= 0) silent.push_back(fd);
    EXPECT_EQ(silent.size(), 100u);
    const auto r = fetch("get_app_cliente?id=1");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok) << r->error;
    // The sockets stay open until the answer is in; closing them sooner would free the workers and
    // prove nothing.
    for (const int fd : silent) ::close(fd);
}

// Plain HTTP lets a test write its request by hand on a raw socket, with no TLS handshake.
class PlainSampleBackendTest : public SampleBackendTest {
protected:
    PlainSampleBackendTest() : SampleBackendTest(true) {}
};

// A request announcing a large body is refused before the body is read.
TEST_F(PlainSampleBackendTest, ARequestBodyOverTheLimitIsRefused) {
    const int fd = connectRaw();
    ASSERT_GE(fd, 0);
    // A server that never answers makes recv() fail after ten seconds instead of hanging the test.
    const timeval wait{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    // The length announced is 512 MiB, but only the headers are sent, so an answer can come only
    // from a server that decides on the headers.
    const std::string request =
        "POST /get_app_cliente HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: 536870912\r\n\r\n";
    // MSG_NOSIGNAL turns a connection closed by the server into an error; SIGPIPE would kill the
    // test process.
    ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    char answer[64] = {};
    // At most 63 of the 64 zeroed bytes are filled, so the text stays terminated when it becomes a
    // string below.
    const ssize_t got = ::recv(fd, answer, sizeof answer - 1, 0);
    ::close(fd);
    ASSERT_GT(got, 0);
    EXPECT_TRUE(std::string(answer).starts_with("HTTP/1.1 413")) << answer;
}

// Every creative of every campaign, and every policy page the game links to, is there; the
// creatives speak to the app through its message function and offer a close control.
TEST_F(SampleBackendTest, EveryCampaignCreativeAndPolicyPageIsServed) {
    const auto all = fetch("get_campanas_cliente?plataforma=Android");
    ASSERT_TRUE(all && all->ok);
    const auto campaigns = nlohmann::json::parse(all->body);
    // An empty list would let the loop below pass without checking a thing.
    ASSERT_GE(campaigns.size(), 2u);
    std::set<std::string> kinds;
    for (const auto& c : campaigns)
        for (const auto& r : c.at("recursos")) {
            kinds.insert(r.at("tipo").get<std::string>());
            const std::string url = r.at("url");
            ASSERT_TRUE(url.starts_with(backend_->baseUrl())) << url;
            // fetch() puts the base address in front again, so it is cut off here and
            // "creatives/race_inter.html" remains.
            const auto page = fetch(url.substr(backend_->baseUrl().size()));
            ASSERT_TRUE(page && page->ok && page->status == 200) << url;
            EXPECT_NE(page->body.find("Unity.call("), std::string::npos) << url;
            EXPECT_NE(page->body.find("id=\"close\""), std::string::npos) << url;
        }
    EXPECT_EQ(kinds, (std::set<std::string>{"Banner", "Interstitial", "Incentivado"}));

    for (const char* policy : {"qorv/htmls/ghostmaze_privacy.html", "qorv/htmls/admob_gdpr.html",
                               "qorv/htmls/unity_gdpr.html", "qorv/htmls/blueorchard_gdpr.html"}) {
        const auto page = fetch(policy);
        ASSERT_TRUE(page && page->ok) << policy;
        EXPECT_EQ(page->status, 200) << policy;
        EXPECT_NE(page->body.find("<section lang=\"es\""), std::string::npos) << policy;
    }
}

TEST_F(SampleBackendTest, ServesPagesAndRefusesPathsOutsideItsFolder) {
    const auto page = fetch("qorv/htmls/blueorchard_gdpr.html");
    ASSERT_TRUE(page && page->ok);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("Blue Orchard"), std::string::npos);

    // The three ways out are plain dots, dots written as "%2e", and a climb that starts inside a
    // subfolder.
    for (const char* path : {"../get_app_cliente.json", "%2e%2e/%2e%2e/CMakeLists.txt", "publi/../../campanas.json"}) {
        const auto r = fetch(path);
        ASSERT_TRUE(r);
        // Either side may stop the request: the client with ok false or the server with an error
        // status.
        EXPECT_TRUE(!r->ok || r->status >= 400) << path << " gave " << r->status;
        EXPECT_EQ(r->body.find("ubicaciones"), std::string::npos) << path;
    }
}

}  // namespace
