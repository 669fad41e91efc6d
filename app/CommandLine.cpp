/*
 * Turns the argument words into a filled CommandLine, or into the reason for refusing them. The
 * words are taken left to right, an option with a value using up the word after it as well.
 * Contradictions are looked for only once every word is read, so the order of the options does not
 * matter to that check. The default content folder comes last, and only when none was named.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// The end-pointer test refuses "12abc", which from_chars alone would accept as 12. An empty text,
// a sign, a leading space or a number beyond 64 bits also gives false.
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
    std::filesystem::path source = std::filesystem::path(GM_SOURCE_DIR) / "content";
    if (std::filesystem::is_directory(source, ec)) return source;
#endif
    return executable.parent_path() / "content";
}

engine::Result<void> CommandLine::takeOption(const std::vector<std::string>& args, std::size_t& i) {
    const std::string& arg = args[i];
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
        // An empty value counts as missing, so an empty path in the other methods can mean "not
        // given".
        if (i + 1 >= args.size() || args[i + 1].empty()) return engine::fail(arg + " needs a value");
        // Moves the caller's index onto the value, so that the loop in parse() goes on with the
        // word after it.
        return takeValuedOption(arg, args[++i]);
    } else {
        return engine::fail("unknown option \"" + arg + "\"");
    }
    return {};
}

engine::Result<void> CommandLine::takeValuedOption(const std::string& arg, const std::string& value) {
    if (arg == "--script")
        script = value;
    else if (arg == "--prefs")
        prefs = value;
    else if (arg == "--content")
        contentDir = value;
    else if (arg == "--seed") {
        std::uint64_t n = 0;
        if (!parseSeed(value, n)) return engine::fail("--seed needs a whole number from 0 up, not \"" + value + "\"");
        seed = n;
    } else {
        // Only --set is left here. The first '=' splits, so "a=b=c" gives key "a" and value "b=c";
        // "a=" gives an empty value, and "=b" is refused for its empty key.
        const auto eq = value.find('=');
        if (eq == std::string::npos || eq == 0) return engine::fail("--set needs KEY=VALUE, not \"" + value + "\"");
        settings.emplace_back(value.substr(0, eq), value.substr(eq + 1));
    }
    return {};
}

engine::Result<void> CommandLine::check() const {
    // These two runs end before a script or a store is used, so the combinations below do not
    // matter to them.
    if (help || hasWindowProbe) return {};
    if (headless && script.empty()) return engine::fail("--headless needs --script FILE");
    // Without a named file there is nothing to delete; refusing keeps a slip from ever
    // reaching a player's real save once the desktop default exists.
    if (freshPrefs && prefs.empty()) return engine::fail("--fresh-prefs needs --prefs FILE");
    return {};
}

engine::Result<CommandLine> CommandLine::parse(const std::vector<std::string>& args,
                                               const std::filesystem::path& executable) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (const auto taken = line.takeOption(args, i); !taken) return engine::fail(taken.error());
    if (const auto checked = line.check(); !checked) return engine::fail(checked.error());
    if (line.contentDir.empty()) line.contentDir = defaultContentDir(executable);
    return line;
}
