#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The store file's text: {"ints": {KEY: INT32, ...}, "strings": {KEY: TEXT, ...}}.
class PreferenceFormat {
public:
    using Value = std::variant<std::int32_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    struct Reading {
        Values values;
        // Why each dropped or repaired entry was not kept as it stood, one line each.
        std::vector<std::string> damage;
        // Set when the text is not a store at all; nothing is kept then.
        std::optional<std::string> unreadable;
    };

    // Keeps every good entry of a file that parses; an entry of the wrong kind, an unknown
    // section, a key held by both sections or an entry nested deeper than a few levels is
    // dropped and described in `damage`. Bytes that are not UTF-8 become U+FFFD (as write()
    // does) and are described too.
    static Reading read(std::string_view text);
    // Strings that are not valid UTF-8 have the bad bytes replaced with U+FFFD.
    static std::string write(const Values& values);
};

}  // namespace engine
