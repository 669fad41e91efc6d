#include "AppEvents.h"

#include <fstream>

namespace sdk {

namespace {
struct State {
    std::vector<std::string> events;
    std::filesystem::path file;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void AppEvents::logAppEvent(std::string_view name) {
    State& s = state();
    constexpr std::size_t kMax = 10000;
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

void AppEvents::setEventFile(std::filesystem::path file) { state().file = std::move(file); }

void AppEvents::reset() { state() = State{}; }

}  // namespace sdk
