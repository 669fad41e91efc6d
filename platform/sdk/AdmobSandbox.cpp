#include "AdmobSandbox.h"

#include <utility>

namespace sdk::admob {

namespace {
// A run that never reads its calls back keeps the newest ones.
constexpr std::size_t kMaxCalls = 10000;
}  // namespace

AdmobSandbox& AdmobSandbox::instance() {
    static AdmobSandbox sandbox;
    return sandbox;
}

std::optional<Format> AdmobSandbox::formatNamed(std::string_view name) {
    if (name == "banner") return Format::Banner;
    if (name == "interstitial") return Format::Interstitial;
    if (name == "rewarded") return Format::Rewarded;
    return std::nullopt;
}

void AdmobSandbox::record(SdkCall call) {
    std::lock_guard lock(mutex_);
    if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
    calls_.push_back(std::move(call));
}

std::vector<SdkCall> AdmobSandbox::takeCalls() {
    std::lock_guard lock(mutex_);
    std::vector<SdkCall> out;
    out.swap(calls_);
    return out;
}

std::vector<SdkCall> AdmobSandbox::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void AdmobSandbox::reset() {
    worker_.reset();
    steering_ = {};
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace sdk::admob
