#pragma once

#include <functional>

namespace sdk::admob {

struct InitializationStatus {};

// The AdMob SDK's entry: initialisation, whose callback runs on the SDK's own thread.
class MobileAds {
public:
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
};

}  // namespace sdk::admob
