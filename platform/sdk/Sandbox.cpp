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
bool steerAppEvents(std::string_view subject, std::string_view text, std::string& error) {
    while (!text.empty()) {
        const auto end = text.find(';');
        std::string_view item = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        if (item.empty()) continue;
        const auto blank = item.find(' ');
        const std::string_view setting = item.substr(0, blank);
        const std::string_view value = blank == std::string_view::npos ? std::string_view() : item.substr(blank + 1);
        if (!sdk::AppEvents::steer(subject, setting, value, error)) return false;
    }
    return true;
}

AdSteering* steeringOf(std::string_view network, std::string_view format, std::string& error) {
    if (network == "admob") {
        const auto f = admob::AdmobSandbox::formatNamed(format);
        if (!f) {
            error = "admob formats are banner, interstitial and rewarded, not \"" + std::string(format) + "\"";
            return nullptr;
        }
        return &admob::AdmobSandbox::instance().steering(*f);
    }
    if (network == "unity") {
        if (format.empty()) {
            error = "unity needs a placement";
            return nullptr;
        }
        return &unityads::UnityAdsSandbox::instance().steering(std::string(format));
    }
    error = unknownNetwork(network);
    return nullptr;
}

CallLog* callLogOf(std::string_view network, std::string& error) {
    if (network == "admob") return &admob::AdmobSandbox::instance().calls();
    if (network == "unity") return &unityads::UnityAdsSandbox::instance().calls();
    error = unknownNetwork(network);
    return nullptr;
}

// The sandbox clock: the sum of the frames, so that it moves with the game's time.
double& clock() {
    static double seconds = 0.0;
    return seconds;
}
}  // namespace

void Sandbox::advance(double seconds) {
    if (seconds > 0.0) clock() += seconds;
    TestAdScreen::instance().setNow(clock());
    AppEvents::advanceTo(clock());
    admob::AdmobSandbox::instance().worker().advanceTo(clock());
    unityads::UnityAdsSandbox::instance().advanceTo(clock());
}

double Sandbox::now() { return clock(); }

std::vector<std::string> Sandbox::takeCallbackFailures() {
    return admob::AdmobSandbox::instance().worker().takeFailures();
}

bool Sandbox::steer(std::string_view network, std::string_view format, std::string_view setting, std::string_view value,
                    std::string& error) {
    if (network == kAppEvents) return AppEvents::steer(format, setting, value, error);
    AdSteering* steering = steeringOf(network, format, error);
    return steering != nullptr && steering->apply(setting, value, error);
}

std::vector<std::string> Sandbox::configure(const engine::BuildSettings& settings) {
    std::vector<std::string> problems;
    for (const std::string& key : settings.keys()) {
        if (!key.starts_with(kPrefix)) continue;
        const std::string_view rest = std::string_view(key).substr(kPrefix.size());
        const auto dot = rest.find('.');
        std::string error;
        if (rest.substr(0, dot) == kAppEvents) {
            if (rest != "appevents.init")
                problems.push_back("setting " + key + ": the app-events SDK is steered by sandbox.appevents.init only");
            else if (!steerAppEvents("init", settings.text(key), error))
                problems.push_back("setting " + key + ": " + error);
            continue;
        }
        AdSteering* steering =
            dot == std::string_view::npos ? nullptr : steeringOf(rest.substr(0, dot), rest.substr(dot + 1), error);
        if (steering == nullptr || !steering->parse(settings.text(key), error))
            problems.push_back("setting " + key + ": " + (error.empty() ? "names no network and format" : error));
    }
    return problems;
}

std::vector<SdkCall> Sandbox::takeCalls(std::string_view network, std::string& error) {
    if (network == kAppEvents) return AppEvents::takeCalls();
    CallLog* log = callLogOf(network, error);
    return log != nullptr ? log->take() : std::vector<SdkCall>{};
}

std::vector<SdkCall> Sandbox::calls(std::string_view network, std::string& error) {
    if (network == kAppEvents) return AppEvents::calls();
    CallLog* log = callLogOf(network, error);
    return log != nullptr ? log->all() : std::vector<SdkCall>{};
}

void Sandbox::reset() {
    admob::AdmobSandbox::instance().reset();
    unityads::UnityAdsSandbox::instance().reset();
    TestAdScreen::instance().reset();
    AppEvents::reset();
    clock() = 0.0;
}

}  // namespace sdk
