#include "SampleBackend.h"

#include <httplib.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include <sys/socket.h>
#include <sstream>

#include "SelfSignedCertificate.h"

namespace {

// Binary mode keeps image bytes intact. An empty file still counts as read and gives an empty
// string; `out` is untouched when the file cannot be opened.
bool readFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Besides the server's own table: pages are UTF-8.
const std::pair<const char*, const char*> kPageTypes[] = {{"html", "text/html; charset=utf-8"},
                                                          {"js", "text/javascript"}};

constexpr int kWorkers = 256;
constexpr time_t kReadTimeoutSeconds = 2;
constexpr std::size_t kKeepAliveRequests = 20;
constexpr std::size_t kMaxBodyBytes = std::size_t{64} * 1024;

// A campaign's filter list matches when it is missing or empty, or names one of `wanted`.
bool matches(const nlohmann::json& campaign, const char* key, const std::vector<std::string>& wanted) {
    // A request that names no value also matches, as does a list that is not an array. With
    // ["ES","FR"], a request for "FR" passes and one for "MX" alone does not.
    const auto it = campaign.find(key);
    if (it == campaign.end() || !it->is_array() || it->empty() || wanted.empty()) return true;
    for (const auto& v : *it)
        if (v.is_string() && std::find(wanted.begin(), wanted.end(), v.get<std::string>()) != wanted.end()) return true;
    return false;
}

// Collects each repetition of a parameter. Empty values are dropped, so "pais=" filters nothing,
// the same as leaving it out.
std::vector<std::string> values(const httplib::Request& req, const char* key) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < req.get_param_value_count(key); ++i) {
        std::string v = req.get_param_value(key, i);
        if (!v.empty()) out.push_back(std::move(v));
    }
    return out;
}

// Creatives named by a path ("/creatives/a.html") are served here: their address gets this
// server's own origin, whatever port it runs on.
nlohmann::json withAddresses(nlohmann::json campaign, const std::string& origin) {
    auto it = campaign.find("recursos");
    if (it == campaign.end() || !it->is_array()) return campaign;
    for (auto& r : *it) {
        if (!r.is_object() || !r.contains("url") || !r["url"].is_string()) continue;
        const std::string url = r["url"];
        if (url.starts_with("/")) r["url"] = origin + url;
    }
    return campaign;
}

}  // namespace

// A silent or slow client holds one worker for at most the read time-out, and there are
// workers enough that a crowd of them cannot keep the game waiting; no request needs a body.
void SampleBackend::limits() {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_->set_read_timeout(kReadTimeoutSeconds, 0);
    server_->set_write_timeout(kReadTimeoutSeconds * 2, 0);
    server_->set_keep_alive_timeout(kReadTimeoutSeconds);
    server_->set_keep_alive_max_count(kKeepAliveRequests);
    server_->set_payload_max_length(kMaxBodyBytes);
    // The server's own queue of connections not yet taken is five long: a crowd would have
    // the kernel drop the game's connection attempts. The socket is kept to lengthen it.
    server_->set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        listening_ = sock;
    });
}

SampleBackend::SampleBackend(Options options) : options_(std::move(options)) {}

// Defined here because the header only forward-declares httplib::Server, and unique_ptr needs the
// complete type to delete it.
SampleBackend::~SampleBackend() = default;

std::filesystem::path SampleBackend::caFile() const { return SelfSignedCertificate::certificate(options_.stateDir); }

std::string SampleBackend::baseUrl() const {
    return std::string(options_.plainHttp ? "http" : "https") + "://127.0.0.1:" + std::to_string(port_) + "/";
}

engine::Result<void> SampleBackend::bind() {
    if (options_.plainHttp) {
        server_ = std::make_unique<httplib::Server>();
    } else {
        if (auto made = SelfSignedCertificate::ensure(options_.stateDir); !made) return made;
        server_ = std::make_unique<httplib::SSLServer>(SelfSignedCertificate::certificate(options_.stateDir).c_str(),
                                                       SelfSignedCertificate::key(options_.stateDir).c_str());
    }
    if (!server_->is_valid()) return engine::fail("the server cannot start (certificate?)");
    limits();
    routes();
    // Pages are files of the data folder; a path that climbs out of it is refused (404).
    if (!server_->set_mount_point("/", (options_.dataDir / "pages").string()))
        return engine::fail("there is no pages folder in " + options_.dataDir.string());
    for (const auto& [extension, type] : kPageTypes) server_->set_file_extension_and_mimetype_mapping(extension, type);
    port_ = options_.port == 0 ? server_->bind_to_any_port("127.0.0.1")
                               : (server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
    if (port_ <= 0) return engine::fail("cannot listen on 127.0.0.1:" + std::to_string(options_.port));
    // Listening again on a listening socket only sets its queue's length.
    if (listening_ >= 0) ::listen(listening_, SOMAXCONN);
    return {};
}

// Blocks until the server stops. Needs a successful bind() first, as server_ is null before it.
void SampleBackend::serve() { server_->listen_after_bind(); }

bool SampleBackend::running() const { return server_ && server_->is_running(); }

void SampleBackend::stop() {
    if (server_) server_->stop();
}

void SampleBackend::routes() {
    const std::filesystem::path data = options_.dataDir;
    // The configuration answer, wrapped in one character on each side as the game reads it.
    server_->Get("/get_app_cliente", [data](const httplib::Request&, httplib::Response& res) {
        std::string body;
        if (!readFile(data / "get_app_cliente.json", body)) {
            res.status = 500;
            return;
        }
        res.set_content("[" + body + "]", "application/json");
    });
    const std::string scheme = options_.plainHttp ? "http://" : "https://";
    server_->Get("/get_campanas_cliente", [data, scheme](const httplib::Request& req, httplib::Response& res) {
        std::string text;
        const nlohmann::json all =
            readFile(data / "campanas.json", text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
        if (!all.is_array()) {
            res.status = 500;
            return;
        }
        const std::vector<std::string> pais = values(req, "pais"), idioma = values(req, "idioma"),
                                       categorias = values(req, "categorias[]");
        nlohmann::json chosen = nlohmann::json::array();
        for (const auto& c : all)
            if (c.is_object() && matches(c, "paises", pais) && matches(c, "idiomas", idioma) &&
                matches(c, "categorias", categorias))
                chosen.push_back(withAddresses(c, scheme + req.get_header_value("Host")));
        res.set_content(chosen.dump(), "application/json");
    });
}
