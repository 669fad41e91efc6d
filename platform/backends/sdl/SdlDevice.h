#pragma once

#include <SDL_rect.h>

#include <functional>
#include <string>

namespace engine {
class Device;
class Log;
}  // namespace engine

namespace desktop {

// The desktop's device services, hooked into engine::Device: the system clipboard,
// URLs opened with the desktop's opener (started directly, no shell), and vibration
// as a short gamepad rumble or, without a gamepad, a short shake of the play area.
class SdlDevice {
public:
    static constexpr double kShakeSeconds = 0.3;
    static constexpr float kShakePixels = 7.0f;

    // `rumble` tries a gamepad rumble and says whether one happened.
    SdlDevice(engine::Device& device, engine::Log& log, std::function<bool()> rumble);
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;
    ~SdlDevice();

    // The program that opens URLs ("xdg-open"), looked up on PATH.
    void setUrlOpener(std::string program) { opener_ = std::move(program); }
    // Where the play area is pushed at `nowSeconds` while a shake lasts; (0, 0) otherwise.
    SDL_FPoint shakeOffset(double nowSeconds) const;
    static double nowSeconds();

private:
    void vibrate();
    void copy(const std::string& text);
    bool open(const std::string& url);

    engine::Device& device_;
    engine::Log& log_;
    std::function<bool()> rumble_;
    std::string opener_ = "xdg-open";
    bool missingOpenerLogged_ = false;
    double shakeStart_ = -1.0;
};

}  // namespace desktop
