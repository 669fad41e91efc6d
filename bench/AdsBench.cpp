// The ad library's platform: reading server answers leniently against
// nlohmann's strict parse of the same text, the mediation controller's whole reading of
// its configuration, and the cost of a frame while a slow request is in flight.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "ads/mediation/PubliController.h"
#include "platform/engine/core/Engine.h"
#include "platform/web/HttpClient.h"
#include "platform/web/LenientJson.h"

namespace {

std::string configurationText() {
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tools/sample-backend/data/get_app_cliente.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Builds a JSON array of `count` campaigns with three resources each, so the size grows with the
// count while the shape stays the same. In campaign 4 the second resource has the id r-4-1 and the
// kind Interstitial; a count of 0 gives [].
std::string campaignsText(int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        out += (i > 0 ? "," : "") + std::string(R"({"_id": "c-)") + n + R"(", "id_app": )" + n + R"(, "recursos": [)";
        const char* kinds[] = {"Banner", "Interstitial", "Incentivado"};
        for (int k = 0; k < 3; ++k)
            out += std::string(k > 0 ? "," : "") + R"({"id": "r-)" + n + "-" + std::to_string(k) +
                   R"(", "url": "https://ads.example.com/creatives/)" + n + "-" + std::to_string(k) +
                   R"(.html", "tipo": ")" + kinds[k] + R"(", "plataforma": "Android"})";
        out += "]}";
    }
    return out + "]";
}

// The text is made by the caller before the loop, so reading the file or building the campaigns is
// not timed. The document is created and destroyed in each pass, and both are part of the measured
// time.
void lenient(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto doc = web::LenientJson::parse(text);
        // Using the result keeps the compiler from dropping the parse as dead code.
        benchmark::DoNotOptimize(doc.root().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The same loop as lenient(), so that the two timings differ by the parser alone. Change both
// together.
void strict(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ConfigurationLenient(benchmark::State& s) { lenient(s, configurationText()); }
void BM_ConfigurationNlohmann(benchmark::State& s) { strict(s, configurationText()); }
void BM_Campaigns200Lenient(benchmark::State& s) { lenient(s, campaignsText(200)); }
void BM_Campaigns200Nlohmann(benchmark::State& s) { strict(s, campaignsText(200)); }
BENCHMARK(BM_ConfigurationLenient);
BENCHMARK(BM_ConfigurationNlohmann);
BENCHMARK(BM_Campaigns200Lenient);
BENCHMARK(BM_Campaigns200Nlohmann);

// Parsing plus everything the controller does with the answer: members read leniently,
// placements built and stored in their tables (no adapters to initialise).
void BM_ConfigurationReadByController(benchmark::State& state) {
    engine::Engine e(engine::Engine::Options{});
    // The controller's tables are static: they are cleared here so that the run does not depend on
    // what ran before, and again at the end so that nothing is left for the next benchmark.
    PubliController::resetClassState();
    PubliController& c = e.createObject("PubliController").addComponent<PubliController>();
    c.ordenPorDefectoInters = {"Admob-Nuestra", "Nuestra"};
    // One frame is stepped before timing, so whatever the component does in its first frame is not
    // measured.
    e.step(1.0f / 60.0f);
    e.log().setDebugEnabled(false);
    // The file's text is wrapped in brackets, so the controller receives an array with one
    // element; the parser benchmarks above read the same text bare.
    const web::HttpResponse answer{true, 200, "[" + configurationText() + "]", ""};
    for (auto _ : state) {
        c.aplicarDatosApp(answer);
        benchmark::DoNotOptimize(PubliController::ubicacionesInters.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer.body.size()));
    PubliController::resetClassState();
}
BENCHMARK(BM_ConfigurationReadByController);

// A server that sends one byte every 20 ms for as long as the client listens.
class TrickleServer {
public:
    // Returns only once the server is running, so a request can be sent to url() straight away.
    TrickleServer() {
        server_.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            // The provider is called again as long as it returns true. It ends the response when
            // the server is stopping or when a write fails because the client has gone.
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return !stopping_ && sink.write("x", 1);
            });
        });
        // The system picks a free port, so the benchmark does not collide with another server on
        // the machine.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TrickleServer() {
        // The flag is set first: a response that is still trickling sees it after its current 20
        // ms pause and ends. Otherwise the join could wait for a response that has no end of its
        // own.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/trickle"; }

private:
    httplib::Server server_;
    int port_ = 0;
    // Atomic because the destroying thread sets it while the server's threads read it.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

void frames(benchmark::State& state, bool requestInFlight) {
    engine::Engine e(engine::Engine::Options{});
    // Declared after the engine and so destroyed before it: the trickle is ended while the engine
    // and its HTTP client still exist.
    TrickleServer server;
    web::HttpClient& http = web::HttpClient::of(e);
    if (requestInFlight) http.get(server.url(), [](const web::HttpResponse&) {});
    for (auto _ : state) e.step(1.0f / 60.0f);
    // Shows whether the comparison holds: a 0 in the trickling run would mean that the request had
    // ended and that at least some frames were measured without it.
    state.counters["in_flight"] = static_cast<double>(http.inFlight());
}

void BM_FrameWithoutRequest(benchmark::State& s) { frames(s, false); }
void BM_FrameWithTricklingRequest(benchmark::State& s) { frames(s, true); }
BENCHMARK(BM_FrameWithoutRequest);
BENCHMARK(BM_FrameWithTricklingRequest);

}  // namespace
