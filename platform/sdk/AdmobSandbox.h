#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AdSteering.h"
#include "CallLog.h"
#include "SdkWorker.h"

namespace sdk::admob {

enum class Format { Banner, Interstitial, Rewarded };

// The sandbox behind the AdMob stand-in: its callback thread, how each format answers
// (steered by the driver, the tests and the settings file), and the calls it received.
// Steering is the main thread's; calls are recorded from the main thread.
class AdmobSandbox {
public:
    static constexpr const char* kNetwork = "AdMob";

    static AdmobSandbox& instance();

    // "banner", "interstitial", "rewarded".
    static std::optional<Format> formatNamed(std::string_view name);
    AdSteering& steering(Format format) { return steering_.at(static_cast<std::size_t>(format)); }

    SdkWorker& worker() { return worker_; }
    double now() const { return worker_.now(); }

    CallLog& calls() { return calls_; }

    // A fresh process: default steering, no calls, no waiting callbacks.
    void reset();

private:
    std::array<AdSteering, 3> steering_{};
    SdkWorker worker_;
    CallLog calls_;
};

}  // namespace sdk::admob
