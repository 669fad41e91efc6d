/*
 * Holds the one AdMob sandbox of the process, built on first use, looks up formats by name and
 * puts the sandbox back to its starting state.
 */
#include "AdmobSandbox.h"

#include <utility>

namespace sdk::admob {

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

void AdmobSandbox::reset() {
    worker_.reset();
    steering_ = {};
    calls_.take();
}

}  // namespace sdk::admob
