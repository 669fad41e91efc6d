#include "SdlDevice.h"

#include <SDL_clipboard.h>
#include <SDL_timer.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/device/Device.h"

namespace desktop {

namespace {
// The program's file on PATH (or the name itself when it holds a slash); empty if none.
std::string findProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string{};
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        const std::string dir(dirs.substr(0, colon));
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        if (dir.empty()) continue;
        std::string file = (std::filesystem::path(dir) / name).string();
        if (access(file.c_str(), X_OK) == 0) return file;
    }
    return {};
}

// Runs the program detached: the child forks the opener and leaves at once, so that
// the game waits for nothing and leaves no zombie behind.
bool launchDetached(const std::string& program, const std::string& argument) {
    std::string file = program;
    std::string arg = argument;
    char* argv[] = {file.data(), arg.data(), nullptr};
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const pid_t opener = fork();
        if (opener == 0) {
            execv(argv[0], argv);
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

SdlDevice::SdlDevice(engine::Device& device, engine::Log& log, std::function<bool()> rumble)
    : device_(device), log_(log), rumble_(std::move(rumble)) {
    device_.onVibrate = [this] { vibrate(); };
    device_.onClipboard = [this](const std::string& text) { copy(text); };
    device_.onOpenUrl = [this](const std::string& url) { return open(url); };
}

SdlDevice::~SdlDevice() {
    device_.onVibrate = nullptr;
    device_.onClipboard = nullptr;
    device_.onOpenUrl = nullptr;
}

double SdlDevice::nowSeconds() { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }

void SdlDevice::vibrate() {
    if (rumble_ && rumble_()) return;
    shakeStart_ = nowSeconds();
}

SDL_FPoint SdlDevice::shakeOffset(double now) const {
    const double t = now - shakeStart_;
    if (shakeStart_ < 0.0 || t < 0.0 || t >= kShakeSeconds) return {0.0f, 0.0f};
    const float fade = static_cast<float>(1.0 - t / kShakeSeconds);
    return {kShakePixels * fade * static_cast<float>(std::cos(t * 95.0)),
            kShakePixels * fade * static_cast<float>(std::sin(t * 70.0 + 1.0))};
}

void SdlDevice::copy(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) log_.warning(std::string("clipboard not set: ") + SDL_GetError());
}

bool SdlDevice::open(const std::string& url) {
    // The opener would read a leading dash as one of its options.
    if (url.empty() || url.front() == '-') {
        log_.warning("not opening \"" + url + "\": not a URL");
        return false;
    }
    const std::string program = findProgram(opener_);
    if (program.empty()) {
        // Said once: a child pressing the button again needs the link shown, not more log.
        if (!missingOpenerLogged_) log_.warning("cannot open \"" + url + "\": " + opener_ + " not found");
        missingOpenerLogged_ = true;
        return false;
    }
    if (launchDetached(program, url)) return true;
    log_.warning("cannot open \"" + url + "\": " + opener_ + " did not start");
    return false;
}

}  // namespace desktop
