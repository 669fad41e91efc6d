/*
 * Runs the controller against a real HTTP server on the loopback interface that refuses, stalls,
 * floods or answers with something other than JSON. SetUp starts the server on a thread of its own
 * and puts its port into the build settings; the test then creates the controller and steps frames
 * until the request has ended. Each case names a part of the log line it must cause, while the
 * state expected afterwards is the same for all. The stopping flag is shared with the server
 * thread and ends answers that would otherwise go on without end.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/data/BuildSettings.h"
#include "platform/web/HttpClient.h"
#include "tests/support/AdsFixture.h"
#include "tests/support/TestAdapter.h"

namespace {

// How the test server answers the configuration request.
struct BadAnswer {
    std::string name;
    // Runs on a server thread. A handler that streams has to look at the flag, or TearDown would
    // wait for it.
    std::function<void(httplib::Response&, const std::atomic<bool>& stopping)> serve;  // none: nobody listens
    std::string logged;                                                                // part of the error line
};

void PrintTo(const BadAnswer& c, std::ostream* os) { *os << c.name; }

// The controller against a real loopback server whose configuration answer is bad: the
// reading stops with its log line, no network is initialised, and the game plays on with the
// default placements.
class BadAnswers : public AdsFixture, public ::testing::WithParamInterface<BadAnswer> {
protected:
    // The port is part of the host setting, so the server has to be bound before the settings are
    // loaded, and both come before the controller is created.
    void SetUp() override {
        const BadAnswer& c = GetParam();
        int port = 0;
        if (c.serve) {
            server_.Get("/get_app_cliente",
                        [this, &c](const httplib::Request&, httplib::Response& res) { c.serve(res, stopping_); });
            // One request a connection: stopping then waits for no idle connection.
            server_.set_keep_alive_max_count(1);
            // The system picks a free port, so parallel test runs do not collide. Binding here
            // makes the port known to this thread; the new thread only accepts connections.
            port = server_.bind_to_any_port("127.0.0.1");
            thread_ = std::thread([this] { server_.listen_after_bind(); });
            while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            port = closedPort();
        }
        // One second and 64 KiB keep the slow and the huge case short. loadText reports success as
        // an empty error text.
        ASSERT_EQ(engine()
                      .settings()
                      .loadText(R"({"mediation.host": "http://127.0.0.1:)" + std::to_string(port) +
                                    R"(/", "http.timeoutSeconds": 1, "http.maxBodyBytes": 65536})",
                                "test")
                      .error(),
                  "");
    }
    // A loopback port that was free a moment ago and has nobody listening: connections are refused.
    static int closedPort() {
        // The zeroed address asks for port 0, which lets the system choose a free one; getsockname
        // then tells which it was. Closing the socket frees the port again.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                           ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        ::close(fd);
        // If no port could be obtained, a fixed one is used instead. The port is converted from
        // network byte order.
        return bound ? ntohs(address.sin_port) : 9;
    }
    // The flag is set before stop(), so that a streaming handler returns false and the server
    // thread can finish; otherwise join() could wait for an endless answer. With nobody listening
    // no thread was started, and there is nothing to join.
    void TearDown() override {
        stopping_ = true;
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }

    // Frames run until the request has ended, for at most 10 s of real time.
    PubliController& startAndWait() {
        engine::GameObject& object = engine().createObject("PubliController");
        PubliController& c = object.addComponent<PubliController>();
        engine::GameObject& adapter = engine().createObject("RedAdmob");
        adapter.addComponent<TestAdapter>().setKey("Admob");
        // The adapter is entered before the first frame, so it is in place when the controller
        // starts.
        c.controladoresRedes.emplace_back(&adapter);
        frames(1);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The request takes real time while a frame steps the engine by a fixed 1/60 s, hence the
        // short sleep between frames. The deadline keeps a request that never ends from hanging
        // the test run.
        while (web::HttpClient::of(engine()).inFlight() > 0 && std::chrono::steady_clock::now() < end) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame gives the controller the chance to act on a request that has just ended.
        frames(1);
        return c;
    }

private:
    httplib::Server server_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// The reading must log both its general line and the case's own reason. The empty manejadoresRedes
// shows that no network was initialised, and the remaining values are the built-in defaults.
TEST_P(BadAnswers, StopTheReadingAndTheGamePlaysOnWithTheDefaults) {
    const BadAnswer& c = GetParam();
    PubliController& controller = startAndWait();

    EXPECT_TRUE(EngineFixture::logged("aaa PubliController: Error leyendo los datos de la app: ")) << c.name;
    EXPECT_TRUE(EngineFixture::logged(c.logged)) << c.name;
    EXPECT_FALSE(PubliController::manejadoresRedes.has_value());
    EXPECT_EQ(PubliController::ubicacionesInters.at(0).id, "PorDefecto-Interstitial-720x1080px-1");
    EXPECT_EQ(controller.ordenInters.at(0), (std::vector<std::string>{"Admob", "Nuestra"}));
    EXPECT_EQ(controller.tiempoEntreInterstitials, 60);

    // The adapter object exists, but without the table of initialised networks the waterfall
    // cannot find it and ends at its first key.
    controller.cargarInter(0);
    EXPECT_TRUE(EngineFixture::logged("No hay controlador para la red Admob"));
}

INSTANTIATE_TEST_SUITE_P(
    Server, BadAnswers,
    ::testing::Values(BadAnswer{"NobodyListens", {}, "no answer: Couldn't connect to server"},
                      BadAnswer{"NotFound",
                                [](httplib::Response& res, const std::atomic<bool>&) {
                                    // The expected text is a parse error: it is the HTML body that
                                    // stops the reading, not the status.
                                    res.status = 404;
                                    res.set_content("<html>404 Not Found</html>", "text/html");
                                },
                                "JSON Parse"},
                      BadAnswer{"Slow",
                                [](httplib::Response& res, const std::atomic<bool>& stopping) {
                                    res.set_chunked_content_provider(
                                        "application/json", [&stopping](size_t, httplib::DataSink& sink) {
                                            // A byte arrives every 50 ms, so the connection is
                                            // never silent for a whole second. Only a limit on the
                                            // request as a whole can end this answer.
                                            std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                            return !stopping && sink.write("[", 1);
                                        });
                                },
                                "Timeout"},
                      BadAnswer{"Huge",
                                [](httplib::Response& res, const std::atomic<bool>& stopping) {
                                    res.set_chunked_content_provider(
                                        "application/json", [&stopping](size_t, httplib::DataSink& sink) {
                                            // Four blocks of 16 KiB make exactly the permitted
                                            // 65536 bytes, and the next one exceeds them. A
                                            // chunked answer states no length in advance, so the
                                            // client has to count as it receives.
                                            const std::string block(std::size_t{16} * 1024, '[');
                                            return !stopping && sink.write(block.data(), block.size());
                                        });
                                },
                                "the answer is larger than 65536 bytes"}),
    [](const auto& param) { return param.param.name; });

}  // namespace
