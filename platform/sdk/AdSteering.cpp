/*
 * Parses a semicolon-separated text into settings for how a test ad loads and how its viewer
 * behaves, and answers questions about the result. parse() cuts the text into parts and hands each
 * to apply(), which checks one setting and stores it. Later parts override earlier ones, so in
 * "fill; nofill" the second wins.
 */
#include "AdSteering.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace sdk {

namespace {
constexpr std::array kActions{std::pair{UserAction::Ask, "ask"}, std::pair{UserAction::Close, "close"},
                              std::pair{UserAction::Skip, "skip"}, std::pair{UserAction::Earn, "earn"},
                              std::pair{UserAction::Fail, "fail"}};
// Longer than any test ad a person watches; beyond it a delay is a typo.
constexpr double kMaxAdDelaySeconds = 3600.0;

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::string_view userActionName(UserAction action) {
    for (const auto& [a, name] : kActions)
        if (a == action) return name;
    return "ask";
}

engine::Result<void> AdSteering::apply(std::string_view setting, std::string_view value) {
    setting = trim(setting);
    value = trim(value);
    if (setting == "fill" || setting == "nofill") {
        if (!value.empty()) return engine::fail(std::string(setting) + " takes no value");
        load = setting == "fill" ? Load::Fill : Load::NoFill;
        return {};
    }
    if (setting == "fail") {
        if (value.empty()) return engine::fail("fail needs the message the load reports");
        load = Load::Fail;
        // Inner spaces stay: "fail no network; delay 2" sets the message "no network" and a delay
        // of 2 seconds. A semicolon cannot be part of a message given through parse().
        failMessage = value;
        return {};
    }
    if (setting == "delay") {
        double seconds = -1.0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        // from_chars stops at the first character it cannot use and accepts infinity and NaN. So
        // "5s" is turned down by the end check and "inf" by isfinite.
        if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) || seconds < 0.0 ||
            seconds > kMaxAdDelaySeconds)
            return engine::fail("delay needs seconds from 0 to 3600, not \"" + std::string(value) + "\"");
        delaySeconds = seconds;
        return {};
    }
    if (setting == "user") {
        for (const auto& [a, name] : kActions) {
            if (value == name) {
                user = a;
                return {};
            }
        }
        return engine::fail("user takes ask, close, skip, earn or fail, not \"" + std::string(value) + "\"");
    }
    return engine::fail("unknown steering \"" + std::string(setting) + "\" (fill, nofill, fail, delay, user)");
}

engine::Result<void> AdSteering::parse(std::string_view text) {
    // Works on a copy, so an error in a later part leaves this object unchanged: "fill; delay x"
    // does not set fill either. Settings the text does not name keep their present values.
    AdSteering next = *this;
    while (!text.empty()) {
        const auto cut = text.find(';');
        const std::string_view part = trim(text.substr(0, cut));
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
        if (part.empty()) continue;
        const auto blank = part.find(' ');
        const std::string_view setting = part.substr(0, blank);
        const std::string_view value = blank == std::string_view::npos ? std::string_view() : part.substr(blank + 1);
        if (auto applied = next.apply(setting, value); !applied) return applied;
    }
    *this = next;
    return {};
}

// A fixed user action wins over everything else. With Ask, a viewer is left to decide; without
// one, a rewarded ad is earned and another kind is closed.
UserAction AdSteering::shownAction(bool rewarded, bool viewer) const {
    if (user != UserAction::Ask) return user;
    if (viewer) return UserAction::Ask;
    return rewarded ? UserAction::Earn : UserAction::Close;
}

// A stored failMessage outlives a later switch to another load mode, so it is used only while the
// mode is Fail.
std::string AdSteering::loadError() const { return load == Load::Fail ? failMessage : "No fill"; }

}  // namespace sdk
