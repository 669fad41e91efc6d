#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/core/Result.h"

namespace httplib {
class Server;
}

// A small real server for the ad library on loopback: the mediation server's
// configuration ("get_app_cliente") and campaigns ("get_campanas_cliente") from editable
// JSON files, and static pages, all under one data folder. HTTPS with its own self-signed
// certificate unless plain HTTP is asked for.
class SampleBackend {
public:
    struct Options {
        std::filesystem::path dataDir;
        // Where the certificate is kept (made on first start).
        std::filesystem::path stateDir;
        bool plainHttp = false;
        int port = 0;  // 0: any free port
    };

    explicit SampleBackend(Options options);
    ~SampleBackend();
    SampleBackend(const SampleBackend&) = delete;
    SampleBackend& operator=(const SampleBackend&) = delete;

    // Binds the port, or says why not.
    engine::Result<void> bind();
    // Serves until stop() (from another thread or a signal).
    void serve();
    void stop();
    bool running() const;

    int port() const { return port_; }
    // "https://127.0.0.1:PORT/" (or http).
    std::string baseUrl() const;
    std::filesystem::path caFile() const;

private:
    void limits();
    void routes();

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    int listening_ = -1;
};
