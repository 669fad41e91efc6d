#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
enum class LogLevel;
}  // namespace engine

// What the ad library did lately, as its own log lines tell it (debug lines included, even
// while they are switched off): the configuration's outcome, the steps of the last request
// of each placement with each network's answer, the last ad events and each network's last
// error. The mediation inspector reads it; nothing in the ad library depends on it.
class AdJournal {
public:
    // Times are the engine clock's whole seconds since 1970 UTC.
    struct Config {
        bool answered = false;
        bool read = false;
        std::int64_t at = 0;
        std::string error;
    };
    struct Step {
        std::string network;
        // "asked" until the network answers: "loaded", "no fill", "failed: MESSAGE",
        // "not initialised".
        std::string answer = "asked";
        std::int64_t at = 0;
    };
    struct Request {
        std::string kind;  // "banner", "interstitial", "incentivado"
        int placement = 0;
        std::int64_t at = 0;
        std::vector<Step> steps;
        bool ended = false;  // the waterfall ran out
    };
    struct Event {
        std::string what;  // "opened", "closed", "reward"
        std::string network;
        std::int64_t at = 0;
    };

    static constexpr std::size_t kEvents = 30;

    // Starts recording the engine's log lines (replacing its tap) from a clean journal.
    void attach(engine::Engine& engine);
    // Stops recording `engine`'s lines; nothing when the journal records another engine's.
    void detach(engine::Engine& engine);
    void clear();
    void record(engine::LogLevel level, std::string_view text, std::int64_t now);

    const Config& config() const { return config_; }
    // The last request of each placement, keyed by kind then placement number.
    const std::map<std::string, std::map<int, Request>>& requests() const { return requests_; }
    const std::deque<Event>& events() const { return events_; }
    const std::map<std::string, std::string>& lastErrors() const { return lastErrors_; }
    // The kinds of ad each network has loaded and not shown yet.
    const std::map<std::string, std::set<std::string>>& loaded() const { return loaded_; }

    // The one journal of the run.
    static AdJournal& instance();

private:
    void startRequest(const std::string& kind, std::string_view number, std::int64_t now);
    void step(const std::string& kind, const std::string& network, const char* answer, std::int64_t now);
    void answer(const std::string& network, const std::string& kind, const std::string& answer);
    void event(const char* what, const std::string& network, std::int64_t now);
    Request* current(const std::string& kind);

    engine::Engine* engine_ = nullptr;
    Config config_;
    std::map<std::string, std::map<int, Request>> requests_;
    std::map<std::string, int> lastPlacement_;
    // The kind of the controller's last waterfall line: its "no adapter" lines do not say.
    std::string lastKind_;
    std::deque<Event> events_;
    std::map<std::string, std::string> lastErrors_;
    std::map<std::string, std::set<std::string>> loaded_;
};
