#pragma once

#include <string>
#include <utility>

// The argument of the two interstitial events. A type of its own, so that an interstitial
// handler cannot be subscribed to a rewarded event by mistake.
class InterstitialEventArgs {
public:
    std::string Red = "Unknown";

    void setRed(std::string r) { Red = std::move(r); }
    const std::string& getRed() const { return Red; }
};
