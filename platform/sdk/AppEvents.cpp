/*
 * Keeps one process-wide state for the app-events SDK: events, received calls, steering and the
 * two callbacks. Init only queues a job at the clock that advanceTo last set; a later advanceTo
 * runs it, and the job settles whether the SDK is initialised before telling the caller. Steering
 * changes that outcome beforehand, or raises the cover callback at once. Only the call log has a
 * lock, so the rest of the state relies on its callers sharing one thread.
 */
#include "AppEvents.h"

#include <charconv>
#include <cmath>
#include <fstream>

#include "CallLog.h"
#include "TimedJobs.h"

namespace sdk {

namespace {
struct State {
    std::vector<std::string> events;
    std::filesystem::path file;
    CallLog calls;
    bool initialized = false;
    // Read when the queued job runs, so steering during the delay still counts; initDelay is read
    // once, at Init.
    bool initFails = false;
    double initDelay = 0.0;
    double now = 0.0;
    bool initRunning = false;
    TimedJobs due;
    AppEvents::InitDelegate onInitComplete;
    AppEvents::HideUnityDelegate onHideUnity;
};

State& state() {
    static State s;
    return s;
}

constexpr double kMaxEventDelaySeconds = 3600.0;

engine::Result<void> steerInit(State& s, std::string_view setting, std::string_view value) {
    if ((setting == "succeed" || setting == "fail") && value.empty()) {
        s.initFails = setting == "fail";
        return {};
    }
    if (setting == "delay") {
        double seconds = -1.0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        // The whole value must be a number: "2" passes, while "2s" stops at the "s" and is
        // refused. "nan" and "inf" parse, so isfinite has to turn them away.
        if (ec == std::errc() && end == value.data() + value.size() && std::isfinite(seconds) && seconds >= 0.0 &&
            seconds <= kMaxEventDelaySeconds) {
            s.initDelay = seconds;
            return {};
        }
        return engine::fail("delay needs seconds from 0 to 3600, not \"" + std::string(value) + "\"");
    }
    return engine::fail("appevents init takes succeed, fail or delay SECONDS, not \"" + std::string(setting) + "\"");
}

}  // namespace

bool AppEvents::IsInitialized() { return state().initialized; }

void AppEvents::Init(InitDelegate onInitComplete, HideUnityDelegate onHideUnity) {
    State& s = state();
    s.calls.record({"init", "", {}});
    // The ignored call has been logged by now, and the callbacks of the running initialisation
    // stay in place.
    if (s.initRunning) return;
    s.onInitComplete = std::move(onInitComplete);
    s.onHideUnity = std::move(onHideUnity);
    s.initRunning = true;
    s.due.post(s.now + s.initDelay, [] {
        State& t = state();
        // Cleared before the callback, or an Init made from inside it would be ignored. A failed
        // run leaves initialized as it was, so an earlier success stands.
        t.initRunning = false;
        if (!t.initFails) t.initialized = true;
        // Copied: the callback may start another initialisation.
        const InitDelegate done = t.onInitComplete;
        if (done) done();
    });
}

void AppEvents::ActivateApp() { state().calls.record({"activateApp", "", {}}); }

void AppEvents::advanceTo(double now) {
    State& s = state();
    s.now = now;
    // The host advances before the frame runs, so even a delay of 0 ends a frame later; an
    // initialisation started by the callback ends at a later advance too.
    if (TimedJobs::Job job = s.due.takeDue(now)) job();
}

engine::Result<void> AppEvents::steer(std::string_view subject, std::string_view setting, std::string_view value) {
    State& s = state();
    if (subject == "init") return steerInit(s, setting, value);
    if (subject == "screen" && (setting == "cover" || setting == "uncover") && value.empty()) {
        // Copied: the callback may reset the SDK.
        const HideUnityDelegate hide = s.onHideUnity;
        // Uncover passes true (game shown), cover false. Without a callback the steering still
        // succeeds.
        if (hide) hide(setting == "uncover");
        return {};
    }
    if (subject == "screen")
        return engine::fail("appevents screen takes cover or uncover, not \"" + std::string(setting) + "\"");
    return engine::fail("appevents is steered by init or screen, not \"" + std::string(subject) + "\"");
}

void AppEvents::logAppEvent(std::string_view name) {
    State& s = state();
    constexpr std::size_t kMax = 10000;
    // At 10000 events the oldest 5000 go, leaving 5001 with the new one; the event file is not
    // trimmed.
    if (s.events.size() >= kMax) s.events.erase(s.events.begin(), s.events.begin() + kMax / 2);
    s.events.emplace_back(name);
    if (!s.file.empty()) {
        std::ofstream out(s.file, std::ios::app);
        out << name << '\n';
    }
}

std::vector<std::string> AppEvents::take() {
    std::vector<std::string> out;
    out.swap(state().events);
    return out;
}

const std::vector<std::string>& AppEvents::pending() { return state().events; }

std::vector<SdkCall> AppEvents::takeCalls() { return state().calls.take(); }

std::vector<SdkCall> AppEvents::calls() { return state().calls.all(); }

void AppEvents::setEventFile(std::filesystem::path file) { state().file = std::move(file); }

void AppEvents::reset() {
    State& s = state();
    s.events.clear();
    s.file.clear();
    // The log has no clear, so its calls are taken and dropped.
    s.calls.take();
    s.initialized = false;
    s.initFails = false;
    s.initDelay = 0.0;
    s.now = 0.0;
    s.initRunning = false;
    s.due.clear();
    s.onInitComplete = nullptr;
    s.onHideUnity = nullptr;
}

}  // namespace sdk
