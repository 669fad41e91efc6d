/*
 * Lets a script control the sandbox ad SDKs and look at what they were asked to do. Steering goes
 * to the sandbox under a network name fixed by the command, and an answer goes to the shared test
 * ad screen. Printing and expecting both read the recorded calls through callsOf(); printing takes
 * them away, so several expects can look at the same calls until the next print.
 */
#include "app/SdkCommands.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/ScriptContext.h"
#include "app/ScriptError.h"
#include "platform/sdk/Sandbox.h"
#include "platform/sdk/TestAdScreen.h"

namespace {
std::vector<sdk::SdkCall> callsOf(const std::string& network, bool take) {
    auto calls = take ? sdk::Sandbox::takeCalls(network) : sdk::Sandbox::calls(network);
    if (!calls) throw ScriptError::unrunnable(calls.error());
    // Moves the vector out of the result, which is a local about to end, instead of copying every
    // call.
    return std::move(*calls);
}
}  // namespace

void SdkCommands::addTo(CommandTable& t) {
    t.add("sdk admob", "FORMAT SETTING [VALUE]", [this](const Args& a) { steer("admob", a); });
    t.add("sdk unity", "PLACEMENT SETTING [VALUE]", [this](const Args& a) { steer("unity", a); });
    t.add("sdk appevents", "init|screen SETTING [VALUE]", [this](const Args& a) { steer("appevents", a); });
    t.add("sdk answer", "close|skip|earn|fail", [this](const Args& a) { answer(a); });
    t.add("print sdk", "admob|unity|appevents", [this](const Args& a) { print(a); });
    t.add("expect sdk", "admob|unity|appevents CALL", [this](const Args& a) { expect(a); });
}

void SdkCommands::steer(const char* network, const Args& a) {
    // VALUE is optional: without it the sandbox gets an empty string.
    const auto steered = sdk::Sandbox::steer(network, a.at(0), a.at(1), a.size() > 2 ? a[2] : "");
    if (!steered) throw ScriptError::unrunnable(steered.error());
}

void SdkCommands::answer(const Args& a) {
    constexpr std::array kAnswers{std::pair{"close", sdk::UserAction::Close}, std::pair{"skip", sdk::UserAction::Skip},
                                  std::pair{"earn", sdk::UserAction::Earn}, std::pair{"fail", sdk::UserAction::Fail}};
    // The word is checked before the screen is asked, so a misspelt answer is reported as such
    // even when no ad is showing.
    const auto it = std::find_if(kAnswers.begin(), kAnswers.end(), [&](const auto& p) { return a.at(0) == p.first; });
    if (it == kAnswers.end()) throw ScriptError::unrunnable("sdk answer takes close, skip, earn or fail");
    if (!sdk::TestAdScreen::instance().answer(it->second))
        throw ScriptError::unrunnable("no test ad is on screen to answer (one waits only in the window)");
}

void SdkCommands::print(const Args& a) {
    for (const auto& call : callsOf(a.at(0), true)) context_.print("sdk " + a[0] + " " + call.text());
}

// The call as printed, or without its unit: ad unit ids are long and settings.
void SdkCommands::expect(const Args& a) {
    const auto calls = callsOf(a.at(0), false);
    // The call is taken by value, because its unit is cleared for the second comparison and the
    // list is still needed whole for the message below. A script can give the unit to tell two
    // calls apart, or leave it out.
    const bool found = std::any_of(calls.begin(), calls.end(), [&](sdk::SdkCall c) {
        if (c.text() == a[1]) return true;
        c.unit.clear();
        return c.text() == a[1];
    });
    if (found) return;
    std::string seen;
    for (const auto& c : calls) seen += (seen.empty() ? "\"" : ", \"") + c.text() + "\"";
    throw ScriptError::failed("expected sdk " + a[0] + " call \"" + a[1] + "\" since the last print sdk, found " +
                              (seen.empty() ? "none" : seen));
}
