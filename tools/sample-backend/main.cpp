// The sample backend: sample-backend [--data DIR] [--state DIR] [--port N] [--http]
// Prints the address it serves on its first line of output and runs until SIGINT/SIGTERM.
#include <atomic>
#include <charconv>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include <unistd.h>

#include "SampleBackend.h"

namespace {

// A port from 0 (any free one) to 65535, the whole text a decimal number; none otherwise.
std::optional<int> portFrom(const std::string& text) {
    int port = -1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    if (error != std::errc() || stop != end || port < 0 || port > 65535) return std::nullopt;
    return port;
}

}  // namespace

int main(int argc, char** argv) {
    SampleBackend::Options options;
    options.dataDir = std::filesystem::path(GM_SOURCE_DIR) / "tools/sample-backend/data";
    options.stateDir = "sample-backend-state";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue)
            options.dataDir = argv[++i];
        else if (arg == "--state" && hasValue)
            options.stateDir = argv[++i];
        else if (arg == "--port" && hasValue) {
            const std::string value = argv[++i];
            const std::optional<int> port = portFrom(value);
            if (!port) {
                std::cerr << "sample-backend: --port takes a number from 0 to 65535, not \"" << value << "\"\n";
                return 2;
            }
            options.port = *port;
        } else if (arg == "--http")
            options.plainHttp = true;
        else {
            std::cerr << "usage: sample-backend [--data DIR] [--state DIR] [--port N] [--http]\n";
            return 2;
        }
    }
    // Signals are taken by one thread that stops the server; the others never see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    SampleBackend backend(options);
    if (const auto bound = backend.bind(); !bound) {
        std::cerr << "sample-backend: " << bound.error() << '\n';
        return 1;
    }
    std::cout << "sample-backend: serving " << backend.baseUrl();
    if (!options.plainHttp) std::cout << " (CA file " << std::filesystem::absolute(backend.caFile()).string() << ")";
    std::cout << std::endl;
    std::atomic<bool> signalled{false};
    std::thread watcher([&] {
        int got = 0;
        sigwait(&signals, &got);
        signalled = true;
        backend.stop();
    });
    backend.serve();
    // serve() also ends when the socket fails; let the watcher go in that case too. The signal
    // goes to the process: every thread blocks it, so only the watcher's sigwait takes it.
    if (!signalled) kill(getpid(), SIGTERM);
    watcher.join();
    return 0;
}
