#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Result.h"

namespace sdk {

// What the sandbox user does with a shown test ad. Ask: the desktop window shows the ad
// and waits for the person at it; without a window an interstitial is closed and a
// rewarded video watched to its reward.
enum class UserAction { Ask, Close, Skip, Earn, Fail };

std::string_view userActionName(UserAction action);

// How a sandbox SDK answers the requests of one ad format: whether a load fills, fails
// with a message or finds no ad, how long loading takes (seconds), and what the user
// does with the ad once shown.
struct AdSteering {
    enum class Load { Fill, NoFill, Fail };

    Load load = Load::Fill;
    std::string failMessage;
    double delaySeconds = 0.0;
    UserAction user = UserAction::Ask;

    // One setting: "fill", "nofill", "fail MESSAGE", "delay SECONDS", "user ACTION".
    // Fails, with the reason, for anything else; the steering is then unchanged.
    engine::Result<void> apply(std::string_view setting, std::string_view value);
    // Settings separated by ";" ("nofill; delay 2"), as a settings file writes them.
    engine::Result<void> parse(std::string_view text);

    // What happens to a shown ad: the steered action, or Ask when a window's user is to
    // answer, or else the plain outcome (an interstitial closed, a video watched).
    UserAction shownAction(bool rewarded, bool viewer) const;

    // The message a load that does not fill reports.
    std::string loadError() const;
};

}  // namespace sdk
