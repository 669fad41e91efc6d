#pragma once

#include <mutex>
#include <vector>

#include "SdkCall.h"

namespace sdk {

// The calls a sandbox SDK received, for the driver and tests to read back. A run that
// never reads them keeps the newest.
class CallLog {
public:
    static constexpr std::size_t kMaxCalls = 10000;

    void record(SdkCall call) {
        std::lock_guard lock(mutex_);
        if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
        calls_.push_back(std::move(call));
    }
    // The calls since the last take, oldest first.
    std::vector<SdkCall> take() {
        std::lock_guard lock(mutex_);
        std::vector<SdkCall> out;
        out.swap(calls_);
        return out;
    }
    std::vector<SdkCall> all() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<SdkCall> calls_;
};

}  // namespace sdk
