#include "PreferenceFormat.h"

#include <limits>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Utf8.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Returns how many bytes were replaced.
std::size_t replaceInvalidUtf8(std::string_view in, std::string& out) {
    std::size_t replaced = 0;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        const std::size_t n = Utf8::sequenceLength(in, i);
        if (n == 0) {
            out += kReplacement;
            ++replaced;
            ++i;
        } else {
            out.append(in.substr(i, n));
            i += n;
        }
    }
    return replaced;
}

std::optional<std::int32_t> asInt32(const json& v) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(Limits::max())) return static_cast<std::int32_t>(u);
    } else if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i >= Limits::min() && i <= Limits::max()) return static_cast<std::int32_t>(i);
    }
    return std::nullopt;
}

std::string quoted(const std::string& key) { return "\"" + key + "\""; }

// Levels of brackets an entry may hold before it is damage. Real entries hold none; the
// limit keeps what reads and shows a value (which recurse) far from the stack's end.
constexpr int kMaxNesting = 16;

// The document's levels: the store object is 0, its sections 1, their entries 2.
constexpr int kEntryLevel = 2;

// Entries, by section and key, that nest past the limit; their deeper levels are never built.
struct TooDeep {
    std::set<std::pair<std::string, std::string>, std::less<>> entries;
    std::string section;
    std::string key;

    bool holds(const std::string& inSection, const std::string& entry) const {
        return entries.contains(std::pair(inSection, entry));
    }
};

// A shown value is cut short: the line names the entry, it need not carry all of it.
std::string shown(const json& v) {
    std::string text = v.dump(-1, ' ', true, json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

void readSection(const std::string& name, const json& section, bool ints, const TooDeep& tooDeep,
                 PreferenceFormat::Reading& out) {
    for (const auto& [key, v] : section.items()) {
        if (tooDeep.holds(name, key)) {
            out.damage.push_back(quoted(key) + " is nested deeper than " + std::to_string(kMaxNesting) +
                                 " levels; dropped");
            continue;
        }
        PreferenceFormat::Value value;
        if (ints) {
            const auto i = asInt32(v);
            if (!i) {
                out.damage.push_back(quoted(key) + " is not an int32 (" + shown(v) + "); dropped");
                continue;
            }
            value = *i;
        } else {
            if (!v.is_string()) {
                out.damage.push_back(quoted(key) + " is not a string (" + shown(v) + "); dropped");
                continue;
            }
            value = v.get<std::string>();
        }
        if (!out.values.emplace(key, std::move(value)).second) {
            // Neither kind can be trusted over the other.
            out.values.erase(key);
            out.damage.push_back(quoted(key) + " is both an int and a string; dropped");
        }
    }
}

bool holdsReplacement(const std::string& key, const PreferenceFormat::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return key.find(kReplacement) != std::string::npos ||
           (text != nullptr && text->find(kReplacement) != std::string::npos);
}

}  // namespace

PreferenceFormat::Reading PreferenceFormat::read(std::string_view text) {
    Reading out;
    std::string clean;
    const std::size_t replaced = replaceInvalidUtf8(text, clean);
    TooDeep tooDeep;
    // The parser itself builds without recursion; levels past the limit are left out as it goes.
    const json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::key && parsed.is_string()) {
            if (depth == kEntryLevel - 1) tooDeep.section = parsed.get<std::string>();
            if (depth == kEntryLevel) tooDeep.key = parsed.get<std::string>();
        }
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (!opens || depth <= kEntryLevel + kMaxNesting) return true;
        tooDeep.entries.emplace(tooDeep.section, tooDeep.key);
        return false;
    };
    const json doc = json::parse(clean, limit, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        out.unreadable = "not valid JSON";
        return out;
    }
    if (!doc.is_object()) {
        out.unreadable = "not a JSON object";
        return out;
    }
    for (const auto& [name, section] : doc.items()) {
        if (name != "ints" && name != "strings") {
            out.damage.push_back("unknown section " + quoted(name) + "; dropped");
        } else if (!section.is_object()) {
            out.damage.push_back(quoted(name) + " is not an object; dropped");
        }
    }
    // "ints" sorts before "strings", so a key held by both is seen second in "strings".
    if (doc.contains("ints") && doc["ints"].is_object()) readSection("ints", doc["ints"], true, tooDeep, out);
    if (doc.contains("strings") && doc["strings"].is_object())
        readSection("strings", doc["strings"], false, tooDeep, out);
    if (replaced > 0) {
        for (const auto& [key, value] : out.values)
            if (holdsReplacement(key, value))
                out.damage.push_back(quoted(key) + " held bytes that are not UTF-8; they read as U+FFFD");
    }
    return out;
}

std::string PreferenceFormat::write(const Values& values) {
    json doc = {{"ints", json::object()}, {"strings", json::object()}};
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            doc["ints"][key] = *i;
        } else {
            doc["strings"][key] = std::get<std::string>(value);
        }
    }
    return doc.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace engine
