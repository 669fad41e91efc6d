/*
 * Turns the argument list into a filled-in CommandLine or a refusal text. parse() walks the
 * arguments with one index, which takeOption() and takeValue() share and move forward when an
 * option brings a value. Only after the last argument does check() judge the combination, so the
 * order of options does not matter to it. The content folder is settled last, once it is known
 * whether one was named.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// On success `i` rests on the value, so the loop in parse() steps past it to the next option; on
// failure it stays where it was. An empty word counts as no value, which lets the rest of the code
// read an empty path as "not given".
bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string& value, std::string& error) {
    if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = args[i] + " needs a value";
        return false;
    }
    value = args[++i];
    return true;
}

// from_chars takes no sign, no leading space and no number beyond 64 bits. The end check refuses
// leftovers: "12x" stops at the x, so `ptr` falls short of the end.
bool parseSeed(const std::string& text, std::uint64_t& seed) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

std::string CommandLine::usage() {
    return "usage: ghostmaze [--headless --script FILE] [--prefs FILE [--fresh-prefs]] [--seed N] [--keep-log]\n"
           "                 [--set KEY=VALUE ...] [--content DIR] [--has-window] [--help]\n";
}

std::filesystem::path CommandLine::defaultContentDir(const std::filesystem::path& executable) {
    std::error_code ec;
#ifdef GM_SOURCE_DIR
    // The error_code form makes an unreadable or vanished source tree count as absent instead of
    // throwing.
    std::filesystem::path source = std::filesystem::path(GM_SOURCE_DIR) / "content";
    if (std::filesystem::is_directory(source, ec)) return source;
#endif
    return executable.parent_path() / "content";
}

bool CommandLine::takeOption(const std::vector<std::string>& args, std::size_t& i, std::string& error) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--headless")
        headless = true;
    else if (arg == "--keep-log")
        keepLog = true;
    else if (arg == "--fresh-prefs")
        freshPrefs = true;
    else if (arg == "--has-window")
        hasWindowProbe = true;
    else if (arg == "--help" || arg == "-h")
        help = true;
    else if (arg == "--script" || arg == "--prefs" || arg == "--content" || arg == "--seed" || arg == "--set") {
        if (!takeValue(args, i, value, error)) return false;
        if (arg == "--script")
            script = value;
        else if (arg == "--prefs")
            prefs = value;
        else if (arg == "--content")
            contentDir = value;
        else if (arg == "--seed") {
            std::uint64_t n = 0;
            if (!parseSeed(value, n)) {
                error = "--seed needs a whole number from 0 up, not \"" + value + "\"";
                return false;
            }
            seed = n;
        } else {
            // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c". "a=" is accepted
            // with an empty value, while "=b" has no key and is refused.
            const auto eq = value.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--set needs KEY=VALUE, not \"" + value + "\"";
                return false;
            }
            settings.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        }
    } else {
        error = "unknown option \"" + arg + "\"";
        return false;
    }
    return true;
}

bool CommandLine::check(std::string& error) const {
    // Both requests are answered before a session is made, so contradictions among the other
    // options do not matter to them.
    if (help || hasWindowProbe) return true;
    if (headless && script.empty()) {
        error = "--headless needs --script FILE";
        return false;
    }
    // Without a named file there is nothing to delete; refusing keeps a slip from ever
    // reaching a player's real save once the desktop default exists.
    if (freshPrefs && prefs.empty()) {
        error = "--fresh-prefs needs --prefs FILE";
        return false;
    }
    return true;
}

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args,
                                              const std::filesystem::path& executable, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!line.takeOption(args, i, error)) return std::nullopt;
    if (!line.check(error)) return std::nullopt;
    if (line.contentDir.empty()) line.contentDir = defaultContentDir(executable);
    return line;
}
