#include "SampleBackend.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "SelfSignedCertificate.h"

namespace {

bool readFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// A file under `root` named by a request path, or none when the path leaves the folder.
std::optional<std::filesystem::path> inside(const std::filesystem::path& root, const std::string& requestPath) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::weakly_canonical(root, ec);
    if (ec) return std::nullopt;
    const std::filesystem::path wanted =
        std::filesystem::weakly_canonical(base / std::filesystem::path(requestPath).relative_path(), ec);
    if (ec) return std::nullopt;
    const auto [b, w] = std::mismatch(base.begin(), base.end(), wanted.begin(), wanted.end());
    if (b != base.end()) return std::nullopt;
    return wanted;
}

std::string contentType(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".js") return "text/javascript";
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg") return "image/jpeg";
    return "application/octet-stream";
}

// A campaign's filter list matches when it is missing or empty, or names one of `wanted`.
bool matches(const nlohmann::json& campaign, const char* key, const std::vector<std::string>& wanted) {
    const auto it = campaign.find(key);
    if (it == campaign.end() || !it->is_array() || it->empty() || wanted.empty()) return true;
    for (const auto& v : *it)
        if (v.is_string() && std::find(wanted.begin(), wanted.end(), v.get<std::string>()) != wanted.end()) return true;
    return false;
}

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

SampleBackend::SampleBackend(Options options) : options_(std::move(options)) {}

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
    routes();
    port_ = options_.port == 0 ? server_->bind_to_any_port("127.0.0.1")
                               : (server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
    if (port_ <= 0) return engine::fail("cannot listen on 127.0.0.1:" + std::to_string(options_.port));
    return {};
}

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
    server_->Get(R"(/.*)", [data](const httplib::Request& req, httplib::Response& res) {
        const auto file = inside(data / "pages", req.path);
        std::string body;
        if (!file || !std::filesystem::is_regular_file(*file) || !readFile(*file, body)) {
            res.status = 404;
            return;
        }
        res.set_content(body, contentType(*file));
    });
}
