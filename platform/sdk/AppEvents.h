#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "SdkCall.h"
#include "platform/engine/core/Result.h"

namespace sdk {

// Stand-in of the social network's app-events SDK: initialisation with its two callbacks,
// app activation, and the events it is given, which it records and can append, one a line,
// to a file for QA. Initialisation ends on a later frame (Sandbox::advance), successfully
// unless steered otherwise; the SDK's own screens can be made to cover the game.
class AppEvents {
public:
    using InitDelegate = std::function<void()>;
    // Told whether the game is shown again (true) or covered by the SDK's screens (false).
    using HideUnityDelegate = std::function<void(bool isGameShown)>;

    static bool IsInitialized();
    // The callbacks are kept for the process; a second Init while one runs is ignored, as
    // the SDK does.
    static void Init(InitDelegate onInitComplete, HideUnityDelegate onHideUnity);
    static void ActivateApp();
    static void logAppEvent(std::string_view name);

    // Steering, as the driver and the settings write it. "init": "succeed", "fail" (the
    // init callback comes, the SDK is still not initialised), "delay SECONDS"; "screen":
    // "cover" or "uncover" the game now. Fails, with the reason, for anything else.
    static engine::Result<void> steer(std::string_view subject, std::string_view setting, std::string_view value);
    // Runs a due end of initialisation; the host calls it once a frame.
    static void advanceTo(double now);

    // Events since the last take, oldest first.
    static std::vector<std::string> take();
    static const std::vector<std::string>& pending();
    // "init", "activateApp": the SDK calls other than events, since the last take.
    static std::vector<SdkCall> takeCalls();
    static std::vector<SdkCall> calls();
    static void setEventFile(std::filesystem::path file);
    // Back to a fresh process (tests, a new run): not initialised, no callbacks, no events.
    static void reset();
};

}  // namespace sdk
