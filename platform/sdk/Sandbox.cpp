/*
 * Fronts the sandbox SDKs for the host: a network name is turned into that SDK's steering or call
 * log, and one clock drives them all. Each advance adds the frame to the clock and hands the new
 * time to the test ad screen and then to each SDK, which runs what has come due. App events have
 * no ad formats or AdSteering, so they branch off before the lookups the ad networks share.
 * Unknown names come back as failures with a reason.
 */
#include "Sandbox.h"

#include "AdmobSandbox.h"
#include "AppEvents.h"
#include "TestAdScreen.h"
#include "UnityAdsSandbox.h"
#include "platform/engine/data/BuildSettings.h"

namespace sdk {

namespace {
constexpr std::string_view kPrefix = "sandbox.";

constexpr std::string_view kAppEvents = "appevents";

std::string unknownNetwork(std::string_view network) {
    return "the sandbox SDKs are admob, unity and appevents, not \"" + std::string(network) + "\"";
}

// Settings separated by ";", each a word and an optional value ("fail; delay 2").
engine::Result<void> steerAppEvents(std::string_view subject, std::string_view text) {
    // Items apply in order, and the first bad one ends the loop with the earlier ones still in
    // force. "fail; delay 2" gives "fail" with no value, then " delay 2", trimmed and split into
    // "delay" and "2".
    while (!text.empty()) {
        const auto end = text.find(';');
        std::string_view item = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // Lets a trailing or doubled ";" pass.
        if (item.empty()) continue;
        const auto blank = item.find(' ');
        const std::string_view setting = item.substr(0, blank);
        const std::string_view value = blank == std::string_view::npos ? std::string_view() : item.substr(blank + 1);
        if (auto steered = sdk::AppEvents::steer(subject, setting, value); !steered) return steered;
    }
    return {};
}

engine::Result<AdSteering*> steeringOf(std::string_view network, std::string_view format) {
    if (network == "admob") {
        const auto f = admob::AdmobSandbox::formatNamed(format);
        if (!f)
            return engine::fail("admob formats are banner, interstitial and rewarded, not \"" + std::string(format) +
                                "\"");
        // Points into the sandbox singleton, so the caller changes the live steering and must not
        // delete it.
        return &admob::AdmobSandbox::instance().steering(*f);
    }
    if (network == "unity") {
        if (format.empty()) return engine::fail("unity needs a placement");
        // Any non-empty placement is accepted here, so a misspelt one is not reported as AdMob's
        // formats are.
        return &unityads::UnityAdsSandbox::instance().steering(std::string(format));
    }
    return engine::fail(unknownNetwork(network));
}

engine::Result<CallLog*> callLogOf(std::string_view network) {
    if (network == "admob") return &admob::AdmobSandbox::instance().calls();
    if (network == "unity") return &unityads::UnityAdsSandbox::instance().calls();
    return engine::fail(unknownNetwork(network));
}

// The sandbox clock: the sum of the frames, so that it moves with the game's time.
double& clock() {
    static double seconds = 0.0;
    return seconds;
}
}  // namespace

void Sandbox::advance(double seconds) {
    // A zero or negative frame leaves the clock alone, but the SDKs below are still advanced and
    // may run work already due.
    if (seconds > 0.0) clock() += seconds;
    // Set before the SDKs run, so a callback that reads the screen's time sees this frame's.
    TestAdScreen::instance().setNow(clock());
    AppEvents::advanceTo(clock());
    admob::AdmobSandbox::instance().worker().advanceTo(clock());
    unityads::UnityAdsSandbox::instance().advanceTo(clock());
}

double Sandbox::now() { return clock(); }

std::vector<std::string> Sandbox::takeCallbackFailures() {
    // Only AdMob's callbacks run on a worker that catches what they throw.
    return admob::AdmobSandbox::instance().worker().takeFailures();
}

engine::Result<void> Sandbox::steer(std::string_view network, std::string_view format, std::string_view setting,
                                    std::string_view value) {
    // For app events the format argument carries the subject, "init" or "screen".
    if (network == kAppEvents) return AppEvents::steer(format, setting, value);
    const auto steering = steeringOf(network, format);
    if (!steering) return engine::fail(steering.error());
    return (*steering)->apply(setting, value);
}

std::vector<std::string> Sandbox::configure(const engine::BuildSettings& settings) {
    std::vector<std::string> problems;
    for (const std::string& key : settings.keys()) {
        if (!key.starts_with(kPrefix)) continue;
        const std::string_view rest = std::string_view(key).substr(kPrefix.size());
        const auto dot = rest.find('.');
        // Without a dot, substr takes the whole rest, so a bare "sandbox.appevents" also lands
        // here and is reported below. Screen is refused as well: covering is an immediate act, not
        // a setting to keep.
        if (rest.substr(0, dot) == kAppEvents) {
            if (rest != "appevents.init")
                problems.push_back("setting " + key + ": the app-events SDK is steered by sandbox.appevents.init only");
            else if (const auto steered = steerAppEvents("init", settings.text(key)); !steered)
                problems.push_back("setting " + key + ": " + steered.error());
            continue;
        }
        if (dot == std::string_view::npos) {
            problems.push_back("setting " + key + ": names no network and format");
            continue;
        }
        // Split at the first dot: "sandbox.unity.video" leaves "unity.video", giving network
        // "unity" and format "video". Further dots stay in the format.
        const auto steering = steeringOf(rest.substr(0, dot), rest.substr(dot + 1));
        const auto parsed = steering ? (*steering)->parse(settings.text(key)) : engine::fail(steering.error());
        // A bad setting is noted and the loop goes on, so one mistake does not keep later keys
        // from applying.
        if (!parsed) problems.push_back("setting " + key + ": " + parsed.error());
    }
    return problems;
}

engine::Result<std::vector<SdkCall>> Sandbox::takeCalls(std::string_view network) {
    if (network == kAppEvents) return AppEvents::takeCalls();
    const auto log = callLogOf(network);
    if (!log) return engine::fail(log.error());
    return (*log)->take();
}

engine::Result<std::vector<SdkCall>> Sandbox::calls(std::string_view network) {
    if (network == kAppEvents) return AppEvents::calls();
    const auto log = callLogOf(network);
    if (!log) return engine::fail(log.error());
    return (*log)->all();
}

void Sandbox::reset() {
    admob::AdmobSandbox::instance().reset();
    unityads::UnityAdsSandbox::instance().reset();
    TestAdScreen::instance().reset();
    AppEvents::reset();
    // The SDKs hold their own copies of the time, which this does not touch; AppEvents::reset
    // zeroes its copy, so an Init before the next advance counts its delay from 0.
    clock() = 0.0;
}

}  // namespace sdk
