#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SdkCall.h"
#include "platform/engine/core/Result.h"

namespace engine {
class BuildSettings;
}

namespace sdk {

// The host's side of the sandbox SDKs (AdMob, Unity Ads, app events): one clock moved once a frame,
// steering by network and format, the calls they received, and a fresh start.
class Sandbox {
public:
    // Moves the sandbox clock by a frame: due AdMob callbacks run on its thread (and,
    // in synchronous mode, have run when this returns), due Unity Ads callbacks run here.
    static void advance(double seconds);
    static double now();
    // What the SDK callbacks that threw on the SDK's thread said since the last take, for the
    // host to log on its own.
    static std::vector<std::string> takeCallbackFailures();

    // `network` "admob", "unity" or "appevents"; `format` an AdMob format (banner,
    // interstitial, rewarded), a Unity Ads placement ("banner", "video", "rewardedVideo")
    // or what of the app-events SDK is steered ("init", "screen").
    static engine::Result<void> steer(std::string_view network, std::string_view format, std::string_view setting,
                                      std::string_view value);
    // Every "sandbox.admob.FORMAT", "sandbox.unity.PLACEMENT" and "sandbox.appevents.init"
    // setting, each a steering text ("nofill; delay 2", "fail"). Returns the problems found; the good settings apply.
    static std::vector<std::string> configure(const engine::BuildSettings& settings);

    // The calls received since the last take; takeCalls() also clears them.
    static engine::Result<std::vector<SdkCall>> takeCalls(std::string_view network);
    static engine::Result<std::vector<SdkCall>> calls(std::string_view network);

    static void reset();
};

}  // namespace sdk
