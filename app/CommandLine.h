#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Result.h"

// The options of the ghostmaze executable. parse() never exits; the launcher turns a
// refusal into exit code 2.
class CommandLine {
public:
    bool headless = false;
    bool hasWindowProbe = false;  // --has-window: only asks whether a window can be opened
    bool help = false;
    std::filesystem::path script;
    std::filesystem::path prefs;  // empty: the store stays in memory
    std::optional<std::uint64_t> seed;
    bool keepLog = false;
    bool freshPrefs = false;
    std::vector<std::pair<std::string, std::string>> settings;  // --set K=V, in order
    std::filesystem::path contentDir;                           // filled with the default when not given

    // `args` excludes the program name. Fails, saying why, for an unknown option, a missing
    // or malformed value, or options that contradict each other.
    static engine::Result<CommandLine> parse(const std::vector<std::string>& args,
                                             const std::filesystem::path& executable);

    // The source tree's content/ when it exists (a developer's build), else content/ next
    // to the executable (an installed one).
    static std::filesystem::path defaultContentDir(const std::filesystem::path& executable);
    static std::string usage();

private:
    engine::Result<void> takeOption(const std::vector<std::string>& args, std::size_t& i);
    engine::Result<void> takeValuedOption(const std::string& arg, const std::string& value);
    engine::Result<void> check() const;
};
